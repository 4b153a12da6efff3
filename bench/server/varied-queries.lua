-- wrk: each request the next of a list of varied requests (words, prefixes, codes, misspellings
-- that get offers, ranges, the relevance order, entries and completions), so that the server's
-- memory is measured over many kinds of answers.
local paths = {
  "/api/pesquisa?q=febre",
  "/api/pesquisa?q=pneumo*",
  "/api/pesquisa?q=diabetes%20insulino%20dependente&ordem=relevancia",
  "/api/pesquisa?q=hipertensao%20arterial",
  "/api/pesquisa?q=dengu",
  "/api/pesquisa?q=fratura%20femur",
  "/api/pesquisa?q=J00-J06",
  "/api/pesquisa?q=m54,5",
  "/api/pesquisa?q=tuberculose%20pulmonar%20cavitaria&ordem=relevancia",
  "/api/pesquisa?q=a*&max=20",
  "/api/entrada?codigo=A15.0",
  "/api/entrada?codigo=I10",
  "/api/palavras?prefixo=pneu",
  "/api/pesquisa?q=zzqx%20wyk",
}
local next = 0
request = function()
  next = next % #paths + 1
  return wrk.format("GET", paths[next])
end

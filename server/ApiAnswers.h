#pragma once

#include "dataset/DataSet.h"
#include "search/RelevanceOrder.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace buscacid {

// The answers of the API, from a data set opened by the calling thread. Text in them is UTF-8;
// what the user typed comes in Windows-1252, as the terminal tool reads its words. Each raises
// what the search, the offers and reading an entry raise.

// {"qtd", "entradas": [{"codigo", "titulo"[, "parcial": true]}], "ofertas": [{"pesquisa", "qtd"}]}:
// what buscacid-consulta lists for Typed in Order, the first Most entries of it, and the offers it
// prints after a search that found nothing (then, in relevance order, the entries that hold part
// of the query, each marked "parcial").
// The answer is JSON text.
std::string SearchAnswer(const TDataSet& DataSet, const std::string& Typed, TOrder Order,
                         size_t Most);

// {"codigo", "titulo", "texto", "html"} of the first entry whose code is Code (ASCII letters in
// either case): "texto" as buscacid-consulta --show prints it, "html" the same with the title and
// "Exclui:" in bold and the brace pieces marked; none when no entry has that code.
std::optional<nlohmann::json> EntryAnswer(const TDataSet& DataSet, const std::string& Code);

// The most words of a completion.
inline constexpr size_t kMostCompletions = 50;

// {"palavras": [...]}: the dictionary's words that begin with Prefix once it is in the search's
// normal form, at most kMostCompletions, in the dictionary's order.
nlohmann::json WordsAnswer(const TDataSet& DataSet, const std::string& Prefix);

} // namespace buscacid

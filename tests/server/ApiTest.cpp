/*
 * Starts buscacid-servidor through TServerProcess and checks its HTTP JSON API. Search and entry
 * answers must match what buscacid-consulta prints on the same data set. Bad or malformed requests
 * must get their status codes and error messages. Other tests cover stalled connections,
 * cross-origin and page headers, the command line, and data sets that are missing, damaged,
 * hostile or rebuilt while the server runs. The helpers turn an answer into consulta's printed
 * lines, percent-encode query text, and send raw bytes over a socket to bypass the HTTP client.
 */
#include "server/ServerProcess.h"

#include "dataset/Windows1252.h"
#include "display/TerminalText.h"
#include "search/ResultLine.h"
#include "support/Fixture.h"
#include "support/HostileDataSets.h"
#include "support/PublicTables.h"

#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace buscacid;
using nlohmann::json;

namespace {
// A failed request gives a null json instead of throwing. Otherwise the answer must declare a JSON
// content type, checked without stopping the test, and json::parse throws on a body that is not
// JSON.
json JsonOf(const httplib::Result& Answer) {
    if (!Answer)
        return {};
    EXPECT_NE(Answer->get_header_value("Content-Type").find("application/json"), std::string::npos);
    return json::parse(Answer->body);
}

// The lines of Text, without their ends.
std::vector<std::string> LinesOf(const std::string& Text) {
    std::vector<std::string> Lines;
    // getline strips each newline; a last line without one is still kept, and empty text gives no
    // lines.
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        Lines.push_back(Line);
    return Lines;
}

// What buscacid-consulta --raw prints for a query (its list lines and, on standard error, its
// offers, in Windows-1252), made from the server's answer to the same query.
struct TConsultaForm {
    std::vector<std::string> Out;
    std::vector<std::string> Offers;
};

// The first line is the Qtd count, as consulta prints it. Codes, titles and offers arrive as UTF-8
// in the JSON but are compared with consulta's Windows-1252 output, so each is converted before it
// is formatted.
TConsultaForm ConsultaFormOf(const json& Answer) {
    TConsultaForm Form;
    Form.Out.push_back("Qtd: " + std::to_string(Answer["qtd"].get<int>()));
    for (const json& Item : Answer["entradas"]) {
        TResultEntry Entry;
        const std::string Code = Utf8ToCp1252Lossy(Item["codigo"].get<std::string>());
        const std::string Title = Utf8ToCp1252Lossy(Item["titulo"].get<std::string>());
        // A head without a blank is listed where the titles start, with no code before it.
        Entry.Code = Code.empty() ? Title : Code;
        if (!Code.empty())
            Entry.Title = Title;
        // An entry without the parcial field counts as a full match.
        Entry.Partial = Item.value("parcial", false);
        Form.Out.push_back(ResultLine(Entry));
    }
    for (const json& Offer : Answer["ofertas"])
        Form.Offers.push_back(
            Utf8ToCp1252Lossy("Você quis dizer: " + Offer["pesquisa"].get<std::string>() + " (" +
                              std::to_string(Offer["qtd"].get<int>()) + ")"));
    return Form;
}

// Percent-encodes byte by byte, keeping only ASCII letters, digits and -._~. A space becomes %20,
// and the UTF-8 é (bytes C3 A9) becomes %C3%A9. Hex holds the %, two digits and the terminating
// NUL.
std::string Encoded(const std::string& Text) {
    std::string Out;
    for (const unsigned char Byte : Text) {
        if (std::isalnum(Byte) || Byte == '-' || Byte == '.' || Byte == '_' || Byte == '~') {
            Out += static_cast<char>(Byte);
        } else {
            char Hex[4];
            std::snprintf(Hex, sizeof Hex, "%%%02X", Byte);
            Out += Hex;
        }
    }
    return Out;
}

// Checks that the server answers Query in Order as buscacid-consulta does on the same data set.
void ExpectSameAsConsulta(const TServerProcess& Server, const std::string& Dic,
                          const std::string& Query, const std::string& Order) {
    SCOPED_TRACE(Query + " / " + Order);
    const TProgramRun Consulta =
        RunProgram({BUSCACID_CONSULTA, "--dic", Dic, "--raw", "--ordem", Order, "--", Query});
    const TConsultaForm Form = ConsultaFormOf(
        JsonOf(Get(Server, "/api/pesquisa?ordem=" + Order + "&q=" + Encoded(Query))));
    // The list lines must match consulta's standard output line by line, and the offers its
    // standard error.
    EXPECT_EQ(Form.Out, LinesOf(Consulta.Out));
    EXPECT_EQ(Form.Offers, LinesOf(Consulta.Err));
}
} // namespace

// Each of the twelve queries runs in both orders, so consulta runs 24 times against one server.
TEST(ServerApi, SearchAnswersWhatTheTerminalToolAnswers) {
    REQUIRE_PUBLIC_TABLES();
    TServerProcess Server({"--dic", FullClassificationDic()});
    // Words, prefixes, accents, codes, a range, lay terms, misspellings that get offers, a query
    // whose relevance order lists partial matches, and punctuation alone.
    for (const std::string Query :
         {"febre", "Febre Tifóide", "pneumo*", "a01.0", "J00-J06", "pressao alta", "dengu",
          "tuberculose pulmonar cavitaria", "diabetes insulino dependente com coma", "...", "m54,5",
          "zzzzqqq"})
        for (const std::string Order : {"codigo", "relevancia"})
            ExpectSameAsConsulta(Server, FullClassificationDic(), Query, Order);
}

// With max=5 the qtd must stay the full count while entradas holds exactly the first five entries
// of the unlimited answer, in the same order. The ASSERT_GT makes sure each search has more than
// five entries to cut. max=0 must give an empty array.
TEST(ServerApi, SearchKeepsTheFirstEntriesAskedFor) {
    REQUIRE_PUBLIC_TABLES();
    TServerProcess Server({"--dic", FullClassificationDic()});
    for (const std::string Search : {"q=febre", "q=febre&ordem=relevancia", "q=pneumo*",
                                     "q=doenca%20cronica&ordem=relevancia", "q=J00-J06"}) {
        SCOPED_TRACE(Search);
        const json All = JsonOf(Get(Server, "/api/pesquisa?" + Search));
        const json First = JsonOf(Get(Server, "/api/pesquisa?" + Search + "&max=5"));
        ASSERT_GT(All["entradas"].size(), 5u);
        EXPECT_EQ(First["qtd"], All["qtd"]);
        EXPECT_EQ(First["entradas"], json(All["entradas"].begin(), All["entradas"].begin() + 5));
        EXPECT_EQ(JsonOf(Get(Server, "/api/pesquisa?" + Search + "&max=0"))["entradas"],
                  json::array());
    }
}

TEST(ServerApi, EntryIsShownAsTheTerminalToolShowsIt) {
    TServerProcess Server({"--dic", BUSCACID_DEMO_DIC});
    for (const std::string Code : {"A15.0", "A01", "A09"}) {
        SCOPED_TRACE(Code);
        const TProgramRun Shown =
            RunProgram({BUSCACID_CONSULTA, "--dic", BUSCACID_DEMO_DIC, "--show", "1", Code});
        // consulta --show prints a heading and a blank line before the entry text; the API's texto
        // must equal what follows that first blank line.
        const std::string Text = Shown.Out.substr(Shown.Out.find("\n\n") + 2);
        const json Entry = JsonOf(Get(Server, "/api/entrada?codigo=" + Code));
        EXPECT_EQ(Entry["codigo"], Code);
        EXPECT_EQ(Entry["texto"], Text);
        const std::string Html = Entry["html"];
        // rfind at position 0 is a starts-with test: the html must open with the title in bold
        // inside the first linha div.
        EXPECT_EQ(Html.rfind("<div class=\"linha\"><b>" + Entry["titulo"].get<std::string>() +
                                 "</b></div>",
                             0),
                  0u)
            << Html;
    }
    // A lower-case code must find the entry too, and its html must carry the brace pieces in chave
    // spans.
    const std::string Braces = JsonOf(Get(Server, "/api/entrada?codigo=a15.0"))["html"];
    EXPECT_NE(Braces.find("<span class=\"chave\">⎫</span>"), std::string::npos) << Braces;
    EXPECT_NE(Braces.find("<span class=\"chave\">⎭</span>"), std::string::npos) << Braces;
}

TEST(ServerApi, RecordTextIsEscapedInTheAnswers) {
    TempDir Dir;
    // A one-record source whose title holds every HTML-special character is indexed with
    // buscacid-indexar into a fresh data set.
    WriteFile(Dir.Path("s.fonte"), "X01 <script>alert(1)</script> & \"aspas\" 'simples'\n");
    ASSERT_EQ(RunProgram({BUSCACID_INDEXAR, Dir.Path("s.fonte"), "-o", Dir.Path("cid10n4a.dic")})
                  .ExitStatus,
              0);
    TServerProcess Server({"--dic", Dir.Path("cid10n4a.dic")});
    const json Entry = JsonOf(Get(Server, "/api/entrada?codigo=X01"));
    EXPECT_EQ(Entry["titulo"], "<script>alert(1)</script> & \"aspas\" 'simples'");
    // titulo keeps the characters as they are; html escapes each of <, >, &, " and ', and ends
    // with an empty line holding a <br>.
    EXPECT_EQ(Entry["html"], "<div class=\"linha\"><b>&lt;script&gt;alert(1)&lt;/script&gt; "
                             "&amp; &quot;aspas&quot; &#39;simples&#39;</b></div><div "
                             "class=\"linha\"><br></div>");
    EXPECT_EQ(JsonOf(Get(Server, "/api/pesquisa?q=aspas"))["entradas"][0]["titulo"],
              Entry["titulo"]);
}

TEST(ServerApi, WordsBeginningWithAPrefix) {
    TServerProcess Server({"--dic", BUSCACID_DEMO_DIC});
    // The prefix is the percent-encoded UTF-8 text Fébr. The words come back upper-case and
    // unaccented, so the prefix is matched without case or accent.
    EXPECT_EQ(JsonOf(Get(Server, "/api/palavras?prefixo=F%C3%A9br"))["palavras"],
              json({"FEBR", "FEBRE", "FEBRES", "FEBRICULA", "FEBRICULAS", "FEBRIL", "FEBRIS"}));
    EXPECT_EQ(JsonOf(Get(Server, "/api/palavras?prefixo=febre*"))["palavras"],
              json({"FEBRE", "FEBRES"}));
    // A trailing * gives the same words as the bare prefix. The one-letter prefix a must give
    // exactly 50 words, and a prefix matching nothing must give an empty array rather than null.
    EXPECT_EQ(JsonOf(Get(Server, "/api/palavras?prefixo=a"))["palavras"].size(), 50u);
    EXPECT_EQ(JsonOf(Get(Server, "/api/palavras?prefixo=zzz"))["palavras"], json::array());
}

TEST(ServerApi, BadRequestsGetTheirStatusAndAMessage) {
    TServerProcess Server({"--dic", BUSCACID_DEMO_DIC});
    // 1001 bytes is one over the 1000-byte limit on q; the last check after the loop sends exactly
    // 1000 and must get 200.
    const std::string Long(1001, 'a');
    const std::string TooManyWords = [] {
        std::string Words;
        // 70 words, each followed by an encoded space. Its case checks only that the message is
        // not empty.
        for (int K = 0; K < 70; ++K)
            Words += "w" + std::to_string(K) + "%20";
        return Words;
    }();
    // Each case gives a path, its expected status and the exact erro message. The cases include a
    // path climbing out of the root, a 9000-byte path, and a query string on a static page.
    const struct {
        std::string Path;
        int Status;
        std::string Message;
    } Cases[] = {
        {"/api/pesquisa", 400, "Falta o parâmetro q: o texto a pesquisar"},
        {"/api/pesquisa?q=" + Long, 413, "O parâmetro q passa de 1000 bytes"},
        {"/api/pesquisa?q=febre&ordem=alfabetica", 400,
         "ordem deve ser codigo ou relevancia: alfabetica"},
        {"/api/pesquisa?q=febre&max=-1", 400, "max deve ser um número inteiro de 0 em diante: -1"},
        {"/api/pesquisa?q=febre&max=dez", 400,
         "max deve ser um número inteiro de 0 em diante: dez"},
        {"/api/pesquisa?q=febre&pagina=2", 400, "Parâmetro desconhecido: pagina"},
        {"/api/pesquisa?q=febre&q=tifoide", 400, "Parâmetro repetido: q"},
        {"/api/pesquisa?q=" + TooManyWords, 400, ""},
        {"/api/entrada", 400, "Falta o parâmetro codigo: o código da entrada"},
        {"/api/entrada?codigo=Z99.9", 404, "Não há entrada de código Z99.9"},
        {"/api/entrada?codigo=A0*", 404, "Não há entrada de código A0*"},
        {"/api/palavras", 400, "Falta o parâmetro prefixo: o começo das palavras"},
        {"/api/outra", 404, "Não encontrado"},
        {"/pagina.js?x=1", 400, "Pedido malformado"},
        {"/../../etc/passwd", 404, "Não encontrado"},
        {"/" + std::string(9000, 'a'), 414, "Endereço longo demais"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Path.substr(0, 80));
        const httplib::Result Answer = Get(Server, Case.Path);
        ASSERT_TRUE(Answer);
        EXPECT_EQ(Answer->status, Case.Status);
        const json Body = JsonOf(Answer);
        // An empty Message accepts any non-empty erro.
        if (Case.Message.empty())
            EXPECT_FALSE(Body["erro"].get<std::string>().empty());
        else
            EXPECT_EQ(Body["erro"], Case.Message);
    }
    EXPECT_EQ(Get(Server, "/api/pesquisa?q=" + std::string(1000, 'a'))->status, 200);
    httplib::Client Client = Server.Client();
    // A POST to a GET route must get 405 with its message in JSON.
    const httplib::Result Posted = Client.Post("/api/pesquisa?q=febre", "x", "text/plain");
    ASSERT_TRUE(Posted);
    EXPECT_EQ(Posted->status, 405);
    EXPECT_EQ(JsonOf(Posted)["erro"], "Método não aceito: só GET");
}

namespace {
// Sends Bytes on a new connection to Server and gives its answer: the head and the body its
// Content-Length announces, or what came before the server closed.
std::string RawExchange(const TServerProcess& Server, const std::string& Bytes) {
    // Uses a bare socket so that bytes an HTTP client library would refuse to send still reach the
    // server.
    const int Fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_port = htons(static_cast<uint16_t>(Server.Port()));
    inet_pton(AF_INET, "127.0.0.1", &Address.sin_addr);
    if (connect(Fd, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0) {
        close(Fd);
        ADD_FAILURE() << "connect";
        return "";
    }
    // With a 20-second receive timeout, a server that keeps the connection open without answering
    // ends the read instead of hanging the test.
    timeval Limit{20, 0};
    setsockopt(Fd, SOL_SOCKET, SO_RCVTIMEO, &Limit, sizeof Limit);
    // MSG_NOSIGNAL makes a send on a connection the server already closed return an error instead
    // of raising SIGPIPE in the test process.
    send(Fd, Bytes.data(), Bytes.size(), MSG_NOSIGNAL);
    std::string Answer;
    char Buffer[4096];
    // Complete once the head's blank line has arrived and the body holds Content-Length bytes
    // after it. With the head ending at offset 96 and Content-Length: 20, that is at 96 + 4 + 20 =
    // 120 bytes. stoul reads the digits and stops at the \r.
    const auto Whole = [&Answer] {
        const size_t HeadEnd = Answer.find("\r\n\r\n");
        const size_t Length = Answer.find("Content-Length: ");
        return HeadEnd != std::string::npos && Length != std::string::npos &&
               Answer.size() >= HeadEnd + 4 + std::stoul(Answer.substr(Length + 16));
    };
    // The loop also ends when the server closes (recv gives 0) or on a receive error or the
    // timeout (recv gives -1).
    for (ssize_t Got; !Whole() && (Got = recv(Fd, Buffer, sizeof Buffer, 0)) > 0;)
        Answer.append(Buffer, static_cast<size_t>(Got));
    close(Fd);
    return Answer;
}
} // namespace

// The oversized request never reaches its blank line: the server must answer 431 from the size of
// its header alone. Both answers must carry a JSON erro body.
TEST(ServerApi, MalformedRequestsAreAnsweredAndClosed) {
    TServerProcess Server({"--dic", BUSCACID_DEMO_DIC});
    const struct {
        std::string Request;
        std::string StatusLine;
    } Cases[] = {
        {"NONSENSE\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /api/pesquisa?q=febre HTTP/1.1\r\nX: " + std::string(20000, 'x'),
         "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.StatusLine);
        const std::string Answer = RawExchange(Server, Case.Request);
        EXPECT_EQ(Answer.substr(0, Case.StatusLine.size()), Case.StatusLine) << Answer;
        EXPECT_NE(Answer.find("{\"erro\":"), std::string::npos) << Answer;
    }
}

TEST(ServerApi, StalledClientsDoNotStopTheOthers) {
    TServerProcess Server({"--dic", BUSCACID_DEMO_DIC});
    // More half-sent requests than the server has workers: none of them holds one.
    std::vector<int> Stalled;
    // Each connection sends a request head without its closing blank line and stays open.
    for (int K = 0; K < 64; ++K) {
        const int Fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in Address{};
        Address.sin_family = AF_INET;
        Address.sin_port = htons(static_cast<uint16_t>(Server.Port()));
        inet_pton(AF_INET, "127.0.0.1", &Address.sin_addr);
        ASSERT_EQ(connect(Fd, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
        const std::string Half = "GET /api/pesquisa?q=febre HTTP/1.1\r\nHost: x\r\n";
        send(Fd, Half.data(), Half.size(), MSG_NOSIGNAL);
        Stalled.push_back(Fd);
    }
    // A complete request sent after all 64 must still get its answer.
    const httplib::Result Answer = Get(Server, "/api/pesquisa?q=febre");
    ASSERT_TRUE(Answer);
    EXPECT_EQ(Answer->status, 200);
    // The stalled sockets are closed only here, so they stay open through the request above.
    for (const int Fd : Stalled)
        close(Fd);
}

TEST(ServerApi, MissingOrDamagedDataSetGivesTheTerminalToolsMessage) {
    TempDir Dir;
    // The server still starts without its data set. Its start log names the missing file, and each
    // search gets 503 with the message.
    TServerProcess Missing({"--dic", Dir.Path("nada.dic")});
    EXPECT_NE(Missing.StartLog().find("nada.dic"), std::string::npos) << Missing.StartLog();
    const httplib::Result NoDataSet = Get(Missing, "/api/pesquisa?q=febre");
    ASSERT_TRUE(NoDataSet);
    EXPECT_EQ(NoDataSet->status, 503);
    EXPECT_EQ(JsonOf(NoDataSet)["erro"], "Arquivo " + Dir.Path("nada.dic") + " não encontrado");

    // Copies the demo's .dic, .txt and .inv files into Dir by replacing the last three characters
    // of the demo path with each file's extension.
    for (const std::string Name : {"cid10n4a.dic", "cid10n4a.txt", "cid10n4a.inv"})
        WriteFile(Dir.Path(Name),
                  ReadFile(std::string(BUSCACID_DEMO_DIC)
                               .substr(0, std::string(BUSCACID_DEMO_DIC).size() - 3) +
                           Name.substr(Name.size() - 3)));
    const std::string Inv = Dir.Path("cid10n4a.inv");
    // Cutting the .inv file to 40 bytes damages the data set. consulta must exit with status 2,
    // and its standard error must be the server's erro with the program-name prefix and a newline.
    WriteFile(Inv, ReadFile(Inv).substr(0, 40));
    TServerProcess Damaged({"--dic", Dir.Path("cid10n4a.dic")});
    const TProgramRun Consulta =
        RunProgram({BUSCACID_CONSULTA, "--dic", Dir.Path("cid10n4a.dic"), "febre"});
    ASSERT_EQ(Consulta.ExitStatus, 2);
    const httplib::Result Unreadable = Get(Damaged, "/api/pesquisa?q=febre");
    ASSERT_TRUE(Unreadable);
    EXPECT_EQ(Unreadable->status, 503);
    EXPECT_EQ("buscacid-consulta: " + JsonOf(Unreadable)["erro"].get<std::string>() + "\n",
              Consulta.Err);
}

TEST(ServerApi, CrossOriginOnlyForTheOriginNamed) {
    const std::string Allowed = "https://prontuario.clinica.local";
    TServerProcess Closed({"--dic", BUSCACID_DEMO_DIC});
    TServerProcess Open({"--dic", BUSCACID_DEMO_DIC, "--origem", Allowed});
    // Returns "(no answer)" on a failed request so it cannot be mistaken for a missing header.
    const auto AllowHeader = [](const TServerProcess& Server, const std::string& Origin) {
        httplib::Client Client = Server.Client();
        const httplib::Result Answer = Client.Get("/api/pesquisa?q=febre", {{"Origin", Origin}});
        return Answer ? Answer->get_header_value("Access-Control-Allow-Origin") : "(no answer)";
    };
    // Without --origem there is no allow header; with it, only the exact origin named is echoed
    // back.
    EXPECT_EQ(AllowHeader(Closed, Allowed), "");
    EXPECT_EQ(AllowHeader(Open, Allowed), Allowed);
    EXPECT_EQ(AllowHeader(Open, "https://outro.exemplo"), "");
    httplib::Client Client = Open.Client();
    // The OPTIONS preflight must get 204 with the allowed origin.
    const httplib::Result Preflight = Client.Options("/api/pesquisa", {{"Origin", Allowed}});
    ASSERT_TRUE(Preflight);
    EXPECT_EQ(Preflight->status, 204);
    EXPECT_EQ(Preflight->get_header_value("Access-Control-Allow-Origin"), Allowed);
}

TEST(ServerApi, PageComesWithItsSafetyHeaders) {
    TServerProcess Server({"--dic", BUSCACID_DEMO_DIC});
    // The page, its script, its style sheet and the page with a query must all get 200, nosniff,
    // and a Content-Security-Policy that begins with default-src 'none'; script-src 'self';, and
    // no cross-origin header.
    for (const std::string Path : {"/", "/pagina.js", "/pagina.css", "/?q=febre"}) {
        SCOPED_TRACE(Path);
        const httplib::Result Answer = Get(Server, Path);
        ASSERT_TRUE(Answer);
        EXPECT_EQ(Answer->status, 200);
        EXPECT_EQ(Answer->get_header_value("X-Content-Type-Options"), "nosniff");
        EXPECT_EQ(Answer->get_header_value("Content-Security-Policy")
                      .rfind("default-src 'none'; "
                             "script-src 'self';",
                             0),
                  0u);
        EXPECT_EQ(Answer->get_header_value("Access-Control-Allow-Origin"), "");
    }
}

TEST(ServerApi, CommandLine) {
    const TProgramRun BadPort = RunProgram({BUSCACID_SERVIDOR, "--porta", "80a"});
    EXPECT_EQ(BadPort.ExitStatus, 2);
    EXPECT_NE(BadPort.Err.find("--porta pede um número de 0 a 65535: 80a"), std::string::npos);
    // Exit status 2 is expected for an --origem with a path and for --dic without a value.
    EXPECT_EQ(RunProgram({BUSCACID_SERVIDOR, "--origem", "https://x/caminho"}).ExitStatus, 2);
    EXPECT_EQ(RunProgram({BUSCACID_SERVIDOR, "--dic"}).ExitStatus, 2);
    const TProgramRun Help = RunProgram({BUSCACID_SERVIDOR, "--help"});
    EXPECT_EQ(Help.ExitStatus, 0);
    EXPECT_NE(Help.Out.find("uso: buscacid-servidor"), std::string::npos);
    // A second address of this machine stands for another machine of the network: the server
    // answers at the address it was given, and there only.
    TServerProcess Second({"--dic", BUSCACID_DEMO_DIC, "--endereco", "127.0.0.2"});
    EXPECT_EQ(Second.Origin(), "http://127.0.0.2:" + std::to_string(Second.Port()));
    EXPECT_EQ(JsonOf(Get(Second, "/api/pesquisa?q=febre"))["qtd"], 12);
    httplib::Client Elsewhere("http://127.0.0.1:" + std::to_string(Second.Port()));
    EXPECT_FALSE(Elsewhere.Get("/api/pesquisa?q=febre"));
    TServerProcess Network({"--dic", BUSCACID_DEMO_DIC, "--endereco", "0.0.0.0"});
    EXPECT_NE(Network.StartLog().find("aberto à rede"), std::string::npos) << Network.StartLog();
    TServerProcess Local({"--dic", BUSCACID_DEMO_DIC});
    EXPECT_EQ(Local.StartLog().find("aberto à rede"), std::string::npos) << Local.StartLog();
    const TProgramRun Taken = RunProgram(
        {BUSCACID_SERVIDOR, "--dic", BUSCACID_DEMO_DIC, "--porta", std::to_string(Local.Port())});
    EXPECT_EQ(Taken.ExitStatus, 2);
    EXPECT_NE(Taken.Err.find("não foi possível atender em 127.0.0.1 porta"), std::string::npos)
        << Taken.Err;
}

TEST(ServerApi, DataSetRebuiltUnderLoadGivesNoWrongAnswer) {
    TempDir Dir;
    const std::string Demo = ReadFile(std::string(BUSCACID_SOURCE_DIR) + "/demo/cid10-demo.fonte");
    WriteFile(Dir.Path("a.fonte"), Demo);
    // The b source adds a record containing Febre, so the two builds give different answers to the
    // febre query.
    WriteFile(Dir.Path("b.fonte"), Demo + "X99 Febre de outra montagem\n");
    const std::string Dic = Dir.Path("cid10n4a.dic");
    const auto Build = [&](const std::string& Source) {
        ASSERT_EQ(RunProgram({BUSCACID_INDEXAR, Dir.Path(Source), "-o", Dic}).ExitStatus, 0);
    };
    const std::string Query = "/api/pesquisa?q=febre";
    Build("a.fonte");
    TServerProcess Server({"--dic", Dic});
    const std::string BuildA = Get(Server, Query)->body;
    Build("b.fonte");
    // The next request after a build answers from it.
    const std::string BuildB = Get(Server, Query)->body;
    ASSERT_NE(BuildA, BuildB);

    std::atomic<bool> Building = true;
    std::atomic<int> Answers = 0;
    std::vector<std::string> Wrong;
    std::mutex WrongMutex;
    std::vector<std::thread> Clients;
    for (int K = 0; K < 4; ++K)
        Clients.emplace_back([&] {
            httplib::Client Client = Server.Client();
            while (Building) {
                const httplib::Result Answer = Client.Get(Query);
                ++Answers;
                if (Answer && Answer->status == 200 &&
                    (Answer->body == BuildA || Answer->body == BuildB))
                    continue;
                std::lock_guard Lock(WrongMutex);
                Wrong.push_back(Answer ? std::to_string(Answer->status) + " " + Answer->body
                                       : httplib::to_string(Answer.error()));
            }
        });
    // Twenty builds alternate a and b. The last one (K = 19, odd) is b, so the final answer must
    // equal BuildB, and Answers > 0 shows the clients really ran.
    for (int K = 0; K < 20; ++K)
        Build(K % 2 == 0 ? "a.fonte" : "b.fonte");
    Building = false;
    for (std::thread& Client : Clients)
        Client.join();
    EXPECT_EQ(Wrong, std::vector<std::string>{});
    EXPECT_GT(Answers, 0);
    EXPECT_EQ(Get(Server, Query)->body, BuildB);
}

TEST(ServerApi, HostileDataSetsAreAnsweredAsTheTerminalToolAnswers) {
    for (const THostileDataSet& Case : HostileDataSets()) {
        SCOPED_TRACE(Case.Name);
        TempDir Dir;
        WriteHostileDataSet(Case, Dir);
        TServerProcess Server({"--dic", Dir.Path("cid.dic")});
        // The case's query is in Windows-1252; it is converted to UTF-8 and then percent-encoded
        // for the URL.
        const httplib::Result Answer =
            Get(Server, "/api/pesquisa?q=" + Encoded(Cp1252ToUtf8(Case.Query)));
        ASSERT_TRUE(Answer);
        const json Body = JsonOf(Answer);
        // Where consulta failed with status 2, the server must answer 503. Its erro must appear
        // within consulta's error text once WithPaths puts Dir's paths into it; "(none)" makes a
        // missing erro fail that search.
        if (Case.ConsultaStatus == 2) {
            EXPECT_EQ(Answer->status, 503);
            EXPECT_NE(WithPaths(Case.ConsultaErr, Dir).find(Body.value("erro", "(none)")),
                      std::string::npos)
                << Body.dump();
            continue;
        }
        ASSERT_EQ(Answer->status, 200) << Body.dump();
        // The terminal's lines, control characters made visible, from the answer's entries.
        std::string Out = "Qtd: " + std::to_string(Body["qtd"].get<int>()) + "\n";
        for (const std::string& Line : ConsultaFormOf(Body).Out)
            if (Line.rfind("Qtd: ", 0) != 0)
                Out += TerminalLine(Line) + "\n";
        EXPECT_EQ(Out, WithPaths(Case.ConsultaOut, Dir));
    }
}

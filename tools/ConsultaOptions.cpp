/*
 * Parses the arguments of buscacid-consulta into TConsultaOptions. Arguments are read left to
 * right: anything not starting with a dash, or anything after "--", is a search word converted
 * from UTF-8 to Windows-1252, and each value-taking option consumes the next argument. Rules that
 * link options are checked after the loop, and the words are then joined into Options.Typed. On a
 * false result the message is in Problem, and Options may already be partly filled.
 */
#include "tools/ConsultaOptions.h"

#include "dataset/Windows1252.h"

#include <charconv>

namespace buscacid {

// The two forms described here match the checks below: --max only with --lote, and --lote without
// words, --show or --ofertas.
const char* const kConsultaUsage =
    "uso: buscacid-consulta [--dic CAMINHO] [--ordem codigo|relevancia] [--show K]... [--raw]\n"
    "                       [--ofertas] [--] PALAVRA...\n"
    "     buscacid-consulta [--dic CAMINHO] [--ordem codigo|relevancia] [--max N] [--raw]\n"
    "                       --lote < PESQUISAS\n"
    "\n"
    "Pesquisa as entradas que contêm todas as palavras, como a janela do buscacid: acentos e\n"
    "maiúsculas não importam, e uma palavra terminada em \"*\" vale por todas as que começam com\n"
    "ela. Imprime \"Qtd: N\" e as linhas da lista de resultados. Quando nada acha, oferece na\n"
    "saída de erro até três pesquisas que acham algo (\"Você quis dizer: PESQUISA (N)\").\n"
    "Uma faixa de códigos que nada acha, como J00-J06, lista as entradas da faixa.\n"
    "\n"
    "  --dic CAMINHO  o dicionário do conjunto de dados (padrão: cid10n4a.dic na pasta atual;\n"
    "                 o .txt e o .inv ficam ao lado dele)\n"
    "  --ordem ORDEM  codigo (padrão): as entradas na ordem dos códigos; relevancia: a que\n"
    "                 melhor responde primeiro, e quando nenhuma tem todas as palavras, as que\n"
    "                 têm a maior parte delas, marcadas \"(parcial)\" depois de \"Qtd: 0\"\n"
    "  --show K       depois da lista, mostra a K-ésima entrada por inteiro (pode repetir)\n"
    "  --raw          bytes Windows-1252 exatamente como a lista os guarda e como a entrada é\n"
    "                 montada, antes do acabamento\n"
    "  --ofertas      as ofertas vão para a saída padrão, depois de \"Qtd: 0\"\n"
    "  --lote         lê uma pesquisa por linha da entrada padrão e escreve, para cada entrada\n"
    "                 achada, a linha PESQUISA<tab>QTD<tab>CÓDIGO<tab>TÍTULO (uma pesquisa que\n"
    "                 nada acha dá PESQUISA<tab>0<tab><tab>), num só processo; na ordem de\n"
    "                 relevância, as entradas que têm parte da pesquisa dão\n"
    "                 PESQUISA<tab>0<tab>CÓDIGO<tab>TÍTULO<tab>parcial\n"
    "  --max N        com --lote, só as N primeiras entradas de cada pesquisa\n"
    "  --             fim das opções: uma palavra pode começar com \"-\"\n"
    "\n"
    "Saída: 0 achou alguma entrada; 1 não achou nenhuma; 2 erro (mensagem na saída de erro).\n";

bool ParseConsultaOptions(const std::vector<std::string>& Arguments, TConsultaOptions& Options,
                          std::string& Problem) {
    std::vector<std::string> Words;
    bool OptionsEnded = false;
    for (size_t i = 0; i < Arguments.size(); ++i) {
        const std::string& Argument = Arguments[i];
        // When there is no next argument, a value-taking option falls through to the "pede um
        // valor" branch.
        const bool HasValue = i + 1 < Arguments.size();
        // An empty argument is a word, and after "--" so is a dash argument, e.g. ["--", "-x"]
        // searches for "-x".
        if (OptionsEnded || Argument.empty() || Argument[0] != '-') {
            Words.push_back(Utf8ToCp1252Lossy(Argument));
        } else if (Argument == "--") {
            OptionsEnded = true;
        } else if (Argument == "--raw") {
            Options.Raw = true;
        } else if (Argument == "--ofertas") {
            Options.OffersOnOutput = true;
        } else if (Argument == "--lote") {
            Options.Batch = true;
        } else if (Argument == "--dic" && HasValue) {
            // A repeated --dic replaces the earlier path.
            Options.DataSetArguments = {Arguments[++i]};
        } else if (Argument == "--show" && HasValue) {
            const std::string& Value = Arguments[++i];
            long long K = 0;
            // The whole value must be consumed, so "3x" or an empty value is refused.
            const auto [End, Error] = std::from_chars(Value.data(), Value.data() + Value.size(), K);
            if (Error != std::errc() || End != Value.data() + Value.size()) {
                Problem = "--show pede o número de uma entrada: " + Value;
                return false;
            }
            Options.Shown.push_back(K);
        } else if (Argument == "--ordem" && HasValue) {
            const std::string& Value = Arguments[++i];
            // Each order is named by both its unaccented and its accented spelling.
            if (Value == "codigo" || Value == "c\u00F3digo") {
                Options.Order = TOrder::Code;
            } else if (Value == "relevancia" || Value == "relev\u00E2ncia") {
                Options.Order = TOrder::Relevance;
            } else {
                Problem = "--ordem pede codigo ou relevancia: " + Value;
                return false;
            }
        } else if (Argument == "--max" && HasValue) {
            const std::string& Value = Arguments[++i];
            size_t N = 0;
            // Parsing into size_t refuses a sign or trailing text. Zero is refused because
            // MostPerQuery 0 means no limit.
            const auto [End, Error] = std::from_chars(Value.data(), Value.data() + Value.size(), N);
            if (Error != std::errc() || End != Value.data() + Value.size() || N == 0) {
                Problem = "--max pede um número de entradas a partir de 1: " + Value;
                return false;
            }
            Options.MostPerQuery = N;
        } else if (Argument == "--dic" || Argument == "--show" || Argument == "--ordem" ||
                   Argument == "--max") {
            // Reached only when one of these options is the last argument.
            Problem = Argument + " pede um valor";
            return false;
        } else {
            // Any other dash argument, including a lone "-", is unknown.
            Problem = "opção desconhecida: " + Argument;
            return false;
        }
    }
    // A batch reads its queries from standard input, so words, --show and --ofertas are refused
    // with --lote.
    if (Options.Batch && !(Words.empty() && Options.Shown.empty() && !Options.OffersOnOutput)) {
        Problem = "--lote lê as pesquisas da entrada padrão: sem palavras, --show nem --ofertas";
        return false;
    }
    // MostPerQuery is nonzero only after --max, so this catches --max without --lote.
    if (Options.MostPerQuery > 0 && !Options.Batch) {
        Problem = "--max vale só com --lote";
        return false;
    }
    if (Words.empty() && !Options.Batch) {
        Problem = "falta a palavra a pesquisar";
        return false;
    }
    // A blank goes before a word only when Typed already holds text, e.g. ["febre", "tifoide"]
    // gives "febre tifoide".
    for (const std::string& Word : Words)
        Options.Typed += (Options.Typed.empty() ? "" : " ") + Word;
    return true;
}

} // namespace buscacid

// buscacid-consulta: the window's search in a terminal, for scripts and for people without a
// desktop.

#include "dataset/DataSetOpening.h"
#include "dataset/InOutError.h"
#include "dataset/Windows1252.h"
#include "search/Search.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {
constexpr int kFound = 0;
constexpr int kNothingFound = 1;
constexpr int kFailed = 2;

constexpr const char* kUsage =
    "uso: buscacid-consulta [--dic CAMINHO] [--raw] [--] PALAVRA...\n"
    "\n"
    "Pesquisa as entradas que contêm todas as palavras, como a janela do buscacid: acentos e\n"
    "maiúsculas não importam, e uma palavra terminada em \"*\" vale por todas as que começam com\n"
    "ela. Imprime \"Qtd: N\" e as linhas da lista de resultados.\n"
    "\n"
    "  --dic CAMINHO  o dicionário do conjunto de dados (padrão: cid10n4a.dic na pasta atual;\n"
    "                 o .txt e o .inv ficam ao lado dele)\n"
    "  --raw          bytes Windows-1252 exatamente como a lista os guarda\n"
    "  --             fim das opções: uma palavra pode começar com \"-\"\n"
    "\n"
    "Saída: 0 achou alguma entrada; 1 não achou nenhuma; 2 erro (mensagem na saída de erro).\n";

struct TOptions {
    std::vector<std::string> Arguments; // what the window's command line would hold
    bool Raw = false;
    std::string Typed;
};

// Prints each step of the search as the terminal shows it.
class TerminalListing : public TSearchDisplay {
  public:
    explicit TerminalListing(bool Raw) : Raw_(Raw) {}

    void SearchStarted() override {}
    void QueryEmpty() override {}
    void ResultCounted(int32_t Count) override { std::cout << "Qtd: " << Count << "\n"; }
    void LineListed(const std::string& Line) override {
        std::cout << (Raw_ ? Line : Cp1252ToUtf8(Line)) << "\n";
    }
    void ListingFinished() override {}

  private:
    bool Raw_;
};

int Fail(const std::string& Cp1252Message) {
    std::cout.flush();
    std::cerr << Cp1252ToUtf8(Cp1252Message) << "\n";
    return kFailed;
}

int UsageError(const std::string& Problem) {
    std::cerr << "buscacid-consulta: " << Problem << "\n" << kUsage;
    return kFailed;
}

// Reads the options; false with Problem set on a usage error.
bool ParseOptions(int argc, char** argv, TOptions& Options, std::string& Problem) {
    std::vector<std::string> Words;
    bool OptionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string Argument = argv[i];
        if (OptionsEnded || Argument.empty() || Argument[0] != '-') {
            Words.push_back(Utf8ToCp1252Lossy(Argument));
        } else if (Argument == "--") {
            OptionsEnded = true;
        } else if (Argument == "--raw") {
            Options.Raw = true;
        } else if (Argument == "--dic") {
            if (++i == argc) {
                Problem = "--dic pede o caminho do dicionário";
                return false;
            }
            Options.Arguments = {argv[i]};
        } else {
            Problem = "opção desconhecida: " + Argument;
            return false;
        }
    }
    if (Words.empty()) {
        Problem = "falta a palavra a pesquisar";
        return false;
    }
    for (const std::string& Word : Words)
        Options.Typed += (Options.Typed.empty() ? "" : " ") + Word;
    return true;
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << kUsage;
        return kFound;
    }
    TOptions Options;
    std::string Problem;
    if (!ParseOptions(argc, argv, Options, Problem)) return UsageError(Problem);
    try {
        TDataSet DataSet;
        if (const std::optional<std::string> Missing = OpenDataSet(DataSet, Options.Arguments)) {
            std::cerr << MissingFileMessage(*Missing) << "\n";
            return kFailed;
        }
        TSearchResult Result;
        TerminalListing Listing(Options.Raw);
        RunSearch(DataSet, Options.Typed, Result, Listing);
        return Result.ResultCount > 0 ? kFound : kNothingFound;
    } catch (const std::exception& Error) {
        return Fail(ErrorBoxText(Error.what()));
    }
}

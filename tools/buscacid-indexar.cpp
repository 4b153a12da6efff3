// buscacid-indexar: builds a data set (.dic, .inv, .txt) from a record source file or from the
// public CID-10 tables.

#include "indexer/BuildError.h"
#include "indexer/DataSetTarget.h"
#include "indexer/DatasusImport.h"
#include "indexer/RecordSourceBuild.h"
#include "indexer/TemporaryFiles.h"
#include "tools/StandardDescriptors.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

using namespace buscacid;

namespace {
// The usage text goes to standard output for --help and to standard error after every usage error.
// The exit codes it lists match those of main: 0 built, 1 build failure, 2 usage error.
constexpr const char* kUsage =
    "uso: buscacid-indexar [--no-variants] [--siglas ARQUIVO]... [--termos ARQUIVO]...\n"
    "                      FONTE -o SAIDA.dic\n"
    "     buscacid-indexar [--no-variants] [--siglas ARQUIVO]... [--termos ARQUIVO]...\n"
    "                      [--acrescimos ARQUIVO] --datasus PASTA -o SAIDA.dic\n"
    "\n"
    "Monta o conjunto de dados SAIDA.dic, SAIDA.inv e SAIDA.txt:\n"
    "  FONTE            um arquivo-fonte de registros: texto UTF-8, um registro por linha\n"
    "                   (código, um espaço, título, e segmentos após \"|\" ou \"\\\"); linhas em\n"
    "                   branco e linhas que começam com \"#\" são ignoradas;\n"
    "  --datasus PASTA  as tabelas públicas da CID-10 (CID-10-CAPITULOS.CSV, CID-10-GRUPOS.CSV,\n"
    "                   CID-10-CATEGORIAS.CSV e CID-10-SUBCATEGORIAS.CSV) que estão na PASTA,\n"
    "                   com os códigos adotados depois delas (COVID-19, ...).\n"
    "Cada entrada é achada pelas palavras como estão escritas e também pelas formas que se\n"
    "digitam: o singular de um plural (\"lesão\" acha \"Lesões\"), o outro gênero (\"urinária\"\n"
    "acha \"urinário\"), a grafia de 2009 (\"suprarrenal\" acha \"supra-renal\"), as formas da\n"
    "mesma palavra (\"rim\" acha \"renal\"), o código sem o ponto (\"e101\"), as siglas clínicas\n"
    "(\"avc\", \"dpoc\", ...) e os nomes populares e sinônimos (\"cobreiro\", \"mioma\", ...) das\n"
    "listas do projeto.\n"
    "  --siglas ARQUIVO      acrescenta as siglas do ARQUIVO (UTF-8, uma por linha: a sigla e as\n"
    "                        palavras do título que ela abrevia)\n"
    "  --termos ARQUIVO      acrescenta os termos do ARQUIVO (UTF-8, um por linha: o termo, \"=\"\n"
    "                        e as palavras do título que marcam as suas entradas)\n"
    "  --acrescimos ARQUIVO  os códigos a acrescentar às tabelas, no leiaute de\n"
    "                        CID-10-SUBCATEGORIAS.CSV, em lugar dos do projeto\n"
    "  --no-variants         só as palavras e os códigos como estão escritos\n"
    "Os arquivos só são substituídos quando os três estão completos, e juntos: quem lê o\n"
    "conjunto de dados enquanto ele é montado vê o antigo ou o novo, nunca uma mistura. A fonte\n"
    "e as tabelas podem vir de um pipe (/dev/stdin); as tabelas, em ISO-8859-1 ou em UTF-8.\n"
    "\n"
    "Saída: 0 montado; 1 entrada recusada ou erro de escrita (mensagem arquivo:linha: motivo);\n"
    "2 uso incorreto.\n";

// Prints the problem with the program's prefix, then the whole usage text, and gives exit code 2.
int UsageError(const std::string& Problem) {
    std::cerr << "buscacid-indexar: " << Problem << "\n" << kUsage;
    return 2;
}

// Source and Tables are the two exclusive inputs, and an empty string means the input was not
// given. Supplement is valid only with Tables. Literal excludes the acronym and term files.
struct TIndexarOptions {
    std::string Source;
    std::string Tables;
    std::string Supplement;
    std::string Output;
    bool Literal = false;
    std::vector<std::string> AcronymFiles;
    std::vector<std::string> TermFiles;
};

// Every file the build reads, which it must not overwrite.
std::vector<std::string> InputsOf(const TIndexarOptions& Options) {
    // The order is acronym files, then term files, then the source, the tables under the folder,
    // and the supplement; an option left empty adds nothing.
    std::vector<std::string> Inputs = Options.AcronymFiles;
    Inputs.insert(Inputs.end(), Options.TermFiles.begin(), Options.TermFiles.end());
    if (!Options.Source.empty())
        Inputs.push_back(Options.Source);
    if (!Options.Tables.empty())
        for (const std::string& Table : DatasusTablePaths(Options.Tables))
            Inputs.push_back(Table);
    if (!Options.Supplement.empty())
        Inputs.push_back(Options.Supplement);
    return Inputs;
}

// The variants of the build: the project's, with the lists of one's own after them.
TIndexVariants VariantsOf(const TIndexarOptions& Options) {
    // With --no-variants the literal set is returned before any list file is read.
    if (Options.Literal)
        return LiteralVariants();
    // The lists given are appended after the standard terms: all acronym files first, then all
    // term files, each group in command-line order, whatever the order in which the two options
    // were mixed.
    TIndexVariants Variants = StandardVariants();
    for (const std::string& File : Options.AcronymFiles) {
        const std::vector<TTerm> More = ReadAcronyms(File);
        Variants.Terms.insert(Variants.Terms.end(), More.begin(), More.end());
    }
    for (const std::string& File : Options.TermFiles) {
        const std::vector<TTerm> More = ReadTerms(File);
        Variants.Terms.insert(Variants.Terms.end(), More.begin(), More.end());
    }
    return Variants;
}
} // namespace

int main(int argc, char** argv) {
    KeepStandardDescriptorsOpen();
    const std::vector<std::string> Arguments(argv + 1, argv + argc);
    TIndexarOptions Options;
    // One pass over the arguments. A value option takes the next argument whatever it looks like,
    // so "-o --help" sets the output to "--help" instead of printing the usage.
    for (size_t i = 0; i < Arguments.size(); ++i) {
        const std::string& Argument = Arguments[i];
        const bool HasValue = i + 1 < Arguments.size();
        // --help is honoured at any position, but only if no earlier argument has already been
        // refused.
        if (Argument == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (Argument == "-o" && HasValue)
            Options.Output = Arguments[++i];
        else if (Argument == "--datasus" && HasValue)
            Options.Tables = Arguments[++i];
        else if (Argument == "--acrescimos" && HasValue)
            Options.Supplement = Arguments[++i];
        else if (Argument == "--siglas" && HasValue)
            Options.AcronymFiles.push_back(Arguments[++i]);
        else if (Argument == "--termos" && HasValue)
            Options.TermFiles.push_back(Arguments[++i]);
        else if (Argument == "--no-variants")
            Options.Literal = true;
        else if (Argument == "-o" || Argument == "--datasus" || Argument == "--acrescimos" ||
                 Argument == "--siglas" || Argument == "--termos")
            return UsageError(Argument + " pede um valor");
        else if (Options.Source.empty() && Argument[0] != '-')
            Options.Source = Argument;
        else
            return UsageError("argumento a mais: " + Argument);
    }
    // The equality holds when both a source and --datasus are given, or when neither is, so
    // exactly one of them must be present, together with -o.
    if (Options.Output.empty() || Options.Source.empty() == Options.Tables.empty())
        return UsageError("dê uma fonte ou --datasus PASTA, e -o SAIDA.dic");
    if (Options.Literal && !(Options.AcronymFiles.empty() && Options.TermFiles.empty()))
        return UsageError("--siglas e --termos não valem com --no-variants");
    if (!Options.Supplement.empty() && Options.Tables.empty())
        return UsageError("--acrescimos só vale com --datasus");
    // Installed only once the arguments are accepted, before the target is checked or any file is
    // read.
    InstallBuildSignalHandlers();
    try {
        // The target is checked against every input before the variant lists are read or anything
        // is built.
        CheckDataSetTarget(Options.Output, InputsOf(Options));
        const TIndexVariants Variants = VariantsOf(Options);
        // The supplement is the built-in one unless --acrescimos names a file. Warnings are
        // printed only after the build returns, each on its own prefixed line.
        const std::vector<std::string> Warnings =
            Options.Tables.empty()
                ? BuildFromRecordSource(Options.Source, Options.Output, Variants)
                : BuildFromDatasus(Options.Tables,
                                   Options.Supplement.empty() ? BuiltInSupplement()
                                                              : ReadSupplement(Options.Supplement),
                                   Options.Output, Variants);
        for (const std::string& Warning : Warnings)
            std::cerr << "buscacid-indexar: " << Warning << "\n";
    } catch (const std::exception& Error) {
        // Any exception from checking, list reading or building ends with status 1 and a single
        // line from BuildErrorLine.
        std::cerr << "buscacid-indexar: " << BuildErrorLine(Error) << "\n";
        return 1;
    }
    return 0;
}

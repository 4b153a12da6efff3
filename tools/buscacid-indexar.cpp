// buscacid-indexar: builds a data set (.dic, .inv, .txt) from a record source file or from the
// public CID-10 tables.

#include "indexer/DatasusImport.h"
#include "indexer/RecordSourceBuild.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {
constexpr const char* kUsage =
    "uso: buscacid-indexar [--no-variants] [--siglas ARQUIVO]... FONTE -o SAIDA.dic\n"
    "     buscacid-indexar [--no-variants] [--siglas ARQUIVO]... --datasus PASTA -o SAIDA.dic\n"
    "\n"
    "Monta o conjunto de dados SAIDA.dic, SAIDA.inv e SAIDA.txt:\n"
    "  FONTE            um arquivo-fonte de registros: texto UTF-8, um registro por linha\n"
    "                   (código, um espaço, título, e segmentos após \"|\" ou \"\\\"); linhas em\n"
    "                   branco e linhas que começam com \"#\" são ignoradas;\n"
    "  --datasus PASTA  as tabelas públicas da CID-10 (CID-10-CAPITULOS.CSV, CID-10-GRUPOS.CSV,\n"
    "                   CID-10-CATEGORIAS.CSV e CID-10-SUBCATEGORIAS.CSV) que estão na PASTA.\n"
    "Cada entrada é achada pelas palavras como estão escritas e também pelas formas que se "
    "digitam:\n"
    "o singular de um plural (\"lesão\" acha \"Lesões\"), a grafia de 2009 (\"suprarrenal\" acha\n"
    "\"supra-renal\") e as siglas clínicas da lista do projeto (\"avc\", \"dpoc\", ...).\n"
    "  --siglas ARQUIVO  acrescenta as siglas do ARQUIVO (UTF-8, uma por linha: a sigla e as\n"
    "                   palavras que abrevia)\n"
    "  --no-variants    só as palavras como estão escritas, sem singulares, grafias nem siglas\n"
    "Os arquivos só são substituídos quando os três estão completos.\n"
    "\n"
    "Saída: 0 montado; 1 entrada recusada ou erro de escrita (mensagem arquivo:linha: motivo);\n"
    "2 uso incorreto.\n";

int UsageError(const std::string& Problem) {
    std::cerr << "buscacid-indexar: " << Problem << "\n" << kUsage;
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> Arguments(argv + 1, argv + argc);
    std::string Source;
    std::string Tables;
    std::string Output;
    bool Literal = false;
    std::vector<std::string> AcronymFiles;
    for (size_t i = 0; i < Arguments.size(); ++i) {
        const std::string& Argument = Arguments[i];
        const bool HasValue = i + 1 < Arguments.size();
        if (Argument == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (Argument == "-o" && HasValue)
            Output = Arguments[++i];
        else if (Argument == "--datasus" && HasValue)
            Tables = Arguments[++i];
        else if (Argument == "--siglas" && HasValue)
            AcronymFiles.push_back(Arguments[++i]);
        else if (Argument == "--no-variants")
            Literal = true;
        else if (Argument == "-o" || Argument == "--datasus" || Argument == "--siglas")
            return UsageError(Argument + " pede um valor");
        else if (Source.empty() && Argument[0] != '-')
            Source = Argument;
        else
            return UsageError("argumento a mais: " + Argument);
    }
    if (Output.empty() || Source.empty() == Tables.empty())
        return UsageError("dê uma fonte ou --datasus PASTA, e -o SAIDA.dic");
    if (Literal && !AcronymFiles.empty())
        return UsageError("--siglas não vale com --no-variants");
    try {
        TIndexVariants Variants = Literal ? TIndexVariants{false, {}} : StandardVariants();
        for (const std::string& File : AcronymFiles) {
            const std::vector<TAcronym> More = ReadAcronyms(File);
            Variants.Acronyms.insert(Variants.Acronyms.end(), More.begin(), More.end());
        }
        if (Tables.empty())
            BuildFromRecordSource(Source, Output, Variants);
        else
            BuildFromDatasus(Tables, Output, Variants);
    } catch (const std::exception& Error) {
        std::cerr << "buscacid-indexar: " << Error.what() << "\n";
        return 1;
    }
    return 0;
}

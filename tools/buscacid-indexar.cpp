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
    "uso: buscacid-indexar FONTE -o SAIDA.dic\n"
    "     buscacid-indexar --datasus PASTA -o SAIDA.dic\n"
    "\n"
    "Monta o conjunto de dados SAIDA.dic, SAIDA.inv e SAIDA.txt:\n"
    "  FONTE            um arquivo-fonte de registros: texto UTF-8, um registro por linha\n"
    "                   (código, um espaço, título, e segmentos após \"|\" ou \"\\\"); linhas em\n"
    "                   branco e linhas que começam com \"#\" são ignoradas;\n"
    "  --datasus PASTA  as tabelas públicas da CID-10 (CID-10-CAPITULOS.CSV, CID-10-GRUPOS.CSV,\n"
    "                   CID-10-CATEGORIAS.CSV e CID-10-SUBCATEGORIAS.CSV) que estão na PASTA.\n"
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
        else if (Argument == "-o" || Argument == "--datasus")
            return UsageError(Argument + " pede um valor");
        else if (Source.empty() && Argument[0] != '-')
            Source = Argument;
        else
            return UsageError("argumento a mais: " + Argument);
    }
    if (Output.empty() || Source.empty() == Tables.empty())
        return UsageError("dê uma fonte ou --datasus PASTA, e -o SAIDA.dic");
    try {
        if (Tables.empty())
            BuildFromRecordSource(Source, Output);
        else
            BuildFromDatasus(Tables, Output);
    } catch (const std::exception& Error) {
        std::cerr << "buscacid-indexar: " << Error.what() << "\n";
        return 1;
    }
    return 0;
}

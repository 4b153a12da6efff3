// buscacid-indexar: builds a data set (.dic, .inv, .txt) from a record source file.

#include "indexer/RecordSourceBuild.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {
constexpr const char* kUsage =
    "uso: buscacid-indexar FONTE -o SAIDA.dic\n"
    "\n"
    "Monta o conjunto de dados SAIDA.dic, SAIDA.inv e SAIDA.txt a partir de um arquivo-fonte de\n"
    "registros: texto UTF-8, um registro por linha (código, um espaço, título, e segmentos após\n"
    "\"|\" ou \"\\\"); linhas em branco e linhas que começam com \"#\" são ignoradas.\n"
    "Os arquivos só são substituídos quando os três estão completos.\n"
    "\n"
    "Saída: 0 montado; 1 fonte recusada ou erro de escrita (mensagem arquivo:linha: motivo);\n"
    "2 uso incorreto.\n";

int UsageError(const std::string& Problem) {
    std::cerr << "buscacid-indexar: " << Problem << "\n" << kUsage;
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    std::string Source;
    std::string Output;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << kUsage;
            return 0;
        }
        if (std::strcmp(argv[i], "-o") == 0) {
            if (++i == argc)
                return UsageError("-o pede o caminho do dicionário");
            Output = argv[i];
        } else if (Source.empty()) {
            Source = argv[i];
        } else {
            return UsageError(std::string("argumento a mais: ") + argv[i]);
        }
    }
    if (Source.empty() || Output.empty())
        return UsageError("faltam a fonte ou a saída");
    try {
        BuildFromRecordSource(Source, Output);
    } catch (const std::exception& Error) {
        std::cerr << "buscacid-indexar: " << Error.what() << "\n";
        return 1;
    }
    return 0;
}

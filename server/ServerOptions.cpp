/*
 * Reads the server's command line into TServerOptions. Each option name must be one of four and
 * must be followed by a value. Each value is checked by its own small parser before it is kept.
 * Parsing stops at the first problem, with its message in Problem, and a repeated option overrides
 * the earlier one.
 */
#include "server/ServerOptions.h"

#include <cctype>
#include <charconv>

namespace buscacid {

const char* const kServidorUsage =
    "uso: buscacid-servidor [--dic ARQUIVO.dic] [--endereco ENDERECO] [--porta N] [--origem URL]\n"
    "  --dic       o dicionário do conjunto de dados (cid10n4a.dic da pasta atual sem ele)\n"
    "  --endereco  o endereço em que atende (127.0.0.1: só esta máquina; 0.0.0.0: toda a rede)\n"
    "  --porta     a porta TCP (8080; 0: uma livre, que a primeira linha diz)\n"
    "  --origem    a origem web (https://prontuario.exemplo) cujas páginas podem chamar a API\n";

namespace {
bool ParsePort(const std::string& Text, int& Port) {
    const char* End = Text.data() + Text.size();
    // from_chars takes no sign or spaces and stops at the first non-digit. "80x" stops before the
    // end and fails; "-1" parses but is out of range.
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Port);
    return Error == std::errc() && Stop == End && Port >= 0 && Port <= 65535;
}

// An origin as a browser sends it: scheme, host and optional port, no path.
bool IsOrigin(const std::string& Text) {
    for (const std::string Scheme : {"http://", "https://"}) {
        if (Text.rfind(Scheme, 0) != 0)
            continue;
        const std::string Rest = Text.substr(Scheme.size());
        if (Rest.empty())
            return false;
        for (const char Byte : Rest)
            if (!(std::isalnum(static_cast<unsigned char>(Byte)) || Byte == '.' || Byte == '-' ||
                  Byte == ':' || Byte == '[' || Byte == ']'))
                return false;
        return true;
    }
    return false;
}
} // namespace

bool ParseServerOptions(const std::vector<std::string>& Arguments, TServerOptions& Options,
                        std::string& Problem) {
    for (size_t K = 0; K < Arguments.size(); ++K) {
        const std::string& Name = Arguments[K];
        if (Name != "--dic" && Name != "--endereco" && Name != "--porta" && Name != "--origem") {
            Problem = "opção desconhecida: " + Name;
            return false;
        }
        // The name is checked before the value, so a trailing known option reports its missing
        // value.
        if (K + 1 == Arguments.size()) {
            Problem = Name + " pede um valor";
            return false;
        }
        // The next argument is taken as the value whatever it is: "--dic --porta" makes the
        // dictionary path "--porta".
        const std::string& Value = Arguments[++K];
        if (Name == "--dic") {
            // Replaces any earlier dictionary as the single data-set argument.
            Options.DataSetArguments = {Value};
        } else if (Name == "--endereco") {
            if (Value.empty()) {
                Problem = "--endereco vazio";
                return false;
            }
            Options.Address = Value;
        } else if (Name == "--porta") {
            if (!ParsePort(Value, Options.Port)) {
                Problem = "--porta pede um número de 0 a 65535: " + Value;
                return false;
            }
        } else {
            if (!IsOrigin(Value)) {
                Problem = "--origem pede uma origem como https://prontuario.exemplo:8443 (sem "
                          "caminho): " +
                          Value;
                return false;
            }
            Options.AllowedOrigin = Value;
        }
    }
    return true;
}

bool IsLoopbackAddress(const std::string& Address) {
    return Address == "localhost" || Address == "::1" || Address.rfind("127.", 0) == 0;
}

} // namespace buscacid

#pragma once

#include <string>
#include <vector>

namespace buscacid {

// The command line of buscacid-servidor.
struct TServerOptions {
    // What the window's command line would hold: the dictionary's path, or nothing for the default.
    std::vector<std::string> DataSetArguments;
    // Only this machine by default: serving a network is a decision its administrator makes.
    std::string Address = "127.0.0.1";
    // 0: one the system chooses, which the server says when it starts.
    int Port = 8080;
    // The one web origin ("https://prontuario.clinica.local") whose pages may call the API from a
    // browser; none: only the server's own page may.
    std::string AllowedOrigin;
};

extern const char* const kServidorUsage;

// Reads the arguments after the program's name; false with Problem set on a usage error.
bool ParseServerOptions(const std::vector<std::string>& Arguments, TServerOptions& Options,
                        std::string& Problem);

// Whether Address names this machine alone (127.0.0.0/8, ::1, "localhost").
bool IsLoopbackAddress(const std::string& Address);

} // namespace buscacid

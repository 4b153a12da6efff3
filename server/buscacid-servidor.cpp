// buscacid-servidor: the window's search, offers and entries over HTTP, for the browsers of a
// clinic and for the programs that keep its records.

#include "server/ApiServer.h"
#include "server/ConnectionHub.h"
#include "server/ServerOptions.h"
#include "server/ServingLimits.h"
#include "server/WorkerDataSet.h"
#include "tools/StandardDescriptors.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

using namespace buscacid;

namespace {
// Says where the server answers, and whether other machines can reach it, before the first
// request: the administrator reads it in the terminal or the service's log.
void SayWhere(const TServerOptions& Options, int Port) {
    const bool V6 = Options.Address.find(':') != std::string::npos;
    const std::string Host = V6 ? "[" + Options.Address + "]" : Options.Address;
    if (!IsLoopbackAddress(Options.Address))
        std::cerr << "buscacid-servidor: aberto à rede: qualquer máquina que alcance " << Host
                  << " pode pesquisar\n";
    if (!Options.AllowedOrigin.empty())
        std::cerr << "buscacid-servidor: páginas de " << Options.AllowedOrigin
                  << " podem chamar a API\n";
    // The last line: a program that starts the server waits for it.
    std::cerr << "buscacid-servidor: atendendo em http://" << Host << ":" << Port << "/"
              << std::endl;
}

// Opens the data set once before serving, so that a missing or damaged one is said at start; the
// server serves all the same and answers 503 until it can be read.
void CheckDataSet(const TServerOptions& Options) {
    try {
        TWorkerDataSet DataSet(Options.DataSetArguments);
        DataSet.Current();
    } catch (const std::exception& Error) {
        std::cerr << "buscacid-servidor: " << Error.what()
                  << " (as pesquisas respondem 503 até que o conjunto de dados possa ser lido)\n";
    }
}
} // namespace

int main(int argc, char** argv) {
    KeepStandardDescriptorsOpen();
    const std::vector<std::string> Arguments(argv + 1, argv + argc);
    if (Arguments == std::vector<std::string>{"--help"}) {
        std::cout << kServidorUsage;
        return 0;
    }
    TServerOptions Options;
    std::string Problem;
    if (!ParseServerOptions(Arguments, Options, Problem)) {
        std::cerr << "buscacid-servidor: " << Problem << "\n" << kServidorUsage;
        return 2;
    }
    try {
        const int Listening = ListenOn(Options.Address, Options.Port);
        CheckDataSet(Options);
        TApiServer Server(Options);
        SayWhere(Options, BoundPort(Listening));
        TConnectionHub Hub(Listening, WorkerCount(),
                           [&Server](TConnection& Connection) { return Server.Serve(Connection); });
        Hub.Run();
    } catch (const std::exception& Error) {
        std::cerr << "buscacid-servidor: " << Error.what() << "\n";
        return 2;
    }
}

// The floor of the server's benchmark: the same HTTP library answering one fixed reply, through the
// server's own connections (--hub, buscacid-servidor's hub and workers) or through the library's
// own listening loop and thread pool (--biblioteca). What the server adds to either is its search.
//
// buscacid-servidor-piso --hub|--biblioteca PORT

#include "server/ApiServer.h"
#include "server/ConnectionHub.h"
#include "server/ServingLimits.h"

#include <httplib.h>
#include <iostream>
#include <string>

using namespace buscacid;

namespace {
// About the size of the server's answer to a one-word query that finds a few entries.
const std::string kReply =
    R"({"entradas":[{"codigo":"A95","titulo":"Febre amarela"},)"
    R"({"codigo":"A95.9","titulo":"Febre amarela não especificada"}],"ofertas":[],"qtd":2})";

void AnswerFixed(const httplib::Request&, httplib::Response& Response) {
    Response.set_content(kReply, "application/json; charset=utf-8");
}
} // namespace

int main(int argc, char** argv) {
    const std::string Mode = argc == 3 ? argv[1] : "";
    if (Mode != "--hub" && Mode != "--biblioteca") {
        std::cerr << "uso: buscacid-servidor-piso --hub|--biblioteca PORTA\n";
        return 2;
    }
    const int Port = std::stoi(argv[2]);
    if (Mode == "--biblioteca") {
        httplib::Server Server;
        Server.Get("/piso", AnswerFixed);
        return Server.listen("127.0.0.1", Port) ? 0 : 2;
    }
    TApiServer Server(TServerOptions{});
    Server.Get("/piso", AnswerFixed);
    TConnectionHub Hub(ListenOn("127.0.0.1", Port), WorkerCount(),
                       [&Server](TConnection& Connection) { return Server.Serve(Connection); });
    Hub.Run();
}

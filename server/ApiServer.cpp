/*
 * Configures the HTTP library for buscacid-servidor and drives it one connection at a time. The
 * constructor sets the headers every answer carries and the size and keep-alive limits. A
 * pre-routing handler adds cross-origin headers and refuses any method but GET and HEAD (and
 * OPTIONS when an origin is allowed) with a JSON 405. The error and exception handlers give the
 * library's own errors the same JSON form. Serve feeds the connection's buffered bytes to the
 * library, request by request, and tells the hub whether to keep the connection.
 */
#include "server/ApiServer.h"

#include "server/ApiRoutes.h"
#include "server/ConnectionStream.h"
#include "server/JsonReply.h"
#include "server/PageRoutes.h"
#include "server/ServingLimits.h"

namespace buscacid {

namespace {
// What each status means to a user, for the errors the library answers before any route.
std::string StatusMessage(int Status) {
    // A status without its own text gets a generic one: 431 gives "Erro 431".
    switch (Status) {
    case 400:
        return "Pedido malformado";
    case 404:
        return "Não encontrado";
    case 405:
        return "Método não aceito: só GET";
    case 413:
        return "Pedido grande demais";
    case 414:
        return "Endereço longo demais";
    default:
        return "Erro " + std::to_string(Status);
    }
}
} // namespace

TApiServer::TApiServer(const TServerOptions& Options) : AllowedOrigin_(Options.AllowedOrigin) {
    set_default_headers({{"X-Content-Type-Options", "nosniff"},
                         {"Referrer-Policy", "no-referrer"},
                         {"X-Frame-Options", "DENY"}});
    set_payload_max_length(kMostRequestBodyBytes);
    // What the answers announce: the hub closes a connection idle for kIdleTime, and keeps a busy
    // one for as many requests as it sends.
    set_keep_alive_timeout(kIdleTime.count());
    set_keep_alive_max_count(kMostRequestsPerConnection);
    set_pre_routing_handler([this](const httplib::Request& Request, httplib::Response& Response) {
        AddCrossOriginHeaders(Request, Response);
        // OPTIONS passes only when an origin is allowed, and then reaches the 204 route below.
        // Without one, a preflight gets 405.
        if (Request.method == "GET" || Request.method == "HEAD" ||
            (Request.method == "OPTIONS" && !AllowedOrigin_.empty()))
            return HandlerResponse::Unhandled;
        Response.set_header("Allow", "GET, HEAD");
        ReplyError(Response, 405, StatusMessage(405));
        return HandlerResponse::Handled;
    });
    set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& Response) {
        // A body that is already set means a route has written its own error, so that error is
        // kept.
        if (!Response.body.empty())
            return HandlerResponse::Unhandled;
        ReplyError(Response, Response.status, StatusMessage(Response.status));
        return HandlerResponse::Handled;
    }));
    set_exception_handler([](const httplib::Request&, httplib::Response& Response,
                             std::exception_ptr) { ReplyError(Response, 500, "Erro interno"); });
    AddApiRoutes(*this, Options.DataSetArguments);
    AddPageRoutes(*this);
    // Qualified because the constructor's parameter Options hides the inherited member function of
    // that name.
    httplib::Server::Options("/api/.*", [](const httplib::Request&, httplib::Response& Response) {
        Response.status = 204;
    });
}

void TApiServer::AddCrossOriginHeaders(const httplib::Request& Request,
                                       httplib::Response& Response) const {
    if (AllowedOrigin_.empty())
        return;
    // Set whatever Origin the request gives, so a cache keeps apart the answers with and without
    // the allowing headers.
    Response.set_header("Vary", "Origin");
    if (Request.get_header_value("Origin") != AllowedOrigin_)
        return;
    Response.set_header("Access-Control-Allow-Origin", AllowedOrigin_);
    Response.set_header("Access-Control-Allow-Methods", "GET");
    // Lets a browser reuse a preflight's answer for 600 seconds.
    Response.set_header("Access-Control-Max-Age", "600");
}

bool TApiServer::Serve(TConnection& Connection) {
    TConnectionStream Stream(Connection);
    // Each pass answers one request. Once the unread bytes hold no whole head, true hands the
    // connection back to the hub to wait for more.
    while (Connection.HoldsWholeHead()) {
        Stream.StartRequest();
        bool Closed = false;
        const bool Answered = process_request(Stream, false, Closed, nullptr);
        // The connection ends when writing fails, the library could not answer, or it asked to
        // close.
        if (!Stream.Flush() || !Answered || Closed)
            return false;
    }
    return true;
}

} // namespace buscacid

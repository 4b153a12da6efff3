#pragma once

#include "server/Connection.h"
#include "server/ServerOptions.h"

#include <httplib.h>

namespace buscacid {

// The HTTP side of buscacid-servidor: the library parses each request and writes each answer;
// this class sets the routes, the headers every answer carries, the JSON form of the errors the
// library finds itself, and serves the requests of one connection at a time (TConnectionHub).
class TApiServer : public httplib::Server {
  public:
    explicit TApiServer(const TServerOptions& Options);

    // Serves the whole requests that Connection holds; false when it must be closed.
    bool Serve(TConnection& Connection);

  private:
    void AddCrossOriginHeaders(const httplib::Request& Request, httplib::Response& Response) const;

    std::string AllowedOrigin_;
};

} // namespace buscacid

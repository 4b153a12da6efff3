#include "server/PageRoutes.h"

#include "server/PageFiles.h"

#include <string>

namespace buscacid {

namespace {
// Only the page's own files: no inline script or style, no frame, no form sent elsewhere.
constexpr const char* kPagePolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; "
    "img-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
} // namespace

void AddPageRoutes(httplib::Server& Server) {
    for (size_t K = 0; K < kPageFileCount; ++K) {
        const TPageFile& File = kPageFiles[K];
        Server.Get(std::string(File.Path), [&File](const httplib::Request& Request,
                                                   httplib::Response& Response) {
            // The page reads its query from the address itself (/?q=...); anything else asked of
            // its files is not theirs to take.
            if (File.Path != "/" && !Request.params.empty()) {
                Response.status = 400;
                return;
            }
            Response.set_header("Content-Security-Policy", kPagePolicy);
            Response.set_header("Cache-Control", "no-cache");
            Response.set_content(File.Body.data(), File.Body.size(), std::string(File.ContentType));
        });
    }
}

} // namespace buscacid

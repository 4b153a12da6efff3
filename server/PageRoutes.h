#pragma once

#include <httplib.h>

namespace buscacid {

// GET / and the page's own style and script, held in the program (page/): nothing is read from the
// file system and nothing fetched from elsewhere, which the page's Content-Security-Policy says to
// the browser.
void AddPageRoutes(httplib::Server& Server);

} // namespace buscacid

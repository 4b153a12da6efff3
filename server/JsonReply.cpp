#include "server/JsonReply.h"

namespace buscacid {

void ReplyJson(httplib::Response& Response, int Status, const nlohmann::json& Body) {
    Response.status = Status;
    Response.set_header("Cache-Control", "no-store");
    Response.set_content(Body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                         "application/json; charset=utf-8");
}

void ReplyError(httplib::Response& Response, int Status, const std::string& Message) {
    ReplyJson(Response, Status, {{"erro", Message}});
}

} // namespace buscacid

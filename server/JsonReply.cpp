/*
 * Writes JSON answers, each marked no-store and typed as UTF-8 JSON; an error becomes an object
 * with a single erro field.
 */
#include "server/JsonReply.h"

namespace buscacid {

void ReplyJson(httplib::Response& Response, int Status, const nlohmann::json& Body) {
    // Compact output, with invalid UTF-8 replaced rather than throwing.
    ReplyJsonText(Response, Status,
                  Body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void ReplyJsonText(httplib::Response& Response, int Status, std::string Body) {
    Response.status = Status;
    Response.set_header("Cache-Control", "no-store");
    Response.body = std::move(Body);
    Response.set_header("Content-Type", "application/json; charset=utf-8");
}

void ReplyError(httplib::Response& Response, int Status, const std::string& Message) {
    ReplyJson(Response, Status, {{"erro", Message}});
}

} // namespace buscacid

#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <string>

namespace buscacid {

// Body as the answer, with Status. Text that is not UTF-8 cannot reach it (the answers convert
// what they read), but a byte that is not would be replaced rather than end the answer.
void ReplyJson(httplib::Response& Response, int Status, const nlohmann::json& Body);

// Body, JSON text already, as the answer, with Status.
void ReplyJsonText(httplib::Response& Response, int Status, std::string Body);

// {"erro": Message} (UTF-8) with Status.
void ReplyError(httplib::Response& Response, int Status, const std::string& Message);

} // namespace buscacid

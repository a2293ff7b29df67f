/*
 * Reads a posted body and writes the reply in the form in which the request came. `readPosted`
 * tells plain from encrypted by the prefix and notes it in `Posted`; `writeReply` needs that note,
 * and the command among the fields, to choose between plain, encrypted, and compressed then
 * encrypted.
 */
#include "server/wireFormat.hpp"

#include "engine/core/gzip.hpp"
#include "server/compressedCommands.hpp"

namespace server {
namespace {

constexpr std::string_view cipherPrefix = "data=";
constexpr std::string_view plainPrefix = "swit=";

/// Plain JSON may itself hold "&sid=", so only one behind its closing brace counts.
std::string_view withoutServerId(std::string_view payload) {
    // In {"a":"&sid=1"}&sid=2 the search starts at the brace and cuts only the second. Without a
    // brace it starts at the beginning.
    const std::size_t closingBrace = payload.rfind('}');
    return payload.substr(0, payload.find("&sid=", closingBrace == std::string_view::npos ? 0 : closingBrace));
}

}

std::optional<Posted> readPosted(std::string_view body, const aes::Key& key) {
    const bool isPlain = body.starts_with(plainPrefix);
    if (!isPlain && !body.starts_with(cipherPrefix)) return std::nullopt;

    const std::string_view payload = withoutServerId(body.substr(body.find('=') + 1));
    const std::optional<Json> fields =
        Json::parse(isPlain ? std::string(payload) : aes::decrypt(payload, key).value_or(""));
    if (!fields || !fields->isObject()) return std::nullopt;
    return Posted{.fields = *fields, .isPlain = isPlain};
}

Response writeReply(const Json& reply, const Posted& posted, const aes::Key& key) {
    if (posted.isPlain) return Response::json(reply);
    const bool isCompressed = isReplyCompressed(posted.fields["cmd"].string());
    return {.body = aes::encrypt(isCompressed ? gzip::compress(reply.dump()) : reply.dump(), key).value()};
}

}

#include "net/secrets.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/gzip.hpp"
#include "engine/core/text.hpp"
#include "host/bridge/libobjc.hpp"

namespace secrets {
namespace {

/// Letter case aside; `name` is in lower case. A reply holds thousands of keys, so this makes no copy of them.
bool isNamed(std::string_view key, std::string_view name) {
    return key.size() == name.size() && std::ranges::equal(key, name, [](char letter, char lowered) {
               return std::tolower(static_cast<unsigned char>(letter)) == lowered;
           });
}

bool endsWith(std::string_view key, std::string_view ending) {
    return key.size() >= ending.size() && isNamed(key.substr(key.size() - ending.size()), ending);
}

bool isSecret(std::string_view key) {
    return isNamed(key, "session") || isNamed(key, "token") || isNamed(key, "jwt") || isNamed(key, "pw") ||
           isNamed(key, "app-key") || endsWith(key, "password") || endsWith(key, "pwd");
}

/// A parameter of an address that names its bearer: the secrets above, and the key of a page that a browser opens.
bool isSecretParameter(std::string_view name) { return isSecret(name) || isNamed(name, "key"); }

/// Copies `stretch`, each secret parameter of an address in it ("?key=…", "&token=…") with its value left out. A
/// name or a value ends where the address does: at a quote, a backslash, a space or the end.
void appendBlankingParameters(std::string& copy, std::string_view stretch) {
    constexpr std::string_view nameEnds = "=?&#\"\\ \t\r\n", valueEnds = "&#\"\\ \t\r\n";
    for (std::size_t mark = stretch.find_first_of("?&"); mark != std::string_view::npos;
         mark = stretch.find_first_of("?&", mark)) {
        const std::size_t nameEnd = stretch.find_first_of(nameEnds, ++mark);
        if (nameEnd == std::string_view::npos || stretch[nameEnd] != '=' ||
            !isSecretParameter(stretch.substr(mark, nameEnd - mark)))
            continue;
        copy.append(stretch.substr(0, nameEnd + 1));
        stretch.remove_prefix(std::min(stretch.size(), stretch.find_first_of(valueEnds, nameEnd)));
        mark = 0;
    }
    copy.append(stretch);
}

std::string_view take(std::string_view& rest, std::size_t size) {
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(taken.size());
    return taken;
}

/// From the opening quote to the closing one, or to the end of a text that was cut.
std::string_view takeQuoted(std::string_view& rest) {
    std::size_t end = 1;
    while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
    return take(rest, end + 1);
}

}

Json blanked(const Json& value) {
    if (value.isString()) return blankedText(value.string());
    if (value.isArray()) return value.list(blanked);
    if (!value.isObject()) return value;

    Json copy = Json::object();
    for (const auto& [key, member] : value.members()) copy.set(key, isSecret(key) ? Json("") : blanked(member));
    return copy;
}

std::string blankedText(std::string_view rest) {
    std::string copy;
    while (true) {
        appendBlankingParameters(copy, take(rest, rest.find('"')));
        if (rest.empty()) return copy;

        const std::string_view quoted = takeQuoted(rest);
        const std::string_view gap = take(rest, rest.find_first_not_of(": \t\r\n"));
        appendBlankingParameters(copy, quoted);
        copy.append(gap);
        const bool isKey = text::contains(gap, ":");
        if (!isKey || !isSecret(quoted.substr(1, quoted.size() - 2))) continue;

        rest.starts_with('"') ? takeQuoted(rest) : take(rest, rest.find_first_of(",}"));
        copy += R"("")";
    }
}

std::string enciphered(const Json& command) { return libobjc::aesSecurity(blanked(command).dump()); }

std::string enciphered(std::string_view text, bool isPacked) {
    const std::string plain = blankedText(text);
    return isPacked ? libobjc::gzipSecurity(plain) : libobjc::aesSecurity(plain);
}

namespace {

/// A command as the transport sends it: "data=", its cipher text, and perhaps "&sid=" and the server's id.
std::string blankedBody(std::string_view body) {
    constexpr std::string_view cipherPrefix = "data=";
    if (!body.starts_with(cipherPrefix)) return blankedText(body);
    const std::string_view cipherText = body.substr(cipherPrefix.size(), body.find('&') - cipherPrefix.size());
    const std::optional<std::string> plain = libobjc::aesDecrypt(cipherText);
    if (!plain) return std::string(body);
    const std::optional<Json> command = Json::parse(*plain);
    const std::string shown = command ? enciphered(*command) : enciphered(*plain, false);
    return text::cat(cipherPrefix, shown, body.substr(cipherPrefix.size() + cipherText.size()));
}

/// A reply's body as it came, told by its start. One that the key deciphers is enciphered again from its blanked text,
/// and compressed again first where it came compressed. Only the start is deciphered and unpacked: a long body costs
/// no more than a short one.
std::string blankedReply(std::string_view body) {
    const std::string_view start = body.substr(0, reportedLength);
    const bool isCut = start.size() < body.size();
    const std::optional<std::string> plain = isCut ? libobjc::aesDecryptStart(start) : libobjc::aesDecrypt(start);
    if (!plain || *plain == start) return blankedText(text::startOf(start, reportedLength));
    if (const std::optional<std::string> unpacked = gzip::decompressStart(*plain, reportedLength))
        return enciphered(text::startOf(*unpacked, reportedLength), true);
    return enciphered(text::startOf(*plain, reportedLength), false);
}

}

Json describe(const HttpRequest& request) {
    Json description = {{"url", request.url}, {"body", blankedBody(request.body)}, {"headers", Json::object()}};
    for (const auto& [name, value] : request.headers) description.edit("headers").set(name, value);
    if (request.timeoutMs) description.set("timeout", *request.timeoutMs / 1000);
    return blanked(description);
}

Json describe(const HttpResponse& response) {
    return {{"isError", response.isError},
            {"status", response.status},
            {"response", blankedReply(response.response)},
            {"url", response.url},
            {"resptime", response.resptime}};
}

}

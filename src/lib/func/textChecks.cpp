#include "lib/func/textChecks.hpp"

#include <algorithm>
#include <regex>

#include "engine/core/text.hpp"
#include "store/settings/audit.hpp"

namespace func {

bool textCheck(std::string_view str, TextRule rule) {
    constexpr auto none = std::string_view::npos;
    switch (rule) {
        case TextRule::digitsOnly: return str.find_first_not_of("0123456789") != none;
        case TextRule::lettersOnly: return text::lower(str).find_first_not_of("abcdefghijklmnopqrstuvwxyz") != none;
        case TextRule::noSeparators: return str.find_first_of(",;/\\") != none;
    }
    return false;
}

std::optional<std::string> textCheck(std::string_view str) {
    for (const char* forbidden : {"\\", "\"", "/", "'", "@", "\u3000"}) {
        if (text::contains(str, forbidden)) return forbidden;
    }
    return std::nullopt;
}

bool checkAuditWord(std::string_view str) {
    return std::ranges::any_of(gSetting::tAuditFilterStr(), [str](const std::string& pattern) {
        return std::regex_search(str.begin(), str.end(), std::regex(pattern));
    });
}

std::optional<std::string> checkSensitive(std::string_view) { return std::nullopt; }

std::string replaceFormatChar(std::string_view inputText) {
    return text::replaceAll(text::replaceAll(inputText, "\n", ""), "\r", "");
}

}

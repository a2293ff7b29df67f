/*
 * Cuts, trims and rewrites texts. Both trimming functions share one helper and differ only in the
 * characters they drop, and the bracket functions treat square brackets as marks around a name or
 * a number. Every function returns strings of its own, so a result may outlive the view that was
 * passed in.
 */
#include "lib/common/strings.hpp"

#include "engine/core/encoding.hpp"
#include "engine/core/text.hpp"

namespace common {
namespace {

constexpr auto notFound = std::string_view::npos;

std::string strip(std::string_view text, std::string_view unwanted) {
    const std::size_t first = text.find_first_not_of(unwanted);
    // A text of nothing but unwanted characters ends here. Past this line at least one character
    // stays, so the search from the back finds something.
    if (first == notFound) return {};
    return std::string(text.substr(first, text.find_last_not_of(unwanted) - first + 1));
}

// Expects `opening` to be the offset of a "[". In "[2[3]]" the depth goes 1, 2, 1, 0, and the last
// bracket is the match.
std::size_t findClosingBracket(std::string_view text, std::size_t opening) {
    int depth = 0;
    for (std::size_t offset = opening; offset < text.size(); ++offset) {
        if (text[offset] == '[') ++depth;
        if (text[offset] == ']' && --depth == 0) return offset;
    }
    return notFound;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    return text::split(text, separator);
}

std::string trim(std::string_view text) { return strip(text, " \t\r\n"); }

std::string delSpace(std::string_view text) { return strip(text, " \t\r\n\v\f"); }

UrlParts getUrl(std::string_view url) {
    constexpr std::size_t pastTheScheme = 9;
    const std::size_t slash = url.find('/', pastTheScheme);
    const std::size_t siteLength = slash == notFound ? url.size() : slash + 1;
    return {.site = std::string(url.substr(0, siteLength)), .path = std::string(url.substr(siteLength))};
}

std::vector<std::string> getNumInString(std::string_view text) {
    std::vector<std::string> groups;
    std::size_t opening = text.find('[');
    while (opening != notFound) {
        const std::size_t closing = findClosingBracket(text, opening);
        if (closing != notFound) groups.emplace_back(text.substr(opening + 1, closing - opening - 1));
        // Steps over an unclosed bracket alone, so "[a[1]" still gives "1".
        opening = text.find('[', closing != notFound ? closing : opening + 1);
    }
    return groups;
}

std::string sbuNumtoString(std::string_view text, const std::map<std::string, std::string>& values) {
    std::string result(text);
    for (const auto& [name, value] : values) result = text::replaceAll(result, "[" + name + "]", "[" + value + "]");
    return result;
}

std::string str2base64(std::string_view bytes) { return base64::encode(bytes); }

}  // namespace common

// Splitting, trimming and rewriting texts.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// The pieces between separators. Empty pieces stay, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Without blanks, tabs and line ends on either side.
std::string trim(std::string_view text);

/// As `trim`, and without vertical tabs and form feeds too.
std::string delSpace(std::string_view text);

struct UrlParts {
    /// Up to and including the first slash of the path; the whole URL if it has no path.
    std::string site;
    std::string path;
};

UrlParts getUrl(std::string_view url);

/// What stands in each outermost pair of square brackets: "a[1]b[2[3]]" gives "1" and "2[3]".
std::vector<std::string> getNumInString(std::string_view text);

/// Turns each "[name]" into "[value]".
std::string sbuNumtoString(std::string_view text, const std::map<std::string, std::string>& values);

std::string str2base64(std::string_view bytes);

}  // namespace common

// Message digests, each as lower-case hexadecimal text.
#pragma once

#include <string>
#include <string_view>

namespace digest {

std::string md5(std::string_view content);
std::string sha1(std::string_view content);
std::string sha384(std::string_view content);
std::string hmacSha256(std::string_view key, std::string_view content);
std::string hmacSha512(std::string_view key, std::string_view content);

}  // namespace digest

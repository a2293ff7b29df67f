// Bytes as text: hexadecimal, Base64 and URL escaping.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base16 {

/// Lower-case digits.
std::string encode(std::string_view bytes);

}  // namespace base16

namespace base64 {

std::string encode(std::string_view bytes);
/// The same Base64 text with "-" and "_" for "+" and "/", which can stand unescaped in a form or a file name.
std::string toUrlSafe(std::string text);
/// Reads both alphabets and skips line breaks and blanks. Any other stray character, or a cut text, gives nothing.
std::optional<std::string> decode(std::string_view text);

}  // namespace base64

namespace url {

/// Every byte but ASCII letters, digits and "-._~" becomes "%" and two upper-case hexadecimal digits.
std::string escape(std::string_view text);
/// Undoes `escape`; a "%" that no two hexadecimal digits follow stays as it is.
std::string unescape(std::string_view text);

}  // namespace url

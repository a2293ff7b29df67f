// What the deregistration boxes write: masked contacts, the time left, and the three long texts.
#pragma once

#include "engine/core/basics.hpp"

namespace logoffLayer {

std::string encryptionPhone(std::string_view phone);
/// Empty for a text without an at sign.
std::string encryptionEamil(std::string_view mailbox);
/// Never less than a minute.
std::string cdTimeFormat(std::optional<Count> seconds);

using Paragraphs = std::vector<std::string>;
Paragraphs noticeText();
Paragraphs confirmationText();
Paragraphs successText();

}

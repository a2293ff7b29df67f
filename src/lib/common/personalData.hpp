// Checks of what a player types into account forms, and masks for showing it again.
#pragma once

#include <string>
#include <string_view>

namespace common {

bool checkIsRightEmail(std::string_view address);

/// Eleven digits, the first a 1.
bool checkIsMobile(std::string_view number);

enum class Alphabet { lettersAndDigits = 1, withUnderscore, digits, letters, upperCase, lowerCase };

/// Whether every byte is of the alphabet or one of the bytes of `tExtra`.
bool checkAlphanumeric(std::string_view text, Alphabet alphabet = Alphabet::lettersAndDigits,
                       std::string_view tExtra = {});

/// "em*****@example.com"
std::string getSecurityMailbox(std::string_view address);
/// "138****5678"
std::string getSecurityMobile(std::string_view number);
/// "1101**************"
std::string getSecurityIDCard(std::string_view number);
/// "李******"
std::string getSecurityRealName(std::string_view name);

}  // namespace common

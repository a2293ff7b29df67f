// Checks of what the player has typed.
#pragma once

#include "engine/core/basics.hpp"

namespace func {

enum class TextRule { digitsOnly = 1, lettersOnly, noSeparators };

/// True when the text breaks the rule.
bool textCheck(std::string_view str, TextRule rule);
/// A character of the text that the servers do not accept, if there is one.
std::optional<std::string> textCheck(std::string_view str);

/// True when the text holds a link or a word that must not be posted.
bool checkAuditWord(std::string_view str);
/// The sensitive word found. The servers do that check, so the client never finds one.
std::optional<std::string> checkSensitive(std::string_view text);

/// The text without its line breaks.
std::string replaceFormatChar(std::string_view inputText);

}

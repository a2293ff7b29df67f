// The account system's file in the documents directory. It never holds a password.
#pragma once

#include "engine/core/json.hpp"

namespace localAccountFile {

/// Absent when there is no account file.
Json get();
/// Saves at once. An absent value removes the key.
void set(Json value, std::string_view key);

/// The login-screen style that the player chose: a key of `loginStyleCfg`. Nothing before the first choice.
std::optional<int> getSelectStyle();

}

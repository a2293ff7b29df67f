// The texts that the share layer offers behind a shared reference.
#pragma once

#include <map>

#include "config/gEnum/chat.hpp"
#include "engine/core/basics.hpp"

namespace chatCfg {

using DefaultTexts = std::map<gEnum::Chat::Reference, std::vector<std::string>>;

/// Only marriage offers and banquet invitations have a list.
const DefaultTexts& refDefaultTexts();

}

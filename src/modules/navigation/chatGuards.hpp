// What keeps a player from flooding the chat.
#pragma once

#include <string>

#include "lib/timelib/stamps.hpp"

namespace logicMod {

/// False when the channel accepted this very text within the last half hour; otherwise the text is recorded.
bool repeatCheck(int channelId, const std::string& message);

/// When a kind of reference may be shared again; 0 for a kind without a cool-down.
ServerStamp getShareColdTime(int referenceKind);
/// Only for a kind that the server has listed.
void setShareColdTime(int referenceKind, ServerStamp end);

}

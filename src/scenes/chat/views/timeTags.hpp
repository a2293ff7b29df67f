// The times that stand between the messages of a list.
#pragma once

#include "engine/display/object.hpp"
#include "store/chatMessage.hpp"

namespace chat {

/// `lastTagged` is the time of the nearest message above that has a tag. Today gets one every two minutes, an
/// earlier day only one.
bool needShowTimeTag(ChatTime time, std::optional<ChatTime> lastTagged);

/// The time of day for today, else the date; on the screen's middle line.
Group createTimeStampItem(Group parent, ChatTime time);

}

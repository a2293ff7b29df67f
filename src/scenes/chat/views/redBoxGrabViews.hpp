// What a player sees on opening a red envelope. Each pop-up removes itself when it is closed.
#pragma once

#include "engine/display/object.hpp"
#include "modules/chat/redBoxRequests.hpp"

namespace chat {

/// The envelope opens and shows the player's share, or tells that none was left.
Group createRedBoxView(Group parent, const ChatMessage& itemData, const chatModel::DrawData& drawData,
                       Fn<void(Group popup)> onLookDetail);

/// Who has grabbed how much.
Group createRedBoxDetailView(Group parent, const ChatMessage& itemData, const chatModel::DetailData& detailData);

}

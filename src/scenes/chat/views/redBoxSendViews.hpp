// Choosing, buying and sending a red envelope. Each pop-up removes itself before it reports a choice.
#pragma once

#include "engine/display/object.hpp"
#include "modules/chat/redBoxRequests.hpp"

namespace chat {

struct ChooserOptions {
    std::vector<int> redBoxPropIds{};
    Point focusPosition{};  ///< Of the button above which it opens.
    Fn<void(int propId)> onRedBoxChoose{};
};

/// Offers the kinds that the player holds.
Group createChooseRedBoxView(Group parent, const ChooserOptions& options);
/// Also sells those that he lacks.
Group createChooseCrossRedBoxView(Group parent, const ChooserOptions& options,
                                  const chatModel::VipRedBoxOffers& vipRedBoxlnfo);

/// The greeting, the choice of a skin and the send button.
Group createSendRedBoxView(Group parent, int redBoxPropId, Fn<void(const std::string& greeting)> onRedBoxSend);

}

// The card of a prince whom a player has offered in marriage.
#pragma once

#include "engine/display/object.hpp"
#include "modules/chat/requests.hpp"

namespace chat {

struct PrinceCardOptions {
    std::optional<chatModel::PrinceData> princeData{};  ///< Without it the panels stay empty.
    Fn<void()> onClose{};
};

Group createChatPrinceView(Group parent, const PrinceCardOptions& options);

}

// The older, small card of another player, and the menu that chat shows for a sender.
#pragma once

#include "engine/core/json.hpp"
#include "engine/display/object.hpp"

namespace func {

struct PlayerRef {
    Json userId{};
    std::optional<int> areaType{};  ///< Only for a player of another server.
};
/// Fetches the card and opens it in `mainPopupGroup`.
void btnMessage(const PlayerRef& player, Fn<void()> onClose = {});

/// "3-10" for the code 3102: the campaign's kind and the map reached. The map is left out where the code has none.
std::string mapProgressText(std::string_view code);

struct BtnPromptOptions {
    Group group{};  ///< While the menu lives, it is this group's child "shieldMessage".
    Json userID{};
    std::string userName{};
    int userVip = 0;
    Fn<void(const Json& userID, const std::string& userName, int userVip)> shieldListener{};
    int btnNum = 2;  ///< Below 2, the info button stands alone.
};
void showBtnPrompt(const BtnPromptOptions& options);

}

// How a screen reaches another player: by his card, and by a friend request.
#pragma once

#include "host/kit/popupMod.hpp"
#include "layer/model.hpp"

namespace commonLayer {

/// Flowers were given. It gets the new intimacy with that friend, if the server told it.
using FlowerListener = Fn<void(std::optional<layerModel::FlowerResult::Intimacy>)>;

struct RoleInfoOptions {
    Json roleId{};  ///< A number, or the player's text id.
    std::optional<int> areaId{};
    std::optional<bool> isCross{};  ///< Without it, the area decides.
    bool isCanVisit = false;
    FlowerListener funcFlower{};
};
/// Fetches the profile and then opens the card in `mainPopupGroup`. The group that it gives stays empty; unless the
/// caller has put it elsewhere, it goes once the request is over.
Group createRoleInfoLayerNew(const RoleInfoOptions& options);

/// Asks before a friend request is sent; the callback gets the request's message.
Widget<popupMod::PromptBox> createVerifyBox(Fn<void(const std::string& msg)> onConfirm);

}

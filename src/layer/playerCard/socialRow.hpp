// The buttons of the player card: flowers, friend request or break-off, and block.
#pragma once

#include "layer/roleInfoLayer.hpp"

namespace playerInfoLayer {

struct SocialOptions {
    Group card{};  ///< Where its boxes open.
    UserInfo player{};
    bool isCross = false;
    commonLayer::FlowerListener funcFlower{};
};
/// Centred on its position.
Group createSocialBtnView(Group parent, const SocialOptions& options);

}

// The overlay that sends the player to the newest version of the client, and rewards him for installing it.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "host/kit/gameUi/claimButton.hpp"

class UpdateVersionLayer : public SceneBase {
public:
    void create() override;

private:
    void addAttendant(Group page, bool isUpToDate) const;
    void addVersions(Group page, bool isUpToDate) const;
    void addGift(Group page, double height) const;
    void addClaim(Group page, double y, bool isUpToDate);
    void claim();
    void showClaimed(bool isClaimed) const;
    void close() const;

    gameUiMod::ClaimButton claimControl;
};

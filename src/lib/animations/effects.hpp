// Presets that put sprites, numbers, masks and shaders together into whole effects.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/view.hpp"

namespace animations {

struct FightOptions {
    Object gMinister{};
    Object imgBoss{};
    Count hurt = 0;
    /// Holds the mask that blocks touches meanwhile; without it the effect's own group does.
    Group gParent{};
    bool isNoMask = false;
    Fn<void()> onAniComplete{};
};
/// A minister charges at a boss. Gives the effect's group, for the caller to insert; it removes itself at the end.
Group showFightAni(const FightOptions& options);

struct CollectOptions {
    /// The pop-up group unless given.
    std::optional<Group> parent{};
    Point startPos{};
    Point endPos{};
    std::string imgUrl = "assets/unpack/icon/prop_small/money.png";
    int count = 20;
    int rangeX = 50;
};
/// Coins scatter and then fly to a counter.
void collectEffect1(const CollectOptions& options);

struct HitOptions {
    Object target{};
};
/// Flashes red, and stays red and enlarged.
void attackMonsterEffect(const HitOptions& options);

struct UnlockTitleOptions {
    Group parent{};
    std::string titlePath{};
    bool isHaveCloud = false;
    /// Shows everything at once; `play` then does nothing.
    bool isNotAni = false;
    /// Multiplies every time.
    double speed = 1;
    std::string transitionTag{};
};

/// A title before a turning circle, hidden until it is played.
class UnlockTitle : public View {
public:
    UnlockTitle(Group parent, UnlockTitleOptions options);

    /// `onComplete` is called as the title reaches its widest.
    void play(Fn<void()> onComplete = {});

private:
    UnlockTitleOptions options;
    Object circle;
    Group title;
};
Ref<UnlockTitle> createCircleAroundAnimation(UnlockTitleOptions options);

/// A light that sweeps over a button again and again. The caller inserts it beside the button.
Group createLightFromLeftToRight(Object button);
/// The light that was made for this button.
Group lightGroup(Object button);

/// Moving water that covers the screen.
Shape newSea();
/// Moves the group into a snapshot that turns like a page as its `effectAmount` goes from 0 to 1.
Container turningPageEffect(Group page);

}

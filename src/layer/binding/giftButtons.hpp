// The gifts of the binding screens, as buttons that claim them.
#pragma once

#include "host/kit/myWidget.hpp"
#include "layer/model.hpp"
#include "store/recharge.hpp"

namespace bindingGiftLayer {

inline const std::string giftArt = "assets/scene/binding_gift/";
inline constexpr const char* alreadyClaimed = "圣上您已领取该奖励~";

/// The binding gift or the real-name gift. A tap claims it when it is due, and otherwise shows what it holds.
class GiftButton : public View {
public:
    GiftButton(Group parent, layerModel::AccountReward type);

    /// It shines and shakes while it can be claimed.
    void refresh();

private:
    bool isBinding() const { return type == layerModel::AccountReward::binding; }
    gConfigure::AccountAward state() const;
    void shake() const;
    void claim();
    void preview() const;

    layerModel::AccountReward type;
    Group lights;
    Group shaken;
    Text stateText;
};

struct CombinedGiftOptions {
    int starCount = 6;
    bool isComplex = false;  ///< with the labels in traditional characters
    /// Why it cannot be claimed now; empty when it can.
    Fn<std::string()> refusal{};
};

/// The beauty who rewards binding and registration together.
class CombinedGiftButton : public View {
public:
    CombinedGiftButton(Group parent, CombinedGiftOptions options);

    /// It glows while it can be claimed.
    void refresh() const;

private:
    void showFace(bool isClaimed, Fn<void()> onRelease);
    void press();
    void welcome(const Awards& awards);

    CombinedGiftOptions options;
    Group face;
    Group glow;
};

}

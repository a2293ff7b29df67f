// The levy: silver, food and soldiers are raised from charges that come back with time.
#pragma once

#include "scenes/diligence/model.hpp"

namespace diligence {

/// What the treasury asks for: a level of warehouse `i`, paid for the way `isPropUpgrade` says.
struct UpgradeChoice {
    Kind i = Kind::silver;
    CostType isPropUpgrade = CostType::item;
    std::optional<Count> useNum{};  ///< Of the expansion orders.
};

/// What a one-key levy reports: each charge spent, with what it gave, and the first charge of each kind.
using OnFrame = Fn<void(Kind kind, Count amount)>;
using OnFirstOfKind = Fn<void(Kind kind, int total)>;

/// All that a view may ask of its scene. The callbacks say what came of it; none runs after a refusal.
struct Action {
    virtual void goBack() = 0;
    /// `listener` runs just before the levy is sent, `callBackListener` when its reply has been applied.
    virtual void levy(Kind kind, Fn<void()> listener, Fn<void(const LevyResult&)> callBackListener) = 0;
    /// `callBackOneListener` gets the number of charges of the kind.
    virtual void oneKeyLevy(OnFrame callBackListener, OnFirstOfKind callBackOneListener) = 0;
    virtual void quicken(Kind kind, Fn<void()> callBackListener) = 0;
    virtual void oneKeyQuick(Fn<void()> callBackListener) = 0;
    /// The scene itself redraws the stocks and the new yield.
    virtual void upgrade(UpgradeChoice choice, Fn<void()> callBackListener) = 0;
};

/// The views draw from the model as it is at that moment.
using Shown = std::shared_ptr<const Model>;

}

// The box that offers to bring every charge back for gold. Its countdowns and its price keep running while it is open.
#pragma once

#include "engine/display/view.hpp"
#include "scenes/diligence/action.hpp"

namespace diligence {

class QuickenTip : public View {
public:
    QuickenTip(Group parent, Shown shown) : View(parent), model(std::move(shown)) { refreshTip(); }

    void refreshTip() const;

private:
    void addCharges(Kind kind) const;
    void addQuestion() const;

    Shown model;
};

/// The box's content: the three charges with their countdowns, and the price of them all.
Ref<QuickenTip> createQuickPop(Group parent, Shown model);
Ref<QuickenTip> showQuickenAllBox(Group parent, Shown model, Fn<void()> onConfirm);
/// In its place, when no charge is missing.
void showAllFullBox(Group parent);

}

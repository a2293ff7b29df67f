// The levy screen: the stocks on top, a board for each levy, and the effects that fly between them.
#pragma once

#include "host/kit/gameUi/board.hpp"
#include "scenes/diligence/levyBoard.hpp"
#include "scenes/diligence/stockBar.hpp"
#include "scenes/frame/activityView.hpp"

namespace diligence {

class EnterView : public ActivityView<Action> {
public:
    /// Builds the frame, which shows until the server has answered.
    EnterView(Group parent, Delegate<Action> delegate);

    void load(const Shown& model);
    /// Redraws the charges and countdowns.
    void refresh() const;
    void refreshTopResource() const { gTop->refreshTopResource(); }
    void refreshLevyValue(Kind kind, Count levyValue) const { gLevy[kind]->showLevyValue(levyValue); }

private:
    /// What the buttons of a board ask for.
    void levy(Kind kind) const;
    void quicken(Kind kind) const;
    void configUi(const Shown& model);

    /// The amount rises over its board, and everything is redrawn.
    void showYield(Kind kind, Count amount, Millis riseTime) const;
    /// Icons fly from the board to the stock, the more the more levies there are.
    void showBurst(Kind kind, int total) const;
    Point aniPos(Kind kind) const { return gLevy[kind].root().position(); }

    Widget<gameUiMod::Board> bg;
    Ref<StockBar> gTop;
    PerKind<Ref<LevyBoard>> gLevy;
};

}

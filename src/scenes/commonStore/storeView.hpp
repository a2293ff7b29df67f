// The store's board: the attendant and the purse, above a tab of packs for each shelf.
#pragma once

#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "scenes/commonStore/packCard.hpp"

namespace commonStore {

class StoreView : public ActivityView<Action> {
public:
    /// Builds the board, which stays without tabs until `load`.
    StoreView(Group parent, Delegate<Action> delegate);

    void load();
    /// Brings the purse and the packs on screen up to date.
    void refresh() const;
    Group createCheckCostGoldView(const Pack& pack, Fn<void()> buyListener) const;

private:
    void addAttendant() const;
    void addResourceBar();
    void updateRes() const;
    void addPackList(Group page, int tab);

    Widget<gameUiMod::Board> board;
    double panelTop = 0;
    /// One of the two.
    Widget<gameUiMod::ResourceBar> commonBar;
    Text goldAmount;
    int shownTab = 0;
    std::vector<Ref<PackCard>> cards;
};

}

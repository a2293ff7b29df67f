#include "old_scenes/playerFeast/views/boardBgView.hpp"

namespace playerFeast {
namespace {

constexpr int ruleBook = 68;

}

BoardBgView::BoardBgView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    views = display::newGroup(root);
}

void BoardBgView::load() {
    board = gameUiMod::createNewBoardBgNew(
        root, {.style = 4, .titleImage = "official", .ruleIndex = ruleBook, .closeListener = action(&Action::goBack)});
    board->gPanelBg.remove();
    board->blackRect.remove();
    // The board swallows every touch, so the views go into it, beneath its bars.
    board->getOnBgGroup().insert(views);
}

void BoardBgView::hideRuleBook() {
    if (board && board->btnRule) board->btnRule.setVisible(false);
}

}

// The pre-fight screen: the enemy ministers above, the minister of the sortie below.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "scenes/crossBattle/views/preFight/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace crossBattle::preFight {

class AttributeView;

class PreFightView : public ActivityView<Action> {
public:
    PreFightView(Group parent, Delegate<Action> delegate, std::shared_ptr<const Model> model);

    /// Rebuilds the content from the cached record, then may open the buff pop-up.
    void load();
    void reloadEnemyView();
    void reloadFight();
    /// The buff pop-up; `onRelease` gets a buff that the player may pay for, and its place in the list.
    Ref<AttributeView> createAttributeAddView(Fn<void(const Json& index, int position)> onRelease);
    /// A duel's settlement, then the end of the sortie; or the one-key settlement.
    void showSettlements(const Settlements& settlements);

private:
    void addFrame();
    void addEnemyPanel();
    void addSides();
    void addPlaceholder();
    void showLineUpList();
    Object lineUpRow(int index);
    void showTaunt();

    std::shared_ptr<const Model> model;
    Group gMiddle, gContent, gEnemy, gFight, gCount, gBubble;
    Widget<popupMod::PromptBox> lineUpBox;
    Timer tauntTimer;
    std::optional<std::size_t> lastTaunted;
    std::size_t shownEnemies = 0;
    Count builtMaxMinister = 0;
};

}

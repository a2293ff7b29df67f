// The crown-prince duel: one scene whose views share its model and reach each other through `controlG`.
#pragma once

#include "framework/storyboard.hpp"
#include "host/kit/gameUiMod.hpp"
#include "scenes/croPrinceFight/model.hpp"

struct CrownPrince;

namespace croPrinceFight {

/// The East Palace opens it by this path, and it goes back there.
inline constexpr std::string_view scenePath = "scenes.croPrinceFight.view";

/// The live parts of the duel's views that other views move and update. Handles: a part that has gone is inert.
struct ControlG {
    /// The main view's streak bar, drawn again; empty while the pre-fight view stands.
    Fn<void()> createWiningView;
    Widget<gameUiMod::Billboard> gBillBoard;
    Group arrowG;
    Object fightBtn;
    Group ourPrinceG;
    Object bowBg;
    Group enemyG;
    Widget<gameUiMod::ProgressBar> bloodProgress;
    Text enemyBloodText;
    Group statusText;
    Text arrowText;
    Widget<gameUiMod::BubbleBox> arrowBubble;
};

class DuelScene : public storyboard::EventScene {
public:
    DuelScene();

    /// Builds the main view anew; nothing once the scene is going.
    void createMainView();
    /// The view in which the two princes face each other before the fight.
    void preFightView(bool isChallenge);

    Model& model() { return *duelModel; }
    DataT& dataT() { return duelModel->getData(); }
    /// Empty once the scene is going.
    std::optional<ControlG>& controlG() { return registry; }
    Group sceneGroup() const { return group; }
    /// The player's crown prince, changed in place by a win and a card draw.
    CrownPrince* prince() const;
    /// Leaves for the East Palace.
    void goBack();

private:
    void createScene();
    void destroyScene();

    Group group;
    std::shared_ptr<Model> duelModel;
    std::optional<ControlG> registry;
};

// The views, one function a view, as the scene opens them.

/// The full figure of a prince, and the same with a halo for its pressed look.
Group drawHoldBody(Group parent, int imgNum);
Group drawBodyHalo(Group parent, int imgNum);
/// The upper body of a prince, for the fight.
Group createHalfBody(Group parent, int id);
Group createAreaSmallG(Group parent, int isMy, int areaValue, int position = 0);
/// The dialogue in which the prince asks to go; "准奏" runs `okListener`.
void toFingtDialog(const DataT& dataT, Fn<void()> okListener);
/// "出使中" (1) or "挑战中" (2), with three dots that come one by one.
Group fireIngView(Group parent, int index);

struct CardDrawOptions {
    Awards comboAwardInfo;
    Group group;
    AwardTuple awardTable;
    int ministerID = 0;  ///< from 1000 to 9999 the draw credits the crown prince's growth points and merit
    Count comboWin = 0;
    /// The draw after a won fight, with the differences that it has.
    bool isAfterFight = false;
    bool isDouble = false;
    Fn<void()> closeListener;
};
void comboAwardView(DuelScene& scene, CardDrawOptions params);
Group createRankView(Group parent, const std::vector<Board>& data);
void createVisitView(DuelScene& scene, std::vector<DefendMessage> data);
void createBillboard(DuelScene& scene, Group parent);
/// The arrow that flies once a shot is accepted; the bubble then says `talkText`.
void usePropsView(DuelScene& scene, Group group, const std::string& talkText);
/// Draws a line of an attribute that has `count` lines, not the one drawn before for the same attribute where there
/// is another. Each fight has its own.
class LineDraw {
public:
    int getTaskIndex(int taskType, int count);

private:
    int previousType = 0;
    int previousIndex = 0;
};

/// Plays the fight of the reply in the pre-fight view's group, then hands the model its next opponent.
void createFightViewNew(DuelScene& scene, Group group, const FightReply& reply);

}

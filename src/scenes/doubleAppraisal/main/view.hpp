// The hub's frame, with the door behind it, and one of four contents chosen from the model: the reward period, no
// team, the roster of a team that has not started, or the main view of a team that appraises.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/motion/skeleton.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/popupMod.hpp"
#include "layer/chatBar.hpp"
#include "scenes/doubleAppraisal/main/action.hpp"
#include "scenes/doubleAppraisal/main/model.hpp"
#include "scenes/frame/activityView.hpp"
#include "scenes/frame/polls.hpp"

namespace gameUiMod {
class CheckBox;
}

namespace doubleAppraisal {

class HubView : public ActivityView<Action> {
public:
    HubView(Group parent, Delegate<Action> delegate);

    void load(const Model& model);
    void updateCdTime(int state, int timeState, UnixStamp endStamp, const Team& teamList);
    void updateScore(Count score, int state);
    void updateRedPoint(bool rewardRedPoint, bool shopRedPoint);
    void updateTeamList(const std::string& teamName, const Team& teamList, bool applyInfoRedPoint);
    void updateTeamRedPoint(bool applyInfoRedPoint);
    void playEnterGameEffect(Fn<void()> onDoorOpenComplete);
    void createLuckPoolView(const LuckPoolInfo& info);

    void openRankView(const Json& body);
    void openRewardView(const std::shared_ptr<RewardData>& data);
    void openShopView(const std::shared_ptr<ShopData>& data);

private:
    void changeView();
    void createSpineBg();
    void doorEffect(bool isOpen, bool isEffect);
    void addPhaseStrip();

    void createRewardView();
    void createNoTeamView();
    void createTeamListView();
    void createMainView();
    void addTeamNameLine(Group parent, double y);
    void addRewardShopButtons(Group parent);
    void createLuckPoolButton(Group parent);
    void updateState();
    void updateTeam();
    void updateTeameName(const std::string& name);
    void startTeamPoll();
    void drawLuckPoolCountdown();
    Group addFigure(Group parent, const Member& member, double x, const std::string& back, const std::string& front,
                    const std::string& otherColor);

    /// What the last load gave: the views read it.
    const Model* model = nullptr;
    int state = 1;

    Widget<gameUiMod::Board> gView;
    Group gPanelBg;
    Widget<commonLayer::ChatBar> chatBar;
    bool hasRankScoreBtn = false;
    Group gContent;
    Group gRewardView, gNoTeamView, gTeamListView, gMainView;
    Group gEnter;
    Widget<myWidget::Button> gLuckPoolButton;
    Widget<popupMod::PromptBox> gLuckPoolView;
    LuckPoolInfo luckPoolInfo;
    Text luckPoolCountdown;
    Group gSpineBg;
    Skeleton door, doorGlow, doorOpening, doorBackdrop;
    Text txtTimeState, txtTime;
    Group phaseLine;
    Shape maskLayer;

    Widget<myWidget::Button> rewardButton, shopButton, teamButton, applyButton, editButton;
    Text teamNameText, scoreText;
    Group rosterSlots, captainTip, freeJoinGroup;
    Widget<gameUiMod::CheckBox> freeJoinBox;
    /// The team list, every 5 s while the team button stands; the scene takes the replies.
    static constexpr Millis teamPollTime = 5000;
    Poll teamPoll{Pace::overlapping, teamPollTime};
};

}

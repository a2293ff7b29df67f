// The drill-ground hub: the phase, the battle button, the grade and score, the unions' ranking, the ways to the
// activity's other screens and the chat bar. It draws the hub state and asks the scene for everything else.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::enter {

/// Between today's start and end hours, both included; before the run only the time after the end hour is outside.
bool isInTodayActivityTime();

class EnterView : public ActivityView<Action> {
public:
    EnterView(Group parent, Delegate<Action> delegate);

    void load(const BaseInfo& data);
    void updateCdTime();
    void updateSignUpBattleBtn(bool isSignUp, bool userSignUpState);
    void updateContent();
    Widget<popupMod::PromptBox> createGradeDetailView(const std::vector<GradeDetail>& gradeDetails);
    /// The candidates drawn for a challenge, with the way to leave for now or give up.
    Group createChallengeBox(Group parent, Fn<void()> updateContent);
    void updateChallengeItemNums();
    /// A strength panel of the total and of the avatar, which packs up to the total alone. The hub does not show it.
    Group showPvpStrengthOrWuYi(Group parent, double totalStrength, double avatarStrength);

private:
    void addFrame();
    /// Gives the panel's foot.
    double addRankPanel(const BaseInfo& data);
    /// Under the rank panel that ends at `rankFoot`.
    void addOwnGrade(const BaseInfo& data, double rankFoot);
    void addBottomRow();
    void updateBtnView();
    void updateSignUpVisible();
    std::string statusText(const std::string& shown) const;
    bool isSignedAndQualified() const { return isSignUp && userSignUpState; }
    void startCooldown(Text text, ServerStamp refreshTime);
    void addChallengeGroup();
    void judgeIsCanChallenge();
    void costChallengeItemTip();
    Group createSingleRoleNew(Group parent, const Candidate& candidate);
    void createCheckExitView(Group box, Fn<void()> updateContent);
    void createBeastListBox();

    Widget<gameUiMod::Board> board;
    Group gContent, gBtnView, figure;
    Text txtTimeTip, txtCdTime;
    Image imgWanted;
    std::vector<Object> signUpVisible;
    Widget<myWidget::Button> rewardButton, visitButton;
    Timer cooldown;
    Text challengeCount;
    Group challengeBox;
    bool isListening = false;
    bool isSignUp = false, userSignUpState = false;
    /// As of the last load.
    int rewardRed = 0;
    Count visitNum = 0;
};

}

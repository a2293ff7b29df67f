// The final battle: the nine seats on the battlefield, the own panel, the count-downs and the skill tips, the round
// playback with its disaster, and the death, winner and rules boxes. One state for the whole screen; its builders
// stand in view.cpp (frame), playback.cpp, skills.cpp and boxes.cpp.
#pragma once

#include "host/kit/popupMod.hpp"
#include "scenes/championChinaNew1/hegemony/ding.hpp"
#include "scenes/championChinaNew1/hegemony/myInfo.hpp"
#include "scenes/championChinaNew1/hegemony/skillAppoint.hpp"

namespace championChinaNew1::hegemony {

/// The round's disaster: how many rounds are left before it falls.
class RoundDisaster : public ActivityView<Action> {
public:
    RoundDisaster(Group parent, Delegate<Action> delegate);

    void show() const { root.setVisible(true); }
    void hide() const { root.setVisible(false); }
    void update() const;
    void openDetail() const;

private:
    Text remain;
};

class HegemonyView : public ActivityView<Action> {
public:
    /// `init`: the layers, the battlefield and the close button.
    HegemonyView(Group parent, Delegate<Action> delegate);

    void load();
    void update();

    // Used by the scene after its own requests.
    Ref<MyInfo> gRole;
    std::map<int, Ref<SkillAppoint>> tSkill;

private:
    // ---- Frame (view.cpp)
    void showAudience() const;
    void showPlayer() const;
    void showFinalResult() const;
    void refrehsRole();
    void updateCountDown();
    void showWarReport() const { btnWarReport.setVisible(true); }
    void hideWarReport() const { btnWarReport.setVisible(false); }
    void redrawField() const;
    void hideAllSelect() const;
    void addChatBar();
    const EnterData* record() const { return callAction(&Action::getEnterData); }

    // ---- Seats, skills, tips and the disaster panel (skills.cpp)
    void createDingList();
    Ref<SkillAppoint> createSkillAppoint(Group parent, const Skill& skill);
    void hideSkill() const;
    void showBanSkill() const;
    void showSelectSkill() const;
    void createSelectReleaseRoleBox(int skillStyle);
    Widget<popupMod::PromptBox> createSkillDetailBox(int skillStyle);
    void initSkillTip();
    void selectSkillTip(const std::string& name);
    void releaseSkillTip();
    void hideReleaseSkillTip();
    Group addTipStrip(const Rich& words);
    void createRoundDisaster();
    std::string effectText(const SkillDetail& skill) const;

    // ---- Round playback and the boxes of its end (playback.cpp)
    /// False when nothing is played.
    bool createCurRoundResultAinimation();
    void playEntry(std::shared_ptr<std::vector<RoundEntry>> entries, std::size_t position, bool hasDisaster,
                   Count disasterDamage);
    void hitDefender(const RoundEntry& entry, const Hit& hit, const std::vector<RoundEntry>& entries);
    void createDisasterAni(Count damage, std::shared_ptr<std::vector<RoundEntry>> entries);
    void settleDisaster(Count damage, const std::vector<RoundEntry>& entries);
    void createDieBox(const DieInfo& dieInfo);
    void createWinRoleInfo();
    void createCourse();
    void closeSkillBoxes();

    // ---- Count-downs, aura and cure, own panel (boxes.cpp)
    Group createNoStartCountDown();
    Group createStartCountDown();
    Group createTotalCountDown();
    void createBuyAuraBox();
    void refreshAuraBox();
    void tapAuraOffer(const AuraOffer& offer);
    void createBuyCureBox();
    void cleanBuyAuraOrCureBox();
    Ref<MyInfo> createMyInfo();

    // Layers, bottom to top.
    Group gMap;
    Group gCityList;
    Group contentG;
    Group gBottom;
    Group gCdTime;
    Group gSkillTip;
    Group gAnimation;
    Group gResult;
    Group gDie;
    Group course;

    std::map<int, Ref<Ding>> tDingList;
    Ref<RoundDisaster> gRound;
    Widget<popupMod::PromptBox> gAura;
    Widget<popupMod::PromptBox> gCure;
    Group gSelect;
    Widget<popupMod::PromptBox> gDetail;
    Image txtOb;
    Text unitBloodOb;
    Widget<myWidget::Button> btnCourse;
    Widget<myWidget::Button> btnWarReport;

    Fn<void()> updateCd;
    Fn<void()> updateTotalCd;
    Fn<void()> updateSkillBoxCountDown;
    Fn<void()> judgeCanCure;
    Group auraRows;
    /// Where the offers stand: in `auraRows`, or in a list that scrolls when there are more than the box holds.
    Group auraOffers;
    /// The count of offers that the box was sized and laid out for.
    std::size_t auraBoxOffers = 0;

    bool isShowDie = false;
    bool isFlyAddAura = true;
    bool isInit = false;
    bool isSelect = false;
    bool isRelease = false;
    bool isWinShown = false;
};

}

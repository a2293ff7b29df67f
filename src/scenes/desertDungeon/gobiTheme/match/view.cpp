/*
 * Draws the matching screen and passes presses to the scene through Action. The difficulty list
 * sits in the frame, while the matching, waiting and complete views are masked layers on root that
 * replace one another, since creating one first calls removeAllView. The scene pushes new members
 * and seconds into the open view through the update methods. The reward panels, the single-game
 * question and the day-end box also go on root, but removeAllView does not clear them.
 */
#include "scenes/desertDungeon/gobiTheme/match/view.hpp"

#include <cmath>

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/stack.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/component/component.hpp"
#include "store/role.hpp"

namespace desertDungeon::gobiMatch {
namespace {
constexpr double entryGap = 300, slotGap = 230;
/// The closed door sits high enough in its entry that the level it asks for reads below it, on the entry.
constexpr Point doorAt{180, 15}, needLineAt{180, 105};
constexpr Millis elapsedTick = 500;
}

MatchView::MatchView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    frame = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .bgPath = "assets/unpack/bg/desert_dungeon_gobi.jpg", .closeListener = [] {}});
    // init draws its own title and back button, so the board's are hidden.
    frame->topBgGroup.setVisible(false);
    frame->btnClose.setVisible(false);
    myWidget::newButton(frame->content, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                         .onRelease = action(&Action::enterActivityAwardView)})
        .at(80, screenH() - 120);
}

void MatchView::init(const std::vector<Difficulty>& list) {
    diffList.remove();
    diffList = display::newGroup(frame->content);
    const double top = EX_T() + 160;
    uiMod::newText(diffList, {"戈壁寻宝", 40, "newColor1"}).at(screenMW(), top);
    uiMod::newText(diffList, {"*请选择寻宝难度", 24, "newColor11"}).at(screenMW(), top + 50);
    myWidget::newButton(diffList,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = action(&Action::goBack)})
        .at(screenW() - 60, top);
    // At most three entries are drawn, at top + 260, top + 560 and top + 860. The model's order
    // puts the highest diffId on top.
    for (std::size_t k = 0; k < list.size() && k < 3; ++k) {
        const Difficulty& entry = list[k];
        const Group g = display::newGroup(diffList).at(screenMW(), top + 260 + static_cast<double>(k) * entryGap);
        imgMod::newImage(g, text::cat("assets/scene/desert_dungeon/match/level", entry.diffId, ".png"));
        // The king level decides between an entry with a match button and a locked door without
        // one. With 3 challenges allowed and 1 used, the open entry reads 2/3.
        if (gConfigure::kingLv() >= entry.needKingLv) {
            auto button = myWidget::newButton(
                g, {.normal = 17, .label = {"匹  配"}, .onRelease = action(&Action::matchingTeam, entry)});
            button.at(180, 40);
            // Greyed, it still takes the press, and the scene answers with its toast.
            button->setIsGray(entry.challenge >= entry.maxChallenge, true);
            uiMod::newText(
                g, {text::cat("剩余挑战次数：", entry.maxChallenge - entry.challenge, "/", entry.maxChallenge), 20,
                    "newColor1"})
                .at(180, 95);
        } else {
            imgMod::newImage(g, text::cat("assets/scene/desert_dungeon/match/door", entry.diffId, ".png")).at(doorAt);
            imgMod::newImage(g, "assets/scene/desert_dungeon/match/door_lock.png").at(doorAt);
            uiMod::newText(g, {text::cat("君王等级要求：lv.", entry.needKingLv), 20, "newColor11"}).at(needLineAt);
        }
    }
}

void MatchView::removeAllView() {
    // The timer goes first because its callback writes to txtElapsed, which belongs to
    // gMatchingView.
    elapsedTimer.cancel();
    // The handles are emptied as well as removed, since the countdown updates test them to see
    // whether their view is open.
    for (Group* view : {&gMatchingView, &gWaitingView, &gCompleteView}) {
        view->remove();
        *view = {};
    }
}

void MatchView::createMatchingView() {
    removeAllView();
    gMatchingView = display::newGroup(root);
    uiMod::createMaskLayer(gMatchingView, {.alpha = 0.8});
    const Group band = display::newGroup(gMatchingView).at(screenMW(), screenMH());
    uiMod::createFadeBox(band, {.width = screenW(), .height = 150, .alpha = 0.8});
    uiMod::newText(band, {"正在匹配....", 32, "newColor1"}).at(0, -25);
    txtElapsed = uiMod::newText(band, {"0s", 26, "newColor7"}).at(0, 30);
    // Time runs from the moment this band opens: opened at 1000, it reads 12s at 1012. Taking the
    // difference at each tick keeps the figure right when a tick comes late.
    const UnixStamp from = timeMod::getTime();
    elapsedTimer = timer::every(gMatchingView, elapsedTick,
                                [this, from] { txtElapsed.setText(text::cat(timeMod::getTime() - from, "s")); });
}

// Builds what the waiting and complete views share. The caller must store the returned group in
// gWaitingView or gCompleteView, because removeAllView looks for it there.
Group MatchView::addTeamView(const std::vector<MatchMember>& members, bool isComplete) {
    removeAllView();
    const Group g = display::newGroup(root);
    uiMod::createMaskLayer(g, {.alpha = 0.8});
    imgMod::newImage(g, "assets/unpack/box_new/match_bg.png").at(screenMW(), screenMH());
    uiMod::newText(g, {"已加入队伍", 26, "newColor1"}).at(screenMW(), screenMH() + 150);
    slots = display::newGroup(g).at(screenMW(), screenMH());
    updateTeamList(members);
    if (!isComplete) {
        const Group title = display::newGroup(g).at(screenMW(), screenMH() - 200);
        uiMod::createFadeBox(title, {.width = 360, .height = 60, .alpha = 0.7});
        uiMod::newText(title, {"正在匹配", 28, "newColor1"}).at(-50, 0);
        waitingCd = animations::createCountDownEffect({.parent = title});
        waitingCd->root.at(80, 0).setScale(0.6);
    }
    return g;
}

void MatchView::createWaitingTeamView(const std::vector<MatchMember>& members) {
    gWaitingView = addTeamView(members, false);
}

void MatchView::createTeamCompleteView(const std::vector<MatchMember>& members) {
    gCompleteView = addTeamView(members, true);
    // A lone member gets no success banner; the scene opens the single-game question instead.
    if (members.size() > 1)
        imgMod::newImage(gCompleteView, "assets/unpack/text/match_success.png").at(screenMW(), screenMH() - 200);
    txtEnter = uiMod::newText(gCompleteView, {"正在进入战场......", 26, "newColor7"}).at(screenMW(), screenMH() + 200);
}

void MatchView::updateTeamList(const std::vector<MatchMember>& members) {
    if (!slots) return;
    // The slots are rebuilt from nothing at each update, so a member who has left gives way to a
    // vacancy.
    for (const Object& child : slots.children()) child.remove();
    // The player's area must be known before the first slot is drawn, as the player's row may come
    // after others. With no row marked isMy it stays 1.
    int myArea = 1;
    for (const MatchMember& member : members) {
        if (member.isMy) myArea = member.areaId;
    }
    for (int k = 1; k <= 3; ++k) {
        const Group slot = display::newGroup(slots).at((k - 2) * slotGap, 0);
        const MatchMember* entry = nullptr;
        // A seat is found by member.index, not by place in the list: members 1 and 3 leave the
        // middle slot vacant. If two share an index the later one is shown, and an index outside 1
        // to 3 is not drawn.
        for (const MatchMember& member : members) {
            if (member.index == k) entry = &member;
        }
        if (!entry) {
            imgMod::newImage(slot, "assets/unpack/other_new/vacancy_player.png");
            continue;
        }
        headMod::createRoleHeadWithBox(slot, {.headId = entry->headId, .headWearId = entry->headWearId})
            .at(0, -40)
            .setScale(0.6);
        const std::string colour = entry->isMy ? "newColor7" : "newColor1";
        uiMod::newText(slot, {"【" + func::createAreaTxt(entry->areaId) + "】", 18,
                              entry->areaId == myArea ? "newColor7" : "newColor11"})
            .at(0, 30);
        uiMod::newText(slot, {entry->name, 20, colour}).at(0, 58);
        uiMod::newText(slot, {"战力：" + numlib::formatYiWanNZNew(entry->maxBlood), 18, colour}).at(0, 86);
    }
}

void MatchView::updateWaitingTeamCd(Count seconds) {
    // removeAllView empties gWaitingView but not waitingCd, so the group is the test that counts:
    // a tick after the view has closed does nothing.
    if (gWaitingView && waitingCd) waitingCd->update(seconds);
}

void MatchView::updateTeamCompleteCd(Count seconds) {
    if (gCompleteView && txtEnter) txtEnter.setText(text::cat("(", seconds, "秒) 正在进入战场......"));
}

void MatchView::createCheckSingleGameDialog() {
    auto box = popupMod::createPromptBox({.parent = root,
                                          .style = 4,
                                          .label = {"提 示"},
                                          .height = 340,
                                          .buttonType = popupMod::Buttons::confirmAndCancel,
                                          .hideClose = true,
                                          .confirmLabel = {.text = "进 入"},
                                          .cancelLabel = {.text = "离 开"},
                                          .okListener = action(&Action::singleGame),
                                          .cancelListener = action(&Action::exitTeam)});
    box->addContainer(
        uiMod::richText(box->content,
                        {{.content = "未匹配到其他玩家，是否独自进入寻宝？", .size = 26, .color = "newColor4"},
                         {.yPadding = 16},
                         {.content = "*退出本次匹配不消耗次数", .size = 22, .color = "newColor11"}},
                        {.width = 480, .align = Align::center}));
}

void MatchView::createTimeEndView() {
    // The poll and several presses can each find the day ended, so the held group keeps a second
    // box from opening.
    if (gTimeEndView) return;
    gTimeEndView = component::createTimeEndBox(root, "提  示", action(&Action::goBack));
}

void MatchView::createBossKillRewardsView(const Awards& rewards) {
    gameUiMod::createCongratulationView({.parent = root,
                                         .isNoBg = true,
                                         .label = {"击败宝箱之魂获得了遗迹宝藏！"},
                                         .tAward = rewards,
                                         .height = component::rewardBoxHeight(rewards.size())});
}

void MatchView::createActivityAwardView(const ActivityAwardData& data) {
    auto panel = tabPanel::createTabPanelNew(
        root, {.board = {.style = 2, .sTitle = "活动奖励"}, .tabCfg = {"通关奖励", "精英怪"}});
    const Rect area = panel->area;
    // A page may be built after this method has returned, so area is captured by value and each
    // tab keeps its own copy of its list.
    const auto build = [area](Group page, const std::vector<RewardSection>& list, bool isPass) {
        auto scroll = makeView<ScrollView>(page, ScrollView::Options{.x = area.x + area.width / 2,
                                                                     .y = area.y + area.height / 2,
                                                                     .width = area.width,
                                                                     .height = area.height,
                                                                     .horizontalScrollDisabled = true});
        // The sections are made as they come near the window, and so are the icons of a long one.
        const int perRow = isPass ? 5 : 6;
        // pitch is the distance from one icon's centre to the next, which leaves gaps of 20
        // between pass icons and 15 between elite icons.
        const double pitch = isPass ? 120 : 105, iconWidth = isPass ? 100 : 90;
        const auto rowsOf = [perRow](const RewardSection& section) {
            // Rounds up: 11 rewards at 5 a row give (11 + 4) / 5 = 3 rows, and no rewards give 0.
            return static_cast<int>((section.rewards.size() + perRow - 1) / perRow);
        };
        const auto heightOf = [list, rowsOf, pitch](int index) -> std::optional<double> {
            // index counts from 1. The title takes 60 and the foot 20, so 7 pass rewards in two
            // rows need 60 + 240 + 20 = 320.
            return 60 + rowsOf(list[index - 1]) * pitch + 20;
        };
        const auto createSection = [scroll, list, isPass, perRow, pitch, iconWidth, area](int index) -> Object {
            const RewardSection& section = list[index - 1];
            const Group g = display::newGroup(scroll->getView());
            // x = 0 is the middle of the area, so the pass title is centred and the elite title
            // starts 40 from the left edge.
            uiMod::newText(g, {section.title, 26, isPass ? "newColor1" : "newColor2"})
                .anchor(isPass ? 0.5 : 0, 0)
                .at(isPass ? 0 : -area.width / 2 + 40, 0);
            // The x offset centres a full row: five pass icons span 4 * 120 = 480, so the row
            // starts at -240.
            headMod::newAwardGrid(g, section.rewards,
                                  {.item = {.width = iconWidth, .hideSprite = true, .hideNumber = !isPass},
                                   .numOfLine = perRow,
                                   .gap = pitch - iconWidth,
                                   .rowGap = pitch - iconWidth})
                .setAnchorChildren(false)
                .at(-pitch * (perRow - 1) / 2, 100);
            return g;
        };
        // The content ends at the foot of the last section's icons, or of its title when it has none.
        double y = 20;
        // Sums the sections before the last; comparing index + 1 avoids size() - 1, which would
        // wrap round on an empty list. Pass sections of 5 and 7 rewards give y = 20 + 200 = 220,
        // and the height is then 220 + 100 + 120 + 50 = 490.
        for (std::size_t index = 0; index + 1 < list.size(); ++index) y += *heightOf(static_cast<int>(index) + 1);
        if (!list.empty()) {
            const int rows = rowsOf(list.back());
            scroll->setScrollHeight(rows > 0 ? y + 100 + (rows - 1) * pitch + iconWidth / 2 : y + 30);
        }
        // start and heightOf must agree with the sum above, or the scroll height no longer fits
        // where the sections stand.
        ui::stackInReach(scroll, {.totalMember = static_cast<int>(list.size()),
                                  .createItem = createSection,
                                  .heightOf = heightOf,
                                  .start = 20,
                                  .x = area.width / 2,
                                  .isScrollHeightSet = false});
    };
    panel->tabPanelGroup->addCreateFunc(1,
                                        [build, list = data.passRewardData](Group page) { build(page, list, true); });
    panel->tabPanelGroup->addCreateFunc(2,
                                        [build, list = data.eliteRewardData](Group page) { build(page, list, false); });
    panel->tabPanelGroup->showTabContent(1);
}

}

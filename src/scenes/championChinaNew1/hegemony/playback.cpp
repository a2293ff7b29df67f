// The playback of a round, the disaster, and the boxes that end a player's battle: death, winner, rules.
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/championChinaNew1/hegemony/view.hpp"
#include "store/contests.hpp"

namespace championChinaNew1::hegemony {
namespace {

// An entry with hits takes two steps, one from the cast to its hits and one from the hits to the
// next entry, so 1000 ms in all. Four such entries take four seconds before the disaster or the
// winner follows.
constexpr Millis stepTime = 500;
constexpr Millis disasterSoundDelay = 800;
constexpr Millis dieFadeTime = 250;
constexpr double dimAlpha = 0.8, disasterDimAlpha = 0.6;
const std::string skillSkeleton = "champion_china_skill";

std::string money(Count amount) { return numlib::formatYiWanNZNew(static_cast<double>(amount)); }

// Gives nullptr for a tripod without an entry in the round. The pointer leads into the caller's
// list and holds only as long as that list lives unchanged.
const RoundEntry* entryOf(const std::vector<RoundEntry>& entries, int tripodId) {
    for (const RoundEntry& entry : entries)
        if (entry.tripodId == tripodId) return &entry;
    return nullptr;
}

}

// Starts the playback and returns at once; true means that it was started, not that it is over.
// The entries are copied into a shared list that the timers and animations hold on to, so a poll
// that replaces curRoundResult in the meantime does not disturb the round being played.
bool HegemonyView::createCurRoundResultAinimation() {
    const EnterData* data = record();
    auto& contest = gConfigure::championChinaNew();
    if (!data || contest.isPlayAni == 1 || data->stageState == DECISION || !data->curRoundResult) return false;
    // Ascending tripod ids, an empty seat skipped: a round whose first seat has no holder still plays the rest.
    auto entries = std::make_shared<std::vector<RoundEntry>>();
    for (const auto& [tripodId, entry] : *data->curRoundResult) entries->push_back(entry);
    // The pointer is taken after the last push_back, since a growing vector would move the entries
    // under it. The first entry marked with a disaster supplies the damage for the whole field.
    const RoundEntry* disaster = nullptr;
    for (const RoundEntry& entry : *entries)
        if (!disaster && entry.isDisaster == 1) disaster = &entry;
    const bool hasDisaster = disaster != nullptr;
    const Count damage = disaster ? disaster->disasterDamage.value_or(0) : 0;
    // Set before the first entry is played, so that a further call while the flag stands is turned
    // away by the test above.
    contest.isPlayAni = 1;
    playEntry(entries, 0, hasDisaster, damage);
    return true;
}

// Plays the entry at one position and calls itself for the next, with timers in between, so the
// attacks run one after another. The position past the last entry ends the chain, which an empty
// list reaches at once.
void HegemonyView::playEntry(std::shared_ptr<std::vector<RoundEntry>> entries, std::size_t position, bool hasDisaster,
                             Count disasterDamage) {
    if (!root) return;
    if (position >= entries->size()) {
        // Only one branch runs here, because the disaster brings up the winner itself once its
        // damage is settled.
        if (hasDisaster) {
            createDisasterAni(disasterDamage, entries);
        } else {
            createWinRoleInfo();
        }
        return;
    }
    const RoundEntry& entry = (*entries)[position];
    // An attacker that hit nobody is passed over without any delay.
    if (entry.requence.empty()) {
        playEntry(entries, position + 1, hasDisaster, disasterDamage);
        return;
    }
    std::string defender;
    // The label names the first defender. A random skill with more than one target shows a general
    // wording instead: with targetValue 3, one name would hide the other two.
    if (entry.requence.front().defenderTripodId) defender = entry.requence.front().defender;
    if (entry.targetType == RANDOM_SINGLE && entry.targetValue > 1) defender = "随机玩家";
    const auto attacker = tDingList.find(entry.tripodId);
    if (attacker == tDingList.end() || !attacker->second) return;
    if (!defender.empty() && entry.skillStyle > 0) attacker->second->createSingleSkillInfo(entry.skillStyle, defender);
    // The hits of one entry land together, after the skill's label has stood for a step. The
    // lambda holds the shared list and a position rather than a reference to the entry, which
    // keeps the data alive until it runs.
    timer::after(root, stepTime, [this, entries, position, hasDisaster, disasterDamage] {
        const RoundEntry& played = (*entries)[position];
        for (const Hit& hit : played.requence) hitDefender(played, hit, *entries);
        timer::after(root, stepTime, [this, entries, position, hasDisaster, disasterDamage] {
            playEntry(entries, position + 1, hasDisaster, disasterDamage);
        });
    });
}

// Shows one hit on the defender's seat and writes its result to the record. This is the point
// where the blood on the field goes down, hit by hit, and not when the reply arrives.
void HegemonyView::hitDefender(const RoundEntry& entry, const Hit& hit, const std::vector<RoundEntry>& entries) {
    if (!hit.defenderTripodId) return;
    const int tripodId = *hit.defenderTripodId;
    const auto found = tDingList.find(tripodId);
    if (found == tDingList.end() || !found->second) return;
    const Ref<Ding> seat = found->second;
    seat->createSingleSkillEffect(entry.skillStyle);
    seat->createDamageFlyWord(hit.damage, {});
    const Count remain = hit.remainBlood.value_or(0);
    seat->updateTemporaryBlood(remain);
    // The cast picks the overload for Count fields; the bare name stands for several methods, and
    // the compiler could not tell which one is meant. The write comes before refreBloodNum below,
    // which reads the record.
    callAction(
        static_cast<void (Action::*)(int, std::optional<Count> RoleInfo::*, Count)>(&Action::setTripodInfoAppoint),
        tripodId, &RoleInfo::curBlood, remain);
    const bool isMe = callAction(&Action::getRoleInfo, tripodId).isMe == 1;
    if (isMe && gRole) {
        gRole->updateBlood(remain);
        gRole->refreBloodNum();
    }
    // Blood of exactly 0 is a death; whatever follows is for a killing hit only.
    if (remain != 0) return;
    callAction(static_cast<void (Action::*)(int, std::optional<bool> RoleInfo::*, bool)>(&Action::setTripodInfoAppoint),
               tripodId, &RoleInfo::isDie, true);
    // The winner's seat shows no death and gets no death box. Without a winner the id is 0, which
    // matches no seat, as tripod ids count from 1.
    if (tripodId == callAction(&Action::getWinRoleTripodId)) return;
    seat->showDie();
    // The figures of the death box come from the player's own entry as an attacker, not from the
    // entry that dealt the blow. Without such an entry, or without fightRounds in it, no box
    // opens.
    const RoundEntry* own = entryOf(entries, tripodId);
    if (isMe && own && own->dieInfo.fightRounds && !isShowDie) createDieBox(own->dieInfo);
}

// Runs in a fixed order: the words over a dimmed field, then the full-screen effect with the heads
// shaking, then the settlement. Each stage starts from the completion of the one before, so damage
// is not shown until the effect has ended.
void HegemonyView::createDisasterAni(Count damage, std::shared_ptr<std::vector<RoundEntry>> entries) {
    if (!root) return;
    // Clears what an earlier animation left in the layer, so that two disasters do not overlap.
    gAnimation.removeChildren();
    const Group group = display::newGroup(gAnimation);
    const Shape mask = uiMod::createMaskLayer(group, {.alpha = disasterDimAlpha});
    timer::after(group, disasterSoundDelay, [] { musicMod::playMusic("championChina", "disaster"); });
    const Point centre{screenMW(), screenMH()};
    const Skeleton words =
        spineMod::create(group, {.spineName = skillSkeleton, .animationName = "tianjiejianglin_zi_2"});
    words.at(centre).play();
    words.onComplete([this, group, mask, words, centre, damage, entries](const SkeletonClip&) {
        // The view may have been closed while the animation ran, so each completion checks root
        // before it touches anything.
        if (!root) return;
        mask.remove();
        words.remove();
        const Skeleton sky =
            spineMod::create(group, {.spineName = skillSkeleton, .animationName = "tianjiejianglin_quanping_1"});
        sky.at(centre).play();
        for (const auto& [tripodId, seat] : tDingList) {
            const RoleInfo role = callAction(&Action::getRoleInfo, tripodId);
            // A seat without a holder has no head id, and a missing isDie counts as alive.
            if (seat && role.headId && role.isDie != true) seat->headShock();
        }
        sky.onComplete([this, sky, damage, entries](const SkeletonClip&) {
            if (!root) return;
            sky.remove();
            settleDisaster(damage, *entries);
        });
    });
}

// Applies the disaster to the seats still alive. The flying figure is the same damage for each of
// them, while the new blood is taken from the role's own entry and not worked out by subtraction.
void HegemonyView::settleDisaster(Count damage, const std::vector<RoundEntry>& entries) {
    const int winner = callAction(&Action::getWinRoleTripodId);
    for (const auto& [tripodId, seat] : tDingList) {
        const RoleInfo role = callAction(&Action::getRoleInfo, tripodId);
        // Roles killed by the hits of this round were marked in the record by hitDefender, so they
        // are passed over and do not die a second time.
        if (!seat || !role.headId || role.isDie == true) continue;
        if (damage > 0) seat->createDamageFlyWord(damage, {});
        // A role that the round's result leaves out keeps its blood.
        const RoundEntry* own = entryOf(entries, tripodId);
        if (!own || !own->curBlood) continue;
        // The entry's curBlood is already the value after the disaster; taking the damage off here
        // would count it twice.
        const Count blood = *own->curBlood;
        seat->updateTemporaryBlood(blood);
        callAction(
            static_cast<void (Action::*)(int, std::optional<Count> RoleInfo::*, Count)>(&Action::setTripodInfoAppoint),
            tripodId, &RoleInfo::curBlood, blood);
        const bool isMe = role.isMe == 1;
        if (isMe && gRole) {
            gRole->updateBlood(blood);
            gRole->refreBloodNum();
        }
        // As with a hit, the winner is spared the death display even when its blood reads 0.
        if (blood != 0 || tripodId == winner) continue;
        callAction(
            static_cast<void (Action::*)(int, std::optional<bool> RoleInfo::*, bool)>(&Action::setTripodInfoAppoint),
            tripodId, &RoleInfo::isDie, true);
        seat->showDie();
        if (isMe && own->dieInfo.fightRounds && !isShowDie) createDieBox(own->dieInfo);
    }
    // Called after the loop, so that the last deaths are on the field before the winner is
    // announced.
    createWinRoleInfo();
}

// Runs before the death box and the winner box are built, so that a skill box open at that moment
// does not stay up beside them.
void HegemonyView::closeSkillBoxes() {
    if (gDetail) gDetail->close();
    gSelect.remove();
}

void HegemonyView::createDieBox(const DieInfo& dieInfo) {
    if (isShowDie) return;
    // Set first, so that a second killing hit, or the disaster after it, finds the flag and opens
    // no second box.
    isShowDie = true;
    showAudience();
    closeSkillBoxes();
    const Group box = display::newGroup(gDie);
    box.setAlpha(0.01);
    const Shape mask = uiMod::createMaskLayer(box, {.alpha = dimAlpha});
    const double y = screenMH();
    imgMod::newImage(box, "assets/unpack/other_new/champion_china_fail.png").at(screenMW(), y - 220);
    uiMod::richText(box,
                    {{.content = "存活回合："},
                     {.content = text::cat(dieInfo.fightRounds.value_or(0)), .color = "newColor7"},
                     {.content = "共造成伤害：", .yPadding = 16},
                     {.content = money(dieInfo.causeDamage), .color = "newColor7"},
                     {.content = "承受伤害：", .yPadding = 16},
                     {.content = money(dieInfo.takeDamage), .color = "newColor7"}},
                    {.align = Align::center, .size = 30})
        .at(screenMW(), y + 20);
    gameUiMod::createTitleWithLine(box, {.style = 2, .label = {"点击屏幕继续游戏", 26, "newColor4"}})
        .at(screenMW(), screenH() - EX_B() - 160);
    tween::to(box, {.time = dieFadeTime, .alpha = 1, .onComplete = [this, box, mask] {
                        // The touch handler is attached only when the fade has ended, so a tap
                        // meant for the field during those 250 ms does not close the box unread.
                        if (!root) return;
                        musicMod::playMusic("loulanLandmark", "forward");
                        uiMod::touchDelegate(mask, [this, box] {
                            box.remove();
                            // If the winner is not known yet this does nothing; if the winner was
                            // already shown, isWinShown stops it.
                            createWinRoleInfo();
                        });
                    }});
}

// Reached from the end of a round, from the settled disaster and from the closed death box,
// whichever comes first with a winner in the record.
void HegemonyView::createWinRoleInfo() {
    const EnterData* data = record();
    if (isWinShown || !data || !data->winRoleInfo) return;
    // Set only once there is a result to show, so a call that comes too early does not use up the
    // single showing.
    isWinShown = true;
    closeSkillBoxes();
    // A copy, so that the box is built from one and the same result.
    const WinRoleInfo winner = *data->winRoleInfo;
    const Group box = display::newGroup(gResult);
    uiMod::createMaskLayer(box, {.alpha = dimAlpha, .maskListener = [this, box] {
                                     showFinalResult();
                                     box.remove();
                                 }});
    const double y = screenMH();
    // An empty name is a battle that nobody won: it gets a plain notice and returns before the
    // figure and the success sound. A tap on the mask still leads on to the final result.
    if (winner.name.empty()) {
        imgMod::newImage(box, "assets/unpack/box_draw/content_box_failed.png").at(screenMW(), y);
        uiMod::newText(box, {"活动已结束", 34, "newColor7"}).at(screenMW(), y - 30);
        uiMod::newText(box, {"无人成为九鼎至尊", 28, "newColor1"}).at(screenMW(), y + 30);
        return;
    }
    // With y as the screen's middle, the title stands at y - 420 and the detail box at y + 140.
    // The band between them runs from y - 367 to y + 20, which makes it 387 high.
    const double titleY = y - 420, detailY = titleY + 560;
    constexpr double titleHeight = 90, detailHeight = 240, figureHeight = 860 * 0.85;
    imgMod::newImage(box, "assets/scene/champion_china_new/hegemony/win_all_tripod.png").at(screenMW(), titleY);
    // The band begins under the title, so the title never crosses the face, and the figure stands with its head at
    // the band's top.
    const double bandTop = titleY + titleHeight / 2 + 8, bandHeight = detailY - detailHeight / 2 - bandTop;
    // The figure is 860 * 0.85 = 731 high, taller than the band of 387. Moving it down by (731 -
    // 387) / 2 = 172 brings its top level with the band's, and the excess falls at the feet.
    const Container band = display::newContainer(box, screenW(), bandHeight).at(screenMW(), bandTop + bandHeight / 2);
    headMod::createRoleWholeBody_role_half(
        band,
        {.headMark = winner.headMark, .headId = winner.headId, .style = 3, .scale = 0.85, .isNotNeedContainer = true})
        .at(0, (figureHeight - bandHeight) / 2);
    const Group detail = display::newGroup(box).at(screenMW(), detailY);
    imgMod::newImage(detail, "assets/unpack/box_draw/content_box_win.png").setSize(520, 240);
    gameUiMod::createTitleWithBox(detail, {.style = 4, .label = {"最终获胜者"}}).at(0, -110);
    uiMod::richText(detail,
                    {{.content = "【" + func::createAreaTxt(winner.areaId) + "】"},
                     {.content = winner.name, .size = 32, .color = "newColor7", .yPadding = 10},
                     {.content = "存活回合：", .yPadding = 10},
                     {.content = text::cat(winner.fightRounds), .color = "newColor7"}},
                    {.align = Align::center, .size = 26})
        .at(0, 20);
    musicMod::playMusic("lookfor", "success");
}

void HegemonyView::createCourse() {
    // Emptying the layer first means that repeated calls leave one panel, not a stack of them.
    course.removeChildren();
    const EnterData* data = record();
    if (!data) return;
    const Group panel = display::newGroup(course);
    uiMod::createMaskLayer(panel, {.alpha = 0.7});
    constexpr double width = 660, height = 1000;
    const Group frame = display::newGroup(panel).at(screenMW(), screenMH());
    imgMod::newImage(frame, "assets/unpack/box_draw/course_box.png").setSize(width, height);
    gameUiMod::createTitleWithBox(frame, {.style = 6, .label = {"活动说明"}}).at(0, -height / 2 + 10);
    myWidget::newButton(
        frame, {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [panel] { panel.remove(); }})
        .at(width / 2 - 30, -height / 2 + 10);
    const double left = -width / 2 + 40;
    // y is a running cursor measured from the middle of the frame; each block moves it down before
    // the next is placed. It starts at -500 + 70 = -430.
    double y = -height / 2 + 70;
    uiMod::newText(frame, {"回合制玩法", 30, "newColor7"}).anchor(0, 0.5).at(left, y);
    y += 44;
    uiMod::newText(frame, {text::cat("决策期时长：", data->decisionDuration.value_or(0), "秒"), 24, "newColor1"})
        .anchor(0, 0.5)
        .at(left, y);
    uiMod::newText(frame, {text::cat("动画期时长：", data->animationDuration.value_or(0), "秒"), 24, "newColor1"})
        .anchor(0, 0.5)
        .at(left + 300, y);
    y += 30;
    const Text description = uiMod::newText(
        frame, {"消耗灵气可以在决策期释放技能。技能造成不同倍数的基础伤害,所有玩家的技能基础伤害相同,详见玉牌。", 24,
                "newColor4", width - 80});
    description.anchor(0, 0).at(left, y);
    // The list starts below however many lines the description wraps to.
    y += description.height() + 20;
    // Copied out of the map because the list asks for rows by position; the order stays ascending
    // by skill style.
    std::vector<Skill> skills;
    for (const auto& [style, skill] : data->skillList) skills.push_back(skill);
    // The list takes what is left down to 80 above the frame's lower edge, where the closing note
    // stands. With y at -276, it is 500 - 80 + 276 = 696 high.
    const double listHeight = height / 2 - 80 - y;
    ui::drawScrollList(
        {.parent = frame,
         .left = -width / 2 + 20,
         .top = y,
         .width = width - 40,
         .height = listHeight,
         .totalMember = static_cast<int>(skills.size()),
         .drawViewG = [skills](int index) -> Object {
             // The list counts its rows from 1, the vector from 0. The lambda owns its copy of the
             // skills, so a row can still be drawn after this method has returned.
             const Skill& skill = skills[static_cast<std::size_t>(index - 1)];
             const Group row = display::newGroup();
             display::newRoundedRect(row, 600, 150, 10).setFillColor(Color::black(0.25)).anchor(0, 0);
             imgMod::newImage(row,
                              text::cat("assets/scene/champion_china_new/hegemony/skill_", skill.skillStyle, ".png"))
                 .setScale(0.8)
                 .at(60, 75);
             // The cost shown is that of the first way to cast the skill; a skill without any
             // shows 0.
             const Count cost = skill.damageMultiple.empty() ? 0 : skill.damageMultiple.front().costValue;
             uiMod::newText(row, {skill.skillName, 26, "newColor7"}).anchor(0, 0.5).at(130, 26);
             uiMod::newText(row, {text::cat("消耗灵气：", cost), 22, "newColor1"}).anchor(0, 0.5).at(130, 60);
             uiMod::newText(row, {text::cat("冷却回合：", skill.maxCd), 22, "newColor1"}).anchor(0, 0.5).at(360, 60);
             uiMod::newText(row, {text::cat("效果：", skill.effectDesc), 22, "newColor4", 450})
                 .anchor(0, 0)
                 .at(130, 82);
             return row;
         }});
    uiMod::newText(frame, {"*灵气在活动结束后将会清空，请谨慎购买", 22, "newColor11"}).at(0, height / 2 - 50);
}

}

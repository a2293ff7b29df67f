/*
 * Walks the player through single screens with a dialogue and a pointing finger, and keeps a
 * number per guide in the tutorial record. Each public step checks that guides are on, reads its
 * number, shows what is due and moves the number on, either at once or when a dialogue closes or
 * the finger is touched. The guides are chained: the nation-level guide starts the seven-day one,
 * and the two together release the wardrobe guide. That last link also uses a flag in memory,
 * which guideInit clears. Numbers that no branch handles keep a guide silent.
 */
#include "modules/guide/featureGuides.hpp"

#include <algorithm>

#include "engine/core/moduleState.hpp"
#include "host/bridge/video.hpp"
#include "host/scenes/mainTaskScene.hpp"
#include "launch/screen.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/guide/record.hpp"
#include "modules/guide/stage.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/beauty.hpp"
#include "store/prince.hpp"
#include "store/progress.hpp"
#include "store/role.hpp"

namespace guideMod {
namespace {

using dialogMod::Line;
using dialogMod::Role;
using dialogMod::Speaker;

constexpr Role firstConsort{Speaker::consort, 1}, wiseConsort{Speaker::consort, 87};
constexpr Role scholar{Speaker::minister, scholarId}, youngerBrother{Speaker::minister, 68};
constexpr Role eunuch{Speaker::npc, 9004, 2}, steward{Speaker::steward}, matron{Speaker::matron};

// The states that every guide has, and the further ones of three.
constexpr int due = 0, shown = 1, over = -1;
namespace NationLv {
// The state is rewardShown while the second dialogue is open, and no branch of stepNationLv
// answers to it, so a repeated call cannot open that dialogue twice.
constexpr int rewardDue = 1, rewardShown = 2, taskDue = 3;
}
namespace SevenDay {
// stepSevenDay reacts to due and secondDue alone. The higher values silence it but still pass the
// >= secondDue test in stepExchangeSkin, so keep them above secondDue.
constexpr int secondDue = 1, secondShown = 2, retired = 4;
}
namespace Choice {
// These must stay consecutive from due, because stepChuxiuChoice moves on by adding 1.
constexpr int candidateDue = 1, dialogueDue = 2, done = 3;
}

constexpr int nationTab = 1;
constexpr Count untrainedRiteValue = 100;
constexpr double videoVersion = 5.8;
// Listed row by row, in the order of the candidates, so a candidate's index is also the index of
// her card. The heights leave out EX_T(), which cardToChoose adds.
constexpr Point candidateCards[] = {{145, 410}, {375, 410}, {605, 410}, {145, 770}, {375, 770}, {605, 770}};

// Kept in memory and not in the record. stepExchangeSkin can work the flag out again from the
// recorded states after a restart.
struct State {
    bool isSkinGuideDue = false;
};
ModuleState<State> state{"modules.guideMod", Until::restart};

// Must come first in every step, since a null record leaves nothing to read or write; stepSevenDay
// dereferences the record right after this test.
bool areGuidesOn() { return record() && !logicMod::isKgOn("newTerritory"); }

/// A guide that has no state yet is due, unless the player knows the feature already.
int stateOf(std::string_view field, bool knowsFeature = false) {
    // What the player knows counts only while the field is missing. Once a number is stored, a
    // later change of knowsFeature has no effect.
    if (!readState(field)) writeState(field, knowsFeature ? over : due);
    return *readState(field);
}

void tell(std::vector<Line> lines, Fn<void()> onClose, Group parent = {}) {
    dialogMod::createDialogView_new({.parent = parent, .dialog = std::move(lines), .onClose = std::move(onClose)});
}

/// The finger only suggests: any touch goes through, and ends it.
void hintAt(Point target, int dir, Fn<void()> then = {}) {
    pointUntilTouched({.pos = target, .dir = dir, .isPenetrate = true}, std::move(then));
}

void tellAndHint(std::vector<Line> lines, Point target, int dir) {
    tell(std::move(lines), [target, dir] { hintAt(target, dir); });
}

bool ownsTalentSkin() {
    // Without a record for this minister the answer is no. One attribute with a talent skin above
    // 0 is enough.
    const MinisterRecord* wearer = ministerMod::getMinisterData(scholarId);
    return wearer && std::ranges::any_of(allAttributes, [&](Attribute each) { return wearer->talentSkin[each] > 0; });
}

bool hasHeldSelection() { return gConfigure::achieveJudgeValue().historyBeautyShows > 0; }

// ---- The nation level

bool isNationTabShown() {
    // In any other scene the cast gives null, so the later stages of the nation-level guide wait
    // until the player opens this tab.
    const auto* tasks = dynamic_cast<MainTaskScene*>(sceneManager::currentScene());
    return tasks && tasks->getShowTabId() == nationTab;
}

void saveNationLv(int value) {
    writeState("nationLv", value);
    updateProgress();
}

void openNationTasks() {
    // Restarts the seven-day guide at its first dialogue before the scene changes.
    writeState("sevenDay", due);
    convertMod::gotoScene(Scene::SCENE_MAIN_TASK, HostParams{{{"tabIndex", nationTab}}});
}

Widget<NationLvDialog> introduceNationLevel() {
    const auto dialog = makeView<NationLvDialog>(guideG(), Point{55, screenH() - 250});
    // The target is read when the dialogue closes, not now, so a resetGuideMask call in between
    // still moves the finger.
    tell(
        {{wiseConsort, "恭喜皇上旗开得胜，扬我国威！"},
         {wiseConsort, "我朝物阜民丰，四邻无不觊觎。还望皇上励精图治，早日提升国力。"}},
        [dialog] { dialog->maskG = pointUntilTouched({.pos = dialog->target}, openNationTasks); }, dialog.root());
    // Saved while the dialogue is still open, so a later call goes on to the reward and does not
    // repeat this introduction.
    saveNationLv(NationLv::rewardDue);
    return dialog;
}

Widget<NationLvDialog> introduceDailyReward() {
    const Point claimButton{170, SCREEN_H() - 191};
    const auto dialog = makeView<NationLvDialog>(mainGroup(), claimButton);
    const auto pointAtReward = [dialog, claimButton] {
        dialog.remove();
        // Asked only at closing time. If the reward is already claimed, the guide ends here and
        // the task introduction is dropped; otherwise taskDue leads on to it.
        const bool isClaimed = gConfigure::tGuide()["isGetDaily"].boolean(true);
        if (!isClaimed) pointUntilTouched({.pos = claimButton, .dir = toTheLeft});
        writeState("nationLv", isClaimed ? over : NationLv::taskDue);
    };
    tell({{wiseConsort, "提升国家等级便可每日领取奖励，等级越高，奖励越丰厚。"}}, pointAtReward, dialog.root());
    saveNationLv(NationLv::rewardShown);
    return dialog;
}

void introduceNationTasks() {
    // The state becomes over when the dialogue closes, so a player who leaves before that meets it
    // again.
    tell({{wiseConsort, "完成国家任务既能提升国家等级，又有奖励可领，皇上快试试吧。"}}, [] {
        pointUntilTouched({.pos = {SCREEN_W() - 160, SCREEN_H() - 1030}, .dir = toTheLeft});
        writeState("nationLv", over);
    });
    updateProgress();
}

// ---- The seven days

void pointAtSevenDayEntry() {
    const Json& place = gConfigure::tGuide()["sevenDayPos"];
    const Json &x = place.isArray() ? place[0] : place["x"], &y = place.isArray() ? place[1] : place["y"];
    // Without both coordinates no finger appears and the state stays due, so the dialogue returns
    // on the next call.
    if (!x.exists() || !y.exists()) return;
    pointUntilTouched({.pos = {x.number(), y.number()}, .dir = toTheLeft}, [] {
        state->isSkinGuideDue = true;
        writeState("sevenDay", SevenDay::secondDue);
    });
}

// ---- The beauty selection

/// A beauty, or a maid of one of the two better qualities.
bool isWorthChoosing(const Json& candidate) {
    const int kind = candidate[0].integer(), quality = candidate[1].integer(1);
    return kind == 1 || (kind == 2 && (quality == 2 || quality == 3));
}

Point cardToChoose(const Json& candidates) {
    const auto best = std::ranges::find_if(candidates.items(), isWorthChoosing);
    // With no worthy candidate, or an empty list, the first card is chosen. For {2,1}, {2,3}, {1}
    // the index is 1, which gives the card at 375, 410; an index above 5 falls back to the sixth
    // card.
    const auto index = best == candidates.end() ? 0 : best - candidates.begin();
    return candidateCards[std::min(index, std::ssize(candidateCards) - 1)] + Point{0, EX_T()};
}

}

void guideInit() {
    if (!record()) return;
    // Cleared even when no talent skin is owned; only an owner has the two recorded guides retired
    // as well.
    state->isSkinGuideDue = false;
    if (!ownsTalentSkin()) return;
    writeState("nationLv", over);
    writeState("sevenDay", SevenDay::retired);
}

Widget<NationLvDialog> stepNationLv() {
    if (!areGuidesOn() || isTutorialRunning()) return {};
    const int nationLv = stateOf("nationLv");
    // A nation above level 1 has outgrown this guide. The seven-day guide starts only if it has no
    // state, so progress already made there is kept.
    if (gConfigure::nationLevel() > 1) {
        saveNationLv(over);
        if (!readState("sevenDay")) writeState("sevenDay", due);
        return {};
    }
    if (nationLv == due) return introduceNationLevel();
    if (!isNationTabShown()) return {};
    if (nationLv == NationLv::rewardDue) return introduceDailyReward();
    if (nationLv == NationLv::taskDue && !gConfigure::tGuide()["isFinishTask"].boolean(true)) introduceNationTasks();
    return {};
}

void stepSevenDay(std::optional<double> postY) {
    if (!areGuidesOn() || gConfigure::sevenDaySwitch() != 1 || !record()->has("sevenDayPos")) return;
    const std::optional<int> sevenDay = readState("sevenDay");
    const bool isOnItsScreen = postY && sceneManager::currentSceneName() == "scenes.sevenDayActivity.scene";
    // A missing state equals neither number, so nothing shows until the nation-level guide has
    // written due. The first dialogue changes no state itself; that happens when the finger is
    // touched.
    if (sevenDay == due) {
        tell({{wiseConsort, "臣妾奉先帝遗命，须往寺中为新朝祈福七日。七日之后，皇上可要记得接臣妾回宫。"}},
             pointAtSevenDayEntry);
        updateProgress();
    } else if (sevenDay == SevenDay::secondDue && isOnItsScreen) {
        // The height is worked out now and copied, because the parameter is gone when the dialogue
        // closes. A row at 300 puts the finger at 420.
        tell({{youngerBrother, "恭贺皇兄荣登大宝！臣弟明日便可抵京，愿为皇兄效犬马之劳。"}}, [y = *postY + 120] {
            pointUntilTouched({.pos = {screenW() - 100, y}});
        });
        writeState("sevenDay", SevenDay::secondShown);
        updateProgress();
    }
}

bool stepExchangeSkin(Object wardrobeButton) {
    if (!areGuidesOn()) return false;
    // An absent sevenDay compares as less than any number and fails the test. While both states
    // hold, each call raises the flag again, so owning a talent skin is what ends this guide for
    // good.
    if (readState("nationLv") == over && readState("sevenDay") >= SevenDay::secondDue) state->isSkinGuideDue = true;
    if (!state->isSkinGuideDue || ownsTalentSkin() || !logicMod::isKgOn("newSkinRule")) return false;
    const auto pointAtWardrobe = [wardrobeButton] {
        // Looked up when the dialogue closes, so the finger goes to where the button is then. The
        // fixed point serves callers that pass no button.
        const Point place = wardrobeButton ? wardrobeButton.localToContent() : Point{434, screenH() - 800};
        pointUntilTouched({.pos = place, .dir = toTheLeft}, [] {
            convertMod::gotoScene(Scene::SCENE_EXCHANGE_SKIN);
            state->isSkinGuideDue = false;
        });
    };
    tell({{scholar, "启禀皇上，尚衣局已经落成，皇上可要移驾一观？"}, emperorSays("甚好，朕这就去瞧瞧。")},
         pointAtWardrobe);
    return true;
}

void stepLookFor() {
    // Unlike stateOf, this does not treat a missing state as due: an empty optional differs from
    // 0, so 0 must have been written first.
    if (!areGuidesOn() || readState("lookfor") != due) return;
    const auto pointAtCarriage = [] {
        hintAt({screenW() - 150, screenH() - 190}, toTheLeft, [] {
            writeState("lookfor", shown);
            updateProgress();
        });
    };
    // Three things run in turn: the dialogue, the one-time guide and, after its successful save,
    // the finger. Only the touch that ends the finger writes shown, so breaking off earlier leaves
    // the guide due.
    tell({{eunuch, "皇上，微服出巡的车驾已经备好。若是带上藏宝图，沿途还能寻宝呢。"}},
         [pointAtCarriage] { loadGuide("lookfor", 1, pointAtCarriage); });
}

void stepHaremBeauty() {
    if (!areGuidesOn()) return;
    // A player who has already used the feature gets over on the first call and never sees the
    // dialogue.
    if (stateOf("haremBeauty", gConfigure::achieveJudgeValue().funTimes > 0) == due) {
        tellAndHint({{firstConsort, "臣妾恭迎皇上。皇上日理万机，若是乏了，随时来与臣妾说说话吧。"}},
                    {screenW() - 190, screenH() - 65}, toTheLeft);
        writeState("haremBeauty", shown);
    }
    updateProgress();
}

void stepChuxiuCulture() {
    if (!areGuidesOn()) return;
    if (stateOf("chuxiu_culture", hasHeldSelection()) == due) {
        tellAndHint({{matron, "把宫女赐给妃嫔，可以提升妃嫔的能力。若遇上难得的秀女，皇上还能将她纳入后宫。"}},
                    {screenMW() + 110, screenMH() + 40}, toTheLeft);
        writeState("chuxiu_culture", shown);
    }
    updateProgress();
}

void stepChuxiuChoice(const Json& candidates) {
    if (!areGuidesOn()) return;
    const int choice = stateOf("chuxiu_choice", hasHeldSelection());
    if (choice == due) {
        hintAt({screenW() - 110, screenH() - 130}, toTheRight);
    } else if (choice == Choice::candidateDue) {
        hintAt(cardToChoose(candidates), toTheRight);
    } else if (choice == Choice::dialogueDue) {
        tellAndHint({{steward, "新选的秀女须先学习宫中礼仪，可在培养处查看。其中出众的，皇上可以纳为妃嫔。"}},
                    {210, 120 + EX_T()}, toTheRight);
    }
    // Each call shows one stage and moves on by one: 0 points at the button, 1 at a card, 2 gives
    // the dialogue, and 3 is silent. The lower bound keeps over, which is -1, from being counted
    // up to 0 and so becoming due.
    if (choice >= due && choice < Choice::done) writeState("chuxiu_choice", choice + 1);
    updateProgress();
}

void stepPrinceTrain() {
    if (!areGuidesOn()) return;
    const gConfigure::Prince* firstborn = lookUp(gConfigure::prince().study, 1);
    // The guide has a single chance. If prince 1 is missing or already named on the first call,
    // over is written below and a later birth does not bring it back.
    const bool isDue = firstborn && firstborn->name.empty() && !readState("princeTrain");
    if (isDue) {
        tellAndHint({{steward, "恭喜皇上喜得皇子！生母越亲密，皇子属性越高。培养皇子可增强国力，成年后还能立为太子。"},
                     {steward, "小皇子还没有名字呢，请皇上先为他赐名吧。"}},
                    {620, 260 + EX_T()}, toTheLeft);
    }
    writeState("princeTrain", isDue ? shown : over);
    updateProgress();
}

void stepHaremOffical() {
    constexpr int lastHint = 2;
    if (!areGuidesOn()) return;
    const auto hasStudied = [](const auto& entry) { return entry.second.riteValue > untrainedRiteValue; };
    // A consort who has studied the rites, even since the guide began, needs it no more.
    if (std::ranges::any_of(gConfigure::beauty(), hasStudied)) {
        writeState("harem_offical", over);
        return updateProgress();
    }
    const int visits = stateOf("harem_offical");
    if (visits == over) return;
    if (visits == due) {
        tellAndHint({{steward, "妃嫔研习礼仪可以提升礼仪值，礼仪足够，便能册封为皇后。"}}, {180, screenH() - 300},
                    toTheRight);
    } else if (visits <= lastHint) {
        hintAt({560, screenMH() + 380}, toTheLeft);
    }
    // The state counts visits: 0 gives the dialogue, 1 and 2 only the finger, and from 3 on
    // nothing shows though the count still rises.
    writeState("harem_offical", visits + 1);
    updateProgress();
}

void stepPrinceIntegration() {
    constexpr auto hasPlayed = "isOpenedPrinceIntegrationGuide";
    // The comparison is exact, so a client of any other version, newer ones included, skips the
    // video.
    if (!areGuidesOn() || getGuideStep() != 0 || routeRtUtils::getClientVersions() != videoVersion) return;
    if ((*record())[hasPlayed].isTruthy()) return;
    // Marked and sent before playing, so an interrupted video does not start again at the next
    // visit.
    record()->set(hasPlayed, true);
    sendRecord();
    video::play("assets2/video/main_scene_change.mp4");
}

}

/*
 * Shows how drill ground fights end, along with the related prompts for using an item, a change of
 * grade and a minister's report. The read functions turn JSON blocks into settlement structs, and
 * the views draw from those. A settlement can run through several boxes in turn, such as the
 * account and then the wipe-out awards, all placed in one group. The shared finisher removes that
 * group and calls the caller's onRelease at most once, whichever box ends the chain. Box heights
 * are worked out from the content, so the drawing steps and the sums must stay in agreement.
 */
#include "scenes/drillGroundCrossServiceUnionNew/settlements.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/dialogMod.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "layer/combineTreasure.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/component.hpp"

namespace drillGround::component {
namespace {

constexpr int ministerAttribute = 4, merit = 12, soulStone = 54;
constexpr double linePitch = 38, iconPitch = 115;
constexpr Millis countTick = 30;
const std::string soulIcon = "assets/unpack/icon/prop_small/hunshi.png";

std::string nameOf(const AwardTuple& award, bool onlyMinisters) {
    return goodsAwardMod::getSettlementAwardName(award, onlyMinisters);
}

// A missing key gives no value, while a present one gives a value even if its list is empty. The
// views test only for a value, so this difference decides whether the wipe-out box opens.
std::optional<Awards> readKillAwards(const Json& block) {
    if (!block.has("killAwards")) return std::nullopt;
    return readAwards(block["killAwards"]);
}

/// The soul stones with their icon and sign, then a line for every other award. Gives the height used.
double addAwardLines(Group parent, const Awards& awards, bool onlyMinisters, double y) {
    const double top = y;
    for (const AwardTuple& award : awards) {
        if (award.bigType == 1 && award.smallType == soulStone) {
            // A loss gets no plus sign and its own colour.
            const bool isLoss = award.num < 0;
            uiMod::richText(parent,
                            {{.imgPath = soulIcon, .width = 36, .height = 36},
                             {.content = (isLoss ? "" : "+") + text::cat(award.count()),
                              .color = isLoss ? "newColor11" : "newColor7"}},
                            {.size = 24})
                .anchor(0.5, 0.5)
                .at(0, y);
        } else {
            uiMod::newText(parent, {nameOf(award, onlyMinisters) + "：+" + text::cat(award.count()), 24}).at(0, y);
        }
        // Both kinds of line take 38, so three awards return a height of 114. The box in
        // createFightSettleMentView counts on that.
        y += linePitch;
    }
    return y - top;
}

void addIcon(Group parent, const AwardTuple& award) {
    // The two special icons are tried first. If the helper yields nothing, control falls through
    // to the plain award item at the end, so the award still shows.
    if (award.bigType == ministerAttribute && award.attribute == merit) {
        if (headMod::newFeatsIcon(parent, award.count(), {.award = award, .width = 96})) return;
    } else if (award.bigType == ministerAttribute && award.attribute >= 6 && award.attribute <= 9) {
        if (headMod::newGrowPointIcon(parent, {.award = award, .width = 96})) return;
    }
    headMod::newAwardItem(parent, {.award = award, .width = 96, .hideSprite = true});
}

double addIconRows(Group parent, const Awards& awards, int perRow, double y) {
    const int rows = uiMod::gridRows(std::ssize(awards), perRow);
    for (int i = 0; const AwardTuple& award : awards) {
        // Counts the icons in this row so that a short last row is centred too. With 7 awards and
        // 5 per row, i = 5 gives 7 - 5 = 2, and the two icons stand at x -57.5 and 57.5.
        const int inRow = std::min<int>(perRow, static_cast<int>(awards.size()) - i / perRow * perRow);
        addIcon(display::newGroup(parent).at((i % perRow - (inRow - 1) / 2.0) * iconPitch,
                                             y + (i / perRow) * iconPitch + iconPitch / 2),
                award);
        ++i;
    }
    return rows * iconPitch;
}

/// The wipe-out awards, then the end of the whole view.
void showKillAwards(Group view, const Awards& awards, const std::string& name, Fn<void()> finish) {
    gameUiMod::createCongratulationView({.parent = view,
                                         .style = 6,
                                         .label = {"恭喜圣上成功全歼【" + name + "】", 26},
                                         .rich = {{.content = "获得全歼奖励:"}},
                                         .tAward = awards,
                                         .maskListener = std::move(finish)});
}

/// Removes the view, then tells the caller once.
Fn<void()> finisher(Group view, Fn<void()> onRelease) {
    // The flag is shared because the returned function is copied into several listeners; with a
    // flag of its own in each copy, a second tap elsewhere could call onRelease again.
    auto isDone = std::make_shared<bool>(false);
    return [view, onRelease, isDone] {
        if (*isDone) return;
        *isDone = true;
        // The view goes before the caller is told, so whatever onRelease opens doesn't meet the
        // old boxes.
        view.remove();
        func::tryCall(onRelease);
    };
}

/// The account of a one-key fight: the score, the fight and the streak.
Group addAccount(Group parent, const OneKeySettlement& data, const std::optional<ResultSettlement>& result) {
    const Group column = display::newGroup(parent);
    double y = 0;
    // Without a result the group comes back empty, and no room is kept for it. With one, its last
    // line stands at y 152 at most, inside the 200 reserved.
    const Group summary = createResultView(column, result, true);
    y += summary.numChildren() > 0 ? 200 : 0;
    gameUiMod::createTitleWithLine(column, {.label = {"战斗结算", 26}, .width = 500}).at(0, y);
    y += 44;
    // Needs both numbers; if either was absent from the block, the line is left out and the awards
    // move up.
    if (data.killNum && data.maxMinister) {
        uiMod::newText(column, {text::cat("击杀敌方大臣：", *data.killNum, "/", *data.maxMinister), 24}).at(0, y);
        y += linePitch;
    }
    y += addAwardLines(column, data.fightAwards, true, y);
    if (!data.awards.empty()) {
        gameUiMod::createTitleWithLine(column, {.label = {"连胜奖励", 26}, .width = 500}).at(0, y + 10);
        // The 40 makes room for the title. Seven awards make two rows of 115, so the section adds
        // 270.
        y += addIconRows(column, data.awards, 5, y + 40) + 40;
    }
    return column;
}

/// The account's window under the heading: a short account fits it, a long one scrolls inside it.
constexpr double accountWidth = 620, accountMostHeight = 560, accountPadding = 16;
/// From the band's top edge past the heading's plaque, and from the window's foot to the band's bottom edge.
constexpr double headingClearance = 64, footRoom = 28;

/// How far up or down a touch on the account may end, lifted or cancelled, from where it began and still close it.
constexpr double accountTapReach = 10;

/// Puts `account`, built beside the box, into a clipped window in the band. A tap closes it, even one that moved the
/// content a little; a longer drag only scrolls.
Ref<ScrollView> addAccountArea(const Widget<gameUiMod::RewardView>& box, Group account, double height,
                               Fn<void()> onTap) {
    const Rect reach = account.childBounds();
    // What the band has left between the heading and the foot. The window is centred in it, so a
    // short account doesn't stick to the top.
    const double room = box->band.height - headingClearance - footRoom;
    const auto area = makeView<ScrollView>(
        box->getView(), ScrollView::Options{.x = 0,
                                            .top = box->band.top() + headingClearance + (room - height) / 2,
                                            .width = accountWidth,
                                            .height = height,
                                            .bottomPadding = accountPadding,
                                            .horizontalScrollDisabled = true,
                                            .listener = [onTap](const ScrollEvent& event) {
                                                if (event.phase == ScrollEvent::Phase::ended &&
                                                    std::abs(event.finger.y - event.start.y) <= accountTapReach)
                                                    func::tryCall(onTap);
                                            }});
    // The account's texts are centred on their y, so its bounds can begin above 0. Subtracting
    // that top puts the first visible edge exactly at the padding: bounds starting at -13 place
    // the group at 16 + 13 = 29.
    area->insert(account.setVisible(true).at(accountWidth / 2, accountPadding - reach.top()));
    return area;
}

// The common path of both one-key boxes. A loss without a result shows just the failure view. A
// win, or a final loss with a result, shows the full account; any other loss with a result shows
// the result lines alone. Wherever the chain ends, finish closes the whole view.
Group oneKeyBox(Group parent, const OneKeySettlement& data, const SettlementOptions& options, bool isFinal) {
    const Group view = display::newGroup(parent);
    const auto finish = finisher(view, options.onRelease);
    const bool isWin = data.isWin == 1;
    musicMod::playMusic("common", isWin ? "PKwin" : "PKlose");
    if (!isWin && !options.resultSettlement) {
        gameUiMod::createFailedView({.parent = view, .label = {"继续努力"}, .maskListener = finish});
        return view;
    }
    const bool showsAccount = isWin || isFinal;
    // Holds copies of the data and the name, since it runs on a later tap, when the caller's
    // objects may be gone. The wipe-out box takes over finish; without those awards finish runs at
    // once.
    const auto afterAccount = [view, data, name = options.name, finish] {
        if (data.killAwards) return showKillAwards(view, *data.killAwards, name, finish);
        finish();
    };
    // Built first, out of sight, so that the box can be given the height it needs; the streak's awards are part of it.
    const Group account = display::newGroup(view).setVisible(false);
    if (showsAccount)
        addAccount(account, data, options.resultSettlement);
    else
        createResultView(account, options.resultSettlement, true);
    // An account 300 high gives a window of 332 and a box of 332 + 64 + 28 = 424. One of 600 would
    // need 632, so the window stays at 560 and the account scrolls.
    const double height = std::min(account.childBounds().height + 2 * accountPadding, accountMostHeight);
    // The closing function is made before the box exists, so it reaches the box through this
    // shared slot, which is filled just below.
    const auto box = std::make_shared<Widget<gameUiMod::RewardView>>();
    const auto close = [box, afterAccount, finish, showsAccount] {
        // The box goes first, because the wipe-out awards may open next in the same view.
        if (*box) (*box)->root.remove();
        if (showsAccount)
            afterAccount();
        else
            finish();
    };
    *box = gameUiMod::createSettlementBox(
        {.parent = view, .height = height + headingClearance + footRoom, .maskListener = [isWin, afterAccount, finish] {
             // The final box's own close ends a lost account at once.
             if (isWin)
                 afterAccount();
             else
                 finish();
         }});
    addAccountArea(*box, account, height, close);
    return view;
}

}

// A block without a grade counts as the lowest grade.
ResultSettlement readResultSettlement(const Json& block) {
    return {.killNum = block["killNum"].count(),
            .maxMinister = block["maxMinister"].count(),
            .addScore = block["addScore"].count(),
            .scoreGrade = block["scoreGrade"].integer(lowestGrade),
            .lvScore = block["lvScore"].count(),
            .baseScore = block["baseScore"].count()};
}

FightSettlement readFightSettlement(const Json& block) {
    return {.winTimes = block["winTimes"].count(),
            .isWin = block["isWin"].integer(),
            .lastWinTimes = block["lastWinTimes"].count(),
            .fightAwards = goodsAwardMod::filterAward(readAwards(block["fightAwards"])),
            .awards = goodsAwardMod::filterAward(readAwards(block["awards"])),
            .killAwards = readKillAwards(block)};
}

// The default counts only when the block has no isWin of its own. The two kill numbers stay
// optional, so that addAccount can tell a missing number from a zero.
OneKeySettlement readOneKeySettlement(const Json& block, bool isWinByDefault) {
    return {.fightAwards = goodsAwardMod::filterAward(readAwards(block["fightAwards"])),
            .awards = goodsAwardMod::filterAward(readAwards(block["awards"])),
            .isWin = block["isWin"].integer(isWinByDefault ? 1 : 0),
            .killAwards = readKillAwards(block),
            .killNum = block["killNum"].optCount(),
            .maxMinister = block["maxMinister"].optCount()};
}

// How much the running score grows per tick, aimed at roughly 23 ticks. 100 / 23.33 is cut to 4,
// which takes 25 ticks of 30 ms, or 750 ms. A score of 10 would be cut to 0 and never advance, so
// the step is at least 1.
Count scoreStep(Count addScore) {
    return std::max<Count>(static_cast<Count>(static_cast<double>(addScore) / (70.0 / 3)), 1);
}

// Always returns a group, empty when there is no data; addAccount relies on that to see whether
// anything was drawn. The score itself appears with the timer's ticks, not at once.
Group createResultView(Group parent, const std::optional<ResultSettlement>& data, bool isHideTitle) {
    const Group view = display::newGroup(parent);
    if (!data) return view;
    double y = 0;
    if (!isHideTitle) {
        gameUiMod::createTitleWithLine(view, {.label = {"积分结算", 26}, .width = 500}).at(0, y);
        y += 44;
    }
    const auto line = [&](const std::string& words) {
        uiMod::newText(view, {words, 24}).at(0, y);
        y += linePitch;
    };
    line(text::cat("击杀敌方大臣：", data->killNum, "/", data->maxMinister));
    line("双方最低段位：" + getGradeText(data->scoreGrade));
    // The two partial scores are shown only when positive, and the lines below move up when one is
    // left out.
    if (data->lvScore > 0) line(text::cat("君王等级分：", data->lvScore));
    if (data->baseScore > 0) line(text::cat("段位掠夺分：", data->baseScore));
    uiMod::newText(view, {"校场积分：", 24}).anchor(1, 0.5).at(10, y);
    const Group digits = display::newGroup(view).at(20, y);
    const Count total = data->addScore;
    const Count step = scoreStep(total);
    auto shown = std::make_shared<Count>(0);
    // Shared so that the tick can cancel its own timer: the callback is created before the timer
    // it has to stop has been assigned.
    auto counting = std::make_shared<Timer>();
    *counting = timer::every(digits, countTick, [digits, shown, step, total, counting] {
        *shown = std::min(total, *shown + step);
        // A total of zero or less is shown as it is on the first tick, and the timer then stops.
        if (total <= 0) *shown = total;
        digits.removeChildren();
        uiMod::createNumImage(digits, {.str = text::cat(*shown), .color = "green1", .gAnchorX = 0});
        if (*shown >= total) counting->cancel();
    });
    return view;
}

// Any isWin other than 1 counts as a loss and ends in the failure view, without awards or result.
// A win shows its awards first, and a tap on that box leads on through next.
Group createFightSettleMentView(Group parent, const FightSettlement& data, SettlementOptions options) {
    const Group view = display::newGroup(parent);
    const auto finish = finisher(view, options.onRelease);
    if (data.isWin != 1) {
        musicMod::playMusic("common", "PKlose");
        gameUiMod::createFailedView({.parent = view, .label = {"继续努力"}, .maskListener = finish});
        return view;
    }
    musicMod::playMusic("common", "PKwin");
    const bool hasStreak = !data.awards.empty();
    // With streak awards the title announces them; without, it tells how many more wins bring
    // some, taken from lastWinTimes.
    const std::string title =
        hasStreak ? text::cat("获得", data.winTimes, "连胜,得到额外奖励")
                  : text::cat("获得", data.winTimes, "连胜,再连胜", data.lastWinTimes, "场获得额外奖励");
    // Wipe-out awards take precedence over the result summary, and with neither the settlement
    // ends here. Each branch shows one further box at most, and that box closes through finish.
    const auto next = [view, data, options, finish] {
        if (data.killAwards) return showKillAwards(view, *data.killAwards, options.name, finish);
        if (options.resultSettlement) {
            const auto summary = gameUiMod::createCongratulationView(
                {.parent = view, .style = 3, .height = 260, .maskListener = finish});
            createResultView(summary->getView(), options.resultSettlement, true).at(0, summary->band.top() + 30);
            return;
        }
        finish();
    };
    // The lines and the icons stand below the heading, in the middle of what the band leaves them.
    const double streakRows = std::ceil(static_cast<double>(data.awards.size()) / 3);
    // Must add up the same steps that the drawing below takes. Two fight awards and four streak
    // awards give 38 + 6 + 76 + 20 + 2 * 115 = 370, and the box is asked for 64 + 370 + 28 = 462.
    const double filled = linePitch + 6 + static_cast<double>(data.fightAwards.size()) * linePitch +
                          (hasStreak ? 20 + streakRows * iconPitch : 0);
    const auto box = gameUiMod::createCongratulationView(
        {.parent = view, .style = 1, .height = headingClearance + filled + footRoom, .maskListener = next});
    const Group content = box->getView();
    const double room = box->band.height - headingClearance - footRoom;
    // The last half line is there because a text is centred on its y; without it the title would
    // stand half a line too high.
    double y = box->band.top() + headingClearance + (room - filled) / 2 + linePitch / 2;
    uiMod::newText(content, {title, 26, "newColor3"}).at(0, y);
    y += linePitch + 6;
    y += addAwardLines(content, data.fightAwards, false, y);
    if (hasStreak) {
        uiMod::newText(content, {"额外奖励：", 24, "newColor3"}).at(0, y);
        addIconRows(content, data.awards, 3, y + 20);
    }
    return view;
}

// Differs from createFinalResultBox only for a lost fight with a result: here just the result
// lines are shown, there the full account.
Group createOnekeySettleMentView(Group parent, const OneKeySettlement& data, SettlementOptions options) {
    return oneKeyBox(parent, data, options, false);
}

Group createFinalResultBox(Group parent, const OneKeySettlement& data, SettlementOptions options) {
    return oneKeyBox(parent, data, options, true);
}

// Asks before one of the item is spent. This function takes nothing away itself; confirming only
// calls onRelease.
void showPropView(const PropViewOptions& options) {
    static const std::map<int, std::string> captions = {
        {1, "出使"}, {2, "挑战"}, {3, "复仇"}, {4, "抓捕"}, {5, "通缉"}};
    const auto caption = captions.find(options.nFightType);
    // A fight type outside the table gets a general title.
    const std::string title = caption == captions.end() ? "提 示" : caption->second;
    const AwardTuple item{.bigType = 2, .smallType = options.propId, .num = 1};
    const std::string name = goodsAwardMod::GetGoodsName(item);
    // Read once on opening; the text, the buttons and the confirm handler all work with this
    // number. An unknown number counts as 0.
    const Count held = propMod::getPropNumber(options.propId).value_or(0);
    const bool offersCombining = held <= 0 && options.propId == 82;
    const auto box = popupMod::createPromptBox(
        {.label = {title},
         .height = 420,
         .buttonType = offersCombining ? popupMod::Buttons::confirm : popupMod::Buttons::confirmAndCancel,
         .confirmLabel = {.text = offersCombining ? "前往合成" : ""},
         .okListener = [options, held, name, title] {
             // Holding at least one goes ahead. With none, item 82 leads to the combining layer,
             // which is given updateView, and any other item gives a message naming what is
             // lacking.
             if (held > 0) return func::tryCall(options.onRelease);
             if (options.propId == 82)
                 return commonLayer::onCombineTreasure({.itemId = 82, .funcUpdate = options.updateView});
             func::prompt(name + "不足，无法" + title);
         }});
    const Group page = display::newGroup(box->content).at(0, box->room.top() + 90);
    headMod::newAwardItem(page, {.award = item, .hideNumber = true});
    uiMod::richText(page,
                    {{.content = "是否要消耗" + name + ":"},
                     {.content = "1/"},
                     {.content = text::cat(held), .color = held <= 0 ? "newColor11" : "newColor7"}},
                    {.size = 26})
        .anchor(0.5, 0.5)
        .at(0, 110);
}

Group showGradeChange(Group parent, const GradeChange& change) {
    const Group view = display::newGroup(parent);
    // Draws the old grade on the left, an arrow, and the new grade on the right; all three boxes
    // below use it. A missing grade is shown as the lowest.
    const auto pair = [&change](Group content, double y) {
        const Group row = display::newGroup(content).at(0, y);
        createGradeView(row, change.beforeGrade.value_or(lowestGrade), 35).at(-150, 0);
        imgMod::newImage(row, "assets/unpack/other_new/arrow3.png");
        createGradeView(row, change.currentGrade.value_or(lowestGrade), 35).at(150, 0);
    };
    // State 1 is a rise, shown with its awards if there are any and as a plain congratulation
    // otherwise. Any other state is shown as a drop, whatever the two grades are.
    if (change.state == 1 && !change.gradeAward.empty()) {
        const auto box = gameUiMod::createSettlementBox({.parent = view,
                                                         .titles = {"段位变化", "升段奖励"},
                                                         .awardT = change.gradeAward,
                                                         .hideSprite = true,
                                                         .height = 260});
        pair(box->getView(), box->band.top() + 110);
    } else if (change.state == 1) {
        const auto box = gameUiMod::createCongratulationView(
            {.parent = view, .style = 8, .title = "段位变化", .height = 240, .maskListener = [] {}});
        pair(box->getView(), box->band.top() + 110);
    } else {
        const auto box = gameUiMod::createFailedView(
            {.parent = view, .title = "段位下降", .label = {"段位变化", 28, "newColor11"}, .height = 260});
        pair(box->getView(), box->band.top() + 130);
    }
    return view;
}

Group createFailDialog(Group parent, const FailDialogOptions& options) {
    // The complete wipe-out is tested first, so it gives stage 3 even with 0 wins. Otherwise 10 or
    // more wins give 3, none gives 1, and the rest give 2.
    const int stage = options.isAllKill == 1 || options.winTimes >= 10 ? 3 : options.winTimes == 0 ? 1 : 2;
    static const std::pair<const char*, const char*> lines[] = {
        {"微臣出师不利，有负圣恩，还请皇上降罪！", "朕要你有何用？退下！"},
        {"启禀皇上，微臣此次出使，虽未取得完胜，却也挫败其属下众多大臣。", "爱卿辛苦了。"},
        {"启禀皇上，微臣此次出使，凭借三寸不烂之舌将其众位大臣说得哑口无言！", "爱卿真乃国之栋梁！"}};
    // Stages count from 1, so stage 3 takes the last of the three pairs: the minister's words and
    // the ruler's answer, which becomes the dialog's one option.
    const auto& [words, answer] = lines[stage - 1];
    std::string said = words;
    // A score of 0 adds no line to the minister's words.
    if (options.addScore != 0) said += text::cat("\n校场积分+", options.addScore);
    return dialogMod::createDialogView_new(
               {.parent = parent,
                .dialog = {{.role = {.type = dialogMod::Speaker::minister, .id = options.ministerId},
                            .text = said,
                            .options = {answer}}}})
        ->root;
}

}

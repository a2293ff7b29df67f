/*
 * Draws the challenge's entrance button, the barrage of challengers and the pop-ups: gift box,
 * rank board and list of defences. The host calls `create` first, which makes the layers that the
 * rest draws into, and maps the model's data before it asks for the entrance or the barrage, since
 * both read the record when they are built. A press on the entrance either goes to
 * `controlContentShow`, which chooses by the record's state, or fetches the defences. Claims and
 * purchases report back through the shared Panel, to the entrance's red dot and to `onPurchased`.
 */
#include "scenes/avatarChallenge/view.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/shape.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/effectMod.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "layer/roleInfoLayer.hpp"
#include "lib/common/characters.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/navigation/purchase.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"

namespace avatarChallengeView {
namespace {

using namespace avatarChallengeModel;

// The four layers are siblings inside `group`. `gBtn` is the way back from a claimed box to the
// entrance; it is empty until `createButtnonEntrance` runs, so the claim handlers test it first.
struct Panel {
    Group group, gButton, gAnimation, gPop, gRank;
    Ref<Entrance> gBtn;
    Fn<void()> onPurchased;
};
ModuleState<Panel> panel{"scenes.avatarChallenge.view", Until::login};

constexpr auto activated = "成功激活化身挑战!";
const std::string ruleOne = "购买化身将派遣化身到区服等级与圣上君王等级相匹配的区服中进行挑战，化身仅在本次活动中生效";
const std::string ruleOneOfBox = "购买化身将派遣化身到与圣上君王等级匹配的逐鹿区服开启挑战，化身仅在本次活动中生效";
const std::string ruleThree =
    "逐鹿型活动若无人上榜则需大于双倍上榜分才视为挑战成功，若只有一人上榜则需大于第一名分数加上榜分数";
const std::string ruleFour = "挑战成功可获得对应奖励，失败则无奖励";
constexpr double ruleWidth = 490;
constexpr Size giftBox{660, 1180};
constexpr double listFrameWidth = 640;
/// Of the rewards of a challenge, in the rules' frame.
constexpr int mostRewardRows = 4;

/// The second rule has a highlighted part.
Rich secondRule() {
    return {{.content = "当冲榜分数大于化身所在区服排行榜"},
            {.xPadding = 5},
            {.content = "第一二名分数总和时，", .color = "newColor8"},
            {.content = "视为挑战成功"}};
}

/// The four rules, each led by a small turned square; gives the height they take.
double addRules(Group parent, double top, double width, const std::string& first) {
    // `y` moves down by the height of a rule's text and 10 more. Rules 50 and 76 high would take
    // 60 + 86 = 146, so the returned height includes a gap of 10 under the last rule.
    double y = top;
    const std::vector<Rich> rules = {
        {{.content = first}}, secondRule(), {{.content = ruleThree}}, {{.content = ruleFour}}};
    for (const Rich& rule : rules) {
        // The square hangs outside the given width: at a width of 490 the text starts at -245 and
        // the square is centred at -259. The caller has to leave that margin free.
        display::newRect(parent, 10, 10).setFillColor(Color::rgb(0x8a5a2b)).setRotation(45).at(-width / 2 - 14, y + 13);
        const Group text = uiMod::richText(parent, rule, {.width = width, .size = 22, .color = "newColor4"});
        text.anchor(0, 0).at(-width / 2, y);
        y += text.height() + 10;
    }
    return y - top;
}

void closeGiftBox(Group box) { box.remove(); }

/// The name of a resource's icon, or the item's id.
std::string propOf(const AwardTuple& award) {
    // The result goes to newMidPropIcon, where silver is named "money". A resource other than
    // these three falls through to its plain number, so a `smallType` of 7 gives "7".
    if (award.bigType == AwardKind::resource && award.smallType == Resource::gold) return "gold";
    if (award.bigType == AwardKind::resource && award.smallType == Resource::diamond) return "diamond";
    if (award.bigType == AwardKind::resource && award.smallType == Resource::silver) return "money";
    return text::cat(award.smallType);
}

/// A name cut to the width of its column.
std::string clipName(const std::string& name) {
    // The first line of the split is kept, and the rest of a long name is dropped without a mark.
    // If the split gives no lines, the name is returned as it came, since front() on an empty
    // vector is undefined.
    const std::vector<std::string> lines = common::uWidth(name, 220, 22);
    return lines.empty() ? name : lines.front();
}

// ---- The gift box

Group buildGiftBox() {
    // The box is laid out from top to bottom around the frame's centre, so its upper edge is at
    // -590. `y` carries the position past the parts whose height depends on the data, the rules
    // and the titles; the button hangs from the lower edge instead.
    const Record& model = record();
    // A record without a state counts as not bought here, although `controlContentShow` opens no
    // box for it.
    const int shownState = model.state.value_or(Record::notBought);
    const Group box = display::newGroup(panel->gPop);
    uiMod::createMaskLayer(box, {.alpha = 0.7});
    const Group frame = display::newGroup(box).at(screenMW(), screenMH());
    const double top = -giftBox.height / 2;
    imgMod::newImageRect(frame, "assets/unpack/box_new/avatar_challenge_role_box.png", 620, 400).at(0, top + 200);
    headMod::createRoleWholeBody_role_half(
        frame,
        {.headMark = roleRtUtils::getRoleHeadMark(), .scale = 0.45, .containerWidth = 600, .containerHeight = 380})
        .at(0, top + 200);
    imgMod::newImageRect(frame, "assets/unpack/box_new/avatar_challenge_gift_box.png", giftBox.width, 800)
        .anchor(0.5, 0)
        .at(0, top + 380);
    imgMod::newImage(frame, "assets/unpack/box_new/avatar_challenge_rule_box.png").at(0, top + 410);
    double y = top + 450;
    // The height comes back from `addRules`, so longer rules push the awards down instead of
    // running into them.
    y += addRules(frame, y, ruleWidth, ruleOne) + 10;
    imgMod::newImage(frame, "assets/unpack/other_new/avatar_challenge_rewards_title.png").at(0, y + 20);
    y += 60;
    // Titles become large badges above, and the other awards small icons in the scrolling grid, so
    // the two are parted first. Within either group the server's order stays.
    Awards titles, items;
    for (const AwardTuple& award : model.buyCfg.rewards)
        (award.bigType == AwardKind::title ? titles : items).push_back(award);
    if (!titles.empty()) {
        // A single title stands in the middle; from two on, the columns are at -90 and 90. Of
        // three titles the third starts a second row in the left column.
        const double left = titles.size() > 1 ? -90 : 0;
        for (int index = 0; index < std::ssize(titles); ++index) {
            const Group badge = display::newGroup(frame).at(left + (index % 2) * 180, y + 40 + (index / 2) * 180);
            uiMod::createFadeBox(badge, {.normal = 5, .width = 170, .height = 70, .alpha = 0.3});
            headMod::newTitleIcon(badge, titles[index].smallType, 0);
        }
        // Size plus one, halved as an integer, rounds up to whole rows: one title moves `y` by 180
        // - 80 = 100, three titles by 360 - 80 = 280. The cast stays outside the division, because
        // dividing as doubles would count half rows.
        y += 180.0 * static_cast<double>((titles.size() + 1) / 2) - 80;
    }
    const Ref<ScrollView> grid = makeView<ScrollView>(
        frame, ScrollView::Options{
                   .x = 0, .top = y, .width = 520, .height = 185, .horizontalScrollDisabled = true, .friction = 0.88});
    // The rows of gifts are made as they come near the window.
    ui::gridInReach(grid, {.totalMember = static_cast<int>(items.size()),
                           .createCell =
                               [items](Group row, int index) {
                                   // Cells are numbered from 1. The closure owns a copy of
                                   // `items`, because cells are also made while the player
                                   // scrolls, long after this function has returned.
                                   const AwardTuple& item = items[index - 1];
                                   const Group cell = display::newGroup(row);
                                   imgMod::newImage(cell, "assets/unpack/other_new/prop_circle_box.png");
                                   headMod::newMidPropIcon(cell, propOf(item));
                                   // The number is made before its badge, because the badge takes
                                   // its width from the text: a text 40 wide gives 60, and a short
                                   // one gets at least 32. The badge then covers the number, which
                                   // is why toFront follows.
                                   const Text number = uiMod::newText(cell, {text::cat(item.count()), 18, "white"});
                                   const double badgeWidth = std::max(32.0, number.width() + 20);
                                   ui::newSprite9Image({.group = cell,
                                                        .path = "assets/unpack/other_new/circle_mini1.png",
                                                        .width = badgeWidth,
                                                        .height = 28,
                                                        .x = 28,
                                                        .y = 30});
                                   number.toFront().at(28, 30);
                                   return Object(cell);
                               },
                           .grid = {.numOfLine = 5, .x = 60, .y = 47, .xPadding = 100, .yPadding = 94}});
    // The 94 and the five per line repeat the grid's own row step and `numOfLine`. They must
    // change together, or the last rows fall outside the scroll range or blank space follows them.
    grid->setScrollHeight(94.0 * uiMod::gridRows(std::ssize(items), 5));
    const double buttonY = giftBox.height / 2 - 60;
    // This is a copy, since the press comes later and `mapData` may have replaced the record's
    // configuration by then. The order thus matches the label that the player saw.
    const BuyCfg cfg = model.buyCfg;
    // `notBought` offers the purchase and `bought` the activation; in any other state the box has
    // its close button alone.
    if (shownState == Record::notBought) {
        // The way of paying is settled when the box is built, so that label, icon and purchase
        // path agree. `reuseId` is an amount of diamonds in one case and the tier given to
        // getPayStr in the other.
        const bool isDiamond = func::isDiamondRecharge();
        myWidget::newButton(
            frame,
            {.normal = 21,
             .label = {isDiamond ? text::cat(cfg.reuseId) : func::getPayStr(cfg.reuseId)},
             .iconPath = isDiamond ? "assets/unpack/icon/prop_small/diamond.png" : "",
             .onRelease =
                 [box, cfg, isDiamond] {
                     // Both ways of paying finish here. The box is removed before `onPurchased`,
                     // so the host's callback runs with the pop-up already gone.
                     const auto done = [box] {
                         func::prompt(activated);
                         closeGiftBox(box);
                         func::tryCall(panel->onPurchased);
                     };
                     if (isDiamond) {
                         // The product has a limit of one and a single price step, from 1 to 1,
                         // that costs `reuseId` diamonds. With a tier of 30 the payment view
                         // therefore shows 30, the same number that `request_diamondBuyGift` later
                         // takes off the local count.
                         DiamondPurchase purchase{
                             .product = {.hasBuy = 0,
                                         .limit = 1,
                                         .prices = {{.biZhong = {1, Resource::diamond},
                                                     .dangWei = {{.from = 1, .to = 1, .consume = cfg.reuseId}}}}},
                             .productName = cfg.giftName};
                         // The command is sent from this hook and not beside unityPayment, so it
                         // goes out when the payment view places the order. The order's contents
                         // are not read, as one is the only quantity.
                         purchase.customReqInterface = [cfg, done](const DiamondPurchase::Order&) {
                             request_diamondBuyGift(cfg.productId, cfg.reuseId, {.onSuccess = done});
                         };
                         logicMod::unityPayment(purchase);
                         return;
                     }
                     // Three steps, of which the later ones wait for the success of the one
                     // before: the server's check, the store purchase, then the match. A refused
                     // check therefore ends before the store is opened, and `done` runs after the
                     // match has succeeded. The diamond path sends no match from here.
                     request_checkBuyState(cfg.productId, {.onSuccess = [cfg, done] {
                                               request_buyGift(cfg.productId, cfg.reuseId, {.onSuccess = [done] {
                                                                   request_match({.onSuccess = done});
                                                               }});
                                           }});
                 }})
            .at(0, buttonY);
    } else if (shownState == Record::bought) {
        myWidget::newButton(frame, {.normal = 21,
                                    .label = {"激活化身"},
                                    .onRelease =
                                        [box] {
                                            request_match({.onSuccess = [box] {
                                                func::prompt(activated);
                                                // The state is set by hand, so that the next press
                                                // on the entrance opens the rank board without
                                                // waiting for a new block from the host.
                                                record().state = Record::sent;
                                                closeGiftBox(box);
                                            }});
                                        }})
            .at(0, buttonY);
    }
    myWidget::newButton(
        frame, {.defaultFile = "assets/unpack/button/btn_close14.png", .onRelease = [box] { closeGiftBox(box); }})
        .at(giftBox.width / 2 - 30, top + 30);
    return box;
}

// ---- The rule box of the rank board

Group openRuleBox(Group parent, const Awards& rewards) {
    const Group box = display::newGroup(parent);
    uiMod::createMaskLayer(box, {.alpha = 0.7});
    const Group frame = display::newGroup(box).at(screenMW(), screenMH());
    constexpr Size outer{620, 1000};
    imgMod::newImageRect(frame, "assets/scene/assistant_mini/assistant_mini_1/bg2.png", outer.width, outer.height);
    imgMod::newImageRect(frame, "assets/scene/assistant_mini/assistant_mini_1/bg1.png", outer.width - 40,
                         outer.height - 60);
    const double top = -outer.height / 2;
    gameUiMod::createTitleWithBox(frame, {.style = 6, .label = {"规则说明"}}).at(0, top + 60);
    const double rulesTop = top + 120;
    addRules(frame, rulesTop, 520, ruleOneOfBox);
    // The rules get a fixed 300 here, and the height that `addRules` returns is not used. Whoever
    // changes the rule texts or their width has to check this number as well.
    const double titleY = rulesTop + 300 + 20;
    gameUiMod::createTitleWithBox(frame, {.style = 2, .label = {"本次挑战成功奖励", 24}}).at(0, titleY);
    // The panel grows with the rows it shows: up to two rows give 234, three give 339, and four or
    // more give 444. Twelve awards at five to a line make three rows.
    const int rows = std::min(mostRewardRows, uiMod::gridRows(std::ssize(rewards), 5));
    const double panelHeight = 234 + 105.0 * std::max(0, rows - 2);
    imgMod::newImageRect(frame, "assets/unpack/box_new/info_box10.png", 560, panelHeight)
        .anchor(0.5, 0)
        .at(0, titleY + 40);
    // Rows beyond the panel's most scroll in their place, so that the panel keeps to the frame.
    const headMod::AwardItemOptions icon{.width = 84, .hideSprite = true};
    // A step of 105 less an icon of 84 leaves a gap of 21. Five columns at that step span 420
    // between the outer centres, so the first one stands at -210.
    headMod::newAwardGrid(
        frame, rewards,
        {.item = icon, .numOfLine = 5, .gap = 105 - icon.width, .rowGap = 105 - icon.width, .mostRows = mostRewardRows})
        .setAnchorChildren(false)
        .at(-210, titleY + 40 + 65);
    myWidget::newButton(frame,
                        {.defaultFile = "assets/unpack/button/btn_close10.png", .onRelease = [box] { box.remove(); }})
        .at(outer.width / 2 - 20, top + 20);
    return box;
}

// ---- The rank board

class RankBoard : public View {
public:
    // `content` exists before the request goes out, because the reply fills it. `root` stays for
    // the life of the board, while `content` is emptied and filled again on a refresh.
    explicit RankBoard(Group parent) : View(parent) {
        content = display::newGroup(root);
        refresh();
    }

    void refresh() {
        // `guard` ties the reply to this view, so that one arriving after the board has closed
        // does not reach a dead object.
        request_enterRank({.onSuccess = guard([this](const ChallengeRank& rank) { createContent(rank); })});
    }

private:
    void createContent(const ChallengeRank& rank) {
        if (!root || !content) return;
        content.removeChildren();
        // The old timer is cancelled along with the old content, since its closure writes to a
        // text line that has just been removed. `addCountdown` starts a new one if there is time
        // left.
        clock.cancel();
        const Widget<gameUiMod::Board> board =
            gameUiMod::createNewBoardBgNew(content, {.style = 2,
                                                     .sTitle = func::createAreaTxt(rank.areaId),
                                                     .bgPath = "assets/unpack/bg/ministerbiographies_bg.jpg",
                                                     .isNotBottom = true,
                                                     .closeListener = [this] {
                                                         clock.cancel();
                                                         root.remove();
                                                     }});
        const Group area = board->getOnBgGroup();
        const Rect room = board->area;
        const double top = room.y;
        ui::newSprite9Image({.group = area,
                             .path = "assets/scene/newTerritory/newTerritory_5/info_box.png",
                             .width = screenW(),
                             .height = 160,
                             .x = screenMW(),
                             .y = top + 80});
        addCountdown(area, rank, top + 40);
        uiMod::richText(
            area,
            {{.content = "挑战目标："},
             {.content = numlib::formatYiWanNZNew(static_cast<double>(rank.aimValue)), .color = "newColor7"}},
            {.size = 24})
            .anchor(0, 0.5)
            .at(40, top + 90);
        const Group mine = uiMod::richText(
            area,
            {{.content = "我的分数："},
             {.content = numlib::formatYiWanNZNew(static_cast<double>(rank.currentScore)), .color = "newColor7"}},
            {.size = 24});
        mine.anchor(0, 0.5).at(400, top + 90);
        // The line shows a shortened figure, and the bubble gives it in full. The score is
        // captured by value, because `rank` does not outlive this call.
        uiMod::touchShowBubble(mine, {.text = [full = rank.currentScore] { return text::cat(full); }});
        addTopThree(area, rank, top + 330);
        addRanking(area, rank, top + 530, room.y + room.height);
        addRewardBox(area, rank, room.y + room.height - 120);
        gameUiMod::createRuleBookView(
            area, {.path = "assets/unpack/button/btn_rule_new_default.png",
                   .onCustomBox = [this, rewards = rank.rewards] { return openRuleBox(root, rewards); }})
            .at(screenW() - 60, top + 200);
    }

    void addCountdown(Group area, const ChallengeRank& rank, double y) {
        const std::string title = rank.activityState == 1 ? "活动倒计时：" : "活动结束倒计时：";
        const Text line = uiMod::newText(area, {title + timelib::formatTime(rank.countdown), 24, "newColor1"});
        line.at(screenMW(), y);
        // With no time left, no timer starts. Otherwise a phase whose countdown is 0 would reach
        // the refresh below at the first tick, draw itself again and keep asking the server.
        if (rank.countdown <= 0) return;
        // The end is fixed once and the rest is worked out from the clock at each tick, so late or
        // missed ticks do not add up. With 90 seconds left at time 1000 the end is 1090, and a
        // tick at 1030 shows 60.
        const UnixStamp end = timeMod::getTime() + rank.countdown;
        clock = timer::every(root, 1000, [this, line, end, title] {
            if (!root) return;
            const Count left = end - timeMod::getTime();
            if (left <= 0) {
                // At zero the board asks the server for its content again, as the title, the
                // ranking and the reward box depend on the phase. The timer stops first, so that
                // no second request follows while the reply is awaited.
                clock.cancel();
                refresh();
                return;
            }
            line.setText(title + timelib::formatTime(left));
        });
    }

    void addTopThree(Group area, const ChallengeRank& rank, double y) {
        // First place stands in the middle, raised by 40 and slightly larger; second and third
        // stand left and right, lowered by 20.
        const struct {
            int place;
            double dx, dy, scale;
        } places[] = {{1, 0, -40, 1.11}, {2, -220, 20, 1}, {3, 220, 20, 1}};
        for (const auto& spot : places) {
            // A leader is put together from two sources: picture and role id from `rankTopInfo`,
            // name and area from the ranking row with the same place. If any of the picture, role
            // id, row or area is missing, the place stays empty. Should two rows share a place,
            // the later one counts.
            const auto top = rank.rankTopInfo.find(spot.place);
            const RankEntry* entry = nullptr;
            for (const RankEntry& row : rank.rankList)
                if (row.rank == spot.place) entry = &row;
            if (top == rank.rankTopInfo.end() || top->second.headMark.empty() || !top->second.roleId.exists() ||
                !entry || !entry->areaId)
                continue;
            const Group head = headMod::createCrossWholeRunHead(
                area, {.rank = spot.place, .name = entry->name, .headMark = top->second.headMark, .scale = spot.scale});
            head.at(screenMW() + spot.dx, y + spot.dy);
            uiMod::touchDelegate(head, [roleId = top->second.roleId, areaId = *entry->areaId] {
                commonLayer::createRoleInfoLayerNew(
                    {.roleId = roleId, .areaId = areaId, .isCross = true, .isCanVisit = true});
            });
        }
    }

    void addRanking(Group area, const ChallengeRank& rank, double top, double bottom) {
        display::newRect(area, screenW(), bottom - top)
            .setFillColor(Color::black(0.7))
            .anchor(0.5, 0)
            .at(screenMW(), top);
        imgMod::newImageRect(area, "assets/scene/wholerun/wholerun_3/rank_title_bg.png", 700, 50)
            .at(screenMW(), top + 25);
        const double columns[] = {90, 250, 430, 610};
        const std::string titles[] = {"排名", "区服", "名字", record().scoreType};
        for (int column = 0; column < 4; ++column)
            uiMod::newText(area, {titles[column], 22, "newColor3"}).at(columns[column], top + 25);
        // Rows are made as the list asks for them, so they share one copy of the ranking instead
        // of a reference to `rank`, which ends with the reply's callback.
        const auto list = std::make_shared<std::vector<RankEntry>>(rank.rankList);
        // The list starts 55 below `top` and ends 195 above `bottom`. From 500 to 1300 that is 555
        // to 1105, while the reward box is centred at 1180.
        ui::drawTableList(
            {.parent = area,
             .x = screenMW(),
             .top = top + 55,
             .width = 700,
             .height = bottom - top - 250,  // clear of the reward box below
             .totalMember = static_cast<int>(list->size()),
             .rowHeight = 49,
             .drawViewG = [list, columns](int index) -> Object {
                 const Group cell = display::newGroup();
                 // An index outside the ranking gives a blank cell, since the list expects an
                 // object back and reading past the vector would be undefined.
                 if (index < 1 || index > std::ssize(*list)) return cell;
                 const RankEntry& entry = (*list)[index - 1];
                 // The clear rectangle gives the row its full extent of 700 by 47, including the
                 // stretches between the texts. With a `rowHeight` of 49, 2 remain between rows.
                 display::newRect(cell, 700, 47).setFillColor(Color::clear()).anchor(0, 0);
                 const double y = 24;
                 // A row stands by its top left corner, at the list's left edge.
                 const double left = screenMW() - 350;
                 // The columns are places in the whole area, shared with the headings, so the
                 // row's left edge is taken off. With screenMW() at 375 the edge is 25, and the
                 // first column falls at 65 inside the row.
                 uiMod::newText(cell, {text::cat(entry.rank), 22, "newColor1"}).at(columns[0] - left, y);
                 uiMod::newText(cell, {func::createAreaTxt(entry.areaId.value_or(0)), 22, "newColor1"})
                     .at(columns[1] - left, y);
                 uiMod::newText(cell, {clipName(entry.name), 22, "newColor1"}).at(columns[2] - left, y);
                 const Text score =
                     uiMod::newText(cell, {numlib::formatYi(static_cast<double>(entry.score)), 22, "newColor7"});
                 score.at(columns[3] - left, y);
                 uiMod::touchShowBubble(score, {.text = [full = entry.restoreGrowth] { return text::cat(full); }});
                 uiMod::touchDelegate(cell, [roleId = entry.roleId, areaId = entry.areaId] {
                     commonLayer::createRoleInfoLayerNew(
                         {.roleId = roleId, .areaId = areaId, .isCross = true, .isCanVisit = true});
                 });
                 return cell;
             },
             .isMsg = true,
             .msgOffsetY = 120});
    }

    void addRewardBox(Group area, const ChallengeRank& rank, double y) {
        const Group face = display::newGroup();
        imgMod::newImage(face, "assets/unpack/other_new/avatar_reward_circle_box.png");
        imgMod::newImage(face, "assets/unpack/other_new/avatar_reward_box.png");
        const double x = screenW() - 90;
        const auto box = gameUiMod::newClaimButton(area, {x, y}, {.defaultFile = face});
        // One function sets the look at the first drawing and again after a claim. A success shows
        // the button, a claim shows the claimed mark in its place, and `notYet` shows a grey
        // button once the race is no longer running; during the race the button is hidden.
        const auto show = [box](int state, int activityState) {
            const bool isWaiting = state == ChallengeRank::notYet && activityState != 1;
            box.showClaimed(state == ChallengeRank::claimed);
            box.button.setVisible(state == ChallengeRank::succeeded || isWaiting);
            if (isWaiting) box.button->setIsGray(true, true);
        };
        // The state is kept in the view and not in the press handler's closure, so the handler
        // sees a claim made since the box was drawn. It then answers with the message instead of
        // sending the command again.
        rewardState = rank.state;
        show(rewardState, rank.activityState);
        box.button->setOnRelease([this, show, activityState = rank.activityState, area] {
            if (rewardState != ChallengeRank::succeeded) return void(func::prompt("挑战失败无法领取宝箱"));
            request_getChallengeAwards({.onSuccess = guard([this, show, activityState, area](const Awards& rewards) {
                                            gameUiMod::createCongratulationView({.parent = area, .tAward = rewards});
                                            // The claim is noted in the record, in this view and
                                            // on the entrance's dot. With the record at
                                            // `rewarded`, `controlContentShow` no longer opens the
                                            // rank board.
                                            record().state = Record::rewarded;
                                            rewardState = ChallengeRank::claimed;
                                            show(rewardState, activityState);
                                            if (panel->gBtn) panel->gBtn->displayRedPoint(0);
                                        })});
        });
    }

    Group content;
    Timer clock;
    int rewardState = ChallengeRank::notYet;
};

// ---- The barrage

Group barrageRow(const Challenger& challenger) {
    // The row is built without a parent, as the barrage effect receives the finished groups
    // together. Its origin is the left end at half height, and the head, the bar and the text are
    // placed from there.
    const Group row = display::newGroup();
    imgMod::newImage(row, "assets/unpack/box_draw/avatar_challenge_ani_bar.png").anchor(0, 0.5);
    headMod::createRoleHeadWithBox(row, {.headId = challenger.headId, .headWearId = challenger.headWearId})
        .setScale(0.85 * 0.55)
        .at(30, 0);
    uiMod::richText(row,
                    {{.content = text::cat("【", func::createAreaTxt(challenger.areaId), "】")},
                     {.content = challenger.name, .color = "newColor17"},
                     {.yPadding = 5},
                     {.content = "  化身降临，前来挑战"}},
                    {.size = 20, .color = "newColor1"})
        .anchor(0, 0.5)
        .at(65, 0);
    return row;
}

// ---- The challenge list

Group challengeRow(const DefenceRecord& entry, std::shared_ptr<std::vector<DefenceRecord>> list, int index,
                   Group parentLayer) {
    // `index` is the entry's place in `list`, counted from 1. The list is shared by the rows, so a
    // claim written into it survives a redraw of the row and is seen by the other rows' handlers.
    const Group row = display::newGroup();
    constexpr double height = 146;
    const double middle = listFrameWidth / 2;
    // A held defence gets its own frame, 600 wide, and any other result the plain one, 560 wide.
    // The failure mark below is for `fell` alone, while the score colour again separates held from
    // the rest.
    if (entry.resultState == DefenceRecord::held) {
        ui::newSprite9Image({.group = row,
                             .path = "assets/unpack/box_new/avatar_challenge_defend_success.png",
                             .width = listFrameWidth - 40,
                             .height = height,
                             .x = middle,
                             .y = height / 2});
    } else {
        ui::newSprite9Image({.group = row,
                             .path = "assets/unpack/box_draw/avatar_challenge_list_box.png",
                             .width = listFrameWidth - 80,
                             .height = height,
                             .x = middle,
                             .y = height / 2});
    }
    headMod::createRoleHeadWithBox(row, {.headId = entry.headId, .headWearId = entry.headWearId})
        .setScale(0.8)
        .at(150, height / 2);
    if (entry.resultState == DefenceRecord::fell)
        imgMod::newImage(row, "assets/unpack/other_new/avatar_challenge_defend_fail.png").at(80, height / 2);
    const std::string scoreColor = entry.resultState == DefenceRecord::held ? "newColor11" : "newColor13";
    uiMod::richText(row,
                    {{.content = text::cat("【", func::createAreaTxt(entry.areaId), "】")},
                     {.xPadding = 5},
                     {.content = entry.name},
                     {.yPadding = 5},
                     {.content = text::cat("  君王等级：", entry.kingLv)},
                     {.yPadding = 5},
                     {.content = text::cat("  ", record().scoreType, "：")},
                     {.content = numlib::formatYiWanNZNew(static_cast<double>(entry.score)), .color = scoreColor}},
                    {.size = 20, .color = "newColor4"})
        .anchor(0, 0.5)
        .at(225, height / 2);
    // The claimed state is passed in at creation and the button is shown for `boxReady` alone, so
    // an entry in neither state shows no box to press.
    const auto box =
        gameUiMod::newClaimButton(row, {listFrameWidth - 130, height / 2},
                                  {.defaultFile = "assets/unpack/other_new/avatar_challenge_defend_box.png"},
                                  entry.state == DefenceRecord::boxClaimed);
    box.button.setVisible(entry.state == DefenceRecord::boxReady);
    box.button->setOnRelease([list, index, box, parentLayer] {
        const auto show = [list, index, box, parentLayer](const Awards& rewards) {
            // The congratulation goes into the pop-up layer and not into the row, so the scrolling
            // list neither clips nor moves it.
            gameUiMod::createCongratulationView({.parent = parentLayer, .tAward = rewards});
            (*list)[index - 1].state = DefenceRecord::boxClaimed;
            box.showClaimed();
            // The entry has to be marked as claimed before this count. With states 2, 2, 3,
            // claiming the first leaves 3, 2, 3 and the dot stays on; claiming the second leaves
            // no 2, and the dot goes out.
            bool isStillReady = false;
            for (const DefenceRecord& other : *list)
                isStillReady = isStillReady || other.state == DefenceRecord::boxReady;
            if (panel->gBtn) panel->gBtn->displayRedPoint(isStillReady ? 1 : 0);
        };
        request_getDefendAwards((*list)[index - 1].id, {.onSuccess = show});
    });
    uiMod::touchDelegate(row, [roleId = entry.roleId, areaId = entry.areaId] {
        commonLayer::createRoleInfoLayerNew({.roleId = roleId, .areaId = areaId, .isCross = true, .isCanVisit = true});
    });
    return row;
}

}

// The look comes from `kind`, taken here once and not read from the record again. The host's block
// must be mapped before, or the button type is still empty and no button appears.
Entrance::Entrance(Group parent, std::optional<int> buttonType) : View(parent), kind(buttonType) { updateButton(); }

void Entrance::updateButton() {
    // The handle is emptied as well as removed, so a missing or unknown kind ends with an empty
    // `button`, which `displayRedPoint` tests for. On the first call, from the constructor, there
    // is no old button yet.
    button.remove();
    button = {};
    const struct {
        int kind;
        const char* picture;
    } looks[] = {{Record::challenger, "assets/unpack/button/btn_avatar_challenge.png"},
                 {Record::defenders, "assets/unpack/button/btn_avatar_come.png"}};
    for (const auto& look : looks) {
        if (kind != look.kind) continue;
        const bool isChallenger = look.kind == Record::challenger;
        button = myWidget::newButton(
            root, {.defaultFile = look.picture,
                   .tRedCfg = {.offsetX = -20, .offsetY = 15, .scale = 0.75},
                   .onRelease = [this, isChallenger] {
                       // A challenger's press is answered at once from the record, whereas a
                       // defender's press waits for a fresh list from the server.
                       if (isChallenger) return controlContentShow();
                       // A reply after the host has gone, or after another login, opens nothing.
                       request_checkChallengeList({.onSuccess = guard([](const std::vector<DefenceRecord>& list) {
                                                       createChallengeList(list);
                                                   })});
                   }});
    }
}

void Entrance::displayRedPoint(int redPoint) {
    // Claims can finish when the panel or its button does not exist, and then there is nothing to
    // mark. A value of 1 shows the dot and any other clears it.
    if (!panel->group || !button) return;
    button->setRoundNum(redPoint == 1);
}

// This has to run before the other functions here, as they draw into its groups. Later groups lie
// over earlier ones: the pop-ups cover the button and the barrage, and the rank board covers them.
// `gBtn` is emptied because an entrance from an earlier panel does not belong to the new groups.
Group create(Fn<void()> onPurchased) {
    Panel& shown = *panel;
    shown.onPurchased = std::move(onPurchased);
    shown.group = display::newGroup();
    shown.gButton = display::newGroup(shown.group);
    shown.gAnimation = display::newGroup(shown.group);
    shown.gPop = display::newGroup(shown.group);
    shown.gRank = display::newGroup(shown.group);
    shown.gBtn = {};
    return shown.group;
}

void mapModelData(const Json& block) { mapData(block); }

Widget<Entrance> createButtnonEntrance() {
    // The panel keeps the entrance as well as returning it, so that a claimed box can change the
    // red dot without going through the host.
    panel->gBtn = makeView<Entrance>(panel->gButton, record().buttonType);
    return panel->gBtn;
}

void createAvatarChallengeAni() {
    std::vector<Group> rows;
    for (const Challenger& challenger : record().challengeList) rows.push_back(barrageRow(challenger));
    // The rows run in a band from 300 to 850 past EX_T(), thus 550 high, with 130 between lanes.
    // Without challengers the effect gets an empty vector.
    effectMod::barrageGroupEffect(
        {.tGroup = rows, .parent = panel->gAnimation, .intervalY = 130, .minY = EX_T() + 300, .maxY = EX_T() + 850});
}

void controlContentShow() {
    // An empty state equals none of the values, so before the first mapped block a press opens
    // nothing, and the same holds for `rewarded`. Both purchase states lead to the gift box, which
    // picks its own button.
    const std::optional<int> state = record().state;
    if (state == Record::sent) {
        makeView<RankBoard>(panel->gRank);
    } else if (state == Record::notBought || state == Record::bought) {
        buildGiftBox();
    }
}

void createChallengeList(const std::vector<DefenceRecord>& records) {
    const Group layer = panel->gPop;
    const Group box = display::newGroup(layer);
    uiMod::createMaskLayer(box, {.alpha = 0.7});
    const Group frame = display::newGroup(box).at(screenMW(), screenMH());
    constexpr double frameHeight = 1000;
    // Places count from the frame's centre, so it reaches from -500 to 500. The list takes -460 to
    // 300, which leaves room for the note at 390.
    const double top = -frameHeight / 2;
    ui::newSprite9Image({.group = frame,
                         .path = "assets/unpack/box_new/visit_box1.png",
                         .width = listFrameWidth + 20,
                         .height = frameHeight});
    ui::newSprite9Image({.group = frame,
                         .path = "assets/unpack/box_new/scroll_box.png",
                         .width = listFrameWidth,
                         .height = frameHeight - 40});
    imgMod::newImageRect(frame, "assets/unpack/scroll/zhou_blue_new.png", listFrameWidth + 40, 40).at(0, top);
    // The roller of the upper edge is mirrored to close the scroll at the lower edge.
    imgMod::newImageRect(frame, "assets/unpack/scroll/zhou_blue_new.png", listFrameWidth + 40, 40)
        .setYScale(-1)
        .at(0, -top);
    imgMod::newImage(frame, "assets/unpack/other_new/avatar_challenge_title_box.png").at(0, top - 50);
    imgMod::newImage(frame, "assets/unpack/scroll/right_redrope.png").setXScale(-1).at(-listFrameWidth / 2, -top - 40);
    gameUiMod::createTitleWithBox(frame, {.style = 13, .label = {"以下圣上的化身降临挑战", 26}}).at(0, top - 50);
    // The records are copied into a shared list, because rows are drawn and claimed after the
    // caller's reference has ended, and a claim in one row must be visible to the others.
    const auto list = std::make_shared<std::vector<DefenceRecord>>(records);
    ui::drawScrollList({.parent = frame,
                        .x = 0,
                        .top = top + 40,
                        .width = listFrameWidth,
                        .height = frameHeight - 240,
                        .totalMember = static_cast<int>(list->size()),
                        .addY = 5,
                        .drawViewG = [list, layer](int index) -> Object {
                            // Rows get the layer itself as the place for their congratulation, so
                            // it lies over this box, and the close button below clears it together
                            // with the list.
                            return challengeRow((*list)[index - 1], list, index, layer);
                        }});
    uiMod::newText(frame, {std::string("*挑战玩家分数涨幅大于排行榜第一二名总和即为守卫失败") +
                               "若守卫成功，则本次活动前5的圣上可领取守卫宝箱",
                           20, "newColor4", 530})
        .at(0, -top - 110);
    myWidget::newButton(frame, {.defaultFile = "assets/unpack/button/btn_close10.png",
                                .onRelease =
                                    [layer] {
                                        // An open gift box goes with it.
                                        layer.removeChildren();
                                    }})
        .at(listFrameWidth / 2 + 10, top);
}

}

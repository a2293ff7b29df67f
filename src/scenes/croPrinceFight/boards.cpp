// The leaderboards, the defence messages and the notice board of the duel.
#include "engine/core/text.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "layer/combineTreasure.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/multipleText.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "net/mappings/readers.hpp"
#include "net/routeRtUtils.hpp"
#include "scenes/croPrinceFight/scene.hpp"
#include "store/items.hpp"
#include "store/role.hpp"

namespace croPrinceFight {
namespace {

// One id serves to look up how many books the player owns, to open the combining layer and to draw
// the icon in the challenge box.
constexpr int challengeBookId = 82;
/// The notice board's sheet keeps its top for the control that folds it.
constexpr double collapseStrip = 56;
// Used for its picture; the number beside it comes from the `count` given to `arrowGain`.
const AwardTuple arrowAward{1, 16, 0, 1};
/// A lost defence's claim; its stamp stands a little off the button.
constexpr Point visitClaimPlace{560, 186}, visitStampPlace{580, 180};

// ---- Leaderboards

struct BoardTab {
    const char* caption;
    // Stands in the player's own line and, with "数" added, heads the last column. The third tab
    // ranks past streaks but still names them as attack streaks, so this differs from its caption.
    const char* valueWord;
    // The footnote says that the ranking follows the current streak, which does not hold for the
    // board of past streaks.
    bool hasFootnote;
};
// Looked up as `boardTabs[tab - 1]`, so the order has to match the tab captions and the boards
// given to `createRankView`.
constexpr BoardTab boardTabs[] = {
    {"进攻连胜", "进攻连胜", true}, {"防守连胜", "防守连胜", true}, {"历史连胜", "进攻连胜", false}};
const std::string rankColors[] = {"newColor13", "newColor14", "newColor9"};

// Lays the player's own standing at the top and the ranked list below it; `y` moves down as the
// parts are placed, and the list takes the height that is left.
void addBoardPage(Group page, Rect area, const Board& board, const BoardTab& tab) {
    const double x = area.x + area.width / 2;
    double y = area.top() + 60;
    imgMod::newImage(page, "assets/unpack/box_draw/classify_bg_box_new.png").at(x, y);
    // Rank 0 stands for not being on the board.
    uiMod::newText(
        page, {.text = text::cat("我的排名：", board.myRank == 0 ? std::string("未上榜") : text::cat(board.myRank)),
               .size = 24})
        .anchor(0, 0.5)
        .at(area.left() + 60, y - 16);
    uiMod::newText(page,
                   {.text = text::cat("我的", tab.valueWord, "：", mappings::readText(board.myValue)), .size = 24})
        .anchor(0, 0.5)
        .at(area.left() + 60, y + 18);
    if (tab.hasFootnote) {
        uiMod::newText(page, {.text = "*榜单排名以太子实时连胜数为依据", .size = 20, .color = "newColor19"})
            .at(x, y + 64);
    }
    y += 110;
    // These are x positions on the page, used as they are for the headings. The cells of a row are
    // measured from the list's left edge, so they take off `area.left()` to line up below.
    const double columns[] = {area.left() + 80, area.left() + 250, area.left() + 440, area.right() - 100};
    const std::string heads[] = {"排名", "玩家", "区服", std::string(tab.valueWord) + "数"};
    for (int column = 0; column < 4; ++column) {
        uiMod::newText(page, {.text = heads[column], .size = 24, .color = "newColor2"}).at(columns[column], y);
    }
    // The list draws its rows through a callback that can outlive this function and the `board` it
    // was given, so the rows are copied and held jointly.
    const auto rows = std::make_shared<const std::vector<Board::Row>>(board.rows);
    ui::drawTableList(
        {.parent = page,
         .left = area.left(),
         .top = y + 30,
         .width = area.width,
         .height = area.bottom() - y - 40,
         .totalMember = static_cast<int>(rows->size()),
         .rowHeight = 60,
         .resetRowHeight = [](int index) -> std::optional<double> { return index <= 3 ? 80 : 60; },
         .drawViewG = [rows, columns, area](int index) -> Object {
             const Board::Row& row = (*rows)[index - 1];
             const Group line = display::newGroup();
             // Has to agree with `resetRowHeight`: 80 for the first three and 60 for the rest. The
             // contents are centred on half of it, so a mismatch would set them off centre.
             const double height = index <= 3 ? 80 : 60;
             // Rows count from 1, so rank 3 takes `rankColors[2]`; the test keeps the later ranks
             // from reading past the three colours.
             const std::string color = index <= 3 ? rankColors[index - 1] : "newColor1";
             if (index <= 3) {
                 imgMod::newImage(line, text::cat("assets/unpack/box_bar/rank_bar_new_", index, ".png"))
                     .at(area.width / 2, height / 2);
                 // The bar's medal carries the rank.
                 imgMod::newKitImage(line, "badge").at(columns[0] - area.left(), height / 2);
                 uiMod::newText(line, {.text = text::cat(index), .size = 26}).at(columns[0] - area.left(), height / 2);
             } else {
                 uiMod::createLine(line, {.width = area.width - 40}).at(area.width / 2, height);
                 uiMod::newText(line, {.text = text::cat(index), .size = 24}).at(columns[0] - area.left(), height / 2);
             }
             const double cells[] = {columns[1], columns[2], columns[3]};
             const std::string texts[] = {row.name, func::createAreaTxt(row.areaId), numlib::formatYiNZ(row.value)};
             for (int cell = 0; cell < 3; ++cell) {
                 uiMod::newText(line, {.text = texts[cell], .size = 24, .color = color})
                     .at(cells[cell] - area.left(), height / 2);
             }
             return line;
         },
         .isMsg = "暂无排行榜数据"});
}

// ---- Defence messages

std::string accountOf(const DefendMessage& message) {
    // Puts the account together from who came, how many arrows struck him, and the result, where
    // outcome 1 is a loss for the player. For kind 1, 3 arrows, a loss and a streak of 5 it reads
    // "派遣皇太子前来挑战，我方皇太子连中3箭含恨告败，终止我方防守5连胜！".
    std::string account = text::cat("派遣皇太子前来", message.kind == 0 ? "挑衅" : "挑战", "，");
    if (message.arrowsHit > 0) account += text::cat("我方皇太子连中", message.arrowsHit, "箭");
    const bool isLost = message.outcome == 1;
    const Count s = message.streak;
    if (message.arrowsHit > 0) {
        if (!isLost) return account + text::cat("仍将其数落而回，我方获得防守", s, "连胜！");
        // With a streak of 0 there was none to end, so a loss drops that clause.
        return account + (s > 0 ? text::cat("含恨告败，终止我方防守", s, "连胜！") : std::string("含恨告败！"));
    }
    if (!isLost) return account + text::cat("被我方皇太子数落而回，我方获得防守", s, "连胜！");
    return account + (s > 0 ? text::cat("战胜我方皇太子，终结我方防守", s, "连胜!") : std::string("战胜我方皇太子！"));
}

/// The arrow that a claim brings, rising off its row.
void arrowGain(Group row, Count count) {
    const Group gain = display::newGroup(row).at(330, 115);
    std::vector<Object> parts{goodsAwardMod::loadImg(gain, arrowAward, {.width = 60})};
    parts.push_back(uiMod::createNumImage(gain, {.str = text::cat("+", count), .color = "yellow1", .increateX = 15}));
    uiMod::layout(parts, {.align = "center", .padding = 4});
    // The group is a child of the row, so it has to be removed when the animation ends, or
    // invisible ones would gather there.
    tween::chain(gain, {{.time = 250, .scale = 1.2}, {.time = 300, .dy = -100, .alpha = 0}}, [gain] { gain.remove(); });
}

// Lists the defence messages and claims the arrows owed for lost ones, singly or all at once.
// `messages` stays as it was on opening; claims made since then are kept in the flags beside it,
// so a row drawn again still shows the right state. The flags and maps share the index of
// `messages`, from 0, while the list counts its rows from 1.
class VisitView : public View {
public:
    VisitView(Group parent, DuelScene& scene, std::vector<DefendMessage> messages)
        : View(parent), scene(scene), messages(std::move(messages)) {
        // The parameter has the same name as the member and has been moved from by now, so the
        // member has to be named through `this`.
        for (const DefendMessage& message : this->messages)
            claimable.push_back(message.outcome == 1 && !message.isClaimed);
        claimedHere.resize(this->messages.size(), false);
    }

    void build();

private:
    Object drawRow(int index);
    void claim(std::size_t index);
    void claimAll();
    void checkOneKey();
    bool anyClaimable() const;
    void showArrows();

    DuelScene& scene;
    std::vector<DefendMessage> messages;
    // `claimable` marks what can still be claimed and decides which one-key button shows.
    // `claimedHere` marks single claims made since the view opened, for the stamps.
    std::vector<bool> claimable, claimedHere;
    // The latest group drawn for each row. A message whose row has not been drawn has no entry, so
    // the group is tested before use.
    std::map<std::size_t, Group> drawnRows;
    /// The claim of each drawn row that was lost, by its place in the messages.
    std::map<std::size_t, gameUiMod::ClaimButton> claimControls;
    // Set as soon as the one-key claim is pressed; from then on each lost row is drawn with its
    // stamp.
    bool isAllClaimed = false;
    Text arrowCount;
    // Both buttons lie on the same spot, and `checkOneKey` shows one of them at a time.
    Widget<myWidget::Button> oneKey, oneKeyGrey;
};

void VisitView::build() {
    const auto panel = tabPanel::createTabPanelNew(
        root, {.board = {.style = 2,
                         .sTitle = "来访消息",
                         .isNotBottom = false,
                         .closeListener = guard([this] {
                             // The controls may have gone, and either the function or the notice
                             // board may be unset, so each is tested. The root goes last, as the
                             // steps before it reach the scene through this view.
                             const ControlG* control = scene.controlG() ? &*scene.controlG() : nullptr;
                             if (control && control->createWiningView) control->createWiningView();
                             if (control && control->gBillBoard) control->gBillBoard->refreshBottomNotice();
                             root.remove();
                         })},
               .tabCfg = {"防守消息"}});
    const Rect area = panel->tabPanelGroup->getTabContent(0) ? panel->area : panel->area;
    panel->tabPanelGroup->addCreateFunc(1, [this, area](Group page) {
        ui::drawTableList({.parent = page,
                           .left = area.left(),
                           .top = area.top(),
                           .width = area.width,
                           .height = area.height,
                           .totalMember = static_cast<int>(messages.size()),
                           .rowHeight = 230,
                           .drawViewG = [this](int index) { return drawRow(index); },
                           .isMsg = "圣上，暂无防守信息"});
    });
    // The tab's builder has to be registered before the tab is shown, as it is what fills the
    // page.
    panel->tabPanelGroup->showTabContent(1);
    const Rect bottom = panel->bottomArea;
    arrowCount = uiMod::newText(panel->bottomBox, {.size = 26})
                     .anchor(0, 0.5)
                     .at(bottom.left() + 30, bottom.y + bottom.height / 2);
    showArrows();
    const Point place{bottom.right() - 120, bottom.y + bottom.height / 2};
    oneKey = myWidget::newButton(panel->bottomBox,
                                 {.normal = 17, .label = {"一键领取"}, .onRelease = guard([this] { claimAll(); })})
                 .at(place);
    // The grey twin has no release handler, so it stands in for the button without starting a
    // claim.
    oneKeyGrey = myWidget::newButton(panel->bottomBox, {.normal = 17, .label = {"一键领取"}, .isGray = true}).at(place);
    // Has to follow the creation of both buttons, since it sets the visibility of each.
    checkOneKey();
}

// Shows 0 while the player's own data is absent.
void VisitView::showArrows() {
    arrowCount.setText(text::cat("我的弓箭数量: ", scene.dataT().my ? scene.dataT().my->arrowNum : 0));
}

bool VisitView::anyClaimable() const {
    return std::any_of(claimable.begin(), claimable.end(), [](bool is) { return is; });
}

void VisitView::checkOneKey() {
    // `isAllClaimed` turns the button grey at once, even before `claimAll` has cleared the single
    // flags.
    const bool canClaim = !isAllClaimed && anyClaimable();
    oneKey.setVisible(canClaim);
    oneKeyGrey.setVisible(!canClaim);
}

Object VisitView::drawRow(int index) {
    const auto at = static_cast<std::size_t>(index - 1);
    const DefendMessage& message = messages[at];
    const Group row = display::newGroup();
    // A row that is drawn again replaces its old entry, so a later claim animates the one on
    // screen.
    drawnRows[at] = row;
    const Image circle = imgMod::newImage(row, "assets/unpack/other/circle_new.png").at(50, 40);
    uiMod::newText(row, {.text = text::cat(index), .size = 24}).at(circle.position());
    gameUiMod::createAreaTypeText(row, {.areaNum = message.areaId}).anchor(0, 0.5).at(90, 40);
    uiMod::newText(row, {.text = message.visitorName, .size = 26, .color = "newColor2"}).anchor(0, 0.5).at(260, 40);
    uiMod::newText(
        row, {.text = message.daysAgo == 0 ? std::string("今天") : text::cat(message.daysAgo, "天前"), .size = 24})
        .anchor(1, 0.5)
        .at(640, 40);
    uiMod::createLine(row, {.width = 600}).at(340, 70);
    uiMod::newText(row, {.text = accountOf(message), .size = 24, .width = 570}).anchor(0, 0).at(40, 84);
    const bool isLost = message.outcome == 1;
    uiMod::newText(row, {.text = isLost ? "对战信息：战斗失败,弓箭+1" : "对战信息：战斗胜利！",
                         .size = 24,
                         .color = isLost ? "newColor11" : "newColor7"})
        .anchor(0, 0.5)
        .at(40, 190);
    // A won defence brings no arrow, so its row ends here and gets no entry in `claimControls`.
    if (!isLost) return row;
    // A row is stamped if the message came as claimed, if it was claimed singly in this view, or
    // if the one-key claim was pressed. The first alone would lose the stamp when a row is drawn
    // again after a claim.
    const bool isStamped = isAllClaimed || claimedHere[at] || message.isClaimed;
    const auto control = gameUiMod::newClaimButton(
        row, visitClaimPlace, {.normal = 17, .label = {"领 取"}, .onRelease = guard([this, at] { claim(at); })},
        isStamped);
    control.stamp.at(visitStampPlace);
    claimControls[at] = control;
    return row;
}

void VisitView::claim(std::size_t index) {
    // The flags and the stamp wait for the reply, so a claim without one leaves the row as it was.
    // `index` is the place in `messages`, while the request carries the message's own id.
    scene.model().requireVisitReward(messages[index].id, {guard([this, index](Count received) {
                                         func::prompt(text::cat("恭喜圣上获得弓箭 X", received));
                                         showArrows();
                                         musicMod::playMusic("common", "upgrade");
                                         claimedHere[index] = true;
                                         claimable[index] = false;
                                         // Looks the row up when the reply comes, as it may have
                                         // been drawn again since the press.
                                         if (const Group row = valueOr(drawnRows, index); row) {
                                             arrowGain(row, 1);
                                             valueOr(claimControls, index).showClaimed();
                                         }
                                         checkOneKey();
                                     })});
}

// Goes through the messages before the request is sent, so the stamps and rising arrows appear at
// the press, while the prompt and the new total wait for the reply.
void VisitView::claimAll() {
    isAllClaimed = true;
    checkOneKey();
    for (std::size_t index = 0; index < messages.size(); ++index) {
        if (!claimable[index]) continue;
        // Cleared before the row is looked up, so messages that have not been drawn are settled
        // too; their rows get the stamp from `isAllClaimed` once drawn.
        claimable[index] = false;
        const Group row = valueOr(drawnRows, index);
        if (!row) continue;
        arrowGain(row, 1);
        valueOr(claimControls, index).showClaimed();
    }
    // Here 0 takes the place of a message id, and one request covers all the claims.
    scene.model().requireVisitReward(0, {guard([this](Count received) {
                                         musicMod::playMusic("common", "upgrade");
                                         func::prompt(text::cat("恭喜圣上获得弓箭 X", received));
                                         showArrows();
                                     })});
}

// ---- Notice board

/// The words of a notice, in the plain colour but for the count and the name of who ended the streak. The line at
/// the foot of the screen says more than a row of the list.
std::vector<ui::TextPiece> noticeWords(const Notice& notice, const std::string& plain, bool isBottomLine) {
    // A streak of 12 reads "皇太子实力超群，达成防守12连胜！" in the list. Every other kind is worded as a streak
    // that was ended, and needs the ender's area and name.
    if (notice.kind == NoticeKind::streakReached) {
        return {{"皇太子", plain},
                {isBottomLine ? "实力超群，成功抵御敌方挑战，达成防守" : "实力超群，达成防守", plain},
                {text::cat(notice.streak, "连胜！"), "newColor17"}};
    }
    return {{"皇太子", plain},
            {text::cat("技不如人，防守", notice.streak, "连胜被"), plain},
            {text::cat("(", func::createAreaTxt(notice.enderAreaId), ")", notice.enderName), "newColor17"},
            {"终结！", plain}};
}

// The foot line is drawn as rich text and the list rows as multiple text, so the same pieces are
// converted here instead of being worded twice.
Rich asRich(const std::vector<ui::TextPiece>& pieces) {
    Rich rich;
    for (const ui::TextPiece& piece : pieces) rich.push_back({.content = piece.text, .color = piece.color});
    return rich;
}

/// `owner` is the main or pre-fight view whose notice board the challenge came from; an accepted challenge takes
/// its place.
void openChallenge(DuelScene& scene, const Notice& notice, Group owner) {
    const DataT& data = scene.dataT();
    // A prince who is already out cannot take another challenge, so these tests come before the
    // box opens. With no enemy data there is nothing to hold him back.
    if (data.enemy && data.enemy->state == Engagement::challenging) return (void)func::prompt("太子正在挑战中...");
    if (data.enemy && data.enemy->state == Engagement::sortie) return (void)func::prompt("太子正在出使中...");
    const Count books = valueOr(gConfigure::treasure(), challengeBookId).number;
    const Group parent = scene.sceneGroup();
    // With 3 books the box shows "1/3" and offers confirm and cancel. With none it shows "1/0" in
    // another colour and a single button that leads to combining. The listener keeps the count by
    // value, so it acts on the number that the box shows.
    const auto box = popupMod::createPromptBox(
        {.parent = parent,
         .style = 4,
         .label = {"挑  战"},
         .height = 380,
         .container = {.rich = {{.content = "是否要消耗挑战书:"},
                                {.content = text::cat("1/", books), .color = books > 0 ? "newColor3" : "newColor11"}},
                       .offsetY = 60},
         .buttonType = books > 0 ? popupMod::Buttons::confirmAndCancel : popupMod::Buttons::confirm,
         .confirmLabel = {.text = books > 0 ? "" : "前往合成"},
         .okListener = [&scene, notice, books, parent, owner] {
             if (books <= 0) {
                 commonLayer::onCombineTreasure({challengeBookId});
                 return true;
             }
             // The reply may come after the scene has gone.
             scene.model().requireChallenge(
                 notice.holderAreaId, notice.holderUserId, {scene.guard([&scene, parent, owner](int fight) {
                     // A reply of 1 opens the pre-fight view, 0 says that the other prince has
                     // been dismissed, and any other value says that his streak has already ended.
                     if (fight == 1) {
                         owner.remove();
                         return scene.preFightView(true);
                     }
                     popupMod::alertView({.parent = parent,
                                          .lines = {fight == 0 ? "太子已被罢免！" : "太子连胜已被终结！"},
                                          .size = 26,
                                          .isGive = true});
                 })});
             return true;
         }});
    // The text already gives the number as "1/" and the count owned, so the icon leaves its own
    // out.
    headMod::newAwardItem(box->content, {.award = {2, challengeBookId, 0, 1}, .hideNumber = true}).at(0, -40);
}

/// A user id may come as a number or as its digits.
bool isPlayersId(const Json& userId) {
    const Count own = gConfigure::rank().userId;
    // Digits are compared as text, so "42" matches 42 but "042" does not. A value that is neither
    // a string nor a number belongs to nobody here.
    return userId.isString() ? userId.string() == text::cat(own) : userId.isNumber() && userId.count() == own;
}

// Draws one notice. `owner` is merely passed on to `openChallenge`, which removes it once a
// challenge is accepted.
Object noticeRow(DuelScene& scene, const Notice& notice, int index, double width, Group owner) {
    const Group row = display::newGroup();
    const Image circle = imgMod::newImage(row, "assets/unpack/other/circle_new.png").at(40, 36);
    uiMod::newText(row, {.text = text::cat(index), .size = 24}).at(circle.position());
    std::vector<Object> head{createAreaSmallG(row, isOurArea(notice.holderAreaId), notice.holderAreaId),
                             uiMod::newText(row, {.text = notice.holderName, .size = 28, .color = "newColor17"})};
    // Badge 1 takes title icon 7 and badge 2 takes 8; any other value leaves just the area and the
    // name in the heading.
    if (notice.titleBadge == 1 || notice.titleBadge == 2) {
        head.push_back(headMod::newTitleIcon(row, notice.titleBadge == 1 ? 7 : 8));
    }
    uiMod::layout(head, {.align = "left", .x = 80, .y = 36, .padding = 8});
    ui::createMultipleText(row, {.texts = noticeWords(notice, "newColor1", false), .width = 620, .size = 26})
        .at(30, 70);
    uiMod::newText(row,
                   {.text = text::cat("时间：", mappings::readText(notice.date), "  ", mappings::readText(notice.time)),
                    .size = 25,
                    .color = "newColor19"})
        .anchor(0, 0.5)
        .at(30, 180);
    // The user id alone does not settle it: a holder with the same id in another area counts as
    // someone else.
    const bool isOwn = isPlayersId(notice.holderUserId) && notice.holderAreaId == routeRtUtils::getCurAreaId();
    // Only a streak that was reached can be challenged, and not the player's own. A notice of an
    // ended streak has no button.
    if (notice.kind == NoticeKind::streakReached && !isOwn) {
        myWidget::newButton(row, {.normal = 17,
                                  .label = {"挑  战"},
                                  .onRelease = [&scene, notice, owner] { openChallenge(scene, notice, owner); }})
            .at(width - 110, 170);
    }
    return row;
}

}

Group createRankView(Group parent, const std::vector<Board>& data) {
    const auto panel = tabPanel::createTabPanelNew(parent, {.board = {.style = 2, .sTitle = "排行榜"},
                                                            .tabCfg = {"进攻连胜", "防守连胜", "历史连胜"},
                                                            .isAutoClean = true});
    const Rect area = panel->area;
    for (int tab = 1; tab <= 3; ++tab) {
        // If fewer than three boards came, the tabs left over get an empty one, so their lists
        // have no rows. The board is copied because the page builder may run after `data` has
        // gone.
        const Board board = tab <= static_cast<int>(data.size()) ? data[tab - 1] : Board{};
        panel->tabPanelGroup->addCreateFunc(
            tab, [board, area, tab](Group page) { addBoardPage(page, area, board, boardTabs[tab - 1]); });
    }
    panel->tabPanelGroup->showTabContent(1);
    return panel;
}

// Does nothing without a scene group, as the view would have no parent. The messages are moved on
// into the view, which keeps them.
void createVisitView(DuelScene& scene, std::vector<DefendMessage> data) {
    if (!scene.sceneGroup()) return;
    makeView<VisitView>(scene.sceneGroup(), scene, std::move(data))->build();
}

// Gives the notice board two builders: one for the single line at the foot, from the notice
// already held, and one for the full list, which is requested each time the board calls for it.
// `parent` is also the owner that an accepted challenge removes.
void createBillboard(DuelScene& scene, Group parent) {
    const auto board = gameUiMod::createBillboard(
        parent,
        {.style = 2,
         .onBottomNotice =
             [&scene](Group line) {
                 // The line stays empty if the notice status is 1 or if there is no notice to
                 // show.
                 if (scene.model().judgeNoticeStatus() == 1 || !scene.dataT().notice) return;
                 const Notice& notice = *scene.dataT().notice;
                 std::vector<Object> parts{
                     createAreaSmallG(line, isOurArea(notice.holderAreaId), notice.holderAreaId),
                     uiMod::newText(line, {.text = notice.holderName, .size = 24, .color = "newColor2"}),
                     uiMod::richText(line, asRich(noticeWords(notice, "newColor6", true)), {.size = 24})};
                 uiMod::layout(parts, {.align = "left", .padding = 6});
             },
         .onExpand =
             [&scene, owner = parent](Group page, Size size) {
                 scene.model().requireNoticeDetail({[&scene, page, size, owner](const std::vector<Notice>& all) {
                     // The page may have gone by the time the reply comes, for instance when the
                     // board was folded in between.
                     if (!page) return;
                     // The reply is read-only and sorting works in place, so the notices are
                     // copied first. The copy is shared with the row callback, which goes on
                     // needing it after this one returns.
                     auto notices = std::make_shared<std::vector<Notice>>(all);
                     sortNoticeItem(*notices);
                     // The strip is taken from the height as well as added to the top: on a sheet
                     // 600 high the list runs from 56 for 544 and ends at its foot.
                     ui::drawTableList({.parent = page,
                                        .left = 0,
                                        .top = collapseStrip,
                                        .width = size.width,
                                        .height = size.height - collapseStrip,
                                        .totalMember = static_cast<int>(notices->size()),
                                        .rowHeight = 210,
                                        .drawViewG = [&scene, notices, size, owner](int index) {
                                            return noticeRow(scene, (*notices)[index - 1], index, size.width, owner);
                                        }});
                 }});
             }});
    // Kept with the controls so that closing the defence messages can refresh the foot line.
    if (scene.controlG()) scene.controlG()->gBillBoard = board;
}

}

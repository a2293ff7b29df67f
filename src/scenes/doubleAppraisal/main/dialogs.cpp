/*
 * Builds the hub's pop-ups on createPromptBox and returns each box to the caller. Nothing is sent
 * from here: a confirm or row button goes through delegate.callAction to the hub's Action with
 * what was typed or picked. Listeners are passed in when a box is created, while the controls go
 * onto box->content afterwards, so the two meet in shared_ptr holders filled in later. The two
 * list views share playerRow and draw rows by a 1-based index from lists copied into their
 * callbacks, so the caller's vectors need not outlive the call.
 */
#include "scenes/doubleAppraisal/main/dialogs.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/ui/lists.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace doubleAppraisal {
namespace {

using popupMod::Buttons;

constexpr char goldIcon[] = "assets/unpack/icon/prop_small/gold.png";
constexpr char rulesBox[] = "assets/unpack/box_draw/common_box_xi1.png";
// How far the rename box rises while its field is being edited; the same amount is added back when
// editing ends.
constexpr double raisedWhileEditing = 200;
constexpr double rowWidth = 527, rowHeight = 152;
// Two separate scales that share a number: valid is compared with an Invitation's state, inTeam
// with a Friend's.
constexpr int valid = 1, inTeam = 1;

const std::vector<std::string> teamRules = {"1. 队伍创建后无法解散或退出", "2. 队伍成员加入队伍后无法踢出",
                                            "3. 开启自由入队则任何人都可加入队伍", "4. 队伍最多2人"};
constexpr char poolRule[] = "5. 可以和匹配池内相同个人组的玩家组队";

// Shows a guide box with one line of text. The group is shifted by minus screenMW and screenMH, so
// a point at (screenMW, screenMH) inside it lands at (0, y) of the parent; y is thus an offset
// from the parent's own origin.
Group guideNote(Group parent, const std::string& text, double y, double scale = 1) {
    Group note = display::newGroup(parent).at(-screenMW(), -screenMH() + y);
    gameUiMod::showGuideBox(note, {.normal = 2, .label = {text}}).setScale(scale);
    return note;
}

/// A row of a list of players: frame, head, three lines and a button.
Group playerRow(const std::string& frame, int headId, int headWearId, const std::vector<std::string>& lines) {
    // Has no parent yet, because the row is returned to the scroll list's draw callback; the
    // caller adds its own button first.
    Group row = display::newGroup();
    imgMod::newImage(row, frame).anchor(0, 0).setSize({rowWidth, rowHeight});
    headMod::createRoleHeadWithBox(row, {.headId = headId, .headWearId = headWearId})
        .setScale(0.8)
        .at(80, rowHeight / 2);
    // Lines are 36 apart from y 40, so three lines sit at 40, 76 and 112 inside the 152 high
    // frame, the middle one level with the head.
    for (double y = 40; const std::string& line : lines) {
        uiMod::newText(row, {line, 22, "newColor1"}).setAnchorX(0).at(150, y);
        y += 36;
    }
    return row;
}

}

Widget<popupMod::PromptBox> createTeamView(Group parent, Delegate<Action> delegate, bool isPool, Fn<void()> onCreated) {
    // The confirm listener is built before the text field exists, so it holds this shared slot,
    // and the slot is filled once box->content can carry the field.
    auto field = std::make_shared<TextField>();
    // Starts as false to match a check box nobody has touched; the check box writes it and the
    // confirm listener reads it.
    auto isFree = std::make_shared<bool>(false);
    auto box = popupMod::createPromptBox({.parent = parent,
                                          .label = {"创建队伍"},
                                          .height = 550,
                                          .buttonType = Buttons::confirmAndCancel,
                                          .okListener = [delegate, field, isFree, onCreated] {
                                              // Both values are read at the moment of the press,
                                              // so the last edit counts. The flag goes out as 1
                                              // for free joining and 0 otherwise, the form that
                                              // the model sends as freeJoinState.
                                              delegate.callAction(&Action::createTeam, field->text(), *isFree ? 1 : 0,
                                                                  onCreated);
                                          }});
    const Group content = box->content;
    uiMod::newText(content, {"队伍名称：", 24, "newColor1"}).setAnchorX(1).at(-150, -170);
    gameUiMod::createInputBox(content, 6, 364, 47).at(40, -170);
    *field = myWidget::newTextField(content, {.width = 340, .height = 44, .holder = "队名最长五个字"}).at(40, -170);

    // A copy, so that the pool's extra rule is not added to the shared list and repeated at the
    // next opening.
    std::vector<std::string> rules = teamRules;
    if (isPool) rules.emplace_back(poolRule);
    // Forty for each rule plus 20 of margin. Four rules give 180, so the panel runs from -130 to
    // 50; the pool's fifth rule gives 220 and an end at 90.
    const double rulesHeight = 40.0 * static_cast<double>(rules.size()) + 20;
    imgMod::newImage(content, rulesBox).setSize({520, rulesHeight}).anchor(0.5, 0).at(0, -130);
    // The step of 40 must match the one in rulesHeight, or the lines would outgrow the panel.
    for (double y = -110; const std::string& line : rules) {
        uiMod::newText(content, {line, 22, "newColor4"}).setAnchorX(0).at(-240, y + 10);
        y += 40;
    }
    // Follows the panel's lower edge, which is at rulesHeight - 130, and stays 30 below it: y is
    // 80 with four rules and 120 with five.
    uiMod::newText(content, {"自由入队", 24, "newColor1"}).setAnchorX(1).at(-20, rulesHeight - 100);
    gameUiMod::createCheckBox(content, {.style = 2, .onCheck = [isFree](bool isSelected) { *isFree = isSelected; }})
        .at(20, rulesHeight - 100);
    return box;
}

Widget<popupMod::PromptBox> createModifyTeamNameView(Group parent, Delegate<Action> delegate, bool isModifyTeamName,
                                                     Count modifyTeamNameGold) {
    // Filled after the box is made, for the same reason as in createTeamView.
    auto field = std::make_shared<TextField>();
    auto box = popupMod::createPromptBox(
        {.parent = parent,
         .label = {"队伍名称"},
         .height = 400,
         .buttonType = Buttons::confirmAndCancel,
         .okListener = [delegate, field] { delegate.callAction(&Action::modifyTeamName, field->text()); }});
    const Group content = box->content;
    uiMod::newText(content, {"(不支持字符: \\、^、$、*、+、?、.等)", 22, "newColor3"}).at(0, -110);
    gameUiMod::createInputBox(content, 6, 400, 60).at(0, -50);
    // The editing callbacks move the whole box, not just its content. The moves are relative, so
    // each onBegan needs its onEnd for the box to come back to its place.
    const Group whole = box;
    *field = myWidget::newTextField(content,
                                    {.width = 380,
                                     .height = 56,
                                     .holder = "5个中文字内",
                                     .onBegan = [whole](const std::string&) { whole.moveBy(0, -raisedWhileEditing); },
                                     .onEnd = [whole](const std::string&) { whole.moveBy(0, raisedWhileEditing); }})
                 .at(0, -50);
    // The amount is turned into text once, at opening, and does not follow later changes of the
    // player's gold.
    const Rich gold = {{.imgPath = goldIcon}, {.content = " " + text::cat(roleRtUtils::getGoldNum())}};
    uiMod::richText(content, gold, {.size = 22}).anchor(0.5, 0.5).at(0, 20);
    // True means the free rename is already used, so the price is shown. This has to agree with
    // Model::request_modifyTeamName, which takes the gold under the same flag.
    if (isModifyTeamName) {
        const Rich cost = {{.content = "花费："}, {.imgPath = goldIcon}, {.content = text::cat(modifyTeamNameGold)}};
        uiMod::richText(content, cost, {.size = 22}).anchor(0.5, 0.5).at(0, 60);
    } else {
        uiMod::newText(content, {"*首次编辑队伍名称免费", 22, "newColor3"}).at(0, 60);
    }
    return box;
}

Widget<popupMod::PromptBox> createCheckJoinTeamView(Group parent, Delegate<Action> delegate, const std::string& name,
                                                    int areaId, const Json& teamId) {
    // The confirm listener has to remove the very box it is passed to, so it reaches it through
    // this holder, which is set right after creation.
    auto self = std::make_shared<Group>();
    auto box =
        popupMod::createPromptBox({.parent = parent,
                                   .label = {"提  示"},
                                   .container = {.rich = {{.content = "【" + func::createAreaTxt(areaId) + "】" + name},
                                                          {.yPadding = 8},
                                                          {.content = "邀请你加入"},
                                                          {.content = "【双人鉴宝】队伍", .color = "newColor3"}}},
                                   .buttonType = Buttons::confirmAndCancel,
                                   .confirmLabel = {.text = "同  意"},
                                   .cancelLabel = {.normal = 18, .text = "拒  绝"},
                                   .okListener = [delegate, teamId, self] {
                                       // The box goes away only when joinTeam calls the listener
                                       // back, not by this lambda at the press itself.
                                       delegate.callAction(&Action::joinTeam, teamId, [self] { self->remove(); });
                                   }});
    *self = box;
    return box;
}

Widget<popupMod::PromptBox> createInviteInfoView(Group parent, Delegate<Action> delegate,
                                                 const std::vector<Invitation>& invitations) {
    auto box = popupMod::createPromptBox({.parent = parent, .label = {"邀请信息"}, .height = 900});
    const Group whole = box;
    // The empty list is still drawn below with no members; the note is what tells the player that
    // nothing has come.
    if (invitations.empty()) guideNote(box->content, "暂无信息", 0);
    // Captures the invitations by value, because the list calls this for its rows with an index
    // that starts at 1, hence the subtraction.
    const auto addRow = [delegate, invitations, whole](int index) -> Object {
        const Invitation& entry = invitations[static_cast<std::size_t>(index - 1)];
        Group row =
            playerRow("assets/unpack/box_draw/lookfor_task_box.png", entry.headId, entry.headWearId,
                      {"【" + func::createAreaTxt(entry.areaId) + "】", "  " + entry.name, "  邀请您一同组队鉴宝！"});
        // Any state other than valid gives a grey button with the expired label; the row itself
        // stays in the list.
        const bool isValid = entry.state == valid;
        auto button = myWidget::newButton(row, {.label = {isValid ? "加入队伍" : "链接失效"},
                                                .width = 140,
                                                .height = 56,
                                                .isGray = !isValid,
                                                .onRelease = [delegate, entry, whole] {
                                                    // The list closes before the join question is asked,
                                                    // so the two boxes do not lie on top of each other.
                                                    // The name, area and team id come from the entry's
                                                    // own copy in the listener.
                                                    whole.remove();
                                                    delegate.callAction(&Action::showCheckJoinTeamView, entry.name,
                                                                        entry.areaId, entry.teamId);
                                                }});
        button.at(rowWidth - 85, rowHeight / 2);
        return row;
    };
    ui::drawScrollList({.parent = box->content,
                        .x = 0,
                        .top = -380,
                        .width = 550,
                        .height = 800,
                        .totalMember = static_cast<int>(invitations.size()),
                        .addY = 0,
                        .drawViewG = addRow});
    return box;
}

Widget<popupMod::PromptBox> createInviteView(Group parent, Delegate<Action> delegate, const Friends& friends) {
    auto box = popupMod::createPromptBox({.parent = parent, .label = {"邀 请"}, .height = 900});
    const Group whole = box, content = box->content;
    imgMod::newImage(content, "assets/unpack/box_draw/kuang_box6.png").setSize({543, 715}).at(0, 10);
    uiMod::newText(content, {"*确认邀请后，组队链接将发送至友邦聊天", 20, "newColor3"}).at(0, 395);
    auto tabs = tabPanel::createTabMenu(content, {.tabCfg = {"本服友邦", "跨服友邦"}, .x = -90, .y = -380});
    // One builder serves both tabs; it differs only in the page it draws on and the friends it is
    // given.
    const auto addList = [delegate, whole](Group page, const std::vector<Friend>& list) {
        if (list.empty()) guideNote(page, "圣上，暂无好友!", 0, 0.8);
        const auto addRow = [delegate, whole, list](int index) -> Object {
            const Friend& entry = list[static_cast<std::size_t>(index - 1)];
            Group row = playerRow("assets/unpack/box_draw/minister_box.png", entry.headId, entry.headWearId,
                                  {entry.name, "【" + func::createAreaTxt(entry.areaId) + "】"});
            // Only the state inTeam blocks an invitation; every other value shows the invite
            // label.
            const bool isFree = entry.state != inTeam;
            myWidget::newButton(row, {.label = {isFree ? "邀  请" : "已组队"},
                                      .width = 140,
                                      .height = 56,
                                      .isGray = !isFree,
                                      .onRelease =
                                          [delegate, whole, userId = entry.userId] {
                                              // The box is removed in the callback given to
                                              // invite, so it stays open for another try while
                                              // that callback has not run.
                                              delegate.callAction(&Action::invite, userId, 1,
                                                                  [whole] { whole.remove(); });
                                          }})
                .at(rowWidth - 85, rowHeight / 2);
            return row;
        };
        // Rows are placed 162 apart and are 152 high, which leaves a gap of 10 between frames.
        ui::drawScrollList({.parent = page,
                            .x = 0,
                            .top = -330,
                            .width = rowWidth,
                            .height = 680,
                            .totalMember = static_cast<int>(list.size()),
                            .rowHeight = 162,
                            .drawViewG = addRow});
    };
    // Each tab keeps its own copy of its list, since the page may be built after this function has
    // returned and friends is only a reference.
    tabs->addCreateFunc(1, [addList, list = friends.localFriend](Group page) { addList(page, list); });
    tabs->addCreateFunc(2, [addList, list = friends.crossFriend](Group page) { addList(page, list); });
    // Comes after both addCreateFunc calls, so that the first tab has its builder when it is
    // shown.
    tabs->showTabContent(1);
    return box;
}

Widget<popupMod::PromptBox> createCheckSingleView(Group parent, Delegate<Action> delegate) {
    // Needs no holder, as the listener reads nothing from the box; confirming goes straight to
    // enterGame.
    return popupMod::createPromptBox(
        {.parent = parent,
         .label = {"确认弹窗"},
         .height = 400,
         .container = {.rich = {{.content = "圣上是否确认开启单人闯关？"},
                                {.yPadding = 12},
                                {.content = "*队伍确认后，活动期间不可退出", .size = 22, .color = "newColor3"}}},
         .buttonType = Buttons::confirmAndCancel,
         .cancelLabel = {.normal = 18},
         .okListener = [delegate] { delegate.callAction(&Action::enterGame); }});
}

}

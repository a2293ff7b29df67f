/*
 * Holds the pop-up boxes of the team hub: the result of opening a stone, the join requests, the
 * own team, the teams to join and the form for a new team. The views with a box build it in their
 * own root through newBox, so closing the box also removes the view. They ask the hub through the
 * delegate and change their display in the success callback, not at the tap. The request box
 * reports on closing whether requests remain, and the team box receives such a flag with a new
 * list of teammates.
 */
#include "scenes/dragonVeinTeam/main/boxes.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "scenes/dragonVeinTeam/main/view.hpp"

namespace dragonVeinTeam {
namespace {

const std::string art = "assets/scene/dragonVein/dragonVein1/";
constexpr char appliedStamp[] = "assets/unpack/stamp/union_applyed.png";
constexpr char rowFrame[] = "assets/unpack/box_draw/lookfor_task_box.png";
// A pitch of 160 for rows 150 high leaves a gap of 10 between them.
constexpr double listBoxHeight = 900, listWidth = 560, rowPitch = 160, rowHeight = 150;
constexpr double stoneBoxHeight = 400;
// Sent to handleApply as its type.
constexpr int agree = 1, refuse = 2;
// The team table draws this many lines whatever the team's size, with one flag picture for each.
constexpr int places = 5;

/// The kit's note for an empty list, centred at `y` of a box's content.
Group emptyNoteAt(Group parent, const std::string& text, double y) {
    // The group is moved back by half a screen, so a point at the middle of the screen inside it
    // lands at x 0 and height y of the box. With a half height of 640 and y 300, the group stands
    // at -340 and its middle at 300.
    const Group note = display::newGroup(parent).at(-screenMW(), -screenMH() + y);
    gameUiMod::showGuideBox(note, {.normal = 2, .label = {text}});
    return note;
}

/// A box in the view's root that takes the view with it when it closes.
Widget<popupMod::PromptBox> newBox(Group root, popupMod::PromptBoxOptions options, Fn<void()> onClose = {}) {
    // The parent and close listener in the given options are overwritten, so a caller's own
    // closing step has to come in as onClose. It runs before the root is removed, while the view's
    // members can still be read.
    options.parent = root;
    options.closeListener = [root, onClose] {
        func::tryCall(onClose);
        root.remove();
    };
    return popupMod::createPromptBox(options);
}

std::string areaName(int areaId) { return "【" + func::createAreaTxt(areaId) + "】"; }

}

// ---- The stone

void createTreasureBoxView(Group parent, const StoneResult& result, int place, Fn<void()> maskListener) {
    // Without a type there is just the headline. With one, the crystal's picture is chosen by
    // place and type, and y moves from -60 to 40. The score line follows 90 below y, at 30 or 130,
    // and is left out when the score is not positive.
    auto box = gameUiMod::createCongratulationView(
        {.parent = parent, .height = stoneBoxHeight, .maskListener = std::move(maskListener)});
    const Group block = display::newGroup(box->getView());
    double y = -60;
    if (!result.type) {
        uiMod::newText(block, {"开启龙晶原石", 30, "newColor17"}).at(0, y);
    } else {
        uiMod::newText(block, {"开启龙晶原石获得" + result.name, 30, "newColor17"}).at(0, y);
        y += 100;
        imgMod::newImage(block, crystalImage(place, *result.type)).at(0, y);
    }
    if (result.personScore > 0)
        uiMod::newText(block, {"队伍积分+" + text::cat(result.personScore), 26, "newColor2"}).at(0, y + 90);
}

// The requests are taken by value and moved on, so the view owns the list it later shortens.
Ref<ApplyInfoView> createApplyInfoView(Group parent, Delegate<Action> delegate, std::vector<Applicant> applyList,
                                       Fn<void(bool)> onClose) {
    return makeView<ApplyInfoView>(parent, delegate, std::move(applyList), std::move(onClose));
}
Ref<TeamInfoView> createTeamInfoView(Group parent, Delegate<Action> delegate, TeamRecord record) {
    return makeView<TeamInfoView>(parent, delegate, std::move(record));
}
Ref<JoinTeamView> createJoinTeamView(Group parent, Delegate<Action> delegate, const std::vector<TeamEntry>& teamList) {
    return makeView<JoinTeamView>(parent, delegate, teamList);
}
Ref<CreateTeamView> createCreateTeamView(Group parent, Delegate<Action> delegate, bool isPool) {
    return makeView<CreateTeamView>(parent, delegate, isPool);
}

// ---- Join requests

ApplyInfoView::ApplyInfoView(Group parent, Delegate<Action> delegate, std::vector<Applicant> given,
                             Fn<void(bool)> onClose)
    : ActivityView(parent, delegate), applyList(std::move(given)) {
    // The list is tested when the box closes, not when it opens: with three requests, two of them
    // handled, onClose hears true, and with all three handled it hears false.
    auto box = newBox(root, {.style = 4, .label = {"申请信息"}, .height = listBoxHeight},
                      [this, onClose] { func::tryCall(onClose, !applyList.empty()); });
    const Rect room = box->room;
    emptyNote = emptyNoteAt(box->content, "暂无相关内容!", room.center().y);
    // Must come before the list is built, because addRow stores each row at its index in this
    // vector.
    rows.resize(applyList.size());
    list = ui::drawScrollList({.parent = box->content,
                               .x = 0,
                               .top = room.top() + 10,
                               .width = listWidth,
                               .height = room.height - 20,
                               .totalMember = static_cast<int>(applyList.size()),
                               .rowHeight = rowPitch,
                               .drawViewG = [this](int index) { return addRow(index); }});
    emptyNote.setVisible(applyList.empty());
}

// The index counts from 1. The applicant is copied, as applyList shrinks while other rows stay on
// screen.
Object ApplyInfoView::addRow(int index) {
    const Applicant applicant = applyList[static_cast<std::size_t>(index - 1)];
    Group row = display::newGroup();
    imgMod::newImage(row, rowFrame).anchor(0, 0).setSize({listWidth, rowHeight});
    headMod::createRoleHeadWithBox(row, {.headId = applicant.headId, .headWearId = applicant.headFrameId})
        .setScale(0.7)
        .at(75, rowHeight / 2);
    uiMod::newText(row, {applicant.name, 24, "newColor1"}).setAnchorX(0).at(150, rowHeight / 2 - 20);
    uiMod::newText(row, {"国力：" + numlib::formatYiWanNZNew(static_cast<double>(applicant.strength)), 22, "newColor2"})
        .setAnchorX(0)
        .at(150, rowHeight / 2 + 22);
    // The handler keeps the row object and the id, not the index. Once the first request is gone,
    // the second row has a new index, but its buttons still name the right applicant and find the
    // right row.
    const auto handle = [this, row, id = applicant.id](int type) {
        callAction(&Action::handleApply, id, type, guard([this, row] { removeRow(row); }));
    };
    myWidget::newButton(row, {.label = {"同 意"}, .width = 110, .height = 52, .onRelease = [handle] { handle(agree); }})
        .at(listWidth - 190, rowHeight / 2);
    myWidget::newButton(
        row, {.normal = 18, .label = {"拒 绝"}, .width = 110, .height = 52, .onRelease = [handle] { handle(refuse); }})
        .at(listWidth - 70, rowHeight / 2);
    rows[static_cast<std::size_t>(index - 1)] = row;
    return row;
}

/// The rows behind close up, each at its new place.
void ApplyInfoView::removeRow(Object row) {
    // A row that is no longer listed, as after a second reply for the same request, changes
    // nothing.
    const auto found = std::ranges::find(rows, row);
    if (found == rows.end()) return;
    // The offset is taken before the erase, which makes the iterator invalid. The same offset then
    // serves applyList, and the scroll list gets it plus 1: offset 2 removes row 3.
    const auto at = found - rows.begin();
    rows.erase(found);
    applyList.erase(applyList.begin() + at);
    list->removeRow(static_cast<int>(at) + 1);
    // The scroll range is set again from the shortened list, or it would keep the length from
    // before the removal.
    list->list->setScrollHeight(list->getScrollViewHeight());
    emptyNote.setVisible(applyList.empty());
}

// ---- The own team

TeamInfoView::TeamInfoView(Group parent, Delegate<Action> delegate, TeamRecord given)
    : ActivityView(parent, delegate), record(std::move(given)) {
    auto box = newBox(root, {.style = 4, .label = {"队伍信息"}, .height = 860});
    const Group content = box->content;
    const double top = box->room.top();
    // Created empty, like the total below: showMembers fills in both texts, so both and the table
    // group must exist before it is called.
    memberCount = uiMod::newText(content, {"", 24, "newColor1"}).setAnchorX(0).at(-270, top + 30);
    uiMod::newText(content, {areaName(record.areaId) + record.teamName, 24, "newColor2"})
        .setAnchorX(0)
        .at(-270, top + 70);
    imgMod::newImage(content, "assets/unpack/box_draw/classify_bg_box_new.png")
        .anchor(0.5, 0)
        .setSize({560, 440})
        .at(0, top + 100);
    imgMod::newImage(content, art + "table_head.png").setSize({560, 50}).at(0, top + 125);
    totalScore = uiMod::newText(content, {"", 24, "newColor7"}).at(0, top + 125);
    uiMod::newText(content, {"玩家名称", 22, "newColor3"}).at(-120, top + 175);
    uiMod::newText(content, {"积分", 22, "newColor3"}).at(180, top + 175);
    table = display::newGroup(content).at(0, top + 200);
    showMembers();
    // The five table lines end at 200 + 5 * 66 = 530 below the top, so the controls at 590 stand
    // clear of them.
    addCaptainControls(content, top + 590);
}

// Can be called again whenever the record changes: it clears the table and works out the total
// anew from the members' scores.
void TeamInfoView::showMembers() {
    table.removeChildren();
    Count total = 0;
    for (const Teammate& mate : record.teammateList) total += mate.score;
    memberCount.setText("队伍人数：" + text::cat(record.teammateList.size()) + "/" + text::cat(record.maxMate));
    totalScore.setText("队伍总积分：" + text::cat(total));
    constexpr double pitch = 66;
    for (int place = 1; place <= places; ++place) {
        // Line centres fall at 33, 99 and so on to 297, and each divider half a pitch lower, from
        // 66 to 330.
        const double y = (place - 0.5) * pitch;
        imgMod::newImage(table, art + "flag" + text::cat(place) + ".png").at(-240, y);
        // A place past the end of the list gives null and is drawn as an empty seat.
        if (const Teammate* mate = nth(record.teammateList, place)) {
            const std::string colour = mate->isMe.value_or(false) ? "newColor9" : "newColor4";
            const std::string captain = mate->isCaptain.value_or(false) ? "(队长)" : "";
            uiMod::newText(table, {mate->name + captain, 24, colour}).at(-120, y);
            uiMod::newText(table, {text::cat(mate->score), 24, colour}).at(180, y);
        } else {
            uiMod::newText(table, {"(空)", 24, "newColor4"}).at(-120, y).setAlpha(0.8);
        }
        imgMod::newImage(table, "assets/unpack/other_new/divide_line.png").setSize({540, 2}).at(0, y + pitch / 2);
    }
}

void TeamInfoView::addCaptainControls(Group content, double y) {
    const TimeType type = callAction(&Action::getIsActivityTime).type;
    // For anyone but the captain, and at other times than these two, nothing is added here, and
    // applyButton and freeJoinBox are not set by this method.
    if (!callAction(&Action::getIsCaptain) || (type != TimeType::outsideDaily && type != TimeType::running)) return;
    applyButton = myWidget::newButton(content, {.label = {"申请信息"}, .tRedCfg = {.offsetX = 8, .offsetY = 8}});
    applyButton.at(-150, y);
    applyButton->setRoundNum(record.isHasApply.value_or(false));
    applyButton->setOnRelease([this] {
        // Joins accepted in the request box change the team, so the callback brings the list of
        // teammates along with the flag. The record is updated first because showMembers draws
        // from it.
        callAction(&Action::enterApplyInfo, guard([this](bool isHasApply, const std::vector<Teammate>& teammateList) {
            record.isHasApply = isHasApply;
            record.teammateList = teammateList;
            showMembers();
            applyButton->setRoundNum(isHasApply);
        }));
    });
    uiMod::newText(content, {"自由入队", 24, "newColor1"}).setAnchorX(1).at(130, y);
    freeJoinBox = gameUiMod::createCheckBox(
        content, {.style = 2, .isSelected = record.isFreeJoin.value_or(false), .onRelease = [this] {
                      // The request carries no value, so the new state is worked out here by
                      // turning the recorded one round, and only on success. A missing value
                      // counts as off and becomes on.
                      callAction(&Action::setFreeJoin, guard([this] {
                          record.isFreeJoin = !record.isFreeJoin.value_or(false);
                          freeJoinBox->setSelected(*record.isFreeJoin);
                      }));
                  }});
    freeJoinBox.at(170, y);
}

// ---- Teams to join

JoinTeamView::JoinTeamView(Group parent, Delegate<Action> delegate, const std::vector<TeamEntry>& teamList)
    : ActivityView(parent, delegate) {
    // With no team to join, the box has no button for a random one and shows the note instead.
    const bool hasTeams = !teamList.empty();
    auto box =
        newBox(root, {.style = 4,
                      .label = {"加入队伍"},
                      .height = listBoxHeight,
                      .buttonType = hasTeams ? popupMod::Buttons::confirm : popupMod::Buttons::none,
                      .confirmLabel = {.text = "随机加入"},
                      .okListener = [this] {
                          // An empty id asks for a random team instead of a chosen one. This
                          // callback removes the view only when it reports a join, so a failed try
                          // leaves the list open.
                          callAction(&Action::applyTeam, std::optional<Count>(), guard([this](bool isJoinSuccess) {
                              if (isJoinSuccess) root.remove();
                          }));
                          return false;
                      }});
    const Rect room = box->room;
    if (!hasTeams) emptyNoteAt(box->content, "圣上，无可加入队伍", room.center().y);
    // The row callback captures a copy of the teams, since the parameter is a reference that need
    // not outlive the constructor.
    ui::drawScrollList({.parent = box->content,
                        .x = 0,
                        .top = room.top() + 10,
                        .width = listWidth,
                        .height = room.height - 20,
                        .totalMember = static_cast<int>(teamList.size()),
                        .rowHeight = rowPitch,
                        .drawViewG = [this, teamList](int index) { return addRow(teamList[index - 1]); }});
}

Object JoinTeamView::addRow(const TeamEntry& team) {
    Group row = display::newGroup();
    imgMod::newImage(row, rowFrame).anchor(0, 0).setSize({listWidth, rowHeight});
    imgMod::newImage(row, art + "title_bar.png").setSize({listWidth - 20, 36}).at(listWidth / 2, 24);
    uiMod::newText(row, {areaName(team.areaId) + " " + team.teamName, 22, "newColor2"}).at(listWidth / 2, 24);
    headMod::createRoleHeadWithBox(row, {.headId = team.headId, .headWearId = team.headFrameId})
        .setScale(0.8)
        .at(70, 95);
    uiMod::newText(row, {"队长：" + team.name, 22, "newColor1"}).setAnchorX(0).at(140, 78);
    uiMod::newText(row, {"人数：" + text::cat(team.curMate) + "/" + text::cat(team.maxMate), 22, "newColor1"})
        .setAnchorX(0)
        .at(140, 114);
    const Image stamp = imgMod::newImage(row, appliedStamp).at(listWidth - 90, 95);
    auto button = myWidget::newButton(row, {.label = {"申请加入"}, .width = 150, .height = 56});
    button.at(listWidth - 90, 95);
    // The stamp and the button share one spot, and this keeps exactly one of them visible.
    const auto showApplied = [stamp, button](bool isApplied) {
        stamp.setVisible(isApplied);
        button.setVisible(!isApplied);
    };
    showApplied(team.isApply.value_or(false));
    button->setOnRelease([this, id = team.id, showApplied] {
        callAction(&Action::applyTeam, std::optional<Count>(id), guard([this, showApplied](bool isJoinSuccess) {
            // Being taken in at once ends the view. Otherwise the request is treated as pending,
            // and the row swaps its button for the stamp.
            if (isJoinSuccess) return root.remove();
            showApplied(true);
        }));
    });
    return row;
}

// ---- A new team

CreateTeamView::CreateTeamView(Group parent, Delegate<Action> delegate, bool isPool) : ActivityView(parent, delegate) {
    // The confirm listener is built before the field, which needs the finished box to stand in.
    // The shared holder lets it read the text typed by the time it is pressed.
    auto field = std::make_shared<TextField>();
    auto box = newBox(root, {.style = 4,
                             .label = {"创建队伍"},
                             .height = 760,
                             .buttonType = popupMod::Buttons::confirmAndCancel,
                             .okListener = [this, field] {
                                 // As typed: the server checks the name.
                                 callAction(&Action::createTeam, field->text(), isFreeJoin);
                             }});
    const Group content = box->content;
    const double top = box->room.top();
    uiMod::newText(content, {"队伍名称：", 24, "newColor1"}).setAnchorX(0).at(-260, top + 40);
    gameUiMod::createInputBox(content, 6, 300).at(70, top + 40);
    *field = myWidget::newTextField(content, {.width = 280, .holder = "队名最长六个字"});
    field->at(70, top + 40);
    imgMod::newImage(content, "assets/unpack/box_draw/classify_bg_box_new.png")
        .anchor(0.5, 0)
        .setSize({540, 330})
        .at(0, top + 90);
    uiMod::newText(content, {"活动规则", 26, "newColor7"}).at(0, top + 120);
    // Only the last rule depends on isPool: it says whether team mates may come from the matching
    // pool or from the same server alone.
    const std::vector<std::string> lines = {
        "1. 队伍创建后无法解散或退出", "2. 队伍成员加入队伍后无法踢出", "3. 开启自由入队则任何人都可加入队伍",
        "4. 一个队伍最多5人",
        isPool ? "5. 可以和匹配池内相同个人组的玩家组队" : "5. 仅可同服玩家进行组队，不可跨服组队"};
    // The five lines stand at 170 to 370 below the top in steps of 50, inside the frame that runs
    // from 90 to 420.
    for (double y = top + 170; const std::string& line : lines) {
        uiMod::newText(content, {line, 22, "newColor1"}).setAnchorX(0).at(-250, y);
        y += 50;
    }
    uiMod::newText(content, {"自由入队", 24, "newColor1"}).setAnchorX(1).at(30, top + 460);
    // Ticking sends nothing; it sets the member that the confirm listener passes to createTeam, so
    // the last state before confirming counts.
    gameUiMod::createCheckBox(content, {.style = 2, .onCheck = [this](bool isSelected) { isFreeJoin = isSelected; }})
        .at(70, top + 460);
}

}

/*
 * Builds two prompt boxes and the views inside them, one for inviting teammates and handling join
 * requests, the other for picking a team. A view reads its rows from the JSON record it was given,
 * draws them through a scroll list and sends presses to the delegate. The callbacks it passes
 * along then change a row, a button or the countdown, or remove the box. Closing either box asks
 * the delegate for the team list again, with a number that tells which box it was.
 */
#include "scenes/doubleAppraisal/component/teamDialogs.hpp"

#include "engine/core/timer.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "modules/system/timeMod.hpp"

namespace doubleAppraisal {
namespace {

constexpr double boxHeight = 900;
// A row and its gap take 140 units. The friend and team lists pass the gap as addY, while the
// request list passes the sum as its rowHeight.
constexpr double listWidth = 540, rowHeight = 130, rowGap = 10;
constexpr double headScale = 0.7;
// In milliseconds, so the countdown is redrawn twice a second and lags the clock by half a second
// at the most.
constexpr Millis coolDownTick = 500;
constexpr int freeJoin = 1, hasUnion = 1;
constexpr int agree = 1, reject = 0;
// Sent with queryTeamList when a box closes: 2 from the team information box, 1 from the team
// list.
constexpr int tipsOnTeamInfo = 2, tipsOnTeamList = 1;
constexpr char invitedStamp[] = "assets/unpack/stamp/invied.png";
constexpr char appliedStamp[] = "assets/unpack/stamp/union_applyed.png";
constexpr char freeJoinMark[] = "assets/unpack/text/random.png";
constexpr char rowFrame[] = "assets/unpack/box_draw/lookfor_task_box.png";

/// A note of the kit's guide box, centred at that point of the box.
Group guideNote(Group parent, const std::string& text, double y) {
    // The shift by screenMW and screenMH cancels the guide box's own placing around the screen's
    // middle, which leaves the note at x 0 and the given y.
    Group note = display::newGroup(parent).at(-screenMW(), -screenMH() + y);
    gameUiMod::showGuideBox(note, {.normal = 2, .label = {text}});
    return note;
}

/// A row's frame with the portrait at its left; gives the row.
Group newRow(const Json& entry) {
    // The row has no parent here. The drawViewG callbacks return it, and the scroll list puts it
    // in place.
    Group row = display::newGroup();
    imgMod::newImage(row, rowFrame).anchor(0, 0).setSize({listWidth, rowHeight});
    headMod::createRoleHeadWithBox(
        row, {.headId = entry["headId"].integer(1001), .headWearId = entry["headFrameId"].integer()})
        .setScale(headScale)
        .at(70, rowHeight / 2);
    return row;
}

// Two tabs over one record. The view keeps its own copy of the record, because the invitation's
// end time is written back into it and read again by the countdown.
class FormTeamInfo : public View {
public:
    FormTeamInfo(Group parent, Delegate<TeamAction> delegate, FormTeamInfoParams params, Group box)
        : View(parent), delegate(delegate), data(std::move(params.data)), box(box) {
        tabs = tabPanel::createTabMenu(root, {.tabCfg = {"邀请队友", "申请入队"}, .x = -90, .y = -360});
        // Both page builders are registered before a tab is shown, so that the chosen page has one
        // to draw it.
        tabs->addCreateFunc(1, [this](Group page) { addInviteTab(page); });
        tabs->addCreateFunc(2, [this](Group page) { addApplyTab(page); });
        // An index other than 2 opens the first tab, so 0 or 3 does the same as 1. Only
        // params.data was moved from above, so tabIndex can still be read here.
        tabs->showTabContent(params.tabIndex == 2 ? 2 : 1);
    }

private:
    void addInviteTab(Group page) {
        // The row callback below captures this list by value, because rows may be drawn after this
        // method has returned.
        const Json friends = data["friendList"];
        if (friends.size() == 0) guideNote(page, "圣上暂无本服友邦", -60);
        ui::drawScrollList({.parent = page,
                            .x = 0,
                            .top = -310,
                            .width = listWidth,
                            .height = 520,
                            .totalMember = static_cast<int>(friends.size()),
                            .addY = rowGap,
                            .drawViewG = [this, friends](int index) { return friendRow(friends.nth(index)); }});
        inviteButton = myWidget::newButton(page, {.label = {"邀请盟友"}, .onRelease = [this] { inviteUnion(); }});
        inviteButton.at(0, 270);
        coolDown = uiMod::newText(page, {"", 22, "newColor7"}).at(0, 320);
        uiMod::newText(page, {"*邀请盟友，组队链接将发送至联盟聊天", 20, "newColor3"}).at(0, 360);
        // Comes last, because it writes to both the button and the countdown text made above.
        showCoolDown();
    }

    // Gives one friend's row in one of its forms. State 1 shows only the "已组队" label. Otherwise
    // inviteState 1 shows the stamp, 0 shows the invite button, and another value, such as 2,
    // leaves just the portrait and the name.
    Object friendRow(const Json& entry) {
        Group row = newRow(entry);
        uiMod::newText(row, {entry["name"].string(), 24, "newColor1"}).setAnchorX(0).at(130, rowHeight / 2);
        const int state = entry["state"].integer(), inviteState = entry["inviteState"].integer();
        if (state == 1) {
            uiMod::newText(row, {"已组队", 24, "newColor2"}).at(listWidth - 90, rowHeight / 2);
            return row;
        }
        // Made even when it starts hidden, so that the callback of the button can show it without
        // drawing the row again.
        const Image stamp = imgMod::newImage(row, invitedStamp).at(listWidth - 90, rowHeight / 2);
        stamp.setVisible(inviteState == 1);
        if (inviteState != 0) return row;
        auto button = myWidget::newButton(row, {.label = {"邀 请"}, .width = 150, .height = 56});
        button.at(listWidth - 90, rowHeight / 2);
        // The button gives way to the stamp only in the callback. Until that is called the row
        // stays as it was and can be pressed again.
        button->setOnRelease([this, userId = entry["userId"], button = button, stamp] {
            delegate.callAction(&TeamAction::invite, userId, 1, guard([button, stamp] {
                button.setVisible(false);
                stamp.setVisible(true);
            }));
        });
        return row;
    }

    void inviteUnion() {
        delegate.callAction(&TeamAction::inviteUnionMember, guard([this](UnixStamp endTime) {
            // Stored before showCoolDown runs, which takes the end time from the record and not
            // from an argument.
            data.edit("union").set("unionInviteEndTime", endTime.seconds);
            inviteButton->setIsGray(true, true);
            showCoolDown();
        }));
    }

    // Brings the button and the text in line with the record. It runs when the tab is built and
    // again after each union invitation.
    void showCoolDown() {
        // Stops the countdown of an earlier call, so that two timers never write to the same text.
        countdown.cancel();
        const Json& union_ = data["union"];
        // Without a union there is nobody to invite: the text is emptied, the button stays grey
        // and no timer starts.
        if (union_["hasUnion"].integer() != hasUnion) {
            coolDown.setText("");
            inviteButton->setIsGray(true, true);
            return;
        }
        const UnixStamp endTime{union_["unionInviteEndTime"].count()};
        // Runs once directly and then on each tick. With 65 seconds left it shows the formatted
        // time and greys the button; at 0 or below it empties the text, frees the button and stops
        // the timer.
        const auto redraw = [this, endTime] {
            const Count left = endTime - timeMod::getTime();
            coolDown.setText(left > 0 ? timelib::formatTime(left) : "");
            inviteButton->setIsGray(left > 0, true);
            if (left <= 0) countdown.cancel();
        };
        // The first drawing does not wait for the timer, whose first tick comes half a second
        // later.
        redraw();
        // An end time already past needs no timer, as the redraw above has freed the button.
        if (endTime > timeMod::getTime()) countdown = timer::every(coolDown, coolDownTick, redraw);
    }

    void addApplyTab(Group page) {
        // Kept as a member and not as a local, because removeRow shortens it and rows drawn later
        // must read the shortened list.
        applicants = data["applyList"];
        emptyApply = guideNote(page, "暂无组队申请", -60);
        // The note is made even when there are requests, since the list can become empty while the
        // box is open. removeRow then only has to show it.
        emptyApply.setVisible(applicants.size() == 0);
        applyList = ui::drawScrollList({.parent = page,
                                        .x = 0,
                                        .top = -310,
                                        .width = listWidth,
                                        .height = 560,
                                        .totalMember = static_cast<int>(applicants.size()),
                                        .rowHeight = rowHeight + rowGap,
                                        .drawViewG = [this](int index) { return applyRow(index); }});
        uiMod::newText(page, {"自由入队", 24, "newColor1"}).setAnchorX(1).at(0, 330);
        freeJoinBox = gameUiMod::createCheckBox(
            page, {.isSelected = data["freeJoinState"].integer() == freeJoin, .onRelease = [this] { flipFreeJoin(); }});
        freeJoinBox.at(40, 330);
    }

    // The index counts from 1, as the list numbers its rows.
    Object applyRow(int index) {
        const Json entry = applicants.nth(index);
        Group row = newRow(entry);
        uiMod::newText(row, {entry["name"].string(), 24, "newColor1"}).setAnchorX(0).at(130, rowHeight / 2 - 18);
        uiMod::newText(row, {"【" + entry["area"].string() + "】", 20, "newColor2"})
            .setAnchorX(0)
            .at(130, rowHeight / 2 + 20);
        // Holds the row itself and not its index, because indexes shift: once row 2 is gone, the
        // former row 3 is number 2, and a stored 3 would point at its neighbour.
        const auto deal = [this, row, userId = entry["userId"]](int result) {
            delegate.callAction(&TeamAction::dealApply, userId, result, guard([this, row, result] {
                // An accepted request asks for a fresh team list and closes the box, so the row
                // needs no removal. A refused one takes away just its row and leaves the box open
                // for the others.
                if (result == agree) {
                    delegate.callAction(&TeamAction::refreshTeamList);
                    return box.remove();
                }
                removeRow(row);
            }));
        };
        myWidget::newButton(row, {.label = {"同 意"}, .width = 110, .height = 52, .onRelease = [deal] { deal(agree); }})
            .at(listWidth - 190, rowHeight / 2);
        myWidget::newButton(
            row, {.normal = 18, .label = {"拒 绝"}, .width = 110, .height = 52, .onRelease = [deal] { deal(reject); }})
            .at(listWidth - 70, rowHeight / 2);
        return row;
    }

    /// The rows behind move up one place, and the list ends below the last of them.
    void removeRow(Object row) {
        // A reference and not a copy, so the emptiness test at the end sees the list after the
        // removal. The map runs from row number to drawn row.
        const std::map<int, Object>& rows = applyList->tItems;
        const auto found = std::ranges::find_if(rows, [&](const auto& entry) { return entry.second == row; });
        // A row that is no longer in the list, as when a second answer arrives for it, changes
        // nothing. Without this test a neighbour's entry could be erased.
        if (found == rows.end()) return;
        // The rows not made yet are drawn from the applicants by their new numbers.
        const int index = found->first;
        // Row numbers start at 1 and items at 0: with three applicants, row 3 erases item 2. The
        // bound keeps the erase within the array.
        if (applicants.isArray() && index <= std::ssize(applicants)) {
            applicants.editItems().erase(applicants.editItems().begin() + (index - 1));
        }
        applyList->removeRow(index);
        // Read after the removal, so that the height counts only the remaining rows.
        applyList->list->setScrollHeight(applyList->getScrollViewHeight());
        emptyApply.setVisible(rows.empty());
    }

    // Asks for the opposite of what the box shows, 0 when ticked and 1 when not. The tick itself
    // moves only in the callback, so it keeps the old state until the change has gone through.
    void flipFreeJoin() {
        const int wanted = freeJoinBox->isSelected() ? 0 : freeJoin;
        delegate.callAction(&TeamAction::changeFreeJoin, wanted,
                            guard([this, wanted] { freeJoinBox->setSelected(wanted == freeJoin); }));
    }

    Delegate<TeamAction> delegate;
    Json data;
    // The prompt box around this view, kept so that an accepted request can close it.
    Group box;
    Widget<tabPanel::TabMenu> tabs;
    Widget<myWidget::Button> inviteButton;
    Text coolDown;
    // Runs only while an invitation is cooling down.
    Timer countdown;
    Json applicants;
    Group emptyApply;
    Ref<ui::ScrollList> applyList;
    Widget<gameUiMod::CheckBox> freeJoinBox;
};

// One scrolling list with a random join button below it. The teams are a member because rows read
// them through this view whenever the list draws one.
class TeamList : public View {
public:
    TeamList(Group parent, Delegate<TeamAction> delegate, const Json& data, Group box)
        : View(parent), delegate(delegate), teams(data["teamList"]), box(box) {
        if (teams.size() == 0) guideNote(root, "暂无队伍", -60);
        ui::drawScrollList({.parent = root,
                            .x = 0,
                            .top = -370,
                            .width = listWidth,
                            .height = 640,
                            .totalMember = static_cast<int>(teams.size()),
                            .addY = rowGap,
                            .drawViewG = [this](int index) { return teamRow(teams.nth(index)); }});
        myWidget::newButton(root, {.label = {"随机加入"}, .onRelease = [this] { randomJoin(); }}).at(0, 340);
    }

private:
    Object teamRow(const Json& entry) {
        Group row = newRow(entry);
        if (entry["freeJoinState"].integer() == freeJoin) imgMod::newImage(row, freeJoinMark).anchor(0, 0).at(4, 4);
        uiMod::newText(row, {"【" + entry["area"].string() + "】" + entry["teamName"].string(), 24, "newColor1"})
            .setAnchorX(0)
            .at(130, rowHeight / 2 - 18);
        uiMod::newText(row, {"队长：" + entry["captainName"].string(), 20, "newColor2"})
            .setAnchorX(0)
            .at(130, rowHeight / 2 + 20);
        // Like the friend rows, the row carries a hidden stamp that the button's callback can
        // show.
        const Image stamp = imgMod::newImage(row, appliedStamp).at(listWidth - 80, rowHeight / 2);
        stamp.setVisible(entry["applyState"].integer() == 1);
        if (entry["applyState"].integer() == 1) return row;
        auto button = myWidget::newButton(row, {.label = {"申请加入"}, .width = 140, .height = 56});
        button.at(listWidth - 80, rowHeight / 2);
        button->setOnRelease([this, teamId = entry["teamId"], button = button, stamp] {
            // Two callbacks for two results: the first closes the whole box, the second keeps it
            // open and turns this row's button into the stamp.
            delegate.callAction(&TeamAction::applyJoin, teamId, guard([this] { box.remove(); }), guard([button, stamp] {
                button.setVisible(false);
                stamp.setVisible(true);
            }));
        });
        return row;
    }

    void randomJoin() {
        // The box goes only when the callback is called. Until then the player can still pick a
        // team from the list.
        delegate.callAction(&TeamAction::randomJoin, guard([this] { box.remove(); }));
    }

    Delegate<TeamAction> delegate;
    Json teams;
    Group box;
};

}

Widget<popupMod::PromptBox> createFormTeamInfoView(Group parent, Delegate<TeamAction> delegate,
                                                   FormTeamInfoParams params) {
    // Copies the listener out first, because params is moved into the view below. On closing, the
    // team list is queried before the listener runs.
    const auto onClose = [delegate, listener = params.listener] {
        delegate.callAction(&TeamAction::queryTeamList, tipsOnTeamInfo);
        func::tryCall(listener);
    };
    auto box = popupMod::createPromptBox(
        {.parent = parent, .style = 4, .label = {"组队信息"}, .height = boxHeight, .closeListener = onClose});
    // The view gets the box as well as its content, since it has to be able to remove the box
    // around it.
    makeView<FormTeamInfo>(box->content, delegate, std::move(params), box);
    return box;
}

Widget<popupMod::PromptBox> createTeamListView(Group parent, Delegate<TeamAction> delegate, const Json& data) {
    const auto onClose = [delegate] { delegate.callAction(&TeamAction::queryTeamList, tipsOnTeamList); };
    auto box = popupMod::createPromptBox(
        {.parent = parent, .style = 4, .label = {"队伍列表"}, .height = boxHeight, .closeListener = onClose});
    makeView<TeamList>(box->content, delegate, data, box);
    return box;
}

}

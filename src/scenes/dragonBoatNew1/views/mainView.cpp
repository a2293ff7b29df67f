/*
 * Builds the activity's entry screen and the boxes opened from it. The constructor lays just the
 * board; load fills `content`, and refreshPreCenterView empties and rebuilds it when a team is
 * created or joined. Within it, teamArea holds either the three ways into a team or the team's own
 * panel, so a change inside the team redraws this group alone. The boxes check the input, call the
 * action and leave redrawing to its callback, while timers of one second read the phase, the
 * attempts left and the cooldowns anew.
 */
#include "scenes/dragonBoatNew1/views/mainView.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/characters.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/role.hpp"
#include "store/settings/dragon.hpp"

namespace dragonBoatNew1 {
namespace {

const std::string art = "assets/scene/dragon/dragon_1/";
const std::string captions = "assets/unpack/text/dragon_boat/";
constexpr int longestName = 14;  ///< in `wlen` units: seven Chinese characters
constexpr double teamFrameWidth = 660, teamFrameHeight = 640;
constexpr double boxWidth = 600;
// The search box goes up by this much while its field is being typed in.
constexpr double searchBoxRise = 150;

// The cooldown ends are set as this stamp plus a number of seconds and later compared with it, so
// both must come from the same clock.
Stamp2010 now2010() { return timelib::getServer2010Stamp(); }

std::string metres(double score) { return text::cat(numlib::formatWanNZ(score), "米"); }

struct PhaseLook {
    Phase phase;
    const char* text;
    const char* color;
    const char* outline;
};
// createActyPhaseTip searches this table by phase, so the order of the rows is free. A phase
// without a row would leave the line as it was.
constexpr PhaseLook phaseLooks[] = {
    {Phase::notStarted, "( 活动尚未开始 )", "newColor8", "newColor16"},
    {Phase::ended, "( 活动已结束 )", "newColor8", "newColor16"},
    {Phase::todayNotStarted, "( 今日比赛尚未开始 )", "newColor8", "newColor16"},
    {Phase::todayEnded, "( 今日比赛已结束 )", "newColor8", "newColor16"},
    {Phase::running, "( 活动已经开始 )", "newColor7", "newColor10"},
};

/// A box of two buttons whose confirm may keep it open.
Widget<popupMod::PromptBox> askBox(Group parent, const std::string& title, double height, BoxListener onConfirm,
                                   std::optional<double> y = {}) {
    return popupMod::createPromptBox({.parent = parent,
                                      .style = 4,
                                      .label = {title},
                                      .width = boxWidth + 60,
                                      .height = height,
                                      .y = y,
                                      .buttonType = popupMod::Buttons::confirmAndCancel,
                                      .okListener = std::move(onConfirm)});
}

/// A titled section of numbered lines, its top edge on y.
void addNotes(Group box, double y, const std::string& title, const std::vector<std::string>& lines) {
    gameUiMod::createTitleWithBox(box, {.style = 2, .label = {title, 24}}).at(0, y);
    double lineY = y + 35;
    // A long line wraps at 500, so each is placed by the measured height of the one before:
    // heights of 26 and 52 put three lines at y + 35, y + 69 and y + 129.
    for (const std::string& line : lines) {
        const Text written = uiMod::newText(box, {line, 22, "newColor4", 500}).anchor(0, 0).at(-250, lineY);
        lineY += written.height() + 8;
    }
}

/// The frame of a text field and the field in it.
TextField addField(Group box, Point place, myWidget::TextFieldOptions options) {
    // The frame is made first so that the field lies on top of it, and it is 20 wider than the
    // field.
    gameUiMod::createInputBox(box, 6, options.width + 20, 56).at(place);
    return myWidget::newTextField(box, options).at(place);
}

}

MainView::MainView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) { createPreBgView(); }

void MainView::createPreBgView() {
    const Widget<gameUiMod::Board> board =
        gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                              .titleImage = "dragon_boat",
                                              .bgPath = "assets/unpack/bg/visit_ship_bg.jpg",
                                              .alpha = isOverlayShown() ? 0.2 : 0,
                                              .closeListener = action(&Action::goBack)});
    const Rect area = board->area;
    uiMod::createFadeBox(board->content, {.normal = 29, .width = screenW(), .height = 100})
        .at(screenMW(), area.top() + 50);
    // The board and the band at its top stay outside this group, so refreshPreCenterView can empty
    // it without touching them.
    content = display::newGroup(board->content);
}

bool MainView::isOverlayShown() const { return callAction(&Action::isOverlay); }

void MainView::load() { refreshPreCenterView(); }

// Rebuilds all that depends on whether the player has a team. Creating or joining a team needs
// this full pass; changes within a team are served by refreshHasTeamView.
void MainView::refreshPreCenterView() {
    content.removeChildren();
    // The old team area went with the children of `content`, so a new one is needed before
    // noTeamView or hasTeamView draws into it.
    teamArea = display::newGroup(content);
    createAtyTimeTip();
    // An empty member list is the sign of having no team; the enter button and refreshHasTeamView
    // go by the same test.
    if (callAction(&Action::getTeamInfo).teamMemberT.empty())
        noTeamView();
    else
        hasTeamView();
    createEnterBtn();
    myWidget::newButton(content, {.defaultFile = art + "btn_shop_new.png",
                                  .onRelease = [this] { callAction(&Action::enterShop, Fn<void()>{}); }})
        .at(110, screenH() - EX_B() - 140);
    createActivityAwardBtn();
}

// Redraws the team area and the award mark, and leaves the dates, the enter button and their
// timers running.
void MainView::updateView() {
    refreshHasTeamView();
    if (btnReward) btnReward->setRoundNum(callAction(&Action::getIsAwardRedDot));
}

// ---- The dates and the phase

void MainView::createAtyTimeTip() {
    const ActivityCfg cfg = callAction(&Action::getActivityCfg);
    const Rich tip = {{.content = "活动日期 : "},
                      {.content = cfg.timeText, .color = "newColor3"},
                      {.content = "  活动时间 : "},
                      {.content = callAction(&Action::getPreViewData).hourText, .color = "newColor3"}};
    uiMod::richText(content, tip, {.size = 22}).at(screenMW(), EX_T() + 130);
    // The line starts empty, since createActyPhaseTip writes its text and colours.
    createActyPhaseTip(uiMod::strokeText(content, {"", 24}).at(screenMW(), EX_T() + 165));
}

// The phase is worked out again on every tick, so the line follows a start or an end within about
// a second while the screen stays open.
void MainView::createActyPhaseTip(Text line) {
    const auto show = [this, line] {
        const Phase phase = callAction(&Action::getActivityCfg).phase();
        for (const PhaseLook& look : phaseLooks) {
            if (look.phase != phase) continue;
            line.setText(look.text);
            uiMod::setStrokeColors(line, look.color, look.outline);
        }
    };
    // Fills the line at once; the timer's first tick comes a second later.
    show();
    tDragonTmr.push_back(timer::every(line, 1000, show));
}

// ---- The way into the race

void MainView::createEnterBtn() {
    const double y = screenH() - EX_B() - 220;
    const Group place = display::newGroup(content);
    const Widget<myWidget::Button> button =
        myWidget::newButton(place, {.defaultFile = "assets/unpack/button/btn_enter_new.png", .onRelease = [this] {
                                        // The attempts are read again at the press, because the
                                        // look of the button may be up to a second old.
                                        if (callAction(&Action::getPreViewData).canFightTimes == 0)
                                            return void(func::prompt("今日次数已达上限"));
                                        callAction(&Action::enterGame);
                                    }});
    button.at(screenMW(), y);
    uiMod::createFadeBox(place, {.normal = 5, .width = 320, .height = 40}).at(screenMW(), y + 100);
    const Text count = uiMod::strokeText(place, {"", 24}).at(screenMW(), y + 100);
    const auto show = [this, button, count] {
        const TeamInfo team = callAction(&Action::getTeamInfo);
        const PreViewData preview = callAction(&Action::getPreViewData);
        // Three things must hold together: a team, a running phase and an attempt left. Having no
        // attempts is greyed in its own way below, as the release handler has a prompt for that
        // case.
        const bool isEnabled = !team.teamMemberT.empty() &&
                               callAction(&Action::getActivityCfg).phase() == Phase::running &&
                               preview.canFightTimes != 0;
        if (isEnabled)
            button->setIsGray(false);
        else if (preview.canFightTimes == 0)
            button->setIsGray(true, true);
        else
            button->setIsGray(true);
        // Without a team the attempts mean nothing yet, so the line says so and the counts are
        // skipped.
        if (team.teamMemberT.empty()) {
            count.setText("圣上尚未加入队伍");
            // The `void()` after the comma drops whatever the call returns, so this return agrees
            // with the lambda's other ways out, which return nothing.
            return uiMod::setStrokeColors(count, "newColor11", "newColor10"), void();
        }
        count.setText(text::cat("(", preview.canFightTimes, "/", callAction(&Action::getRowingNum), ")"));
        const bool isLeft = preview.canFightTimes > 0;
        uiMod::setStrokeColors(count, isLeft ? "newColor19" : "newColor11", isLeft ? "newColor16" : "newColor10");
    };
    show();
    tDragonTmr.push_back(timer::every(place, 1000, show));
}

// Makes the award button in one of two forms, and keeps either in btnReward. As an overlay it
// shows its mark as a hover sign, otherwise as a round number; both forms read getIsAwardRedDot
// again when the awards screen calls back.
void MainView::createActivityAwardBtn() {
    const Point place{screenW() - 110, screenH() - EX_B() - 140};
    const std::string picture = "assets/unpack/button/btn_activity_award_new.png";
    if (isOverlayShown()) {
        // The overlay's is the game screen's sign button.
        btnReward =
            myWidget::newSingleSignBtn(content, {.defaultFile = picture, .signOffset = Point{35, -30}}).at(place);
        const auto updateHover = [this] {
            if (btnReward) btnReward->hover.setVisible(callAction(&Action::getIsAwardRedDot));
        };
        // Sets the sign once now, since the callback below runs only after a visit to the awards.
        updateHover();
        btnReward->setOnRelease([this, updateHover] { callAction(&Action::enterActivityAwards, guard(updateHover)); });
        return;
    }
    btnReward = myWidget::newButton(content, {.defaultFile = picture, .tRedCfg = {-20, 20}}).at(place);
    btnReward->setRoundNum(callAction(&Action::getIsAwardRedDot));
    btnReward->setOnRelease([this] {
        // The button is tested in the callback because the screen may have been rebuilt while the
        // awards were open.
        callAction(&Action::enterActivityAwards, guard([this] {
            if (btnReward) btnReward->setRoundNum(callAction(&Action::getIsAwardRedDot));
        }));
    });
}

// ---- No team yet

void MainView::noTeamView() {
    constexpr double firstY = 420, pitch = 140;
    const bool isOver = callAction(&Action::getActivityCfg).isOver();
    // The first of each pair names the caption picture in the captions folder. The search button
    // must stay last, because the cooldown below is applied to the last button made.
    const std::pair<const char*, Fn<void()>> buttons[] = {{"create_team", [this] { createTeamView(); }},
                                                          {"random_team", [this] { randomTeamView(); }},
                                                          {"designated_team", [this] { searchTeamView(); }}};
    std::vector<Widget<myWidget::Button>> made;
    // The index grows inside the placing expression, so the buttons lie at 420, 560 and 700 below
    // EX_T().
    for (int index = 0; const auto& [caption, onRelease] : buttons) {
        const Widget<myWidget::Button> button =
            myWidget::newSingleBtn(teamArea, {.normal = 21, .onRelease = onRelease}, caption, captions)
                .at(screenMW(), EX_T() + firstY + pitch * index++);
        button->setIsGray(isOver);
        made.push_back(button);
    }
    const Widget<myWidget::Button> designated = made.back();
    // While the join cooldown runs, a counter stands in the button's place. The button is hidden,
    // not removed, so the counter's end has just to show it again.
    if (now2010() < callAction(&Action::getActivityCd, CdKey::joinRefreshTime)) {
        designated.setVisible(false);
        createCountGWithMoji(designated.position(), CdKey::joinRefreshTime, "冷却时间 : ", false,
                             [designated] { designated.setVisible(true); });
    }
    const PreViewData preview = callAction(&Action::getPreViewData);
    // This comes to 420 + 420 - 20 = 820, which is 120 below the last button.
    uiMod::newText(teamArea,
                   {text::cat("当前未满队伍数:", preview.noFullTeamNum, "/", preview.totalTeamNum), 24, "newColor1"})
        .at(screenMW(), EX_T() + firstY + pitch * 3 - 20);
}

// Puts a counter at `place` that removes itself when the cooldown of `key` is over and then calls
// onEnded. It lives in teamArea, so a redraw of the team takes it away too.
Group MainView::createCountGWithMoji(Point place, CdKey key, std::string_view label, bool showsZero,
                                     Fn<void()> onEnded) {
    const Group counter = display::newGroup(teamArea);
    counter.at(place);
    ui::newSprite9Image({.group = counter, .path = "assets/unpack/box/bar_bg.png", .width = 300, .height = 50});
    const Text line = uiMod::newText(counter, {"", 24, "newColor3"});
    // The timer goes on calling this lambda after the method has returned, so it owns a copy of
    // the label; the string_view might by then point at nothing.
    const auto show = [this, counter, line, key, label = std::string(label), showsZero, onEnded] {
        // The end is read on each tick, so a cooldown that is set anew meanwhile is followed. For
        // an end of 100, the join counter goes at 100 and the refresh counter shows "0s" then and
        // goes at 101.
        const Stamp2010 end = callAction(&Action::getActivityCd, key);
        const Count left = end - now2010();
        // The join counter ends at its end second, the refresh counter shows 0 for that second.
        if (showsZero ? left < 0 : left <= 0) {
            // The counter goes first, so that the button which onEnded shows does not appear
            // underneath it.
            counter.remove();
            return func::tryCall(onEnded);
        }
        line.setText(text::cat(label, left, "s"));
    };
    show();
    timer::every(counter, 1000, show);
    return counter;
}

void MainView::createTeamView() {
    const std::string defaultName = gConfigure::rank().name + "的队伍";
    // The confirm has to be given to askBox before the field can exist, because the field is put
    // into the box that askBox returns. The shared holder is filled afterwards and read at the
    // press.
    auto field = std::make_shared<TextField>();
    const auto confirm = [this, field] {
        const std::string name = field->text();
        if (!callAction(&Action::checkText, name)) return false;
        // Exactly 14 units still pass; 15 are refused, and the false keeps the box open with the
        // typed name in it.
        if (common::wlen(name) > longestName) {
            func::prompt("队名过长，超过七个字!");
            return false;
        }
        // The box closes without waiting for the answer, and the screen changes only when the
        // action calls back. All of `content` is rebuilt, since the three team buttons must give
        // way to the team panel.
        callAction(&Action::createTeam, name, guard([this] { refreshPreCenterView(); }));
        return true;
    };
    const Widget<popupMod::PromptBox> box = askBox(root, "创建队伍", 620, confirm);
    uiMod::newText(box->content, {"队伍名称：", 26, "newColor4"}).anchor(1, 0.5).at(-130, -200);
    *field = addField(box->content, {40, -200}, {.width = 320, .text = defaultName, .color = "newColor4"});
    double y = -130;
    gameUiMod::createTitleWithBox(box->content, {.style = 2, .label = {"比赛规则", 24}}).at(0, y);
    y += 40;
    // The rules come from the settings, so neither their number nor their wrapping is known here;
    // each is placed by the measured height of the one before it.
    for (const std::string& note : gSetting::dragon().notes) {
        const Text line = uiMod::newText(box->content, {note, 22, "newColor4", 500}).anchor(0, 0).at(-250, y);
        y += line.height() + 8;
    }
}

void MainView::randomTeamView() {
    const Widget<popupMod::PromptBox> box = askBox(root, "随机队伍", 440, [this] {
        // A number of 0 asks for a random team. searchTeamView refuses anything below 1, so a
        // typed number cannot be taken for this request.
        callAction(&Action::joinTeam, Count{0}, guard([this] { refreshPreCenterView(); }));
    });
    addNotes(box->content, -110, "注意事项",
             {"1、可随机加入一个开放随机的队伍", "2、加入队伍后无法创建队伍", "3、加入队伍无法退出"});
}

// Joins the team whose number is typed. Text that checkText refuses, that is not a whole number or
// that is 0 or less keeps the box open.
void MainView::searchTeamView() {
    auto field = std::make_shared<TextField>();
    const auto confirm = [this, field] {
        const std::string typed = field->text();
        if (!callAction(&Action::checkText, typed)) return false;
        // A team number is whole; a longer one than 64 bits hold is none.
        const auto number = text::toWhole(typed);
        if (!number || *number <= 0) {
            func::prompt("请输入大于零的队伍编号");
            return false;
        }
        callAction(&Action::joinTeam, *number, guard([this] {
            const Count cd = gSetting::dragon().coolTime.searchTeamCD;
            // The cooldown is stored before the rebuild, because noTeamView reads it while laying
            // the search button. At a stamp of 1000 with a wait of 30, the end is 1030.
            callAction(&Action::setActivityCd, CdKey::joinRefreshTime, now2010() + cd);
            refreshPreCenterView();
        }));
        return true;
    };
    // As an overlay the box gets a fixed height on the screen and stays there; otherwise it takes
    // the default place and moves while the field is in use.
    const bool isFixed = isOverlayShown();
    const std::optional<double> fixedY = isFixed ? std::optional<double>(380 + EX_T()) : std::nullopt;
    const Widget<popupMod::PromptBox> box = askBox(root, "指定队伍", 360, confirm, fixedY);
    uiMod::newText(box->content, {"编号：", 26, "newColor4"}).anchor(1, 0.5).at(-130, -40);
    const Group body = box;
    // Sets a place rather than adding to the present one, so two begins in a row do not lift the
    // box twice, and an end brings it back to 0.
    const auto rise = [body, isFixed](bool isUp) {
        if (!isFixed) body.setY(isUp ? -searchBoxRise : 0);
    };
    *field = addField(box->content, {40, -40},
                      {.width = 320,
                       .holder = "请输入队伍编号",
                       .color = "newColor4",
                       .inputType = display::InputType::number,
                       .onBegan = [rise](const std::string&) { rise(true); },
                       .onEnd = [rise](const std::string&) { rise(false); }});
    uiMod::newText(box->content, {"*队伍一旦加入无法撤销", 22, "newColor11"}).at(0, 40);
}

// ---- In a team

void MainView::refreshHasTeamView() {
    // teamArea is made by refreshPreCenterView, so a call that arrives before load has nothing to
    // redraw.
    if (!teamArea) return;
    teamArea.removeChildren();
    if (!callAction(&Action::getTeamInfo).teamMemberT.empty()) hasTeamView();
}

// Draws the team panel: name, figures, members and buttons. The leader also gets the rename icon,
// the request list and the switch for random joining.
void MainView::hasTeamView() {
    const TeamInfo team = callAction(&Action::getTeamInfo);
    const bool isLeader = callAction(&Action::judgeIsLeader);
    const double top = EX_T() + 220;
    ui::newSprite9Image({.group = teamArea,
                         .path = "assets/unpack/box/bg_rect.png",
                         .width = teamFrameWidth,
                         .height = teamFrameHeight,
                         .x = screenMW(),
                         .y = top,
                         .anchorY = 0});
    // The text starts empty because placeTeamName writes it and then sets the line and the icon by
    // its width.
    nameText = uiMod::strokeText(teamArea, {"", 34, "newColor3"}).at(screenMW(), top + 45);
    // The old line and icon went with the team area's children. Clearing the two handles keeps
    // placeTeamName from working on them, and a player who is not the leader is left with no icon.
    nameLine = {};
    editIcon = {};
    if (isLeader) {
        editIcon = myWidget::newButton(teamArea, {.defaultFile = "assets/unpack/other_new/edit3.png",
                                                  .onRelease = [this] { createRenameView(); }});
    }
    // Comes after the icon is made, since it also gives the icon its place.
    placeTeamName(team.teamName);
    const Rich figures = {{.content = "成绩 : "},
                          {.content = metres(team.teamScore), .color = "newColor3"},
                          {.content = "    队伍ID : "},
                          {.content = text::cat(team.teamId), .color = "newColor3"}};
    uiMod::richText(teamArea, figures, {.size = 24}).at(screenMW(), top + 100);
    createTeamMemberView(teamArea, top + 140, team);

    const double buttonY = top + teamFrameHeight - 50;
    if (isLeader) {
        myWidget::newButton(teamArea, {.normal = 17,
                                       .label = {"请求列表"},
                                       .onRelease =
                                           [this] {
                                               // The list is asked for first and the board opens
                                               // when it arrives, so createRequireView has all the
                                               // applicants from the start.
                                               callAction(&Action::getWantJoin,
                                                          guard([this](const std::vector<Applicant>& list) {
                                                              createRequireView(list);
                                                          }));
                                           }})
            .at(screenMW() - 150, buttonY);
    }
    // The leader's two buttons stand 150 to either side of the middle; a lone refresh button takes
    // the middle itself.
    const double refreshX = isLeader ? screenMW() + 150 : screenMW();
    const Widget<myWidget::Button> refresh =
        myWidget::newButton(teamArea, {.normal = 17, .label = {"刷新信息"}, .onRelease = [this] { refreshTeam(); }})
            .at(refreshX, buttonY);
    if (now2010() < callAction(&Action::getActivityCd, CdKey::refreshTeamTime)) {
        refresh.setVisible(false);
        // The true lets the counter show 0 for the end second, so this button returns one second
        // later than the search button would for the same end.
        createCountGWithMoji({refreshX, buttonY}, CdKey::refreshTeamTime, "刷新冷却：", true,
                             [refresh] { refresh.setVisible(true); });
    }
}

// Writes the name and fits what hangs on its width. hasTeamView uses it for the first drawing and
// the rename for a new name, which spares a redraw of the whole team.
void MainView::placeTeamName(const std::string& name) {
    nameText.setText(name);
    const double width = nameText.width();
    // The line is given its width when it is made, so a new name needs a new line.
    nameLine.remove();
    nameLine = uiMod::createLine(teamArea, {.normal = 1, .width = width, .height = 2})
                   .at(nameText.x(), nameText.y() + nameText.height() / 2 + 4);
    // The icon stands 30 past the right end of the name: a name 120 wide at x 375 puts it at 465.
    if (editIcon) editIcon.at(nameText.x() + width / 2 + 30, nameText.y());
}

void MainView::createTeamMemberView(Group area, double top, const TeamInfo& team) {
    const double left = screenMW() - teamFrameWidth / 2 + 40;
    const Rich title = {
        {.content = "队友名单"},
        {.content = text::cat("(", team.teamMemberT.size(), "/", team.maxMemberNum, ")"), .color = "newColor3"}};
    uiMod::richText(area, title, {.size = 26}).anchor(0, 0.5).at(left, top + 20);
    if (callAction(&Action::judgeIsLeader)) randomSwitch(area, {screenMW() + 40, top + 20}, team);
    uiMod::createPointLine(area, teamFrameWidth - 60).at(screenMW(), top + 50);
    // `team` refers to a local of hasTeamView, and the list may draw rows after that has returned,
    // so the lambda keeps a copy of the members.
    const std::vector<Member> members = team.teamMemberT;
    const auto drawRow = [area, members](int index) -> Object {
        const Member& member = members[static_cast<std::size_t>(index - 1)];
        const Group row = display::newGroup(area);
        // Marks the player's own row. It is made before the text so that it lies behind it.
        if (member.isMy == 1) uiMod::createFadeBox(row, {.normal = 2, .width = 560, .height = 44}).at(280, 22);
        const Rich line = {{.content = member.name},
                           {.content = text::cat(" ( ", metres(member.score), " ) "),
                            .color = member.score <= 0 ? "newColor11" : "newColor3"}};
        uiMod::richText(row, line, {.size = 24}).anchor(0, 0.5).at(20, 22);
        // The unseen rectangle gives every row the same extent of 560 by 44, with or without the
        // mark of the player's own row.
        display::newRect(row, 560, 44).setAlpha(0);
        return row;
    };
    ui::drawScrollList({.parent = area,
                        .x = screenMW(),
                        .top = top + 60,
                        .width = 580,
                        .height = teamFrameHeight - 260,
                        .totalMember = static_cast<int>(members.size()),
                        .addY = 5,
                        .drawViewG = drawRow});
}

// Draws the check box and lays a tap area over it. The box has an empty release handler of its
// own, so its state changes only through `flip`, after the action has called back.
void MainView::randomSwitch(Group area, Point place, const TeamInfo& team) {
    uiMod::newText(area, {"是否允许随机加入", 22, "newColor1"}).anchor(0, 0.5).at(place);
    const Point boxPlace{place.x + 205, place.y};
    const Widget<gameUiMod::CheckBox> box =
        gameUiMod::createCheckBox(area, {.isSelected = team.randJoinSwitch == 1, .onRelease = [] {}}).at(boxPlace);
    // The action is not told the wanted state; isOn serves just to set the box afterwards. The box
    // is tested in the callback because the team area may have been redrawn in the meantime.
    const auto flip = [this, box](bool isOn) {
        callAction(&Action::changeRanSwitch, guard([box, isOn] {
            if (box) box->setSelected(isOn);
        }));
    };
    // Switching off asks nothing; switching on asks first.
    const auto onTap = [this, box, flip] {
        if (!box) return;
        if (box->isSelected()) return flip(false);
        const Widget<popupMod::PromptBox> ask = askBox(root, "允许自动进组", 440, [flip] { flip(true); });
        addNotes(ask->content, -110, "注意事项",
                 {"1、此功能开启后将允许所有申请随机组队的玩家加入队伍",
                  "2、玩家加入队伍后无法自行退出，也无法强制退出", "3、队伍人数达到上限后将自动关闭此功能"});
    };
    // The area is 60 by 60 and made after the box, so it lies in front and takes the tap.
    display::newRect(area, 60, 60).setAlpha(0.01).at(boxPlace).onTap(onTap);
}

void MainView::refreshTeam() {
    callAction(&Action::enterAty, true, guard([this] {
        const Count cd = gSetting::dragon().coolTime.refreshTeamCD;
        // Stored before the redraw, which reads it to choose between the refresh button and its
        // counter. With a wait of 10 from 500, the counter runs from 10 to 0 and the button is
        // back at 511.
        callAction(&Action::setActivityCd, CdKey::refreshTeamTime, now2010() + cd);
        func::prompt("刷新队伍成功！");
        refreshHasTeamView();
    }));
}

void MainView::createRenameView() {
    auto field = std::make_shared<TextField>();
    // Read once when the box opens, so the price shown and the price checked at the confirm are
    // the same figure.
    const Count cost = callAction(&Action::getRenameGold);
    const auto confirm = [this, field, cost] {
        const std::string name = field->text();
        if (!callAction(&Action::checkText, name)) return false;
        // An unchanged name is refused before the gold is looked at, so nothing is spent on it.
        // The current name is read at the press, not when the box opened.
        if (name == callAction(&Action::getTeamInfo).teamName) {
            func::prompt("未修改队名！");
            return false;
        }
        if (common::wlen(name) > longestName) {
            func::prompt("队名过长，超过七个字!");
            return false;
        }
        // Too little gold leads to the recharge instead of the rename. The true lets the box
        // close, unlike the refusals above, which leave it open for another try.
        if (roleRtUtils::getGoldNum() < cost) {
            func::goRecharge();
            return true;
        }
        // The new name is shown only when the action calls back, and just the name is drawn again.
        // The lambda holds its own copy, as the confirm has ended by then.
        callAction(&Action::renameTeam, name, guard([this, name] {
            func::prompt("修改成功！");
            callAction(&Action::goldSpent);
            placeTeamName(name);
        }));
        return true;
    };
    const Widget<popupMod::PromptBox> box = askBox(root, "队伍更名", 340, confirm);
    uiMod::newText(box->content, {"名称：", 26, "newColor4"}).anchor(1, 0.5).at(-130, -50);
    *field = addField(box->content, {40, -50}, {.width = 320, .holder = "请输入队伍名称", .color = "newColor4"});
    // The row is made of the sentence, a gap of 20, the gold icon and the price once more as a
    // number.
    const Rich price = {{.content = text::cat("*改名需消耗", cost, "元宝"), .color = "newColor11"},
                        {.xPadding = 20},
                        {.imgPath = "assets/unpack/icon/treasure/gold.png", .width = 36, .height = 36},
                        {.content = text::cat(cost), .color = "newColor4"}};
    uiMod::richText(box->content, price, {.size = 22}).at(0, 30);
}

// Shows the requests to join. Three things must stay in step: the applicants, the table's rows and
// the count in `listed`. removeRow changes them for one applicant and the refuse-all callback for
// all of them; the holders are shared because the handlers outlive this method.
void MainView::createRequireView(const std::vector<Applicant>& list) {
    const Group parent = root;
    const Widget<gameUiMod::Board> board = gameUiMod::createNewBoardBgNew(
        parent, {.style = 2, .sTitle = "请求列表", .isNotBottom = false, .closeListener = [] {}});
    const Group boardRoot = board;
    // Replaces the empty close listener given above. The board is removed and then the team area
    // redrawn, so the members accepted here appear in the list behind it.
    board->btnClose->setOnRelease(guard([this, boardRoot] {
        boardRoot.remove();
        refreshHasTeamView();
    }));
    const Rect area = board->area;
    auto applicants = std::make_shared<std::vector<Applicant>>(list);
    auto listed = std::make_shared<int>(static_cast<int>(list.size()));
    const Text count = uiMod::newText(board->bottomBox, {"", 24, "newColor1"}).anchor(0, 0.5);
    count.at(40, board->bottomArea.center().y);
    const auto showCount = [count, listed] { count.setText(text::cat("申请人数 : ", *listed)); };
    showCount();

    // drawRow needs removeRow, and removeRow needs the table that is made with drawRow. The empty
    // holder breaks this circle and is filled once the table exists.
    auto table = std::make_shared<Ref<ui::TableList>>();
    const auto removeRow = [table, listed, showCount, applicants](const Json& userId) {
        // Looked up by id, because positions shift as rows go: after the first of three is
        // removed, the third is row 2.
        const auto found = std::ranges::find(*applicants, userId, &Applicant::userId);
        // An applicant who is already gone changes nothing, so a second answer for the same one
        // cannot lower the count twice.
        if (found == applicants->end() || !*table) return;
        // Worked out before the erase, which makes `found` unusable. The table counts its rows
        // from 1.
        const int index = static_cast<int>(found - applicants->begin()) + 1;
        applicants->erase(found);
        (*table)->list->deleteRows({index}, 300);
        *listed -= 1;
        showCount();
    };
    const auto drawRow = [this, applicants, removeRow](int index) -> Object {
        // A copy, since the vector shifts with each removal while the row's buttons still need
        // this applicant.
        const Applicant applicant = (*applicants)[static_cast<std::size_t>(index - 1)];
        const Group row = display::newGroup({});
        // The box is 130 high in a row of 140, which leaves 10 between two boxes.
        ui::newSprite9Image({.group = row,
                             .path = "assets/unpack/box_draw/minister_list_box.png",
                             .width = 670,
                             .height = 130,
                             .anchorX = 0,
                             .anchorY = 0});
        uiMod::newText(row, {applicant.name, 28, "newColor3"}).anchor(0, 0.5).at(30, 35);
        uiMod::newText(row, {text::cat("上次成绩 : ", applicant.lastScore), 22, "newColor4"}).anchor(0, 0.5).at(30, 75);
        uiMod::newText(row, {text::cat("势力值 : ", applicant.force), 22, "newColor4"}).anchor(0, 0.5).at(30, 105);
        const Json userId = applicant.userId;
        const auto gone = [removeRow, userId] { removeRow(userId); };
        myWidget::newButton(row, {.normal = 17,
                                  .label = {"接  受"},
                                  .width = 140,
                                  .onRelease =
                                      [this, applicant, gone] {
                                          // The team is read at the press, because each acceptance
                                          // on this board may have filled another place. With 5 of
                                          // 5 taken, the request is not sent and random joining is
                                          // closed.
                                          const TeamInfo team = callAction(&Action::getTeamInfo);
                                          if (static_cast<int>(team.teamMemberT.size()) >= team.maxMemberNum) {
                                              func::prompt("队伍人数已满！");
                                              return callAction(&Action::closeRandomJoin);
                                          }
                                          // Drops the row and adds the member under the
                                          // applicant's name to the team data. The panel behind is
                                          // redrawn when the board closes.
                                          const auto accepted = [this, applicant, gone] {
                                              gone();
                                              callAction(&Action::addMember, Member{.name = applicant.name});
                                          };
                                          // Both callbacks take the row away, but only the first
                                          // one adds a member.
                                          callAction(&Action::checkApplies, applicant.userId, true, guard(accepted),
                                                     guard(gone));
                                      }})
            .at(425, 65);
        // A refusal ends in the same way on either callback: the row goes and the team stays as it
        // is.
        myWidget::newButton(
            row, {.normal = 18,
                  .label = {"拒  绝"},
                  .width = 140,
                  .onRelease = [this, userId,
                                gone] { callAction(&Action::checkApplies, userId, false, guard(gone), guard(gone)); }})
            .at(580, 65);
        return row;
    };
    *table = ui::drawTableList({.parent = board->content,
                                .x = screenMW(),
                                .top = area.top() + 10,
                                .width = 670,
                                .height = area.height - 20,
                                .totalMember = static_cast<int>(applicants->size()),
                                .rowHeight = 140,
                                .drawViewG = drawRow,
                                .isMsg = true});
    myWidget::newButton(board->bottomBox, {.normal = 18,
                                           .label = {"一键拒绝"},
                                           .onRelease =
                                               [this, listed, applicants, table, showCount] {
                                                   // With nothing listed there is only the prompt, and
                                                   // no request is sent.
                                                   if (*listed <= 0) return void(func::prompt("暂无可拒绝请求"));
                                                   callAction(&Action::allRefuse,
                                                              guard([listed, applicants, table, showCount] {
                                                                  // The applicants are cleared together with the rows,
                                                                  // so a late answer to a single request finds nobody
                                                                  // in removeRow and leaves the count at 0.
                                                                  applicants->clear();
                                                                  if (*table) (*table)->list->deleteAllRows();
                                                                  *listed = 0;
                                                                  showCount();
                                                              }));
                                               }})
        .at(screenW() - 130, board->bottomArea.center().y);
}

}

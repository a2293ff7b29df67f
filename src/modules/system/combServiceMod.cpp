/*
 * Asks the server which roles an account has in a merged or reborn area and lets the player choose
 * one to enter with. The reply is turned into roles and area ids and handed to the caller's
 * callback; a RoleChoice with such lists opens the box. The box sorts its own copy of the roles,
 * rebuilds the list on each change of order and passes the chosen role to the listener. Old area
 * names come from the route data, both for the rows and for the popup with the merge details.
 */
#include "modules/system/combServiceMod.hpp"

#include <algorithm>
#include <map>

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/stack.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "net/routeRtUtils.hpp"

namespace combServiceMod {
namespace {

constexpr double panelWidth = 626;
constexpr Size rowSize{586, 190};
constexpr double rowGap = 20;
// Positions are measured from the middle of the box, with y growing downwards. The list runs from
// -215 to 415, which leaves room for the sort boxes at 474 below it.
constexpr double listTop = -215;
constexpr double listHeight = 630;
constexpr const char* highlight = "color3";

// Strength is read twice: as a number to sort by, and as text to show, which keeps digits that a
// double would lose.
Role readRole(const Json& entry) {
    return {.roleName = entry["roleName"].string(),
            .userId = entry["userId"].count(),
            .strength = entry["strength"].number(),
            .areaId = entry["areaId"].integer(),
            .lastLoginTime = entry["lastLoginTime"].number(),
            .strengthText = entry["strength"].string("0")};
}

std::string currentAreaName() {
    const std::string name = routeRtUtils::getCurAreaName();
    return name.empty() ? "正黄1区" : name;
}

// Empty both for an area without a route entry and for an entry without an old name; the callers
// decide what to show then.
std::optional<std::string> oldAreaName(int areaId) {
    const auto match = routeRtUtils::getMatchRouteData(areaId, true);
    return match ? match->entry["old_name"].optString() : std::nullopt;
}

std::string bracketed(const std::string& name) { return "【" + name + "】"; }

/// The rows of three names are made as they come near the window; each area is looked up once.
void addAreaNames(Ref<ScrollView> list, const std::vector<int>& areaIds) {
    constexpr int namesToARow = 3;
    constexpr double rowPitch = 35;
    std::map<int, std::optional<std::string>> known;
    // Shared, because rows are still made from it after this function has returned.
    auto names = std::make_shared<std::vector<std::string>>();
    for (const int areaId : areaIds) {
        // An area without an old name is remembered as well, so a repeated id never causes a
        // second lookup. The name itself is listed once for each time its id occurs.
        auto [found, isNew] = known.try_emplace(areaId);
        if (isNew) found->second = oldAreaName(areaId);
        if (found->second) names->push_back(bracketed(*found->second));
    }
    // Rounds up: 7 names need (7 + 2) / 3 = 3 rows, and no names need none.
    const int rows = static_cast<int>((std::ssize(*names) + namesToARow - 1) / namesToARow);
    ui::stackInReach(list, {.totalMember = rows,
                            .createItem =
                                [list, names](int row) {
                                    const Group line = display::newGroup(list->getView());
                                    double x = 10;
                                    // Rows count from 1. With 7 names, row 3 starts at index 6 and
                                    // stops at 7, not at 9.
                                    const auto first = static_cast<std::size_t>((row - 1) * namesToARow);
                                    for (std::size_t index = first;
                                         index < std::min(names->size(), first + namesToARow); ++index)
                                        x += uiMod::newText(line, {(*names)[index], 24}).anchor(0, 0).at(x, 0).width();
                                    return Object(line);
                                },
                            .pitch = rowPitch});
}

// The ids are used up before this returns, so the reference need not outlive the call.
void showMergeDetails(Group parent, const std::vector<int>& areaIds) {
    const Group content =
        popupMod::createPromptBox({.parent = parent, .style = 5, .label = {"合服详情"}, .width = 580, .height = 380})
            ->content;
    uiMod::richText(content, {{"当前区服："}, {.content = bracketed(currentAreaName()), .color = highlight}})
        .at(0, -105);
    imgMod::newKitImage(content, "inset", {530, 230}).at(0, 48);
    gameUiMod::createTitleWithLine(content, {.label = {"合并区服"}}).at(0, -38);
    addAreaNames(
        makeView<ScrollView>(
            content, ScrollView::Options{.y = 72, .width = 510, .height = 160, .horizontalScrollDisabled = true}),
        areaIds);
}

// The box for choosing a role. Its callbacks hold a plain pointer to it, so it has to live as long
// as its widgets can still call back.
class RoleBox : public View {
public:
    RoleBox(Group parent, RoleChoice given) : View(parent), choice(std::move(given)) {
        content = popupMod::createPromptBox({.parent = root,
                                             .style = 4,
                                             .label = {"选择角色"},
                                             .width = 686,
                                             .height = 1067,
                                             .closeListener = [this] { root.remove(); }})
                      ->content;
        addPrompt();
        imgMod::newKitImage(content, "inset", {panelWidth, listHeight + 85}).at(0, listTop + listHeight / 2 - 28);
        gameUiMod::createTitleWithLine(content, {.label = {"角色选择"}}).at(0, listTop - 36);
        addSortBox("国力排序", &Role::strength, -220);
        addSortBox("登录时间排序", &Role::lastLoginTime, 50);
        // Builds the first list, which is why it comes after both sort boxes: it also ticks the
        // one that matches.
        sortBy(&Role::lastLoginTime);
    }

private:
    void addPrompt() {
        imgMod::newKitImage(content, "inset", {panelWidth, 170}).at(0, -388);
        const Rich merged{{"该区服已合并为"},
                          {.content = bracketed(currentAreaName()), .color = highlight},
                          {", 圣上在该合并区服中已有注册角色, 请选择以下角色进入游戏。"}};
        const Rich reborn{{"圣上在该区服已有注册角色，请圣上选择角色进行游戏"}};
        uiMod::richText(content, isRebornZone ? reborn : merged, {.width = panelWidth - 50, .lineSpacing = 8})
            .at(0, -408);
        // A reborn zone has no merge to explain, so the link to the details is left out.
        if (isRebornZone) return;

        const RichSegment link{.content = "合服详情", .color = highlight, .isUnderLine = true, .onRelease = [this] {
                                   showMergeDetails(root, choice.tAreaListData);
                               }};
        uiMod::richText(content, {link}).anchor(1, 0.5).at(panelWidth / 2 - 25, -332);
    }

    void addSortBox(const char* label, SortKey key, double x) {
        const gameUiMod::CheckBoxOptions options{
            .style = 2, .label = {label}, .onRelease = [this, key] { sortBy(key); }};
        // The key is kept with its box so that sortBy can tell which box to tick.
        sortBoxes.emplace_back(key, gameUiMod::createCheckBox(content, options).at(x, 474));
    }

    void sortBy(SortKey chosen) {
        // Setting each box, not just the tapped one, makes them work as a single choice; tapping
        // the ticked box again leaves it ticked.
        for (const auto& [key, box] : sortBoxes) box->setSelected(key == chosen);
        // The sort has to come before the new list, whose rows look up their role by position when
        // they are made. The old list must go for the same reason: its remaining rows would be
        // filled from the new order.
        sortRoleList(choice.tRoleListData, chosen);
        list.remove();
        list = makeView<ScrollView>(
            content, ScrollView::Options{
                         .top = listTop, .width = panelWidth, .height = listHeight, .horizontalScrollDisabled = true});
        // The rows are made as they come near the window.
        ui::stackInReach(list,
                         {.totalMember = static_cast<int>(choice.tRoleListData.size()),
                          .createItem = [this](int index) { return Object(addRow(choice.tRoleListData[index - 1])); },
                          .pitch = rowSize.height + rowGap,
                          .start = rowSize.height / 2,
                          .x = panelWidth / 2,
                          .isScrollHeightSet = false});
        // The last row has no gap after it: 4 roles give 4 * 210 - 20 = 820. Without roles the sum
        // would be -20, hence the lower bound of 0.
        list->setScrollHeight(
            std::max(0.0, static_cast<double>(choice.tRoleListData.size()) * (rowSize.height + rowGap) - rowGap));
    }

    Group addRow(const Role& role) {
        const Group row = display::newGroup(list->getView());
        imgMod::newKitImage(row, "card", rowSize);
        std::vector<Label> lines{
            {"昵称: " + role.roleName, 30, "newColor2"},
            {text::cat("编号: ", role.userId), 24},
            {"国力: " + (role.strengthText.empty() ? text::number(role.strength) : role.strengthText), 24}};
        // A role whose area has no old name is shown under the current area's name.
        if (!isRebornZone) lines.push_back({"区服: " + oldAreaName(role.areaId).value_or(currentAreaName()), 24});
        constexpr double linePitch = 39;
        // Centres the lines on the row: four start at -58.5 and end at 58.5, three run from -39 to
        // 39.
        double y = -linePitch * static_cast<double>(lines.size() - 1) / 2;
        for (const Label& line : lines) {
            uiMod::newText(row, line).anchor(0, 0.5).at(30 - rowSize.width / 2, y);
            y += linePitch;
        }
        // The button keeps a copy of the role, since a reference into the list would show another
        // role after the next sort.
        myWidget::newButton(row, {.label = {"进  入"}, .onRelease = [this, role] { enter(role); }}).at(175, 0);
        return row;
    }

    void enter(const Role& role) const {
        root.remove();
        func::tryCall(choice.enterListner, role);
    }

    // Read once per box, so that the prompt and rows made later agree.
    const bool isRebornZone = func::isRebornZone();
    // The box's own copy, so sorting it does not reorder the caller's roles.
    RoleChoice choice;
    Group content;
    Ref<ScrollView> list;
    std::vector<std::pair<SortKey, Widget<gameUiMod::CheckBox>>> sortBoxes;
};

}

void request_GetRoleList(RoleListQuery query) {
    // Without a given guid the platform account's uid is sent, not the role's guid.
    dataNetMod::callNewServer({
        .data = command("Old.GetRoleList", {{"Mark", query.userGuid.value_or(roleRtUtils::getUserGuid())},
                                            {"AreaType", routeRtUtils::getCurAreaId()}}),
        .isSend = true,
        .funcCallBack =
            [onRoles = query.funcCallBack](const Json& reply) {
                // The callback was copied into this closure because the reply arrives after the
                // query is gone.
                const Json& body = reply["Body"];
                func::tryCall(onRoles, {body["RoleList"].list(readRole), body["AreaList"].integers()});
            },
    });
}

// Hands the roles back unchanged; the number plays no part.
Roles getSelectRoleData(int, Roles roles) { return roles; }

// Puts the highest value first. Being stable, it keeps the previous order among equals: roles of
// equal strength stay sorted by last login if that was the order before.
void sortRoleList(Roles& roles, SortKey key) { std::ranges::stable_sort(roles, std::greater(), key); }

// Returns the root group of the box, which it places in the main group.
Group selectRoleBox(RoleChoice choice) { return makeView<RoleBox>(mainGroup(), std::move(choice)).root(); }

}

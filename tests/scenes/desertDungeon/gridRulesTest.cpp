// The rules that every desert board applies to the server's replies, and the wheel's spin.
#include <gmock/gmock.h>

#include "engine/display/display.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/desertDungeon/baseLogic.hpp"
#include "scenes/desertDungeon/common/eventHandle.hpp"
#include "scenes/desertDungeon/common/grid.hpp"
#include "support/client.hpp"

using namespace desertDungeon::baseLogic;
namespace wheel = desertDungeon::eventHandle::wheel;

namespace {

// One cell as the server sends it. The defaults make a closed cell with event id 0 that forbids
// nothing around it.
Json cell(int x, int y, int isOpen = 0, Json event = {{"eventId", 0}}, int isForbidEvent = 0) {
    return {{"pos", {x, y}}, {"isOpen", isOpen}, {"gridEventData", event}, {"isForbidEvent", isForbidEvent}};
}

/// A board of `columns` by `rows`, all closed but those listed.
Json board(int columns, int rows, const std::vector<Json>& special, int curMapIndex = 0) {
    // Cells go in column by column, y running fastest. A listed cell replaces the default one
    // whole, and of two listed for one position the later wins. One whose position lies outside
    // the board matches nothing and is left out without a word.
    Json cells = Json::array();
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            Json one = cell(x, y);
            for (const Json& given : special) {
                if (given["pos"] == one["pos"]) one = given;
            }
            cells.push(one);
        }
    }
    return {{"curMapIndex", curMapIndex}, {"gridList", cells}};
}

// The positions whose chosen field is exactly 1. The pointer to member lets one helper read
// isTouchable and isForbid alike. The order is that in which gridList is walked, and the expected
// lists below count on x ascending, then y.
std::vector<std::pair<int, int>> flagged(const MapData& map, int GridCell::*flag) {
    std::vector<std::pair<int, int>> out;
    for (const auto& [x, column] : map.gridList) {
        for (const auto& [y, one] : column) {
            if (one.*flag == 1) out.emplace_back(x, y);
        }
    }
    return out;
}

}

TEST(DesertGridRules, AnOpenCornerTouchesItsTwoNeighboursAndACornerEventForbidsItsThree) {
    // On five columns and six rows, {0, 0} and {4, 5} are opposite corners. Opening reaches the
    // two cells that share an edge, so {1, 1} stays untouchable, while forbidding also reaches the
    // diagonal {3, 4}.
    MapData map = mappingMapData(board(5, 6, {cell(0, 0, 1), cell(4, 5, 0, {{"eventId", 2}}, 1)}));
    updateMapData(map);
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ(flagged(map, &GridCell::isTouchable), (Cells{{0, 1}, {1, 0}}));
    EXPECT_EQ(flagged(map, &GridCell::isForbid), (Cells{{3, 4}, {3, 5}, {4, 4}}));

    // Clearing {4, 5} sets its event id to 0, and the next updateMapData has to take back the
    // three forbid flags that the first one set. {9, 9} is outside the board, so clearing it has
    // to be harmless.
    setPosNotingEvent(map, Pos{4, 5});
    setPosNotingEvent(map, Pos{9, 9});
    updateMapData(map);
    EXPECT_TRUE(flagged(map, &GridCell::isForbid).empty());
    EXPECT_EQ(map.cell({4, 5})->gridEventData.eventId, 0);
}

TEST(DesertGridRules, AnOlderReplyOnTheSameMapKeepsWhatTheClientHasOpened) {
    // Blood comes as text here and as a number in the later reply; both have to be read as
    // numbers.
    const Json opened = {{"eventId", 2}, {"blood", "300"}, {"maxBlood", 500}};
    const MapData old = mappingMapData(board(2, 1, {cell(0, 0, 1, opened), cell(1, 0, 1, opened)}));
    const Json later = {{"eventId", 3}, {"blood", 100}, {"maxBlood", 500}};
    // The old map has index 0 and holds {0, 0} open with event 2. A newer reply for index 0 that
    // calls the cell closed is behind the client, so event 2 and its 300 blood stay. One that
    // calls it open brings its own event 3 and 100 blood. For index 1 the old map counts for
    // nothing, and the cell is closed with event 3.
    const struct {
        int curMapIndex;
        int isOpen;   ///< of cell {0, 0} in the newer reply
        int eventId;  ///< that the client then holds there
        double blood;
    } cases[] = {{0, 0, 2, 300}, {0, 1, 3, 100}, {1, 0, 3, 100}};
    for (const auto& [curMapIndex, isOpen, eventId, blood] : cases) {
        const MapData map = mappingMapData(board(2, 1, {cell(0, 0, isOpen, later)}, curMapIndex), &old);
        // On the same map the cell is open in both rows: in the first thanks to the old map, in
        // the second by the reply itself.
        EXPECT_EQ(map.cell({0, 0})->isOpen, curMapIndex == 0 ? 1 : isOpen) << curMapIndex << isOpen;
        EXPECT_EQ(map.cell({0, 0})->gridEventData.eventId, eventId) << curMapIndex << isOpen;
        EXPECT_EQ(map.cell({0, 0})->gridEventData.blood, blood) << curMapIndex << isOpen;
    }
}

TEST(DesertGridRules, TheBossTakesItsDefaultsAndBloodKeepsToItsBounds) {
    // Text that is no number falls back to 1. The maximum is beyond 32 bits, and a double holds
    // 2e13 exactly.
    const MapData map = mappingMapData({{"bossData", {{"blood", "many"}, {"maxBlood", "20000000000000"}}}});
    ASSERT_TRUE(map.bossData);
    EXPECT_EQ(map.bossData->blood, 1);
    EXPECT_EQ(map.bossData->maxBlood, 2e13);
    EXPECT_TRUE(map.bossData->killRewards.empty());
    // A null reply gives an empty map instead of failing.
    EXPECT_TRUE(mappingMapData(Json()).gridList.empty());

    // Each change is added to a blood of 10. Taking 50 stops at 1, not at 0 or below. Adding 200
    // stops at the role's maximum of 100, while the team entry, which carries no maximum, goes on
    // to 210. The text "-5" counts as a number and leaves 5 in both.
    const struct {
        Json change;
        double role;
        double team;
    } cases[] = {{-50, 1, 1}, {200, 100, 210}, {"-5", 5, 5}};
    for (const auto& [change, role, team] : cases) {
        // The player's own entry is marked with true and the other with 0, and his blood is text
        // while the other's is a number. The change has to reach the role and his own entry, and
        // leave the other member at 10.
        GameData game{.roleData = RoleData{.blood = 10, .maxBlood = 100},
                      .teamDataList = Json::array({{{"isMy", true}, {"blood", "10"}}, {{"isMy", 0}, {"blood", 10}}})};
        mappingAwardPunishData({{"blood", change}}, game);
        EXPECT_EQ(game.roleData->blood, role) << change.dump();
        EXPECT_EQ(game.teamDataList[Count{0}]["blood"].number(), team) << change.dump();
        EXPECT_EQ(game.teamDataList[Count{1}]["blood"].number(), 10) << "another member";
    }
}

TEST(DesertGridRules, AnEventTakesTheFirstKindPresentAndItsDefaults) {
    // The first row holds two kinds at once, and the shop wins over the oasis. An optionEvent gets
    // its handler from eventViewId: 3 is a fight, while 7 has no handler and yields an event with
    // an empty name, not a missing event.
    const struct {
        Json eventData;
        std::string handleName;
        bool isUpdateCurPosGrid;
    } cases[] = {
        {{{"shopEvent", {{"optionList", {Json::object()}}}}, {"oasisEvent", Json::object()}}, "shopEventView", true},
        {{{"optionEvent", {{"eventViewId", 3}}}}, "fightEventView", true},
        {{{"optionEvent", {{"eventViewId", 7}}}}, "", true},
        {{{"fastFightEvent", {{"monsterBlood", "12"}}}}, "fastFightEvent", false},
        {{{"oasisEvent", Json::object()}}, "oasisEvent", false},
        {{{"rewardBoxEvent", Json::object()}}, "rewardBoxEvent", false},
        {{{"bloodShopEvent", Json::object()}}, "bloodShopEvent", true},
        {{{"nextMapEvent", {{"mapData", {{"curMapIndex", 2}}}}}}, "nextMapEvent", true},
    };
    for (const auto& [eventData, handleName, isUpdateCurPosGrid] : cases) {
        const auto event = mappingGameEventData(eventData, Pos{1, 2});
        ASSERT_TRUE(event) << handleName;
        EXPECT_EQ(event->handleName, handleName);
        EXPECT_EQ(event->isUpdateCurPosGrid, isUpdateCurPosGrid) << handleName;
        EXPECT_EQ(event->pos, (Pos{1, 2}));
    }
    // With no known kind in the data there is no event at all, unlike the unnamed event of view 7.
    EXPECT_FALSE(mappingGameEventData({{"unknownEvent", 1}}, Pos{}));
    // These lines pick rows by index, so a row put in or moved above changes what they test. Row 0
    // is a shop option without a price, row 6 a blood shop without one, and row 1 a fight without
    // blood.
    EXPECT_EQ(mappingGameEventData(cases[0].eventData, {})->optionList.at(0).needGold, 999999999);
    EXPECT_EQ(mappingGameEventData(cases[6].eventData, {})->needGold, 9999);
    EXPECT_EQ(mappingGameEventData(cases[1].eventData, {})->data->blood, 1);

    GameData game;
    // The new map sits inside the event's data, and the game takes it over from there.
    setMapDataByEvent(game, mappingGameEventData(cases[7].eventData, {}));
    EXPECT_EQ(game.mapData.curMapIndex, 2);
}

TEST(DesertGridRules, AResultReadsItsHandlersFieldsAndAPurchaseSpendsItsPrice) {
    // The purchase below spends the gold of the role that is logged in, so the test needs a
    // client.
    Client game = Client::inMainCity();
    EXPECT_EQ(mappingHandleEventResult("turntableEventView", {}, Json()).optionId, 0);
    EXPECT_EQ(mappingHandleEventResult("fightEventView", {}, Json()).monsterBlood, 0);
    EXPECT_EQ(
        mappingHandleEventResult("fightEventView", {}, {{"fightEventResult", {{"monsterBlood", "40"}}}}).monsterBlood,
        40);
    const auto drawn =
        mappingHandleEventResult("drawCardEventView", {}, {{"drawCardResult", {{"titleTip", "甘泉"}, {"type", 1}}}});
    EXPECT_EQ(drawn.titleTip, "甘泉");
    EXPECT_EQ(drawn.type, 1);
    const Count gold = roleRtUtils::getGoldNum();
    // The price is that of the event passed in, and 120 is taken even though the reply is null.
    mappingHandleEventResult("shopEventView", {.needGold = 120}, Json());
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 120);
}

TEST(DesertWheel, ThePointerSlowsDownAndStopsOnTheSectorOfTheResult) {
    // Nine sectors are 40 degrees each. The end is the start plus four full turns plus the way to
    // the target: 80 + 1440 + 5 * 40 = 1720 from sector 3 to 8. From 1 to 1 it is still 1440, so
    // the wheel turns even when the result is where it stands. Slowing starts 240 degrees before
    // the end.
    const struct {
        double s;
        int c, e;
        double slowFrom, end;
    } cases[] = {{0, 1, 1, 1200, 1440}, {80, 3, 8, 1480, 1720}, {1440, 1, 5, 2800, 3040}};
    for (const auto& [s, c, e, slowFrom, end] : cases) {
        const wheel::Spin spin = wheel::plan(s, c, e, 9);
        EXPECT_EQ(spin.slowFrom, slowFrom);
        EXPECT_EQ(spin.end, end);
        double rotation = s;
        // Larger than any step, so the first slow step passes and sets the measure for the next.
        double lastSlowStep = 1e9;
        int steps = 0;
        // The step limit ends the loop should the rotation stop short of the end; the sector check
        // then tells whether it got there.
        while (rotation < spin.end && ++steps < 1000) {
            const double next = wheel::step(rotation, spin);
            EXPECT_LE(next, spin.end);
            if (rotation >= spin.slowFrom) {
                EXPECT_LE(next - rotation, lastSlowStep);
                lastSlowStep = next - rotation;
            }
            rotation = next;
        }
        // Sector n is centred on (n - 1) * 40 degrees: 1720 is four turns and 280, which is sector
        // 8.
        EXPECT_EQ(wheel::currentSector(rotation, 9), e) << s << " to " << e;
    }
    EXPECT_EQ(wheel::step(1200, wheel::plan(0, 1, 1, 9)), 1220) << "the first slow step is 20 degrees";
    // 350 is ten degrees short of a full turn and still belongs to sector 1, so its window reaches
    // across zero. 20 is halfway between the centres of sectors 1 and 2.
    EXPECT_EQ(wheel::currentSector(350, 9), 1);
    EXPECT_EQ(wheel::currentSector(20, 9), std::nullopt) << "between two windows";
}

TEST(DesertGridCell, AOneShotAnimationIsBuiltAnewOnEveryUpdateAndOtherPicturesOnce) {
    Client game = Client::inMainCity();
    // 2 an image, 7 a one-shot sprite, 24 a one-shot skeleton, 20 a looping skeleton.
    const struct {
        int eventId;
        bool isOneShot;
    } cases[] = {{2, false}, {7, true}, {24, true}, {20, false}};
    for (const auto& [eventId, isOneShot] : cases) {
        GridCell record{.isOpen = 1, .gridEventData = {.eventId = eventId}};
        const auto cell = desertDungeon::grid::newGrid(display::newGroup(), {.data = record, .skinId = 1});
        // A second handle to the picture. It tests false once the picture is removed, which is how
        // a rebuilt picture is told from a kept one.
        const Group first = cell->gEvent;
        ASSERT_TRUE(first) << eventId;
        // The record has not changed, so whatever is rebuilt here is rebuilt for its kind alone.
        cell->update(record);
        ASSERT_TRUE(cell->gEvent) << eventId;
        EXPECT_EQ(static_cast<bool>(first), !isOneShot) << eventId << ": the first picture stays only once built";
        EXPECT_EQ(cell->gEvent == first, !isOneShot) << eventId;

        // A one-shot picture has forgotten its id, so an update without an event lets it finish.
        const Group shown = cell->gEvent;
        // Without an event the image and the looping skeleton are taken away, while the one-shot
        // ones stay on show.
        record.gridEventData.eventId = 0;
        cell->update(record);
        EXPECT_EQ(static_cast<bool>(shown), isOneShot) << eventId;
    }
}

namespace {

namespace events = desertDungeon::eventHandle;

/// A scene that records what the event module asks of it.
struct RecordingScene : events::EventActions {
    Group group = display::newGroup();
    operator Owner() const { return group; }

    // An entry without a value is a call that named no option; an empty list means that no call
    // came.
    std::vector<std::optional<int>> handledOptions;
    std::vector<std::optional<Pos>> checked;
    int gameoverChecks = 0;

    void handleEvent(events::HandleEventArgs args) override { handledOptions.push_back(args.optionId); }
    void checkEvent(events::CheckEventArgs args) override { checked.push_back(args.pos); }
    void checkGameover() override { ++gameoverChecks; }
};

// A board with a group to draw in but neither cells nor a boss, so a handler that looks up the
// event's cell gets null.
struct EmptyBoard : events::EventBoard {
    Group group = display::newGroup();
    Group boardGroup() const override { return group; }
    desertDungeon::grid::Grid* cellAt(Pos) const override { return nullptr; }
    Group bossGroup() const override { return {}; }
};

}

TEST(DesertEvents, AutomaticPlayAnswersChoicesAndFightsAloneAndOpensOnlyTheDialogsThatWaitForThePlayer) {
    Client game = Client::inMainCity();
    // Every row plays automatically and offers options 1 and 2, so a sent 1 is the first option.
    // An effect asks for the game-over check in both rows, but looks for a next event just when
    // isHasNext is set. The reward row has isHasNext set and still checks nothing.
    const struct {
        const char* handleName;
        bool isHasNext;
        std::optional<int> handled;  ///< the option sent, when one is
        bool checksNext;
        int gameoverChecks;
        bool opens;  ///< a dialog stays for the player
    } cases[] = {
        {"selectEventView", false, 1, false, 0, false},
        {"fightEventView", false, 1, false, 0, false},
        {"effectEventView", true, std::nullopt, true, 1, false},
        {"effectEventView", false, std::nullopt, false, 1, false},
        {"notHappenEvent", true, std::nullopt, true, 1, false},
        {"getRewardEventView", true, std::nullopt, false, 0, false},
        {"drawCardEventView", false, std::nullopt, false, 0, true},
        {"turntableEventView", false, std::nullopt, false, 0, true},
        {"shopEventView", false, std::nullopt, false, 0, true},
        {"bloodShopEvent", false, std::nullopt, false, 0, true},
    };
    for (const auto& [handleName, isHasNext, handled, checksNext, gameoverChecks, opens] : cases) {
        RecordingScene scene;
        EmptyBoard board;
        // The module gets pointers to this row's scene and board, so destroy() has to come before
        // both go out of scope at the end of the pass.
        events::setDelegate(&scene, &board, board.group, scene.group);
        const GridEvent event{.handleName = handleName,
                              .pos = Pos{1, 2},
                              .isAutoLoot = 1,
                              .isHasNext = isHasNext,
                              .data = EventViewData{},
                              .optionList = {{.optionId = 1, .tip = "one"}, {.optionId = 2, .tip = "two"}}};
        events::dispatch(event);
        // Longer than the 500 ms that a reward stays up, so the dialogs still open afterwards are
        // those waiting for the player.
        game.wait(600);
        using Sent = std::vector<std::optional<int>>;
        // Comparing the whole list also catches an answer sent twice.
        EXPECT_EQ(scene.handledOptions, handled ? Sent{handled} : Sent{}) << handleName;
        EXPECT_EQ(scene.checked.size(), checksNext ? 1U : 0U) << handleName;
        // A failed EXPECT does not stop the test, and front() on an empty list is undefined.
        if (checksNext && !scene.checked.empty()) {
            EXPECT_EQ(scene.checked.front(), (Pos{1, 2})) << handleName;
        }
        EXPECT_EQ(scene.gameoverChecks, gameoverChecks) << handleName;
        EXPECT_EQ(static_cast<bool>(events::openDialog()), opens) << handleName << ": a reward shows for 500 ms";
        events::destroy();
    }
}

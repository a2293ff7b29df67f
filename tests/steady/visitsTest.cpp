#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/screen.hpp"
#include "engine/motion/tween.hpp"
#include "host/scenes/doors.hpp"
#include "launch/launcher.hpp"
#include "launch/screen.hpp"
#include "scenes/registry.hpp"
#include "support/monkey.hpp"
#include "support/roads.hpp"
#include "support/waysOut.hpp"

namespace {

using Census = std::array<std::size_t, 4>;

constexpr int visitsOfEach = 100;
/// Long enough for a door's replies to come in and its boxes to finish coming up.
constexpr Millis settling = 600;
/// A door whose boxes open others in turn is still closed after this many taps.
constexpr int mostTaps = 6;
/// Enough to try every key of a puzzle's keypad.
constexpr int mostAnswerTaps = 16;

constexpr Millis censusPause = 8000;
/// Longer than the notice bar takes for a full queue.
constexpr int mostCensusPauses = 40;

Census count() {
    return {static_cast<std::size_t>(display::objectCount()), timer::activeCount(), tween::activeCount(),
            static_cast<std::size_t>(display::listenerCount())};
}

/// Taken on a screen where nothing moves, once whatever the visit left above the scenes has had its time.
Census census(Client& game) {
    game.open(Scene::SCENE_STRENGTH);
    game.wait(censusPause);
    return count();
}

/// The census again and again until it stays the same, or until it is the goal: what a door sets going, such as the
/// queue of the notice bar, may take long to run out.
Census settledCensus(Client& game, std::optional<Census> goal = {}) {
    Census last = census(game);
    for (int pauses = 0; pauses < mostCensusPauses && last != goal; ++pauses) {
        game.wait(censusPause);
        const Census now = count();
        if (!goal && now == last) break;
        last = now;
    }
    return last;
}

/// The test names are made of these, since a name may only hold letters, digits and underscores.
constexpr const char* quarterNames[] = {"festivities", "household", "account", "court"};

/// A tap on a text or a picture, or on the first of several that shows, and how long the player then waits for what
/// it sets going. What an earlier visit did, such as a game left for now, makes some steps of the next one pointless:
/// those are tapped if they show, and may then do nothing.
struct Step {
    std::vector<std::string> taps;
    Millis then = 0;
    bool isOptional = false;

    Step(const char* tap, Millis then = 0) : taps{tap}, then(then) {}
    Step(std::vector<std::string> taps, Millis then, bool isOptional)
        : taps(std::move(taps)), then(then), isOptional(isOptional) {}
};

Step maybe(const char* tap, Millis then = 0) { return {{tap}, then, true}; }
Step anyOf(std::vector<std::string> taps) { return {std::move(taps), 0, false}; }

/// How a player reaches a screen of an activity: a door of the main city, then his taps, a box that waits for a tap
/// anywhere being tapped away on the way.
struct Road {
    std::string name;  ///< for the test's name
    std::string door;
    std::vector<Step> taps;
};

/// The roads that leave by one door of the main city: for each, its name and the taps.
struct DoorRoads {
    std::string door;
    std::vector<std::pair<std::string, std::vector<Step>>> roads;
};

/// Longer than the team game's matching takes.
constexpr Millis matching = 8000;
/// Longer than the dragon guardian takes to answer a tap, and to open the treasury after the last.
constexpr Millis guardianWakes = 3000;

/// A screen or box that no door opens by itself, each by the road that leads to it.
const std::vector<Road>& roads() {
    static const std::vector<Road> roads = [] {
        const DoorRoads byDoor[] = {
            {"九鼎争霸",
             {{"tripodMap", {"进入比赛"}},
              {"tripodWatch", {"进入比赛", "观战"}},
              {"tripodDamageRank", {"进入比赛", "观战", "伤害榜"}},
              {"tripodHegemony", {"进入比赛", "champion_china_final"}},
              {"tripodRank", {"排行"}},
              {"tripodAchievement", {"成就"}},
              {"tripodReward", {"奖励"}},
              {"tripodShop", {"商铺"}}}},
            {"宴会",
             {{"banquetShop", {"宴会商店"}},
              {"banquetRecords", {"宴会记录"}},
              {"banquetMine", {"我的宴会"}},
              {"banquetAttend", {"赴  宴"}},
              {"banquetFeast", {"赴  宴", "text_join"}},
              {"banquetInvitations", {"宴会邀请"}},
              {"banquetPrayer", {"联盟祈福"}}}},
            {"丝绸之路",
             {{"silkRoadRank", {"排行"}},
              {"silkRoadShop", {"商店"}},
              {"silkRoadAwards", {"奖励"}},
              {"silkRoadExchange", {"兑换"}}}},
            {"大漠远征",
             {{"desertChapter", {"img_arab"}},
              {"desertArabGame", {"img_arab", "第1关", anyOf({"开始探索", "继续探索"})}},
              {"desertTeamGame", {"戈壁沙漠", maybe("匹  配", matching)}},
              {"desertMatch", {"戈壁沙漠"}},
              {"desertBoss", {"img_boss"}},
              {"desertShop", {"兑换"}},
              {"desertAwards", {"奖励"}},
              {"desertTreasureMap", {"藏宝图"}},
              {"desertTreasureMapLobby", {"藏宝图", maybe("开  启")}},
              {"desertWatch", {"观战"}}}},
            {"联盟副本", {{"dungeonRank", {"排行"}}, {"dungeonAchievement", {"成就"}}}},
            {"跨服远征",
             {{"expeditionLineUp", {"出战"}},
              {"expeditionChallenge", {"挑战"}},
              {"expeditionPreparation", {"挑战", maybe("grade_box"), maybe("确  定")}},
              {"expeditionRank", {"排行"}},
              {"expeditionAwards", {"奖励"}},
              {"expeditionReports", {"战报"}}}},
            {"联盟校场",
             {{"drillPreparation", {anyOf({"出 使", "待 战", "战斗中"}), maybe("即刻应战"), maybe("出 战", settling)}},
              {"drillPursuit", {"追击"}},
              {"drillCatching", {"state1_default"}},
              {"drillWanted", {"state1_default", "发布通缉令"}},
              {"drillReports", {"战报"}},
              {"drillRank", {"排行"}},
              {"drillAwards", {"奖励"}}}},
            {"双人鉴宝",
             {{"appraisalRank", {"排行"}},
              {"appraisalTeam", {"创建队伍"}},
              {"appraisalJoin", {"加入队伍"}},
              {"appraisalBoard", {maybe("加入队伍"), maybe("随机加入"), "开始鉴宝"}}}},
            {"龙脉探宝",
             {{"veinBoard",
               {maybe("dragon_stone", guardianWakes), maybe("dragon_stone", guardianWakes),
                maybe("dragon_stone", guardianWakes), "door1"}},
              {"veinAwards", {"奖励"}},
              {"veinRank", {"排行"}}}},
            {"组队龙脉",
             {{"veinTeamCreate", {"创建队伍"}},
              {"veinTeamJoin", {"加入队伍"}},
              {"veinTeamBoard", {maybe("加入队伍"), maybe("随机加入"), "前往点脉"}},
              {"veinTeamAwards", {"奖励"}},
              {"veinTeamRank", {"排行"}}}},
            {"龙舟竞渡",
             {{"boatAwards", {"奖励"}},
              {"boatShop", {"商店"}},
              {"boatCreateTeam", {"创建队伍"}},
              {"boatRandomTeam", {"随机队伍"}}}},
            {"龙舟旧赛", {{"oldBoatAwards", {"奖励"}}, {"oldBoatShop", {"商店"}}, {"oldBoatCreateTeam", {"创建队伍"}}}},
            {"天地浩劫",
             {{"catastropheFight", {"前往"}},
              {"catastropheBeast", {"前往", "一等·凶兽"}},
              {"catastropheRank", {"排行"}},
              {"catastropheAwards", {"奖励"}}}},
            {"年度赛季",
             {{"seasonStars", {"赛季之星"}},
              {"seasonShop", {"赛季商店"}},
              {"seasonAwards", {"赛季奖励"}},
              {"seasonYear", {"年度"}}}},
            {"年度帝星", {{"starList", {"查看年度帝星"}}}},
            {"化身守卫", {{"avatarDefender", {"化身降临"}}}},
            {"战令",
             {{"passLevels", {"购买等级"}},
              {"passTasks", {"任务预览"}},
              {"passCollection", {"解锁典藏"}},
              {"passRoulette", {"转盘"}},
              {"passPackShop", {"转盘", "商店"}}}},
            {"神器",
             {{"artifactDraw", {"抽 取"}},
              {"artifactBook", {"宝鉴"}},
              {"artifactRecords", {"记录"}},
              {"artifactPool", {"奖池"}}}},
            {"太子出使", {{"duelRank", {"排行"}}}},
            {"福利大厅", {{"welfareFirst", {"进入活动"}}}},
            {"仙境寻宝", {{"fairylandRecords", {"记录"}}, {"fairylandPool", {"奖池"}}, {"fairylandShop", {"商店"}}}},
            {"玩家宴会",
             {{"feastRanking", {"宴席榜"}},
              {"feastItems", {"活动道具"}},
              {"feastEnter", {anyOf({"进入宴会", "举办宴会"})}}}},
            {"贵族特权",
             {{"rechargePrivileges", {"特  权"}},
              {"rechargeLevelGifts", {"等级礼包"}},
              {"rechargeOrders", {"订单查询"}}}},
            {"年度巅峰", {{"annualStars", {"查看年度帝星"}}}},
            {"活动预览", {{"calendarActivities", {"活动介绍"}}}},
        };
        std::vector<Road> roads;
        for (const auto& [door, roadsOfDoor] : byDoor) {
            for (const auto& [name, taps] : roadsOfDoor) roads.push_back({name, door, taps});
        }
        return roads;
    }();
    return roads;
}

/// Screens that no road of taps above reaches, each visited by its own road, which arranges again each time the
/// replies that lead there, and finds on a later visit what the first one did: the tripod's sign-up done, the hub's
/// reissued gift taken, the final battle's rules read.
constexpr std::string_view byOwnRoad[] = {
    "scenes.doubleAppraisal.luckPool.scene", "scenes.chess_new.achieve.scene",
    "scenes.chess_new.history.scene",        "scenes.chess_new.rank.scene",
    "scenes.championChinaNew1.pve.scene",    "scenes.championChinaNew1.hegemonyWarReport.scene",
    "scenes.crossBattle.views.signUp.scene",
};

const std::vector<::Road>& everyOwnRoad() {
    static const std::vector<::Road> roads = roadsToEveryScreen();
    return roads;
}

const std::vector<::Road>& ownRoads() {
    static const std::vector<::Road> roads = [] {
        std::vector<::Road> chosen;
        for (const std::string_view path : byOwnRoad)
            chosen.push_back(*std::ranges::find(everyOwnRoad(), path, &::Road::path));
        return chosen;
    }();
    return roads;
}

/// A built scene or overlay, a door of the main city, a road of taps, or the own road of a screen that another opens.
struct Screen {
    std::optional<Scene> id;
    std::size_t quarter = 0, door = 0;
    std::optional<std::size_t> road, ownRoad;

    mainCity::Door findDoor() const { return mainCity::quarters().at(quarter).doors.at(door); }
};

void PrintTo(const Screen& screen, std::ostream* out) {
    if (screen.id) {
        *out << *screen.id;
    } else if (screen.ownRoad) {
        *out << ownRoads().at(*screen.ownRoad).path;
    } else if (screen.road) {
        const Road& road = roads().at(*screen.road);
        *out << road.door;
        for (const Step& step : road.taps) *out << " > " << step.taps.front();
    } else {
        *out << mainCity::quarters().at(screen.quarter).name << "/" << screen.findDoor().name;
    }
}

std::vector<Screen> everyScreenAndDoor() {
    std::vector<Screen> screens;
    for (const Scene id : builtScreens()) screens.push_back({.id = id});
    const std::vector<mainCity::Quarter> quarters = mainCity::quarters();
    for (std::size_t quarter = 0; quarter < quarters.size(); ++quarter) {
        for (std::size_t door = 0; door < quarters[quarter].doors.size(); ++door)
            screens.push_back({.quarter = quarter, .door = door});
    }
    for (std::size_t road = 0; road < roads().size(); ++road) screens.push_back({.road = road});
    for (std::size_t road = 0; road < ownRoads().size(); ++road) screens.push_back({.ownRoad = road});
    return screens;
}

std::string testNameOf(const Screen& screen) {
    if (screen.id) return std::to_string(static_cast<int>(*screen.id));
    if (screen.road) return "road_" + roads().at(*screen.road).name;
    if (screen.ownRoad) {
        std::string path(ownRoads().at(*screen.ownRoad).path);
        std::ranges::replace(path, '.', '_');
        return "from_" + path;
    }
    const std::string quarter = screen.quarter < std::size(quarterNames) ? quarterNames[screen.quarter]
                                                                         : text::cat("quarter", screen.quarter + 1);
    return text::cat(quarter, "_", screen.door + 1, "_", screen.findDoor().emblem);
}

bool isWithin(Object object, const std::vector<Object>& boxes) {
    return std::ranges::any_of(boxes, [&object](const Object& box) { return object.isInside(box); });
}

/// What stands above the scenes, with the alerts and errors in their places.
std::vector<Object> boxes() {
    std::vector<Object> boxes = popUps();
    for (const Group place : {mainSlots().alertG, mainSlots().errorG})
        std::ranges::copy(place.children(), std::back_inserter(boxes));
    return boxes;
}

/// What the door put up above the scenes that is still there.
std::vector<Object> boxesSince(const std::vector<Object>& before) {
    std::vector<Object> boxes = ::boxes();
    std::erase_if(boxes, [&before](const Object& box) { return std::ranges::find(before, box) != before.end(); });
    return boxes;
}

bool isReachable(Point point, const std::vector<Object>& boxes) {
    const std::vector<Object> listeners = display::listenersAt(point);
    return !listeners.empty() && isWithin(listeners.front(), boxes);
}

/// The topmost close or back button on those boxes that a finger can reach: a cross, or a button that says so.
std::optional<Point> closeButtonOn(const std::vector<Object>& boxes) {
    for (const display::Sight& sight : display::sights()) {
        const bool isPicture = sight.kind == display::Sight::Kind::picturePath;
        const bool isClose = isPicture ? text::contains(sight.text, "close") : waysOut::saysClose(sight);
        if (isClose && isWithin(sight.object, boxes) && isReachable(sight.bounds.center(), boxes))
            return sight.bounds.center();
    }
    return std::nullopt;
}

/// One of the boxes' touch targets, in turn from the top.
std::optional<Point> touchTargetOn(const std::vector<Object>& boxes, std::size_t turn) {
    std::vector<Point> targets;
    for (const display::TouchTarget& target : display::touchTargets()) {
        if (isWithin(target.object, boxes) && isReachable(target.bounds.center(), boxes))
            targets.push_back(target.bounds.center());
    }
    if (targets.empty()) return std::nullopt;
    return targets[turn % targets.size()];
}

/// As a player would: a tap on the door in the main city, then on the close button of each box that it put up, and
/// where there is none, away to another screen. What still stands in the way there, such as a box that waits for a
/// tap anywhere or a puzzle that waits for an answer, is tapped until it goes. A door that leaves the game is followed
/// by a login.
void visit(Client& game, const mainCity::Door& door) {
    game.open(Scene::SCENE_MAIN_CITY);
    const std::vector<Object> before = boxes();
    door.open();
    game.wait(settling);
    if (!launcher::isGameLoaded() || game.isAtLogin()) return game.logIn();
    for (int taps = 0; taps < mostTaps; ++taps) {
        const std::optional<Point> close = closeButtonOn(boxesSince(before));
        if (!close) break;
        game.tap(*close);
        game.wait(settling);
    }
    convertMod::gotoScene(Scene::SCENE_STRENGTH);
    game.wait(settling);
    for (std::size_t turn = 0; turn < mostAnswerTaps; ++turn) {
        const std::vector<Object> boxes = boxesSince(before);
        if (!isReachable(display::screenBounds().center(), boxes)) break;
        if (const std::optional<Point> target = touchTargetOn(boxes, turn)) game.tap(*target);
        game.wait(settling);
    }
}

mainCity::Door doorNamed(const std::string& name) {
    for (const mainCity::Quarter& quarter : mainCity::quarters()) {
        for (const mainCity::Door& door : quarter.doors) {
            if (door.name == name) return door;
        }
    }
    throw StepFailed("no door " + name);
}

/// A player who has left the activity is back in the city, or wherever its way out led, with nothing above it.
constexpr int mostWaysOut = 12;

bool isOutOfTheActivity(const std::vector<Object>& before) {
    const std::string scene = sceneManager::currentSceneName();
    const bool isActivity = scene != "scenes.mainCity.main.scene" && hasOwnScreen(scene);
    return !isActivity && sceneManager::overlayName().empty() && boxesSince(before).empty();
}

/// The scene and overlay in front, and the texts and pictures in sight without their digits: what a countdown's
/// tick leaves the same.
std::string whereAndWhat() {
    std::string seen = text::cat(sceneManager::currentSceneName(), " ", sceneManager::overlayName());
    for (const display::Sight& sight : display::sights()) seen += "|" + sight.text;
    std::erase_if(seen, [](char c) { return c >= '0' && c <= '9'; });
    return seen;
}

std::string whatIsOnScreen() {
    std::string seen = sceneManager::currentSceneName() + " " + sceneManager::overlayName() + ":";
    for (const display::Sight& sight : display::sights()) seen += " [" + sight.text + "]";
    return seen;
}

/// The way out of each screen and box in turn, back out of the activity.
void leaveTheActivity(Client& game, const std::vector<Object>& before) {
    // An opening effect may keep the way out from the finger for a while.
    for (int taps = 0; taps < mostWaysOut && !isOutOfTheActivity(before); ++taps) {
        waysOut::tapAwayBoxes(game, settling);
        if (const std::optional<Point> out = waysOut::wayOut()) game.tap(*out);
        game.wait(settling);
    }
    if (!isOutOfTheActivity(before)) game.fail("no way out of " + whatIsOnScreen());
}

/// As a player would: the door, the road's taps, and then the way out of each screen and box in turn, back out of
/// the activity.
void visit(Client& game, const Road& road) {
    game.open(Scene::SCENE_MAIN_CITY);
    const std::vector<Object> before = boxes();
    doorNamed(road.door).open();
    game.wait(settling);
    for (const Step& step : road.taps) {
        waysOut::tapAwayBoxes(game, settling);
        const auto shown = std::ranges::find_if(step.taps, [&game](const std::string& tap) { return game.sees(tap); });
        if (shown == step.taps.end() && step.isOptional) continue;
        const std::string tap = shown == step.taps.end() ? step.taps.front() : *shown;
        const std::string seen = whereAndWhat();
        game.tap(tap);
        game.wait(settling + step.then);
        if (!step.isOptional && whereAndWhat() == seen) game.fail("\"" + tap + "\" leads nowhere");
    }
    leaveTheActivity(game, before);
}

/// By the screen's own road: the screens before it, each by its own road, then the step that opens it; and out.
void visit(Client& game, const ::Road& road) {
    game.open(Scene::SCENE_MAIN_CITY);
    const std::vector<Object> before = boxes();
    walkUpTo(game, road, everyOwnRoad());
    road.open(game);
    game.wait(settling);
    if (!road.endsItself && !isInFront(road)) game.fail(text::cat(road.path, " did not open: ", whatIsOnScreen()));
    leaveTheActivity(game, before);
}

/// A puzzle stays until it is answered right, and the player here always is.
void answerEveryPuzzleRight(Client& game) {
    game.server().replyAlways("Basic.VerifySumCaptcha", Json::object());
    game.server().replyAlways("Basic.NewVerifySumCaptcha", {{"verifyResult", 1}});
}

class Visits : public testing::TestWithParam<Screen> {};

}

TEST_P(Visits, ManyLeaveNoMoreBehindThanOne) {
    Client game = Client::inMainCity();
    answerEveryPuzzleRight(game);
    const Screen screen = GetParam();
    const auto visitOnce = [&game, &screen] {
        if (screen.id) {
            game.open(*screen.id);
            convertMod::gotoScene(Scene::SCENE_STRENGTH);
        } else if (screen.ownRoad) {
            visit(game, ownRoads().at(*screen.ownRoad));
        } else if (screen.road) {
            visit(game, roads().at(*screen.road));
        } else {
            visit(game, screen.findDoor());
        }
    };
    visitOnce();
    const Census afterOne = settledCensus(game);
    for (int visits = 1; visits < visitsOfEach; ++visits) visitOnce();
    EXPECT_EQ(settledCensus(game, afterOne), afterOne) << "objects, timers, tweens, listeners";
}

INSTANTIATE_TEST_SUITE_P(EveryScreenAndDoor, Visits, testing::ValuesIn(everyScreenAndDoor()),
                         [](const auto& screen) { return testNameOf(screen.param); });

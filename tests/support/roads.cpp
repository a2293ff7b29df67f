#include "support/roads.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/node.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/scenes/doors.hpp"
#include "host/scenes/territoryDoors.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/navigation/params/doubleAppraisal.hpp"
#include "modules/navigation/params/dragonVein.hpp"
#include "modules/navigation/params/updateVersion.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "scenes/catastrophe/main/scene.hpp"
#include "scenes/championChinaNew1/paths.hpp"
#include "scenes/chess/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/crossReward/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/params.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/pursuit/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/rank/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/visitInfo/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/wanted/scene.hpp"
#include "scenes/registry.hpp"
#include "store/contests.hpp"
#include "support/awards.hpp"
#include "support/monkey.hpp"
#include "support/tripodFinal.hpp"

namespace {

/// Long enough for a screen's replies to come in and its opening to finish before the next step.
constexpr Millis settling = 1500;

/// The row's path, which lives as long as the tables.
std::string_view pathOf(Scene id) {
    const convertMod::SceneRow* overlay = findRow(convertMod::tOverlays(), id);
    return (overlay ? overlay : findRow(convertMod::tScenesNew(), id))->path;
}

Fn<void(Client&)> tapping(std::string_view caption) {
    return [caption](Client& game) { game.tap(caption); };
}

/// A door of the main city, as its button opens it.
Fn<void(Client&)> door(std::string_view name) {
    return [name](Client& game) {
        for (const mainCity::Quarter& quarter : mainCity::quarters()) {
            const auto found = std::ranges::find(quarter.doors, name, &mainCity::Door::name);
            if (found != quarter.doors.end()) return found->open();
        }
        game.fail(text::cat("the main city has no door ", name));
    };
}

Fn<void(Client&)> replying(std::string command, Json body) {
    return [command = std::move(command), body = std::move(body)](Client& game) {
        game.server().replyNext(command, body);
    };
}

Fn<void(Client&)> switching(std::string name, int value) {
    return [name = std::move(name), value](Client& game) { game.setSwitch(name, value); };
}

/// A screen that a button of another opens, once what stands over that one is out of the way.
Road byButton(std::string_view path, std::string_view from, std::string_view button, Fn<void(Client&)> ready = {}) {
    return {.path = path, .from = from, .ready = std::move(ready), .open = tapping(button)};
}

Road overChess(std::string_view path) {
    return {.path = path, .from = pathOf(Scene::SCENE_CHESS), .open = [path](Client&) {
                sceneManager::showOverlay(std::string(path));
            }};
}

constexpr auto tripodName = "扬州";
constexpr int tripodId = 5;

/// The tripod map with the tripod of 扬州 running, in the given state and with the fields given.
Fn<void(Client&)> tripodMap(Json tripod, Json fields = Json::object()) {
    Json body = {{"tripodList", Json::array({tripod.merge({{"tripodId", tripodId}})})}, {"signUpCondition", 10}};
    return replying("Throne.EnterMap", body.merge(fields));
}

/// Whether a tap on the picture or text would reach it, rather than a mask above it.
bool isReachable(std::string_view caption) {
    for (const display::Sight& sight : display::sights()) {
        if (!text::contains(sight.text, caption)) continue;
        const std::vector<Object> listeners = display::listenersAt(sight.bounds.center());
        if (!listeners.empty() && sight.object.isInside(listeners.front())) return true;
    }
    return false;
}

constexpr auto signUpQuestion = "是否确定选择报名扬州？";
constexpr auto reissuedGift = "补发礼包";

/// The stand-in's own tripod map, as it stands, narrowed to the tripod of 扬州 so that it is in sight without
/// scrolling.
void narrowedTripodMap(Client& game) {
    game.server().editNext("Throne.EnterMap", [](Json& reply) {
        std::erase_if(reply.edit("Body").edit("tripodList").editItems(),
                      [](const Json& tripod) { return tripod["tripodId"] != tripodId; });
    });
}

void tapTripod(Client& game) { game.tapNear("champion_china/ding", tripodName); }

/// Whether the plate under the tripod says that the player has signed up for it, as he may for one tripod a day.
bool isSignedUpForTripod(Client& game) {
    const Point tripod = game.locate(tripodName).center();
    const auto distance = [&game, tripod](std::string_view plate) {
        double nearest = INFINITY;
        if (!game.sees(plate)) return nearest;
        for (const Rect& place : game.placesOf(plate)) nearest = std::min(nearest, place.center().distanceTo(tripod));
        return nearest;
    };
    return distance("已报名") < distance("未报名");
}

/// The stand-in's tripod hub hands out a reissued gift on the first visit, shown above the hub.
void takeReissuedGift(Client& game) {
    if (!game.sees(reissuedGift)) return;
    game.tap(reissuedGift);
    game.expectGone(reissuedGift);
}

/// The boxes that the final battle may put over its war report button, each going with a tap: the winner once the
/// battle is over, and the player's fall.
constexpr const char* battleBoxes[] = {"最终获胜者", "点击屏幕继续游戏"};
/// Longer than the battle takes to reach its rounds, from which on the war report opens.
constexpr Millis roundsBegin = 60'000;

/// The war report button, once the rules that open on the first visit are closed, the rounds have begun, and the
/// boxes and the playback that lay a mask over the screen between rounds are out of the way.
void reachWarReport(Client& game) {
    if (game.sees("活动说明")) game.tapNear("btn_close7", "活动说明");
    // The final is fought at its moment of the world's calendar: the stand-in's clock comes to it.
    if (game.sees("争霸倒计时")) {
        server::World& world = game.server().world();
        const Count before = world.now();
        toTheFinal(world, -5);
        if (world.now() < before) world.clockOffset += before - world.now();
    }
    for (Millis waited = 0; !isReachable("btn_war_report"); waited += settling) {
        if (waited > roundsBegin) game.fail("the war report stayed out of reach");
        for (const char* box : battleBoxes) {
            if (game.sees(box)) game.tap(box);
        }
        game.wait(settling);
    }
}

/// The desert's hub, drawn: a box of a boss result comes only after a boss that he struck has fallen.
void seeResults(Client& game) { game.expect("阿拉伯沙漠开启时间"); }

Json appraisingTeam() {
    return {{"state", 2},
            {"cdTime", 5000},
            {"timeState", 2},
            {"appraisalState", 1},
            {"teamName", "金玉"},
            {"todayChapter", 3},
            {"luckPoolDailyBeginedOn", 0},
            {"teamList", Json::array({{{"userId", "5"}, {"name", "顾清辞"}, {"isMy", true}, {"isCaptain", true}}})}};
}

/// The first round of a pool of three teams and three boxes.
Json luckPoolRound() {
    Json boxes = Json::array();
    for (int x = 0; x < 3; ++x) boxes.push({{"posX", x}, {"posY", 0}});
    return {{"teamId", "90001"},
            {"cdTime", 600},
            {"finalBigReward", {2, 285, 0, 1}},
            {"luckPoolData",
             {{"teamNameList", Json::array({"甲队", "乙队", "丙队"})},
              {"curRoundIndex", 1},
              {"myTeamIndex", 1},
              {"roundState", 1},
              {"roundCdTime", 9},
              {"boxList", boxes}}}};
}

/// The screens that no id leads to, and those that another screen opens, each from the screen before it.
std::vector<Road> ownRoads() {
    using namespace championChinaNew1;
    const std::string_view catastropheHub = pathOf(Scene::SCENE_CATASTROPHE),
                           desertHub = pathOf(Scene::SCENE_DESERT_DUNGEON),
                           appraisalHub = pathOf(Scene::SCENE_DOUBLEAPPRAISAL);
    const std::string_view drillHub = drillGround::enter::hubPath, catching = drillGround::drillWanted::drillWantedPath;
    return {
        {.path = convertMod::loginScenePath, .open = [](Client&) { convertMod::gotoLoginScene(); }},
        {.path = updateVersionPath, .open = [](Client&) { sceneManager::showOverlay(updateVersionPath); }},
        {.path = mainCity::mapToolPath, .open = [](Client&) { mainCity::openMapTool(); }},
        // Closed to everybody but the tutorial, which opens it so.
        {.path = "scenes.map.mapOld.view",
         .open = [](Client&) { convertMod::gotoScene(Scene::SCENE_CONQUER_OLD, {}, convertMod::alwaysPasses); }},
        // It has no map of its own and hands the fight on to the preparation at once.
        {.path = "scenes.drillGroundMapFight.scene",
         .open = [](Client&) { convertMod::gotoScene(Scene::SCENE_DRILLGROUND_MAPFIGHT); },
         .landsOn = drillGround::preFightPath},
        {.path = "scenes.pvp.scene",
         .open = [](Client&) { convertMod::showOverlay(Scene::OVERLAY_PVP); },
         .endsItself = true},
        overChess(chess::achievePath),
        overChess(chess::historyPath),
        overChess(chess::rankPath),

        {.path = "scenes.annualTop.scene", .open = door("年度赛季")},
        {.path = "scenes.9YearSilkroad.tool.scene", .open = door("丝路编绘")},
        {.path = "scenes.croPrinceFight.view", .open = door("太子出使")},
        {.path = "scenes.commonDungeon.scene", .open = door("联盟副本")},

        {.path = catastrophe::fightPath,
         .from = catastropheHub,
         .ready =
             [](Client& game) {
                 game.wait(3100);
                 game.tap("catastrophe_bg1");
                 game.tap("前往");
                 game.expect("一等·凶兽");
             },
         .open = tapping("一等·凶兽")},

        byButton(mapPath, entrancePath, "btn_enter_new", takeReissuedGift),
        byButton(rewardPath, entrancePath, "btn_activity_award_new", takeReissuedGift),
        byButton(shopPath, entrancePath, "btn_activity_shop_new", takeReissuedGift),
        byButton(achievementPath, entrancePath, "btn_achievement2", takeReissuedGift),
        byButton(championshipRankPath, mapPath, "btn_rank"),
        // The first visit signs up for a running tripod that nobody holds, which leads straight into its exploration
        // under this switch; a later one finds the sign-up done, and the tripod leads there at once.
        {.path = pvePath,
         .from = mapPath,
         .arrange =
             [](Client& game) {
                 game.setSwitch("optimize8_3", 1);
                 mastersNoTripod(game);
                 narrowedTripodMap(game);
             },
         .ready =
             [](Client& game) {
                 if (isSignedUpForTripod(game)) return;
                 tapTripod(game);
                 game.expect(signUpQuestion);
             },
         .open = [](Client& game) { game.sees(signUpQuestion) ? game.tapNth("报 名", 2) : tapTripod(game); }},
        // A tripod that can be watched, and that somebody holds.
        {.path = pvpPath,
         .from = mapPath,
         .arrange = tripodMap({{"state", 1}, {"isCanWatch", 1}}),
         .ready = replying("Throne.GetRegionState", {{"state", 2}}),
         .open = tapTripod},
        byButton(damageRankPath, pvpPath, "btn_capture_rank"),
        {.path = hegemonyPath,
         .from = mapPath,
         .arrange = tripodMap({{"state", 2}}, {{"finalState", 1}}),
         .open = tapping("spine/champion_china_final")},
        byButton(warReportPath, hegemonyPath, "btn_war_report", reachWarReport),

        // The door leads to the hub once the player has been on the battlefield, and to the sign-up before.
        {.path = crossBattleHubPath, .open = door("跨服远征")},
        {.path = crossBattleSignUpPath,
         .open =
             [](Client& game) {
                 gConfigure::crossBattle().isEnter = 0;
                 door("跨服远征")(game);
             }},
        byButton(crossBattleChallengePath, crossBattleHubPath, "btn_challenge"),
        byButton(crossBattleRankPath, crossBattleHubPath, "btn_rank"),
        byButton(crossBattleBattleSetPath, crossBattleHubPath, "btn_battle_info"),
        byButton(crossBattleActivityAwardPath, crossBattleHubPath, "btn_activity_award_new"),
        {.path = crossBattlePreFightPath,
         .from = crossBattleChallengePath,
         .ready =
             [](Client& game) {
                 // The first challenger's card, whichever of the enemy's generals it offers.
                 game.tap("grade_box");
                 game.expect("是否消耗挑战书：");
             },
         .open = tapping("确  定")},

        byButton(drillGround::rank::rankPath, drillHub, "btn_rank"),
        byButton(drillGround::crossReward::crossRewardPath, drillHub, "btn_activity_award_new"),
        byButton(drillGround::visitInfo::visitInfoPath, drillHub, "btn_battle_info"),
        byButton(drillGround::pursuit::pursuitPath, drillHub, "btn_pursuit"),
        byButton(catching, drillHub, "state1_default"),
        byButton(drillGround::wanted::wantedPath, catching, "发布通缉令"),
        // Under the older switch a battle is prepared on a screen of its own.
        {.path = drillGround::preFightPath,
         .from = drillHub,
         .arrange = switching("newDrillGroundUnion", 0),
         .ready =
             [](Client& game) {
                 game.tap("btn_content");
                 game.tap("即刻应战");
                 game.expect("名臣列表");
             },
         .open = tapping("出 战")},

        byButton(desertShopPath, desertHub, "btn_exchange", seeResults),
        byButton(desertChapterPath, desertHub, "main/img_arab", seeResults),
        {.path = desertArabGamePath,
         .from = desertChapterPath,
         .ready =
             [](Client& game) {
                 game.tap("第1关");
                 game.expect("开始探索");
             },
         .open = tapping("开始探索")},
        byButton(desertBossPath, desertHub, "main/img_boss", seeResults),
        byButton(desertMatchPath, desertHub, "main/img_gobi", seeResults),
        {.path = desertTreasureMapPath,
         .from = desertHub,
         .ready =
             [](Client& game) {
                 seeResults(game);
                 game.tap("main/img_treasuremap");
                 game.expect("选择难度");
             },
         .open = [](Client& game) { game.tapNear("开  启", "六星宝图"); }},
        // A team that is already on its treasure map goes straight into the game.
        {.path = desertTeamGamePath,
         .from = desertHub,
         .ready =
             [](Client& game) {
                 seeResults(game);
                 game.server().replyNext("Desert.EnterMultiMap",
                                         {{"state", 3}, {"roomId", "r1"}, {"gameData", {{"matchingTeamId", "t1"}}}});
             },
         .open = tapping("main/img_treasuremap")},

        // Both need a team.
        {.path = doubleAppraisalBoardPath,
         .from = appraisalHub,
         .arrange = replying("DoubleAppraisal.Enter", appraisingTeam()),
         .ready = replying("DoubleAppraisal.EnterAttic", {{"chapter", 3}}),
         .open = tapping("btn_appraisal")},
        {.path = doubleAppraisalLuckPoolPath,
         .from = appraisalHub,
         .arrange = replying("DoubleAppraisal.Enter", appraisingTeam()),
         .ready = replying("DoubleAppraisal.EnterLuckPool", luckPoolRound()),
         .open = tapping("btn_luckpool")},

        {.path = dragonVeinLocalBoardPath,
         .from = pathOf(Scene::SCENE_DRAGONVEINLOCAL),
         .ready =
             [](Client& game) {
                 game.tap("跳过");
                 for (int click = 0; click < 3; ++click) {
                     game.tap("dragon_stone");
                     game.wait(300);
                 }
                 game.wait(2000);
                 game.expect("door1");
             },
         .open = tapping("door1")},
        {.path = dragonVeinTeamBoardPath,
         .from = pathOf(Scene::SCENE_DRAGONVEINTEAM),
         .ready =
             [](Client& game) {
                 game.tap("获得每日奖励");
                 game.tap("create_team");
                 game.tap("队名最长六个字");
                 game.type("龙腾四海");
                 game.tap("确  定");
                 game.expect("stone_box");
             },
         .open = tapping("btn_lighting")},
    };
}

const Road& roadTo(std::string_view path, const std::vector<Road>& roads) {
    const auto found = std::ranges::find(roads, path, &Road::path);
    if (found == roads.end()) throw std::runtime_error(text::cat("no road leads to ", path));
    return *found;
}

/// The parent's `arrange` first, then its parent's, so that what the nearest screen arranges holds.
void arrangeAll(Client& game, const Road& road, const std::vector<Road>& roads) {
    if (!road.from.empty()) arrangeAll(game, roadTo(road.from, roads), roads);
    if (road.arrange) road.arrange(game);
}

void walk(Client& game, const Road& road, const std::vector<Road>& roads) {
    if (road.from.empty()) return;
    const Road& parent = roadTo(road.from, roads);
    walk(game, parent, roads);
    if (parent.ready) parent.ready(game);
    parent.open(game);
    game.wait(settling);
    if (!isInFront(parent)) game.fail(text::cat("the road to ", road.path, " found ", parent.path, " closed"));
}

}

void mastersNoTripod(Client& game) { game.server().player().set("daysPlayed", 0); }

std::vector<Road> roadsToEveryScreen() {
    std::vector<Road> roads = ownRoads();
    for (const Scene id : builtScreens()) {
        const std::string_view path = pathOf(id);
        if (std::ranges::find(roads, path, &Road::path) != roads.end()) continue;
        roads.push_back({.path = path, .open = [id](Client&) {
                             findRow(convertMod::tOverlays(), id) ? convertMod::showOverlay(id)
                                                                  : convertMod::gotoScene(id);
                         }});
    }
    std::vector<Road> ordered;
    for (const std::string_view path : screenPaths()) ordered.push_back(roadTo(path, roads));
    return ordered;
}

void walkUpTo(Client& game, const Road& road, const std::vector<Road>& roads) {
    arrangeAll(game, road, roads);
    walk(game, road, roads);
    if (road.ready) road.ready(game);
}

bool isInFront(const Road& road) {
    const std::string_view path = road.landsOn.empty() ? road.path : road.landsOn;
    return sceneManager::currentSceneName() == path || sceneManager::overlayName() == path;
}

int framesAskedAtRest(Client& game) {
    display::tree::takeFrameRequest();
    int asked = 0;
    for (int frame = 0; frame < restFrames; ++frame) {
        game.frame();
        asked += display::tree::takeFrameRequest();
    }
    return asked;
}

std::optional<std::string_view> restlessness(std::string_view path) {
    // Each of these plays what its activity's design loops without end; a comment at the animation says so.
    static const std::map<std::string_view, std::string_view> restless = {
        {"old_scenes.annualTop.scene", "the swaying page arrows"},
        {"old_scenes.fairyland.scene", "the looping lake and lotus, and the bobbing grand prizes"},
        {"old_scenes.playerFeast.scene", "the looping maid, and the pulsing glow and sparks of the feast button"},
        {"scenes.9YearSilkroad.main.scene",
         "the notice ticker's banners, and the glow of the awards of the day's gain"},
        {"scenes.annualTop.scene", "the swaying page arrows"},
        {"scenes.artifacts.scene", "the looping backdrop and the bobbing artifacts"},
        {"scenes.battlePass.scene", "the glow around a claimable reward"},
        {"scenes.catastrophe.buyAndFight.scene", "the looping fight, the beasts' light and the blinking page arrows"},
        {"scenes.catastrophe.main.scene", "the looping layers of the catastrophe"},
        {"scenes.championChinaNew1.achievement.scene", "the glow of the goals' awards"},
        {"scenes.championChinaNew1.entrance.scene", "the looping hub, the light of the entry and the tripod's flame"},
        {"scenes.championChinaNew1.map.scene", "the looping clouds, the flying birds and the wobbling reward box"},
        {"scenes.championChinaNew1.pvp.scene", "the looping occupation"},
        {"scenes.championChinaNew1.shop.scene", "the glow of the packs' awards"},
        {"scenes.chat.scene", "the warning line that runs across"},
        {"scenes.chess_new.scene", "the swaying page arrows of the board"},
        {"scenes.chess_new.achieve.scene", "the swaying page arrows of the board beneath"},
        {"scenes.chess_new.history.scene", "the swaying page arrows of the board beneath"},
        {"scenes.chess_new.rank.scene", "the swaying page arrows of the board beneath"},
        {"scenes.collectLaud.scene", "the glow of the tiers' awards"},
        {"scenes.commonActivity.scene", "the wobbling chest that can be opened and its light, and a skeletal figure"},
        {"scenes.croPrinceFight.view", "the pulsing reminder over the prince"},
        {"scenes.crossBattle.views.challenge.scene", "the looping smoke"},
        {"scenes.crossBattle.views.enter.scene", "the looping clouds and flags"},
        {"scenes.crossBattle.views.preFight.scene", "the taunt bubbles that follow one another"},
        {"scenes.desertDungeon.arabTheme.chapter.scene", "the bobbing page buttons"},
        {"scenes.desertDungeon.arabTheme.game.scene", "the looping portal of a grid cell"},
        {"scenes.desertDungeon.bossTheme.scene", "the blinking glow over a free minister"},
        {"scenes.desertDungeon.gobiTheme.game.scene", "the bobbing arrow hints"},
        {"scenes.desertDungeon.main.scene", "the sliding arrows of the watch button"},
        {"scenes.desertDungeon.shop.scene", "the spinner of a picture that has no address to come from"},
        {"scenes.doubleAppraisal.luckPool.scene", "the glow of the final prize"},
        {"scenes.doubleAppraisal.main.scene", "the looping backdrop and glow of the door"},
        {"scenes.dragonVeinLocal.game.scene", "the looping dragon head and fires"},
        {"scenes.dragonVeinLocal.main.scene", "the looping backdrop and the pulsing stone dragon"},
        {"scenes.dragonVeinTeam.game.scene", "the looping backdrop"},
        {"scenes.dragonVeinTeam.main.scene", "the looping backdrop"},
    };
    const auto found = restless.find(path);
    if (found == restless.end()) return std::nullopt;
    return found->second;
}

Millis restAfter(std::string_view path) {
    // The clouds drift over the city and back once as the emperor arrives.
    return path == "scenes.mainCity.main.scene" ? 25'000 : 10'000;
}

bool isAtRest(int framesAsked) { return framesAsked <= restFrames / 60; }

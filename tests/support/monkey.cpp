#include "support/monkey.hpp"

#include <span>

#include "engine/core/loop.hpp"
#include "engine/core/text.hpp"
#include "engine/display/display.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/textField.hpp"
#include "engine/platform/native.hpp"
#include "host/scenes/doors.hpp"
#include "host/scenes/loginScene.hpp"
#include "launch/launcher.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/registry.hpp"
#include "server/feature.hpp"
#include "support/guide.hpp"
#include "support/longLists.hpp"
#include "support/memoryNetwork.hpp"

namespace {

/// Longer than any pause between two rounds of a request loop.
constexpr Millis longestIdleMask = 5000;

constexpr const char* words[] = {
    "1", "0",    "99999999999999999999", "-5",       "13800138000", "万岁万岁万万岁", "abc",
    " ", "../x", "[1]{%s}&<b>",          "\xff\xfe", "[微笑]",      "e@example.com"};
/// Long enough for the login scene to come up, and for a login to end.
constexpr Millis longestLogin = 10'000;
/// Longer than the slowest reply that the monkey lets the server give, for a walk's next button to come up.
constexpr Millis longestReply = 3000;
/// More moves than the tutorial takes from its opening scroll to the campaign.
constexpr int longestGuide = 150;
/// Long enough for a pop-up's reply to come in.
constexpr Millis momentAfterDoor = 500;
constexpr Millis pauses[] = {20, 100, 100, 300, 300, 700, 1500, 4000};
constexpr Millis latencies[] = {50, 150, 400, 900, 2500};

std::string pathOf(Scene id) {
    const convertMod::SceneRow* overlay = findRow(convertMod::tOverlays(), id);
    return (overlay ? overlay : findRow(convertMod::tScenesNew(), id))->path;
}

/// The app's stand-ins that hand their visit on to a screen of the client's as soon as they are shown, parameters and
/// all, and so never stand in front: each is known by the screen that it handed on to, with its parameters.
constexpr struct {
    std::string_view path, handsTo;
} handOvers[] = {{"scenes.drillGroundMapFight.scene", "scenes.drillGroundCrossServiceUnionNew.preFight.scene"}};

/// The way a player goes to a screen that only another one opens: where he starts, through its open check, and what
/// he does there in turn. A step is "tap TEXT", "near TEXT|LANDMARK" (the appearance of the text nearest to the
/// landmark), "nth TEXT|N", "drag X Y X Y", "type TEXT", "wait MS", "away MS" (the app in the background), "open"
/// (the starting screen again), "door NAME" (of the main city), "login new" (the other emperor, as from another phone),
/// "login again" or "guide" (where the tutorial's finger points, until the screen is reached); a tap whose text does
/// not come into sight in time is left out, as a box that did not come up.
struct Walk {
    std::string_view to;
    Scene from;
    std::vector<std::string_view> steps;
};

const std::vector<Walk>& walks() {
    using enum Scene;
    static constexpr std::string_view toTripodMap[] = {"tap 点击屏幕继续游戏", "tap 进入比赛", "wait 1000"};
    static constexpr std::string_view toWatching[] = {"near champion_china/ding|荆州", "wait 1000"};
    static constexpr std::string_view toFinalBattle[] = {"tap champion_china_final", "wait 1000"};
    const auto join = [](std::initializer_list<std::span<const std::string_view>> parts) {
        std::vector<std::string_view> steps;
        for (const auto part : parts) steps.insert(steps.end(), part.begin(), part.end());
        return steps;
    };
    static const std::vector<Walk> table = {
        {"scenes.championChinaNew1.pvp.scene", SCENE_NEW_CHAMPION_CHINA, join({toTripodMap, toWatching})},
        {"scenes.championChinaNew1.damageRank.scene", SCENE_NEW_CHAMPION_CHINA,
         join({toTripodMap, toWatching, std::array<std::string_view, 2>{"tap btn_capture_rank", "wait 1000"}})},
        {"scenes.championChinaNew1.hegemony.scene", SCENE_NEW_CHAMPION_CHINA, join({toTripodMap, toFinalBattle})},
        // The week's final is fought at 20:00 of the next Monday: the walk comes back some seconds before it.
        {"scenes.championChinaNew1.hegemonyWarReport.scene", SCENE_NEW_CHAMPION_CHINA,
         join({std::array<std::string_view, 3>{"away 374385000", "login again", "open"}, toTripodMap, toFinalBattle,
               std::array<std::string_view, 5>{"wait 1000", "tap btn_close7", "wait 22000", "tap btn_war_report",
                                               "wait 1000"}})},
        // A tripod is signed up for before it can be explored, and not by a tripod's master: the established emperor
        // masters 冀州 from its Monday on, so he signs up on the next Monday, when 冀州 is fought again and lies free.
        {"scenes.championChinaNew1.pve.scene", SCENE_NEW_CHAMPION_CHINA,
         join({std::array<std::string_view, 3>{"away 345600000", "login again", "open"}, toTripodMap,
               std::array<std::string_view, 6>{"near champion_china/ding|冀州", "wait 800", "nth 报 名|2", "wait 800",
                                               "near champion_china/ding|冀州", "wait 1000"}})},
        {"scenes.chess_new.history.scene",
         SCENE_CHESS,
         // The first visit of a day grants a die and tours the boards before the die can be thrown.
         {"wait 2000", "tap 点击屏幕继续游戏", "wait 15000", "near 6|数量:", "wait 4000", "tap 点击屏幕继续游戏",
          "wait 3000", "tap award_box2", "wait 1000"}},
        // Only an emperor who has not gone onto the battlefield is sent to sign up.
        {"scenes.crossBattle.views.signUp.scene", SCENE_MAIN_CITY, {"login new", "door 跨服远征", "wait 1000"}},
        // The march plays before the fight's preparation comes up.
        {"scenes.crossBattle.views.preFight.scene",
         SCENE_MAIN_CITY,
         {"door 跨服远征", "wait 2000", "tap btn_gofight", "wait 4000"}},
        {"scenes.crossBattle.views.activityAward.scene",
         SCENE_MAIN_CITY,
         {"door 跨服远征", "wait 2000", "tap btn_activity_award_new", "wait 1000"}},
        // The board opens only to a team.
        {"scenes.doubleAppraisal.game.scene",
         SCENE_DOUBLEAPPRAISAL,
         {"wait 500", "tap create_team", "tap 队名最长五个字", "type 金玉", "tap 确", "wait 500", "tap 开始鉴宝",
          "wait 1500"}},
        // A team that has found the VIP card plays the pool from the evening on.
        {"scenes.doubleAppraisal.luckPool.scene",
         SCENE_DOUBLEAPPRAISAL,
         {"wait 500", "tap create_team", "tap 队名最长五个字", "type 金玉", "tap 确", "wait 500", "tap 开始鉴宝",
          "wait 1500", "nth appraisal_box.png|1", "wait 3000", "nth appraisal_box.png|1", "wait 3000", "open",
          "away 30600000", "login again", "open", "wait 500", "tap btn_luckpool", "wait 1000"}},
        {"scenes.desertDungeon.arabTheme.game.scene",
         SCENE_DESERT_DUNGEON,
         {"wait 1500", "tap 点击屏幕继续游戏", "wait 800", "tap main/img_arab", "wait 1500", "tap 第1关", "wait 1000",
          "tap 开始探索", "wait 1500"}},
        {"scenes.desertDungeon.bossTheme.scene",
         SCENE_DESERT_DUNGEON,
         {"wait 1500", "tap 点击屏幕继续游戏", "wait 800", "tap main/img_boss", "wait 1000"}},
        {"scenes.desertDungeon.shop.scene",
         SCENE_DESERT_DUNGEON,
         {"wait 1500", "tap 点击屏幕继续游戏", "wait 800", "tap btn_exchange", "wait 1000"}},
        {"scenes.desertDungeon.gobiTheme.match.scene",
         SCENE_DESERT_DUNGEON,
         {"wait 1500", "tap 点击屏幕继续游戏", "wait 800", "tap main/img_gobi", "wait 1500"}},
        // Only the tutorial opens the campaign: the new emperor follows its finger there.
        {"scenes.map.mapOld.view", SCENE_MAIN_CITY, {"login new", "guide"}},
        {"scenes.desertDungeon.treasureMap.scene",
         SCENE_DESERT_DUNGEON,
         {"wait 1500", "tap 点击屏幕继续游戏", "wait 800", "tap main/img_treasuremap", "wait 1000",
          "near 开  启|六星宝图", "wait 1000"}},
        {"scenes.drillGroundCrossServiceUnionNew.wanted.scene",
         SCENE_CROSSSERVICE_UNION_DRILLGROUND,
         {"wait 800", "tap union_3/state1_default", "wait 1000", "tap 发布通缉令", "wait 1000"}},
        // The drill ground's fights go through the map fight of the app.
        {"scenes.drillGroundMapFight.scene",
         SCENE_CROSSSERVICE_UNION_DRILLGROUND,
         {"wait 600", "tap btn_content", "wait 800", "tap 即刻应战", "tap 出 战", "wait 1000"}},
        {"scenes.catastrophe.buyAndFight.scene",
         SCENE_CATASTROPHE,
         {"wait 3100", "tap catastrophe_bg1", "tap 前往", "wait 1000"}},
        {"scenes.dragonVeinLocal.game.scene",
         SCENE_DRAGONVEINLOCAL,
         {"wait 500", "tap button/skip", "wait 300", "tap dragon_stone", "wait 300", "tap dragon_stone", "wait 300",
          "tap dragon_stone", "wait 2500", "tap door1", "wait 1000"}},
        {"scenes.dragonVeinTeam.game.scene",
         SCENE_DRAGONVEINTEAM,
         {"wait 500", "tap 获得每日奖励", "wait 300", "tap create_team", "tap 队名最长六个字", "type 龙腾四海",
          "tap 确  定", "wait 500", "tap btn_lighting", "wait 1000"}},
    };
    return table;
}

std::string nameOf(const mainCity::Quarter& quarter, const mainCity::Door& door) {
    return text::cat("door ", quarter.name, "/", door.name);
}

/// Taps the door from the main city, and gives what it put up above the scenes once its reply has had time to come.
std::vector<Object> openDoor(Client& game, const mainCity::Door& door) {
    loop::protect([&game] { game.open(Scene::SCENE_MAIN_CITY); });
    const std::vector<Object> before = popUps();
    loop::protect(door.open);
    game.wait(momentAfterDoor);
    std::vector<Object> objects;
    if (!launcher::isGameLoaded() || game.isAtLogin()) return objects;
    // A door that led to a screen put up nothing of its own: what came up there is that screen's.
    if (!game.isIn(Scene::SCENE_MAIN_CITY) || !sceneManager::overlayName().empty()) return objects;
    for (const Object& object : popUps()) {
        if (std::ranges::find(before, object) == before.end()) objects.push_back(object);
    }
    return objects;
}

void play(Client& game, const Walk& walk) {
    loop::protect([&game, &walk] { game.open(walk.from); });
    for (const std::string_view step : walk.steps) {
        const auto space = step.find(' ');
        const std::string verb(step.substr(0, space)), rest(step.substr(space + 1));
        if (verb != "login" && (!launcher::isGameLoaded() || game.isAtLogin())) return;
        if (verb == "wait") {
            game.wait(text::toWhole(rest).value_or(0));
        } else if (verb == "drag") {
            const std::vector<std::string> at = text::split(rest, " ");
            const auto number = [&at](std::size_t i) {
                return static_cast<double>(text::toWhole(at.at(i)).value_or(0));
            };
            game.drag({number(0), number(1)}, {number(2), number(3)});
        } else if (verb == "away") {
            game.suspendFor(static_cast<Millis>(text::toWhole(rest).value_or(0)));
        } else if (verb == "open") {
            loop::protect([&game, &walk] { game.open(walk.from); });
        } else if (verb == "login") {
            // As on another phone: the account is switched, and the other emperor logs in.
            // A refused or lost reply may keep the player at the login scene, where the monkey goes on tapping.
            if (launcher::isGameLoaded() && !game.isAtLogin()) loop::protect([] { convertMod::gotoLoginScene(); });
            const std::string_view label = rest == "new" ? LoginScene::newPlayerLabel : LoginScene::establishedLabel;
            if (!game.waitUntil([&game, label] { return game.isAtLogin() && game.sees(label); }, longestLogin)) return;
            game.tap(label);
            if (!game.waitUntil([&game] { return !game.isAtLogin(); }, longestLogin)) return;
            game.wait(momentAfterDoor);
        } else if (verb == "door") {
            for (const mainCity::Quarter& quarter : mainCity::quarters()) {
                for (const mainCity::Door& door : quarter.doors) {
                    if (door.name == rest) openDoor(game, door);
                }
            }
        } else if (verb == "guide") {
            for (int move = 0; move < longestGuide && sceneManager::currentSceneName() != walk.to; ++move) {
                if (!launcher::isGameLoaded() || game.isAtLogin()) return;
                followGuide(game);
            }
        } else if (verb == "type") {
            if (display::keyboardFocus()) game.type(rest);
        } else if (verb == "nth") {
            const std::vector<std::string> parts = text::split(rest, "|");
            const int position = static_cast<int>(text::toWhole(parts.at(1)).value_or(1));
            if (game.waitUntil([&] { return game.count(parts.at(0)) >= position; }, longestReply))
                game.tapNth(parts.at(0), position);
        } else if (verb == "near") {
            const std::vector<std::string> parts = text::split(rest, "|");
            if (game.waitUntil([&] { return game.sees(parts.at(0)) && game.sees(parts.at(1)); }, longestReply))
                game.tapNear(parts.at(0), parts.at(1));
        } else if (game.waitUntil([&] { return game.sees(rest); }, longestReply)) {
            game.tap(rest);
        }
    }
}

}

std::vector<std::string_view> walkedScreens() {
    std::vector<std::string_view> screens;
    for (const Walk& walk : walks()) screens.push_back(walk.to);
    return screens;
}

void walkTo(Client& game, std::string_view screen) {
    for (const Walk& walk : walks()) {
        if (walk.to == screen) play(game, walk);
    }
}

std::vector<std::string> registeredScreens() {
    std::vector<std::string> names;
    for (const std::string_view path : screenPaths()) names.emplace_back(path);
    Client game = Client::inMainCity();
    game.allowErrors();
    for (const mainCity::Quarter& quarter : mainCity::quarters()) {
        for (const mainCity::Door& door : quarter.doors) {
            const std::vector<Object> objects = openDoor(game, door);
            if (!objects.empty()) names.push_back(nameOf(quarter, door));
            for (const Object& object : objects) object.remove();
            if (!launcher::isGameLoaded() || game.isAtLogin()) game.logIn();
        }
    }
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

std::vector<Scene> builtScreens() {
    std::vector<Scene> ids;
    for (const auto table : {convertMod::tScenesNew(), convertMod::tOverlays()}) {
        for (const convertMod::SceneRow& row : table) {
            if (hasOwnScreen(row.path)) ids.push_back(row.id);
        }
    }
    return ids;
}

std::vector<Object> popUps() {
    const MainGroupSlots& slots = mainSlots();
    const Object fixed[] = {mainPopupGroup(), mainGroup(), slots.gLoading, slots.tempGroup, slots.alertG, slots.errorG};
    std::vector<Object> objects;
    for (const Group group : {globalParentGroup(), mainPopupGroup(), mainGroup()}) {
        std::ranges::copy(group.children(), std::back_inserter(objects));
    }
    std::erase_if(objects, [&fixed](const Object& object) {
        return std::ranges::find(fixed, object) != std::end(fixed) || object.name() == "toast";
    });
    return objects;
}

Monkey::Monkey(Options given)
    : options(std::move(given)),
      random(options.seed),
      game(Client::inMainCity(
          {.player = chance(0.1) ? login::PlayerKind::newPlayer : login::PlayerKind::established,
           .device = {.platform = pick(std::array{"android", "ios"}), .pixelHeight = pick(std::array{1334, 1624})},
           .seed = options.seed})),
      screens(builtScreens()) {
    game.allowErrors();
    game.server().meddle([this](Delivery& delivery) { meddle(delivery); });
    if (options.aroundServerWork) game.server().surroundServerWork(options.aroundServerWork);
}

void Monkey::step() {
    static constexpr struct {
        double share;
        void (Monkey::*play)();
    } moves[] = {{0.001, &Monkey::restart}, {0.001, &Monkey::logInAgain},  {0.003, &Monkey::suspend},
                 {0.006, &Monkey::walk},    {0.015, &Monkey::openAScreen}, {0.01, &Monkey::openADoor},
                 {0.06, &Monkey::drag},     {0.12, &Monkey::wait},         {1, &Monkey::tap}};

    if (native::isExitRequested()) game.relaunch();
    if (display::keyboardFocus() && chance(0.6)) {
        type();
    } else {
        (this->*std::ranges::find_if(moves, [this](const auto& move) { return chance(move.share); })->play)();
    }
    game.server().forgetSent();
    check();
}

std::string Monkey::screen() const {
    if (std::ranges::any_of(popUp.objects, [](const Object& object) { return object && object.parent(); }))
        return popUp.door;
    const std::string overlay = sceneManager::overlayName();
    const std::string path = overlay.empty() ? sceneManager::currentSceneName() : overlay;
    return hasOwnScreen(path) ? path : "";
}

std::string passedThrough() {
    const SceneBase* current = sceneManager::currentScene();
    if (!current || !sceneManager::overlayName().empty()) return "";
    for (const auto& [path, handsTo] : handOvers) {
        if (sceneManager::previousSceneName() == path && sceneManager::currentSceneName() == handsTo &&
            current->params().find<HostParams>())
            return std::string(path);
    }
    return "";
}

/// Mostly what a finger can really reach; now and then anywhere.
void Monkey::tap() {
    std::vector<Point> reachable;
    for (const display::TouchTarget& target : display::touchTargets()) {
        const Point point = somewhereIn(target.bounds);
        const auto listeners = display::listenersAt(point);
        if (!listeners.empty() && listeners.front() == target.object) reachable.push_back(point);
    }
    const Point point = reachable.empty() || chance(0.03) ? somewhereIn(display::screenBounds()) : pick(reachable);
    options.journal(text::cat("tap ", point.x, " ", point.y));
    game.tap(point);
}

void Monkey::drag() {
    const Point from = somewhereIn(display::screenBounds()), to = somewhereIn(display::screenBounds());
    options.journal(text::cat("drag ", from.x, " ", from.y, " ", to.x, " ", to.y));
    game.drag(from, to);
}

void Monkey::type() {
    const bool isKey = chance(0.3);
    const std::string typed = isKey ? pick(std::array{"enter", "backspace", "left"}) : pick(words);
    options.journal((isKey ? "key " : "type ") + typed);
    isKey ? game.press(typed) : game.type(typed);
}

void Monkey::wait() {
    const Millis pause = pick(pauses);
    options.journal(text::cat("wait ", pause));
    game.wait(pause);
}

/// Whatever is playing or waiting there, the screen is left.
void Monkey::openAScreen() {
    if (!launcher::isGameLoaded() || game.isAtLogin()) return tap();
    const Scene id = chance(0.4) ? Scene::SCENE_MAIN_CITY : pick(screens);
    options.journal(text::cat("goto ", id));
    // Some screens are closed to everyone but the tutorial.
    loop::protect([this, id] { chance(0.1) ? game.open(pathOf(id)) : game.open(id); });
}

/// As a tap on one of the main city's doors, whichever tab it lies on and however far down.
void Monkey::openADoor() {
    if (!launcher::isGameLoaded() || game.isAtLogin()) return tap();
    const std::vector<mainCity::Quarter> quarters = mainCity::quarters();
    const mainCity::Quarter& quarter = quarters[random() % quarters.size()];
    const mainCity::Door& door = pick(quarter.doors);
    options.journal(text::cat("door ", quarter.name, " ", door.name));
    popUp = {.door = nameOf(quarter, door), .objects = openDoor(game, door)};
}

/// Now and then the player sets out for a screen that random taps seldom find, and goes there as he would.
void Monkey::walk() {
    if (!launcher::isGameLoaded() || game.isAtLogin()) return tap();
    const Walk& walk = pick(walks());
    options.journal(text::cat("walk to ", walk.to));
    play(game, walk);
}

void Monkey::suspend() {
    const Millis away = pick(std::array{3'000.0, 60'000.0, 60'000.0, 2'000'000.0});
    options.journal(text::cat("# away for ", away, " ms"));
    game.suspendFor(away);
}

void Monkey::logInAgain() {
    if (!launcher::isGameLoaded()) return tap();
    options.journal("# back to the login scene");
    loop::protect([] { convertMod::gotoLoginScene(); });
}

void Monkey::restart() {
    if (!launcher::isGameLoaded()) return tap();
    options.journal("# restart");
    loop::protect(launcher::restart);
}

/// Mangled replies may let an error reach the loop; a mask that nothing will lift is a failure all the same.
void Monkey::check() {
    if (!options.isMangling && !loop::errors().empty()) {
        game.fail(
            text::cat("an error reached the loop: ", loop::errors()[0].message, "\n", loop::errors()[0].stackTrace));
    }
    const bool isMaskIdle = dataNetMod::isLoadingViewShown() && !game.server().hasRequestInFlight();
    if (!isMaskIdle) return;
    const auto isOver = [this] { return !dataNetMod::isLoadingViewShown() || game.server().hasRequestInFlight(); };
    if (!game.waitUntil(isOver, longestIdleMask)) game.fail("the loading mask stays with no request in flight");
}

void Monkey::meddle(Delivery& delivery) {
    if (chance(0.15)) delivery.latency = pick(latencies);
    if (chance(0.01)) return delivery.fail("dropped");
    if (chance(0.02))
        return delivery.answer(server::refuse("服务器拒绝了请求", chance(0.8) ? 0 : pick(std::array{202, -2, 999})));

    Json envelope = delivery.execute();
    if (options.isMangling && chance(0.5)) {
        for (auto& [key, value] : envelope.editMembers()) {
            if (key != "Stat" && key != "Session") mangle(value);
        }
        if (options.listRows > 0 && chance(0.3)) lengthenAList(envelope);
    }
    delivery.answer(envelope);
}

void Monkey::mangle(Json& value) {
    static const Json wild[] = {
        nullptr, 0,       -1,   -7.5,          2147483647,     Count{9'000'000'000'000'000'000}, -1e300,
        "",      "../字", true, Json::array(), Json::object(), Json::array({Json::array()})};
    const bool isLeaf = !value.isArray() && !value.isObject();
    if (chance(isLeaf ? 0.08 : 0.02)) {
        value = pick(wild);
    } else if (value.isArray()) {
        for (Json& item : value.editItems()) mangle(item);
    } else if (value.isObject()) {
        for (auto& [key, member] : value.editMembers()) mangle(member);
    }
}

/// One of the lists, at any depth, outside the envelope's own fields.
void Monkey::lengthenAList(Json& envelope) {
    std::vector<Json*> lists;
    for (auto& [key, value] : envelope.editMembers()) {
        if (key == "Stat" || key == "Session") continue;
        for (const auto& [list, depth] : listsIn(value)) {
            if (!list->empty()) lists.push_back(list);
        }
    }
    if (lists.empty()) return;
    Json& list = *pick(lists);
    const std::size_t given = list.size();
    repeatRows(list, options.listRows);
    if (list.size() != given) options.journal(text::cat("# a list of ", given, " rows repeated to ", list.size()));
}

bool Monkey::chance(double probability) { return std::bernoulli_distribution(probability)(random); }

Point Monkey::somewhereIn(const Rect& area) {
    std::uniform_real_distribution<double> share(0.1, 0.9);
    return {std::round(area.x + area.width * share(random)), std::round(area.y + area.height * share(random))};
}

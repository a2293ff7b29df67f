#include "host/scenes/campaignScene.hpp"

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/controllers/tutorialController.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "net/dataNetMod.hpp"
#include "store/progress.hpp"

namespace {

const std::string art = "assets/scene/map/map_1/";

constexpr int bossPoint = 2;
constexpr struct BattlePoint {
    const char* name;
    Point fromMiddleLeft;
    int strongholds;
    const char* defender;
} battlePoints[] = {
    {"边关", {100, -239}, 3, "assets/scene/map/map_1/guard.png"},
    {"敌军大营", {141, -107}, 1, "assets/unpack/avatar/guide/dazuo.png"},
};
/// Where the road leads beyond them.
constexpr Point farCities[] = {{330, 80}, {610, 200}, {360, 380}};

Point onScreen(Point fromMiddleLeft) { return fromMiddleLeft + Point{0, screenMH()}; }

bool isConquered(int point) { return gConfigure::map().currentfight > point; }

/// The point under attack is a point of the road, or the end beyond its last once all are taken: a reply that names
/// another is refused, and the map keeps the progress it had. So does each figure that a reply lacks, a reply without
/// a body all of them.
void readProgress(const Json& body) {
    gConfigure::CampaignMap& map = gConfigure::map();
    const int point = body["currentfight"].integer(map.currentfight);
    if (!nth(battlePoints, point) && point != std::ssize(battlePoints) + 1) return;
    map.fightmap = body["fightmap"].integer(map.fightmap);
    map.currentfight = point;
    map.stronghold = body["stronghold"].integer(map.stronghold);
}

void send(std::string_view cmd, Fn<void(const Json& body)> onBody, Fn<void()> onFail = {}) {
    dataNetMod::callNewServer({.data = roleCommand(cmd),
                               .isSend = true,
                               .funcCallBack = [onBody](const Json& reply) { onBody(reply["Body"]); },
                               .errorAfter = std::move(onFail)});
}

void addRoad(Group parent) {
    std::vector<Point> road;
    for (const BattlePoint& point : battlePoints) road.push_back(onScreen(point.fromMiddleLeft));
    for (const Point city : farCities) road.push_back(onScreen(city));
    display::newLine(parent, road).setStroke(palette::color("newColor2").withAlpha(0.5), 6);
    for (const Point city : farCities) imgMod::newImage(parent, art + "far_city.png").at(onScreen(city));
}

}

void CampaignScene::create() {
    const auto board = gameUiMod::createNewBoardBgNew(
        view(), {.style = 1, .sTitle = "征服世界", .bgPath = "assets/unpack/bg/campaign_map.jpg", .closeListener = [] {
                     convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
                 }});
    map = display::newGroup(board->content);
    enter();
    tutorialController::addStep(*this, "Old.NoviceGuide", [this](const auto&) { claimScriptedVictory(); });
}

void CampaignScene::enter() {
    const auto show = guard([this](const Json& body) {
        readProgress(body);
        drawMap();
        guideMod::loadGuide2();
    });
    // The tutorial's next step needs the map: anywhere else its finger would point at nothing.
    const auto retryForNovice = guard([this] {
        if (guideMod::isTutorialRunning()) enter();
    });
    send("Campaign.Enter", show, retryForNovice);
}

void CampaignScene::drawMap() {
    map.removeChildren();
    addRoad(map);
    for (int point = 1; point <= std::ssize(battlePoints); ++point) addPoint(point);
}

void CampaignScene::addPoint(int point) {
    const BattlePoint* row = nth(battlePoints, point);
    if (!row) return;
    const Point place = onScreen(row->fromMiddleLeft);
    myWidget::newButton(
        map, {.defaultFile = text::cat(art, "point_", point, ".png"), .onRelease = [this, point] { visit(point); }})
        .at(place);
    const Label name{text::cat(row->name, isConquered(point) ? "（已平定）" : ""), 26};
    uiMod::createPromptBar(map, {.label = name}).setAnchorChildren().setAnchorX(0).at(place + Point{90, -10});
}

void CampaignScene::visit(int point) {
    if (point > gConfigure::map().currentfight) {
        func::prompt("请先平定前一处战场");
        return;
    }
    drawBattlefield(point);
    guideMod::dispatchEvent("point");
}

void CampaignScene::drawBattlefield(int point) {
    const BattlePoint* found = nth(battlePoints, point);
    if (!found) return;
    const BattlePoint& row = *found;
    battlefield.remove();
    attacker = {};
    const auto board = gameUiMod::createNewBoardBgNew(
        view(), {.style = 1, .sTitle = row.name, .bgPath = "assets/unpack/bg/map2_boss_bg.jpg"});
    battlefield = board;

    const int taken = isConquered(point) ? row.strongholds : gConfigure::map().stronghold - 1;
    defender = imgMod::newImage(board->content, row.defender, screenMW(), EX_T() + 380);
    defender.setAlpha(isConquered(point) ? 0.3 : 1);
    uiMod::createPromptBar(board->content, {.label = {text::cat("已攻克据点：", taken, "/", row.strongholds), 28}})
        .at(screenMW(), EX_T() + 650);

    const Point fightPlace{570, screenH() - 182};
    if (isConquered(point)) {
        imgMod::newImage(board->content, art + "conquered.png", screenMW(), EX_T() + 400);
    } else {
        attacker = imgMod::newImage(board->content, "assets/unpack/avatar/others/4.png", 200, screenH() - 260);
        myWidget::newSingleBtn(board->content, {.normal = 7, .onRelease = [this] { fight(); }}, "fight").at(fightPlace);
    }
}

/// One fight at a time, until the battlefield shows what it took: a second would take the next stronghold, or the
/// next point, unseen and behind the tutorial's back. `onBody` tells whether the fight goes on, with a blow to play.
void CampaignScene::sendFight(Fn<bool(const Json& body)> onBody) {
    if (isFighting) return;
    isFighting = true;
    const auto goesOn = std::make_shared<bool>(false);
    dataNetMod::callNewServer(
        {.data = roleCommand("Campaign.Fight"),
         .isSend = true,
         .funcCallBack = guard([onBody, goesOn](const Json& reply) { *goesOn = onBody(reply["Body"]); }),
         .finallyCallBack = guard([this, goesOn] {
             if (!*goesOn) isFighting = false;
         })});
}

void CampaignScene::fight() {
    const int point = gConfigure::map().currentfight;
    sendFight([this, point](const Json& body) {
        // The tutorial looks at the stronghold that was attacked, so it hears of the fight first.
        guideMod::dispatchEvent("fight");
        readProgress(body);
        drawMap();
        // The battlefield as it was takes the blow; it shows the stronghold taken afterwards.
        uiMod::createMaskLayer(battlefield, {.alpha = 0.01});
        strike(point);
        return true;
    });
}

/// The minister charges the defender, who reels under the blow, and the battlefield then shows the stronghold taken.
void CampaignScene::strike(int point) {
    const auto carryOn = [this, point] {
        isFighting = false;
        drawBattlefield(point);
        guideMod::loadGuide2();
    };
    const Point from = attacker ? attacker.position() : Point{200, screenH() - 260};
    const Point to = defender.position();
    const Point charge = (to - from) * 0.55;
    const auto hit = [this, to, carryOn] {
        musicMod::playMusic("crusadeWk", "bomb");
        if (defender) tween::to(defender, {.time = 50, .dx = 12, .reflect = true, .iterations = 4});
        spriteMod::createSprite(battlefield, {.sprName = "fight_crit", .onComplete = carryOn}).at(to).play();
    };
    if (!attacker) return hit();
    tween::chain(
        attacker,
        {{.time = 220, .delay = 150, .dx = charge.x, .dy = charge.y, .easing = Easing::inQuad, .onComplete = hit},
         {.time = 260, .dx = -charge.x, .dy = -charge.y, .easing = Easing::outQuad}});
}

/// The tutorial stages the boss battle itself; the campaign learns of the victory when the last step is saved.
void CampaignScene::claimScriptedVictory() {
    if (guideMod::getGuideStep() != guideMod::lastStep || gConfigure::map().currentfight != bossPoint) return;
    sendFight([this](const Json& body) {
        readProgress(body);
        drawMap();
        if (battlefield) drawBattlefield(bossPoint);
        return false;
    });
}

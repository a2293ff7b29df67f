/*
 * Hands the scene manager factories, each under the path that opens its screen. registerScenes
 * first gives the paths of the navigation tables a placeholder, then adds the gift overlay, then
 * the `screens` table, so for a path in both the screen's own factory is the last one added.
 * Titles and return targets of placeholders are worked out during registration; building a scene
 * is left to the factories. hasOwnScreen and screenPaths read the constant `screens` table alone,
 * so they answer the same before and after registration.
 */
#include "scenes/registry.hpp"

#include <algorithm>

#include "config/repalaceSceneCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/scenes/campaignScene.hpp"
#include "host/scenes/levelGiftOverlay.hpp"
#include "host/scenes/loginScene.hpp"
#include "host/scenes/mainCityScene.hpp"
#include "host/scenes/mainTaskScene.hpp"
#include "host/scenes/mapFightScene.hpp"
#include "host/scenes/ministerHall/scene.hpp"
#include "host/scenes/placeholderScene.hpp"
#include "host/scenes/pvpScene.hpp"
#include "host/scenes/strengthScene.hpp"
#include "host/scenes/territoryDoors.hpp"
#include "host/scenes/throneScene.hpp"
#include "layer/updateVersionLayer.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/navigation/params/doubleAppraisal.hpp"
#include "modules/navigation/params/dragonVein.hpp"
#include "modules/navigation/params/updateVersion.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "old_scenes/achievement/view.hpp"
#include "old_scenes/annualTop/scene.hpp"
#include "old_scenes/fairyland/scene.hpp"
#include "old_scenes/playerFeast/scene.hpp"
#include "old_scenes/recharge/scene.hpp"
#include "old_scenes/welfare/scene.hpp"
#include "scenes/9YearSilkroad/main/scene.hpp"
#include "scenes/9YearSilkroad/tool/scene.hpp"
#include "scenes/annualTop/scene.hpp"
#include "scenes/artifacts/scene.hpp"
#include "scenes/banquet/scene.hpp"
#include "scenes/battlePass/scene.hpp"
#include "scenes/catastrophe/buyAndFight/scene.hpp"
#include "scenes/catastrophe/main/scene.hpp"
#include "scenes/championChinaNew1/achievement/scene.hpp"
#include "scenes/championChinaNew1/championshipRank/scene.hpp"
#include "scenes/championChinaNew1/damageRank/scene.hpp"
#include "scenes/championChinaNew1/entrance/scene.hpp"
#include "scenes/championChinaNew1/hegemony/scene.hpp"
#include "scenes/championChinaNew1/hegemonyWarReport/scene.hpp"
#include "scenes/championChinaNew1/map/scene.hpp"
#include "scenes/championChinaNew1/paths.hpp"
#include "scenes/championChinaNew1/pve/scene.hpp"
#include "scenes/championChinaNew1/pvp/scene.hpp"
#include "scenes/championChinaNew1/reward/scene.hpp"
#include "scenes/championChinaNew1/shop/scene.hpp"
#include "scenes/chat/scene.hpp"
#include "scenes/chess/achieve/scene.hpp"
#include "scenes/chess/history/scene.hpp"
#include "scenes/chess/rank/scene.hpp"
#include "scenes/chess/scene.hpp"
#include "scenes/collectLaud/scene.hpp"
#include "scenes/collectWord/scene.hpp"
#include "scenes/commonActivity/scene.hpp"
#include "scenes/commonDungeon/controller.hpp"
#include "scenes/commonDungeon/scene.hpp"
#include "scenes/commonMapTool/scene.hpp"
#include "scenes/commonStore/scene.hpp"
#include "scenes/croPrinceFight/scene.hpp"
#include "scenes/crossBattle/views/activityAward/scene.hpp"
#include "scenes/crossBattle/views/battleSet/scene.hpp"
#include "scenes/crossBattle/views/challenge/scene.hpp"
#include "scenes/crossBattle/views/enter/scene.hpp"
#include "scenes/crossBattle/views/preFight/scene.hpp"
#include "scenes/crossBattle/views/rank/scene.hpp"
#include "scenes/crossBattle/views/signUp/scene.hpp"
#include "scenes/desertDungeon/arabTheme/chapter/scene.hpp"
#include "scenes/desertDungeon/arabTheme/game/scene.hpp"
#include "scenes/desertDungeon/bossTheme/scene.hpp"
#include "scenes/desertDungeon/gobiTheme/game/scene.hpp"
#include "scenes/desertDungeon/gobiTheme/match/scene.hpp"
#include "scenes/desertDungeon/main/scene.hpp"
#include "scenes/desertDungeon/shop/scene.hpp"
#include "scenes/desertDungeon/treasureMap/scene.hpp"
#include "scenes/diligence/scene.hpp"
#include "scenes/doubleAppraisal/game/scene.hpp"
#include "scenes/doubleAppraisal/luckPool/scene.hpp"
#include "scenes/doubleAppraisal/main/scene.hpp"
#include "scenes/dragonBoatNew1/scene.hpp"
#include "scenes/dragonBoat_New/view.hpp"
#include "scenes/dragonVeinLocal/game/scene.hpp"
#include "scenes/dragonVeinLocal/main/scene.hpp"
#include "scenes/dragonVeinTeam/main/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/crossReward/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/preFight/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/pursuit/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/rank/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/visitInfo/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/wanted/scene.hpp"
#include "scenes/wholeRun/scene.hpp"

namespace {

// Serves in registerScenes both as the key and as an argument of the overlay. The overlay is added
// there by itself because it takes a title and a path, which make<Screen> cannot pass.
constexpr std::string_view levelGiftOverlayPath = "scenes.gift.scene";

// Gives each screen class a plain function of one common signature, so that a single table can
// hold them. Screen must derive from SceneBase and be constructible without arguments; a class
// that needs arguments gets a function of its own, like makeStrength, or a lambda in the table.
template <class Screen>
std::unique_ptr<SceneBase> make() {
    return std::make_unique<Screen>();
}

/// The strength screen's stand-in hosts the achievement list.
std::unique_ptr<SceneBase> makeStrength() { return std::make_unique<StrengthScene>(&achievement::createView); }

// A compile-time constant, so the path constants used in it must be constexpr too. The order of
// the lines is the order of registration and of screenPaths. Nothing checks for a path listed
// twice: both lines would be added, the lower one last.
constexpr struct Entry {
    std::string_view path;
    // A bare function pointer, so a factory here can carry no captured state. Placeholders each
    // carry a title and a path and are therefore added as closures, outside this table.
    std::unique_ptr<SceneBase> (*factory)();
} screens[] = {
    // The app around the client.
    {convertMod::loginScenePath, make<LoginScene>},
    {"scenes.mainCity.main.scene", make<MainCityScene>},
    {"scenes.mainTask.scene", make<MainTaskScene>},
    {"scenes.map.mapOld.view", make<CampaignScene>},
    {"scenes.newHanLinYuan.base.scene", make<ministerHall::HallScene>},
    {"scenes.pvp.scene", make<PvpScene>},
    {"scenes.drillGroundMapFight.scene", make<MapFightScene>},
    {"scenes.strength.scene", makeStrength},
    {"scenes.throneRoom.throneRoomScene", make<ThroneScene>},

    // The activities.
    {updateVersionPath, make<UpdateVersionLayer>},
    {"layer.wholeRun", make<wholeRun::RaceScene>},
    {"scenes.catastrophe.main.scene", make<catastrophe::HubScene>},
    {catastrophe::fightPath, make<catastrophe::FightScene>},
    {"scenes.artifacts.scene", make<artifacts::ArtifactsScene>},
    {"scenes.annualTop.scene", make<annualHall::AnnualHallScene>},
    {"scenes.banquet.scene", make<banquet::BanquetScene>},
    {"scenes.battlePass.scene", make<battlePass::BattlePassScene>},
    {championChinaNew1::entrancePath, make<championChinaNew1::entrance::EntranceScene>},
    {championChinaNew1::mapPath, make<championChinaNew1::map::MapScene>},
    {championChinaNew1::pvePath, make<championChinaNew1::pve::PveScene>},
    {championChinaNew1::pvpPath, make<championChinaNew1::pvp::PvpScene>},
    {championChinaNew1::rewardPath, make<championChinaNew1::reward::RewardScene>},
    {championChinaNew1::shopPath, make<championChinaNew1::shop::ShopScene>},
    {championChinaNew1::championshipRankPath, make<championChinaNew1::championshipRank::ChampionshipRankScene>},
    {championChinaNew1::achievementPath, make<championChinaNew1::achievement::AchievementScene>},
    {championChinaNew1::damageRankPath, make<championChinaNew1::damageRank::DamageRankScene>},
    {championChinaNew1::hegemonyPath, make<championChinaNew1::hegemony::HegemonyScene>},
    {championChinaNew1::warReportPath, make<championChinaNew1::hegemonyWarReport::WarReportScene>},
    {"scenes.chat.scene", make<chat::ChatScene>},
    {"scenes.chess_new.scene", make<chess::ChessScene>},
    {chess::achievePath, make<chess::AchieveScene>},
    {chess::historyPath, make<chess::HistoryScene>},
    {chess::rankPath, make<chess::RankScene>},
    {"scenes.9YearSilkroad.main.scene", make<silkRoad::SilkRoadScene>},
    {silkRoad::tool::scenePath, make<silkRoad::tool::EditorScene>},
    {"scenes.collectLaud.scene", make<collectLaud::LaudScene>},
    {"scenes.collectWord.scene", make<collectWord::WordScene>},
    {"scenes.commonStore.scene", make<commonStore::StoreScene>},
    {"scenes.commonActivity.scene", make<commonActivity::FestivalScene>},
    {crossBattleHubPath, make<crossBattle::enter::HubScene>},
    {drillGround::crossReward::crossRewardPath, make<drillGround::crossReward::CrossRewardScene>},
    {drillGround::enter::hubPath, make<drillGround::enter::HubScene>},
    {drillGround::preFightPath, make<drillGround::preFight::PreFightScene>},
    {drillGround::drillWanted::drillWantedPath, make<drillGround::drillWanted::DrillWantedScene>},
    {drillGround::pursuit::pursuitPath, make<drillGround::pursuit::PursuitScene>},
    {drillGround::wanted::wantedPath, make<drillGround::wanted::WantedScene>},
    {drillGround::rank::rankPath, make<drillGround::rank::RankScene>},
    {drillGround::visitInfo::visitInfoPath, make<drillGround::visitInfo::VisitInfoScene>},
    {crossBattleActivityAwardPath, make<crossBattle::activityAward::ActivityAwardScene>},
    {crossBattleBattleSetPath, make<crossBattle::battleSet::BattleSetScene>},
    {crossBattlePreFightPath, make<crossBattle::preFight::PreFightScene>},
    {"scenes.desertDungeon.main.scene", make<desertDungeon::HubScene>},
    {desertShopPath, make<desertDungeon::shop::ShopScene>},
    {desertChapterPath, make<desertDungeon::arabChapter::ChapterScene>},
    {desertArabGamePath, make<desertDungeon::arabGame::GameScene>},
    {desertBossPath, make<desertDungeon::boss::BossScene>},
    {commonDungeon::scenePath, make<commonDungeon::DungeonScene>},
    // The team theme: matching, the treasure-map lobby and the team game.
    {desertTeamGamePath, make<desertDungeon::gobiGame::GameScene>},
    {desertMatchPath, make<desertDungeon::gobiMatch::MatchScene>},
    {desertTreasureMapPath, make<desertDungeon::treasureMap::LobbyScene>},
    {crossBattleChallengePath, make<crossBattle::challenge::ChallengeScene>},
    {crossBattleRankPath, make<crossBattle::rank::RankScene>},
    {crossBattleSignUpPath, make<crossBattle::signUp::SignUpScene>},
    {mainCity::mapToolPath, make<commonMapTool::EditorScene>},
    {croPrinceFight::scenePath, make<croPrinceFight::DuelScene>},
    {"scenes.diligence_New.enter.scene", make<diligence::LevyScene>},
    {"scenes.doubleAppraisal.main.scene", make<doubleAppraisal::HubScene>},
    {doubleAppraisalBoardPath, make<doubleAppraisal::game::BoardScene>},
    {doubleAppraisalLuckPoolPath, make<doubleAppraisal::luckPool::PoolScene>},
    {"scenes.dragonBoatNew1.scene", make<dragonBoatNew1::RaceScene>},
    {"scenes.dragonBoat_New.view", make<dragonBoat_New::OverlayScene>},
    {dragonVeinLocalBoardPath, make<dragonVeinLocal::LightingScene>},
    {"scenes.dragonVeinLocal.main.scene", make<dragonVeinLocal::HubScene>},
    {dragonVeinTeamBoardPath,
     []() -> std::unique_ptr<SceneBase> {
         // The same class as the local board, which make builds without arguments. Passing
         // teamBoard is what calls for a lambda here.
         return std::make_unique<dragonVeinLocal::LightingScene>(dragonVeinLocal::teamBoard);
     }},
    {"scenes.dragonVeinTeam.main.scene", make<dragonVeinTeam::HubScene>},

    // The older screens that feature switches leave in use.
    {"old_scenes.welfare.scene", make<welfare::WelfareScene>},
    {"old_scenes.fairyland.scene", make<fairyland::FairylandScene>},
    {"old_scenes.playerFeast.scene", make<playerFeast::FeastScene>},
    {"old_scenes.recharge.scene", make<recharge::RechargeScene>},
    {"old_scenes.annualTop.scene", make<annualTop::AnnualScene>},
};

/// The tables' descriptions carry the version that brought the screen ("新后宫入口5.8", "9.1 十二星座"); a player
/// sees the name alone.
std::string withoutVersion(const std::string& description) {
    // Walks the text once from left to right. In "9.1 十二星座" the 9.1 and the blank after it are
    // skipped, which leaves "十二星座". The 12 in "12 a" stays, as no point follows it. A text that is
    // nothing but a version gives an empty title.
    const std::string_view words = description;
    // False beyond the end, so looking at the character after a point needs no length check of its
    // own: "5." has no digit behind the point and is kept as it stands.
    const auto isDigit = [&](std::size_t at) { return at < words.size() && text::isDigit(words[at]); };
    const auto pastDigits = [&](std::size_t at) {
        while (isDigit(at)) ++at;
        return at;
    };
    const auto pastBlanks = [&](std::size_t at) {
        while (at < words.size() && text::isBlank(words[at])) ++at;
        return at;
    };
    // A version is digits and at least one point followed by digits, with the blanks around it.
    std::string title;
    for (std::size_t at = 0; at < words.size();) {
        // Blanks are passed first so that those in front of a version go with it: "a 5.8" gives
        // "a". `number` is where the digits begin, `point` where their first run ends; the two are
        // equal if there are no digits.
        const std::size_t number = pastBlanks(at), point = pastDigits(number);
        // Moves on by one point and its digits at a time, so 1.2.3 is taken whole. The test end >
        // number demands a digit before the first point; without it ".5" would count as a version.
        std::size_t end = point;
        while (end > number && end < words.size() && words[end] == '.' && isDigit(end + 1)) end = pastDigits(end + 1);
        if (end == point) {
            // Nothing that begins before the number's end is a version.
            const std::size_t kept = std::max(point, at + 1);
            // Where neither a blank nor a digit stands, `point` equals `at`, and only the at + 1
            // in `kept` keeps the loop from standing still. A character of several bytes is thus
            // copied byte by byte over several rounds and comes out whole.
            title.append(words.substr(at, kept - at));
            at = kept;
        } else {
            // Blanks behind the version go as well, so the words on both sides of it are joined:
            // "a 5.8 b" gives "ab".
            at = pastBlanks(end);
        }
    }
    return title;
}

void addPlaceholder(const std::string& path, const std::string& description, std::optional<Scene> home = {}) {
    // Everything is captured by value, because the parameters may refer to temporaries that are
    // gone when the factory runs. The title is cut once, here, and not at each opening.
    sceneManager::add(path, [title = withoutVersion(description), path, home] {
        return std::make_unique<PlaceholderScene>(title, path, home);
    });
}

/// The stand-ins of the activities that only the welfare hall's posters lead to go back to the hall, as its
/// activities of their own do.
constexpr Scene fromTheWelfareHall[] = {Scene::SCENE_FESTIVAL,        Scene::SCENE_HUNTING,     Scene::SCENE_LOTTERY,
                                        Scene::SCENE_WATCHDRAGONVEIN, Scene::SCENE_PRIZE_WHEEL, Scene::SCENE_PASS};

// SCENE_LOTTERY, for one, gives SCENE_WELFARE. A scene outside the list gives an empty optional,
// the same value addPlaceholder takes when no home is named.
std::optional<Scene> homeOf(Scene id) {
    if (std::ranges::count(fromTheWelfareHall, id) > 0) return Scene::SCENE_WELFARE;
    return std::nullopt;
}

/// For every path that navigation can lead to.
void addPlaceholders() {
    using namespace convertMod;
    // Only this loop passes a home, picked by the row's scene id; the overlays and the paths below
    // are added without one.
    for (const SceneRow& row : tScenesNew()) addPlaceholder(row.path, row.desc, homeOf(row.id));
    for (const SceneRow& row : tOverlays()) addPlaceholder(row.path, row.desc);
    // The description is looked up by the scene's id here instead of being read from the row. A
    // path that also stands in a table above is added once more.
    for (const auto& [id, row] : repalaceSceneCfg::tRepalace()) addPlaceholder(row.scenePath, getDescBySceneId(id));
    // The titles written out here hold no version, so withoutVersion leaves them as they are.
    addPlaceholder(weeklyDrillGroundPath, "每周校场");
    addPlaceholder(limitActivityHallPath, "限时活动");
    addPlaceholder("scenes.envoy.scene", "特使");
}

}

// Reads the navigation tables at once, so they must be ready before the call. With addPlaceholders
// moved to the end, a placeholder would be the last factory added for a path that has a screen.
void registerScenes() {
    addPlaceholders();
    // The row is looked up when the overlay is built, not at registration. Nothing is captured, as
    // the path is a constant at namespace scope.
    sceneManager::add(std::string(levelGiftOverlayPath), [] {
        // An overlay's name stands in the overlays' table, not the scenes'.
        const convertMod::SceneRow* row = convertMod::findRow(convertMod::tOverlays(), Scene::OVERLAY_GIFT);
        // Without a row the overlay is still built, with an empty name.
        return std::make_unique<LevelGiftOverlay>(row ? row->desc : std::string(), levelGiftOverlayPath);
    });
    for (const auto& [path, factory] : screens) sceneManager::add(std::string(path), factory);
}

// Compares the whole path, letter case included, with the lines of `screens`. The scene manager is
// not asked, so an unknown path gives false just as a path known only through addPlaceholders
// does.
bool hasOwnScreen(std::string_view path) { return std::ranges::count(screens, path, &Entry::path) > 0; }

// The views stay valid after the call: they point at the table's constant text, not at the vector
// or at the entries' copies.
std::vector<std::string_view> screenPaths() {
    std::vector<std::string_view> paths;
    for (const Entry& entry : screens) paths.push_back(entry.path);
    return paths;
}

#include "scenes/registry.hpp"

#include <regex>

#include "config/repalaceSceneCfg.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/scenes/campaignScene.hpp"
#include "host/scenes/levelGiftOverlay.hpp"
#include "host/scenes/loginScene.hpp"
#include "host/scenes/mainCityScene.hpp"
#include "host/scenes/mainTaskScene.hpp"
#include "host/scenes/ministerHall/scene.hpp"
#include "host/scenes/placeholderScene.hpp"
#include "host/scenes/pvpScene.hpp"
#include "host/scenes/territoryDoors.hpp"
#include "host/scenes/throneScene.hpp"
#include "layer/updateVersionLayer.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/navigation/params/doubleAppraisal.hpp"
#include "modules/navigation/params/updateVersion.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "old_scenes/fairyland/scene.hpp"
#include "old_scenes/playerFeast/scene.hpp"
#include "old_scenes/recharge/scene.hpp"
#include "old_scenes/welfare/scene.hpp"
#include "scenes/9YearSilkroad/main/scene.hpp"
#include "scenes/9YearSilkroad/tool/scene.hpp"
#include "scenes/banquet/scene.hpp"
#include "scenes/championChinaNew1/entrance/scene.hpp"
#include "scenes/championChinaNew1/map/scene.hpp"
#include "scenes/championChinaNew1/paths.hpp"
#include "scenes/championChinaNew1/pve/scene.hpp"
#include "scenes/chat/scene.hpp"
#include "scenes/chess/achieve/scene.hpp"
#include "scenes/chess/history/scene.hpp"
#include "scenes/chess/rank/scene.hpp"
#include "scenes/chess/scene.hpp"
#include "scenes/collectLaud/scene.hpp"
#include "scenes/collectWord/scene.hpp"
#include "scenes/commonActivity/scene.hpp"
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
#include "scenes/diligence/scene.hpp"
#include "scenes/doubleAppraisal/game/scene.hpp"
#include "scenes/doubleAppraisal/main/scene.hpp"
#include "scenes/dragonBoatNew1/scene.hpp"
#include "scenes/dragonBoat_New/view.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/crossReward/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/scene.hpp"
#include "scenes/wholeRun/scene.hpp"

namespace {

constexpr std::string_view levelGiftOverlayPath = "scenes.gift.scene";

template <class Screen>
std::unique_ptr<SceneBase> make() {
    return std::make_unique<Screen>();
}

constexpr struct Entry {
    std::string_view path;
    std::unique_ptr<SceneBase> (*factory)();
} screens[] = {
    // The app around the client.
    {convertMod::loginScenePath, make<LoginScene>},
    {"scenes.mainCity.main.scene", make<MainCityScene>},
    {"scenes.mainTask.scene", make<MainTaskScene>},
    {"scenes.map.mapOld.view", make<CampaignScene>},
    {"scenes.newHanLinYuan.base.scene", make<ministerHall::HallScene>},
    {"scenes.pvp.scene", make<PvpScene>},
    {"scenes.throneRoom.throneRoomScene", make<ThroneScene>},

    // The activities.
    {updateVersionPath, make<UpdateVersionLayer>},
    {"layer.wholeRun", make<wholeRun::RaceScene>},
    {"scenes.banquet.scene", make<banquet::BanquetScene>},
    {championChinaNew1::entrancePath, make<championChinaNew1::entrance::EntranceScene>},
    {championChinaNew1::mapPath, make<championChinaNew1::map::MapScene>},
    {championChinaNew1::pvePath, make<championChinaNew1::pve::PveScene>},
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
    {crossBattleActivityAwardPath, make<crossBattle::activityAward::ActivityAwardScene>},
    {crossBattleBattleSetPath, make<crossBattle::battleSet::BattleSetScene>},
    {crossBattlePreFightPath, make<crossBattle::preFight::PreFightScene>},
    {crossBattleChallengePath, make<crossBattle::challenge::ChallengeScene>},
    {crossBattleRankPath, make<crossBattle::rank::RankScene>},
    {crossBattleSignUpPath, make<crossBattle::signUp::SignUpScene>},
    {mainCity::mapToolPath, make<commonMapTool::EditorScene>},
    {croPrinceFight::scenePath, make<croPrinceFight::DuelScene>},
    {"scenes.diligence_New.enter.scene", make<diligence::LevyScene>},
    {"scenes.doubleAppraisal.main.scene", make<doubleAppraisal::HubScene>},
    {doubleAppraisalBoardPath, make<doubleAppraisal::game::BoardScene>},
    {"scenes.dragonBoatNew1.scene", make<dragonBoatNew1::RaceScene>},
    {"scenes.dragonBoat_New.view", make<dragonBoat_New::OverlayScene>},

    // The older screens that feature switches leave in use.
    {"old_scenes.welfare.scene", make<welfare::WelfareScene>},
    {"old_scenes.fairyland.scene", make<fairyland::FairylandScene>},
    {"old_scenes.playerFeast.scene", make<playerFeast::FeastScene>},
    {"old_scenes.recharge.scene", make<recharge::RechargeScene>},
};

/// The tables' descriptions carry the version that brought the screen ("新后宫入口5.8", "9.1 十二星座"); a player
/// sees the name alone.
std::string withoutVersion(const std::string& description) {
    static const std::regex version(R"(\s*\d+(\.\d+)+\s*)");
    return std::regex_replace(description, version, "");
}

void addPlaceholder(const std::string& path, const std::string& description) {
    sceneManager::add(
        path, [title = withoutVersion(description), path] { return std::make_unique<PlaceholderScene>(title, path); });
}

/// For every path that navigation can lead to.
void addPlaceholders() {
    using namespace convertMod;
    for (const SceneRow& row : tScenesNew()) addPlaceholder(row.path, row.desc);
    for (const SceneRow& row : tOverlays()) addPlaceholder(row.path, row.desc);
    for (const auto& [id, row] : repalaceSceneCfg::tRepalace()) addPlaceholder(row.scenePath, getDescBySceneId(id));
    addPlaceholder(weeklyDrillGroundPath, "每周校场");
    addPlaceholder(limitActivityHallPath, "限时活动");
    addPlaceholder(desertTreasureMapPath, "藏宝图队伍");
    addPlaceholder(desertTeamGamePath, "大漠探险");
    addPlaceholder(doubleAppraisalLuckPoolPath, "幸运奖池");
    // The contest's screens that are reached by path alone.
    using namespace championChinaNew1;
    for (const auto& [path, title] : {std::pair{pvpPath, "九鼎争霸 夺鼎"},
                                      {hegemonyPath, "九州争霸"},
                                      {warReportPath, "九州争霸 战报"},
                                      {championshipRankPath, "九鼎争霸 排行"},
                                      {damageRankPath, "九鼎争霸 伤害排行"},
                                      {achievementPath, "九鼎争霸 成就"},
                                      {rewardPath, "九鼎争霸 奖励"},
                                      {shopPath, "九鼎争霸 礼包"}})
        addPlaceholder(std::string(path), title);
    addPlaceholder("scenes.envoy.scene", "特使");
}

}

void registerScenes() {
    addPlaceholders();
    sceneManager::add(std::string(levelGiftOverlayPath), [] {
        return std::make_unique<LevelGiftOverlay>(convertMod::getDescBySceneId(Scene::OVERLAY_GIFT),
                                                  levelGiftOverlayPath);
    });
    for (const auto& [path, factory] : screens) sceneManager::add(std::string(path), factory);
}

bool hasOwnScreen(std::string_view path) { return std::ranges::count(screens, path, &Entry::path) > 0; }

std::vector<std::string_view> screenPaths() {
    std::vector<std::string_view> paths;
    for (const Entry& entry : screens) paths.push_back(entry.path);
    return paths;
}

/*
 * Holds the constant tables that tell navigation which path and title belong to a screen or
 * overlay, and which scene a task's number stands for. Callers get the two row tables as spans and
 * hand one of them back to findRow, which searches it by id. A task number therefore takes two
 * steps: sceneOfTask turns it into a scene id, then findRow turns that id into a row, and either
 * step can come back with nothing.
 */
#include "modules/navigation/sceneTables.hpp"

namespace convertMod {
namespace {

using enum Scene;

// The rows hold std::string, so the table is filled during static initialisation and must not be
// read from another file's static initialisers. If an id stood here twice, findRow would return
// only the first row.
const SceneRow scenes[] = {
    {SCENE_THRONE, "scenes.throneRoom.throneRoomScene", "金銮殿"},
    {SCENE_STRENGTH, "scenes.strength.scene", "国力"},
    {SCENE_SHOP, "scenes.shop.scene", "商城"},
    {SCENE_PRINCE, "scenes.prince.scene", "上书房"},
    {SCENE_HANLIN, "scenes.newHanLinYuan.base.scene", "翰林院"},
    {SCENE_TREASURE, "scenes.treasure.scene", "珍宝阁"},
    {SCENE_MINISTERPK, "scenes.mentalHall_New.main.scene", "养心殿"},
    {SCENE_EAST, "scenes.eastPalace.view", "东宫"},
    {SCENE_DILIGENCE, "scenes.diligence_New.enter.scene", "勤政"},
    {SCENE_HAREM, "scenes.harem.enter.scene", "新后宫入口5.8"},
    {SCENE_HAREM_BEAUTY, "scenes.harem.haremScene", "三宫六院"},
    {SCENE_TAIHE, "scenes.harem.taiHe.scene", "太和殿"},
    {SCENE_JIAOTAI, "scenes.harem.jiaoTaiScene", "交泰殿"},
    {SCENE_CHUXIU, "scenes.harem.chuXiu.scene", "储秀宫"},
    {SCENE_GRADEN, "scenes.harem.gardenScene", "御花园"},
    {SCENE_COOL, "scenes.harem.coolScene", "冷宫"},
    {SCENE_MARRIAGE, "scenes.marriage.scene", "龙凤殿"},
    {SCENE_UNION, "scenes.union.unionScene_new", "联盟"},
    {SCENE_DRILLGROUND, "scenes.drillGroundNew.enter.scene", "校场"},
    {SCENE_WORLDMINISTER, "scenes.worldMinister.scene", "凌烟阁"},
    {SCENE_LOOK, "scenes.lookfor.scene", "微服私访"},
    {SCENE_CIV, "scenes.map.civilizedScene", "文明丰碑"},
    {SCENE_ZOMBIE, "scenes.worldBoss.worldBoss_new", "僵尸军团/僵尸王"},
    {SCENE_RECHARGE_NEW, "scenes.recharge.scene", "充值"},
    {SCENE_COLLECT_LAUD, "scenes.collectLaud.scene", "集赞"},
    {SCENE_MAIN_CITY, "scenes.mainCity.main.scene", "主城"},
};

// The ids share the type Scene with the table above, but findRow searches just the span it is
// given, so an overlay id looked up among the scenes gives null.
const SceneRow overlays[] = {
    {OVERLAY_CHAT, "scenes.chat.scene", "聊天"},
    {OVERLAY_LIMITAWARD, "scenes.limitAwardNew.scene", "限时奖励"},
    {OVERLAY_PUNISH, "scenes.punishCorrupt.view", "惩戒贪官"},
    {OVERLAY_DRANGONBOAT, "scenes.dragonBoat_New.view", "龙舟"},
    {OVERLAY_UNIONFIGHT, "scenes.union.unionFight.sceneEntery", "联盟争霸"},
    {OVERLAY_MINISTER_DETAIL, "scenes.newHanLinYuan.detail.scene", "大臣详细信息"},
    {OVERLAY_GIFT, "scenes.gift.scene", "福利整合"},
    {OVERLAY_PVP, "scenes.pvp.scene", "战斗"},
    {OVERLAY_OFFICEFEAST, "scenes.officeFeast.scene", "官方宴会5.3"},
    {OVERLAY_HAREM_LIST_INFO, "scenes.harem.listInfo.scene", "妃子信息"},
    {OVERLAY_HAREM_RANK, "scenes.harem.rank.scene", "后宫榜单"},
    {OVERLAY_LIMITAWARD_NEW, "scenes.limitAward.scene", "7.6限时奖励重构"},
    {OVERLAY_MENTALHALL_FIGHT, "scenes.mentalHallFight.scene", "8.6养心殿战斗"},
    {OVERLAY_COMMON_STORE, "scenes.commonStore.scene", "8.6公共商店"},
    {OVERLAY_STAR, "scenes.observatory.12Star.scene", "9.1 十二星座"},
};

// An entry here does not promise a row in `scenes`: 3, 8, 19 and 20 lead to ids that have none, so
// findRow gives null for them.
const std::map<int, Scene> tSceneIdTranslate = {
    {1, SCENE_MAIN_CITY},    {2, SCENE_THRONE},         {3, SCENE_STRENGTHRANK}, {4, SCENE_PRINCE},
    {5, SCENE_HAREM},        {6, SCENE_HANLIN},         {7, SCENE_TREASURE},     {8, SCENE_HEAVEN},
    {9, SCENE_SHOP},         {10, SCENE_MINISTERPK},    {12, SCENE_MARRIAGE},    {13, SCENE_UNION},
    {14, SCENE_DRILLGROUND}, {15, SCENE_WORLDMINISTER}, {16, SCENE_LOOK},        {17, SCENE_CIV},
    {18, SCENE_ZOMBIE},      {19, SCENE_FOREIGN},       {20, SCENE_CONQUER_OLD}, {21, SCENE_DILIGENCE},
};

}

std::span<const SceneRow> tScenesNew() { return scenes; }
std::span<const SceneRow> tOverlays() { return overlays; }

// The result points into the table itself and stays valid as long as the array behind the span.
const SceneRow* findRow(std::span<const SceneRow> table, Scene id) {
    const auto row = std::ranges::find(table, id, &SceneRow::id);
    return row == table.end() ? nullptr : &*row;
}

// Number 1 gives SCENE_MAIN_CITY; 11, which the map leaves out, gives nullopt.
std::optional<Scene> sceneOfTask(int taskScene) {
    const Scene* id = lookUp(tSceneIdTranslate, taskScene);
    return id ? std::optional(*id) : std::nullopt;
}

}

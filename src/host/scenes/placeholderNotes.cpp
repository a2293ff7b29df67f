#include "host/scenes/placeholderNotes.hpp"

#include <algorithm>
#include <utility>

#include "modules/navigation/sceneTables.hpp"

namespace placeholderNotes {
namespace {

constexpr bool hall = false, activity = true;

/// A screen that a feature switch replaces with a newer one has the newer path right after its own.
constexpr std::pair<std::string_view, Note> notes[] = {
    // The halls of the palace.
    {"scenes.eastPalace.view", {"储君所居之处，太子在此修身理事。", hall}},
    {"scenes.prince.scene", {"皇子皇女读书习艺之所，\n可为新生的皇嗣赐名。", hall}},
    {"scenes.marriage.scene", {"为成年的皇子皇女择选良配，\n与别国联姻。", hall}},
    {"scenes.treasure.scene", {"收藏天下宝物，\n宝物可为大臣增添才干。", hall}},
    {"scenes.mentalHall_New.main.scene", {"大臣们在此切磋较量，一分高下。", hall}},
    {"scenes.union.unionScene_new", {"与各国君主结盟，\n共建联盟，同享盟中福利。", hall}},
    {"scenes.family.scene", {"宗族相聚之地，族人同心共修家族。", hall}},
    {"scenes.familyNew.scene", {"宗族相聚之地，族人同心共修家族。", hall}},
    {"scenes.shop.scene", {"以元宝购置各色道具。", hall}},
    {"scenes.shopNew.scene", {"以元宝购置各色道具。", hall}},
    {"scenes.worldMinister.scene", {"悬挂天下名臣画像之阁。", hall}},
    {"scenes.visitWorld.scene", {"微服巡游四方，寻访奇人与佳丽。", hall}},

    // The activities still in preparation.
    {"scenes.banquet.scene", {"设宴款待群臣，或赴他人之宴，\n宴中另有小游戏与宴会商店。", activity}},
    {"scenes.9YearSilkroad.main.scene",
     {"沿丝绸之路掷骰前行，\n途经商铺换取珍宝，\n另附活动日历与每日黄历。", activity}},
    {"scenes.dragonBoatNew1.scene", {"龙舟竞渡，与各路君主争先夺标。", activity}},
    {"scenes.dragonVeinLocal.main.scene", {"在本服的龙脉棋盘上逐格点亮，\n掘取宝藏。", activity}},
    {"scenes.dragonVeinTeam.main.scene", {"与同伴组队点亮龙脉棋盘，共分宝藏。", activity}},
    {"scenes.doubleAppraisal.main.scene", {"两人结伴逐箱鉴宝，\n另有幸运奖池与鉴宝商店。", activity}},
    {"scenes.artifacts.scene", {"抽取上古神器，收为己用。", activity}},
    {"scenes.battlePass.scene", {"完成战令任务提升等级，\n逐级领取奖励。", activity}},
    {"scenes.championChinaNew1.entrance.scene", {"跨服争夺九鼎：探索鼎中疆域，\n派大臣占领，决战定胜负。", activity}},
    {"scenes.desertDungeon.main.scene", {"深入大漠的格子地图探险，\n遇事、寻宝、战首领，可独行亦可组队。", activity}},
    {"scenes.drillGroundCrossServiceUnion.enter.scene",
     {"各服联盟报名对阵，\n派大臣挑战、追击、复仇，争夺排名。", activity}},
    {"scenes.drillGroundCrossServiceUnionNew.enter.scene",
     {"各服联盟报名对阵，\n派大臣挑战、追击、复仇，争夺排名。", activity}},
    {"scenes.catastrophe.main.scene", {"全服共御浩劫：守护天柱、讨伐神兽，\n并投票定夺合服。", activity}},
    {"old_scenes.annualTop.scene", {"一年一度的巅峰排行，按赛季比拼，\n赛季终了论榜行赏。", activity}},
    {"scenes.annualTop.scene", {"一年一度的巅峰排行，按赛季比拼，\n赛季终了论榜行赏。", activity}},
    {"old_scenes.welfare.scene", {"汇集各项福利的大厅。", activity}},
    {convertMod::limitActivityHallPath, {"福利大厅的限时活动汇集于此，\n逐项开放。", activity}},
    {"old_scenes.recharge.scene", {"旧版的充值页面，\n列出各级贵族的特权。", activity}},
    {"old_scenes.fairyland.scene", {"仙境中抽奖寻宝，赢取珍稀奖励。", activity}},
    {"scenes.fairyland.scene", {"仙境中抽奖寻宝，赢取珍稀奖励。", activity}},
    {"old_scenes.playerFeast.scene", {"开设宴席，宾客持帖前来赴宴。", activity}},
    {"scenes.playerFeast.scene", {"开设宴席，宾客持帖前来赴宴。", activity}},
};

}

std::optional<Note> find(std::string_view path) {
    const auto* found = std::ranges::find(notes, path, &std::pair<std::string_view, Note>::first);
    if (found == std::end(notes)) return std::nullopt;
    return found->second;
}

}

#include "host/scenes/placeholderNotes.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "modules/navigation/sceneTables.hpp"

namespace placeholderNotes {
namespace {

struct Row {
    /// A screen that a feature switch replaces with a newer one shares its note with it.
    std::array<std::string_view, 2> paths;
    std::string_view about;
};

/// The halls of the palace.
constexpr Row halls[] = {
    {{"scenes.eastPalace.view"}, "储君所居之处，太子在此修身理事。"},
    {{"scenes.prince.scene"}, "皇子皇女读书习艺之所，\n可为新生的皇嗣赐名。"},
    {{"scenes.marriage.scene"}, "为成年的皇子皇女择选良配，\n与别国联姻。"},
    {{"scenes.treasure.scene"}, "收藏天下宝物，\n宝物可为大臣增添才干。"},
    {{"scenes.mentalHall_New.main.scene"}, "大臣们在此切磋较量，一分高下。"},
    {{"scenes.union.unionScene_new"}, "与各国君主结盟，\n共建联盟，同享盟中福利。"},
    {{"scenes.family.scene", "scenes.familyNew.scene"}, "宗族相聚之地，族人同心共修家族。"},
    {{"scenes.shop.scene", "scenes.shopNew.scene"}, "以元宝购置各色道具。"},
    {{"scenes.worldMinister.scene"}, "悬挂天下名臣画像之阁。"},
    {{"scenes.visitWorld.scene"}, "微服巡游四方，寻访奇人与佳丽。"},
};

/// The activities still in preparation.
constexpr Row activities[] = {
    {{"scenes.dragonBoatNew1.scene"}, "龙舟竞渡，与各路君主争先夺标。"},
    {{"scenes.artifacts.scene"}, "抽取上古神器，收为己用。"},
    {{"scenes.championChinaNew1.entrance.scene"}, "跨服争夺九鼎：探索鼎中疆域，\n派大臣占领，决战定胜负。"},
    {{"scenes.drillGroundCrossServiceUnion.enter.scene", "scenes.drillGroundCrossServiceUnionNew.enter.scene"},
     "各服联盟报名对阵，\n派大臣挑战、追击、复仇，争夺排名。"},
    {{"scenes.catastrophe.main.scene"}, "全服共御浩劫：守护天柱、讨伐神兽，\n并投票定夺合服。"},
    {{"scenes.annualTop.scene"}, "一年一度的巅峰排行，按赛季比拼，\n赛季终了论榜行赏。"},
    {{convertMod::limitActivityHallPath}, "福利大厅的限时活动汇集于此，\n逐项开放。"},
    {{"scenes.fairyland.scene"}, "仙境中抽奖寻宝，赢取珍稀奖励。"},
    {{"scenes.playerFeast.scene"}, "开设宴席，宾客持帖前来赴宴。"},
};

}

std::optional<Note> find(std::string_view path) {
    if (path.empty()) return std::nullopt;
    for (const auto& [table, isActivity] : {std::pair{std::span<const Row>(halls), false}, {activities, true}}) {
        for (const Row& row : table) {
            if (std::ranges::find(row.paths, path) != row.paths.end()) return Note{row.about, isActivity};
        }
    }
    return std::nullopt;
}

}

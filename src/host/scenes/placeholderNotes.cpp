/*
 * Looks up a screen's path in a fixed table and gives the sentence written for it, or nothing when
 * no row has that path.
 */
#include "host/scenes/placeholderNotes.hpp"

#include <algorithm>
#include <array>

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

}

// The empty path is turned away first: a row with one path leaves its second entry empty, so an
// empty `path` would otherwise match the first row.
std::optional<Note> find(std::string_view path) {
    if (path.empty()) return std::nullopt;
    for (const Row& row : halls) {
        if (std::ranges::find(row.paths, path) != row.paths.end()) return Note{row.about};
    }
    return std::nullopt;
}

}

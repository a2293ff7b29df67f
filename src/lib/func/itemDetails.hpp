// The small pop-up that tells what an item is and where it comes from.
#pragma once

#include "engine/display/object.hpp"
#include "store/award.hpp"

namespace func {

struct ItemInfo {
    std::string name{};
    std::string effect{};
    std::string from{};
    bool operator==(const ItemInfo&) const = default;
};
/// Empty texts for what has no entry.
ItemInfo getTreasureInfo(const AwardTuple& prop);

/// Gives one more line for the pop-up, such as a drop chance.
using GetTipStr = Fn<std::string()>;

struct TreasureInfoOptions {
    int treaType = 0;   ///< An `AwardKind`.
    int smallType = 0;  ///< The award's attribute.
    int index = 0;      ///< Its id, unless it is a title.
    int titleId = 0;
    std::optional<AwardTuple> awardTable{};  ///< In place of the three above.
    GetTipStr getTipStr{};
};
/// Where the server publishes drop rates for the item, a link to them follows a moment later.
Group treasureInfoView(const TreasureInfoOptions& options);

// ---- What a tap on an icon opens, by the kind of item

Group baseAttributeView(const AwardTuple& awardTable, GetTipStr getTipStr = {});
/// With `awardTable` the picture and texts follow the whole award, as they do for the props of activities.
Group createTreasureDetailView(int index, GetTipStr getTipStr = {}, std::optional<AwardTuple> awardTable = {});
Group createBeautyDetailView(const AwardTuple& awardTable);
/// `smallType` is `MinisterAward::debris` or `MinisterAward::treasureDebris`.
Group createMinisterDebrisDetailView(int index, int smallType, GetTipStr getTipStr = {});
Group titleInfoView(int titleId, GetTipStr getTipStr = {});
Group iconTreasureDetailView(int index, GetTipStr getTipStr = {});
Group headWearDetailView(int index, GetTipStr getTipStr = {});
Group headReikiTreasureDetailView(int index, GetTipStr getTipStr = {});
Group swordsmanItemsDetailView(const AwardTuple& item, GetTipStr getTipStr = {});
Group ministerSkinInfoView(const AwardTuple& awardTable);

struct FakeAwardOptions {
    std::string path{};
    Count count = 0;
    double width = 100;
    std::string itemName{};
    std::string detail{};
    std::string output{};  ///< Where it comes from.
    bool touchDisabled = false;
    bool hideNumber = false;
};
/// An icon like an award's, for an item that only the client knows.
Group newFakeAwardItem(Group parent, const FakeAwardOptions& options);

}

// Parts that several festival views are built from.
#pragma once

#include <limits>

#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/popupMod.hpp"
#include "modules/festival/commonActivityModel.hpp"
#include "modules/media/imgDownloadMod.hpp"
#include "scenes/commonActivity/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace commonActivity {

namespace model = commonActivityModel;
using Picture = Widget<imgDownloadMod::ImageView>;

inline constexpr double itemSize = 126;
/// For the side of a room that sets no limit.
inline constexpr double anyLength = std::numeric_limits<double>::infinity();
inline constexpr const char* cardPath = "assets/unpack/box_draw/minister_list_box.png";
using gameUiMod::claimedStampPath;
inline constexpr const char* dividerPath = "assets/unpack/other_new/divide_line.png";
inline constexpr const char* guideButtonPath = "assets/unpack/button/btn_guide_new.png";

/// One of the current festival's downloaded pictures, at its own size unless one is given.
Picture newPicture(Group parent, std::string_view name, Size size = {});
/// The same, as large as a room lets it be without being distorted.
Picture newFittedPicture(Group parent, std::string_view name, Size room);
Picture newItemPicture(Group parent, const ShopEntry& item);

/// An item in its frame, with how many the player holds.
class ItemBox : public View {
public:
    ItemBox(Group parent, const ShopEntry& item);

    void update(const ShopEntry& item);

private:
    Picture picture;
    Text count;
};

Widget<ItemBox> createItemBox(Group parent, const ShopEntry& item);
Group createInitView(Group parent);

/// A stretched picture that covers an area of its parent.
Group addPanel(Group parent, const std::string& path, const Rect& area);
/// A label followed by its value in another colour.
Group newFact(Group parent, const std::string& label, const std::string& value, double size = 24);
/// "NamexCount", joined by "、".
std::string describe(const Awards& awards);

struct CountBoxOptions {
    std::string title{};
    ShopEntry item{};
    Count initial = 1;
    Count most = 1;
    std::string countLabel{};
    /// The line above the count: what that many cost or bring.
    Fn<Rich(Count count)> describeTotal{};
    Fn<void(Count count)> onConfirm{};
};

/// Asks how many of an item to buy or to use.
void askForCount(Group parent, const CountBoxOptions& options);

}

// The two puzzles of eight item icons, some of which lie on their side or stand on their head.
#include <algorithm>
#include <array>

#include "engine/core/rng.hpp"
#include "host/kit/headMod.hpp"
#include "layer/verify/frame.hpp"
#include "layer/verify/puzzles.hpp"

namespace globalFunction {
namespace {

using namespace verify;

constexpr int iconCount = 8;
// Distance between icon centres; both puzzles reserve two rows of it in their room height.
constexpr double iconPitch = 130;
using Flags = std::array<bool, iconCount>;

/// Items whose icons have a clear top and bottom.
constexpr auto rotationItems = std::to_array({
    2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,
    22,  26,  27,  28,  29,  31,  32,  33,  34,  35,  44,  46,  48,  60,  61,  63,  64,  65,  66,  68,
    71,  76,  78,  80,  81,  82,  83,  100, 101, 102, 103, 110, 111, 115, 116, 117, 118, 119, 126, 127,
    128, 129, 130, 132, 133, 134, 135, 136, 143, 145, 149, 152, 153, 157, 158, 159, 160, 161, 162, 166,
    167, 168, 169, 170, 171, 172, 173, 175, 176, 184, 185, 186, 187, 197, 198, 199, 200, 201, 202, 203,
    204, 205, 206, 207, 208, 209, 210, 215, 220, 221, 222, 223, 224, 227, 228, 229, 231, 233, 234, 235,
});

bool tossCoin() { return rng::between(0, 1) == 1; }

/// Gives the upright places that hold the icons.
std::vector<Group> addIcons(Group room, const Flags& turned) {
    // Shuffles a copy of the table and uses its first eight entries, so no table entry shows up
    // twice in a puzzle.
    auto items = rotationItems;
    rng::shuffle(items);
    std::vector<Group> places;
    for (int index = 0; index < iconCount; ++index) {
        // Only the icon inside is rotated. The place stays upright, so a check mark put on it
        // neither turns nor shifts with the icon.
        const Group place = places.emplace_back(display::newGroup(room));
        // A flagged icon turns by 90, 180 or 270 degrees, never by 0, so it always differs from an
        // upright one.
        headMod::newAwardItem(place, {.award = {AwardKind::item, items[index], 0, 1},
                                      .width = 110,
                                      .hideSprite = true,
                                      .hideNumber = true,
                                      .touchDisabled = true})
            .setRotation(turned[index] ? 90 * rng::between(1, 3) : 0)
            .setName("puzzleIcon");
    }
    uiMod::gridLayout({places.begin(), places.end()},
                      {.y = iconPitch / 2, .xPadding = iconPitch, .yPadding = iconPitch, .align = Align::center});
    // Kept in the order of `turned`, which lets the callers match places and flags by position.
    return places;
}

Rich instructionFor(const std::string& mode) {
    return {{opening + "请点击其中方向"}, {.content = mode, .color = "newColor2"}, {"的图片："}};
}

}

// One icon differs from the other seven, and the first tap is reported at once, right or wrong.
Group showChooseOneRotationImgVerify(Group parent, const PuzzleParams& params) {
    const bool seeksTurned = tossCoin();
    const std::string mode = seeksTurned ? "不正确" : "正确";
    const int answer = rng::between(0, iconCount - 1);
    Flags turned;
    // All icons get the opposite of what is sought, then the answer alone is flipped. When an
    // upright icon is sought, seven are turned and one is not.
    turned.fill(!seeksTurned);
    turned[answer] = seeksTurned;

    const Frame frame(parent, {.instruction = instructionFor(mode), .roomHeight = 2 * iconPitch + 20});
    const Report report{frame.root, "单图" + mode, params};
    // The comparison happens while the handlers are attached, so each keeps its own fixed result
    // and `index` is not needed later.
    for (int index = 0; const Group& place : addIcons(frame.room, turned))
        uiMod::touchDelegate(place, [report, isAnswer = index++ == answer] { report.checkVerify(isAnswer); });
    return frame.root;
}

// Taps only switch marks on and off here; nothing is judged until the button is released.
Group showChooseManyRotationImgVerify(Group parent, const PuzzleParams& params) {
    Flags turned;
    std::ranges::generate(turned, tossCoin);
    // All eight tosses fail once in 256 deals. Turning the last icon then ensures that confirming
    // without a mark is never correct.
    if (turned == Flags{}) turned.back() = true;

    const Frame frame(parent,
                      {.instruction = {{opening + "请点击其中方向不正确的图片："}}, .roomHeight = 2 * iconPitch + 110});
    std::vector<Image> marks;
    for (const Group& place : addIcons(frame.room, turned)) {
        const Image mark = marks.emplace_back(newCheckMark(place).at(38, 38));
        uiMod::touchDelegate(place, [mark] { mark.setVisible(!mark.isVisible()); });
    }
    const Report report{frame.root, "多图不正确", params};
    // The marks must match the flags at every position: one turned icon left unmarked, or one
    // upright icon marked, makes the answer wrong.
    frame.addButton("确  认", 2 * iconPitch + 56,
                    [=] { report.checkVerify(std::ranges::equal(marks, turned, {}, &Image::isVisible)); });
    return frame.root;
}

}

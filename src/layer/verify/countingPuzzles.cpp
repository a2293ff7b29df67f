// The two puzzles of counting: tapping five numbers in order, and finding the dice that make a sum.
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "layer/verify/deals.hpp"
#include "layer/verify/frame.hpp"
#include "layer/verify/puzzles.hpp"

namespace globalFunction {
namespace {

using namespace verify;

constexpr double cellSide = 100, cellGap = 6;
// The four dice rows lie at 104, 204, 304 and 404, inside a tray that spans 30 to 590.
constexpr double trayTop = 30, firstDiceY = 104, dicePitch = 100;
constexpr Size traySize{520, 560};

/// Its origin is its top left corner.
class NumberBoard : public View {
public:
    NumberBoard(Group parent, Fn<void(const std::string& sequence)> onFull) : View(parent), onFull(std::move(onFull)) {
        for (const NumberBox& box : dealNumberBoxes()) addBox(box);
    }

private:
    void addBox(const NumberBox& box) {
        // A box at column 2, row 1 that is two cells wide covers x 200 to 400 and y 100 to 200, so
        // its tile is centred at (300, 150).
        const Rect area{box.column * cellSide, box.row * cellSide, box.columns * cellSide, box.rows * cellSide};
        const Group tile = display::newGroup(root).at(area.center());
        newStretched(tile, keyBox, area.grown(-cellGap / 2).size());
        // Empty boxes stop here with a background only; without a touch handler they never reach
        // toggle.
        if (box.number == 0) return;

        const std::string digit = text::cat(box.number);
        imgMod::newImage(tile, "assets/unpack/num/green3/" + digit + ".png").setScale(1.5);
        // The offset is taken from the tile's centre, so the mark keeps to the corner at any size:
        // 26 each way in a single cell, 76 in the big box.
        const Image mark = newCheckMark(tile).at(area.width / 2 - 24, area.height / 2 - 24);
        uiMod::touchDelegate(tile, [this, digit, mark] { toggle(digit, mark); });
    }

    /// Only the latest mark can be taken back.
    void toggle(const std::string& digit, Image mark) {
        // A visible mark means the digit is already in the sequence, so no digit enters twice.
        // After 1, 2, 3 a tap on 2 does nothing, while a tap on 3 leaves "12". Taking back the
        // fifth digit and tapping it again calls onFull once more.
        if (!mark.isVisible()) {
            mark.setVisible(true);
            sequence += digit;
            if (sequence.size() == numberedBoxCount) onFull(sequence);
        } else if (sequence.ends_with(digit)) {
            mark.setVisible(false);
            sequence.pop_back();
        }
    }

    Fn<void(const std::string&)> onFull;
    std::string sequence;
};

Rich instructionAround(const std::string& before, const std::string& wanted, const std::string& after) {
    return {{opening + before}, {.content = wanted, .size = 32, .color = "newColor2"}, {after}};
}

}

Group clickNumberVerify(Group parent, const PuzzleParams& params) {
    const std::string order = rng::between(0, 1) == 0 ? "12345" : "54321";
    constexpr double boardWidth = boardSide * cellSide;
    const Frame frame(parent, {.instruction = instructionAround("请按照顺序点击", order, "图片完成验证"),
                               .roomHeight = boardWidth + 24});
    const Report report{frame.root, "顺序点击数字", params};
    // The board grows from its top left corner but the room's origin is centred, so it is shifted
    // left by half its width of 400.
    makeView<NumberBoard>(frame.room, [=](const std::string& sequence) { report.checkVerify(sequence == order); })
        .root()
        .at(-boardWidth / 2, 0);
    return frame.root;
}

Group diceVerity(Group parent, const PuzzleParams& params) {
    const DiceBoard board = dealDice();
    // No room height is given, so the box ends just below the instruction. The dice lie on their
    // own tray underneath, and the box is raised to make space for it.
    const Frame frame(parent, {.instruction = instructionAround("选出数字相加是", text::cat(board.sum), "完成验证"),
                               .raisedBy = 300});
    imgMod::newKitImage(frame.room, "panel", traySize).at(0, trayTop + traySize.height / 2);

    const Ref<Choice> choice = makeView<Choice>(frame.room);
    for (double y = firstDiceY; const DiceBoard::Row& row : board.rows) {
        // Options are numbered in the order they are added, so adding one per row keeps them in
        // step with answerRow.
        choice->addOption().at(-160, y);
        std::vector<Object> dice;
        for (const int face : row) dice.push_back(imgMod::newPackImage(frame.room, "dice", text::cat(face)));
        uiMod::gridLayout(dice, {.x = -60, .y = y, .xPadding = dicePitch});
        y += dicePitch;
    }
    const Report report{frame.root, "色子验证", params};
    // Without a choice chosen() is 0, which never equals an answer row of 1 to 4, so confirming
    // too early reports a wrong answer.
    frame.addButton("确 认", trayTop + traySize.height - 72,
                    [=] { report.checkVerify(choice->chosen() == board.answerRow); });
    return frame.root;
}

}

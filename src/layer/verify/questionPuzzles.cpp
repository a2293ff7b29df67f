// The two puzzles that the server sets: a small sum, and a question with four answers.
#include <array>

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "layer/verify/frame.hpp"
#include "layer/verify/puzzles.hpp"

namespace globalFunction {
namespace {

using namespace verify;

// The keypad takes its nine shuffled keys from position 1 onward, so '0' has to stay the first
// character.
constexpr std::string_view digits = "0123456789";
constexpr Size keySize{150, 76};
constexpr Size answerSize{240, 52};
constexpr Size expressionRoom{520, 80};
constexpr double answerX = 76, answerY = 100, keypadY = 190, keyGap = 12;
constexpr int answerCount = 4;

// A digit draws its picture set at random on each call, so the two 1s of "11" may differ in
// colour; any other character comes from the yellow set. The character becomes part of the path,
// so callers pass only characters that have a picture.
Image newCharacter(Group parent, char character) {
    constexpr std::array digitSets = {"green3", "red5"};
    const char* set = digits.find(character) == digits.npos ? "yellow15" : rng::pick(digitSets);
    return imgMod::newImage(parent, text::format("assets/unpack/num/{}/{}.png", set, character)).setScale(1.4);
}

// Stops at one character, so "007" gives "7", "000" gives "0" and an empty text stays empty.
std::string withoutLeadingZeros(std::string_view number) {
    while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
    return std::string(number);
}

/// Characters become picture names, so anything but digits around one sign is written as plain text. A long one is
/// made smaller, to stay inside the box.
void addExpression(Group room, std::string_view calcStr) {
    const Group line = display::newGroup(room).at(0, 24);
    std::vector<Object> pieces;
    const std::size_t sign = calcStr.find_first_not_of(digits);
    // The first and the last non-digit must be the same character, and that one a plus or minus.
    // For "12+7" all three searches give 2. "1+2-3" gives 1 and 3, and "4*5" has no such sign, so
    // both go to the plain text.
    if (sign != calcStr.npos && sign == calcStr.find_last_not_of(digits) && sign == calcStr.find_first_of("+-")) {
        const std::string shown = withoutLeadingZeros(calcStr.substr(0, sign)) + calcStr[sign] +
                                  withoutLeadingZeros(calcStr.substr(sign + 1));
        for (const char character : shown) pieces.push_back(newCharacter(line, character));
    } else {
        pieces.push_back(uiMod::newText(line, {std::string(calcStr), 40}));
    }
    // The equals sign joins the pieces before the layout, so the expression is centred together
    // with it.
    pieces.push_back(uiMod::newText(line, {"=", 44}));
    uiMod::layout(pieces, {.align = "center", .padding = 6});
    // Has to follow the layout, since the line gets its full width only from the placed pieces.
    uiMod::shrinkToFit(line, expressionRoom);
}

// The caption arrives already built in the room and moves into the key after the background, which
// keeps it in front.
Group newKey(Group room, Object caption, Fn<void()> onRelease) {
    const Group key = display::newGroup(room);
    newStretched(key, keyBox, keySize);
    key.insert(caption);
    uiMod::btnClickEffect(key, std::move(onRelease));
    return key;
}

// The answer text is the only store of what was typed: each key reads it back from the display and
// writes the new value through `show`.
void addKeypad(Group room, Text answer, const Report& report) {
    const auto show = [answer](const std::string& typed) {
        // The scale returns to 1 before each fit, so a long answer that was shrunk grows again as
        // digits are erased. The limit is nine tenths of the box, 216 by 46.8.
        uiMod::shrinkToFit(answer.setText(typed).setScale(1), answerSize * 0.9);
    };
    const auto newDigitKey = [&](char digit) {
        // The release handler copies what it uses, because it runs after this function has
        // returned; the outer lambda may borrow, being called only in here.
        return newKey(room, newCharacter(room, digit), [=] { show(answer.text() + digit); });
    };
    const auto erase = [=] {
        std::string typed = answer.text();
        // `pop_back` on an empty string is undefined, so erasing with nothing typed must skip it.
        if (!typed.empty()) typed.pop_back();
        show(typed);
    };
    // Copies the whole report. The caller passes a temporary that is gone long before the key is
    // pressed.
    const auto confirm = [=] { report.newCheckVerify(text::toNumber(answer.text())); };

    // Only 1 to 9 change places. The erase key, 0 and the confirm key are added after them, so
    // with three keys to a line they form the last of four rows.
    std::string order(digits.substr(1));
    rng::shuffle(order);
    std::vector<Object> keys;
    for (const char digit : order) keys.push_back(newDigitKey(digit));
    keys.push_back(newKey(room, uiMod::newText(room, {"删除", 30}), erase));
    keys.push_back(newDigitKey('0'));
    keys.push_back(newKey(room, uiMod::newText(room, {"确认", 30, "newColor2"}), confirm));
    // The paddings are steps from key to key, size plus gap: 162 across and 88 down.
    uiMod::gridLayout(keys, {.numOfLine = 3,
                             .y = keypadY,
                             .xPadding = keySize.width + keyGap,
                             .yPadding = keySize.height + keyGap,
                             .align = Align::center});
}

}

// Without a sum there is nothing to solve, and the caller gets an empty group instead of a frame.
Group showArithmeticVerify(Group parent, const PuzzleParams& params) {
    const std::string calcStr = params.examData["calcStr"].string();
    if (calcStr.empty()) return display::newGroup(parent);

    const Frame frame(parent, {.instruction = {{opening + "请输入以下算式的计算结果进行校验："}}, .roomHeight = 510});
    addExpression(frame.room, calcStr);
    // Anchored at its right end, the label stops where the box begins: 76 - 240 / 2 = -44.
    uiMod::newText(frame.room, {"您的答案 : "}).anchor(1, 0.5).at(answerX - answerSize.width / 2, answerY);
    gameUiMod::createInputBox(frame.room, 1, answerSize.width, answerSize.height).at(answerX, answerY);
    const Text answer = uiMod::newText(frame.room, {"", 32, "newColor2"}).at(answerX, answerY);
    addKeypad(frame.room, answer, {frame.root, "加减运算", params});
    return frame.root;
}

Group showChoiceQuestionVerify(Group parent, const PuzzleParams& params) {
    const Rich instruction = {{opening + "请完成以下题目完成验证"},
                              {.yPadding = 20},
                              {.content = params.examData["question"].string(), .size = 30, .color = "newColor2"}};
    const Frame frame(parent, {.instruction = instruction,
                               .roomHeight = 260,
                               .width = 710,
                               .boxPath = "assets/unpack/box_new/drillground_select_buff_box.png"});
    newStretched(frame.backstage, "assets/unpack/box_new/drillground_select_buff_bottom_box.png", {670, 120}).at(0, 30);
    // The negative x scale mirrors the picture.
    imgMod::newImage(frame.backstage, "assets/unpack/icon/guide/2.png").anchor(0.5, 1).setXScale(-1).at(190, 60);

    const Ref<Choice> choice = makeView<Choice>(frame.room);
    std::vector<Object> options;
    // The positions run from 1 to 4, and the order of adding is the order in the grid, two to a
    // line.
    for (int option = 1; option <= answerCount; ++option)
        options.push_back(choice->addOption({.text = params.examData["option"].nth(option).string(), .width = 240}));
    uiMod::gridLayout(options, {.numOfLine = 2, .x = -250, .y = 36, .xPadding = 300, .yPadding = 76});

    const Report report{frame.root, "选择题验证", params};
    // The choice is read at the press, so the player may change it until then.
    frame.addButton("确 认", 210, [=] { report.newCheckVerify(choice->chosen()); });
    return frame.root;
}

}

/*
 * Wraps the account module's base box in a handle and places texts, fields, buttons and scrolling
 * text in it. The constructor shifts a content group to the top edge, and the add functions put
 * their parts into that group. They are const because they change the display tree behind the
 * handles and leave the Box itself as it was.
 */
#include "layer/logoff/box.hpp"

#include "engine/widgets/scrollView.hpp"
#include "launch/screen.hpp"

namespace logoffLayer {
namespace {

constexpr double belowTitle = 116, textMargin = 20, paragraphGap = 14;
constexpr double fieldHeight = 64;

}

Box::Box(const accountView::BaseBoxOptions& options) {
    const accountView::BaseBox base = accountView::createBaseBox(mainGroup(), options);
    root = base;
    size = base.rectBg.size();
    // With a background 620 high the group goes to -310, half the height above the middle, which
    // makes y = 0 the top edge.
    content = display::newGroup(root).at(0, -size.height / 2);
}

Fn<void()> Box::closer() const {
    // Captures a copy of the root handle and not `this`, so the listener can outlive the local Box
    // that made it.
    return [root = root] { root.remove(); };
}

void Box::addCloseButton() const {
    myWidget::newButton(content,
                        {.defaultFile = "sdks/accountSys/image/remove.png", .bounds = {50, 50}, .onRelease = closer()})
        .at(size.width / 2 - 50, 50);
}

void Box::addButtons(const std::vector<Button>& buttons) const {
    std::vector<Object> row;
    for (const auto& [caption, look, onRelease] : buttons)
        row.push_back(
            accountUiMod::newSimpleBtn(content, {.normal = look, .label = {caption}, .onRelease = onRelease}));
    uiMod::layout(row, {.align = "center", .y = size.height - 72, .padding = 56});
}

Text Box::addText(const std::string& words, double y, Ink ink, Align align) const {
    const Label label{.text = words, .size = ink == Ink::heading ? 30.0 : 26.0, .width = innerWidth, .align = align};
    return accountUiMod::setFontColor(uiMod::newText(content, label), ink).at(0, y);
}

TextField Box::addField(const std::string& holder, double y, double width) const {
    // A field is placed by its middle. A width of 350 gives (350 - 560) / 2 = -105, so its left
    // edge is -105 - 175 = -280, the same margin that a full-width field has at x = 0.
    const double x = (width - innerWidth) / 2;
    accountUiMod::newRoundedBox(content, {width, fieldHeight}).at(x, y);
    return myWidget::newTextField(content, {.width = width - 2 * textMargin, .holder = holder}).at(x, y);
}

void Box::addLongText(const Paragraphs& paragraphs, double bottom) const {
    // With bottom = 700 the frame runs from y = 116 to 700 and is 560 by 584. The text window
    // inside is 20 smaller on each side, so 520 by 544.
    const Rect frame = Rect::fromEdges(-innerWidth / 2, belowTitle, innerWidth / 2, bottom);
    accountUiMod::newRoundedBox(content, frame.size()).at(frame.center());
    const Rect window = frame.grown(-textMargin);
    const auto scroll = makeView<ScrollView>(content, ScrollView::Options{.left = window.left(),
                                                                          .top = window.top(),
                                                                          .width = window.width,
                                                                          .height = window.height,
                                                                          .horizontalScrollDisabled = true});
    Rich rich;
    for (const std::string& paragraph : paragraphs) rich.insert(rich.end(), {{paragraph}, {.yPadding = paragraphGap}});
    uiMod::richText(scroll->getView(), rich, {.width = window.width, .size = 24, .color = "newColor4"}).anchor(0, 0);
}

}

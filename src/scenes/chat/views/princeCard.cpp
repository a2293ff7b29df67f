/*
 * Shows a prince's card in a prompt box, with three panels for his identity, his attributes and
 * his father. The panel rectangles are fixed in the card's coordinates, and the `add` functions
 * fill them in coordinates that begin at a panel's corner. For a prince who is not the player's
 * own, a button leads through `onAppoint` to the marriage scene and hands his record over as JSON
 * in an event.
 */
#include "scenes/chat/views/princeCard.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/events.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/minister/princeMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace chat {
namespace {

using chatModel::PrinceData;

constexpr int alreadyMatched = 1;

constexpr double boxHeight = 780;
// The card's origin is its centre, so a height of 780 runs from -390 to 390 and the panels begin
// at -330. They follow each other with gaps of 20: -330 to -165, -145 to 35, and 55 to 270.
constexpr double panelsTop = 60 - boxHeight / 2;
constexpr double panelGap = 20;
// Spans -70 to 260, sharing its right edge with the wider panels and leaving room for the portrait
// on its left.
constexpr Rect identityPanel{95 - 330 / 2.0, panelsTop, 330, 165};
constexpr Rect attributePanel{-260, identityPanel.bottom() + panelGap, 520, 180};
constexpr Rect fatherPanel{-260, attributePanel.bottom() + panelGap, 520, 215};
constexpr double portraitSize = 168;
constexpr double linePitch = 44;
constexpr double headingY = 36;
constexpr double firstLineY = 92;
constexpr double leftColumn = 60;
constexpr double rightColumn = 290;

/// Stands at the panel's top left corner.
Group addPanel(Group card, const Rect& area) {
    // The backdrop is placed by its centre, while the returned group sits at the corner, so
    // contents can be placed from 0, 0.
    imgMod::newKitImage(card, "inset", area.size()).at(area.center());
    return display::newGroup(card).at(area.left(), area.top());
}

void addHeading(Group panel, const std::string& heading) {
    // Centred at 260, which fits the two panels 520 wide but not the narrower identity panel.
    gameUiMod::createTitleWithBox(panel, {.style = 2, .label = {heading}, .width = 300})
        .at(attributePanel.width / 2, headingY);
}

void addLines(Group panel, Point first, const std::vector<Rich>& lines) {
    // Rows are 44 apart: from a first line at 92 the next ones stand at 136 and 180.
    for (int row = 0; const Rich& line : lines)
        uiMod::richText(panel, line).anchor(0, 0.5).at(first.x, first.y + linePitch * row++);
}

Rich nameLine(const std::string& name) { return {{.content = name, .size = 28, .color = "newColor2"}}; }

Rich fact(const std::string& label, const auto& value) {
    return {{.content = label, .color = "newColor4"}, {text::cat(value)}};
}

void addIdentity(Group panel, const PrinceData& prince) {
    // In the panel's coordinates x is -260 + 70 + 84 = -106, outside the panel on purpose. On the
    // card the portrait then covers -260 to -92, flush with the left edge of the panels below.
    const Point portrait{attributePanel.left() - identityPanel.left() + portraitSize / 2, identityPanel.height / 2};
    headMod::newPrinceHead(panel, prince.sex, prince.imageIndex, portraitSize, portraitSize).at(portrait);
    // Centred on the portrait's upper edge, so half of its height overlaps the picture.
    headMod::newNobilityIcon(panel, prince.sex, prince.nobility).at(portrait.x, portrait.y - portraitSize / 2);
    // Starts one row above the middle, so the second of the three lines falls on the panel's
    // centre: 38.5, 82.5 and 126.5. A prince without a level shows 0.
    addLines(panel, {30, identityPanel.height / 2 - linePitch},
             {nameLine(prince.name), fact("资质: ", gSetting::prince().factor.get(prince.aptitude).text),
              fact("等级: ", prince.lv.value_or(0))});
}

void addAttributes(Group panel, const Quadruple& attributes) {
    using enum Attribute;
    addHeading(panel, text::cat("综合能力: ", princeMod::countAttributes(attributes)));
    addLines(panel, {leftColumn, firstLineY},
             {fact("商业: ", attributes[business]), fact("政治: ", attributes[politics])});
    addLines(panel, {rightColumn, firstLineY},
             {fact("农业: ", attributes[agriculture]), fact("军事: ", attributes[military])});
}

void addFather(Group panel, const PrinceData::Father& father) {
    addHeading(panel, "皇阿玛信息");
    addLines(
        panel, {leftColumn, firstLineY},
        {nameLine(father.name), fact("编号: ", father.roleId), fact("国力: ", numlib::formatYiWanNZ(father.strength))});
}

/// The record as the marriage hall reads it.
Json toJson(const PrinceData& prince) {
    using enum Attribute;
    const Json attributes = {{"business", prince.attributes[business]},
                             {"agriculture", prince.attributes[agriculture]},
                             {"politics", prince.attributes[politics]},
                             {"military", prince.attributes[military]}};
    const Json father = {
        {"roleId", prince.father.roleId}, {"name", prince.father.name}, {"strength", prince.father.strength}};
    // The key names are what the receiver of the event has to read. `lv` is passed on as it
    // stands, without the 0 that the card puts in place of a missing level.
    return {{"princeId", prince.princeId},
            {"sex", prince.sex},
            {"imageIndex", prince.imageIndex},
            {"name", prince.name},
            {"lv", prince.lv},
            {"aptitude", prince.aptitude},
            {"nobility", prince.nobility},
            {"attributes", attributes},
            {"father", father},
            {"marriageState", prince.marriageState}};
}

void onAppoint(const PrinceData& prince) {
    // Tests the state held in the card's data, not a fresh one. A matched prince gives a message
    // and leaves the player in the current scene.
    if (prince.marriageState == alreadyMatched) {
        func::prompt("圣上来晚了一步，该皇子已联姻！");
        return;
    }
    // The scene is asked for before the event goes out, so that a receiver set up by that scene
    // can get the record.
    convertMod::gotoScene(Scene::SCENE_MARRIAGE);
    func::dispatchEvent(events::onSpecifiedAppoint, {.princeData = toJson(prince)});
}

}

Group createChatPrinceView(Group parent, const PrinceCardOptions& options) {
    const auto box = popupMod::createPromptBox(
        {.parent = parent, .style = 5, .height = boxHeight, .closeListener = options.onClose});
    const Group identity = addPanel(box->content, identityPanel);
    const Group attributes = addPanel(box->content, attributePanel);
    const Group father = addPanel(box->content, fatherPanel);
    // Without data the box still opens with its three empty panels and can be closed as usual.
    if (!options.princeData) return box;

    const PrinceData& prince = *options.princeData;
    addIdentity(identity, prince);
    addAttributes(attributes, prince.attributes);
    addFather(father, prince.father);
    // Left out when the father is the player himself. The handler copies the prince, because the
    // options may be gone by the time of the tap. The button stands midway between the last panel
    // and the card's foot, less 4: (270 + 390) / 2 - 4 = 326.
    if (prince.father.roleId != roleRtUtils::getRoleId())
        myWidget::newButton(box->content, {.label = {"提  亲"}, .onRelease = [prince] { onAppoint(prince); }})
            .at(0, (fatherPanel.bottom() + boxHeight / 2) / 2 - 4);
    return box;
}

}

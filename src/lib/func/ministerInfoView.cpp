/*
 * Builds the pop-ups that show a minister or the crown prince: portrait and header on top, then
 * the four talents, then the attributes with their total. Each entry function picks a prince or a
 * minister path, which looks the record up first and only then constructs an `InfoBox`, since the
 * constructor already creates the box. The `add` methods then draw into that box at heights taken
 * from its `Layout`. The full form has breakthrough bars and rounds its own totals; the simple
 * forms share their paths and return the box, or an empty group when there is no record.
 */
#include "lib/func/ministerInfoView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/portraits.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/texts.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/groups.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/minister/princeMod.hpp"
#include "modules/minister/talents.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/settings/minister.hpp"
#include "store/settings/ministerPK.hpp"

namespace func {
namespace {

/// Every y counts from the middle of the box.
struct Layout {
    double width = 0;
    double height = 0;
    std::optional<double> y{};
    double portraitY = 0;
    Rect panel{};
    double talentsY = 0;
    double attributesY = 0;
};
// y grows downwards: with the talent heading at -105, the four bars stand at -41, 9, 59 and 109,
// above the next heading at 180. Another pitch or one more row means moving `attributesY` and the
// panel too.
constexpr Layout fullLayout{
    .height = 750, .portraitY = -255, .panel = Rect::around({0, 90}, {532, 470}), .talentsY = -105, .attributesY = 180};
// Without bars the talents take two rows, at 16 and 56, so the next heading can move up to 120.
constexpr Layout compactLayout{
    .height = 625, .portraitY = -195, .panel = Rect::around({0, 95}, {532, 350}), .talentsY = -48, .attributesY = 120};
constexpr Layout olderLayout{.width = 572,
                             .height = 700,
                             .y = 680,
                             .portraitY = -205,
                             .panel = Rect::around({0, 105}, {500, 400}),
                             .talentsY = -68,
                             .attributesY = 130};

constexpr double portraitX = -185, portraitSize = 144;
constexpr double leftColumn = -230, rightColumn = 25;
constexpr double firstRowBelowHeading = 64, rowPitch = 40, barPitch = 50;
constexpr int princePictureAttribute = 13;

/// What stands beside the portrait.
struct Header {
    std::string name;
    std::vector<std::pair<std::string, std::string>> lines;
};

// Extra levels show apart from the level itself, as "80+5", and not at all when there are none.
Header ministerHeader(std::string name, int lv, int extraLevels, Count contribution, std::string speciality) {
    return {name,
            {{"等级 : ", extraLevels > 0 ? text::cat(lv, "+", extraLevels) : text::cat(lv)},
             {"军功 : ", text::cat(contribution)},
             {"特长 : ", speciality}}};
}

// A type that names no attribute leaves the value blank.
Header princeHeader(std::string name, int talentType) {
    const std::optional<Attribute> speciality = toAttribute(talentType);
    return {name, {{"特长 : ", std::string(speciality ? attributeName(*speciality) : "")}}};
}

class InfoBox {
public:
    // `content` is set from `box`, so `box` must stay declared before it: members are initialised
    // in the order of declaration. The talent heading goes in here because every form has one,
    // whereas the attribute heading needs its total and waits for `addAttributes`.
    explicit InfoBox(const Layout& layout)
        : box(popupMod::createPromptBox({.style = 5, .width = layout.width, .height = layout.height, .y = layout.y})),
          content(box->content),
          layout(layout) {
        ui::newSprite9Image({.group = content,
                             .path = "assets/unpack/box_draw/common_box_xi1.png",
                             .width = layout.panel.width,
                             .height = layout.panel.height,
                             .y = layout.panel.center().y});
        addHeading("资  质", layout.talentsY);
    }

    void addMinister(int id, const Header& header) const {
        addHeader(getMinisterHead(content, id, portraitSize), header);
    }

    void addPrince(const AwardTuple& picture, const Header& header) const {
        addHeader(goodsAwardMod::loadImg(content, picture, {.width = portraitSize}), header);
    }

    void addTalents(const Quadruple& talents) const { addTwoByTwo(talents, " : ", layout.talentsY); }

    // The value shown includes the breakthrough: a talent of 60 with a breakthrough of 2 reads 62.
    // The attributes go one below another, as each bar takes up the rest of the line.
    void addTalentsWithBars(const Quadruple& talents, const PerAttribute<TalentTraining>& training) const {
        for (double y = layout.talentsY + firstRowBelowHeading; const Attribute attribute : allAttributes) {
            addValue(attribute, " : ", talents[attribute] + training[attribute].breakthrough, {leftColumn, y});
            addBreakthroughBar(training[attribute], y);
            y += barPitch;
        }
    }

    // The total goes into the heading as given, so the caller must see that it fits the values.
    void addAttributes(const std::string& heading, const ministerMod::Totals& totals, std::string_view colon) const {
        addHeading(text::cat(heading, totals.total), layout.attributesY);
        addTwoByTwo(totals.values, colon, layout.attributesY);
    }

    const Widget<popupMod::PromptBox> box;

private:
    void addHeader(Object portrait, const Header& header) const {
        portrait.at(portraitX, layout.portraitY);
        Rich words{{.content = header.name, .size = 28, .color = "newColor8"}};
        for (const auto& [label, value] : header.lines) {
            words.push_back({.content = label, .color = "newColor4", .yPadding = 5});
            words.push_back({.content = value, .color = "newColor3"});
        }
        // Starts 20 to the right of the portrait's edge, at x -185 + 72 + 20 = -93, and 5 above
        // its top.
        uiMod::richText(content, words, {.size = 24})
            .anchor(0, 0)
            .at(portraitX + portraitSize / 2 + 20, layout.portraitY - portraitSize / 2 - 5);
    }

    void addHeading(const std::string& words, double y) const {
        gameUiMod::createTitleWithBox(content, {.style = 2, .label = {words}, .width = 300}).at(0, y);
    }

    void addValue(Attribute attribute, std::string_view colon, double value, Point place) const {
        ui::newTextWithValue(content,
                             {.text = text::cat(attributeName(attribute), colon),
                              .size = 24,
                              .color = "newColor4",
                              .x = place.x,
                              .y = place.y,
                              .anchorX = 0},
                             {.value = text::number(value), .valueColor = "newColor3"});
    }

    void addTwoByTwo(const Quadruple& values, std::string_view colon, double headingY) const {
        for (int cell = 0; const Attribute attribute : allAttributes) {
            // Has to be worked out before `cell++` on the next line. Cells fill left to right,
            // then down: with a heading at 120, cells 0 and 1 stand at y 184, cells 2 and 3 at
            // 224.
            const int row = cell / 2;
            const double x = cell++ % 2 == 0 ? leftColumn : rightColumn;
            addValue(attribute, colon, values[attribute], {x, headingY + firstRowBelowHeading + row * rowPitch});
        }
    }

    void addBreakthroughBar(const TalentTraining& training, double y) const {
        const auto& rules = gSetting::ministerPK().ministerDetail;
        // The price of the next breakthrough rises with the value already reached, up to a cap:
        // with a base of 100 and a cap of 500, breakthroughs of 0, 2 and 7 give 100, 300 and 500.
        // A negative breakthrough is priced like 0.
        const double cost = std::min(rules.BreakThroughConsume * (1 + std::max(training.breakthrough, 0.0)),
                                     rules.MaxBreakThroughConsume);
        const auto progress = static_cast<double>(training.points);
        // Red marks enough points for the next breakthrough, yellow too few.
        gameUiMod::createProgressBarNew(content, {.color = progress < cost ? "yellow" : "red",
                                                  .width = 270,
                                                  .height = 32,
                                                  .curValue = progress,
                                                  .maxValue = cost,
                                                  .label = {text::cat(training.points, "/", cost), 24, "newColor5"}})
            .at(100, y);
    }

    const Group content;
    const Layout layout;
};

void addWholeAttributes(const InfoBox& info, const Fn<double(Attribute)>& valueOf) {
    // Rounds down before adding up, so that the heading equals the sum of the rows below it: four
    // values of 10.6 show as 10 each and 40 in total, not 42.
    const Quadruple values = perAttribute([&](Attribute attribute) { return std::floor(valueOf(attribute)); });
    info.addAttributes("综合属性 : ", {values.sum(), values}, " : ");
}

void showCrownPrinceInFull() {
    const CrownPrince* prince = globalFunction::getCrownPrince();
    if (!prince) return;
    const InfoBox info(fullLayout);
    info.addPrince({AwardKind::crownPrince, princeMod::getCrownPrinceIndex(), princePictureAttribute, 1},
                   princeHeader(prince->name, prince->talentType));
    info.addTalentsWithBars(prince->talent, {});
    addWholeAttributes(info, [](Attribute attribute) { return globalFunction::getPrinceAttribute(attribute).total; });
}

void showMinisterInFull(int id) {
    const MinisterRecord* record = ministerMod::getMinisterData(id);
    if (!record) return;
    const gSetting::Minister& born = gSetting::minister().get(id);
    const std::string name = ministerMod::getMinisterName({.id = id, .needTitle = ministerMod::checkIsQingDi(id)});
    const InfoBox info(fullLayout);
    info.addMinister(id, ministerHeader(name, record->lv, record->zyLv, record->contribution, born.speciality));
    info.addTalentsWithBars(record->talent, record->talentTb);
    // While `isLock` is set, the values come from the configured talents and not from the record;
    // otherwise `getHanlinAttr` works them out for the id.
    addWholeAttributes(info, [&](Attribute attribute) {
        return record->isLock ? globalFunction::getMinisterAttribute(1, born.talent[attribute])
                              : globalFunction::getHanlinAttr(id, attribute).total;
    });
}

/// The compact and the older form differ in their layout and in the colon of the attribute labels.
struct SimpleForm {
    Layout layout;
    std::string_view attributeColon;
};
constexpr SimpleForm compactForm{compactLayout, " : "}, olderForm{olderLayout, ": "};

Group showMinisterSimply(const SimpleForm& form, int id, int extraLevels) {
    const std::optional<ministerMod::MinisterInfo> minister = ministerMod::getMinisterInfo(id);
    if (!minister) return {};
    const InfoBox info(form.layout);
    info.addMinister(
        id, ministerHeader(minister->name, minister->lv, extraLevels, minister->contribution, minister->speciality));
    info.addTalents(ministerMod::getMinisterTalent(id).values);
    info.addAttributes("综合属性: ", ministerMod::getMnisterAttributes(id), form.attributeColon);
    return info.box;
}

// Takes either caller's record type, so long as it has a name, a talent type and talents. `index`
// only picks the picture and must belong to the same prince as the record.
template <class Prince>
Group showPrinceSimply(const SimpleForm& form, int index, const Prince* prince) {
    if (!prince) return {};
    const InfoBox info(form.layout);
    info.addPrince({AwardKind::crownPrince, index}, princeHeader(prince->name, prince->talentType));
    info.addTalents(prince->talent);
    info.addAttributes("综合属性: ", princeMod::getPrinceAttributes(), form.attributeColon);
    return info.box;
}

}

void ministerInfoViewNew(const MinisterInfoOptions& options) {
    if (options.isPrince || isCrownPrinceId(options.ministerId)) return showCrownPrinceInFull();
    showMinisterInFull(options.ministerId);
}

Group ministerSimpleInfoViewNew(const SimpleInfoOptions& options) {
    // The record is the crown prince's whatever `id` says; here the id serves the picture alone.
    if (options.isPrince) return showPrinceSimply(compactForm, options.id, globalFunction::getCrownPrince());
    const int extraLevels = ministerMod::getMinisterData(options.id, &MinisterRecord::zyLv).value_or(0);
    // Extra levels stay hidden while the `dufuSystem` switch is off, whatever the record holds.
    return showMinisterSimply(compactForm, options.id, logicMod::isKgOn("dufuSystem") ? extraLevels : 0);
}

Group ministerSimpleInfoView(const SimpleInfoOptions& options) {
    if (options.isPrince) return showPrinceSimply(olderForm, options.id, princeMod::getPrinceData(options.id));
    return showMinisterSimply(olderForm, options.id, 0);
}

}

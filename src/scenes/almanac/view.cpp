/*
 * Builds the almanac in two stages around the server's reply. The constructor draws the backdrop
 * and the sheet with the week day, which need only the server's date; init adds the lunar date,
 * the fitting activities, the special-day panel and the leaves once the model holds the record.
 * What init writes on the sheet is placed from the sheet's bounds, so the sheet has to exist
 * first. A frame listener then moves the leaves, and a tap fades the pop-up form out.
 */
#include "scenes/almanac/view.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/characters.hpp"

namespace almanacView {
namespace {

const std::string art = "assets/scene/almanac/";
const std::string historyPicture = art + "history.png";
constexpr double embeddedLift = 70;
constexpr Millis fadeTime = 500;
constexpr int charactersPerColumn = 8;
constexpr double columnStep = 45, characterHeight = 32;
constexpr double sheetMargin = 48, headingSize = 32, daySize = 146;
constexpr double fitTop = 300;
constexpr double panelTextWidth = 400, panelTextSize = 24;
constexpr int leafCount = 10;
constexpr std::string_view weekDays[] = {"日", "一", "二", "三", "四", "五", "六"};

struct SeasonLook {
    std::string_view season;
    std::string background;
    double maskAlpha;
};
const SeasonLook seasonLooks[] = {{"spring", "assets/unpack/bg/harem_bg.jpg", 0.54},
                                  {"summer", "assets/unpack/bg/lottery_bg.jpg", 0.52},
                                  {"autumn", "assets/unpack/bg/hunting_bg2.jpg", 0.44},
                                  {"winter", "assets/unpack/bg/hunting_bg3.jpg", 0.5}};

// An unknown or empty season gets the last entry, winter, so this fallback depends on the list's
// order.
const SeasonLook& lookOf(std::string_view season) {
    for (const SeasonLook& look : seasonLooks) {
        if (look.season == season) return look;
    }
    return seasonLooks[3];
}

/// Spring has no leaves of its own and falls with summer's.
std::string leafSeason(const std::string& season) { return season == "spring" ? "summer" : season; }
// The random pick in addFallingEffect runs from 1 to this number, so it has to agree with the
// numbered leaf pictures.
int leafVariants(const std::string& season) { return season == "autumn" ? 6 : season == "winter" ? 9 : 7; }

struct State {
    Ref<Almanac> current;
};
ModuleState<State> state{"scenes.almanac.view", Until::restart};

}

// Members are set in the order of their declaration: term is worked out from today and must stay
// declared after it.
Almanac::Almanac(Group parent, bool isGift)
    : View(parent),
      isGift(isGift),
      today(timelib::getServerDate(timelib::getCurrentStamp())),
      term(almanacModel::getSolarTerms(today.year, today.month, today.day)) {
    addBackground();
    addSheet();
}

void Almanac::addBackground() {
    const double maskAlpha = isGift ? lookOf(term.season).maskAlpha : 0.5;
    if (isGift) {
        imgMod::newImage(root, lookOf(term.season).background).anchor(0.5, 0).at(screenMW(), 0);
    } else {
        imgMod::newImage(root, "assets/unpack/bg/map_scene_bg/throne_room/throne_normal.jpg")
            .at(screenMW(), screenMH());
    }
    // The listener is set for both forms; close itself ignores the tap when the almanac is
    // embedded.
    uiMod::createMaskLayer(root, {.alpha = maskAlpha, .maskListener = guard([this] { close(); })});
    if (!isGift) {
        gameUiMod::createTitleWithLine(root, {.style = 2, .label = {.text = "点击屏幕继续游戏", .size = 24}})
            .at(screenMW(), screenH() - EX_B() - 90);
    }
}

void Almanac::addSheet() {
    sheetG = display::newGroup(root);
    if (isGift) sheetG.setY(-embeddedLift);
    const Image paper =
        imgMod::newImage(sheetG, art + "season/almanac_" + term.season + "_box.png").at(screenMW(), screenMH());
    // Measured in sheetG, where the later texts are placed as well, so the lift of the embedded
    // form needs no correction.
    sheet = paper.boundsInParent();
    uiMod::newText(
        sheetG,
        {.text = text::cat("星期", weekDays[std::clamp(today.wday, 1, 7) - 1]), .size = headingSize, .color = "ink"})
        .anchor(1, 0)
        .at(sheet.right() - sheetMargin, sheet.top() + sheetMargin);
}

// To be called once per almanac: another call would add the texts again, ten more leaves and a
// second frame listener.
void Almanac::init() {
    const auto [year, month, day] = almanacModel::getChineseNLYMD();
    const almanacModel::AlmanacData& data = almanacModel::getAlmanacData();
    uiMod::newText(sheetG, {.text = text::cat(year, "  ", month), .size = headingSize, .color = "ink"})
        .anchor(0, 0)
        .at(sheet.left() + sheetMargin, sheet.top() + sheetMargin);
    uiMod::newText(sheetG, {.text = day, .size = daySize, .color = "newColor11"})
        .anchor(0, 0)
        .at(sheet.left() + sheetMargin, sheet.top() + sheetMargin + headingSize + 20);
    addFit(data.fit);
    addSpecialDay();
    addFallingEffect();
}

void Almanac::addFit(const std::string& fit) {
    if (fit.empty()) return;
    const std::vector<std::string> characters = common::cut(fit, 1);
    // Columns run from right to left. The first is centred 48 + 22.5 = 70.5 inside the sheet's
    // right edge; 20 characters make columns of 8, 8 and 4, each 45 further left.
    double x = sheet.right() - sheetMargin - columnStep / 2;
    for (std::size_t first = 0; first < characters.size(); first += charactersPerColumn) {
        std::string column;
        for (std::size_t index = first; index < std::min(characters.size(), first + charactersPerColumn); ++index) {
            column += characters[index];
        }
        uiMod::verticalText(sheetG, {.text = column, .size = characterHeight, .color = "ink"})
            .anchor(0.5, 0)
            .at(x, sheet.top() + fitTop);
        imgMod::newImage(sheetG, "assets/unpack/other_new/almanac_line.png")
            .anchor(0.5, 0)
            .at(x - columnStep / 2, sheet.top() + fitTop);
        x -= columnStep;
    }
}

void Almanac::addSpecialDay() {
    const almanacModel::AlmanacData& data = almanacModel::getAlmanacData();
    std::string picture = historyPicture;
    std::string story = data.history;
    // The first match wins: festival, solar term, player event, and otherwise the history text. A
    // player event changes only the story and keeps the history picture.
    if (data.festival && !data.festival->empty()) {
        picture = art + "festival/" + *data.festival + ".png";
        story = data.festivalDesc.value_or("");
    } else if (!term.solarTerm.empty()) {
        picture = text::cat(art, "solarterm/solarterm", term.id, ".png");
        story = term.details;
    } else if (!data.playerEvent.empty()) {
        story = data.playerEvent;
    }

    const Image backing =
        imgMod::newImage(sheetG, art + "day_bg.png").anchor(0, 1).at(sheet.left() + 24, sheet.bottom() - 24);
    const Rect panel = backing.boundsInParent();
    Image shown = imgMod::newImage(sheetG, picture);
    // A picture that cannot be had gives way to the history one, while the story stays as chosen.
    if (!shown) shown = imgMod::newImage(sheetG, historyPicture);
    shown.anchor(0, 0.5).at(panel.left() + 16, panel.y + panel.height / 2);
    // Starts from the right edge of the picture as placed, so the picture has to be positioned
    // first.
    uiMod::newText(sheetG, {.text = "      " + story, .size = panelTextSize, .width = panelTextWidth})
        .anchor(0, 0.5)
        .at(shown.boundsInParent().right() + 12, panel.y + panel.height / 2);
}

void Almanac::startLeaf(Leaf& leaf, double lowestStop, double highestStop) const {
    leaf.direction = rng::between(0, 1);
    leaf.stopHeight = rng::between(static_cast<int>(lowestStop * screenH()), static_cast<int>(highestStop * screenH()));
    const int halfW = static_cast<int>(screenMW());
    // A leaf starts towards the side it drifts away from: with a halfW of 320, one drifting right
    // starts between -320 and 320, one drifting left between 320 and 960.
    const int x = leaf.direction == 1 ? rng::between(-halfW, halfW) : rng::between(halfW, 3 * halfW);
    const int y = rng::between(static_cast<int>(-0.5 * screenH()), static_cast<int>(0.25 * screenH()));
    leaf.sprite.at(x, y);
    leaf.speed = rng::between(3, 8);
}

void Almanac::addFallingEffect() {
    const std::string season = leafSeason(term.season);
    for (int made = 0; made < leafCount; ++made) {
        const int variant = rng::between(1, leafVariants(season));
        Leaf& leaf = leaves.emplace_back(
            Leaf{.sprite = imgMod::newImage(root, text::cat(art, "almanac_fly/", season, variant, ".png"))});
        startLeaf(leaf, 0.9, 1.1);
    }
    timer::everyFrame(root, [this] { enterFrameListener(); });
}

void Almanac::enterFrameListener() {
    for (Leaf& leaf : leaves) {
        if (!leaf.sprite) break;
        // At a speed of 5 a leaf falls 1.5 and drifts 0.5 per frame, and its rotation changes by
        // 0.5 too.
        const double step = 0.1 * leaf.speed * (leaf.direction == 1 ? 1 : -1);
        const double y = leaf.sprite.y() + 0.3 * leaf.speed;
        leaf.sprite.at(leaf.sprite.x() + step, y).setRotation(leaf.sprite.rotation() + step);
        // Fades with the way still to fall: at 250 of 1000 the opacity is 0.75. Above the screen's
        // top y is negative and the quotient exceeds 1; past the stop it is below 0. Both count as
        // opaque, and in the second case the leaf is sent up again in the same frame.
        const double opacity = (leaf.stopHeight - y) / leaf.stopHeight;
        leaf.sprite.setAlpha(opacity < 0 || opacity > 1 ? 1 : opacity);
        if (y >= leaf.stopHeight) startLeaf(leaf, 0.5, 1);
    }
}

void Almanac::close() {
    // isFading keeps a second tap from starting a second fade.
    if (isGift || isFading) return;
    isFading = true;
    // During the fade a newer almanac may have become the current one, so the entry is cleared
    // only if it still names this view.
    tween::to(root, {.time = fadeTime, .alpha = 0, .onComplete = [this] {
                         isFading = false;
                         if (state->current.get() == this) state->current = {};
                         root.remove();
                     }});
}

Ref<Almanac> create(Group parent, bool isGift) {
    const Ref<Almanac> almanac = makeView<Almanac>(parent, isGift);
    state->current = almanac;
    // The reply can come after the almanac has been closed, so the callback asks whether it still
    // stands. Without a reply the sheet keeps the week day alone.
    almanacModel::enterAlmanac({.onSuccess = [almanac] {
        if (almanac) almanac->init();
    }});
    return almanac;
}

}

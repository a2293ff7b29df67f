// Step 1: a picture scroll that ends on the empty throne, and the enthronement.
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/guide/stage.hpp"
#include "modules/guide/steps.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/minister/formulas.hpp"

namespace guideMod {
namespace {

const std::string props = "assets/unpack/other_new/";
/// Whoever is stronger has played before.
constexpr double strongestNovice = 640;

// The picture starts with its right edge on the screen's right edge and rolls until its left edge
// is at 0. On a screen 750 wide it travels from -969 to 0.
constexpr double scrollWidth = 1719;
constexpr Millis scrollTime = 25'000, skipTime = 200;
// Counted from the start of the scroll. The last caption begins at 23 seconds, two before the
// scroll ends, so change these together with scrollTime.
constexpr Millis captionDelays[] = {0, 4000, 8000, 10'000, 14'000, 18'000, 21'000, 23'000};

// Both times start together, which leaves the ranks 4.5 seconds to kneel one after another once
// the rise is over.
constexpr Millis riseTime = 1000, ceremonyTime = 5500;
constexpr double courtRise = 66, emperorRise = 20;

/// The foot of what the opening stands on the bottom of the screen: above the home bar, where the phone has one.
double groundLine() { return SCREEN_H() - EX_B(); }
/// The ranks of courtiers, in the order in which they kneel.
constexpr struct {
    // Heights are measured before the court rises by courtRise. The sink is how far a row drops
    // once its kneeling animation ends.
    const char* sprite;
    double offsetX, aboveBottom, sink;
} ranks[] = {{"knee1", 2, 544, 20}, {"knee2", 2, 684, 10}, {"knee3", 0, 798, 10}, {"knee4", 0, 874, 3}};

void addBird(Group parent) {
    const Sprite bird = spriteMod::createSprite(parent, {"sprite_bird"}).setAlpha(0.8).setScale(0.5).at(0, 200).play();
    tween::to(bird, {.time = 5000, .x = HALF_W() + 160, .y = 80, .scale = 0.1});
    // The fade starts at 3 seconds and lasts 2, so it ends together with the flight at 5.
    tween::to(bird, {.time = 2000, .delay = 3000, .alpha = 0.1});
}

/// Ground for the courtiers to kneel on, which the real background has painted on.
void addForecourt(Group court) {
    // The ground reaches courtRise below the screen, so no gap opens at the bottom when the court
    // moves up by that much.
    const double top = screenH() - 900, bottom = screenH() + courtRise, middle = screenMW();
    const Color paving = Color::bytes(58, 38, 34), carpet = Color::bytes(122, 26, 24);
    display::newRect(court, Rect::fromEdges(0, top, screenW(), bottom)).setFillColor(paving);
    // The carpet widens from 60 at the gate to 300 at the near edge. The position given is the
    // centre of the shape, hence the mean of top and bottom.
    display::newPolygon(court, {{middle - 30, top}, {middle + 30, top}, {middle + 150, bottom}, {middle - 150, bottom}})
        .setFillColor(carpet)
        .at(middle, (top + bottom) / 2);
    imgMod::newImage(court, "assets/scene/main_city/guide/gate.png", middle, top + 14).setAnchorY(1);
}

/// Gives the first rank; each one, as it finishes kneeling, sets off the next.
Sprite addCourtiers(Group court) {
    Sprite behind;
    // Goes from the farthest rank to the nearest. Each handler can then capture the row behind it,
    // which already exists, and nearer rows are drawn over farther ones. No row plays yet; the
    // caller starts the one returned.
    for (auto rank = std::rbegin(ranks); rank != std::rend(ranks); ++rank) {
        const Sprite row = spriteMod::createSprite(court, {.sprName = rank->sprite, .loopCount = 1});
        row.at(HALF_W() + rank->offsetX, screenH() - rank->aboveBottom).onComplete([row, behind, sink = rank->sink] {
            row.moveBy(0, sink);
            behind.play();
        });
        behind = row;
    }
    spineMod::create(court, {.spineName = "enthronement", .isLoop = true}).at(screenMW(), screenH() - 602).play();
    return behind;
}

void showEnthronement() {
    const std::optional<int> cheers = musicMod::playMusic("guide", "wansui");
    const Group view = display::newGroup(guideG());
    const Image background =
        imgMod::newImageRect(view, "assets/unpack/bg/enthronement.jpg", screenW(), MAX_H() + courtRise)
            .setAnchorY(1)
            .at(screenMW(), screenH() + courtRise)
            .swallowTouches();
    addBird(view);
    spriteMod::createSprite(view, {"halo"}).at(SCREEN_W() - 260, screenH() - 1154).play();
    const Group court = display::newGroup(view);
    // Added before the courtiers, so that they are drawn on top of it.
    if (background.isStandIn()) addForecourt(court);
    const Sprite firstRank = addCourtiers(court);
    const Image emperor = imgMod::newImage(view, props + "emperor.png");
    // Placed emperorRise too low, so that his foot meets the ground line after the rise. With a
    // height of 300 and the line at 1600, his centre goes from 1470 to 1450.
    emperor.at(HALF_W(), groundLine() - emperor.height() / 2 + emperorRise);
    imgMod::newImage(view, props + "drangon_chair.png").setAnchorY(1).at(HALF_W(), groundLine());

    // Background and court must move by the same distance in the same time, or the courtiers would
    // slide over the floor. The end of the emperor's own rise sets off the kneeling.
    tween::to(background, {.time = riseTime, .dy = -courtRise});
    tween::to(court, {.time = riseTime, .dy = -courtRise});
    tween::to(emperor, {.time = riseTime, .dy = -emperorRise, .onComplete = [firstRank] { firstRank.play(); }});
    timer::after(view, ceremonyTime, [cheers] {
        // Has to come before the new music, because it stops all audio as well as removing the
        // view. Step 2 is noted before it runs.
        cleanGuideLayer();
        musicMod::stop(cheers);
        musicMod::playMusic("guide", "bgm2");
        musicMod::playMusic("diligence", "shangchao");
        updateProgress(2);
        step2();
    });
}

// Rolls the picture, offers the throne, and hands over to the enthronement when the throne is
// touched. Waiting out the scroll and pressing skip both end in offerThrone, so what must happen
// before the throne can be used belongs there.
class OpeningScroll : public View {
public:
    explicit OpeningScroll(Group parent) : View(parent) {
        musicMod::playMusic("guide", "bgm1");
        crowd = musicMod::playMusic("guide", "crowed");
        picture = imgMod::newImageRect(root, "assets/unpack/bg/open_story.jpg", scrollWidth, MAX_H())
                      .anchor(0, 1)
                      .at(SCREEN_W() - scrollWidth, screenH())
                      .swallowTouches();
        addThrone();
        const auto skip = [this] {
            captions.remove();
            rollToEnd(skipTime);
        };
        skipButton = myWidget::newButton(root, {.defaultFile = "assets/unpack/button/skip.png", .onRelease = skip})
                         .at(600, 40 + EX_T());
        addCaptions();
        rollToEnd(scrollTime);
    }

private:
    void addThrone() {
        throne = imgMod::newImage(root, props + "emperor_chair2.png").anchor(0, 1).at(0, groundLine()).setAlpha(0);
        // The handler is attached while the throne is still invisible; offerThrone later makes it
        // open to touches.
        uiMod::touchDelegate(throne, [this] { ascend(); });
        crown = imgMod::newImage(root, "assets/unpack/text/guide/crown.png", 105, groundLine() - 40).setVisible(false);
        finger = imgMod::newImage(root, props + "finger2.png", 100, groundLine() - 100).anchor(0, 0).setVisible(false);
    }

    void addCaptions() {
        captions = display::newGroup(root).at(HALF_W() + 50, groundLine() - 50);
        imgMod::newImage(captions, props + "moji_guide.png");
        Image previous;
        for (int number = 0; const Millis delay : captionDelays) {
            const Image caption = imgMod::newImage(captions, text::cat("assets/unpack/text/guide/", ++number, ".png"));
            // Each caption removes the one before it as its own fade-in starts, so two never
            // overlap. The handle is captured by value, since previous moves on in the next line.
            tween::to(caption.setAlpha(0), {.delay = delay, .alpha = 1, .onStart = [previous] { previous.remove(); }});
            previous = caption;
        }
    }

    void rollToEnd(Millis time) {
        // Skipping calls this while the long roll is running. Without the cancel, two tweens would
        // move one picture and both would lead to offerThrone.
        tween::cancel(picture);
        tween::to(picture, {.time = time, .x = 0, .onComplete = [this] { offerThrone(); }});
    }

    void offerThrone() {
        skipButton.remove();
        captions.remove();
        // The throne blinks down to alpha 0, so it is made hit-testable to take a touch even at
        // its faintest.
        tween::repeat(throne.setHitTestable(true), {{.alpha = 1}, {.alpha = 0}});
        crown.setVisible(true);
        swingFinger(finger.setVisible(true), toTheRight);
    }

    void ascend() {
        root.remove();
        // Only the crowd's handle was kept. Whatever else still plays is stopped by
        // cleanGuideLayer when the ceremony ends.
        musicMod::stop(crowd);
        showEnthronement();
    }

    std::optional<int> crowd;
    Image picture, throne, crown, finger;
    Group skipButton, captions;
};

}

void step1() {
    // A strength of exactly 640 still gets the opening. Above it, the whole tutorial is marked as
    // finished and nothing is shown.
    if (globalFunction::getTotalStrength() > strongestNovice) return updateProgress(finished);
    makeView<OpeningScroll>(guideG());
}

}

// The banner that announces a miracle: each step starts the next when it ends.
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/maskLayer.hpp"
#include "modules/player/miracleMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/immortals.hpp"

namespace miracleMod {
namespace {

// Scales the times of the tweens here, so one change alters the tempo and keeps the proportions:
// 500 becomes about 167.
constexpr double speedRatio = 1.0 / 3;
/// The two ribbons stand across the screen's middle, below a screen's stocks and titles, on any height of screen.
constexpr double topRise = 200;
constexpr double centreRise = 100;
/// From the middle of a ribbon.
constexpr double titleX = -150;
constexpr double wordsX = 110;
constexpr double wordsWidth = 320;
constexpr const char* ribbon = "assets/unpack/box_bar/award_bar_new.png";

// What differs between the configured and the custom banner. The upper ribbon is the same in both,
// as the constructor draws `ribbon` and not centreRibbon.
struct Look {
    double textSize;
    const char* centreRibbon;
};
constexpr Look configuredLook{26, ribbon};
constexpr Look customLook{25, "assets/unpack/box_bar/award_bar.png"};

void playStar(Group parent, Point place) {
    spriteMod::createSprite(parent, {.sprName = "miracle_effect", .autoRemove = true}).at(place).play();
}

// Puts the amount on a layer of its own rather than under the banner's root, so it stays when the
// banner is removed and goes only at a tap.
void showGold(const CustomMiracle& miracle) {
    const Group layer = display::newGroup();
    const Shape mask = ui::newMaskLayer(layer);
    const Group amount = display::newGroup(layer).at(screenMW(), miracle.goldFlyY);
    imgMod::newImage(amount, "assets/unpack/icon/prop_small/gold.png");
    uiMod::strokeText(amount, {text::cat("+ ", miracle.effectValue), 28, "newColor2"});
    uiMod::layout(amount.children(), {.align = "center", .padding = 8});
    // Added after the layout, which would otherwise line the box up as one more child, and then
    // moved behind the icon and the text.
    uiMod::createFadeBox(amount, {.width = 320, .height = 48}).toBack();
    // Runs when the rise has ended, so a tap during the movement does not close the layer. The
    // handles are captured by value because showGold has returned by then.
    const auto awaitTap = [layer, mask] {
        mask.removeInputListeners();
        uiMod::touchDelegate(mask, [layer] { layer.remove(); });
    };
    tween::to(amount, {.time = 1000 * speedRatio, .dy = -50, .onComplete = awaitTap});
}

// Plays a fixed chain: the upper ribbon slides in, the title and the mark are stamped on it, the
// centre ribbon grows with the name, and the whole fades. Each step is started by the end of the
// one before, so a step that fails to pass on its callback leaves the banner standing. The
// callbacks hold `this`, so the view must live until root is removed.
class Banner : public View {
public:
    Banner(Group parent, CustomMiracle miracle, Look look) : View(parent), miracle(std::move(miracle)), look(look) {
        ui::newMaskLayer(root);
        top = display::newGroup(root).at(0, screenMH() - topRise);
        imgMod::newImage(top, ribbon);
        tween::to(top, {.time = 500 * speedRatio, .x = screenMW(), .onComplete = [this] { stampTitle(); }});
    }

private:
    Text addWords(Group parent, const std::string& words) const {
        const Text text = display::newText(parent, {.text = words,
                                                    .size = look.textSize,
                                                    .width = wordsWidth,
                                                    .align = Align::center,
                                                    .font = display::systemFontBold});
        uiMod::setFontColor(text, "newColor1");
        return text;
    }

    void stampTitle() {
        const Image title = imgMod::newImage(top, "assets/scene/miracle/miracle_1/miracle_toptitle2.png");
        playStar(top, {titleX, -30});
        // Starts stretched to 2 by 5 and shrinks to its normal size while it moves to its place,
        // which gives the look of a stamp.
        tween::to(title.setScale(2, 5),
                  {.time = 500 * speedRatio, .x = titleX, .scale = 1, .onComplete = [this] { stampMark(); }});
    }

    void stampMark() {
        tween::to(addWords(top, miracle.miracleMark).setScale(3, 10),
                  {.time = 500 * speedRatio, .x = wordsX, .scale = 1, .onComplete = [this] { growName(); }});
    }

    void growName() {
        // Starts at 0.3 and, in the chain below, grows past its final size to 1.1 before it
        // settles at 1.
        const Group centre = display::newGroup(root).at(screenMW(), screenMH() - centreRise).setScale(0.3);
        imgMod::newImage(centre, look.centreRibbon);
        imgMod::newImage(centre, "assets/scene/miracle/miracle_1/miracle_toptitle3.png", titleX, 0);
        addWords(centre, miracle.miracleName).setX(wordsX);
        playStar(centre, {2 * titleX, 0});
        tween::chain(centre, {{.time = 800 * speedRatio, .scale = 1.1}, {.time = 500 * speedRatio, .scale = 1}},
                     [this] { holdAndFade(); });
    }

    void holdAndFade() {
        // The gold appears as the hold begins, while the banner is still in full view.
        if (miracle.effectID == Effect::gold) showGold(miracle);
        // Waits about 333, then fades for about 167. The fade stops at 0.2, and removing root
        // clears the rest together with its mask.
        tween::to(root, {.time = 500 * speedRatio, .delay = 1000 * speedRatio, .alpha = 0.2, .onComplete = [this] {
                             root.remove();
                         }});
    }

    CustomMiracle miracle;
    Look look;
    Group top;
};

}

void showAnimation(int miracleIndex) {
    const gConfigure::MiracleConfig entry = valueOr(roleRtUtils::getMiracleCfg(), miracleIndex);
    // Gives no goldFlyY, so a configured miracle shows its gold at the default height, while a
    // custom one can bring its own.
    makeView<Banner>({}, CustomMiracle{entry.MiracleMark, entry.MiracleName, entry.EffectValue, entry.EffectID},
                     configuredLook);
}

void showCustomAnimation(const CustomMiracle& miracle) { makeView<Banner>({}, miracle, customLook); }

}

// Paid support of a feast, and the animations that its counts set off.
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "scenes/banquet/events/eventComp.hpp"
#include "scenes/banquet/events/eventViews.hpp"

namespace banquet {
namespace {

// Has to outlast the slowest drop, as the whole group is removed after it. A flower waits up to
// 1000, falls for 1000 and fades for 200, which makes 2200; a coin needs at most 1000 + 400 + 200
// = 1600.
constexpr Millis dropsLast = 3000;

/// Animation kinds by support type.
enum class Animation { none, flowers, coins, fireworks };
// A type outside 2 to 4 has no animation, and showSupportAnimation then calls its listener at
// once.
Animation animationOf(int type) {
    switch (type) {
        case 2: return Animation::flowers;
        case 3: return Animation::coins;
        case 4: return Animation::fireworks;
        default: return Animation::none;
    }
}

struct DropOptions {
    Object obj;
    double appearMinY = 0.15;  ///< shares of the screen's height
    double appearMaxY = 0.35;
    // A straight fall by the full appearMaxY, for which appearMinY plays no part; otherwise the
    // object drifts to a random x.
    bool isDropLine = false;
    Millis delayTime = 0;
    Millis dropTime = 400;
};

// The fall starts where the object stands, so it must be placed before the call. The object is
// removed here, at the end of the second tween.
void createObjRandomDrop(const DropOptions& options) {
    const Object obj = options.obj;
    const double minY = options.appearMinY * SCREEN_H(), maxY = options.appearMaxY * SCREEN_H();
    const Point start = obj.position();
    // On a screen 1280 high with appearMaxY 0.55, a straight drop from y 300 ends at 300 + 704 =
    // 1004, while a drifting one ends somewhere from 300 + 192 = 492 to 1004.
    const Point end = options.isDropLine
                          ? Point{start.x, start.y + maxY}
                          : Point{static_cast<double>(rng::between(0, static_cast<int>(SCREEN_W()))),
                                  start.y + rng::between(static_cast<int>(minY), static_cast<int>(maxY))};
    // A straight drop goes on sinking by this much while it shrinks and fades; a drifting one
    // fades on the spot.
    const double sink = options.isDropLine ? 250 : 0;
    tween::to(obj, {.time = options.delayTime + options.dropTime,
                    .x = end.x,
                    .y = end.y,
                    .scale = 0.8,
                    .rotation = static_cast<double>(rng::between(0, 360)),
                    .onComplete = [obj, sink] {
                        // The object may have been removed during the fall, for instance together
                        // with its group.
                        if (!obj) return;
                        tween::to(obj, {.time = 200, .dy = sink, .scale = 0.1, .alpha = 0, .onComplete = [obj] {
                                            obj.remove();
                                        }});
                    }});
}

void addDrops(Group group, int count, Fn<std::pair<std::string, double>()> pick, bool isDropLine, Millis dropTime) {
    for (int index = 0; index < count; ++index) {
        // Asked anew for each drop, so the pictures and sizes are mixed within one shower.
        const auto [path, scale] = pick();
        const Image drop =
            imgMod::newImage(group, path)
                .setScale(scale)
                .at(rng::between(0, static_cast<int>(SCREEN_W())),
                    rng::between(static_cast<int>(0.15 * SCREEN_H()), static_cast<int>(0.35 * SCREEN_H())));
        // Hidden until its own delay is over; otherwise all the drops would hang at their starting
        // points before falling.
        drop.setVisible(false);
        const Millis delay = rng::between(0, 1000);
        tween::wait(drop, delay, [drop, isDropLine, dropTime] {
            drop.setVisible(true);
            createObjRandomDrop({.obj = drop, .appearMaxY = 0.55, .isDropLine = isDropLine, .dropTime = dropTime});
        });
    }
}

}

// Flowers and coins end after a fixed time, fireworks when their last sprite reports its end.
// Either way the group is removed before the listener is called.
void showSupportAnimation(Group parent, int type, Fn<void()> closeListener) {
    if (!parent) return;
    const Animation kind = animationOf(type);
    if (kind == Animation::none) return func::tryCall(closeListener);
    const Group group = display::newGroup(parent);
    if (kind == Animation::flowers || kind == Animation::coins) {
        const bool isFlowers = kind == Animation::flowers;
        addDrops(
            group, isFlowers ? 36 : 30,
            [isFlowers]() -> std::pair<std::string, double> {
                // Drawn for each piece, but a star stays at 1 and a red envelope at 0.7 whatever
                // comes out.
                const double scale = rng::between(0, 1) == 0 ? 0.3 : 1;
                if (isFlowers) {
                    if (rng::between(1, 4) == 1) return {"assets/scene/banquet/flower/light_star.png", 1};
                    return {text::cat("assets/scene/banquet/flower/flower_", rng::between(1, 7), ".png"), scale};
                }
                if (rng::between(1, 3) == 1) return {"assets/scene/banquet/coins/red_envelope.png", 0.7};
                return {text::cat("assets/scene/banquet/coins/coins_", rng::between(1, 6), ".png"), scale};
            },
            !isFlowers, isFlowers ? 1000 : 400);
        // One wait ends the whole shower, so the drops need not be counted.
        tween::wait(parent, dropsLast, [group, closeListener] {
            group.remove();
            func::tryCall(closeListener);
        });
        return;
    }
    // Fireworks: the group goes, and the listener is told once, when the last sprite has ended.
    const int count = rng::between(5, 8);
    // Shared by the sprites' callbacks, which outlive this call. With 5 sprites the first four
    // only count down, and the fifth brings it to 0 and finishes.
    const auto left = std::make_shared<int>(count);
    for (int index = 0; index < count; ++index) {
        spriteMod::createSprite(group, {.sprName = text::cat("yanhua", rng::between(1, 5), "_boom"),
                                        .loopCount = 2,
                                        .onComplete =
                                            [group, left, closeListener] {
                                                if (--*left > 0) return;
                                                group.remove();
                                                func::tryCall(closeListener);
                                            }})
            .setScale(1.5)
            .at(rng::between(80, static_cast<int>(SCREEN_W()) - 80),
                rng::between(300, static_cast<int>(SCREEN_H()) - 600))
            .play();
    }
}

// A tile is bought in steps: drawEventTiles confirms the price and checks the purse, the delegate
// sends the support, and the reply updates the count, flies the gains and passes the player's own
// line to the barrage.
void createSupportView(Group parent, Delegate<Action> delegate, Group gSprite,
                       Fn<void(const std::vector<SupportLog>&, bool isSkip)> refreshSelfDanmu) {
    const Group view = display::newGroup(parent);
    uiMod::createMaskLayer(view, {.alpha = 0.01, .maskListener = [view] { view.remove(); }});
    const EventPanel panel = addEventPanel(view, "assets/unpack/text/banquet_support_text.png");
    const std::vector<SupportCfg> kinds = delegate.callAction(&Action::getBanquetData).supportCfgList;
    // Tiles are counted from 1 and the list from 0. The list is captured by copy, so the tiles can
    // still use it after this function has returned.
    const auto kindOf = [kinds](int k) { return kinds[static_cast<std::size_t>(k - 1)]; };
    const double listTop = panel.listTop;
    drawEventTiles(
        parent, delegate, panel, static_cast<int>(kinds.size()), 2,
        [kindOf](int k) {
            const SupportCfg kind = kindOf(k);
            return EventTile{.icon = text::cat("assets/scene/banquet/event_icon/support_", k, ".png"),
                             .name = kind.eventName,
                             .nameSize = 24,
                             .cost = kind.costItem,
                             .face = "assets/unpack/button/style48_default.png",
                             .priceSize = 20,
                             .iconScale = 0.7};
        },
        [=](int k, Group item) {
            const SupportCfg kind = kindOf(k);
            delegate.callAction(&Action::supportEvent, kind.type, kind.costItem, [=](const EventResult& result) {
                // The reply may come after the panel has been closed, and the fly-in below needs
                // both the view and the tile.
                if (!view) return;
                // Read before the stored count is updated, so the 1 added here stands for the
                // support just paid.
                const Count count = delegate.callAction(&Action::getCurSupportTimes, kind.type) + 1;
                delegate.callAction(&Action::setCurSupportTimes, kind.type, 1);
                // With needNum 5 the animation plays at the 5th, 10th and 15th support; 0 means
                // never, and testing it first also avoids a remainder by zero. It plays in
                // gSprite, so closing the panel does not cut it short.
                if (kind.needNum != 0 && count % kind.needNum == 0) showSupportAnimation(gSprite, kind.type);
                // Only the x is used, to start above the bought tile; the height is the top of the
                // row for every tile.
                const Point from = item.localToContent({eventTileWidth / 2, 0});
                // Only the first award is flown; an empty list gives no award and leaves the heat
                // alone.
                flyPopularityAndAward(view, result.addPopularity,
                                      result.rewards.empty() ? std::nullopt : std::optional(result.rewards.front()),
                                      {from.x, listTop});
                func::tryCall(refreshSelfDanmu, std::vector<SupportLog>{ownSupport(kind.type, count)}, true);
            });
        });
}

}

/*
 * Finds where to tap to leave a screen, and taps away boxes, going by what the display shows.
 * wayOut() passes over the sights twice, first for words that end in leaving and then for close
 * and back buttons, and takes the first match that a tap would reach. tapAwayBoxes() works through
 * a table of signs, tapping while a sign is seen.
 */
#include "support/waysOut.hpp"

#include "engine/core/text.hpp"

namespace waysOut {

namespace {

/// A box that stays after this many taps at it is not one that goes with a tap.
constexpr int mostTaps = 6;

constexpr struct {
    const char* sign;
    const char* where;  ///< to tap
    Millis after;       ///< from when it shows until it listens
} tapAways[] = {
    {"点击屏幕继续游戏", "点击屏幕继续游戏", 0},
    {"天地浩劫将至", "catastrophe_bg1", 3000},
    {"启禀圣上，此地乃龙脉宝库", "button/skip", 0},
    {"当前宴会已结束！", "确  定", 0},
    {"最终获胜者", "最终获胜者", 0},
};

bool isLeaving(const display::Sight& sight) {
    const std::string words = wordsOf(sight);
    return words.ends_with("退出") || words.ends_with("离开");
}

bool isCloseOrBack(const display::Sight& sight) {
    if (sight.kind == display::Sight::Kind::picturePath) {
        // Only the file's name counts, not its folders; without a slash, `npos + 1` is 0 and the
        // whole text is taken.
        const std::string file = sight.text.substr(sight.text.rfind('/') + 1);
        return text::contains(file, "close") || file.starts_with("btn_back") || file.starts_with("btn_return");
    }
    return saysClose(sight);
}

}

std::string wordsOf(const display::Sight& sight) {
    return sight.kind == display::Sight::Kind::picturePath ? "" : text::replaceAll(sight.text, " ", "");
}

bool saysClose(const display::Sight& sight) {
    const std::string words = wordsOf(sight);
    return words == "返回" || words == "关闭";
}

bool isReachable(const display::Sight& sight) {
    const std::vector<Object> listeners = display::listenersAt(sight.bounds.center());
    if (listeners.empty()) return false;
    // The front listener is the one that counts, so a button covered by another one is not
    // reachable.
    const Object& front = listeners.front();
    return sight.object == front || sight.object.isInside(front) || front.parent() == sight.object.parent();
}

std::optional<Point> wayOut() {
    const std::vector<display::Sight> sights = display::sights();
    for (const auto isWayOut : {isLeaving, isCloseOrBack}) {
        for (const display::Sight& sight : sights) {
            if (isWayOut(sight) && isReachable(sight)) return sight.bounds.center();
        }
    }
    return std::nullopt;
}

void tapAwayBoxes(Client& game, Millis settling) {
    for (const auto& box : tapAways) {
        for (int taps = 0; taps < mostTaps && game.sees(box.sign); ++taps) {
            // The wait comes before every tap, so a box with 3000 ms gets that time again at each
            // try.
            game.wait(box.after);
            game.tap(box.where);
            game.wait(settling);
        }
    }
}

}

#include "modules/chat/marqueeMod.hpp"

#include <algorithm>
#include <deque>

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/characters.hpp"
#include "modules/chat/chatMod.hpp"

namespace marqueeMod {
namespace {

constexpr std::size_t maxNum = 20;
/// A notice's line is three screens wide, and holds fewer characters than this at any size that the notices take; a
/// picture counts as one.
constexpr int longestNotice = 500;
/// What the waiting notices may take together.
constexpr std::size_t mostBytes = std::size_t{1} << 20;
constexpr auto tag = "marquee_notice_effect";

constexpr double windowInset = 70;
constexpr double entryLead = 50;  ///< how far right of the window the first notice starts
constexpr double lineStep = 40;
constexpr double firstSpeed = 80, laterSpeed = 40;
constexpr Millis fadeTime = 300, rollTime = 300, restTime = 1200, pauseBeforeScroll = 200, timeWithoutScroll = 800;

struct State {
    std::deque<Rich> tNoticeDatas;
    Group showGroup;  ///< there while the bar shows or fades out
    Image background;
    Group content;
};
ModuleState<State> state{"modules.marqueeMod", Until::restart};

RichSegment readSegment(const Json& segment) {
    if (segment.has("imgPath")) return {.imgPath = segment["imgPath"].string()};
    const std::string color = segment[1].string("18");
    return {.content = segment[0].string(),
            .size = segment[2].number(24),
            .color = text::contains(color, "newColor") ? color : "color" + color};
}

/// What the line shows of a notice, and no more.
Rich readNotice(const Json& notice) {
    const Json blank = Json::array({Json::array({"", 18}), Json::array({"", 2}), Json::array({"", 8})});
    const Json& given = notice.exists() ? notice : blank;
    Rich segments;
    for (int room = longestNotice; const Json& segment : given) {
        if (room <= 0) break;
        RichSegment read = readSegment(segment);
        if (read.imgPath.empty()) {
            // An empty piece takes a place, as a picture does, so that the line holds in pieces, and so in bytes.
            const int length = std::max(common::ulen(read.content), 1);
            read.content = chatMod::clipped(read.content, room);
            room -= length;
        } else {
            --room;
        }
        segments.push_back(std::move(read));
    }
    return segments;
}

std::size_t footprint(const Rich& notice) {
    std::size_t bytes = 0;
    for (const RichSegment& segment : notice)
        bytes += sizeof segment + segment.content.size() + segment.color.size() + segment.imgPath.size();
    return bytes;
}

/// The oldest make way for the newest.
void keepWithinBounds(std::deque<Rich>& notices) {
    std::size_t bytes = 0;
    for (const Rich& notice : notices) bytes += footprint(notice);
    while (!notices.empty() && (notices.size() > maxNum || bytes > mostBytes)) {
        bytes -= footprint(notices.front());
        notices.pop_front();
    }
}

Millis scrollTime(double distance, double speed) { return distance > 0 ? distance / speed * 350 : timeWithoutScroll; }

void showNext(bool isFirst);

/// The line rolls out as the next one rolls in, or the whole bar fades.
void moveOn(Group line) {
    if (state->tNoticeDatas.empty()) {
        tween::to(state->showGroup, {.time = fadeTime, .delay = restTime, .alpha = 0, .tag = tag, .onComplete = [] {
                                         cleanNotice(true);
                                     }});
        return;
    }
    tween::to(line, {.time = rollTime, .delay = restTime, .dy = -lineStep, .tag = tag, .onComplete = [line] {
                         line.remove();
                     }});
    showNext(false);
}

void showNext(bool isFirst) {
    const Group line =
        uiMod::richText(state->content, state->tNoticeDatas.front(), {.width = 3 * SCREEN_W(), .isBold = true})
            .anchor(0, 0.5);
    state->tNoticeDatas.pop_front();

    const Image background = state->background;
    const double windowWidth = background.width() - 2 * windowInset;
    const double startX = background.x() - windowWidth / 2, endX = startX + windowWidth;
    const double textY = background.y() - 2;
    const double length = line.width() > 0 ? line.width() : 100;

    tween::Options scroll{.x = std::min(endX - length, startX), .tag = tag, .onComplete = [line] { moveOn(line); }};
    if (isFirst) {
        scroll.time = scrollTime(length + background.width(), firstSpeed);
        tween::to(line.at(endX + entryLead, textY), scroll);
    } else {
        scroll.time = scrollTime(length - windowWidth, laterSpeed);
        scroll.delay = pauseBeforeScroll;
        tween::chain(line.at(startX, textY + lineStep),
                     {{.time = rollTime, .delay = restTime, .y = textY, .tag = tag}, scroll});
    }
}

void createBar(double y) {
    state->showGroup = display::newGroup(mainPopupGroup());
    state->background = imgMod::newImage(state->showGroup, "assets/unpack/box_new/marquee_bg.png", HALF_W(), y);
    tween::to(state->background.setAlpha(0), {.time = fadeTime, .alpha = 1, .tag = tag});
    state->content =
        display::newGroup(state->showGroup)
            .setMask({.path = "assets/unpack/mask/notice_mask.png", .x = HALF_W(), .y = y, .yScale = 0.95});
}

}

void addNoticeData(const Json& notices, double y) {
    if (notices.items().empty()) return;
    // Only the last of a longer list could stay.
    const Json::Array& given = notices.items();
    const auto kept = given.end() - static_cast<std::ptrdiff_t>(std::min<std::size_t>(given.size(), maxNum));
    for (auto notice = kept; notice != given.end(); ++notice) state->tNoticeDatas.push_back(readNotice(*notice));
    keepWithinBounds(state->tNoticeDatas);

    // Notices too big to keep leave nothing to show.
    if (state->showGroup || state->tNoticeDatas.empty()) return;
    createBar(y + EX_T());
    showNext(true);
}

void cleanNotice(bool isNotCleanData) {
    if (!isNotCleanData) state->tNoticeDatas.clear();
    tween::cancel(tag);
    state->showGroup.remove();
}

}

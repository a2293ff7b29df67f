// The three kinds of message as display objects.
#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "lib/common/characters.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/textChecks.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/player/propMod.hpp"
#include "net/routeRtUtils.hpp"

namespace chatMod {
namespace {

/// Between an emoji and whatever stands next to it.
constexpr double emojiGap = 25;
constexpr int longestName = 12;
/// Before its line breaks go, a name may hold more than it shows.
constexpr int longestKeptName = 64;
/// Well above the longest text, with its reference, that a client lets its player send.
constexpr int longestText = 300;
/// The sender chooses the type of his message, so even a system message may be hostile.
constexpr int longestSystemMessage = 500;
/// The card on which an envelope opens shows the most of its greeting.
constexpr int longestGreeting = 40;

RichSegment emojiSegment(Group parent, const std::string& key, const RichTextOptions& options) {
    headMod::EmojiOptions icon{.emojiKey = key};
    if (options.emojiWidth > 0) icon.width = options.emojiWidth;
    if (options.emojiHeight > 0) icon.height = options.emojiHeight;
    return {.object = headMod::newEmojiIcon(parent, icon)};
}

bool isEligible(const Piece& piece, const RichTextOptions& options) {
    if (!piece.ref) return false;
    return options.refIncluded ? piece.text == *options.refIncluded : !options.refDisabled;
}

RichSegment linkSegment(const Piece& piece, const Markup& markup, const RichTextOptions& options) {
    RichSegment link{.content = markup.mask};
    if (!markup.isValid) return link;
    link.color = options.compulsoryRefColor;
    if (link.color.empty()) link.color = getRefType(*piece.ref)->color;
    if (!options.refTouchDisabled)
        link.onRelease = [onRef = options.onRef, piece] { func::tryCall(onRef, *piece.ref, piece.params); };
    return link;
}

}

std::string getShownName(const ChatMessage& message) {
    return clipped(func::replaceFormatChar(message.name), longestName);
}

std::string getShownText(std::string_view msg) { return clipped(msg, longestText); }

std::vector<ChatSegment> getShownSegments(std::vector<ChatSegment> segments) {
    int room = longestSystemMessage;
    for (auto segment = segments.begin(); segment != segments.end(); ++segment) {
        if (room <= 0) {
            segments.erase(segment, segments.end());
            break;
        }
        // An empty segment takes a place too, so that the cut holds in segments, and so in bytes, as well.
        const int length = std::max(common::ulen(segment->text), 1);
        segment->text = clipped(segment->text, room);
        room -= length;
    }
    return segments;
}

std::string getShownGreeting(std::string_view greeting) { return clipped(greeting, longestGreeting); }

void keepShown(ChatMessage& message) {
    message.name = clipped(message.name, longestKeptName);
    message.msg = getShownText(message.msg);
    message.segments = getShownSegments(std::move(message.segments));
    message.redBox.msg = getShownGreeting(message.redBox.msg);
    // A code longer than the kept text matches none of its references, and neither does an empty one.
    if (message.extra.refCode && message.extra.refCode->size() > message.msg.size()) message.extra.refCode = "";
}

Group createRichText(Group parent, std::string_view codeText, const RichTextOptions& options) {
    Rich segments;
    const auto place = [&segments](RichSegment segment) {
        if (!segments.empty() && (segment.object || segments.back().object)) segment.xPadding = emojiGap;
        segments.push_back(std::move(segment));
    };
    bool hasLink = false;
    for (const Piece& piece : decode(codeText)) {
        if (piece.emoji) {
            place(emojiSegment(parent, *piece.emoji, options));
        } else if (hasLink || !isEligible(piece, options)) {
            place({.content = piece.text});
        } else if (const auto markup = getReferenceString(*piece.ref, piece.params)) {
            place(linkSegment(piece, *markup, options));
            hasLink = true;
        }
    }
    const uiMod::RichOptions style{
        .width = options.width, .align = options.align, .size = options.size, .color = options.textColor};
    return uiMod::richText(parent, segments, style).anchor(0.5, options.contentAnchorY);
}

Group createSystemMessageRichText(Group parent, const std::vector<ChatSegment>& segments,
                                  const SystemTextOptions& options) {
    Rich rich;
    for (const auto& [words, color] : getShownSegments(segments)) {
        rich.push_back({.content = words, .color = text::contains(color, "newColor") ? color : "color" + color});
    }
    return uiMod::richText(parent, rich, {.width = options.width, .align = options.align, .size = options.size});
}

std::string getRedBoxName(const RedBox& redBox) {
    return redBox.propId == 0 ? "官方红包" : propMod::getPropCfg(redBox.propId, &propMod::PropCfg::title);
}

Group createRedBoxRichText(Group parent, const ChatMessage& message, const RedBoxTextOptions& options) {
    const Group line = display::newGroup(parent).setAnchorChildren();
    if (options.style != 1) return line;
    Rich segments{{getShownName(message) + ": "},
                  {"我发放了一个"},
                  {.content = "【" + getRedBoxName(message.redBox) + "】", .color = options.redBoxColor},
                  {"，欢迎各位圣上前来领取！"}};
    if (options.isCross) {
        const bool isOwnArea = message.areaId == routeRtUtils::getCurAreaId();
        segments.insert(segments.begin(), {.content = "【" + func::createAreaTxt(message.areaId.value_or(0)) + "】",
                                           .color = isOwnArea ? "newColor7" : "newColor11"});
    }
    uiMod::richText(line, segments, {.size = options.fontSize, .color = options.contentColor});
    return line;
}

}

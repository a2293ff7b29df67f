// The three kinds of message as display objects.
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
/// The sender chooses the type of his message, so even a system message may be hostile.
constexpr int longestSystemMessage = 500;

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

std::string clipped(std::string_view words, int mostCharacters) {
    std::vector<std::string> characters = common::ustring(words);
    if (std::ssize(characters) > mostCharacters) {
        characters.resize(mostCharacters);
        characters.emplace_back("…");
    }
    return text::join(characters, "");
}

std::string getShownName(const ChatMessage& message) {
    return clipped(func::replaceFormatChar(message.name), longestName);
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
    for (int room = longestSystemMessage; const auto& [words, color] : segments) {
        if (room <= 0) break;
        rich.push_back(
            {.content = clipped(words, room), .color = text::contains(color, "newColor") ? color : "color" + color});
        room -= common::ulen(words);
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

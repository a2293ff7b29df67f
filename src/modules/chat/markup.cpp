// Cutting, decoding and restoring the markup of a message.
#include "config/emoji.hpp"
#include "engine/core/text.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/minister/princeMod.hpp"

namespace chatMod {
namespace {

using enum gEnum::Chat::Reference;

/// By kind, from 1.
constexpr auto RefTypes = [] {
    // Kinds count from 1 and the array from 0, so kind k takes the tag at index k - 1; the order
    // of `referenceTags` therefore decides which kind a tag means.
    std::array<RefType, std::size(chatText::referenceTags)> types{};
    for (std::size_t index = 0; index < types.size(); ++index) types[index].tag = chatText::referenceTags[index];
    // The one kind that `getReferenceString` refuses to build. It still has a tag.
    types[static_cast<std::size_t>(REFERENCE_SELECTION_ACTIVITIES) - 1].isLinkable = false;
    return types;
}();
// Counted from 1 like the kinds, and without the tag: the map name is the fifth parameter.
constexpr int mapNamePosition = 5;
constexpr auto unknownLabel = "引用";

std::vector<std::string> splitAtEmoji(std::string_view whole) { return splitString(whole, '<', '>'); }
std::vector<std::string> splitAtRefs(std::string_view whole) { return splitString(whole, '[', ']'); }

// Tries emoji, then reference, and leaves everything else as plain text, so unknown markup is kept
// just as it was written.
Piece classify(const std::string& piece) {
    if (const auto key = chatText::emojiKeyOf(piece)) return {.text = piece, .emoji = std::string(*key)};
    if (const int kind = chatText::referenceKindOf(piece)) {
        const std::vector<std::string> fields = text::split(*chatText::innerOf(piece, '[', ']'), ",");
        // The first field is the tag and is skipped: "[f,1]" splits into "f" and "1", leaving "1"
        // as the only parameter. Positions used by `labelOf` start after the tag.
        return {.text = piece, .ref = Reference{kind}, .params = {fields.begin() + 1, fields.end()}};
    }
    return {.text = piece};
}

struct RefLabel {
    std::string text = unknownLabel;
    bool isValid = true;
};

// A missing parameter becomes an empty JSON value, so callers can ask for a number without
// checking the length first.
Json paramAt(const RefParams& params, int position) {
    const std::string* param = nth(params, position);
    return param ? Json(*param) : Json();
}

RefLabel feastLabel(std::optional<double> feastType) {
    if (feastType == 1) return {"亲藩宴"};
    if (feastType == 2) return {"万寿宴"};
    // A number other than 1 or 2 is still valid and keeps the general label; only a missing or
    // non-numeric type makes the reference invalid.
    return {.isValid = feastType.has_value()};
}

RefLabel labelOf(Reference kind, const RefParams& params) {
    switch (kind) {
        case REFERENCE_PRINCE:
            // An unknown title falls back to the general label, yet the reference stays valid.
            return {princeMod::getNobilityName(paramAt(params, 1).integer(), paramAt(params, 2).integer())
                        .value_or(unknownLabel)};
        case REFERENCE_FEAST: return feastLabel(paramAt(params, 1).optNumber());
        case REFERENCE_DESERT_TREASUREMAP_JOINTEAM:
        case REFERENCE_DESERT_OBSERVE:
            if (const std::string* mapName = nth(params, mapNamePosition)) return {*mapName};
            // Without a map name the case leaves the switch and ends as an invalid reference with
            // the general label.
            break;
        case REFERENCE_ENLIGHTENMENTGARDEN: return {"悟道茶会"};
        case REFERENCE_DOUBLEAPPRAISAL_JOINTEAM: return {"双人鉴宝"};
        case REFERENCE_PUSHGIFT: return {"好运大礼包"};
        case REFERENCE_EXPLORE_ANCIENT: return {"沙城探秘"};
        case REFERENCE_SELECTION_ACTIVITIES: break;
    }
    return {.isValid = false};
}

// Searches by displayed name, as the mask holds no key. Plain text has no inner name and matches
// nothing, and an unknown name such as "<abc>" is returned unchanged. If two emoji shared a name,
// the first in the table would win.
std::string emojiCodeOf(const std::string& piece) {
    const auto name = chatText::innerOf(piece, '<', '>');
    for (const auto& [key, entry] : emoji::all()) {
        if (entry.name == name) return packWithEmojiChar(key);
    }
    return piece;
}

}

// Null for a number outside the table, which `getReferenceString` relies on to reject unknown
// kinds.
const RefType* getRefType(Reference kind) { return nth(RefTypes, static_cast<int>(kind)); }

std::string packWithRefChar(std::string_view inner) { return text::cat("[", inner, "]"); }

std::string packWithEmojiChar(std::string_view inner) { return text::cat("<", inner, ">"); }

std::vector<Piece> decode(std::string_view codeText) {
    std::vector<Piece> pieces;
    for (const std::string& piece : chatText::pieces(codeText)) pieces.push_back(classify(piece));
    return pieces;
}

int getCodeLength(std::string_view codeText) { return chatText::codeLength(codeText); }

Markup getEmojiString(const std::string& key) {
    const emoji::Emoji* entry = lookUp(emoji::all(), key);
    // An unknown key still gets its code; only the mask falls back to a general word, which need
    // not lead back to that key.
    return {.code = packWithEmojiChar(key), .mask = packWithEmojiChar(entry ? entry->name : "表情")};
}

std::optional<Markup> getReferenceString(Reference kind, const RefParams& params) {
    const RefType* type = getRefType(kind);
    if (!type || !type->isLinkable) return {};
    const RefLabel label = labelOf(kind, params);
    // A feast with the single parameter "1" gives the code "[f,1]" and the mask "[亲藩宴]".
    // Parameters are joined as they are, so a comma inside one would be read as two fields when
    // decoded.
    return Markup{.code = packWithRefChar(text::cat(type->tag, ",", text::join(params, ","))),
                  .mask = packWithRefChar(label.text),
                  .isValid = label.isValid};
}

std::string restoreEmoji(std::string_view maskText) {
    std::string restored;
    for (const std::string& piece : splitAtEmoji(maskText)) restored += emojiCodeOf(piece);
    return restored;
}

std::string restoreReference(std::string_view maskText, const MaskMapping& mapping, int count) {
    std::string restored;
    for (const std::string& piece : splitAtRefs(maskText)) {
        // Only a known mask uses up the count; other bracketed text passes through freely. With a
        // count of 1, "[亲藩宴][亲藩宴]" becomes "[f,1][亲藩宴]".
        const std::string* code = count > 0 ? lookUp(mapping, piece) : nullptr;
        restored += code ? *code : piece;
        if (code) --count;
    }
    return restored;
}

std::optional<Markup> findReference(std::string_view maskText, const MaskMapping& mapping) {
    // Goes by the order in the text, not in the mapping, so it finds the same mask that
    // `restoreReference` replaces first.
    for (const std::string& piece : splitAtRefs(maskText)) {
        if (const std::string* code = lookUp(mapping, piece)) return Markup{.code = *code, .mask = piece};
    }
    return {};
}

bool checkReferenceEnabled(std::string_view maskText, const MaskMapping& mapping) {
    return findReference(maskText, mapping).has_value();
}

}

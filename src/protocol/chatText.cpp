/*
 * Cuts a chat text into plain stretches and bracketed markup, measures it and says why it cannot
 * be sent. The path through it all is findTextFault: it trims the text, has codeLength count it
 * and then looks for forbidden characters. codeLength takes its parts from pieces, which runs
 * splitString once for each kind of bracket, and asks of each part whether it is an emoji or a
 * reference. No state is kept between calls, though the emoji check reads the config/emoji table.
 */
#include "protocol/chatText.hpp"

#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"

namespace chatText {
namespace {

constexpr int markupLength = 2;

std::string_view trimmed(std::string_view words) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = words.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : words.substr(first, words.find_last_not_of(blanks) - first + 1);
}

}

// A run grows until a closing character and is then cut at its last opening one: "a<b<c>" gives
// "a<b" and "<c>". With no opening character before it, "a>" stays one plain piece.
std::vector<std::string> splitString(std::string_view whole, char opening, char closing) {
    std::vector<std::string> found;
    std::string run;
    for (const std::string& character : text::characters(whole)) {
        run += character;
        if (character != std::string_view(&closing, 1)) continue;
        if (const auto start = run.rfind(opening); start != std::string::npos && start > 0) {
            found.push_back(run.substr(0, start));
            run.erase(0, start);
        }
        found.push_back(std::exchange(run, {}));
    }
    if (!run.empty()) found.push_back(run);
    return found;
}

std::vector<std::string> pieces(std::string_view codeText) {
    std::vector<std::string> found;
    for (const std::string& stretch : splitString(codeText, '<', '>')) {
        for (std::string& piece : splitString(stretch, '[', ']')) found.push_back(std::move(piece));
    }
    return found;
}

// The result points into the bytes of the piece, so the piece must outlive it. An empty pair such
// as "<>" is refused and counts as text.
std::optional<std::string_view> innerOf(std::string_view piece, char opening, char closing) {
    if (piece.size() <= 2 || piece.front() != opening || piece.back() != closing) return {};
    return piece.substr(1, piece.size() - 2);
}

std::optional<std::string_view> emojiKeyOf(std::string_view piece) {
    const auto key = innerOf(piece, '<', '>');
    return key && dataModule("config/emoji").has(*key) ? key : std::nullopt;
}

int referenceKindOf(std::string_view piece) {
    const auto inner = innerOf(piece, '[', ']');
    if (!inner || piece.size() > longestReference) return 0;
    // Without a comma the whole inner text is the tag. "[f,1]" has the tag "f", found at slot 1,
    // and gives kind 2.
    const auto tag = std::ranges::find(referenceTags, inner->substr(0, inner->find(',')));
    return tag == std::end(referenceTags) ? 0 : static_cast<int>(tag - std::begin(referenceTags)) + 1;
}

int codeLength(std::string_view codeText) {
    int length = 0;
    for (const std::string& piece : pieces(codeText)) {
        const bool isMarkup = emojiKeyOf(piece) || referenceKindOf(piece) != 0;
        length += isMarkup ? markupLength : static_cast<int>(text::characters(piece).size());
    }
    return length;
}

std::optional<std::string> forbiddenCharacter(std::string_view str) {
    for (const char* forbidden : {"\\", "\"", "/", "'", "@", "\u3000"}) {
        if (text::contains(str, forbidden)) return forbidden;
    }
    return std::nullopt;
}

std::string withoutLineBreaks(std::string_view words) {
    return text::replaceAll(text::replaceAll(words, "\n", ""), "\r", "");
}

std::optional<std::string> findTextFault(std::string_view codeText) {
    const std::string_view words = trimmed(codeText);
    // Measured with the inner line breaks still in place, so each of them counts 1. A count of
    // exactly `TEXT_LEN` passes.
    const int length = codeLength(words);
    if (length == 0) return "输入内容不能为空!";
    if (length > TEXT_LEN) return text::format("输入内容超过{}个字符!", TEXT_LEN);
    const std::optional<std::string> forbidden = forbiddenCharacter(withoutLineBreaks(words));
    return forbidden ? std::optional("输入内容包含特殊字符" + *forbidden) : std::nullopt;
}

}

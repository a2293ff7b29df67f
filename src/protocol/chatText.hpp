// What the servers take as the text of a chat message. The client checks a text by these rules before it sends it, and
// the stand-in server checks it again when it takes it, so both read the markup of a message here.
//
// A message travels as code text, "<s_1>[f,1]": an emoji is its key in angle brackets, a reference its tag and
// parameters in square brackets. There is no escape character: brackets that a player types are markup wherever they
// pair up.
#pragma once

#include "engine/core/basics.hpp"

namespace chatText {

/// The tags that open a reference, by kind from 1.
inline constexpr std::string_view referenceTags[] = {"p",
                                                     "f",
                                                     "desert_team",
                                                     "enlightenment_garden",
                                                     "double_appraisal",
                                                     "selection_activities",
                                                     "pushGift",
                                                     "explore_ancient",
                                                     "desert_observe"};
/// The most that a text may count.
inline constexpr int TEXT_LEN = 40;
/// The longest reference, in bytes, that counts as one piece of markup: a longer pair of brackets is plain text and
/// counts its characters, so that a text within `TEXT_LEN` stays short in bytes too. A reference names a kind and a few
/// ids and names, well within this.
inline constexpr std::size_t longestReference = 256;
/// The most bytes of what a message carries beside its text (the sender's block and the reference it links), as a
/// room keeps it.
inline constexpr std::size_t longestExtra = 2048;

/// Cuts out every innermost pair. Joined again, the pieces are the text less the bytes that are no UTF-8.
std::vector<std::string> splitString(std::string_view whole, char opening, char closing);
/// The innermost pairs of angle brackets, and within the pieces between them those of square brackets.
std::vector<std::string> pieces(std::string_view codeText);
/// What stands between the two characters; nothing when they do not enclose the piece.
std::optional<std::string_view> innerOf(std::string_view piece, char opening, char closing);
/// The key of a piece that is a known emoji.
std::optional<std::string_view> emojiKeyOf(std::string_view piece);
/// The kind of a piece that is a reference, 0 for any other piece and for one longer than `longestReference`.
int referenceKindOf(std::string_view piece);
/// An emoji or a reference counts 2, any other character 1, and so does each character of a bracketed text too long to
/// be a reference.
int codeLength(std::string_view codeText);

/// The first character that the servers do not accept in a typed text, in the order in which they are looked for.
std::optional<std::string> forbiddenCharacter(std::string_view str);
/// The text without its line feeds and carriage returns.
std::string withoutLineBreaks(std::string_view words);

/// Why a text cannot be sent, in words for the player: without the spaces, tabs and line breaks around it, it is empty,
/// counts more than `TEXT_LEN` or, line breaks aside, holds a forbidden character.
std::optional<std::string> findTextFault(std::string_view codeText);

}

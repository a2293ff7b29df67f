// What a hostile server makes of a reply's lists: each of them holding its rows again and again.
#pragma once

#include "engine/core/json.hpp"
#include "net/netModule.hpp"

/// As many rows as a reply's list may be blown up to, where a run asks for it.
inline constexpr Count hostileRows = 100'000;

/// The lists that the value holds, in the order of the text, each with how many lists hold it (0 for one that lies in
/// none). A list at one depth never holds another of the same depth, so each can be changed without the others.
std::vector<std::pair<Json*, int>> listsIn(Json& value);

/// The list's rows again and again, in their order, until there are `rows` of them. An empty or longer list stays.
void repeatRows(Json& list, Count rows);

/// The rows that one blown-up reply holds in all, in its lists of the depth asked for. Lists one deeper come in dozens
/// (a row of each of 72 map cells once made 7.2 million rows, gigabytes in the stand-in server before it could send
/// them, and far past the budget that the client parses a reply within); then each of them gets its share.
inline constexpr Count mostHostileRowsInAReply = 1'000'000;

/// The text that the lists of one blown-up reply add at most: a little more than the longest body that the client
/// takes, so that a reply of long wide rows still goes past it and is refused as it would be, without the stand-in
/// server holding many times the text in rows first (a hundred thousand pages of a year make 133 MB of text and
/// took 1.8 GB in all).
inline constexpr std::size_t mostHostileTextInAReply = netModule::largestBody + (std::size_t{8} << 20);

/// Every list of the reply that lies in `depth` others holds `rows` rows, or fewer, alike for all, where together they
/// would hold more than `mostInAll` rows or `mostText` bytes of text; the lists around it keep their length. Whether
/// it held any.
bool lengthenLists(Json& envelope, Count rows, int depth, Count mostInAll = mostHostileRowsInAReply,
                   std::size_t mostText = mostHostileTextInAReply);

/// The text of a list of `count` zeros, nested in lists no longer than a reply keeps, so that every one of them is
/// read.
inline std::string keptZeros(std::size_t count) {
    const std::size_t row = netModule::longestReplyList, block = row * row;
    std::string text = "[";
    text.reserve(2 * count + 3 * (count / row) + 8);
    for (std::size_t value = 0; value < count; ++value) {
        if (value % block == 0) {
            text += value == 0 ? "[[" : "]],[[";
        } else if (value % row == 0) {
            text += "],[";
        } else {
            text += ',';
        }
        text += '0';
    }
    return text + "]]]";
}

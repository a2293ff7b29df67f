// Builds `Json` values straight from the events of Boost's parser.
#include <algorithm>
#include <boost/json/basic_parser_impl.hpp>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/json.hpp"
#include "engine/core/jsonBudget.hpp"
#include "engine/core/text.hpp"

namespace {

constexpr std::size_t deepestNesting = 128;

class Builder {
    using Error = boost::json::error_code;
    using Text = boost::json::string_view;

public:
    /// The rest of a list that is passed over: from the comma before its first entry left out to the bracket that
    /// closes it, and how many lists and objects hold that comma, the list among them.
    struct Span {
        std::size_t began, closing, depth;
    };

    Builder(std::size_t costLimit, std::size_t longestList, std::size_t longestText)
        : costLimit(costLimit), longestList(longestList), longestText(longestText) {}

    static constexpr std::size_t max_object_size = -1, max_array_size = -1, max_key_size = -1, max_string_size = -1;

    Json takeResult() { return std::move(values.back()); }

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_array_begin(Error&) { return begin(true); }
    bool on_object_begin(Error&) { return begin(false); }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

    bool on_key_part(Text piece, std::size_t, Error&) { return append(piece); }
    bool on_string_part(Text piece, std::size_t, Error&) { return append(piece); }
    bool on_number_part(Text piece, Error&) { return append(piece); }

    // Every text is made UTF-8 here, where it enters, so that what counts, cuts or lays it out later sees characters:
    // bytes that spell none become U+FFFD.
    bool on_key(Text piece, std::size_t, Error& error) {
        if (isLeftOut()) return true;
        keys.push_back(finish(piece));
        keys.back().resize(within(keys.back()).size());
        if (!text::isUtf8(keys.back())) keys.back() = text::madeUtf8(keys.back());
        return charge(sizeof(std::string) + charactersCost(keys.back()), error);
    }
    bool on_string(Text piece, std::size_t, Error& error) {
        if (isLeftOut()) return true;
        // A text that came in pieces is copied out of the room that they gathered in, which the next one reuses.
        if (!pending.empty()) append(piece);
        std::string_view text = within(pending.empty() ? std::string_view(piece.data(), piece.size()) : pending);
        std::string made;
        if (!text::isUtf8(text)) text = made = text::madeUtf8(text);
        const std::size_t cost = textCost(text.size());
        Json value(text);
        return add(std::move(value), cost, error);
    }
    bool on_int64(std::int64_t whole, Text, Error& error) { return isLeftOut() || add(whole, 0, error); }
    bool on_uint64(std::uint64_t whole, Text, Error& error) {
        return isLeftOut() || add(static_cast<double>(whole), 0, error);
    }
    // Boost may read a long fraction one bit off, so the digits are read again.
    bool on_double(double rough, Text piece, Error& error) {
        return isLeftOut() || add(text::toNumber(finish(piece)).value_or(rough), 0, error);
    }
    bool on_bool(bool flag, Error& error) { return isLeftOut() || add(flag, 0, error); }
    bool on_null(Error& error) { return isLeftOut() || add(nullptr, 0, error); }

    bool on_array_end(std::size_t, Error& error) {
        if (passedOver > 0) return --passedOver, true;
        const std::size_t size = endContainer();
        Json::Array items(std::make_move_iterator(values.end() - size), std::make_move_iterator(values.end()));
        values.resize(values.size() - size);
        return add(std::move(items), blockCost(sizeof(Json::Array)) + bookkeeping(size * sizeof(Json)), error);
    }

    bool on_object_end(std::size_t, Error& error) {
        if (passedOver > 0) return --passedOver, true;
        const std::size_t size = endContainer();
        // The block of members begins with their count. Each member's place in it was charged with its key and value.
        const std::size_t block = sizeof(std::size_t) + size * sizeof(Json::Object::value_type);
        const std::size_t cost = blockCost(sizeof(Json::Object)) + bookkeeping(block) + sizeof(std::size_t);
        // While the object is built, its members stand in a list of their own beside the block, and their positions
        // in another as they are put in order: that is checked before any of it takes its memory.
        const std::size_t building =
            blockCost(size * sizeof(Json::Object::value_type)) + blockCost(size * sizeof(std::uint32_t)) + cost;
        if (!fits(building, error)) return false;
        std::vector<Json::Object::value_type> members;
        members.reserve(size);
        const auto key = keys.end() - size;
        const auto value = values.end() - size;
        for (std::size_t index = 0; index < size; ++index) {
            members.emplace_back(std::move(key[index]), std::move(value[index]));
        }
        keys.resize(keys.size() - size);
        values.resize(values.size() - size);
        return add(Json::Object(std::move(members)), cost, error);
    }

    /// Every value that a comma or the whole adds, and every key, list, object and long text, at the least that it
    /// takes; what lies past the first `longestList` entries of a list is passed over as the reading does, and its
    /// spans of text are added to `leftOut` when it is given. An object keeps all its members: a key past the others
    /// means as much as the first.
    static std::size_t leastCost(std::string_view text, std::size_t longestList, std::size_t longestText,
                                 std::vector<Span>* leftOut = nullptr) {
        std::size_t cost = valueCost;
        // The entries of each list and object open at this point, and how deep the walk is inside the rest of a list
        // that has all the entries it keeps, and where that rest began.
        std::vector<Open> entries;
        std::size_t passedOver = 0, restBegan = 0, restDepth = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const bool counts = passedOver == 0;
            switch (text[at]) {
                case ',':
                    if (!counts) break;
                    if (!entries.empty() && entries.back().isList && entries.back().entries == longestList) {
                        passedOver = 1;
                        restBegan = at;
                        restDepth = entries.size();
                    } else {
                        cost += valueCost;
                        if (!entries.empty()) ++entries.back().entries;
                    }
                    break;
                case '[':
                case '{':
                    if (!counts) {
                        ++passedOver;
                        break;
                    }
                    // Its block of members, with their count, takes at least a bookkeeping of 8 bytes.
                    cost += text[at] == '[' ? blockCost(sizeof(Json::Array)) : blockCost(sizeof(Json::Object)) + 16;
                    entries.push_back({1, text[at] == '['});
                    break;
                case ']':
                case '}':
                    if (passedOver > 0 && --passedOver == 0 && leftOut) leftOut->push_back({restBegan, at, restDepth});
                    if (passedOver == 0 && !entries.empty()) entries.pop_back();
                    break;
                case '"': {
                    // An escape is a byte at the least; every other character is one of its own.
                    std::size_t length = 0;
                    for (++at; at < text.size() && text[at] != '"'; ++at, ++length) {
                        if (text[at] == '\\') at += at + 1 < text.size() && text[at + 1] == 'u' ? 5 : 1;
                    }
                    if (!counts) break;
                    std::size_t next = at + 1;
                    while (next < text.size() &&
                           (text[next] == ' ' || text[next] == '\n' || text[next] == '\r' || text[next] == '\t')) {
                        ++next;
                    }
                    const bool isKey = next < text.size() && text[next] == ':';
                    length = std::min(length, longestText);
                    cost += isKey ? sizeof(std::string) + charactersCost(length) : textCost(length);
                    break;
                }
                default: break;
            }
        }
        return cost;
    }

    /// What the values read take while they live.
    std::size_t cost() const { return spent; }

private:
    /// A list or object being read, and the entries that it has so far.
    struct Open {
        std::size_t entries;
        bool isList;
    };

    /// Whether the value now read is left out: it lies in a list that has all the entries it keeps, or in a value
    /// left out. The pieces of a text left out are not gathered.
    bool isLeftOut() const {
        return passedOver > 0 || (!kept.empty() && kept.back().isList && kept.back().entries >= longestList);
    }
    bool begin(bool isList) {
        if (isLeftOut()) {
            ++passedOver;
        } else {
            kept.push_back({0, isList});
        }
        return true;
    }
    /// The number of entries that the list or object now ending keeps.
    std::size_t endContainer() {
        const std::size_t size = kept.back().entries;
        kept.pop_back();
        return size;
    }
    /// A text gathers no more than it keeps, and a character that a piece splits may complete it.
    bool append(Text piece) {
        constexpr std::size_t longestCharacter = 4;
        const std::size_t gathered =
            longestText > SIZE_MAX - longestCharacter ? SIZE_MAX : longestText + longestCharacter;
        const std::size_t room = gathered - std::min(pending.size(), gathered);
        if (!isLeftOut()) pending.append(piece.data(), std::min(piece.size(), room));
        return true;
    }
    /// The beginning of the text that it keeps: at most `longestText` bytes, and no character cut in two.
    std::string_view within(std::string_view whole) const {
        constexpr std::size_t longestCharacter = 4;
        if (whole.size() <= longestText) return whole;
        const auto isFollowing = [&](std::size_t at) { return (static_cast<unsigned char>(whole[at]) & 0xC0) == 0x80; };
        std::size_t end = longestText;
        while (end + longestCharacter > longestText + 1 && end > 0 && isFollowing(end)) --end;
        // Bytes that follow no first byte of a character spell none: any of them may end the text.
        return whole.substr(0, isFollowing(end) ? longestText : end);
    }
    /// A text that came in one piece takes no more room than it needs; one gathered from pieces keeps the room that
    /// it grew to, which its cost counts.
    std::string finish(Text piece) {
        if (pending.empty()) return std::string(piece.data(), piece.size());
        append(piece);
        return std::exchange(pending, {});
    }
    bool add(Json value, std::size_t heapBytes, Error& error) {
        pending.clear();
        values.push_back(std::move(value));
        if (!kept.empty()) ++kept.back().entries;
        return charge(valueCost + heapBytes, error);
    }

    /// What the heap takes for a block of that many bytes: 8 of bookkeeping, rounded up to 16, and never less than 32.
    static std::size_t blockCost(std::size_t bytes) {
        return bytes == 0 ? 0 : std::max<std::size_t>(32, (bytes + 8 + 15) & ~std::size_t{15});
    }
    /// What a block takes beyond its contents, when each value and key in it is counted on its own.
    static std::size_t bookkeeping(std::size_t bytes) { return blockCost(bytes) - bytes; }
    /// A `std::string` keeps a few characters in itself, and more in a block.
    static std::size_t charactersCost(const std::string& text) { return charactersCost(text.capacity()); }
    static std::size_t charactersCost(std::size_t room) { return room > charactersInPlace ? blockCost(room + 1) : 0; }
    /// A value keeps a short text in itself, and a longer one in a block with its length.
    static std::size_t textCost(std::size_t length) {
        return length > Json::longestShortText ? blockCost(sizeof(std::size_t) + length) : 0;
    }

    /// A tree that would cost more than the limit is given up as soon as it does. The stack that builds it counts
    /// with the room that it has, since its largest list is there twice before it is done.
    bool charge(std::size_t bytes, Error& error) {
        spent += bytes;
        return fits(0, error);
    }
    /// Whether the tree so far and its stack leave room for `transient` more bytes.
    bool fits(std::size_t transient, Error& error) const {
        const std::size_t stack = values.capacity() * sizeof(Json) + keys.capacity() * sizeof(std::string) +
                                  charactersCost(pending.capacity());
        if (spent + stack + transient <= costLimit) return true;
        error = boost::json::error::exception;
        return false;
    }

    /// A value, in its list or beside its key.
    static constexpr std::size_t valueCost = sizeof(Json);
    static constexpr std::size_t charactersInPlace = 15;

    std::size_t costLimit;
    std::size_t longestList;
    std::size_t longestText;
    std::size_t spent = 0;
    /// Each list and object being read, with the entries that it keeps so far.
    std::vector<Open> kept;
    /// How deep the reader is inside a list or object that is left out.
    std::size_t passedOver = 0;
    std::string pending;
    std::vector<std::string> keys;
    std::vector<Json> values;
};

}

namespace {

boost::json::parse_options readingOptions(std::size_t deepest) {
    boost::json::parse_options options;
    options.max_depth = deepest;
    // Bytes that are no UTF-8 do not make a reply unreadable: the builder replaces them.
    options.allow_invalid_utf8 = true;
    return options;
}

/// Takes every event of the parser and builds nothing: what is left out of a list is only checked to be JSON.
class Checker {
    using Error = boost::json::error_code;
    using Text = boost::json::string_view;

public:
    static constexpr std::size_t max_object_size = -1, max_array_size = -1, max_key_size = -1, max_string_size = -1;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_array_begin(Error&) { return true; }
    bool on_array_end(std::size_t, Error&) { return true; }
    bool on_object_begin(Error&) { return true; }
    bool on_object_end(std::size_t, Error&) { return true; }
    bool on_string_part(Text, std::size_t, Error&) { return true; }
    bool on_string(Text, std::size_t, Error&) { return true; }
    bool on_key_part(Text, std::size_t, Error&) { return true; }
    bool on_key(Text, std::size_t, Error&) { return true; }
    bool on_number_part(Text, Error&) { return true; }
    bool on_int64(std::int64_t, Text, Error&) { return true; }
    bool on_uint64(std::uint64_t, Text, Error&) { return true; }
    bool on_double(double, Text, Error&) { return true; }
    bool on_bool(bool, Error&) { return true; }
    bool on_null(Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }
};

/// The four hexadecimal digits of an escape `\uXXXX` at `at`, or none.
std::optional<unsigned> escapedCode(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    unsigned code = 0;
    const char* digits = text.data() + at + 2;
    const auto [end, error] = std::from_chars(digits, digits + 4, code, 16);
    return error == std::errc() && end == digits + 4 ? std::optional(code) : std::nullopt;
}

/// The text with each escape that spells half of a pair which the next escape does not complete made to spell U+FFFD,
/// as bytes that are no UTF-8 do, rather than making the whole text unreadable; none when there is no such escape.
std::optional<std::string> withLoneHalvesReplaced(std::string_view text) {
    const auto isHigh = [](std::optional<unsigned> code) { return code && *code >= 0xD800 && *code <= 0xDBFF; };
    const auto isLow = [](std::optional<unsigned> code) { return code && *code >= 0xDC00 && *code <= 0xDFFF; };
    std::optional<std::string> made;
    for (std::size_t at = text.find('\\'); at < text.size(); at = text.find('\\', at)) {
        const std::optional<unsigned> code = escapedCode(text, at);
        if (!code) {
            at += 2;  // any other escape, a backslash among them
        } else if (isHigh(code) && isLow(escapedCode(text, at + 6))) {
            at += 12;
        } else {
            if (isHigh(code) || isLow(code)) (made ? *made : made.emplace(text)).replace(at, 6, "\\ufffd");
            at += 6;
        }
    }
    return made;
}

/// Whether the rest of a list that the reading passes over, from its comma on, is more of the list's entries, no
/// deeper than the reading goes: one that is not would make the whole text no JSON, however much of it is kept.
bool isRestOfList(std::string_view text, const Builder::Span& rest) {
    // The entry kept before the comma stands in as a zero, in a list of the depth of the one that the rest ends.
    boost::json::basic_parser<Checker> parser(
        readingOptions(deepestNesting + 1 - std::min(rest.depth, deepestNesting)));
    boost::json::error_code error;
    const std::string_view entries = text.substr(rest.began, rest.closing - rest.began);
    return parser.write_some(true, "[0", 2, error) == 2 && !error &&
           parser.write_some(true, entries.data(), entries.size(), error) == entries.size() && !error &&
           parser.write_some(false, "]", 1, error) == 1 && !error;
}

}

std::size_t json::leastCost(std::string_view text, std::size_t longestList, std::size_t longestText) {
    return Builder::leastCost(text, longestList, longestText);
}

std::optional<Json> json::parseWithin(std::string_view text, std::size_t costLimit, std::size_t longestList,
                                      std::size_t* cost, std::size_t longestText) {
    if (cost) *cost = 0;
    // A copy with each lone half of a pair replaced, when there is one, costs what it holds.
    const std::optional<std::string> whole = withLoneHalvesReplaced(text);
    if (whole) text = *whole;
    const std::size_t mended = whole ? whole->size() + 1 : 0;
    if (mended > costLimit) return std::nullopt;
    costLimit -= costLimit == SIZE_MAX ? 0 : mended;
    // The entries that lists keep are copied out of the text first, so that the reader goes over what it keeps alone;
    // what is passed over is only checked to be JSON, without building anything, as the least cost is found.
    std::vector<Builder::Span> leftOut;
    const bool isWalked = costLimit != SIZE_MAX || longestList != SIZE_MAX;
    const std::size_t least = isWalked ? Builder::leastCost(text, longestList, longestText, &leftOut) : 0;
    std::size_t keptLength = text.size();
    for (const auto& rest : leftOut) keptLength -= rest.closing - rest.began;
    const std::size_t copied = leftOut.empty() ? 0 : keptLength + 1;
    if (costLimit != SIZE_MAX && least + copied > costLimit) return std::nullopt;
    if (!std::ranges::all_of(leftOut, [&](const Builder::Span& rest) { return isRestOfList(text, rest); })) {
        return std::nullopt;
    }
    std::string kept;
    if (!leftOut.empty()) {
        kept.reserve(keptLength);
        std::size_t from = 0;
        for (const auto& rest : leftOut) {
            kept.append(text.substr(from, rest.began - from));
            from = rest.closing;
        }
        kept.append(text.substr(from));
    }
    const std::string_view reading = leftOut.empty() ? text : std::string_view(kept);

    boost::json::basic_parser<Builder> parser(readingOptions(deepestNesting),
                                              costLimit == SIZE_MAX ? costLimit : costLimit - copied, longestList,
                                              longestText);
    boost::json::error_code error;
    const std::size_t used = parser.write_some(false, reading.data(), reading.size(), error);
    if (error || used != reading.size()) return std::nullopt;
    if (cost) *cost = parser.handler().cost();
    return parser.handler().takeResult();
}

std::optional<Json> Json::parse(std::string_view text) { return json::parseWithin(text, SIZE_MAX, SIZE_MAX); }

/*
 * Holds a JSON value as a kind tag plus a small payload, and an object as a sorted sequence of
 * members. Readers check the tag and fall back to shared empty values, so a chain of lookups
 * through missing parts ends in an absent value rather than an error. Writers first turn the value
 * into a list or an object, then change it in place. Each value owns its heap block: copying
 * duplicates the block, moving hands it over and leaves the source absent. Objects start as one
 * sorted block and switch to a list of pointers at the first insertion or erasure, after which
 * that list alone decides order and size.
 */
#include "engine/core/json.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <ostream>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/core/text.hpp"

namespace {

const Json& absent() {
    static const Json value;
    return value;
}

// A long text lives in one block of its own: its length, and then its characters.
char* newText(std::string_view text) {
    // The block must be freed with `::operator delete`, as `release` does. The length goes in and
    // out through memcpy, so no object of that type has to exist in the raw memory. With an
    // eight-byte length, a text of 20 characters takes 28 bytes.
    const std::size_t length = text.size();
    char* block = static_cast<char*>(::operator new(sizeof length + length));
    std::memcpy(block, &length, sizeof length);
    std::memcpy(block + sizeof length, text.data(), length);
    return block;
}

// The view points into the block, so it lasts only until the owning value is changed or destroyed.
std::string_view textIn(const char* block) {
    std::size_t length = 0;
    std::memcpy(&length, block, sizeof length);
    return {block + sizeof length, length};
}

bool isPair(const Json& item) { return item.isArray() && item.size() == 2 && item[0].isString(); }

void dumpString(std::string_view text, std::string& out) {
    out += '"';
    for (const char character : text) {
        switch (character) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(character) < ' ') {
                    out += text::format("\\u{:04x}", static_cast<int>(character));
                } else {
                    out += character;
                }
        }
    }
    out += '"';
}

}

// The 16 bytes are 14 of payload, one for the short length and one for the kind, so another field
// would break this.
static_assert(sizeof(Json) == 16, "a reply holds hundreds of thousands of values");

Json::Json() noexcept = default;
Json::Json(std::nullopt_t) noexcept {}
Json::Json(std::nullptr_t) noexcept : kind(Kind::null) {}
Json::Json(Flag flag) noexcept : kind(Kind::flag) { store(flag.value); }
Json::Json(Whole whole) noexcept : kind(Kind::whole) { store(whole.value); }
Json::Json(double number) noexcept : kind(Kind::fraction) { store(number); }
Json::Json(const char* text) : Json(std::string_view(text)) {}

Json::Json(std::string_view text) {
    if (text.size() <= longestShortText) {
        std::ranges::copy(text, payload);
        shortLength = static_cast<std::uint8_t>(text.size());
        kind = Kind::shortText;
    } else {
        store(newText(text));
        kind = Kind::text;
    }
}

Json::Json(std::string text) {
    if (text.size() <= longestShortText) {
        *this = Json(std::string_view(text));
    } else {
        store(newText(text));
        kind = Kind::text;
    }
}

Json::Json(Array items) : kind(Kind::array) { store(new Array(std::move(items))); }
Json::Json(Object members) : kind(Kind::object) { store(new Object(std::move(members))); }

// Only the three kinds that own heap memory need a deep copy; for the rest the payload bytes are
// the whole value. A new kind that holds a pointer needs a case here and in `release`.
Json::Json(const Json& other) : shortLength(other.shortLength), kind(other.kind) {
    switch (kind) {
        case Kind::text: store(newText(textIn(other.load<char*>()))); break;
        case Kind::array: store(new Array(*other.load<Array*>())); break;
        case Kind::object: store(new Object(*other.load<Object*>())); break;
        default: std::memcpy(payload, other.payload, sizeof payload);
    }
}

// Making the source absent is what transfers ownership: its destructor then finds nothing to free,
// though its payload still holds the old pointer.
Json::Json(Json&& other) noexcept : shortLength(other.shortLength), kind(std::exchange(other.kind, Kind::absent)) {
    std::memcpy(payload, other.payload, sizeof payload);
}

Json::~Json() { release(); }

// Deleting a list or an object destroys its elements, which release their own blocks in turn. The
// kind ends as absent, so a second call does nothing.
void Json::release() noexcept {
    switch (kind) {
        case Kind::text: ::operator delete(load<char*>()); break;
        case Kind::array: delete load<Array*>(); break;
        case Kind::object: delete load<Object*>(); break;
        default: break;
    }
    kind = Kind::absent;
}

Json::Json(std::initializer_list<Json> itemsOrPairs) {
    // The inner braces are built first: {"a", 1} is a list, as its items are no pairs, and {{"a",
    // 1}} then becomes an object. A list of two-element lists that start with a text is therefore
    // also read as an object; `array` avoids that. An empty initializer list passes the test too
    // and gives an object.
    if (std::ranges::all_of(itemsOrPairs, isPair)) {
        editMembers();
        // Going through `set` means that a later pair with the same key wins, and that an absent
        // value removes the key.
        for (const Json& pair : itemsOrPairs) set(pair[0].string(), pair[1]);
    } else {
        editItems().assign(itemsOrPairs);
    }
}

Json& Json::operator=(Json other) noexcept {
    // `other` is a value of its own already, even when it was taken from a part of this one.
    release();
    std::memcpy(payload, other.payload, sizeof payload);
    shortLength = other.shortLength;
    kind = std::exchange(other.kind, Kind::absent);
    return *this;
}

// Building an `Array` first picks the constructor for ready lists and so skips the test for pairs.
Json Json::array(std::initializer_list<Json> items) { return Array(items); }
Json Json::object() { return Object(); }

bool Json::isAbsent() const { return kind == Kind::absent; }
bool Json::isNull() const { return isAbsent() || kind == Kind::null; }
bool Json::isBool() const { return kind == Kind::flag; }
bool Json::isNumber() const { return kind == Kind::whole || kind == Kind::fraction; }
bool Json::isString() const { return kind == Kind::shortText || kind == Kind::text; }
bool Json::isArray() const { return kind == Kind::array; }
bool Json::isObject() const { return kind == Kind::object; }

// A short text is viewed inside the value itself, so the view must not outlive this value or a
// change to it.
std::string_view Json::text() const {
    if (kind == Kind::shortText) return {payload, shortLength};
    return kind == Kind::text ? textIn(load<char*>()) : std::string_view();
}
// The fallback of true covers every kind but a flag, so 0 and an empty text are truthy here.
bool Json::isTruthy() const { return exists() && boolean(true); }

std::optional<bool> Json::optBoolean() const {
    if (kind == Kind::flag) return load<bool>();
    return std::nullopt;
}

std::optional<double> Json::optNumber() const {
    if (kind == Kind::whole) return static_cast<double>(load<Count>());
    if (kind == Kind::fraction) return load<double>();
    if (isString()) return text::toNumber(text());
    return std::nullopt;
}

// A whole is returned as stored, without a detour through double, which cannot hold every integer
// beyond 2^53. A text is tried as a whole number first for the same reason, and only then as a
// fraction.
std::optional<Count> Json::optCount() const {
    if (kind == Kind::whole) return load<Count>();
    if (isString()) {
        if (const auto whole = text::toWhole(text())) return whole;
    }
    if (const auto fraction = optNumber()) return toCount(*fraction);
    return std::nullopt;
}

std::optional<int> Json::optInteger() const {
    // Clamps instead of wrapping: with a 32-bit int, 3000000000 reads as 2147483647.
    if (const auto whole = optCount()) return static_cast<int>(std::clamp<Count>(*whole, INT_MIN, INT_MAX));
    return std::nullopt;
}

std::optional<std::string> Json::optString() const {
    if (isString()) return std::string(text());
    if (kind == Kind::whole) return std::to_string(load<Count>());
    if (kind == Kind::fraction) return text::number(load<double>());
    return std::nullopt;
}

bool Json::boolean(bool fallback) const { return optBoolean().value_or(fallback); }
int Json::integer(int fallback) const { return optInteger().value_or(fallback); }
Count Json::count(Count fallback) const { return optCount().value_or(fallback); }
double Json::number(double fallback) const { return optNumber().value_or(fallback); }
std::string Json::string(std::string_view fallback) const { return optString().value_or(std::string(fallback)); }

const Json& Json::operator[](std::string_view key) const& {
    const Json* member = lookUp(members(), key);
    return member ? *member : absent();
}

const Json& Json::operator[](Count index) const& {
    // A value that is no list has zero items here, so every index gives the absent value.
    return index >= 0 && index < std::ssize(items()) ? items()[index] : absent();
}

const Json& Json::nth(Count position) const& {
    if (isObject()) return (*this)[std::to_string(position)];
    // Position 1 is index 0. The test comes before the subtraction, so zero and negative positions
    // never reach it.
    return position >= 1 ? (*this)[position - 1] : absent();
}

namespace {
/// A part of a temporary whole may be moved out of it; the shared absent value may not.
Json takeOut(const Json& part) { return &part == &absent() ? Json() : std::move(const_cast<Json&>(part)); }
}

// `as_const` selects the overload that returns a reference; without it the call would choose this
// one again.
Json Json::operator[](std::string_view key) && { return takeOut(std::as_const(*this)[key]); }
Json Json::operator[](Count index) && { return takeOut(std::as_const(*this)[index]); }
Json Json::nth(Count position) && { return takeOut(std::as_const(*this).nth(position)); }

// A value that is neither a list nor an object has size 0, through the empty `members`.
std::size_t Json::size() const { return isArray() ? items().size() : members().size(); }

const Json::Array& Json::items() const {
    static const Array none;
    return isArray() ? *load<Array*>() : none;
}

const Json::Object& Json::members() const {
    static const Object none;
    return isObject() ? *load<Object*>() : none;
}

std::vector<std::pair<int, const Json&>> Json::byId() const {
    // The map puts ids in numeric order, whereas members are walked in text order, where "10"
    // comes before "9". Elements of a list get ids from 1. Keys that do not read as a number are
    // skipped, and if two keys give one id, the later in key order wins.
    std::map<int, const Json*> ordered;
    for (int position = 0; const Json& item : items()) ordered[++position] = &item;
    for (const auto& [key, member] : members()) {
        if (const auto id = Json(key).optInteger()) ordered[*id] = &member;
    }
    // The entries refer to parts of this value, so they must not outlive it.
    std::vector<std::pair<int, const Json&>> entries;
    for (const auto& [id, entry] : ordered) {
        if (entry->exists()) entries.emplace_back(id, *entry);
    }
    return entries;
}

std::vector<int> Json::integers() const {
    return list([](const Json& item) { return item.integer(); });
}

std::vector<Count> Json::counts() const {
    return list([](const Json& item) { return item.count(); });
}

std::vector<double> Json::numbers() const {
    return list([](const Json& item) { return item.number(); });
}

std::vector<std::string> Json::strings() const {
    return list([](const Json& item) { return item.string(); });
}

Json& Json::set(std::string_view key, Json member) {
    // Erasing still goes through `editMembers`, so setting an absent member on a list or a number
    // leaves an empty object.
    if (member.isAbsent()) return erase(key);
    edit(key) = std::move(member);
    return *this;
}

Json& Json::erase(std::string_view key) {
    editMembers().erase(key);
    return *this;
}

Json& Json::merge(const Json& other) {
    // A null in `other` overwrites, and an absent member erases. When `other` has no members, this
    // value keeps even its kind.
    for (const auto& [key, member] : other.members()) set(key, member);
    return *this;
}

Json& Json::push(Json item) {
    editItems().push_back(std::move(item));
    return *this;
}

// A new member starts as null rather than absent, so that `dump` writes it even if the caller
// leaves it untouched. An existing member is returned as it is.
Json& Json::edit(std::string_view key) { return editMembers().try_emplace(key, nullptr).first->second; }

Json::Array& Json::editItems() {
    // The previous value is discarded here, not wrapped: pushing onto a number gives a list with
    // just the new item.
    if (!isArray()) *this = Array();
    return *load<Array*>();
}

Json::Object& Json::editMembers() {
    if (!isObject()) *this = Object();
    return *load<Object*>();
}

std::string Json::dump() const {
    std::string out;
    dumpTo(out);
    return out;
}

void Json::dumpTo(std::string& out) const {
    if (isArray()) {
        out += '[';
        for (bool isFirst = true; const Json& item : items()) {
            if (!std::exchange(isFirst, false)) out += ',';
            item.dumpTo(out);
        }
        out += ']';
    } else if (isObject()) {
        out += '{';
        for (bool isFirst = true; const auto& [key, member] : members()) {
            // Must come before the comma is written, or a skipped member would leave a stray one.
            // Absent elements of a list are not skipped but written as null, which keeps the
            // positions of the others.
            if (member.isAbsent()) continue;
            if (!std::exchange(isFirst, false)) out += ',';
            dumpString(key, out);
            out += ':';
            member.dumpTo(out);
        }
        out += '}';
    } else if (isString()) {
        dumpString(text(), out);
    } else if (isBool()) {
        out += boolean() ? "true" : "false";
    } else if (kind == Kind::whole) {
        // Written straight into the text: a reply of many rows holds hundreds of thousands of numbers.
        char digits[24];
        out.append(digits, std::to_chars(digits, std::end(digits), load<Count>()).ptr);
    } else {
        // The shortest text that reads back as the same double, so that a fraction returns to its sender exactly.
        out += isNumber() && std::isfinite(number()) ? text::format("{}", number()) : "null";
    }
}

bool operator==(const Json& left, const Json& right) {
    // The order of these tests matters: null and absent are different kinds yet equal, so they are
    // settled before kinds are compared.
    if (left.isNull() || right.isNull()) return left.isNull() && right.isNull();
    // Only a whole against a fraction is compared as doubles. Two wholes go on to the exact
    // comparison below, since large neighbours such as 2^53 and 2^53 + 1 would be equal as
    // doubles.
    if (left.isNumber() && right.isNumber() && left.kind != right.kind) return left.number() == right.number();
    if (left.isString() || right.isString()) return left.isString() && right.isString() && left.text() == right.text();
    if (left.kind != right.kind) return false;
    switch (left.kind) {
        case Json::Kind::flag: return left.load<bool>() == right.load<bool>();
        case Json::Kind::whole: return left.load<Count>() == right.load<Count>();
        case Json::Kind::fraction: return left.load<double>() == right.load<double>();
        case Json::Kind::array: return left.items() == right.items();
        case Json::Kind::object: return left.members() == right.members();
        default: return false;
    }
}

JsonObject::JsonObject(std::vector<value_type> members) {
    // Equal keys count as out of order too, so duplicates never take the short path below.
    const auto byKey = [](const value_type& left, const value_type& right) { return left.first >= right.first; };
    // A server mostly writes its keys in order, and then each member moves straight into the block.
    if (std::ranges::adjacent_find(members, byKey) == members.end()) {
        if (members.empty()) return;
        block = std::make_unique<value_type[]>(members.size());
        for (value_type& member : members) block[blockSize++] = std::move(member);
        return;
    }
    // Otherwise the positions are sorted rather than the members, so that each member moves once, and by key and then
    // by position, so that the last of the members with one key comes last. A row's few positions need no block.
    constexpr std::size_t fewMembers = 32;
    std::array<std::uint32_t, fewMembers> fewPositions;
    std::vector<std::uint32_t> manyPositions;
    if (members.size() > fewMembers) manyPositions.resize(members.size());
    const std::span<std::uint32_t> order =
        members.size() > fewMembers ? std::span(manyPositions) : std::span(fewPositions).first(members.size());
    std::iota(order.begin(), order.end(), 0);
    const auto keyAt = [&members](std::uint32_t position) { return std::string_view(members[position].first); };
    std::ranges::sort(order, [&keyAt](std::uint32_t left, std::uint32_t right) {
        return std::pair(keyAt(left), left) < std::pair(keyAt(right), right);
    });
    // For the keys b, a, b the sorted positions are 1, 0, 2. Rank 1 is superseded by rank 2, so
    // positions 1 and 2 are kept.
    const auto isSuperseded = [&](std::size_t rank) {
        return rank + 1 < order.size() && keyAt(order[rank + 1]) == keyAt(order[rank]);
    };
    std::size_t kept = 0;
    for (std::size_t rank = 0; rank < order.size(); ++rank) kept += isSuperseded(rank) ? 0 : 1;
    block = std::make_unique<value_type[]>(kept);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        // The test reads only the keys at this rank and the next, and the members moved out so far
        // have lower ranks, so both keys are still intact.
        if (!isSuperseded(rank)) block[blockSize++] = std::move(members[order[rank]]);
    }
}

// Reads through `entryAt`, so added members join the block and erased ones are left behind. The
// copy has no `order` until it is changed itself.
JsonObject::JsonObject(const JsonObject& other) : blockSize(other.size()) {
    if (blockSize == 0) return;
    block = std::make_unique<value_type[]>(blockSize);
    for (std::size_t position = 0; position < blockSize; ++position) block[position] = other.entryAt(position);
}

// The pointers in `order` stay valid because the block changes owner without moving in memory. The
// source's size must become 0, or it would report members it no longer has.
JsonObject::JsonObject(JsonObject&& other) noexcept
    : block(std::move(other.block)), blockSize(std::exchange(other.blockSize, 0)), order(std::move(other.order)) {}

// The old members leave with `other`, whose destructor knows which of them were allocated singly.
JsonObject& JsonObject::operator=(JsonObject other) noexcept {
    std::swap(block, other.block);
    std::swap(blockSize, other.blockSize);
    std::swap(order, other.order);
    return *this;
}

// Without `order` every member lies in the block, which frees itself. With it, only the members
// outside the block are deleted here; the block still exists while this body runs, so the test is
// valid.
JsonObject::~JsonObject() {
    if (!order) return;
    for (value_type* entry : *order) {
        if (!isInBlock(entry)) delete entry;
    }
}

bool JsonObject::isInBlock(const value_type* entry) const {
    // `std::less` orders pointers into unrelated allocations consistently, which a plain `<` does
    // not promise.
    const std::less<const value_type*> before;
    return block && !before(entry, block.get()) && before(entry, block.get() + blockSize);
}

// Once the list exists, positions refer to it and no longer to slots of the block, so members must
// be reached through `entryAt`. The extra place is for the insertion that usually follows.
std::vector<JsonObject::value_type*>& JsonObject::ordered() {
    if (!order) {
        order = std::make_unique<std::vector<value_type*>>();
        order->reserve(blockSize + 1);
        for (std::size_t position = 0; position < blockSize; ++position) order->push_back(&block[position]);
    }
    return *order;
}

// Keeps the answer within `low` to `high`. For d among a, c, e: c is less, so low becomes 2; e is
// not, so high becomes 2, and d belongs at position 2. The result is `size()` when all keys are
// less.
std::size_t JsonObject::lowerBound(std::string_view key) const {
    std::size_t low = 0, high = size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (std::string_view(entryAt(middle).first) < key) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

std::size_t JsonObject::positionOf(std::string_view key) const {
    const std::size_t position = lowerBound(key);
    return position < size() && entryAt(position).first == key ? position : size();
}

Json& JsonObject::at(std::string_view key) {
    const std::size_t position = positionOf(key);
    if (position == size()) throw std::out_of_range("no such member");
    return entryAt(position).second;
}

std::pair<JsonObject::iterator, bool> JsonObject::try_emplace(std::string_view key, Json value) {
    const std::size_t position = lowerBound(key);
    if (position < size() && entryAt(position).first == key) return {{this, position}, false};
    // The member is built before the list is touched, and the smart pointer owns it until the
    // insertion has succeeded; if that throws, nothing leaks. After the release, the destructor or
    // `erase` deletes it.
    auto entry = std::make_unique<value_type>(std::string(key), std::move(value));
    std::vector<value_type*>& entries = ordered();
    // Only pointers shift, so references to members hold. Iterators are mere positions, though:
    // one at or after this place now points to the member before its old one.
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(position), entry.get());
    entry.release();
    return {{this, position}, true};
}

std::pair<JsonObject::iterator, bool> JsonObject::insert_or_assign(std::string_view key, Json value) {
    // Adds the key with an absent value first, because a value passed along would be lost if the
    // key existed.
    auto [where, isNew] = try_emplace(key);
    where->second = std::move(value);
    return {where, isNew};
}

std::size_t JsonObject::erase(std::string_view key) {
    const std::size_t position = positionOf(key);
    if (position == size()) return 0;
    erase(const_iterator(this, position));
    return 1;
}

// `where` must point at a member, not at the end. The following members move down by one, so the
// returned iterator, at the same position, is the next member.
JsonObject::iterator JsonObject::erase(const_iterator where) {
    std::vector<value_type*>& entries = ordered();
    const auto slot = entries.begin() + static_cast<std::ptrdiff_t>(where.position);
    value_type* entry = *slot;
    entries.erase(slot);
    // A slot of the block cannot be freed alone, so it is overwritten with an empty pair, which
    // drops its key and value at once.
    if (isInBlock(entry)) {
        *entry = {};
    } else {
        delete entry;
    }
    return {this, where.position};
}

// Both sides are sorted by key, so comparing position by position is enough, whichever way each
// one stores its members. An absent member still counts towards the size.
bool operator==(const JsonObject& left, const JsonObject& right) {
    if (left.size() != right.size()) return false;
    for (std::size_t position = 0; position < left.size(); ++position) {
        if (left.entryAt(position) != right.entryAt(position)) return false;
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const Json& json) { return out << json.dump(); }

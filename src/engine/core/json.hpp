// JSON values for the wire, for files, and for blocks that are kept as they came.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/core/basics.hpp"

/// Reading never throws: what is missing reads as absent, `[]` and `{}` are both empty, a number may come as text,
/// and a wrong type gives the fallback.
///
///     Json command = {{"cmd", "Mall.Buy"}, {"ids", {3, 4}}};   // a list of {"key", value} pairs is an object
///     command.set("num", 2);
///     const Count num = command["num"].count();
///
/// Copy with `=` or parentheses: like a vector, `Json{other}` is a list that holds `other`.
class JsonObject;

class Json {
public:
    using Array = std::vector<Json>;
    /// Walks its members in the order of their keys, as a map does.
    using Object = JsonObject;

    /// Absent. An object leaves an absent member out, whereas it keeps an explicit `nullptr` as null.
    Json() noexcept;
    Json(std::nullopt_t) noexcept;
    Json(std::nullptr_t) noexcept;
    Json(double number) noexcept;
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);
    Json(std::initializer_list<Json> itemsOrPairs);
    template <std::same_as<bool> T>
    Json(T flag) noexcept : Json(Flag{flag}) {}
    template <class T>
    requires((std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>)  //
        Json(T whole)
    noexcept : Json(Whole{static_cast<Count>(whole)}) {}
    template <class T>
    Json(const std::optional<T>& maybe) : Json(maybe ? Json(*maybe) : Json()) {}
    template <class T>
    Json(const std::vector<T>& items) : Json(Array(items.begin(), items.end())) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// A list, even when it is empty or looks like pairs.
    static Json array(std::initializer_list<Json> items = {});
    static Json object();

    /// Nothing for a text that is not JSON or is nested too deeply.
    static std::optional<Json> parse(std::string_view text);
    std::string dump() const;

    /// Absent or null.
    bool isNull() const;
    /// Neither absent nor null: 0, "" and false all exist.
    bool exists() const { return !isNull(); }
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;
    /// Exists and is not `false`.
    bool isTruthy() const;

    bool boolean(bool fallback = false) const;
    int integer(int fallback = 0) const;
    Count count(Count fallback = 0) const;
    double number(double fallback = 0) const;
    /// A number reads as its text.
    std::string string(std::string_view fallback = {}) const;
    template <class Enum>
    requires std::is_enum_v<Enum> Enum as(Enum fallback)
    const { return static_cast<Enum>(integer(static_cast<int>(fallback))); }

    std::optional<bool> optBoolean() const;
    std::optional<int> optInteger() const;
    std::optional<Count> optCount() const;
    std::optional<double> optNumber() const;
    std::optional<std::string> optString() const;

    const Json& operator[](std::string_view key) const&;
    /// Counts from 0.
    const Json& operator[](Count index) const&;
    /// The element at a position that counts from 1, or the member with that number as its key: the servers send
    /// tables by id in either form.
    const Json& nth(Count position) const&;
    /// On a temporary these give the part itself, so that a range-for over `reply()["list"]` outlives the whole.
    Json operator[](std::string_view key) &&;
    Json operator[](Count index) &&;
    Json nth(Count position) &&;
    bool has(std::string_view key) const { return (*this)[key].exists(); }

    /// The number of elements or members.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    /// Empty for what is not a list. A range-for over the value itself walks these.
    const Array& items() const;
    Array::const_iterator begin() const { return items().begin(); }
    Array::const_iterator end() const { return items().end(); }
    /// Empty for what is not an object.
    const Object& members() const;
    /// The existing entries of a table by id in either form (see `nth`), in rising order.
    std::vector<std::pair<int, const Json&>> byId() const;

    /// The elements of a list, each through a reader: `body["tiers"].list(readTier)`, `ids.list(&Json::optCount)`.
    template <class Reader>
    auto list(Reader read) const {
        std::vector<std::decay_t<std::invoke_result_t<Reader&, const Json&>>> result;
        for (const Json& item : items()) result.push_back(std::invoke(read, item));
        return result;
    }
    std::vector<int> integers() const;
    std::vector<Count> counts() const;
    std::vector<double> numbers() const;
    std::vector<std::string> strings() const;

    // Writing turns a value of another kind into an object or a list first.

    /// An absent value erases the member.
    Json& set(std::string_view key, Json value);
    Json& erase(std::string_view key);
    /// Sets every member of `other`.
    Json& merge(const Json& other);
    Json& push(Json item);
    /// The member itself, for changing in place; made null when it is missing.
    Json& edit(std::string_view key);
    Array& editItems();
    Object& editMembers();

    /// 1 equals 1.0 and absent equals null, but 1 does not equal "1".
    friend bool operator==(const Json& left, const Json& right);

    /// The longest text that a value holds without a block of its own.
    static constexpr std::size_t longestShortText = 14;

private:
    struct Flag {
        bool value;
    };
    struct Whole {
        Count value;
    };
    explicit Json(Flag flag) noexcept;
    explicit Json(Whole whole) noexcept;
    bool isAbsent() const;
    std::string_view text() const;
    void dumpTo(std::string& out) const;
    void release() noexcept;

    // A reply holds hundreds of thousands of values, so a value takes 16 bytes: a text of up to 14 bytes is kept in
    // place, and a longer one, a list or an object lives on the heap behind a pointer.
    enum class Kind : std::uint8_t { absent, null, flag, whole, fraction, shortText, text, array, object };

    template <class T>
    T load() const {
        T held;
        std::memcpy(&held, payload, sizeof held);
        return held;
    }
    template <class T>
    void store(T held) {
        std::memcpy(payload, &held, sizeof held);
    }

    alignas(8) char payload[longestShortText];
    std::uint8_t shortLength = 0;
    Kind kind = Kind::absent;
};

/// The members of an object in the order of their keys. A parsed object keeps them in one block, found by binary
/// search; a member added later has a block of its own, and a list of them all in order is made once one is added or
/// erased. A member stays where it is, so that, as in a map, a reference to it lasts until it is erased.
class JsonObject {
public:
    using key_type = std::string;
    using mapped_type = Json;
    using value_type = std::pair<std::string, Json>;

    template <bool isConst>
    class Walker {
    public:
        using iterator_concept = std::bidirectional_iterator_tag;
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = JsonObject::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<isConst, const value_type&, value_type&>;
        using pointer = std::conditional_t<isConst, const value_type*, value_type*>;
        using Owner = std::conditional_t<isConst, const JsonObject*, JsonObject*>;

        Walker() = default;
        Walker(Owner owner, std::size_t position) : owner(owner), position(position) {}
        operator Walker<true>() const requires(!isConst) { return {owner, position}; }

        reference operator*() const { return owner->entryAt(position); }
        pointer operator->() const { return &owner->entryAt(position); }
        Walker& operator++() {
            ++position;
            return *this;
        }
        Walker operator++(int) { return {owner, position++}; }
        Walker& operator--() {
            --position;
            return *this;
        }
        Walker operator--(int) { return {owner, position--}; }
        friend bool operator==(const Walker&, const Walker&) = default;

    private:
        friend JsonObject;
        Owner owner = nullptr;
        std::size_t position = 0;
    };
    using iterator = Walker<false>;
    using const_iterator = Walker<true>;

    JsonObject() = default;
    /// From members in any order, of which the last of two with one key wins.
    explicit JsonObject(std::vector<value_type> members);
    /// A copy keeps its members in one block.
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(JsonObject other) noexcept;
    ~JsonObject();

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    std::size_t size() const { return order ? order->size() : blockSize; }
    bool empty() const { return size() == 0; }

    iterator find(std::string_view key) { return {this, positionOf(key)}; }
    const_iterator find(std::string_view key) const { return {this, positionOf(key)}; }
    bool contains(std::string_view key) const { return positionOf(key) != size(); }
    Json& at(std::string_view key);
    const Json& at(std::string_view key) const { return const_cast<JsonObject&>(*this).at(key); }
    Json& operator[](std::string_view key) { return try_emplace(key).first->second; }

    /// Adds the member unless the key is there already, and says where it is and whether it is new.
    std::pair<iterator, bool> try_emplace(std::string_view key, Json value = {});
    std::pair<iterator, bool> emplace(std::string_view key, Json value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert_or_assign(std::string_view key, Json value);

    std::size_t erase(std::string_view key);
    iterator erase(const_iterator position);
    /// Erases the members for which `erases(member)` holds, and says how many.
    template <class Predicate>
    std::size_t eraseIf(Predicate erases) {
        std::size_t erased = 0;
        for (std::size_t position = size(); position-- > 0;) {
            if (erases(std::as_const(entryAt(position)))) {
                erase(const_iterator(this, position));
                ++erased;
            }
        }
        return erased;
    }
    void clear() { *this = JsonObject(); }

    friend bool operator==(const JsonObject& left, const JsonObject& right);

private:
    value_type& entryAt(std::size_t position) { return order ? *(*order)[position] : block[position]; }
    const value_type& entryAt(std::size_t position) const { return const_cast<JsonObject&>(*this).entryAt(position); }
    /// The first position whose key is not less than `key`.
    std::size_t lowerBound(std::string_view key) const;
    /// The member's position, or `size()`.
    std::size_t positionOf(std::string_view key) const;
    bool isInBlock(const value_type* entry) const;
    std::vector<value_type*>& ordered();

    // A member erased from the block is left there, emptied, until the block goes.
    std::unique_ptr<value_type[]> block;
    std::size_t blockSize = 0;
    std::unique_ptr<std::vector<value_type*>> order;
};

std::ostream& operator<<(std::ostream& out, const Json& json);

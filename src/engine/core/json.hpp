// JSON values for the wire, for files, and for blocks that are kept as they came.
#pragma once

#include <concepts>
#include <initializer_list>
#include <map>
#include <variant>

#include "engine/core/basics.hpp"

/// Reading never throws: what is missing reads as absent, `[]` and `{}` are both empty, a number may come as text,
/// and a wrong type gives the fallback.
///
///     Json command = {{"cmd", "Mall.Buy"}, {"ids", {3, 4}}};   // a list of {"key", value} pairs is an object
///     command.set("num", 2);
///     const Count num = command["num"].count();
///
/// Copy with `=` or parentheses: like a vector, `Json{other}` is a list that holds `other`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;

    /// Absent. An object leaves an absent member out, whereas it keeps an explicit `nullptr` as null.
    Json() noexcept;
    Json(std::nullopt_t) noexcept;
    Json(std::nullptr_t) noexcept;
    Json(double number) noexcept;
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text) noexcept;
    Json(Array items) noexcept;
    Json(Object members) noexcept;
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
    void dumpTo(std::string& out) const;

    std::variant<std::monostate, std::nullptr_t, bool, Count, double, std::string, Array, Object> value;
};

std::ostream& operator<<(std::ostream& out, const Json& json);

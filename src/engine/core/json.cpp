#include "engine/core/json.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <utility>

#include "engine/core/text.hpp"

namespace {

const Json& absent() {
    static const Json value;
    return value;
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

Json::Json() noexcept = default;
Json::Json(std::nullopt_t) noexcept {}
Json::Json(std::nullptr_t) noexcept : value(nullptr) {}
Json::Json(Flag flag) noexcept : value(flag.value) {}
Json::Json(Whole whole) noexcept : value(whole.value) {}
Json::Json(double number) noexcept : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) noexcept : value(std::move(text)) {}
Json::Json(Array items) noexcept : value(std::in_place_type<Array>, std::move(items)) {}
Json::Json(Object members) noexcept : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(std::initializer_list<Json> itemsOrPairs) {
    if (std::ranges::all_of(itemsOrPairs, isPair)) {
        editMembers();
        for (const Json& pair : itemsOrPairs) set(pair[0].string(), pair[1]);
    } else {
        editItems().assign(itemsOrPairs);
    }
}

Json& Json::operator=(Json other) noexcept {
    value = std::move(other.value);
    return *this;
}

Json Json::array(std::initializer_list<Json> items) { return Array(items); }
Json Json::object() { return Object(); }

bool Json::isAbsent() const { return std::holds_alternative<std::monostate>(value); }
bool Json::isNull() const { return isAbsent() || std::holds_alternative<std::nullptr_t>(value); }
bool Json::isBool() const { return std::holds_alternative<bool>(value); }
bool Json::isNumber() const { return std::holds_alternative<Count>(value) || std::holds_alternative<double>(value); }
bool Json::isString() const { return std::holds_alternative<std::string>(value); }
bool Json::isArray() const { return std::holds_alternative<Array>(value); }
bool Json::isObject() const { return std::holds_alternative<Object>(value); }
bool Json::isTruthy() const { return exists() && boolean(true); }

std::optional<bool> Json::optBoolean() const {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return std::nullopt;
}

std::optional<double> Json::optNumber() const {
    if (const auto* whole = std::get_if<Count>(&value)) return static_cast<double>(*whole);
    if (const auto* fraction = std::get_if<double>(&value)) return *fraction;
    if (const auto* digits = std::get_if<std::string>(&value)) return text::toNumber(*digits);
    return std::nullopt;
}

std::optional<Count> Json::optCount() const {
    if (const auto* whole = std::get_if<Count>(&value)) return *whole;
    if (const auto* digits = std::get_if<std::string>(&value)) {
        if (const auto whole = text::toWhole(*digits)) return whole;
    }
    if (const auto fraction = optNumber()) return toCount(*fraction);
    return std::nullopt;
}

std::optional<int> Json::optInteger() const {
    if (const auto whole = optCount()) return static_cast<int>(std::clamp<Count>(*whole, INT_MIN, INT_MAX));
    return std::nullopt;
}

std::optional<std::string> Json::optString() const {
    if (const auto* characters = std::get_if<std::string>(&value)) return *characters;
    if (const auto* whole = std::get_if<Count>(&value)) return std::to_string(*whole);
    if (const auto* fraction = std::get_if<double>(&value)) return text::number(*fraction);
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
    return index >= 0 && index < std::ssize(items()) ? items()[index] : absent();
}

const Json& Json::nth(Count position) const& {
    if (isObject()) return (*this)[std::to_string(position)];
    return position >= 1 ? (*this)[position - 1] : absent();
}

namespace {
/// A part of a temporary whole may be moved out of it; the shared absent value may not.
Json takeOut(const Json& part) { return &part == &absent() ? Json() : std::move(const_cast<Json&>(part)); }
}

Json Json::operator[](std::string_view key) && { return takeOut(std::as_const(*this)[key]); }
Json Json::operator[](Count index) && { return takeOut(std::as_const(*this)[index]); }
Json Json::nth(Count position) && { return takeOut(std::as_const(*this).nth(position)); }

std::size_t Json::size() const { return isArray() ? items().size() : members().size(); }

const Json::Array& Json::items() const {
    static const Array none;
    return isArray() ? std::get<Array>(value) : none;
}

const Json::Object& Json::members() const {
    static const Object none;
    return isObject() ? std::get<Object>(value) : none;
}

std::vector<std::pair<int, const Json&>> Json::byId() const {
    std::map<int, const Json*> ordered;
    for (int position = 0; const Json& item : items()) ordered[++position] = &item;
    for (const auto& [key, member] : members()) {
        if (const auto id = Json(key).optInteger()) ordered[*id] = &member;
    }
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
    if (member.isAbsent()) return erase(key);
    edit(key) = std::move(member);
    return *this;
}

Json& Json::erase(std::string_view key) {
    editMembers().erase(std::string(key));
    return *this;
}

Json& Json::merge(const Json& other) {
    for (const auto& [key, member] : other.members()) set(key, member);
    return *this;
}

Json& Json::push(Json item) {
    editItems().push_back(std::move(item));
    return *this;
}

Json& Json::edit(std::string_view key) { return editMembers().try_emplace(std::string(key), nullptr).first->second; }
Json::Array& Json::editItems() { return isArray() ? std::get<Array>(value) : value.emplace<Array>(); }
Json::Object& Json::editMembers() { return isObject() ? std::get<Object>(value) : value.emplace<Object>(); }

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
            if (member.isAbsent()) continue;
            if (!std::exchange(isFirst, false)) out += ',';
            dumpString(key, out);
            out += ':';
            member.dumpTo(out);
        }
        out += '}';
    } else if (isString()) {
        dumpString(std::get<std::string>(value), out);
    } else if (isBool()) {
        out += boolean() ? "true" : "false";
    } else if (std::holds_alternative<Count>(value)) {
        out += string();
    } else {
        // The shortest text that reads back as the same double, so that a fraction returns to its sender exactly.
        out += isNumber() && std::isfinite(number()) ? text::format("{}", number()) : "null";
    }
}

bool operator==(const Json& left, const Json& right) {
    if (left.isNull() || right.isNull()) return left.isNull() && right.isNull();
    if (left.isNumber() && right.isNumber() && left.value.index() != right.value.index()) {
        return left.number() == right.number();
    }
    return left.value == right.value;
}

std::ostream& operator<<(std::ostream& out, const Json& json) { return out << json.dump(); }

/*
 * Looks up the stored reply to a command and writes out its shorthands. A lookup goes through the
 * candidate modules in turn, and the first that holds the command has its entry expanded over that
 * module's file. The expansion walks the JSON recursively, carrying the current row number and the
 * trail of open paths. Both change only in copies handed down, so nothing has to be restored on
 * the way back.
 */
#include "engine/core/storedReplies.hpp"

#include <ranges>
#include <stdexcept>

#include "engine/core/dataModules.hpp"
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"

namespace storedReplies {
namespace {

constexpr std::string_view folder = "fakeData";
constexpr std::string_view sharedSamples = "fakeData/shared/samples";
constexpr char sampleMark = '#';

/// Absent when there is no such module.
const Json& fileOf(std::string_view module) {
    // Static, because the caller gets a reference that must outlive this call.
    static const Json none;
    const std::string wanted = text::lower(text::cat(folder, "/", module));
    for (const std::string& name : dataModules::namesIn(folder)) {
        if (text::lower(name) == wanted) return dataModule(name);
    }
    return none;
}

[[noreturn]] void fail(std::string_view what, std::string_view where) {
    throw std::runtime_error(text::cat("stored reply: ", what, " ", where));
}

/// "$i", "$i+99", "$i*10" or "$i*10-5".
Count evaluate(std::string_view formula, Count row) {
    std::string_view terms = formula.substr(std::string_view("$i").size());
    std::optional<Count> factor = 1, offset = 0;
    // "$i*10-5" splits at its last sign into offset -5 and "*10", so row 3 gives 25.
    if (const std::size_t sign = terms.find_last_of("+-"); sign != std::string_view::npos) {
        offset = text::toWhole(terms.substr(terms[sign] == '+' ? sign + 1 : sign));
        terms = terms.substr(0, sign);
    }
    // With no terms left, as in "$i+99", the factor stays 1; a rest without the asterisk, as in
    // "$ix", is refused.
    if (!terms.empty()) factor = terms.starts_with('*') ? text::toWhole(terms.substr(1)) : std::nullopt;
    if (!factor || !offset) fail("cannot read", formula);
    return row * *factor + *offset;
}

/// Writes out the shorthands of one file, inside one repeated row or outside any.
class Expander {
public:
    explicit Expander(const Json& file) : file(file) {}

    Json expand(const Json& value) const {
        if (value.isString()) return expandText(value.string());
        if (value.isArray()) return expandList(value);
        // A column replaces the whole object, so this comes before the test for a record, which
        // would refuse "$each" as misplaced.
        if (value.has("$each")) return expandColumn(value["$each"]);
        return value.isObject() ? expandRecord(value) : value;
    }

    Json resolve(std::string_view path) const {
        const std::vector<std::string> steps = text::split(path, "/");
        // The first step alone picks the source: an entry of the module's own hides a shared
        // sample of the same name.
        const Json& source = file.has(steps.front()) ? file : dataModule(sharedSamples);
        Json value = following(path).descend(source, steps);
        if (value.isNull()) fail("nothing at", path);
        return value;
    }

private:
    // The trail goes along with the copy, so a loop of "$same" is noticed from inside a row too.
    Expander inRow(Count number) const {
        Expander inner = *this;
        inner.row = number;
        return inner;
    }

    Expander following(std::string_view path) const {
        // Without this check two entries that name each other would recurse without end. The
        // trail's views stay valid because each path's text lives until the resolve call that
        // added it returns.
        if (holds(trail, path)) fail("$same leads back to", path);
        Expander inner = *this;
        inner.trail.push_back(path);
        return inner;
    }

    /// Expands as late as it can, so that a value may name another part of its own entry.
    Json descend(const Json& source, const std::vector<std::string>& steps) const {
        Json value = source;
        for (const std::string& step : steps) {
            // A list is expanded before it is indexed, since a "$repeat" in it shifts the
            // positions. A record is expanded only when it lacks the key, which "$same" may bring
            // in.
            if (value.isArray() || !value.has(step)) value = expand(value);
            value = value.isArray() ? value[text::toWhole(step).value_or(-1)] : value[step];
        }
        return expand(value);
    }

    Json expandText(const std::string& words) const {
        // Such a text is a formula as a whole and becomes a number, while "{i}" inside other words
        // leaves a text.
        if (words.starts_with("$i")) return evaluate(words, row);
        return text::replaceAll(words, "{i}", text::cat(row));
    }

    /// A null leaves the field out of its row.
    Json expandColumn(const Json& column) const {
        // The row's number picks the value, not its place in the repeat: one that starts from 3
        // needs at least three values. Row 0, outside any repeat, fails here.
        if (row < 1 || row > std::ssize(column.items())) fail("a row has no value in", column.dump());
        return column.nth(row).exists() ? expand(column.nth(row)) : Json();
    }

    Json expandList(const Json& list) const {
        Json result = Json::array();
        for (const Json& element : list) {
            if (!element.has("$repeat")) {
                result.push(expand(element));
                continue;
            }
            // From 3 with a "$repeat" of 2 gives rows 3 and 4. The count is expanded under the
            // outer row, so it may itself be a formula.
            const Count first = element["from"].count(1);
            for (const Count number : std::views::iota(first, first + expand(element["$repeat"]).count())) {
                result.push(inRow(number).expand(element["row"]));
            }
        }
        return result;
    }

    Json expandRecord(const Json& record) const {
        // The order matters: the base comes first, then "$without" takes keys from it, then the
        // record's own members are set. A key that is both removed and written here therefore
        // stays, with the value written here.
        Json result = record.has("$same") ? resolve(record["$same"].string()) : Json::object();
        for (const std::string& key : record["$without"].strings()) result.erase(key);
        for (const auto& [key, member] : record.members()) {
            if (key == "$same" || key == "$without") continue;
            if (key.starts_with('$')) fail("misplaced", key);
            result.set(key, expand(member));
        }
        return result;
    }

    const Json& file;
    // 0 outside any repeated row.
    Count row = 0;
    std::vector<std::string_view> trail;  ///< the paths that are being resolved, outermost first
};

}

std::vector<std::string> modulesFor(std::string_view cmd) {
    std::vector modules{text::lower(legacyModule)};
    // "Beast.Enter" asks the legacy module and then "beast"; a command without a dot asks the
    // legacy module alone.
    if (const std::size_t dot = cmd.find('.'); dot != std::string_view::npos) {
        modules.push_back(text::lower(cmd.substr(0, dot)));
    }
    return modules;
}

std::optional<StoredReply> findIn(std::string_view module, std::string_view cmd) {
    const Json& file = fileOf(module);
    if (cmd.starts_with(sampleMark) || !file.has(cmd)) return std::nullopt;
    Json envelope = Expander(file).expand(file[cmd]);
    // Read before the erase below takes the field out of the envelope.
    const Millis responseTime = envelope["responseTime"].number();
    return StoredReply{std::move(envelope.erase("responseTime")), responseTime};
}

std::optional<StoredReply> find(std::string_view cmd) {
    for (const std::string& module : modulesFor(cmd)) {
        if (auto reply = findIn(module, cmd)) return reply;
    }
    return std::nullopt;
}

Json sample(std::string_view module, std::string_view path) { return Expander(fileOf(module)).resolve(path); }

// A command that two modules hold is listed twice.
std::vector<std::string> commands() {
    std::vector<std::string> names;
    for (const std::string& module : dataModules::namesIn(folder)) {
        for (const auto& [key, entry] : dataModule(module).members()) {
            if (!key.starts_with(sampleMark)) names.push_back(key);
        }
    }
    return names;
}

}

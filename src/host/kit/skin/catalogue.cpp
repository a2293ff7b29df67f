/*
 * Turns the descriptions of the art files into a list of entries, and answers a path with the look
 * of the entry that fits it best. Each `add` puts entries at the end of one flat list and notes
 * their places under their folder's pattern, so the order of the calls matters: between equals,
 * the later entry wins. `find` matches the folder first, then the names within it, ranks what fits
 * by exactness, and fills in size, caption and seed. `examples` goes the other way and spells out
 * paths from the patterns.
 */
#include "host/kit/skin/catalogue.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/text.hpp"

namespace skin {
namespace {

constexpr std::string_view assetsFolder = "assets/";
/// The lengths of the stand-ins' clips, which `spineMod` reads.
constexpr std::string_view skeletonsKey = "skeletons";

using Captures = std::vector<std::string_view>;

/// The number that a text starts with, and the count of its digits.
std::pair<unsigned, std::size_t> leadingNumber(std::string_view text) {
    unsigned number = 0;
    // Without a digit at the start, the number stays 0 and the count is 0, so callers tell "no
    // number" from a written 0 by the count. Signs and spaces are not skipped. "12_a" gives 12 and
    // 2.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    return {number, static_cast<std::size_t>(result.ptr - text.data())};
}

/// "*" stands for any text and "{1-68}" for a number in that range; both are captured.
bool matches(std::string_view pattern, std::string_view text, Captures& captures) {
    while (!pattern.empty() && !text.empty() && pattern[0] == text[0]) {
        pattern.remove_prefix(1);
        text.remove_prefix(1);
    }
    // A pattern that is used up fits only if the text is too. The return also keeps `pattern[0]`
    // below from reading an empty view.
    if (pattern.empty()) return text.empty();

    // Captures one piece of the text and tries the rest. A failed try takes its capture back, so
    // the list holds just the pieces of the match that succeeds, in the order of the pattern.
    // After a success they stay, and the caller has to clear them.
    const auto matchesAfter = [&](std::size_t patternLength, std::size_t textLength) {
        captures.push_back(text.substr(0, textLength));
        if (matches(pattern.substr(patternLength), text.substr(textLength), captures)) return true;
        captures.pop_back();
        return false;
    };
    if (pattern[0] == '*') {
        // The shortest piece is tried first, and it may be empty: "*_*" splits "a_b_c" into "a"
        // and "b_c".
        for (std::size_t length = 0; length <= text.size(); ++length)
            if (matchesAfter(1, length)) return true;
    } else if (const std::size_t end = pattern[0] == '{' ? pattern.find('}') : pattern.npos; end != pattern.npos) {
        // The number takes every digit that stands there. For "{1-68}" and "12_a", low is 1, high
        // is 68, the number is 12 and "12" is captured; "{1-6}" does not fit "12" by taking the 1
        // alone. Leading zeros stay in the capture but don't count in the comparison.
        const unsigned low = leadingNumber(pattern.substr(1)).first;
        const unsigned high = leadingNumber(pattern.substr(pattern.find('-') + 1)).first;
        const auto [number, digits] = leadingNumber(text);
        return digits > 0 && number >= low && number <= high && matchesAfter(end + 1, digits);
    }
    return false;
}

/// Plain characters count double, so that a range beats "*" and loses to a number written out.
std::size_t exactnessOf(std::string_view pattern) {
    std::size_t exactness = 0;
    bool isInRange = false;
    // For one place, "a5" scores 4, "a{1-9}" scores 3 and "a*" scores 2. The flag is set before
    // the count and cleared after it, so both braces belong to the range and add no plain
    // character.
    for (const char character : pattern) {
        if (character == '{') exactness += 1;
        isInRange = isInRange || character == '{';
        if (!isInRange && character != '*') exactness += 2;
        isInRange = isInRange && character != '}';
    }
    return exactness;
}

std::optional<Size> readSize(std::string_view word) {
    const auto sides = text::split(word, "x");
    // Anything but two numbers around one "x" is no size, and `readLook` then takes the word for a
    // hue or the caption.
    if (sides.size() != 2) return std::nullopt;
    const auto width = text::toNumber(sides[0]);
    const auto height = text::toNumber(sides[1]);
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

/// "kind[:variant] [WxH] [#hue] [caption]"
Look readLook(std::string_view description) {
    const auto words = text::split(description, " ");
    const auto kind = text::split(words.front(), ":");
    Look look{.kind = kind.front(), .variant = kind.size() > 1 ? kind[1] : ""};
    // The optional words are taken from the front, each only in its turn. "button:round 120x40
    // #red Go now" gives the size, then the hue, then the caption "Go now"; a size written after
    // the hue would become part of the caption. An unknown hue name is still used up and leaves
    // the hue unset.
    auto word = words.begin() + 1;
    if (const auto size = word != words.end() ? readSize(*word) : std::nullopt) {
        look.size = *size;
        ++word;
    }
    if (word != words.end() && word->starts_with('#')) look.hue = hueNamed(word++->substr(1));
    look.caption = text::join({word, words.end()}, " ");
    return look;
}

std::pair<std::string_view, std::string_view> splitAtLast(std::string_view text, char mark) {
    const std::size_t place = text.rfind(mark);
    // Without the mark the whole text is the second part. So a bare file name has an empty folder,
    // and a file without a dot has an empty name.
    if (place == text.npos) return {{}, text};
    return {text.substr(0, place), text.substr(place + 1)};
}

/// Pictures named by an id share a seed, so that a minister's head and his figure are the same man.
unsigned seedOf(std::string_view name) {
    // Just the leading digits make the start: "12" gives 12 in whatever folder, and "7a" gives 7 *
    // 31 + 97 = 314. A long name wraps around, which is well defined for unsigned numbers.
    auto [seed, digits] = leadingNumber(name);
    for (const char character : name.substr(digits)) seed = seed * 31 + static_cast<unsigned char>(character);
    return seed;
}

/// Adds to `paths` every instance of the pattern that follows `start`.
void addInstances(std::string_view pattern, const std::string& start, std::vector<std::string>& paths) {
    const std::size_t special = pattern.find_first_of("*{");
    const std::size_t end = special != pattern.npos && pattern[special] == '{' ? pattern.find('}', special) : special;
    // Nothing is left to fill in, or a brace is never closed: the rest goes into the path as it
    // stands.
    if (end == pattern.npos) {
        paths.push_back(text::cat(start, pattern));
        return;
    }
    const std::string before = text::cat(start, pattern.substr(0, special));
    if (pattern[special] == '*') return addInstances(pattern.substr(special + 1), before + '1', paths);
    const unsigned low = leadingNumber(pattern.substr(special + 1)).first;
    const unsigned high = leadingNumber(pattern.substr(pattern.find('-', special) + 1)).first;
    // Each number goes on with the rest of the pattern, so ranges multiply: "{1-3}_{1-2}" gives
    // six paths.
    for (unsigned number = low; number <= high; ++number)
        addInstances(pattern.substr(end + 1), text::cat(before, number), paths);
}

}

void Catalogue::add(const Json& file) {
    for (const auto& [key, value] : file.members()) {
        if (key == skeletonsKey) continue;
        // Folders are kept without "assets/" and without a slash at the end, the form in which
        // `find` cuts them out of a path. "assets/ui/" and "ui" therefore name the same folder.
        std::string_view place = key;
        if (place.starts_with(assetsFolder)) place.remove_prefix(assetsFolder.size());
        if (place.ends_with('/')) place.remove_suffix(1);
        // A text as value means that the key is a whole path, whose last part is the name.
        if (value.isString()) add(splitAtLast(place, '/').first, splitAtLast(place, '/').second, value.string());
        for (const auto& [names, description] : value.members()) add(place, names, description.string());
    }
}

void Catalogue::add(std::string_view folder, std::string_view names, const std::string& description) {
    auto known = std::ranges::find(folders, folder, &Folder::pattern);
    if (known == folders.end()) known = folders.insert(known, {.pattern = std::string(folder)});
    for (const std::string& name : text::split(names, "|")) {
        // The entry's place is noted just before it is added, while the size of the list is still
        // its index. Indexes stay right when the list grows and moves, which pointers would not.
        // Names joined by "|" become separate entries with the same look.
        known->entries.push_back(entries.size());
        entries.push_back({.name = name,
                           .namesExtension = text::contains(name, "."),
                           .exactness = exactnessOf(folder) + exactnessOf(name),
                           .look = readLook(description)});
    }
}

std::optional<Look> Catalogue::find(std::string_view path) const {
    // Short forms are rewritten to a full path and searched again. The new path starts with
    // "assets/" and has a slash, so this happens only once.
    if (!text::contains(path, "/")) return find(text::cat(assetsFolder, "root/", path));
    if (path.starts_with("sdks/")) return find(text::cat(assetsFolder, path));
    if (!path.starts_with(assetsFolder)) return std::nullopt;
    const auto [folder, file] = splitAtLast(path.substr(assetsFolder.size()), '/');
    const auto [name, extension] = splitAtLast(file, '.');
    if (extension != "png" && extension != "jpg") return std::nullopt;

    std::vector<std::pair<const Entry*, Captures>> fitting;
    Captures tried;
    for (const Folder& group : folders) {
        const bool fits = matches(group.pattern, folder, tried);
        // What a folder's pattern captures is dropped, so "$1" in a caption means the first
        // capture of the name.
        tried.clear();
        if (!fits) continue;
        for (const std::size_t index : group.entries) {
            const Entry& entry = entries[index];
            if (name.empty() && entry.name != file) continue;  // a path built from a missing id fits no pattern
            // An entry without a dot is compared with the name alone, and so fits both the png and
            // the jpg.
            if (matches(entry.name, entry.namesExtension ? file : name, tried)) fitting.emplace_back(&entry, tried);
            tried.clear();
        }
    }
    if (fitting.empty()) return std::nullopt;
    // Fitting entries were gathered folder by folder, so their addresses first restore the order
    // in which they were added. Reversed, the latest comes first, and the stable sort keeps that
    // among equals. Entries 3 and 9 with exactness 10 and entry 5 with 14 end up as 5, 9, 3.
    std::ranges::sort(fitting, std::less(), [](const auto& match) { return match.first; });
    // Of two equally exact entries, the later file's holds.
    std::ranges::reverse(fitting);
    std::ranges::stable_sort(fitting, std::greater(), [](const auto& match) { return match.first->exactness; });

    const auto& [best, captures] = fitting.front();
    Look look = best->look;
    // The best entry comes first, so its own size holds if it has one; after it the most exact
    // entry of the same kind with a size decides.
    for (const auto& [entry, unused] : fitting)
        if (look.size == Size{} && entry->look.kind == look.kind) look.size = entry->look.size;
    // The caption "Rank $1" of an entry "rank_{1-9}" becomes "Rank 4" for "rank_4". The captures
    // are views into the path, and are copied into the caption here.
    for (std::size_t index = 0; index < captures.size(); ++index)
        look.caption = text::replaceAll(look.caption, text::cat("$", index + 1), captures[index]);
    look.seed = seedOf(name);
    return look;
}

std::vector<Catalogue::Example> Catalogue::examples() const {
    std::vector<Example> examples;
    for (const Folder& group : folders)
        for (const std::size_t index : group.entries) {
            const Entry& entry = entries[index];
            const std::string pattern = text::cat(group.pattern, "/", entry.name);
            std::vector<std::string> paths;
            // An entry that names no extension gets ".png", since `find` turns down a path without
            // one.
            addInstances(text::cat(pattern, entry.namesExtension ? "" : ".png"), std::string(assetsFolder), paths);
            for (std::string& path : paths) examples.push_back({pattern, std::move(path)});
        }
    return examples;
}

}

/*
 * Loads the descriptors of texture atlases, keeps them, and answers look-ups of their frames by
 * name. A request enters through `SheetInfo::find`, which builds the module path, reads the
 * descriptor on the first request for that path and stores the outcome in `descriptors`, even when
 * nothing was found. The constructor ties each name to its frame and then hands the named frames
 * to the display sheet. `getFrames` picks names with a small backtracking matcher for patterns in
 * the style of Lua.
 */
#include "host/kit/sheetInfo.hpp"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/platform/folders.hpp"

namespace {

/// By data module; nothing for an atlas that does not exist.
using Descriptors = std::map<std::string, std::optional<SheetInfo>>;
ModuleState<Descriptors> descriptors{"host.kit.sheets", Until::restart};

std::string folderPath(SheetInfo::Folder folder) {
    if (folder == SheetInfo::Folder::scene) return "sheets/";
    return folder == SheetInfo::Folder::sprite ? "sheets/sprite/" : "sheets/other/";
}

/// A data module, or else a file that came with the art.
Json readDescriptor(const std::string& module) {
    // A shipped module wins over a file with the same name. Content that does not parse becomes a
    // default `Json`, which `find` takes to mean that there is no atlas.
    if (dataModules::isShipped(module)) return dataModule(module);
    const auto file = folders::pathForFile(module + ".json", Directory::resource);
    const auto content = file ? files::read(*file) : std::nullopt;
    return Json::parse(content.value_or("")).value_or(Json());
}

display::Frame readFrame(const Json& row) {
    return {.area = {row["x"].number(), row["y"].number(), row["width"].number(), row["height"].number()},
            .fullSize = {row["sourceWidth"].number(), row["sourceHeight"].number()},
            .offset = {row["sourceX"].number(), row["sourceY"].number()}};
}

/// A class of characters such as "%d"; an upper-case letter takes the others. Nothing for a mark after "%".
std::optional<bool> fitsClass(char letter, unsigned char character) {
    const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    std::optional<bool> fits;
    switch (lower) {
        case 'a': fits = std::isalpha(character) != 0; break;
        case 'd': fits = std::isdigit(character) != 0; break;
        case 'l': fits = std::islower(character) != 0; break;
        case 'u': fits = std::isupper(character) != 0; break;
        case 'w': fits = std::isalnum(character) != 0; break;
        case 'x': fits = std::isxdigit(character) != 0; break;
        case 's': fits = std::isspace(character) != 0; break;
        case 'p': fits = std::ispunct(character) != 0; break;
        default: return std::nullopt;
    }
    // A letter that differs from its lower-case form was upper case, so the answer is turned
    // round: "%D" rejects '7' and accepts 'x'.
    return lower == letter ? *fits : !*fits;
}

/// `item` is one character, "." or a "%" pair.
bool fits(std::string_view item, char character) {
    if (item.size() == 2) {
        if (const auto inClass = fitsClass(item[1], static_cast<unsigned char>(character))) return *inClass;
    }
    // A pair that names no class is compared by its second character, so "%." fits only a real
    // dot.
    return item == "." || item.back() == character;
}

bool startsWithPattern(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return true;
    if (pattern == "$") return name.empty();
    const std::string_view item = pattern.substr(0, pattern[0] == '%' ? 2 : 1);
    pattern.remove_prefix(item.size());
    const char repetition = pattern.empty() ? '\0' : pattern[0];
    const bool mayRepeat = repetition == '*' || repetition == '-' || repetition == '+';
    const bool mayLack = repetition == '*' || repetition == '-' || repetition == '?';
    if (mayRepeat || mayLack) pattern.remove_prefix(1);

    // The shortest run is tried first, and the loop then takes one more character each time the
    // rest fails. For "%d+a" on "12a", the rest "a" fails against "2a", the loop takes the "2",
    // and "a" then fits.
    if (mayLack && startsWithPattern(name, pattern)) return true;
    while (!name.empty() && fits(item, name[0])) {
        name.remove_prefix(1);
        if (startsWithPattern(name, pattern)) return true;
        if (!mayRepeat) break;
    }
    return false;
}

bool holdsPattern(std::string_view name, std::string_view pattern) {
    if (pattern.starts_with('^')) return startsWithPattern(name, pattern.substr(1));
    // The end of the name counts as a start too, so a pattern that needs no character, such as
    // "$", can still match there.
    for (std::size_t start = 0; start <= name.size(); ++start)
        if (startsWithPattern(name.substr(start), pattern)) return true;
    return false;
}

}

SheetInfo::SheetInfo(Folder folder, const std::string& atlas, const Json& descriptor)
    : textureFullName(descriptor["textureFullName"].optString()),
      sheet{descriptor["sheet"]["frames"].list(readFrame), descriptor["sheet"]["sheetContentWidth"].integer(),
            descriptor["sheet"]["sheetContentHeight"].integer()} {
    // A position without a frame is skipped, so the index holds only positions that exist. When
    // two names share a position, both are indexed and the frame keeps the name visited last.
    for (const auto& [name, position] : descriptor["frameIndex"].members()) {
        display::Frame* frame = nth(sheet.frames, position.integer());
        if (!frame) continue;
        frame->name = name;
        frameIndex[name] = position.integer();
    }
    // This has to follow the loop, because the sheet is made from the frames with their names
    // filled in.
    drawable =
        display::newSheet("assets/" + folderPath(folder) + textureFullName.value_or(atlas + ".png"), sheet.frames);
}

const SheetInfo* SheetInfo::find(Folder folder, const std::string& atlas) {
    // A new entry starts as nothing and an existing one is left alone, so a failed read is
    // remembered and not tried again.
    const auto [place, isNew] = descriptors->try_emplace("assets2/" + folderPath(folder) + atlas);
    auto& [module, info] = *place;
    if (const Json descriptor = isNew ? readDescriptor(module) : Json(); descriptor.exists())
        info.emplace(folder, atlas, descriptor);
    // The pointer leads into a map entry, which does not move when other atlases are added.
    return info ? &*info : nullptr;
}

std::optional<int> SheetInfo::getFrameIndex(const std::string& name) const {
    const int* position = lookUp(frameIndex, name);
    return position ? std::optional(*position) : std::nullopt;
}

std::vector<std::optional<int>> SheetInfo::getFrameIndexs(const std::vector<std::string>& names) const {
    std::vector<std::optional<int>> positions;
    for (const std::string& name : names) positions.push_back(getFrameIndex(name));
    return positions;
}

std::map<int, int> SheetInfo::getFrames(std::string_view pattern) const {
    std::map<int, int> positions;
    for (const auto& [name, position] : frameIndex) {
        const std::size_t firstDigit = name.find_first_of("0123456789");
        // The number is read from the first digit up to the next other character, so "walk_07b"
        // gives 7. If two names give the same number, the later one in name order wins: "a_1"
        // replaces "a_01".
        if (firstDigit != name.npos && holdsPattern(name, pattern)) positions[std::atoi(&name[firstDigit])] = position;
    }
    return positions;
}

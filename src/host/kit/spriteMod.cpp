/*
 * Plays sheets of frames by name. `createSprite` asks `reelOf` for a reel, which `loadReel` makes
 * on the first request, from the sprite atlas when its picture file exists and otherwise from
 * plain numbered frames. The reel is then kept and serves later sprites of that name. Its order
 * becomes the main sequence, and `dice` gets six more, one for each face.
 */
#include "host/kit/spriteMod.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/moduleState.hpp"
#include "host/kit/sheetInfo.hpp"

namespace spriteMod {
namespace {

constexpr int standInFrames = 12;
constexpr std::string_view digits = "0123456789";
constexpr Millis usualRunTime = 800;
constexpr std::array diceFaces{"one", "two", "three", "four", "five", "six"};

/// A sheet, and its frames in the order of playing.
struct Reel {
    display::Sheet sheet;
    std::vector<int> order;
};
ModuleState<std::map<std::string, Reel>> reels{"host.kit.spriteMod", Until::restart};

// Digits are read as whole numbers, so `a2` sorts before `a10`; a name like `run3_12` yields 3 and
// 12.
std::vector<long> numbersIn(std::string_view name) {
    std::vector<long> numbers;
    for (std::size_t start = name.find_first_of(digits); start != name.npos;
         start = name.find_first_of(digits, start)) {
        const std::size_t end = std::min(name.find_first_not_of(digits, start), name.size());
        numbers.push_back(std::strtol(std::string(name.substr(start, end - start)).c_str(), nullptr, 10));
        start = end;
    }
    return numbers;
}

/// Frames named by one number each play in the order of their numbers. Where names hold two numbers, share one or
/// hold none, every named frame plays, ordered by the numbers in its name and then by its place in the atlas.
std::vector<int> playingOrder(const SheetInfo& atlas) {
    std::vector<int> order;
    const std::map<int, int> numbered = atlas.getFrames();
    // Equal sizes mean that each frame has a number to itself. The map then already runs in
    // ascending order, and its positions count from 1.
    if (numbered.size() == atlas.getSheet().frames.size()) {
        for (const auto& [number, position] : numbered) order.push_back(position - 1);
        return order;
    }
    std::vector<std::pair<std::vector<long>, int>> keyed;
    for (int index = 0; const display::Frame& frame : atlas.getSheet().frames) {
        if (!frame.name.empty()) keyed.emplace_back(numbersIn(frame.name), index);
        ++index;
    }
    std::ranges::sort(keyed);
    for (const auto& [numbers, index] : keyed) order.push_back(index);
    return order;
}

Reel loadReel(const std::string& name) {
    Reel reel;
    const SheetInfo* atlas = SheetInfo::find(SheetInfo::Folder::sprite, name);
    if (atlas && display::hasPictureFile(atlas->imageSheet()->path)) {
        reel.sheet = atlas->imageSheet();
        reel.order = playingOrder(*atlas);
        return reel;
    }
    std::vector<display::Frame> frames;
    for (int index = 0; index < (name == "dice" ? std::ssize(diceFaces) : standInFrames); ++index) {
        frames.push_back({.name = std::to_string(index + 1)});
        reel.order.push_back(index);
    }
    reel.sheet = display::newSheet("assets/sprite/" + name, std::move(frames));
    return reel;
}

const Reel& reelOf(const std::string& name) {
    // Checked first, because the argument of `emplace` would load the reel even for a name already
    // there. A map keeps its entries in place, so the reference returned outlives later
    // insertions.
    if (!reels->contains(name)) reels->emplace(name, loadReel(name));
    return reels->at(name);
}

}

Sprite createSprite(Group parent, const SpriteOptions& options) {
    const Reel& reel = reelOf(options.sprName);
    // Endless play would never reach the end that removal or `onComplete` waits for, so such a
    // sprite runs once unless `loopCount` says otherwise.
    const bool isMeantToEnd = options.autoRemove || options.onComplete;
    const SpriteSequence whole{.frames = reel.order,
                               .time = options.time.value_or(usualRunTime),
                               .loopCount = options.loopCount.value_or(isMeantToEnd ? 1 : 0)};
    const Sprite sprite = display::newSprite(parent, reel.sheet, {whole});

    // A throw tumbles through all the faces and comes to rest on its own.
    for (std::size_t face = 0; options.sprName == "dice" && face < diceFaces.size(); ++face) {
        SpriteSequence roll{diceFaces[face], reel.order, whole.time, 1};
        roll.frames.push_back(reel.sheet->indexOf(std::to_string(face + 1)));
        sprite.addSequence(std::move(roll));
    }
    return sprite.setSequence(options.strIndex).setAutoRemove(options.autoRemove).onComplete(options.onComplete);
}

}

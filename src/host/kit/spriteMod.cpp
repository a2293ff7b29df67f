#include "host/kit/spriteMod.hpp"

#include <array>

#include "engine/core/moduleState.hpp"
#include "host/kit/sheetInfo.hpp"

namespace spriteMod {
namespace {

constexpr int standInFrames = 12;
constexpr Millis usualRunTime = 800;
constexpr std::array diceFaces{"one", "two", "three", "four", "five", "six"};

/// A sheet, and its frames in the order of playing.
struct Reel {
    display::Sheet sheet;
    std::vector<int> order;
};
ModuleState<std::map<std::string, Reel>> reels{"host.kit.spriteMod", Until::restart};

Reel loadReel(const std::string& name) {
    Reel reel;
    const SheetInfo* atlas = SheetInfo::find(SheetInfo::Folder::sprite, name);
    if (atlas && display::hasPictureFile(atlas->imageSheet()->path)) {
        reel.sheet = atlas->imageSheet();
        for (const auto& [number, position] : atlas->getFrames()) reel.order.push_back(position - 1);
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
    if (!reels->contains(name)) reels->emplace(name, loadReel(name));
    return reels->at(name);
}

}

Sprite createSprite(Group parent, const SpriteOptions& options) {
    const Reel& reel = reelOf(options.sprName);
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

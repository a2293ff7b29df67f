// The descriptor of a texture atlas: where each frame lies, and by which name.
#pragma once

#include <map>

#include "engine/core/json.hpp"
#include "engine/display/picture.hpp"

/// Positions count from 1.
class SheetInfo {
public:
    /// Which of the folders under `assets2/sheets/` holds the descriptor. The texture lies in the same folder
    /// under `assets/sheets/`.
    enum class Folder { scene, sprite, other };

    struct FrameTable {
        std::vector<display::Frame> frames;
        int sheetContentWidth = 0;
        int sheetContentHeight = 0;
    };

    SheetInfo(Folder folder, const std::string& atlas, const Json& descriptor);
    /// Null when there is no such atlas. A descriptor is read once and lasts until a restart.
    static const SheetInfo* find(Folder folder, const std::string& atlas);

    const FrameTable& getSheet() const { return sheet; }
    std::optional<int> getFrameIndex(const std::string& name) const;
    std::vector<std::optional<int>> getFrameIndexs(const std::vector<std::string>& names) const;
    /// For every name in which the pattern occurs, its first number and its position. In a pattern "." is any
    /// character, "%d" a digit (so "%a", "%w" ... a class, and "%D" what is not a digit) and "%" before a mark that
    /// mark; "*", "+", "-" and "?" repeat.
    std::map<int, int> getFrames(std::string_view pattern = {}) const;
    const std::optional<std::string>& getTextureFullName() const { return textureFullName; }

    /// For drawing; its frames count from 0.
    const display::Sheet& imageSheet() const { return drawable; }

private:
    std::optional<std::string> textureFullName;
    FrameTable sheet;
    std::map<std::string, int> frameIndex;
    display::Sheet drawable;
};

// A map of hexagonal cells: its geometry, the brush that paints it, and its file in the documents directory.
#pragma once

#include "engine/core/json.hpp"
#include "scenes/commonMapTool/config/cfg.hpp"

namespace commonMapTool {

/// `posX` grows to the right and `posY` upwards; each row lies half a cell to the right of the one below.
struct Position {
    int posX = 0;
    int posY = 0;

    auto operator<=>(const Position&) const = default;
};

/// The terrain id of no cell.
inline constexpr int eraser = 0;

struct Cell {
    int id = eraser;
    Json record{};  ///< as it was loaded, so that keys unknown to the editor survive
};

struct Mark {
    Position position;
    int buildingId = 0;
    Json record{};  ///< as for a cell
};

struct Stroke {
    Position position;
    int id = eraser;
};

class Model {
public:
    explicit Model(Config config = getConfig()) : config(std::move(config)) {}

    /// The cell under a point of the map layer. Halfway between two cells it is the lower one.
    Position pixelToPos(Point point) const;
    Point posToPixel(Position position, double scale = 1) const;

    /// Selecting the selected brush puts it down.
    void actionSelectBrush(int id);
    /// Nothing without a brush.
    std::optional<Stroke> actionBrushing(Point point);

    /// Writes an empty map, unless one of that name exists. False for a name that is no plain file name, or when the
    /// file cannot be written.
    bool createMap(const std::string& mapName);
    /// False for a name that is no plain file name. A map that cannot be read loads empty.
    bool actionLoadMap(const std::string& mapName);
    void actionLoadMapByMapData(const Json& cells);
    /// False when the file cannot be written.
    bool actionSaveMap() const;

    /// The names of the saved maps.
    static std::vector<std::string> getMapConfigList();
    /// Where the picture of the current map belongs, in the documents directory.
    std::string getGenerationImgName() const;

    const Config config;
    std::optional<int> selectBrushId;
    std::map<Position, Cell> mapData;
    /// The extra tool's.
    std::vector<Mark> extraData;

private:
    /// A new map is written without a word of success.
    bool saveMapToJson(bool isCreate) const;
    std::string mapFile() const;

    std::string currentName;
};

}

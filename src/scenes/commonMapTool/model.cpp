/*
 * Holds the map being edited and converts between cells and points, and between memory and file.
 * `createMap` and `actionLoadMap` set `currentName`, on which every later path depends, so one of
 * them must come before a save. Strokes go into `mapData` by cell, and `saveMapToJson` writes
 * cells and marks together.
 */
#include "scenes/commonMapTool/model.hpp"

#include <cmath>

#include "engine/core/text.hpp"
#include "host/bridge/fileHandle.hpp"
#include "lib/func/prompt.hpp"

namespace commonMapTool {
namespace {

constexpr std::string_view mapFolder = "scenes/commonMapTool/config/mapConfig";
constexpr std::string_view mapExtension = ".json";

// The name becomes part of a path, so a separator in it would lead to another folder.
bool isPlainName(std::string_view name) { return !name.empty() && name.find_first_of("/\\") == name.npos; }

/// The whole number of steps nearest to a distance; a half goes down.
int nearestStep(double distance, double step) {
    // Rounding down also holds left of zero: with a step of 10, 25 gives 2, 26 gives 3 and -5
    // gives -1. The step must be above zero.
    const double below = std::floor(distance / step);
    return static_cast<int>(distance - below * step > step / 2 ? below + 1 : below);
}

Position readPosition(const Json& record) { return {record["posX"].integer(), record["posY"].integer()}; }

Json toJson(Position position) { return {{"posX", position.posX}, {"posY", position.posY}}; }

Mark readMark(const Json& record) { return {readPosition(record), record["buildingId"].integer(), record}; }

Json loadMapToJson(const std::string& path) {
    const std::optional<std::string> content = fileHandle::readFile(path);
    if (!content) func::prompt("路径不存在");
    // A missing file and text that does not parse both give an empty value; only the first is
    // reported.
    return Json::parse(content.value_or("")).value_or(Json());
}

}

Position Model::pixelToPos(Point point) const {
    // The row comes first, as the column's shift depends on it. With cells of 100 by 80, the point
    // (150,-80) is in row 1; less the shift of 50 that leaves 100, so column 1. `posToPixel` leads
    // from (1,1) back to the same point.
    const int posY = nearestStep(-point.y, config.hexagonHeight);
    return {nearestStep(point.x - posY * config.hexagonWidth / 2, config.hexagonWidth), posY};
}

Point Model::posToPixel(Position position, double scale) const {
    const double width = config.hexagonWidth * scale, height = config.hexagonHeight * scale;
    return {position.posY * width / 2 + position.posX * width, -height * position.posY};
}

void Model::actionSelectBrush(int id) { selectBrushId = selectBrushId == id ? std::nullopt : std::optional(id); }

std::optional<Stroke> Model::actionBrushing(Point point) {
    if (!selectBrushId) return std::nullopt;
    const Stroke stroke{pixelToPos(point), *selectBrushId};
    // Erasing removes the entry, so it is neither saved nor counted. Painting sets just the id and
    // keeps the record that a loaded cell brought along.
    if (stroke.id == eraser)
        mapData.erase(stroke.position);
    else
        mapData[stroke.position].id = stroke.id;
    return stroke;
}

bool Model::createMap(const std::string& mapName) {
    if (!isPlainName(mapName)) return false;
    mapData.clear();
    currentName = mapName;
    // The name must be set by now, as `mapFile` uses it. A file that exists is left as it is and
    // counts as success.
    return fileHandle::isFileExist(mapFile()) || saveMapToJson(true);
}

bool Model::actionLoadMap(const std::string& mapName) {
    if (!isPlainName(mapName)) return false;
    currentName = mapName;
    const Json map = loadMapToJson(mapFile());
    actionLoadMapByMapData(map["mapData"]);
    extraData = map["extraData"].list(readMark);
    return true;
}

void Model::actionLoadMapByMapData(const Json& cells) {
    mapData.clear();
    for (const Json& record : cells) mapData[readPosition(record)] = {record["id"].integer(), record};
}

bool Model::actionSaveMap() const { return saveMapToJson(false); }

bool Model::saveMapToJson(bool isCreate) const {
    Json cells = Json::array(), marks = Json::array();
    // Starts from the loaded record and lays the present position and id over it, so foreign keys
    // survive and edited values win. The map is ordered by position, so the same cells are written
    // in the same order.
    for (const auto& [position, cell] : mapData)
        cells.push(Json(cell.record).merge(toJson(position)).set("id", cell.id));
    for (const Mark& mark : extraData)
        marks.push(Json(mark.record).merge(toJson(mark.position)).set("buildingId", mark.buildingId));
    const bool isWritten = fileHandle::writeFile({mapFile(), {{"mapData", cells}, {"extraData", marks}}});
    if (!isWritten)
        func::prompt("保存失败");
    else if (!isCreate)
        func::prompt("保存成功");
    return isWritten;
}

std::vector<std::string> Model::getMapConfigList() {
    const files::Path folder = folders::root(Directory::documents) / mapFolder;
    std::vector<std::string> names;
    for (const std::string& entry : files::list(folder)) {
        // Pictures of maps lie in the same folder as .jpg, and the extension keeps them out of the
        // list.
        if (entry.ends_with(mapExtension) && files::isFile(folder / entry))
            names.push_back(entry.substr(0, entry.size() - mapExtension.size()));
    }
    return names;
}

std::string Model::mapFile() const { return text::cat(mapFolder, "/", currentName, mapExtension); }

std::string Model::getGenerationImgName() const { return text::cat(mapFolder, "/", currentName, ".jpg"); }

}

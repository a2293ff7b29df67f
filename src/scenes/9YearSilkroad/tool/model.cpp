/*
 * Holds the cells in a map ordered by id and converts that map to JSON and back. Edits change
 * memory alone; the file is touched by a load or a save. Results go to the listener passed in. A
 * refused change of id, or a removal without an id, returns without calling it, so a caller can
 * update its display inside the listener.
 */
#include "scenes/9YearSilkroad/tool/model.hpp"

#include "engine/core/files.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/folders.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"

namespace silkRoad::tool {

void Model::actionNewGrid(Fn<void(int id)> listener) {
    // With ids 1, 2 and 4 in use this gives 3, so the id of a removed cell is handed out again.
    int id = 1;
    while (mapData.contains(id)) ++id;
    mapData[id] = {};
    func::tryCall(listener, id);
}

void Model::actionRemoveGrid(std::optional<int> id, Fn<void()> listener) {
    if (!id) return;
    mapData.erase(*id);
    func::tryCall(listener);
}

void Model::actionSetGridPos(int id, double x, double y, Fn<void()> listener) {
    // An unknown id stores nothing, yet the listener still runs.
    if (const auto found = mapData.find(id); found != mapData.end()) found->second = {x, y, id};
    func::tryCall(listener);
}

void Model::actionChangeId(int curId, int changeId, Fn<void()> listener) {
    if (curId == changeId) return;
    if (mapData.contains(changeId)) {
        func::prompt(text::cat("id:", changeId, "已存在"));
        return;
    }
    const auto found = mapData.find(curId);
    if (found == mapData.end() || changeId < 1) return;
    // The copy has to come before the erase, which ends `found`. It carries the old `index` along
    // until the cell is next placed.
    mapData[changeId] = found->second;
    mapData.erase(curId);
    func::tryCall(listener);
}

Json Model::toDocument(const std::map<int, GridPos>& cells) {
    // Keys are unique and sorted, so a first id of 1 and a last id equal to the size rule out a
    // gap: 1, 2, 3 makes an array, 1, 2, 4 an object. Ids 0 and 2 show why the first id is tested
    // too.
    const bool isArray = !cells.empty() && cells.begin()->first == 1 && cells.rbegin()->first == std::ssize(cells);
    Json document = isArray ? Json::array() : Json::object();
    for (const auto& [id, cell] : cells) {
        const Json record = {{"x", cell.x}, {"y", cell.y}, {"index", cell.index}};
        if (isArray)
            document.push(record);
        else
            document.set(std::to_string(id), record);
    }
    return document;
}

std::map<int, GridPos> Model::fromDocument(const Json& document) {
    std::map<int, GridPos> cells;
    for (const auto& [id, record] : document.byId()) {
        if (!record.isObject() || id < 1) continue;
        // The record's own `index` is not read, so it stays 0 here.
        cells[id] = {.x = record["x"].number(), .y = record["y"].number()};
    }
    return cells;
}

bool Model::saveMapToJson(std::string_view path, const Json& data, Saved* outcome) {
    const auto tell = [outcome](Saved what) {
        if (outcome) *outcome = what;
        return what == Saved::saved;
    };
    const std::optional<files::Path> file = folders::pathForFile(path, Directory::resource);
    if (!file || !files::isFile(*file)) {
        func::prompt("路径不存在");
        return tell(Saved::missing);
    }
    if (!files::write(*file, data.dump())) return tell(Saved::failed);
    func::prompt("保存成功");
    return tell(Saved::saved);
}

std::optional<Json> Model::loadMapToJson(std::string_view path) {
    const std::optional<files::Path> file = folders::pathForFile(path, Directory::resource);
    if (!file || !files::isFile(*file)) {
        func::prompt("路径不存在");
        return Json::object();
    }
    return Json::parse(files::read(*file).value_or(""));
}

void Model::actionSaveMap(Fn<void(Saved outcome)> listener) {
    Saved outcome = Saved::failed;
    saveMapToJson(mapConfigPath, toDocument(mapData), &outcome);
    func::tryCall(listener, outcome);
}

void Model::actionLoadMap(Fn<void()> listener) {
    mapData = fromDocument(loadMapToJson(mapConfigPath).value_or(Json::object()));
    func::tryCall(listener);
}

}

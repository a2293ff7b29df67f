// The editor's cells by id, and the layout file they are read from and saved to.
#pragma once

#include <map>

#include "engine/core/json.hpp"
#include "scenes/9YearSilkroad/tool/action.hpp"

namespace silkRoad::tool {

/// In the resource directory, which is the installation.
inline constexpr std::string_view mapConfigPath = "src/scenes/9YearSilkroad/config/mapConfig.json";

/// What became of a save: a missing file still lets the editor leave, a file that could not be written does not.
enum class Saved { saved, missing, failed };

class Model {
public:
    void init() { mapData.clear(); }
    /// The lowest positive id not in use.
    void actionNewGrid(Fn<void(int id)> listener);
    void actionRemoveGrid(std::optional<int> id, Fn<void()> listener);
    void actionSetGridPos(int id, double x, double y, Fn<void()> listener);
    /// Toasts and changes nothing when `changeId` is in use.
    void actionChangeId(int curId, int changeId, Fn<void()> listener);
    /// Calls back whatever became of the save.
    void actionSaveMap(Fn<void(Saved outcome)> listener);
    void actionLoadMap(Fn<void()> listener);

    /// Only a file that is there is replaced; false, and no toast of success, when it cannot be written.
    static bool saveMapToJson(std::string_view path, const Json& data, Saved* outcome = nullptr);
    /// An empty table when there is no such file; nothing when it cannot be decoded.
    static std::optional<Json> loadMapToJson(std::string_view path);
    /// An array when the ids run from 1 without gaps, else an object by the decimal ids.
    static Json toDocument(const std::map<int, GridPos>& cells);
    static std::map<int, GridPos> fromDocument(const Json& document);

    std::map<int, GridPos> mapData;
};

}

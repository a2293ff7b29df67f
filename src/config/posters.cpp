#include "config/posters.hpp"

#include "config/rows.hpp"
#include "engine/core/dataModules.hpp"

namespace posters {

std::vector<std::string> posterBgCfg(int style) { return dataModule("config/posterBgCfg").nth(style).strings(); }

std::optional<FigurePlace> posterPostionCfg(int group, int figureId) {
    const Json& row = dataModule("config/posterPostionCfg").nth(group).nth(figureId);
    if (row.isNull()) return std::nullopt;
    return FigurePlace{configRows::readPoint(row), row["scale"].number(1)};
}

}

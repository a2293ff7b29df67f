#include "host/tools/developerTools.hpp"

#include "engine/display/text.hpp"
#include "host/bridge/fileHandle.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"

namespace developerTools {

bool isPresent(std::string_view tool) { return fileHandle::isDirExist(tool, Directory::resource); }

void start(std::string_view tool) {
    const Group corner = globalDebugGroup();
    if (corner.child(tool)) return;
    const double y = screenH() - EX_B() - 26 * corner.numChildren();
    display::newText(corner, tool, 20).setStroke(Color::black(), 2).anchor(0, 1).at(4, y).setName(tool);
}

bool startIfPresent(std::string_view tool) {
    if (isPresent(tool)) start(tool);
    return isPresent(tool);
}

}

bool imgResourceDebug::isAbleToUse() { return rt->imgResourceDebugSwitch; }
void imgResourceDebug::init() { developerTools::start("imgResourceDebug"); }

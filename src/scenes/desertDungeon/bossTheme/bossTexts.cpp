/*
 * Builds the picture paths of boss boxes from the server's icon ids; without an id, an open box
 * gives "box1_open.png" in the boss folder.
 */
#include "scenes/desertDungeon/bossTheme/bossTexts.hpp"

#include "engine/core/text.hpp"

namespace desertDungeon::boss {

int getClientBoxIconId(const Json& serverBoxIconId) {
    if (!serverBoxIconId.exists()) return 1;
    return component::getClientBoxIconId(static_cast<int>(serverBoxIconId.count()));
}

std::string boxPicture(const Json& serverBoxIconId, bool isOpen) {
    return text::cat(bossFolder, "box", getClientBoxIconId(serverBoxIconId), isOpen ? "_open.png" : ".png");
}

}

/*
 * Picks the list of tips at the context's number in the data, on each call.
 */
#include "config/loadTextCfg.hpp"

#include "engine/core/dataModules.hpp"

namespace loadTextCfg {

std::vector<std::string> getStr(Context index) {
    return dataModule("config/loadTextCfg")["tText"].nth(static_cast<int>(index)).strings();
}

}

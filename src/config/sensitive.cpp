#include "config/sensitive.hpp"

#include "engine/core/dataModules.hpp"

namespace sensitive {

std::vector<std::string> wordSensitive() { return dataModule("config/sensitive")["wordSensitive"].strings(); }

}

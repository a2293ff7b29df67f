// A list of sensitive words. What players type is screened by the server's own list: see `func::checkAuditWord`.
#pragma once

#include "engine/core/basics.hpp"

namespace sensitive {

std::vector<std::string> wordSensitive();

}

// The pictures of the festivals in "data/server/festivals.json", painted on request.
#pragma once

#include "engine/core/json.hpp"

namespace server {

/// The painter of each of a festival's PNG files, by the name that the client looks up.
std::map<std::string, Fn<std::string()>> festivalPictures(const Json& festival, const Json& stages);

}

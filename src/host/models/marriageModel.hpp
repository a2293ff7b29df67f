// The one request of the marriage hall that the client itself needs.
#pragma once

#include "engine/core/json.hpp"

namespace marriageModel {

/// Calls back with the details of any player's prince, on success only.
void request_viewPrinceDetail(const std::string& id, Fn<void(const Json& details)> funcCallBack);

}

// The SDK's own road to the account service, which has several addresses and uses one at a time.
#pragma once

#include "engine/core/json.hpp"

namespace sdkNetModule {

/// The address prefixes of the account service: the setting "accountUrls".
std::vector<std::string> urlList();
/// Moves on to the next address, and from the last to the first.
void switchThirdPartUrl();

/// Posts the enciphered fields to one operation of the service. The reply is absent when none came.
void post(std::string_view operation, const Json& fields, Fn<void(const Json& reply)> onReply);

}

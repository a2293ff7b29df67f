// How the client names the device and the account to the servers.
#pragma once

#include <string>

namespace globalFunction {

/// The first answer holds for as long as the process lives.
const std::string& getDeviceId();
/// The user id for a request that is sent before there is a role; empty when nobody has logged in.
std::string getAccountName();
bool isCanUploadAccount();

}

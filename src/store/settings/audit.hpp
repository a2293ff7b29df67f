// What must not appear in texts while the app is under review.
#pragma once

#include <string>
#include <vector>

namespace gSetting {

/// Regular expressions (ECMAScript syntax, case counts): one for web addresses, then plain words.
const std::vector<std::string>& tAuditFilterStr();

}  // namespace gSetting

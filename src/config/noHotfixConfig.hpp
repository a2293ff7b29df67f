// The styles of the login screen. The patch view needs them before anything can be patched, so they are no data module.
#pragma once

#include <optional>
#include <string>

namespace noHotfixConfig {

struct LoginStyle {
    std::string_view name;
    std::string_view version;
    std::string_view strIdx;
    std::string_view path;
    int bitIndex = 0;
    std::optional<double> bgAnchorY;

    std::string backgroundPath() const { return "assets/unpack/bg/login_bg/" + std::string(strIdx) + ".jpg"; }
};

/// Keys count from 1; an unknown one gives the first style.
const LoginStyle& loginStyleCfg(int key);

}

#include "config/noHotfixConfig.hpp"

#include "engine/core/basics.hpp"

const noHotfixConfig::LoginStyle& noHotfixConfig::loginStyleCfg(int key) {
    static constexpr LoginStyle styles[] = {
        {"岁岁灯火", "6.20", "firework", "assets/unpack/other/skin/suisuidenghuo.png", 1, 1},
        {"春和景明", "8.20", "play_chess", "assets/unpack/other/skin/chunhejingming.png", 2},
        {"盛世敦煌", "8.70", "dunhuang", "assets/unpack/other/skin/shengshidunhuang.png", 4},
        {"十年欢庆", "9.0", "tenth_celebration", "assets/unpack/other/skin/shinianhuanqing.png", 8},
    };
    const LoginStyle* style = nth(styles, key);
    return style ? *style : styles[0];
}

// Steps that the tests of the account layers share.
#pragma once

#include <gtest/gtest.h>

#include "support/client.hpp"

inline constexpr auto lawfulIdentity = "11010519491231002X";

inline void enterDoor(Client& game, std::string_view door) {
    game.tap("账号");
    game.tap(door);
}

inline void typeAt(Client& game, Point field, std::string_view words) {
    game.tap(field);
    game.type(words);
}

inline void typeInto(Client& game, std::string_view placeholder, std::string_view words) {
    typeAt(game, game.locate(placeholder).center(), words);
}

/// The code that the account service's message names, once it shows.
inline std::string sentCode(Client& game) {
    constexpr std::string_view named = "验证码为";
    game.expect(named);
    for (const std::string& shown : game.texts())
        if (shown.starts_with(named)) return shown.substr(named.size());
    game.fail("no code is shown");
}

/// Fills in the real-name form and submits it.
inline void submitRealName(Client& game, std::string_view name, std::string_view identity) {
    constexpr Point fieldFromLabel{200, 0};
    typeAt(game, game.locate("名：").center() + fieldFromLabel, name);
    typeAt(game, game.locate("身份证").center() + fieldFromLabel, identity);
    game.tap("提  交");
}

// Steps on the card of another player.
#pragma once

#include "support/client.hpp"

/// On an open card: asks the player for friendship, then blocks him, confirming both, and closes the card.
inline void befriendAndBlock(Client& game) {
    constexpr auto confirm = "确  定";
    game.tap("btn_addfriend");
    game.tap(confirm);
    game.expect("发送申请成功!");
    game.tap("btn_shield");
    game.tap(confirm);
    game.expect("屏蔽成功!");
    game.tap("btn_close7");
}

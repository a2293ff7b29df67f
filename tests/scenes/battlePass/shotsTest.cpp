/*
 * Walks through the battle pass's screens and writes a picture of each to /tmp to be looked at;
 * nothing here compares them.
 */
#include <gmock/gmock.h>

#include "support/client.hpp"

TEST(BattlePassShots, Screens) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_BATTLE_PASS);
    game.expect("奖励预览");
    game.tap("购买等级");
    game.wait(300);
    game.shot("/tmp/bp_buy.png");
    // A popup is closed before the next is opened, so that the next button can be reached.
    game.tap("取  消");
    game.tap("解锁典藏");
    game.wait(300);
    game.shot("/tmp/bp_unlock.png");
    game.tap("btn_buy_close");
    game.tap("转盘");
    // Time for the roulette to finish opening before it is drawn.
    game.wait(1200);
    game.shot("/tmp/bp_roulette.png");
    game.tap("btn_rule");
    game.wait(300);
    game.shot("/tmp/bp_pool.png");
    game.tap("kit/close");
    game.tap("记录");
    game.wait(300);
    game.shot("/tmp/bp_record.png");
    game.tap("kit/close");
    game.tap("商店");
    game.wait(600);
    game.shot("/tmp/bp_shop.png");
    game.tap("kit/close");
    game.tap("icon_deluxe");
    game.wait(300);
    game.shot("/tmp/bp_box.png");
    game.tap("kit/close");
    game.tap("notice_bg");
    game.wait(600);
    game.shot("/tmp/bp_notices.png");
}

/*
 * Checks that loading the immortals asks the server until one reply has been accepted, and that
 * the court screen shows the resulting star levels.
 */
#include "store/immortals.hpp"

#include "mappingFixture.hpp"
#include "net/dataNetMod.hpp"
#include "support/client.hpp"

TEST(Immortals, AreAskedForUntilTheyHaveArrivedOnce) {
    Client game = Client::inMainCity();
    int calls = 0;
    const auto load = [&] {
        dataNetMod::getImmortal([&] { ++calls; });
        game.wait(100);
    };

    game.server().refuseNext("Old.GetImmortal", "仙宫未开");
    load();
    EXPECT_EQ(calls, 0);

    game.server().replyNext("Old.GetImmortal", wire(R"({"Asgard": [[2, 6], [3, 1]], "IsOpen": 1})"));
    load();
    load();

    // The refused load sends without calling back, the second does both, and the third calls back
    // without sending: two of each.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(game.server().sent("Old.GetImmortal").size(), 2);
    const auto& stars = gConfigure::immortal().stars;
    EXPECT_EQ(stars.size(), 2);
    EXPECT_EQ(stars.at(1).alreadyBuy, 0);
    EXPECT_EQ(stars.at(2).lv, 6);
}

TEST(Immortals, TheCourtShowsTheStarsThatTheServerSent) {
    Client game = Client::inMainCity();
    game.tap("宫廷");
    game.tap("仙宫");
    game.expect("禄星：6级");
    game.expect("福星：未供奉");
}

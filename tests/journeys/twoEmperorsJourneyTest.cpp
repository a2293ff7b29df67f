// Both emperors open the same screens, and each sees his own figures: his card, his achievements and his union's gift
// agree with his header and with his record, never with the other emperor's.
#include <gtest/gtest.h>

#include "layer/roleInfoLayer.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "old_scenes/achievement/model.hpp"
#include "store/progress.hpp"
#include "store/union.hpp"
#include "support/cityDoors.hpp"
#include "support/client.hpp"

namespace {

/// Past the tutorial, so that his screens are his own to open.
Client emperor(login::PlayerKind player) {
    const auto prepare = [](TestServer& server) {
        server.editNext("Old.Enter",
                        [](Json& reply) { reply.edit("Body").set("IsFreshMan", 0).set("NoviceGuide", 0); });
    };
    return Client::inMainCity({.player = player, .prepare = prepare});
}

/// Whether the card's line of that label reads so.
bool readsBeside(Client& game, std::string_view label, std::string_view value) {
    if (!game.sees(value)) return false;
    const Rect at = game.locate(label);
    return std::ranges::any_of(game.placesOf(value), [&at](const Rect& place) {
        return std::abs(place.center().y - at.center().y) < 8 && place.left() >= at.right() - 2;
    });
}

struct Figures {
    std::string name;
    double strength = 0;
    Count ministers = 0;
    bool isInUnion = false;
};

}

TEST(TwoEmperors, EachSeesHisOwnFiguresOnTheSameScreens) {
    std::vector<Figures> seen;
    for (const auto player : {login::PlayerKind::established, login::PlayerKind::newPlayer}) {
        Client game = emperor(player);
        const Figures own{.name = roleRtUtils::getRoleName(),
                          .strength = globalFunction::getTotalStrength(),
                          .ministers = std::ssize(game.server().player()["ministers"].items()),
                          .isInUnion = roleRtUtils::isRoleInUnion()};
        SCOPED_TRACE(own.name);
        const std::string header = "国力 " + numlib::formatWan(own.strength);
        EXPECT_TRUE(game.sees(header)) << header;

        commonLayer::createRoleInfoLayerNew({.roleId = roleRtUtils::getRoleId()});
        game.expect("国力排行");
        EXPECT_TRUE(game.sees(own.name));
        EXPECT_TRUE(readsBeside(game, "国力: ", numlib::formatWan(own.strength))) << "his card agrees with his header";
        EXPECT_EQ(readsBeside(game, "联盟: ", "紫禁之巅"), own.isInUnion) << "his card names his union, or none";
        game.tap("btn_close7");

        bool isCounted = false;
        achievement::doAction4011({[&isCounted] { isCounted = true; }});
        game.wait(500);
        ASSERT_TRUE(isCounted);
        const auto& counters = gConfigure::achieveJudgeValue();
        EXPECT_EQ(counters.nationalStrengthValue, static_cast<Count>(own.strength));
        EXPECT_EQ(counters.ministerValue, own.ministers);
        EXPECT_EQ(gConfigure::unionFirstGift().state != 0, own.isInUnion)
            << "the gift for a first union is offered only to an emperor in none";
        seen.push_back(own);
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].strength, seen[1].strength);
    EXPECT_NE(seen[0].ministers, seen[1].ministers);
}

// The new emperor is in no union: the union's dungeon and drill ground are refused to him with a word, open nothing
// and give him nothing.
TEST(TwoEmperors, TheNewOneInNoUnionIsRefusedTheUnionsDungeonAndDrillGround) {
    Client game = emperor(login::PlayerKind::newPlayer);
    ASSERT_FALSE(roleRtUtils::isRoleInUnion());
    const Count gold = roleRtUtils::getGoldNum();
    const Json items = game.server().player()["items"];
    for (const char* door : {"联盟副本", "联盟校场"}) {
        SCOPED_TRACE(door);
        openDoor(game, "盛典", door);
        game.expect("圣上尚未加入联盟");
        game.wait(3000);
        EXPECT_TRUE(game.sees("盛典")) << "the main city stays";
        EXPECT_FALSE(game.sees("战斗力"));
        EXPECT_FALSE(game.sees("活跃度"));
    }
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold);
    EXPECT_EQ(game.server().player()["items"], items);
}

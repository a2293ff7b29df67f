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

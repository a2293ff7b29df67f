#include <gmock/gmock.h>

#include "modules/player/roleRtUtils.hpp"
#include "scenes/avatarChallenge/model.hpp"
#include "support/cityDoors.hpp"
#include "support/client.hpp"

namespace {

constexpr auto challengerDoor = "化身挑战";
constexpr auto defenderDoor = "化身守卫";
constexpr auto challengeEntry = "btn_avatar_challenge";
constexpr auto defenceEntry = "btn_avatar_come";
constexpr auto activated = "成功激活化身挑战!";
constexpr auto refresh = "刷新榜单";

void openHost(Client& game, const char* door) {
    openDoor(game, "盛典", door);
    game.wait(300);
}

}

TEST(AvatarChallenge, DiamondsBuyTheAvatarWhichIsActivatedThenChallengesAndIsRewarded) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 1);
    openHost(game, challengerDoor);
    const auto diamonds = roleRtUtils::getDiamondNum();
    game.tap(challengeEntry);
    game.expect("挑战成功可获得对应奖励，失败则无奖励");
    game.tap("prop_small/diamond");
    game.tap("确认购买");
    game.expect(activated);
    EXPECT_EQ(game.server().lastSent("Incarnate.Buy")["productId"], "incarnate_gift");
    EXPECT_TRUE(game.server().sent("Incarnate.Match").empty()) << "the diamond route sends no match";
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 6);
    EXPECT_EQ(avatarChallengeModel::record().isActivate, 1);
    EXPECT_EQ(avatarChallengeModel::record().state, 0) << "until the host maps the block again";

    game.expectGone(activated);
    game.tap(refresh);
    game.wait(300);
    game.tap(challengeEntry);
    game.tap("激活化身");
    game.wait(300);
    EXPECT_EQ(game.server().sent("Incarnate.Match").size(), 1u);
    EXPECT_EQ(avatarChallengeModel::record().state, 2);
}

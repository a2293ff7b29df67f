// Icons of goods and the crown prince's figure, as the activities build them.
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "support/kitPhone.hpp"

namespace {

// Pictures are matched by a part of their path, so the plain frame is named with its extension:
// "new_item_box" alone would also be found within "new_item_box_blue".
constexpr auto blueFrame = "new_item_box_blue";
constexpr auto plainFrame = "new_item_box.png";

TEST(AwardItem, TakesTheFrameItIsGivenAndWordsInPlaceOfItsCount) {
    KitPhone phone;
    // The award's own count is 1, which setNumberText replaces with 3/5. The frame follows
    // itemBgType: 5 gives the blue one here, and 6 the purple one below.
    const auto framed = headMod::newAwardItem(
        {}, {.award = {AwardKind::item, 2, 0, 1}, .width = 96, .hideSprite = true, .itemBgType = 5});
    framed.at(200, 300);
    framed->setNumberText("3/5");
    EXPECT_TRUE(phone.sees(blueFrame));
    EXPECT_TRUE(phone.sees("3/5"));
    EXPECT_FALSE(phone.sees(plainFrame));

    headMod::newAwardItem({},
                          {.award = {AwardKind::resource, 127, 0, 1}, .width = 40, .hideNumber = true, .itemBgType = 0})
        .at(400, 300);
    // The first icon still stands, so this covers both it and the type 0 that draws no frame. It
    // has to come before the last icon, which does put the plain frame on the same phone.
    EXPECT_FALSE(phone.sees(plainFrame));
    // A roulette slot's count is written at its own size, where the width would make it 26.
    headMod::newAwardItem(
        {}, {.award = {AwardKind::item, 3, 0, 7}, .width = 128, .hideSprite = true, .numberSize = 20, .itemBgType = 6})
        .at(200, 600);
    EXPECT_TRUE(phone.sees("new_item_box_purple"));
    EXPECT_LT(phone.locate("7").height, 27);
    // The usual frame stays for those who name none.
    headMod::newAwardItem({}, {.award = {AwardKind::item, 2, 0, 1}}).at(600, 300);
    EXPECT_TRUE(phone.sees(plainFrame));
}

TEST(AwardItem, GlowsOnlyWhileAskedAndStillOpensItsDetail) {
    KitPhone phone;
    const auto icon =
        headMod::newAwardItem({}, {.award = {AwardKind::item, 2, 0, 4}, .width = 100, .hideSprite = true});
    icon.at(375, 400);
    EXPECT_FALSE(icon->isLightVisible());
    EXPECT_FALSE(phone.sees("award_light_sprite"));
    icon->setLightVisible(true);
    EXPECT_TRUE(icon->isLightVisible());
    EXPECT_TRUE(phone.sees("award_light_sprite"));
    icon->setLightVisible(false);
    EXPECT_FALSE(phone.sees("award_light_sprite"));

    // The light is on again for the tap, so the test also holds that the glow does not swallow a
    // finger meant for the icon beneath it.
    icon->setLightVisible(true);
    phone.tap({375, 400});
    phone.expect(goodsAwardMod::GetGoodsName({AwardKind::item, 2, 0, 4}));
}

TEST(GrowPointIcon, ShowsTheAttributesPointsAndRefusesOtherTuples) {
    // Attributes 6 and 9 have a picture, while 5 and 11 on either side have none. The last case
    // carries 7, which lies between two accepted attributes, so that its refusal is down to its
    // kind.
    const struct {
        AwardTuple award;
        const char* picture;  ///< none when it refuses
    } cases[] = {
        {{AwardKind::minister, 1, 6, 20}, "grow_point_6"},
        {{AwardKind::minister, 1, 9, 20}, "grow_point_9"},
        {{AwardKind::minister, 1, 5, 20}, nullptr},
        {{AwardKind::minister, 1, 11, 20}, nullptr},
        {{AwardKind::item, 1, 7, 20}, nullptr},
    };
    for (const auto& [award, picture] : cases) {
        SCOPED_TRACE(award.attribute);
        // A new phone for each case keeps a picture or a "20" left by the case before from
        // answering for this one.
        KitPhone phone;
        const auto icon = headMod::newGrowPointIcon({}, {.award = award, .width = 116, .hideSprite = true});
        // A refusal is an empty handle, not an icon without a picture, so nothing may be placed or
        // tapped through it.
        ASSERT_EQ(static_cast<bool>(icon), picture != nullptr);
        if (!picture) continue;
        icon.at(375, 500);
        EXPECT_TRUE(phone.sees(picture));
        EXPECT_TRUE(phone.sees("20"));
        phone.tap({375, 500});
        phone.expect(goodsAwardMod::GetGoodsName(award));
    }
}

TEST(FeatsIcon, HasAPictureOnlyForTheCountsThatTheKitDraws) {
    for (const Count count : {30, 60, 100, 120, 200, 500, 40, 0, 1000}) {
        SCOPED_TRACE(count);
        KitPhone phone;
        const auto icon = headMod::newFeatsIcon({}, count, {.award = {AwardKind::minister, 3, 0, 0}, .width = 100});
        // The expected answer is read from the kit's own list, so a count added to featsCounts
        // must also get a picture named "feats_" and the count, such as feats_60.
        const bool isDrawn = std::ranges::count(headMod::featsCounts, count) > 0;
        ASSERT_EQ(static_cast<bool>(icon), isDrawn);
        if (!isDrawn) continue;
        icon.at(375, 500);
        EXPECT_TRUE(phone.sees(text::cat("feats_", count)));
        phone.tap({375, 500});
        // The award passed in has a count of 0, yet the detail speaks of the count given as an
        // argument: for 60 it is the name of 60. The product is a double, since braces refuse a
        // variable integer where a floating number is wanted.
        phone.expect(goodsAwardMod::GetGoodsName({AwardKind::minister, 3, MinisterAward::exploit, 1.0 * count}));
    }
}

TEST(CrownPrinceAvatar, StandsByItsPictureNumberAndWearsTheHaloWhenAsked) {
    KitPhone phone;
    headMod::newCrownPrinceAvatar({}, {.index = 1003, .scale = 0.5}).at(200, 600);
    EXPECT_TRUE(phone.sees("crown_prince/1003"));
    // Checked while the first figure stands alone, since the second one brings the halo to the
    // same phone.
    EXPECT_FALSE(phone.sees("crown_prince_halo"));

    headMod::newCrownPrinceAvatar({}, {.index = 1004, .showHalo = true, .scale = 0.5}).at(550, 600);
    EXPECT_TRUE(phone.sees("crown_prince/1004"));
    EXPECT_TRUE(phone.sees("crown_prince_halo"));
}

}

namespace {

TEST(MinisterHeads, ARoundHeadTakesItsFrameAndAMonsterItsOwnFace) {
    KitPhone phone;
    headMod::newMinisterCircleHead({}, {.ministerId = 5}).at(150, 300);
    EXPECT_TRUE(phone.sees("minister_circle_box/1"));
    headMod::newMinisterCircleHead({}, {.ministerId = 5, .framePath = "assets/unpack/other_new/gold_head_box.png"})
        .at(350, 300);
    EXPECT_TRUE(phone.sees("gold_head_box"));
    headMod::newMinisterCircleHead({}, {.ministerId = 20001, .isNpc = true}).at(550, 300);
    EXPECT_TRUE(phone.sees("npc_head/20001"));
}

TEST(MinisterHeads, TheNamePlateShowsRankStrengtheningAndKing) {
    KitPhone phone;
    headMod::ministerNameWithBgNew(
        {}, {.ministerId = 5, .changeMinister = 2, .nobility = 3, .kingName = "天子", .strongTimes = 2})
        .at(375, 400);
    EXPECT_TRUE(phone.sees("3品 "));
    EXPECT_TRUE(phone.sees("+2"));
    EXPECT_TRUE(phone.sees("天子"));
    EXPECT_TRUE(phone.sees("minister_name_bg_2"));
    headMod::ministerNameWithBgNew(
        {}, {.ministerId = 5, .nobility = 3, .isShowNobility = false, .isShowStrongTimes = false, .strongTimes = 2})
        .at(375, 600);
    // The first plate still stands with its rank and its +2, so a count of one means that the
    // second plate, given the same values, wrote neither.
    EXPECT_EQ(phone.count("3品 "), 1);
    EXPECT_EQ(phone.count("+2"), 1);
}

}

/*
 * Checks the tables that place and name pictures: head ids, figure placements, poster pieces,
 * trophy animations and skeletal skins. Each test builds a Sandbox and compares single lookups
 * with literal rows. Much of it concerns lookups that find no row, which give a neutral result
 * such as 0, a default Placement, an empty list or an empty name.
 */
#include <gtest/gtest.h>

#include "config/headIdMappingCfg.hpp"
#include "config/honorTrophyCfg.hpp"
#include "config/ministerSpineCfg.hpp"
#include "config/placements.hpp"
#include "config/posters.hpp"
#include "support/sandbox.hpp"

namespace {

using placements::Placement;

TEST(HeadIds, OfBeauties) {
    Sandbox box;
    // The head id is no fixed offset from the beauty's: 1 gives 2001, but 8 gives 2006 and 36
    // gives 5001. Ids without a head, here 225 and 0, give 0.
    const std::pair<int, int> heads[] = {{1, 2001}, {8, 2006}, {36, 5001}, {84, 5048}, {224, 2066}, {225, 0}, {0, 0}};
    for (const auto& [beautyId, headId] : heads) EXPECT_EQ(headIdMappingCfg::beautyIdtranslateHeadId(beautyId), headId);
}

TEST(HeadIds, ASkinMarkBecomesAHeadMark) {
    Sandbox box;
    // A mark is a skin id followed by four more fields, joined by underscores. The id is exchanged
    // for a head id and the other fields are kept, so "3_1_0_2_0" becomes "3003_1_0_2_0"; a bare
    // "3" is filled up with zeros. A skin that is not the minister's own puts his own id, 38, in
    // front.
    const struct {
        int ministerId;
        std::string skinMark, headMark;
    } cases[] = {
        {38, "3", "3003_0_0_0_0"},
        {38, "3_1_0_2_0", "3003_1_0_2_0"},
        {38, "69_0_0_0_0", "38_0_0_0_0"},  // somebody else's skin
        {52, "0", "4001_0_0_0_0"},         // he owns a skin from the start
        {38, "plain", "38_"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(headIdMappingCfg::ministerIdAndSkinMarkTranHeadMark(row.ministerId, row.skinMark), row.headMark);
    // A skin given as a number must yield the same mark as the text "3".
    EXPECT_EQ(headIdMappingCfg::ministerIdAndSkinMarkTranHeadMark(38, 3), "3003_0_0_0_0");
}

TEST(Placements, AFigureWithoutARowIsLeftAsItIs) {
    Sandbox box;
    using enum placements::SkinHandbook;
    EXPECT_EQ(placements::roleHeadBoxCfg(1001), (Placement{0.6, 7, 275}));
    EXPECT_EQ(placements::roleHeadBoxCfg(7777), Placement{});
    EXPECT_EQ(placements::ministerHalfWithNameCfg("guide").offsetY, 90.933319091797);
    EXPECT_EQ(placements::skinTujianCfg(skinCfgNew, 1, 4), (Placement{0.7, 68, 554}));
    EXPECT_EQ(placements::skinTujianCfg(skinCfg, 1, 0), (Placement{0.72, 8, 22}));
    // The same figure and skin have a row in skinCfgNew, so a miss in one handbook's table is not
    // made good from the other.
    EXPECT_EQ(placements::skinTujianCfg(skinCfg, 1, 4), Placement{});
    EXPECT_EQ(placements::chuXiuBeautyOffset(32), (Placement{1, -18, 0}));
    EXPECT_EQ(placements::beautyCardCfg(5).face, (Point{-41, -71}));
    // The face point is optional, and a card may lack it; test it before use.
    EXPECT_FALSE(placements::beautyCardCfg(6).face);
    EXPECT_EQ(placements::handbookpositiobCfg(0)->click.height, 200);
    EXPECT_EQ(placements::ministerHalfWithNameCfg("100"), Placement{});
    // The strip and the plain whole figure agree at first, and are two tables all the same.
    EXPECT_EQ(placements::roleWholeStripCfg(2015), (Placement{0.95, -82, -140}));
    EXPECT_EQ(placements::roleWholeCfg(2015), placements::roleWholeStripCfg(2015));
    // Figure 2030 tells the two tables apart; with 2015 alone, one table serving both functions
    // would pass.
    EXPECT_NE(placements::roleWholeCfg(2030), placements::roleWholeStripCfg(2030));
}

TEST(Posters, StylesSharePieces) {
    Sandbox box;
    EXPECT_EQ(posters::posterBgCfg(59), (std::vector<std::string>{"top45.png", "bottom45.png"}));
    EXPECT_EQ(posters::posterBgCfg(40), (std::vector<std::string>{"top37.png", "middle37.png", "bottom37.png"}));
    // A style's number says nothing about its pieces: 44 uses those numbered 39, and 47 those
    // numbered 40. The order of the list counts too, as vectors compare element by element.
    EXPECT_EQ(posters::posterBgCfg(44), (std::vector<std::string>{"top39.png", "bottom39.png"}));
    EXPECT_EQ(posters::posterBgCfg(47), (std::vector<std::string>{"top40.png", "middle40.png", "bottom40.png"}));
    EXPECT_EQ(posters::posterBgCfg(58).size(), 4u);
    EXPECT_TRUE(posters::posterBgCfg(60).empty());
    EXPECT_EQ(posters::posterPostionCfg(2, 164)->position, (Point{-177, 462}));
    // Both numbers must match a row: 2 with 164 has a position, 2 with 160 has none.
    EXPECT_FALSE(posters::posterPostionCfg(2, 160));
}

TEST(Trophies, AnimationsDependOnTypeAndLevel) {
    Sandbox box;
    EXPECT_EQ(honorTrophyCfg::animationsOf(1, 6).start, "trophy_1_6_start");
    // The name follows the pattern trophy_type_level_start, but not every pair has an animation:
    // type 1 has one at level 6 and an empty name at level 5.
    EXPECT_EQ(honorTrophyCfg::animationsOf(1, 5).start, "");
    EXPECT_EQ(honorTrophyCfg::animationsOf(100010, 2).loop, "trophy_100010_2_loop");
    EXPECT_EQ(honorTrophyCfg::animationsOf(5, 6).loop, "");
    EXPECT_EQ(honorTrophyCfg::treasureTrophyCfg(3, 4).spriteOffset, (Point{0, 5}));
    EXPECT_EQ(honorTrophyCfg::treasureTrophyCfg(3, 0).scale, 1);
}

TEST(SkeletalSkins, SomeOpenWithAClipOfTheirOwn) {
    Sandbox box;
    // The clips are copied out of the row, so they stay valid whatever skinSpineCfg returns.
    const auto clips = ministerSpineCfg::skinSpineCfg(1, 2).spineCfg;
    // This must stop the test on failure, since both clips are indexed below.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].animationName, "kaishi");
    EXPECT_TRUE(clips[1].isLoop);
    EXPECT_TRUE(ministerSpineCfg::skinSpineCfg(1, 1).isSpine);
    EXPECT_FALSE(ministerSpineCfg::skinSpineCfg(1, 0).isSpine);
}

}

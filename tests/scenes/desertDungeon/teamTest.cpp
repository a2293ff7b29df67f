
namespace {

Json lobbyRecord(bool isCaptain, double average) {
    return {{"teamId", "77"},        {"mapName", "五星宝图"}, {"bossPower", "56000000"}, {"isCaptain", isCaptain},
            {"averagePower", average}, {"needPower", 5000},   {"roomId", "r77"},
            {"teamList", {{{"index", 1}, {"name", "顾清辞"}, {"isSelf", true}, {"power", 6000}},
                          {{"index", 3}, {"name", "温如玉"}, {"power", 4000}}}}};
}

}

TEST(DesertTeam, TheLobbyChecksThePowerAndNoticesADissolvedOrLostTeam) {
    Client game = Client::inMainCity();
    game.server().replyAlways("Desert.RefreshMapTeam", {{"state", 2}, {"averagePower", 4000}, {"teamList", lobbyRecord(true, 0)["teamList"]}});
    game.open(desertTreasureMapPath, HostParams{lobbyRecord(true, 4000)});
    game.expect("BOSS战力：5600万");
    EXPECT_TRUE(game.sees("温如玉"));
    game.tap("开  始");
    game.tap("确  定");
    game.expect("队伍平均战力未满足进入副本需求");
    EXPECT_TRUE(game.server().sent("Desert.StartMultiMapTeam").empty());

    game.tap("退出队伍");
    game.expect("退出将解散队伍，是否确认退出？");
    EXPECT_TRUE(game.sees("*不扣除相关道具"));
    game.tap("取  消");

    game.server().replyAlways("Desert.RefreshMapTeam", {{"state", 2}, {"teamList", Json::array()}});
    game.expect("您已被请出队伍", 3000);
    const auto polls = game.server().sent("Desert.RefreshMapTeam").size();
    game.wait(2000);
    EXPECT_EQ(game.server().sent("Desert.RefreshMapTeam").size(), polls) << "the poll has stopped";
}

TEST(DesertTeam, AMemberOfTheLobbySeesNoCaptainsButtons) {
    Client game = Client::inMainCity();
    game.server().replyAlways("Desert.RefreshMapTeam", {{"state", 1}});
    game.open(desertTreasureMapPath, HostParams{lobbyRecord(false, 9000)});
    game.expect("队伍已解散", 3000);
    EXPECT_FALSE(game.sees("开  始"));
    EXPECT_FALSE(game.sees("btn_addfriend"));
    EXPECT_FALSE(game.sees("other_new/cha"));
    game.tap("kit/close");
    game.wait(400);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
}

#include <gmock/gmock.h>

#include <chrono>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "support/longLists.hpp"
#include "support/memoryNetwork.hpp"
#include "support/roads.hpp"
#include "support/threadClock.hpp"

// A hostile server blows up the lists of its replies: every screen, opened with each list of its replies holding
// 100,000 rows, opens as quickly as a player can bear, and builds no more than it shows.

using testing::ElementsAre;
using testing::Pair;

namespace {

/// The client's thread's own processor time: the load of the other tests beside it does not stretch it.
using Clock = ThreadClock;

/// Long enough for the screen's replies to come in and be shown.
constexpr Millis opening = 1500;
/// Of the client's own processor time, from the step to the end of the opening, under the sanitizers.
constexpr auto longestOpening = std::chrono::milliseconds(2000);
/// More display objects than the screen has with the lists as they came: the rows that come into sight in place of
/// the few, not one for each row of the list.
constexpr int mostExtraObjects = 5000;

std::vector<std::string_view> everyPath() {
    std::vector<std::string_view> paths;
    for (const Road& road : roadsToEveryScreen()) paths.push_back(road.path);
    return paths;
}

long millis(Clock::duration span) { return std::chrono::duration_cast<std::chrono::milliseconds>(span).count(); }

/// The client's own time: the stand-in server's work, which runs inside the client's frames here, is left out.
struct Opening {
    Clock::duration took{};
    Clock::duration longestFrame{};
    Clock::duration inServer{};
    int objects = 0;
    bool isLengthened = false;
};

/// Opens the screen by its road; the replies of its step and of its opening have their lists of that depth blown up
/// when `depth` is given.
Opening open(const Road& road, const std::vector<Road>& roads, std::optional<int> depth) {
    Client game = Client::inMainCity();
    game.allowErrors();
    walkUpTo(game, road, roads);
    Opening opened;
    if (depth) {
        game.server().meddle([&opened, depth](Delivery& delivery) {
            Json envelope = delivery.execute();
            opened.isLengthened = lengthenLists(envelope, hostileRows, *depth) || opened.isLengthened;
            delivery.answer(envelope);
        });
    }
    game.server().surroundServerWork([&opened](const Fn<void()>& work) {
        const auto start = Clock::now();
        work();
        opened.inServer += Clock::now() - start;
    });
    game.surroundFrames([&opened](const Fn<void()>& frame) {
        const auto start = Clock::now();
        const Clock::duration serverBefore = opened.inServer;
        frame();
        opened.longestFrame = std::max(opened.longestFrame, Clock::now() - start - (opened.inServer - serverBefore));
    });
    const auto start = Clock::now();
    road.open(game);
    game.wait(opening);
    opened.took = Clock::now() - start - opened.inServer;
    opened.objects = display::objectCount();
    game.surroundFrames({});
    game.server().surroundServerWork({});
    return opened;
}

/// The lists that lie in this many others are blown up: 0, the outermost, unless `COURT_LIST_DEPTH` says otherwise.
int depth() {
    const char* given = std::getenv("COURT_LIST_DEPTH");
    return given ? static_cast<int>(text::toWhole(given).value_or(0)) : 0;
}

class LongLists : public testing::TestWithParam<std::string_view> {};

}

TEST_P(LongLists, AScreenOpensInTimeWithTheListsOfItsRepliesLong) {
    const std::vector<Road> roads = roadsToEveryScreen();
    const Road& road = *std::ranges::find(roads, GetParam(), &Road::path);
    const Opening plain = open(road, roads, std::nullopt);
    const Opening hostile = open(road, roads, depth());
    std::cout << "opened " << road.path << " in " << millis(hostile.took) << " ms, the longest frame "
              << millis(hostile.longestFrame) << " ms, with " << hostile.objects << " objects; with the lists as they "
              << "came " << millis(plain.took) << " ms and " << plain.objects << " objects"
              << (hostile.isLengthened ? "" : " (no reply held a list)") << std::endl;
    EXPECT_LE(hostile.took, longestOpening + plain.took);
    EXPECT_LE(hostile.objects, plain.objects + mostExtraObjects);
}

TEST(ListLengthening, RepeatsTheRowsOfTheListsAtOneDepthAndLeavesTheRestAsTheyCame) {
    const Json reply = *Json::parse(R"({"Stat":1,"Body":{"ranks":[{"id":1,"awards":[[1,4]]},{"id":2,"awards":[]}],
                                        "boxes":[7,8,9],"empty":[],"name":"x"}})");
    const auto lengths = [](Json value) {
        std::vector<std::pair<std::size_t, int>> found;
        for (const auto& [list, depth] : listsIn(value)) found.emplace_back(list->size(), depth);
        return found;
    };
    // In the order of the text, whose keys come in order: boxes, empty, ranks, and the lists inside the ranks.
    EXPECT_THAT(lengths(reply), ElementsAre(Pair(3, 0), Pair(0, 0), Pair(2, 0), Pair(1, 1), Pair(2, 2), Pair(0, 1)));

    Json outermost = reply;
    EXPECT_TRUE(lengthenLists(outermost, 7, 0));
    EXPECT_EQ(outermost["Body"]["boxes"], Json({7, 8, 9, 7, 8, 9, 7}));
    EXPECT_EQ(outermost["Body"]["ranks"].list([](const Json& row) { return row["id"].integer(); }),
              (std::vector{1, 2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(outermost["Body"]["ranks"][6]["awards"], Json({{1, 4}})) << "a list inside keeps its length";
    EXPECT_EQ(outermost["Body"]["empty"], Json::array()) << "an empty list has no rows to repeat";

    Json inner = reply;
    EXPECT_TRUE(lengthenLists(inner, 4, 1));
    EXPECT_EQ(inner["Body"]["ranks"][0]["awards"], Json({{1, 4}, {1, 4}, {1, 4}, {1, 4}}));
    EXPECT_EQ(inner["Body"]["ranks"].size(), 2);
    EXPECT_EQ(inner["Body"]["ranks"][1]["awards"], Json::array());
    EXPECT_FALSE(lengthenLists(inner, 4, 3)) << "no list lies that deep";

    Json many = Json::object();
    for (int index = 0; index < 4; ++index) many.set(text::cat("list", index), Json::array({index}));
    EXPECT_TRUE(lengthenLists(many, 100, 0, 120));
    for (const auto& [key, list] : many.members()) EXPECT_EQ(list.size(), 30) << key << ": its share of the rows";
    Json wide = Json::object();
    wide.set("narrow", Json::array({1})).set("wide", Json::array({std::string(97, 'w')}));
    // 100 rows of each would be 300 and 10,100 bytes of text.
    EXPECT_TRUE(lengthenLists(wide, 100, 0, 1000, 5200));
    EXPECT_EQ(wide["narrow"].size(), 50) << "fewer rows alike, as the text of all is bounded";
    EXPECT_EQ(wide["wide"].size(), 50);

    Json list = Json({1, 2, 3, 4, 5});
    repeatRows(list, 3);
    EXPECT_EQ(list.size(), 5) << "a longer list stays";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LongLists, testing::ValuesIn(everyPath()), [](const auto& path) {
    std::string name(path.param);
    std::ranges::replace(name, '.', '_');
    return name;
});

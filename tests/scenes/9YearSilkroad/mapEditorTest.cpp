#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/dataModules.hpp"
#include "engine/core/files.hpp"
#include "engine/display/input.hpp"
#include "engine/platform/folders.hpp"
#include "scenes/9YearSilkroad/tool/model.hpp"
#include "support/client.hpp"

namespace {

namespace tool = silkRoad::tool;
constexpr auto editorPath = "scenes.9YearSilkroad.tool.scene";
constexpr auto saveAndLeave = "保存退出", leave = "直接退出";
constexpr auto closeButton = "btn_close7";

/// The client's own resource folder, with a layout file in it unless `layout` is empty.
struct Installation {
    // Only nullopt leaves the file out. An empty string would still write a file, one with nothing
    // in it.
    explicit Installation(std::optional<std::string> layout) {
        if (layout) files::write(file(), *layout);
    }
    files::Path file() const { return files::Path(folder.path) / std::string(tool::mapConfigPath); }
    // A missing file and text that does not parse both end as a default Json, so a caller checks
    // the shape before it looks at the cells.
    Json saved() const { return Json::parse(files::read(file()).value_or("")).value_or(Json()); }
    ClientOptions options() const { return {.resourceFolder = folder.path}; }
    // Initialised before the constructor's body runs, although it is declared last, so file()
    // already has its path there.
    TemporaryFolder folder;
};

void openEditor(Client& game) {
    game.open(editorPath);
    game.expect("remove");
}

void closeWith(Client& game, const char* choice) {
    game.tap(closeButton);
    game.expect("是否退出？");
    game.tap(choice);
}

/// A cell's id field stands under its label.
Point fieldUnder(Client& game, std::string_view label) {
    // Looks the label up at each call, so the point is right after a cell has moved, but a
    // renumbered cell must be asked for under its new id.
    const Point centre = game.locate(label).center();
    return {centre.x, centre.y + 74};
}

// The ids come out in ascending order, as std::map keeps them, and the ElementsAre checks rely on
// that.
std::vector<int> idsOf(const std::map<int, tool::GridPos>& cells) {
    std::vector<int> ids;
    for (const auto& [id, cell] : cells) ids.push_back(id);
    return ids;
}

std::map<int, tool::GridPos> cellsAt(std::initializer_list<int> ids) {
    std::map<int, tool::GridPos> cells;
    // The place follows from the id, so a cell that ends up under a wrong id shows at once: id 3
    // has x 30, y 60 and index 3.
    for (int id : ids) cells[id] = {.x = 10.0 * id, .y = 20.0 * id, .index = id};
    return cells;
}

}

TEST(SilkRoadEditor, ANewCellTakesTheLowestFreeIdAndARenumberingFreesTheOldOne) {
    const struct {
        std::initializer_list<int> ids;
        int added;
    } cases[] = {{{1, 2, 4, 5}, 3}, {{2, 3}, 1}, {{1, 2, 3}, 4}};
    for (const auto& [ids, added] : cases) {
        tool::Model model;
        model.mapData = cellsAt(ids);
        // No case expects 0, so a callback that was not called fails the comparison.
        int given = 0;
        model.actionNewGrid([&given](int id) { given = id; });
        EXPECT_EQ(given, added);
    }

    tool::Model model;
    model.mapData = cellsAt({1, 2, 3});
    bool isMoved = false;
    // Neither the cell's own id nor one in use, 2, counts as a move, and the callback is left out.
    // Only 7 is free, which leaves 1, 2 and 7, so the next new cell gets 3.
    model.actionChangeId(3, 3, [&isMoved] { isMoved = true; });
    EXPECT_FALSE(isMoved);
    model.actionChangeId(3, 2, [&isMoved] { isMoved = true; });
    EXPECT_FALSE(isMoved);
    model.actionChangeId(3, 7, [&isMoved] { isMoved = true; });
    EXPECT_TRUE(isMoved);
    int given = 0;
    model.actionNewGrid([&given](int id) { given = id; });
    EXPECT_EQ(given, 3);
}

TEST(SilkRoadEditor, AnUnbrokenRunOfIdsIsSavedAsAnArrayAndEitherFormReadsBack) {
    const Json array = tool::Model::toDocument(cellsAt({1, 2, 3}));
    ASSERT_TRUE(array.isArray());
    EXPECT_EQ(array.size(), 3u);
    // In the array form the position stands for the id less one, so element 2 is the cell with id
    // 3.
    EXPECT_EQ(array[2], Json({{"x", 30}, {"y", 60}, {"index", 3}}));

    // Without id 2 an array would have a hole, so the document becomes an object keyed by id.
    const Json withGap = tool::Model::toDocument(cellsAt({1, 3}));
    ASSERT_TRUE(withGap.isObject());
    const auto readBack = tool::Model::fromDocument(withGap);
    EXPECT_THAT(idsOf(readBack), testing::ElementsAre(1, 3));
    EXPECT_EQ(readBack.at(3).x, 30);
    EXPECT_THAT(idsOf(tool::Model::fromDocument(array)), testing::ElementsAre(1, 2, 3));
    // A null holds the place of id 2 without making a cell, so the element after it still reads as
    // id 3, even though it has no y.
    EXPECT_THAT(idsOf(tool::Model::fromDocument(*Json::parse(R"([{"x": 1, "y": 2}, null, {"x": 3}])"))),
                testing::ElementsAre(1, 3));
}

TEST(SilkRoadEditor, EditsAreSavedOnTheWayOutAndReadBackOnTheNextVisit) {
    const Installation install(R"({"1": {"x": 100, "y": 500}, "2": {"x": 300, "y": 700}, "4": {"x": 500, "y": 900}})");
    Client game = Client::inMainCity(install.options());
    openEditor(game);
    EXPECT_EQ(game.count("id:"), 3);

    game.tap("add_new");
    game.expect("id:3");
    const Rect first = game.locate("id:1");
    // The grip is 10 below the centre, so the cell moves by 40 across and 30 down. That takes it
    // from 100, 500 to the 140, 530 found in the saved file.
    game.drag({first.center().x, first.center().y + 10}, {first.center().x + 40, first.center().y + 40});
    game.tap("go");
    game.expect("next");
    // Three presses go from id 1 through 2 and 3 to 4, the last cell. The fourth looks for 5 and
    // reports it missing.
    for (int press = 0; press < 3; ++press) game.tap("next");
    EXPECT_FALSE(game.sees("不存在id:"));
    game.tap("next");
    game.expect("不存在id:5");

    // Renumbered onto an id in use, the cell keeps its id; onto a free one, it frees its own.
    game.tap(fieldUnder(game, "id:4"));
    // Removes the old digit first, as typing would otherwise add to it.
    game.press("backspace");
    game.type("2");
    game.press("enter");
    game.expect("id:2已存在");
    EXPECT_TRUE(game.sees("id:4"));
    game.tap(fieldUnder(game, "id:4"));
    game.press("backspace");
    game.type("6");
    game.press("enter");
    game.expect("id:6");
    EXPECT_FALSE(game.sees("id:4"));
    closeWith(game, saveAndLeave);
    game.expect("保存成功");
    EXPECT_TRUE(game.isIn(Scene::SCENE_NINEYEARSACTIVITY));

    const Json saved = install.saved();
    ASSERT_TRUE(saved.isObject()) << saved;
    EXPECT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved["1"]["x"], 140);
    EXPECT_EQ(saved["1"]["y"], 530);
    EXPECT_EQ(saved["6"]["index"], 4) << "the id of the cell when its place was last set";
    EXPECT_FALSE(saved.has("4"));

    openEditor(game);
    EXPECT_EQ(game.count("id:"), 4);
    // The renumbering to 6 was saved and left 4 as the lowest free id. This cell is then dropped
    // by leaving without saving, so the file must stay as it was.
    game.tap("add_new");
    game.expect("id:4");
    closeWith(game, leave);
    EXPECT_TRUE(game.isIn(Scene::SCENE_NINEYEARSACTIVITY));
    EXPECT_EQ(install.saved(), saved);
}

TEST(SilkRoadEditor, AFileThatCannotBeWrittenKeepsTheEditorOpen) {
    const Installation install(R"([{"x": 100, "y": 500}])");
    // A directory at the draft's path keeps the save from writing its draft there, so the save
    // fails.
    std::filesystem::create_directory(install.file().string() + ".draft~");
    Client game = Client::inMainCity(install.options());
    openEditor(game);
    closeWith(game, saveAndLeave);
    // Gives a save time to finish, so that the missing success message means something.
    game.wait(500);
    EXPECT_FALSE(game.sees("保存成功"));
    EXPECT_TRUE(game.sees("是否退出？"));
    EXPECT_FALSE(game.isIn(Scene::SCENE_NINEYEARSACTIVITY));
}

TEST(SilkRoadEditor, WithoutALayoutFileTheEditorStartsEmptyAndStillLeaves) {
    const Installation install(std::nullopt);
    Client game = Client::inMainCity(install.options());
    openEditor(game);
    game.expect("路径不存在");
    EXPECT_EQ(game.count("id:"), 0);
    closeWith(game, saveAndLeave);
    EXPECT_TRUE(game.isIn(Scene::SCENE_NINEYEARSACTIVITY));
    // Saving an editor with no cells and no file creates none, and the editor still closes.
    EXPECT_FALSE(files::isFile(install.file()));
}

TEST(SilkRoadEditor, AClientOfItsOwnSavesIntoItsOwnCopyAndNeverIntoTheShippedFile) {
    const files::Path shipped = files::Path(dataModules::installFolder()) / std::string(tool::mapConfigPath);
    const std::optional<std::string> before = files::read(shipped);
    ASSERT_TRUE(before);
    Client game = Client::inMainCity();
    // Asked for only after the client has started, since the path depends on the client's own
    // resource folder.
    const files::Path own = folders::pathForFile(tool::mapConfigPath, Directory::resource).value();
    openEditor(game);
    game.tap("add_new");
    game.expect("id:1");
    closeWith(game, saveAndLeave);
    game.expect("保存成功");
    EXPECT_EQ(files::read(shipped), before);
    // Both paths are normalised first, so that two spellings of one path do not pass as two files.
    EXPECT_NE(own.lexically_normal(), shipped.lexically_normal());
    EXPECT_EQ(tool::Model::fromDocument(Json::parse(files::read(own).value_or("")).value_or(Json())).size(), 1u);
}

TEST(SilkRoadEditor, ArrowKeysPanTheMapUntilAKeyIsReleased) {
    const Installation install(R"([{"x": 375, "y": 667}])");
    Client game = Client::inMainCity(install.options());
    openEditor(game);
    const Rect before = game.locate("id:1");
    input::key({.name = "left", .phase = Key::Phase::down});
    // Integer division gives 166 milliseconds, in which the map moves by about 50, or some 300 a
    // second. The tolerance of 10 covers the steps between frames.
    game.wait(1000 / 6);
    // The key let go is not the one held down, and the pan still has to stop. Had it gone on, the
    // wait of 200 milliseconds would add about 60, far beyond the tolerance.
    input::key({.name = "a", .phase = Key::Phase::up});
    game.wait(200);
    const Rect after = game.locate("id:1");
    EXPECT_NEAR(after.center().x, before.center().x - 50, 10);
    EXPECT_EQ(after.center().y, before.center().y);
}

TEST(SilkRoadEditor, ACellsIdFieldStandsBelowItsPictureAndLeavesItWhole) {
    const Installation install(R"({"1": {"x": 300, "y": 700}})");
    Client game = Client::inMainCity(install.options());
    openEditor(game);
    const Rect picture = game.locate("other_new/topography");
    const auto distance = [&picture](const Rect& place) { return place.center().distanceTo(picture.center()); };
    // Several places can match "inset", so the one nearest to the cell's picture is taken as its
    // field.
    const Rect field = std::ranges::min(game.placesOf("inset"), {}, distance);
    EXPECT_GE(field.y, picture.bottom());
}

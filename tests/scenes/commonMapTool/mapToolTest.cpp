/*
 * Tests the hexagon map editor, partly by tapping and dragging on its screen and partly by calling
 * its Model directly. Results are read back from the JSON files in the map folder, where mapData
 * holds the painted cells and extraData the marks. On screen the order is fixed: open the editor,
 * create or pick a map, and then paint, mark and save.
 */
#include <gmock/gmock.h>
#include <algorithm>

#include "engine/display/input.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/scenes/territoryDoors.hpp"
#include "scenes/commonMapTool/model.hpp"
#include "support/client.hpp"

namespace {

using namespace commonMapTool;

const std::string folder = "scenes/commonMapTool/config/mapConfig/";
/// Cell (0, 0) on the screen, and the step to its right-hand neighbour.
constexpr Point origin{375, 817}, nextCell{100, 0};

void openEditor(Client& game) {
    mainCity::openMapTool();
    game.expect("创 建");
    game.wait(600);
}

// The tap at a fixed point gives the name field the focus; without it the typed text would have
// nowhere to go.
void create(Client& game, std::string_view name) {
    game.tap("创 建");
    game.tap(Point{375, 649});
    game.type(name);
    game.tap("确  定");
}

// A file that is missing or does not parse yields a null value, so a comparison fails instead of
// the test crashing.
Json savedMap(const std::string& name) {
    return Json::parse(fileHandle::readFile(folder + name + ".json").value_or("")).value_or(Json());
}

}

TEST(MapEditor, AMapIsPaintedMarkedSavedAndOpenedAgain) {
    Client game = Client::inMainCity();
    openEditor(game);
    create(game, "map 1");
    game.tap("topography/2");
    // Rows are staggered by half a cell. One row up, this stroke crosses the centres at -150, -50,
    // 50 and 150, which makes four cells; with the two camps left after erasing, six are saved.
    game.drag(origin + Point{-150, -86}, origin + Point{150, -86});
    game.tapNth("topography/4", 1);
    game.drag(origin - nextCell, origin + nextCell);
    game.expect("营地数量：3");
    game.tap("擦除");
    game.tap(origin + nextCell);
    game.expect("营地数量：2");

    game.tap("踩点");
    game.tap("出口");
    // The map keeps one exit: the second tap moves it from (0, 0) to (-1, 0). The third lands on
    // the erased cell, which cannot carry a mark, so the exit stays at -1.
    for (const Point place : {origin, origin - nextCell, origin + nextCell}) game.tap(place);
    game.tap("不踩点");
    game.tap("生成图片");
    EXPECT_TRUE(fileHandle::isFileExist(folder + "map1.jpg"));
    game.tap("btn_close7");
    game.tap("保存并退出");
    game.expectGone("生成图片");
    // The space typed in "map 1" is dropped from the file name.
    EXPECT_EQ(savedMap("map1")["mapData"].size(), 6);
    EXPECT_EQ(savedMap("map1")["extraData"], Json::array({{{"posX", -1}, {"posY", 0}, {"buildingId", 1}}}));

    openEditor(game);
    game.tap("修 改");
    game.tapNear("修 改", "map1");
    game.expect("营地数量：2");
    const double markX = game.locate("出口").center().x;
    EXPECT_NEAR(markX, origin.x - nextCell.x, 1);
    input::key({"a"});
    input::key({"d"});
    game.frame();
    game.frame();
    input::key({"a", Key::Phase::up});
    game.wait(200);
    EXPECT_NEAR(game.locate("出口").center().x, markX + 10, 0.01);
}

TEST(MapEditor, AMarkLeavesTheCellsCaptionsLegible) {
    Client game = Client::inMainCity();
    openEditor(game);
    create(game, "m");
    game.tapNth("topography/4", 1);
    game.tap(origin);
    game.tap("踩点");
    game.tap("出口");
    game.tap(origin);
    game.tap("不踩点");
    const Rect mark = game.locate("出口");
    for (const char* caption : {"(0,0)", "营地"}) {
        const std::vector<Rect> places = game.placesOf(caption);
        EXPECT_TRUE(std::ranges::none_of(places, [&](const Rect& place) { return place.overlaps(mark); })) << caption;
    }
}

TEST(MapEditor, AFailedSaveKeepsTheEditorOpen) {
    Client game = Client::inMainCity();
    openEditor(game);
    create(game, "a");
    game.tap("生成图片");  // of nothing
    EXPECT_FALSE(game.sees("保存失败"));
    fileHandle::deleteFile(folder + "a.jpg");
    // A folder with something in it, standing under the file's name, makes the write fail. It must
    // also survive the attempt, which is checked after the notice.
    fileHandle::createDir(folder + "a.jpg/inTheWay");
    game.tap("topography/2");
    game.tap(origin);
    game.tap("生成图片");
    game.expect("保存失败");
    EXPECT_TRUE(fileHandle::isDirExist(folder + "a.jpg/inTheWay"));
    game.wait(3000);
    fileHandle::deleteFile(folder + "a.json");
    fileHandle::createDir(folder + "a.json/inTheWay");
    game.tap("btn_close7");
    game.tap("保存并退出");
    EXPECT_TRUE(game.sees("生成图片") && !game.sees("保存成功"));
    // A folder named like a map file is not listed as a map.
    EXPECT_TRUE(Model::getMapConfigList().empty());
}

TEST(MapEditor, NamesThatAreNoPlainFileNamesWriteNothing) {
    // The names are blanks alone, a path that climbs out of the folder, and one with a backslash.
    for (const char* name : {"  ", "../x", "a\\b"}) {
        Client game = Client::inMainCity();
        openEditor(game);
        create(game, name);
        EXPECT_TRUE(game.sees("创建地图")) << name;
        // Even the topmost folder must be absent, so a refused name has not created directories
        // either.
        EXPECT_FALSE(fileHandle::isDirExist("scenes")) << name;
    }
}

TEST(MapEditor, AnExistingMapSurvivesCreatingAndSavingWithItsUnknownKeys) {
    Client game = Client::inMainCity();
    const Json cell = {{"posX", "2"}, {"posY", -1}, {"id", 3}, {"height", 9}};
    const Json marks = Json::array({{{"posX", 2}, {"posY", -1}, {"buildingId", 1}, {"facing", "east"}}});
    fileHandle::writeFile({folder + "old.json", {{"mapData", Json::array({cell})}, {"extraData", marks}}});
    Model model;
    // The order matters: creating a map under a name already taken must succeed without emptying
    // the file, which the load that follows then reads.
    ASSERT_TRUE(model.createMap("old") && model.actionLoadMap("old") && model.actionSaveMap());
    // The position given as text comes back as a number, while the unknown height is kept. The
    // cell is copied first because set() changes the value it is called on.
    EXPECT_EQ(savedMap("old")["mapData"], Json::array({Json(cell).set("posX", 2)}));
    EXPECT_EQ(savedMap("old")["extraData"], marks);
}

TEST(MapEditor, APointHalfwayBetweenCellsBelongsToTheLowerOne) {
    const Model model({.hexagonWidth = 100, .hexagonHeight = 80});
    // The cases fit cell (a, b) having its centre at x = 100a + 50b, y = -80b. At (0, -40) the row
    // is 0.5 and goes down to 0. At (0, -41) the row rounds to 1, whose centres are shifted by 50,
    // so a is -0.5 and goes down to -1.
    const std::pair<Point, Position> cases[] = {
        {{0, -40}, {0, 0}}, {{0, -41}, {-1, 1}}, {{50, -80}, {0, 1}}, {{-10, 0}, {0, 0}}, {{150, 80}, {2, -1}}};
    for (const auto& [point, position] : cases) {
        EXPECT_EQ(model.pixelToPos(point), position) << point.x << "," << point.y;
        EXPECT_EQ(model.pixelToPos(model.posToPixel(position)), position);
    }
}

/*
 * Checks what the storage module keeps on disk: one file for the device, with a digest beside it,
 * and one table for each server id under sIdCfgDatas. init loads or creates the device file, the
 * read calls hand out the live tables, and changes to these reach the disk through the save calls.
 * launchAgain stands for a restart, after which only what was written remains.
 */
#include "modules/system/storageMod.hpp"

#include <gtest/gtest.h>

#include "engine/core/moduleState.hpp"
#include "host/bridge/fileHandle.hpp"
#include "net/routeRtUtils.hpp"
#include "support/sandbox.hpp"

namespace {

class Storage : public testing::Test {
protected:
    static files::Path path(std::string_view name) { return *folders::pathForFile(name, Directory::documents); }
    static Json saved(std::string_view name) { return storageMod::readFile(name, Directory::documents); }

    // Makes the given entry the only route and selects it, so the server id in use comes from this
    // entry.
    static void enterServer(const Json& entry) {
        routeRtUtils::setRouteData({{"url", Json::array({entry})}});
        routeRtUtils::setCurRouteId(1);
    }

    // Dropping the module's state forces init to read the files again; references taken from the
    // old tables must not be used afterwards.
    static void launchAgain() {
        moduleStates::unload("modules.storageMod");
        storageMod::init();
    }

    Sandbox box;
};

}

TEST_F(Storage, AMissingOrCorruptDeviceFileIsMadeAfreshWithItsCompanion) {
    const Json fresh = {{"route", {{"urlId", ""}, {"btnStatus", true}}}};
    storageMod::init();
    const Json digest = saved("ExtraData.jsonhash");
    EXPECT_EQ(saved("ExtraData.json"), fresh);
    EXPECT_EQ(digest.string().size(), 40u);
    EXPECT_TRUE(fileHandle::isDirExist("sIdCfgDatas"));

    storageMod::readExtraFile().set("upSwitch", 0);
    storageMod::saveExtraFile();
    EXPECT_NE(saved("ExtraData.jsonhash"), digest);

    // Cut off in the middle, so it cannot be parsed. The file is made anew, and its digest equals
    // the first one because the content does.
    files::write(path("ExtraData.json"), "{\"route\":");
    launchAgain();
    EXPECT_EQ(saved("ExtraData.json"), fresh);
    EXPECT_EQ(saved("ExtraData.jsonhash"), digest);
}

TEST_F(Storage, TheOldRouteFileGoesOnlyOnceItsContentIsSafe) {
    files::write(path("route.json"), R"({"volume":0.5})");
    // Puts a folder where the device file belongs, so it cannot be written. The old file is then
    // the only copy and has to stay.
    files::write(path("ExtraData.json/in the way"), "");
    storageMod::init();
    EXPECT_TRUE(fileHandle::isFileExist("route.json"));

    files::remove(path("ExtraData.json"));
    launchAgain();
    EXPECT_FALSE(fileHandle::isFileExist("route.json"));
    EXPECT_EQ(saved("ExtraData.json")["route"]["volume"], 0.5);
}

TEST_F(Storage, AMergedServerKeepsItsDataUnderItsOldId) {
    storageMod::init();
    enterServer({{"sid", "merged"}, {"old_sid", "s2"}});
    Json& table = storageMod::readExtraSidFile();
    // old_sid takes precedence over sid, and reading the table already creates its file as an
    // empty object.
    EXPECT_EQ(saved("sIdCfgDatas/s2.json"), Json::object());

    table.set("timeOut", 9).set("shop", "cached");
    storageMod::updateDefaultLoginServer();
    launchAgain();
    EXPECT_EQ(storageMod::readExtraFile()["route"]["urlId"], "s2");

    // The key named is removed and the rest kept: timeOut survived the relaunch, and config
    // appears although the test never set it.
    storageMod::cleanSIdCfgData({"shop"});
    EXPECT_EQ(saved("sIdCfgDatas/s2.json").dump(), R"({"config":[0,{}],"timeOut":9})");
}

TEST_F(Storage, AHostileServerIdGetsATableButNoFile) {
    storageMod::init();
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the last id; a plain C string would end at "cut".
    // The first id, followed from sIdCfgDatas, would lead to ExtraData.json.
    for (const std::string& sId : {"../ExtraData"s, "sub/folder"s, "..\\ExtraData"s, "cut\0short"s}) {
        enterServer({{"sid", sId}});
        storageMod::readExtraSidFile().set("timeOut", 9);
        storageMod::saveSIdCfgData();
        // The table still works in memory; only the write to disk is left out.
        EXPECT_EQ(storageMod::getSIdCfgData(sId)["timeOut"], 9);
    }
    EXPECT_TRUE(saved("ExtraData.json").has("route"));
    EXPECT_TRUE(files::list(path("sIdCfgDatas")).empty());
}

TEST_F(Storage, OnlyARealByteOrderMarkIsDropped) {
    // Dropping three bytes without looking would turn the second content into "34]", which no
    // longer parses.
    for (const char* content : {"\xEF\xBB\xBF[1234]", "[1234]"}) {
        files::write(path("table.json"), content);
        EXPECT_EQ(storageMod::readFile("table.json", Directory::documents, true).nth(1), 1234);
    }
}

/*
 * Checks two device helpers in a sandbox: a saved document replaces the earlier one of the same
 * name, and a narration that ends unfinished puts its channel back to full volume unless the
 * stored volume is lower.
 */
#include "lib/func/device.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "lib/common/files.hpp"
#include "modules/system/storageMod.hpp"
#include "support/sandbox.hpp"

TEST(DocumentFile, ReplacesALongerOneWhole) {
    Sandbox sandbox;
    func::saveDocumentData({.saveData = {{"title", "a rather long text"}}, .fileName = "notes.json"});
    // The second text is shorter, so bytes left over from the first would follow {"n":1}.
    func::saveDocumentData({.saveData = {{"n", 1}}, .fileName = "notes.json"});
    EXPECT_EQ(common::readFile("notes.json", Directory::documents), R"({"n":1})");
}

TEST(Narration, StoppedInItsFadeRestoresTheVolumeUnlessThePlayerLoweredIt) {
    Sandbox sandbox;
    storageMod::init();
    const auto volumeAfter = [](bool completed) {
        audio::setVolume(3, 0.4);
        func::audioPlayFisnished({.completed = completed, .channel = 3});
        return audio::getVolume(3);
    };
    EXPECT_EQ(volumeAfter(true), 0.4);
    EXPECT_EQ(volumeAfter(false), 1);
    // With 0.5 stored, the same unfinished end keeps 0.4 instead of going to 1.
    storageMod::readExtraFile().edit("route").set("volume", 0.5);
    EXPECT_EQ(volumeAfter(false), 0.4);
}

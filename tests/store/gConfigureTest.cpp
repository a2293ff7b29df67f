/*
 * Checks what the data store holds after init(), and what a later addDatatToCfg() fills in or
 * resets. The fixture runs init() before every test, so each body starts from login values. The
 * accessors return references into the store: a test writes through them, runs a step and reads
 * the outcome through the same accessors.
 */
#include "store/beauty.hpp"
#include "store/harem.hpp"
#include "store/items.hpp"
#include "store/minister.hpp"
#include "store/recharge.hpp"
#include "store/role.hpp"
#include "store/settings/court.hpp"
#include "store/settings/harem.hpp"
#include "store/settings/minister.hpp"
#include "store/settings/recharge.hpp"
#include "store/settings/treasure.hpp"
#include "support/freshStore.hpp"

using namespace gConfigure;

using DataStore = FreshStore;

TEST_F(DataStore, IsSizedByTheStaticSettings) {
    EXPECT_EQ(std::ssize(beauty()), gSetting::harem().length());
    EXPECT_EQ(std::ssize(treasure()), gSetting::treasure().length());
    EXPECT_EQ(std::ssize(minister()), gSetting::minister().length());
    EXPECT_EQ(gift().status.size(), gSetting::limitGift().setting.size());

    EXPECT_EQ(beauty().at(1).isLock, 0);
    EXPECT_EQ(beauty().at(1).intimacy, 1);
    EXPECT_EQ(beauty().at(11).isLock, 1);
    EXPECT_EQ(beauty().at(11).riteValue, 100);
    EXPECT_EQ(beauty().at(11).title, gSetting::harem().get(11).name);
}

TEST_F(DataStore, TheNextLoginInheritsNothing) {
    rank().name = "乾隆";
    kingLv() = 9;
    treasure()[5].number = 3;
    crownPrince().emplace();
    // Adds a key to activityKg(), so the emptiness check below shows that init() drops switches as
    // well as resetting values.
    switchOn("beast");

    init();

    EXPECT_EQ(rank().name, "");
    EXPECT_EQ(kingLv(), 1);
    EXPECT_EQ(treasure().at(5).number, 0);
    EXPECT_FALSE(crownPrince());
    EXPECT_TRUE(activityKg().empty());
    EXPECT_EQ(gSetting::foreignOffice().beautyList.size(), 33);
    EXPECT_EQ(gSetting::foreignOffice().beauty.get(8).front(), 33);
}

TEST_F(DataStore, FieldsOfOneTypeAreKeptApart) {
    kingLv() = 9;
    EXPECT_EQ(nationLevel(), 1);
    myLeaf() = 4;
    EXPECT_EQ(popularSupport(), 0);
}

TEST_F(DataStore, CompletingAgainKeepsWhatWasEarnedButResetsThePassingSections) {
    // Assigning a whole entry puts its unnamed fields at their defaults. Entry 2 therefore loses
    // its riteValue and is expected to get 100 again, while entry 3 brings its own 7 and is
    // expected to stay untouched, even with an empty title.
    beauty()[2] = {.isLock = 0, .intimacy = 5};
    beauty()[3] = {.riteValue = 7};
    treasure()[5].number = 3;
    haremAdvance().coolPalaceExpandValue = 77;
    gardenPalace().gardenLv = 4;

    increaseBeautyNumber();
    addDatatToCfg();

    EXPECT_EQ(beauty().at(2).intimacy, 5);
    EXPECT_EQ(beauty().at(2).riteValue, 100);
    EXPECT_EQ(beauty().at(3).riteValue, 7);
    EXPECT_EQ(beauty().at(3).title, "");
    EXPECT_EQ(treasure().at(5).number, 3);
    EXPECT_EQ(haremAdvance().coolPalaceExpandValue, 77);
    EXPECT_EQ(gardenPalace().gardenLv, 1);
}

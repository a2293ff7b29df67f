/*
 * Rebuilds the player's in-memory state in its default shape at each login. init discards what the
 * last session left, sets the first defaults, completes the beauties and the harem offices, and
 * then adds what is sized by the static settings. The filling steps leave existing records alone,
 * while the resets at the end overwrite whatever their sections hold. Replies must therefore be
 * mapped after init, or the resets would wipe them.
 */
#include "store/gConfigure.hpp"

#include "launch/screen.hpp"
#include "lib/func/ministerRecords.hpp"
#include "store/beauty.hpp"
#include "store/court.hpp"
#include "store/dragon.hpp"
#include "store/guide.hpp"
#include "store/harem.hpp"
#include "store/items.hpp"
#include "store/looks.hpp"
#include "store/minister.hpp"
#include "store/prince.hpp"
#include "store/progress.hpp"
#include "store/recharge.hpp"
#include "store/requests.hpp"
#include "store/settings/court.hpp"
#include "store/settings/harem.hpp"
#include "store/settings/minister.hpp"
#include "store/settings/prince.hpp"
#include "store/settings/recharge.hpp"
#include "store/settings/treasure.hpp"
#include "store/switches.hpp"
#include "store/viewState.hpp"
#include "store/wholeRun.hpp"

namespace gConfigure {
namespace {

constexpr int firstBeauties = 10;
constexpr int haremPalaces = 13;
constexpr Count fullRiteValue = 100;
constexpr double haremMapHalfWidth = 528;

constexpr int foreignBeauties = 33;
/// The level of the foreign office at which all its beauties are on offer.
constexpr int foreignOfficeFullLevel = 8;

// The position of a row decides its minister's id, the first row being id 1. Inserting or removing
// a row in the middle would give every later minister another's talents.
constexpr Quadruple worldMinisterTalents[] = {
    {2, 3, 4, 5}, {3, 2, 5, 4}, {6, 2, 2, 4}, {3, 3, 5, 3}, {3, 5, 2, 4}, {2, 3, 3, 6}, {5, 2, 3, 4},
    {5, 2, 4, 3}, {2, 4, 3, 5}, {3, 3, 4, 5}, {3, 5, 4, 3}, {1, 4, 4, 6}, {6, 1, 3, 5}, {4, 3, 3, 6},
    {3, 5, 4, 4}, {3, 6, 4, 2}, {4, 3, 5, 4}, {3, 6, 3, 4}, {4, 3, 4, 6}, {5, 2, 3, 7},
};

Json newGuideRecord() {
    return {{"lookfor", 0},
            {"union", {0, 0, 0}},
            {"visit", 0},
            {"diligence", 0},
            {"mental", {0, 0}},
            {"mentalNew", {0, 0, 0, 0}},
            {"tutorial", {{"school", 0}, {"visitWorld", 0}}},
            {"guideIndex", 0},
            {"isGetDaily", true},
            {"isFinishTask", true},
            {"sevenDayPos", Json::array()},
            {"isOpenedPrinceIntegrationGuide", false},
            {"isOpenedGobiPassView", false}};
}

/// Makes the records 1 to `count` that a map does not hold yet.
template <class Records>
void fillUpTo(int count, Records& records) {
    // try_emplace leaves a record that is already there untouched: with ids 1 and 3 held and a
    // count of 4, only 2 and 4 are added. A count of 0 adds nothing.
    for (int id = 1; id <= count; ++id) records.try_emplace(id);
}

/// The first stage: the defaults that a section's declaration does not state.
void addFirstDefaults() {
    fillUpTo(firstBeauties, beauty());
    // Replaces the whole record, so fields not named here return to their defaults. It has to
    // precede increaseBeautyNumber, whose title and rite value it would otherwise erase.
    beauty()[1] = {.isLock = 0, .intimacy = 1};
    fillUpTo(haremPalaces, haremUpgrade());
    // Worked out once per init: where screenMW() returns 640, the position is 640 - 528 = 112.
    haremSceneCfg().mapViewPosX = screenMW() - haremMapHalfWidth;

    const auto& crownPrinceExp = gSetting::eastPalace().crownPrinceExp;
    eastPalace().crownPrinceExp = {crownPrinceExp.begin(), crownPrinceExp.end()};
    prince().limitNum = gSetting::prince().study.limitNum;

    payEmojiUnlockList() = {
        {"s_33", {.mapSuperPropId = 2060}}, {"s_34", {.mapSuperPropId = 2061}}, {"s_35", {.mapSuperPropId = 2062}}};
    versionKg() = {{"unionBuildLimit", 1}, {"princePicOpen", 1}, {"strengthAdjust", 1}};
    tGuide() = newGuideRecord();
}

void offerAllForeignBeauties() {
    auto& office = gSetting::foreignOffice();
    // The list belongs to the settings object, which is edited in place. Without the clear, a
    // second run on the same object would leave 66 entries instead of 33.
    office.beautyList.clear();
    for (int id = 1; id <= foreignBeauties; ++id) {
        office.beautyList.push_back({.bigType = AwardKind::beauty, .smallType = id, .attribute = 1, .num = 2});
    }
    auto* fullLevel = office.beauty.find(foreignOfficeFullLevel);
    // Only the first number of the row is replaced. A missing level or an empty row is skipped,
    // since front() needs an element.
    if (fullLevel && !fullLevel->empty()) fullLevel->front() = foreignBeauties;
}

void addMinisters() {
    int index = 0;
    for (const Quadruple& talent : worldMinisterTalents) {
        worldMinister().try_emplace(++index, WorldMinister{.talent = talent});
    }
    for (int id = 1; id <= gSetting::minister().length(); ++id) func::initMinisterConfig(id);
}

void resetPassingSections() {
    crownPrince().reset();
    randomGift() = {};
    noticeStatus() = 1;
    haremNew() = {};
    errorInfo() = {};
    // emplace() builds a new default value, so the section is present but blank afterwards,
    // whereas reset() above leaves crownPrince without a value.
    last3RequestData().emplace();
    btnStatus() = {};
    salesPackage() = {};
    awardPackageState() = {};
    gardenPalace() = {};
    switch_() = {};
    ministerPK() = {};
    sign() = {};
    dragon() = {};
}

}  // namespace

bool init(int /*urlId*/) {
    // Must come first: the steps below mostly add what is missing, so records left from an earlier
    // login would survive them.
    moduleStates::unload(Until::login);
    addFirstDefaults();
    increaseBeautyNumber();
    addDatatToCfg();
    return true;
}

void increaseBeautyNumber() {
    for (int id = 1; id <= gSetting::harem().length(); ++id) {
        // operator[] creates the record if it is missing, which is how ids beyond the first ten
        // get one.
        Beauty& record = beauty()[id];
        // A rite value that is set marks the record as complete, so a repeated call keeps its
        // title and value.
        if (record.riteValue) continue;
        record.riteValue = fullRiteValue;
        record.title = gSetting::harem().get(id).name;
    }
    if (haremAdvance().official.empty()) {
        const auto& rules = gSetting::haremAdvance();
        // Replaces the whole section, so officialLv and officialExp go back to zeros too. Offices
        // 1 and 2 each start with a value of 1.
        haremAdvance() = {.protocolExpandValue = rules.protocolOfficer.expand.initialValue,
                          .coolPalaceExpandValue = rules.beauty.coolPalace.initialValue,
                          .official = {{1, {}}, {2, {}}}};
    }
}

void addDatatToCfg() {
    fillUpTo(gSetting::treasure().length(), treasure());
    if (gift().status.empty()) gift().status.resize(gSetting::limitGift().setting.size());
    offerAllForeignBeauties();
    addMinisters();
    resetPassingSections();
    // Each race carries its own key as its id, which the default records made by fillUpTo would
    // lack.
    for (int id = 1; id <= standingRaces; ++id) wholeRun().try_emplace(id, Race{.id = id});
}

void save() {}

}  // namespace gConfigure

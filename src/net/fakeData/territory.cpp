// The territory: provinces, strongholds and wars for land.
#include "modules/player/roleRtUtils.hpp"
#include "net/fakeData/samplePlayer.hpp"
#include "net/fakeData/vocabulary.hpp"
#include "store/minister.hpp"

namespace fakeData {
namespace {

// Fakes the replies for holding provinces and fighting over land, from stored samples, random
// draws and the player's own data. Soldiers and gold are read through the role utilities and the
// player's fighters from the minister configuration, so those parts follow the running game. Each
// reply stands alone: the governors sent with a declaration of war are not remembered, and a later
// attack draws its own fighters.
constexpr int provinceCount = 10, ministersPerGovernor = 5;
constexpr samplePlayer::LastHeads lastHeads = {1009, 2038, 3029, 4034, 5079, 6018};

Json stored(std::string_view name) { return sample("Territory", name); }
int landValue() { return between(0, 10'000'000); }

// Of the ten provinces, 1 to 8 are held with state 1, 9 is the next to found with state 0, and 10
// has state -1. The upgrade and resource flags can be set on held provinces only. Star levels
// cycle through 1 to 3: ids 1, 2 and 3 get 2, 3 and 1.
Json province(int id) {
    constexpr int nextToFound = 9;
    const bool isHeld = id < nextToFound;
    const int unheldState = id == nextToFound ? 0 : -1;
    return {{"id", id},
            {"state", isHeld ? 1 : unheldState},
            {"lv", id},
            {"starLv", id % 3 + 1},
            {"imgType", 10},
            {"isUpgrade", isHeld ? between(0, 1) : 0},
            {"isGetResource", isHeld ? between(0, 1) : 0}};
}

Reply enter() { return ok(with(stored("#enter"), {{"province", rows(provinceCount, province)}})); }

Reply conquerWasteland() {
    constexpr int fallen = 300;
    // Reports the current count less the 300 fallen without storing it, so a second conquest from
    // the same count gives the same figure.
    return ok(with(stored("#conquest"), {{"curSoldiers", roleRtUtils::getSoldierNum() - fallen}}));
}

Reply matching() {
    const auto enemyProvince = [](int id) -> Json { return {{"id", id}, {"imgType", between(1, 10)}}; };
    return ok(with(stored("#opponent"), {{"province", rows(provinceCount, enemyProvince)}}));
}

// Shared by the player's fighters and the enemy governors. The skin is asked for by minister id,
// so the two must be passed together.
Json ministerRecord(int id) {
    return {{"ministerId", id},           {"skinId", samplePlayer::skinId(id)},       {"strongTimes", between(1, 30)},
            {"huaLingLv", between(1, 4)}, {"nobilityLv", samplePlayer::nobilityLv()}, {"kingName", randomName("")}};
}

Json myFighters() {
    std::vector<int> owned;
    for (const auto& [id, record] : gConfigure::minister()) {
        if (!record.isLock) owned.push_back(id);
    }
    // With no unlocked minister the list is empty and the builder does not run, so nothing is
    // picked from an empty vector. Each row picks on its own, and one minister may fill several
    // rows.
    return rows(owned.empty() ? 0 : between(1, ministersPerGovernor), [&] { return ministerRecord(rng::pick(owned)); });
}

Json governors() {
    // Drawn once, outside the row builder, so all governors of a reply are defeated together,
    // about one time in four.
    const bool areDefeated = between(1, 4) == 4;
    return rows(between(5, 8), [=](int id) -> Json {
        return {
            {"id", id},
            {"governorName", randomName("督府名字")},
            {"isDefeated", areDefeated},
            {"buyDebuffIdx", coinToss() ? 0 : between(1, 3)},
            {"ministerList", rows(between(1, ministersPerGovernor), [] { return ministerRecord(between(1, 88)); })}};
    });
}

Json enemyRuler() {
    return {{"areaId", samplePlayer::areaId()},
            {"userName", samplePlayer::longName()},
            {"headId", samplePlayer::headId(lastHeads)},
            {"headWearId", samplePlayer::headWearId()},
            {"nationalStrength", rng::countBetween(1, 100'000'000'000)},
            {"kingLv", between(1, 100)},
            {"totalLandValue", landValue()},
            {"idleLandValue", landValue()}};
}

// The remaining blood is at least 1, so the city has not already fallen when war is declared. The
// player's fighter list may be empty, while each governor brings one to five ministers.
Reply declareWar() {
    constexpr int totalBlood = 1'000'000;
    return ok({{"debuffCfg", stored("#debuffCfg")},
               {"enemyGovernorInfo", governors()},
               {"myFightMinisterInfo", myFighters()},
               {"totalBlood", totalBlood},
               {"curBlood", between(1, totalBlood)},
               {"cityBaseLandValue", between(1, 100'000)},
               {"crossAttackId", "66666666666"},
               {"enemyUserInfo", enemyRuler()}});
}

Json fighter(int id) {
    // One draw fills both blood fields, so each fighter enters the battle at full strength.
    const int power = between(1, 2000);
    return {{"id", id}, {"skinId", samplePlayer::skinId(id)}, {"maxBlood", power}, {"beforeBlood", power}};
}

// Adds up the maxBlood that fighter wrote, the figure used here as strength. An empty list totals
// zero.
Count totalPower(const Json& fighters) {
    Count total = 0;
    for (const Json& row : fighters) total += row["maxBlood"].count();
    return total;
}

// The fighters are drawn first and the verdict is worked out from the same rows, so the lists sent
// always agree with isWin. Totals of 5200 against 5100 win, and a tie counts as a loss. The land
// value is drawn regardless of the outcome.
Reply attack() {
    const Json enemies = rows(ministersPerGovernor, fighter);
    const Json mine = rows(ministersPerGovernor, fighter);
    return ok({{"enemyList", enemies},
               {"myList", mine},
               {"isWin", totalPower(mine) > totalPower(enemies)},
               {"addLandValue", landValue()}});
}

Reply cityAttack() { return ok(with(stored("#cityAttack"), {{"enemyName", samplePlayer::longName()}})); }
// Serves both BuyBuff and Inspire, and reports the current gold without taking a price from it.
Reply goldBalance() { return ok({{"curTotalGold", roleRtUtils::getGoldNum()}}); }
// The result is a coin toss of its own, not tied to what attack reported.
Reply endAttack() { return ok({{"isWin", coinToss()}, {"addLandValue", landValue()}}); }
Reply oneKeyCityAttack() { return ok({{"addLandValue", landValue()}, {"matchNums", 16}, {"unionEffectValue", 5}}); }

const Module territory("Territory", {
                                        {"Territory.Enter", enter},
                                        {"Territory.ConquerWasteland", conquerWasteland},
                                        {"Territory.Matching", matching},
                                        {"Territory.DeclareWar", declareWar},
                                        {"Territory.CityAttack", cityAttack},
                                        {"Territory.BuyBuff", goldBalance},
                                        {"Territory.Attack", attack},
                                        {"Territory.EndAttack", endAttack},
                                        {"Territory.Inspire", goldBalance},
                                        {"Territory.OneKeyCityAttack", oneKeyCityAttack},
                                    });

}
}

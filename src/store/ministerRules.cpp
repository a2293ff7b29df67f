/*
 * Converts the configured treasure tables from JSON into nested vectors and defines the accessors
 * under which all minister rules are kept. The two public readers walk a list and hand each inner
 * list to a helper, which handles one step, effect or row. They return the result without storing
 * it, so filling the sections is left to the caller.
 */
#include "store/ministerRules.hpp"

#include "store/section.hpp"

namespace {

// Reads its keys straight from the object it is given, which lets the same helper serve an entry
// of an `effect` list and a whole step.
TreasureHaloEffect readHaloEffect(const Json& effect) {
    return {.target = effect["target"].as(gEnum::MinisterTreasureHaloEffectTarget{}),
            .haloType = effect["haloType"].as(gEnum::MinisterTreasureHalo{}),
            .value = effect["value"].number()};
}

TreasureHaloStep readHaloStep(const Json& step) {
    // Both forms are filled whatever the switch says, so the choice stays with whoever uses the
    // step. For the older form the step itself is passed on: a step with lv 3 and value 5 gives
    // `single.value` 5.
    return {.lv = step["lv"].integer(), .effect = step["effect"].list(readHaloEffect), .single = readHaloEffect(step)};
}

TreasureStrengthRow readStrengthRow(const Json& row) {
    return {.strengthLv = row["strengthLv"].integer(),
            .addMilitaryTalent = row["addMilitaryTalent"].number(),
            .unlockHaloEffectIdx = row["unlockHaloEffectIdx"].integer(),
            .needPieceNum = row["needPieceNum"].count()};
}

}

std::vector<TreasureHalo> readTreasureHalos(const Json& list) {
    return list.list([](const Json& halo) {
        return TreasureHalo{halo["ministerId"].integer(), halo["effectList"].list(readHaloStep)};
    });
}

std::vector<TreasureStrengthGroup> readTreasureStrengthGroups(const Json& list) {
    return list.list([](const Json& group) {
        return TreasureStrengthGroup{group["ministerIds"].integers(), group["configs"].list(readStrengthRow)};
    });
}

namespace gConfigure {

// The eight groups share one type, and only the accessor named as the second template argument
// tells them apart. A copied line that keeps the old name there would refer to the other group's
// field.
MinisterGroup& qingDiT() { return field<MinisterGroup, qingDiT>(); }
MinisterGroup& qianGuT() { return field<MinisterGroup, qianGuT>(); }
MinisterGroup& xiaGuT() { return field<MinisterGroup, xiaGuT>(); }
MinisterGroup& zongHengT() { return field<MinisterGroup, zongHengT>(); }
MinisterGroup& qianQiuT() { return field<MinisterGroup, qianQiuT>(); }
MinisterGroup& dunHuangT() { return field<MinisterGroup, dunHuangT>(); }
MinisterGroup& mingYuT() { return field<MinisterGroup, mingYuT>(); }
MinisterGroup& hanmoT() { return field<MinisterGroup, hanmoT>(); }

std::vector<TreasureHalo>& ministerTreasureHaloInfo() {
    return field<std::vector<TreasureHalo>, ministerTreasureHaloInfo>();
}

std::vector<TreasureStrengthGroup>& ministerTreasureStrengthInfo() {
    return field<std::vector<TreasureStrengthGroup>, ministerTreasureStrengthInfo>();
}

std::map<int, MinisterNaturalGifts>& ministerNaturalGiftCfg() {
    return field<std::map<int, MinisterNaturalGifts>, ministerNaturalGiftCfg>();
}

RareMinisterCfg& tRareMinisterCfg() { return section<RareMinisterCfg>(); }

std::map<int, AlmightyMinister>& almightyMinister() {
    return field<std::map<int, AlmightyMinister>, almightyMinister>();
}

}

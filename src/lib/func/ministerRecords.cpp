/*
 * Fills the stores for ministers, the crown prince, skins and treasure limits from settings and
 * JSON blocks. `initMinisterConfig` works on one record that may already exist, while the
 * functions that take a block or a list start by throwing the old contents of their store away.
 * The small readers turn rows into typed values, with attributes counted from 1 and some missing
 * fields given a default of their own.
 */
#include "lib/func/ministerRecords.hpp"

#include "modules/minister/skills.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/system/timeMod.hpp"
#include "store/items.hpp"
#include "store/minister.hpp"
#include "store/settings/minister.hpp"
#include "store/settings/treasure.hpp"

namespace func {
namespace {

// Star levels come from the place in the settings list: the first count belongs to star 1.
BookTable unreadBooks() {
    return perAttribute([](Attribute attribute) {
        std::map<int, Count> byStar;
        int star = 0;
        for (const Count count : gSetting::bookAdd()[attribute]) byStar[++star] = count;
        return byStar;
    });
}

BookTable readBooks(const Json& table) {
    return perAttribute([&](Attribute attribute) {
        std::map<int, Count> byStar;
        for (const auto& [star, count] : table.nth(numberOf(attribute)).byId()) byStar[star] = count.count();
        return byStar;
    });
}

// Fields are read by index from 0, unlike the attributes, which `nth` counts from 1. A row without
// a fourth field gives skill level 1.
TalentTraining readTraining(const Json& row) {
    return {.breakthrough = row[0].number(),
            .points = row[1].count(),
            .failures = row[2].integer(),
            .skillLv = row[3].integer(1),
            .skillStarLv = row[4].integer(),
            .skillExp = row[5].count()};
}

gSetting::MinisterSkin readSkin(const Json& skin) {
    return {.skinId = skin["skinId"].integer(),
            .skinName = skin["skinName"].string(),
            .quality = skin["quality"].integer(),
            .isUnlock = skin["isUnlock"].integer(),
            .lv = skin["lv"].integer()};
}

}

void initMinisterConfig(int id) {
    const auto [entry, isNew] = gConfigure::minister().try_emplace(id);
    MinisterRecord& record = entry->second;
    // Talents and debris texts go only into a new record, so a second call leaves the talents
    // alone; the books, however, are reset on every call.
    if (isNew) {
        const gSetting::MinisterDebris& debris = gSetting::ministerDebris().get(id);
        record.talent = gSetting::minister().get(id).talent;
        record.debris.temp = {debris.title, debris.detail, debris.from};
    }
    record.ministerIndex = id;
    ministerMod::initRareSkill(id);
    record.book = unreadBooks();
    if (!record.totalLv && logicMod::isKgOn("dufuSystem")) record.totalLv = 0;
}

void mapCrownPrinceInfo(const Json& block) {
    // `emplace` replaces the prince with a fresh one, so the fallbacks below, such as `prince.lv`,
    // are its built-in defaults and never the values from before.
    CrownPrince& prince = gConfigure::crownPrince().emplace();
    prince.name = block["name"].string();
    prince.imageNum = block["imageNum"].integer(prince.imageNum);
    prince.mommy = block["mommyId"].integer(prince.mommy);
    prince.lv = block["lv"].integer(prince.lv);
    prince.experience = block["experience"].count();
    prince.exploit = block["exploit"].count();
    prince.contribution = block["contribution"].count();
    prince.officeLv = block["officeLv"].integer();
    prince.officeAttr = readQuadruple(block["officeAttr"]);
    prince.attribute = readQuadruple(block["attribute"]);
    prince.talent = readQuadruple(block["talent"]);
    prince.talentTb =
        perAttribute([&](Attribute attribute) { return readTraining(block["talentTb"].nth(numberOf(attribute))); });
    prince.specialty = block["specialty"].integer(1);
    prince.talentType = block["talentType"].integer(prince.talentType);
    if (const auto bestAt = toAttribute(block["talentType"].count())) prince.speciality = attributeName(*bestAt);
    // A block without "book" gets the configured starting table, not an empty one.
    prince.book = block.has("book") ? readBooks(block["book"]) : unreadBooks();
    prince.baseSkillId = block["baseSkillId"].optInteger();
    prince.baseSkillLv = block["baseSkillLv"].optInteger();
}

void mapMinisterDressInfo(const Json& list) {
    auto& wardrobes = gSetting::ministerDressInfo();
    wardrobes = {};
    for (const Json& entry : list) {
        auto& wardrobe = wardrobes.set(entry["id"].integer(), {});
        for (const auto& [position, skin] : entry["skinList"].byId()) {
            wardrobe.set(skin["skinId"].integer(), readSkin(skin));
        }
    }
}

void mappingTreasureLimit(const Json& list) {
    // Read once so that all limits count from the same moment: at 1000, countdowns of 60 and 360
    // give 1060 to 1360.
    const UnixStamp now = timeMod::getTime();
    auto& limits = gConfigure::treasureLimit();
    limits.clear();
    for (const Json& entry : list) {
        const int id = entry["id"].integer();
        const Count startCd = entry["startCd"].count();
        const Count endCd = entry["endCd"].count();
        if (id == 0 || startCd == 0 || endCd == 0) continue;
        limits[id] = {.startTime = now + startCd,
                      .endTime = now + endCd,
                      .strTime = entry["strTime"].string(),
                      .limitMax = entry["limitMax"].count(1)};
    }
}

// Returns a copy, so the result outlasts the next `mapMinisterDressInfo`. A skin not in the
// wardrobe comes back as a default one with only its name filled in.
gSetting::MinisterSkin getSettingDressInfo(int ministerId, int skinId) {
    const gSetting::MinisterSkin* skin = gSetting::ministerDressInfo().get(ministerId).find(skinId);
    return skin ? *skin : gSetting::MinisterSkin{.skinName = "默认形象"};
}

}

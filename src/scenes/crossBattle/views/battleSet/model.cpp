/*
 * Keeps the line-up and the ministers who can still be chosen, and exchanges both with the server.
 * request_lineupInfo() fills tSource, the ministers by id; updateLineUpInfo() then derives
 * tChooseList as those of them that no slot in tShowList uses. updateMasertInfo() works out a
 * local preview of the slots and the total, while load and save replies bring the server's own
 * figures. request_defend() stands apart and steps through the defence records by pageIndex.
 */
#include "scenes/crossBattle/views/battleSet/model.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/text.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/navigation/logicMod.hpp"

namespace crossBattle::battleSet {
namespace {

constexpr double toughDivisor = 100000;

bool isToughSwitch() { return logicMod::getKgState("crossBattleTough") == 1; }

// Fractions are cut off, not rounded: 19.9 becomes 19.
Count down(double value) { return toCount(std::floor(value)); }

LineUpSlot readSlot(const Json& row) {
    return {.masterId = row["masterId"].integer(),
            .viceId = row["viceId"].optInteger(),
            .currentBlood = row["currentBlood"].count(),
            .maxBlood = row["maxBlood"].count(),
            .combat = row["combat"].count(),
            .tough = row["tough"].count(),
            .fields = row.isObject() ? row : Json::object()};
}

/// A line-up holds at most `maxSlots` slots: what a reply lists beyond them is no slot of it.
std::vector<LineUpSlot> readSlots(const Json& rows) { return common::readFirst(rows, maxSlots, readSlot); }

/// The slot as it goes to the server: what it came with, and what the preview or the player changed.
Json slotFields(const LineUpSlot& slot) {
    Json row = slot.fields;
    row.set("masterId", slot.masterId)
        .set("currentBlood", slot.currentBlood)
        .set("maxBlood", slot.maxBlood)
        .set("combat", slot.combat)
        .set("tough", slot.tough);
    if (slot.hasVice())
        row.set("viceId", *slot.viceId);
    else
        row.erase("viceId");
    // By now the vice is either written or erased; a row that came with a vice would otherwise
    // send him back after his removal.
    return row;
}

}

// The view calls this for one record at a time, when its row is about to be drawn.
DefendRecord readDefendRecord(const Json& row) {
    return {.strArea = row["strArea"].string(),
            .name = row["name"].string(),
            .grade = row["grade"].string(),
            .strTime = row["strTime"].string(),
            .ministerName = row["ministerName"].string(),
            .ministerId = row["ministerId"].optInteger(),
            .defendTimes = row["defendTimes"].count(),
            .score = row["score"].count(),
            .isAllKill = row["isAllKill"].integer(),
            .defendType = row["defendType"].integer(1)};
}

// With blood 2000 and combat 1000 the plain form gives 2000 * 1000 / 100000 = 20. With the switch
// on, skill 500, crit 2 and talent 1.5 it gives 1500 * 2 * 2000 * 1.5 / 100000 = 90.
Count ministerTough(const LineUpMinister& m, bool isToughSwitch) {
    if (!isToughSwitch) return down(m.baseBlood * m.baseCombat / toughDivisor);
    return down((m.baseCombat + m.skillStrength) * m.critStrength * m.baseBlood * m.specialTalentStrength /
                toughDivisor);
}

// Assigning a new Model takes all members back to their defaults at once, so a member added later
// is reset without a change here.
void Model::init() { *this = Model(); }

double Model::unityBonus() const {
    const std::size_t masters = tShowList.size();
    if (masters == 0 || oneHeartPercent.empty()) return 0;
    // Entry 0 belongs to one master. With a table of 5 entries, 3 masters take entry 2, and 7
    // masters take entry 4, the last.
    return oneHeartPercent[std::min(masters, oneHeartPercent.size()) - 1];
}

void Model::updateMasertInfo() {
    const bool isSwitch = isToughSwitch();
    // The preview takes the bonus that the header shows, also beyond the end of the table.
    const double bonus = unityBonus();
    totalTough = 0;
    for (LineUpSlot& slot : tShowList) {
        const auto master = tSource.find(slot.masterId);
        // A minister that the load did not list keeps what the server said of his slot.
        if (master == tSource.end()) {
            totalTough += slot.tough;
            continue;
        }
        const LineUpMinister& m = master->second;
        const auto vice = slot.hasVice() ? tSource.find(*slot.viceId) : tSource.end();
        // Without a vice, or with one not in tSource, an empty minister stands in and adds
        // nothing, so the formulas below need no second form.
        const LineUpMinister v = vice == tSource.end() ? LineUpMinister{} : vice->second;
        // Master blood 1000, vice blood 500, vicPercent 0.5 and a bonus of 0.25 give (1000 + 250)
        // * 1.25 = 1562.5, stored as 1562.
        slot.currentBlood = down((m.baseBlood + v.baseBlood * vicPercent) * (1 + bonus));
        slot.maxBlood = slot.currentBlood;
        slot.combat = down((m.baseCombat + v.baseCombat * vicPercent) * (1 + bonus));
        const double blood = static_cast<double>(slot.currentBlood), combat = static_cast<double>(slot.combat);
        // Worked out from the slot's blood and combat after rounding down, so vice and bonus are
        // already in them. Skill, crit and talent are the master's alone.
        slot.tough =
            isSwitch
                ? down((combat + m.skillStrength) * m.critStrength * blood * m.specialTalentStrength / toughDivisor)
                : down(blood * combat / toughDivisor);
        totalTough += slot.tough;
    }
}

void Model::sortMinisterListByTough() {
    // Strongest first; the stable sort keeps equals in their order, so sorting again does not
    // shuffle the list.
    std::ranges::stable_sort(tChooseList, std::greater<>(), &LineUpMinister::tough);
}

// With `info` the line-up is replaced; without it the present one stays and only the choice list
// is rebuilt. With ministers 1 to 4 known and one slot of master 1 and vice 3, the list holds 2
// and 4.
void Model::updateLineUpInfo(const std::optional<std::vector<LineUpSlot>>& info) {
    if (info) tShowList = *info;
    tChooseList.clear();
    std::unordered_set<int> used;
    for (const LineUpSlot& slot : tShowList) {
        used.insert(slot.masterId);
        if (slot.hasVice()) used.insert(*slot.viceId);
    }
    for (const auto& [id, minister] : tSource) {
        if (!used.contains(id)) tChooseList.push_back(minister);
    }
    sortMinisterListByTough();
}

// Leaves skill, crit and talent at their defaults, so the copy is no basis for ministerTough(). An
// unknown id gives no record.
std::optional<LineUpMinister> Model::shortRecord(int id) const {
    const auto found = tSource.find(id);
    if (found == tSource.end()) return std::nullopt;
    const LineUpMinister& m = found->second;
    return LineUpMinister{
        .id = m.id, .name = m.name, .baseBlood = m.baseBlood, .baseCombat = m.baseCombat, .tough = m.tough};
}

void Model::request_lineupInfo(Outcome<LoadRecord> outcome) {
    request(roleCommand("Anabasis.GetLineUps"), outcome, [this, outcome](const Json& body) {
        defendFlag = body["defendFlag"].integer();
        totalTough = body["totalTough"].count();
        oneHeartPercent = body["oneHeartPercent"].numbers();
        vicPercent = body["vicPercent"].number();
        const bool isSwitch = isToughSwitch();
        // The ministers are keyed by id. They have to be in tSource before updateLineUpInfo() runs
        // below, as the choice list is drawn from it.
        for (const auto& [key, entry] : body["ministerList"].members()) {
            const int id = Json(key).integer();
            LineUpMinister minister{.id = id,
                                    .name = ministerMod::getMinisterName({.id = id}),
                                    .baseBlood = entry["baseBlood"].number(),
                                    .baseCombat = entry["baseCombat"].number(),
                                    .critStrength = entry["critStrength"].number(),
                                    .skillStrength = entry["skillStrength"].number(),
                                    .specialTalentStrength = entry["specialTalentStrength"].number()};
            minister.tough = ministerTough(minister, isSwitch);
            tSource[id] = minister;
        }
        LoadRecord record{.isUpdate = body["isUpdate"].integer(),
                          .defendFlag = defendFlag,
                          .totalTough = totalTough,
                          .oneHeartPercent = oneHeartPercent,
                          .vicPercent = vicPercent,
                          .forecastRank = body["forecastRank"].count(),
                          .lineUpInfo = readSlots(body["lineUpInfo"])};
        updateLineUpInfo(record.lineUpInfo);
        func::tryCall(outcome.onSuccess, record);
    });
}

void Model::request_saveInfo(int postType, Outcome<SaveRecord> outcome) {
    Json slots = Json::array();
    // The slots go along with either postType.
    for (const LineUpSlot& slot : tShowList) slots.push(slotFields(slot));
    const Json save = roleCommand("Anabasis.SetLineUps", {{"postType", postType}, {"lineUpInfo", slots}});
    request(save, outcome, [this, outcome](const Json& body) {
        totalTough = body["totalTough"].count();
        SaveRecord record{.totalTough = totalTough, .state = body["state"].optInteger()};
        if (body.has("lineUpInfo")) {
            record.lineUpInfo = readSlots(body["lineUpInfo"]);
            updateLineUpInfo(record.lineUpInfo);
        } else {
            // A reply without a line-up leaves the present slots in force, and the record carries
            // them so that the view can redraw in both cases.
            record.lineUpInfo = tShowList;
            updateLineUpInfo(std::nullopt);
        }
        func::tryCall(outcome.onSuccess, record);
        isChange = false;
    });
}

void Model::request_defend(Outcome<DefendRows> outcome) {
    // The page is stored only from a reply, so that a failed request asks for the same page again.
    Json fields = Json::object();
    // The first request names no page. After a reply with currentPage 1 the next one asks for page
    // 2.
    if (pageIndex) fields.set("pageIndex", *pageIndex + 1);
    request(roleCommand("Anabasis.GetDefendList", fields), outcome, [this, outcome](const Json& body) {
        totalPage = body["totalPage"].integer();
        // Taken from the reply and not counted up here, so the next request follows the page the
        // server really sent.
        pageIndex = body["currentPage"].integer();
        func::tryCall(outcome.onSuccess, body["defendList"].items());
    });
}

}

/*
 * Sends the pre-fight commands and folds their replies into preFightData, from which the buff
 * pop-up is drawn. mappingData is the common path: it overwrites only the parts that a reply
 * carries, books the awards and returns the settlements of that reply alone. Costs lie outside it,
 * so a request whose reply may carry consume has to call payConsume itself. Each onSuccess runs
 * after the folding, so it finds the record up to date. init has to run first to load the two
 * stored options.
 */
#include "scenes/crossBattle/views/preFight/model.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/logging.hpp"
#include "lib/func/marks.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/system/storageMod.hpp"

namespace crossBattle::preFight {
namespace {

constexpr auto quickFightKey = "crossbattleQuickFight", hideAttrKey = "crossbattleHideAttr";

LineUpEntry readEntry(const Json& row) {
    return {.masterId = row["masterId"].optInteger(),
            .viceId = row["viceId"].optInteger(),
            .combat = row["combat"].count(),
            .currentBlood = row["currentBlood"].count(),
            .maxBlood = row["maxBlood"].count(),
            .state = row["state"].integer(-1)};
}

MySide readMy(const Json& block) {
    MySide side{.name = block["name"].string(), .score = block["score"].count(), .areaStr = block["areaStr"].string()};
    // One entry for each slot of the line-up, which holds no more.
    side.ministers = common::readFirst(block["ministers"], lineUpSlots, readEntry);
    return side;
}

EnemyMinister readEnemyMinister(const Json& row) {
    // The mark itself is kept and the skin id is looked up from it, 0 when the lookup finds none.
    const std::string skinMark = row["skinMark"].string("0");
    return {.id = row["id"].integer(),
            .lv = row["lv"].integer(),
            .changeMinister = row["changeMinister"].integer(),
            .nobility = row["nobility"].integer(),
            .strongTimes = row["strongTimes"].integer(),
            .skinMark = skinMark,
            .skinId = func::getSkinIdBySkinMark(skinMark).id.value_or(0),
            .kingName = row["kingName"].string(),
            .treasureLv = row["treasureLv"].integer(-1)};
}

/// The enemy shows the ministers of its three slots, the first three listed.
EnemySide readEnemy(const Json& block) {
    EnemySide side{.name = block["name"].string(),
                   .score = block["score"].count(),
                   .areaStr = block["areaStr"].string(),
                   .maxMinister = block["maxMinister"].count(),
                   .currentMinister = block["currentMinister"].count()};
    side.ministers = common::readFirst(block["ministers"], enemySlots, readEnemyMinister);
    return side;
}

// The result replaces the cached minister whole. Without an id in the block hasFightMinister turns
// false, and the one-key fight is not sent.
FightMinister readFightMinister(const Json& block) {
    return {.id = block["id"].optInteger(),
            .combat = block["combat"].number(),
            .currentBlood = block["currentBlood"].number(),
            .maxBlood = block["maxBlood"].number(),
            .combatAddValue = block["combatAddValue"].number(),
            .critHurtAddValue = block["critHurtAddValue"].number()};
}

// The index stays raw Json because request_buyAttr sends it back and compares it to find the
// bought row. A row without a buyLimit is not on sale and gets no buy button.
TempAttr readTempAttr(const Json& row) {
    return {.index = row["index"],
            .id = row["id"].optInteger(),
            .lv = row["lv"].optInteger(),
            .value = row["value"].number(),
            .effectStr = row["effectStr"].string(),
            .title = row["title"].string(),
            .consume = row["consume"],
            .buyLimit = row["buyLimit"].as(BuyLimit::notOnSale),
            .consumeType = row["consumeType"].integer(1)};
}

void updateAward(const Awards& awards) {
    if (!awards.empty()) goodsAwardMod::Award(awards);
}

// Four elements are needed because the amount stands at index 3; a plain number of spirit stones
// fails the test.
bool isTuple(const Json& consume) { return consume.isArray() && consume.size() >= 4; }

}

int dialogTypeOf(int isAllKill, int isWin) {
    // Tested first, so beating every enemy decides whatever isWin says: (1, 0) gives 1, (0, 1)
    // gives 0 and (0, 0) gives 2.
    if (isAllKill == 1) return 1;
    return isWin == 1 ? 0 : 2;
}

void Model::init() {
    preFightData = {};
    isBuyAttr = false;
    const Json& stored = storageMod::readExtraSidFile();
    isQuickFight = stored[quickFightKey].boolean();
    isHideAttr = stored[hideAttrKey].boolean();
}

// The save takes no argument, so the value must be in the stored record before it. The member is
// set as well, because only init reads the store back.
void Model::setQuickFight(bool isOn) {
    storageMod::readExtraSidFile().set(quickFightKey, isOn);
    storageMod::saveSIdCfgData();
    isQuickFight = isOn;
}

void Model::setHideAttr(bool isOn) {
    storageMod::readExtraSidFile().set(hideAttrKey, isOn);
    storageMod::saveSIdCfgData();
    isHideAttr = isOn;
}

void Model::payConsume(const Json& consume) {
    if (!isTuple(consume)) return;
    AwardTuple cost = readAward(consume);
    // The sign is forced: 50 and -50 both become -50, so the award call books a cost whichever way
    // the server writes it.
    cost.num = -std::abs(cost.num);
    goodsAwardMod::Award({cost});
}

Settlements Model::mappingData(const Json& body) {
    // Holds only what this reply carried. data.settlements keeps earlier ones too, and returning
    // that could hand on a past duel again.
    Settlements brought;
    PreFightData& data = preFightData;
    if (const Json& block = body["oneKeySettlement"]; block.exists()) {
        OneKeySettlement oneKey = readOneKeySettlement(block);
        // The enemy of before the reply: a reply that brings a new enemy is about the next one.
        oneKey.maxMinister = data.enemy ? data.enemy->maxMinister : 0;
        updateAward(oneKey.awards);
        updateAward(oneKey.fightAwards);
        data.settlements.oneKeySettlement = brought.oneKeySettlement = oneKey;
    }
    if (const Json& block = body["fightSettlement"]; block.exists()) {
        const FightSettlement duel = readFightSettlement(block);
        // The settlement's lingshi is a gain added to the balance, while lingshi at the top of the
        // body is a total that replaces it further down. With 10 held, a gain of 5 gives 15; a
        // total of 15 in the same reply leaves 15, not 20, as long as the total is read later.
        if (block.has("lingshi")) data.lingshi = data.lingshi.value_or(0) + duel.lingshi;
        updateAward(duel.awards);
        updateAward(duel.fightAwards);
        data.settlements.fightSettlement = brought.fightSettlement = duel;
    }
    if (const Json& block = body["resultSettlement"]; block.exists()) {
        const ResultSettlement result = readResultSettlement(block);
        updateAward(result.awards);
        data.settlements.resultSettlement = brought.resultSettlement = result;
    }
    if (body.has("fightMinister")) data.fightMinister = readFightMinister(body["fightMinister"]);
    if (body.has("tempAttr")) {
        data.tempAttr = common::readFirst(body["tempAttr"], mostBuffs, readTempAttr);
        // This can only raise the mark; it is lowered by init and by the two duel requests.
        if (std::ranges::any_of(data.tempAttr, [](const TempAttr& buff) { return buff.buyLimit == BuyLimit::bought; }))
            isBuyAttr = true;
    }
    if (const auto lingshi = body["lingshi"].optCount()) data.lingshi = lingshi;
    if (body.has("my")) data.my = readMy(body["my"]);
    if (body.has("enemy")) data.enemy = readEnemy(body["enemy"]);
    for (auto [key, field] : {std::pair{"updateGold", &data.updateGold}, std::pair{"quickLv", &data.quickLv},
                              std::pair{"quickStrength", &data.quickStrength}, std::pair{"onekeyLv", &data.onekeyLv}}) {
        // An absent key leaves the earlier value standing instead of clearing it.
        if (const auto value = body[key].optCount()) *field = value;
    }
    return brought;
}

void Model::request_preFight(std::optional<Json> id, Outcome<> outcome) {
    Json fields = Json::object();
    if (id) fields.set("id", *id);
    request(roleCommand("Anabasis.GoToFight", fields), outcome, [this, outcome](const Json& body) {
        payConsume(body["consume"]);
        mappingData(body);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_buyAttr(const Json& serverIndex, Outcome<> outcome) {
    request(roleCommand("Anabasis.BuyTemporaryBuff", {{"serverIndex", serverIndex}}), outcome,
            [this, serverIndex, outcome](const Json& body) {
                // One buff a duel: the others go off sale.
                for (TempAttr& buff : preFightData.tempAttr)
                    buff.buyLimit = buff.index == serverIndex ? BuyLimit::bought : BuyLimit::notOnSale;
                isBuyAttr = true;
                const Json& consume = body["consume"];
                // payConsume ignores a plain number, so spirit stones are subtracted here, and
                // only when a balance is known: 30 held less 12 leaves 18.
                if (isTuple(consume)) {
                    payConsume(consume);
                } else if (const auto stones = consume.optCount(); stones && preFightData.lingshi) {
                    *preFightData.lingshi -= *stones;
                }
                // Folded last, so a tempAttr list or a lingshi total in the reply overrides the
                // marks and the subtraction made above.
                mappingData(body);
                func::tryCall(outcome.onSuccess);
            });
}

void Model::request_chooseMinister(int id, Outcome<> outcome) {
    request(roleCommand("Anabasis.ChooseLineUp", {{"id", id}}), outcome, [this, outcome](const Json& body) {
        // Only the minister is taken from this reply; it does not pass through mappingData.
        if (body.has("fightMinister")) preFightData.fightMinister = readFightMinister(body["fightMinister"]);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_updateEnemy(Outcome<> outcome) {
    request(roleCommand("Anabasis.RefreshMinisters"), outcome, [this, outcome](const Json& body) {
        payConsume(body["consume"]);
        mappingData(body);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_fight(int enemyMinisterId, Outcome<Settlements> outcome) {
    request(roleCommand("Anabasis.Fight", {{"id", enemyMinisterId}}), outcome, [this, outcome](const Json& body) {
        // Cleared before mappingData runs, because a reply that lists a bought buff sets the mark
        // again, and clearing it afterwards would lose that.
        isBuyAttr = false;
        func::tryCall(outcome.onSuccess, mappingData(body));
    });
}

void Model::request_quickFight(int enemyMinisterId, Outcome<Settlements> outcome) {
    request(roleCommand("Anabasis.QuicklyFight", {{"id", enemyMinisterId}, {"enemyMinisterId", enemyMinisterId}}),
            outcome, [this, outcome](const Json& body) {
                isBuyAttr = false;
                func::tryCall(outcome.onSuccess, mappingData(body));
            });
}

void Model::request_oneKeyFight(int fightType, Outcome<Settlements> outcome) {
    // Guards the two dereferences below. Without a minister nothing is sent, and the outcome is
    // told through failUnsent.
    if (!hasFightMinister()) {
        logging::print("一键挑战没有出战大臣");
        return outcome.failUnsent();
    }
    const Json fields = {{"fightType", fightType}, {"fightId", *preFightData.fightMinister->id}};
    request(roleCommand("Anabasis.OneKeyFight", fields), outcome,
            [this, outcome](const Json& body) { func::tryCall(outcome.onSuccess, mappingData(body)); });
}

}

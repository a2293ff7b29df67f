/*
 * Holds the preparation's state and keeps it in step with the server: the three requests send a
 * command, and their replies pass through `mappingData` before the caller's `onSuccess` runs.
 * Replies are partial, so a block that is absent leaves its part of `baseInfo` as it was; the
 * settlements are the exception and last for one reply. Settlement awards are paid during the
 * mapping, so one reply must be mapped only once.
 */
#include "scenes/drillGroundCrossServiceUnionNew/preFight/model.hpp"

#include <ranges>

#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"

namespace drillGround::preFight {
namespace {

EnemyMinister readEnemyMinister(const Json& row) {
    return {.id = row["id"].integer(),
            .changeMinister = row["changeMinister"].integer(),
            .nobility = row["nobility"].integer(),
            .strongTimes = row["strongTimes"].integer(),
            .skinMark = row["skinMark"].string("0"),
            .kingName = row["kingName"].string(),
            .treasureLv = row["treasureLv"].integer(-1)};
}

// The plain fields are overwritten by each block, whereas the minister list is replaced only if
// the block carries one. An empty list in the block therefore empties the held one.
void readEnemy(Enemy& enemy, const Json& block) {
    enemy.name = block["name"].string();
    enemy.gradeId = block["gradeId"].optInteger();
    enemy.maxMinister = block["maxMinister"].count();
    enemy.currentMinister = block["currentMinister"].count();
    enemy.curStrength = block["curStrength"].number();
    enemy.totalStrength = block["totalStrength"].number();
    enemy.areaId = block["areaId"].integer();
    if (block.has("ministerList")) {
        const Json& rows = block["ministerList"];
        enemy.ministerList.clear();
        for (const Json& row : rows.items() | std::views::take(mostKept))
            enemy.ministerList.push_back(readEnemyMinister(row));
    }
}

void readFightMinister(FightMinister& minister, const Json& block) {
    // The whole struct is replaced below, so the old count is saved first. If 3 wins are held and
    // the block has no `winTimes`, the 3 stays while the other fields come from the block.
    const Count winTimes = minister.winTimes;
    minister = {.id = block["id"].integer(),
                .combat = block["combat"].number(),
                .currentBlood = block["currentBlood"].number(),
                .maxBlood = block["maxBlood"].number(),
                .combatAddValue = block["combatAddValue"].number(),
                .critHurtAddValue = block["critHurtAddValue"].number(),
                .critPercentAddValue = block["critPercentAddValue"].number(),
                .winTimes = block.has("winTimes") ? block["winTimes"].count() : winTimes};
}

void pay(const Awards& fightAwards, const Awards& awards, const std::optional<Awards>& killAwards) {
    goodsAwardMod::Award(fightAwards);
    goodsAwardMod::Award(awards);
    // Kill awards are optional in a settlement; the other two groups are paid each time.
    if (killAwards) goodsAwardMod::Award(*killAwards);
}

}

void Model::mappingData(const Json& body) {
    // Leaves before the settlements are reset: a null body changes nothing, pays nothing and keeps
    // the last settlements.
    if (body.isNull()) return;
    BaseInfo& info = baseInfo;
    // Read once, so that both ends of the one-key window count from the same moment. The reply
    // gives them as distances from now: at stamp 1000, a start of 60 is kept as 1060.
    const ServerStamp now = timelib::getCurrentStamp();
    if (body.has("onekeyStartCd")) info.onekeyStartTime = now + body["onekeyStartCd"].count();
    if (body.has("onekeyEndCd")) info.onekeyEndTime = now + body["onekeyEndCd"].count();
    if (body.has("onekeyTimeString")) info.onekeyTimeString = body["onekeyTimeString"].string();
    if (body.has("quickLv")) info.quickLv = body["quickLv"].integer();
    if (body.has("updateGold")) info.updateGold = body["updateGold"].count();
    if (body.has("enemy")) readEnemy(info.enemy, body["enemy"]);
    if (body.has("my")) info.myGradeId = body["my"]["gradeId"].optInteger();
    if (body.has("fightMinister")) readFightMinister(info.fightMinister, body["fightMinister"]);
    if (body.has("tempAttr")) {
        // Here an offer that says nothing of its limit is on sale.
        auto offers = component::readTempAttrs(body["tempAttr"], 0, mostKept);
        // Laid over the offers held, position by position: those beyond the reply's stay.
        info.tempAttr.resize(std::max(info.tempAttr.size(), offers.size()));
        // With four offers held and two in the reply, positions 0 and 1 are replaced, and 2 and 3
        // stay. The resize above only ever lengthens the list, so each index here is valid.
        for (std::size_t i = 0; i < offers.size(); ++i) {
            if (offers[i].buyLimit == 1) info.hasBuy = true;
            info.tempAttr[i] = std::move(offers[i]);
        }
    }
    // Cleared for every body that is not null, even one without a settlement, so that a refresh or
    // a purchase does not leave an earlier fight's result standing.
    info.fightSettlement.reset();
    info.oneKeySettlement.reset();
    info.resultSettlement.reset();
    info.fightAddScore = 0;
    if (body.has("fightSettlement")) {
        info.fightSettlement = component::readFightSettlement(body["fightSettlement"]);
        // Taken from the raw block and kept beside the settlement; the reset above makes it 0 for
        // replies without a fight.
        info.fightAddScore = body["fightSettlement"]["addScore"].count();
        pay(info.fightSettlement->fightAwards, info.fightSettlement->awards, info.fightSettlement->killAwards);
    }
    if (body.has("oneKeySettlement")) {
        info.oneKeySettlement = component::readOneKeySettlement(body["oneKeySettlement"]);
        pay(info.oneKeySettlement->fightAwards, info.oneKeySettlement->awards, info.oneKeySettlement->killAwards);
    }
    // Stored only: unlike the two blocks above, it pays nothing here.
    if (body.has("resultSettlement")) info.resultSettlement = component::readResultSettlement(body["resultSettlement"]);
}

// Copies the offers and just the minister's blood and bonus values, so the shop's data does not
// change with later replies until it is handed a new set.
component::TempAttrData Model::tempAttrData() const {
    const FightMinister& minister = baseInfo.fightMinister;
    return {.tempAttr = baseInfo.tempAttr,
            .fightMinister = {.currentBlood = minister.currentBlood,
                              .maxBlood = minister.maxBlood,
                              .combatAddValue = minister.combatAddValue,
                              .critHurtAddValue = minister.critHurtAddValue,
                              .critPercentAddValue = minister.critPercentAddValue}};
}

void Model::request_updateEnemy(Outcome<> outcome) {
    request(roleCommand("JiaoChangUnion.RefreshMinister"), outcome, [this, outcome](const Json& reply) {
        Json body = reply;
        mappingData(body);
        commonModel::applyConsume(body);
        func::tryCall(outcome.onSuccess);
    });
}

// `index` is the offer's own `index` value, not its position in the list. It is captured by value
// because the reply arrives after the caller's reference may be gone.
void Model::request_buyTempAttr(const Json& index, Outcome<> outcome) {
    request(roleCommand("JiaoChangUnion.BuyBuff", {{"index", index}}), outcome,
            [this, index, outcome](const Json& reply) {
                // One purchase a fight, until a reply brings a new list.
                for (component::TempAttr& offer : baseInfo.tempAttr) offer.buyLimit = offer.index == index ? 1 : -1;
                // Set before the reply is mapped, like the limits above, so that a `tempAttr` list
                // in the reply has the last word on the offers. Buying the second of three first
                // gives limits of -1, 1 and -1.
                baseInfo.hasBuy = true;
                Json body = reply;
                commonModel::applyConsume(body);
                mappingData(body);
                func::tryCall(outcome.onSuccess);
            });
}

void Model::request_fight(std::optional<int> id, int fightType, int isAutoBuy, Outcome<> outcome) {
    Json fields = {{"fightType", fightType}, {"isAutoBuy", isAutoBuy}};
    // Without an id the field is omitted, as for the one-key challenge.
    if (id) fields.set("id", *id);
    request(roleCommand("JiaoChangUnion.Fight", fields), outcome, [this, outcome](const Json& body) {
        // Awards are paid and the settlements filled in before `onSuccess`, which can therefore
        // read them from `baseInfo`; the next mapped reply clears them.
        mappingData(body);
        func::tryCall(outcome.onSuccess);
    });
}

}

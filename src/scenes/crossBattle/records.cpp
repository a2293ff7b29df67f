/*
 * Turns the JSON blocks of fight and grade replies into the plain records that the settlement
 * pop-ups draw. Each reader builds its record in one expression and keeps no state, so they can
 * run in any order. Award lists go through goodsAwardMod::filterAward on the way in, so a pop-up
 * that counts awards to size its rows counts the filtered ones.
 */
#include "scenes/crossBattle/records.hpp"

#include "modules/award/goodsAwardMod.hpp"

namespace crossBattle {

GradeInfo readGradeInfo(const Json& block) {
    // A missing changeType falls back to 1, the struct's own default, and so reads as a rise.
    return {.strCurrent = block["strCurrent"].string(),
            .strBefore = block["strBefore"].string(),
            .strTip = block["strTip"].string(),
            .changeType = block["changeType"].integer(1)};
}

FightSettlement readFightSettlement(const Json& block) {
    return {.isWin = block["isWin"].integer(),
            .winTimes = block["winTimes"].count(),
            .lastWinTimes = block["lastWinTimes"].count(),
            .lingshi = block["lingshi"].count(),
            .fightAwards = goodsAwardMod::filterAward(readAwards(block["fightAwards"])),
            .awards = goodsAwardMod::filterAward(readAwards(block["awards"]))};
}

ResultSettlement readResultSettlement(const Json& block) {
    return {.isWin = block["isWin"].integer(),
            .killNum = block["killNum"].count(),
            .killScore = block["killScore"].count(),
            .allKillScore = block["allKillScore"].count(),
            .isAllKill = block["isAllKill"].integer(),
            .lostScore = block["lostScore"].count(),
            .awards = goodsAwardMod::filterAward(readAwards(block["awards"]))};
}

OneKeySettlement readOneKeySettlement(const Json& block) {
    // The fallback of 1 matters because createOnekeySettleMentView takes any value but 1 as a
    // defeat.
    return {.isWin = block["isWin"].integer(1),
            .killNum = block["killNum"].count(),
            .maxMinister = block["maxMinister"].count(),
            .killScore = block["killScore"].count(),
            .isAllKill = block["isAllKill"].integer(),
            .allKillScore = block["allKillScore"].count(),
            .lostScore = block["lostScore"].count(),
            .lingshi = block["lingshi"].count(),
            .fightAwards = goodsAwardMod::filterAward(readAwards(block["fightAwards"])),
            .awards = goodsAwardMod::filterAward(readAwards(block["awards"]))};
}

}

#include "scenes/dragonBoat_New/model.hpp"

#include "host/kit/popupMod.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "store/dragon.hpp"
#include "store/role.hpp"

namespace dragonBoat_New {
namespace {

constexpr int refusedState = 2;

gConfigure::Dragon& stored() { return gConfigure::dragon(); }

Stamp2010& cdOf(CdKey key) {
    gConfigure::Dragon::CoolDowns& cd = stored().cd;
    switch (key) {
        case CdKey::joinRefreshTime: return cd.joinRefreshTime;
        case CdKey::refreshTeamTime: return cd.refreshTeamTime;
        case CdKey::competeBeginTime: return cd.competeBeginTime;
        case CdKey::nextCompeteTime: break;
    }
    return cd.nextCompeteTime;
}

void showMessage(const std::string& message, Fn<void()> onConfirm = {}) {
    popupMod::createPromptBox({.label = {"提示"},
                               .container = {.text = message},
                               .buttonType = popupMod::Buttons::confirm,
                               .hideClose = true,
                               .okListener = std::move(onConfirm)});
}

/// [notFull, all] -> the preview's two counts.
void applyCounts(PreViewData& preview, const Json& pair) {
    preview.noFullTeamNum = pair.nth(1).count();
    preview.totalTeamNum = pair.nth(2).count();
}

RewardRecord::Scored readScored(const Json& pair) {
    RewardRecord::Scored scored{.score = pair.nth(1).number()};
    for (const Json& tier : pair.nth(2)) scored.GetedAward[tier.integer()] = tier.integer();
    return scored;
}

Track readTrack(const std::vector<gConfigure::Dragon::Tier>& tiers, const RewardRecord::Scored& scored) {
    const double score = scored.score;
    const std::map<int, int>& claimed = scored.GetedAward;
    Track track{.currentProgress = score};
    for (int position = 0; const gConfigure::Dragon::Tier& tier : tiers) {
        ++position;
        const bool isClaimed = claimed.contains(position);
        const RowState state = isClaimed                                      ? RowState::claimed
                               : score >= static_cast<double>(tier.needScore) ? RowState::claimable
                                                                              : RowState::belowAim;
        track.list.push_back({.rewards = tier.awardT,
                              .state = state,
                              .maxProgress = static_cast<double>(tier.needScore),
                              .position = position,
                              .nowLv = tier.nowLv,
                              .activeLv = tier.activeLv,
                              .isHidden = tier.activeLv != 0 && !claimed.contains(tier.activeLv)});
    }
    return track;
}

/// Rows of [goods id, base price, price step, most exchanges]; the n-th exchange costs base + step x (n - 1).
std::vector<MallGood> readMall(const Json& rows, const std::map<Count, Count>& made) {
    std::vector<MallGood> goods;
    for (const Json& row : rows) {
        MallGood good{.id = row.nth(1), .itemId = row.nth(1).integer(), .limit = row.nth(4).count()};
        const auto exchanged = made.find(row.nth(1).count());
        good.hasBuy = exchanged != made.end() ? exchanged->second : 0;
        // The list holds the price of each exchange a row can have; a wilder limit from the server lists this many,
        // and a later exchange is charged the last of them.
        constexpr Count mostExchanges = 9999;
        for (Count number = 0; number < std::min(good.limit, mostExchanges); ++number)
            good.prices.push_back(row.nth(2).count() + row.nth(3).count() * number);
        goods.push_back(good);
    }
    return goods;
}

}

RewardData toRewardData(const RewardRecord& record) {
    return {.personalAchievement = readTrack(stored().dragonPlayerReward, record.playerScore),
            .teamAchievement = readTrack(stored().dragonReward, record.teamScore),
            .mall = readMall(stored().dragonExchange, record.integral.GetedIntegral),
            .dragonBoatScore = record.integral.score};
}

Model::Model() {
    const auto& cfg = stored().activityCfg;
    preViewData.hourText = hourTextOf(cfg.startHour, cfg.endHour);
}

ActivityCfg Model::getActivityCfg() const {
    const auto& cfg = stored().activityCfg;
    return {.isStamp2010 = true,
            .beginTime = cfg.beginTime.seconds,
            .endTime = cfg.endTime.seconds,
            .startHour = cfg.startHour,
            .endHour = cfg.endHour,
            .timeText = cfg.timeText};
}

Count Model::getRenameGold() const { return stored().activityCfg.changeNameCost; }
Count Model::getRowingNum() const { return stored().activityCfg.maxPlayTimes; }
Stamp2010 Model::getActivityCd(CdKey key) const { return cdOf(key); }
void Model::setActivity(CdKey key, Stamp2010 newValue) { cdOf(key) = newValue; }
std::map<int, Stamp2010>& Model::getToolCD() { return stored().cd.toolCD; }

void Model::send(std::string_view cmd, Json fields, Fn<void(const Json& reply)> onReply, Fn<void()> onFail) {
    const auto kept = [keptAlive = shared_from_this(), onReply = std::move(onReply)](const Json& reply) {
        onReply(reply);
    };
    dataNetMod::callFunc({.data = roleCommand(cmd, std::move(fields)),
                          .isSend = true,
                          .isDebug = isDebug,
                          .funcCallBack = kept,
                          .errorAfter = std::move(onFail)});
}

void Model::applyTeam(const Json& reply) {
    const Json& team = reply["TeamMessage"];
    teamInfo.teamId = team.nth(1).count();
    teamInfo.teamName = team.nth(2).string();
    teamInfo.teamScore = team.nth(3).number();
    teamInfo.randJoinSwitch = team.nth(4).integer();
}

namespace {
std::vector<Member> readMembers(const Json& rows) {
    return rows.list([](const Json& row) {
        return Member{.name = row.nth(1).string(), .score = row.nth(2).number(), .isMy = row.nth(3).integer()};
    });
}
}

void Model::requireEnterAty(bool isRefresh, Fn<void()> afterFunc, Fn<void()> onFail) {
    send(
        "4540", {{"IsRefresh", isRefresh}},
        [this, afterFunc](const Json& reply) {
            if (reply.has("MyTimes")) preViewData.canFightTimes = reply["MyTimes"].count();
            if (reply.has("TeamMessage") && reply.has("TeamMembers")) {
                teamInfo.teamMemberT = readMembers(reply["TeamMembers"]);
                applyTeam(reply);
            }
            if (reply.has("UnFullCount")) applyCounts(preViewData, reply["UnFullCount"]);
            if (reply.has("Artifact")) applyArtifacts(reply["Artifact"]);
            if (reply.has("Treasure")) applyTreasure(reply["Treasure"]);
            isAwardRedDot = reply["RedDot"].integer() == 1;
            if (reply.has("IsCaptain")) isLeader = reply["IsCaptain"].integer() == 1;
            handleKept(reply["Version"], afterFunc);
        },
        onFail);
}

void Model::requireCreateTeam(const std::string& teamName, Fn<void()> afterFunc) {
    send("4541", {{"TeamName", teamName}}, [this, teamName, afterFunc](const Json& reply) {
        teamInfo.teamName = teamName;
        teamInfo.teamId = reply["TeamID"].count();
        teamInfo.teamMemberT = {{.name = gConfigure::rank().name, .score = 0, .isMy = 1}};
        isLeader = true;
        func::tryCall(afterFunc);
    });
}

void Model::requireRenameTeam(const std::string& teamName, Fn<void()> afterFunc) {
    send("4542", {{"TeamName", teamName}, {"ListIndex", teamInfo.teamId}},
         [this, teamName, afterFunc, charge = renameCharge()](const Json&) {
             func::tryCall(charge);
             teamInfo.teamName = teamName;
             func::tryCall(afterFunc);
         });
}

void Model::requireChangeRanSwitch(Fn<void()> afterFunc) {
    send("4543", {{"ListIndex", teamInfo.teamId}}, [this, afterFunc](const Json&) {
        teamInfo.randJoinSwitch = teamInfo.randJoinSwitch == 1 ? 0 : 1;
        func::tryCall(afterFunc);
    });
}

void Model::requireCheckApplies(const Json& userId, bool isAllow, Fn<void()> afterFunc, Fn<void()> errorListener) {
    const Json fields = {{"ListIndex", teamInfo.teamId}, {"RequestID", userId}, {"Status", isAllow ? accept : refuse}};
    send("4544", fields, [afterFunc, errorListener](const Json& reply) {
        const int state = reply["State"].integer();
        if (state == 1) return func::tryCall(afterFunc);
        if (state == refusedState) showMessage(reply["Message"].string(), errorListener);
    });
}

void Model::requireJoinTeam(Count id, Fn<void()> afterFunc) {
    send("4545", {{"ListIndex", id}}, [this, afterFunc](const Json& reply) {
        if (reply["State"].integer() == refusedState) return showMessage(reply["Message"].string());
        if (reply.has("TeamMessage")) applyTeam(reply);
        if (reply.has("TeamMembers")) teamInfo.teamMemberT = readMembers(reply["TeamMembers"]);
        if (reply.has("UnFullCount")) applyCounts(preViewData, reply["UnFullCount"]);
        func::tryCall(afterFunc);
    });
}

void Model::requireAllRefuse(Fn<void()> afterFunc) {
    send("4547", {{"ListIndex", teamInfo.teamId}}, [afterFunc](const Json&) { func::tryCall(afterFunc); });
}

void Model::requireEnterGame(Fn<void()> afterFunc) {
    send("4548", {}, [this, afterFunc](const Json& reply) {
        // Without `CD` no cool-down: 999 lies in the past.
        stored().cd.nextCompeteTime = Stamp2010(reply["CD"].count(999));
        princeList = reply["princeInfoList"].list([](const Json& row) {
            return Prince{.imageNum = row["imageNum"].integer(), .boyOrGirl = row["boyOrGirl"].integer()};
        });
        princeAdd = reply["princeAdd"].number();
        func::tryCall(afterFunc);
    });
}

void Model::requireGetWantJoin(Fn<void(const std::vector<Applicant>&)> afterFunc) {
    send("4549", {{"ListIndex", teamInfo.teamId}}, [afterFunc](const Json& reply) {
        // Absent is an empty list.
        const auto readRow = [](const Json& row) {
            return Applicant{.userId = row.nth(1),
                             .name = row.nth(2).string(),
                             .force = row.nth(3).string(),
                             .lastScore = row.nth(4).string()};
        };
        func::tryCall(afterFunc, reply["ReqMember"].list(readRow));
    });
}

void Model::requireUpdateArtifact(int listIndex, Fn<void()> afterFunc) {
    send("45410", {{"ListIndex", listIndex}}, [afterFunc, upgrade = artifactUpgrade(listIndex)](const Json&) {
        func::tryCall(upgrade);
        func::tryCall(afterFunc);
    });
}

void Model::requireExchange(const Json& goodId, Fn<void()> afterFunc) {
    // A good's id is its item's.
    send("45411", {{"ListIndex", goodId}}, [afterFunc, itemId = goodId.integer()](const Json&) {
        grantItem(itemId);
        func::tryCall(afterFunc);
    });
}

void Model::requireByTools(int listIndex, Fn<void()> afterFunc) {
    send("45412", {{"ListIndex", listIndex}}, [afterFunc, purchase = toolPurchase(listIndex)](const Json&) {
        func::tryCall(purchase);
        func::tryCall(afterFunc);
    });
}

void Model::requireEnterReward(Fn<void(const RewardData&)> afterFunc) {
    send("45413", {}, [afterFunc](const Json& reply) {
        RewardRecord record{.teamScore = readScored(reply["Award"]), .playerScore = readScored(reply["PlayerAward"])};
        record.integral.score = reply["Exchange"].nth(1).count();
        for (const Json& row : stored().dragonExchange) record.integral.GetedIntegral[row.nth(1).count()] = 0;
        for (const Json& pair : reply["Exchange"].nth(2))
            record.integral.GetedIntegral[pair.nth(1).count()] = pair.nth(2).count();
        func::tryCall(afterFunc, toRewardData(record));
    });
}

void Model::requireGetAward(TrackKind typeAwards, const RewardRow& row, Fn<void()> afterFunc) {
    const auto paid = [afterFunc, rewards = row.rewards] {
        goodsAwardMod::Award(rewards);
        func::tryCall(afterFunc);
    };
    if (typeAwards == TrackKind::personal) return requireGetPlayerAward(row.nowLv, paid);
    requireGetAward(row.nowLv, paid);
}

void Model::requireGetAward(int listIndex, Fn<void()> afterFunc) {
    send("45414", {{"ListIndex", listIndex}}, [afterFunc](const Json&) { func::tryCall(afterFunc); });
}

void Model::requireGetPlayerAward(int listIndex, Fn<void()> afterFunc) {
    send("45416", {{"ListIndex", listIndex}}, [afterFunc](const Json&) { func::tryCall(afterFunc); });
}

void Model::sendResult(const ToolCounts& counts, const Json& version, Fn<void(const Verdict&)> onVerdict,
                       Fn<void()> onFail) {
    Json pairs = Json::array();
    for (const auto& [tool, count] : counts) pairs.push(Json::array({tool, count}));
    send(
        "45415", {{"ShenqiNum", pairs.dump()}, {"Version", version}},
        [onVerdict](const Json& reply) {
            onVerdict(
                {.state = reply["State"].integer(), .message = reply["Message"].string(), .version = reply["Version"]});
        },
        onFail);
}

}

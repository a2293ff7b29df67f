#include "scenes/dragonBoatNew1/model.hpp"

#include <algorithm>

#include "modules/award/goodsAwardMod.hpp"

#include "host/kit/popupMod.hpp"
#include "store/role.hpp"

namespace dragonBoatNew1 {
namespace {

std::vector<Member> readMembers(const Json& rows) {
    return rows.list([](const Json& row) {
        return Member{.name = row["name"].string(), .score = row["score"].number(), .isMy = row["isMy"].integer()};
    });
}

Track readTrack(const Json& block) {
    Track track{.currentProgress = block["currentProgress"].number()};
    for (int position = 0; const Json& row : block["list"]) {
        track.list.push_back({.rewards = readAwards(row["rewards"]),
                              .state = row["state"].as(RowState::belowAim),
                              .maxProgress = row["maxProgress"].number(),
                              .position = ++position});
    }
    return track;
}

MallGood readGood(const Json& row) {
    return {.id = row["id"],
            .itemId = row["award"].nth(2).integer(),
            .limit = row["limit"].count(),
            .hasBuy = row["hasBuy"].count(),
            .prices = row["prices"].counts()};
}

void showPending() {
    popupMod::createPromptBox({.label = {"提示"},
                               .container = {.text = "申请成功等待批准"},
                               .buttonType = popupMod::Buttons::confirm,
                               .hideClose = true});
}

}

Stamp2010 Model::getActivityCd(CdKey key) const {
    const auto found = cd.find(key);
    return found != cd.end() ? found->second : Stamp2010{};
}

void Model::send(std::string_view cmd, Json fields, BodyHandler onBody, Fn<void()> onFail) {
    // A reply without `Body` reads as an empty one.
    const auto onReply = [keptAlive = shared_from_this(), onBody = std::move(onBody)](const Json& reply) {
        onBody(reply["Body"]);
    };
    dataNetMod::callNewServer({.data = roleCommand(cmd, std::move(fields)),
                               .isSend = true,
                               .isDebug = isDebug,
                               .funcCallBack = onReply,
                               .errorAfter = std::move(onFail)});
}

void Model::requireEnterAty(bool isRefresh, Fn<void()> afterFunc, Fn<void()> onFail) {
    send(
        "DragonBoat.Enter", {{"IsRefresh", isRefresh}},
        [this, afterFunc](const Json& body) {
            preViewData.canFightTimes = body["myTimes"].count();
            if (body.has("teamMessage") && body.has("teamMembers")) {
                const Json& team = body["teamMessage"];
                teamInfo.teamMemberT = readMembers(body["teamMembers"]);
                teamInfo.teamName = team["name"].string();
                teamInfo.teamId = team["no"].count();
                teamInfo.teamScore = team["score"].number();
                teamInfo.randJoinSwitch = team["randomJoin"].integer();
            }
            if (body.has("unFullCount")) {
                preViewData.totalTeamNum = body["teamCount"].count();
                preViewData.noFullTeamNum = body["unFullCount"].count();
            }
            if (body.has("artifact")) applyArtifacts(body["artifact"]);
            if (body.has("treasure")) applyTreasure(body["treasure"]);
            isAwardRedDot = body["redDot"].integer() == 1;
            if (body.has("isCaptain")) isLeader = body["isCaptain"].integer() == 1;
            renameGold = body["renameGold"].count(9999);
            rowingNum = body["rowingNum"].count(3);
            const Json& window = body["activityData"];
            activityData = {.beginTime = window["beginTime"].count(),
                            .endTime = window["endTime"].count(),
                            .startHour = window["startHour"].integer(),
                            .endHour = window["endHour"].integer(),
                            .timeText = window["timeText"].string()};
            preViewData.hourText = hourTextOf(activityData.startHour, activityData.endHour);
            handleKept(body["Version"], afterFunc);
        },
        onFail);
}

void Model::requireCreateTeam(const std::string& teamName, Fn<void()> afterFunc) {
    send("DragonBoat.CreateTeam", {{"TeamName", teamName}}, [this, teamName, afterFunc](const Json& body) {
        teamInfo.teamName = teamName;
        teamInfo.teamId = body["teamId"].count();
        teamInfo.teamMemberT = {{.name = gConfigure::rank().name, .score = 0, .isMy = 1}};
        isLeader = true;
        func::tryCall(afterFunc);
    });
}

void Model::requireJoinTeam(Count id, Fn<void()> afterFunc) {
    send("DragonBoat.Join", {{"teamNo", id}}, [this, afterFunc](const Json& body) {
        if (!body.has("teamMessage") && !body.has("teamMembers")) return showPending();
        if (body.has("teamMessage")) {
            const Json& team = body["teamMessage"];
            teamInfo.teamId = team["no"].count();
            teamInfo.teamName = team["name"].string();
            teamInfo.teamScore = team["score"].number();
            teamInfo.randJoinSwitch = team["randomJoin"].integer();
        }
        if (body.has("teamMembers")) teamInfo.teamMemberT = readMembers(body["teamMembers"]);
        func::tryCall(afterFunc);
    });
}

void Model::requireRenameTeam(const std::string& teamName, Fn<void()> afterFunc) {
    send("DragonBoat.Rename", {{"TeamName", teamName}, {"ListIndex", teamInfo.teamId}},
         [this, teamName, afterFunc, charge = renameCharge()](const Json&) {
             func::tryCall(charge);
             teamInfo.teamName = teamName;
             func::tryCall(afterFunc);
         });
}

void Model::requireGetWantJoin(Fn<void(const std::vector<Applicant>&)> afterFunc) {
    send("DragonBoat.ApplyResponse", {{"ListIndex", teamInfo.teamId}}, [afterFunc](const Json& body) {
        const auto readApplicant = [](const Json& row) {
            return Applicant{.userId = row["userId"].string(),
                             .userOldId = row["userOldId"].string(),
                             .name = row["name"].string(),
                             .force = row["force"].string(),
                             .lastScore = row["lastScore"].string()};
        };
        func::tryCall(afterFunc, body["reqMember"].list(readApplicant));
    });
}

void Model::requireCheckApplies(const Json& userId, bool isAllow, Fn<void()> afterFunc, Fn<void()> errorListener) {
    const auto onReply = [keptAlive = shared_from_this(), afterFunc](const Json&) { func::tryCall(afterFunc); };
    const auto onRefused = [errorListener](std::optional<Stat> code) {
        if (code) func::tryCall(errorListener);
    };
    dataNetMod::callNewServer(
        {.data = roleCommand("DragonBoat.Audit", {{"userId", userId}, {"agree", isAllow ? 1 : 0}}),
         .isSend = true,
         .isDebug = isDebug,
         .funcCallBack = onReply,
         .errorAfterWithCode = onRefused});
}

void Model::requireAllRefuse(Fn<void()> afterFunc) {
    send("DragonBoat.Audit", {{"userId", ""}, {"agree", 0}}, [afterFunc](const Json&) { func::tryCall(afterFunc); });
}

void Model::requireChangeRanSwitch(Fn<void()> afterFunc) {
    send("DragonBoat.SetTeamJoinState", {{"ListIndex", teamInfo.teamId}}, [this, afterFunc](const Json&) {
        teamInfo.randJoinSwitch = teamInfo.randJoinSwitch == 1 ? 0 : 1;
        func::tryCall(afterFunc);
    });
}

void Model::requireEnterGame(Fn<void()> afterFunc) {
    send("DragonBoat.EnterGame", {}, [this, afterFunc](const Json& body) {
        cd[CdKey::nextCompeteTime] = Stamp2010(body["CD"].count(999));
        princeList = body["princeInfoList"].list([](const Json& row) {
            return Prince{.imageNum = row["imageNum"].integer(), .boyOrGirl = row["boyOrGirl"].integer()};
        });
        princeAdd = body["princeAdd"].number();
        func::tryCall(afterFunc);
    });
}

void Model::requireUpdateArtifact(int listIndex, Fn<void()> afterFunc) {
    send("DragonBoat.UpGodWeapon", {{"ListIndex", listIndex}},
         [afterFunc, upgrade = artifactUpgrade(listIndex)](const Json&) {
             func::tryCall(upgrade);
             func::tryCall(afterFunc);
         });
}

void Model::requireBuyTools(int listIndex, Fn<void()> afterFunc) {
    send("DragonBoat.BuyEncouraging", {{"ListIndex", listIndex}},
         [afterFunc, purchase = toolPurchase(listIndex)](const Json&) {
             func::tryCall(purchase);
             func::tryCall(afterFunc);
         });
}

void Model::requireEnterReward(Fn<void(const RewardData&)> afterFunc) {
    send("DragonBoat.RewardResponse", {}, [this, afterFunc](const Json& body) {
        scoreExchangeData = {.personalAchievement = readTrack(body["personalAchievement"]),
                             .teamAchievement = readTrack(body["teamAchievement"]),
                             .mall = body["mall"].list(readGood),
                             .dragonBoatScore = body["dragonBoatScore"].count()};
        func::tryCall(afterFunc, scoreExchangeData);
    });
}

void Model::requireGetAward(TrackKind typeAwards, const RewardRow& row, Fn<void()> afterFunc) {
    send("DragonBoat.Award", {{"type", static_cast<int>(typeAwards)}, {"progress", row.maxProgress}},
         [afterFunc, rewards = row.rewards](const Json&) {
             goodsAwardMod::Award(rewards);
             func::tryCall(afterFunc);
         });
}

void Model::requireExchange(const Json& goodId, Fn<void()> afterFunc) {
    const auto& mall = scoreExchangeData.mall;
    const auto good = std::ranges::find(mall, goodId, &MallGood::id);
    const int itemId = good == mall.end() ? 0 : good->itemId;
    send("DragonBoat.MallExchange", {{"id", goodId}}, [afterFunc, itemId](const Json&) {
        if (itemId != 0) grantItem(itemId);
        func::tryCall(afterFunc);
    });
}

void Model::sendResult(const ToolCounts& counts, const Json& version, Fn<void(const Verdict&)> onVerdict,
                       Fn<void()> onFail) {
    Json encouraging = Json::array();
    for (const auto& [tool, count] : counts) encouraging.push({{"type", tool}, {"num", count}});
    // `State`, `Message` and `Version` stand beside `Body`.
    const auto onReply = [keptAlive = shared_from_this(), onVerdict](const Json& reply) {
        onVerdict(
            {.state = reply["State"].integer(), .message = reply["Message"].string(), .version = reply["Version"]});
    };
    dataNetMod::callNewServer(
        {.data = roleCommand("DragonBoat.Calculate", {{"encouraging", encouraging}, {"Version", version}}),
         .isSend = true,
         .isDebug = isDebug,
         .funcCallBack = onReply,
         .errorAfter = onFail});
}

}

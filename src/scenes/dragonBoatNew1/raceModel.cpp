/*
 * Runs the race's rules for both wire versions: it checks input, sends the requests, and changes
 * the team, stocks, levels and gold when the replies arrive. Subclasses supply the parsing and the
 * exchanges that differ, while the `wire` table supplies the names. The delicate path is the
 * result: `submit` stores the tool counts before sending them, and a later Enter finds them
 * through `handleKept` and sends them again if the version still matches. Enter and submit thus
 * call each other, and the stored counts must be dropped before an Enter that is meant to end the
 * chain.
 */
#include "scenes/dragonBoatNew1/raceModel.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/textChecks.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/storageMod.hpp"
#include "store/role.hpp"
#include "store/settings/dragon.hpp"

namespace dragonBoatNew1 {
namespace {

/// The failure and end of a request whose reply may hand its outcome on to the request that follows, which then
/// ends it in its place.
Outcome<> relayedEnds(const Outcome<>& outcome, const std::shared_ptr<bool>& handedOn, Fn<void()> onFail) {
    // The flag is shared because the reply's handler sets it and this end reads it afterwards.
    // With a plain copy, an Enter that hands on to `submit` would run `onEnd` twice, once for each
    // request.
    return {.onFail = std::move(onFail), .onEnd = [handedOn, onEnd = outcome.onEnd] {
                if (!*handedOn) func::tryCall(onEnd);
            }};
}

/// Each command and field that the two versions name differently: as the race's own screen names it, and as the
/// overlay does.
struct WireName {
    // A pointer to a member, so that each row names the field of `Wire` it fills.
    std::string_view Wire::*field;
    std::string_view race, overlay;
};
constexpr WireName wireNames[] = {
    {&Wire::enter, "DragonBoat.Enter", "4540"},
    {&Wire::createTeam, "DragonBoat.CreateTeam", "4541"},
    {&Wire::join, "DragonBoat.Join", "4545"},
    {&Wire::rename, "DragonBoat.Rename", "4542"},
    {&Wire::applicants, "DragonBoat.ApplyResponse", "4549"},
    {&Wire::joinState, "DragonBoat.SetTeamJoinState", "4543"},
    {&Wire::enterGame, "DragonBoat.EnterGame", "4548"},
    {&Wire::upgrade, "DragonBoat.UpGodWeapon", "45410"},
    {&Wire::buy, "DragonBoat.BuyEncouraging", "45412"},
    {&Wire::rewards, "DragonBoat.RewardResponse", "45413"},
    {&Wire::exchange, "DragonBoat.MallExchange", "45411"},
    {&Wire::newTeamId, "teamId", "TeamID"},
    {&Wire::teamNo, "teamNo", "ListIndex"},
    {&Wire::goodId, "id", "ListIndex"},
};

Wire wireOf(WireVersion version) {
    Wire wire;
    // For the race version `wire.enter` becomes `DragonBoat.Enter`, for the overlay `4540`. A name
    // left out of the table would stay at its default.
    for (const auto& [field, race, overlay] : wireNames) wire.*field = version == WireVersion::race ? race : overlay;
    return wire;
}

// The second is the full-width space, typed by Chinese input methods.
constexpr std::string_view blanks[] = {" ", "\u3000", "\t"};
constexpr int silverCurrency = 1;

const gSetting::DragonArtifact* artifactEntry(int index) {
    const auto& list = gSetting::dragon().artifact;
    // Indexes count from 1: index 1 is `list[0]`, and with three entries 0 and 4 both give null.
    return index >= 1 && index <= static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index - 1)] : nullptr;
}

double additionAt(int artifact, const std::map<int, int>& levels) {
    const auto level = levels.find(artifact);
    const gSetting::DragonArtifact* entry = artifactEntry(artifact);
    // An artifact without an entry or without a known level adds nothing, so the speed sums work
    // before the first Enter has brought any levels.
    return entry && level != levels.end() ? entry->addition.get(level->second) : 0;
}

Json countsToJson(const ToolCounts& counts) {
    Json data = Json::object();
    // Json keys are text, so tool 4 is stored under "4"; `countsFromJson` turns it back into a
    // number.
    for (const auto& [tool, count] : counts) data.set(std::to_string(tool), count);
    return data;
}

ToolCounts countsFromJson(const Json& data) {
    ToolCounts counts;
    for (const auto& [tool, count] : data.byId()) counts[tool] = count.count();
    return counts;
}

// Only the counts go. The version stays, as `handleKept` compares it with that of the next Enter.
void dropKeptCounts() { keptResult().erase("data"); }

void grantItem(int itemId) { goodsAwardMod::Award({{.bigType = AwardKind::item, .smallType = itemId, .num = 1}}); }

}

Json& keptResult() {
    Json& file = storageMod::readExtraSidFile();
    // A reference, so that what callers set lands in the stored entry: `version`, and `data` while
    // a result is still unsettled.
    return file.edit("dragon");
}

RaceModel::RaceModel(WireVersion version) : wire(wireOf(version)) {
    teamInfo.maxMemberNum = gSetting::dragon().maxMemberNum;
}

// Replaces the whole map. The free tool starts at its own allowance, and `submit` later clears the
// other counts but not this one.
void RaceModel::initToolUse() { toolUse = {{4, 0}, {5, 0}, {6, 0}, {freeTool, freeToolUses}}; }

// Stops at the first rule broken, so the player sees one prompt at a time. Blanks are refused
// anywhere in the text, not only at its ends.
bool RaceModel::checkText(const std::string& text) {
    if (text.empty()) {
        func::prompt("输入不能为空！");
        return false;
    }
    for (std::string_view blank : blanks) {
        if (text.find(blank) != std::string::npos) {
            func::prompt("不能包含空格!");
            return false;
        }
    }
    if (const auto special = func::textCheck(text)) {
        func::prompt(text::cat("包含特殊字符(", *special, ")！"));
        return false;
    }
    if (func::checkSensitive(text)) {
        func::prompt("包含敏感词!");
        return false;
    }
    return true;
}

double RaceModel::getBoatBaseSpeed() const { return additionAt(boat, artifactInfo) + princeAdd; }

double RaceModel::getArtifactAdd() const { return additionAt(drum, artifactInfo) + additionAt(oar, artifactInfo); }

double RaceModel::getToolsCurAdd() {
    const Stamp2010 now = timelib::getServer2010Stamp();
    const std::map<int, Stamp2010>& ends = getToolCD();
    double sum = 0;
    for (const gSetting::DragonTool& tool : gSetting::dragon().tools) {
        const auto end = ends.find(tool.listIndex);
        // The end stamp itself still counts: at 100, a tool ending at 100 adds its speed and one
        // ending at 99 does not.
        if (end != ends.end() && now <= end->second) sum += tool.addition;
    }
    return sum;
}

// Built before the request and run on its reply, so package and cost are those of the moment of
// buying. An unknown index gives an empty function.
Fn<void()> RaceModel::toolPurchase(int listIndex) {
    const auto& tools = gSetting::dragon().tools;
    const auto tool = std::ranges::find(tools, listIndex, &gSetting::DragonTool::listIndex);
    if (tool == tools.end()) return {};
    return [this, listIndex, package = tool->package, cost = tool->cost] {
        // An empty stock has no limit and stays empty; a stock of 3 with a package of 5 becomes 8.
        if (Stock& stock = toolsInfo[listIndex]) *stock += package;
        // Gold is spent as an award of a negative amount: a cost of 50 gives -50.
        goodsAwardMod::Award(
            {{.bigType = AwardKind::resource, .smallType = Resource::gold, .num = -static_cast<double>(cost)}});
    };
}

Fn<void()> RaceModel::artifactUpgrade(int listIndex) {
    const auto& artifacts = gSetting::dragon().artifact;
    const auto entry = std::ranges::find(artifacts, listIndex, &gSetting::DragonArtifact::listIndex);
    if (entry == artifacts.end()) return {};
    const int level = artifactInfo.contains(listIndex) ? artifactInfo.at(listIndex) : 1;
    // The price is listed under the level to be reached: going from 3 to 4 costs entry 4. It is
    // read now, before the reply can change the level.
    const auto [currency, amount] = entry->cost.get(level + 1);
    return [this, listIndex, isSilver = currency == silverCurrency, amount] {
        artifactInfo[listIndex] += 1;
        goodsAwardMod::Award({{.bigType = AwardKind::resource,
                               .smallType = isSilver ? Resource::silver : Resource::gold,
                               .num = -static_cast<double>(amount)}});
    };
}

Fn<void()> RaceModel::renameCharge() const {
    // The price is taken when the request is made, so an Enter that arrives meanwhile cannot
    // change what is charged.
    return [cost = getRenameGold()] { roleRtUtils::addGoldNum(-cost); };
}

void RaceModel::applyArtifacts(const Json& pairs) {
    // Each pair is an index and its level: 2 and 5 set artifact 2 to level 5. Artifacts not listed
    // keep theirs.
    for (const Json& pair : pairs) artifactInfo[pair.nth(1).integer()] = pair.nth(2).integer();
}

void RaceModel::applyTreasure(const Json& pairs) {
    for (const Json& pair : pairs) toolsInfo[pair.nth(1).integer()] = pair.nth(2).count();
    // Set last, so that the free tool has no limit whatever the reply lists, and the stock check
    // in `submit` passes over it.
    toolsInfo[freeTool] = std::nullopt;
}

// Decides what an Enter does with a stored result, and returns true only when `submit` has taken
// over the outcome. Otherwise the success has already run here and the Enter ends as usual. No
// version in the reply, nothing stored, or no counts under the same version all mean that there is
// nothing to send.
bool RaceModel::handleKept(const Json& version, const Outcome<>& outcome) {
    if (!version.exists()) return func::tryCall(outcome.onSuccess), false;
    Json& kept = keptResult();
    if (!kept.isObject() || !kept.has("version")) {
        kept = Json({{"version", version}});
        return func::tryCall(outcome.onSuccess), false;
    }
    if (kept["version"] == version) {
        if (kept["data"].empty()) return func::tryCall(outcome.onSuccess), false;
        // A local copy: `submit` clears the counts it is given, and here there is no running race
        // whose counts should change.
        ToolCounts counts = countsFromJson(kept["data"]);
        submit(counts, outcome);
        return true;
    }
    // The stored counts belong to another version and are dropped unsent: stored under 12, they
    // are not sent once the Enter brings 13.
    kept.set("version", version);
    dropKeptCounts();
    func::tryCall(outcome.onSuccess);
    return false;
}

void RaceModel::leaveRace() {
    musicMod::stopMusic(true);
    sceneManager::hideOverlay();
}

// Takes the counts by reference and sets all but the free tool's to 0, so that the caller's next
// race does not start with tools already spent. Stocks are checked for every tool before any is
// reduced, which leaves them whole when one falls short.
void RaceModel::submit(ToolCounts& counts, const Outcome<>& outcome) {
    for (const gSetting::DragonTool& tool : gSetting::dragon().tools) {
        const Stock& stock = toolsInfo[tool.listIndex];
        if (stock && *stock < counts[tool.listIndex]) {
            func::prompt("数据异常，请重新比赛");
            // Must come before the Enter below, or `handleKept` would find the same counts and
            // send them here again.
            dropKeptCounts();
            for (auto& [tool, count] : counts) count = tool == freeTool ? count : 0;
            // No result goes out: the Enter that refreshes the race answers for it.
            return requireEnterAty(true, outcome);
        }
    }
    Json& kept = keptResult();
    if (!kept.isObject()) kept = Json::object();
    // Stored before sending: if the reply is lost, the next Enter with the same version can still
    // send them.
    kept.set("data", countsToJson(counts));
    // Copied before the counts are cleared below; the request needs the numbers as they were
    // raced.
    const ToolCounts sent = counts;
    for (auto& [tool, stock] : toolsInfo) {
        const auto used = counts.find(tool);
        // A stock of 5 with 2 used becomes 3. Tools without a limit are left alone.
        if (stock && used != counts.end()) *stock -= used->second;
    }
    for (auto& [tool, count] : counts) count = tool == freeTool ? count : 0;
    teamInfo.myScore = 0;

    // A result that is not taken leaves the race, whether it was sent from the race or again from an Enter, whose
    // continuation then never runs.
    const auto onFailed = [outcome] {
        leaveRace();
        func::tryCall(outcome.onFail);
    };
    const auto handedOn = std::make_shared<bool>(false);
    const auto onVerdict = [this, outcome, onFailed, handedOn](const Verdict& verdict) {
        // A verdict of 2 ends the request here; its box is the refusal's pop-up, read before the failure.
        if (verdict.state == 2) {
            popupMod::createPromptBox({.label = {"提示"},
                                       .container = {.text = verdict.message},
                                       .buttonType = popupMod::Buttons::confirm,
                                       .hideClose = true,
                                       .okListener = [onFailed] {
                                           // The counts are dropped only on this button. Until
                                           // then they stay stored under their version.
                                           dropKeptCounts();
                                           onFailed();
                                       }});
            return;
        }
        *handedOn = true;
        // Counted down at once, before the following Enter brings the server's own number.
        preViewData.canFightTimes -= 1;
        dropKeptCounts();
        // The next version comes with the verdict. Once it is stored and the counts are gone, the
        // Enter below finds nothing to send and runs the success.
        keptResult().set("version", verdict.version);
        requireEnterAty(true, outcome);
    };
    sendResult(sent, kept["version"], relayedEnds(outcome, handedOn, onFailed), onVerdict);
}

void RaceModel::requireEnterAty(bool isRefresh, Outcome<> outcome) {
    const auto handedOn = std::make_shared<bool>(false);
    send(wire.enter, {{"IsRefresh", isRefresh}}, relayedEnds(outcome, handedOn, outcome.onFail),
         [this, outcome, handedOn](const Json& body) {
             // Has to come first: `handleKept` may call `submit`, which checks the stored counts
             // against the stocks this reply has just brought.
             applyEnter(body);
             *handedOn = handleKept(body["Version"], outcome);
         });
}

void RaceModel::requireCreateTeam(const std::string& teamName, Outcome<> outcome) {
    send(wire.createTeam, {{"TeamName", teamName}}, endsOf(outcome), [this, teamName, outcome](const Json& body) {
        teamInfo.teamName = teamName;
        teamInfo.teamId = body[wire.newTeamId].count();
        // The roster is filled on this side with the player alone, so the hub can show the team
        // without another Enter.
        teamInfo.teamMemberT = {{.name = gConfigure::rank().name, .score = 0, .isMy = 1}};
        isLeader = true;
        func::tryCall(outcome.onSuccess);
    });
}

void RaceModel::requireJoinTeam(Count id, Outcome<> outcome) {
    send(wire.join, {{wire.teamNo, id}}, endsOf(outcome), [this, outcome](const Json& body) {
        // A join that still waits for approval leaves the success out, as there is no team to show
        // yet.
        if (applyJoin(body)) func::tryCall(outcome.onSuccess);
    });
}

void RaceModel::requireRenameTeam(const std::string& teamName, Outcome<> outcome) {
    send(wire.rename, {{"TeamName", teamName}, {"ListIndex", teamInfo.teamId}}, endsOf(outcome),
         [this, teamName, outcome, charge = renameCharge()](const Json&) {
             func::tryCall(charge);
             teamInfo.teamName = teamName;
             func::tryCall(outcome.onSuccess);
         });
}

void RaceModel::requireGetWantJoin(Outcome<std::vector<Applicant>> outcome) {
    send(wire.applicants, {{"ListIndex", teamInfo.teamId}}, endsOf(outcome),
         [this, outcome](const Json& body) { func::tryCall(outcome.onSuccess, readApplicants(body)); });
}

void RaceModel::requireCheckApplies(const Json& userId, bool isAllow, Outcome<> outcome) {
    sendAudit(userId, isAllow, std::move(outcome));
}

void RaceModel::requireAllRefuse(Outcome<> outcome) { sendAllRefuse(outcome); }

void RaceModel::requireChangeRanSwitch(Outcome<> outcome) {
    send(wire.joinState, {{"ListIndex", teamInfo.teamId}}, endsOf(outcome), [this, outcome](const Json&) {
        // The request names no wanted state, so the reply is taken as a flip: 1 becomes 0 and
        // anything else 1.
        teamInfo.randJoinSwitch = teamInfo.randJoinSwitch == 1 ? 0 : 1;
        func::tryCall(outcome.onSuccess);
    });
}

void RaceModel::requireEnterGame(Outcome<> outcome) {
    send(wire.enterGame, {}, endsOf(outcome), [this, outcome](const Json& body) {
        // Without `CD` no cool-down: 999 lies in the past.
        setActivity(CdKey::nextCompeteTime, Stamp2010(body["CD"].count(999)));
        princeList = body["princeInfoList"].list([](const Json& row) {
            return Prince{.imageNum = row["imageNum"].integer(), .boyOrGirl = row["boyOrGirl"].integer()};
        });
        // `getBoatBaseSpeed` includes this, so it has to be set before the success opens a screen
        // that reads the speed.
        princeAdd = body["princeAdd"].number();
        func::tryCall(outcome.onSuccess);
    });
}

void RaceModel::requireUpdateArtifact(int listIndex, Outcome<> outcome) {
    send(wire.upgrade, {{"ListIndex", listIndex}}, endsOf(outcome),
         [outcome, upgrade = artifactUpgrade(listIndex)](const Json&) {
             func::tryCall(upgrade);
             func::tryCall(outcome.onSuccess);
         });
}

void RaceModel::requireBuyTools(int listIndex, Outcome<> outcome) {
    send(wire.buy, {{"ListIndex", listIndex}}, endsOf(outcome),
         [outcome, purchase = toolPurchase(listIndex)](const Json&) {
             func::tryCall(purchase);
             func::tryCall(outcome.onSuccess);
         });
}

void RaceModel::requireEnterReward(Outcome<RewardData> outcome) {
    send(wire.rewards, {}, endsOf(outcome),
         [this, outcome](const Json& body) { func::tryCall(outcome.onSuccess, readRewards(body)); });
}

void RaceModel::requireGetAward(TrackKind typeAwards, const RewardRow& row, Outcome<> outcome) {
    Outcome<> claim = outcome;
    // The rewards are copied because `row` is a reference that may be gone when the reply arrives.
    // Failure and end pass through unchanged.
    claim.onSuccess = [onSuccess = outcome.onSuccess, rewards = row.rewards] {
        goodsAwardMod::Award(rewards);
        func::tryCall(onSuccess);
    };
    sendClaim(typeAwards, row, claim);
}

void RaceModel::requireExchange(const Json& goodId, Outcome<> outcome) {
    send(wire.exchange, {{wire.goodId, goodId}}, endsOf(outcome),
         [outcome, itemId = exchangedItem(goodId)](const Json&) {
             if (itemId) grantItem(*itemId);
             func::tryCall(outcome.onSuccess);
         });
}

}

/*
 * Sends the request behind each chat invitation and opens the matching scene from its reply. The
 * team invitation is the longest path: startUpdateJoinState asks for the join state, waits and
 * asks again while the answer is pending, and a joined state leads to request_enterTreasureMap,
 * which chooses between the team's map and a running game. Watching a game goes straight to the
 * game scene, with data that observedGame completes. Timers and poll replies belong to joinPolls
 * and not to a view.
 */
#include "scenes/chat/invitations.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/timer.hpp"
#include "lib/func/calls.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/frame/activityModel.hpp"

namespace chat {
namespace {

// The number in the reply is read straight into this enum, so the order matters: 1 is waiting, 2
// refused, 3 joined. A reply without a state becomes unknown.
enum class JoinState { unknown, waiting, refused, joined };
// Counted from 1 as in the reply. For choosing, the fallback, no scene is opened.
enum class MapState { choosing = 1, inTeam, playing };

constexpr Millis joinPollPause = 1000;

/// Owns the join-state polls, which outlive the overlay.
struct JoinPolls {};
ModuleState<JoinPolls> joinPolls{"scenes.chat.invitations", Until::login};

// Hands on just the reply's Body, so the handlers below can index its fields directly.
void request(Json data, Fn<void(const Json& body)> onBody) {
    const auto onReply = [onBody](const Json& reply) { onBody(reply["Body"]); };
    dataNetMod::callNewServer({.data = std::move(data), .isSend = true, .funcCallBack = onReply});
}

void openDesertScene(const std::string& path, const Json& fields) {
    sceneManager::gotoScene(path, {.params = HostParams{fields}});
}

void request_enterTreasureMap() {
    request(roleCommand("Desert.EnterMultiMap"), [](const Json& body) {
        const MapState state = body["state"].as(MapState::choosing);
        // The room id stands beside teamData in the reply, so it is added to a copy before the
        // scene receives it.
        if (state == MapState::inTeam)
            openDesertScene(desertTreasureMapPath, Json(body["teamData"]).set("roomId", body["roomId"]));
        if (state == MapState::playing) openDesertScene(desertTeamGamePath, body["gameData"]);
    });
}

// Runs again and again in the background, so loading sign, error message and log output are all
// switched off.
void requestUpdateJoinState(const std::string& teamId, Fn<void(JoinState)> onState) {
    dataNetMod::callNewServer({
        .data = roleCommand("Desert.RefreshJoinState", {{"teamId", teamId}}),
        .isSend = true,
        .noLoading = true,
        .noShowErr = true,
        .isNotPrint = true,
        .funcCallBack = [onState](const Json& reply) { onState(reply["Body"]["state"].as(JoinState::unknown)); },
    });
}

/// The fields of `defaults`, each as the server sent it if it did.
Json withDefaults(const Json& sent, Json defaults) {
    for (auto& [key, value] : defaults.editMembers()) {
        // Fields of `sent` that have no default are dropped. With defaults a = 0 and b = 0, a
        // reply of b = 5 and c = 7 yields a = 0 and b = 5.
        if (sent.has(key)) value = sent[key];
    }
    return defaults;
}

Json observedGame(const Json& body, const std::string& roomId) {
    const Json lootOptions = {
        {"atkTrashMob", 1}, {"atkElite", 0}, {"handleRandomEvent", 1}, {"handleHerbFarmingEvent", 0}};
    const Json mapInfo = {
        {"isEnable", 0}, {"mapProp", {2, 237, 0, 0}}, {"curUseMapValue", 0}, {"maxUseMapValue", 0}, {"isLastMap", 0}};
    // The two chest fields stand at the top level of the body. Passing them through withDefaults
    // keeps the rest of the body, gameData included, from being merged in as well.
    return Json(body["gameData"])
        .set("autoLootOptions", withDefaults(body["autoLootOptions"], lootOptions))
        .set("continueMapInfo", withDefaults(body["continueMapInfo"], mapInfo))
        .merge(withDefaults(body, {{"treasureChestState", 0}, {"maxTreasureChest", 0}}))
        .set("isObserve", 1)
        .set("roomId", roomId);
}

}

void requestJoinMatchingTeam(const std::string& teamId, Outcome<> outcome) {
    // The callback runs after this function has returned, so it holds its own copy of onSuccess.
    NetParams params{.data = roleCommand("Desert.JoinMultiMapTeam", {{"teamId", teamId}}),
                     .isSend = true,
                     .funcCallBack = [onSuccess = outcome.onSuccess](const Json&) { func::tryCall(onSuccess); }};
    endWith(params, outcome);
    dataNetMod::callNewServer(std::move(params));
}

// The next request is scheduled only after a waiting reply has arrived, so the requests of one
// watch do not overlap. A reply that takes 200 ms makes the round 1200 ms long. Every other state,
// unknown included, ends the polling.
void startUpdateJoinState(const std::string& teamId, Fn<void()> onRefused) {
    const auto askAgain = [teamId, onRefused] { startUpdateJoinState(teamId, onRefused); };
    const auto onState = [askAgain, onRefused](JoinState state) {
        if (state == JoinState::waiting) timer::after(joinPolls, joinPollPause, askAgain);
        if (state == JoinState::refused) func::tryCall(onRefused);
        if (state == JoinState::joined) request_enterTreasureMap();
    };
    // The reply is tied to the same owner as the timer, so both halves of a round share one
    // lifetime.
    requestUpdateJoinState(teamId, guard(joinPolls, onState));
}

void watchDesertGame(const std::string& matchingTeamId, const std::string& roomId) {
    request(roleCommand("Desert.watching", {{"matchingTeamId", matchingTeamId}, {"roomId", roomId}, {"isChat", 1}}),
            [roomId](const Json& body) { openDesertScene(desertTeamGamePath, observedGame(body, roomId)); });
}

void enterEnlightenmentGarden(const std::string& hostName, const std::string& hostUserId) {
    request(command("Enlightenment.Enter", {{"userId", hostUserId}}), [hostName, hostUserId](const Json&) {
        SceneParams params;
        // Players entering their own garden pass no host; the scene gets a name and id just for
        // someone else's.
        if (hostUserId != roleRtUtils::getSoleRoleId())
            params.set(HostParams{{{"name", hostName}, {"userId", hostUserId}}});
        convertMod::gotoScene(Scene::SCENE_ENLIGHTENMENTGARDEN, params);
    });
}

void enterDoubleAppraisal(const std::string& teamId, const std::string& inviter) {
    // The team id goes to the server alone; the scene is given the inviter's text to show.
    request(command("DoubleAppraisal.Accept", {{"teamId", teamId}}), [inviter](const Json&) {
        convertMod::gotoScene(Scene::SCENE_DOUBLEAPPRAISAL, HostParams{{{"isTips", true}, {"content", inviter}}});
    });
}

void enterExploreAncient(const std::string& teamId) {
    request(command("ExploreDesertCity.AcceptInvite", {{"teamId", teamId}}),
            [](const Json&) { convertMod::gotoScene(Scene::SCENE_EXPLOREANCIENT); });
}

}

// The requests with which every drill-ground screen starts a fight and refreshes its fighting ministers. It keeps
// nothing between calls: each request takes an `Outcome`, whose success gets what the reply gave.
#pragma once

#include <unordered_map>

#include "engine/core/json.hpp"
#include "net/netParams.hpp"

namespace drillGround::commonModel {

/// Sent as `nType`. Posting a wanted order is 5, which has no constant here.
inline constexpr int FIGHTYPE_SENT = 1;
inline constexpr int FIGHTYPE_CHALLENGE = 2;
inline constexpr int FIGHTYPE_REVENGE = 3;
inline constexpr int FIGHTYPE_CATCH = 4;
inline constexpr int FIGHTYPE_PURSUIT = 10;

struct MatchOptions {
    std::optional<Json> npcId{};
    std::optional<Json> roleId{};
    std::optional<Json> ministerId{};
    int nFightType = FIGHTYPE_SENT;
    int sceneType = 2;  ///< the pursuit screen sends 1
    bool isNpc = false;
};

/// The opponent of one fight, the reply's `Body` with its costs applied. Catching a player asks again while the reply
/// says `regain`, for up to 10 s; the loop outlives the screen that started it, and its time-out prompt fails it.
void request_matchEnemy(MatchOptions options, Outcome<Json> outcome);

/// Appoints minister `id` (0 for a pursuit); the reply's `Body` as it came.
void request_chooseMinister(const Json& id, Outcome<Json> outcome);

/// The current values of a minister.
struct MinisterUpdate {
    std::optional<int> id;
    std::optional<double> atk, curBlood, pvp;
};

void request_updateMinister(Outcome<std::vector<MinisterUpdate>> outcome);

/// A screen's own minister record, as far as the merge touches it.
struct LocalMinister {
    std::optional<int> id;
    std::optional<double> combat, currentBlood, strong;
};

/// The updates by id, each field as the last update of that id that has it gives it: a list of ministers then looks
/// each of them up once rather than walking every update for each.
std::unordered_map<int, MinisterUpdate> updatesById(const std::vector<MinisterUpdate>& updates);

/// Each update lands on the local record of its id; a field that the local record lacks stays absent.
void updateLocalMinisterList(std::vector<LocalMinister>* tObj, const std::vector<MinisterUpdate>* tUpdate);

/// Applies the costs of a reply: one tuple, whatever its sign, or a list whose counts change sign. The counts in
/// `body` are left as they were applied.
void applyConsume(Json& body);

}

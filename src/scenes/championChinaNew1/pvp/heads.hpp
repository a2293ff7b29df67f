// The round minister heads that queue in front of the tripod, and the rules by which the fight animation matches
// them against each new sequence.
#pragma once

#include <span>

#include "engine/display/object.hpp"
#include "scenes/championChinaNew1/pvp/records.hpp"

namespace championChinaNew1::pvp {

/// The line between the fight above and the panels below; the defenders' heads stand 350 above it, the attackers' 100.
double dividingLineY();
/// The row of a camp's heads.
double rowYOf(int camp);

/// A head and the sequence entry it was made for.
struct MinisterHead {
    Group group;
    int camp = ATTACKER;
    int ministerId = 0;
    std::string userId;
    std::optional<int> monsterId;
    int state = 0;
};
using Head = std::shared_ptr<MinisterHead>;

/// The keys of the list's living entries.
HeadKeys aliveIn(const std::vector<Fighter>& list);
/// As `judgeMinisterIsDie` for the head, against the keys of a list's living entries.
bool isFallen(const Head& head, const HeadKeys& alive);

/// Fallen unless the list's living entries (`aliveIn`) hold that minister of that owner; a monster must also carry the
/// same monster id.
bool judgeMinisterIsDie(int ministerId, const std::string& userId, const HeadKeys& alive, std::optional<int> monsterId);
/// New unless one of the heads (by their keys) shows that minister of that owner (and, for a monster, the same
/// monster id).
bool judgeMinisterIsAdd(int ministerId, const std::string& userId, const HeadKeys& shown, std::optional<int> monsterId);
/// The entries without a head, in list order.
std::vector<Fighter> getAddMinister(const std::vector<Head>& heads, std::span<const Fighter> list);
/// Whether one of the fallen heads shows the same minister of the same owner as `head`; monster ids are not compared.
bool judgeIsOwnBumpOwn(const std::vector<Head>& dead, const Head& head);

}

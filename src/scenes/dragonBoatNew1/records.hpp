// What the race screens know of the player's race, in the one shape that both wire versions are read into.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/award.hpp"

namespace dragonBoatNew1 {

/// Artifacts 1 to 3, cheering tools 4 to 7.
enum ArtifactIndex { boat = 1, drum = 2, oar = 3 };
inline constexpr int freeTool = 7;
/// Tool 7 is committed to every race with this count.
inline constexpr Count freeToolUses = 60;

struct PreViewData {
    std::string hourText;
    Count totalTeamNum = 0;
    Count noFullTeamNum = 0;
    Count canFightTimes = 0;  ///< races left today
};

struct Member {
    std::string name;
    double score = 0;  ///< metres
    int isMy = 0;
};

struct TeamInfo {
    int maxMemberNum = 0;
    std::string teamName;
    std::vector<Member> teamMemberT;  ///< empty while the player has no team
    Count teamId = 0;                 ///< the number shown and typed to join
    double teamScore = 0;
    int randJoinSwitch = 0;
    double myScore = 0;  ///< the prediction of the race under way
};

/// One who asks to join the captain's team.
struct Applicant {
    Json userId;
    std::string userOldId;
    std::string name;
    std::string force;
    std::string lastScore;
};

struct Prince {
    int imageNum = 0;
    int boyOrGirl = 0;
};

/// A stock or a limit: a count, or nothing for "无限".
using Stock = std::optional<Count>;
inline constexpr char unlimitedText[] = "无限";

/// The cool-downs whose end the screens keep, on the 2010 clock.
enum class CdKey { joinRefreshTime, refreshTeamTime, competeBeginTime, nextCompeteTime };

/// The phase line of the hub, in the order its rules are tried.
enum class Phase { notStarted, ended, todayNotStarted, todayEnded, running };

struct ActivityCfg {
    /// The current race keeps its dates in Unix seconds, the overlay on the 2010 clock.
    bool isStamp2010 = false;
    Count beginTime = 0;
    Count endTime = 0;
    int startHour = 0;
    int endHour = 0;  ///< races still start in this hour
    std::string timeText;

    /// The dates against their own clock, then the hours against the hour of the server day.
    Phase phase() const;
    bool isOver() const;
};

/// "每日10点-22点".
std::string hourTextOf(int startHour, int endHour);

// ---- Rewards

enum class RowState { belowAim = 0, claimable = 1, claimed = 2 };

struct RewardRow {
    Awards rewards;
    RowState state = RowState::belowAim;
    double maxProgress = 0;  ///< metres
    int position = 0;        ///< in its list, from 1
    int nowLv = 0;           ///< what a claim sends in the overlay
    int activeLv = 0;        ///< overlay: 0 shown at once, else the position whose claim reveals it
    bool isHidden = false;
};

struct Track {
    double currentProgress = 0;
    std::vector<RewardRow> list;
};

struct MallGood {
    Json id;  ///< sent back to exchange it
    int itemId = 0;
    Count limit = 0;
    Count hasBuy = 0;
    std::vector<Count> prices;  ///< by exchange number, from 1

    /// That of the next exchange; the last one's once sold out.
    Count nextPrice() const;
};

/// The `type` of a claim on the current wire.
enum class TrackKind { personal = 145, team = 146 };

struct RewardData {
    Track personalAchievement;
    Track teamAchievement;
    std::vector<MallGood> mall;
    Count dragonBoatScore = 0;

    Track& track(TrackKind kind) { return kind == TrackKind::personal ? personalAchievement : teamAchievement; }
    bool hasClaimable(TrackKind kind) const;
};

}

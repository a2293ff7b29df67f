// The duel's positional records as the server sends them, read into named fields. An empty list is no record.
#pragma once

#include <optional>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/attributes.hpp"
#include "store/award.hpp"

namespace croPrinceFight {

/// The player's side: the nine places of `My`.
struct My {
    Count comboWin = 0;  ///< the attack win streak
    Count blood = 0;     ///< the crown prince's HP
    Count maxBlood = 0;
    Count arrowNum = 0;
    Count defendWin = 0;                   ///< the defence win streak
    Count fightTimes = 0;                  ///< sorties left
    Stamp2010 lastTime;                    ///< when a sortie was last given back
    std::optional<AwardTuple> comboAward;  ///< waiting to be drawn
    Count unreadMessages = 0;
};

enum class Engagement { matched = 0, challenging = 1, sortie = 2 };

/// The opponent: the eleven places of `Enemy`.
struct Enemy {
    Count maxBlood = 0;
    int hitArrows = 0;  ///< 0 to 9, each a tenth of the HP shown
    Count defendWin = 0;
    Quadruple talent;
    std::string fatherName;
    int areaId = 0;
    std::string princeName;
    int lv = 0;
    int imageNum = 0;
    Engagement state = Engagement::matched;
};

enum class NoticeKind { streakReached = 0, streakEnded = 1 };

/// A defence streak reached or ended, on any server: the eleven places of a notice.
struct Notice {
    std::string enderName;
    std::string holderName;
    Json date, time;  ///< as they came, compared as they came
    Json holderUserId;
    int enderAreaId = 0;
    int holderAreaId = 0;
    NoticeKind kind = NoticeKind::streakReached;
    int titleBadge = 0;  ///< 1 title 7, 2 title 8
    Count streak = 0;
};

/// A visit that another prince paid while the player's defended: the nine places of a defence message.
struct DefendMessage {
    Json id;
    std::string visitorName;
    int outcome = 0;  ///< 0 held, 1 lost, which earns an arrow
    bool isClaimed = false;
    Count daysAgo = 0;
    Count streak = 0;  ///< reached when held, ended when lost
    int kind = 0;      ///< 0 a provocation, 1 a challenge
    int areaId = 0;
    Count arrowsHit = 0;
};

/// One ranking of the leaderboards.
struct Board {
    struct Row {
        std::string name;
        Count value = 0;
        int areaId = 0;
    };
    std::vector<Row> rows;
    Count myRank = 0;  ///< 0 is not ranked
    Json myValue;      ///< shown as it came
};

std::optional<My> readMy(const Json& list);
std::optional<Enemy> readEnemy(const Json& list);
std::optional<Notice> readNotice(const Json& list);
std::vector<Notice> readNotices(const Json& list);
std::vector<DefendMessage> readDefendMessages(const Json& list);
Board readBoard(const Json& list);
/// An award tuple, or none for an empty list.
std::optional<AwardTuple> readComboAward(const Json& tuple);

}

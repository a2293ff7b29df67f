// Store sections: daily play and how far the player has come.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/section.hpp"

namespace gConfigure {

// Keeps the state of daily play and progress in small structs, whose default values stand until
// something else is written, and hands each out by reference. Accessors that return a struct go
// through `section`, which is told nothing but the type, so a struct type can serve only one
// accessor. Plain values and containers go through `field`, which is also given the accessor
// itself, so several ints can exist side by side. The accessors check nothing that is written
// through the reference.
struct Paper {
    int currentpaper = 0;
    Stamp2010 time1;
    int extraPaper = 0;
    bool hasDownload = false;  ///< True while the throne room's data are loaded.
};
inline Paper& paper() { return section<Paper>(); }

// One kind of levy. Each kind has its own count, maximum and stamp, so using up one leaves the
// other two alone: `levy()[1]` is food.
struct Levy {
    int times = 0;
    int timesMax = 5;
    Stamp2010 time1;
};
/// Silver, food, soldiers.
inline std::array<Levy, 3>& levy() { return field<std::array<Levy, 3>, levy>(); }

struct Storage {
    int moneyLv = 1;
    int foodLv = 1;
};
inline Storage& storage() { return section<Storage>(); }

// Positions start at 1 and amounts at 0, so a reset has to assign `CampaignMap{}` rather than
// clear everything to 0.
struct CampaignMap {
    Count morale = 0;
    Count yield = 0;
    int currentMap = 1;
    int fightmap = 1;
    int currentfight = 1;
    int stronghold = 1;
    Count reviveValue = 0;
};
inline CampaignMap& map() { return section<CampaignMap>(); }

struct MainGameLevel {
    int goBackState = 1;
    int chapterId = 1;
    int checkPointId = 0;
    int changeBgValue = 3;
    int maxBgNums = 4;
};
inline MainGameLevel& mainGameLevel() { return section<MainGameLevel>(); }

struct NewWar {
    struct Rule {
        int winTimes = 0;
        // Each entry starts as a pair of zeros, so that both places exist before a rule has been
        // filled in.
        std::array<Json, 3> params{Json::array({0, 0}), Json::array({0, 0}), Json::array({0, 0})};
        Json text;
    };
    bool isRefresh = true;
    int star = 3;
    int times = 0;
    // The outermost braces belong to the array, the next to the built-in array inside it, and the
    // inner ones to the rows. With one level fewer this does not compile.
    std::array<std::array<int, 2>, 3> textIndex{{{1, 1}, {1, 1}, {1, 1}}};
    Rule newRule;
};
inline NewWar& newWar() { return section<NewWar>(); }

struct Lookfor {
    Count luck = 0;
    Stamp2010 time1;  ///< When the running luck cooling period began.
    int energyTimes = 0;
    Count turnLuck = 0;
};
inline Lookfor& lookfor() { return section<Lookfor>(); }
inline Count& relieveNum() { return field<Count, relieveNum>(); }

struct LookforSwitch {
    bool isAnimation = false;
    bool isStrength = false;
    bool isOneKey = false;
    int luckValue = 80;
    bool isFood = false;
    bool isMoney = false;
};
inline LookforSwitch& lookforSwitch() { return section<LookforSwitch>(); }

struct Worship {
    Stamp2010 time1;
    struct {
        bool strength = false;
        bool battle = false;
        bool beauty = false;
    } status;
};
inline Worship& worship() { return section<Worship>(); }

struct Contribute {
    // `switch` is a keyword, hence the underscore. An empty value can be told from a stored 0, so
    // test for presence before reading it.
    std::optional<int> switch_;
};
inline Contribute& contribute() { return section<Contribute>(); }

struct MainTask {
    bool isComplete = false;
};
inline MainTask& mainTask() { return section<MainTask>(); }
// A field of its own beside `MainTask::isComplete`: setting one does not change the other.
inline int& isCompleteMainTask() { return field<int, isCompleteMainTask>(); }

struct Mission {
    // The struct has no name, so code that needs its type has to take it with decltype from
    // `missionStr`.
    struct {
        int id = 0;
        int missionStatus = 0;
        Count num = 0;
        int isGetted = 0;
    } missionStr;
    int curMissStatus = 0;
};
inline Mission& mission() { return section<Mission>(); }

/// Achievement number -> the state of each of its tiers (1 reached, 2 claimed).
using AchievementStates = std::map<int, std::map<int, int>>;
// A value of 1 in `achieve1()[12][2]` means that tier 2 of achievement 12 is reached and not yet
// claimed. Looking up a missing tier with [] inserts it with 0, which is neither state; use find
// to leave the map unchanged.
inline AchievementStates& achieve1() { return field<AchievementStates, achieve1>(); }

/// The counters that achievements and open conditions are judged by.
struct AchieveJudgeValue {
    Count paperTimes = 0;
    // Some counters start above 0: the two login counters, `ministerLvMax` and `beautyValue` at 1,
    // and `ministerValue` at 4. Code that replaces the struct should keep these starting values.
    Count totalLogin = 1;
    Count rechargeValue = 0;
    Count funTimes = 0;
    Count getTreasureValue = 0;
    Count continueLogin = 1;
    Count moneyValue = 0;
    Count foodValue = 0;
    Count soldierValue = 0;
    Count princeTotalAttribute = 0;
    Count ministerLvMax = 1;
    Count ministerValue = 4;
    Count turnLuckTimes = 0;
    Count energyDanTimes = 0;
    Count lookForTreasureTimes = 0;
    Count beautyValue = 1;
    Count princeNumber = 0;
    Count nationalStrengthValue = 0;
    Count winTimes = 0;
    // Empty until a value is set, which keeps an unknown count apart from a known count of 0.
    std::optional<Count> historyBeautyShows;
    // Kept for the legacy achievement list, which the server sends all at once.
    Count quickTimes = 0;
    Count yieldCountry = 0;
    Count fightTimes = 0;
    Count continueLoginMax = 0;
    Count awardTimes = 0;
    Count reviveTimes = 0;
    Count upGradeToMinister = 0;
    Count addTalent = 0;
    Count giftGold = 0;
    Count princeRecoverTimes = 0;
    Count princeQuickGrowTimes = 0;
    Count foreignOfficeRecoverTimes = 0;
    Count activitySpecialSaleTimes = 0;
    Count monthCardBuyTimes = 0;
};
inline AchieveJudgeValue& achieveJudgeValue() { return section<AchieveJudgeValue>(); }

struct Sign {
    Json tDailyAward, tLeiqianAward, tVipAndTimes, tBuqianNeed, commonActivityStr;
    struct {
        Json tAward;
        // Plain counts, unlike the stamp types of the other sections, so the type does not tell
        // which epoch they count from.
        Count beginTime = 0;
        Count endTime = 0;
    } tLeideng;
    bool hasInit = false;
};
inline Sign& sign() { return section<Sign>(); }

inline int& sevenDaySwitch() { return field<int, sevenDaySwitch>(); }
inline int& almanacInit() { return field<int, almanacInit>(); }
inline Json& mailBox() { return field<Json, mailBox>(); }

}  // namespace gConfigure

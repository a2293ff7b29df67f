// The contest's achievements: damage goals by contest day and cost goals, each claimed once.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace championChinaNew1::achievement {

enum EntryState { notMet = -1, claimable = 0, claimed = 1 };
enum ShowType { damage = 1, cost = 2 };

/// A list of goals holds a few dozen; of a longer one, no more than these are kept and shown.
inline constexpr std::size_t mostEntriesKept = 1000;

struct Entry {
    int id = 0;
    std::string title;
    double curValue = 0;
    double maxValue = 0;
    Awards rewards;
    int state = notMet;
    int day = 0;
};

struct DamageAchievement {
    int curDay = 1;
    std::map<int, std::vector<Entry>> dayList;  ///< By day, from 1.
};

struct AchievementPoint {
    int damageAchievement = 0;
    int costAchievement = 0;
};

/// The first claimable entry.
struct SkipTarget {
    int tabId = 1;
    int secondaryTabId = 0;
    int index = 1;
};

struct EnterData {
    DamageAchievement damageAchievement;
    std::vector<Entry> costAchievement;
    AchievementPoint achievementPoint;
};

EnterData mapEnterData(const Json& body);

class Model : public ActivityModel {
public:
    /// With a tripod, the damage goals of that tripod alone.
    void request_enterAchieveMent(std::optional<int> tripodId, Outcome<> outcome);
    void requset_getAchievementReward(int id, Outcome<Awards> outcome);

    const EnterData& getEnterData() const { return enterData; }
    SkipTarget getRedPointSkipTabData() const;
    /// Marks the entry claimed in its list and recomputes that tab's flag.
    void markClaimed(int id, int showType, int day);
    void updateTabRedPoint(int tabId);

private:
    EnterData enterData;
};

}

// The eggs, words and formulas of one visit, and the requests that change them.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace collectWord {

/// Other values occur. They count down like the award period, but eggs can be bought and broken.
enum class Phase { notStarted = 0, running = 1, awardPeriod = 2 };

inline constexpr Count unlimited = -1;

struct Word {
    AwardTuple item;
    Json probility;  ///< its chance in percent, as a text or a number
};

struct Formula {
    /// The stock that the whole server shares.
    struct AreaLimit {
        std::optional<Count> cur;
        std::optional<Count> max;

        bool applies() const { return cur && max && cur != unlimited && max != unlimited; }
    };

    std::string id;
    std::optional<AwardTuple> aimsItem;
    Awards needItems;
    AreaLimit areaLimit;
    Count personalLimit = 0;
};

struct EnterData {
    Phase activityState = Phase::notStarted;
    Count overTime = 0;  ///< the seconds until the phase ends
    AwardTuple egg;
    Count eggPrice = 0;
    std::vector<Word> myWordList;
    /// Shared with the rows that show them, which so see what a synthesis has changed.
    std::vector<std::shared_ptr<Formula>> formula;
};

enum class SynthesisState { made = 1, soldOut = 2, computing = 3 };

struct Synthesis {
    std::optional<SynthesisState> state;
    Awards aimsItem;
};

class Model : public ActivityModel {
public:
    void request_enter(Outcome<EnterData> outcome);
    /// Asks until the server has moved on to a phase with time left.
    void request_loopEnter(Outcome<EnterData> outcome, Fn<void()> onOvertime);
    void request_openEgg(Count num, Outcome<Awards> outcome);
    void request_buyEgg(Count buyNum, Outcome<Awards> outcome);
    void request_exchange(const std::string& id, Count count, Outcome<Synthesis> outcome);
    /// Asks until the server has finished computing.
    void loopRequest_exchange(const std::string& id, Count count, Outcome<Synthesis> outcome, Fn<void()> onOvertime);

    /// The number 0 for an item that is no word.
    Json getWordProbability(int itemId) const;
    /// How many syntheses the player's items allow.
    static Count getComposeNum(const Awards& needItems);

    Json activityId;
    EnterData enterData;

private:
    Json commandOf(std::string_view cmd, Json fields = {}) const;
    Formula* findFormula(const std::string& id) const;
    void takeEnterData(const Json& body);
    Synthesis takeSynthesis(const std::string& id, const Json& body) const;
};

}

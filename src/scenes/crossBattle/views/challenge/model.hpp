// The challenge books: challengers of the enemy side, each to be fought for one book.
#pragma once

#include "scenes/frame/activityModel.hpp"

namespace crossBattle::challenge {

inline constexpr int challengeBook = 82;

struct Challenger {
    Json id;
    std::optional<int> headId;
    std::string name;
    std::optional<int> gradeId;  ///< 1 to 4
    std::string grade;
    Count score = 0;  ///< kept only under "optimize6_4"
};

struct ChallengeData {
    Count updateGold = 2;
    Count challengeBookNum = 0;
    std::vector<Challenger> fightList;
};

class Model : public ActivityModel {
public:
    void init() { challengeData = {}; }
    /// A fresh list, for gold, with `isUpdate`. A refusal shows the pipeline's pop-up and then `onFail`.
    void request_challengeEnter(bool isUpdate, Outcome<ChallengeData> outcome);

    ChallengeData challengeData;
};

}

// The tripod map's record of "Throne.EnterMap", and the sign-up, region-state and reward requests.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace championChinaNew1::map {

enum TripodState { notStarted = 1, running = 2, ended = 3 };
enum AwardState { notEligible = -1, nothingToShow = 1, claimable = 2, claimed = 3 };

struct Tripod {
    int tripodId = 0;
    int state = 0;
    std::optional<std::string> name;  ///< The master's.
    std::optional<int> headId;
    std::optional<int> areaId;
    std::optional<int> awardState;
    Count openDate = 0;  ///< The contest day; 0 has none.
    bool isSignup = false;
    int isCanWatch = 0;
    std::string occupyName;  ///< Whoever is occupying the open tripod.
};

struct SignupCheck {
    int curSignUpTripodId = 0;
    int isWinTheThrone = 0;
};

/// Beside the outcome of "Throne.EnterMap".
struct EnterOptions {
    bool isUpdate = false;  ///< The silent poll: no loading view, no pop-up.
    Fn<void()> uiTypeCallBack{};
};

class Model : public ActivityModel {
public:
    void request_enter(Outcome<> outcome, EnterOptions options = {});
    void request_checkSignup(int tripodId, Outcome<SignupCheck> outcome);
    /// Any success, with or without a body, marks the tripod signed up and running.
    void request_signup(int tripodId, Outcome<> outcome);
    /// The region's state: 1 nobody occupies it; absent or anything else it is occupied or contested.
    void request_checkEnterType(int tripodId, Outcome<std::optional<int>> outcome);
    void request_getAward(int tripodId, Outcome<Awards> outcome);

    const std::vector<Tripod>& getTripodList() const { return tripodList; }
    /// Null when no tripod has the id.
    const Tripod* getTripodInfo(int tripodId) const;
    std::string getTripodOccupyInfo(int tripodId) const;
    int getIsCanWatch(int tripodId) const;
    int getSignUpCondition() const { return signUpCondition.value_or(0); }
    int getFinalState() const { return finalState; }
    int getStageState() const { return stageState; }
    UnixStamp getEndStamp() const { return endStamp; }
    /// "未报名", or the last tripod of that day that the player signed up for.
    std::string getOpenTripodTip(Count openDate) const;

private:
    std::vector<Tripod> tripodList;
    int finalState = 0;
    std::optional<int> signUpCondition;
    int stageState = 0;
    UnixStamp endStamp{0};
};

}

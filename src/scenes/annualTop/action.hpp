// All that the hall's views and season popups may ask of their scene.
#pragma once

#include "scenes/annualTop/model.hpp"

namespace annualHall {

struct Action {
    virtual void goBack() = 0;
    /// The emperor-star award of a year; the view shows what it gets.
    virtual void exchange(const Json& year, Fn<void(const Awards&)> funcCallBack) = 0;
    virtual void visit(const Json& year, const Json& userId) = 0;
    /// Each opens its popup over the hall once the server has answered.
    virtual void enterAchievement(const Json& year, int seasonIndex) = 0;
    virtual void enterStar(const Json& year, int seasonIndex) = 0;
    virtual void shop(const Json& year, int seasonIndex) = 0;
    /// The claims show their rewards, then call back.
    virtual void getAchievement(const Json& year, int seasonIndex, Count maxProgress, Fn<void()> refreshListener) = 0;
    /// Calls back with the achievements as they now stand, only when something was claimed.
    virtual void getAchievementOneKey(const Json& year, int seasonIndex,
                                      Fn<void(const Achievement&)> refreshListener) = 0;
    virtual void getStarRewards(const Json& year, int seasonIndex, Fn<void()> refreshListener) = 0;
    /// Calls back with the number of units bought.
    virtual void buy(const BuyRecord& record, Fn<void(Count buyCount)> refreshListener) = 0;
    /// False empties the season page under a popup; true builds it again.
    virtual void setSingleTopViewVisible(bool isVisible) = 0;
    virtual void setRedPoint(const RedPointQuery& query, bool isRed) = 0;
    virtual bool getRedPoint(const RedPointQuery& query) = 0;
};

}

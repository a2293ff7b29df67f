// The annual hall's scene: it picks the layout by its switch, enters, and opens the season popups over the hall.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/annualTop/action.hpp"
#include "scenes/annualYears/entrance.hpp"

namespace annualHall {

// Declared only, as template arguments for the entrance; scene.cpp includes the full types before
// it uses them.
class EnterView;
class EnterViewNew;

class AnnualHallScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void exchange(const Json& year, Fn<void(const Awards&)> funcCallBack) override;
    void visit(const Json& year, const Json& userId) override;
    void enterAchievement(const Json& year, int seasonIndex) override;
    void enterStar(const Json& year, int seasonIndex) override;
    void shop(const Json& year, int seasonIndex) override;
    // In this and the other claim methods `refreshListener` runs after the rewards are shown, and
    // only on success.
    void getAchievement(const Json& year, int seasonIndex, Count maxProgress, Fn<void()> refreshListener) override;
    void getAchievementOneKey(const Json& year, int seasonIndex, Fn<void(const Achievement&)> refreshListener) override;
    void getStarRewards(const Json& year, int seasonIndex, Fn<void()> refreshListener) override;
    void buy(const BuyRecord& record, Fn<void(Count buyCount)> refreshListener) override;
    void setSingleTopViewVisible(bool isVisible) override;
    void setRedPoint(const RedPointQuery& query, bool isRed) override;
    bool getRedPoint(const RedPointQuery& query) override;

private:
    void enter();
    // Shared by the claims and the purchase; it is not an `Action`, so views reach it only through
    // those calls.
    void showRewards(const Awards& rewards);

    // Set from construction, so red point calls have a model even before `create`, which puts a
    // new one in its place.
    std::shared_ptr<Model> model = std::make_shared<Model>();
    annualYears::Entrance<EnterView, EnterViewNew> entrance;
};

}

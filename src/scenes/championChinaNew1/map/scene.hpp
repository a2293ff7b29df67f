// The tripod map, opened from the hub by path.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/championChinaNew1/map/view.hpp"
#include "scenes/frame/polls.hpp"

namespace championChinaNew1::map {

class MapScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void goRank() override;
    void goHegemony() override;
    void checkEnterType(int tripodId) override;
    void enterSignup(int tripodId) override;
    void signup(int tripodId, Fn<void()> onSuccess) override;
    void request_getAward(int tripodId, Fn<void()> onSuccess) override;
    int getIsCanWatch(int tripodId) override { return model->getIsCanWatch(tripodId); }
    const Tripod* getTripodInfo(int tripodId) override { return model->getTripodInfo(tripodId); }
    std::string getTripodOccupyInfo(int tripodId) override { return model->getTripodOccupyInfo(tripodId); }
    int getFinalState() override { return model->getFinalState(); }
    int getSignUpCondition() override { return model->getSignUpCondition(); }

private:
    void enter();
    void tick();
    /// The silent poll of the map.
    void update();
    /// False, with the tip of the day, for a running tripod that the player has not signed up for.
    bool passesOpenTripodGuard(int tripodId);
    void goPve(int tripodId);
    void goPvp(int tripodId, int isCanWatch);

    std::shared_ptr<Model> model;
    Ref<MapView> mainView;
    /// A step every tick, which asks when the view says that the poll is due.
    Poll mapPoll{Pace::overlapping, 500};
};

}

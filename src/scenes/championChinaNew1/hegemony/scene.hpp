// The final battle, opened by path from the map and from the war report; it polls until the battle has ended.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/championChinaNew1/hegemony/model.hpp"
#include "scenes/championChinaNew1/hegemony/view.hpp"
#include "scenes/frame/polls.hpp"

namespace championChinaNew1::hegemony {

// Stands between the views and the model. Views know the Action interface alone: calls that send a
// request and then change the screen are written out in scene.cpp, while plain reads and writes of
// battle data are forwarded to the model below.
class HegemonyScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void goWarReport() override;
    void useSkill(int skillStyle, int roundIndex, Count costValue, std::optional<int> tripodId,
                  double multiples) override;
    void cure(int roundIndex, int listIndex, Fn<void()> onSuccess) override;
    void buyAura(int index, Count addValue, int continuedRounds, Fn<void()> onSuccess) override;

    // Gives a pointer to the model's own data, not a copy, and null when there is no model, so
    // callers test it before use. The forwards below have no such test and must not be called
    // before create() or after destroy().
    const EnterData* getEnterData() override { return model ? &model->getEnterData() : nullptr; }
    RoleInfo getRoleInfo(int tripodId) override { return model->getRoleInfo(tripodId); }
    // The type of the member pointer picks the overload: a Count field comes back as a Count, an
    // int field as an int. A field of another type needs its own overload here.
    std::optional<Count> getTripodInfoAppoint(int tripodId, std::optional<Count> RoleInfo::*key) override {
        return model->getTripodInfoAppoint(tripodId, key);
    }
    std::optional<int> getTripodInfoAppoint(int tripodId, std::optional<int> RoleInfo::*key) override {
        return model->getTripodInfoAppoint(tripodId, key);
    }
    // Writing is offered for Count and bool fields; there is no int setter to match the int getter
    // above.
    void setTripodInfoAppoint(int tripodId, std::optional<Count> RoleInfo::*key, Count value) override {
        model->setTripodInfoAppoint(tripodId, key, value);
    }
    void setTripodInfoAppoint(int tripodId, std::optional<bool> RoleInfo::*key, bool value) override {
        model->setTripodInfoAppoint(tripodId, key, value);
    }
    std::optional<RoleInfo> getMyInfo() override { return model->getMyInfo(); }
    SkillDetail getSkillDetail(int skillStyle) override { return model->getSkillDetail(skillStyle); }
    std::vector<OtherRole> getOtherMapInfo() override { return model->getOtherMapInfo(); }
    bool judgeTripodHadRole(int tripodId) override { return model->judgeTripodHadRole(tripodId); }
    bool judgeIsCanBuyAura(int index) override { return model->judgeIsCanBuyAura(index); }
    Count getNextDisasterDamage(std::optional<int> round) override { return model->getNextDisasterDamage(round); }
    std::string getOtherMapInfoName(int tripodId) override { return model->getOtherMapInfoName(tripodId); }
    bool judgeIsFinalDisaster() override { return model->judgeIsFinalDisaster(); }
    int getWinRoleTripodId() override { return model->getWinRoleTripodId(); }
    int getRoleIsCure(int tripodId) override { return model->getRoleIsCure(tripodId); }
    bool isHideDisasterTip() override { return model->isHideDisasterTip(); }

private:
    void enter();
    void loopEnter();

    std::shared_ptr<Model> model;
    Ref<HegemonyView> mainView;
    Poll tmrLoop{Pace::overlapping};
    // The last state for which loopEnter() took or asked for enter data. It stays optional so that
    // a missing state still differs from a state of 0 when the two are compared.
    std::optional<int> rememberedState;
};

}

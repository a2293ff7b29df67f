// The expedition line-up: set up before sign-up, or shown with the defence records.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "scenes/crossBattle/views/battleSet/action.hpp"

namespace crossBattle::battleSet {

// Only named here, because a `Ref` to it is all this header needs; scene.cpp includes the full
// type.
class BattleSetView;

class BattleSetScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void masterAdd(int chooseIndex) override;
    void secondAdd(int addIndex, int chooseIndex) override;
    void masterSub(int index) override;
    void secondSub(int index) override;
    void saveInfo(int postType) override;
    void defendList(Fn<void(DefendRows)> reloadData) override;
    void nextPage(Fn<void(DefendRows)> reloadData) override;

private:
    // Ends each edit; call it after `updateMasertInfo`, so that the redraw finds the new
    // strengths.
    void edited();

    CrossBattleLineUpParams options;
    // Handed to the view as well, so both work on one line-up.
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<BattleSetView> battleSetView;
};

}

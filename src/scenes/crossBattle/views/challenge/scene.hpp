// The challenge books.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/crossBattle/views/challenge/action.hpp"

namespace crossBattle::challenge {

// Named only; the scene's source file includes the full type.
class ChallengeView;

class ChallengeScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void goRank() override;
    void goFight(const Json& id) override;
    void updateChallenge() override;

private:
    // Lives as long as the scene and serves both the first load and each refresh.
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<ChallengeView> challengeView;
};

}

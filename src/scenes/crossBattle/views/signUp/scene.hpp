// The expedition's front page until the player goes onto the battlefield.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/crossBattle/views/signUp/action.hpp"

namespace crossBattle::signUp {

class SignUpView;

// Owns the model and acts as the view's delegate, so the view reaches requests and navigation only
// through Action.
class SignUpScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void goRank() override;
    void goActivityAward() override;
    void goBattleSet() override;
    void goBattleField() override;
    void enter(bool noShowErr) override;
    const Json& chatId() const override { return model->chatId; }

private:
    std::shared_ptr<Model> model = std::make_shared<Model>();
    // Set in create before the first request, and used by every reply to enter.
    Ref<SignUpView> signUpView;
};

}

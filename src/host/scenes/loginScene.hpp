// The stand-in login scene: it offers a new player and an established one.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "host/account/login.hpp"

class LoginScene : public SceneBase {
public:
    static constexpr auto establishedLabel = "继续理政";
    static constexpr auto newPlayerLabel = "新君登基";

    void create() override;

private:
    void addTitle() const;
    void addChoice(login::PlayerKind kind, const char* label, const char* remark, double y);
    void addRoleLink(double y);
    void logIn(login::PlayerKind kind);

    bool isLoggingIn = false;
};

// Stands for every screen that lies outside this client: its name, and a way back.
#pragma once

#include "engine/scene/sceneBase.hpp"

class PlaceholderScene : public SceneBase {
public:
    explicit PlaceholderScene(std::string title) : title(std::move(title)) {}

    void create() override;
    void didShow() override;

private:
    void createGuided();
    void goBack() const;

    std::string title;
};

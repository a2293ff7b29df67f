// Stands for every screen that lies outside this client: its name, what it is where that is known, and a way back.
#pragma once

#include <optional>

#include "config/gEnum/scene.hpp"
#include "engine/scene/sceneBase.hpp"
#include "host/scenes/placeholderNotes.hpp"

class PlaceholderScene : public SceneBase {
public:
    /// `path` is where navigation found it, and tells what it stands for. A sub-screen of an activity goes back to
    /// its `home`; a screen that others leave to, to the main city; any other to the screen whose door led here.
    PlaceholderScene(std::string title, std::string_view path, std::optional<Scene> home = {})
        : title(std::move(title)), note(placeholderNotes::find(path)), home(home) {}

    void create() override;
    void didShow() override;

private:
    void createGuided();
    void rememberWhereFrom();
    void goBack() const;
    /// What the screen stands for, from `top` down; gives where the next line goes.
    double addAbout(Group parent, double top) const;

    std::string title;
    std::optional<placeholderNotes::Note> note;
    std::optional<Scene> home;
    /// The screen whose door led here, with what it was opened with.
    struct Origin {
        Scene id;
        SceneParams params;
        Fn<void()> door;  ///< for a screen that must be entered again: its way back in
    };
    std::optional<Origin> cameFrom;
};

// The editor's scene: it loads the layout, hands the model's answers to the view, and saves on the way out.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/9YearSilkroad/tool/model.hpp"
#include "scenes/9YearSilkroad/tool/view.hpp"

namespace silkRoad::tool {

inline constexpr std::string_view scenePath = "scenes.9YearSilkroad.tool.scene";

class EditorScene : public SceneBase, public Action {
public:
    void create() override;

    void newGrid() override;
    void removeGrid(int id) override;
    void setGridPos(int id, double x, double y, Fn<void()> listener) override;
    void changeId(int curId, int changeId, Fn<void()> listener) override;
    void loadMap() override;
    void saveMap() override;
    void goBack() override;
    std::optional<GridPos> getGrid(int id) override;

private:
    Model model;
    Ref<EditorView> editor;
};

}

// The editor's scene: it joins the model to the view and the extra tool, and scrolls the map by keyboard.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/commonMapTool/view.hpp"

namespace commonMapTool {

// Answers the view and its dialogs, mostly by passing the call on to the model; only loading,
// choosing a brush and leaving take steps of their own.
class EditorScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    // Leaves by way of the view's question, whereas goBack switches the scene at once.
    void exit() override { mapView->checkExitView(view()); }

    std::vector<std::string> getMapConfigList() override { return Model::getMapConfigList(); }
    bool createMap(const std::string& mapName) override { return model->createMap(mapName); }
    void loadMap(const std::string& mapName) override;
    bool saveMap() override { return model->actionSaveMap(); }
    std::string getGenerationImgName() override { return model->getGenerationImgName(); }

    Point posToPixel(Position position) override { return model->posToPixel(position); }
    Position correctPostion(Point point) override { return model->pixelToPos(point); }
    std::optional<int> selectBrush(int id) override;
    std::optional<Stroke> brushing(Point point) override { return model->actionBrushing(point); }

private:
    void addListenerKeyControll();

    std::shared_ptr<Model> model = std::make_shared<Model>();
    // Empty until create has run; loadMap, exit and the frame timer use it without a check.
    Ref<MapView> mapView;
    // Holds the direction of the last direction key pressed; empty means the map stands still.
    std::optional<Point> scrollDirection;
};

}

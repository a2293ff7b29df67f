// The editor's tool for union-mining maps: it marks the exit and the entry, and counts camps and strongholds.
#pragma once

#include "host/kit/myWidget.hpp"
#include "scenes/commonMapTool/view.hpp"

namespace commonMapTool {

class UnionMiningExtra : public View {
public:
    UnionMiningExtra(Group parent, Ref<MapView> mapView, std::shared_ptr<Model> model);

private:
    struct MarkKind {
        int buildingId = 0;
        std::string name;
        Group mark{};
        Widget<myWidget::Button> button{};
    };

    void addControls();
    void onEnterEdit() const;
    void recount() const;
    void toggleMarking();
    void selectKind(std::optional<int> buildingId);
    void placeMark(Point point) const;

    Ref<MapView> mapView;
    std::shared_ptr<Model> model;
    std::vector<MarkKind> kinds = {{1, "出口"}, {2, "入口"}};
    std::optional<int> selectedKind;
    bool isPoint = false;

    Group marking;  ///< what shows only while marking
    Group controls;
    Widget<myWidget::Button> toggle;
    Text camps;
    Text strongholds;
};

}

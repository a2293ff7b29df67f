// The entrance that both annual halls share: the older or the newer layout by the switch "xuanyuan2025", each entered
// by its own command.
#pragma once

#include "engine/display/view.hpp"

namespace annualYears {

/// Whether the halls show their newer layout.
bool isNewLayout();

/// A hall's entrance view, in the layout that the switch picks, and its entrance. `Scene` is the hall's scene, which is
/// also what its views ask of it: the older layout enters by `request_enter` of its model, the newer by
/// `request_enterNew`, and a failed entrance goes back once its pop-up is confirmed.
template <class EnterView, class EnterViewNew>
struct Entrance {
    bool isNew = false;
    Ref<EnterView> enterView;
    Ref<EnterViewNew> enterViewNew;

    template <class Scene>
    void build(Scene& scene) {
        isNew = isNewLayout();
        if (isNew) {
            enterViewNew = makeView<EnterViewNew>(scene.view(), &scene);
        } else {
            enterView = makeView<EnterView>(scene.view(), &scene);
        }
    }

    template <class Scene, class Model>
    void enter(Scene& scene, Model& model) {
        const auto leave = scene.guard([&scene] { scene.goBack(); });
        if (isNew) {
            model.request_enterNew({scene.guard([this](const auto& data) { enterViewNew->load(data); }), leave});
        } else {
            model.request_enter({scene.guard([this](const auto& data) { enterView->load(data); }), leave});
        }
    }
};

}

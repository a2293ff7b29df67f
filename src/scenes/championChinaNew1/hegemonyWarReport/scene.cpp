/*
 * Joins the war report's model and view: the view is made at once but filled only when the first
 * reply arrives, and its later requests for pages pass through here to the model.
 */
#include "scenes/championChinaNew1/hegemonyWarReport/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/paths.hpp"

namespace championChinaNew1::hegemonyWarReport {

void WarReportScene::create() {
    report = std::make_shared<Model>();
    mainView = makeView<WarReportView>(view(), this);
    report->request_enter({guard([this] { mainView->load(report->getEnterData()); })});
}

void WarReportScene::destroy() {
    // From here on model() returns null, which the view checks before it draws a card.
    report.reset();
    component::unload();
}

void WarReportScene::goBack() { sceneManager::gotoScene(std::string(hegemonyPath)); }

void WarReportScene::addNotice(int page, Fn<void(int rowsReceived)> onSuccess) {
    report->request_addNotice(page, {std::move(onSuccess)});
}

}

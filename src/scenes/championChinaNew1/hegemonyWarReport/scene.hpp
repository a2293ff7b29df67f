// The final battle's war report, opened by path from the final battle; closing returns there.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/championChinaNew1/hegemonyWarReport/view.hpp"

namespace championChinaNew1::hegemonyWarReport {

class WarReportScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void addNotice(int page, Fn<void(int rowsReceived)> onSuccess) override;
    std::string getDisasterInfo(int round) override { return report ? report->getDisasterInfo(round) : std::string(); }
    const Model* model() override { return report.get(); }

private:
    std::shared_ptr<Model> report;
    Ref<WarReportView> mainView;
};

}

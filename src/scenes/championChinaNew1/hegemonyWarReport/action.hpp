// The final battle's war report.
#pragma once

#include "scenes/championChinaNew1/hegemonyWarReport/model.hpp"

namespace championChinaNew1::hegemonyWarReport {

struct Action {
    virtual void goBack() = 0;
    virtual void addNotice(int page, Fn<void(int rowsReceived)> onSuccess) = 0;
    virtual std::string getDisasterInfo(int round) = 0;
    /// Null once the scene is gone.
    virtual const Model* model() = 0;
};

}

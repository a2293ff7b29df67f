// The war report of the final battle: its rounds, fetched page by page down to page 1.
#pragma once

#include "scenes/frame/activityModel.hpp"

namespace championChinaNew1::hegemonyWarReport {

enum TargetType { RANDOM = 1, APPOINT = 2, ALL = 3 };

struct Hit {
    std::string defender;
    double damage = 0;
    bool isDie = false;
};

struct Notice {
    std::string name;
    std::optional<int> isMe;
    std::optional<int> isDisaster;
    std::optional<int> skillStyle;
    std::optional<int> targetType;
    int targetValue = 0;
    std::string skillName;
    std::vector<Hit> requence;
};

struct Round {
    int round = 0;
    std::string strDate;
    std::vector<Notice> noticeList;
};

struct EnterData {
    std::optional<int> current;
    std::vector<Round> rows;
};

class Model : public ActivityModel {
public:
    void request_enter(Outcome<> outcome);
    /// Appends the page's rounds and hands on how many came.
    void request_addNotice(int page, Outcome<int> outcome);
    const EnterData& getEnterData() const { return enterData; }
    /// The victim of the round's first disaster; empty without one.
    std::string getDisasterInfo(int round) const;

private:
    EnterData enterData;
    int rowIndex = 1;
};

}

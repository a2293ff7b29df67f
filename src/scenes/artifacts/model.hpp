// The artifact draw's commands: the year's artifacts and draws, the pool, the record and the notices of others.
#pragma once

#include "scenes/artifacts/component.hpp"
#include "scenes/frame/activityModel.hpp"

namespace artifacts {

struct Artifact {
    int id = 0;
    std::string name;
};

struct EnterData {
    Count score = 0;
    std::vector<Count> scoreList;  ///< the two thresholds, when there are exactly two
    Count times = 0;
    bool isFull = false;
    std::vector<Artifact> artifactsList;
};

struct WagerResult {
    int id = 0;
    std::string name;
    int starLv = 0;  ///< 0 newly gained; n the grade n + 1
};

struct PreviewItem {
    int id = 0;
    std::string name;
    Count remain = 0;
    int unlockState = 0;  ///< 1 owned
    std::string detail;
    std::string probability;
};

struct HistoryItem {
    int id = 0;
    std::string time;
    std::string name;
};

class Model : public ActivityModel {
public:
    void request_enter(Outcome<EnterData> outcome);
    /// `year` goes back as it came, text or number; the draw sends 0.
    void request_wager(const Json& year, Outcome<WagerResult> outcome);
    void request_preview(Outcome<std::vector<PreviewItem>> outcome);
    void request_getHistory(Outcome<std::vector<HistoryItem>> outcome);
    void request_getSpecific(int id, Outcome<Json> outcome);
    void request_synthesis(int id, Outcome<Json> outcome);
    /// Quiet.
    void request_lastNotice(const Json& noticeId, Outcome<artifactsComponent::NoticeReply> outcome);
    void request_notice(std::optional<int> page, Outcome<artifactsComponent::NoticePage> outcome);

    Json noticeId;
};

}

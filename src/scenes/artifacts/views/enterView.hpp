// The draw screen: the year's artifacts floating, the score and its thresholds, the draw with its opening, the pool,
// the record and the notices of other players' draws.
#pragma once

#include "engine/display/text.hpp"
#include "scenes/artifacts/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace artifacts {

class EnterView : public ActivityView<Action> {
public:
    /// The background, which stands until the first reply.
    EnterView(Group parent, Delegate<Action> delegate);

    void load(const EnterData& data);

private:
    void addArtifacts(const std::vector<Artifact>& list);
    void addButtons();
    void addDrawBlock(const EnterData& data, Count first, Count second);
    void addProgress(const EnterData& data, Count first, Count second);
    void addNotices();
    void draw();
    void showResult(const WagerResult& result);
    void endDraw();
    void openPreview(const std::vector<PreviewItem>& items);

    Group content;
    bool isLottery = false;
    bool isFull = false;
    Count times = 0;
    Text timesText;
    Group gBillboard;
    Group overlay;
};

}

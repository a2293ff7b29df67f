// The artifact draw: a year's season score unlocks draws of the year's artifacts; a repeated one grows a grade.
#pragma once

#include "scenes/artifacts/model.hpp"

namespace artifacts {

/// All that the draw's views may ask of their scene.
struct Action : artifactsComponent::NoticeAction {
    virtual void goBack() = 0;
    virtual void goObservatory() = 0;
    virtual void goTreasureBook() = 0;
    /// `onFail` runs for any outcome but a result: a refusal, a silent one too, or no reply.
    virtual void wager(Fn<void(const WagerResult&)> onSuccess, Fn<void()> onFail) = 0;
    virtual void preview(Fn<void(const std::vector<PreviewItem>&)> onSuccess) = 0;
    virtual void getHistory() = 0;
    virtual void notice(Fn<void(const artifactsComponent::NoticePage&)> onSuccess) = 0;
    virtual void loadingMoreNotice(int page, Fn<void(const artifactsComponent::NoticePage&)> onSuccess) = 0;
};

}

// The details of the current chapter: the progress of its maps, its boss and the rewards of passing it.
#pragma once

#include "scenes/desertDungeon/arabTheme/chapter/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::arabChapter {

class ChapterDetailsView : public ActivityView<Action> {
public:
    ChapterDetailsView(Group parent, Delegate<Action> delegate, const std::string& title,
                       const ChapterDetails& detailData);

private:
    void addProgress(const ChapterDetails& detail, double y);
    void addBoss(const ChapterDetails& detail, double y);
    void addRewards(const ChapterDetails& detail, double y);
};

}

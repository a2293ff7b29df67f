// The board "九州战报": a card a round, and a "加载更多" bar for the earlier pages.
#pragma once

#include "lib/ui/lists.hpp"
#include "scenes/championChinaNew1/hegemonyWarReport/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace championChinaNew1::hegemonyWarReport {

class WarReportView : public ActivityView<Action> {
public:
    WarReportView(Group parent, Delegate<Action> delegate);
    void load(const EnterData& enterData);

    static constexpr double cardWidth = 660;

private:
    Object createRoundCard(const Round& round);
    double addNotice(Group card, double y, const Notice& notice, int round);
    void loadMore();

    Rect area;
    Ref<ui::PagedList> list;
    int page = 1;
    static constexpr int minPageIndex = 1;
};

}

// The records: the player's own banquets, and the players with whom he has exchanged visits, in two tabs.
#pragma once

#include "scenes/banquet/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace banquet {

class RecordView : public ActivityView<Action> {
public:
    RecordView(Group parent, Delegate<Action> delegate, Records records);

private:
    void addTabs();
    void showTab(int tab);
    void addMyBanquets();
    void addJoinRecords();
    void addRecordList(const std::string& note, std::size_t count, Fn<void(Group, std::size_t)> drawRow);
    /// The empty box in the middle of the screen; true when there was nothing to list.
    bool addEmptyBox(std::size_t count);

    Records records;
    int shownTab = 0;
    Group content;
    std::vector<Group> tabs;
};

}

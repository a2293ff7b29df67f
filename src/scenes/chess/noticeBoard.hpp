// Other players' wins: the newest on a line at the bottom, and all of them on a sheet that opens from it.
#pragma once

#include "host/kit/gameUi/billboard.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/chess/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace chess {

class NoticeBoard : public ActivityView<Action> {
public:
    NoticeBoard(Group parent, Delegate<Action> delegate, std::string title, std::optional<Notice> newest);

    /// It shows from the next refresh on.
    void setNewest(const Notice& notice) { _lastNotice = notice; }
    void refreshBottomNotice() const { billboard->refreshBottomNotice(); }

private:
    Rich wordsOf(const Notice& notice, const std::string& nameColor = "newColor9") const;
    void expand(Group page, Size size);
    void showFirstPage(const NoticePage& page);
    void append(const std::vector<Notice>& notices);
    void showList(double rowHeight, std::optional<int> delayRow);
    Object newRow(int index, double height);
    void loadMore();
    void addRareBox(const Notice& rare);
    void openRareBoard(const std::vector<Notice>& notices) const;

    std::string _title;
    std::optional<Notice> _lastNotice;
    std::vector<Notice> _tNotice;
    bool mayHaveMore = false;
    Widget<gameUiMod::Billboard> billboard;
    Group sheet;
    Rect listArea;
    Ref<ui::TableList> list;
};

}

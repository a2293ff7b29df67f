// What the fairyland's views share: the theme's pictures, the notice ticker and the notice history.
#pragma once

#include "engine/widgets/tableView.hpp"
#include "host/kit/gameUi/bottomBox.hpp"
#include "old_scenes/fairyland/model.hpp"
#include "scenes/frame/activityView.hpp"

namespace fairyland {

struct Theme {
    std::string bgImgPath;
    std::string sTitlePath;
};
/// Theme 1 for an unknown id.
const Theme& getImgPath(int themeId);

/// The draws of everyone as they come: each batch enters above the window, and the lines slide down.
class NoticeTip : public View {
public:
    struct Options {
        Fn<void()> clickListener{};
        int showCount = 3;
        double width = 10000;  ///< the wrapping width of a line
        double height = 100;
    };
    static constexpr double lineHeight = 40, lineGap = 5;

    NoticeTip(Group parent, Options options);

    /// An empty list is ignored.
    void addNoticeData(const std::vector<Notice>& rows);
    /// The lines that it shows at once: of a batch, only the last so many are ever shown.
    std::size_t room() const { return static_cast<std::size_t>(std::max(options.showCount, 0)); }

private:
    void tick();
    void slide(Object line, int place);

    Options options;
    Group lines;
    std::vector<Notice> queue;
    std::vector<Object> lineList;  ///< the top line first
};

Ref<NoticeTip> createLotteryNoticeTip(Group parent, NoticeTip::Options options);

/// The history of everyone's draws, in a sheet that slides up, read from the newest page down.
class NoticeHistory : public View {
public:
    NoticeHistory(Group parent, const NoticePage& page, Fn<void(Fn<void(const NoticePage&)>)> moreListener);

    /// The next page: it joins the list after a short pause, during which further pages are not asked for.
    void insertData(const NoticePage& page);

private:
    void addList();
    void drawRow(Group row, int index);
    void addRows();
    void askForMore();
    void close();

    Fn<void(Fn<void(const NoticePage&)>)> moreListener;
    std::vector<Notice> notices;
    Count curPage = 0;
    bool isBusy = false;
    bool hasMoreRow = false;
    bool isAdding = false;
    /// The notices in the list so far, and their heights together.
    int rowCount = 0;
    double rowsHeight = 0;
    Widget<gameUiMod::BottomBox> sheet;
    Ref<TableView> list;
};

}

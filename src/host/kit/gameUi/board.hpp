// The full-screen frame of an activity, and its rule book.
#pragma once

#include "host/kit/myWidget.hpp"

namespace gameUiMod {

struct BoardOptions {
    int style = 2;  ///< 1 lets the background run under the title; 2 has a solid top bar.
    std::string sTitle{};
    std::string titleImage{};  ///< A picture in place of the text: a path, or a name in "assets/unpack/title/".
    std::string bgPath{};
    double alpha = 0;               ///< Darkens the background.
    bool isBlackRoundRect = false;  ///< A dark panel behind `area`.
    bool isBlackRect = false;       ///< A plain dark rectangle behind `area`.
    bool isShowTopWood = false;     ///< The top bar in wood, whatever the style.
    bool isNotBottom = true;
    bool isLongBottom = false;       ///< A bottom bar with room for a line of text above a button.
    bool isNotSecondBottom = false;  ///< Leaves out the wooden ledge that lies on a short bottom bar.
    int ruleIndex = 0;               ///< Above 0, the rule-book button.
    std::string rankPath = "assets/unpack/button/btn_rank.png";
    Fn<void()> rankListener{};   ///< With it, the rank button.
    Fn<void()> closeListener{};  ///< Without it the close button removes the board.
};

/// It swallows every touch, and all its groups have the screen's coordinates.
class Board : public View {
public:
    Board(Group parent, const BoardOptions& options, double headroom = 0);

    void setTitle(std::string_view sTitle);
    /// Shows or hides the top bar with its title; the close button stays.
    void isShowTitleBg(bool isShown) const { topBgGroup.setVisible(isShown); }
    /// The layer that lies on the background, where the screen lays out its panels.
    Group getOnBgGroup() const { return content; }

    Group gPanelBg;  ///< The background.
    Shape blackRect;
    Image roundRect;
    Group content;       ///< For the screen itself: above the background, below the bars.
    Group bottomBox;     ///< The bottom bar, and what the screen puts on it.
    Image secondBottom;  ///< The ledge on the bottom bar.
    Group topBgGroup;    ///< The top bar and the title.
    Object extraTopBg;   ///< What fills the notch.
    Widget<myWidget::Button> btnClose;
    Widget<myWidget::Button> btnRank;
    Widget<myWidget::Button> btnRule;
    /// The room between the bars, and that of the bottom bar.
    Rect area;
    Rect bottomArea;

private:
    void addTopBar(const BoardOptions& options);
    void addButtons(const BoardOptions& options);

    Group title;
};

Widget<Board> createNewBoardBgNew(Group parent, const BoardOptions& options);
inline Widget<Board> createNewBoardBg(Group parent, const BoardOptions& options) {
    return createNewBoardBgNew(parent, options);
}
/// A board hung with lanterns.
Widget<Board> createNewFestivalBg(Group parent, const BoardOptions& options);

struct RuleBookOptions {
    int ruleIndex = 0;  ///< The rules are `data/rules/<ruleIndex>.json`: {"title", "lines"}.
    std::string path = "assets/unpack/button/btn_rule.png";
    /// Fills a page of this width, from its top left corner, in place of the rules.
    Fn<void(Group page, double width)> onCustom{};
    /// Called at each press in place of the book: the group that it returns, a box of its own, is shown on top.
    Fn<Group()> onCustomBox{};
};

/// The button that opens the rule book.
Widget<myWidget::Button> createRuleBookView(Group parent, const RuleBookOptions& options);
Group openRuleBook(const RuleBookOptions& options);

struct ActivityIntroOptions {
    Group parent{};
    /// Draws the picture above the texts, around the origin of `place`.
    Fn<void(Group place, Size room)> drawPicture{};
    std::string timeText{};
    std::string contentText{};
    Fn<void()> onClose{};
};

/// The sheet that introduces a festival.
Group createCommonActivityInitView(const ActivityIntroOptions& options);

}

// The season's rank boards: a ranking or its rewards in one list or two, the sign of a player who hides his name, and
// the ranking-score button with the ranking of the areas that it opens.
#pragma once

#include <array>

#include "engine/core/json.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/tabPanel.hpp"

namespace gameUiMod {

/// One page of a two-list view, as its builder gets it.
struct RankPage {
    Group group{};          ///< To draw into; it has the coordinates of the view's parent.
    int tabIndex = 1;       ///< 2 is the second list.
    bool isDouble = false;  ///< Two pages are shown, under sub-tabs.
    double posY = 0;        ///< The top of the page.
    Rect area{};            ///< What the view's room leaves below `posY`.
    int seasonChoice = 0;
    Json drwaParams{};
};

using RankPageBuilder = Fn<void(const RankPage&)>;

struct DoubleRankOptions {
    Group gParent{};
    Rect area{};  ///< The room, such as a board's `area`.
    /// The record as it came. Two pages are shown when its second list, `rankLazy`, holds rows.
    Json rankData{};
    int seasonChoice = 0;  ///< The list that holds the player: 0 the first, 1 the second.
    Json drwaParams{};     ///< Handed on to the builder.
    int tabNormal = 23;    ///< The look of the sub-tabs: `assets/kit/tab/<tabNormal>.png`.
    /// From the top of `area` to `posY`, with the sub-tabs and without them.
    double doubleOffsetY = 80;
    double singleOffsetY = 10;
    RankPageBuilder createRankDetail{};
};

struct DoubleRewardsOptions {
    Group gParent{};
    Rect area{};
    /// The record as it came. Two pages are shown when its second list of bands, `rewardsLazy`, holds any.
    Json rankReward{};
    int seasonChoice = 0;
    Json drwaParams{};
    int tabNormal = 23;
    double doubleOffsetY = 80;
    double singleOffsetY = 10;
    RankPageBuilder createRankRewardDetail{};
};

/// Both pages are built at once, each by one call of the builder; the first shows.
class DoubleListView : public View {
public:
    struct Layout {
        Rect area{};
        bool isDouble = false;
        int seasonChoice = 0;
        Json drwaParams{};
        int tabNormal = 23;
        double doubleOffsetY = 80;
        double singleOffsetY = 10;
    };

    DoubleListView(Group parent, Layout layout, const RankPageBuilder& builder);

    bool isDouble() const { return static_cast<bool>(tabs); }
    /// Empty in the one-page form.
    Widget<tabPanel::TabMenu> tabs;
};

Widget<DoubleListView> createDoubleRankView(const DoubleRankOptions& options);
Widget<DoubleListView> createDoubleRewardsView(const DoubleRewardsOptions& options);

struct LazySignOptions {
    int nModel = 0;  ///< 1 on the rows that lie on a medal bar (ranks 1 to 3), 0 on the others.
    int nLazyRank = 1;
    std::string nColor = "newColor1";
    double width = 670;
    double height = 60;
};

/// The band laid across a ranked row whose player keeps his name and server hidden. Its ends fade, so that the rank
/// and the score at the ends of the row stay readable.
Group createLazySign(Group parent, const LazySignOptions& options);

/// The colours of the texts of the rows ranked 1, 2 and 3, which lie on medal bars.
inline constexpr std::array podiumColors{"newColor17", "newColor18", "newColor7"};

/// A real medal bar (the rows ranked 1 to 3) carries the medal of its place. The painted stand-in is plain, so on it
/// the place is written at `at`, in the row's coordinates, in the place's colour.
void markPlace(const Image& bar, Group row, int place, Point at, double size = 26);

struct AreaRankOptions {
    Group parent{};
    /// The activity whose ranking score is meant; 0 for the season as a whole.
    int activityType = 0;
    int id = 0;
};

/// Asks the server how the areas stand by ranking score ("RankScore.AreaRank") and shows it in a box. A refused or
/// failed request closes the box, once the error has been shown.
Widget<popupMod::PromptBox> createAreaRankView(const AreaRankOptions& options = {});

struct RankScoreBtnOptions {
    int style = 2;  ///< 2 is a round button with its caption under the symbol, 1 a button of the usual look.
    int activityType = 0;
    int id = 0;
};

/// The button that opens the ranking of the areas by this activity's ranking score, in the current scene.
Widget<myWidget::Button> createRankScoreBtn(Group parent, const RankScoreBtnOptions& options);

}

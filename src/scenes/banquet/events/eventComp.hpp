// What the event views of a running feast share: the event button with its countdown, the cost confirmation and the
// local balance check, the resource bars, the heat reward pop, and the fly-in of heat and award.
#pragma once

#include "engine/core/timer.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/banquet/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace banquet {

std::string costIconPath(const AwardTuple& cost);
/// True when the player has enough; otherwise "元宝不足" or "钻石不足".
bool checkBalance(const AwardTuple& cost);

struct EventBtnOptions {
    std::string defaultFile;
    std::string strText;
    std::optional<AwardTuple> btnPriceItem;
    std::optional<UnixStamp> timeEndOn;
    double timeBgOffsetY = 0;
    Fn<Count()> showNumFunc;
    Fn<void()> clickListener;
    std::string key;
};

class EventBtn : public View {
public:
    EventBtn(Group parent, EventBtnOptions options);

    void showNum();
    /// Without an end time it takes this one and starts again; otherwise the running countdown aims at it.
    void refreshTimeEndOn(std::optional<UnixStamp> endOn);

    const std::string key;

private:
    void start();
    void hideAtEnd();

    EventBtnOptions options;
    Text timeText;
    Group redBall;
    Timer countdown;
};

Widget<EventBtn> createEventBtn(Group parent, EventBtnOptions options);

/// Runs `okListener` at once when the player has asked not to be reminded.
struct CostConfirmOptions {
    Group parent;
    AwardTuple costItem;
    std::string strEventName;
    Fn<void()> okListener;
    bool isPrayMark = false;  ///< the mark of the union prayer, in place of that of supports and disturbances
};
void createCostConfirmPop(const Delegate<Action>& delegate, const CostConfirmOptions& options);

/// Diamonds and gold, anchored at their top right corner.
Group createCostCom(Group parent);

/// The height of an event panel on the bottom of the screen, and the width of a tile of its row.
inline constexpr double eventPanelHeight = 560, eventTileWidth = 200;
/// An event panel: its upper edge, and the top of the row of tiles under its divider.
struct EventPanel {
    Group root;
    double top = 0;
    double listTop = 0;
};
/// The panel with its title, the purses and the divider.
EventPanel addEventPanel(Group view, const std::string& title);

/// A tile of an event panel's row: its picture and name, and the button with its price.
struct EventTile {
    std::string icon;
    std::string name;
    double nameSize = 28;
    AwardTuple cost;
    std::string face;
    double priceSize = 28;
    double iconScale = 0.8;
};
/// The panel's row of tiles, one outlined at a time (a tap on a tile outlines it). `tileOf(k)` tells tile `k`,
/// counted from 1. Its button outlines it and asks the player to confirm the price; `onBought(k, item)` follows the
/// confirmation when the purse holds the price, `item` being the whole tile.
void drawEventTiles(Group parent, const Delegate<Action>& delegate, const EventPanel& panel, int count, double gap,
                    Fn<EventTile(int k)> tileOf, Fn<void(int k, Group item)> onBought);

/// The line of the player's own support, of `count` at `type`, for the scrolling words.
SupportLog ownSupport(int type, Count count);

struct PopularityRewardOptions {
    Group parent;
    std::string strLabel;
    Count addPopularity = 0;
    Awards rewards;
    Fn<void()> closeListener;
};
void createPopularityRewardPop(const PopularityRewardOptions& options);

struct FlyTextOptions {
    Group group;
    std::string text;
    double fontSize = 40;
    std::optional<Point> startPos;  ///< the middle of the screen without it
    double offset = 200;
    std::string url_img;  ///< one wider than 100 is scaled by 100/154
    double xScale = 1;
    double yScale = 1;
    Object flyGroup;  ///< in the picture's place
    std::string color = "newColor1";
    std::string imgPos;  ///< "right" puts the picture after the text
    Object addContent;   ///< right after the text
    double bgWidth = 550;
    double bgHeight = 60;
    double rectBgColor = 0.7;  ///< the alpha of the dark box behind
    double startScaleX = 1;
    double startScaleY = 1;
    double endScaleX = 0.25;
    double endScaleY = 0.25;
    Millis time1 = 250;
    Millis time2 = 750;
    Millis delayTime = 0;
    Fn<void()> listener;
};
Group showFlyText(const FlyTextOptions& options);

/// The heat gained, and 350 ms later the award, rising from the point.
void flyPopularityAndAward(Group group, Count addPopularity, const std::optional<AwardTuple>& award, Point from);

}

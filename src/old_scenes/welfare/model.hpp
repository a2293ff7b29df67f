// Which timed activities the welfare hall lists, in which order, with which poster and window, and which of them
// carry a red point. It reads the store and the activities' own models, and sends only the red-dot request.
#pragma once

#include <optional>
#include <utility>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "modules/festival/records.hpp"

namespace welfare {

/// The kinds keep the wire's numbers; kinds 3 and 6 are retired and never listed.
enum class enumType {
    Festival = 1,
    Chess = 2,
    Punish = 3,
    LimitAward = 4,
    DragonBoat = 5,
    Prison = 6,
    Hunting = 7,
    Lottery = 8,
    watchDragonVein = 9,
    CommonActivity = 10,
    OfficeFeast = 11,
    PrizeWheel = 12,
    ZhengJunZhiGuo = 13,
    CollectWord = 14,
};

/// What the destination is opened with.
struct PosterParams {
    std::optional<int> id;                ///< the festival's
    std::optional<int> commonActivityId;  ///< a server-configured activity's
    std::optional<int> index;             ///< an official feast's place in its list, from 1
};

struct activityPoster {
    enumType type = enumType::Festival;
    std::string imgPath;
    /// A server-configured activity's poster is downloaded.
    std::optional<commonActivityModel::ImageEntry> poster;
    /// The window in which the enter button lets the player in.
    std::optional<std::pair<ServerStamp, ServerStamp>> showHide;
    /// The pass keeps its window in Unix seconds.
    std::optional<std::pair<UnixStamp, UnixStamp>> passShowHide;
    /// The activity's run, shown as a date range.
    std::optional<std::pair<ServerStamp, ServerStamp>> beginEnd;
    PosterParams params;
    std::string strTip;
    std::string strTime;
};

class Model {
public:
    /// Built afresh on every call.
    const std::vector<activityPoster>& getShownActivityDatas();

    static bool getRedPointState(enumType type, std::optional<int> commonActivityId = {});

    /// Stores the hall's red dots. A failure shows nothing and calls nothing.
    static void requireRedDot(Fn<void(const Json& reply)> funcCallBack);

private:
    std::vector<activityPoster> posters;
};

}

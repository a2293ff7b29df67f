/*
 * Builds the hall's list of posters and decides which of them carry a red point.
 * getShownActivityDatas runs the functions in checks one after another on an emptied list; each
 * decides for its own activity and appends what is open, so the order of that table is the order
 * of the posters. Red points take a separate path: requireRedDot asks the server for hallKeys and
 * stores the reply key by key, while getRedPointState finds an activity's key in redDotKeys and
 * reads its value. An activity with a red point therefore needs its key in both tables.
 */
#include "old_scenes/welfare/model.hpp"

#include <algorithm>

#include "config/gEnum/redDot.hpp"
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "host/controllers/hostActivities.hpp"
#include "lib/func/calls.hpp"
#include "lib/timelib/intervals.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/festival/commonActivityModel.hpp"
#include "modules/navigation/activityWindows.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/navigation/redDots.hpp"
#include "modules/system/timeMod.hpp"
#include "store/activities.hpp"
#include "store/dragon.hpp"
#include "store/switches.hpp"

namespace welfare {
namespace {

using timelib::isFromThrough, timelib::isFromUntil;
using namespace gEnum::RedDot_New;

// Must stay above chessPosters: both are initialised at startup in the order they are defined
// here, and chessPosters joins its paths from this string.
const std::string art = "assets/scene/welfare/";
constexpr auto periodCaption = "活动时间: ";
constexpr auto limitedWheelCaption = "限时龙盘: ";

/// The hall's keys, in the order that the server is asked for them.
const std::vector<std::string> hallKeys = {LIMITAWARD,  DRAGONBOAT,     PUNISH,         LOTTERY,
                                           FESTIVAL,    CHESS,          HUNTING,        WATCHDRAGONVEIN,
                                           OFFICEFEAST, COMMONACTIVITY, ZhengJunZhiGuo, CollectWord};

const std::map<std::string, std::string> chessPosters = {
    {"Default", art + "chess_1.jpg"}, {"NewYear", art + "chess_2.jpg"}, {"Christmas", art + "chess_3.jpg"}};

ServerStamp now() { return timelib::getCurrentStamp(); }

// The four stamps share one type, so a swapped pair still compiles. Show and hide become the
// window that the enter button tests; begin and end are only printed as the date range.
activityPoster windowed(enumType type, std::string imgPath, ServerStamp show, ServerStamp hide, ServerStamp begin,
                        ServerStamp end) {
    return {.type = type, .imgPath = std::move(imgPath), .showHide = {{show, hide}}, .beginEnd = {{begin, end}}};
}

activityPoster fromHost(enumType type, std::string imgPath, const HostActivityWindow& window) {
    return windowed(type, std::move(imgPath), window.showTime, window.hideTime, window.beginTime, window.endTime);
}

void addFestival(std::vector<activityPoster>& posters) {
    if (festivalModel::isNeedCheckHotUpdate()) return;
    // Only the first configured festival can be listed, however many there are; a null result adds
    // no poster.
    const gConfigure::Festival* first = nth(gConfigure::festival(), 1);
    if (!first || !isFromUntil(now(), first->showTime, first->hideTime)) return;
    activityPoster poster = windowed(enumType::Festival, festivalModel::getFestivalStyles(first->id).enter.path,
                                     first->showTime, first->hideTime, first->beginTime, first->endTime);
    // The scene passes this id on as the festival's option when the poster is entered.
    poster.params.id = first->id;
    posters.push_back(std::move(poster));
}

void addChess(std::vector<activityPoster>& posters) {
    const auto& chess = gConfigure::chess();
    if (!isFromUntil(now(), chess.picShowTime, chess.picHideTime)) return;
    // A theme without an entry in chessPosters leaves the picture path empty, but the poster is
    // still listed.
    const auto picture = chessPosters.find(chess.theme);
    posters.push_back(windowed(enumType::Chess, picture == chessPosters.end() ? std::string() : picture->second,
                               chess.picShowTime, chess.picHideTime, chess.beginTime, chess.endTime));
}

void addLimitAward(std::vector<activityPoster>& posters) {
    const auto& window = gConfigure::limitAward().limitTimeActInfo;
    // The configured stamps count from 2010, so they are converted before being compared with
    // now(). The one pair then serves as both the entry window and the printed range.
    const ServerStamp begin = timelib::server2010ToServer(window.icoBeginTime);
    const ServerStamp end = timelib::server2010ToServer(window.icoEndTime);
    if (isFromThrough(now(), begin, end))
        posters.push_back(windowed(enumType::LimitAward, art + "limit_award.jpg", begin, end, begin, end));
}

void addDragonBoat(std::vector<activityPoster>& posters) {
    const ServerStamp begin = timelib::server2010ToServer(gConfigure::dragon().iconStartTime);
    const ServerStamp end = timelib::server2010ToServer(gConfigure::dragon().iconEndTime);
    // Being inside the window is not enough: the switch must also equal 1.
    if (isFromThrough(now(), begin, end) && logicMod::getKgState("dragonOpen") == 1)
        posters.push_back(windowed(enumType::DragonBoat, art + "dragonboat.jpg", begin, end, begin, end));
}

void addHunting(std::vector<activityPoster>& posters) {
    if (!huntingModel::isShowHunting()) return;
    const HostActivityWindow window = huntingModel::getInitData();
    if (isFromUntil(now(), window.showTime, window.hideTime))
        posters.push_back(fromHost(enumType::Hunting, art + "hunting.jpg", window));
}

void addLottery(std::vector<activityPoster>& posters) {
    const auto& lottery = gConfigure::lotteryInfo();
    // The show window decides the listing, while the printed range comes from begin and end, so
    // the poster can stand in the hall before or after the dates it names.
    if (isFromThrough(now(), lottery.showTime, lottery.hideTime) && logicMod::getKgState("lotteryOpen") == 1) {
        posters.push_back(windowed(enumType::Lottery, art + "lottery.jpg", lottery.showTime, lottery.hideTime,
                                   lottery.beginTime, lottery.endTime));
    }
}

/// Its entry alone decides; the window is only shown.
void addWatchDragonVein(std::vector<activityPoster>& posters) {
    if (dragonVeinModel::isShowDragonVein())
        posters.push_back(
            fromHost(enumType::watchDragonVein, art + "watchDragonVein.jpg", dragonVeinModel::getInitData()));
}

void addCommonActivities(std::vector<activityPoster>& posters) {
    if (!commonActivityModel::isOpenFunction()) return;
    // The sent counts are Unix seconds in UTC; converting them here lets the view compare every
    // showHide on the server's clock.
    const auto serverTime = [](const Json& sent) { return timelib::UTCToServer(UnixStamp(sent.count())); };
    for (const Json& record : commonActivityModel::getCommonActivity().items()) {
        if (!commonActivityModel::isTime(record)) continue;
        const int id = record["id"].integer();
        // The image path stays empty because the picture comes from the download entry set below,
        // which the view tests first.
        activityPoster poster =
            windowed(enumType::CommonActivity, "", serverTime(record["picShowTime"]), serverTime(record["picHideTime"]),
                     serverTime(record["beginTime"]), serverTime(record["endTime"]));
        poster.poster = commonActivityModel::getImgUrl("poster", id);
        // All these activities share one type, so only this id tells them apart, both for the red
        // point and for opening the right one.
        poster.params.commonActivityId = id;
        posters.push_back(std::move(poster));
    }
}

/// One poster for each open window; the feasts count seconds since 2010.
void addOfficeFeasts(std::vector<activityPoster>& posters) {
    // Compared in the feasts' own unit; the stamps are converted only for feasts that get a
    // poster.
    const Stamp2010 moment = timelib::getSecondFrom2010();
    for (int index = 0; const auto& feast : gConfigure::feast().officeBanquetStr) {
        // Counted before the window test, so that closed feasts keep their place. With three
        // feasts of which only the third is open, the single poster carries index 3, not 1.
        ++index;
        if (!isFromUntil(moment, feast.iconStart, feast.iconEnd)) continue;
        using timelib::server2010ToServer;
        activityPoster poster = windowed(enumType::OfficeFeast, art + "office_feast.jpg",
                                         server2010ToServer(feast.iconStart), server2010ToServer(feast.iconEnd),
                                         server2010ToServer(feast.startDate), server2010ToServer(feast.endDate));
        poster.params.index = index;
        posters.push_back(std::move(poster));
    }
}

void addPass(std::vector<activityPoster>& posters) {
    const auto& pass = gConfigure::pass();
    // The pass window is in Unix seconds, so it is tested against timeMod::getTime() and not
    // against now().
    if (!isFromThrough(timeMod::getTime(), pass.startTime, pass.endTime) || !logicMod::isKgOn("pass")) return;
    // The window goes into passShowHide and showHide stays unset, so the view's entry test does
    // not apply. With beginEnd unset as well, the time band shows strPeriod as configured.
    posters.push_back({.type = enumType::ZhengJunZhiGuo,
                       .imgPath = art + "pass.jpg",
                       .passShowHide = {{pass.startTime, pass.endTime}},
                       .strTip = periodCaption,
                       .strTime = pass.strPeriod});
}

void addCollectWord(std::vector<activityPoster>& posters) {
    const auto& words = gConfigure::collectWord();
    if (!isFromThrough(now(), words.beginTime, words.endTime) || !logicMod::isKgOn("collectWord")) return;
    // showHide is set, so entry is tested against the window, but beginEnd is left out so that the
    // band prints the configured period text instead of a computed date range.
    posters.push_back({.type = enumType::CollectWord,
                       .imgPath = art + "collectWord.jpg",
                       .showHide = {{words.beginTime, words.endTime}},
                       .strTip = periodCaption,
                       .strTime = words.strPeriod});
}

// The wheel is listed whenever its switch shows it; the limited window only changes the picture
// and adds a caption. Neither form sets showHide, so the button always lets the player in.
void addPrizeWheel(std::vector<activityPoster>& posters) {
    if (!logicMod::isShowPrizeWheel()) return;
    const auto& [beginTime, endTime] = gConfigure::limitPrizeWheel();
    if (!isFromUntil(timeMod::getTime(), beginTime, endTime)) {
        // With neither a range nor a caption, this poster gets no time band.
        posters.push_back({.type = enumType::PrizeWheel, .imgPath = art + "prize_wheel.jpg"});
        return;
    }
    using timeMod::getDateStr, timeMod::Format;
    posters.push_back(
        {.type = enumType::PrizeWheel,
         .imgPath = art + "prize_wheel_limit_time.jpg",
         .strTip = limitedWheelCaption,
         .strTime = text::cat(getDateStr(beginTime, Format::dotted), " - ", getDateStr(endTime, Format::dotted))});
}

// Moving an entry moves its posters in the hall. An entry may append none, one or several.
constexpr void (*checks[])(std::vector<activityPoster>&) = {
    addFestival,         addChess,        addLimitAward, addDragonBoat,  addHunting,   addLottery, addWatchDragonVein,
    addCommonActivities, addOfficeFeasts, addPass,       addCollectWord, addPrizeWheel};

// The prize wheel has no key here, so it never shows a red point.
const std::map<enumType, const char*> redDotKeys = {{enumType::Punish, PUNISH},
                                                    {enumType::LimitAward, LIMITAWARD},
                                                    {enumType::DragonBoat, DRAGONBOAT},
                                                    {enumType::Lottery, LOTTERY},
                                                    {enumType::Festival, FESTIVAL},
                                                    {enumType::Chess, CHESS},
                                                    {enumType::Hunting, HUNTING},
                                                    {enumType::watchDragonVein, WATCHDRAGONVEIN},
                                                    {enumType::OfficeFeast, OFFICEFEAST},
                                                    {enumType::CommonActivity, COMMONACTIVITY},
                                                    {enumType::ZhengJunZhiGuo, ZhengJunZhiGuo},
                                                    {enumType::CollectWord, CollectWord}};

// Exactly 1 means a red point; any other number, or a value that is not a number, means none.
bool isOne(const Json& value) { return value.isNumber() && value.number() == 1; }

}

const std::vector<activityPoster>& Model::getShownActivityDatas() {
    // The returned reference is to this member, so the next call replaces what an earlier caller
    // still refers to; whoever needs the list longer must copy it.
    posters.clear();
    for (const auto check : checks) check(posters);
    return posters;
}

bool Model::getRedPointState(enumType type, std::optional<int> commonActivityId) {
    const auto key = redDotKeys.find(type);
    if (key == redDotKeys.end()) return false;
    const Json& value = logicMod::getRedDot(key->second);
    if (type == enumType::LimitAward) {
        // The value is a list of pairs, and one pair with a second value above 0 is enough: (1, 0)
        // and (2, 3) together give a red point.
        return std::ranges::any_of(value.items(), [](const Json& pair) { return pair.nth(2).number() > 0; });
    }
    if (type == enumType::CommonActivity) {
        const auto& records = value.items();
        // Without an id no record matches, and the answer is false.
        const auto record = std::ranges::find_if(
            records, [&](const Json& entry) { return commonActivityId && entry["id"] == *commonActivityId; });
        return record != records.end() && isOne((*record)["redDot"]);
    }
    return isOne(value);
}

void Model::requireRedDot(Fn<void(const Json& reply)> funcCallBack) {
    // The callback is captured by value, since the reply comes after this call has returned.
    logicMod::request_redDot({.t_redDot = hallKeys, .onSuccess = [funcCallBack](const Json& reply) {
                                  // All values are stored before the callback runs, because the
                                  // callback redraws the red points. Keys absent from the reply
                                  // are not touched.
                                  for (const auto& [key, value] : reply["Body"]["RedDotResult"].members())
                                      gConfigure::throneRedDot().set(key, value);
                                  func::tryCall(funcCallBack, reply);
                              }});
}

}

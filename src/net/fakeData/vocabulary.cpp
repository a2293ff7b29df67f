/*
 * Builds the JSON from which fixtures answer requests: envelopes, row lists, awards, dates and
 * random draws. Each envelope helper ends in `reply`, which dumps the finished JSON to text, and
 * `with` lays a caller's fields over a base record on the way there. The helpers keep no state of
 * their own; what varies between calls comes from the random generator, the clock and the stored
 * samples.
 */
#include "net/fakeData/vocabulary.hpp"

#include "modules/player/ranNameMod.hpp"
#include "modules/system/timeMod.hpp"

namespace fakeData {
namespace {

constexpr int itemKind = 2;

Json sharedSample(std::string_view name) { return sample({}, name); }

}

// The part before the first slash goes to `dated`: "Beast.Enter/Body/beastList/0" gives
// "Beast.Enter". Without a slash `find` returns npos, and the whole path is passed.
Json sample(std::string_view module, std::string_view path) {
    return dated(path.substr(0, path.find('/')), storedReplies::sample(module, path));
}

Reply reply(const Json& envelope) { return {envelope.dump()}; }

Reply ok(Json body) { return okLegacy({{"Body", std::move(body)}}); }

Reply okWithSession(Json body) { return replyIn("#session", {{"Body", std::move(body)}}); }

Reply okLegacy(const Json& fields) { return reply(with({{"Stat", 1}}, fields)); }

Reply replyIn(std::string_view sharedEnvelope, const Json& fields) {
    return reply(with(sharedSample(sharedEnvelope), fields));
}

Reply refusal(std::string_view message, int stat) { return reply({{"Stat", stat}, {"Message", message}}); }

Json rows(int count, const Fn<Json(int)>& makeRow) {
    Json list = Json::array();
    for (int number = 1; number <= count; ++number) list.push(makeRow(number));
    return list;
}

Json rows(int count, const Fn<Json()>& makeRow) {
    return rows(count, [&](int) { return makeRow(); });
}

Json copies(int count, const Json& row) {
    return rows(count, [&] { return row; });
}

// The record is taken by value, so a caller's own copy stays as it was.
Json with(Json record, const Json& fields) { return std::move(record.merge(fields)); }

Json rankBands(const std::vector<Band>& bands, const Fn<Json(int)>& makeFields) {
    return rows(std::ssize(bands), [&](int number) {
        // Row numbers start at 1 and the vector at 0.
        const Band& band = bands[number - 1];
        return with({{"firstRank", band.firstRank}, {"lastRank", band.lastRank}}, makeFields(number));
    });
}

bool coinToss() { return between(0, 1) == 1; }

Json oneOf(const Json::Array& choices) { return rng::pick(choices); }

std::string randomName(std::optional<std::string> firstName) { return ranNameMod::getName(firstName); }

std::string sampleGuid() { return sharedSample("#guid").string(); }

Json award(int bigType, int smallType, int attribute, Count num) { return {bigType, smallType, attribute, num}; }

Json item(int id, Count num) { return award(itemKind, id, 0, num); }

Json randomItem(int lastItem) {
    // Drawn in a statement of its own, so that the id comes before the quantity; the order of two
    // draws in one argument list is unspecified.
    const int id = between(1, lastItem);
    return item(id, between(1, 10));
}

Json randomItems(int count, int lastItem) {
    return rows(count, [=] { return randomItem(lastItem); });
}

Json ministerAwardsThenItems(int count, int lastItem) {
    // Both stand even when `count` is below 2; a count of 5 adds three random items.
    Json awards = {award(4, 95, 13, 1), award(4, 1, 15, 1)};
    while (std::ssize(awards.items()) < count) awards.push(randomItem(lastItem));
    return awards;
}

Count now() { return timeMod::getTime().seconds; }

std::string dateText(Count unixSeconds) { return timeMod::getDateStr(UnixStamp(unixSeconds)); }

std::string randomDateText() { return dateText(rng::countBetween(0, now())); }

Json fieldOr(const Json& request, std::string_view key, Json fallback) {
    return request[key].isTruthy() ? request[key] : fallback;
}

Json newNotices(const Json& request, const Fn<Json()>& makeRow, const NewNotices& options) {
    constexpr int mostOnFirstPoll = 3, mostOnLaterPolls = 10;
    // `fewest` must not exceed 3, or the range of a first poll is upside down.
    const int most = request["lastNoticeTime"].isTruthy() ? mostOnLaterPolls : mostOnFirstPoll;
    return {{"lastNoticeTime", now()}, {options.listKey, rows(between(options.fewest, most), makeRow)}};
}

Json noticePage(const Json& request, const Fn<Json()>& makeRow, const NoticePage& options) {
    constexpr int totalPage = 15, rowsPerPage = 10;
    return {{"total", Json::array({options.total})},
            {options.pageKey, fieldOr(request, "page", options.defaultPage)},
            {"totalPage", totalPage},
            {options.listKey, rows(rowsPerPage, makeRow)}};
}

}

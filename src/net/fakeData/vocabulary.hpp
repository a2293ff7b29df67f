// The words in which coded fixtures are written: all that most files of this folder include.
#pragma once

#include "engine/core/rng.hpp"
#include "engine/core/storedReplies.hpp"
#include "engine/core/text.hpp"
#include "net/fakeData/fixture.hpp"

namespace fakeData {

// ---- Envelopes. `.after(400)` adds a response time.

Reply reply(const Json& envelope);
/// `Stat` 1 and `Body`, nothing else.
Reply ok(Json body = Json::object());
/// Also an empty `Message` and a sample `Session`.
Reply okWithSession(Json body = Json::object());
/// The fields stand beside `Stat` 1.
Reply okLegacy(const Json& fields);
/// The fields over one of the envelopes of `data/fakeData/shared/samples.json`: "#live", "#legacy" ...
Reply replyIn(std::string_view sharedEnvelope, const Json& fields);
Reply refusal(std::string_view message, int stat = 0);

// ---- Rows

/// A value of a module's data file with its shorthands written out ("#guard", "Beast.Enter/Body/beastList/0"), its
/// dates moved to the device's day as those of a stored reply are.
Json sample(std::string_view module, std::string_view path);
using text::cat;

/// A list of `count` rows, numbered from 1.
Json rows(int count, const Fn<Json(int number)>& makeRow);
Json rows(int count, const Fn<Json()>& makeRow);
Json copies(int count, const Json& row);
/// The record with those fields set.
Json with(Json record, const Json& fields);

struct Band {
    int firstRank = 0;
    int lastRank = 0;
};
/// One row a band: its `firstRank` and `lastRank`, and the fields made for the band of that number.
Json rankBands(const std::vector<Band>& bands, const Fn<Json(int number)>& makeFields);

// ---- Draws, both ends included

using rng::between;
bool coinToss();
Json oneOf(const Json::Array& choices);
/// A person's name; the first part is a random surname unless it is given.
std::string randomName(std::optional<std::string> firstName = {});
/// Thirty upper-case hexadecimal digits, always the same.
std::string sampleGuid();

// ---- Awards

inline constexpr int usualLastItem = 215;

Json award(int bigType, int smallType, int attribute, Count num);
Json item(int id, Count num = 1);
/// One to ten of an item from 1 to `lastItem`.
Json randomItem(int lastItem = usualLastItem);
Json randomItems(int count, int lastItem = usualLastItem);
/// Like `randomItems`, but the first two rows are always the minister awards {4, 95, 13, 1} and {4, 1, 15, 1}.
Json ministerAwardsThenItems(int count, int lastItem = usualLastItem);

// ---- Times

/// The server clock, in Unix seconds.
Count now();
/// "2024-03-09 12:30:05"
std::string dateText(Count unixSeconds);
/// Of a moment between the epoch and now.
std::string randomDateText();

// ---- Request fields. A field counts as sent when it is 0. Compute with one as a `double`, which cannot overflow.

/// The field as it was sent, for echoing.
Json fieldOr(const Json& request, std::string_view key, Json fallback);

// ---- The notice pair

struct NewNotices {
    std::string_view listKey = "newList";
    int fewest = 0;
};
/// The `Body` of ".NewNotice": `lastNoticeTime` and up to 3 rows on the first poll, up to 10 on a later one.
Json newNotices(const Json& request, const Fn<Json()>& makeRow, const NewNotices& options = {});

struct NoticePage {
    std::string_view listKey = "list";
    std::string_view pageKey = "currentPage";
    int total = 100;
    int defaultPage = 1;
};
/// The `Body` of ".Notice": the requested `page` of 15, with 10 rows.
Json noticePage(const Json& request, const Fn<Json()>& makeRow, const NoticePage& options = {});

}

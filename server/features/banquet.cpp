// Banquets. Other players hold banquets too, and keep coming to every running one: each update brings guests and
// heat, a co-host invited by the player accepts after a few updates, and disturbances end by the clock. The kinds,
// gifts, events, shops and the other players are in "data/server/banquet.json".
#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "server/chatRooms.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

// These are values of a kind's type in the design. Code that asks whether a banquet has events,
// co-hosts or closed doors compares against them, so a further kind with the same rights needs
// those comparisons extended as well.
constexpr int familyKind = 1, grandKind = 3;
// The sprint's closing stretch is in seconds despite its name: 300 seconds are the five minutes
// that the refusal in hold speaks of. The record's days are whole days and are multiplied by
// calendar::day where they are used.
constexpr Count secondsPerMinute = 60, lastMinutesOfSprint = 300, recordDays = 30;
constexpr std::size_t noticesInPage = 10, firstNotices = 3, firstLogs = 5;
// The banquets that the design seeds are numbered from here in the order of their rows. Both
// banquets and accepts count up from it, so the two must keep the same start and the same order.
constexpr int otherBanquetsFrom = 101;
/// Outcomes of a question or a disturbance.
constexpr int solved = 0, wrong = 1, handled = 0;
constexpr int banquetChannel = 27;
constexpr std::string_view notSeated = "圣上尚未赴此宴";

const Json& design() { return dataModule("server/banquet"); }

// Values are compared as text, so an id sent as "101" finds a row that holds the number 101. The
// first match wins and null means none. The pointer reaches into the list, so the list must be a
// named value that outlives it and is not changed meanwhile.
const Json* findIn(const Json& list, std::string_view key, const Json& value) {
    for (const Json& row : list)
        if (row[key].string() == value.string()) return &row;
    return nullptr;
}

// The writable twin of findIn, with the same comparison as text. Pushing to the list or erasing
// from it may leave the returned pointer dangling.
Json* editIn(Json& list, std::string_view key, const Json& value) {
    for (Json& row : list.editItems())
        if (row[key].string() == value.string()) return &row;
    return nullptr;
}

// An unknown configuration gives one shared empty value instead of null, so callers may read its
// fields at once and test exists() where it matters, as hold does. It is static because a
// reference to it is returned.
const Json& kindOf(int banquetCfgId) {
    static const Json none;
    const Json* row = findIn(design()["banquetCfgList"], "id", banquetCfgId);
    return row ? *row : none;
}

// ---- The player and the others

/// The player as a banquet shows him.
Json guestCard(Call& call) {
    // The id is soleRoleId, or userId where the first is missing. playingRecord applies the same
    // fallback, and the two must agree, or a seated player would not be matched to his own record.
    const Json& role = call.player()["role"];
    return {{"userId", role["soleRoleId"].string(role["userId"].string())},
            {"areaId", me(call).areaId},
            {"name", role["name"]},
            {"headId", me(call).headId},
            {"headFrameId", role["roleHeadBoxID"].integer()},
            {"headMark", role["headMark"]}};
}

// The id under which the player stands in guest lists, holders, disturbances and answers.
// Comparisons with "himself" go through it, so that they use the same fallback as his card.
std::string myId(Call& call) { return guestCard(call)["userId"].string(); }

/// The record of the player of that id who plays here; none for the others, whom no record keeps.
Json* playingRecord(Call& call, const std::string& userId) {
    // This walks the players' records one by one. Records that have no role yet are passed over,
    // and null is an ordinary result that noteVisit accepts.
    for (auto& [key, record] : call.world.players) {
        const Json& role = record["role"];
        if (role.exists() && role["soleRoleId"].string(role["userId"].string()) == userId) return &record;
    }
    return nullptr;
}

/// One visit, kept in the record of a player who plays here: `who` came to one of his banquets, or he went to one
/// of `who`'s. Visits older than the record's days go, so that a long reign keeps no more than the record shows.
void noteVisit(Call& call, Json* record, const Json& who, bool isCame) {
    // One side of a visit is often one of the others, who has no record, so null simply means that
    // there is nothing to write on that side.
    if (!record) return;
    if (!record->has("banquetVisits")) record->set("banquetVisits", Json::array());
    // A visit exactly thirty days old stays and one a second older goes. The record command uses
    // the same cutoff when it reads, because this pruning happens only when a new visit is
    // written.
    const Count since = call.world.now() - recordDays * calendar::day;
    std::erase_if(record->edit("banquetVisits").editItems(),
                  [since](const Json& visit) { return visit["at"].count() < since; });
    record->edit("banquetVisits")
        .push({{"userId", who["userId"].string()},
               {"areaId", who["areaId"]},
               {"name", who["name"]},
               {"headId", who["headId"]},
               {"isCame", isCame},
               {"at", call.world.now()}});
}

/// A guest has taken his seat at a banquet: the holder was visited, and the guest visited him.
void noteSeated(Call& call, const Json& banquet, const Json& guest) {
    // The two notes are mirror images: the holder's record names the guest with isCame true, and
    // the guest's record names the holder with isCame false. Code that adds to a guest list after
    // the banquet has begun should call this too, or the visit will be absent from both records.
    const Json& holder = banquet["holder"];
    noteVisit(call, playingRecord(call, holder["userId"].string()), guest, true);
    noteVisit(call, playingRecord(call, guest["userId"].string()), holder, false);
}

/// The others who dine at the banquets, each in the area where the world has him; one whom the design gives no area
/// stands in the area of the one who asks, as the others of the world do.
Json guests(Call& call) {
    // Works on a copy, so the design itself stays as loaded. The area is settled in order: the
    // world's, if the guest is one of its emperors, then the design's own, then that of the player
    // who asks.
    Json list = design()["guests"];
    const std::vector<Emperor> world = emperors(call);
    for (Json& guest : list.editItems()) {
        const auto one =
            std::ranges::find(world, guest["userId"].count(), [](const Emperor& e) { return e.me.userId; });
        if (one != world.end()) guest.set("areaId", one->me.areaId);
        if (!guest.has("areaId")) guest.set("areaId", me(call).areaId);
    }
    return list;
}

// The index wraps around the list: with 10 guests, index 102 gives the third one, 102 % 10 = 2.
// The design must name at least one guest, since the remainder by zero is undefined.
Json other(Call& call, std::size_t index) {
    const Json all = guests(call);
    return all[static_cast<Count>(index % all.size())];
}

// The player's own banquet state, created with these defaults. Flags such as acceptsMade,
// grandHeld and the daily purchase counters are not listed here; they are added on first use and
// read as false or zero until then.
Json& player(Call& call) {
    return call.state("banquet", {{"held", Json::array()},
                                  {"history", Json::array()},
                                  {"announced", Json::array()},
                                  {"pray", Json::object()},
                                  {"prayTotal", 0},
                                  // The coins that he earned before, as his record tallies them.
                                  {"exchangeCoin", call.player()["tallies"]["banquetCoins"].count()},
                                  {"packs", Json::object()},
                                  {"products", Json::object()},
                                  {"gamePassed", false},
                                  {"accepts", Json::array()}});
}

// ---- The banquets, common to all players

/// The sprint runs through the week of the world's calendar.
Count sprintEnd(Call& call) { return calendar::roundOf(calendar::banquetSprint, call.world.now()).end; }

// Seconds until the sprint closes, never below zero. Callers treat zero as "no sprint is running".
Count sprintLeft(Call& call) { return std::max<Count>(0, sprintEnd(call) - call.world.now()); }

/// The co-host seats of a banquet of that configuration: the couple banquet's main seat, the mentor banquet's two
/// secondary seats, and none for the other kinds.
std::vector<Count> coHostSeats(const Json& kind) {
    // The seat numbers follow from inviteNum: 1 gives seat 1 alone, and another number gives seats
    // 2 and 3. The size of the result also caps how many co-hosts hold accepts beforehand.
    if (kind["type"] != grandKind) return {};
    return kind["inviteNum"].count() == 1 ? std::vector<Count>{1} : std::vector<Count>{2, 3};
}

/// The seat that a command names, when it is one of the banquet's co-host seats.
std::optional<Count> seatOf(const Json& kind, const Json& asked) {
    // Being a whole number from 1 to 3 is not enough: seat 1 asked for at a banquet whose seats
    // are 2 and 3 gives nothing, just as seat 4 or a text that is no number does.
    const std::optional<Count> seat = wholeWithin(asked, 1, 3);
    const std::vector<Count> seats = coHostSeats(kind);
    if (!seat || std::ranges::find(seats, *seat) == seats.end()) return std::nullopt;
    return seat;
}

// Builds a banquet without storing it; the caller adds guests and notices and then puts it among
// the world's. Times are kept as moments on the world's clock, so 120 minutes become an end 7200
// seconds from now, and no timer has to run.
Json newBanquet(Call& call, Count id, int banquetCfgId, const Json& holder, Count minutes) {
    const Json& kind = kindOf(banquetCfgId);
    return {{"id", id},
            {"banquetCfgId", banquetCfgId},
            {"type", kind["type"]},
            {"holder", holder},
            {"guestList", Json::array()},
            {"limitNum", kind["limitNum"].count()},
            {"curPopularity", 0},
            {"endOn", call.world.now() + minutes * secondsPerMinute},
            {"heldAt", call.world.now()},
            {"disturbEventList", Json::array()},
            {"supportEventAniNums", Json::object()},
            {"timeRefreshEndOn", call.world.now() + design()["questionSeconds"].count()},
            {"activeEndOn", call.world.now() + design()["activeSeconds"].count()},
            {"logs", Json::array()},
            {"notices", Json::array()},
            {"invites", Json::array()},
            {"answered", Json::array()},
            {"updates", 0}};
}

// Notices are numbered 1, 2, 3 by their place in the list. This holds as long as notices are only
// appended: removing one would give a number twice, and newNotice relies on higher numbers being
// newer.
void addNotice(Json& banquet, Json notice) {
    Json& notices = banquet.edit("notices");
    notice.set("noticeId", static_cast<Count>(notices.size()) + 1);
    notices.push(std::move(notice));
}

/// A royal family banquet belongs to its holder's server: only those of his area see it and sit at it. The other
/// kinds are seen across the servers.
bool isOpenTo(const Json& banquet, const Json& person) {
    // A banquet of another kind passes at once. For a family banquet the person needs an areaId of
    // his own, which guests fills in for the others and guestCard for the player.
    return banquet["type"] != familyKind || banquet["holder"]["areaId"].integer() == person["areaId"].integer();
}

/// Seats one of the others at a banquet, where it is open to him.
bool seatOther(Json& banquet, const Json& guest, const Json& seatType) {
    // The guest is copied before his seat is set, so the caller's row stays unchanged. A refusal
    // leaves the banquet as it was, and liven uses the result to go on to the next candidate.
    if (!isOpenTo(banquet, guest)) return false;
    banquet.edit("guestList").push(Json(guest).set("seatType", seatType));
    return true;
}

// Gives the banquets of the whole world by id, and fills them from the design the first time that
// they are asked for. Everything that reads or changes a banquet goes through here, so whichever
// command comes first does the seeding.
Json& banquets(Call& call) {
    Json& all = call.shared("banquets", Json::object());
    // A filled store is returned untouched. Without this the others' banquets would be laid anew
    // on each call, and the guests and heat gathered so far would be lost.
    if (!all.empty()) return all;
    Count id = otherBanquetsFrom;
    for (const Json& seed : design()["othersBanquets"]) {
        // The seed rows name people by their place in the guest list, not by id. A co-host row is
        // a pair, the place in that list and then his seat.
        const Json holder = other(call, seed["holder"].count());
        Json banquet = newBanquet(call, id, seed["banquetCfgId"].integer(), holder, seed["minutesLeft"].count());
        banquet.set("curPopularity", seed["curPopularity"]);
        for (const Json& guest : seed["guests"]) seatOther(banquet, other(call, guest.count()), 0);
        for (const Json& coHost : seed["coHosts"]) seatOther(banquet, other(call, coHost[0].count()), coHost[1]);
        addNotice(banquet, {{"noticeType", 1}, {"subId", banquet["banquetCfgId"]}, {"name", holder["name"]}});
        // Family banquets show no events, so they start without a disturbance; the other kinds
        // begin with one, which costs heat if nobody clears it in time.
        if (kindOf(banquet["banquetCfgId"].integer())["type"] != familyKind) {
            banquet.edit("disturbEventList")
                .push({{"disturbId", 1},
                       {"type", 1},
                       {"roleId", other(call, id + 1)["userId"]},
                       {"name", other(call, id + 1)["name"]},
                       {"headMark", other(call, id + 1)["headMark"]},
                       {"disturbEndOn", call.world.now() + design()["disturbSeconds"].count()}});
        }
        // The text of the id is the key and the number stays in the banquet itself. The number
        // moves on for each seed, so the ids have no gaps and hold can find the next free one from
        // the count.
        all.set(std::to_string(id), banquet);
        ++id;
    }
    return all;
}

// Null for an unknown or missing id. This neither checks whether the player may see the banquet
// nor whether it has ended; shownBanquet and isRunning do that.
Json* banquetOf(Call& call, const Json& id) {
    Json& all = banquets(call);
    return all.has(id.string()) ? &all.edit(id.string()) : nullptr;
}

// At the very second of endOn the banquet is over. Ended banquets stay in the store, since the
// record, the sprint's heat and the count of newly ended ones still read them.
bool isRunning(Call& call, const Json& banquet) { return banquet["endOn"].count() > call.world.now(); }

// Finds a seated guest for reading or changing, or null. The holder is looked up apart from this,
// in the banquet's holder field, which is why the seating checks ask for both.
Json* guestOf(Json& banquet, const std::string& userId) { return editIn(banquet.edit("guestList"), "userId", userId); }

/// Disturbances that were not cleared in time cost heat when they end.
void endDisturbances(Call& call, Json& banquet) {
    // Disturbances are settled when somebody looks, not at the moment they end. What is still
    // running goes into a fresh list, which replaces the old one at the end, so a lapsed
    // disturbance is charged once however late the first look comes.
    Json kept = Json::array();
    for (const Json& disturb : banquet["disturbEventList"]) {
        if (disturb["disturbEndOn"].count() > call.world.now()) {
            kept.push(disturb);
            continue;
        }
        const Json* cfg = findIn(design()["eventCfgList"]["disturbEventCfg"], "type", disturb["type"]);
        // The loss comes from the design's row for the type, and 50 stands in both for a missing
        // row and for a row without a figure.
        const Count loss = cfg ? (*cfg)["deductNum"].count(50) : 50;
        // Heat stops at zero: 30 less a loss of 50 leaves 0 and not -20.
        banquet.set("curPopularity", std::max<Count>(0, banquet["curPopularity"].count() - loss));
        addNotice(banquet,
                  {{"noticeType", 6}, {"subId", disturb["type"]}, {"popularity", -loss}, {"name", disturb["name"]}});
    }
    banquet.set("disturbEventList", kept);
}

/// Others keep arriving, and an invited co-host takes his seat after a while.
void liven(Call& call, Json& banquet) {
    // Progress is measured in updates, not in seconds, and the counter belongs to the banquet:
    // each update by whoever looks at it moves it on by one, so a banquet with more viewers fills
    // faster.
    const Count updates = banquet["updates"].count() + 1;
    banquet.set("updates", updates);
    endDisturbances(call, banquet);
    // Lapsed disturbances are settled even on a banquet that has just ended, but past this point
    // nobody sits down any more and open invitations stay as they are.
    if (!isRunning(call, banquet)) return;

    Json& invites = banquet.edit("invites");
    Json waiting = Json::array();
    // Each invitation is copied, because the copy loses its bookkeeping fields before it becomes a
    // guest, while those still waiting are collected unchanged.
    for (Json invite : invites) {
        // The wait runs from the counter value noted at the invitation. If three updates are
        // needed and he was invited at 4, he still waits at 5 and 6 and sits down at 7, since 7 -
        // 4 is no longer below 3.
        if (updates - invite["since"].count() < design()["updatesPerInviteeAccept"].count()) {
            waiting.push(invite);
            continue;
        }
        invite.erase("since").erase("state");
        // A guest already at the table moves up to the seat he was invited to.
        if (Json* guest = guestOf(banquet, invite["userId"].string())) {
            // Only the seat changes here. Pushing him again would list him twice, and noting the
            // visit again would count one visit as two.
            guest->set("seatType", invite["seatType"]);
        } else {
            banquet.edit("guestList").push(invite);
            noteSeated(call, banquet, invite);
        }
    }
    // The list is replaced after the loop and not during it, as the loop is still walking it.
    // Those who sat down are thereby no longer invited, which frees their entry in the invite
    // list.
    invites = waiting;

    const Count limit = banquet["limitNum"].count();
    // With a step of 4, a guest may come at updates 4, 8 and 12. The step in the design must not
    // be zero, since it divides here.
    if (updates % design()["updatesPerGuest"].count() != 0) return;
    // A limit of zero means no limit, here as in join. Only newcomers to ordinary seats are held
    // back by it at this point; the invited co-hosts have been seated above.
    if (limit > 0 && static_cast<Count>(banquet["guestList"].size()) >= limit) return;
    for (const Json& guest : guests(call)) {
        // The order of these tests matters, because the last one does the seating: seatOther must
        // run only once it is known that he is neither the holder nor a guest already. When it
        // succeeds the loop body goes on to record him.
        if (guest["userId"].string() == banquet["holder"]["userId"].string() ||
            guestOf(banquet, guest["userId"].string()) || !seatOther(banquet, guest, 0))
            continue;
        noteSeated(call, banquet, guest);
        banquet.set("curPopularity", banquet["curPopularity"].count() + design()["heatPerGuest"].count());
        addNotice(banquet,
                  {{"noticeType", 2}, {"subId", 1}, {"name", guest["name"]}, {"popularity", design()["heatPerGuest"]}});
        // One newcomer for this update is enough. Without the return the whole guest list would
        // sit down at once and pass the limit, which was checked only once before the loop.
        return;
    }
}

// ---- What the client is shown

/// That one is of the player's union, as the world has them both; one in no union has nobody of his union.
bool isOfMyUnion(Call& call, const Json& person) {
    // Unions are matched by name. The empty name is handled first, since otherwise two people
    // without a union would count as being of the same one.
    const std::string mine = me(call).unionName;
    if (mine.empty()) return false;
    for (const Emperor& one : emperors(call))
        if (std::to_string(one.me.userId) == person["userId"].string()) return one.me.unionName == mine;
    return false;
}

// The person is taken by value, so the marks go onto a copy. They depend on who is asking and must
// not be stored in a banquet that others read as well. The player himself is marked isMe and not
// isUnion.
Json personFor(Call& call, Json person) {
    person.set("isMe", person["userId"].string() == myId(call));
    person.set("isUnion", !person["isMe"].boolean() && isOfMyUnion(call, person));
    return person;
}

// A banquet as this one player sees it. Remaining time is worked out on the spot from endOn and
// stops at zero; the current number is the count of seated guests, in which the holder is not
// included.
Json banquetFor(Call& call, const Json& banquet) {
    Json guests = Json::array();
    for (const Json& guest : banquet["guestList"]) guests.push(personFor(call, guest));
    return {{"id", banquet["id"]},
            {"banquetCfgId", banquet["banquetCfgId"]},
            {"type", banquet["type"]},
            {"holder", personFor(call, banquet["holder"])},
            {"guestList", guests},
            {"curNum", static_cast<Count>(guests.size())},
            {"limitNum", banquet["limitNum"]},
            {"curPopularity", banquet["curPopularity"]},
            {"leftTime", std::max<Count>(0, banquet["endOn"].count() - call.world.now())},
            {"isUnion", isOfMyUnion(call, banquet["holder"])}};
}

// The family kind has no feast events, so the client gets an empty object. The times are sent as
// moments on the world's clock, unlike leftTime, which is a span.
Json eventInfoFor(const Json& banquet) {
    if (kindOf(banquet["banquetCfgId"].integer())["type"] == familyKind) return Json::object();
    return {{"timeRefreshEndOn", banquet["timeRefreshEndOn"]},
            {"activeEndOn", banquet["activeEndOn"]},
            {"disturbEventList", banquet["disturbEventList"]},
            {"supportEventAniNums", banquet["supportEventAniNums"]}};
}

// The common answer of hold, enterBanquet and update. The timestamp is the server's own moment;
// update compares the one it is sent with the times of the logs, so both must be of the same
// clock.
Json feast(Call& call, const Json& banquet) {
    return {{"banquet", banquetFor(call, banquet)},
            {"eventInfo", eventInfoFor(banquet)},
            {"gameType", 1},
            {"timestamp", call.world.now()}};
}

// Reads only what has been made already. Until accepts has run once, this says no even if the
// design holds invitations for him.
bool hasPendingInvites(Call& call) { return !player(call)["accepts"].empty(); }

/// Invitations to other players' grand banquets, made the first time they are asked for.
Json& accepts(Call& call) {
    // The flag and not an empty list tells whether the invitations were made, so that a player who
    // has answered them all does not receive them again.
    if (player(call)["acceptsMade"].boolean()) return player(call).edit("accepts");
    player(call).set("acceptsMade", true);
    Count id = otherBanquetsFrom;
    for (const Json& seed : design()["othersBanquets"]) {
        // The number moves on even for a seed that is then skipped. It has to keep pace with the
        // seeds, because that is how a row is matched to the banquet that banquets made of it.
        const Json* banquet = banquetOf(call, id++);
        if (!banquet || !seed.has("invitesMe")) continue;
        // A copy of the holder's card, widened by the banquet's details: the row shows who
        // invites, while the seat kept in it is the one handelAccept will give.
        Json row = (*banquet)["holder"];
        player(call).edit("accepts").push(row.merge({{"banquetId", (*banquet)["id"]},
                                                     {"banquetCfgId", (*banquet)["banquetCfgId"]},
                                                     {"seatType", seed["invitesMe"]},
                                                     {"freeJoinState", 0}}));
    }
    return player(call).edit("accepts");
}

/// The invitations as they stand, each marked by whether its holder is of his union.
Json acceptRows(Call& call) {
    // The union mark is put on a copy and worked out anew each time, so it stays right when either
    // of them changes his union.
    Json rows = accepts(call);
    for (Json& row : rows.editItems()) row.set("isUnion", isOfMyUnion(call, row));
    return rows;
}

Json mainFlags(Call& call) {
    bool isDisturbed = false;
    for (const Json& id : player(call)["held"]) {
        if (const Json* banquet = banquetOf(call, id))
            isDisturbed = isDisturbed || (isRunning(call, *banquet) && !(*banquet)["disturbEventList"].empty());
    }
    // Called for its effect: it makes the invitations on first use. Without it hasPendingInvites
    // in the next line would look at a list that has not been filled and show no mark.
    accepts(call);
    return {{"isInvited", hasPendingInvites(call)}, {"redPoint", {{"disturbRed", isDisturbed ? 1 : 0}}}};
}

/// Own banquets that have ended since the last entry.
Count newlyEnded(Call& call) {
    // Counting also marks: an ended banquet is entered under announced and is not counted again.
    // Calling this for any other purpose than Banquet.Enter would use up the number that the
    // client is to be told.
    Count ended = 0;
    for (const Json& id : player(call)["held"]) {
        const Json* banquet = banquetOf(call, id);
        if (!banquet || isRunning(call, *banquet) || findIn(player(call)["announced"], "id", id)) continue;
        player(call).edit("announced").push({{"id", id}});
        ++ended;
    }
    return ended;
}

// ---- Costs

/// A feast event's price is gold when its id is that of gold, and diamonds whatever else it names.
Json eventPrice(const Json& costItem) {
    // A price is a row of four, with the item's id in the second place and the amount in the last.
    // The id of gold is read from gold(0) instead of being written out here.
    const Count num = costItem[3].count();
    return costItem[1] == gold(0)[1] ? gold(num) : diamonds(num);
}

// Multiplies only the last of an award's four fields, its amount: an amount of 10 for 3 pieces
// becomes 30, and the fields that say what is awarded stay the same.
Json times(const Json& award, Count count) { return {award[0], award[1], award[2], award[3].count() * count}; }

/// The banquet that a command names, where he may see it.
Json* shownBanquet(Call& call) {
    // Null stands both for an unknown id and for a family banquet of another area, so the client
    // is not told which it was. A banquet that has ended is still returned, and commands that need
    // a running one must check that themselves.
    Json* banquet = banquetOf(call, call["banquetId"]);
    if (banquet && !isOpenTo(*banquet, guestCard(call))) return nullptr;
    // Looking at a banquet settles it first, so the heat and the disturbances that the command
    // goes on to use are already right for this moment.
    if (banquet) endDisturbances(call, *banquet);
    return banquet;
}

bool isHolder(Call& call, const Json& banquet) { return banquet["holder"]["userId"].string() == myId(call); }
/// The holder and those at the table: a feast's events are theirs.
bool sitsAt(Call& call, Json& banquet) { return isHolder(call, banquet) || guestOf(banquet, myId(call)); }
/// The holder and the co-hosts of the seats 1 to 3.
bool isMaster(Call& call, Json& banquet) {
    // An ordinary guest has seat type 0, so a value above zero marks a co-host. choiceDisturbEvent
    // uses this to keep the hosts from disturbing their own feast.
    const Json* guest = guestOf(banquet, myId(call));
    return isHolder(call, banquet) || (guest && (*guest)["seatType"].count() > 0);
}

/// A running banquet whose event the sender may take part in: he holds it or sits at it.
Json* feastOfHis(Call& call, std::string& refusal) {
    // The reason is written to refusal only when null is returned. The tests build on one another:
    // the later ones read the banquet, so the test for null has to stay first.
    Json* banquet = shownBanquet(call);
    if (!banquet)
        refusal = "宴会不存在";
    else if (!isRunning(call, *banquet))
        refusal = "宴会已结束";
    else if (!sitsAt(call, *banquet))
        refusal = notSeated;
    else
        return banquet;
    return nullptr;
}

/// The price of `count` more pieces, after `bought`: tiers go by position, and the last one holds from there on.
Count exchangePrice(const Json& tiers, Count bought, Count count) {
    const Count tierCount = static_cast<Count>(tiers.size());
    // A product without tiers costs nothing. A count of zero or less must also leave here, because
    // the clamp below needs its upper bound not to be under its lower one.
    if (tierCount == 0 || count <= 0) return 0;
    Count total = 0;
    // How many of the wanted pieces still fall into listed tiers. With prices 10, 20, 30, one
    // piece bought and four wanted, it is 2: they cost 20 + 30, the other two cost 30 each, and
    // the total is 110. With five already bought it is 0, and each piece costs 30.
    const Count inTiers = std::clamp<Count>(tierCount - bought, 0, count);
    for (Count piece = 0; piece < inTiers; ++piece) total += tiers[bought + piece]["consume"].count();
    return total + (count - inTiers) * tiers[tierCount - 1]["consume"].count();
}

// ---- The commands

Json hold(Call& call) {
    // A missing or impossible number becomes 0, for which kindOf is expected to find no row, so it
    // ends in the same refusal as an unknown banquet.
    const int cfgId = static_cast<int>(wholeWithin(call["banquetCfgId"], 1, 1000).value_or(0));
    const Json& kind = kindOf(cfgId);
    if (!kind.exists()) return refuse("宴会不存在");
    // Zero means that no sprint is on. Kinds reserved for the sprint are then refused, while the
    // closing stretch is not in force: with 299 seconds left holding is refused, with 300 or with
    // 0 it is not.
    const Count left = sprintLeft(call);
    if (kind["isSprint"].boolean() && left <= 0) return refuse("宴会冲榜期间开启");
    if (left > 0 && left < lastMinutesOfSprint) return refuse("宴会冲榜结束前5分钟，无法举办宴会");
    // The check is by type, not by configuration: two different banquets of one type may not run
    // at once. Those that have ended do not count.
    for (const Json& id : player(call)["held"]) {
        const Json* banquet = banquetOf(call, id);
        if (banquet && isRunning(call, *banquet) && (*banquet)["type"] == kind["type"])
            return refuse("同类宴会同时只可开启1场");
    }
    if (kind["type"] == grandKind && player(call)["grandHeld"].boolean()) return refuse("冲榜期间仅能开启1场全区盛宴");
    // Each co-host picked beforehand takes a seat of his own among those that the banquet has.
    const Json& userIds = call["invateList"];
    // Checked before the seats are read one by one. For a kind without co-host seats the cap is
    // zero, so even a single name is refused.
    if (userIds.size() > coHostSeats(kind).size()) return refuse(wrongFigure);
    const Json all = guests(call);
    Json invites = Json::array();
    for (std::size_t index = 0; index < userIds.size(); ++index) {
        // The two lists of the command belong together by position: the first user takes the first
        // seat. A shorter seat list leaves a user without a valid seat, which is refused.
        const std::optional<Count> seat = seatOf(kind, call["seatList"][static_cast<Count>(index)]);
        // The invitations gathered so far are searched, so that two co-hosts cannot be put on one
        // seat.
        if (!seat || findIn(invites, "seatType", *seat)) return refuse(wrongFigure);
        // An unknown user or one named twice is passed over silently, whereas a wrong seat refuses
        // the whole command. The pointer reaches into all, which is why that copy is kept in a
        // variable of its own.
        const Json* invitee = findIn(all, "userId", userIds[static_cast<Count>(index)]);
        if (invitee && !findIn(invites, "userId", (*invitee)["userId"]))
            invites.push(Json(*invitee).merge({{"seatType", *seat}, {"since", 0}}));
    }
    // Payment comes after the checks and before the first change. A refusal placed below this line
    // would take his items without giving him a banquet.
    if (!pay(call, kind["holdItems"])) return refuse("材料不足");

    // The next free number, counted from the store: four seeded banquets hold 101 to 104, so the
    // next is 101 + 4 = 105. This depends on banquets staying in the store after they end; if one
    // were removed, a new banquet could take over a number in use.
    const Count id = otherBanquetsFrom + static_cast<Count>(banquets(call).size());
    Json banquet = newBanquet(call, id, cfgId, guestCard(call), kind["duration"].count());
    for (const Json& invite : invites) banquet.edit("invites").push(invite);
    addNotice(banquet, {{"noticeType", 1}, {"subId", cfgId}, {"name", guestCard(call)["name"]}});
    banquets(call).set(std::to_string(id), banquet);
    player(call).edit("held").push(id);
    player(call).edit("history").push({{"id", id}});
    if (kind["type"] == grandKind) player(call).set("grandHeld", true);
    // The answer is built from the banquet now in the store, which is what later commands will
    // change, and not from the local one it was set from.
    return ok(feast(call, banquets(call)[std::to_string(id)]));
}

Json enterBanquet(Call& call) {
    std::vector<const Json*> running;
    for (const auto& [key, banquet] : banquets(call).members())
        if (isRunning(call, banquet) && isOpenTo(banquet, guestCard(call))) running.push_back(&banquet);
    // The step to the next banquet needs them in order of number. The keys are texts, and as text
    // "1000" would come before "999", so the sort reads the numeric id.
    std::ranges::sort(running, {}, [](const Json* banquet) { return (*banquet)["id"].count(); });
    if (!call["isNext"].boolean()) {
        Json* banquet = shownBanquet(call);
        if (!banquet || !isRunning(call, *banquet)) return refuse("宴会已结束");
        return ok(feast(call, *banquet));
    }
    if (running.empty()) return refuse("暂无其他宴会");
    // Looks for the first number above the current one and goes back to the start after the last.
    // With 101, 103 and 104 running, 103 leads to 104, and 104 leads to 101. A command without a
    // number counts as 0 and begins at the first.
    const Count after = call["banquetId"].count();
    const auto next =
        std::ranges::find_if(running, [after](const Json* banquet) { return (*banquet)["id"].count() > after; });
    return ok(feast(call, **(next == running.end() ? running.begin() : next)));
}

Json update(Call& call) {
    Json* banquet = shownBanquet(call);
    if (!banquet) return refuse("宴会不存在");
    // The banquet moves on before the answer is put together, so the guests and the heat of this
    // very update are already in it.
    liven(call, *banquet);
    Json body = feast(call, *banquet);
    const bool isFirst = !call["timestamp"].exists();
    Json logs = Json::array();
    const Json::Array& all = (*banquet)["logs"].items();
    for (std::size_t index = 0; index < all.size(); ++index) {
        const Json& log = all[index];
        // Without a timestamp the last five logs are sent: of seven, those at index 2 to 6.
        // Otherwise the comparison includes the same second, because a log may have been written
        // in that second after the previous answer went out.
        if (isFirst ? all.size() - index <= firstLogs : log["time"].count() >= call["timestamp"].count())
            logs.push(log);
    }
    return ok(body.set("supportEventLogList", logs));
}

/// Those whom he may invite, under the invite list's three tabs: his friends of his own area, his friends of the
/// others, and the others of his union. One with no friend and no union has nobody to invite.
Json invitees(Call& call) {
    // Someone who is both a friend and of his union appears under two tabs. inviteList sends the
    // whole result, and handelInvite uses it as the list of those who may be invited at all.
    const Me self = me(call);
    Json lists = {
        {"friendList", Json::array()}, {"crossFriendList", Json::array()}, {"unionFriendList", Json::array()}};
    const auto rowOf = [](const Emperor& one) {
        return Json{{"userId", std::to_string(one.me.userId)},
                    {"areaId", one.me.areaId},
                    {"name", one.me.name},
                    {"headId", one.me.headId},
                    {"headMark", one.me.headMark}};
    };
    for (const Emperor& one : hisFriends(call))
        lists.edit(one.me.areaId == self.areaId ? "friendList" : "crossFriendList").push(rowOf(one));
    if (!self.unionName.empty()) {
        for (const Emperor& one : emperors(call))
            if (one.me.unionName == self.unionName && one.me.userId != self.userId)
                lists.edit("unionFriendList").push(rowOf(one));
    }
    return lists;
}

/// The one of that id whom he may invite; none for anyone else.
const Json* inviteeOf(const Json& lists, const Json& userId) {
    // The tabs are searched in turn and the first row is taken; rows for one person are built the
    // same way in each tab, so it does not matter which is found. The pointer is valid as long as
    // the lists are.
    for (const auto& [tab, rows] : lists.members())
        if (const Json* row = findIn(rows, "userId", userId)) return row;
    return nullptr;
}

Json inviteList(Call& call) {
    const Json* banquet = banquetOf(call, call["banquetId"]);
    Json lists = invitees(call);
    for (auto& [tab, rows] : lists.editMembers()) {
        for (Json& row : rows.editItems()) {
            // The states are 0 for free, 1 for invited to this banquet, and 3 for one who holds a
            // grand banquet himself. The last is tested after the other and so replaces it when
            // both apply. Without a known banquet the people are still listed.
            int state = 0;
            if (banquet && findIn((*banquet)["invites"], "userId", row["userId"])) state = 1;
            for (const auto& [key, held] : banquets(call).members())
                if (held["type"] == grandKind && held["holder"]["userId"].string() == row["userId"].string()) state = 3;
            row.set("state", state);
        }
    }
    return ok(lists);
}

Json invitingOf(const Json& banquet) {
    Json rows = Json::array();
    // The field since is the counter value from which liven measures the wait. It is dropped from
    // the copy sent out, and stays in the stored row.
    for (const Json& invite : banquet["invites"]) rows.push(Json(invite).erase("since"));
    return rows;
}

Json handelInvite(Call& call) {
    Json* banquet = banquetOf(call, call["banquetId"]);
    if (!banquet || (*banquet)["holder"]["userId"].string() != myId(call)) return refuse("只有设宴人可以邀请");
    // Kept in a variable because invitee points into it and is used until the invitation has been
    // stored.
    const Json all = invitees(call);
    const Json* invitee = inviteeOf(all, Json(call["userId"].string()));
    if (!invitee) return refuse("玩家不存在");
    Json& invites = banquet->edit("invites");
    // Type 1 invites and another value withdraws. Withdrawing removes an open invitation only: one
    // who has already sat down is in the guest list and keeps his seat.
    if (call["type"] == 1) {
        if (findIn(invites, "userId", call["userId"])) return refuse("已邀请该玩家");
        // A seat of the banquet's own that nobody holds or is invited to.
        const std::optional<Count> seat = seatOf(kindOf((*banquet)["banquetCfgId"].integer()), call["seatType"]);
        // A seat is taken in two ways, by an open invitation and by a guest who already sits
        // there. Both lists have to be asked, because liven moves people from the first to the
        // second.
        if (!seat || findIn(invites, "seatType", *seat) || findIn((*banquet)["guestList"], "seatType", *seat))
            return refuse(wrongFigure);
        // Notes the banquet's current counter, so that the invitee waits the full number of
        // updates from now on. A zero, as for co-hosts picked in hold, would seat him at once at
        // an older banquet.
        invites.push(Json(*invitee).merge({{"seatType", *seat}, {"since", (*banquet)["updates"]}}));
    } else {
        std::erase_if(invites.editItems(),
                      [&](const Json& row) { return row["userId"].string() == call["userId"].string(); });
    }
    return ok({{"invitingList", invitingOf(*banquet)}});
}

Json handelAccept(Call& call) {
    Json& list = accepts(call);
    // The seat is taken from the stored invitation and not from the command, so an accepting
    // player cannot choose a better one.
    const Json* row = findIn(list, "banquetId", call["banquetId"]);
    if (!row) return refuse("邀请已失效");
    if (call["type"] == 1) {
        Json* banquet = banquetOf(call, call["banquetId"]);
        if (!banquet || !isRunning(call, *banquet)) return refuse("宴会已结束");
        // Someone who sits there already keeps the seat he has, and no second visit is noted.
        if (!guestOf(*banquet, myId(call))) {
            banquet->edit("guestList").push(Json(guestCard(call)).set("seatType", (*row)["seatType"]));
            noteSeated(call, *banquet, guestCard(call));
        }
        // Accepting one invitation drops the others as well. It must come after the seating, since
        // row points into this list and is gone once it is replaced.
        list = Json::array();
    } else {
        // Declining removes the invitations to that banquet and leaves the rest open.
        std::erase_if(list.editItems(),
                      [&](const Json& entry) { return entry["banquetId"].count() == call["banquetId"].count(); });
    }
    return ok({{"acceptList", acceptRows(call)}});
}

// One walk serves two lists: his own running banquets for MyBanquet and those of the others for
// JoinList. Family banquets of other areas appear in neither.
Json rowsOf(Call& call, bool isMine) {
    Json rows = Json::array();
    for (const auto& [key, banquet] : banquets(call).members()) {
        if (!isRunning(call, banquet) || !isOpenTo(banquet, guestCard(call))) continue;
        const bool isHolder = banquet["holder"]["userId"].string() == myId(call);
        if (isHolder == isMine) rows.push(banquetFor(call, banquet));
    }
    return rows;
}

Json myBanquet(Call& call) {
    Json mine = rowsOf(call, true);
    Json joined = Json::array();
    // These are the banquets at which he has a seat. The lookup wants a writable banquet, hence
    // the second way to the same entry by its key; the key exists, so nothing is added during the
    // walk.
    for (const auto& [key, banquet] : banquets(call).members())
        if (isRunning(call, banquet) && guestOf(banquets(call).edit(key), myId(call)))
            joined.push(banquetFor(call, banquet));
    Json body = {{"banquetList", mine}, {"joinBanquetList", joined}};
    // The details belong to the first banquet of the list. Without one of his own the two fields
    // are left out altogether.
    if (!mine.empty()) {
        const Json* first = banquetOf(call, mine[0]["id"]);
        body.merge({{"banquet", banquetFor(call, *first)}, {"eventInfo", eventInfoFor(*first)}});
    }
    return ok(body);
}

Json join(Call& call) {
    Json* banquet = shownBanquet(call);
    if (!banquet || !isRunning(call, *banquet)) return refuse("宴会已结束");
    // The holder has no entry in the guest list, so he has to be tested for separately.
    if ((*banquet)["holder"]["userId"].string() == myId(call) || guestOf(*banquet, myId(call)))
        return refuse("圣上已入席");
    const Count limit = (*banquet)["limitNum"].count();
    if (limit > 0 && static_cast<Count>((*banquet)["guestList"].size()) >= limit) return refuse("宴会席位已满");
    const Json* gift = findIn(design()["giftCfgList"], "id", call["giftId"]);
    if (!gift) return refuse("贺礼不存在");
    // The gift is paid for after the other checks, so a full or finished banquet costs him
    // nothing.
    if (!pay(call, (*gift)["cost"])) return refuse("圣上贺礼不足");
    banquet->edit("guestList").push(Json(guestCard(call)).set("seatType", 0));
    noteSeated(call, *banquet, guestCard(call));
    // The gift's own heat is what the banquet gains, what the notice tells and what the answer
    // returns, so the three figures agree.
    const Count heat = (*gift)["addPopularity"].count();
    banquet->set("curPopularity", (*banquet)["curPopularity"].count() + heat);
    addNotice(*banquet,
              {{"noticeType", 2}, {"subId", (*gift)["id"]}, {"name", guestCard(call)["name"]}, {"popularity", heat}});
    return ok({{"joinResult", {{"awardList", grant(call, design()["joinAward"])}, {"addPopularity", heat}}}});
}

/// The player's own banquets of the last days, and those with whom he exchanged visits then: how often each came to
/// his banquets and how often he went to theirs, the latest first.
Json record(Call& call) {
    const Count since = call.world.now() - recordDays * calendar::day;
    Json mine = Json::array();
    for (const Json& entry : player(call)["history"]) {
        const Json* banquet = banquetOf(call, entry["id"]);
        // The day of holding counts, not the end, and a banquet held exactly thirty days ago is
        // still shown.
        if (!banquet || (*banquet)["heldAt"].count() < since) continue;
        mine.push({{"banquetCfgId", (*banquet)["banquetCfgId"]},
                   {"curNum", static_cast<Count>((*banquet)["guestList"].size())},
                   {"limitNum", (*banquet)["limitNum"]},
                   {"curPopularity", (*banquet)["curPopularity"]},
                   {"time", (*banquet)["heldAt"]}});
    }
    Json visited = Json::array();
    const Json& visits = call.player()["banquetVisits"];
    // Visits are appended as they happen, so going backwards meets the latest first. A person's
    // row is made at his latest visit and takes its place and his name from it. For the visits A
    // came, B came, A went, the rows are A with 1 and 1, then B with 1 and 0.
    for (Count index = std::ssize(visits) - 1; index >= 0; --index) {
        const Json& visit = visits[index];
        if (visit["at"].count() < since) continue;
        Json* row = editIn(visited, "userId", visit["userId"]);
        if (!row) {
            visited.push({{"userId", visit["userId"]},
                          {"areaId", visit["areaId"]},
                          {"name", visit["name"]},
                          {"headId", visit["headId"]},
                          {"joinBanquet", 0},
                          {"backBanquet", 0}});
            // Taken anew after the push, because editIn had found nothing and the row has only now
            // come into being.
            row = &visited.editItems().back();
        }
        const char* count = visit["isCame"].boolean() ? "joinBanquet" : "backBanquet";
        row->set(count, (*row)[count].count() + 1);
    }
    return ok({{"myBanquetList", mine}, {"joinBanquetList", visited}});
}

Json newNotice(Call& call) {
    const Json* banquet = shownBanquet(call);
    Json list = Json::array();
    if (banquet) {
        const Json::Array& all = (*banquet)["notices"].items();
        for (std::size_t index = 0; index < all.size(); ++index) {
            // With a number from the client, the notices above it are sent; without one, the last
            // three. A banquet that he may not see gives an empty list and not a refusal.
            const bool isWanted = call["noticeId"].exists() ? all[index]["noticeId"].count() > call["noticeId"].count()
                                                            : all.size() - index <= firstNotices;
            if (isWanted) list.push(all[index]);
        }
    }
    return ok({{"messageList", list}});
}

Json noticePage(Call& call) {
    const Json* banquet = shownBanquet(call);
    const Json all = banquet ? (*banquet)["notices"] : Json::array();
    const Count total = static_cast<Count>(all.size());
    // Rounded up and at least 1, so that an empty list still has a page: 23 notices make 3 pages,
    // and the third holds index 20 to 22.
    const Count totalPage =
        std::max<Count>(1, (total + static_cast<Count>(noticesInPage) - 1) / static_cast<Count>(noticesInPage));
    const std::optional<Count> asked = askedPage(call["page"], totalPage, totalPage);
    if (!asked) return refuse(wrongFigure);
    const Count page = *asked;
    Json rows = Json::array();
    for (Count index = (page - 1) * static_cast<Count>(noticesInPage);
         index < std::min<Count>(total, page * static_cast<Count>(noticesInPage)); ++index) {
        Json row = all[index];
        rows.push(row.set("time", "宴中"));
    }
    return ok({{"total", {total}}, {"current", page}, {"totalPage", totalPage}, {"rows", rows}});
}

/// The heat of the player's own banquets, which unlocks the products that ask for it.
Count sprintHeat(Call& call) {
    // Ended banquets count too, since their heat stays with them. A disturbance that lapses can
    // lower the sum again, and with it lock a product that was open.
    Count heat = 0;
    for (const Json& id : player(call)["held"])
        if (const Json* banquet = banquetOf(call, id)) heat += (*banquet)["curPopularity"].count();
    return heat;
}

// Reaching the figure is enough: a product that asks for 500 is open at a heat of exactly 500.
bool isLocked(Call& call, const Json& product) { return product["preConditionValue"].count() > sprintHeat(call); }

/// The purchases by id that count against a limit of `limitType`: those of the servers' day for a daily limit (2),
/// else all that he made, under `key`.
Json& purchasesWithin(Call& call, const std::string& key, const Json& limitType) {
    // The daily counts live under a key of their own, for instance "packsOfDay", so the two kinds
    // of limit do not mix. Reading and writing must both come through here with the same limit
    // type, or a purchase would be added where no check looks.
    constexpr Count daily = 2;
    if (limitType.count() == daily) return countsOfDay(player(call).edit(key + "OfDay"), call.world.now());
    return player(call).edit(key);
}

Json mall(Call& call) {
    Json shopList = design()["packs"];
    for (Json& tab : shopList.editItems())
        for (Json& pack : tab.edit("giftList").editItems())
            pack.set("curPurchaseNum",
                     purchasesWithin(call, "packs", pack["limitType"])[pack["productId"].string()].count());
    // The list is a copy filled in for this player. A product that is open is sent with a
    // condition of 0, so the client sees a condition only while it still stands in the way.
    Json products = design()["products"];
    for (Json& product : products.editItems())
        product.merge(
            {{"hasBuy", purchasesWithin(call, "products", product["limitType"])[product["id"].string()].count()},
             {"preConditionValue", isLocked(call, product) ? product["preConditionValue"].count() : 0}});
    return ok({{"exchangeCoin", player(call)["exchangeCoin"]},
               {"shopList", shopList},
               {"mall", {{"mallType", 39}, {"products", products}}}});
}

Json exchange(Call& call) {
    const Json* product = findIn(design()["products"], "id", call["id"]);
    // A missing, malformed or out-of-range number becomes 0 and is refused together with an
    // unknown product.
    const Count count = wholeWithin(call["buyCount"]).value_or(0);
    if (!product || count <= 0) return refuse("商品不存在");
    if (isLocked(call, *product)) return refuse("冲榜热度不足");
    const Count bought = purchasesWithin(call, "products", (*product)["limitType"])[(*product)["id"].string()].count();
    // Limit type 0 means unlimited. Otherwise the whole order has to fit: with a limit of 5 and 3
    // bought, 2 more pass and 3 are refused, without a partial sale.
    if ((*product)["limitType"].count() != 0 && bought + count > (*product)["limit"].count())
        return refuse("已达限购次数");
    // The price depends on how many were bought before, so the number bought must be read before
    // this purchase is added to it.
    const Count price = exchangePrice((*product)["prices"][0]["dangWei"], bought, count);
    const Count coins = player(call)["exchangeCoin"].count();
    if (coins < price) return refuse("宴会币不足");
    player(call).set("exchangeCoin", coins - price);
    purchasesWithin(call, "products", (*product)["limitType"]).set((*product)["id"].string(), bought + count);
    Json rewards = Json::array();
    for (const Json& award : (*product)["items"]) rewards.push(times(award, count));
    return ok({{"rewards", grant(call, rewards)}, {"coinRedPoint", 0}, {"exchangeCoin", coins - price}});
}

Json buyPackage(Call& call) {
    for (const Json& tab : design()["packs"]) {
        const Json* pack = findIn(tab["giftList"], "productId", call["id"]);
        if (!pack) continue;
        // Unlike in exchange, leaving the number out means one piece, while a number that cannot
        // be read becomes 0 and is refused.
        const Count count = wholeWithinOr(call["buyCount"], 1).value_or(0);
        if (count < 1) return refuse("已达限购次数");
        const Count bought = purchasesWithin(call, "packs", (*pack)["limitType"])[call["id"].string()].count();
        // A pack whose limit is zero or less cannot be bought at all. That differs from products,
        // where the limit type decides whether there is a limit.
        if ((*pack)["maxLimits"].count() <= 0 || bought + count > (*pack)["maxLimits"].count())
            return refuse("已达限购次数");
        if (!pay(call, diamonds((*pack)["price"].count() * count))) return refuse("钻石不足");
        purchasesWithin(call, "packs", (*pack)["limitType"]).set(call["id"].string(), bought + count);
        Json rewards = Json::array();
        for (const Json& award : (*pack)["giftContent"]) rewards.push(times(award, count));
        return ok({{"rewards", grant(call, rewards)}, {"contents", rewards}});
    }
    return refuse("礼包不存在");
}

Json enterTimeEvent(Call& call) {
    std::string refusal;
    const Json* banquet = feastOfHis(call, refusal);
    if (!banquet) return refuse(refusal);
    // The question is open from the start of the banquet for the design's questionSeconds. The end
    // is set once in newBanquet, and answering uses the same test.
    if ((*banquet)["timeRefreshEndOn"].count() <= call.world.now()) return refuse("题目已结束");
    const Json& question = design()["timeEvent"];
    Json answers = Json::array();
    // Answers are numbered from 1 by their position, so the rightAnswer of the design has to count
    // from 1 as well.
    for (Count index = 0; index < static_cast<Count>(question["answers"].size()); ++index)
        answers.push({{"answerId", index + 1}, {"answerText", question["answers"][index]}});
    return ok({{"timeEventInfo",
                {{"eventId", question["eventId"]},
                 {"imgPath", question["imgPath"]},
                 {"isMark", findIn((*banquet)["answered"], "id", myId(call)) != nullptr},
                 {"questionText", question["questionText"]},
                 {"answerList", answers}}}});
}

Json timeEventAnswer(Call& call) {
    std::string refusal;
    Json* banquet = feastOfHis(call, refusal);
    if (!banquet) return refuse(refusal);
    if ((*banquet)["timeRefreshEndOn"].count() <= call.world.now()) return refuse("题目已结束");
    if (findIn((*banquet)["answered"], "id", myId(call))) return refuse("圣上已答过此题");
    const Json& question = design()["timeEvent"];
    // An unreadable answer is refused before anything is noted, so it does not use up his one try.
    const std::optional<Count> answerId = wholeWithin(call["answerId"], 0);
    if (!answerId) return refuse(wrongFigure);
    // Noted before the answer is judged: a wrong answer spends the try just as a right one does,
    // and brings no heat, no notice and no reward.
    banquet->edit("answered").push({{"id", myId(call)}});
    const bool isRight = *answerId == question["rightAnswer"].count();
    const Count heat = isRight ? question["addPopularity"].count() : 0;
    banquet->set("curPopularity", (*banquet)["curPopularity"].count() + heat);
    if (isRight) addNotice(*banquet, {{"noticeType", 5}, {"name", guestCard(call)["name"]}, {"popularity", heat}});
    return ok({{"state", isRight ? solved : wrong},
               {"addPopularity", heat},
               {"rewards", isRight ? grant(call, question["rewards"]) : Json::array()}});
}

Json choiceDisturbEvent(Call& call) {
    std::string refusal;
    Json* banquet = feastOfHis(call, refusal);
    if (!banquet) return refuse(refusal);
    // Sitting at the banquet is required by feastOfHis, and hosts are turned away here, so a
    // disturbance comes from an ordinary guest.
    if (isMaster(call, *banquet)) return refuse("不能捣乱自己的宴会");
    const std::optional<Count> type = wholeWithin(call["type"]);
    const Json* cfg = type ? findIn(design()["eventCfgList"]["disturbEventCfg"], "type", *type) : nullptr;
    if (!cfg) return refuse("事件不存在");
    if (!pay(call, eventPrice((*cfg)["costItem"]))) return refuse("圣上元宝不足");
    Json& list = banquet->edit("disturbEventList");
    // One above the highest number in the list, to which the count of notices is added. When the
    // list has emptied, the first part falls back to 1, but with four notices so far the new
    // disturbance gets 5 and not 1 again.
    Count nextId = 1;
    for (const Json& disturb : list) nextId = std::max(nextId, disturb["disturbId"].count() + 1);
    const Count endOn = call.world.now() + design()["disturbSeconds"].count();
    list.push({{"disturbId", nextId + static_cast<Count>((*banquet)["notices"].size())},
               {"type", *type},
               {"roleId", myId(call)},
               {"name", guestCard(call)["name"]},
               {"headMark", guestCard(call)["headMark"]},
               {"disturbEndOn", endOn}});
    addNotice(*banquet, {{"noticeType", 3}, {"subId", *type}, {"name", guestCard(call)["name"]}});
    return ok({{"disturbEndOn", endOn}, {"activeDownNum", design()["activeDownNum"]}});
}

Json handleDisturbEvent(Call& call) {
    std::string refusal;
    Json* banquet = feastOfHis(call, refusal);
    if (!banquet) return refuse(refusal);
    const std::optional<Count> disturbId = wholeWithin(call["disturbId"]);
    const Json* disturb = disturbId ? findIn((*banquet)["disturbEventList"], "disturbId", *disturbId) : nullptr;
    if (!disturb) return refuse("事件已结束");
    // This keeps a guest from making a disturbance and then collecting the heat and the gold for
    // clearing it.
    if ((*disturb)["roleId"].string() == myId(call)) return refuse("不能处理自己的捣乱");
    const Json* cfg = findIn(design()["eventCfgList"]["disturbEventCfg"], "type", (*disturb)["type"]);
    // A disturbance whose type has no row in the design can be cleared without paying.
    if (cfg && !pay(call, eventPrice((*cfg)["handleCostItem"]))) return refuse("圣上元宝不足");
    // Copied before the erase below, since disturb points into the very list from which the row is
    // taken, and the notice still needs the type.
    const Json type = (*disturb)["type"];
    std::erase_if(banquet->edit("disturbEventList").editItems(),
                  [&](const Json& row) { return row["disturbId"].count() == *disturbId; });
    const Count heat = 50;
    banquet->set("curPopularity", (*banquet)["curPopularity"].count() + heat);
    addNotice(*banquet, {{"noticeType", 6}, {"subId", type}, {"name", guestCard(call)["name"]}, {"popularity", heat}});
    return ok({{"state", handled}, {"addPopularity", heat}, {"rewards", grant(call, {gold(10)})}});
}

Json supportEvent(Call& call) {
    std::string refusal;
    Json* banquet = feastOfHis(call, refusal);
    if (!banquet) return refuse(refusal);
    const Json* cfg = findIn(design()["supportCfgList"], "type", call["type"]);
    if (!cfg) return refuse("助威不存在");
    if (!pay(call, eventPrice((*cfg)["costItem"]))) return refuse("圣上元宝不足");
    const std::string type = call["type"].string();
    Json& counts = banquet->edit("supportEventAniNums");
    // This counts the cheers of a type by everybody at the banquet, while the number in the log
    // and the notice is the player's own.
    counts.set(type, counts[type].count() + 1);
    // Starts at 1 for the cheer being made, which is not in the logs yet: with two earlier ones of
    // this type by him, it comes to 3. Pushing the log first would count it twice.
    Count mine = 1;
    for (const Json& log : (*banquet)["logs"])
        if (log["roleId"].string() == myId(call) && log["type"].string() == type) ++mine;
    banquet->edit("logs").push({{"id", static_cast<Count>((*banquet)["logs"].size()) + 1},
                                {"name", guestCard(call)["name"]},
                                {"roleId", myId(call)},
                                {"headId", guestCard(call)["headId"]},
                                {"headWearId", 0},
                                {"type", call["type"]},
                                {"num", mine},
                                {"time", call.world.now()}});
    const Count heat = design()["supportPopularity"].count();
    banquet->set("curPopularity", (*banquet)["curPopularity"].count() + heat);
    addNotice(*banquet, {{"noticeType", 4},
                         {"subId", call["type"]},
                         {"count", mine},
                         {"name", guestCard(call)["name"]},
                         {"popularity", heat}});
    return ok({{"addPopularity", heat}, {"rewards", grant(call, {gold(10)})}});
}

/// The prayers of the union's members: what they have added, and who prayed, the newest first.
Json& unionPrayers(Call& call) { return call.shared("banquetUnionPray", {{"total", 0}, {"logs", Json::array()}}); }

Json prayBody(Call& call) {
    Json remains = Json::array();
    for (const Json& cfg : design()["unionAddCfg"]) {
        const Count used = player(call)["pray"][cfg["id"].string()].count();
        // What is left for him personally, not below zero even if the design's limit is lowered
        // under what he has already used.
        remains.push({{"id", cfg["id"]}, {"remainNum", std::max<Count>(0, cfg["limitNum"].count() - used)}});
    }
    const Json& union_ = unionPrayers(call);
    return {{"addPersonalTotal", player(call)["prayTotal"]},
            {"addUnionTotal", union_["total"]},
            {"addUnionLimit", design()["unionAddLimit"]},
            {"unionAddList", remains},
            {"addLogList", union_["logs"]}};
}

Json unionPray(Call& call) {
    const Json* cfg = findIn(design()["unionAddCfg"], "id", call["id"]);
    if (!cfg) return refuse("祈福不存在");
    const std::string id = (*cfg)["id"].string();
    // Checked before paying, against a count that runs on for the player and is not reset here.
    if (player(call)["pray"][id].count() >= (*cfg)["limitNum"].count()) return refuse("已达限购次数");
    if (!pay(call, eventPrice((*cfg)["costItem"]))) return refuse("圣上元宝不足");
    player(call).edit("pray").set(id, player(call)["pray"][id].count() + 1);
    player(call).set("prayTotal", player(call)["prayTotal"].count() + (*cfg)["addPerson"].count());
    Json& union_ = unionPrayers(call);
    // The common total stops at the design's limit: 990 with 20 added and a limit of 1000 gives
    // 1000. The player's own total has no such cap.
    union_.set("total",
               std::min(design()["unionAddLimit"].count(), union_["total"].count() + (*cfg)["addUnion"].count()));
    // The newest prayer leads the log, as the client puts its own.
    Json logs = Json::array();
    logs.push({{"name", guestCard(call)["name"]}, {"id", (*cfg)["id"]}, {"num", (*cfg)["addUnion"]}});
    for (const Json& row : union_["logs"]) logs.push(row);
    union_.set("logs", logs);
    return ok({{"addPersonalTotal", player(call)["prayTotal"]}, {"addUnionTotal", union_["total"]}});
}

Json activeBarrage(Call& call) {
    Json rows = Json::array();
    for (const auto& [key, banquet] : banquets(call).members()) {
        // Family banquets are left out because only players of the holder's area could enter them.
        if (!isRunning(call, banquet) || banquet["type"] == familyKind) continue;
        rows.push({{"name", banquet["holder"]["name"]},
                   {"banquetId", banquet["id"]},
                   {"banquetCfgId", banquet["banquetCfgId"]}});
    }
    return ok({{"activeBarrageList", rows}});
}

Json gameResult(Call& call) {
    Json* banquet = shownBanquet(call);
    if (!banquet) return refuse("宴会不存在");
    // The game is played at a feast that he holds or sits at; one who is at none has passed nothing.
    if (!sitsAt(call, *banquet)) return refuse(notSeated);
    // The first pass is counted once for the player, not once for each banquet. A later pass is
    // answered as a success with nothing gained, so the client can carry on.
    if (player(call)["gamePassed"].boolean()) return ok({{"addPopularity", 0}, {"rewards", Json::array()}});
    player(call).set("gamePassed", true);
    const Json& first = design()["gameFirstPass"];
    banquet->set("curPopularity", (*banquet)["curPopularity"].count() + first["addPopularity"].count());
    return ok({{"addPopularity", first["addPopularity"]}, {"rewards", grant(call, first["rewards"])}});
}

const Feature banquetFeature([] {
    // The banquets' room, which all who come to them read.
    activityRoom(banquetChannel, [](Call&, const std::string& id) { return id == design()["chatId"].string(); });
    on("Banquet.Enter", [](Call& call) {
        // A copy of the whole design, from which the keys below are taken out. A key newly added
        // to the data is therefore sent to the client unless it is named in that list.
        Json body = design();
        for (const char* key :
             {"guests", "othersBanquets", "updatesPerGuest", "updatesPerInviteeAccept", "heatPerGuest", "packs",
              "products", "gameFirstPass", "gamePreview", "timeEvent", "joinAward", "disturbSeconds", "activeDownNum",
              "supportPopularity", "unionAddLimit", "questionSeconds", "activeSeconds"})
            body.erase(key);
        // The flags come first because they also make his invitations. Asking for endNum marks the
        // ended banquets as announced, so the number is told at one entry and is gone at the next.
        return ok(body.merge(mainFlags(call))
                      .merge({{"isSprint", sprintLeft(call) > 0},
                              {"sprintLeftTime", sprintLeft(call)},
                              {"endNum", newlyEnded(call)}}));
    });
    on("Banquet.MainUpdate", [](Call& call) { return ok(mainFlags(call)); });
    on("Banquet.Hold", hold);
    on("Banquet.MyBanquet", myBanquet);
    on("Banquet.EnterBanquet", enterBanquet);
    on("Banquet.Update", update);
    on("Banquet.InviteList", inviteList);
    on("Banquet.HandelInvite", handelInvite);
    // Whom a banquet's holder has invited is his to know.
    on("Banquet.QueryInviting", [](Call& call) {
        const Json* banquet = banquetOf(call, call["banquetId"]);
        if (!banquet) return refuse("宴会不存在");
        if (!isHolder(call, *banquet)) return refuse("只有设宴人可以邀请");
        return ok({{"invitingList", invitingOf(*banquet)}});
    });
    on("Banquet.AcceptList", [](Call& call) { return ok({{"acceptList", acceptRows(call)}}); });
    on("Banquet.HandelAccept", handelAccept);
    on("Banquet.JoinList", [](Call& call) { return ok({{"banquetList", rowsOf(call, false)}}); });
    on("Banquet.Join", join);
    on("Banquet.Record", record);
    on("Banquet.NewNotice", newNotice);
    on("Banquet.Notice", noticePage);
    on("Banquet.EnterExchangeMall", mall);
    on("Banquet.Exchange", exchange);
    on("Banquet.BuyPackage", buyPackage);
    on("Banquet.EnterTimeEvent", enterTimeEvent);
    on("Banquet.TimeEventAnswer", timeEventAnswer);
    on("Banquet.ChoiceDisturbEvent", choiceDisturbEvent);
    on("Banquet.HandleDisturbEvent", handleDisturbEvent);
    on("Banquet.SupportEvent", supportEvent);
    // The prayer adds to the union's addition: one in no union has none to pray for.
    on("Banquet.EnterUnionPray", unionOnly([](Call& call) { return ok(prayBody(call)); }));
    // Wrapped in unionOnly like the entry to the prayer, because a client could send this command
    // without having opened that screen.
    on("Banquet.UnionPray", unionOnly(unionPray));
    on("Banquet.ActiveBarrage", activeBarrage);
    on("Banquet.GameResult", gameResult);
    on("Banquet.GameAwardPreview", [](Call& call) {
        // The preview is copied from the design, so marking the first award as taken affects this
        // answer alone and not what other players are shown.
        Json body = design()["gamePreview"];
        if (player(call)["gamePassed"].boolean()) body.edit("firstPersonAward").set("state", 1);
        return ok(body);
    });
});

}
}

// The sender as every feature names him. He has one record, the role block that his login began with: whatever a
// reply says of him (name, id, area, head, strength, union) is read here, so that no screen shows another. The others
// who reign in this world are read here too, and a ranking puts him among them by his own score.
#pragma once

#include <limits>
#include <span>

#include "server/feature.hpp"
#include "server/periods.hpp"

namespace server {

struct Me {
    std::string name;
    Count userId = 0;
    /// The server area he plays on.
    int areaId = 1;
    std::string headMark;
    /// The first part of `headMark`, the head's id.
    int headId = 0;
    int vip = 0;
    /// The sum of his four attributes, the strength that his header shows.
    Count power = 0;
    /// Empty when he is in no union.
    std::string unionName;
    int unionPost = 0;
};

Me me(Call& call);

/// What a union's feature answers one in no union.
inline constexpr std::string_view outsideAnyUnion = "圣上尚未加入联盟";
/// A union's command: one in no union is refused with `outsideAnyUnion`.
Handler unionOnly(Handler handler);

/// The head that a head mark shows, its first part.
int headIdOf(std::string_view headMark);
/// Any player as he names himself, from his record.
Me meOf(const Json& player);
/// An area as the client names it from its id: its platform's word and its number, "APP1区".
std::string areaName(int areaId);
/// The strength of a role block.
Count powerOf(const Json& role);
/// The combat of a player's crown prince, the sum of the four attributes that his record gives him: none for one
/// who has no prince.
Count crownPrinceCombat(const Json& player);

/// One who reigns in this world.
struct Emperor {
    Me me;
    /// What is counted of him beside his role: a player's record keeps it, another's entry says it.
    const Json* tallies = nullptr;
    /// He has a record here, which he plays or may play.
    bool playsHere = false;
    /// That record, while he has one here.
    const Json* record = nullptr;
};
/// Everyone who reigns in this world, strongest first: those who play here, each from his record (as he begins while
/// he has not logged in), and the others, whom chat and their cards know. Those others stand in the sender's area, and
/// the visitors among them in the next one, as chat shows them.
std::vector<Emperor> emperors(Call& call);
/// His strength at that moment of the day gone by: what it was until it last changed after that moment, or what it is.
Count strengthAt(const Emperor& one, Count moment);
/// What the world's entry says of one of the others who reign here, as it stands now: his strength, his union and his
/// post in it (none before he joins it), his likes and his words.
Json othersStanding(Call& call, Count userId);
/// The union of one of the others at that moment: none before he joined it.
std::string unionOfOther(Call& call, Count userId, Count moment);
/// The others who reign in this world, those with no record here, strongest first.
std::vector<Me> othersOfTheWorld(Call& call);
/// His friendships, the intimacy of each by the friend's user id: those that his record holds, none for one who has
/// made none.
Json& friendships(Call& call);
/// Those of his friends who reign in this world, strongest first.
std::vector<Emperor> hisFriends(Call& call);
/// One of the others whom the activities list beside those who reign here, as every screen shows him: his area and
/// his head, from the one cast of them; null for a name that it does not hold.
const Json& castMember(std::string_view name);
/// The names of the cast who play on any of those areas, in the cast's order.
std::vector<std::string_view> castOfAreas(std::span<const int> areaIds);
/// The areas on which the world's people play, lowest first: those of the emperors who play here, of the others of
/// the world and of the cast.
std::vector<int> areasOfTheWorld(Call& call);
/// That one of the cast as every feature names him.
Me castOne(std::string_view name);
/// The cast who play on that area, in the cast's order.
std::vector<Me> castOfArea(int areaId);
/// The record of the emperor of that id who plays here; none for anyone else.
const Json* recordOf(Call& call, Count userId);
/// The ministers, by id, that one of the others (of the world's roster or of the cast) fields wherever he fights:
/// `count` of the minister table, picked by his name, the same in every fight, refresh and screen that shows them.
std::vector<Count> ministersOf(std::string_view name, std::size_t count);
/// The same for anyone by his name: an emperor who plays here fields his record's own ministers, the first `count` of
/// them in its order.
std::vector<Count> ministersOf(Call& call, std::string_view name, std::size_t count);
/// A ranking by score, highest first, and the sender's place on it: 0 when he is not on it.
struct Ranking {
    Json rows = Json::array();
    Count myRank = 0;
};
/// One who stands on a ranking: his row, the score that places him, and whether he is the sender (or the sender's
/// union or team).
struct Ranked {
    Json row;
    Count score = 0;
    bool isMine = false;
};
/// The one order of every ranking: highest score first, those alike in the order given, each row numbered from 1 in
/// its field `place` where one is named, and at most `places` rows. `myRank` is the sender's place among them all,
/// listed or not.
Ranking ranked(std::vector<Ranked> entries, std::string_view place = {},
               Count places = std::numeric_limits<Count>::max());
/// A ranking's rows, at most `places` of them, each numbered from 1 in its field `place`.
Json numbered(Json rows, std::string_view place, Count places = std::numeric_limits<Count>::max());
/// The rows of a ranking's others that name none who plays here, whose own records speak for them.
std::vector<const Json*> othersBesidePlayers(Call& call, const Json& others);
/// One ranking of the world, the same whoever asks: the others' rows, and every emperor who plays here by the row that
/// `rowOf` makes of his record, once its `score` is above nothing, highest first, each above those whom he passed. A
/// row of the others that names one who plays here gives way to his own. It holds at most `places` rows, and
/// `myRank` is the sender's place on it.
Ranking rankWorld(Call& call, const Json& others, const Fn<Json(const Emperor&)>& rowOf,
                  Count places = std::numeric_limits<Count>::max());
/// How the others play a round of an activity: what the best of them reaches in it, in multiples of `step`.
struct OthersPlay {
    /// The activity, which draws its own figures: two activities of one round are played apart.
    std::string_view activity;
    Period round;
    Count most = 0;
    Count step = 1;
    /// When set, the activity names a measure that runs on the world's clock rather than a round of its own: each one
    /// gains of it on each day up to that much, drawn from the measure, the day and his id, so that what he gained
    /// over any span is one figure whoever asks, and a span holds at least what any part of it does. `round` is then
    /// only the span counted, and `most` is not read.
    Count mostADay = 0;
};
/// One of the others and what he has done in a round by now.
struct Played {
    Me who;
    Count score = 0;
};
/// What each of the others who reign here (those with no record here) has done in that round by now, highest first,
/// only those who have done something: the same whoever asks and however often, since each one's figure is drawn from
/// the activity, the round and his id, and grows at his own pace while the round runs, to the whole of it at its end.
/// Some of them sit a round out, and each round is played afresh.
std::vector<Played> othersPlayed(Call& call, const OthersPlay& play);
/// The same as it stood at `moment` of the round.
std::vector<Played> othersPlayed(Call& call, const OthersPlay& play, Count moment);
/// The same of the named cast, each of the area that the cast gives him.
std::vector<Played> castPlayed(std::span<const std::string_view> names, const OthersPlay& play, Count now);
/// What the others of the world and the cast who play on those areas have done in that round by `moment`, highest
/// first, only those who have done something: the people of those servers, on a ranking of them alone.
std::vector<Played> othersOn(Call& call, std::span<const int> areaIds, const OthersPlay& play, Count moment);
/// Ranking rows of those: `name`, `userId`, `areaId`, `headId`, `headMark`, `vip`, `unionName` and `score`.
Json playedRows(const std::vector<Played>& played);
/// The sum of what they did.
Count totalOf(const std::vector<Played>& played);
/// The block that a feature keeps in that emperor's record, as `Call::state` begins it while he has none.
const Json& stateOf(const Emperor& one, std::string_view name);

/// How a stored ranking block names its parts.
struct StoredRanking {
    /// The block's list of rows.
    std::string_view list = "rankList";
    /// A row's score, and the block's field that tells the sender his.
    std::string_view score = "score";
    std::string_view myScore = "myScore";
    std::string_view myRank = "myRank";
    /// The field that numbers a row, where its rows carry one.
    std::string_view place = {};
    /// A second board of the ranking's highest rows.
    std::string_view lazy = {};
    /// The block's field that names the sender, or his union.
    std::string_view myName = {};
};
/// A stored ranking block whose rows are those players in place of its stored ones, in the list's own form, highest
/// first, those who did nothing left out; it holds at most the rows and the places that it was stored with, as above,
/// and the sender is told his own place (0 when he is not among them) and his score.
void placePlayed(Call& call, Json& block, const StoredRanking& shape, const std::vector<Played>& played);
/// Likewise for a ranking of unions, named in the rows' `nameField`: each union of those players stands by the sum of
/// what its members among them did, none beside them, and the sender is told his union's place and score.
void placeUnions(Call& call, Json& block, const StoredRanking& shape, std::string_view nameField,
                 const std::vector<Played>& played);

}

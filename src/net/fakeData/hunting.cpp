// The unions' camps at the hunting ground.
#include "config/huntingCfg.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/fakeData/samplePlayer.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Upper bounds for the random draws. `animal` looks up numbers up to `animalKinds` in the animal
// table, so that table must have an entry for each of them.
constexpr int animalKinds = 7, lastItem = 292, lastMinister = 47;
// The player's transports are spread evenly over this time: with 60 seconds and four transports
// they are due after 15, 30, 45 and 60 seconds.
constexpr int transportSeconds = 60, ownTransports = 4;

Json rewards() { return randomItems(4, lastItem); }
std::string unionName() { return randomName("联盟的名字"); }
std::string playerName() { return randomName("运送八个字"); }
int unionScore() { return between(0, 1'000'000); }
int leftSecond() { return between(1, 1800); }

// `elapsed` is the time since the camp was entered, and is taken off each countdown. After 20
// seconds the four transports have -5, 10, 25 and 40 seconds left, so a negative value means that
// the time has already run out.
Json ownCarrier(int number, double elapsed) {
    const auto transport = [=](int minister) -> Json {
        return {{"teamId", cat("teamId", number, minister)},
                {"ministerId", minister},
                {"skinId", samplePlayer::skinId(minister)},
                {"leftSecond", minister * transportSeconds / ownTransports - elapsed},
                {"animalNum", minister * 100}};
    };
    // The first carrier is the player, with the real role id and name. The others use their row
    // number as id and a random name.
    const bool isMe = number == 1;
    return {{"userId", isMe ? roleRtUtils::getSoleRoleId() : cat(number)},
            {"userName", isMe ? roleRtUtils::getRoleName() : playerName()},
            {"ministerList", rows(ownTransports, transport)}};
}

Json foreignTransport() {
    return {{"ministerId", between(1, lastMinister)}, {"leftSecond", leftSecond()}, {"animalNum", between(100, 2000)}};
}

// Unlike the player's own transports, these draw their number and their remaining time anew at
// each refresh.
Json foreignCarrier(int number) {
    return {
        {"userId", cat(number)}, {"userName", playerName()}, {"ministerList", rows(between(1, 10), foreignTransport)}};
}

Json trophy(int number) {
    return {
        {"trophyId", cat(number)}, {"currentProgress", between(0, 6)}, {"maxProgress", 6}, {"isReddot", coinToss()}};
}

Reply refreshCamp(const Json& request) {
    // The start is sent by the client, so nothing has to be remembered between refreshes: as long
    // as `enterTime` stays the same, the countdowns go on instead of starting over. It must be in
    // the same unit as `now()`.
    const double elapsed = static_cast<double>(now()) - request["enterTime"].number();
    const auto carrier = [&](int number) {
        // Only the presence of `id` tells a foreign camp from the player's own; its value is not
        // read.
        return request.has("id") ? foreignCarrier(number) : ownCarrier(number, elapsed);
    };
    return ok({{"unionName", unionName()},
               {"unionScore", unionScore()},
               {"isUnionAchieveReddot", coinToss()},
               {"deliveryData", rows(40, carrier)},
               {"trophyData", rows(8, trophy)}});
}

Json camp(int number) {
    return {{"id", cat("unionId", number)},
            {"areaId", between(10'000, 50'000)},
            {"unionName", unionName()},
            {"leaderName", playerName()},
            {"unionScore", unionScore()}};
}

// The target grows with the number, 100 for the first achievement and 300 for the third. `state`
// is drawn on its own and does not follow from the progress.
Json achievement(int number) {
    return {{"id", number},
            {"currentProgress", between(0, 300)},
            {"rewards", rewards()},
            {"state", between(0, 2)},
            {"maxProgress", number * 100},
            {"detail", cat("成就描述", numlib::numToCH(number))}};
}

Json animal() {
    // The drawn number only selects the row; the id sent is the one that the row holds.
    return {{"animalId", huntingCfg::tAnimalCfg().get(between(1, animalKinds)).id}, {"animalNum", between(100, 1000)}};
}

Json escort() {
    // Drawn once and kept, because the skin has to belong to the same minister.
    const int id = between(1, lastMinister);
    return {{"ministerId", id},
            {"skinId", samplePlayer::skinId(id)},
            {"lv", between(1, 250)},
            {"strongTime", between(0, 40)},
            {"nobility", between(0, 7)},
            {"hualingLv", 1},
            {"treasureLv", between(-1, 1)}};
}

// Shared by the preview and the details of a transport. Each call draws anew, so the details do
// not repeat the animals and ministers of an earlier preview.
Json convoy() {
    return {{"deliveryAnimalList", rows(between(4, 10), animal)}, {"ministerList", rows(between(3, 10), escort)}};
}

Reply campList() { return ok({{"unionList", rows(between(2, 10), camp)}}); }
Reply achievements() { return ok({{"achieveList", rows(between(2, 10), achievement)}}); }
// `after` gives a copy of the reply with a response time of 3000 ms.
Reply claimAchievement() { return ok({{"awardList", rewards()}}).after(3000); }
Reply previewTransport() { return ok(convoy()); }
Reply transportDetails() { return ok(with(convoy(), {{"leftSecond", leftSecond()}})); }

const Module hunting("Hunting", {
                                    {"Hunting.RefreshUnionCamp", refreshCamp},
                                    {"Hunting.ShowUnionCampList", campList},
                                    {"Hunting.EnterUnionCampAchieve", achievements},
                                    {"Hunting.GetUnionCampAchieve", claimAchievement},
                                    {"Hunting.PreviewTransport", previewTransport},
                                    {"Hunting.ShowMinisterAnimalDesc", transportDetails},
                                });

}
}

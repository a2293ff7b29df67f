// The final battle of the nine-tripod contest, whose phases alternate as it is polled.
#include "modules/player/roleRtUtils.hpp"
#include "net/fakeData/vocabulary.hpp"
#include "store/contests.hpp"

namespace fakeData {
namespace {

// Plays the final battle with a clock kept in the shared championChinaNew configuration. Entering
// clears isPlayAni but leaves the clock alone, so the battle resumes in its current phase. Each
// refresh advances the clock by one, and both replies then go through finalBattle, which reads the
// phase and count after any change.
constexpr int tripodCount = 9, myTripod = 1, emptyTripod = 2;
constexpr int decisionPhase = 1, releasePhase = 2;
constexpr int pollsPerPhase = 5;

Json occupantOf(int tripodId) {
    if (tripodId == myTripod) return with(sample("Throne", "#mySeat"), {{"name", roleRtUtils::getRoleName()}});
    if (tripodId == emptyTripod) return Json::object();
    return with(sample("Throne", "#championSeat"),
                {{"headId", between(2001, 2010)}, {"name", cat("卫冕冠军", tripodId)}});
}

Json seat(int tripodId) { return {{"tripodId", tripodId}, {"roleInfo", occupantOf(tripodId)}}; }

Reply finalBattle(std::string_view constantPart) {
    const auto& clock = gConfigure::championChinaNew();
    return ok(with(sample("Throne", constantPart),
                   {{"stageState", clock.stageState}, {"cdTime", clock.cdTime}, {"mapInfo", rows(tripodCount, seat)}}));
}

Reply enterFinal() {
    gConfigure::championChinaNew().isPlayAni = 0;
    return finalBattle("#finalEntry");
}

/// The clock counts polls, not seconds.
Reply refresh() {
    auto& clock = gConfigure::championChinaNew();
    const auto turn = [&](int from, int to) {
        if (clock.cdTime != 0 || clock.stageState != from) return;
        clock.stageState = to;
        clock.cdTime = pollsPerPhase;
    };
    // The first turn refills the count, which keeps the second from switching straight back. From
    // phase 1 at zero, a poll moves to phase 2, sets 5 and sends 4. Later polls send 3, 2, 1 and
    // 0, and the next one switches again.
    turn(decisionPhase, releasePhase);
    turn(releasePhase, decisionPhase);
    --clock.cdTime;
    return finalBattle("#finalPoll");
}

const Module throne("Throne", {{"Throne.EnterFinal", enterFinal}, {"Throne.Refresh", refresh}});

}
}

// The achievements of a season, which is always still running.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

Reply achievements() {
    constexpr Count secondsLeft = 10'000;
    const Json body = {{"endStamp", now() + secondsLeft}, {"achievement", sample("XuanYuanSeason", "#achievement")}};
    return replyIn("#sessionWithEquals", {{"Body", body}});
}

const Module xuanYuanSeason("XuanYuanSeason", {{"XuanYuanSeason.EnterAchievement", achievements}});

}
}

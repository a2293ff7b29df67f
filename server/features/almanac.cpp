// The daily almanac: the day's texts as the constant reply has them, on the lunar date of the run's day.
#include "engine/core/storedReplies.hpp"
#include "server/feature.hpp"
#include "server/lunarDate.hpp"

namespace server {
namespace {

const Feature almanac([] {
    on("HuangLi.Enter", [](Call& call) {
        Json reply = storedReplies::dated(storedReplies::find("HuangLi.Enter")->envelope, call.world.now());
        // Beyond the years of the lunar table the constant date stands.
        if (const std::optional<LunarDate> date = lunarDateOf(call.world.now())) {
            reply.edit("Body").merge({{"almanacYear", date->year},
                                      {"almanacMonth", date->month},
                                      {"isLeapMonth", date->isLeapMonth ? 1 : 0},
                                      {"almanacDay", date->day}});
        }
        return reply;
    });
});

}
}

// Entering the family, which also brings its configuration.
#include "engine/platform/environment.hpp"
#include "net/fakeData/vocabulary.hpp"
#include "store/union.hpp"

namespace fakeData {
namespace {

void storeConfiguration() {
    // The values come from the sample "#cfg" and go straight into the shared configuration, not
    // into the reply. `enter` calls this before it builds its reply.
    const Json values = sample("Family", "#cfg");
    auto& cfg = gConfigure::family().cfg;
    cfg.renameCost = values["renameCost"];
    cfg.qq = {cat("客服QQ：", setting("customerServiceNumber").string())};
    cfg.limitNum = values["limitNum"];
    cfg.limitDay = values["limitDay"];
    cfg.taskTopicNum = values["taskTopicNum"];
    cfg.signConfig = values["signConfig"];
    // Emptied first, because the loop only adds or overwrites levels: one from an earlier entry
    // that the sample lacks would otherwise stay.
    cfg.lvConfig.clear();
    for (const auto& [level, row] : values["lvConfig"].byId()) cfg.lvConfig[level] = row;
}

Reply enter() {
    storeConfiguration();
    return reply(sample("Family", "Family.Enter"));
}

const Module family("Family", {{"Family.Enter", enter}});

}
}

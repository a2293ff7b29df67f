// The configurations of the activities that ship them apart from the activity list, by activity id.
#include "engine/core/dataModules.hpp"
#include "server/feature.hpp"

namespace server {
namespace {

const Feature activityConfigurations([] {
    // The client asks for them without its session.
    onBeforeSession("4576", [](Call& call) {
        const Json& configuration = dataModule("server/activityConfigurations")[call["ActivityID"].string()];
        if (!configuration.isObject()) return refuse("活动不存在");
        return okLegacy(configuration);
    });
});

}
}

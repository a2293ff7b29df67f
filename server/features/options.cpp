// The option flags that follow a player from device to device.
#include "server/feature.hpp"

namespace server {
namespace {

const Feature options([] {
    on("Old.SetUserOneKeyRecord", [](Call& call) {
        call.state("options").set(call["OneKeyTypeName"].string(), call["IsOpen"].integer());
        return ok();
    });
    extend("Old.Enter", [](Call& call, Json& body) { body.set("oneKeySet", call.state("options")); });
});

}
}

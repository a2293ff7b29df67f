// The option flags that follow a player from device to device.
#include "server/feature.hpp"

namespace server {
namespace {

const Feature options([] {
    on("Old.SetUserOneKeyRecord", [](Call& call) {
        // A value is a flag, or a figure such as a luck or a way of showing; a whole number either way.
        const std::optional<Count> value = wholeWithin(call["IsOpen"], 0);
        if (!value) return refuse(wrongFigure);
        call.state("options").set(call["OneKeyTypeName"].string(), *value);
        return ok();
    });
    extend("Old.Enter", [](Call& call, Json& body) { body.set("oneKeySet", call.state("options")); });
});

}
}

// What the client asks before it opens a screen of the surrounding app.
#include "server/feature.hpp"

namespace server {
namespace {

const Feature gates([] {
    on("Family.Enter", [](Call&) { return ok({{"state", 1}}); });
    on("Festival.CheckHotUpdate", [](Call&) { return ok(); });
});

}
}

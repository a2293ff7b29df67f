// What the recharge screen needs to know of the buyer: verified, and without a spending limit.
#include "server/feature.hpp"

namespace server {
namespace {

const Feature recharge([] {
    on("Iap.Filtrate", [](Call&) { return ok({{"NewAPI", 1}, {"MaxRecharge", 0}, {"authentic", 1}}); });
});

}
}

// The association of two roles.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// coolingTime is a moment, 20 past the current time, not a remaining span.
Reply enter() { return ok({{"bindState", 1}, {"coolingTime", now() + 20}, {"pwd", "20481357"}, {"id", "333333"}}); }

const Module roleRelavance("RoleRelavance", {{"RoleRelavance.Enter", enter}});

}
}

// Founding a team for the two-player treasure appraisal.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

Reply createTeam(const Json& request) {
    return ok(sample("DoubleAppraisal", "#newTeam").set("freeJoinState", request["freeJoinState"]));
}

const Module doubleAppraisal("DoubleAppraisal", {{"DoubleAppraisal.CreateTeam", createTeam}});

}
}

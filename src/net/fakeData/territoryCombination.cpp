// A move in the territory merge game.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Answers a move from its coordinates alone: the starting cell is listed as deleted, and the
// target comes back as a new cell with id 2.
Reply move(const Json& request) {
    const Json from = {{"x", request["x"]}, {"y", request["y"]}};
    const Json to = {{"x", request["targetX"]}, {"y", request["targetY"]}, {"id", 2}};
    return ok({{"newGridDatas", Json::array({to})}, {"delGridDatas", Json::array({from})}});
}

const Module territoryCombination("TerritoryCombination", {{"TerritoryCombination.Move", move}});

}
}

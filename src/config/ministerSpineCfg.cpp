/*
 * Looks up a skin's row by minister and then by client skin id, and builds a new SkinSpine from it
 * on each call, keeping no table of its own.
 */
#include "config/ministerSpineCfg.hpp"

#include "engine/core/dataModules.hpp"

namespace ministerSpineCfg {
namespace {

SkeletonClip readClip(const Json& row) {
    return {.trackIndex = row["trackIndex"].integer(),
            .animationName = row["animationName"].string(),
            .isLoop = row["isLoop"].boolean()};
}

}

SkinSpine skinSpineCfg(int ministerId, int clientSkinId) {
    const Json& row = dataModule("config/ministerSpineCfg")["skinSpineCfg"].nth(ministerId).nth(clientSkinId);
    return {row["isSpine"].boolean(), row["spineCfg"].list(readClip)};
}

}

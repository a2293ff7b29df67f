// Recruiting a minister in the Hanlin academy.
#include "engine/core/dataModules.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

/// Who comes when the command names nobody.
constexpr int usualRecruit = 19;

Json recruit(Call& call) {
    const std::optional<Count> ministerId = wholeWithinOr(call["ministerId"], usualRecruit);
    if (!ministerId || !dataModule("settings/minister")["minister"].has(std::to_string(*ministerId)))
        return refuse(wrongFigure);
    const std::optional<Json> newcomer = recruitMinister(call, static_cast<int>(*ministerId));
    if (!newcomer) return refuse("已拥有该大臣");
    return ok({{"ministerDetailInfo", Json::array({*newcomer})}});
}

const Feature recruiting([] { on("hanlin.recruit", recruit); });

}
}

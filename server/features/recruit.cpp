// Recruiting a minister in the Hanlin academy.
#include "server/purse.hpp"

namespace server {
namespace {

/// Who comes when the command names nobody.
constexpr int usualRecruit = 19;

Json recruit(Call& call) {
    const std::optional<Json> newcomer = recruitMinister(call, call["ministerId"].integer(usualRecruit));
    if (!newcomer) return refuse("已拥有该大臣");
    return ok({{"ministerDetailInfo", Json::array({*newcomer})}});
}

const Feature recruiting([] { on("hanlin.recruit", recruit); });

}
}

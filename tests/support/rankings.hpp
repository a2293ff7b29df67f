// The largest replies of the game: a ranking, row by row, as the server sends it.
#pragma once

#include <iterator>
#include <string>

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "host/bridge/libobjc.hpp"

namespace rankings {

/// The text of a ranking that grows by rows until it holds that many bytes.
inline std::string rankingText(std::size_t bytes) {
    std::string text = R"({"Stat":1,"Body":{"rows":[)";
    for (int rank = 0; text.size() < bytes; ++rank) {
        if (rank > 0) text += ',';
        fmt::format_to(std::back_inserter(text),
                       R"({{"rank":{},"name":"玩家{}","score":{},"awards":[[1,4,0,{}],[2,{},0,1]]}})", rank,
                       rng::between(1, 99'999), rng::fraction() * 1e9, rng::between(1, 500), rng::between(1, 300));
    }
    return text + "]}}";
}

/// A ranking of about that many bytes as it travels, compressed and enciphered.
inline std::string packedReply(std::size_t bytes) {
    // A ranking shrinks by about the same share whatever its length.
    const double share = static_cast<double>(libobjc::gzipSecurity(rankingText(bytes)).size()) / bytes;
    return libobjc::gzipSecurity(rankingText(static_cast<std::size_t>(bytes / share)));
}

}  // namespace rankings

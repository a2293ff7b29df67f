// Store sections: skins, paid emoji and downloadable pictures.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "store/award.hpp"
#include "store/section.hpp"

namespace gConfigure {

inline constexpr int firstSceneSkinId = 25;

struct SceneSkinData {
    struct Skin {
        int sceneSkinId = 0;
        bool isUnlock = false;
        std::optional<AwardTuple> unlockNeedItem;
        Json trialTimeCfg;
    };
    int curSceneSkinId = firstSceneSkinId;
    int defaultSceneSkinId = firstSceneSkinId;
    std::vector<Skin> sceneSkinCfg;
};
inline SceneSkinData& sceneSkinData() { return section<SceneSkinData>(); }
inline Json& buildSkinList() { return field<Json, buildSkinList>(); }

struct PayEmoji {
    int isUnlock = 0;
    int mapSuperPropId = 0;  ///< The item that unlocks it.
};
using PayEmojis = std::map<std::string, PayEmoji>;
inline PayEmojis& payEmojiUnlockList() { return field<PayEmojis, payEmojiUnlockList>(); }

/// The red-envelope skin that everybody has.
inline constexpr int plainRedBoxSkinId = 0;
inline std::vector<int>& unlockRedBoxSkinList() {
    return field<std::vector<int>, unlockRedBoxSkinList>({plainRedBoxSkinId});
}
inline int& lastUseRedBoxSkinId() { return field<int, lastUseRedBoxSkinId>(); }

struct MallPicture {
    std::string downloadUrl;
    std::string pathUrl;
};
/// By `pathUrl`.
inline std::map<std::string, MallPicture>& mallPicList() {
    return field<std::map<std::string, MallPicture>, mallPicList>();
}
/// The pictures that are queued or being fetched, by path, and the photo folders that have been made.
inline std::set<std::string>& downloadImgList() { return field<std::set<std::string>, downloadImgList>(); }

}  // namespace gConfigure

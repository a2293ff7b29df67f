// The emoji picker.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/object.hpp"

namespace commonLayer {

inline constexpr Size emojiLayerSize{706, 400};

/// It is centred on its position.
Group createEmojiLayer(Group parent, Fn<void(const std::string& emojiKey)> onChoose);

}

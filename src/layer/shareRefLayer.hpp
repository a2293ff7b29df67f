// The box that posts a reference, with a few words, into the general or the union channel.
#pragma once

#include "modules/chat/chatMod.hpp"

namespace commonLayer {

struct ShareRefOptions {
    Group parent{};
    std::optional<chatMod::RefRecord> ref{};  ///< Without one the box is empty.
    Fn<void(gEnum::Chat::Channel)> onSuccess{};
    Fn<void()> onClose{};
};

Group createShareRefLayer(const ShareRefOptions& options);

}

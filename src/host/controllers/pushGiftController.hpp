// Gift packs that the server offers unasked, or that another player shares.
#pragma once

#include "engine/core/json.hpp"

namespace pushGiftController {

/// Shows the offers one after the other.
void trigerPushGift(const Json& gifts);

struct SharedPackage {
    std::string giftId, privateShareId, toPrivateShareId;
};
/// Asks the server for the pack behind a chat link and shows it.
void getSharePackage(const SharedPackage& package);

}

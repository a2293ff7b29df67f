/*
 * Holds back repeated messages by one record for each channel, and keeps the time at which a kind
 * of reference may be shared again.
 */
#include "modules/navigation/chatGuards.hpp"

#include "engine/core/clocks.hpp"
#include "engine/core/logging.hpp"
#include "store/chat.hpp"

namespace logicMod {

bool repeatCheck(int channelId, const std::string& message) {
    constexpr Count repeatWindow = 30 * secondsPerMinute;
    const Count now = toCount(clocks::uptime() / 1000);
    const gConfigure::LastMessage* last = lookUp(gConfigure::chatRepeatCheck(), channelId);
    // A refusal leaves the record as it was, so the half hour runs from the last accepted message:
    // accepted at second 100, the same text is refused through 1900 and passes at 1901.
    if (last && last->message == message && now - last->chatTime <= repeatWindow) return false;
    gConfigure::chatRepeatCheck()[channelId] = {now, message};
    return true;
}

ServerStamp getShareColdTime(int referenceKind) { return valueOr(gConfigure::newChat().shareCD, referenceKind); }

void setShareColdTime(int referenceKind, ServerStamp end) {
    ServerStamp* stored = lookUp(gConfigure::newChat().shareCD, referenceKind);
    if (!stored) return logging::print("failed");
    *stored = end;
}

}

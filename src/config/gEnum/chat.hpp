// The vocabulary of chat: three kinds of constants whose numbers overlap, so each kind is its own type.
#pragma once

#include <array>
#include <cstddef>

namespace gEnum::Chat {

// The numbers run from 1 to 29 without a gap, and `channels` below relies on that. A new channel
// takes the next number at the end, and the array's size must then be taken from it.
enum class Channel {
    CHANNEL_NORMAL = 1,
    CHANNEL_UNION = 2,
    CHANNEL_FAMILY = 3,
    CHANNEL_CROSS = 4,
    CHANNEL_CROSS_SCHOOL = 5,
    CHANNEL_FESTIVAL = 6,
    CHANNEL_PIRATE = 7,
    CHANNEL_CROSS_BATTLE = 8,
    CHANNEL_FRIEND = 9,
    CHANNEL_CROSS_WHOLE_RUN = 10,
    CHANNEL_UNION_ACMEWAR_DIVISION = 11,
    CHANNEL_UNION_ACMEWAR_BATTLE = 12,
    CHANNEL_LOULAN_LANDMARK = 13,
    CHANNEL_DESERT_DUNGEON_TEAM = 14,
    CHANNEL_DRILLGROUND_CROSS_UNION = 15,
    CHANNEL_CHAMPION_CHINA = 16,
    CHANNEL_THE_WEST_BUSSINEMAN = 17,
    CHANNEL_ENLIGHTENMENTGARDEN = 18,
    CHANNEL_CROSS_AREA = 19,
    CHANNEL_CHAMPION_CHINA_NEW = 20,
    CHANNEL_VISIT_WORD_GAME = 21,
    CHANNEL_VISIT_PIC_GAME = 22,
    CHANNEL_DOUBLEAPPRAISAL = 23,
    CHANNEL_DRILLGROUND = 24,
    CHANNEL_DRILLGROUND_SEASON = 25,
    CHANNEL_LOTUSLAMP_GIFT = 26,
    CHANNEL_UNION_FAME = 27,
    CHANNEL_WEEK_SINGLE_VS = 28,
    CHANNEL_SKILL_ROAD = 29,
};

/// What a reference inside a message points to.
enum class Reference {
    // The number 1 is also CHANNEL_NORMAL and SYSTEM_MESSAGE_MINISTER_RECRUIT; as the enums are
    // scoped, comparing a reference with either doesn't compile.
    REFERENCE_PRINCE = 1,
    REFERENCE_FEAST = 2,
    REFERENCE_DESERT_TREASUREMAP_JOINTEAM = 3,
    REFERENCE_ENLIGHTENMENTGARDEN = 4,
    REFERENCE_DOUBLEAPPRAISAL_JOINTEAM = 5,
    REFERENCE_SELECTION_ACTIVITIES = 6,
    REFERENCE_PUSHGIFT = 7,
    REFERENCE_EXPLORE_ANCIENT = 8,
    REFERENCE_DESERT_OBSERVE = 9,
};

// The names keep their long prefixes because the `using enum` lines below bring all three lists
// into one namespace, where equal names would clash.
enum class SystemMessage {
    SYSTEM_MESSAGE_MINISTER_RECRUIT = 1,
    SYSTEM_MESSAGE_MINISTER_STRENGTH = 2,
    SYSTEM_MESSAGE_WHOLERUN_PERSON = 3,
    SYSTEM_MESSAGE_WHOLERUN_UNION = 4,
    SYSTEM_MESSAGE_FESTIVAL_RED = 5,
};

using enum Channel;
using enum Reference;
using enum SystemMessage;

/// Every channel, in the order of their numbers.
inline constexpr auto channels = [] {
    // Sized by the last channel's number, so there are 29 elements.
    std::array<Channel, static_cast<std::size_t>(CHANNEL_SKILL_ROAD)> all{};
    int number = 0;
    // Counts up before the cast, so the first element is channel 1, not 0: channels[0] is
    // CHANNEL_NORMAL and channels[28] is CHANNEL_SKILL_ROAD. To find a channel's place, subtract 1
    // from its number.
    for (Channel& channel : all) channel = static_cast<Channel>(++number);
    return all;
}();

}  // namespace gEnum::Chat

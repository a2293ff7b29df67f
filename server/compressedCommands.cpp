/*
 * Decides from a command's name alone whether its reply is gzipped. A name passes if it reads as a
 * whole number within one fixed range, or if it stands word for word in the table. Nothing is kept
 * between calls.
 */
#include "server/compressedCommands.hpp"

#include <algorithm>

#include "engine/core/text.hpp"

namespace server {
namespace {

// Both ends of the range are included, so 9900 and 9945 pass by number and need no entry in the
// table.
constexpr Count firstConfigCommand = 9900;
constexpr Count lastConfigCommand = 9945;

// clang-format off
constexpr std::string_view namedCommands[] = {
    "BinDing", "QuickStart", "1001_C", "1004_C", "1006_C", "1007_C", "1008_C", "1015_C", "1010_C", "2005_C",
    "2009_C", "3002_C", "3003_C", "3007_C", "3010_C", "4000", "4002", "4003", "4005", "4006", "4007", "4008",
    "4010", "4011", "4012", "4105", "4200", "4211", "4302_New", "4311", "4303_New", "4304", "4305", "4306", "4598",
    "44012", "4409_New", "44224", "44244", "44247", "4457", "4482", "4510", "4520", "4534", "4540", "4545", "45413",
    "4549", "4551", "4560", "4561", "4571", "4576", "4577", "4583_New", "4584", "4588_New", "4590", "4592", "4596",
    "4604", "4608", "4613", "4623", "4704", "4705", "4710", "4711", "4800", "5001_F", "5006_F", "5009_F", "5012_F",
    "5013_F", "5015_F", "5019_F", "5020_F", "5105", "5106", "5115", "5125", "5126", "5506", "5507", "5601", "5602",
    "5603", "5604", "5609", "5612", "5614", "5616", "6002", "6003", "6011", "4523", "4524", "6500", "6215", "6201",
    "6308", "6309", "6306", "4592_New", "1018_C", "2010_C", "6304", "6307", "9900_New", "GetUser", "ChatSend",
    "ChatGet", "ChatReport", "ChatGetLast", "Checkerboard.Enter", "Checkerboard.GetCheckerboardReward",
    "yangxindian.FindNewestNotices", "yangxindian.FindSendingReults", "Prisoner.TortureReward",
    "UnionWar.FindLeaderboards", "UnionWar.FindNotices", "RoyalWar.Leaderboard", "RoyalWar.Fight",
    "RoyalWar.DefendMessage", "RoyalWar.FindNewestNoticeResponses", "4599", "1019_C", "hanLin.getAllInfo",
    "SevenDay.Enter", "SendOut.GetActivityData", "UnionAcmeWar.EnterWar", "Ruin.Admission", "Visit.Enter",
    "Throne.EnterPVP", "Throne.PVPRefresh", "Throne.EnterReward", "PlatLuBan.Watching", "SendOut.GetConfigs",
    "UnionMining.RefreshMap", "PenglaiIsland.Enter", "TopRankLottery.Enter", "WeekUnionWar.EnterTerritory",
    "WeekUnionWar.UpdateTerritory",
};
// clang-format on

}

bool isReplyCompressed(std::string_view cmd) {
    // A name that does not read as a whole number becomes 0, which lies below the range, so the
    // table alone decides for it.
    const Count number = text::toWhole(cmd).value_or(0);
    if (number >= firstConfigCommand && number <= lastConfigCommand) return true;
    // The whole name must match, suffix and case included: "4302_New" is in the table but "4302"
    // is not, while "4592" and "4592_New" each have an entry. The search is linear, so the order
    // of the table does not matter.
    return std::ranges::find(namedCommands, cmd) != std::end(namedCommands);
}

}

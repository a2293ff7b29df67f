// The sets of command names that the pipeline treats specially; their members are in `data/config/commandSets.json`.
#pragma once

#include <string_view>

namespace dataNetMod {

struct CommandSet {
    std::string_view name;

    /// Names are compared whole, and case matters.
    bool contains(std::string_view cmd) const;
};

inline constexpr CommandSet tab_compress{"tab_compress"};            ///< the reply is gzipped under its cipher
inline constexpr CommandSet tab_noSession{"tab_noSession"};          ///< sent without a session
inline constexpr CommandSet tab_saveCfg{"tab_saveCfg"};              ///< the caller gets the reply as it came
inline constexpr CommandSet tab_Error{"tab_Error"};                  ///< an error is a toast, not a box
inline constexpr CommandSet t_centerCmd{"t_centerCmd"};              ///< for the account centre
inline constexpr CommandSet t_crossFightCmd{"t_crossFightCmd"};      ///< for the cross-area servers
inline constexpr CommandSet t_chatCmd{"t_chatCmd"};                  ///< for the old chat server
inline constexpr CommandSet t_exception{"t_exception"};              ///< silent unless the caller says otherwise
inline constexpr CommandSet t_longWaitTimeCmd{"t_longWaitTimeCmd"};  ///< gets the long time-out
inline constexpr CommandSet t_timeOutUnlimitedCmd{"t_timeOutUnlimitedCmd"};  ///< its errors never force a new login

/// For the cross-area, the family or the "_JP" servers, which need to be told whose command it is.
bool isCrossServer(std::string_view cmd);

}

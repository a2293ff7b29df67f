// What the fight replay is opened with, and what it asks of the scene beneath it.
#pragma once

#include <optional>
#include <string>

struct PvpParams {
    int result = 0;   ///< 1 the player's side wins; any other value it loses.
    int sceneId = 0;  ///< The mode of `pvpCfg`; this stand-in plays every mode alike.
    std::optional<std::string> bgPath{};
};

/// For a scene that opens the fight replay: it is told when the fight has been played, once, as the replay goes.
class PvpUnderlay {
public:
    virtual void fightFinish() = 0;

protected:
    ~PvpUnderlay() = default;
};

// Automatic play of the team game: its on flag, its four switches, and the choice of the next cell to act on. It
// acts on nothing itself; the team scene asks it for a target every step.
#pragma once

#include "scenes/desertDungeon/baseLogic.hpp"

namespace desertDungeon::autoScript {

struct Options {
    int atkTrashMob = 1;
    int atkElite = 1;
    int handleRandomEvent = 1;
    int handleHerbFarmingEvent = 1;
};

struct Target {
    enum class Type { grid, handleEvent };
    Type gridType = Type::grid;
    baseLogic::Pos pos{};
    std::optional<double> monsterBlood{};
};

class AutoLoot {
public:
    /// A new map: the cells are those of the model, read where they stand.
    void mapBaseData(const baseLogic::GridList* gridList, double myBlood, baseLogic::Pos originPos,
                     const Json& autoLootOptions);
    void updateGridList(const baseLogic::GridList* gridList, std::optional<double> myBlood,
                        std::optional<baseLogic::Pos> originPos);
    /// Taken only when both `atkTrashMob` and `atkElite` are given.
    void setAutoLootOptions(const Json& options);
    Options& getAutoLootOptions() { return options; }
    /// None with no cells at all; an empty target (nullopt inside) when nothing is left to do.
    std::optional<std::optional<Target>> columnFirstAutoLoot() const;
    void setAutoLootIsEnable(bool isEnable);
    bool getAutoLootIsEnable() const { return autoLootIsEnable; }
    static constexpr Millis getAutoLootAniSpeed() { return 500; }

    std::optional<Target> judgeIsCanInsert(const baseLogic::GridCell& cell) const;

private:
    /// Left and top are 0; right is the largest column and bottom the largest row of any column.
    struct Bounds {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    Bounds getMapbounds() const;

    bool autoLootIsEnable = false;
    const baseLogic::GridList* gridList = nullptr;
    double myBlood = 0;
    baseLogic::Pos originPos{};
    Options options{};
};

/// The state of the visit; the team scene resets it when it is destroyed.
AutoLoot& tAutoLoot();
void unload();

}

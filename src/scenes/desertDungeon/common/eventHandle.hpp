// The events that a player meets on a desert board: the dialogs (a choice, an outcome, a reward, a fight, a card
// draw, a wheel, two merchants) and the effects on the board (an instant fight, an oasis, a reward box, the way to the
// next map). The module sends nothing: it answers through the actions of the scene that owns the board. It outlives
// the game scenes; each sets itself as the delegate when it is created, and the open dialog stands in its group.
#pragma once

#include <optional>

#include "engine/display/view.hpp"
#include "scenes/desertDungeon/baseLogic.hpp"
#include "scenes/desertDungeon/common/grid.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::eventHandle {

using baseLogic::GridEvent;
using baseLogic::HandleData;
using baseLogic::HandleResult;
using baseLogic::Pos;

struct CheckEventArgs {
    std::optional<Pos> pos{};  ///< none: the boss
    std::optional<double> monsterBlood{};
    Fn<void()> listener{};
    Fn<void()> errorAfter{};
};

struct HandleEventArgs {
    std::string handleName{};
    HandleData data{};
    std::optional<int> optionId{};  ///< left out of the command when absent
    Fn<void(const HandleResult& result)> listener{};
};

/// What the board's scene does for the events. An action that a scene lacks does nothing.
struct EventActions {
    virtual ~EventActions() = default;
    virtual void handleEvent(HandleEventArgs) {}
    virtual void checkEvent(CheckEventArgs) {}
    virtual void checkGameover() {}
    virtual void nextMapEffect() {}
    virtual void updateBossBlood(double /*blood*/, Fn<void()> /*onComplete*/) {}
    virtual void gamepass(const Awards& /*rewards*/) {}
    virtual void killMonsterRewardsEffect(std::optional<Pos> /*pos*/, const Awards& /*rewards*/) {}
    virtual void createKillEliteMonsterView(const Awards& /*rewards*/, bool /*isKillAllEliteMonster*/) {}
    /// The wheel has stopped.
    virtual void updateRole() {}
};

/// What the handlers read of the game's view.
struct EventBoard {
    virtual ~EventBoard() = default;
    /// The board group; the effects skip their work once it is gone.
    virtual Group boardGroup() const = 0;
    virtual grid::Grid* cellAt(Pos pos) const = 0;
    /// Absent when the map has no boss.
    virtual Group bossGroup() const = 0;
    virtual Object bossPicture() const { return {}; }
    /// Neither game has one today.
    virtual Object btnRewardBox() const { return {}; }
};

/// From the game scene's `create`: the dialogs go into `sceneGroup`; `board` is read while `boardRoot` lives.
void setDelegate(Delegate<EventActions> delegate, const EventBoard* board, Group boardRoot, Group sceneGroup);

/// Back to the state before any game set itself as the delegate; the hub does it when it closes.
void unload();

/// Calls the handler that the record names; a dialog comes back, an effect or an unknown name gives nothing.
Group dispatch(const GridEvent& event);
/// Closes the open dialog.
void destroy();
/// The dialog that is open now.
Group openDialog();

Group selectEventView(const GridEvent& event);
Group effectEventView(const GridEvent& event);
Group notHappenEvent(const GridEvent& event);
Group getRewardEventView(const GridEvent& event);
Group fightEventView(const GridEvent& event);
void fastFightEvent(const GridEvent& event);
void oasisEvent(const GridEvent& event);
void rewardBoxEvent(const GridEvent& event);
void nextMapEvent(const GridEvent& event);

Group drawCardEventView(const GridEvent& event);
Group turntableEventView(const GridEvent& event);
Group shopEventView(const GridEvent& event);
Group bloodShopEvent(const GridEvent& event);

/// The wheel's rules, in degrees clockwise from the top.
namespace wheel {
inline constexpr double sectorAngle = 40;
/// The sector, from 1, whose window holds the pointer; none between windows.
std::optional<int> currentSector(double rotation, int sectorCount);
struct Spin {
    double slowFrom = 0;  ///< S
    double end = 0;       ///< E
};
/// From rotation s with sector c current, to sector e.
Spin plan(double s, int c, int e, int n);
/// The next rotation after one step.
double step(double rotation, const Spin& spin);
}

/// The reward kinds of wheel sectors and draws.
struct RewardType {
    int Health = 1;
    int Hurt = 2;
    int Product = 3;
};
const RewardType& rewardType();

}

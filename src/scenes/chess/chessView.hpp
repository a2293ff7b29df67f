// The board game's screen. It is built in chessView.cpp and played in chessPlay.cpp.
#pragma once

#include "host/kit/gameUi/controls.hpp"
#include "scenes/chess/awardColumn.hpp"
#include "scenes/chess/header.hpp"
#include "scenes/chess/noticeBoard.hpp"
#include "scenes/chess/piece.hpp"

namespace chess {

class ChessView : public ActivityView<Action> {
public:
    /// Builds the frame, which shows until the server has answered.
    ChessView(Group parent, Delegate<Action> delegate, ServerStamp beginTime, ServerStamp endTime,
              const chessCfg::Theme& mapCfg);

    void init(std::shared_ptr<const Visit> entered);
    void updateInfo() const { header->updateInfo(_nextLvPoint); }
    /// Stops the timers of a move, a presentation or a change of level that is under way.
    void destroy();

private:
    enum class Buttons { hideStop, atRest, automatic };
    enum class Dismissal { byPlayer, byItself };
    static constexpr double lightDimming = 0.2, deepDimming = 0.7;

    // Building and entering.
    void configUI();
    void createDice();
    void createHead();
    void createAwardBox(const Awards& getAwards);
    void addAutoControl();
    void showClosed();
    void showOpen();
    void showGuide();
    void visitGuidePage(std::size_t stop, Group guide, Text caption);
    void showMask(bool isShown, double alpha = lightDimming) const;
    void setBtnState(Buttons state) const;

    // Throwing and moving.
    void onDieTouched();
    void throwDie();
    void stopAuto();
    void chessStop();
    void chessMove(const ThrowResult& thrown);
    void move(const ThrowEntry& entry, bool isBonus, Fn<void()> onLanded);
    void land(const ThrowResult& thrown);
    void createGameText(Fn<void()> then);
    void gameMove(const std::vector<ThrowEntry>& entries, int position);
    void endBonus();

    // Presenting what was won.
    /// `onCollected` follows the flight into the column.
    void createAwardEffect(const Prize& landed, Dismissal dismissal, Fn<void()> onCollected, Fn<void()> onShown = {});
    void congratulate(const Prize& prize, Dismissal dismissal, Fn<void()> onClosed);
    /// Forgets the timers that have ended.
    void keepTimer(Timer timer);
    void countPoints(Count points);

    // Moving up a level.
    /// Shows the upgrade button when that is due, and tells whether the box should open as well.
    bool testUpgrade() const;
    void createUpgradeBox();
    void upgrade(Count nextLv);

    std::shared_ptr<const Visit> visit;
    bool _isAuto = false;
    bool _isShowUpgrade = false;
    Count _nextLvPoint = 0;
    Place _tempCurLoc;  ///< where a lucky throw landed
    std::vector<Timer> _tTimer;

    // From the bottom up.
    Group scenery;
    Ref<Header> header;
    Group autoControl;
    Widget<gameUiMod::CheckBox> autoBox;
    Shape dimmer;
    Ref<Board> board;
    Ref<Piece> piece;
    Ref<Die> die;
    Ref<AwardColumn> column;
    Ref<NoticeBoard> notices;
    Shape blocker;
    Group effects;
    Object stopButton;
};

}

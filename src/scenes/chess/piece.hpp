// The player's piece, and the die that moves it.
#pragma once

#include "engine/display/image.hpp"
#include "scenes/chess/board.hpp"

namespace chess {

class Die : public View {
public:
    Die(Group parent, Fn<void()> onTouch);

    /// Tumbles to that face, and goes on a moment after it has come to rest.
    void roll(int face, Fn<void()> then);

private:
    Object shown;
};

class Piece : public View {
public:
    enum class Gait { byHand, automatic, bonus };

    /// `parent` is the board's surface.
    Piece(Group parent, Ref<Board> board, Place start);

    Place place() const { return _curLoc; }
    /// Stands there at once, and still.
    void putOn(Place place);
    void bob() const;
    /// Stops bobbing and glows, until the end of the next move.
    void twinkle() const;
    /// Hops cell by cell to the entry's location. A bonus hop runs one lap more, and slows down towards its end.
    void move(const ThrowEntry& entry, Gait gait, Fn<void()> onArrival);

private:
    struct Walk {
        Gait gait = Gait::byHand;
        int dice = 0;
        int grade = 0;
        int distance = 0;  ///< the hops until the target is first met
        int hopsInAll = 0;
        int hopsDone = 0;
        Millis pause = 0;
        Fn<void()> onArrival;
    };

    void hop();
    void afterHop();
    void arrive();
    void emoji(int grade) const;

    Ref<Board> board;
    Place _curLoc;
    Walk walk;
    Image head;
    Image glow;
};

}

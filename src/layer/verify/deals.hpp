// The random boards of the number and the dice puzzle.
#pragma once

#include <array>
#include <vector>

namespace verify {

inline constexpr int boardSide = 4, numberedBoxCount = 5;

/// In cells; columns and rows count from 0.
struct NumberBox {
    int column = 0;
    int row = 0;
    int columns = 1;
    int rows = 1;
    int number = 0;  ///< 0 for an empty box
};

/// Boxes that cover the board: a big one, two wide ones and two small ones with the numbers 1 to 5, then empty ones.
std::vector<NumberBox> dealNumberBoxes();

struct DiceBoard {
    using Row = std::array<int, 3>;

    int sum = 0;
    int answerRow = 1;  ///< the only one that adds up to `sum`, from 1
    std::array<Row, 4> rows{};
};

DiceBoard dealDice();

}

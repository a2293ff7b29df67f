/*
 * Deals random boards that satisfy their puzzle by construction, so nothing is dealt twice. Number
 * boxes are placed from large to small, each step searching only the places the earlier ones left
 * free. For the dice, one row is built to reach the sum and the others are nudged off it if they
 * hit it.
 */
#include "layer/verify/deals.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/rng.hpp"

namespace verify {
namespace {

using Boxes = std::vector<NumberBox>;

constexpr int highestFace = 6;

bool overlap(const NumberBox& one, const NumberBox& other) {
    // Edges that merely touch do not count: a box over columns 0 and 1 leaves column 2 free.
    return one.column < other.column + other.columns && other.column < one.column + one.columns &&
           one.row < other.row + other.rows && other.row < one.row + one.rows;
}

/// Every free place for a box one row high, column by column.
Boxes freePlaces(const Boxes& taken, int columns) {
    Boxes places;
    for (int column = 0; column + columns <= boardSide; ++column) {
        for (int row = 0; row < boardSide; ++row) {
            const NumberBox place{column, row, columns};
            if (std::ranges::none_of(taken, [&](const NumberBox& box) { return overlap(box, place); }))
                places.push_back(place);
        }
    }
    return places;
}

/// Each free cell gets an even chance, until the cells left are all needed.
void placeSmallBoxes(Boxes& boxes) {
    const Boxes cells = freePlaces(boxes, 1);
    for (auto cellsLeft = std::ssize(cells); const NumberBox& cell : cells) {
        const auto missing = numberedBoxCount - std::ssize(boxes);
        if (missing == 0) return;
        // Eight cells are free and two boxes missing. If the first six are passed over, cellsLeft
        // is 2 at the seventh, so it and the eighth are taken without a toss.
        if (cellsLeft-- == missing || rng::between(0, 1) == 1) boxes.push_back(cell);
    }
}

DiceBoard::Row rowThatMisses(int sum) {
    DiceBoard::Row row;
    for (int& die : row) die = rng::between(1, highestFace);
    // Moves the last die by one, downwards only from 6: for a sum of 12, 4-4-4 becomes 4-4-5 and
    // 3-3-6 becomes 3-3-5.
    if (std::reduce(row.begin(), row.end()) == sum) row.back() += row.back() == highestFace ? -1 : 1;
    return row;
}

DiceBoard::Row rowThatMakes(int sum) {
    DiceBoard::Row row;
    for (int diceLeft = std::ssize(row); int& die : row) {
        --diceLeft;
        // The bounds keep the rest reachable with dice of 1 to 6. For 14 the first die is at least
        // 14 - 12 = 2; after a 2, the others must both be 6. This holds for sums from 3 to 18.
        die = rng::between(std::max(1, sum - highestFace * diceLeft), std::min(highestFace, sum - diceLeft));
        sum -= die;
    }
    return row;
}

}

std::vector<NumberBox> dealNumberBoxes() {
    Boxes boxes = {{rng::between(0, boardSide - 2), rng::between(0, boardSide - 2), 2, 2}};
    boxes.push_back(freePlaces(boxes, 2).front());
    // Searches again, now around the first wide box. With the big box at column 1, row 1, the wide
    // ones land at (0, 0) and (2, 3).
    boxes.push_back(freePlaces(boxes, 2).back());
    placeSmallBoxes(boxes);

    std::array numbers = {1, 2, 3, 4, 5};
    rng::shuffle(numbers);
    // The first five entries are the numbered boxes, so the empty cells may be appended only after
    // this.
    for (int index = 0; index < numberedBoxCount; ++index) boxes[index].number = numbers[index];
    for (const NumberBox& cell : freePlaces(boxes, 1)) boxes.push_back(cell);
    return boxes;
}

DiceBoard dealDice() {
    DiceBoard board{.sum = rng::between(10, 14), .answerRow = rng::between(1, 4)};
    for (int position = 0; DiceBoard::Row & row : board.rows)
        row = ++position == board.answerRow ? rowThatMakes(board.sum) : rowThatMisses(board.sum);
    return board;
}

}

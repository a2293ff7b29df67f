// Story dialogues.
#pragma once

#include "host/kit/uiMod.hpp"

namespace dialogMod {

enum class Speaker {
    emperor = 1,
    npc = 2,
    beauty = 3,
    minister = 4,
    steward = 8,
    /// A general of the court, named by his rank alone.
    general = 10,
    consort = 11,
    matron = 12,
    prince = 13,
    /// A figure of the desert expedition, by its avatar id.
    desertFigure = 15
};

struct Role {
    Speaker type = Speaker::emperor;
    int id = 0;   ///< For the crown prince, his picture number.
    int dir = 1;  ///< 1 stands on the left, 2 on the right.
    /// The speaker's name, for a speaker whose name no table holds.
    std::string name{};
};

struct Line {
    Role role{};
    std::string text{};
    /// Answer buttons; any of them goes on to the next line.
    std::vector<std::string> options{};
    /// In place of the text, with highlighted words.
    Rich rich{};
    /// Told which answer was chosen, counting from 1, before the next line shows.
    Fn<void(int answer)> onAnswer{};
};

struct DialogOptions {
    Group parent{};  ///< `mainGroup` otherwise.
    std::vector<Line> dialog{};
    double alpha = 0.5;
    /// Off, the lines are told on the paper alone: over a screen whose rows the player reads as he listens, a
    /// speaker's figure, which rises far above the paper, would cover them.
    bool isFigureShown = true;
    /// The player has gone past the last line, and the view is gone.
    Fn<void()> onClose{};
};

/// Each tap goes on to the next line.
class DialogView : public View {
public:
    DialogView(Group parent, DialogOptions options);

    /// Removes the view without calling `onClose`.
    void close() const { root.remove(); }

private:
    void advance();
    void show(const Line& line);

    DialogOptions options;
    std::size_t nextLine = 0;
    bool awaitsAnswer = false;
    Group page;
};

Widget<DialogView> createDialogView_new(const DialogOptions& options);

}

// The event's widgets: the three pillars, the minister list of a fight, and the server-merge vote box.
#pragma once

#include "host/kit/myWidget.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/catastrophe/records.hpp"

namespace catastrophe {

// ---- Pillars

enum class ColumnStyle { poster = 1, fight = 2 };

struct ColumnOptions {
    std::vector<Column> columnInfo{};
    double x = 135;             ///< of the first pillar
    std::optional<double> y{};  ///< the base line; the middle of the screen without it
    ColumnStyle style = ColumnStyle::poster;
};

class ColumnGroup : public View {
public:
    ColumnGroup(Group parent, ColumnOptions options);

    /// Redraws the k-th pillar from the k-th entry, for every pillar that it was made with.
    void update(const std::vector<Column>& newColumnInfo);

private:
    struct Pillar {
        Group group;
        Image fix;
        Image bad;
        Object glow;
        Group repaired;
        Group notRepaired;
        Image arrow;
    };
    void draw(Pillar& pillar, const Column& column);

    ColumnOptions options;
    std::vector<Pillar> pillars;
};

Widget<ColumnGroup> createColumn(Group parent, const ColumnOptions& options);

// ---- Ministers

struct MinisterEntry {
    int ministerId = 0;
    int state = 0;  ///< 1 may fight, 2 fallen and revivable, 3 too weak, else fallen for good
    Count power = 0;
    Count reviveCost = 0;
    int maxRevive = 0;
    int remainRevive = 0;
};

struct MinisterListOptions {
    /// In display order; asked again after each change of the sort order.
    Fn<std::vector<MinisterEntry>()> funcGetMinisters{};
    Fn<void(int ministerId, Fn<void()> onSuccess)> funcRevive{};
    Fn<void(int ministerId, Count power)> funcSelect{};
};

/// Opens the box at once.
void createMinisterList(Group parent, MinisterListOptions options);

// ---- The merge vote

struct VoteEntry {
    int areaId = 0;
    Count voteNums = 0;
    Count votedNums = 0;
};

struct VoteBoxOptions {
    Count voteCountDown = 0;  ///< seconds; 0 once voting is over
    Count remainVotes = 0;
    int isCanVote = 0;
    Count joinPerson = 0;
    std::vector<VoteEntry> voteInfo{};
    /// Sends the vote; `onSuccess` gets the new number of participants.
    Fn<void(int areaId, Fn<void(Count joinPerson)> onSuccess)> funcRelease{};
    std::optional<int> resultAreaId{};
};

void createVoteBox(Group parent, VoteBoxOptions options);

}

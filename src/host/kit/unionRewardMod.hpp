// The union reward pages of the drill ground's newer form: boxes by personal contribution within a union rank, and
// the union's own rewards by its rank. The caller claims; the page shows what it is told.
#pragma once

#include "host/kit/uiMod.hpp"
#include "host/kit/widget.hpp"
#include "store/award.hpp"

namespace unionRewardMod {

/// 2 claimable, 3 claimed; anything else not yet.
inline constexpr int claimable = 2, claimed = 3;

struct BoxDetail {
    int boxType = 0;
    Awards rewards;
};

struct PersonBand {
    Count firstRank = 0, lastRank = 0;
    std::vector<std::pair<int, Count>> boxRewards;  ///< box type and number
    Awards extraRewards;
};

struct PersonUnionBand {
    Count firstUnionRank = 0, lastUnionRank = 0;
    std::vector<PersonBand> list;
};

struct PersonRewards {
    int personState = 1;
    std::vector<PersonUnionBand> rankList;
};

struct UnionBand {
    Count firstUnionRank = 0, lastUnionRank = 0;
    Awards rewards;
};

struct UnionRewards {
    int unionState = 1;
    int isCanGet = 0;
    std::vector<UnionBand> rankList;
};

/// The claim: `getType` says which page, `onSuccess` is called once the server has paid.
using OnGet = Fn<void(int getType, Fn<void()> onSuccess)>;

struct PersonalOptions {
    Group parent{};
    Rect area{};
    PersonRewards person{};
    std::vector<BoxDetail> rankBoxDetails{};
    Group checkParent{};  ///< Where the contents of a box are shown.
    double btnY = 0;
    OnGet onGet{};
};

struct UnionOptions {
    Group parent{};
    Rect area{};
    UnionRewards unionRewards{};
    int unionState = 1;
    double btnY = 0;
    OnGet onGet{};
};

inline constexpr int personalGetType = 1, unionGetType = 2;

Group createPersonalRewards(const PersonalOptions& options);
Group createUnionRewards(const UnionOptions& options);

}

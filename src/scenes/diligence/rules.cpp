/*
 * Decides whether a levy may be sent and turns its reply into changes of the player's resources.
 * The refusals are judged on a Situation, a snapshot of the model, so the same one can be
 * consulted again after the reply. A one-key reply is split by framesOf into one Frame per charge,
 * which the caller has to collect one by one, while a single levy goes whole through the collect
 * that takes a LevyResult.
 */
#include "scenes/diligence/rules.hpp"

#include "engine/core/search.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace diligence {
namespace {

constexpr auto noFoodText = "粮食不足";
constexpr Frame::Miracle silverMiracle{.effect = 10, .miracleStatus = 5};
constexpr Frame::Miracle soldierMiracle{.effect = 2, .miracleStatus = 2};

using Miracle = std::optional<Frame::Miracle>;

void addNewFrame(std::vector<Frame>& frames, Kind id, Count levyValue, Miracle miracle = std::nullopt) {
    frames.push_back(
        {.id = id, .levyValue = levyValue, .hasMiracle = bool(miracle), .miracle = miracle.value_or(Frame::Miracle())});
}

void addSilverFrame(std::vector<Frame>& frames, const LevyResult& result, int position) {
    // A miracle levy counts as ten shares, a plain one as one. For 1200 silver from 3 levies with
    // one miracle there are 3 + 9 * 1 = 12 shares of 100, and amount() turns the miracle's 100
    // into 1000.
    const Count shares = result.countNum + (silverMiracle.effect - 1) * std::ssize(result.miracleNum);
    const Miracle miracle = holds(result.miracleNum, position) ? Miracle(silverMiracle) : std::nullopt;
    addNewFrame(frames, Kind::silver, result.levyNum / shares, miracle);
}

void addSoldierFrame(std::vector<Frame>& frames, const LevyResult& result, int position, Count soldiersPerLevy) {
    const Miracle miracle = isTreasury() && holds(result.miracleNum, position) ? Miracle(soldierMiracle) : std::nullopt;
    Count levyValue = 0;
    if (result.countNum == 1) {
        // amount() multiplies a miracle again, so 200 soldiers are stored as 100, which is also
        // the food they cost.
        levyValue = result.levyNum / (miracle ? soldierMiracle.effect : 1);
    } else if (position == result.countNum) {
        // The food may have run out in the middle of the last one.
        levyValue = result.lastSoldierNum;
    } else {
        // At least two levies were made here, so the divisor is not zero. Without the treasury,
        // 900 soldiers from 5 levies with 100 in the last give the others 200 each.
        levyValue = isTreasury() ? soldiersPerLevy : (result.levyNum - result.lastSoldierNum) / (result.countNum - 1);
    }
    addNewFrame(frames, Kind::soldiers, levyValue, miracle);
}

}

Situation situationOf(const Model& model) {
    return {.charges = {model.levy.silver.currentTimes, model.levy.food.currentTimes, model.levy.soldiers.currentTimes},
            .isFull = isTreasury() ? PerKind<bool>{} : model.judgeIsFull(),
            .hasFood = roleRtUtils::getFoodNum() > 0};
}

std::optional<std::string> refusalOf(Kind kind, const Situation& now) {
    if (kind == Kind::soldiers && !now.hasFood) return noFoodText;
    if (now.isFull[kind]) return fullTexts[kind];
    return std::nullopt;
}

std::optional<std::string> shortageOf(const Situation& now) {
    if (now.charges.silver > 0 || now.charges.food > 0) return std::nullopt;
    if (now.charges.soldiers == 0) return "暂无征收次数!";
    if (!now.hasFood) return noFoodText;
    return std::nullopt;
}

std::vector<std::string> limitsAgainstOneKey(const Situation& now) {
    const auto [silver, food, soldiers] = fullTexts;
    const PerKind<bool> full = now.isFull;
    const PerKind<bool> spent{now.charges.silver == 0, now.charges.food == 0, now.charges.soldiers == 0};
    // The order matters, because a kind can be both full and spent. With silver and food full and
    // the soldiers both, this line answers first and the soldiers get no toast.
    if (full.silver && full.food && spent.soldiers) return {silver, food};
    if (full.silver && full.food && full.soldiers) return {silver, food, soldiers};
    if (full.silver && spent.food && (!now.hasFood || spent.soldiers)) return {silver};
    if (full.silver && spent.food && full.soldiers) return {silver, soldiers};
    if (spent.silver && full.food && full.soldiers) return {food, soldiers};
    if (spent.silver && full.food && spent.soldiers) return {food};
    if (spent.silver && spent.food && full.soldiers) return {soldiers};
    return {};
}

std::vector<Frame> framesOf(const PerKind<LevyResult>& results, Count soldiersPerLevy) {
    std::vector<Frame> frames;
    for (int position = 1; position <= results.silver.countNum; ++position) {
        addSilverFrame(frames, results.silver, position);
    }
    for (int position = 1; position <= results.food.countNum; ++position) {
        // The loop does not run for a count of zero, so there is no division by it. 1000 food from
        // 3 levies gives three frames of 333.
        addNewFrame(frames, Kind::food, results.food.levyNum / results.food.countNum);
    }
    for (int position = 1; position <= results.soldiers.countNum; ++position) {
        addSoldierFrame(frames, results.soldiers, position, soldiersPerLevy);
    }
    return frames;
}

void collect(const Frame& frame) {
    if (frame.id == Kind::silver) return roleRtUtils::addSilverNum(frame.amount());
    if (frame.id == Kind::food) return roleRtUtils::addFoodNum(frame.amount());
    roleRtUtils::addSoldierNum(frame.amount());
    roleRtUtils::addFoodNum(-frame.levyValue);
}

std::optional<int> collect(Kind kind, const LevyResult& result) {
    if (result.miracleID != 0 && kind == Kind::soldiers && isTreasury()) {
        roleRtUtils::addSoldierNum(result.levyNum);
        // The result already holds the doubled yield, so 200 soldiers cost 100 food. The cast
        // keeps the half of an odd number.
        roleRtUtils::addFoodNum(-static_cast<double>(result.levyNum) / soldierMiracle.effect);
        return result.miracleID;
    }
    collect({kind, result.levyNum});
    if (result.miracleID != 0 && kind == Kind::silver) return result.miracleID;
    return std::nullopt;
}

}

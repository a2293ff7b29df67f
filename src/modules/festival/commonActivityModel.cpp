/*
 * Answers questions about the current festival from one shared State, and about all festivals from
 * the configured list. Getters that return a reference show the live state, while those that
 * return a value hand out a copy that later changes do not reach. Entries are searched for at the
 * time of the call, so a missing one yields an empty value, not an error. Until a festival is
 * entered, the defaults of State answer, such as activityId 1.
 */
#include "modules/festival/commonActivityModel.hpp"

#include <algorithm>

#include "engine/core/moduleState.hpp"
#include "engine/core/search.hpp"
#include "modules/festival/state.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/activities.hpp"

namespace commonActivityModel {
namespace {

ModuleState<State> current{"scenes.commonActivity.model", Until::login};

// Turns the null pointer of a failed search into a default Entry, so callers need no null check.
template <class Entry>
Entry copyOrEmpty(const Entry* entry) {
    return entry ? *entry : Entry{};
}

}

State& state() { return *current; }
void unload() { current.unload(); }

bool isOpenFunction() { return logicMod::getKgState("commonActivity") != 0; }

const Json& getCommonActivity() { return gConfigure::CommonActivity(); }

const Json& getCommonActivity(int id) {
    // Static because it is returned by reference and has to outlive the call.
    static const Json none;
    const Json* record = findBy(
        getCommonActivity(), [](const Json& row) { return row["id"].optInteger(); }, id);
    return record ? *record : none;
}

ImageEntry getImgUrl(std::string_view name, std::optional<int> activityId) {
    for (const Json& entry : getCommonActivity(activityId ? *activityId : getNowActivityId())["downloadList"]) {
        if (entry["id"].string() == name) return readImageEntry(entry);
    }
    return {};
}

int getNowActivityId() { return current->activityId; }
std::string getText(std::string_view key) { return current->texts[key].string(); }
bool getInit() { return current->isFirstEntry; }
AvatarOffset getAvatarOffset() { return current->avatarOffset; }
OneKeyNeed getOnKeyNeed() { return current->oneKeyNeed; }

// Counts thresholds from the front and stops at the first one above the points, so the list must
// be in rising order. With 100, 300, 600 and 350 points the result is number 2, threshold 300;
// with 50 points it stays 0 with no threshold.
Stage getState() {
    Stage stage;
    for (const Count threshold : current->stageThresholds) {
        if (threshold > current->accumulate) break;
        stage = {stage.number + 1, threshold};
        // Matters only for a repeated threshold: points that equal it stop at its first position.
        if (threshold == current->accumulate) break;
    }
    return stage;
}

const std::vector<ShopEntry>& getShopList() { return current->shop; }

std::vector<ShopEntry> getDepotList() {
    std::vector<ShopEntry> held;
    std::ranges::copy_if(current->shop, std::back_inserter(held), [](const ShopEntry& entry) { return entry.num > 0; });
    return held;
}

// An unlisted index gives an entry with num 0 and limit 0, which isSold() reports as not sold.
ShopEntry getShopEntry(int index) { return copyOrEmpty(findBy(current->shop, &ShopEntry::index, index)); }
ShopEntry getItemData(int itemId) { return copyOrEmpty(findBy(current->shop, &ShopEntry::itemId, itemId)); }

// The selection is kept as an index, so this returns the entry as the shop holds it now, or
// nothing if no entry has that index.
std::optional<ShopEntry> getSelectItem() {
    const ShopEntry* entry = findBy(current->shop, &ShopEntry::index, current->selectedIndex);
    return entry ? std::optional(*entry) : std::nullopt;
}

Count getAccumulate() { return current->accumulate; }
Count getMaxAccumulate() { return current->maxAccumulate; }
const Awards& getAccumulateReward() { return current->accumulateReward; }
bool getAccumulate_reward_state() { return current->isDayRewardCollected; }
const PersonAwardList& personAwardList() { return current->personAwardList; }

Count getMyScore() { return current->myScore; }
const std::vector<ExchangeEntry>& getExchangeList() { return current->exchangeList; }

ExchangeEntry getExchangeEntry(int index) {
    return copyOrEmpty(findBy(current->exchangeList, &ExchangeEntry::index, index));
}

const RankData& getRankData() { return current->rankData; }
const RankRewardData& getRankRewardData() { return current->rankRewardData; }
bool getRewardRedDot() { return current->hasRewardRedDot; }
void setRewardRedDot(bool isShown) { current->hasRewardRedDot = isShown; }

const std::vector<Notice>& getCurrentNotice() { return current->notices; }
int getNoticePage() { return current->noticePage; }

}

// What each kind of award changes in the data store.
#include <algorithm>
#include <cmath>

#include "engine/core/search.hpp"
#include "lib/func/events.hpp"
#include "lib/func/lists.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/award/resources.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/beautyMod.hpp"
#include "modules/player/propMod.hpp"
#include "net/dataNetMod.hpp"
#include "store/court.hpp"
#include "store/honors.hpp"
#include "store/looks.hpp"
#include "store/progress.hpp"

namespace goodsAwardMod {
namespace {

/// Owning him raises the qualifications of all the others.
constexpr int greyWolfId = 95;

// The count changes for any item. Emojis are looked at only for an item that is no treasure and
// has known attributes, and every emoji mapped to it is unlocked.
void addItem(const AwardTuple& award) {
    propMod::addPropNumber(award.smallType, award.count());
    if (gConfigure::treasure().contains(award.smallType) || !propMod::getPropAttr(award.smallType)) return;
    for (auto& [key, emoji] : gConfigure::payEmojiUnlockList()) {
        if (emoji.mapSuperPropId == award.smallType) emoji.isUnlock = 1;
    }
}

void addIntimacy(gConfigure::Beauty& beauty, const AwardTuple& award) {
    // Intimacy also unlocks a beauty who is still locked. Clearing the lock in the same step keeps
    // her from being counted twice in `bai`.
    if (beauty.isLock == 1) {
        beauty.isLock = 0;
        ++beauty.ladiesList.bai;
    }
    beauty.intimacy += award.count();
    if (award.count() > 0) beautyMod::setBeautyCanConfirmDestinySkill(award.smallType);
}

void addToBeauty(const AwardTuple& award) {
    gConfigure::Beauty* beauty = beautyMod::getBeautyData(award.smallType);
    // An unknown id changes nothing, and neither does an attribute without a case below.
    if (!beauty) return;
    switch (award.attribute) {
        case BeautyAward::intimacy: addIntimacy(*beauty, award); break;
        case BeautyAward::charm: beauty->charm += award.count(); break;
        // The rite value may not exist yet; it then starts from 0.
        case BeautyAward::riteValue: beauty->riteValue = beauty->riteValue.value_or(0) + award.count(); break;
        case BeautyAward::force: beauty->force += award.count(); break;
        case BeautyAward::sachets: beauty->nSachet += award.count(); break;
        case BeautyAward::culture: beauty->nCulture += award.count(); break;
    }
}

/// Which of the four attributes the award is for, in a run of values that starts at `first`.
std::optional<Attribute> attributeFrom(int first, const AwardTuple& award) {
    // Turns the place in the run into a number from 1: in a run from 5, the value 5 gives 1 and 8
    // gives 4. Callers use an empty result to tell that the award is not of this run.
    return toAttribute(Count{award.attribute} - first + 1);
}

/// What ministers and the crown prince have in common.
void addTraining(MinisterRecord& record, const AwardTuple& award) {
    // Talent grows by `num` as it stands, while points and exploit take `count()`. The runs are
    // tested one after the other, and an attribute in none of them leaves the record alone.
    if (const auto attribute = attributeFrom(MinisterAward::firstTalent, award)) record.talent[*attribute] += award.num;
    if (const auto attribute = attributeFrom(MinisterAward::firstPoints, award)) {
        record.talentTb[*attribute].points += award.count();
    }
    if (award.attribute == MinisterAward::exploit) record.exploit += award.count();
}

void recruit(MinisterRecord& record, int id) {
    // The exchange clears the lock and tells whether it was set, so the request goes out only for
    // a minister who was locked. The event below goes out either way.
    if (std::exchange(record.isLock, false)) dataNetMod::requireGetNewMninisterInfo({});
    // An event without an id stands for all ministers, since this one changes the talents of the
    // others.
    func::dispatchEvent(events::onMinisterTalentChange, {id == greyWolfId ? std::nullopt : std::optional(id)});
}

void addToMinister(const AwardTuple& award) {
    MinisterRecord* record = ministerMod::getMinisterData(award.smallType);
    if (!record) return;
    switch (award.attribute) {
        case MinisterAward::level: record->lv += static_cast<int>(award.count()); break;
        case MinisterAward::himself: recruit(*record, award.smallType); break;
        case MinisterAward::debris: record->debris.num += award.count(); break;
        case MinisterAward::treasureDebris: record->treasureDebrisNum += award.count(); break;
        default: addTraining(*record, award);
    }
    // Sent after the switch has changed the record, so listeners read the new talent. Points and
    // exploit send no event.
    if (attributeFrom(MinisterAward::firstTalent, award)) {
        func::dispatchEvent(events::onMinisterTalentChange, {award.smallType});
    }
}

void addToWorldMinister(const AwardTuple& award) {
    auto* record = lookUp(gConfigure::worldMinister(), award.smallType);
    if (!record) return;
    // A level below 0 is left as it is, whatever the award adds.
    if (award.attribute == MinisterAward::level && record->lv >= 0) record->lv += static_cast<int>(award.count());
    if (const auto attribute = attributeFrom(MinisterAward::firstTalent, award))
        record->talent[*attribute] += award.num;
}

void addToCrownPrince(const AwardTuple& award) {
    // The award's id is not used: it goes to the one prince there is, or nowhere when there is
    // none.
    if (CrownPrince* prince = globalFunction::getCrownPrince()) addTraining(*prince, award);
}

void addMedal(const AwardTuple& award) {
    if (auto* medal = findBy(gConfigure::ahkMedal(), &gConfigure::Medal::id, award.smallType)) {
        medal->num += award.count();
    }
}

void addToSlot(AwardTuple& held, const AwardTuple& award) {
    // A `bigType` of 0 marks a slot that holds nothing yet. It takes over what the award is but
    // not its number, which the next line adds for new and filled slots alike.
    if (held.bigType == 0) held = {award.bigType, award.smallType, award.attribute};
    held.num += award.num;
}

void apply(const AwardTuple& award) {
    const int id = award.smallType;
    auto& gear = gConfigure::swordsmanItemsSetting();
    // Crown princes come as ministers with high ids, so they are sorted out before the switch;
    // `AwardKind::minister` then sees only the real ones. A kind without a case changes nothing.
    switch (isCrownPrince(award) ? AwardKind::crownPrince : award.bigType) {
        case AwardKind::resource: return addResource(id, award.num);
        case AwardKind::item: return addItem(award);
        case AwardKind::beauty: return addToBeauty(award);
        case AwardKind::minister: return addToMinister(award);
        case AwardKind::worldMinister: return addToWorldMinister(award);
        case AwardKind::crownPrince: return addToCrownPrince(award);
        // The value is the moment of the award, so a title won again gets the newer stamp.
        case AwardKind::title: gConfigure::haveTitleS()[id] = timelib::getServer2010Stamp(); return;
        case AwardKind::medal: return addMedal(award);
        case AwardKind::redBoxSkin: return gConfigure::unlockRedBoxSkinList().push_back(id);
        case AwardKind::swordsmanItem: return addToSlot(gear.swordsmanItems[id][award.attribute], award);
        case AwardKind::rareSwordsmanItem: return addToSlot(gear.rareSwordsmanItems[id], award);
        case AwardKind::swordsmanWeapon: return addToSlot(gear.swordsmanWeaponItems[id][award.attribute], award);
    }
}

/// Tells the purse's displays that its gold or its diamonds changed, when the awards hold either.
void tellPurse(const Awards& awards) {
    const auto holds = [&](int resource) {
        return std::ranges::any_of(awards, [resource](const AwardTuple& award) {
            return award.bigType == AwardKind::resource && award.smallType == resource;
        });
    };
    // One event for each resource, however many awards hold it.
    if (holds(Resource::gold)) func::dispatchEvent(events::goldNumChange);
    if (holds(Resource::diamond)) func::dispatchEvent(events::diamondNumChange);
}

}

bool isCrownPrince(const AwardTuple& award) {
    return award.bigType == AwardKind::minister && award.smallType >= firstCrownPrinceId;
}

// All awards are applied before anything is announced here, so the purse's displays read the final
// sums even when several awards change the same resource. Events for ministers are the exception:
// they go out while the list is still being worked through.
void Award(const Awards& awards, std::optional<int> status) {
    for (const AwardTuple& award : awards) apply(award);
    logicMod::isTreasureEffect(awards, status);
    achieveValue(awards);
    tellPurse(awards);
}

void reduceItemNum(Awards items) {
    // Works on its own copy, so the caller's list keeps its numbers. Both 5 and -5 become -5, so
    // the sign given does not matter, and `Award` then takes the items away by adding.
    for (AwardTuple& item : items) item.num = -std::abs(item.num);
    Award(items);
}

void achieveValue(const Awards& awards) {
    for (const AwardTuple& award : awards) {
        // Adds the award's count, not one for each award: a gained book with a count of 3 raises
        // the value by 3.
        if (logicMod::isBookGained(award)) gConfigure::achieveJudgeValue().getTreasureValue += award.count();
    }
}

Awards filterAward(const Awards& awards) { return func::processAwardTable(awards); }

}

// "SendOut.Enter": the configuration that all players share.
#include "modules/navigation/logicMod.hpp"
#include "net/mappings/mappings.hpp"
#include "store/items.hpp"
#include "store/looks.hpp"
#include "store/ministerRules.hpp"
#include "store/settings/recharge.hpp"

namespace mappings {
namespace {

void addActivityItem(const Json& sent) {
    gConfigure::ActivityItem item{.downloadUrl = sent["downloadUrl"].string(),
                                  .pathUrl = sent["pathUrl"].string(),
                                  .name = sent["name"].string(),
                                  .effect = sent["effect"].string(),
                                  .from = sent["from"].string()};
    // The record is made first so that its own default id can serve when `itemId` is missing.
    item.itemId = sent["itemId"].integer(item.itemId);
    gConfigure::commonActivityItemConfigList()[item.itemId] = item;
}

/// The items come as a list or as an object.
void mapActivityItems(const Json& items) {
    gConfigure::commonActivityItemConfigList().clear();
    // The first loop serves the list and the second the object, whose keys are not used: the id
    // inside the item decides where it is stored.
    for (const Json& item : items) addActivityItem(item);
    for (const auto& [key, item] : items.members()) addActivityItem(item);
}

// Pictures are added or replaced by path; those from an earlier reply stay.
void mapMallPictures(const Json& pictures) {
    for (const Json& picture : pictures) {
        const std::string path = picture["pathUrl"].string();
        gConfigure::mallPicList()[path] = {.downloadUrl = picture["downloadUrl"].string(), .pathUrl = path};
    }
}

StarGift readStarGift(const Json& sent) {
    StarGift gift{.allAttribute = sent["allAttribute"].number(),
                  .needItem = sent.has("needItem") ? sent["needItem"] : Json::array()};
    gift.naturalGiftId = sent["naturalGiftId"].integer(gift.naturalGiftId);
    // A zero counts as not sent, so `allSpecial` keeps the default of the record.
    if (const double allSpecial = sent["allSpecial"].number(); allSpecial != 0) gift.allSpecial = allSpecial;
    // The precondition is kept only when the second value of its first entry is not zero;
    // otherwise the gift keeps its default one.
    if (sent["precondition"].nth(1).nth(2).number() != 0) gift.precondition = sent["precondition"];
    return gift;
}

void mapNaturalGifts(const Json& byMinister) {
    gConfigure::ministerNaturalGiftCfg().clear();
    for (const auto& [ministerId, sent] : byMinister.byId()) {
        // Creates the entry at once, so a minister without any gifts in the reply is still
        // present.
        auto& gifts = gConfigure::ministerNaturalGiftCfg()[ministerId];
        for (const auto& [starLv, star] : sent["starLvTemp"].byId()) gifts.starLvTemp.push_back(readStarGift(star));
        // Set before the loop, so a minister with no special gifts holds an empty list and not an
        // absent one.
        gifts.specialNaturalGift.emplace();
        for (const auto& [slot, id] : sent["specialNaturalGift"].byId()) {
            gifts.specialNaturalGift->push_back(id.integer());
        }
    }
}

void mapAddedTalents(const Json& entries) {
    auto& talents = gConfigure::tRareMinisterCfg().tUpdateAddTalent;
    talents.clear();
    for (const Json& entry : entries) talents[entry["ministerId"].integer()] = entry["talentValue"];
}

}  // namespace

// The activity items and the natural gifts are cleared before they are filled, so a reply without
// them empties both. Pictures and product names only build up.
void mappingTable_configure(const Json& reply) {
    const Json& body = reply["Body"];
    mapActivityItems(body["commonActivityItemList"]);
    mapMallPictures(body["mallPicList"]);
    mapNaturalGifts(body["ministerNaturalGiftCfg"]);
    // Both the switch and the member are needed, because `mapAddedTalents` clears the old talents
    // first; without this test a reply that lacks them would wipe them.
    if (logicMod::isKgOn("newUpdateAddData") && body.has("updateAddTalent")) mapAddedTalents(body["updateAddTalent"]);

    for (const Json& product : body["productList"]) {
        if (const auto name = product["productName"].optString()) {
            // A name already known for the id stands, so a repeated product does not rename the
            // first.
            gSetting::tProductId().try_emplace(product["productId"].string(), *name);
        }
    }
    gSetting::activePrivileges() = gSetting::readVipLimits(body["activePrivileges"]);
}

}  // namespace mappings

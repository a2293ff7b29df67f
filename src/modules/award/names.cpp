// What an award is called, what it does, and how many of it the player holds.
#include <map>

#include "config/ministerTreasureCfg.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/award/resources.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/player/beautyMod.hpp"
#include "modules/player/propMod.hpp"
#include "store/settings/honours.hpp"
#include "store/settings/minister.hpp"
#include "store/strength.hpp"

namespace goodsAwardMod {
namespace {

constexpr const char* debrisWord = "碎片";

/// By kind, then by attribute.
const std::map<int, std::map<int, std::string>> attributeWords{
    {AwardKind::beauty, {{1, "亲密度"}, {2, "魅力值"}, {3, "礼仪值"}, {4, "势力"}}},
    {AwardKind::minister,
     {{1, "等级"},
      {2, "商业资质"},
      {3, "农业资质"},
      {4, "政治资质"},
      {5, "军事资质"},
      {6, "商业成长点"},
      {7, "农业成长点"},
      {8, "政治成长点"},
      {9, "军事成长点"},
      {12, "功勋"},
      {14, debrisWord},
      {16, "宝物碎片"}}},
    {AwardKind::worldMinister, {{1, "等级"}, {2, "商业资质"}, {3, "农业资质"}, {4, "政治资质"}, {5, "军事资质"}}},
    {AwardKind::crownPrince,
     {{1, "活力点"},
      {2, "等级"},
      {6, "商业成长点"},
      {7, "农业成长点"},
      {8, "政治成长点"},
      {9, "军事成长点"},
      {12, "功勋"}}},
};

// Empty for an attribute without a word, so it can be added to a name without a test.
std::string wordOf(const AwardTuple& award) { return getGoodsAwardTypeName(award.bigType, award.attribute); }

std::string activityItemName(int id) { return valueOr(gConfigure::commonActivityItemConfigList(), id).name; }

// The settings go first and the activity items second; an id found in neither has an empty name.
std::string itemName(int id) {
    const auto item = propMod::getPropCfg(id);
    return item ? item->title : activityItemName(id);
}

std::string beautyName(const AwardTuple& award) {
    // Without a known beauty only the attribute's word is left, with no name before it.
    if (!beautyMod::getBeautyCfg(award.smallType)) return wordOf(award);
    const gConfigure::Beauty* beauty = beautyMod::getBeautyData(award.smallType);
    // Her first intimacy is how a beauty is won.
    const bool isHerself = award.attribute == BeautyAward::intimacy && !(beauty && beauty->intimacy > 0);
    // With no record or an intimacy of 0, an intimacy award reads as her name alone. Once her
    // intimacy is 20, say, the same award reads as her name followed by 亲密度.
    return beautyMod::getBeautyName(award.smallType) + (isHerself ? "" : wordOf(award));
}

std::string ministerName(const AwardTuple& award) {
    const int id = award.smallType;
    if (!gSetting::minister().contains(id)) return wordOf(award);
    // Must come before the general case: these pieces are called after the treasure, which is
    // looked up by the minister's id, and not after the minister.
    if (award.attribute == MinisterAward::treasureDebris) {
        return ministerTreasureCfg::treasures().get(id).title + debrisWord;
    }
    // Debris leaves out his title. An attribute that has no word gives the plain name.
    return ministerMod::getMinisterName({.id = id, .needTitle = award.attribute != MinisterAward::debris}) +
           wordOf(award);
}

std::string crownPrinceName(const AwardTuple& award) {
    const CrownPrince* prince = globalFunction::getCrownPrince();
    // An id of 0, or no prince at all, leaves the word alone, as 活力点.
    return (prince && award.smallType != 0 ? prince->name : "") + wordOf(award);
}

std::string reikiDebrisName(int id) {
    const auto name = gConfigure::reikiTreasureCfg().nameOf(id);
    // An unknown treasure gives an empty name and not a bare 碎片.
    return name ? *name + debrisWord : "";
}

/// Cuts before the last "（" that neither begins the name nor is followed by nothing but "）".
std::string withoutNote(const std::string& name) {
    constexpr std::string_view opening = "（";
    const std::size_t closing = name.rfind("）");
    // Positions are in bytes and the opening bracket takes three in UTF-8. This test also keeps
    // the subtraction below from going under zero.
    if (closing == name.npos || closing <= opening.size()) return name;
    // The search starts one byte short of an opening that would touch the closing bracket, so
    // empty brackets don't count. In 礼包（小） the closing is at 12, the search starts at 8 and finds
    // the opening at 6, which leaves 礼包.
    const std::size_t start = name.rfind(opening, closing - opening.size() - 1);
    // If no opening was found, start is npos and substr returns the whole name. After a cut,
    // whatever followed the closing bracket is gone too.
    return start == 0 ? name : name.substr(0, start);
}

// Held gear is filed by id and then by variant; an id that is missing counts as 0.
Count heldOfVariant(const std::map<int, std::map<int, AwardTuple>>& held, const AwardTuple& award) {
    const auto* variants = lookUp(held, award.smallType);
    return variants ? valueOr(*variants, award.attribute).count() : 0;
}

}

std::string GetGoodsName(const AwardTuple& award) {
    const int id = award.smallType;
    switch (award.bigType) {
        case AwardKind::resource: return gSetting::baseAttr().get(id).title;
        case AwardKind::item: return itemName(id);
        case AwardKind::beauty: return beautyName(award);
        case AwardKind::minister: return ministerName(award);
        case AwardKind::worldMinister: return gSetting::worldMinister().get(id).name + wordOf(award);
        case AwardKind::crownPrince: return crownPrinceName(award);
        case AwardKind::title: return gSetting::title().get(id).name;
        case AwardKind::iconTreasure: return gSetting::icon_treasure().get(id).title;
        // For head wear, chat bubbles and red box skins the name is taken from the detail field.
        case AwardKind::headWear: return gSetting::headWear().get(id).detail;
        case AwardKind::chatBubble: return gSetting::chatBubble().get(id).detail;
        case AwardKind::redBoxSkin: return gSetting::redBoxSkin().get(id).detail;
        case AwardKind::reikiDebris: return reikiDebrisName(id);
        case AwardKind::swordsmanItem: return gSetting::swordsmanItems().get(id).get(award.attribute).title;
        case AwardKind::rareSwordsmanItem: return gSetting::rareSwordsmanItems().get(id).title;
        case AwardKind::swordsmanWeapon: return gSetting::swordsmanWeaponItems().get(id).get(award.attribute).title;
        // Medals and player heads end here, so they have icons but no name.
        default: return "";
    }
}

std::string getAwardName(const AwardTuple& award) {
    // Tested before the kind is looked at, and returned as it is: a note in brackets stays in an
    // activity item's name.
    if (award.smallType >= firstActivityItemId) return activityItemName(award.smallType);
    return withoutNote(GetGoodsName(award));
}

Count GetGoodsNum(const AwardTuple& award) {
    const auto& gear = gConfigure::swordsmanItemsSetting();
    switch (award.bigType) {
        case AwardKind::resource: return getResourceNum(award.smallType);
        case AwardKind::item: return propMod::getPropNumber(award.smallType).value_or(0);
        case AwardKind::swordsmanItem: return heldOfVariant(gear.swordsmanItems, award);
        case AwardKind::rareSwordsmanItem: return valueOr(gear.rareSwordsmanItems, award.smallType).count();
        case AwardKind::swordsmanWeapon: return heldOfVariant(gear.swordsmanWeaponItems, award);
        // 0 here can also mean that the kind isn't counted, as with titles or head wear, so it
        // doesn't prove that the player has none.
        default: return 0;
    }
}

std::string getGoodsEffectStr(const AwardTuple& award) {
    const int id = award.smallType;
    switch (award.bigType) {
        case AwardKind::resource: return gSetting::baseAttr().get(id).detail;
        case AwardKind::item: return propMod::getPropCfg(id, &propMod::PropCfg::detail3);
        case AwardKind::iconTreasure: return gSetting::icon_treasure().get(id).effect;
        case AwardKind::headWear: return gSetting::headWear().get(id).timeLimit;
        case AwardKind::chatBubble: return gSetting::chatBubble().get(id).timeLimit;
        case AwardKind::redBoxSkin: return gSetting::redBoxSkin().get(id).effect;
        // Beauties, ministers and titles are among the kinds without a text.
        default: return "";
    }
}

std::string getGoodsAwardTypeName(int bigType, int attribute) {
    const auto* words = lookUp(attributeWords, bigType);
    // A missing kind and a missing attribute both give an empty word, which wordOf depends on.
    return words ? valueOr(*words, attribute) : "";
}

std::string getSettlementAwardName(const AwardTuple& award, bool onlyMinisters) {
    // Compared with the award's kind, in spite of its name.
    constexpr int ministerAttribute = 4;
    // Not the same as attributeWords: it has 10, 11 and 13 but not 14 or 16, so the two kinds of
    // pieces keep their goods names.
    static const std::map<int, std::string> names = {
        {1, "等级"},        {2, "商业资质"},   {3, "农业资质"},   {4, "政治资质"},   {5, "军事资质"},
        {6, "商业成长点"},  {7, "农业成长点"}, {8, "政治成长点"}, {9, "军事成长点"}, {10, "随机资质"},
        {11, "随机成长点"}, {12, "功勋"},      {13, "解锁大臣"}};
    // By default the attribute alone decides: an item with attribute 12 is called 功勋. With
    // onlyMinisters set, the same item goes by its own name.
    if (!onlyMinisters || award.bigType == ministerAttribute) {
        if (const auto found = names.find(award.attribute); found != names.end()) return found->second;
    }
    // Reached for attributes outside 1 to 13, such as 0, and for other kinds when onlyMinisters is
    // set.
    return GetGoodsName(award);
}

}

// The name, description and source of each kind of item.
#include "config/ministerTreasureCfg.hpp"
#include "lib/func/itemDetails.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/player/beautyMod.hpp"
#include "modules/player/propMod.hpp"
#include "store/settings/honours.hpp"
#include "store/strength.hpp"

namespace func {
namespace {

// The settings tables keep the description under different names. This one suits entries with a
// `detail`, the next one those with an `effect`.
ItemInfo withDetail(const auto& entry) { return {entry.title, entry.detail, entry.from}; }
ItemInfo withEffect(const auto& entry) { return {entry.title, entry.effect, entry.from}; }

ItemInfo propInfo(int id) {
    // The activity list is asked first, so its entry wins where both tables know the id.
    if (const auto* item = lookUp(gConfigure::commonActivityItemConfigList(), id)) {
        return {item->name, item->effect, item->from};
    }
    // An unknown id ends in a default `PropCfg` rather than a failure.
    const propMod::PropCfg item = propMod::getPropCfg(id).value_or(propMod::PropCfg{});
    return {item.title, item.detail3, item.from};
}

ItemInfo beautyInfo(int id) {
    if (!beautyMod::getBeautyCfg(id)) return {};
    const std::string name = beautyMod::getBeautyName(id);
    return {name, "可获得妃子—" + name + "，若重复获得将自动替换为紫绡翠纹裙*600", "活动获取"};
}

ItemInfo ministerDebrisInfo(const AwardTuple& prop) {
    const int id = prop.smallType;
    const MinisterRecord* record = ministerMod::getMinisterData(id);
    // Both kinds of debris need a known minister, and this check must come before the record is
    // read.
    if (!record) return {};
    // Plain debris has its texts in the minister's record. Treasure debris has its name and
    // description put together, and only its source is looked up. Other attributes get empty
    // texts.
    if (prop.attribute == MinisterAward::debris) return withDetail(record->debris.temp);
    if (prop.attribute != MinisterAward::treasureDebris) return {};
    return {goodsAwardMod::GetGoodsName(prop), ministerMod::getMinisterName({.id = id}) + "专属宝物碎片",
            ministerTreasureCfg::treasures().get(id).from};
}

ItemInfo titleInfo(int id) {
    const gSetting::Title* title = gSetting::title().find(id);
    if (!title) return {};
    // The description is the same for all titles; only name and source differ.
    return {title->name, "称号将在聊天频道、校场、太和殿、联盟消息、个人信息等显示", title->from};
}

ItemInfo reikiDebrisInfo(const AwardTuple& prop) {
    const auto treasure = gConfigure::reikiTreasureCfg().nameOf(prop.smallType);
    // Without a known treasure the texts fall back to general words, so the description reads
    // "可在赏宝阁中合成古宝".
    return {treasure ? goodsAwardMod::GetGoodsName(prop) : "碎片", "可在赏宝阁中合成" + treasure.value_or("古宝"),
            "活动产出"};
}

}

ItemInfo getTreasureInfo(const AwardTuple& prop) {
    const int id = prop.smallType;
    // An id of 0 means no item for the kinds below `swordsmanItem`, while from there on 0 is
    // looked up like any other id. This depends on the numeric order of `AwardKind`.
    if (id == 0 && prop.bigType < AwardKind::swordsmanItem) return {};
    switch (prop.bigType) {
        case AwardKind::resource: return withDetail(gSetting::baseAttr().get(id));
        case AwardKind::item: return propInfo(id);
        case AwardKind::beauty: return beautyInfo(id);
        case AwardKind::minister: return ministerDebrisInfo(prop);
        case AwardKind::title: return titleInfo(id);
        case AwardKind::iconTreasure: return withEffect(gSetting::icon_treasure().get(id));
        case AwardKind::headWear: return withEffect(gSetting::headWear().get(id));
        case AwardKind::chatBubble: return withEffect(gSetting::chatBubble().get(id));
        case AwardKind::reikiDebris: return reikiDebrisInfo(prop);
        // These tables have two levels, first the id and then the attribute.
        case AwardKind::swordsmanItem: return withDetail(gSetting::swordsmanItems().get(id).get(prop.attribute));
        case AwardKind::rareSwordsmanItem: return withDetail(gSetting::rareSwordsmanItems().get(id));
        case AwardKind::swordsmanWeapon:
            return withDetail(gSetting::swordsmanWeaponItems().get(id).get(prop.attribute));
        default: return {};
    }
}

}

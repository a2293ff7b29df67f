/*
 * Keeps one table from kind, id and variant to the path of a packaged picture. Building it empties
 * the table and fills it kind by kind from the settings; a lookup turns an award into the same
 * sort of key, so the two sides must agree on what the id and variant mean for each kind. Before
 * the first build every lookup finds nothing.
 */
#include "modules/award/iconPaths.hpp"

#include <array>
#include <tuple>

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "store/settings/honours.hpp"
#include "store/settings/treasure.hpp"

namespace goodsAwardMod {
namespace {

// The order is the meaning: a box type is a position in this list, counted from 1.
constexpr std::array itemBoxes{
    "assets/unpack/box_draw/new_item_box.png",
    "assets/unpack/box_draw/new_item_box2.png",
    "assets/unpack/box_new/item_box.png",
    "assets/unpack/box_draw/new_item_box3.png",
    "assets/unpack/box_draw/new_item_box_blue.png",
    "assets/unpack/box_draw/new_item_box_purple.png",
    "assets/unpack/box_draw/new_item_box_yellow.png",
    "assets/unpack/box_draw/new_item_box_red.png",
};
constexpr int plainMedals = 5;
// Pictures 0 to 4 are the plain ones, 5 and 6 belong to levels 2 and 3.
constexpr int medalPictures = 7;

/// Kind, id and variant.
using Key = std::tuple<int, Count, int>;
ModuleState<std::map<Key, std::string>> paths{"modules.goodsAwardMod", Until::restart};

// The first path stored for a key stays, because emplace doesn't replace an entry.
void addPath(int kind, int id, std::string_view before, std::string_view after) {
    paths->emplace(Key{kind, id, 0}, text::cat(before, id, after));
}

template <class Row>
void addPaths(int kind, const IdTable<Row>& table, std::string_view before, std::string_view after) {
    for (const auto& [id, row] : table) addPath(kind, id, before, after);
}

// Id 4 with variant 2 gives a file named 4_2.png in the folder.
void addVariantPaths(int kind, const IdTable<IdTable<gSetting::GoodsTexts>>& table, std::string_view folder) {
    for (const auto& [id, variants] : table) {
        for (const auto& [variant, row] : variants) {
            paths->emplace(Key{kind, id, variant}, text::cat(folder, id, "_", variant, ".png"));
        }
    }
}

void addResourcePaths() {
    for (const auto& [folder, files] : dataModule("config/resourceIcons").members()) {
        for (const auto& [code, file] : files.byId()) {
            // Folder and file are joined as they are, so the folder's name has to bring its own
            // closing slash.
            paths->emplace(Key{AwardKind::resource, code, 0}, folder + file.string());
        }
    }
}

/// Medals of the first level take turns with the plain pictures; each higher level has one of its own.
Count medalPicture(const AwardTuple& medal) {
    // Medal 12 of level 1 gets picture 12 % 5 = 2, and any medal of level 3 gets 3 - 2 + 5 = 6.
    // Level 4 would give 7, which has no entry.
    return medal.attribute <= 1 ? medal.smallType % plainMedals : Count{medal.attribute} - 2 + plainMedals;
}

// The attribute counts only for the two kinds stored with variants. For the others it must be
// dropped, since their entries all lie under variant 0.
Key keyOf(const AwardTuple& award) {
    switch (award.bigType) {
        case AwardKind::medal: return {award.bigType, medalPicture(award), 0};
        case AwardKind::swordsmanItem:
        case AwardKind::swordsmanWeapon: return {award.bigType, award.smallType, award.attribute};
        default: return {award.bigType, award.smallType, 0};
    }
}

}

void buildIconPaths() {
    // Without this a rebuild would keep the old paths, as emplace passes over keys that exist.
    paths->clear();
    addResourcePaths();
    addPaths(AwardKind::item, gSetting::treasure(), "assets/unpack/icon/treasure/", "");
    // The empty path only marks the title as known; its badge is drawn without it.
    for (int id = 1; id <= gSetting::title().length(); ++id) paths->emplace(Key{AwardKind::title, id, 0}, "");
    for (int picture = 0; picture < medalPictures; ++picture) {
        addPath(AwardKind::medal, picture, "assets/unpack/icon/medal/medal", ".png");
    }
    for (int id = 1; id <= gSetting::icon_treasure().length(); ++id) {
        addPath(AwardKind::iconTreasure, id, "assets/unpack/icon/icon_treasure/", ".jpg");
    }
    addPaths(AwardKind::headWear, gSetting::headWear(), "assets/unpack/icon/avatar_box/icon_", ".png");
    addPaths(AwardKind::chatBubble, gSetting::chatBubble(), "assets/unpack/box/chat_box/chat_bubble_", ".png");
    addPaths(AwardKind::redBoxSkin, gSetting::redBoxSkin(), "assets/scene/chat/chat_2/preview", ".png");
    addVariantPaths(AwardKind::swordsmanItem, gSetting::swordsmanItems(),
                    "assets/unpack/icon/swordsman/swordsman_icon/");
    addPaths(AwardKind::rareSwordsmanItem, gSetting::rareSwordsmanItems(),
             "assets/unpack/icon/swordsman/rare_swordsman_icon/", ".png");
    addVariantPaths(AwardKind::swordsmanWeapon, gSetting::swordsmanWeaponItems(),
                    "assets/unpack/icon/swordsman/weapon_icon/");
}

const std::string* findIconPath(const AwardTuple& award) { return lookUp(*paths, keyOf(award)); }

std::string itemBoxPath(int itemBgType) {
    const auto* path = nth(itemBoxes, itemBgType);
    return path ? *path : "";
}

}

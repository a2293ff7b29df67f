// Icons of goods, badges, and the heads and figures of people.
#pragma once

#include "host/kit/uiMod.hpp"
#include "store/award.hpp"

namespace headMod {

// ---- Goods

struct AwardItemOptions {
    AwardTuple award{};
    double width = 100;
    double height = 0;  ///< The width, unless given.
    bool hideSprite = false;
    bool hideNumber = false;
    int numberType = 0;  ///< 1 writes the count in digit pictures.
    std::string numberColor = "white";
    std::optional<double> numberSize{};  ///< Of the count's letters; it follows the width otherwise.
    bool isShowName = false;             ///< Below the icon.
    bool touchDisabled = false;
    Fn<void()> onRelease{};  ///< In place of the detail box.
    Rich extraDetail{};      ///< More lines for the detail box.
    Fn<void()> onDetailClose{};
    /// The frame behind the picture: 0 none, 1 to 8 the looks of `goodsAwardMod::loadImg`; any other value none.
    int itemBgType = 1;
};

class AwardItem : public View {
public:
    /// `picture` stands in place of the award's own.
    AwardItem(Group parent, const AwardItemOptions& options, const std::string& picture = {});

    void setNumber(double count);
    /// Any words in place of the count, as "3/5".
    void setNumberText(const std::string& words);
    /// A glow around the icon, as for an award that waits to be claimed. It starts hidden.
    void setLightVisible(bool isVisible);
    bool isLightVisible() const { return light.isVisible(); }
    const AwardTuple& award() const { return options.award; }

    /// Holds the count.
    Group number;

private:
    double numberSize() const;

    AwardItemOptions options;
    Object light;
};

Widget<AwardItem> newAwardItem(Group parent, const AwardItemOptions& options);

/// Growth points of one attribute, for a tuple {4, minister, 6 to 9, count}: their own picture with the count, and the
/// detail box of the tuple. Empty, and false, for any other tuple.
Widget<AwardItem> newGrowPointIcon(Group parent, const AwardItemOptions& options);
/// Merit: a picture for each of the counts in `featsCounts`, which shows the count itself. Empty, and false, for any
/// other count. The award of the options names the minister; its kind, attribute and count are set here.
inline constexpr int featsCounts[] = {30, 60, 100, 120, 200, 500};
Widget<AwardItem> newFeatsIcon(Group parent, Count count, AwardItemOptions options = {});

struct AwardGridOptions {
    AwardItemOptions item{};  ///< For every icon; its `award` is not read.
    int numOfLine = 4;
    double gap = 20;  ///< Across, from one icon to the next.
    /// Down, from a row's icons to the next row's; without it the gap, with room for the names when they show.
    std::optional<double> rowGap{};
    Align align = Align::left;
    /// Called on each icon as it is made, with the index of its award, as to grey it or to write other words for its
    /// count.
    Fn<void(const Widget<AwardItem>& icon, int index)> dress{};
    /// Makes one more cell, in the place after the last award, for something that is no award.
    Fn<Object(Group grid)> lastCell{};
    /// At most this many columns and rows show, 0 for any number: the rest scroll into a window of that many cells.
    int mostColumns = 0;
    int mostRows = 0;
};

/// Icons in rows, anchored as one; without the anchoring (`setAnchorChildren(false)`) the first icon's centre stands at
/// the grid's origin, as `uiMod::gridLayout` places objects from x and y. Those of a list longer than a few screens are
/// made as they come near the window of the scroll view that holds the grid.
Group newAwardGrid(Group parent, const Awards& awards, const AwardGridOptions& options = {});

/// A box with an award's picture, name and description.
Group createItemDetailBox(const AwardTuple& award, const Rich& extraDetail = {}, Fn<void()> onClose = {});

/// `prop` is "gold", "diamond", "money" or an item id. The small one is 40 units wide, the middle one 64.
Image newSmallPropIcon(Group parent, const std::string& prop);
Image newMidPropIcon(Group parent, const std::string& prop);

// ---- Badges

/// `style` 0 is the wide name badge and 1 the square icon. Without a size it has its own.
Image newTitleIcon(Group parent, int titleId, int style = 0, Size size = {});
Group newVIPIcon(Group parent, int vip, double scale = 1);
Image newNobilityIcon(Group parent, int sex, int rank);

struct EmojiOptions {
    std::string emojiKey{};
    double width = 60;
    double height = 60;
    bool isStatic = false;
};

Group newEmojiIcon(Group parent, const EmojiOptions& options);

// ---- Players

struct RoleHeadOptions {
    int headId = 1001;
    int headWearId = 0;
    bool isNpc = false;
};

/// A round head, 140 units wide with its frame.
class RoleHead : public View {
public:
    RoleHead(Group parent, const RoleHeadOptions& options, bool hasBox);

    void setRoleHead(int headId, bool isNpc = false);
    void setRoleBox(int headWearId);

private:
    Group head;
    Group box;
};

Widget<RoleHead> createRoleHead(Group parent, const RoleHeadOptions& options);
Widget<RoleHead> createRoleHeadWithBox(Group parent, const RoleHeadOptions& options);

struct RoleBodyOptions {
    std::string headMark{};
    int headId = 1001;  ///< When there is no mark.
    int style = 0;      ///< Whole figures: placed 1 on the feet, 2 for a strip, 3 for rankings, 4 for the card.
    double scale = 1;
    /// The window that the figure is cut to, unless `isNotNeedContainer`.
    double containerWidth = 0;
    double containerHeight = 0;
    bool isNotNeedContainer = false;
    bool isShowSpine = false;  ///< The figure breathes.
    /// While it breathes, the window is wider by this share of its width, half of it on each side.
    double spineExtraWidthScale = 0;
    bool isSnapshot = false;  ///< The window is drawn as one picture, so that its effects take the whole figure.
};

/// A whole figure is 400 by 860 and a half figure 360 by 440, before `scale`.
class RoleBody : public View {
public:
    RoleBody(Group parent, RoleBodyOptions options, bool isWhole);

    void setRoleBody(const std::string& headMark);

private:
    RoleBodyOptions options;
    bool isWhole;
    Group stand;
};

Widget<RoleBody> createRoleWholeBody_role_half(Group parent, const RoleBodyOptions& options);
Widget<RoleBody> createRoleHalfBody_role_half(Group parent, const RoleBodyOptions& options);

struct RankHeadOptions {
    int rank = 1;
    std::string name{};
    std::string headMark{};
    double scale = 1;
};

/// One of the top places of a ranking: figure, place and name.
Group createCrossWholeRunHead(Group parent, const RankHeadOptions& options);

// ---- Ministers, princes and beauties

/// The position of a skin among the minister's own, from 1; 0 for his own look.
int getClientSkinId(int ministerId, int serverSkinId);

struct MinisterHeadOptions {
    int ministerId = 1;  ///< From 1000 to 9000, the picture number of a crown prince.
    int skinId = 0;
    double width = 120;
    /// A square head shows how far the player's own minister has come; these leave a mark out.
    bool isNotChangeMinister = false;
    bool isNotNobility = false;
    bool isNotStrongTimes = false;
    /// Round heads: a frame of the caller's own, in place of the plain circle.
    std::string framePath{};
    /// Round heads: the id is read as a minister's, never as a crown prince's picture.
    bool isShowOwnMinister = false;
    /// Round heads: a monster's face, by its id.
    bool isNpc = false;
};

/// The frame of the minister's rank of nobility, or else that of his transformation level.
std::string getMinisterSquareFrame(const MinisterHeadOptions& options);
Group newMinisterSquareHeadNew(Group parent, const MinisterHeadOptions& options);
/// An assisting beast's head with its stars.
Group createBeastHead(Group parent, int beastId, int starLv, double scale = 1);
/// The glow of a minister's talent grade around his portrait; nothing below grade 1. `effectKey` names the look.
Group createTalentGradeEffect(Group parent, std::optional<int> talentGrade, std::string_view effectKey,
                              double width = 120);
inline Group newMinisterSquareHead(Group parent, const MinisterHeadOptions& options) {
    return newMinisterSquareHeadNew(parent, options);
}
Group newMinisterCircleHead(Group parent, const MinisterHeadOptions& options);

struct MinisterNameOptions {
    int ministerId = 1;
    int changeMinister = 0;  ///< The transformation level, which names the plate's colour.
    int nobility = 0;        ///< The rank of nobility, shown before the name.
    std::string kingName{};  ///< The title of his king, above the plate.
    bool isShowNobility = true;
    bool isShowStrongTimes = true;
    int strongTimes = 0;
};

/// A minister's name on a lying plate, about 220 by 44, centred on its position.
Group ministerNameWithBgNew(Group parent, const MinisterNameOptions& options);

struct MinisterFigureOptions {
    int ministerId = 1;
    int skinId = 0;
    std::string skinMark{};  ///< In place of `skinId`.
    bool isNPC = false;
    std::string npcImgPath{};
    std::string name{};  ///< In place of his own.
    bool isShowName = true;
    double scale = 1;
    int ministerCfgStyle = 2;  ///< 2 puts the figure right by its row of the half-figure table; others leave it.
    /// Another player's minister, as his record stands: the portrait variant, the rank of nobility, how often he
    /// was strengthened (shown beside the name), the title of his king and the level of his treasure.
    int changeMinister = 0;
    int nobility = 0;
    int strongTimes = 0;
    std::string kingName{};
    int treasureLv = -1;
};

/// 360 by 440 before `scale`, with the name on an upright plate.
Group newMinisterHalfWithName(Group parent, const MinisterFigureOptions& options);
/// The head mark of one of the player's ministers in the skin that he wears (the skin's decorations carried over), for
/// the role figures; a minister whom the player lacks shows in his own look.
std::string getMyMinisterHeadMark(int ministerId);
/// 400 by 860 before `scale`.
Group createMinisterWholeBody(Group parent, const MinisterFigureOptions& options);

struct CrownPrinceAvatarOptions {
    int index = 1;          ///< The picture number of the prince.
    bool showHalo = false;  ///< A light behind him, as when he is pressed.
    double scale = 1;
};

/// The crown prince's whole figure, 400 by 860 before `scale`, standing on its centre.
Group newCrownPrinceAvatar(Group parent, const CrownPrinceAvatarOptions& options);

/// `sex` is 1 for a prince and 2 for a princess. A child stays a baby while his level is 0; when the caller knows the
/// level, the portrait says whether it shows a baby.
Image newPrinceHead(Group parent, int sex, int imageNum, double width = 82, double height = 82,
                    std::optional<int> lv = std::nullopt);
/// The flag `isBaby` of a prince's portrait, or of what shows one.
bool isBaby(Object portrait);
void setBaby(Object object, bool isBaby);

struct BeautyCardOptions {
    int beautyId = 1;
    std::string name{};
    double width = 240;
    double height = 320;
    /// The photo that the card stands in for: "-2" the life photo, "-1" the private one.
    std::string imgType{};
};

Group newBeautyCard(Group parent, const BeautyCardOptions& options);

}

// Everything about an award tuple: applying it to the data store, naming it, counting it and drawing it.
#pragma once

#include "engine/display/object.hpp"
#include "store/award.hpp"

namespace goodsAwardMod {

/// Once the settings are loaded: empties the download queue, makes the pictures' folder and builds the icon tables.
void init();

// ---- Applying. The server has decided, so nothing is checked against what the player holds.

/// Whether a minister's award is meant for the crown prince.
bool isCrownPrince(const AwardTuple& award);

/// The one way to apply what the server granted or charged: every tuple in order, at once, and the purse's displays
/// told when gold or diamonds are among them, so that the purse holds what a screen says. `status` only steers the
/// strength effect: below 0 is a loss, 0 plays none for books.
void Award(const Awards& awards, std::optional<int> status = {});
inline void AwardAndAchieve(const Awards& awards) { Award(awards); }
/// Applies the items as costs, whatever the sign of their counts.
void reduceItemNum(Awards items);
/// Counts the books among the awards towards their achievement.
void achieveValue(const Awards& awards);
/// One tuple for each kind, id and attribute, in order of first appearance, with the counts summed.
Awards filterAward(const Awards& awards);

// ---- Names and counts. What is not known is empty or 0.

std::string GetGoodsName(const AwardTuple& award);
/// The name without its last note in brackets. Every id from `firstActivityItemId` on is named as an activity item.
std::string getAwardName(const AwardTuple& award);
/// How a fight's settlement names an award: a minister's attribute, growth points or merit by its attribute number
/// (for every kind unless `onlyMinisters`), anything else by its goods name.
std::string getSettlementAwardName(const AwardTuple& award, bool onlyMinisters = false);
/// How many of it the player holds.
Count GetGoodsNum(const AwardTuple& award);
/// What it does, or how long it lasts.
std::string getGoodsEffectStr(const AwardTuple& award);
/// The word that follows a person's name, as "功勋".
std::string getGoodsAwardTypeName(int bigType, int attribute);

// ---- Icons, each centred on its group's position

struct IconOptions {
    double width = 82;
    std::optional<double> height{};  ///< The width, unless given.
    std::optional<int> skinId{};     ///< In place of the skin that a minister wears.
    Fn<void()> onComplete{};         ///< A downloaded item picture has arrived.
    int itemBgType = 1;              ///< The box behind it, 1 to 8; any other value is none.
};

/// The group is empty for what has no picture. The crown prince's icon bears the flag `isBaby` of his portrait.
Group loadImg(Group parent, const AwardTuple& award, const IconOptions& options = {});

Group createMinisterTreasureNoBoxImg(Group parent, int ministerId);
Group newCreateMinisterTreasureImg(Group parent, int ministerId);
/// `itemBgType` 0 hides the frame.
Group createMinisterTreasureImg(Group parent, int ministerId, int itemBgType = 1);
Group createMinisterTreasureCircleImg(Group parent, int ministerId);

struct ReikiPictureOptions {
    int treasureId = 1;
    double scale = 0.54;
};
Group createReikiTreasureNoBoxImg(Group parent, const ReikiPictureOptions& options);
Group createReikiTreasureSmallIcon(Group parent, int treasureId);

struct ReikiDebrisOptions {
    std::string itemBgPath{};  ///< Empty for no box.
    int treasureId = 1;
    double width = 130;
    double height = 130;
};
Group createReikiTreasureDebrisImg(Group parent, const ReikiDebrisOptions& options);

// ---- Portraits. What is not packaged is downloaded, and kept until its version changes.

/// A minister's pictures, by the number that their files and addresses carry.
enum class ImageType { portrait = 1, figure = 2, title = 3 };

struct PortraitOptions {
    double width = 82;
    double height = 82;
    ImageType imageType = ImageType::portrait;  ///< There are no figures: they are drawn as portraits.
    std::optional<int> skinId{};                ///< In place of the skin that he wears.
};

/// A minister or the crown prince without a frame; empty for other kinds. The crown prince's group bears the flag
/// `isBaby` of his portrait (`headMod::isBaby`).
Group createImgNonBg(Group parent, const AwardTuple& award, const PortraitOptions& options);
/// A packaged title has its own size, a downloaded one the size given.
Group loadMinisterTitleImg(Group parent, const AwardTuple& award, double width, double height);

// ---- The download queue: one transfer at a time, and one for all who wait for the same file

struct PictureDownload {
    std::string url{};
    std::string pathStr{};  ///< In the documents directory.
    std::optional<double> width{};
    std::optional<double> height{};
    /// Gets the picture in place of its children. On failure its child "img" goes, and its text "loadTxt" says so.
    Group imgObj{};
};
void tryDownloadImg(const PictureDownload& download);
/// Starts the next download, unless one is running.
void inDownload();

}

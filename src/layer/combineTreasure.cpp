#include "layer/combineTreasure.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "layer/model.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/sceneGroup.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/harem.hpp"

namespace commonLayer {
namespace {

using layerModel::Recipe;
using propMod::PropCfg;

constexpr int haremPoints = 10;
constexpr std::array resourceNames{"银两", "粮食", "军备", "元宝", "商业", "农业", "政治", "军事", "战功", "后宫积分"};
constexpr auto recipeClosed = "无法使用该配方";

constexpr double tableWidth = 560, materialHeight = 110;
constexpr std::size_t materialsInSight = 3;

// ---- Materials

Count ownedOf(const AwardTuple& material) {
    if (material.bigType != AwardKind::resource) return propMod::getPropNumber(material.smallType).value_or(0);
    switch (material.smallType) {
        case Resource::silver: return roleRtUtils::getSilverNum();
        case Resource::food: return roleRtUtils::getFoodNum();
        case Resource::soldiers: return roleRtUtils::getSoldierNum();
        case Resource::gold: return roleRtUtils::getGoldNum();
        case haremPoints: return gConfigure::haremFun().integral;
        default: return 0;
    }
}

bool isShortOf(const AwardTuple& material) { return static_cast<double>(ownedOf(material)) < material.num; }

bool isGold(const AwardTuple& material) {
    return material.bigType == AwardKind::resource && material.smallType == Resource::gold;
}

Count maxCount(const Awards& materials) {
    if (materials.empty()) return 0;
    Count most = gConfigure::sliderMaxLimit();
    for (const AwardTuple& material : materials) {
        if (material.num > 0) most = std::min(most, toCount(static_cast<double>(ownedOf(material)) / material.num));
    }
    return std::max<Count>(most, 0);
}

std::string nameOf(const AwardTuple& material) {
    if (material.bigType == AwardKind::item || material.bigType == 0) {
        return propMod::getPropCfg(material.smallType, &PropCfg::title);
    }
    const auto* name = nth(resourceNames, material.smallType);
    return name ? *name : "";
}

std::string sourceOf(const AwardTuple& material) {
    if (material.bigType == AwardKind::resource) return gSetting::baseAttr().get(material.smallType).from;
    return propMod::getPropCfg(material.smallType, &PropCfg::from);
}

void addMaterial(Group table, const AwardTuple& material, double y) {
    constexpr double iconSize = 90, iconX = 65, textX = 130;
    const bool isShort = isShortOf(material);
    goodsAwardMod::loadImg(table, material, {.width = iconSize}).at(iconX, y);
    if (isShort) display::newRect(table, iconSize, iconSize).setFillColor(Color::black(0.6)).at(iconX, y);
    const std::string stock = text::cat(nameOf(material), " ", ownedOf(material), "/", material.num);
    uiMod::newText(table, {stock, 24, isShort ? "newColor8" : "newColor3"}).anchor(0, 0.5).at(textX, y - 20);
    uiMod::newText(table, {"出处：" + sourceOf(material), 22, "newColor4", 410}).anchor(0, 0).at(textX, y + 4);
}

// ---- Combining

AwardTuple times(AwardTuple award, Count factor) {
    award.num *= static_cast<double>(factor);
    return award;
}

void applyRecipe(const AwardTuple& product, const Awards& materials, Count count) {
    goodsAwardMod::Award({times(product, count)});
    Awards spent;
    for (const AwardTuple& material : materials) spent.push_back(times(material, -count));
    goodsAwardMod::Award(spent);
}

void flyAward(const AwardTuple& award) {
    const Group gain = display::newGroup(func::getCurrentSceneGroup()).at(screenMW(), screenMH() + 100);
    uiMod::layout({goodsAwardMod::loadImg(gain, award, {.width = 52}),
                   uiMod::newText(gain, {text::cat("+ ", award.num), 25, "color3"})},
                  {.align = "center", .padding = 8});
    tween::to(gain, {.time = 1000, .dy = -50, .alpha = 0, .onComplete = [gain] { gain.remove(); }});
}

/// It shows the stocks as they were when it opened.
class CombineBox : public View {
public:
    CombineBox(Group parent, const Recipe& recipe, Fn<void()> funcUpdate)
        : View(parent),
          product(*recipe.synthesisProduct),
          variant(recipe.synthesis.front()),
          funcUpdate(std::move(funcUpdate)),
          isShort(std::ranges::any_of(variant.consumes, isShortOf)),
          sheet(display::newGroup(root)) {
        addProduct();
        addMaterials();
        if (const Count most = maxCount(variant.consumes); most > 1) addCountSlider(most);
        addButton();
        const auto box = popupMod::createPromptBox(
            {.parent = root, .label = {"合成详情"}, .height = sheetHeight + 140, .alpha = 0.6, .closeListener = [this] {
                 root.remove();
             }});
        box->content.insert(sheet.at(0, 14 - sheetHeight / 2));
    }

private:
    /// Makes the sheet longer, and gives the middle of the new part.
    double extend(double height) { return (sheetHeight += height) - height / 2; }

    void addProduct() {
        constexpr double iconSize = 110, iconX = -215, textX = -135;
        const int id = product.smallType;
        const double y = extend(iconSize);
        goodsAwardMod::loadImg(sheet, product, {.width = iconSize}).at(iconX, y);
        display::newRect(sheet, iconSize - 8, 26).setFillColor(Color::black(0.6)).at(iconX, y + 38);
        uiMod::newText(sheet, {text::cat(propMod::getPropNumber(id).value_or(0)), 20}).at(iconX, y + 38);
        uiMod::newText(sheet, {propMod::getPropCfg(id, &PropCfg::title), 28, "newColor2"})
            .anchor(0, 0.5)
            .at(textX, y - 36);
        uiMod::newText(sheet, {propMod::getPropCfg(id, &PropCfg::detail3), 22, "newColor4", 410})
            .anchor(0, 0)
            .at(textX, y - 10);
    }

    void addMaterials() {
        gameUiMod::createTitleWithBox(sheet, {.style = 2, .label = {"合成材料"}, .width = 300}).at(0, extend(90) + 6);
        const std::size_t rows = variant.consumes.size();
        if (rows == 0) return;
        const double height = materialHeight * static_cast<double>(std::min(rows, materialsInSight));
        const double middle = extend(height + 12);
        imgMod::newKitImage(sheet, "inset", {tableWidth, height + 12}).at(0, middle);
        const auto table = makeView<ScrollView>(sheet, ScrollView::Options{.y = middle,
                                                                           .width = tableWidth,
                                                                           .height = height,
                                                                           .bottomPadding = 10,
                                                                           .horizontalScrollDisabled = true});
        table->setIsLocked(rows <= materialsInSight);
        for (double y = materialHeight / 2; const AwardTuple& material : variant.consumes) {
            addMaterial(table->getView(), material, y);
            y += materialHeight;
        }
    }

    void addCountSlider(Count most) {
        const Text label = uiMod::newText(sheet, {.size = 24}).at(0, extend(56) + 8);
        const auto choose = [this, label](Count chosen) { label.setText(text::cat("数量: ", count = chosen)); };
        gameUiMod::createValueSlider(sheet, {.style = 2, .range = {1, most}, .onValueChanged = choose})
            .at(0, extend(56))
            ->setValue(1);
    }

    void addButton() {
        const bool hasWindow = variant.startTime.seconds > 0;
        if (hasWindow) countdown = display::newGroup(sheet).at(0, extend(48) + 10);
        button =
            myWidget::newButton(sheet, {.normal = 17, .label = {"合  成"}, .onRelease = [this] { tryToCombine(); }})
                .at(0, extend(90) + 12);
        if (!hasWindow) return;
        ticking = timer::every(root, 1000, [this] { showCountdown(); });
        showCountdown();
    }

    void showCountdown() {
        const Count remaining = variant.endTime - timelib::getCurrentStamp();
        isClosed = remaining <= 0;
        countdown.removeChildren();
        uiMod::richText(countdown,
                        {{.content = "活动倒计时: ", .color = "newColor4"},
                         {.content = isClosed ? "活动已结束!" : common::formatTime(remaining),
                          .color = isClosed ? "newColor8" : "newColor3"}},
                        {.size = 24});
        button.setVisible(!isClosed);
        if (isClosed) ticking.cancel();
    }

    void tryToCombine() {
        if (isClosed) return void(func::prompt(recipeClosed));
        if (isShort) return void(func::prompt("道具不足"));
        const auto gold = std::ranges::find_if(variant.consumes, isGold);
        if (gold == variant.consumes.end()) return combine();
        const Rich question = {{"是否花费 "},
                               {.imgPath = "assets/unpack/icon/prop_small/gold.png"},
                               {.content = text::cat(" ", times(*gold, count).num), .color = "newColor2"},
                               {" 进行合成"}};
        popupMod::createPromptBox({.parent = root,
                                   .label = {"提  示"},
                                   .container = {.rich = question},
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = [this] { combine(); }});
    }

    void combine() {
        if (isClosed) return void(func::prompt(recipeClosed));
        const auto onMade = [box = root, product = product, materials = variant.consumes, count = count,
                             funcUpdate = funcUpdate](const std::optional<AwardTuple>& award) {
            applyRecipe(product, materials, count);
            func::tryCall(funcUpdate);
            if (award) flyAward(*award);
            box.remove();
        };
        layerModel::requestCombineItem(
            {.synthesisId = variant.synthesisId, .synthesisCount = count, .onSuccess = onMade});
    }

    const AwardTuple product;
    const Recipe::Variant variant;
    const Fn<void()> funcUpdate;
    const bool isShort;
    const Group sheet;
    double sheetHeight = 0;
    Count count = 1;
    bool isClosed = false;
    Group button, countdown;
    Timer ticking;
};

}

void onCombineTreasure(const CombineTreasureOptions& options) {
    layerModel::requestCombineData(func::whileOnThisScreen([options](const std::vector<Recipe>& recipes) {
        const auto recipe = std::find_if(recipes.rbegin(), recipes.rend(), [&](const Recipe& candidate) {
            return candidate.synthesisProduct && candidate.synthesisProduct->smallType == options.itemId;
        });
        if (recipe == recipes.rend() || recipe->synthesis.empty()) return;
        makeView<CombineBox>(func::getCurrentSceneGroup(), *recipe, options.funcUpdate);
    }));
}

}

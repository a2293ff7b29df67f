// The win-streak card draw: six cards face down; the one the player turns shows what the server granted.
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/numberEffects.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/croPrinceFight/scene.hpp"
#include "store/minister.hpp"

namespace croPrinceFight {
namespace {

constexpr int cardCount = 6, perRow = 3;
constexpr double cardStep = 160, rowStep = 140, iconWidth = 116, hitMargin = 50;
constexpr Millis turnTime = 600, othersAfter = 1000, openAfter = 1000;
const std::string turnTag = "card_transfer";
constexpr int princeGrowth = 4;
constexpr int firstGrowth = 6, lastGrowth = 9, anyGrowth = 11, merit = 12;

/// The faces: the award first, then others of the pool, each once while any is left, and then again at random.
Awards facesOf(const AwardTuple& won, const Awards& pool) {
    Awards faces{won};
    Awards unused = pool;
    while (faces.size() < cardCount && !unused.empty()) {
        const auto index = static_cast<std::size_t>(rng::between(0, static_cast<int>(unused.size()) - 1));
        faces.push_back(unused[index]);
        unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(index));
    }
    while (faces.size() < cardCount && !pool.empty()) faces.push_back(rng::pick(pool));
    return faces;
}

bool isPrinceGrowth(const AwardTuple& award) {
    return award.bigType == princeGrowth && award.attribute >= firstGrowth && award.attribute <= lastGrowth;
}

Group faceOf(Group parent, const AwardTuple& award) {
    if (award.bigType == princeGrowth && (isPrinceGrowth(award) || award.attribute == anyGrowth)) {
        return headMod::newGrowPointIcon(parent, {.award = award, .width = iconWidth, .touchDisabled = true});
    }
    if (award.bigType == princeGrowth && award.attribute == merit) {
        return headMod::newFeatsIcon(parent, award.count(),
                                     {.award = award, .width = iconWidth, .touchDisabled = true});
    }
    return goodsAwardMod::loadImg(parent, award, {.width = iconWidth, .height = 120});
}

class CardDraw : public View {
public:
    CardDraw(Group parent, DuelScene& scene, CardDrawOptions options)
        : View(parent), scene(scene), options(std::move(options)) {}

    void build();

private:
    struct Card {
        Image back;
        Group face;
        AwardTuple award;
        bool isTurned = false;
    };

    void onCardTapped(std::size_t index);
    void reveal(std::size_t chosen);
    void turn(std::size_t index);
    void pulse(std::size_t index);
    void showAwardLine();
    void openAll();
    void onMaskTapped();

    DuelScene& scene;
    CardDrawOptions options;
    std::vector<Card> cards;
    std::optional<std::size_t> chosenCard;
    Group box;
    Timer othersTimer;
    bool isFullyOpen = false;
    bool isLineShown = false;
};

void CardDraw::build() {
    uiMod::createMaskLayer(root, {.alpha = 0.01});
    musicMod::playMusic("crossFight", "bgm");
    if (options.isAfterFight) imgMod::newImage(root, "assets/unpack/bg/croprince_bg.jpg").at(screenMW(), screenMH());
    const auto congratulation = gameUiMod::createCongratulationView({.parent = root, .style = 2, .height = 500});
    congratulation->setMaskNotTouchable();
    // The two lines stand at the top of the band, the cards below them.
    uiMod::richText(congratulation->getView(),
                    {{.content = text::cat("恭喜圣上获得", options.comboWin, "连胜")},
                     {.yPadding = 10},
                     {.content = "请翻选以下任一牌子"}},
                    {.width = 640, .align = Align::center, .size = 28})
        .anchor(0.5, 0)
        .at(0, congratulation->band.top() + 60);
    box = congratulation;
    if (options.isAfterFight) box.moveBy(0, 60);
    const double top = screenMH() - 30 + (options.isAfterFight ? 60 : 0);
    for (std::size_t index = 0; index < cardCount; ++index) {
        const double x = screenMW() + (static_cast<double>(index % perRow) - 1) * cardStep;
        const double y = top + static_cast<double>(index / perRow) * rowStep;
        Card& card = cards.emplace_back();
        card.back = imgMod::newImage(root, "assets/unpack/box/base_new.png").at(x, y);
        uiMod::touchDelegate(card.back, guard([this, index] { onCardTapped(index); }));
    }
}

void CardDraw::onCardTapped(std::size_t index) {
    if (chosenCard) return;
    const Rect place = cards[index].back.boundsInParent();
    // The card takes no second tap while its claim is under way; a claim that ends unrevealed frees it again.
    const Shape cover = display::newRect(root, {place.x - hitMargin / 2, place.y - hitMargin / 2,
                                                place.width + hitMargin, place.height + hitMargin})
                            .setFillColor(Color::clear())
                            .swallowTouches();
    // After a fight a growth point of no named attribute is booked, and shown, as one of the four.
    AwardTuple& won = options.awardTable;
    if (options.isAfterFight && won.bigType == princeGrowth && won.attribute == anyGrowth) {
        won.attribute = rng::between(firstGrowth, lastGrowth);
    }
    scene.model().requreComboWinAward(
        won, options.ministerID,
        {.onSuccess = guard([this, index] { reveal(index); }), .onEnd = [cover] { cover.remove(); }});
}

void CardDraw::reveal(std::size_t chosen) {
    if (chosenCard) return;  // a second card's claim, sent before the first came back
    chosenCard = chosen;
    Awards faces = facesOf(options.awardTable, options.comboAwardInfo);
    musicMod::playMusic("common", "upgrade");
    display::newRect(root, {-50, -50, screenW() + 100, screenH() + 100})
        .setFillColor(Color::clear())
        .onTap(guard([this] { onMaskTapped(); }));

    std::vector<AwardTuple> decoys(faces.begin() + 1, faces.end());
    rng::shuffle(decoys);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        Card& card = cards[index];
        if (index == chosen) {
            card.award = options.awardTable;
        } else if (!decoys.empty()) {
            card.award = decoys.back();
            decoys.pop_back();
        } else {
            continue;  // an empty pool has no decoys: the card stays face down
        }
        // A growth point of no named attribute is shown, and named, as one of the four.
        if (card.award.bigType == princeGrowth && card.award.attribute == anyGrowth) {
            card.award.attribute = rng::between(firstGrowth, lastGrowth);
        }
        card.face = faceOf(root, card.award).at(card.back.position()).setXScale(0).setVisible(false);
    }
    turn(chosen);
    othersTimer = timer::after(root, othersAfter, [this] {
        for (std::size_t index = 0; index < cards.size(); ++index) turn(index);
        othersTimer = timer::after(root, openAfter, [this] { isFullyOpen = true; });
    });
}

void CardDraw::turn(std::size_t index) {
    Card& card = cards[index];
    if (card.isTurned || !card.face) return;
    card.isTurned = true;
    tween::to(card.back, {.time = turnTime, .xScale = 0, .tag = turnTag, .onComplete = [this, index] {
                              Card& turned = cards[index];
                              turned.back.remove();
                              turned.face.setVisible(true);
                              // The won face pulses once it stands at its full width: a pulse begun while it
                              // widens would swing it back to the edge it came from.
                              tween::to(turned.face,
                                        {.time = turnTime, .xScale = 1, .tag = turnTag, .onComplete = [this, index] {
                                             if (index == chosenCard) pulse(index);
                                         }});
                              if (index == chosenCard) showAwardLine();
                          }});
}

void CardDraw::pulse(std::size_t index) {
    tween::to(cards[index].face,
              // The won card pulses until the draw closes, as its design has it; the rest check knows.
              {.time = 800, .scale = 1.1, .reflect = true, .iterations = tween::endless, .tag = turnTag});
}

void CardDraw::showAwardLine() {
    if (isLineShown || !chosenCard) return;
    isLineShown = true;
    const AwardTuple& award = cards[*chosenCard].award;
    const Count count = award.count();
    Rich line = {{.content = goodsAwardMod::GetGoodsName(award)},
                 {.content = text::cat("+", count), .color = "newColor7"}};
    const Group bar = uiMod::createPromptBar(root, {.style = 4, .rich = line}).at(screenMW(), screenH() - EX_B() - 220);
    if (!options.isDouble || options.isAfterFight) return;
    const Image mark = imgMod::newImage(bar, "assets/unpack/text/award_double.png").setScale(1.5).at(180, 0);
    func::textZoomInZoomOut(mark, {.scaleValue = 2, .theTime = 300, .objScaleValue = 2});
    tween::to(mark, {.time = 2000, .dy = -250, .alpha = 0});
    timer::after(bar, 50, [bar, award, count] {
        Text doubled;
        for (const Object& child : bar.children()) {
            if (const Group words = child.as<Group>(); words && !doubled) doubled = uiMod::getRichTextByIndex(words, 2);
        }
        if (!doubled) return;
        doubled.setText(text::cat("+", count * 2));
        func::textZoomInZoomOut(doubled, {.scaleValue = 2, .theTime = 500, .objScaleValue = 1});
    });
}

void CardDraw::openAll() {
    othersTimer.cancel();
    if (!options.isAfterFight) Tweens(turnTag).cancel();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        Card& card = cards[index];
        if (!card.face) continue;
        const bool isTurning = options.isAfterFight && card.isTurned && card.back;
        if (isTurning) continue;  // after a fight, a turn already under way runs to its end
        card.isTurned = true;
        card.back.remove();
        card.face.setVisible(true).setXScale(1).setScale(1);
    }
    if (!options.isAfterFight && chosenCard) pulse(*chosenCard);
    showAwardLine();
    isFullyOpen = true;
}

void CardDraw::onMaskTapped() {
    if (!isFullyOpen) return openAll();
    if (!options.isAfterFight) musicMod::playMusic("princeFight", "bgm");
    const Fn<void()> closeListener = options.closeListener;
    root.remove();
    func::tryCall(closeListener);
}

}

void comboAwardView(DuelScene& scene, CardDrawOptions params) {
    const Group parent = params.group;
    makeView<CardDraw>(parent, scene, std::move(params))->build();
}

}

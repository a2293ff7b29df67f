/*
 * Plays a list of lines over a mask, one at a time. A tap on the mask calls advance(), which hands
 * the next line to show(); show() empties the page and builds the figure, paper, name, words and
 * answers anew. While a line has answers, awaitsAnswer turns taps on the mask away, and an answer
 * button calls advance() instead. After the last line the view closes itself and then calls
 * onClose.
 */
#include "host/kit/dialogMod.hpp"

#include "engine/core/dataModules.hpp"

#include "config/dialogCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/display/picture.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/heads/placement.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/minister.hpp"
#include "store/settings/harem.hpp"
#include "store/settings/minister.hpp"

namespace dialogMod {
namespace {

constexpr Size paperSize{710, 230};
/// The answers stand in a row along the foot of the paper, which grows to hold them: above the paper lies the screen
/// that the dialogue is told over, whose rows and buttons an answer there would cover.
constexpr double answerRow = 84, answerStep = 320, answerWidth = 300, answerAboveFoot = 50;

std::string nameOf(const Role& role) {
    switch (role.type) {
        case Speaker::npc: return dialogCfg::npcs().get(role.id).name;
        case Speaker::steward: return "内务总管";
        case Speaker::general: return "将军";
        case Speaker::matron: return "教习嬷嬷";
        case Speaker::consort:
        case Speaker::beauty: return gSetting::harem().get(role.id).name;
        case Speaker::minister: return gSetting::minister().get(role.id).name;
        case Speaker::prince: return gConfigure::crownPrince() ? gConfigure::crownPrince()->name : "皇太子";
        case Speaker::desertFigure: return role.name;
        case Speaker::emperor: break;
    }
    // The emperor is the player: he goes by the role's own name, or by "皇上" while that is empty.
    return roleRtUtils::getRoleName().empty() ? "皇上" : roleRtUtils::getRoleName();
}

/// Like every placement, that of the cast is tuned to real portraits.
Image newCastPortrait(Group parent, const std::string& path, const dialogCfg::Character& character) {
    const Image portrait = imgMod::newImage(parent, path);
    if (portrait.isStandIn()) return portrait;
    return portrait.setScale(character.xScale, character.yScale).at(character.x, character.y);
}

Group newFigure(Group parent, const Role& role) {
    if (role.type == Speaker::emperor)
        return headMod::createRoleHalfBody_role_half(parent, {.headMark = roleRtUtils::getRoleHeadMark()});
    if (role.type == Speaker::prince) return headMod::newCrownPrinceAvatar(parent, {.index = role.id, .scale = 0.6});
    if (role.type == Speaker::desertFigure) {
        const Group figure = display::newGroup(parent);
        // An id that the table lacks leaves the group empty, so the caller still gets a figure to
        // scale and move.
        const Json& entry = dataModule("config/desertViewEventConfig")[text::cat(role.id)];
        if (entry.isObject())
            imgMod::newImage(figure, entry["avatarPath"].string())
                .setScale(entry["scale"].number(1))
                .at(entry["offsetPos"][Count{0}].number(), entry["offsetPos"][Count{1}].number());
        return figure;
    }
    if (role.type == Speaker::steward || role.type == Speaker::matron) {
        const Group figure = display::newGroup(parent);
        const auto name = role.type == Speaker::steward ? "steward" : "matron";
        imgMod::newImage(figure, text::cat("assets/unpack/avatar/guide/", name, ".png"));
        return figure;
    }
    if (role.type == Speaker::beauty || role.type == Speaker::consort) {
        const Group figure = display::newGroup(parent);
        const std::string path = text::cat("assets/unpack/avatar/beauty_half/", role.id, ".png");
        headMod::applyPlacement(newCastPortrait(figure, path, dialogCfg::beautyCfg().get(role.id)),
                                placements::beautyHalf(role.id));
        return figure;
    }
    const dialogCfg::Character* npc = role.type == Speaker::npc ? dialogCfg::npcs().find(role.id) : nullptr;
    // A cast entry with an empty path is a speaker without a picture, and gives an empty group.
    // One whose picture file is missing falls through to the minister portrait below, as ministers
    // and generals do.
    if (npc && (npc->path.empty() || display::hasPictureFile(npc->path))) {
        const Group figure = display::newGroup(parent);
        if (!npc->path.empty()) newCastPortrait(figure, npc->path, *npc);
        return figure;
    }
    return headMod::newMinisterHalfWithName(
        parent, {.ministerId = role.id, .isNPC = role.type == Speaker::npc, .isShowName = false});
}

}

DialogView::DialogView(Group parent, DialogOptions given) : View(parent), options(std::move(given)) {
    uiMod::createMaskLayer(root, {options.alpha, [this] {
                                      if (!awaitsAnswer) advance();
                                  }});
    page = display::newGroup(root);
    // Even an empty dialogue has to call onClose. The wait puts that off, so that the view is not
    // removed while its constructor still runs.
    if (options.dialog.empty())
        tween::wait(root, 0, [this] { advance(); });
    else
        advance();
}

void DialogView::advance() {
    if (nextLine < options.dialog.size()) return show(options.dialog[nextLine++]);
    // The view goes first, so that whatever onClose opens does not share the screen with it.
    close();
    func::tryCall(options.onClose);
}

void DialogView::show(const Line& line) {
    page.removeChildren();
    // With answers the paper is 230 + 84 = 314 high. Its centre moves up by 42, so the foot stays
    // where it was, and the words keep 314 - 64 - 84 = 166 of height, the same as 230 - 64 without
    // answers.
    const double answersHeight = line.options.empty() ? 0 : answerRow;
    const Size size{paperSize.width, paperSize.height + answersHeight};
    const Rect paper = Rect::around({screenMW(), screenH() - EX_B() - 40 - size.height / 2}, size);
    const double side = line.role.dir == 2 ? 1 : -1;
    if (options.isFigureShown) {
        const Object figure = newFigure(page, line.role).setScale(1.15).at(screenMW() + side * 170, paper.top() - 200);
        // The figure starts 40 further out on its own side and slides in towards the middle.
        tween::from(figure, {.time = 160, .x = figure.x() + side * 40});
    }

    imgMod::newKitImage(page, "paper", size).at(paper.center());
    const Point namePlace{screenMW() + side * 210, paper.top()};
    imgMod::newKitImage(page, "plaque").setSize(220, 54).at(namePlace);
    // Long names shrink to 180 by 50, and so stay within the plaque of 220 by 54.
    uiMod::shrinkToFit(uiMod::strokeText(page, {nameOf(line.role), 28, "newColor2"}).at(namePlace), {180, 50});
    const Rich said = line.rich.empty() ? Rich{{line.text, 28, "ink"}} : line.rich;
    const Group words =
        uiMod::richText(page, said, {.width = paper.width - 72, .size = 28, .color = "ink", .lineSpacing = 8});
    uiMod::shrinkToFit(words.anchor(0, 0).at(paper.left() + 36, paper.top() + 44),
                       {paper.width, paper.height - 64 - answersHeight});

    awaitsAnswer = !line.options.empty();
    // Starts one step before the first button, because the loop adds a step before it places one.
    // Two answers start from 480 left of the middle and land 160 to either side of it; a single
    // one starts from 320 and lands on the middle.
    double x = screenMW() - answerStep * static_cast<double>(line.options.size() + 1) / 2;
    for (int answer = 1; const std::string& caption : line.options) {
        myWidget::newButton(page, {.label = {caption},
                                   .width = answerWidth,
                                   .onRelease =
                                       [this, answer, onAnswer = line.onAnswer] {
                                           // The answer is told before advance(), whose show()
                                           // removes this button with the rest of the page. The
                                           // number is captured by value, since the loop goes on
                                           // counting.
                                           func::tryCall(onAnswer, answer);
                                           advance();
                                       }})
            .at(x += answerStep, paper.bottom() - answerAboveFoot);
        ++answer;
    }
    // Only a line that a tap can pass gets the bouncing arrow.
    if (awaitsAnswer) return;
    const Image arrow = imgMod::newKitImage(page, "arrow").setRotation(180).at(paper.right() - 40, paper.bottom() - 36);
    tween::to(arrow, {.time = 400, .dy = 8, .reflect = true, .iterations = tween::endless});
}

Widget<DialogView> createDialogView_new(const DialogOptions& options) {
    return makeView<DialogView>(display::parentOr(options.parent, mainGroup()), options);
}

}

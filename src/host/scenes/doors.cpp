#include "host/scenes/doors.hpp"

#include "config/gEnum/redDot.hpp"
#include "engine/core/text.hpp"
#include "host/kit/popupMod.hpp"
#include "host/scenes/accountDoors.hpp"
#include "host/scenes/avatarHost.hpp"
#include "host/scenes/chatDoors.hpp"
#include "host/scenes/saleBox.hpp"
#include "host/scenes/showcaseBox.hpp"
#include "host/scenes/studioBox.hpp"
#include "host/scenes/territoryDoors.hpp"
#include "launch/launcher.hpp"
#include "launch/screen.hpp"
#include "layer/combineTreasure.hpp"
#include "layer/model.hpp"
#include "layer/probabilityLayer.hpp"
#include "layer/roleInfoLayer.hpp"
#include "layer/unionFirstGiftBox.hpp"
#include "layer/useSilverFoodAndSoldier.hpp"
#include "lib/func/ministerInfoView.hpp"
#include "lib/func/playerMessage.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "lib/func/sceneGroup.hpp"
#include "modules/chat/channels.hpp"
#include "modules/festival/entrance.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/navigation/accountRules.hpp"
#include "modules/navigation/activityWindows.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/chat.hpp"
#include "modules/navigation/params/commonStore.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "modules/navigation/params/diligence.hpp"
#include "modules/navigation/redDots.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/activityPreview/view.hpp"
#include "scenes/almanac/view.hpp"
#include "scenes/catastrophe/backServer/view.hpp"
#include "scenes/catastrophe/vote.hpp"
#include "scenes/commonDungeon/controller.hpp"
#include "scenes/croPrinceFight/scene.hpp"
#include "store/contests.hpp"
#include "store/immortals.hpp"
#include "store/settings/court.hpp"
#include "store/switches.hpp"

namespace mainCity {
namespace {

using enum Scene;

// Whom and what the shared pop-ups show.
constexpr int friendRoleId = 30002, firstMinisterId = 1, challengeLetterId = 82;
constexpr int lanternFestivalId = 1, flowerFestivalId = 2;

/// A door whose check or screen reads the windows of the timed activities opens, after a round's turn, once they have
/// been read again.
Fn<void()> onTheWindowsOfToday(Fn<void()> open) {
    return [open] {
        if (!logicMod::waitsForCurrentWindows(open)) open();
    };
}

void openLikeCollecting() {
    if (logicMod::isOpenCollectLaud()) {
        convertMod::gotoScene(SCENE_COLLECT_LAUD);
    } else {
        func::prompt("活动未开启");
    }
}

/// Left without an opener, the levy closes to the throne room; from here it comes back to the city.
void openLevy() {
    convertMod::gotoScene(SCENE_DILIGENCE, DiligenceParams{[] { convertMod::gotoScene(SCENE_MAIN_CITY); }});
}

/// The box is on offer only to one who has never joined a union; anyone else is told why nothing opens.
void openUnionFirstGift() {
    if (!commonLayer::unionFirstGiftBox(mainPopupGroup())) func::prompt("圣上已入过联盟，入盟礼包不可再领");
}

/// The East Palace is the app's; the duel that it opens is the client's own.
void openDuel() {
    if (!globalFunction::getCrownPrince()) {
        func::prompt("圣上尚未册立太子，无人可遣出使！");
        return;
    }
    convertMod::gotoScene(SCENE_EAST, {}, [](Scene, SceneParams&) {
        return convertMod::Verdict{true, std::string(croPrinceFight::scenePath)};
    });
}

void openCalendar() {
    activityPreviewView::loaded({.onSuccess = func::whileOnThisScreen(
                                     [] { activityPreviewView::createActivityPreviewPopup(mainPopupGroup()); })});
}

/// The Silk Road's layout editor opens in the place of the Silk Road, and leaves for it.
void openSilkRoadEditor() {
    convertMod::gotoScene(SCENE_NINEYEARSACTIVITY, {}, [](Scene, SceneParams&) {
        return convertMod::Verdict{true, "scenes.9YearSilkroad.tool.scene"};
    });
}

/// A gift page that holds the almanac: the sheet cannot be tapped away, only the page's own button closes it.
void openAlmanacPage() {
    const Group page = display::newGroup(mainPopupGroup());
    almanacView::create(page, true);
    myWidget::newButton(page,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [page] { page.remove(); }})
        .at(screenW() - 60, EX_T() + 60);
}

/// The season hall stands behind "xuanyuanSeason10_1", and the layout of either hall behind "xuanyuan2025", both of
/// which the stand-in leaves off: these doors go to the halls' scene id with the two switches set for that one
/// navigation, so that the hall opens in the layout that they name, and put them back at once, so that the scene id
/// keeps opening what the server's switches say.
void openAnnualHall(bool isSeasonHall, int layout) {
    auto& switches = gConfigure::activityKg();
    const auto keep = [&switches](const std::string& key) {
        const auto found = switches.find(key);
        return found == switches.end() ? std::optional<int>{} : std::optional<int>{found->second};
    };
    const std::optional<int> route = keep("xuanyuanSeason10_1"), look = keep("xuanyuan2025");
    switches["xuanyuanSeason10_1"] = isSeasonHall ? 1 : 0;
    switches["xuanyuan2025"] = layout;
    // The hall reads its layout when it is made, which is within this call.
    convertMod::gotoScene(ANNUAL_TOP_COMPETITION);
    const auto restore = [&switches](const std::string& key, const std::optional<int>& value) {
        if (value) {
            switches[key] = *value;
        } else {
            switches.erase(key);
        }
    };
    restore("xuanyuanSeason10_1", route);
    restore("xuanyuan2025", look);
}

/// As the activity calendar does: the sign-up screen until the player has gone onto the battlefield, then the hub.
void openExpedition() {
    const bool isSignedUp = gConfigure::crossBattle().isEnter != 0;
    const std::string path = isSignedUp ? crossBattleHubPath : crossBattleSignUpPath;
    if (!sceneManager::isRegistered(path)) return;
    sceneManager::gotoScene(
        path, {.params = isSignedUp ? SceneParams(CrossBattleHubParams{.isEnterAni = true}) : SceneParams()});
}

/// The first tab holds nothing but screens that can be played.
std::vector<Door> festivities() {
    return {
        {"征收", "silver", openLevy},
        {"风云棋局", "dice", to(SCENE_CHESS)},
        {"集字", "scroll", to(SCENE_COLLECTWORD)},
        {"周年集赞", "heart", onTheWindowsOfToday(openLikeCollecting)},
        {"元宵灯会", "lantern", onTheWindowsOfToday([] { commonActivity::open(lanternFestivalId); })},
        {"花朝春宴", "flower", onTheWindowsOfToday([] { commonActivity::open(flowerFestivalId); })},
        {"全服冲榜", "rank", to(SCENE_WHOLERUN)},
        {"据点战报", "swords", replayBossFight},
        {"活动商店", "shop", [] { convertMod::showOverlay(OVERLAY_COMMON_STORE, CommonStoreParams{.storeType = 1}); }},
        {"钻石充值", "gem", [] { func::gotoRecharScene(); }},
        {showcaseBox::title, "chest", showcaseBox::open},
        {"舆图编绘", "edit", openMapTool},
        {"宴会", "cup", to(SCENE_BANQUET)},
        {"丝绸之路", "coin", to(SCENE_NINEYEARSACTIVITY)},
        {"丝路编绘", "edit", openSilkRoadEditor},
        {"活动预览", "book", openCalendar,
         [](Group card, Fn<void()> open) -> Object {
             // Its caption, under the medal, is written at 22: the button grows to read at the size of the other
             // doors' captions, and stands lower than their emblems, so that its caption falls on their line.
             constexpr double scale = 26.0 / 22, lowered = 5;
             const Group holder = display::newGroup(card);
             activityPreviewView::createActivityPreviewBtn(holder, {.onRelease = std::move(open)})
                 .setScale(scale)
                 .at(0, lowered);
             return holder;
         }},
        {"每日黄历", "scroll", [] { almanacView::create(mainPopupGroup()); }},
        {"黄历礼页", "packet", openAlmanacPage},
        {"太子出使", "swords", openDuel},
        {"福利大厅", "packet", to(SCENE_WELFARE)},
        {"仙境寻宝", "open", to(SCENE_FAIRYLAND)},
        {"玩家宴会", "lantern", to(SCENE_PLAYERFEAST)},
        {"贵族特权", "ingot", to(SCENE_RECHARGE_OLD)},
        {"年度巅峰", "cup", to(ANNUAL_TOP_COMPETITION)},
        {"巅峰四季", "cup", [] { openAnnualHall(false, 1); }},
        {"九鼎争霸", "tripod", to(SCENE_NEW_CHAMPION_CHINA)},
        {"龙舟竞渡", "boat", to(SCENE_DRANGONBOATNEW)},
        {"龙舟旧赛", "boat", to(OVERLAY_DRANGONBOAT)},
        {"天地浩劫", "flame", to(SCENE_CATASTROPHE)},
        {"重返九州", "refresh", catastrophe::backServer::load},
        {"合服投票", "scroll", [] { catastrophe::openVoteBox(mainPopupGroup()); }},
        {"神器", "egg", to(SCENE_ARTIFACTS)},
        {"战令", "flag", to(SCENE_BATTLE_PASS)},
        {"双人鉴宝", "chest", to(SCENE_DOUBLEAPPRAISAL)},
        {"龙脉探宝", "gem", to(SCENE_DRAGONVEINLOCAL)},
        {"组队龙脉", "lantern", to(SCENE_DRAGONVEINTEAM)},
        {"跨服远征", "flag", onTheWindowsOfToday(openExpedition)},
        {"大漠远征", "helmet", to(SCENE_DESERT_DUNGEON)},
        {"联盟副本", "swords", [] { commonDungeon::gotoDungeon(commonDungeon::unionDungeonType); }},
        {"联盟校场", "swords", to(SCENE_CROSSSERVICE_UNION_DRILLGROUND)},
        {"年度赛季", "cup", [] { openAnnualHall(true, 1); }},
        {"年度帝星", "cup", [] { openAnnualHall(true, 0); }},
        {"化身挑战", "swords", [] { avatarHost::open("sprint.EnterRank", "逐鹿冲榜"); }},
        {"化身守卫", "helmet", [] { avatarHost::open("sprint.EnterBeautyRank", "佳人冲榜"); }},
    };
}

/// The immortals' hall itself is the app's; this shows what the client knows of the two stars once they are loaded.
/// The stars reach the store whenever the reply comes; the box opens only while the screen that asked is there.
void showImmortals() {
    dataNetMod::getImmortal(func::whileOnThisScreen([] {
        std::string lines;
        for (const auto& [id, star] : gConfigure::immortal().stars) {
            const std::string state = star.alreadyBuy == 1 ? text::cat(star.lv, "级") : std::string("未供奉");
            lines += text::cat(lines.empty() ? "" : "\n", gSetting::immortal().get(id).name, "：", state);
        }
        lines += "\n\n仙宫殿门未启，此处只列出二星供奉之况。";
        popupMod::createPromptBox(
            {.label = {"仙  宫"}, .container = {.text = lines}, .buttonType = popupMod::Buttons::confirm});
    }));
}

std::vector<Door> court() {
    return {
        {"东宫", "hall", to(SCENE_EAST)},
        {"上书房", "book", to(SCENE_PRINCE)},
        {"龙凤殿", "heart", to(SCENE_MARRIAGE)},
        {"珍宝阁", "chest", to(SCENE_TREASURE)},
        {"养心殿", "hall", to(SCENE_MINISTERPK)},
        {"联盟", "flag", to(SCENE_UNION)},
        {"家族", "person", to(SCENE_FAMILY)},
        {"商城", "shop", to(SCENE_SHOP)},
        {"凌烟阁", "hall", to(SCENE_WORLDMINISTER)},
        {"巡游天下", "boat", to(SCENE_VISITWORLD)},
        {"仙宫", "gem", showImmortals},
        {"珍宝特卖", "ingot", saleBox::open},
    };
}

void talkToFriend() {
    convertMod::showOverlay(OVERLAY_CHAT,
                            ChatParams{.schemeType = chatModel::friendScheme, .sNick = "武德大帝", .friendId = 30001});
}

void talkOverTea() {
    constexpr int gardenScheme = 15;
    convertMod::showOverlay(OVERLAY_CHAT, ChatParams{.schemeType = gardenScheme, .heightStyle = ChatHeight::half});
}

/// The sender menu's shield button blocks the friend, as the player card's does.
void shieldFriend(const Json& userId, const std::string& userName, int userVip) {
    layerModel::actionAddShieldUser(
        {.areaId = 1, .shieldUserId = userId, .userName = userName, .userVip = userVip, .onSuccess = [] {
             func::prompt("屏蔽成功!");
         }});
}

void visitFriend() {
    logicMod::goVisit({.isVisit = true, .name = "武德大帝", .userId = 30001, .areaId = 1, .parent = mainPopupGroup()});
}

/// The account, the shared pop-ups and the developers' tools.
std::vector<Door> household() {
    return {
        {"切换账号", "refresh", [] { convertMod::gotoLoginScene(); }},
        {"重启游戏", "refresh", launcher::restart},
        {"友邦私聊", "chat", talkToFriend},
        {"茶会闲谈", "cup", talkOverTea},
        {"宴会请帖", "cup", shareFeast},
        {"皇嗣招亲", "heart", sharePrince},
        {"传话条", "scroll", showChatBars},
        {"宫中邸报", "scroll", [] { logicMod::request_redDot({.t_redDot = {gEnum::RedDot_New::AUCTION}}); }},
        {"画苑", "scroll", studioBox::open},
        {"友邦名帖", "person",
         [] { commonLayer::createRoleInfoLayerNew({.roleId = friendRoleId, .isCanVisit = true}); }},
        {"友邦国情", "scroll", [] { func::btnMessage({friendRoleId}); }},
        {"友邦往来", "heart",
         [] {
             func::showBtnPrompt({.group = mainPopupGroup(),
                                  .userID = friendRoleId,
                                  .userName = "凤仪女皇",
                                  .userVip = 8,
                                  .shieldListener = shieldFriend});
         }},
        {"拜访京城", "hall", visitFriend},
        {"大臣资质", "book", [] { func::ministerInfoViewNew({firstMinisterId}); }},
        {"大臣概览", "person", [] { func::ministerSimpleInfoViewNew({firstMinisterId}); }},
        {"大臣名册", "scroll", [] { func::ministerSimpleInfoView({firstMinisterId}); }},
        {"兑换银票", "silver", [] { commonLayer::useSilverFoodAndSoldier({}); }},
        {"道具合成", "chest", [] { commonLayer::onCombineTreasure({challengeLetterId}); }},
        {"概率公示", "dice", [] { commonLayer::createProbabilityLayer({.request = {.cmd = "Treasure"}}); }},
        {"入盟礼包", "packet", openUnionFirstGift},
        {"主线任务", "scroll", to(SCENE_MAIN_TASK)},
    };
}

}

std::vector<Quarter> quarters() {
    return {{"盛典", festivities()}, {"内务", household()}, {"账号", accountDoors()}, {"宫廷", court()}};
}

Fn<void()> to(Scene id) {
    if (convertMod::findRow(convertMod::tOverlays(), id)) return [id] { convertMod::showOverlay(id); };
    return [id] { convertMod::gotoScene(id); };
}

}

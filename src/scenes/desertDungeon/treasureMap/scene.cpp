/*
 * Runs the lobby between its model and its view: it passes the view's wishes to the model as
 * requests and shows the results. A poll, started at the first showing, drives the rest. Its
 * answers redraw the team, or stop the poll and either open a notice or enter the game. Starting
 * the game therefore only sends the request; the move to the team game follows when the poll
 * reports the started state.
 */
#include "scenes/desertDungeon/treasureMap/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "scenes/desertDungeon/main/model.hpp"

namespace desertDungeon::treasureMap {
void LobbyScene::create() {
    const Json& fields = hostFields(params());
    model->init(fields);
    lobbyView = makeView<LobbyView>(view(), this);
    lobbyView->load(model->teamData);
    // Has to follow load, which creates the captain's start button that this call may grey.
    lobbyView->updatePowerTip(model->teamData.averagePower, model->teamData.needPower);
}

void LobbyScene::willShow() {
    // The scene can be shown more than once, and the flag keeps a later showing from starting the
    // poll again.
    if (isShown) return;
    isShown = true;
    startUpdate();
}

void LobbyScene::destroy() {
    // Stops the poll before the base class takes the scene down, so that no further turn reaches
    // for the view.
    stopUpdate();
    SceneBase::destroy();
}

void LobbyScene::startUpdate() {
    isUpdating.start(view(), [this] { updateTreasureMap(); });
}

void LobbyScene::stopUpdate() { isUpdating.stop(); }

void LobbyScene::updateTreasureMap() {
    // A refusal or no answer asks again.
    model->request_updateTreasureMap(
        isUpdating.turn<int>([this](int state) { return handleState(state); }, [] { return Poll::again; }));
}

Poll::Next LobbyScene::handleState(int state) {
    // The two final states are handled before the list is drawn, so a dissolved or started team
    // leaves the slots as they last stood.
    if (state == dissolved) {
        createDismissedTeamView();
        return Poll::rest;
    }
    if (state == started) {
        enterGame();
        return Poll::rest;
    }
    const TeamData& team = model->teamData;
    lobbyView->updateTeamList(team.teamList);
    // One who is no longer in the team stops the poll, and it asks no more.
    if (std::ranges::none_of(team.teamList, &LobbyMember::isSelf)) createMoveOutedTeamView();
    lobbyView->updatePowerTip(team.averagePower, team.needPower);
    return Poll::again;
}

void LobbyScene::createMoveOutedTeamView() {
    stopUpdate();
    lobbyView->createNoticeView("您已被请出队伍");
}

void LobbyScene::createDismissedTeamView() {
    stopUpdate();
    lobbyView->createNoticeView("队伍已解散");
}

void LobbyScene::enterGame() {
    stopUpdate();
    // The data arrives as const, so it is copied before the extra field is added and the copy is
    // moved into the scene's parameters.
    model->request_enterTreasureMap({guard([](const Json& gameData) {
        Json game = gameData;
        game.set("isShowAutoLoot", true);
        sceneManager::gotoScene(desertTeamGamePath, {.params = HostParams{std::move(game)}});
    })});
}

void LobbyScene::goBack() { convertMod::gotoScene(Scene::SCENE_DESERT_DUNGEON); }

void LobbyScene::moveOutTeam(int index) {
    // The model has already removed the member when this runs, so the slot empties without waiting
    // for the next poll.
    model->request_moveOutTeam(index, {guard([this] { lobbyView->updateTeamList(model->teamData.teamList); })});
}

void LobbyScene::exitTeam() {
    // Two steps are nested here: the outer callback runs when the player confirms, the inner one
    // when the server has accepted the exit. A refused exit leaves the player in the lobby.
    lobbyView->createExitView(model->teamData.isCaptain,
                              guard([this] { model->request_exitTeam({guard([this] { goBack(); })}); }));
}

void LobbyScene::startGame() {
    const TeamData& team = model->teamData;
    // An average equal to the need is enough: 100 against 100 starts, 99 only prompts and sends
    // nothing.
    if (team.averagePower < team.needPower) return void(func::prompt("队伍平均战力未满足进入副本需求"));
    model->request_startGame({guard([this] { lobbyView->createWaitEnterGameView(); })});
}

void LobbyScene::enterInviteFriendList() {
    model->request_enterInviteFriendList({guard([this](const FriendData& data, UnixStamp cooldownEnd) {
        lobbyView->createInvitationListView(data, cooldownEnd);
    })});
}

void LobbyScene::inviteFriend(const Json& userId, int friendType, Fn<void()> funcCallBack) {
    model->request_inviteFriend(userId, friendType, {guard(std::move(funcCallBack))});
}

void LobbyScene::inviteUnion(Fn<void(UnixStamp cooldownEnd)> funcCallBack) {
    model->request_inviteUnion({guard(std::move(funcCallBack))});
}

}

// The one road by which a command reaches a game server and its reply comes back.
#pragma once

#include "net/netParams.hpp"

/// {`cmd`, ...fields}.
Json command(std::string_view cmd, Json fields = {});
/// {`cmd`, `UserGuid` of the player's role, ...fields}.
Json roleCommand(std::string_view cmd, Json fields = {});

namespace dataNetMod {

/// Any command; its name picks the server.
void callFunc(NetParams params);
/// A command of the current game server: the usual case.
void callNewServer(NetParams params);
/// Sends "Old.Enter" again and stores of its reply only the windows of the timed activities, as the login did: the
/// rest of the login's state (the tutorial, the chat's cool-downs, the progress) has moved on in the session since.
void readActivityWindows(NetParams params);
/// Sends "Old.BeforeEnter" again and hands on its reply with nothing of it mapped: its `newConfigVersion` tells which
/// configurations have changed since the login, the role having moved on in the session.
void readConfigurationVersions(NetParams params);
/// Repeats a command under one mask for as long as `onRepeat` asks for it and `limitTime` allows.
void callLoopServer(NetParams params);

void syncStrengthUser();
/// Takes `noLoading`, `noShowErr` and `funcCallBack` from the record.
void syncOrder(NetParams params = {});
/// The shared blocks of the reply refresh the minister records.
void requireGetNewMninisterInfo(Fn<void(const Json& reply)> funcCallBack);
/// Calls back once the two immortals are in the store; only the first success of a login needs the server.
void getImmortal(Fn<void()> listener);
/// Goes on whatever the outcome.
void syncData(std::string_view syncDataCmd, Fn<void()> onSuccess);

/// A mask that blocks the screen; its spinner shows only when the wait gets long.
void createLoadingView(int nLoadingType = 0, bool isHideCircle = false);
void createLoadingTipView(const NetParams::TipCfg& tip);
void closeLoadingView();
bool isLoadingViewShown();
/// Whether an error pop-up waits for the player to read it.
bool isErrorViewShown();

}

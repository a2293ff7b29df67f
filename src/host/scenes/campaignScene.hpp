// A stand-in for the campaign, which only the tutorial enters: a map with two battle points, and their battlefields.
#pragma once

#include "engine/core/json.hpp"
#include "engine/display/image.hpp"
#include "engine/scene/sceneBase.hpp"

class CampaignScene : public SceneBase {
public:
    void create() override;

private:
    void enter();
    void drawMap();
    void addPoint(int point);
    void visit(int point);
    void drawBattlefield(int point);
    void sendFight(Fn<bool(const Json& body)> onBody);
    void fight();
    void strike(int point);
    void claimScriptedVictory();

    Group map;
    Group battlefield;
    /// Of the battlefield shown: the minister who attacks and the stronghold's defender.
    Image attacker, defender;
    /// From the tap on the fight button until the battlefield shows what the fight took.
    bool isFighting = false;
};

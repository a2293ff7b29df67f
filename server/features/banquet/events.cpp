// A feast's events: its question, disturbances, cheers, the union's prayer and the mini game.
#include "server/features/banquet/banquet.hpp"

namespace server::banquet {
namespace {

/// A feast event's price is gold when its id is that of gold, and diamonds whatever else it names.
Json eventPrice(const Json& costItem) {
    // An item row keeps its id in slot 1 and its amount in slot 3. gold(0) is built only to read
    // gold's id from that same slot, so a gold row with 50 in slot 3 becomes gold(50) and any
    // other row with 50 becomes diamonds(50).
    const Count num = costItem[3].count();
    return costItem[1] == gold(0)[1] ? gold(num) : diamonds(num);
}

// Sends the question with a mark that tells whether the asker has answered it. The right answer is
// left out of the reply; timeEventAnswer alone compares against it.
Json enterTimeEvent(Call& call) {
    std::string refusal;
    const Json* banquet = feastOfHis(call, refusal);
    if (!banquet) return refuse(refusal);
    // The end moment itself already counts as over, and timeEventAnswer uses the same test, so a
    // question that can be opened can be answered until the same second.
    if ((*banquet)["timeRefreshEndOn"].count() <= call.world.now()) return refuse("题目已结束");
    const Json& question = design()["timeEvent"];
    Json answers = Json::array();
    // Answer ids start at 1 while the design's list starts at 0: the third text, at index 2, goes
    // out as answerId 3.
    for (Count index = 0; index < static_cast<Count>(question["answers"].size()); ++index)
        answers.push({{"answerId", index + 1}, {"answerText", question["answers"][index]}});
    return ok({{"timeEventInfo",
                {{"eventId", question["eventId"]},
                 {"imgPath", question["imgPath"]},
                 {"isMark", findIn((*banquet)["answered"], "id", myId(call)) != nullptr},
                 {"questionText", question["questionText"]},
                 {"answerList", answers}}}});
}

// Takes one answer per player and banquet, kept in the banquet's "answered" list. A right one adds
// heat, a notice and the rewards; a wrong one returns zero heat and an empty reward list.
Json timeEventAnswer(Call& call) {
    std::string refusal;
    Json* banquet = feastOfHis(call, refusal);
    if (!banquet) return refuse(refusal);
    if ((*banquet)["timeRefreshEndOn"].count() <= call.world.now()) return refuse("题目已结束");
    if (findIn((*banquet)["answered"], "id", myId(call))) return refuse("圣上已答过此题");
    const Json& question = design()["timeEvent"];
    const std::optional<Count> answerId = wholeWithin(call["answerId"], 0);
    if (!answerId) return refuse(wrongFigure);
    // The answer is noted before it is judged, so a wrong one uses up the only try as well. An
    // answerId that is no valid figure was refused above and leaves the try open.
    banquet->edit("answered").push({{"id", myId(call)}});
    const bool isRight = *answerId == question["rightAnswer"].count();
    const Count heat = isRight ? question["addPopularity"].count() : 0;
    banquet->set("curPopularity", (*banquet)["curPopularity"].count() + heat);
    if (isRight) addNotice(*banquet, {{"noticeType", 5}, {"name", guestCard(call)["name"]}, {"popularity", heat}});
    return ok({{"state", isRight ? solved : wrong},
               {"addPopularity", heat},
               {"rewards", isRight ? grant(call, question["rewards"]) : Json::array()}});
}

// Starts a paid disturbance at a feast where the sender is a guest but not a master. It stays in
// the banquet's list, under an id that handleDisturbEvent later looks up.
Json choiceDisturbEvent(Call& call) {
    std::string refusal;
    Json* banquet = feastOfHis(call, refusal);
    if (!banquet) return refuse(refusal);
    if (isMaster(call, *banquet)) return refuse("不能捣乱自己的宴会");
    const std::optional<Count> type = wholeWithin(call["type"]);
    const Json* cfg = type ? findIn(design()["eventCfgList"]["disturbEventCfg"], "type", *type) : nullptr;
    if (!cfg) return refuse("事件不存在");
    // Payment is the last check, so no refusal can follow a charge; the banquet is changed only
    // after it.
    if (!pay(call, eventPrice((*cfg)["costItem"]))) return refuse("圣上元宝不足");
    Json& list = banquet->edit("disturbEventList");
    // The loop gives one more than the highest id still in the list, and the number of notices is
    // added on top. With ids 4 and 7 present and 5 notices, the new id is 8 + 5 = 13. The result
    // is therefore above every listed id, which matters because handling erases by id.
    Count nextId = 1;
    for (const Json& disturb : list) nextId = std::max(nextId, disturb["disturbId"].count() + 1);
    const Count endOn = call.world.now() + design()["disturbSeconds"].count();
    list.push({{"disturbId", nextId + static_cast<Count>((*banquet)["notices"].size())},
               {"type", *type},
               {"roleId", myId(call)},
               {"name", guestCard(call)["name"]},
               {"headMark", guestCard(call)["headMark"]},
               {"disturbEndOn", endOn}});
    addNotice(*banquet, {{"noticeType", 3}, {"subId", *type}, {"name", guestCard(call)["name"]}});
    return ok({{"disturbEndOn", endOn}, {"activeDownNum", design()["activeDownNum"]}});
}

// Ends another's disturbance for a price, then gives the feast heat and the handler gold. Anyone
// at the feast except the one who started it may do so.
Json handleDisturbEvent(Call& call) {
    std::string refusal;
    Json* banquet = feastOfHis(call, refusal);
    if (!banquet) return refuse(refusal);
    const std::optional<Count> disturbId = wholeWithin(call["disturbId"]);
    const Json* disturb = disturbId ? findIn((*banquet)["disturbEventList"], "disturbId", *disturbId) : nullptr;
    if (!disturb) return refuse("事件已结束");
    // Without this, a guest could start a disturbance and collect the reward for ending it
    // himself.
    if ((*disturb)["roleId"].string() == myId(call)) return refuse("不能处理自己的捣乱");
    const Json* cfg = findIn(design()["eventCfgList"]["disturbEventCfg"], "type", (*disturb)["type"]);
    // A disturbance whose type the design no longer lists has no price, and is handled free of
    // charge instead of staying stuck.
    if (cfg && !pay(call, eventPrice((*cfg)["handleCostItem"]))) return refuse("圣上元宝不足");
    // The type is copied because disturb points into the list that the next step erases from;
    // after that the pointer must not be used. The notice below needs the type.
    const Json type = (*disturb)["type"];
    std::erase_if(banquet->edit("disturbEventList").editItems(),
                  [&](const Json& row) { return row["disturbId"].count() == *disturbId; });
    // This heat and the 10 gold below are fixed here, while the price comes from the design.
    const Count heat = 50;
    banquet->set("curPopularity", (*banquet)["curPopularity"].count() + heat);
    addNotice(*banquet, {{"noticeType", 6}, {"subId", type}, {"name", guestCard(call)["name"]}, {"popularity", heat}});
    return ok({{"state", handled}, {"addPopularity", heat}, {"rewards", grant(call, {gold(10)})}});
}

// Pays for a cheer, raises the banquet's counter for its type, logs it and adds heat. The log
// feeds both the sender's own count here and the support list that Banquet.Update sends.
Json supportEvent(Call& call) {
    std::string refusal;
    Json* banquet = feastOfHis(call, refusal);
    if (!banquet) return refuse(refusal);
    const Json* cfg = findIn(design()["supportCfgList"], "type", call["type"]);
    if (!cfg) return refuse("助威不存在");
    if (!pay(call, eventPrice((*cfg)["costItem"]))) return refuse("圣上元宝不足");
    const std::string type = call["type"].string();
    Json& counts = banquet->edit("supportEventAniNums");
    // This counter covers everyone's cheers of the type at this banquet; mine below covers only
    // the sender's.
    counts.set(type, counts[type].count() + 1);
    // Counting starts at 1 for the cheer being made, which is not in the log yet. With two earlier
    // logs of his of the same type, num becomes 3. The loop must therefore run before the push.
    Count mine = 1;
    for (const Json& log : (*banquet)["logs"])
        if (log["roleId"].string() == myId(call) && log["type"].string() == type) ++mine;
    banquet->edit("logs").push({{"id", static_cast<Count>((*banquet)["logs"].size()) + 1},
                                {"name", guestCard(call)["name"]},
                                {"roleId", myId(call)},
                                {"headId", guestCard(call)["headId"]},
                                {"headWearId", 0},
                                {"type", call["type"]},
                                {"num", mine},
                                {"time", call.world.now()}});
    const Count heat = design()["supportPopularity"].count();
    banquet->set("curPopularity", (*banquet)["curPopularity"].count() + heat);
    addNotice(*banquet, {{"noticeType", 4},
                         {"subId", call["type"]},
                         {"count", mine},
                         {"name", guestCard(call)["name"]},
                         {"popularity", heat}});
    return ok({{"addPopularity", heat}, {"rewards", grant(call, {gold(10)})}});
}

/// The prayers of the union's members: what they have added, and who prayed, the newest first.
Json& unionPrayers(Call& call) { return call.shared("banquetUnionPray", {{"total", 0}, {"logs", Json::array()}}); }

// Builds the prayer screen from two stores: the player's own state gives his uses and personal
// total, the union's shared state gives the common total and log.
Json prayBody(Call& call) {
    Json remains = Json::array();
    for (const Json& cfg : design()["unionAddCfg"]) {
        const Count used = player(call)["pray"][cfg["id"].string()].count();
        // Uses may exceed a limit that the design has since lowered: with 7 used of 5 the
        // difference is -2, and the floor shows 0.
        remains.push({{"id", cfg["id"]}, {"remainNum", std::max<Count>(0, cfg["limitNum"].count() - used)}});
    }
    const Json& union_ = unionPrayers(call);
    return {{"addPersonalTotal", player(call)["prayTotal"]},
            {"addUnionTotal", union_["total"]},
            {"addUnionLimit", design()["unionAddLimit"]},
            {"unionAddList", remains},
            {"addLogList", union_["logs"]}};
}

// Pays for one prayer and counts it three ways: towards the player's limit for that id, in his
// personal total, and in the total shared by the union. The limit is checked before payment, so a
// used-up prayer costs nothing.
Json unionPray(Call& call) {
    const Json* cfg = findIn(design()["unionAddCfg"], "id", call["id"]);
    if (!cfg) return refuse("祈福不存在");
    const std::string id = (*cfg)["id"].string();
    if (player(call)["pray"][id].count() >= (*cfg)["limitNum"].count()) return refuse("已达限购次数");
    if (!pay(call, eventPrice((*cfg)["costItem"]))) return refuse("圣上元宝不足");
    player(call).edit("pray").set(id, player(call)["pray"][id].count() + 1);
    player(call).set("prayTotal", player(call)["prayTotal"].count() + (*cfg)["addPerson"].count());
    Json& union_ = unionPrayers(call);
    // The union's total stops at the design's limit: at 98 of 100, a prayer worth 5 leaves it at
    // 100. The personal total above has no such cap, and the log below keeps the prayer's full 5.
    union_.set("total",
               std::min(design()["unionAddLimit"].count(), union_["total"].count() + (*cfg)["addUnion"].count()));
    // The newest prayer leads the log, as the client puts its own.
    Json logs = Json::array();
    logs.push({{"name", guestCard(call)["name"]}, {"id", (*cfg)["id"]}, {"num", (*cfg)["addUnion"]}});
    for (const Json& row : union_["logs"]) logs.push(row);
    union_.set("logs", logs);
    return ok({{"addPersonalTotal", player(call)["prayTotal"]}, {"addUnionTotal", union_["total"]}});
}

// Rewards a player's first pass of the mini game and adds its heat to the banquet shown.
Json gameResult(Call& call) {
    Json* banquet = shownBanquet(call);
    if (!banquet) return refuse("宴会不存在");
    // The game is played at a feast that he holds or sits at; one who is at none has passed nothing.
    if (!sitsAt(call, *banquet)) return refuse(notSeated);
    // The flag lies in the player's state, not in the banquet, so a pass at one feast also counts
    // at the next. A repeat is answered with ok, zero heat and no rewards rather than refused.
    if (player(call)["gamePassed"].boolean()) return ok({{"addPopularity", 0}, {"rewards", Json::array()}});
    player(call).set("gamePassed", true);
    const Json& first = design()["gameFirstPass"];
    banquet->set("curPopularity", (*banquet)["curPopularity"].count() + first["addPopularity"].count());
    return ok({{"addPopularity", first["addPopularity"]}, {"rewards", grant(call, first["rewards"])}});
}

}

const Feature banquetEvents([] {
    on("Banquet.EnterTimeEvent", enterTimeEvent);
    on("Banquet.TimeEventAnswer", timeEventAnswer);
    on("Banquet.ChoiceDisturbEvent", choiceDisturbEvent);
    on("Banquet.HandleDisturbEvent", handleDisturbEvent);
    on("Banquet.SupportEvent", supportEvent);
    // The prayer adds to the union's addition: one in no union has none to pray for.
    on("Banquet.EnterUnionPray", unionOnly([](Call& call) { return ok(prayBody(call)); }));
    on("Banquet.UnionPray", unionOnly(unionPray));
    on("Banquet.GameResult", gameResult);
    on("Banquet.GameAwardPreview", [](Call& call) {
        // A copy of the design's preview, since the state set below belongs to this player alone
        // and the design is shared by all.
        Json body = design()["gamePreview"];
        if (player(call)["gamePassed"].boolean()) body.edit("firstPersonAward").set("state", 1);
        return ok(body);
    });
});

}

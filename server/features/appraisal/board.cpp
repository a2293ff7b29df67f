// The board of a chapter: its boxes revealed with free keys, gold or golden keys, and the chapter's rewards.
#include "server/features/appraisal/appraisal.hpp"

namespace server::appraisal {
namespace {

// Chapter numbers count from 1, and one outside the range is drawn to the nearest end: with 3
// chapters, 0 gives the first and 4 the last. The design must hold at least one chapter, since
// std::clamp needs its lower bound not to exceed its upper.
const Json& chapterOf(Count chapter) {
    const Json& chapters = design()["chapters"];
    return chapters.nth(std::clamp<Count>(chapter, 1, static_cast<Count>(chapters.size())));
}

// The board is made on first use and lives inside the round's game, so a new round begins without
// one. The reference returned edits the stored board itself. A `friendKeys` of 0 means that the
// teammate's keys are still to be taken in this chapter.
Json& board(Call& call) {
    Json& played = game(call);
    if (!played["board"].exists()) {
        const Json& first = chapterOf(1);
        played.set("board", {{"chapter", 1},
                             {"opened", Json::object()},
                             {"progress", 0},
                             {"reveals", 0},
                             {"freeLeft", first["freeKeys"]},
                             {"freeMax", first["freeKeys"]},
                             {"friendKeys", 0}});
    }
    return played.edit("board");
}

/// A passed chapter gives way to the next when the board is entered again.
void turnChapter(Call& call) {
    Json& held = board(call);
    const Json& chapter = chapterOf(held["chapter"].count());
    // An unfinished board is left as it stands, so entering again loses no opened box or key.
    if (held["progress"].count() < chapter["goal"].count()) return;
    // The last chapter follows itself: with 3 chapters, passing the third gives min(4, 3) = 3, and
    // its board is cleared to be played again.
    const Count next = std::min<Count>(held["chapter"].count() + 1, static_cast<Count>(design()["chapters"].size()));
    const Json& coming = chapterOf(next);
    held.set("chapter", next).set("opened", Json::object()).set("progress", 0).set("reveals", 0);
    // Free keys left over are not carried on, as both figures restart from the coming chapter's
    // own. Clearing `friendKeys` lets `receive` give the teammate's keys again.
    held.set("freeLeft", coming["freeKeys"]).set("freeMax", coming["freeKeys"]).set("friendKeys", 0);
    game(call).set("chapter", next);
}

Json boardBody(Call& call) {
    Json& held = board(call);
    const Count chapterId = held["chapter"].count();
    const Json& chapter = chapterOf(chapterId);
    Json boxes = Json::array();
    for (int x = 0; x < chapter["grid"][0].integer(); ++x) {
        for (int y = 0; y < chapter["grid"][1].integer(); ++y) {
            Json box = {{"posX", x}, {"posY", y}};
            // The key "x,y" must be spelled as `openBox` writes it, or opened boxes would show as
            // closed. A box without `itemData` is one still unopened.
            const Json& opened = held["opened"][std::to_string(x) + "," + std::to_string(y)];
            if (opened.exists()) box.set("itemData", opened);
            boxes.push(box);
        }
    }
    const Json members = membersOf(call);
    // Without a team the id is 0 and the name empty. Shared keys count as the last to be spent:
    // with 5 taken and 3 free keys left, `awardsFriendAppraisal` is 3.
    Json body = {{"teamId", hasTeam(call) ? team(call)["teamId"] : Json(0)},
                 {"teamName", hasTeam(call) ? team(call)["teamName"] : Json("")},
                 {"difficulty", chapter["difficulty"]},
                 {"curProgress", held["progress"]},
                 {"maxProgress", chapter["goal"]},
                 {"vipCard", holdsVipCard(call)},
                 {"myScore", game(call)["score"]},
                 {"teamList", members},
                 {"myAppraisal", held["freeLeft"]},
                 {"maxAppraisal", held["freeMax"]},
                 {"awardsFriendAppraisal", std::min(held["friendKeys"].count(), held["freeLeft"].count())},
                 {"appraisalList", boxes},
                 {"chapterId", chapterId},
                 // The client pays what a board reply holds once more when the chapter turns: the stand-in
                 // grants a chapter's rewards with the reveal that passes it, so it holds none here.
                 {"chapterRewards", {{"score", chapter["chapterRewards"]["score"]}, {"rewards", Json::array()}}},
                 {"goldNum", chapter["goldNum"]},
                 {"keyNum", chapter["keyNum"]}};
    if (holdsVipCard(call)) body.set("vipCardPos", vipCardOfToday(call)["pos"]);
    return body;
}

Json enterAttic(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚无队伍");
    team(call).set("appraisalState", 1);
    // The turn comes before the body is built, so that the reply already shows the new chapter.
    // Until he enters again, a passed board refuses every reveal.
    turnChapter(call);
    return ok(boardBody(call));
}

/// The gems that a passed chapter's suits add, given with its other rewards.
Json suitGems(const Json& suits) {
    Json gems = Json::array();
    for (const Json& suit : suits) {
        for (const Json& entry : suit["suitDetail"]) {
            const Json& gem = entry["reward"];
            // The first three parts of the gem's reward are kept and its amount is taken from
            // `addNum`; a gem that adds nothing is left out.
            if (entry["addNum"].count() > 0) gems.push({gem[0], gem[1], gem[2], entry["addNum"]});
        }
    }
    return gems;
}

/// Each suit of a passed chapter counts the whole sets that the player holds, as the suit achievements count them.
Json countSuits(Call& call, Json suits) {
    const Json achievements =
        storedReplies::find("DoubleAppraisal.EnterReward")->envelope["Body"]["suitData"]["suitAchievementList"];
    for (Json& suit : suits.editItems()) {
        // The suit's first gem stands for the whole suit: the achievement that needs that gem's id
        // is the one whose sets are counted. A suit that no achievement asks for shows 0.
        const Json& gem = suit["suitDetail"][0]["reward"];
        const auto needs = [&](const Json& row) {
            return std::ranges::any_of(row["needSuitProp"].items(),
                                       [&](const Json& need) { return need[1] == gem[1]; });
        };
        const auto found = std::ranges::find_if(achievements.items(), needs);
        suit.set("collectNum", found != achievements.items().end() ? setsOf(call, *found) : 0);
    }
    return suits;
}

/// Opens a box, paid as asked, or refuses.
Json openBox(Call& call, int useType, bool mayUseFreeKey) {
    Json& held = board(call);
    const Json& chapter = chapterOf(held["chapter"].count());
    // A missing or unusable position becomes -1, which the range check below refuses.
    const int x = static_cast<int>(wholeWithin(call["posX"], 0).value_or(-1)),
              y = static_cast<int>(wholeWithin(call["posY"], 0).value_or(-1));
    // The request must name the chapter that the board is on, so a tap on a board that has since
    // turned opens nothing in the new one.
    if (wholeWithin(call["chapterId"], 0) != held["chapter"].count()) return refuse("关卡已变化");
    if (x < 0 || y < 0 || x >= chapter["grid"][0].integer() || y >= chapter["grid"][1].integer())
        return refuse("宝箱不存在");
    const std::string key = std::to_string(x) + "," + std::to_string(y);
    if (held["opened"].has(key)) return refuse("宝箱已鉴定");
    // This also keeps a chapter's rewards to a single grant, since no further reveal can reach the
    // goal again.
    if (held["progress"].count() >= chapter["goal"].count()) return refuse("已通关");
    // Payment comes after every other check, so a refused box costs nothing. Type 1 pays gold and
    // 2 pays keys; any other type spends a free key, if the caller allows it.
    if (useType == 1) {
        if (!pay(call, gold(chapter["goldNum"].count()))) return refuse("元宝不足");
    } else if (useType == 2) {
        if (!pay(call, item(keyItem, chapter["keyNum"].count()))) return refuse("慧眼金钥不足");
    } else if (!mayUseFreeKey || held["freeLeft"].count() <= 0) {
        return refuse("免费次数不足");
    } else {
        held.set("freeLeft", held["freeLeft"].count() - 1);
    }
    // The find is fixed by place and chapter, not drawn by chance. In chapter 1, box (2, 3) gives
    // 14 + 9 + 1 = 24, and with 5 gems 24 % 5 = 4 picks the fifth. `values` runs parallel to
    // `gems` and must be as long.
    const std::size_t pick = static_cast<std::size_t>(x * 7 + y * 3 + held["chapter"].count()) % chapter["gems"].size();
    const Json itemData = {{"type", chapter["gems"][pick]}, {"value", chapter["values"][pick]}};
    held.edit("opened").set(key, itemData);
    // Progress is not cut at the goal, so what the last box gives beyond it counts towards the
    // score too.
    held.set("progress", held["progress"].count() + itemData["value"].count());
    held.set("reveals", held["reveals"].count() + 1);
    Json reply = {{"itemData", itemData}, {"curProgress", held["progress"]}};
    const Count vipAfter = chapter["vipAfter"].count();
    // The reveal just made is already counted: a `vipAfter` of 3 lets the third box find the card.
    // If that one falls outside the daily time, a later reveal of the chapter can still find it. A
    // `vipAfter` of 0 means that the chapter has no card.
    if (!holdsVipCard(call) && isVipCardTime(call) && vipAfter > 0 && held["reveals"].count() >= vipAfter)
        game(call).set("vip", {{"at", call.world.now()}, {"pos", {{"posX", x}, {"posY", y}}}});
    reply.set("vipCard", holdsVipCard(call));
    if (holdsVipCard(call)) reply.set("vipCardPos", vipCardOfToday(call)["pos"]);
    if (held["progress"].count() >= chapter["goal"].count()) {
        // The rewards are worked on as a copy, so the design keeps its own figures for the next
        // player.
        Json rewards = chapter["chapterRewards"];
        Json given = rewards["rewards"];
        for (const Json& gem : suitGems(rewards["suitList"])) given.push(gem);
        rewards.set("rewards", grant(call, given));
        // Sets are counted after the grant, because they are read from what the player holds.
        if (rewards["suitList"].isArray()) rewards.set("suitList", countSuits(call, rewards["suitList"]));
        // His score grows only when a chapter is passed, by its base score and ten for each appraisal point that
        // its gems gave, so that the board, which learns his score only from a board reply, agrees with the hub.
        rewards.set("score", rewards["score"].count() + held["progress"].count() * 10);
        // With a base score of 100 and a progress of 32, the chapter adds 100 + 320 = 420.
        game(call).set("score", game(call)["score"].count() + rewards["score"].count());
        reply.set("chapterRewards", rewards);
    }
    return ok(reply);
}

Json reveal(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚无队伍");
    const std::optional<Count> useType = wholeWithinOr(call["useType"], 1, 0);
    if (!useType) return refuse(wrongFigure);
    return openBox(call, static_cast<int>(*useType), true);
}

Json feeReveal(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚无队伍");
    // A type that is not accepted becomes 0, which the next line refuses, so it never reaches the
    // free-key branch.
    const int useType = static_cast<int>(wholeWithinOr(call["useType"], 1, 1, 2).value_or(0));
    if (useType != 1 && useType != 2) return refuse("请选择付费方式");
    return openBox(call, useType, false);
}

Json freeReveal(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚无队伍");
    const Json& chapter = chapterOf(board(call)["chapter"].count());
    // Having no free key left is answered as a success that carries the prices, and no box is
    // opened.
    if (board(call)["freeLeft"].count() <= 0) {
        return ok({{"isBuyAppraisal", true},
                   {"buyAppraisalGold", chapter["goldNum"]},
                   {"itemKeyCost", chapter["keyNum"]},
                   {"curProgress", board(call)["progress"]},
                   {"vipCard", holdsVipCard(call)}});
    }
    Json reply = openBox(call, 0, true);
    // Only a success gets the flag; a refusal from `openBox` is passed on as it is.
    if (reply["Stat"] == Stat::success) reply.edit("Body").set("isBuyAppraisal", false);
    return reply;
}

Json preview(Call&) {
    // The preview shows the first chapter's gems whichever chapter the player is on.
    const Json& first = chapterOf(1);
    Json types = Json::array();
    for (std::size_t at = 0; at < first["gems"].size(); ++at)
        types.push({{"type", first["gems"][at]}, {"value", first["values"][at]}});
    return ok(
        {{"vipCardDailyEndOn", design()["vipCardDailyEndOn"]}, {"suitList", Json::array({{{"typeList", types}}})}});
}

/// The teammate's keys come once a chapter.
Json receive(Call& call) {
    Json& held = board(call);
    // `friendKeys` holds both the amount and the fact that it was taken, so a second request gets
    // 0 keys instead of a refusal.
    if (held["friendKeys"].count() > 0) return ok({{"keysNum", 0}});
    const Count keys = design()["friendKeys"].count();
    // Left and most grow together: 2 of 10 with 5 keys shared becomes 7 of 15.
    held.set("friendKeys", keys)
        .set("freeLeft", held["freeLeft"].count() + keys)
        .set("freeMax", held["freeMax"].count() + keys);
    return ok({{"keysNum", keys}});
}

}

// The three reveal calls all end in `openBox` and differ in the payments they let through, so a
// rule about opening boxes belongs there.
const Feature appraisalBoard([] {
    on("DoubleAppraisal.EnterAttic", enterAttic);
    on("DoubleAppraisal.Reveal", reveal);
    on("DoubleAppraisal.FeeReveal", feeReveal);
    on("DoubleAppraisal.FreeReveal", freeReveal);
    on("DoubleAppraisal.Preview", preview);
    on("DoubleAppraisal.Receive", receive);
});

}

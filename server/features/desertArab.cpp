// The desert's single-player chapters. Each chapter is four maps of five by six cells laid out in
// data/server/desertArab.json; the fourth holds the boss, whose fall passes the chapter. The run keeps the board, the
// blood and what each cell still hides, so a player who leaves finds it as he left it.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/dataModules.hpp"

#include "server/claims.hpp"
#include "server/features/desertArab.hpp"
#include "server/me.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

// With 20 chapters at 14 to a page there are two pages, the second holding chapters 14 to 19. Map
// index 3 is the last of a chapter, the one that buildMap gives a boss.
constexpr int perPage = 14, mapsPerChapter = 4;
constexpr double roleBlood = 3000, bossBlow = 100000, monsterBlow = 500;
constexpr double blowCost = 100, trapPercent = 20, oasisPercent = 30, bloodShopPercent = 50;
constexpr Count bloodShopGold = 200;
// Event ids as the legend in the data gives them to cells. The trap goes off while its cell is
// being turned over, so trigger and handle have no case for it; the others wait for a trigger
// request.
constexpr int monster = 2, fight = 3, choice = 4, rewardBox = 5, oasis = 6, trap = 7, merchant = 9, draw = 14,
              wheel = 15, bloodMerchant = 17, nextMap = 20, goldPile = 24, reward = 26, outcome = 27, nothing = 28;
// The types of a card or a wheel sector. They decide how its reward field is read: for a product
// it is the thing to grant, for health and hurt a percentage of the full blood.
constexpr int health = 1, hurt = 2, product = 3;

const Json& table() { return dataModule("server/desertArab"); }
int chapterCount() { return table()["chapterCount"].integer(20); }

Json& arab(Call& call) { return call.state("desertArab", {{"chapter", 0}, {"resets", 0}}); }
// Both the number of chapters he has cleared and the zero-based index of the one he plays next: 3
// means that 0, 1 and 2 are behind him. Once all are cleared it equals chapterCount(), which is no
// chapter's index, hence onMap for display and the check before a run starts.
int chapterOf(Call& call) { return arab(call)["chapter"].integer(); }
/// A chapter as the screens name it: past the last is on the last.
Count onMap(Count chapter) { return std::min<Count>(chapter, chapterCount() - 1); }

int needKinglv(int id) { return id >= table()["lockedFrom"].integer(14) ? table()["lockedLevel"].integer(5) : 1; }

// A base of 400 in chapter 3 gives 550, which takes two blows of 500 where chapter 0 takes one.
double monsterBlood(int chapter, double base) { return base + 50 * chapter; }

// ---- Boards

Json cellOf(char mark, int x, int y, int chapter) {
    // Each character of a map row is a key into the legend, so a new kind of cell needs its entry
    // there as well as its letter in the map.
    const Json& legend = table()["legend"][std::string(1, mark)];
    Json cell = {{"pos", {x, y}},
                 {"isOpen", legend["open"].integer()},
                 {"isObstruct", legend["obstruct"].integer()},
                 {"isForbidEvent", legend["forbid"].integer()}};
    Json event = {{"eventId", legend["eventId"].integer()}};
    // Only events with blood in the legend carry it. Both figures start equal; fights then lower
    // blood alone, so maxBlood still tells what the enemy began with.
    if (legend.has("blood")) {
        const double blood = monsterBlood(chapter, legend["blood"].number());
        event.set("blood", blood).set("maxBlood", blood);
    }
    return cell.set("gridEventData", event);
}

/// What passing a chapter gives: what its details show, and what the boss's fall pays.
Json passRewards(int chapter) { return Json::array({gold(100 + 20 * chapter), item(237, 1), item(227, 2)}); }

// Four bosses take turns: chapter 5 gets id 2, by 5 % 4 + 1. GetArabStage works out the same id on
// its own, so the two formulas must change together. Blood starts as text beside a numeric
// maxBlood, and triggerBoss reads it back through number().
Json bossOf(int chapter) {
    const double blood = 800 + 100 * chapter;
    return {{"id", chapter % 4 + 1},
            {"blood", fmt::format("{}", blood)},
            {"maxBlood", blood},
            {"killRewards", passRewards(chapter)}};
}

// Lays out a fresh board from the data: the row number is y and the place in the row is x, and the
// cells go in one flat list, row by row. Nothing is kept from a board played before.
Json buildMap(int chapter, int index) {
    const Json& rows = table()["maps"][Count{index}];
    Json cells = Json::array();
    Json origin;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        const std::string row = rows[Count{y}].string();
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            cells.push(cellOf(row[x], x, y, chapter));
            // The start cell is found by its letter, so each map needs one S; with several, the
            // last would win, and with none originPos would stay unset.
            if (row[x] == 'S') origin = Json::array({x, y});
        }
    }
    Json map = {{"curMapIndex", index}, {"originPos", origin}, {"gridList", cells}};
    if (index == mapsPerChapter - 1) map.set("bossData", bossOf(chapter));
    return map;
}

// The run in progress for editing in place, or null when he has none: before his first start,
// after passing a chapter and after a reset. What it points to goes away once "run" is set to
// null, so nothing may use it after passChapter.
Json* run(Call& call) {
    Json& state = arab(call);
    return state["run"].isObject() ? &state.edit("run") : nullptr;
}

// Resumes the run if there is one, with its blood and board as they were; only otherwise does it
// begin at map 0 with full blood. The chapter is copied into the run, and events take their
// figures from that copy.
Json& startRun(Call& call) {
    Json& state = arab(call);
    if (!run(call))
        state.set("run", {{"chapter", chapterOf(call)},
                          {"blood", roleBlood},
                          {"maxBlood", roleBlood},
                          {"map", buildMap(chapterOf(call), 0)}});
    return state.edit("run");
}

// Compares the whole position, so one that is missing, malformed or off the board matches no cell
// and gives null. Callers rely on this instead of checking bounds.
Json* cellAt(Json& map, const Json& pos) {
    for (Json& cell : map.edit("gridList").editItems()) {
        if (cell["pos"] == pos) return &cell;
    }
    return nullptr;
}

// A place off the board counts as not open, so callers may ask about neighbours at the edge
// freely.
bool isOpenAt(Json& map, int x, int y) {
    const Json* cell = cellAt(map, Json::array({x, y}));
    return cell && (*cell)["isOpen"].integer() == 1;
}

// Looks at the eight cells around, diagonals included, but not at the cell itself: one that
// forbids its neighbours can still be turned over. The flag counts whether or not the neighbour is
// open, and goes when clearEvent settles that neighbour's event.
bool isForbidden(Json& map, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Json* cell = cellAt(map, Json::array({x + dx, y + dy}));
            if ((dx || dy) && cell && (*cell)["isForbidEvent"].integer() == 1) return true;
        }
    }
    return false;
}

/// The signed change, kept within 1 and the full blood as the client keeps it.
double changeBlood(Json& game, double change) {
    // Returns the change that really took place, not the one asked for. At 2900 of 3000 a gain of
    // 900 gives 100; at 50 a loss of 100 leaves 1 and gives -49. Blood therefore never reaches 0
    // and a run does not end by losing it.
    const double before = game["blood"].number();
    const double after = std::max(1.0, std::min(before + change, game["maxBlood"].number()));
    game.set("blood", after);
    return after - before;
}

// Taken from the full blood, not from what is left: 20 percent of 3000 is 600 even when he is down
// to 700.
double percentOf(Json& game, double percent) { return game["maxBlood"].number() * percent / 100; }

// This does more than build the reply: it grants the rewards to him. Call it once for each
// payment, since a second call with the same rewards would pay them again. A blood change of 0 is
// still sent, while empty rewards are left out.
Json block(Call& call, const Json& rewards, std::optional<double> blood = {}) {
    Json out = Json::object();
    if (!rewards.empty()) out.set("rewards", grant(call, rewards));
    if (blood) out.set("blood", *blood);
    return out;
}

// Settles a cell for good. With event id 0, trigger and handle both refuse it, so nothing can be
// collected twice; dropping the forbid flag frees the cells around it. The cell itself stays open,
// and turning over its neighbours still counts from it.
void clearEvent(Json& cell) {
    Json& event = cell.edit("gridEventData");
    event.set("eventId", 0).erase("blood");
    cell.set("isForbidEvent", 0);
}

Json optionEvent(int viewId, int avatarId, Json data, Json options = Json::array(), bool isHasNext = false) {
    return {{"optionEvent",
             {{"eventViewId", viewId},
              {"avatarId", avatarId},
              {"isHasNext", isHasNext ? 1 : 0},
              {"data", data},
              {"optionList", options}}}};
}

/// The reward pop-up of what a cell gives: he sees there every award that the reply pays him.
Json rewardEvent(const std::string& tip, const Json& rewards) {
    return optionEvent(2, 5, {{"tip", tip}, {"rewards", rewards}});
}

// ---- Passing

void passChapter(Call& call) {
    Json& state = arab(call);
    // The cap keeps the chapter at chapterCount() at most: from 19 of 20 it goes to 20, which
    // stands for all cleared. Dropping the run makes the next start build the new chapter with
    // full blood.
    state.set("chapter", std::min(chapterOf(call) + 1, chapterCount()));
    state.set("run", nullptr);
}

/// How far the others who reign here have climbed: each at his own pace over the four months around the calendar's
/// beginning, the best of them to the last chapter.
OthersPlay othersClimb() {
    // Nine weeks on each side of the origin, 126 days in all.
    constexpr Count twoMonths = 9 * calendar::week;
    return {.activity = "desertArab",
            .round = {calendar::origin - twoMonths, calendar::origin + twoMonths},
            .most = chapterCount()};
}

/// The chapter that each of his friends stands on, as the ranking shows him: a friend who plays here by the chapter
/// that his own record reached, another by the chapter that he has climbed to, and one who has cleared them all on the
/// last. One who has made no friend finds none.
struct OnChapter {
    Json friendRow;
    Count chapter = 0;
};
std::vector<OnChapter> friendsOnChapters(Call& call) {
    std::vector<OnChapter> all;
    const std::vector<Played> climbed = othersPlayed(call, othersClimb());
    const Json& standings = dataModule("server/otherPlayers")["standings"];
    for (const Emperor& one : hisFriends(call)) {
        if (one.record) {
            const Json& his = stateOf(one, "desertArab");
            // A friend whose record stands at chapter 0 gets no row, so the first chapter does not
            // list those who have cleared nothing.
            if (his["chapter"].count() <= 0) continue;
            all.push_back({{{"headId", one.me.headId},
                            {"name", one.me.name},
                            {"lv", (*one.record)["progress"]["kingLv"].count(1)},
                            {"roleId", one.me.userId},
                            {"resetTimes", his["resets"].count()}},
                           onMap(his["chapter"].count())});
            continue;
        }
        // Friends without a record of their own are looked up by user id among the others'
        // computed climbs; one who is not found there gets no row. Their level comes from the
        // standings in the data, and they count as never having reset.
        for (const Played& other : climbed)
            if (other.who.userId == one.me.userId)
                all.push_back({{{"headId", one.me.headId},
                                {"name", one.me.name},
                                {"lv", standings[std::to_string(one.me.userId)]["kingLv"].count(1)},
                                {"roleId", one.me.userId},
                                {"resetTimes", 0}},
                               onMap(other.score)});
    }
    return all;
}

Json chapterList(Call& call, int page) {
    Json list = Json::array();
    const std::vector<OnChapter> others = friendsOnChapters(call);
    // Pages count from 1 and chapters from 0. Page 2 of 20 chapters runs from 14 up to but not
    // including 20, the last page being cut short by the chapter count.
    const int first = (page - 1) * perPage, last = std::min(first + perPage, chapterCount());
    for (int id = first; id < last; ++id) {
        Json friends = Json::array();
        for (const OnChapter& one : others)
            if (one.chapter == id) friends.push(one.friendRow);
        list.push({{"id", id}, {"needKinglv", needKinglv(id)}, {"curChapterFriends", friends}});
    }
    return list;
}

// Rounds up, so that a part-filled last page counts: (20 + 13) / 14 is 2.
int maxPage() { return (chapterCount() + perPage - 1) / perPage; }

Json levels(Call& call) {
    Json out = Json::array();
    for (const Json& row : table()["achievements"].items()) {
        // The claim is kept under the achievement's progress written as text. GetAchievementReward
        // takes it under the same name, group and key, so a change to one must be made in both.
        const bool isGet = claims::isTaken(call, "desertChapters", 0, row["progress"].string());
        out.push({{"detail", row["detail"]},
                  {"progress", row["progress"]},
                  {"rewards", row["rewards"]},
                  {"isGet", isGet ? 1 : 0}});
    }
    return out;
}

bool hasAchievementToClaim(Call& call) {
    const Json all = levels(call);
    for (const Json& level : all.items()) {
        // The same condition under which GetAchievementReward pays, so the red point shows exactly
        // while some achievement is reached and not yet claimed.
        if (level["isGet"].integer() == 0 && level["progress"].integer() <= chapterOf(call)) return true;
    }
    return false;
}

Json enterBody(Call& call, std::optional<int> page) {
    const int chapter = chapterOf(call);
    // Without a page asked for, he gets the one with his own chapter: chapter 15 is on page 2. The
    // cap matters when everything is cleared and the last page is full: 28 of 28 would otherwise
    // give page 3 of 2.
    const int shown = page.value_or(std::min(chapter, chapterCount() - 1) / perPage + 1);
    return {{"dailyBeginOn", 0},
            {"dailyEndOn", 24 * 60},
            {"curChapterId", chapter},
            {"curPage", shown},
            {"maxPage", maxPage()},
            {"myPower", me(call).power},
            {"chapterListData", chapterList(call, shown)},
            {"maxResetTimes", table()["maxResetTimes"]},
            {"curResetTimes", arab(call)["resets"]},
            {"resetLevelNode", table()["resetLevelNode"]},
            {"achievementRedPoint", hasAchievementToClaim(call)}};
}

// ---- Events

Json trigger(Call& call, Json& game, Json& cell) {
    // Plays the event of an open cell. Some are settled at once and cleared; the fight, the
    // choice, the shops, the cards and the wheel only send their screen here and wait for handle.
    // Where something is won, rewards go in twice: in eventData to be shown, and through block to
    // be paid.
    const int chapter = game["chapter"].integer();
    Json& event = cell.edit("gridEventData");
    const int id = event["eventId"].integer();
    switch (id) {
        case monster: {
            // One trigger is one blow, and each costs him up to 100 blood, the killing one too. A
            // monster with 550 is left with 50, stays on its cell and falls at the second trigger;
            // in chapter 3 that pays 35 gold and the item.
            const double left = std::max(0.0, event["blood"].number() - monsterBlow);
            const Json rewards = left <= 0 ? Json::array({gold(20 + 5 * chapter), item(227, 1)}) : Json::array();
            const double blood = changeBlood(game, -blowCost);
            // The remaining blood is stored first, because clearEvent erases it when the monster
            // falls. The reply uses the local copy and does not depend on the cell.
            event.set("blood", left);
            if (left <= 0) clearEvent(cell);
            return {
                {"eventData", {{"fastFightEvent", {{"monsterBlood", left}, {"isKillBoss", 0}, {"rewards", rewards}}}}},
                {"awardPunishData", block(call, rewards, blood)},
                {"isGridEventDisappear", left <= 0}};
        }
        // Nothing is struck yet. The option ids sent here are the ones that handle tells apart, so
        // both places must agree on them.
        case fight:
            return {{"eventData",
                     optionEvent(
                         3, 3, {{"tip", "沙匪头目拦住去路，是战是逃？"}, {"blood", event["blood"]}},
                         Json::array({{{"optionId", 1}, {"tip", "全力一击"}}, {{"optionId", 2}, {"tip", "智取"}}}))}};
        case choice:
            return {{"eventData", optionEvent(0, 4, {{"tip", "一位迷路的商人向你求助，是否护送他走出沙漠？"}},
                                              Json::array({{{"optionId", 1}, {"tip", "护送商人"}},
                                                           {{"optionId", 2}, {"tip", "指明方向便离开"}}}))}};
        case rewardBox: {
            const Json rewards = Json::array({gold(30), item(237, 1)});
            clearEvent(cell);
            return {{"eventData", rewardEvent("你打开了埋在沙中的宝箱", rewards)},
                    {"awardPunishData", block(call, rewards)},
                    {"isGridEventDisappear", true}};
        }
        case goldPile: {
            const Json rewards = Json::array({gold(25)});
            clearEvent(cell);
            return {{"eventData", rewardEvent("你在沙丘下拾得一堆金子", rewards)},
                    {"awardPunishData", block(call, rewards)},
                    {"isGridEventDisappear", true}};
        }
        case oasis: {
            // The screen is told the nominal 30 percent, while the award carries the true gain:
            // 900 of 3000, or less when he is nearly full.
            const double blood = changeBlood(game, percentOf(game, oasisPercent));
            clearEvent(cell);
            return {{"eventData", {{"oasisEvent", {{"addBloodPercent", oasisPercent}}}}},
                    {"awardPunishData", block(call, Json::array(), blood)},
                    {"isGridEventDisappear", true}};
        }
        case merchant: {
            Json goods = Json::array();
            // Each row is copied before it is marked, as the table is shared data. What has been
            // bought is noted on the cell, and the event is not cleared, so he can come back for
            // the rest of the goods.
            for (const Json& row : table()["merchant"].items())
                goods.push(Json(row).set("isBuyed", cell["bought"].has(row["optionId"].string()) ? 1 : 0));
            return {{"eventData", {{"shopEvent", {{"tip", "远道而来的客人，看看我的货吧！"}, {"optionList", goods}}}}}};
        }
        case draw: {
            Json cards = Json::array();
            // Only the numbers of the cards are sent; what lies on them is settled in handle, once
            // he has picked.
            for (int k = 1; k <= static_cast<int>(table()["cards"].size()); ++k) cards.push({{"optionId", k}});
            return {{"eventData", {{"drawCardEvent", {{"tip", "翻开一张命运之牌"}, {"optionList", cards}}}}}};
        }
        case wheel:
            return {{"eventData", {{"turntableEvent", {{"tip", "转动命运之轮"}, {"optionList", table()["wheel"]}}}}}};
        case bloodMerchant:
            return {
                {"eventData",
                 {{"bloodShopEvent", {{"tip", "一壶甘泉，可解干渴，只需少许元宝。"}, {"needGold", bloodShopGold}}}}}};
        case nextMap: {
            const int next = game["map"]["curMapIndex"].integer() + 1;
            // The new board replaces the old one, so there is no way back and the event needs no
            // clearing. Cell and event belonged to the old board and must not be touched after
            // this line. The blood lives in the run and carries over.
            game.set("map", buildMap(chapter, std::min(next, mapsPerChapter - 1)));
            return {{"eventData", {{"nextMapEvent", {{"mapData", game["map"]}}}}}};
        }
        case reward: {
            const Json rewards = Json::array({gold(40), item(228, 1)});
            clearEvent(cell);
            return {{"eventData", rewardEvent("你在沙丘下发现了商队遗落的箱子", rewards)},
                    {"awardPunishData", block(call, rewards)},
                    {"isGridEventDisappear", true}};
        }
        case outcome: {
            const double blood = changeBlood(game, 200);
            clearEvent(cell);
            return {{"eventData",
                     optionEvent(1, 6, {{"tip1", "你在古井边稍作休整"}, {"tip2", "血量+200"}, {"isGainBuff", 1}})},
                    {"awardPunishData", block(call, Json::array(), blood)},
                    {"isGridEventDisappear", true}};
        }
        case nothing:
            clearEvent(cell);
            return {{"eventData", optionEvent(4, 7, {{"tip1", "风沙吹过"}, {"tip2", "什么也没有发生"}})},
                    {"isGridEventDisappear", true}};
        default: return refuse("此处没有事件");
    }
}

// Strikes the boss, who stands on no cell and exists only on a chapter's fourth map. A blow of
// 100000 against 800 plus 100 a chapter, 2700 in chapter 19, fells him at once.
Json triggerBoss(Call& call, Json& game) {
    Json& map = game.edit("map");
    if (!map["bossData"].isObject()) return refuse("此处没有首领");
    Json& boss = map.edit("bossData");
    const double left = std::max(0.0, boss["blood"].number() - bossBlow);
    boss.set("blood", left);
    const double blood = changeBlood(game, -blowCost);
    const Json rewards = left <= 0 ? passRewards(game["chapter"].integer()) : Json::array();
    Json body = {{"eventData", {{"fastFightEvent", {{"monsterBlood", left}, {"isKillBoss", 1}, {"rewards", rewards}}}}},
                 {"awardPunishData", block(call, rewards, blood)}};
    // This must come last: it drops the run that game and boss refer to, and the body above has
    // already taken its figures and paid the rewards from them.
    if (left <= 0) passChapter(call);
    return body;
}

// Carries out his answer to an event that trigger has shown. A refusal leaves the event as it was,
// so he can answer again.
Json handle(Call& call, Json& game, Json& cell) {
    Json& event = cell.edit("gridEventData");
    const std::optional<Count> asked = wholeWithinOr(call["optionId"], 0, 0);
    if (!asked) return refuse(wrongFigure);
    const int option = static_cast<int>(*asked);
    switch (event["eventId"].integer()) {
        case fight: {
            // Option 2 deals 250 and any other number 1000, at the same cost of up to 100 blood. A
            // chief with 1200 is left with 950 or 200 and keeps that for the next answer.
            const double left =
                std::max(0.0, event["blood"].number() - (option == 2 ? monsterBlow / 2 : monsterBlow * 2));
            const double blood = changeBlood(game, -blowCost);
            const Json rewards = left <= 0 ? Json::array({gold(50)}) : Json::array();
            event.set("blood", left);
            Json body = {{"result", {{"fightEventResult", {{"monsterBlood", left}}}}},
                         {"awardPunishData", block(call, rewards, blood)},
                         {"isGridEventDisappear", left <= 0}};
            if (left <= 0) {
                clearEvent(cell);
                // The fight's own dialog shows blood only: what the fallen chief leaves comes in the pop-up after it.
                body.set("eventData", rewardEvent("沙匪头目倒下了，留下了他的元宝", rewards));
            }
            return body;
        }
        case choice: {
            // Cleared before looking at the option, so either answer ends the event; anything but
            // 1 counts as leaving the merchant.
            clearEvent(cell);
            if (option == 1) {
                const Json rewards = Json::array({gold(60)});
                return {
                    {"eventData",
                     optionEvent(1, 4, {{"tip1", "商人感激不尽，赠你元宝"}, {"tip2", "元宝+60"}, {"isGainBuff", 1}})},
                    {"awardPunishData", block(call, rewards)},
                    {"isGridEventDisappear", true}};
            }
            return {{"eventData", optionEvent(4, 4, {{"tip1", "商人道谢后独自离去"}, {"tip2", "什么也没有发生"}})},
                    {"isGridEventDisappear", true}};
        }
        case merchant: {
            for (const Json& row : table()["merchant"].items()) {
                if (row["optionId"].integer() != option) continue;
                // Each ware sells once per merchant cell. The order matters: sold-out check, then
                // payment, then the mark, so that a refusal for want of gold leaves the ware on
                // sale.
                if (cell["bought"].has(row["optionId"].string())) return refuse("该商品已售罄");
                if (!pay(call, gold(row["needGold"].count()))) return refuse("元宝不足");
                cell.edit("bought").set(row["optionId"].string(), 1);
                // The screen takes the price off his gold itself; what he bought reaches his store with the reply.
                return {{"result", Json::object()}, {"awardPunishData", block(call, Json::array({row["reward"]}))}};
            }
            return refuse("商品不存在");
        }
        case draw: {
            const Json& cards = table()["cards"];
            const Json card =
                cards[Count{(option - 1 + static_cast<int>(call.world.now() % 3)) % static_cast<int>(cards.size())}];
            clearEvent(cell);
            Json body = {{"result", {{"drawCardResult", card}}}, {"isGridEventDisappear", true}};
            if (card["type"].integer() == product)
                body.set("awardPunishData", block(call, Json::array({card["reward"]})));
            // Here the reward is a percentage: a hurt card of 10 takes 300 from a full blood of
            // 3000, and never the last point. A card of some other type gives nothing.
            if (card["type"].integer() == health || card["type"].integer() == hurt) {
                const double sign = card["type"].integer() == health ? 1 : -1;
                body.set("awardPunishData", block(call, Json::array(),
                                                  changeBlood(game, sign * percentOf(game, card["reward"].number()))));
            }
            return body;
        }
        case wheel: {
            const Json& sectors = table()["wheel"];
            // The server's clock picks the sector, not the player: with 8 sectors, a time of 1003
            // gives index 3, the fourth. The reply names its optionId so that the wheel can stop
            // there.
            const Json sector = sectors[Count{call.world.now() % static_cast<Count>(sectors.size())}];
            clearEvent(cell);
            Json body = {{"result", {{"turntableResult", {{"optionId", sector["optionId"]}}}}},
                         {"isGridEventDisappear", true}};
            if (sector["type"].integer() == product)
                body.set("awardPunishData", block(call, Json::array({sector["reward"]})));
            else {
                // Unlike the cards, every sector that is neither a product nor health counts as
                // hurt.
                const double sign = sector["type"].integer() == health ? 1 : -1;
                body.set(
                    "awardPunishData",
                    block(call, Json::array(), changeBlood(game, sign * percentOf(game, sector["reward"].number()))));
            }
            return body;
        }
        case bloodMerchant: {
            // Payment comes first, so without the 200 gold he gets no blood and the offer stands.
            if (!pay(call, gold(bloodShopGold))) return refuse("元宝不足");
            const double blood = changeBlood(game, percentOf(game, bloodShopPercent));
            clearEvent(cell);
            // The price goes with the reply as a cost, which the screen takes off his gold as the server did.
            return {{"awardPunishData",
                     block(call, Json::array(), blood).set("rewards", Json::array({gold(-bloodShopGold)}))},
                    {"isGridEventDisappear", true}};
        }
        default: return refuse("事件已结束");
    }
}

Json roleOf(Call& call, const Json& game) {
    return {{"blood", game["blood"]}, {"maxBlood", game["maxBlood"]}, {"headId", me(call).headId}, {"headWearId", 1}};
}

}

// The requests build on one another: ExploreArabStage starts or resumes the run, TurnArabSquare
// uncovers a cell, TriggerArabEvent plays what it holds, and HandleArabEvent answers an event that
// asks for a choice. The last three refuse when there is no run.
const Feature desertArabFeature([] {
    on("Desert.EnterArab", [](Call& call) {
        std::optional<int> page;
        if (call["page"].exists()) {
            const std::optional<Count> asked = wholeWithin(call["page"], 1, maxPage());
            if (!asked) return refuse("页码不存在");
            page = static_cast<int>(*asked);
        }
        return ok(enterBody(call, page));
    });
    on("Desert.GetArabStage", [](Call& call) {
        const int id = chapterOf(call);
        // An id that is missing or malformed yields an empty value, which differs from any
        // chapter, so it is refused along with every chapter but his current one.
        if (wholeWithin(call["id"], 0) != id) return refuse("关卡未解锁");
        // Looking at the details starts nothing: without a run the progress is 0 and isInit is
        // true.
        const Json* game = run(call);
        return ok({{"progress", game ? (*game)["map"]["curMapIndex"].integer() : 0},
                   {"maxProgress", mapsPerChapter},
                   {"bossName", fmt::format("沙漠首领·第{}关", id + 1)},
                   {"bossId", id % 4 + 1},
                   {"recommendPower", fmt::format("{}", 2'000'000 + 500'000 * id)},
                   {"passRewards", passRewards(id)},
                   {"isInit", game == nullptr}});
    });
    on("Desert.ExploreArabStage", [](Call& call) {
        // After the last chapter his number is one past the final index, and startRun would
        // otherwise build a run for a chapter that does not exist.
        if (chapterOf(call) >= chapterCount()) return refuse("已通关全部关卡");
        Json& game = startRun(call);
        return ok(
            {{"dailyBeginOn", 0}, {"dailyEndOn", 24 * 60}, {"roleData", roleOf(call, game)}, {"mapData", game["map"]}});
    });
    on("Desert.TurnArabSquare", [](Call& call) {
        Json* game = run(call);
        if (!game) return refuse("探索已结束");
        Json& map = game->edit("map");
        Json* cell = cellAt(map, call["pos"]);
        // Once this passes, the position has matched a cell of the board, so x and y can be read
        // from the request.
        if (!cell || (*cell)["isOpen"].integer() == 1 || (*cell)["isObstruct"].integer() == 1)
            return refuse("无法翻开");
        const int x = call["pos"][Count{0}].integer(), y = call["pos"][Count{1}].integer();
        // A cell can be turned only if it shares a side with an open one; a diagonal does not
        // count here, though it does in isForbidden.
        const bool isTouchable =
            isOpenAt(map, x - 1, y) || isOpenAt(map, x + 1, y) || isOpenAt(map, x, y - 1) || isOpenAt(map, x, y + 1);
        if (!isTouchable || isForbidden(map, x, y)) return refuse("无法翻开");
        cell->set("isOpen", 1);
        // A copy, because the trap below clears the stored event while the reply must still tell
        // the client that it was a trap. The forbid flag is read for the reply before the clearing
        // for the same reason.
        Json event = (*cell)["gridEventData"];
        Json body = {{"isForbidEvent", (*cell)["isForbidEvent"]}};
        const int id = event["eventId"].integer();
        // A trap springs as it is uncovered and is used up in the same request. It takes 600 of
        // 3000, but with 500 left he keeps 1 and the reply says -499.
        if (id == trap) {
            event.set("reduceBloodPercent", trapPercent);
            body.set("awardPunishData", block(call, Json::array(), changeBlood(*game, -percentOf(*game, trapPercent))));
            body.set("isGridEventDisappear", true);
            clearEvent(*cell);
        }
        return ok(body.set("gridEventData", event));
    });
    on("Desert.TriggerArabEvent", [](Call& call) {
        Json* game = run(call);
        if (!game) return refuse("探索已结束");
        // A request without a position is meant for the boss, as he has no cell.
        if (!call["pos"].exists()) {
            const Json reply = triggerBoss(call, *game);
            // A refusal already carries "Stat" and goes out as it is; a plain body still has to be
            // wrapped by ok.
            return reply.has("Stat") ? reply : ok(reply);
        }
        Json* cell = cellAt(game->edit("map"), call["pos"]);
        if (!cell || (*cell)["isOpen"].integer() != 1) return refuse("此处没有事件");
        const Json reply = trigger(call, *game, *cell);
        return reply.has("Stat") ? reply : ok(reply);
    });
    on("Desert.HandleArabEvent", [](Call& call) {
        Json* game = run(call);
        if (!game) return refuse("探索已结束");
        // The blood merchant's answer names no cell: it is the one whose event was triggered last.
        Json* cell = nullptr;
        if (call["pos"].exists()) cell = cellAt(game->edit("map"), call["pos"]);
        if (!cell) return refuse("事件已结束");
        const Json reply = handle(call, *game, *cell);
        return reply.has("Stat") ? reply : ok(reply);
    });
    on("Desert.ResetArab", [](Call& call) {
        Json& state = arab(call);
        if (chapterOf(call) < table()["resetLevelNode"].integer()) return refuse("未达可重置关卡");
        if (state["resets"].integer() >= table()["maxResetTimes"].integer()) return refuse("重置次数已达上限");
        // The climb starts over from chapter 0 and a run in progress is lost. The achievement
        // claims are not touched, so what he has already collected cannot be claimed again on the
        // second climb.
        state.set("resets", state["resets"].integer() + 1).set("chapter", 0).set("run", nullptr);
        return ok();
    });
    on("Desert.GetArabRank", [](Call& call) {
        Json others = Json::array();
        for (const Played& one : othersPlayed(call, othersClimb()))
            others.push({{"name", one.who.name}, {"score", one.score}});
        // Every emperor who has cleared a chapter stands by the chapter that his own record reached; one who has
        // cleared them all stands on the map's last, ahead of those who have still to clear it.
        const Ranking ranking = rankWorld(call, others, [](const Emperor& one) {
            return Json{{"name", one.me.name}, {"score", stateOf(one, "desertArab")["chapter"].count()}};
        });
        Json rows = Json::array();
        // The cap is applied only after ranking. With 20 chapters, scores of 20 and 19 both show
        // chapter 19, yet the one who cleared everything keeps the higher place.
        for (const Json& row : numbered(ranking.rows, "rank"))
            rows.push({{"rank", row["rank"]}, {"name", row["name"]}, {"chapterId", onMap(row["score"].count())}});
        return ok({{"myRank", ranking.myRank}, {"curChapterId", desertArab::chapterShown(call)}, {"rankList", rows}});
    });
    on("Desert.FindAchievementReward", [](Call& call) {
        return ok(Json::array({{{"id", 1}, {"currentProgress", chapterOf(call)}, {"levels", levels(call)}}}));
    });
    on("Desert.GetAchievementReward", [](Call& call) {
        // A bad figure becomes -1, which passes the two checks below but matches no achievement,
        // and so ends in the last refusal.
        const Count progress = wholeWithin(call["progress"], 0).value_or(-1);
        if (progress > chapterOf(call)) return refuse("未达成条件");
        if (claims::isTaken(call, "desertChapters", 0, std::to_string(progress))) return refuse("奖励已领取");
        for (const Json& row : table()["achievements"].items()) {
            if (row["progress"].count() != progress) continue;
            // The claim is recorded before the grant, under the key that levels reads, so the same
            // achievement is refused from then on.
            claims::take(call, "desertChapters", 0, std::to_string(progress));
            grant(call, row["rewards"]);
            return ok();
        }
        return refuse("成就不存在");
    });
});

Count desertArab::chapterShown(Call& call) { return onMap(chapterOf(call)); }

}

/*
 * Turns the replies about visits and enemies into typed records and words each visit for its card.
 * Both row readers share one template for the fields the two types have in common. The defence
 * page goes to the success callback as an argument, while enemies, ministers and the fighting flag
 * stay in baseInfo for the scene to read. The total and the first notice id are kept between
 * requests and sent back with later ones.
 */
#include "scenes/drillGroundCrossServiceUnionNew/visitInfo/model.hpp"

#include "engine/core/text.hpp"
#include "modules/minister/ministerMod.hpp"

namespace drillGround::visitInfo {
namespace {

// pursuitKind is also a ceiling: kindWord folds each greater kind into it.
constexpr int postedOrder = 5, pursuitKind = 10;

/// What a visit and an enemy both say of the other player.
template <class Card>
Card readVisitor(const Json& row) {
    // Fills just the fields that DefendRecord and Enemy name alike, so a field read here must
    // exist in both. The fallbacks, such as area 1 and head 1001, repeat the defaults of the
    // structs.
    Card card;
    card.name = row["name"].string();
    card.areaId = row["areaId"].integer(1);
    card.unionName = row["unionName"].string();
    card.headId = row["headId"].integer(1001);
    card.headWearId = row["headWearId"].integer();
    card.gradeId = row["gradeId"].integer(1);
    card.score = row["score"].count();
    card.strTime = row["strTime"].string();
    return card;
}

DefendRecord readRecord(const Json& row) {
    auto record = readVisitor<DefendRecord>(row);
    record.nType = row["nType"].integer(1);
    record.fightId = row["fightId"].integer();
    record.fightNum = row["fightNum"].count();
    record.isWin = row["isWin"].integer();
    record.ministerId = row["ministerId"].integer();
    record.addScore = row["addScore"].count();
    record.wantedNum = row["wantedNum"].count();
    return record;
}

Enemy readEnemy(const Json& row) {
    auto enemy = readVisitor<Enemy>(row);
    // Kept as raw Json because it is only handed back, through the revenge button, as the role to
    // fight.
    enemy.id = row["id"];
    enemy.strength = row["strength"].number();
    enemy.fightValue = row["fightValue"].number();
    return enemy;
}

std::string ministerName(int id) {
    // Id 0 stands for no minister and gives an empty name without asking ministerMod.
    return id != 0 ? ministerMod::getMinisterName({.id = id, .isMe = false}) : std::string();
}

}

std::string kindWord(int nType) {
    // Kind 12 is cut to 10 and reads as a pursuit, while 6 to 9 stay as they are and fall to the
    // empty default.
    switch (std::min(nType, pursuitKind)) {
        case 1: return "随机出使";
        case 2: return "挑战";
        case 3: return "复仇";
        case 4: return "抓捕";
        case postedOrder: return "被通缉";
        case pursuitKind: return "追击";
        default: return "";
    }
}

std::string defendMessage(const DefendRecord& record) {
    // An order carries no fight, so it returns before the fight fields are read.
    if (record.nType == postedOrder) return "使用了通缉令,对圣上进行了全服通缉！";
    std::string message = "派遣 " + ministerName(record.fightId) + " 前来" + kindWord(record.nType) + ",";
    if (record.isWin == 1) {
        message +=
            record.ministerId > 0 ? "被我方" + ministerName(record.ministerId) + "数落而回。" : "被我方大臣数落而回。";
    } else {
        // isWin is the defender's side: 1 means the visitor was beaten, and other values are
        // worded as the visitor's win over fightNum ministers.
        message += text::cat("战胜了我方", record.fightNum, "名大臣");
    }
    return message;
}

void Model::request_enter(std::optional<int> pageIndex, Outcome<DefendPage> outcome) {
    // Each field is sent only once it is known, so a fresh model's first request without a page
    // carries none of the three.
    Json fields = Json::object();
    if (pageIndex) fields.set("page", *pageIndex);
    if (total) fields.set("total", *total);
    if (firstNoticeId) fields.set("noticeId", *firstNoticeId);
    request(roleCommand("JiaoChangUnion.defend", fields), outcome, [this, pageIndex, outcome](const Json& body) {
        DefendPage page{.currentPage = body["currentPage"].integer(1), .totalPage = body["totalPage"].integer()};
        std::vector<DefendRecord> records;
        records.reserve(body["defendList"].size());
        for (const Json& row : body["defendList"]) records.push_back(readRecord(row));
        page.defendList = std::make_shared<const std::vector<DefendRecord>>(std::move(records));
        total = body["total"];
        // Taken only from the first row of a reply to a request without a page. Later pages leave
        // it alone and keep sending the same id; an empty first list leaves it unset.
        if (!pageIndex && body["defendList"][0].has("noticeId")) firstNoticeId = body["defendList"][0]["noticeId"];
        func::tryCall(outcome.onSuccess, page);
    });
}

void Model::request_enemyList(Outcome<> outcome) {
    request(roleCommand("JiaoChangUnion.enemies"), outcome, [this, outcome](const Json& body) {
        baseInfo.isFight = body["isFight"].integer();
        // A reply without a list keeps the enemies already held, whereas isFight and the ministers
        // are replaced each time. The new vector replaces the old one whole, so a list still
        // drawing the old one is not disturbed.
        if (body.has("list")) {
            std::vector<Enemy> enemies;
            enemies.reserve(body["list"].size());
            for (const Json& row : body["list"]) enemies.push_back(readEnemy(row));
            baseInfo.enemyList = std::make_shared<const std::vector<Enemy>>(std::move(enemies));
        }
        baseInfo.ministerList = component::readListMinisters(body["ministerList"]);
        func::tryCall(outcome.onSuccess);
    });
}

}

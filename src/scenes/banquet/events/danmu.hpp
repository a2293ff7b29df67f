// Two moving lines over a feast: the rolling line that announces other banquets, and the barrage of supports.
#pragma once

#include "engine/core/timer.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/common/queue.hpp"
#include "scenes/banquet/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace banquet {

struct RollingOptions {
    struct ItemBg {
        std::string imgPath;
        double textOffsetX = 0;
        double textOffsetY = 0;
    };
    double posX = 750;
    double speed = 2;
    bool notLoop = false;
    /// New entries whose banquet is in the line already are dropped.
    bool checkRepetitionKey = false;
    bool isNeedDefaultBtmBg = false;
    std::optional<ItemBg> singleItemBgCfg;
    Fn<Rich(const ActiveBanquet&)> getTextStr;
    Fn<void(const ActiveBanquet&)> singleItemClickListener;
};

/// Items run from right to left one after another, 50 units apart.
class RollingMessage : public View {
public:
    /// The most entries the line keeps: a poll that brings more, or brings them faster than the line plays them,
    /// pushes out the oldest.
    static constexpr std::size_t mostEntries = 100;
    /// Nor more than this in bytes, however long the names that they bring.
    static constexpr std::size_t mostBytes = std::size_t{1} << 20;

    RollingMessage(Group parent, RollingOptions options);

    void refresh(const std::vector<ActiveBanquet>& newData);
    void play();
    void cancel();
    bool inPlaying() const { return isPlaying; }
    Object getGBg() const { return background; }
    /// Takes the object as the background, behind the items.
    void setGBg(Object object);

private:
    void makeItem();
    void reset();

    RollingOptions options;
    std::vector<ActiveBanquet> dataSource;
    std::size_t index = 1;
    bool isPlaying = false;
    Object background;
    Group latest;
};

Ref<RollingMessage> createRollingMessage(Group parent, RollingOptions options);

/// The player's own supports on the upper row, the others' on the lower; a later support of the same player and
/// kind raises the count of the line on show.
class SupportDanmu : public ActivityView<Action> {
public:
    /// The most entries of one receipt that are taken; the rest of a longer one are dropped.
    static constexpr std::size_t mostReceived = 100;
    /// The most moves that wait on a row; a receipt that finds the row so far behind drops the rest.
    static constexpr std::size_t mostWaiting = 50;
    /// Nor more than this in bytes wait on both rows, or stand in the pool, however long what a receipt brings.
    static constexpr std::size_t mostBytes = std::size_t{1} << 20;
    /// What a line shows of a supporter's name.
    static constexpr int longestName = 12;

    SupportDanmu(Group parent, Delegate<Action> delegate);

    /// Drops the entries received already, unless `isSkip`, and keeps the ids of the rest for the next receipts.
    std::vector<SupportLog> filterByPool(std::vector<SupportLog> list, bool isSkip);
    /// Takes a list that has been through the pool.
    void addDataList(std::vector<SupportLog> list);
    void clearAll();

private:
    struct Item {
        Group group;
        std::string roleId;
        int type = 0;
        Count num = 0;
        Millis addedDelay = 0;
        Group count;
        Timer hold;
        Timer resume;
        bool isHolding = false;
    };
    std::shared_ptr<Item> makeItem(const SupportLog& entry, double rowY);
    void move(const std::shared_ptr<Item>& item, Fn<void()> done);
    void jump(Item& item, Count num);

    Container area;
    std::vector<std::shared_ptr<Item>> shown;
    std::vector<Json> tOldMarkListPool;
    int circleCount = 5;
    /// What the entries whose moves wait on the rows take.
    std::size_t waitingBytes = 0;
    common::Queue ownRow = common::newQueue();
    common::Queue othersRow = common::newQueue();
};

Ref<SupportDanmu> createSupportDanmu(Group parent, Delegate<Action> delegate);

}

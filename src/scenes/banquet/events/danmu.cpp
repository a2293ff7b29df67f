/*
 * Plays two moving displays over a feast: texts that run from right to left, and support lines
 * that slide in on two rows, hold and vanish. In the first, refresh queues entries and each item,
 * moved by its own frame timer, starts its successor through the shared index. In the second, a
 * receipt goes through filterByPool, which trims it and drops repeats, and then addDataList, which
 * raises the counts of matching lines and queues the rest on a row. Both displays bound what they
 * keep by count and by bytes, so entries are lost under load.
 */
#include "scenes/banquet/events/danmu.hpp"

#include <ranges>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/bounded.hpp"
#include "lib/common/characters.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace banquet {
namespace {

constexpr double lineY = 163, gap = 50;
constexpr Millis fadeTime = 500;
constexpr double areaHeight = 300, ownRowY = -92, othersRowY = 0;
constexpr Millis slideTime = 1000, holdTime = 2000, delayPerJump = 200;
// The number of non-empty, unskipped receipts after which filterByPool starts its pool of ids
// afresh.
constexpr int receiptsPerPool = 5;

/// The entry as its line keeps it.
std::size_t bytesOf(const SupportLog& entry) { return sizeof entry + entry.name.size() + entry.roleId.size(); }

// The length of the id's text stands in for the memory that its value takes outside the object.
std::size_t bytesOfId(const Json& id) { return sizeof id + id.dump().size(); }

}

// ---- The rolling line

RollingMessage::RollingMessage(Group parent, RollingOptions given) : View(parent), options(std::move(given)) {
    root.at(0, EX_T() + lineY);
    background = display::newGroup(root).at(HALF_W(), 0);
    if (options.isNeedDefaultBtmBg)
        uiMod::createFadeBox(background.as<Group>(), {.normal = 1, .width = 750, .height = 40});
    // The line stays unseen until play, which shows the root and fades the background in.
    background.setAlpha(0);
    root.setVisible(false);
}

// The object goes in at place 0 so that the items are drawn over it. From here on play and cancel
// act on this object as the background.
void RollingMessage::setGBg(Object object) {
    root.insert(0, object);
    object.at(HALF_W(), 0);
    background = object;
}

// Appends the new entries, trims the oldest and starts the line if it is at rest. A line that is
// already playing reaches the new entries through index.
void RollingMessage::refresh(const std::vector<ActiveBanquet>& newData) {
    // Repeats are looked for in this copy, not in the growing line, so two new entries with the
    // same banquetId in one call both go in.
    const std::vector<ActiveBanquet> before = dataSource;
    // Only the last entries of a longer list could stay.
    const auto kept = newData.end() - static_cast<std::ptrdiff_t>(std::min(newData.size(), mostEntries));
    for (auto entry = kept; entry != newData.end(); ++entry) {
        const bool isRepeated =
            options.checkRepetitionKey && std::ranges::any_of(before, [&entry](const ActiveBanquet& shown) {
                return shown.banquetId == entry->banquetId;
            });
        if (!isRepeated) dataSource.push_back(*entry);
    }
    // The newest that fit in count and in bytes stay.
    std::size_t staying = 0;
    // The walk goes from the newest entry back and stops at the first that breaks a limit. If the
    // newest alone is over the byte limit, nothing stays and the line ends up empty.
    for (std::size_t bytes = 0; const ActiveBanquet& entry : dataSource | std::views::reverse) {
        bytes += sizeof entry + entry.name.size();
        if (staying == mostEntries || bytes > mostBytes) break;
        ++staying;
    }
    if (dataSource.size() > staying) {
        // With index 5 and 3 entries dropped, index becomes 2, which is the same entry at its new
        // place.
        const std::size_t dropped = dataSource.size() - staying;
        dataSource.erase(dataSource.begin(), dataSource.begin() + static_cast<std::ptrdiff_t>(dropped));
        // The entry on show and those after it keep their turn.
        index = index > dropped ? index - dropped : 1;
    }
    if (dataSource.empty()) return;
    if (!isPlaying) play();
}

void RollingMessage::play() {
    isPlaying = true;
    root.setVisible(true);
    tween::to(background, {.time = fadeTime, .alpha = 1});
    makeItem();
}

// The entries and index are kept, so a later play goes on from where the line stood; reset is what
// empties it.
void RollingMessage::cancel() {
    isPlaying = false;
    tween::cancel(background);
    background.setAlpha(0);
    root.setVisible(false);
}

void RollingMessage::reset() {
    index = 1;
    dataSource.clear();
}

// Puts the entry at index just right of the start position and lets a frame timer carry it left.
// That timer calls makeItem again for the next entry, so the line feeds itself without an outer
// loop.
void RollingMessage::makeItem() {
    if (!root) return;
    if (index > dataSource.size()) {
        reset();
        return cancel();
    }
    // A copy, because the click listener outlives changes that refresh and reset make to
    // dataSource.
    const ActiveBanquet entry = dataSource[index - 1];
    const Group item = display::newGroup(root);
    const RollingOptions::ItemBg itemBg = options.singleItemBgCfg.value_or(RollingOptions::ItemBg{});
    if (!itemBg.imgPath.empty()) imgMod::newImage(item, itemBg.imgPath);
    uiMod::richText(item, options.getTextStr(entry), {.size = 22}).at(itemBg.textOffsetX, itemBg.textOffsetY);
    item.setAnchorChildren().anchor(0, 0.5).at(options.posX, 0);
    latest = item;
    if (options.singleItemClickListener)
        uiMod::touchDelegate(item, [listener = options.singleItemClickListener, entry] { listener(entry); });

    // Each item may move index on only once, though its timer runs every frame. The flags are
    // shared because the callback outlives this call.
    const auto hasAdvanced = std::make_shared<bool>(false), hasStarted = std::make_shared<bool>(false);
    // The callback needs the timer's handle to cancel itself, and the handle exists only after
    // everyFrame returns, so both reach it through this pointer.
    const auto frame = std::make_shared<Timer>();
    *frame = timer::everyFrame(item, [this, item, hasAdvanced, hasStarted, frame] {
        item.setX(item.x() - options.speed);
        const double width = item.boundsInParent().width;
        const double left = item.boundsInParent().left();
        // With posX 750 and an item 300 wide, the next one starts when left falls below 400, that
        // is when the right edge has passed 700 and leaves a gap of 50.
        if (!*hasAdvanced && left < options.posX - width - gap) {
            *hasAdvanced = true;
            *hasStarted = true;
            ++index;
            if (index <= dataSource.size()) {
                makeItem();
            } else if (!options.notLoop) {
                index = 1;
                makeItem();
            }
        }
        // The item is out of sight once its right edge is left of 0; until then there is nothing
        // to tidy up.
        if (left >= -width) return;
        frame->cancel();
        item.remove();
        // With a posX below the gap an item can leave before it reaches the mark above, so index
        // moves on here and the next item is started below.
        if (!*hasAdvanced) ++index;
        if (index > dataSource.size()) {
            // The removal above empties latest if this was the newest item, so the fade begins
            // only when no later one is still running.
            if (options.notLoop && !latest) {
                reset();
                tween::to(background, {.time = fadeTime, .alpha = 0, .onComplete = [this] { cancel(); }});
            }
        } else if (!*hasStarted) {
            makeItem();
        }
    });
}

// ---- The barrage of supports

SupportDanmu::SupportDanmu(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    area = display::newContainer(root, SCREEN_W(), areaHeight);
    area.setAnchorChildren(false).anchor(0, 0.5);
}

// The pool is matched by id only, and an empty or skipped receipt leaves both the pool and its
// countdown untouched.
std::vector<SupportLog> SupportDanmu::filterByPool(std::vector<SupportLog> list, bool isSkip) {
    if (list.size() > mostReceived) list.resize(mostReceived);
    for (SupportLog& entry : list) entry.name = common::clipped(entry.name, longestName);
    if (list.empty() || isSkip) return list;
    // From 5, the first four receipts bring this down to 1 and gather their ids. The fifth is
    // still checked against them; then the pool is emptied and begins again with the fifth's own
    // ids.
    --circleCount;
    std::vector<Json> ids;
    for (const SupportLog& entry : list) ids.push_back(entry.id);
    for (const Json& id : tOldMarkListPool) {
        const auto index = Model::getDamuDataIndexById(ids, id);
        if (!index) continue;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(*index));
        // ids and list must shrink together, since an index found in one is used in the other.
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(*index));
    }
    if (circleCount <= 0) {
        tOldMarkListPool.clear();
        circleCount = receiptsPerPool;
    }
    std::vector<Json> received;
    for (const SupportLog& entry : list) received.push_back(entry.id);
    common::appendNewest(tOldMarkListPool, received, mostReceived * receiptsPerPool, 0, bytesOfId, mostBytes);
    return list;
}

// Entries that match a line in shown only raise its count. The rest are split by player onto two
// rows, each of which plays its moves in turn.
void SupportDanmu::addDataList(std::vector<SupportLog> list) {
    if (list.empty()) return;
    const std::string me = roleRtUtils::getSoleRoleId();
    for (const std::shared_ptr<Item>& item : shown) {
        const auto same = std::ranges::find_if(list, [&item](const SupportLog& entry) {
            return entry.roleId == item->roleId && entry.type == item->type;
        });
        if (same == list.end()) continue;
        jump(*item, same->num);
        // Taken out so that the same support does not also get a line of its own.
        list.erase(same);
    }
    // What waits is counted until its move starts.
    const auto hasRoom = [this](const common::Queue& row, std::size_t bytes) {
        return row.list().size() < mostWaiting && waitingBytes + bytes <= mostBytes;
    };
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
        const std::size_t bytes = bytesOf(*entry);
        if (entry->roleId != me || !hasRoom(ownRow, bytes)) continue;
        waitingBytes += bytes;
        // An own line is built while it waits, so it is in shown already and a later receipt can
        // raise its count. The others' lines are built only when their move starts.
        const std::shared_ptr<Item> item = makeItem(*entry, ownRowY);
        ownRow.addAndPop(guard([this, item, bytes](Fn<void()> done) {
            // The total is unsigned, and the min keeps it from wrapping if clearAll has set it to
            // 0 in the meantime.
            waitingBytes -= std::min(bytes, waitingBytes);
            move(item, done);
        }));
    }
    // Own entries that found no room go too, so they never turn up on the others' row.
    std::erase_if(list, [&me](const SupportLog& entry) { return entry.roleId == me; });
    for (SupportLog& entry : list) {
        const std::size_t bytes = bytesOf(entry);
        if (!hasRoom(othersRow, bytes)) break;
        waitingBytes += bytes;
        // The pool has had the id.
        entry.id = Json();
        othersRow.addAndPop(guard([this, entry, bytes](Fn<void()> done) {
            waitingBytes -= std::min(bytes, waitingBytes);
            move(makeItem(entry, othersRowY), done);
        }));
    }
}

// The line starts one screen width to the left and hidden; move brings it in. It joins shown at
// once, which is what lets addDataList find it.
std::shared_ptr<SupportDanmu::Item> SupportDanmu::makeItem(const SupportLog& entry, double rowY) {
    const auto item = std::make_shared<Item>(Item{.roleId = entry.roleId, .type = entry.type, .num = entry.num});
    item->group = display::newGroup(area).at(-SCREEN_W(), rowY);
    const Image back = imgMod::newImage(item->group, "assets/unpack/box_bar/banquet_fly_danmu.png").anchor(0, 0.5);
    const double width = back.boundsInParent().width;
    headMod::createRoleHeadWithBox(item->group,
                                   {.headId = entry.headId == 0 ? 1001 : entry.headId, .headWearId = entry.headWearId})
        .setScale(0.6)
        .at(44, 0);
    const auto kind = callAction(&Action::getSingleSupportCfgByType, entry.type);
    uiMod::newText(item->group, {entry.name, 24, "newColor2"}).anchor(0, 0.5).at(96, -16);
    uiMod::newText(item->group, {kind ? kind->eventName : "", 24, "newColor1"}).anchor(0, 0.5).at(96, 16);
    item->count =
        uiMod::createNumImage(item->group, {.str = text::cat("x", entry.num), .color = "yellow17", .increateX = 25});
    item->count.at(width - 70, 0);
    item->group.setVisible(false);
    shown.push_back(item);
    return item;
}

// Slides the line in for 1000 ms and holds it for 2000 ms, longer if jump adds to it. Calling done
// ends the turn on the row, so every path must reach it, even when the group is already gone.
void SupportDanmu::move(const std::shared_ptr<Item>& item, Fn<void()> done) {
    if (!item->group) return done();
    item->group.setVisible(true).setAlpha(0);
    tween::to(item->group, {.time = slideTime, .x = 0, .alpha = 1, .onComplete = guard([this, item, done] {
                                                                       item->isHolding = true;
                                                                       item->hold =
                                                                           timer::after(item->group, holdTime,
                                                                                        guard([this, item, done] {
                                                                                            std::erase(shown, item);
                                                                                            item->addedDelay = 0;
                                                                                            item->group.remove();
                                                                                            done();
                                                                                        }));
                                                                   })});
}

// Counts only go up; an equal or lower number is ignored. A line that still waits or slides just
// gets the new figure, while one on hold also stays longer.
void SupportDanmu::jump(Item& item, Count num) {
    if (item.num >= num) return;
    item.num = num;
    if (!item.count) return;
    const Point at = item.count.position();
    item.count.remove();
    item.count = uiMod::createNumImage(item.group, {.str = text::cat("x", num), .color = "yellow17", .increateX = 25});
    item.count.at(at);
    if (!item.isHolding) return;
    // The delays add up until the line goes. A raise pauses the hold for 200 ms; a second one 100
    // ms later cancels that resume and waits 400 ms from then.
    item.addedDelay += delayPerJump;
    item.hold.pause();
    item.group.setAlpha(1);
    item.resume.cancel();
    // The callback takes a copy of the hold's handle, not the item, which is only a reference
    // here.
    item.resume = timer::after(item.group, item.addedDelay, [hold = item.hold] { hold.resume(); });
}

// Forgetting the ids as well means that supports received before are accepted again.
void SupportDanmu::clearAll() {
    if (!root) return;
    tOldMarkListPool.clear();
    circleCount = receiptsPerPool;
    waitingBytes = 0;
    ownRow.clear();
    othersRow.clear();
    for (const std::shared_ptr<Item>& item : shown) item->group.remove();
    shown.clear();
}

Ref<RollingMessage> createRollingMessage(Group parent, RollingOptions options) {
    return makeView<RollingMessage>(parent, std::move(options));
}

Ref<SupportDanmu> createSupportDanmu(Group parent, Delegate<Action> delegate) {
    return makeView<SupportDanmu>(parent, delegate);
}

}

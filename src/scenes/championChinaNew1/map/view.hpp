// The map: a wide picture of the nine regions that scrolls sideways, the stage countdown, the final battle's
// entrance, the chat bar and the sign-up box.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/motion/skeleton.hpp"
#include "host/kit/popupMod.hpp"
#include "scenes/championChinaNew1/map/tripodGroup.hpp"

namespace championChinaNew1::map {

struct CdTime {
    int stageState = 0;
    UnixStamp endStamp{0};
};

class MapView : public ActivityView<Action> {
public:
    static constexpr Size mapSize{2250, 1216};
    static constexpr Size bottomSize{2250, 1624};

    MapView(Group parent, Delegate<Action> delegate);

    void load(const std::vector<Tripod>& tripodList);
    void updateState(const std::vector<Tripod>& tripodList);
    /// The scene's tick, every 500 ms; it also starts the poll once the last one is more than 5 s old.
    void updateCdTime(const CdTime& cdTime);
    /// Whether the map's silent poll is due, more than 5 whole seconds after the last one or the last load; the next
    /// then counts from now.
    bool isPollDue();
    Widget<popupMod::PromptBox> createSignupViewNew(int tripodId);
    void createSignupedTip(std::optional<int> tripodId);
    /// The content's x that centres a point of the map, as far as the map allows.
    static double scrollTarget(double mapX);
    /// Which tripod the map opens on; null for an empty list.
    static const Tripod* chooseTarget(const std::vector<Tripod>& tripodList);
    /// The vortex plays while the final battle can be entered.
    void playVortex();

private:
    void addMap(Group panel);
    void addBirds(Container sky);
    void addCountdown();
    void addFinalEntrance();
    void addChatBar();

    Ref<ScrollView> scrollView;
    Group tripodLayer;
    Group countdown;
    Text tipText;
    Text timeText;
    std::map<int, Ref<TripodGroup>> tripods;
    Skeleton vortex;
    std::optional<UnixStamp> lastPoll;
};

}

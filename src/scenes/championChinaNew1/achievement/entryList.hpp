// A list of achievement entries: title, progress, rewards, and the claim button or stamp.
#pragma once

#include "host/kit/gameUi/claimButton.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/championChinaNew1/achievement/model.hpp"

namespace championChinaNew1::achievement {

class EntryCard : public View {
public:
    static constexpr double width = 660;
    EntryCard(Group parent, const Entry& entry, Fn<void(Ref<EntryCard>)> onClaim);
    static double heightFor(std::size_t rewardCount);
    void refreshState(int state);

private:
    gameUiMod::ClaimButton claim;
};

struct EntryListOptions {
    Group parent;
    Rect area;
    std::vector<Entry> entries;
    ui::EmptyNote isMsg{};
    /// The entry, from 1, to bring to the top of the view; none leaves the list as it is.
    std::optional<int> scrollTo{};
    Fn<void(const Entry&, Ref<EntryCard>)> onClaim;
};

void createEntryList(const EntryListOptions& options);

}

/*
 * Opens the reward and shop views as siblings of the hub's root, handing each the shared data it
 * is to show.
 */
#include "scenes/doubleAppraisal/main/rewardView.hpp"
#include "scenes/doubleAppraisal/main/shopView.hpp"
#include "scenes/doubleAppraisal/main/view.hpp"

namespace doubleAppraisal {

void HubView::openRewardView(const std::shared_ptr<RewardData>& data) {
    makeView<RewardView>(root.parent(), delegate, data);
}

void HubView::openShopView(const std::shared_ptr<ShopData>& data) { makeView<ShopView>(root.parent(), delegate, data); }

}

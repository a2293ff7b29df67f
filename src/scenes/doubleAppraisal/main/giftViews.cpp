#include "scenes/doubleAppraisal/main/view.hpp"

namespace doubleAppraisal {

void HubView::openRewardView(const std::shared_ptr<RewardData>&) {}
void HubView::openShopView(const std::shared_ptr<ShopData>&) {}

}

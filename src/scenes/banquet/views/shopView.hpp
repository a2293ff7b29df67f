// The banquet shops: during a sprint the activity shop of packs, and always the exchange of banquet coins.
#pragma once

#include "engine/display/image.hpp"
#include "engine/display/text.hpp"
#include "scenes/banquet/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace banquet {

/// The banquet coin as an item.
inline const AwardTuple banquetCoin{AwardKind::resource, 134, 0, 1};

/// Splits a fragment's name "X(Y)碎片" into Y and "X碎片"; nothing for another name.
std::optional<std::pair<std::string, std::string>> splitFragmentName(const std::string& name);

class ShopView : public ActivityView<Action> {
public:
    /// Draws from the shop data, which only the scene's actions write.
    ShopView(Group parent, Delegate<Action> delegate, std::shared_ptr<const ShopData> shop);

private:
    void showTab(int tab);
    void createTopRes(bool isActivity);
    void createLotteryView();
    void showSubShop(Group page, int sub);
    Object createItem(const GiftRow& row);
    void createExchangeView();
    void refreshView();
    Object createCell(const Product& product);
    void refreshLimitStr(Group cell, const Product& product);
    void oneKeyExchangePop(const Product& product);
    void createTipBox(const Product& product, Count count, Count total);

    std::shared_ptr<const ShopData> shop;
    bool isSprint = false;
    int shownTab = 0;
    Group content;
    Group topBoxes;
    Text coinText;
    Group grid;
    std::vector<std::pair<Image, Text>> tabLooks;
};

}

// The player card: another player's figure and profile, the social buttons, and his collections.
#pragma once

#include "layer/roleInfoLayer.hpp"

namespace playerInfoLayer {

struct LoadParams {
    UserInfo userInfo{};
    std::optional<int> areaId{};  ///< The opener's, for a record that has none.
    bool isCross = false;
    bool isCanVisit = false;
    commonLayer::FlowerListener funcFlower{};
};

/// It never refreshes, and the boxes that it opens go with it.
class Card : public View {
public:
    /// Builds the empty frame.
    explicit Card(Group parent);

    void load(LoadParams params);

private:
    void addDeclaration(const std::string& declaration, Point place);
    void addVisitButton(const UserInfo& info, Point place);

    Group content;
};

}

// The prize pools of the fairyland and the chances of their prizes.
#pragma once

#include "engine/display/view.hpp"
#include "old_scenes/fairyland/model.hpp"

namespace fairyland {

class AwardPoolView : public View {
public:
    AwardPoolView(Group parent, const std::vector<Pool>& pools);

private:
    Object addPool(const Pool& pool);
};

/// A pool's title: its name, and its chance when there is one.
std::string poolTitle(const Pool& pool);

}

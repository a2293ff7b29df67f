// The player's own draws in the fairyland, newest as the server sends them.
#pragma once

#include "engine/display/view.hpp"
#include "old_scenes/fairyland/model.hpp"

namespace fairyland {

class AwardRecordView : public View {
public:
    AwardRecordView(Group parent, const History& history);

private:
    Object addRecord(const Record& record);
};

}

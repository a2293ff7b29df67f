// The player's draw record.
#pragma once

#include "engine/display/view.hpp"
#include "scenes/artifacts/model.hpp"

namespace artifacts {

class RecordView : public View {
public:
    // The board is complete on return, and `data` need not outlive the call.
    RecordView(Group parent, const std::vector<HistoryItem>& data);
};

}

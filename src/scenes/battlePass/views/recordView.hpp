// The player's own spins: how many in all, and what each one won.
#pragma once

#include "engine/display/view.hpp"
#include "scenes/battlePass/records.hpp"

namespace battlePass {

class RecordView : public View {
public:
    RecordView(Group parent, const WagerLog& data);
};

}

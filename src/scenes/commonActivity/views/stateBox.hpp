// Stands in for the central figure while the festival is not running, and says what is being waited for.
#pragma once

#include "scenes/commonActivity/component.hpp"

namespace commonActivity {

class StateBox : public View {
public:
    explicit StateBox(Group parent);

    void updateState(model::TimeState state);
    void setCountdown(std::string_view timeLeft) const { countdown.setText(timeLeft); }

private:
    Image picture;
    Group line;
    Text caption;
    Text countdown;
};

}

// One treasure box of the cross-server boss: closed or open, how many are left, and how long it can be opened.
#pragma once

#include "engine/core/json.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/image.hpp"
#include "engine/display/text.hpp"
#include "engine/display/view.hpp"
#include "lib/timelib/stamps.hpp"

namespace desertDungeon::boss {

class BoxWidget : public View {
public:
    /// `box`: {`boxIconId`, `isOpen`, `cdTime`, `leftNum`, `totalNum`}.
    BoxWidget(Group parent, const Json& box, double scale, Fn<void()> onOpen);

    void setLeftNum(Count left);
    void showOpen();
    void stop() { tmrCd.cancel(); }

private:
    void drawCd();

    Image closed;
    Image opened;
    Text firstLine;
    Text cdLine;
    Count leftNum = 0;
    Count totalNum = 0;
    UnixStamp endStamp;
    Timer tmrCd;
};

}

// What the award service shows while a picture is on its way. For the award service alone.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/text.hpp"
#include "engine/display/view.hpp"

namespace goodsAwardMod {

/// "图片下载中" with running dots, on a dark strip.
class LoadingText : public View {
public:
    explicit LoadingText(Group parent);

    void setText(std::string_view text) const { loadTxt.setText(text); }

    Text loadTxt;
    Timer tmr;
};

/// The empty slot that stands in for a square picture, in the group that will hold the picture.
Object newLoadingBox(Group parent, Size size);

void resetDownloadQueue();

}

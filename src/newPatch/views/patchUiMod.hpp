// What the player sees of a patch check. It is built from plain display objects, since the kit is not loaded yet.
#pragma once

#include "engine/display/display.hpp"

namespace patchUiMod {

struct AlertBox {
    std::string tipStr;
    std::string okLabel = "确定";
    std::string cancelLabel = "取消";
    Fn<void()> okListener;
    Fn<void()> cancelListener;  ///< without it there is only one button
};
void createAlertBox(AlertBox box);

/// One of the two faces of a check. Its setters do nothing once it is gone.
class Form {
public:
    /// Looks like the login screen that follows it, with a line of text.
    static Form startUp(Group parent);
    /// Dims the game behind a scroll with a progress bar.
    static Form activity(Group parent);

    void setNoticeText(std::string_view words) const { notice.setText(words); }
    /// The start-up form has no bar, and ignores it.
    void setScale(double fraction, Millis time = 500) const;

private:
    void createProgressBar(Group parent);

    Text notice;
    Shape fill;
    Text percentage;
};

}

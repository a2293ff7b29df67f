// The activity calendar: this week's activities day by day, an introduction of every activity that the server
// lists, and a way from an introduction into the activity. The caller places it: it asks for the week with `loaded`
// and, once that has arrived, builds the pop-up into a group of its own.
#pragma once

#include "host/kit/myWidget.hpp"

namespace activityPreviewView {

struct LoadedOptions {
    Fn<void()> onSuccess;
};

/// Asks for the week. After a failure only the pipeline's pop-up shows.
void loaded(LoadedOptions options);
/// From what the model holds now.
Group createActivityPreviewPopup(Group parent);

struct PreviewBtnOptions {
    Fn<void()> onRelease;
};

/// The entry button; what it opens is the caller's choice.
Widget<myWidget::Button> createActivityPreviewBtn(Group parent, PreviewBtnOptions options);

}

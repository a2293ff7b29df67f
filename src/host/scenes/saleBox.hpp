// Stands in for the app's screen of an activity whose configuration the server ships apart from the activity list.
#pragma once

namespace saleBox {

/// Makes sure that the configuration is on the device, then shows its explanation and its prizes.
void open();

}

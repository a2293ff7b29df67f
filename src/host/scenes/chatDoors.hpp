// Ways from the main city to the parts of chat that the app's other screens would open.
#pragma once

namespace mainCity {

void shareFeast();
void sharePrince();
/// The chat bar in each of its styles.
void showChatBars();

}

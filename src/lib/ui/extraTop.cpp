/*
 * Builds the picture's file name from the style and the top inset: style "text" at inset 88 gives
 * `mainscene_extra_88.jpg`, hung from the top edge.
 */
#include "lib/ui/extraTop.hpp"

#include "engine/core/text.hpp"
#include "launch/screen.hpp"

Image ui::createExtraTopBg(const ExtraTopOptions& options) {
    if (EX_T() != 88 && EX_T() != 100 && EX_T() != 112) return {};
    const char* name = options.style == "text" ? "mainscene_extra_" : "extra_";
    return display::newImage(options.group, text::cat("assets/unpack/bg/adaptive/", name, EX_T(), ".jpg"))
        .anchor(0.5, 0)
        .at(screenMW(), 0)
        .setName("extraTopBg");
}

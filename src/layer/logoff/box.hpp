// An account-style box of the deregistration, with the few things that such boxes hold.
#pragma once

#include "host/account/accountUiMod.hpp"
#include "host/account/accountView.hpp"
#include "layer/logoff/texts.hpp"

namespace logoffLayer {

using accountUiMod::Ink;
using accountUiMod::Look;

/// A handle. Every y counts from the box's top edge, every x from its middle.
class Box {
public:
    struct Button {
        std::string caption;
        Look look;
        Fn<void()> onRelease;
    };

    static constexpr double innerWidth = 560;

    explicit Box(const accountView::BaseBoxOptions& options);

    /// A listener that removes the box.
    Fn<void()> closer() const;

    void addCloseButton() const;
    /// Side by side along the bottom edge.
    void addButtons(const std::vector<Button>& buttons) const;
    Text addText(const std::string& words, double y, Ink ink = Ink::plain, Align align = Align::center) const;
    /// It starts at the left margin.
    TextField addField(const std::string& holder, double y, double width = innerWidth) const;
    /// In a frame that scrolls, from below the title down to `bottom`.
    void addLongText(const Paragraphs& paragraphs, double bottom) const;

    Group root;
    Group content;

private:
    Size size;
};

}

// Lining objects up, greying them, making them take touches, and showing or removing them a little later.
#pragma once

#include "engine/display/touch.hpp"

class ScrollView;

namespace func {

// ---- Rows and columns. Each sets one axis only; `span` is the gap between neighbours.

/// A row centred on x.
void displayCenterInX(double x, double span, const std::vector<Object>& objects);
inline void displayCenterInX(double x, const std::vector<Object>& objects) { displayCenterInX(x, 0, objects); }
/// A row that starts at x.
void displayRightInX(double x, double span, const std::vector<Object>& objects);
inline void displayRightInX(double x, const std::vector<Object>& objects) { displayRightInX(x, 0, objects); }
/// A row that ends at x.
void displayLeftInX(double x, const std::vector<Object>& objects);
/// A column centred on y.
void displayCenterInY(double y, double span, const std::vector<Object>& objects);
inline void displayCenterInY(double y, const std::vector<Object>& objects) { displayCenterInY(y, 0, objects); }
/// A column that starts at y.
void displayBottomInY(double y, double span, const std::vector<Object>& objects);
inline void displayBottomInY(double y, const std::vector<Object>& objects) { displayBottomInY(y, 0, objects); }

// ---- Grey-out

/// Gives the effect to the object and all below it; `Effect{}` takes it off.
void fillGrey(Object object, const Effect& effect = Effect::grayscale());
void setGray(Object object, bool isGray = true, bool isCascade = true, const Effect& effect = Effect::grayscale());
/// Whether one of the two above has greyed the object, so that what is added to it later can match.
bool objIsGray(Object object);
/// The object keeps its own colours when a group around it is greyed: the two above pass it by.
void lockColor(Object object);
bool isColorLocked(Object object);

// ---- Touches

/// Nothing below the object gets a touch or tap.
inline void setNoReturn(Object object) { object.swallowTouches(); }
/// Hears a touch end on the object, without taking it.
void touchRelease(Object object, Fn<void(const Touch&)> listener);
/// Hands a touch that began on a child over to the scroll view.
void takeFocus(ScrollView& scrollView, const Touch& touch);

// ---- Delays

void delayToRemove(Object object, Millis delay = 10);
/// Hides the object until then.
void delayToShow(Object object, Millis delay = 50);

/// Writes the object's place and size to the debug log.
void printObj(std::string_view label, Object object);

}

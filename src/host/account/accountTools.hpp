// The account system's loading indicator, its messages and whether its own interface shows.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/core/owner.hpp"

namespace accountTools {

void showLoading();
void cancelLoading();
void showStateInfo(const std::string& message);

void setVisible(bool isVisible);
/// For the login scene, which draws the account interface.
void onVisibilityChange(Owner owner, Fn<void(bool isVisible)> listener);

}

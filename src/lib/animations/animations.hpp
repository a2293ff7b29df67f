// Every animation preset. A file that needs only one theme includes that theme's header.
#pragma once

#include "lib/animations/counters.hpp"
#include "lib/animations/effects.hpp"
#include "lib/animations/entrances.hpp"
#include "lib/animations/focus.hpp"
#include "lib/animations/loops.hpp"
#include "lib/animations/paths.hpp"
#include "lib/animations/reveals.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/animations/stamps.hpp"

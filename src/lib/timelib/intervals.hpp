// Whether a moment lies in a window. Activities differ on whether the last second still counts.
#pragma once

namespace timelib {

/// begin <= moment < end
template <class Moment>
constexpr bool isFromUntil(Moment moment, Moment begin, Moment end) {
    return begin <= moment && moment < end;
}

/// begin <= moment <= end
template <class Moment>
constexpr bool isFromThrough(Moment moment, Moment begin, Moment end) {
    return begin <= moment && moment <= end;
}

}

// Stack traces as text, one frame a line.
#pragma once

#include <string>

namespace stackTrace {

std::string ofCaller();
/// Where this thread's latest exception was thrown.
std::string ofLastThrow();

}

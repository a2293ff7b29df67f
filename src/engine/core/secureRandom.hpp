// Bytes that nobody can foresee, from the system's secure generator.
#pragma once

#include <cstddef>
#include <string>

namespace secureRandom {

/// Throws when the generator has none to give.
std::string bytes(std::size_t count);

}

#pragma once

#include <stdexcept>

namespace vantor {

/// The game cannot be played on. Unlike a GameError, it is not got over by trying something else.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace vantor

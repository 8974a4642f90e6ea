#pragma once

#include <stdexcept>

namespace engine {

/// Broken content. The text names the file, the line and, where there is one, the object.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Some content is first read inside a callback, where an exception ends that callback alone. Its errors are kept
/// here, so that whoever runs the game can stop as for any other broken content.
namespace BrokenContent {

/// Keeps the exception being handled, if it is the run's first ContentError.
void NoteCurrent();
void ThrowIfAny();

} // namespace BrokenContent

} // namespace engine

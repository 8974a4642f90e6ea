#pragma once

/// Some content is first read inside a callback, where an exception ends that callback alone. Its errors are kept
/// here, so that whoever runs the game can stop as for any other broken content.
namespace engine::BrokenContent {

/// Keeps the exception being handled, if it is the run's first ContentError.
void NoteCurrent();
void ThrowIfAny();

} // namespace engine::BrokenContent

#pragma once

#include "engine/content/Node.h"

/// Works out `extends` and `params`. The children of the result are left as written, to be expanded in their turn.
namespace engine::Extending {

/// A child that was reached by a path keeps this key until it meets the inherited child it overrides.
constexpr std::string_view OverrideMark = "(override)";

/// The document at `path`. `usedAt` is blamed when there is none.
Node ExpandDocument(const std::string& path, const Node& usedAt = {});
/// A child object, or an asset written in place.
Node ExpandInPlace(const Node& node);

/// True for an inherited child or component that was dropped.
bool IsRemoved(const Node& node);

} // namespace engine::Extending

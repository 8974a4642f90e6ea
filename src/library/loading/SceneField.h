#pragma once

#include "engine/reflect/TypeBuilder.h"

#include <any>

namespace KestroLibrary {

/// A reference to a scene by its name.
class SceneField final {
public:
    static void Describe(engine::TypeBuilder<SceneField>& type) { type.Field("m_sceneName", &SceneField::m_sceneName); }

    explicit SceneField(std::string sceneName = "") : m_sceneName(std::move(sceneName)) {}

    bool Equals(const SceneField* other) const { return other && *this == *other; }
    /// False for a value of any other type.
    bool Equals(const std::any& obj) const { return Equals(std::any_cast<SceneField>(&obj)); }
    bool operator==(const SceneField&) const = default;
    std::size_t GetHashCode() const { return std::hash<std::string>()(m_sceneName); }

    operator const std::string&() const { return m_sceneName; }
    /// Empty for a missing field.
    static std::string NameOf(const SceneField* field) { return field ? field->m_sceneName : ""; }

private:
    std::string m_sceneName;
};

} // namespace KestroLibrary

#pragma once

#include "engine/math/Color.h"

#include <map>
#include <span>
#include <string>

namespace engine {

/// The shaders "shaders/NAME.vert" and "shaders/NAME.frag", linked. They get their version line and precision from
/// here, and give each input a `layout(location = N)`. Samplers read texture unit 0.
class Program {
public:
    /// `defines` holds names to define, parted by spaces. Throws a ContentError with the compiler's words.
    explicit Program(const std::string& name, const std::string& defines = "");
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const;
    /// The program must be in use. A uniform that it lacks is ignored.
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, const Vec2& value) const;
    void Set(std::string_view uniform, const Vec3& value) const;
    void Set(std::string_view uniform, const Vec4& value) const;
    void Set(std::string_view uniform, const Color& value) const { Set(uniform, value.ToVec4()); }
    void Set(std::string_view uniform, const Mat4& value) const { Set(uniform, std::span(&value, 1)); }
    void Set(std::string_view uniform, std::span<const Mat4> values) const;

private:
    int Location(std::string_view uniform) const;

    unsigned id = 0;
    mutable std::map<std::string, int, std::less<>> locations;
};

} // namespace engine

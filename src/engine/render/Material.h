#pragma once

#include "engine/content/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class Shader {
    Toon,        ///< Solid and lit, with an outline.
    Unlit,       ///< Solid, in its plain colours.
    Transparent, ///< Unlit, blended by alpha, seen from both sides.
    Additive,    ///< As Transparent, but only ever brightens.
    Sky,         ///< A gradient behind everything.
};
ENGINE_ENUM(Shader, Toon, Unlit, Transparent, Additive, Sky)

/// The values of a material.
struct Surface {
    Shader shader = Shader::Toon;
    Color color; ///< Multiplies the mesh's colours.
    Ref<Sprite> texture;
    Vec2 tiling{1};
    Vec2 offset{0};
    float glow = 0;     ///< 1 ignores light and shade.
    float dissolve = 0; ///< Whole at 0 and below, gone at 1 and above.
    bool fog = true;
    bool onTop = false; ///< For blended shaders: nothing hides it.
    int order = 0;      ///< For blended shaders: higher numbers draw later, whatever the distance.
    /// The sky from the top of the picture to its bottom.
    Color top{0.25f, 0.6f, 1}, horizon{0.7f, 0.9f, 1}, bottom{0.9f, 0.97f, 1};
    float horizonHeight = 0.5f; ///< A fraction of the picture.

    bool IsBlended() const { return shader == Shader::Transparent || shader == Shader::Additive; }
};

/// How a mesh is drawn. Code reaches three of its values by name: the float "_Dissolve", the colour "_TintColor" and
/// the offset of the texture "_Texture". Any other name throws.
class Material final : public Asset, public Surface {
public:
    static void Describe(TypeBuilder<Material>& type);
    /// Plain toon: what a renderer without a material uses.
    static Material& Default();

    std::unique_ptr<Material> Clone() const;

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    void SetTextureOffset(std::string_view name, const Vec2& value);
};

} // namespace engine

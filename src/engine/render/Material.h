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
    float outline = 1;  ///< Multiplies the outline's width.
    float glow = 0;     ///< 1 ignores light and shade.
    float flash = 0;    ///< 1 is all white.
    float dissolve = 0; ///< Whole at 0 and below, gone at 1 and above.
    Color dissolveColor{0.5f, 1, 1};
    bool fog = true;
    bool onTop = false; ///< For blended shaders: nothing hides it.
    int order = 0;      ///< For blended shaders: higher numbers draw later, whatever the distance.
    /// The sky from the top of the picture to its bottom.
    Color top{0.25f, 0.6f, 1}, horizon{0.7f, 0.9f, 1}, bottom{0.9f, 0.97f, 1};
    float horizonHeight = 0.5f; ///< A fraction of the picture.

    bool IsBlended() const { return shader == Shader::Transparent || shader == Shader::Additive; }
};

/// How a mesh is drawn. Code reaches its values by name: the floats "_Dissolve", "_Flash", "_Glow" and "_Outline",
/// the colours "_Color" (also "_TintColor") and "_DissolveColor", and the texture "_MainTex". Any other name throws.
class Material final : public Asset, public Surface {
public:
    static void Describe(TypeBuilder<Material>& type);
    /// Plain toon: what a renderer without a material uses.
    static Material& Default();

    std::unique_ptr<Material> Clone() const;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    Vec2 TextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vec2& value);
};

} // namespace engine

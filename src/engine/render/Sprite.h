#pragma once

#include "engine/content/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class Model;

/// How the picture of a model or a template is taken.
struct Framing {
    Vec3 turn{-12, 160, 0}; ///< The subject turns by y, then tips by x, then rolls by z. At y 180 it faces the viewer.
    float zoom = 1;         ///< At 1 all of it just fits.
    Vec2 focus{0.5f};       ///< The point of the subject, from its bottom left, that lies in the middle.
    float outline = 1;      ///< Multiplies the outline's width.
};

/// A flat picture: an SVG drawing, rasterised at the size it is shown, or a picture taken of a model or a template
/// at first use. docs/art.md has the format.
class Sprite final : public Asset, private Framing {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    /// Its natural size, in canvas units.
    const Vec2& Size() const { return size; }
    /// The edges that keep their size when it is sliced: left, bottom, right, top.
    const Vec4& Border() const { return border; }

    /// Empty for a picture.
    const std::string& Svg() const { return svg; }
    /// Where the drawing is written, for a message.
    std::string Source() const;
    const Model* GetModel() const;
    SceneObject* GetTemplate() const;
    const Framing& GetFraming() const { return *this; }

private:
    friend class TypeBuilder<Sprite>;

    void OnFileRead(const std::string& text) override;
    void OnLoaded() override;

    std::string svg;
    bool isFile = false; ///< The drawing is a file of its own.
    Ref<Model> model;
    Ref<SceneObject> subject;
    Vec2 size{0};
    Vec4 border{0};
};

} // namespace engine

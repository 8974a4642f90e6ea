/*
 * Takes a sprite's source from content or from a file of its own, then checks it and settles its
 * size. OnFileRead has to run before OnLoaded, which counts the sources that are set.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Model.h"
#include "engine/render/SvgHeader.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {
constexpr float PictureSize = 256;
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.FileExtension(".svg")
        .Field("svg", &Sprite::svg)
        .Field("model", &Sprite::model)
        .Field("template", &Sprite::subject)
        .Field("size", &Sprite::size)
        .Field("turn", &Sprite::turn)
        .Field("zoom", &Sprite::zoom)
        .Field("focus", &Sprite::focus)
        .Field("outline", &Sprite::outline);
}

const Model* Sprite::GetModel() const {
    return model.Get();
}

SceneObject* Sprite::GetTemplate() const {
    return subject.Get();
}

std::string Sprite::Source() const {
    return isFile ? fmt::format("content/{}.svg", Path()) : fmt::format("the sprite {}", Path());
}

void Sprite::OnFileRead(const std::string& text) {
    svg = text;
    isFile = true;
}

void Sprite::OnLoaded() {
    if (std::ranges::count(std::array{!svg.empty(), static_cast<bool>(model), static_cast<bool>(subject)}, true) != 1)
        throw std::invalid_argument("a sprite has one of 'svg', 'model' and 'template'");
    // The drawing's header decides both size and border, and replaces a size given in content.
    if (!svg.empty()) {
        const SvgHeader header(svg);
        size = header.size;
        border = header.border;
    } else if (size == Vec2(0)) {
        // Only for a size of zero on both sides; (0, 5) goes on to the check below and throws.
        size = Vec2(PictureSize);
    }
    // Written as a negation so that a value that is not a number throws too.
    if (!(size.x > 0 && size.y > 0 && zoom > 0))
        throw std::invalid_argument("a sprite's size and zoom must be above 0");
}

} // namespace engine

/*
 * Lists a material's values for content and maps the three names that code may use onto plain
 * fields. The name is checked before the value is stored, so a wrong one throws and changes
 * nothing.
 */
#include "engine/render/Material.h"

#include "engine/base/PerRun.h"

#include <fmt/format.h>

namespace engine {

namespace {

void RequireName(std::string_view kind, std::string_view name, std::string_view known) {
    if (name != known)
        throw std::invalid_argument(fmt::format("A material has no {} named '{}'", kind, name));
}

} // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("tiling", &Material::tiling)
        .Field("offset", &Material::offset)
        .Field("glow", &Material::glow)
        .Field("dissolve", &Material::dissolve)
        .Field("fog", &Material::fog)
        .Field("onTop", &Material::onTop)
        .Field("order", &Material::order)
        .Field("top", &Material::top)
        .Field("horizon", &Material::horizon)
        .Field("bottom", &Material::bottom)
        .Field("horizonHeight", &Material::horizonHeight);
}

// One object stands in for every missing material, so a change made to it shows on each renderer
// that has none.
Material& Material::Default() {
    return PerRun<Material>();
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    // The cast picks the assignment of Surface alone: all drawing values are copied, while the
    // Asset part stays newly made, apart from the path set next.
    static_cast<Surface&>(*copy) = *this;
    copy->SetPath(Path());
    return copy;
}

void Material::SetFloat(std::string_view name, float value) {
    RequireName("float", name, "_Dissolve");
    dissolve = value;
}

void Material::SetColor(std::string_view name, const Color& value) {
    RequireName("colour", name, "_TintColor");
    color = value;
}

void Material::SetTextureOffset(std::string_view name, const Vec2& value) {
    RequireName("texture", name, "_Texture");
    offset = value;
}

} // namespace engine

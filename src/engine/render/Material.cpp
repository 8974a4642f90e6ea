#include "engine/render/Material.h"

#include "engine/base/PerRun.h"

#include <fmt/format.h>

namespace engine {

namespace {

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name) {
    throw std::invalid_argument(fmt::format("A material has no {} named '{}'", kind, name));
}

float Surface::*FloatNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, float Surface::*> Floats[] = {{"_Dissolve", &Surface::dissolve},
                                                                               {"_Flash", &Surface::flash},
                                                                               {"_Glow", &Surface::glow},
                                                                               {"_Outline", &Surface::outline}};
    for (const auto& [known, member] : Floats)
        if (known == name)
            return member;
    ThrowUnknown("float", name);
}

Color Surface::*ColorNamed(std::string_view name) {
    if (name == "_Color" || name == "_TintColor")
        return &Surface::color;
    if (name == "_DissolveColor")
        return &Surface::dissolveColor;
    ThrowUnknown("colour", name);
}

Vec2 Surface::*OffsetNamed(std::string_view name) {
    if (name != "_MainTex")
        ThrowUnknown("texture", name);
    return &Surface::offset;
}

} // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("tiling", &Material::tiling)
        .Field("offset", &Material::offset)
        .Field("outline", &Material::outline)
        .Field("glow", &Material::glow)
        .Field("flash", &Material::flash)
        .Field("dissolve", &Material::dissolve)
        .Field("dissolveColor", &Material::dissolveColor)
        .Field("fog", &Material::fog)
        .Field("onTop", &Material::onTop)
        .Field("order", &Material::order)
        .Field("top", &Material::top)
        .Field("horizon", &Material::horizon)
        .Field("bottom", &Material::bottom)
        .Field("horizonHeight", &Material::horizonHeight);
}

Material& Material::Default() {
    return PerRun<Material>();
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    static_cast<Surface&>(*copy) = *this;
    copy->SetPath(Path());
    return copy;
}

float Material::GetFloat(std::string_view name) const {
    return this->*FloatNamed(name);
}

void Material::SetFloat(std::string_view name, float value) {
    this->*FloatNamed(name) = value;
}

Color Material::GetColor(std::string_view name) const {
    return this->*ColorNamed(name);
}

void Material::SetColor(std::string_view name, const Color& value) {
    this->*ColorNamed(name) = value;
}

Vec2 Material::TextureOffset(std::string_view name) const {
    return this->*OffsetNamed(name);
}

void Material::SetTextureOffset(std::string_view name, const Vec2& value) {
    this->*OffsetNamed(name) = value;
}

} // namespace engine

/*
 * Draws a DrawList into the bound target in a fixed order of passes, each relying on the GL state
 * that the one before it left. Solids write depth; the sky, the shadows and what is blended are
 * then tested against it. Batches supply the meshes, while shadows and loose triangles go through
 * the vertex stream. Prepare picks the shader variant for a material, binds its texture and sets
 * its uniforms, and must precede the draw that it serves. The list and the ambience are held by
 * pointer, so they must outlive the call to Draw.
 */
#include "engine/render/gl/ScenePass.h"

#include "engine/render/Mesh.h"
#include "engine/render/gl/MeshBuffers.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <ranges>
#include <set>

namespace engine {

namespace {

/// An outline's width is this times the root of the view's half height at its distance: bolder from close by, yet
/// still there from afar.
constexpr float OutlineFactor = 0.0145f;
constexpr Color DissolvingEdge{0.5f, 1, 1};

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

// The conversion from Vec4 to Vec3 drops the alpha.
Vec3 Rgb(const Color& color) {
    return color.ToVec4();
}

/// From above, from the side and from below.
std::array<Color, 3> AmbientColors(const Lighting& lighting) {
    if (lighting.ambientMode == AmbientMode::Flat || lighting.ambientMode == AmbientMode::Custom)
        return {lighting.ambientLight, lighting.ambientLight, lighting.ambientLight};
    // Skybox mode without a sky falls through to the three colours set by hand.
    if (const Material* sky = lighting.sky.Get(); sky && lighting.ambientMode == AmbientMode::Skybox) {
        // Pulls each channel 65% of the way to 0.6, so 1 becomes 0.74 and 0 becomes 0.39.
        const auto softened = [](const Color& color) { return Lerp(color, Color{0.6f, 0.6f, 0.6f}, 0.65f); };
        return {softened(sky->top), softened(sky->horizon), softened(sky->bottom)};
    }
    return {lighting.ambientSky, lighting.ambientEquator, lighting.ambientGround};
}

/// At distance d the shaders leave `clamp(x + y d) exp(-z d - (w d)^2)` of a colour.
Vec4 FogTerms(const Lighting& lighting) {
    // The lower limit avoids a division by zero when start and end coincide. Linear fog from 10 to
    // 30 gives x = 1.5 and y = -0.05, which leaves all of a colour at 10, half at 20 and nothing
    // at 30.
    const float span = std::max(lighting.fogEnd - lighting.fogStart, 1e-3f);
    switch (lighting.fogMode) {
    case FogMode::Exponential: return {1, 0, lighting.fogDensity, 0};
    case FogMode::ExponentialSquared: return {1, 0, 0, lighting.fogDensity};
    default: return {lighting.fogEnd / span, -1 / span, 0, 0};
    }
}

// Indices run in three stretches: solid up to `solidEnd`, outline up to `outlineEnd`, and blended
// after that. So even an opaque mesh has a blended part if indices follow its outline.
bool HasBlendedPart(const Batch& batch) {
    const MeshData& data = batch.mesh->Data();
    return batch.material->IsBlended() || batch.fading || data.indices.size() > data.outlineEnd;
}

} // namespace

Ambience Ambience::Studio(const View& view) {
    return {.toSun = Normalized(view.up * 0.75f - view.right * 0.55f - view.forward * 0.7f)};
}

void ClearTarget(const Color& color) {
    // A clear obeys the depth mask, and Draw leaves that off, so without this the old depths would
    // stay.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

ScenePass::ScenePass(Gpu& gpu) : gpu(gpu), stream(gpu.Counters(), {3, 4, 2}) {}

void ScenePass::Draw(const DrawList& drawn, const Ambience& drawnIn) {
    list = &drawn;
    ambience = &drawnIn;
    preparedPrograms.clear();
    std::vector<Batch> batches = MakeBatches(drawn);

    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass for anything at the far plane to show, since depths are cleared to 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    for (const Batch& batch : batches)
        if (!batch.material->IsBlended() && !batch.fading)
            DrawSolid(batch);

    // From here on depth is tested but not written, except while a fading batch draws its solid
    // part.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (drawnIn.showsSky && drawnIn.lighting.sky)
        DrawSky(*drawnIn.lighting.sky);

    glEnable(GL_BLEND);
    // Colours come multiplied by their alpha. So alpha 1 replaces what is behind, while alpha 0
    // with some colour adds to it, and one blend function serves all materials.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawShadows();
    DrawBlended(batches);
    // The last blended draw may have left the depth test off or culling on.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void ScenePass::DrawSolid(const Batch& batch) {
    const MeshData& data = batch.mesh->Data();
    Prepare(batch);
    MeshBuffers& buffers = gpu.BuffersOf(*batch.mesh);
    // The outline directly follows the solid part, so both go out in one draw. With `solidEnd` 300
    // and `outlineEnd` 600 that is 0 to 600, or 0 to 300 without an outline.
    const bool hasOutline = batch.material->shader == Shader::Toon && ambience->outlineWidth > 0;
    buffers.Draw(0, hasOutline ? data.outlineEnd : data.solidEnd, batch.instances);
}

void ScenePass::DrawSky(const Material& sky) {
    // Maps a height of 0 to 1 onto -1 to 1: 0.25 becomes -0.5.
    const float horizon = 2 * sky.horizonHeight - 1;
    std::vector<FlatVertex> corners;
    const auto addBand = [&](float bottom, const Color& below, float top, const Color& above) {
        const FlatVertex a{{-1, bottom, 1}, below}, b{{1, bottom, 1}, below}, c{{1, top, 1}, above},
            d{{-1, top, 1}, above};
        corners.insert(corners.end(), {a, b, c, a, c, d});
    };
    addBand(-1, sky.bottom, horizon, sky.horizon);
    addBand(horizon, sky.horizon, 1, sky.top);
    gpu.GetProgram("sky").Use();
    stream.Draw<FlatVertex>(corners);
}

void ScenePass::DrawShadows() {
    if (list->ShadowCorners().empty())
        return;
    Prepare("flat", "BLOB", Material::Default());
    stream.Draw<FlatVertex>(list->ShadowCorners());
}

// Draws by ascending material order, and within one order first the meshes from far to near, then
// the loose triangles. Meshes of orders 0 and 2 with smoke and sparks of order 0 come out as mesh
// 0, smoke, sparks, mesh 2.
void ScenePass::DrawBlended(std::vector<Batch>& batches) {
    std::erase_if(batches, std::not_fn(HasBlendedPart));
    std::set<int> orders;
    for (const Batch& batch : batches)
        orders.insert(batch.material->order);
    // Each material once, in the order in which the list first uses it.
    std::vector<const Material*> looseMaterials;
    for (const DrawList::TriangleItem& item : list->Triangles()) {
        orders.insert(item.material->order);
        if (std::ranges::find(looseMaterials, item.material) == looseMaterials.end())
            looseMaterials.push_back(item.material);
    }
    // Sparks shine through smoke, not the other way round.
    std::ranges::stable_partition(looseMaterials, [](const Material* one) { return one->shader != Shader::Additive; });

    for (const int order : orders) {
        for (Batch& batch : std::views::reverse(batches))
            if (batch.material->order == order)
                DrawBlended(batch);
        for (const Material* material : looseMaterials)
            if (material->order == order)
                DrawTriangles(*material);
    }
}

void ScenePass::DrawBlended(Batch& batch) {
    const MeshData& data = batch.mesh->Data();
    const Material& material = *batch.material;
    // Instances come nearest first, but blending needs the farthest first. Each batch gets here
    // once per Draw, so the order is not flipped back.
    std::ranges::reverse(batch.instances);
    Prepare(batch);
    Switch(GL_DEPTH_TEST, !material.onTop);
    // A blended material shows its back faces too, while an opaque one that fades keeps them
    // culled.
    Switch(GL_CULL_FACE, !material.IsBlended());
    MeshBuffers& buffers = gpu.BuffersOf(*batch.mesh);
    if (material.IsBlended() || batch.fading) {
        // What fades still hides its own inside.
        glDepthMask(batch.fading);
        buffers.Draw(0, data.solidEnd, batch.instances);
        glDepthMask(GL_FALSE);
    }
    // The outline stretch is skipped here, so what is blended or fading has none. If nothing
    // follows the outline, the range is empty and MeshBuffers draws nothing.
    buffers.Draw(data.outlineEnd, data.indices.size(), batch.instances);
}

void ScenePass::DrawTriangles(const Material& material) {
    std::vector<FlatVertex> corners;
    // Gathers all triangles of the material, wherever they stand in the list, into one draw.
    for (const DrawList::TriangleItem& item : list->Triangles())
        if (item.material == &material)
            corners.insert(corners.end(), &list->Corners()[item.first], &list->Corners()[item.first] + item.count);
    // Instances already carry their material's colour, but these corners do not, so it is passed
    // as a uniform.
    Prepare("flat", "", material).Set("tint", material.color);
    Switch(GL_DEPTH_TEST, !material.onTop);
    glDisable(GL_CULL_FACE);
    stream.Draw<FlatVertex>(corners);
}

void ScenePass::Prepare(const Batch& batch) {
    const Material& material = *batch.material;
    // The names are added in a fixed order because the string is part of the key under which Gpu
    // keeps the program. Another order would compile the same variant again.
    std::string defines = material.shader == Shader::Toon ? "LIT" : "";
    defines += batch.pose.empty() ? "" : " SKINNED";
    defines += batch.dissolving ? " DISSOLVING" : "";
    const Program& program = Prepare("mesh", std::move(defines), material);
    // The half height at distance d is `slopes.y` * d, so its root splits into this part, shared
    // by the whole view, and the root of d. A slope of 0.25 gives 0.5 * 0.0145 = 0.00725.
    program.Set("outlineWidth", OutlineFactor * std::sqrt(list->GetView().slopes.y) * ambience->outlineWidth);
    if (!batch.pose.empty())
        program.Set("bones", batch.pose);
    if (batch.dissolving)
        program.Set("dissolveColor", Rgb(DissolvingEdge));
    // Mirroring reverses the winding of triangles, so without this culling would remove the wrong
    // side.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
}

const Program& ScenePass::Prepare(const char* shader, std::string defines, const Material& material) {
    if (material.texture) {
        const bool repeats = material.tiling != Vec2(1) || material.offset != Vec2(0);
        // Must come before Use: the texture may first have to be drawn, which puts another program
        // in use.
        gpu.TextureOf(*material.texture).Bind(repeats ? Texture::Wrap::Repeat : Texture::Wrap::Clamp);
        defines += " TEXTURED";
    }
    const Program& program = gpu.GetProgram(shader, defines);
    program.Use();
    // Uniforms stay with their program, so those of the view are set at its first use in a Draw.
    // Draw empties the list, as the next view may differ.
    if (std::ranges::find(preparedPrograms, &program) == preparedPrograms.end()) {
        preparedPrograms.push_back(&program);
        SetViewUniforms(program);
    }
    if (material.texture)
        program.Set("tiling", Vec4(material.tiling, glm::fract(material.offset)));
    // Set for each material, since two that share a program may differ. (1, 0, 0, 0) leaves a
    // colour whole at any distance.
    program.Set("fog", ambience->lighting.fog && material.fog ? FogTerms(ambience->lighting) : Vec4(1, 0, 0, 0));
    program.Set("coverage", material.shader == Shader::Additive ? 0.0f : 1.0f);
    return program;
}

void ScenePass::SetViewUniforms(const Program& program) const {
    const View& view = list->GetView();
    const auto [above, beside, below] = AmbientColors(ambience->lighting);
    program.Set("worldToClip", view.worldToClip);
    program.Set("eye", view.position);
    program.Set("fogColor", Rgb(ambience->lighting.fogColor));
    program.Set("toSun", ambience->toSun);
    // The direction halfway between the sun and the viewer, taken once for the whole view and not
    // for each point.
    program.Set("toHighlight", Normalized(ambience->toSun - view.forward));
    program.Set("sun", Rgb(ambience->sun));
    program.Set("ambientAbove", Rgb(above));
    program.Set("ambientBeside", Rgb(beside));
    program.Set("ambientBelow", Rgb(below));
}

} // namespace engine

#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/gl/Batches.h"
#include "engine/render/gl/Gpu.h"

namespace engine {

/// The light and air that one view is drawn in.
struct Ambience {
    /// A white sun over the viewer's left shoulder, and neither fog nor sky.
    static Ambience Studio(const View& view);

    Vec3 toSun{0, 1, 0};
    Color sun;
    Lighting lighting;
    bool showsSky = false;
    float outlineWidth = 1;
};

/// Clears the bound target's colours and depths.
void ClearTarget(const Color& color);

/// Draws a list into the bound target: solids and their outlines, the sky behind them, shadows, then all that is
/// blended from far to near. It leaves things as the CanvasPainter expects them in a view.
class ScenePass {
public:
    explicit ScenePass(Gpu& gpu);

    void Draw(const DrawList& list, const Ambience& ambience);

private:
    void DrawSolid(const Batch& batch);
    void DrawSky(const Material& sky);
    void DrawShadows();
    void DrawBlended(std::vector<Batch>& batches);
    void DrawBlended(Batch& batch);
    void DrawTriangles(const Material& material);

    /// Puts the variant of the mesh shader that the batch needs in use.
    void Prepare(const Batch& batch);
    const Program& Prepare(const char* shader, std::string defines, const Material& material);
    void SetViewUniforms(const Program& program) const;

    Gpu& gpu;
    VertexStream stream;
    // Of the Draw under way.
    const DrawList* list = nullptr;
    const Ambience* ambience = nullptr;
    std::vector<const Program*> preparedPrograms;
};

} // namespace engine

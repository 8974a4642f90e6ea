/*
 * Builds small models and drawings from text and checks the meshes, bounds, bone matrices,
 * materials and errors that come of them. Most model tests go through Load, which writes the parts
 * to a numbered file, and then ask the result for Data or LocalBounds. Drawing tests lay SVG text
 * over a content name and load it as a Sprite, so a bad drawing has to be refused by that load.
 * Errors are matched by their text, in several tests with the file and line.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ModelTest : public EngineTest {
protected:
    Model& Load(const std::string& parts) {
        const std::string path = fmt::format("models/test{}", ++count);
        Write(path, fmt::format("type: Model\nparts: [{}]", parts));
        return Content::Load<Model>(path);
    }

private:
    int count = 0;
};

/// Positive for a closed surface that faces outwards.
float Volume(const MeshData& data, std::size_t first, std::size_t end) {
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle. The shift
    // in `corner` leaves the total of a closed surface as it is, but lets a missing face show even
    // if its plane passes through the origin, where it would otherwise add nothing.
    float volume = 0;
    for (std::size_t i = first; i < end; i += 3) {
        const auto corner = [&](std::size_t n) { return data.vertices[data.indices[i + n]].position + Vec3(3, 5, 7); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

TEST_F(ModelTest, ShapesAreClosedFaceOutwardsAndHaveTheirVolume) {
    // The volumes are those of the ideal shapes: the tapered box has 2 / 3 * (4 + 1 + 2) = 14 / 3,
    // and the tube 20 * Pi plus 4 * Pi / 3 for its two round ends. The box scaled by -1 must still
    // give +8, so mirroring may not leave its faces turned inwards.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, round: 0, taper: 0.5", 14.0f / 3},
        {"box: 2, round: 0, scale: [-1, 1, 1]", 8},
        {"wedge: [1, 2, 3]", 3},
        {"sphere: [2, 2, 4], sides: 48", Pi * 8 / 3},
        {"dome: [2, 1], sides: 48", Pi * 2 / 3},
        {"cylinder: [2, 3], sides: 48, arc: 90", Pi * 3 / 4},
        {"cone: [2, 3], sides: 48", Pi},
        {"prism: [2, 1], sides: 4", 2},
        {"capsule: [2, 4], sides: 48", Pi * 10 / 3},
        {"torus: [8, 4], sides: 48, arc: 180", Pi * Pi * 16},
        {"lathe: [[0, 3], [1, 0], [0, 0]], sides: 48", Pi},
        {"extrude: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], depth: 2", 6},
        {"tube: [[0, 0, 0], [0, 20, 0]], radius: 1, sides: 48", Pi * 64 / 3},
    };
    for (const auto& [part, volume] : cases) {
        const MeshData& data = Load(fmt::format("{{{}}}", part)).Data();
        EXPECT_NEAR(Volume(data, 0, data.solidEnd), volume, volume * 0.02f) << part;
        // The outline follows the solid in the same index list and faces inwards, hence the
        // negative volume.
        EXPECT_NEAR(Volume(data, data.solidEnd, data.outlineEnd), -volume, volume * 0.02f) << part;
    }
}

TEST_F(ModelTest, PartsArePlacedAndRepeated) {
    // The ring sets its two boxes at the ends of the arc, at z 3 and at x 3, each turned outwards,
    // so they reach from 2 to 4. In the last case the nested box spans z 1.5 to 2.5, which the
    // turn brings onto x and the scale makes 3 to 5.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"{box: [2, 4, 2], on: [0, 1, 0]}", {-1, 1, -1}, {1, 5, 1}},
        {"{box: 2, at: [3, 0, 0], mirror: true}", {-4, -1, -1}, {4, 1, 1}},
        {"{box: 2, repeat: {count: 3, step: [0, 2, 0]}}", {-1, -1, -1}, {1, 5, 1}},
        {"{box: 2, grid: {count: [3, 1, 2], step: 4}}", {-5, -1, -3}, {5, 1, 3}},
        {"{box: [1, 1, 2], ring: {count: 2, radius: 3, arc: 90}}", {-0.5f, -0.5f, -0.5f}, {4, 0.5f, 4}},
        {"{turn: [0, 90, 0], scale: 2, parts: [{model: {parts: [{box: 1, at: [0, 0, 2]}]}}]}", {3, -1, -1}, {5, 1, 1}},
    };
    for (const auto& [parts, min, max] : cases) {
        const Bounds bounds = Load(parts).LocalBounds();
        EXPECT_THAT(bounds.Min(), IsNear(min)) << parts;
        EXPECT_THAT(bounds.Max(), IsNear(max)) << parts;
    }
}

TEST_F(ModelTest, MistakesAreReportedAtLoad) {
    // The last case refers to itself because it is the sixth to be loaded, so adding or removing a
    // case before it means changing that number. The nested rings ask for 900 * 900 = 810,000
    // copies.
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, colour: red}", "no key 'colour'"},
        {"{box: 1, sphere: 1}", "one shape"},
        {"{box: [1, 0, 1]}", "above 0"},
        {"{extrude: [[0, 0], [1, 1], [1, 1]]}", "3 different points"},
        {"{parts: [{box: 1, ring: {count: 900}}], ring: {count: 900}}", "at most"},
        {"{model: models/test6}", "itself"},
    };
    for (const auto& [parts, problem] : cases) {
        const auto load = [this, parts = parts] { Load(parts); };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(HasSubstr(problem)));
    }
}

/// Points, sides, smoothing and copies multiply one another: one shape or a few copies could ask for millions.
TEST_F(ModelTest, AModelOfTooManyVerticesIsRefusedWithItsPlace) {
    const auto profile = [](int count) {
        std::string points;
        for (int i = 0; i < count; ++i)
            points += fmt::format("{}[{}, {}]", i ? ", " : "", 1 + i % 3 * 0.2, i * 0.01);
        return points;
    };
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("{{lathe: [{}], sides: 96, smooth: 3}}", profile(800)), "a shape has more than 500000"},
        {fmt::format("{{lathe: [{}], sides: 96, smooth: 3, repeat: {{count: 5, step: [1, 0, 0]}}}}", profile(90)),
         "a model has more than 500000"},
    };
    // Keeps step with the fixture's private count, as each case calls Load once.
    int count = 0;
    for (const auto& [parts, problem] : cases) {
        SCOPED_TRACE(parts.substr(0, 60));
        Model& model = Load(parts);
        // Load has already succeeded; the limit is met only when Data is asked for the vertices.
        EXPECT_THAT([&] { model.Data(); },
                    testing::ThrowsMessage<ContentError>(
                        AllOf(HasSubstr(fmt::format("content/models/test{}.yaml:2", ++count)), HasSubstr(problem))));
    }
}

TEST_F(ModelTest, ADrawingThatCannotBeRasterisedIsRefusedAtLoad) {
    // A zero byte stops the rasteriser reading, and a sliver of a view box scales it into a hang.
    const std::string drawings[] = {
        fmt::format(R"(<svg width="8" height="8" {}></svg>)", '\0'), R"(<svg width="1440" height="1e-30"></svg>)",
        R"(<svg width="8" height="8" viewBox="0 0 8 1e-9"></svg>)", R"(<svg width="1e30" height="8"></svg>)"};
    for (const std::string& drawing : drawings) {
        SCOPED_TRACE(drawing);
        Content::Overlay("blot.svg", drawing);
        EXPECT_THAT([] { Content::Load<Sprite>("blot"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("content/blot.svg:1")));
    }
}

/// A drawing 256 units square of one path on its second line, drawn from `count` points that `at` places.
template <typename Place>
std::string PathOf(int count, Place at) {
    std::string path = "M 0 0";
    for (int i = 0; i < count; ++i) {
        const Vec2 point = at(i, count);
        path += fmt::format(" L {:.2f} {:.2f}", point.x, point.y);
    }
    return fmt::format("<svg width=\"256\" height=\"256\">\n<path d=\"{} Z\" fill=\"#f80\" stroke=\"#000\"/>\n</svg>",
                       path);
}

/// Around a wavy circle, as an editor traces an outline.
Vec2 Outline(int i, int count) {
    const float turn = 2 * Pi * static_cast<float>(i) / static_cast<float>(count);
    const float radius = 100 + 20 * std::sin(37 * turn);
    return Vec2(128) + radius * Vec2(std::cos(turn), std::sin(turn));
}

/// From one side of the drawing to the other and back, so that each line crosses most of the others.
Vec2 Across(int i, int) {
    // Needs 64 bits: 29,999 * 104,729 is about 3.1 billion, more than a 32-bit int holds.
    const std::int64_t step = i;
    return {static_cast<float>(step * 7919 % 256), static_cast<float>(step * 104729 % 251)};
}

TEST_F(ModelTest, ADrawingThatWouldTakeTheRasteriserTooLongIsRefusedAtLoad) {
    std::string squares = "<svg width=\"256\" height=\"256\">";
    for (int i = 0; i < 20000; ++i)
        squares += fmt::format("\n<rect x=\"{}\" y=\"{}\" width=\"2\" height=\"2\"/>", i % 250, i % 241);
    // 6,000 crossing lines are refused here while the next test draws an outline of 30,000, so the
    // number of segments alone does not decide.
    const std::string drawings[] = {PathOf(30000, Across), PathOf(6000, Across), PathOf(1000000, Outline),
                                    squares + "</svg>"};
    for (const std::string& drawing : drawings) {
        SCOPED_TRACE(drawing.substr(0, 60));
        Content::Overlay("dense.svg", drawing);
        EXPECT_THAT([] { Content::Load<Sprite>("dense"); },
                    testing::ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("content/dense.svg:1"), HasSubstr("too long"), HasSubstr("line 2"))));
    }
}

TEST_F(ModelTest, AnOutlineOfTensOfThousandsOfSegmentsIsDrawn) {
    Content::Overlay("outline.svg", PathOf(30000, Outline));
    const Sprite& sprite = Content::Load<Sprite>("outline");
    const Bitmap bitmap = Bitmap::FromSvg(sprite.Svg(), {64, 64}, sprite.Source());
    EXPECT_GT(bitmap.At(32, 32).a, 0.99f);
    EXPECT_EQ(bitmap.At(1, 1).a, 0);
}

TEST_F(ModelTest, MirroredPartsFollowTheOtherBoneAboutItsJoint) {
    auto& skin = Spawn<SkinnedMeshRenderer>(R"(
        position: [10, 0, 0]
        components:
          SkinnedMeshRenderer: {model: {parts: [{box: 1, at: [2, 3, 0], bone: ArmR, mirror: true}]}}
        children:
          Chest:
            position: [0, 3, 0]
            children: {ArmR: {position: [1, 0, 0], rotation: [0, 0, 90]}, ArmL: {position: [-1, 0, 0]}})");
    EXPECT_THAT(skin.Bones(), ElementsAre(&Named("ArmR").GetTransform(), &Named("ArmL").GetTransform()));

    DrawList list(View(Vec3(0), NoRotation, Vec2(1), 1, 2));
    skin.Submit(list);
    // ArmR's joint is at (1, 3, 0) in the model and (11, 3, 0) in the world. The point lies 1 to
    // the right of it, which the bone's quarter turn makes 1 up. The mirrored point lies 1 to the
    // left of ArmL, which is not turned, so its x is 9 - 1 = 8.
    EXPECT_THAT(Vec3(list.Bones().at(1) * Vec4(2, 3, 0, 1)), IsNear(Vec3(11, 4, 0)));
    EXPECT_THAT(Vec3(list.Bones().at(2) * Vec4(-2, 3, 0, 1)), IsNear(Vec3(8, 3, 0)));
}

TEST_F(ModelTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    auto& renderer = Spawn<MeshRenderer>("components: {MeshRenderer: {material: {glow: 0.5}}}");
    // Taken before OwnMaterial is called, since from then on SharedMaterial returns the renderer's
    // own copy, which starts with the shared values, such as the glow.
    Material& shared = renderer.SharedMaterial();
    renderer.OwnMaterial().SetFloat("_Dissolve", 1);
    EXPECT_EQ(renderer.SharedMaterial().dissolve, 1);
    EXPECT_EQ(renderer.SharedMaterial().glow, 0.5f);
    EXPECT_EQ(shared.dissolve, 0);
    renderer.SetSharedMaterial(shared);
    EXPECT_EQ(&renderer.SharedMaterial(), &shared);
}

} // namespace

#include "engine/render/gl/Gpu.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Picture.h"

namespace engine {

namespace {

constexpr int KeptFrames = 3600;
constexpr int MaxSpritePixels = 2048;
/// Sprites are rasterised at scales this many to a doubling, so that one that grows is not made anew each frame.
constexpr float ScalesPerDoubling = 2;

/// What was made from an asset, in one of several variants.
template <class T>
class Cache {
public:
    template <class Make>
    T& Get(const Asset& asset, int variant, const Make& make) {
        const Handle handle = asset.GetHandle();
        Entry& entry = entries[{handle.slot, handle.generation, variant}];
        if (!entry.made)
            entry = {handle, make()};
        entry.idleFrames = 0;
        return *entry.made;
    }

    void Sweep() {
        for (auto entry = entries.begin(); entry != entries.end();) {
            const bool isStale = !entry->second.source.Resolve() || ++entry->second.idleFrames > KeptFrames;
            entry = isStale ? entries.erase(entry) : std::next(entry);
        }
    }

private:
    struct Entry {
        Handle source;
        std::unique_ptr<T> made;
        int idleFrames = 0;
    };
    std::map<std::tuple<std::uint32_t, std::uint32_t, int>, Entry> entries;
};

} // namespace

struct Gpu::Caches {
    std::map<std::pair<std::string, std::string>, Program> programs;
    Cache<Texture> sprites;
    Cache<MeshBuffers> meshes;
};

Gpu::Gpu() : caches(std::make_unique<Caches>()) {}

Gpu::~Gpu() = default;

const Program& Gpu::GetProgram(const std::string& name, const std::string& defines) {
    return caches->programs.try_emplace({name, defines}, name, defines).first->second;
}

const Texture& Gpu::TextureOf(const Sprite& sprite, float scale) {
    const float largest = MaxSpritePixels / std::max(sprite.Size().x, sprite.Size().y);
    const float wanted = std::min(scale > 1.0f / 32 ? scale : 1.0f / 32, largest);
    const int step = -FloorToInt(0.05f - std::log2(wanted) * ScalesPerDoubling);
    return caches->sprites.Get(sprite, step, [&] {
        const float chosen = std::min(std::exp2(float(step) / ScalesPerDoubling), largest);
        const glm::ivec2 size = glm::max(glm::round(sprite.Size() * chosen), 1.0f);
        const Bitmap bitmap = sprite.Svg().empty() ? TakePicture(*this, sprite, size) : Bitmap::FromSvg(sprite.Svg(), size);
        return std::make_unique<Texture>(bitmap.size, bitmap.pixels.data());
    });
}

MeshBuffers& Gpu::BuffersOf(const Mesh& mesh) {
    MeshBuffers& buffers = caches->meshes.Get(mesh, 0, [this] { return std::make_unique<MeshBuffers>(counters); });
    buffers.Update(mesh);
    return buffers;
}

void Gpu::BeginFrame() {
    counters = {};
    caches->sprites.Sweep();
    caches->meshes.Sweep();
}

} // namespace engine

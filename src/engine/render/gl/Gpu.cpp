#include "engine/render/gl/Gpu.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Picture.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

// How long each is kept unused. A sprite is slow to make again, so those of the lab outlast a battle.
constexpr int SpriteKeptFrames = 18000;
constexpr int MeshKeptFrames = 3600;
constexpr float MaxSpritePixels = 2048;
// A small drawing that is shown huge is a glow or a gradient, which can as well be stretched. So beyond this many
// pixels a sprite is enlarged only so many times.
constexpr float AmplePixels = 512;
constexpr float MaxEnlargement = 3;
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

    /// In any variant.
    bool Has(const Asset& asset) const {
        const auto entry = entries.lower_bound({asset.GetHandle().slot, asset.GetHandle().generation, INT_MIN});
        return entry != entries.end() && entry->second.source.Resolve() == &asset;
    }

    void Sweep(int keptFrames) {
        for (auto entry = entries.begin(); entry != entries.end();) {
            const bool isStale = !entry->second.source.Resolve() || ++entry->second.idleFrames > keptFrames;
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
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    const float largest = std::clamp(side * MaxEnlargement, AmplePixels, MaxSpritePixels) / side;
    const float wanted = std::min(scale > 1.0f / 32 ? scale : 1.0f / 32, largest);
    const int step = -FloorToInt(0.05f - std::log2(wanted) * ScalesPerDoubling);
    return caches->sprites.Get(sprite, step, [&] {
        const float chosen = std::min(std::exp2(float(step) / ScalesPerDoubling), largest);
        const glm::ivec2 size = glm::max(glm::round(sprite.Size() * chosen), 1.0f);
        picturesLeft -= sprite.Svg().empty();
        const Bitmap bitmap = sprite.Svg().empty() ? TakePicture(*this, sprite, size)
                                                   : Bitmap::FromSvg(sprite.Svg(), size, sprite.Source());
        return std::make_unique<Texture>(bitmap.size, bitmap.pixels.data());
    });
}

bool Gpu::CanShowNow(const Sprite& sprite) const {
    return picturesLeft > 0 || !sprite.Svg().empty() || caches->sprites.Has(sprite);
}

MeshBuffers& Gpu::BuffersOf(const Mesh& mesh) {
    MeshBuffers& buffers = caches->meshes.Get(mesh, 0, [this] { return std::make_unique<MeshBuffers>(counters); });
    buffers.Update(mesh);
    return buffers;
}

void Gpu::BeginFrame(int mostNewPictures) {
    picturesLeft = mostNewPictures;
    counters = {};
    caches->sprites.Sweep(SpriteKeptFrames);
    caches->meshes.Sweep(MeshKeptFrames);
}

} // namespace engine

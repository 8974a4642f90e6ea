#include "playtest/trials/MutationTrial.h"

#include "core/config/MaterialDatabase.h"
#include "core/progress/PrefsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synthesizer.h"
#include "engine/base/BrokenContent.h"
#include "engine/base/Failures.h"
#include "engine/content/Asset.h"
#include "engine/content/Content.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "lab/fusion/HeroMaterial.h"
#include "playtest/Progress.h"
#include "playtest/Session.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/bot/Campaign.h"
#include "playtest/trials/Child.h"
#include "playtest/trials/Mutation.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

using namespace engine;

namespace MutationTrial {
namespace {

namespace fs = std::filesystem;

constexpr int FrameInTheLab = 300;
constexpr int FrameInBattle = 1000;
constexpr int LastFrame = 1600;
constexpr glm::ivec2 PictureSize{180, 320};
/// Battles that the bot may lose before a game from a new save counts as one that cannot be won.
constexpr int TutorialTries = 3;

// A child's exit statuses.
constexpr int Ran = 0;
constexpr int RanWithExceptions = 4;
constexpr int Unwinnable = 5;

/// Pieces of a path that tell which headquarters uses the file, in their order.
constexpr std::string_view Worlds[] = {"tower", "volcano", "atlantis", "carrier", "lunar"};

std::string TextOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return std::move(text).str();
}

/// The index of the headquarters that uses the file, or -1 for one that any may use.
int WorldOf(const std::string& file) {
    int headquarters = -1;
    for (int i = 0; i < std::ssize(Worlds); ++i)
        if (file.find(Worlds[i]) != std::string::npos)
            headquarters = i;
    return headquarters;
}

/// A game in which the file is likely to be met.
void WriteSaveFor(const std::string& file, Generator& whim) {
    int headquarters = WorldOf(file);
    if (headquarters < 0)
        headquarters = whim.Range(0, static_cast<int>(std::size(Worlds)));
    for (const char* flag : {"ObDone", "UpgradeOb", "HQOnboarding", "StoreOb"})
        Settings::SetFlag(flag);
    // Every plain material that the catalogue has, so that whichever hero the file is about can be fused.
    const auto& materials = Content::Load<MaterialDatabase>("catalogue/material_database");
    for (const Ref<BodyPartType>& part : materials.BodyParts())
        if (!part->Prefab()->IsSpecial())
            GameSystem::PrefsManager::UnlockMaterial(*part);
    for (const Ref<ElementType>& element : materials.Elements())
        if (!element->Prefab()->IsSpecial())
            GameSystem::PrefsManager::UnlockMaterial(*element);
    Settings::SetInt("CurrentHq", headquarters);
    Settings::SetInt("CurrentLevel", whim.Range(1, 6));
}

/// Also what this one battle would not need.
void LoadEverything() {
    for (const std::string& path : Content::List()) {
        if (path.starts_with("templates/") || path.starts_with("scenes/"))
            Content::Load<SceneObject>(path);
        else if (Content::Read(path)["type"])
            Content::Load<Asset>(path);
    }
}

bool IsFoundInBattle(const std::string& path) {
    return std::ranges::any_of(std::array{"enemies", "effects", "props", "shots"}, [&](const char* folder) {
        return path.starts_with(fmt::format("templates/{}", folder));
    });
}

/// Puts what the file describes to its use, which for much content comes long after its loading.
void Use(const std::string& file, Generator& whim) {
    const std::string stem = fs::path(file).replace_extension();
    for (const std::string& path : Content::List()) {
        Object* loaded = path == stem || path.starts_with(stem + '/') ? ContentLibrary::Current().Find(path) : nullptr;
        if (const auto* model = dynamic_cast<Model*>(loaded))
            model->Data();
        else if (const auto* clip = dynamic_cast<AudioClip*>(loaded))
            Synthesize(*clip);
        else if (const auto* tree = dynamic_cast<SceneObject*>(loaded); tree && IsFoundInBattle(path))
            Instantiate(*tree, Vec3(whim.Range(-5.0f, 5.0f), 0, whim.Range(0.0f, 5.0f)), Quat()).SetActive(true);
    }
}

void PlayUntil(std::int64_t frame, Campaign& bot, Session& session) {
    while (session.FrameCount() < frame) {
        try {
            bot.Step();
        } catch (const std::exception&) {
            // A scene that failed to start is more than the bot can read.
            if (Failures::Count() == 0)
                throw;
            session.RunFrames();
        }
    }
}

/// A number that gets past the loader can still leave the game with no way to be won, which the first battles of a
/// new save show: the tutorial is the one that every player must win.
int PlayTutorial(Session& session) {
    LoadEverything();
    Campaign bot(session, {.goal = Campaign::Goal::Win, .battles = TutorialTries});
    try {
        bot.Play();
    } catch (const Campaign::Stuck& stuck) {
        // Moved platforms or widgets can leave nothing that the bot, or a player, can reach.
        BrokenContent::ThrowIfAny();
        fmt::print(stderr, "{}\n", stuck.what());
        return Unwinnable;
    }
    BrokenContent::ThrowIfAny();
    if (bot.Total().wins == 0) {
        fmt::print(stderr, "The bot lost all its {} battles from a new save, the last on {}\n", bot.Total().battles,
                   bot.LastStage());
        return Unwinnable;
    }
    return Failures::Count() == 0 ? Ran : RanWithExceptions;
}

int Play(const fs::path& contentDir, const std::string& file, const Mutation& mutation, Generator whim) {
    Session session({.contentDir = contentDir, .seed = whim.Next(), .size = PictureSize});
    if (file.ends_with(".svg") && !mutation.removesFile) {
        const Sprite& sprite = Content::Load<Sprite>(fs::path(file).replace_extension());
        Bitmap::FromSvg(sprite.Svg(), PictureSize, sprite.Source());
        return Ran;
    }
    if (mutation.isNumber && WorldOf(file) <= 0)
        return PlayTutorial(session);
    WriteSaveFor(file, whim);
    LoadEverything();

    // Drawing takes longer than all the rest.
    const bool isDrawn = file.starts_with("shaders/") || whim.Range(0, 3) == 0;
    Campaign bot(session, {});
    for (const int frame : {FrameInTheLab, FrameInBattle, LastFrame}) {
        PlayUntil(frame, bot, session);
        if (isDrawn)
            session.Screenshot(contentDir.parent_path() / "picture.png");
        if (frame == FrameInBattle)
            Use(file, whim);
    }
    BrokenContent::ThrowIfAny();
    return Failures::Count() == 0 ? Ran : RanWithExceptions;
}

/// A refusal names the file and line of the slip, or for a file that is gone, the path by which it is missed.
int Outcomes::*OutcomeOf(const Child::Ending& ending, const std::string& file, const Mutation& mutation) {
    static const std::regex place(R"(content/[\w/.]+:\d+)");
    const std::string missed = fs::path(file).replace_extension();
    const bool isNamed = std::regex_search(ending.output, place) ||
                         (mutation.removesFile && ending.output.find(missed) != std::string::npos);
    if (ending.kind != Child::Ending::Kind::Exited)
        return &Outcomes::faults;
    switch (ending.status) {
    case Ran: return &Outcomes::ran;
    case RanWithExceptions: return &Outcomes::ranWithExceptions;
    case Unwinnable: return &Outcomes::unwinnable;
    case Child::Threw: return isNamed ? &Outcomes::refused : &Outcomes::faults;
    default: return &Outcomes::faults;
    }
}

} // namespace

std::vector<std::string> FilesIn(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (std::string file = entry.path().lexically_relative(folder);
            entry.is_regular_file() && file.starts_with(prefix))
            files.push_back(std::move(file));
    std::ranges::sort(files);
    return files;
}

Tally Run(std::uint64_t firstSeed, int count, const std::string& only) {
    const TemporaryFolder folder;
    const fs::path contentDir = folder.Path() / "content";
    fs::copy(Content::FindFolder(), contentDir, fs::copy_options::recursive);
    const std::vector<std::string> files = FilesIn(contentDir, only);
    if (files.empty())
        throw std::runtime_error(fmt::format("No content file starts with '{}'", only));

    Tally tally;
    Progress progress("mutate", count);
    progress.Done(0);
    for (std::uint64_t seed = firstSeed, done = 1; count > 0; ++seed, --count, ++done) {
        Generator whim(seed);
        const std::string& file = files[whim.Next() % files.size()];
        const std::string original = TextOf(contentDir / file);
        const Mutation mutation = Mutation::Of(original, whim);
        if (mutation.removesFile)
            fs::remove(contentDir / file);
        else
            std::ofstream(contentDir / file) << mutation.text;
        const Child::Ending ending = Child::Run([&] { return Play(contentDir, file, mutation, whim); });
        std::ofstream(contentDir / file) << original;

        const auto outcome = OutcomeOf(ending, file, mutation);
        ++(tally.*outcome);
        ++(tally.byKind[mutation.kind].*outcome);
        const std::string story = fmt::format("seed {}, {}:{} ({})", seed, file, mutation.story, mutation.kind);
        if (outcome == &Outcomes::faults)
            fmt::print(stderr, "Fault at {}: {}\n", story, ending.Describe());
        else
            fmt::print("{}: {}\n", story,
                       ending.status == Ran ? "it ran" : ending.output.substr(0, ending.output.find('\n')));
        progress.Done(static_cast<std::int64_t>(done));
    }
    return tally;
}

} // namespace MutationTrial

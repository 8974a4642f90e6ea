/*
 * Splits a script's lines into words and runs the step that the first word names in a table of
 * commands. A step drives the `Session`: it queues input and runs frames, or runs frames until
 * something holds on the screen or in the save. The finger's position is kept between lines, so
 * that press, move and release can be steps of their own. A step fails by throwing, which ends the
 * script. The table also supplies the help and the number of arguments a step accepts.
 */
#include "playtest/Script.h"

#include "engine/base/Application.h"
#include "engine/base/Parse.h"
#include "engine/content/Content.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Settings.h"
#include "engine/time/Clock.h"
#include "kits/local/LocalRemoteConfig.h"
#include "playtest/Sight.h"
#include "playtest/bot/Campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

using namespace engine;

namespace Script {
namespace {

/// How long a step waits for what it needs, in seconds, unless it says otherwise.
constexpr float Patience = 10;
// Battles, not seconds; a float because it is passed to `NumberOr`, and rounded after that.
constexpr float TriesToWin = 8;

/// One line being played.
struct Step {
    Session& session;
    const std::filesystem::path& shotsDir;
    Vec2& finger; ///< Where the last press or move left it.
    std::vector<std::string> words;

    float Number(std::size_t index) const {
        const std::optional<float> number = ParseNumber<float>(words.at(index));
        if (!number)
            throw std::runtime_error(fmt::format("'{}' is not a number", words[index]));
        return *number;
    }
    float NumberOr(std::size_t index, float fallback) const { return index < words.size() ? Number(index) : fallback; }
    // Turns fractions into a position on the current screen: at a size of 1000 by 2000, '0.5 0.25'
    // is (500, 500).
    Vec2 Point(std::size_t index) const { return Vec2(Number(index), Number(index + 1)) * Screen::Current().Size(); }

    Settings::Value SaveValue(std::size_t index) const {
        // Whole numbers are tried first, since '5' would parse as a float as well. The type
        // matters: a saved int 5 and a float 5 are different values to `expect-saved`.
        if (const auto whole = ParseNumber<int>(words[index]))
            return *whole;
        if (const auto number = ParseNumber<float>(words[index]))
            return *number;
        return words[index];
    }

    // Runs frames until the condition holds or the time is used up. The word at `patienceIndex`
    // gives the seconds; without it, `Patience` does. The message describes the screen as it is
    // when the wait ends.
    void Await(const std::function<bool()>& condition, std::size_t patienceIndex, const std::string& problem) const {
        if (!session.RunUntil(condition, NumberOr(patienceIndex, Patience)))
            throw std::runtime_error(fmt::format("'{}' {}. On the screen:\n{}", words[0], problem, Sight::Describe()));
    }
};

// Looks for the object again at each test, since it may appear late or be out of reach at first.
// The first match with a touch point is taken. `Await` throws unless `point` was set, so it can be
// read without a test.
void TapObject(const Step& step) {
    std::optional<Vec2> point;
    step.Await(
        [&] {
            for (SceneObject* object : Sight::FindShown(step.words[0])) {
                point = Sight::TouchPoint(*object);
                if (point)
                    return true;
            }
            return false;
        },
        1, "cannot be tapped");
    step.session.Tap(*point);
}

void ExpectSaved(const Step& step) {
    // `HasKey` comes first because `at` would throw for a key that is not saved yet, which would
    // end the wait at once.
    const auto holds = [&] {
        return Settings::HasKey(step.words[0]) && Settings::All().at(step.words[0]) == step.SaveValue(1);
    };
    step.Await(holds, 2, "is not saved as " + step.words[1]);
}

// Keeps the file's text under shipped/ and puts in its place one that extends that copy: 'units/x'
// with 'hp: 5' becomes {extends: shipped/units/x, hp: 5}. Without the second name the file would
// have to extend itself. The lambda holds copies of the words, because a restart calls it again
// when the step is gone.
void Amend(const Step& step) {
    step.session.Prepare([path = step.words[0], fields = step.words[1]] {
        const std::string shipped = "shipped/" + path;
        Content::Overlay(shipped + ".yaml", Content::ReadFile(path + ".yaml"));
        Content::Overlay(path + ".yaml", fmt::format("{{extends: {}, {}}}", shipped, fields));
    });
}

void SetRemoteValue(const Step& step) {
    // The kit is looked up inside the lambda, because every start installs the kits anew and a
    // reference from before would belong to the old run. The cast throws when the kit is not the
    // local one.
    step.session.Prepare([key = step.words[0], value = RoundToInt(step.Number(1))] {
        dynamic_cast<kits::LocalRemoteConfig&>(kits::RemoteConfig()).Set(key, value);
    });
}

void WinStage(const Step& step) {
    Campaign bot(step.session, {.goal = Campaign::Goal::Win,
                                .battles = RoundToInt(step.NumberOr(1, TriesToWin)),
                                .shotsDir = step.shotsDir.empty() ? "" : step.shotsDir / step.words[0]});
    bot.Play();
    if (bot.LastStage() != step.words[0])
        throw std::runtime_error(fmt::format("the stage was '{}'", bot.LastStage()));
    if (bot.Total().wins == 0)
        throw std::runtime_error(fmt::format("the bot lost all {} battles", bot.Total().battles));
}

// Prints an object that is switched off, but not what is below it. The empty text padded to 2 *
// depth makes the indent.
void PrintTree(const SceneObject& object, int depth) {
    const Vec3 at = object.GetTransform().Position();
    fmt::print("{:{}}{}{} ({:.2f}, {:.2f}, {:.2f})\n", "", 2 * depth, object.Name(),
               object.IsActiveSelf() ? "" : " [off]", at.x, at.y, at.z);
    if (object.IsActiveSelf())
        for (const Transform* child : object.GetTransform().Children())
            PrintTree(child->GetObject(), depth + 1);
}

struct Command {
    std::string_view name;
    std::string_view arguments; ///< Those in brackets may be left out.
    std::string_view help;
    void (*run)(const Step&);
};

// The functions use their required arguments without a check, since `Play` has counted them; an
// optional one needs `NumberOr` or a test of its own. 'set' writes straight to the save and not
// through `Prepare`, as a restart keeps the save anyway.
const Command Commands[] = {
    {"set", "KEY VALUE", "writes the save; only at the start or after a restart",
     [](const Step& step) {
         if (step.session.IsRunning())
             throw std::runtime_error("the save can be set only before the game runs");
         Settings::Set(step.words[0], step.SaveValue(1));
     }},
    {"amend", "PATH FIELDS", "lays YAML fields over a content file; likewise", Amend},
    {"remote", "KEY NUMBER", "sets a value of the remote configuration; likewise", SetRemoteValue},
    {"wait", "SECONDS", "lets frames pass", [](const Step& step) { step.session.RunSeconds(step.Number(0)); }},
    {"tap", "OBJECT [SECONDS]", "taps a widget or a thing in the world, once a touch would reach it", TapObject},
    {"tap-at", "X Y", "taps a point", [](const Step& step) { step.session.Tap(step.Point(0)); }},
    {"drag", "X Y X2 Y2 SECONDS", "presses, slides and releases",
     [](const Step& step) { step.session.Drag({step.Point(0)}, {step.Point(2)}, step.Number(4)); }},
    {"drag-two", "X Y X2 Y2 SECONDS", "the same with a second finger beside the first",
     [](const Step& step) {
         const Vec2 beside(Screen::Current().Size().x * 0.15f, 0);
         step.session.Drag({step.Point(0), step.Point(0) + beside}, {step.Point(2), step.Point(2) + beside},
                           step.Number(4));
     }},
    {"press", "X Y", "puts the finger down",
     [](const Step& step) {
         // `finger` refers to a variable in `Run`, so the assignment lasts beyond this step.
         step.session.Touch(TouchPhase::Began, step.finger = step.Point(0));
         step.session.RunFrames();
     }},
    {"move", "X Y [SECONDS]", "slides the finger that is down",
     [](const Step& step) {
         step.session.Slide({step.finger}, {step.Point(0)}, step.NumberOr(2, 0));
         step.finger = step.Point(0);
     }},
    {"release", "", "lifts the finger",
     [](const Step& step) {
         step.session.Touch(TouchPhase::Ended, step.finger);
         step.session.RunFrames();
     }},
    {"type", "TEXT", "types the text and the return key",
     [](const Step& step) {
         Input::QueueText(step.words[0] + '\n');
         step.session.RunFrames();
     }},
    {"expect", "OBJECT [SECONDS]", "waits until the object is shown",
     [](const Step& step) { step.Await([&] { return !Sight::FindShown(step.words[0]).empty(); }, 1, "is not shown"); }},
    {"expect-hidden", "OBJECT [SECONDS]", "waits until it is not",
     [](const Step& step) { step.Await([&] { return Sight::FindShown(step.words[0]).empty(); }, 1, "is shown"); }},
    {"expect-text", "TEXT [SECONDS]", "waits until a shown caption contains the text",
     [](const Step& step) { step.Await([&] { return Sight::ShowsText(step.words[0]); }, 1, "is not written"); }},
    {"expect-saved", "KEY VALUE [SECONDS]", "waits until the save holds the value", ExpectSaved},
    {"win", "STAGE [TRIES]", "lets the campaign's bot play until it wins a battle, which must be on this stage",
     WinStage},
    {"clock", "SECONDS", "moves the calendar's clock",
     [](const Step& step) { Clock::Jump(std::chrono::seconds(RoundToInt(step.Number(0)))); }},
    {"restart", "", "quits the game and starts it again", [](const Step& step) { step.session.Restart(); }},
    {"screenshot", "FILE", "saves a PNG",
     [](const Step& step) {
         step.session.Screenshot((step.shotsDir.empty() ? DefaultShotsFolder() : step.shotsDir) / step.words[0]);
     }},
    {"look", "[OBJECT]", "prints the captions and buttons on the screen, or the object's tree with positions",
     [](const Step& step) {
         if (step.words.empty())
             fmt::print("{}", Sight::Describe());
         else
             for (const SceneObject* object : Sight::FindShown(step.words[0]))
                 PrintTree(*object, 1);
     }},
};

// Splits at white space; a quoted text is one word, without its quotes. '#' begins a comment where
// a word would start, so a#b stays whole: tap "Big Door" 3 # late gives tap, Big Door and 3.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

// Takes the step by value, as it removes the name from the words. There must be at least one word;
// `Run` skips lines without any.
void Play(Step step) {
    const std::string name = step.words.front();
    step.words.erase(step.words.begin());
    const auto command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands))
        throw std::runtime_error(fmt::format("unknown step '{}'; --help lists them", name));
    // 'OBJECT [SECONDS]' has 2 words and 1 bracket, so 1 or 2 arguments pass.
    const std::size_t most = SplitWords(command->arguments).size();
    const auto optional = static_cast<std::size_t>(std::ranges::count(command->arguments, '['));
    if (step.words.size() > most || step.words.size() < most - optional)
        throw std::runtime_error(fmt::format("expected: {} {}", name, command->arguments));
    command->run(step);
}

} // namespace

std::filesystem::path DefaultShotsFolder() {
    const char* temporary = std::getenv("TMPDIR");
    return std::filesystem::path(temporary && *temporary ? temporary : "/tmp") / "playtest-shots";
}

std::string Help() {
    std::string help = "Steps of a script, one a line; # begins a comment:\n";
    for (const Command& command : Commands)
        help += fmt::format("  {:<34}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    return help + "X and Y are fractions of the screen from its bottom left. OBJECT is a name, or names above it and\n"
                  "its own, as in Store/Close. Put a text with spaces in quotes. Steps wait 10 SECONDS by default.";
}

void Run(const std::filesystem::path& file, Session& session, const std::filesystem::path& shotsDir) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    Vec2 finger(0);
    std::string line;
    // Blank lines and comments are counted too, so the number is the one an editor shows.
    for (int number = 1; std::getline(stream, line); ++number) {
        try {
            if (std::vector<std::string> words = SplitWords(line); !words.empty())
                Play({session, shotsDir, finger, std::move(words)});
        } catch (const ContentError&) {
            // Content errors go on with type and text unchanged, without the script's line.
            // Handlers are tried in order, so this one has to come first.
            throw;
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
}

} // namespace Script

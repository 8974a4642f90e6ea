#include "engine/content/Extending.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/EntryIndex.h"
#include "engine/content/NameSlips.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

namespace engine::Extending {
namespace {

using Entries = std::vector<Node::Entry>;

/// Levels of documents that extend one another.
constexpr std::size_t DeepestExtending = 64;
/// Characters in one text made from params: far more than any caption or path.
constexpr std::size_t LongestText = 100'000;

Node Merge(const Node& under, const Node& over);

/// Entries by key, so that merging a map takes a time in proportion to its size.
class EntryMerger {
public:
    explicit EntryMerger(Entries entries) : entries(std::move(entries)) {}

    void Add(const std::string& key, const Node& value) {
        const std::size_t found = index.Find(entries, key);
        if (found == entries.size())
            entries.push_back({key, value});
        else
            entries[found].value = Merge(entries[found].value, value);
    }

    Entries Take() && { return std::move(entries); }

private:
    Entries entries;
    EntryIndex index;
};

Node Merge(const Node& under, const Node& over) {
    // A call is one value: its arguments make no sense under another operation.
    if (!under.IsMap() || !over.IsMap() || over["call"])
        return over;
    EntryMerger merger(under.Entries());
    for (const auto& [key, value] : over.Entries())
        merger.Add(key, value);
    Entries entries = std::move(merger).Take();
    if (!under[OverrideMark] || !over[OverrideMark])
        std::erase_if(entries, [](const Node::Entry& entry) { return entry.key == OverrideMark; });
    return over.WithEntries(std::move(entries));
}

/// Turns children written as "Panel/Title" into children of children, all the way down.
Node NestPaths(const Node& object) {
    if (!object.IsMap() || !object["children"].IsMap())
        return object;
    EntryMerger children({});
    for (auto [name, child] : object["children"].Entries()) {
        // References climb with "." and "..", so a child of such a name, or of none, could never be reached.
        for (std::size_t from = 0; from <= name.size();) {
            const std::size_t to = std::min(name.find('/', from), name.size());
            if (const std::string_view part = std::string_view(name).substr(from, to - from);
                part.empty() || part == "." || part == "..")
                child.Fail(fmt::format("'{}' cannot name a child: each part of its path needs a name of its own, "
                                       "not '.', '..' or nothing",
                                       name));
            from = to + 1;
        }
        child = NestPaths(child);
        const Node::Entry mark{std::string(OverrideMark), child.WithText("")};
        for (std::size_t slash; (slash = name.rfind('/')) != std::string::npos; name.resize(slash))
            child = child.WithEntries({mark, {"children", child.WithEntries({{name.substr(slash + 1), child}})}});
        children.Add(name, child);
    }
    Entries entries = object.Entries();
    std::ranges::find(entries, "children", &Node::Entry::key)->value =
        object["children"].WithEntries(std::move(children).Take());
    return object.WithEntries(std::move(entries));
}

/// What a document says itself, without the keys that tie it to others.
Node BodyOf(const Node& document) {
    Entries entries = document.Entries();
    std::erase_if(entries, [](const Node::Entry& entry) {
        return entry.key == "extends" || entry.key == "params" || entry.key == "abstract";
    });
    return document.WithEntries(std::move(entries));
}

bool UsesParams(const Node& node) {
    if (node.IsScalar())
        return node.Text().find('$') != std::string::npos;
    if (node.IsList())
        return std::ranges::any_of(node.Items(), UsesParams);
    return std::ranges::any_of(node.Entries(), [](const Node::Entry& entry) {
        return entry.key.find('$') != std::string::npos || UsesParams(entry.value);
    });
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// What a `${...}` holds: a param's name, which may be followed by `*`, `/`, `+` or `-` and a number, so that a value
/// that follows from another (half a width, say) is written once.
struct Worked {
    std::string name;
    char operation = 0;
    double operand = 0;

    /// Empty when `inside` is not of that form.
    static std::optional<Worked> Read(std::string_view inside) {
        const auto skipSpaces = [&inside] {
            while (!inside.empty() && inside.front() == ' ')
                inside.remove_prefix(1);
        };
        skipSpaces();
        std::size_t end = 0;
        while (end < inside.size() && IsNameCharacter(inside[end]))
            ++end;
        if (end == 0)
            return std::nullopt;
        Worked worked{.name = std::string(inside.substr(0, end))};
        inside.remove_prefix(end);
        skipSpaces();
        if (inside.empty())
            return worked;
        if (std::string_view("*/+-").find(inside.front()) == std::string_view::npos)
            return std::nullopt;
        worked.operation = inside.front();
        inside.remove_prefix(1);
        skipSpaces();
        const auto [rest, error] = std::from_chars(inside.data(), inside.data() + inside.size(), worked.operand);
        inside.remove_prefix(static_cast<std::size_t>(rest - inside.data()));
        skipSpaces();
        if (error != std::errc() || !inside.empty() || !std::isfinite(worked.operand))
            return std::nullopt;
        return worked;
    }

    /// What the param's value `value` gives, or empty when that is not a number.
    [[nodiscard]] std::optional<double> Apply(const std::string& value) const {
        double number = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || rest != value.data() + value.size())
            return std::nullopt;
        switch (operation) {
        case '*': return number * operand;
        case '/': return number / operand;
        case '+': return number + operand;
        case '-': return number - operand;
        default: return number;
        }
    }
};

/// The params that a text is made of: all of it as `$name`, or each `${name}` in it.
std::vector<std::string> ParamsIn(const std::string& text) {
    if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])))
        return {text.substr(1)};
    std::vector<std::string> names;
    for (std::size_t at = text.find("${"); at != std::string::npos; at = text.find("${", at + 2))
        if (const std::size_t end = text.find('}', at); end != std::string::npos)
            if (const auto worked = Worked::Read(std::string_view(text).substr(at + 2, end - at - 2)))
                names.push_back(worked->name);
    return names;
}

/// Whether `node` says `$name` or `${name}` anywhere, in a key or a value.
bool Mentions(const Node& node, const std::string& name) {
    const auto says = [&name](const std::string& text) {
        for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
            const std::size_t start = at + 1 + (text.compare(at + 1, 1, "{") == 0);
            const std::size_t end = start + name.size();
            if (text.compare(start, name.size(), name) == 0 &&
                (end == text.size() || !(std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')))
                return true;
        }
        return false;
    };
    if (node.IsScalar())
        return says(node.Text());
    if (node.IsList())
        return std::ranges::any_of(node.Items(), [&](const Node& item) { return Mentions(item, name); });
    return std::ranges::any_of(
        node.Entries(), [&](const Node::Entry& entry) { return says(entry.key) || Mentions(entry.value, name); });
}

/// The names of the params that `node` says as `$name` or `${name}`, in a key or a value.
void CollectMentioned(const Node& node, std::set<std::string>& names) {
    const auto read = [&names](const std::string& text) {
        for (std::size_t at = text.find('$'); at != std::string::npos && at + 1 < text.size();
             at = text.find('$', at + 1)) {
            if (text[at + 1] == '$') {
                ++at;
                continue;
            }
            const bool braced = text[at + 1] == '{';
            const std::size_t start = at + 1 + braced;
            std::size_t end = start;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                ++end;
            if (end > start)
                names.insert(text.substr(start, end - start));
        }
    };
    if (node.IsScalar()) {
        read(node.Text());
    } else if (node.IsList()) {
        for (const Node& item : node.Items())
            CollectMentioned(item, names);
    } else if (node.IsMap()) {
        for (const auto& [key, value] : node.Entries()) {
            read(key);
            CollectMentioned(value, names);
        }
    }
}

/// One document and all that it extends, which share their params.
class Expansion {
public:
    /// `given` are params whose values are final. `owner` is what is expanded, named `ownerName` (nothing for an
    /// object or asset written in place, which the error's trace names): it is blamed for a param that nothing gives.
    explicit Expansion(const Node& given = {}, const Node& owner = {}, std::string ownerName = {})
        : given(given), owner(owner), ownerName(std::move(ownerName)) {}

    void Add(const std::string& path, const Node& usedAt) {
        if (path.empty())
            usedAt.Fail("'extends' names a document by its path, and this path is empty");
        if (std::ranges::count(open, path) > 0)
            usedAt.Fail(fmt::format("'{}' extends itself", path));
        if (open.size() >= DeepestExtending)
            usedAt.Fail(fmt::format("'{}' is more than {} levels of extending deep", path, DeepestExtending));
        if (!added.insert(path).second)
            return;
        std::optional<ContentFolder::Document> document;
        try {
            document = ContentFolder::Current().Find(path);
        } catch (const ContentError& error) {
            usedAt.Fail(fmt::format("cannot read '{}':\n{}", path, error.what()));
        }
        if (!document)
            usedAt.Fail(fmt::format("there is no '{}'", path));

        if (!owner) {
            owner = document->body;
            ownerName = path;
            ownParams = document->body["params"];
            ownerIsForeseen = true;
        }
        open.push_back(path);
        Foresee(document->body, document->file);
        if (document->shared && added.insert(document->set + "/(shared)").second) {
            // What is shared may extend one of the set's own entries, even this one.
            Foresee(document->shared, {});
            AddLayer(document->shared, path);
        }
        AddLayer(document->body);
        open.pop_back();
    }

    Node Result() {
        // Now that the order is known, later layers' params win.
        for (const Node& layer : layers)
            for (const auto& [name, value] : layer["params"].Entries()) {
                // `$name` and `${name}` take a letter and then letters, digits and '_'.
                if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0])) ||
                    !std::ranges::all_of(name, IsNameCharacter))
                    value.Fail(fmt::format("'{}' cannot name a param: it begins with a letter, and holds only "
                                           "letters, digits and '_'",
                                           name));
                params[name] = value;
            }
        resolved.clear();
        Node result;
        for (const Node& layer : layers) {
            result = Merge(result, NestPaths(Substitute(BodyOf(layer))));
            if (result.Size() > Node::LargestDocument)
                layer.Fail(fmt::format("with what it extends and its params, this holds more than {} values",
                                       Node::LargestDocument));
        }
        // An abstract document gives its params to those that extend it.
        const bool givesToOthers = !given && owner["abstract"] && owner["abstract"].AsBool();
        for (const auto& [name, value] : (given ? given : givesToOthers ? Node() : ownParams).Entries())
            if (!used.contains(name) && !IsMentioned(name) && !IsDeclaredBelow(name))
                value.Fail(fmt::format("the param '{}' is used by nothing{}{}", name,
                                       NameSlips::Suggestion(name, KnownNames()), UnusedDeclaration(name)));
        return result;
    }

private:
    /// Where a document below declares a param that nothing in its file uses, as a trace.
    std::string UnusedDeclaration(const std::string& name) const {
        for (std::size_t i = ownerIsForeseen ? 1 : 0; i < foreseen.size(); ++i)
            if (const Node declared = foreseen[i]["params"][name])
                return fmt::format("\n  declared at {}, where nothing uses it", declared.Place());
        return "";
    }

    /// Makes a document's params known early, since the paths that it extends may use them.
    /// `file` holds the document, and is nothing for a set's shared part.
    void Foresee(const Node& document, const Node& file) {
        for (const auto& [name, value] : document["params"].Entries())
            params.try_emplace(name, value);
        foreseen.push_back(document);
        foreseenFiles.push_back(file);
    }

    bool IsMentioned(const std::string& name) const {
        return std::ranges::any_of(foreseen, [&](const Node& document) { return Mentions(document, name); });
    }

    /// Whether a document below the owner takes the param, giving it a value of its own. What a set's shared part
    /// declares, its entries take, though some use none of it (a bare dressing takes the world). Any other document
    /// that declares a param uses it somewhere in its file; one that nothing there uses any more takes nothing.
    bool IsDeclaredBelow(const std::string& name) const {
        for (std::size_t i = ownerIsForeseen ? 1 : 0; i < foreseen.size(); ++i)
            if (foreseen[i]["params"][name] && (!foreseenFiles[i] || Mentions(foreseenFiles[i], name)))
                return true;
        return false;
    }

    /// The params that the documents say or give, for a name written with a slip.
    std::vector<std::string> KnownNames() const {
        std::set<std::string> names;
        for (const Node& document : foreseen) {
            CollectMentioned(document, names);
            for (const Node::Entry& entry : document["params"].Entries())
                names.insert(entry.key);
        }
        return {names.begin(), names.end()};
    }

    void AddLayer(const Node& document, const std::string& exceptBase = "") {
        const std::vector<Node> written = document["extends"].OneOrMany();
        const std::vector<Node> bases = Substitute(document["extends"]).OneOrMany();
        for (std::size_t i = 0; i < bases.size(); ++i)
            if (const std::string path = bases[i].Text(); path.empty() || path != exceptBase) {
                if (i < written.size() && written.size() == bases.size())
                    RequireMadePath(path, written[i], bases[i]);
                Add(path, bases[i]);
            }
        layers.push_back(document);
    }

    /// A path made of params that names nothing is most often a param given with a slip in its value: that value is
    /// blamed where it was written, with the place that makes the path as the trace.
    void RequireMadePath(const std::string& path, const Node& written, const Node& made) {
        if (!written.IsScalar() || written.Text().find('$') == std::string::npos)
            return;
        try {
            if (ContentFolder::Current().Find(path))
                return;
        } catch (const ContentError&) {
            return; // Add tells why it cannot be read.
        }
        const std::vector<std::string> names = ParamsIn(written.Text());
        if (names.size() != 1)
            return;
        const Node value = Param(names.front(), written);
        if (value.Place() != made.Place())
            value.Fail(fmt::format("there is no '{}', which the param '{}' makes\n  asked for at {}", path,
                                   names.front(), made.Place()));
    }

    Node Param(const std::string& name, const Node& usedAt) {
        used.insert(name);
        if (const Node value = given[name])
            return value;
        if (const auto known = resolved.find(name); known != resolved.end())
            return known->second;
        const auto found = params.find(name);
        if (found == params.end())
            FailUnknown(name, usedAt);
        if (!resolving.insert(name).second)
            usedAt.Fail(fmt::format("the param '{}' is made from itself", name));
        const Node value = Substitute(found->second);
        if (value.Size() > Node::LargestDocument)
            found->second.Fail(fmt::format("the param '{}' holds more than {} values", name, Node::LargestDocument));
        resolving.erase(name);
        // Once: a param made of others that each appear twice would otherwise take twice as long at each level.
        return resolved[name] = value;
    }

    /// A param that is asked for and given nowhere is most often given under a name with a slip in it, which is then
    /// blamed where it was written, with the place that asks for it as the trace. Otherwise what is expanded lacks
    /// it, and is blamed.
    [[noreturn]] void FailUnknown(const std::string& name, const Node& usedAt) const {
        std::vector<Node::Entry> written = given.Entries();
        for (const Node& document : foreseen)
            for (const Node::Entry& entry : document["params"].Entries())
                written.push_back(entry);
        for (const auto& [other, value] : written)
            if (!IsMentioned(other) && NameSlips::IsSlipOf(other, name))
                value.Fail(fmt::format("the param '{}' is used by nothing; is it '{}'?\n  asked for at {}", other, name,
                                       usedAt.Place()));
        if (!owner || owner.Place() == usedAt.Place())
            usedAt.Fail(fmt::format("no value is given for the param '{}'", name));
        if (ownerName.empty())
            owner.Fail(fmt::format("no value is given for the param '{}'\n  asked for at {}", name, usedAt.Place()));
        owner.Fail(
            fmt::format("{} gives no value for the param '{}'\n  asked for at {}", ownerName, name, usedAt.Place()));
    }

    /// The text that `written`, a whole `${...}`, stands for.
    std::string Work(const std::string& written, const Node& place) {
        const auto worked = Worked::Read(std::string_view(written).substr(2, written.size() - 3));
        if (!worked)
            place.Fail(fmt::format("'{}' is not a param: it holds a name, which may be followed by *, /, + or - and a "
                                   "number",
                                   written));
        const Node value = Param(worked->name, place);
        if (!worked->operation)
            return value.Text();
        if (worked->operation == '/' && worked->operand == 0)
            place.Fail(fmt::format("'{}' divides by 0", written));
        const std::optional<double> number = value.IsScalar() ? worked->Apply(value.Text()) : std::nullopt;
        if (!number || !std::isfinite(*number))
            value.Fail(fmt::format("'{}' works out a number, and the param '{}' holds {}\n  asked for at {}", written,
                                   worked->name,
                                   !value.IsScalar() ? "no single value"
                                   : number          ? fmt::format("'{}', which makes it too large", value.Text())
                                                     : fmt::format("'{}'", value.Text()),
                                   place.Place()));
        return fmt::format("{}", *number);
    }

    std::string Interpolate(const std::string& text, const Node& place) {
        std::string result;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text.compare(at, 2, "${") == 0) {
                const std::size_t end = text.find('}', at);
                if (end == std::string::npos)
                    place.Fail("'${' is never closed");
                result += Work(text.substr(at, end + 1 - at), place);
                if (result.size() > LongestText)
                    place.Fail(fmt::format("with its params, this text is longer than {} characters", LongestText));
                at = end;
            } else {
                result += text[at];
                at += text.compare(at, 2, "$$") == 0;
            }
        }
        return result;
    }

    Node Substitute(const Node& node) {
        // What uses no param is shared rather than copied.
        if (!UsesParams(node))
            return node;
        if (node.IsList()) {
            std::vector<Node> items;
            items.reserve(node.Items().size());
            for (const Node& item : node.Items())
                items.push_back(Substitute(item));
            return node.WithItems(std::move(items));
        }
        if (node.IsMap()) {
            Entries entries;
            entries.reserve(node.Entries().size());
            for (const auto& [key, value] : node.Entries())
                entries.push_back({Interpolate(key, value), Substitute(value)});
            return node.WithEntries(std::move(entries));
        }
        const std::string& text = node.Text();
        if (text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])))
            return Param(text.substr(1), node);
        return node.WithText(Interpolate(text, node));
    }

    Node given;
    Node owner, ownParams; ///< The document expanded, and the params that it gives.
    std::string ownerName;
    bool ownerIsForeseen = false;
    std::vector<Node> foreseen;      ///< Every document met, in the order met, the owner first.
    std::vector<Node> foreseenFiles; ///< The file that holds each, or nothing for a set's shared part.
    std::vector<Node> layers;        ///< Bases before what extends them, each once.
    std::map<std::string, Node> params;
    std::map<std::string, Node> resolved; ///< Params worked out already, with the values that `params` holds now.
    std::vector<std::string> open;
    std::set<std::string> added, used, resolving;
};

} // namespace

Node ExpandDocument(const std::string& path, const Node& usedAt) {
    Expansion expansion;
    expansion.Add(path, usedAt);
    return expansion.Result();
}

Node ExpandInPlace(const Node& node) {
    if (!node["extends"] && !node["params"])
        return node;
    Expansion expansion(node["params"], node);
    for (const Node& base : node["extends"].OneOrMany())
        expansion.Add(base.Text(), base);
    return Merge(expansion.Result(), BodyOf(node));
}

bool IsRemoved(const Node& node) {
    return node.IsScalar() && node.Text() == "remove";
}

} // namespace engine::Extending

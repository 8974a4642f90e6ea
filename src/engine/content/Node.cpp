/*
 * Reads YAML text into a tree of nodes that remember the file and line they came from, and gives
 * checked access to it. Parse has the library build its tree, which a converter then walks depth
 * first, counting values as it goes. The readers fail with the node's own place when its kind is
 * wrong, and take a node without data for null. The With functions leave their node as it is and
 * build a new one at the same place, so that errors in derived values still point at what was
 * written.
 */
#include "engine/content/Node.h"

#include "engine/base/Parse.h"
#include "engine/content/EntryIndex.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>

namespace engine {

// `kind` tells which of `text`, `items` and `entries` is in use; the others stay empty, and
// readers such as Canonical rely on that.
struct Node::Data {
    enum class Kind { Null, Scalar, List, Map };

    std::shared_ptr<const std::string> file;
    int line = 0;
    int column = 0;
    Kind kind = Kind::Null;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
    std::size_t size = 1;

    /// Counts what it holds, stopping above the largest document so that shared values cannot overflow it.
    void CountSize() {
        // Each step is capped, not just the total: two children already at LargestDocument + 1
        // still give LargestDocument + 1, which is enough for a caller to see that the limit is
        // passed.
        for (const Node& item : items)
            size = std::min(size + item.Size(), LargestDocument + 1);
        for (const Entry& entry : entries)
            size = std::min(size + entry.value.Size(), LargestDocument + 1);
    }
};

/// Turns the YAML library's tree into ours.
class NodeParser {
public:
    explicit NodeParser(const std::string& file) : file(std::make_shared<const std::string>(file)) {}

    Node Convert(const YAML::Node& source, int line, int depth) {
        using Kind = Node::Data::Kind;
        const auto data = std::make_shared<Node::Data>();
        // Shares `data` while it is still being filled, so that Fail can name the place as soon as
        // the lines below have set it.
        const Node node(data);
        data->file = file;
        data->line = source.IsNull() ? line : source.Mark().line + 1;
        data->column = source.IsNull() ? 0 : source.Mark().column + 1;
        // An alias can make a document contain itself, or hold a thousand copies of a thousand copies.
        if (depth > Node::DeepestNesting)
            node.Fail(fmt::format("lists and maps are nested more than {} levels deep", Node::DeepestNesting));
        const std::size_t before = count;
        if (++count > Node::LargestDocument)
            node.Fail(
                fmt::format("the file holds more than {} values (an alias counts at each use)", Node::LargestDocument));
        if (source.IsScalar()) {
            data->kind = Kind::Scalar;
            data->text = source.Scalar();
        } else if (source.IsSequence()) {
            data->kind = Kind::List;
            for (const YAML::Node& item : source)
                data->items.push_back(Convert(item, data->line, depth + 1));
        } else if (source.IsMap()) {
            data->kind = Kind::Map;
            EntryIndex keys;
            for (const auto& entry : source) {
                const Node key = Convert(entry.first, data->line, depth + 1);
                // Find gives the count of entries when the key is new. The index belongs to this
                // one map, whose entries only grow at the end, as Find requires.
                if (keys.Find(data->entries, key.Text()) != data->entries.size())
                    key.Fail(fmt::format("'{}' is written twice", key.Text()));
                data->entries.push_back({key.Text(), Convert(entry.second, key.data->line, depth + 1)});
            }
        }
        // Keys count as values here: {a: 1, b: 2} has size 5, for the map, two keys and two
        // values.
        data->size = count - before;
        return node;
    }

private:
    std::shared_ptr<const std::string> file;
    std::size_t count = 0; ///< Values converted so far.
};

Node Node::Parse(const std::string& yaml, const std::string& file) {
    try {
        return NodeParser(file).Convert(YAML::Load(yaml), 1, 0);
    } catch (const YAML::Exception& error) {
        // The library gives no better words for its own limit on nesting.
        const std::string problem =
            error.msg == YAML::ErrorMsg::BAD_FILE
                ? fmt::format("lists and maps are nested more than {} levels deep", Node::DeepestNesting)
                : error.msg;
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, problem));
    }
}

bool Node::IsNull() const {
    return !data || data->kind == Data::Kind::Null;
}

bool Node::IsScalar() const {
    return data && data->kind == Data::Kind::Scalar;
}

bool Node::IsList() const {
    return data && data->kind == Data::Kind::List;
}

bool Node::IsMap() const {
    return data && data->kind == Data::Kind::Map;
}

const std::string& Node::Text() const {
    if (!IsScalar())
        Fail(IsNull() ? "a value is missing (a colour needs its quotes)" : "expected a single value");
    return data->text;
}

bool Node::AsBool() const {
    // Only these exact spellings pass: 'True' and 'yes' are refused.
    if (Text() != "true" && Text() != "false")
        Fail(fmt::format("expected true or false, not '{}'", Text()));
    return Text() == "true";
}

int Node::AsInt() const {
    const std::optional number = ParseNumber<int>(Text());
    if (!number)
        Fail(fmt::format("expected a whole number, not '{}'", Text()));
    return *number;
}

double Node::AsNumber() const {
    constexpr double Largest = 1e30;
    const std::optional number = ParseNumber<double>(Text());
    // Written as a negated <= so that NaN, which compares false with everything, is refused too.
    if (!number || !(std::abs(*number) <= Largest))
        Fail(fmt::format("expected a number, not '{}'", Text()));
    return *number;
}

const std::vector<Node>& Node::Items() const {
    static const std::vector<Node> none;
    if (!IsNull() && !IsList())
        Fail("expected a list");
    return data ? data->items : none;
}

std::vector<Node> Node::OneOrMany() const {
    // Null gives an empty list, and a lone scalar or map a list of itself.
    return IsNull() || IsList() ? Items() : std::vector{*this};
}

const std::vector<Node::Entry>& Node::Entries() const {
    static const std::vector<Entry> none;
    if (!IsNull() && !IsMap())
        Fail("expected a map");
    return data ? data->entries : none;
}

// A missing key gives a null node, on which a further lookup gives null again, so lookups can be
// chained without checks. On a scalar or a list, Entries fails.
Node Node::operator[](std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Entry::key);
    return found == Entries().end() ? Node() : found->value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries())
        if (std::ranges::find(keys, key) == keys.end())
            value.Fail(fmt::format("unknown key '{}'; expected {}", key, fmt::join(keys, ", ")));
}

std::string Node::Place() const {
    return data && data->file ? fmt::format("{}:{}", *data->file, data->line) : "content";
}

std::string Node::ExactPlace() const {
    return fmt::format("{}:{}", Place(), data ? data->column : 0);
}

void Node::Fail(const std::string& problem) const {
    throw ContentError(fmt::format("{}: {}", Place(), problem));
}

Node Node::WithText(std::string text) const {
    auto made = Like();
    made->kind = Data::Kind::Scalar;
    made->text = std::move(text);
    return Node(std::move(made));
}

Node Node::WithItems(std::vector<Node> items) const {
    auto made = Like();
    made->kind = Data::Kind::List;
    made->items = std::move(items);
    made->CountSize();
    return Node(std::move(made));
}

Node Node::WithEntries(std::vector<Entry> entries) const {
    auto made = Like();
    made->kind = Data::Kind::Map;
    made->entries = std::move(entries);
    made->CountSize();
    return Node(std::move(made));
}

// Copies the place alone; kind, content and size start afresh for the caller to fill.
std::shared_ptr<Node::Data> Node::Like() const {
    auto made = std::make_shared<Data>();
    if (data) {
        made->file = data->file;
        made->line = data->line;
        made->column = data->column;
    }
    return made;
}

// No data counts 0, whereas a null written in a file counts 1.
std::size_t Node::Size() const {
    return data ? data->size : 0;
}

// Places are left out, so equal content from different files gives equal text, though the order of
// entries matters. The length before a scalar marks where it ends: 'a,b' becomes 3"a,b and cannot
// pass for two items.
std::string Node::Canonical() const {
    if (IsNull())
        return "~";
    if (IsScalar())
        return std::to_string(data->text.size()) + '"' + data->text;
    std::string text = IsList() ? "[" : "{";
    for (const Node& item : data->items)
        text += item.Canonical() + ',';
    for (const auto& [key, value] : data->entries)
        text += key + ':' + value.Canonical() + ',';
    return text + ')';
}

} // namespace engine

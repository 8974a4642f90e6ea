#pragma once

#include "engine/base/BrokenContent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A piece of a content file that knows where it was written. Immutable and cheap to copy. Asking it for what it is
/// not throws a ContentError.
class Node {
public:
    struct Entry;

    /// Nothing: what a missing key gives. It tests false.
    Node() = default;
    /// Refuses a document of more than LargestDocument values, or nested more than DeepestNesting levels.
    static Node Parse(const std::string& yaml, const std::string& file);

    /// Values in one document, counting each use of an alias and each value that params stand for. Shipped files
    /// hold a few thousand; a million would take hundreds of MB.
    static constexpr std::size_t LargestDocument = 100'000;
    /// Levels of lists and maps in one file.
    static constexpr int DeepestNesting = 100;

    explicit operator bool() const { return data != nullptr; }
    /// Missing, empty or `null`.
    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    /// A null node counts as an empty list and as an empty map.
    const std::vector<Node>& Items() const;
    /// The items of a list, or else the node alone; none for a null node.
    std::vector<Node> OneOrMany() const;
    /// In the order written.
    const std::vector<Entry>& Entries() const;
    Node operator[](std::string_view key) const;

    /// Fails for a key that is not listed.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;
    /// "file:line".
    std::string Place() const;
    /// "file:line:column", which tells apart values written on one line.
    std::string ExactPlace() const;
    [[noreturn]] void Fail(const std::string& problem) const;

    /// Nodes with this one's place and another value.
    Node WithText(std::string text) const;
    Node WithItems(std::vector<Node> items) const;
    Node WithEntries(std::vector<Entry> entries) const;
    /// One line that is the same for nodes of equal value.
    std::string Canonical() const;
    /// How many values it holds, itself included, with a shared one counted at each place; at most
    /// LargestDocument + 1.
    std::size_t Size() const;

private:
    struct Data;
    friend class NodeParser;
    explicit Node(std::shared_ptr<const Data> data) : data(std::move(data)) {}
    /// Empty data, written where this is.
    std::shared_ptr<Data> Like() const;

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    std::string key;
    Node value;
};

} // namespace engine

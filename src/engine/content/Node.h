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
    static Node Parse(const std::string& yaml, const std::string& file);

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
    [[noreturn]] void Fail(const std::string& problem) const;

    /// Nodes with this one's place and another value.
    Node WithText(std::string text) const;
    Node WithItems(std::vector<Node> items) const;
    Node WithEntries(std::vector<Entry> entries) const;
    /// One line that is the same for nodes of equal value.
    std::string Canonical() const;

private:
    struct Data;
    friend class NodeParser;
    explicit Node(std::shared_ptr<const Data> data) : data(std::move(data)) {}

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    std::string key;
    Node value;
};

} // namespace engine

#pragma once
// The tree the XML reader builds. A node is a map from keys to values:
//   "_name"  the element's name (absent on the root)
//   "_text"  its text content: every run of text and CDATA between its child elements, concatenated in
//            document order, whitespace kept, no entity decoding
//   "@attr"  an attribute's value as written, or true for a bare attribute just before "/>"
//   "child"  the list of child elements with that name, in document order
// Names, attribute values and text runs are views into the document, which owns the source text: nodes
// and lists live exactly as long as their XMLDocument.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class XMLNode;

// An ordered list of nodes.
class XMLNodeList {
  public:
    int Count() const { return first_ ? 1 + static_cast<int>(rest_.size()) : 0; }
    bool empty() const { return first_ == nullptr; }
    // The item at `index`, or nullptr when out of range.
    const XMLNode* operator[](int index) const {
        if (index < 0 || index >= Count()) return nullptr;
        return index == 0 ? first_ : rest_[static_cast<std::size_t>(index) - 1];
    }
    const XMLNode* Last() const { return rest_.empty() ? first_ : rest_.back(); }
    // Appends `item`; returns the new count.
    int Push(const XMLNode* item);
    // Removes and returns the last item (nullptr when the list is empty).
    const XMLNode* Pop();

  private:
    // Most lists hold a single element (one translation in a line), so the first one stays off the heap.
    const XMLNode* first_ = nullptr;
    std::vector<const XMLNode*> rest_;
};

// The parts of a node, linked lists in the document's pools.
namespace xml_detail {
struct TextPiece {
    std::string_view text;
    TextPiece* next = nullptr;
};
struct AttributeEntry {
    std::string_view name;
    std::string_view value;
    bool bare = false;  // written without a value just before "/>": holds true
    AttributeEntry* next = nullptr;
};
struct ChildList {
    std::string_view name;
    XMLNodeList list;
    ChildList* next = nullptr;
};
}  // namespace xml_detail

// A value found under a key or at the end of a path.
struct XMLValue {
    enum class Kind { None, String, True, List, Node };
    Kind kind = Kind::None;
    std::string string;                 // Kind::String
    const XMLNodeList* list = nullptr;  // Kind::List
    const XMLNode* node = nullptr;      // Kind::Node

    bool isNone() const { return kind == Kind::None; }
};

class XMLNode {
  public:
    bool HasName() const { return hasName_; }
    // "_name"; empty on the root.
    std::string_view Name() const { return name_; }
    // "_text".
    std::string Text() const;
    // Appends "_text" to `out` (no allocation when `out` has room).
    void AppendText(std::string& out) const;

    // The attribute `name` (without "@") when it holds a string; nullopt when it is missing or bare.
    std::optional<std::string_view> Attribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const { return FindAttribute(name) != nullptr; }

    // The child elements named `name`, or nullptr when there are none.
    const XMLNodeList* Children(std::string_view name) const;
    XMLNodeList* Children(std::string_view name);
    // Calls f(name, list) for every child element name, in the order the names first appear.
    template <typename F>
    void ForEachChildList(F&& f) const {
        for (const xml_detail::ChildList* c = firstList_; c; c = c->next) f(c->name, c->list);
    }
    // Calls f(name, value, bare) for every attribute, in the order they were first set.
    template <typename F>
    void ForEachAttribute(F&& f) const {
        for (const xml_detail::AttributeEntry* a = firstAttribute_; a; a = a->next)
            f(a->name, a->value, a->bare);
    }

    // The value under one key: "_name", "_text", "@" + attribute name, or a child element name.
    XMLValue Get(std::string_view key) const;

    // Path queries. The path is split at ">"; each part is a key of the current node, or, right after a
    // list, a decimal index into it. A value other than a list ends the walk at once.
    const XMLNodeList* GetNodeList(std::string_view path) const;
    const XMLNode* GetNode(std::string_view path) const;
    // The string at the path; nullopt when the path finds nothing or something else.
    std::optional<std::string> GetValue(std::string_view path) const;

  private:
    friend class XMLReader;

    using TextPiece = xml_detail::TextPiece;
    using AttributeEntry = xml_detail::AttributeEntry;
    using ChildList = xml_detail::ChildList;
    struct Found;

    const AttributeEntry* FindAttribute(std::string_view name) const;
    Found Lookup(std::string_view key) const;
    Found Walk(std::string_view path) const;

    std::string_view name_;
    bool hasName_ = false;
    // How many lists and attributes the node holds; past a few, the reader looks them up by hash.
    uint32_t listCount_ = 0;
    uint32_t attributeCount_ = 0;
    TextPiece* firstText_ = nullptr;
    TextPiece* lastText_ = nullptr;
    AttributeEntry* firstAttribute_ = nullptr;
    AttributeEntry* lastAttribute_ = nullptr;
    ChildList* firstList_ = nullptr;
    ChildList* lastList_ = nullptr;
};

// A parsed document: the root node and everything it reaches.
class XMLDocument {
  public:
    XMLDocument();
    ~XMLDocument();
    XMLDocument(XMLDocument&&) noexcept;
    XMLDocument& operator=(XMLDocument&&) noexcept;

    const XMLNode& root() const;
    XMLNode& root();
    // Elements read, the root not counted.
    std::size_t ElementCount() const;

  private:
    friend class XMLParser;
    friend class XMLReader;
    struct Data;
    std::unique_ptr<Data> data_;
};

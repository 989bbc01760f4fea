/*
 * Answers key and path queries on a parsed tree and recycles the memory blocks its pools are built
 * from. Key and path queries go through Lookup, which resolves one key on one node; Walk chains
 * those lookups with list indexes. Both return a Found that only points into the tree, and text is
 * copied when a caller turns that into a value. Results that are views or pointers stay valid only
 * while the document lives.
 */
#include "game/localization/xml_node.h"

#include <charconv>

#include "game/localization/xml_document_data.h"

// --- the blocks behind the pools

namespace {

// Per thread, so documents need no lock; a handful of blocks covers the localization file.
struct BlockStore {
    // Caps what an idle thread holds on to: 32 blocks of 32 KB, so 1 MB.
    static constexpr int kKeep = 32;
    void* blocks[kKeep];
    int count = 0;
    ~BlockStore();
};
thread_local BlockStore gBlocks;
// Set once the thread's store is gone: a document outliving it frees its blocks directly.
thread_local bool gBlocksClosed = false;

BlockStore::~BlockStore() {
    for (int i = 0; i < count; ++i) ::operator delete(blocks[i]);
    count = 0;
    gBlocksClosed = true;
}

}  // namespace

// A reused block still holds old bytes; Pool::New constructs each object in place before handing
// it out. The flag is tested first so that a destroyed store is never touched.
void* xml_detail::BlockCache::Take() {
    if (!gBlocksClosed && gBlocks.count > 0) return gBlocks.blocks[--gBlocks.count];
    return ::operator new(kBlockBytes);
}

// The block may come from another thread's Take: each one is a plain operator new allocation, so
// whichever thread destroys the document can keep or free it.
void xml_detail::BlockCache::Give(void* block) {
    if (!gBlocksClosed && gBlocks.count < BlockStore::kKeep)
        gBlocks.blocks[gBlocks.count++] = block;
    else
        ::operator delete(block);
}

// --- XMLNodeList

int XMLNodeList::Push(const XMLNode* item) {
    if (!first_)
        first_ = item;
    else
        rest_.push_back(item);
    return Count();
}

const XMLNode* XMLNodeList::Pop() {
    if (!rest_.empty()) {
        const XMLNode* last = rest_.back();
        rest_.pop_back();
        return last;
    }
    // Reached with one item or none. Since rest_ fills only after first_ is set, clearing first_
    // here leaves the list truly empty.
    const XMLNode* last = first_;
    first_ = nullptr;
    return last;
}

// --- XMLNode

// What a key or a path found, without copying any text yet.
struct XMLNode::Found {
    XMLValue::Kind kind = XMLValue::Kind::None;
    const XMLNode* node = nullptr;      // Kind::Node; for the text, its owner
    const XMLNodeList* list = nullptr;  // Kind::List
    std::string_view string;            // Kind::String, unless `textOf` is set
    const XMLNode* textOf = nullptr;    // the string is this node's "_text"

    XMLValue ToValue() const {
        XMLValue v;
        v.kind = kind;
        v.node = node;
        v.list = list;
        // The one place where a found string is copied; text in several pieces is joined here too.
        if (kind == XMLValue::Kind::String) v.string = textOf ? textOf->Text() : std::string(string);
        return v;
    }
};

std::string XMLNode::Text() const {
    // With a single piece the string is built in one step. A node without text has two null
    // pointers and falls through to an empty result.
    if (firstText_ && firstText_ == lastText_) return std::string(firstText_->text);
    std::string out;
    AppendText(out);
    return out;
}

void XMLNode::AppendText(std::string& out) const {
    for (const TextPiece* p = firstText_; p; p = p->next) out.append(p->text);
}

const XMLNode::AttributeEntry* XMLNode::FindAttribute(std::string_view name) const {
    for (const AttributeEntry* a = firstAttribute_; a; a = a->next)
        if (a->name == name) return a;
    return nullptr;
}

std::optional<std::string_view> XMLNode::Attribute(std::string_view name) const {
    const AttributeEntry* a = FindAttribute(name);
    if (!a || a->bare) return std::nullopt;
    return a->value;
}

const XMLNodeList* XMLNode::Children(std::string_view name) const {
    for (const ChildList* c = firstList_; c; c = c->next)
        if (c->name == name) return &c->list;
    return nullptr;
}

XMLNodeList* XMLNode::Children(std::string_view name) {
    for (ChildList* c = firstList_; c; c = c->next)
        if (c->name == name) return &c->list;
    return nullptr;
}

XMLNode::Found XMLNode::Lookup(std::string_view key) const {
    Found f;
    if (key == "_name") {
        if (hasName_) {
            f.kind = XMLValue::Kind::String;
            f.string = name_;
        }
        return f;
    }
    if (key == "_text") {
        f.kind = XMLValue::Kind::String;
        f.textOf = this;
        return f;
    }
    if (!key.empty() && key.front() == '@') {
        // A missing attribute falls through to the child lists with the "@" still in the key.
        if (const AttributeEntry* a = FindAttribute(key.substr(1))) {
            f.kind = a->bare ? XMLValue::Kind::True : XMLValue::Kind::String;
            f.string = a->value;
            return f;
        }
    }
    if (const XMLNodeList* list = Children(key)) {
        f.kind = XMLValue::Kind::List;
        f.list = list;
    }
    return f;
}

XMLValue XMLNode::Get(std::string_view key) const { return Lookup(key).ToValue(); }

// Alternates between two states: with `list` set the next part is an index, otherwise it is a key
// of `node`. For "a>0>b", "a" finds a list, "0" picks its first node and "b" finds a list in that
// node, which is the result; "a>0" alone yields the node.
XMLNode::Found XMLNode::Walk(std::string_view path) const {
    const XMLNode* node = this;
    const XMLNodeList* list = nullptr;
    std::size_t start = 0;
    while (true) {
        std::size_t gt = path.find('>', start);
        std::string_view part =
            path.substr(start, gt == std::string_view::npos ? std::string_view::npos : gt - start);
        if (list) {
            int index = -1;
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
            // The whole part must be a number: "", "1x" and an overflowing value find nothing.
            // "-1" parses, but the list returns null for it.
            if (ec != std::errc() || end != part.data() + part.size()) return {};
            node = (*list)[index];
            if (!node) return {};
            list = nullptr;
        } else {
            Found f = node->Lookup(part);
            if (f.kind != XMLValue::Kind::List) return f;
            list = f.list;
        }
        if (gt == std::string_view::npos) break;
        start = gt + 1;
    }
    Found f;
    if (list) {
        f.kind = XMLValue::Kind::List;
        f.list = list;
    } else {
        f.kind = XMLValue::Kind::Node;
        f.node = node;
    }
    return f;
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view path) const {
    Found f = Walk(path);
    return f.kind == XMLValue::Kind::List ? f.list : nullptr;
}

const XMLNode* XMLNode::GetNode(std::string_view path) const {
    Found f = Walk(path);
    return f.kind == XMLValue::Kind::Node ? f.node : nullptr;
}

std::optional<std::string> XMLNode::GetValue(std::string_view path) const {
    Found f = Walk(path);
    if (f.kind != XMLValue::Kind::String) return std::nullopt;
    return f.ToValue().string;
}

// --- XMLDocument

XMLDocument::XMLDocument() : data_(std::make_unique<Data>()) {}
// Defined here, where Data is a complete type, as unique_ptr needs that to delete it.
XMLDocument::~XMLDocument() = default;
// Moving hands over the pointer while Data stays at its address, so views into the source remain
// valid. The moved-from document holds no Data, and root() must not be called on it.
XMLDocument::XMLDocument(XMLDocument&&) noexcept = default;
XMLDocument& XMLDocument::operator=(XMLDocument&&) noexcept = default;

const XMLNode& XMLDocument::root() const { return data_->root; }
XMLNode& XMLDocument::root() { return data_->root; }
std::size_t XMLDocument::ElementCount() const { return data_->nodes.count(); }

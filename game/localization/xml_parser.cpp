#include "game/localization/xml_parser.h"

#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "game/localization/xml_document_data.h"

namespace {

// A string collected piece by piece: a view into the source while its pieces are adjacent there, a copy
// once something skipped in between (a comment, a CDATA opener) splits it.
class Collector {
  public:
    void Append(const char* p, std::size_t n) {
        if (n == 0) return;
        if (!copied_) {
            if (size_ == 0) {
                begin_ = p;
                size_ = n;
                return;
            }
            if (begin_ + size_ == p) {
                size_ += n;
                return;
            }
            copy_.assign(begin_, size_);
            copied_ = true;
        }
        copy_.append(p, n);
    }
    bool empty() const { return copied_ ? copy_.empty() : size_ == 0; }
    char front() const { return copied_ ? copy_.front() : *begin_; }
    // The collected string, kept alive in `copies` when it is not one run of the source; then cleared.
    std::string_view Take(std::deque<std::string>& copies) {
        std::string_view out(begin_, size_);
        if (copied_) out = copies.emplace_back(copy_);
        Clear();
        return out;
    }
    void Clear() {
        begin_ = nullptr;
        size_ = 0;
        copied_ = false;
        copy_.clear();
    }

  private:
    const char* begin_ = nullptr;
    std::size_t size_ = 0;
    bool copied_ = false;
    std::string copy_;
};

// Names are short and mostly differ in their first character: test that before anything else.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           (a.empty() || (a.front() == b.front() && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

}  // namespace

// The single left-to-right pass. The flags and buffers mirror the reading rules one to one; the inner
// loops only skip ahead over runs of characters that the rules would handle one at a time the same way.
class XMLReader {
  public:
    explicit XMLReader(XMLDocument::Data& doc)
        : doc_(doc), s_(doc.source.data()), n_(doc.source.size()), current_(&doc.root) {}

    void Run() {
        while (i_ < n_) {
            const char c = s_[i_];
            if (c == '<' && !quoted_) {
                const char c1 = At(i_ + 1);
                if (c1 == '?') {
                    i_ = DeclarationEnd(i_);
                    continue;
                }
                if (c1 == '!') {
                    SkipCommentOrReadCData();
                    continue;
                }
            }
            if (!inElement_)
                ReadText(c);
            else if (collectName_)
                ReadName(c);
            else
                ReadAttributes(c);
        }
    }

  private:
    char At(std::size_t i) const { return i < n_ ? s_[i] : '~'; }

    // `at` is the "<" of "<?": the declaration ends with the first "?>" after it.
    std::size_t DeclarationEnd(std::size_t at) const {
        for (std::size_t j = at + 1; j + 1 < n_; ++j)
            if (s_[j] == '?' && s_[j + 1] == '>') return j + 2;
        return n_;
    }

    // At "<!": a CDATA section when "<![CDATA[" is followed by at least one character, else a comment.
    void SkipCommentOrReadCData() {
        static constexpr std::string_view kCData = "<![CDATA[";
        if (n_ > i_ + kCData.size() && std::memcmp(s_ + i_, kCData.data(), kCData.size()) == 0) {
            // Everything up to "]]>" is text, angle brackets included.
            std::size_t start = i_ + kCData.size();
            std::size_t j = start;
            while (j + 2 < n_ && !(s_[j] == ']' && s_[j + 1] == ']' && s_[j + 2] == '>')) ++j;
            if (j + 2 >= n_) {
                text_.Append(s_ + start, n_ - start);
                i_ = n_;
            } else {
                text_.Append(s_ + start, j - start);
                i_ = j + 3;
            }
            return;
        }
        // A comment ends where "--" is followed by ">". A declaration opened inside it is skipped whole
        // first (declarations are looked for before comments end).
        std::size_t j = i_ + 1;
        while (j < n_) {
            if (s_[j] == '<' && At(j + 1) == '?') {
                j = DeclarationEnd(j);
                continue;
            }
            if (s_[j] == '-' && s_[j - 1] == '-' && At(j + 1) == '>') {
                j += 2;
                break;
            }
            ++j;
        }
        i_ = j < n_ ? j : n_;
    }

    void ReadText(char c) {
        if (c == '<') {
            inElement_ = true;
            collectName_ = true;
            ++i_;
            return;
        }
        const void* lt = std::memchr(s_ + i_, '<', n_ - i_);
        std::size_t end = lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - s_) : n_;
        text_.Append(s_ + i_, end - i_);
        i_ = end;
    }

    void ReadName(char c) {
        if (c != ' ' && c != '>') {
            std::size_t j = i_ + 1;
            while (j < n_ && s_[j] != ' ' && s_[j] != '>' && s_[j] != '<') ++j;
            name_.Append(s_ + i_, j - i_);
            i_ = j;
            return;
        }
        collectName_ = false;
        if (c == '>') inElement_ = false;
        if (name_.empty()) {
            // "<>" and "< ": the terminator itself starts the name of the next element.
            name_.Append(s_ + i_, 1);
            ++i_;
            return;
        }
        ++i_;
        FlushText();
        if (name_.front() == '/') {
            name_.Clear();
            PopNode();
        } else {
            OpenNode(name_.Take(doc_.copies));
        }
    }

    void ReadAttributes(char c) {
        if (!quoted_) {
            if (c == '/' && At(i_ + 1) == '>') {
                if (!attributeName_.empty()) StorePending(/*bareWhenEmpty=*/true);
                PopNode();
                EndElement();
                i_ += 2;
                return;
            }
            if (c == '>') {
                if (!attributeName_.empty()) StorePending(/*bareWhenEmpty=*/false);
                EndElement();
                ++i_;
                return;
            }
        }
        if (collectAttributeName_) {
            if (c == ' ' || c == '=') {
                collectAttributeName_ = false;
                collectAttributeValue_ = true;
                ++i_;
                return;
            }
            std::size_t j = i_ + 1;
            while (j < n_ && s_[j] != ' ' && s_[j] != '=' && s_[j] != '/' && s_[j] != '>' && s_[j] != '<')
                ++j;
            attributeName_.Append(s_ + i_, j - i_);
            i_ = j;
            return;
        }
        if (collectAttributeValue_) {
            if (c == '"' || c == '\'') {
                if (quoted_) {
                    StoreAttribute(false);
                    collectAttributeValue_ = false;
                    quoted_ = false;
                } else {
                    quoted_ = true;
                }
                ++i_;
                return;
            }
            if (quoted_) {
                std::size_t j = i_ + 1;
                while (j < n_ && s_[j] != '"' && s_[j] != '\'') ++j;
                attributeValue_.Append(s_ + i_, j - i_);
                i_ = j;
                return;
            }
            if (c == ' ') {
                StoreAttribute(false);
                collectAttributeValue_ = false;
            }
            ++i_;  // other characters outside quotes are ignored
            return;
        }
        if (c != ' ') {
            collectAttributeName_ = true;
            attributeName_.Clear();
            attributeValue_.Clear();
            attributeName_.Append(s_ + i_, 1);
            quoted_ = false;
        }
        ++i_;
    }

    void EndElement() {
        inElement_ = false;
        collectAttributeName_ = false;
        collectAttributeValue_ = false;
        attributeName_.Clear();
        attributeValue_.Clear();
    }

    // The attribute still being written when its element ends.
    void StorePending(bool bareWhenEmpty) { StoreAttribute(bareWhenEmpty && attributeValue_.empty()); }

    // "@" + name = value on the current node (a later one of the same name replaces the value); clears both.
    void StoreAttribute(bool bare) {
        std::string_view name = attributeName_.Take(doc_.copies);
        std::string_view value = attributeValue_.Take(doc_.copies);
        XMLNode& node = *current_;
        if (xml_detail::AttributeEntry* a = FindAttribute(node, name)) {
            a->value = value;
            a->bare = bare;
            return;
        }
        xml_detail::AttributeEntry* a = doc_.attributes.New();
        a->name = name;
        a->value = value;
        a->bare = bare;
        if (node.lastAttribute_)
            node.lastAttribute_->next = a;
        else
            node.firstAttribute_ = a;
        node.lastAttribute_ = a;
        if (++node.attributeCount_ == kLinearLimit + 1) {
            for (xml_detail::AttributeEntry* e = node.firstAttribute_; e; e = e->next)
                attributeIndex_.emplace(Key{&node, e->name}, e);
        } else if (node.attributeCount_ > kLinearLimit) {
            attributeIndex_.emplace(Key{&node, name}, a);
        }
    }

    xml_detail::AttributeEntry* FindAttribute(XMLNode& node, std::string_view name) {
        if (node.attributeCount_ > kLinearLimit) {
            auto it = attributeIndex_.find(Key{&node, name});
            return it == attributeIndex_.end() ? nullptr : it->second;
        }
        for (xml_detail::AttributeEntry* a = node.firstAttribute_; a; a = a->next)
            if (SameName(a->name, name)) return a;
        return nullptr;
    }

    void FlushText() {
        if (text_.empty()) return;
        xml_detail::TextPiece* piece = doc_.pieces.New();
        piece->text = text_.Take(doc_.copies);
        XMLNode& node = *current_;
        if (node.lastText_)
            node.lastText_->next = piece;
        else
            node.firstText_ = piece;
        node.lastText_ = piece;
    }

    void OpenNode(std::string_view name) {
        XMLNode* node = doc_.nodes.New();
        node->name_ = name;
        node->hasName_ = true;
        ListOf(*current_, name).Push(node);
        stack_.push_back(current_);
        current_ = node;
    }

    // A closing tag with nothing open leaves the reader at the top.
    void PopNode() {
        if (stack_.empty()) return;
        current_ = stack_.back();
        stack_.pop_back();
    }

    XMLNodeList& ListOf(XMLNode& parent, std::string_view name) {
        // Siblings of one name usually come together: try the newest list first.
        if (parent.lastList_ && SameName(parent.lastList_->name, name)) return parent.lastList_->list;
        if (parent.listCount_ > kLinearLimit) {
            auto it = listIndex_.find(Key{&parent, name});
            if (it != listIndex_.end()) return it->second->list;
        } else {
            for (xml_detail::ChildList* c = parent.firstList_; c; c = c->next)
                if (SameName(c->name, name)) return c->list;
        }
        xml_detail::ChildList* c = doc_.lists.New();
        c->name = name;
        if (parent.lastList_)
            parent.lastList_->next = c;
        else
            parent.firstList_ = c;
        parent.lastList_ = c;
        if (++parent.listCount_ == kLinearLimit + 1) {
            for (xml_detail::ChildList* e = parent.firstList_; e; e = e->next)
                listIndex_.emplace(Key{&parent, e->name}, e);
        } else if (parent.listCount_ > kLinearLimit) {
            listIndex_.emplace(Key{&parent, name}, c);
        }
        return c->list;
    }

    // Lists and attributes of one node are found by walking them while there are few; a node with many
    // (hostile input: thousands of differently named children) is indexed, so reading stays linear.
    static constexpr uint32_t kLinearLimit = 8;
    struct Key {
        const XMLNode* node;
        std::string_view name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string_view>{}(k.name) ^
                   (std::hash<const void*>{}(k.node) * 0x9E3779B97F4A7C15ull);
        }
    };
    std::unordered_map<Key, xml_detail::ChildList*, KeyHash> listIndex_;
    std::unordered_map<Key, xml_detail::AttributeEntry*, KeyHash> attributeIndex_;

    XMLDocument::Data& doc_;
    const char* s_;
    std::size_t n_;
    std::size_t i_ = 0;

    bool inElement_ = false;
    bool collectName_ = false;
    bool collectAttributeName_ = false;
    bool collectAttributeValue_ = false;
    bool quoted_ = false;
    Collector name_;
    Collector text_;
    Collector attributeName_;
    Collector attributeValue_;

    std::vector<XMLNode*> stack_;
    XMLNode* current_;
};

XMLDocument XMLParser::Parse(std::string content) {
    XMLDocument doc;
    doc.data_->source = std::move(content);
    XMLReader(*doc.data_).Run();
    return doc;
}

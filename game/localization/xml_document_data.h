#pragma once
// Inside a parsed document: the source text the tree points into and the pools its parts live in.
// Only the reader and the node code see this.
#include <cstddef>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "game/localization/xml_node.h"

namespace xml_detail {

// Fixed-size blocks for the pools. A document gives its blocks back when it goes, and the next one reuses
// them: fresh memory from the system costs a page fault per page, more than reading the text itself.
class BlockCache {
  public:
    static constexpr std::size_t kBlockBytes = 32 * 1024;
    static void* Take();
    static void Give(void* block);
};

// Hands out objects that stay where they are until the pool goes: one block per few hundred objects, and
// memory is only written where an object is made.
template <typename T>
class Pool {
  public:
    static_assert(alignof(T) <= alignof(std::max_align_t));
    static constexpr std::size_t kPerBlock = BlockCache::kBlockBytes / sizeof(T);

    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() {
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            if constexpr (!std::is_trivially_destructible_v<T>) {
                std::size_t made = b + 1 == blocks_.size() ? used_ : kPerBlock;
                for (std::size_t i = 0; i < made; ++i) blocks_[b][i].~T();
            }
            BlockCache::Give(blocks_[b]);
        }
    }
    T* New() {
        if (blocks_.empty() || used_ == kPerBlock) {
            blocks_.push_back(static_cast<T*>(BlockCache::Take()));
            used_ = 0;
        }
        ++count_;
        return ::new (static_cast<void*>(blocks_.back() + used_++)) T();
    }
    std::size_t count() const { return count_; }

  private:
    std::vector<T*> blocks_;
    std::size_t used_ = 0;  // in the last block
    std::size_t count_ = 0;
};

}  // namespace xml_detail

struct XMLDocument::Data {
    // Never moves once parsing starts: every view in the tree points into it.
    std::string source;
    XMLNode root;
    xml_detail::Pool<XMLNode> nodes;
    xml_detail::Pool<xml_detail::TextPiece> pieces;
    xml_detail::Pool<xml_detail::AttributeEntry> attributes;
    xml_detail::Pool<xml_detail::ChildList> lists;
    // Strings that are not one run of the source (a name split by a comment, text around a CDATA section).
    std::deque<std::string> copies;
};

#pragma once
// A small enumerable over a copy of an array, for diagnostics tools. Its enumerator starts before the
// first element: MoveNext() must be called before the first Current().
#include <cstddef>
#include <utility>
#include <vector>

template <typename T>
class MEnumerator {
  public:
    explicit MEnumerator(const std::vector<T>* items) : items_(items) {}
    // Steps to the next element; false once past the last one.
    bool MoveNext() {
        if (position_ < static_cast<std::ptrdiff_t>(items_->size())) ++position_;
        return position_ < static_cast<std::ptrdiff_t>(items_->size());
    }
    void Reset() { position_ = -1; }
    // The element at the current position; only valid after MoveNext() returned true.
    const T& Current() const { return (*items_)[static_cast<std::size_t>(position_)]; }

  private:
    const std::vector<T>* items_;
    std::ptrdiff_t position_ = -1;
};

template <typename T>
class MEnumerable {
  public:
    // Copies `items`: later changes to the source do not show.
    explicit MEnumerable(std::vector<T> items) : items_(std::move(items)) {}
    // Enumerators read this enumerable's copy and must not outlive it.
    MEnumerator<T> GetEnumerator() const { return MEnumerator<T>(&items_); }
    std::size_t Count() const { return items_.size(); }

  private:
    std::vector<T> items_;
};

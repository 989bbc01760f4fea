#pragma once
// Weak references between scene objects and components.
#include <memory>

namespace pe {

// Anything a Ref<T> can point at. The token dies when the target is destroyed, so every Ref to it reads as
// empty from then on, even while the memory is still being torn down.
class Trackable {
  public:
    Trackable() : token_(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) : token_(std::make_shared<char>(0)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    const std::shared_ptr<char>& LifeToken() const { return token_; }
    bool IsAlive() const { return token_ != nullptr; }

  protected:
    // Called by the owner when destruction takes effect.
    void KillToken() { token_.reset(); }

  private:
    std::shared_ptr<char> token_;
};

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Reset(other.Get()); }

    void Reset(T* target = nullptr) {
        if (target && target->IsAlive()) {
            ptr_ = target;
            token_ = target->LifeToken();
        } else {
            ptr_ = nullptr;
            token_.reset();
        }
    }

    // Returns nullptr once the target is destroyed.
    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace pe

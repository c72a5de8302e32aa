// Handle<T>: a reference that reads as empty once its target is destroyed.
//
// Anything that outlives a call holds a handle, never a bare pointer. Test a handle where its
// target is optional. Where it is required, just use it: going through an empty handle throws
// MissingReference, which ends the running hook and is logged as an error. For the main thread
// only.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace game::inline engine {

class MissingReference : public std::logic_error {
 public:
  explicit MissingReference(const std::type_info& type);
};

/// The base of whatever a handle can refer to.
class Referent {
 public:
  Referent() = default;
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;
  virtual ~Referent();

 private:
  friend class UntypedHandle;

  /// Shared by a referent and its handles, and freed by the last of them.
  struct Anchor {
    Referent* target;
    int holders = 1;
  };
  static void Release(Anchor* anchor);

  Anchor* anchor_ = new Anchor{this};
};

/// The part of a handle that works without knowing its target's class.
class UntypedHandle {
 public:
  UntypedHandle() = default;
  explicit UntypedHandle(const Referent* target) : anchor_(target ? target->anchor_ : nullptr) {
    Hold();
  }
  UntypedHandle(const UntypedHandle& other) : anchor_(other.anchor_) { Hold(); }
  UntypedHandle(UntypedHandle&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
  UntypedHandle& operator=(UntypedHandle other) noexcept {
    std::swap(anchor_, other.anchor_);
    return *this;
  }
  ~UntypedHandle() {
    if (anchor_) Referent::Release(anchor_);
  }

  Referent* get() const { return anchor_ ? anchor_->target : nullptr; }

 private:
  void Hold() {
    if (anchor_) ++anchor_->holders;
  }

  Referent::Anchor* anchor_ = nullptr;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : handle_(target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

  /// The target, or null.
  T* get() const { return static_cast<T*>(handle_.get()); }
  operator T*() const { return get(); }

  T* operator->() const {
    if (T* target = get()) return target;
    throw MissingReference(typeid(T));
  }
  T& operator*() const { return *operator->(); }

 private:
  UntypedHandle handle_;
};

}  // namespace game::inline engine

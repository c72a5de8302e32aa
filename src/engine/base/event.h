// Event<Args...>: an ordered list of handlers, each of which ends with its owner.
//
// A raise calls the handlers that were in the list when it began; adding or removing one during
// a raise counts from the next.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/handle.h"
#include "engine/base/method_id.h"

namespace game::inline engine {

template <class... Args>
class Event {
 public:
  /// Appends a handler, even if it is in the list already.
  template <class Owner, class Function, class Class>
  void Add(Owner* owner, Function Class::*method) {
    Append(owner, method, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  void Add(Referent* owner, std::function<void(Args...)> handler) {
    Append(owner, {}, std::move(handler));
  }

  /// Takes out the occurrence that was added last, if there is one.
  void Remove(const Referent* owner, MethodId method) {
    for (auto it = handlers_.end(); it != handlers_.begin();) {
      if ((--it)->owner == owner && it->method == method) {
        handlers_.erase(it);
        return;
      }
    }
  }

  void Clear() { handlers_.clear(); }

  /// The owner of each live handler, in order.
  std::vector<Referent*> owners() const {
    std::vector<Referent*> result;
    for (const Handler& handler : handlers_) {
      if (handler.owner) result.push_back(handler.owner);
    }
    return result;
  }
  bool empty() const { return owners().empty(); }

  void Raise(Args... args) const {
    for (const Handler& handler : std::vector(handlers_)) {
      if (handler.owner) Guarded(handler.owner, [&] { handler.call(args...); });
    }
  }

 private:
  struct Handler {
    Handle<Referent> owner;
    MethodId method;
    std::function<void(Args...)> call;
  };

  void Append(Referent* owner, MethodId method, std::function<void(Args...)> call) {
    std::erase_if(handlers_, [](const Handler& handler) { return !handler.owner; });
    handlers_.push_back({owner, method, std::move(call)});
  }

  std::vector<Handler> handlers_;
};

}  // namespace game::inline engine

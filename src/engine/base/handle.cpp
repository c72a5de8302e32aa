/*
 * Empties a dying referent's handles through the shared anchor, which outlives it until the last
 * holder lets go.
 */
#include "engine/base/handle.h"

#include "engine/base/strings.h"

namespace game::inline engine {

MissingReference::MissingReference(const std::type_info& type)
    : std::logic_error("a required " + ClassName(type) + " is missing") {}

Referent::~Referent() {
  anchor_->target = nullptr;
  Release(anchor_);
}

void Referent::Release(Anchor* anchor) {
  if (--anchor->holders == 0) delete anchor;
}

}  // namespace game::inline engine

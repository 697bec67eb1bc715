/*
 * Builds the tree of ownership: a component enters its owner's list when constructed, and the
 * owner deletes what is left there, newest first. It also carries the loading flag, which a new
 * component takes from its owner.
 */
#include "ui/Component.h"

#include <algorithm>

namespace ui {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (!owner_) return;
  owner_->components_.push_back(this);
  loading_ = owner_->loading_;
}

TComponent::~TComponent() {
  FreeComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::FreeComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    // Cut before the delete, so that the destructor does not call back into this list.
    last->owner_ = nullptr;
    delete last;
  }
}

void TComponent::RemoveComponent(TComponent* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it != components_.end()) components_.erase(it);
}

void TComponent::BeginLoading() { loading_ = true; }

void TComponent::EndLoading() {
  // Loaded runs while the loading flags are still up; they are lowered only after the last call.
  Loaded();
  for (TComponent* c : components_) c->Loaded();
  loading_ = false;
  for (TComponent* c : components_) c->loading_ = false;
}

}  // namespace ui

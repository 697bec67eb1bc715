#pragma once
// TObject, the root of every model class, and TComponent: a named object with an owner.
//
// A component registers itself with its owner when it is constructed; the owner frees the
// components it owns when it is destroyed, the last created first. A component destroyed
// earlier by its own code leaves its owner's list.
//
// Loading: while a component's description is being read it is "loading" and raises no
// events. A component constructed with an owner that is loading starts loading too. When
// the whole description is read, the form calls Loaded() on itself and then on each
// component it owns, in creation order, still in the loading state, and then ends it.
#include <string>
#include <string_view>
#include <vector>

#include "ui/Types.h"

namespace ui {

class PropertyTable;

class TObject {
 public:
  virtual ~TObject() = default;
  // The class name the description uses ("TButton"); a form class returns its own.
  virtual std::string_view ClassName() const { return "TObject"; }
};

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  std::string_view ClassName() const override { return "TComponent"; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  TComponent* Owner() const { return owner_; }
  // The components this one owns, in creation order.
  const std::vector<TComponent*>& Components() const { return components_; }

  bool IsLoading() const { return loading_; }
  void BeginLoading();
  // Calls Loaded() on this component and on each one it owns, in creation order, then
  // ends the loading state of all of them.
  void EndLoading();

  // The properties the description may set on this class, by name.
  virtual const PropertyTable& Properties() const;

 protected:
  // Runs once the whole description is read; see each class for what it settles.
  virtual void Loaded() {}
  // Frees the owned components, the last created first (the destructor does it too).
  void FreeComponents();

 private:
  void RemoveComponent(TComponent* c);

  std::string name_;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  bool loading_ = false;
};

}  // namespace ui

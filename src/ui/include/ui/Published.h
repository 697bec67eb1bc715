#pragma once
// What a form class lets its description refer to by name: its control fields and its
// handler methods. A form class fills this in TForm::Publish:
//
//   void TMyForm::Publish(ui::Published& p) {
//     p.Field("Button1", Button1);                           // TButton* Button1 = nullptr;
//     p.Method("Button1Click", this, &TMyForm::Button1Click); // void Button1Click(TObject*);
//   }
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "ui/Types.h"

namespace ui {

class TComponent;

// A handler bound to its form, of one of the three event shapes.
using Method = std::variant<TNotifyEvent, TMouseEvent, TMouseMoveEvent>;

enum class FieldResult { Set, NoSuchField, WrongClass };

class Published {
 public:
  template <class C>
  void Field(std::string name, C*& field) {
    fields_[std::move(name)] = [&field](TComponent* component) {
      auto* typed = dynamic_cast<C*>(component);
      if (typed) field = typed;
      return typed != nullptr;
    };
  }

  template <class F>
  void Method(std::string name, F* self, void (F::*handler)(TObject*)) {
    methods_[std::move(name)] = TNotifyEvent([self, handler](TObject* s) { (self->*handler)(s); });
  }
  template <class F>
  void Method(std::string name, F* self, void (F::*handler)(TObject*, TMouseButton, TShiftState, int, int)) {
    methods_[std::move(name)] = TMouseEvent(
        [self, handler](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { (self->*handler)(s, b, sh, x, y); });
  }
  template <class F>
  void Method(std::string name, F* self, void (F::*handler)(TObject*, TShiftState, int, int)) {
    methods_[std::move(name)] =
        TMouseMoveEvent([self, handler](TObject* s, TShiftState sh, int x, int y) { (self->*handler)(s, sh, x, y); });
  }

  // Stores component in the field of that name if the field's class accepts it.
  FieldResult SetField(std::string_view name, TComponent* component) const;
  // nullptr when the form has no handler of that name.
  const ui::Method* FindMethod(std::string_view name) const;

 private:
  std::map<std::string, std::function<bool(TComponent*)>, std::less<>> fields_;
  std::map<std::string, ui::Method, std::less<>> methods_;
};

}  // namespace ui

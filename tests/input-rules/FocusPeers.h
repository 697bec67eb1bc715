#pragma once
// Stand-ins for the native controls of a form without a toolkit: each remembers, for the
// test, which control the models last gave the keyboard focus.
#include <memory>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Peer.h"

namespace inputrules {

class FocusPeers {
 public:
  explicit FocusPeers(ui::TForm& form) : form_(form) {
    for (ui::TControl* control : form_.Controls()) {
      peers_.push_back(std::make_unique<Peer>(control->Name(), focused_));
      control->SetPeer(peers_.back().get());
    }
  }
  ~FocusPeers() {
    for (ui::TControl* control : form_.Controls()) control->SetPeer(nullptr);
  }
  FocusPeers(const FocusPeers&) = delete;
  FocusPeers& operator=(const FocusPeers&) = delete;

  // The name of the control that has the focus; empty before any has.
  const std::string& Focused() const { return focused_; }
  // A native control takes the focus itself on some input (a left press) without the models.
  void NativeFocus(const std::string& name) { focused_ = name; }

 private:
  class Peer : public ui::ControlPeer {
   public:
    Peer(std::string name, std::string& focused) : name_(std::move(name)), focused_(focused) {}
    void Changed(ui::Change) override {}
    void TakeFocus() override { focused_ = name_; }

   private:
    std::string name_;
    std::string& focused_;
  };

  ui::TForm& form_;
  std::vector<std::unique_ptr<Peer>> peers_;
  std::string focused_;
};

}  // namespace inputrules

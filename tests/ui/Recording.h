#pragma once
// Test doubles: a peer that records what its control tells it, and a log of raised events.
#include <memory>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Control.h"
#include "backends/HeadlessBackend.h"
#include "ui/Peer.h"

namespace uitest {

class RecordingPeer : public ui::ControlPeer {
 public:
  void Changed(ui::Change what) override { changes.push_back(what); }
  void InvalidateRect(const ui::TRect& r) override { invalidated.push_back(r); }
  void SetMouseCapture(bool capture) override { captureCalls.push_back(capture); }
  void ControlDestroyed() override { destroyed = true; }

  bool Captured() const { return !captureCalls.empty() && captureCalls.back(); }

  std::vector<ui::Change> changes;
  std::vector<ui::TRect> invalidated;
  std::vector<bool> captureCalls;
  bool destroyed = false;
};

// Events as text, "Click ctl" or "Down 0 3,4", in the order they were raised.
class EventLog {
 public:
  ui::TNotifyEvent Notify(const std::string& what) {
    return [this, what](ui::TObject* sender) { Add(what + " " + NameOf(sender)); };
  }
  ui::TMouseEvent Mouse(const std::string& what) {
    return [this, what](ui::TObject*, ui::TMouseButton b, ui::TShiftState, int x, int y) {
      Add(what + " " + std::to_string(static_cast<int>(b)) + " " + std::to_string(x) + "," + std::to_string(y));
    };
  }
  ui::TMouseMoveEvent Move(const std::string& what) {
    return [this, what](ui::TObject*, ui::TShiftState, int x, int y) {
      Add(what + " " + std::to_string(x) + "," + std::to_string(y));
    };
  }
  void Add(std::string entry) { entries.push_back(std::move(entry)); }

  std::vector<std::string> entries;

 private:
  static std::string NameOf(ui::TObject* sender) {
    auto* component = dynamic_cast<ui::TComponent*>(sender);
    return component ? component->Name() : "?";
  }
};

// An application object of the test's own with a headless back end, installed as
// ui::Application for the test's lifetime.
class ScopedApplication {
 public:
  ScopedApplication() : previous_(ui::Application) {
    auto backend = std::make_unique<ui::headless::HeadlessBackend>();
    headless = backend.get();
    app.SetBackend(std::move(backend));
    ui::Application = &app;
  }
  ~ScopedApplication() { ui::Application = previous_; }

  ui::TApplication app;
  ui::headless::HeadlessBackend* headless;

 private:
  ui::TApplication* previous_;
};

}  // namespace uitest

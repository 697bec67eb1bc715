#pragma once
// A platform for the commands that records what it was asked and answers as a test tells it:
// dialogs, questions, clipboard, message boxes, and timers that run when the test says.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/BmpFormat.h"
#include "document/PlatformServices.h"

namespace documenttest {

struct ScriptedPlatform : document::PlatformServices {
  std::optional<std::string> openAnswer;
  std::optional<document::SaveChoice> saveAnswer;
  std::string encodeProblem;
  std::optional<document::RasterImage> clipboard;
  document::CloseAnswer closeAnswer = document::CloseAnswer::Cancel;
  bool yesAnswer = true;
  int saveDialogs = 0;
  std::vector<std::string> saveSuggestions;
  std::vector<std::string> errors;
  std::vector<std::string> questions;
  std::vector<std::function<void()>> timers;

  std::optional<std::string> ChooseFileToOpen() override { return openAnswer; }
  std::optional<document::SaveChoice> ChooseFileToSave(const std::string& suggested) override {
    ++saveDialogs;
    saveSuggestions.push_back(suggested);
    return saveAnswer;
  }
  document::EncodeResult EncodePng(const graphics::TBitmap& picture) override {
    if (!encodeProblem.empty()) return {{}, encodeProblem};
    return {document::EncodeBmp(picture), {}};
  }
  void PutOnClipboard(const graphics::TBitmap& picture) override { clipboard = document::FromBitmap(picture); }
  std::optional<document::RasterImage> ClipboardImage(std::int32_t maxWidth, std::int32_t maxHeight) override {
    if (!clipboard) return std::nullopt;
    document::RasterImage cut{std::min(clipboard->width, maxWidth), std::min(clipboard->height, maxHeight), {}};
    for (std::int32_t y = 0; y < cut.height; ++y)
      for (std::int32_t x = 0; x < cut.width; ++x)
        cut.pixels.push_back(clipboard->pixels[static_cast<std::size_t>(y * clipboard->width + x)]);
    return cut;
  }
  bool ClipboardHasImage() override { return clipboard.has_value(); }
  void ShowError(const std::string& message) override { errors.push_back(message); }
  document::CloseAnswer AskToSaveChanges(const std::string& question) override {
    questions.push_back(question);
    return closeAnswer;
  }
  bool AskYesNo(const std::string& question) override {
    questions.push_back(question);
    return yesAnswer;
  }
  void CallLater(int, std::function<void()> job) override { timers.push_back(std::move(job)); }
  void RunWhileBusy(const std::function<void()>& work) override {
    ++busyRuns;
    work();
  }
  int busyRuns = 0;

  // Runs the timers that are due (all of them: the test stands for the time passing).
  void RunTimers() {
    std::vector<std::function<void()>> due;
    due.swap(timers);
    for (auto& job : due) job();
  }
};

}  // namespace documenttest

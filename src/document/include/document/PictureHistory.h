#pragma once
// Undo and redo for one picture, drawn on through one canvas.
//
// The changes between two commits form one step. A step keeps only the pixels of the
// rectangle that changed: before an undo they are the pixels the rectangle had before the
// step; undoing swaps them with the picture's, so the step then holds what redo puts back.
// The history is bounded by a number of steps and by the bytes their pixels take; the
// oldest steps go first. A new step drops every step that could be redone.
//
// Every step has a number of its own, and the picture's state is the number of the newest
// step that it shows: a state marked unchanged (opened or saved) counts as unchanged again
// when undo or redo comes back to it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Rect.h"

namespace document {

struct HistoryLimits {
  std::size_t steps = 100;
  std::size_t bytes = std::size_t{64} << 20;
};

class PictureHistory {
 public:
  // The picture as it stands now is where the first step starts.
  explicit PictureHistory(graphics::TCanvas& canvas, HistoryLimits limits = {});

  // r changed since the last commit (clipped to the picture). Changes made by Undo and Redo
  // themselves are not noted.
  void NoteChange(const graphics::TRect& r);

  // Ends the current step; without a noted change there is no step. Returns whether one was made.
  bool Commit();

  // Put one step back or forward through the canvas, which reports the rectangle as changed.
  // Changes not yet committed are committed first. Return false when there is nothing to do.
  bool Undo();
  bool Redo();

  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }
  // The bytes held by the pixels of every step.
  std::size_t Bytes() const { return bytes_; }

  // Whether the picture differs from the state last marked unchanged (at first, the picture
  // the history started with); a change not yet committed counts.
  bool Changed() const;
  // The picture as it stands (committed) is what was last opened or saved.
  void MarkUnchanged() { unchanged_ = State(); }
  bool CanUndo() const { return !undo_.empty() || !pending_.IsEmpty(); }
  bool CanRedo() const { return !redo_.empty(); }

  // Called after every commit, undo and redo, and when a first change follows a commit.
  std::function<void()> OnStateChange;

 private:
  struct Step {
    graphics::TRect rect;
    graphics::TBitmap pixels;  // the rectangle's pixels in the state the step does not show
    std::uint64_t number;
  };
  std::uint64_t State() const { return undo_.empty() ? base_ : undo_.back().number; }
  void Notify();
  template <class From, class To>
  bool Apply(From& from, To& to);
  void Follow(const graphics::TRect& r);
  void Forget(const Step& step);
  void DropOldest();

  graphics::TCanvas& canvas_;
  HistoryLimits limits_;
  graphics::TBitmap committed_;  // the picture as the newest step left it
  graphics::TRect pending_{};
  std::deque<Step> undo_;
  std::vector<Step> redo_;
  std::size_t bytes_ = 0;
  bool applying_ = false;
  std::uint64_t lastNumber_ = 0;
  std::uint64_t base_ = 0;       // the state when no step is left to undo
  std::uint64_t unchanged_ = 0;  // the state marked unchanged
};

// The pixels of r (inside source) as a bitmap of r's size; the whole picture is shared, not copied.
graphics::TBitmap CopyOfRect(const graphics::TBitmap& source, const graphics::TRect& r);

}  // namespace document

#include "document/PictureHistory.h"

#include <algorithm>
#include <utility>

namespace document {

namespace {

std::size_t PixelBytes(const graphics::TRect& r) {
  return static_cast<std::size_t>(r.Width() * r.Height()) * sizeof(graphics::Pixel);
}

// Copies r of source into the same place of target (both of one size).
void CopyRectInPlace(graphics::TBitmap& target, const graphics::TBitmap& source, const graphics::TRect& r) {
  graphics::Pixel* bits = target.BeginWrite(r);
  const auto width = static_cast<std::size_t>(r.Width());
  for (std::int32_t y = r.Top; y < r.Bottom; ++y)
    std::copy_n(source.ScanLine(y) + r.Left, width, bits + static_cast<std::ptrdiff_t>(y) * target.Width() + r.Left);
}

}  // namespace

graphics::TBitmap CopyOfRect(const graphics::TBitmap& source, const graphics::TRect& r) {
  graphics::TBitmap copy;
  if (r == source.BoundsRect()) {
    copy.Assign(source);
  } else {
    copy.SetSize(static_cast<std::int32_t>(r.Width()), static_cast<std::int32_t>(r.Height()));
    copy.CopyFrom(source, -r.Left, -r.Top);
  }
  return copy;
}

PictureHistory::PictureHistory(graphics::TCanvas& canvas, HistoryLimits limits)
    : canvas_(canvas), limits_(limits) {
  committed_.Assign(canvas_.Bitmap());
}

void PictureHistory::NoteChange(const graphics::TRect& r) {
  if (applying_) return;
  const bool first = pending_.IsEmpty();
  pending_ = pending_.United(r.Intersected(canvas_.Bitmap().BoundsRect()));
  if (first && !pending_.IsEmpty()) Notify();
}

bool PictureHistory::Changed() const { return !pending_.IsEmpty() || State() != unchanged_; }

void PictureHistory::Notify() {
  if (OnStateChange) OnStateChange();
}

bool PictureHistory::Commit() {
  if (pending_.IsEmpty()) return false;
  for (const Step& step : redo_) Forget(step);
  redo_.clear();
  undo_.push_back({pending_, CopyOfRect(committed_, pending_), ++lastNumber_});
  bytes_ += PixelBytes(pending_);
  Follow(pending_);
  pending_ = {};
  DropOldest();
  Notify();
  return true;
}

bool PictureHistory::Undo() {
  Commit();
  return Apply(undo_, redo_);
}

bool PictureHistory::Redo() {
  Commit();
  return Apply(redo_, undo_);
}

// Takes the newest step of `from`, swaps its pixels with the picture's and files it in `to`.
template <class From, class To>
bool PictureHistory::Apply(From& from, To& to) {
  if (from.empty()) return false;
  Step step = std::move(from.back());
  from.pop_back();
  graphics::TBitmap shown = CopyOfRect(canvas_.Bitmap(), step.rect);
  applying_ = true;
  if (step.rect == canvas_.Bitmap().BoundsRect()) {
    // A step of the whole picture holds whole pixels of its own: they become the picture's.
    canvas_.Bitmap().Assign(step.pixels);
    if (canvas_.OnChange) canvas_.OnChange(step.rect);
  } else {
    canvas_.Draw(step.rect.Left, step.rect.Top, step.pixels);
  }
  applying_ = false;
  step.pixels = std::move(shown);
  Follow(step.rect);
  to.push_back(std::move(step));
  Notify();
  return true;
}

// The record of the committed picture takes the picture's pixels in r: the whole picture is
// shared, a part copied, so that a small step never costs a copy of the whole picture.
void PictureHistory::Follow(const graphics::TRect& r) {
  const graphics::TBitmap& picture = canvas_.Bitmap();
  if (r == picture.BoundsRect()) {
    committed_.Assign(picture);
  } else {
    CopyRectInPlace(committed_, picture, r);
  }
}

void PictureHistory::Forget(const Step& step) { bytes_ -= PixelBytes(step.rect); }

void PictureHistory::DropOldest() {
  while (!undo_.empty() && (undo_.size() > limits_.steps || bytes_ > limits_.bytes)) {
    Forget(undo_.front());
    base_ = undo_.front().number;
    undo_.pop_front();
  }
}

}  // namespace document

#include "document/RecoveryKeeper.h"

#include <cstring>
#include <filesystem>

#include "FilePath.h"
#include "document/BmpFormat.h"
#include "document/FileAccess.h"

namespace document {

std::string RecoverQuestion(std::int64_t writtenAt) {
  return "Obnoviť neuložený obrázok z " + LocalDateTime(writtenAt) + "?";
}

RecoveryKeeper::RecoveryKeeper(const graphics::TBitmap& picture, PlatformServices& platform, std::string folder)
    : picture_(picture), platform_(platform), folder_(std::move(folder)) {}

void RecoveryKeeper::OpenFolder() {
  if (opened_) return;
  opened_ = true;
  problem_ = folder_.Open();
}

void RecoveryKeeper::StateChanged(bool changed) {
  OpenFolder();
  changed_ = changed;
  SayOnceIfOff();
  if (!On() || scheduled_ || (!changed_ && !written_)) return;
  scheduled_ = true;
  platform_.CallLater(kWriteDelayMs, [this] { Flush(); });
}

// The writer gets the picture's pixels shared and the rectangles changed since it took a
// hand-over last: the next stroke copies the pixels only if it comes before the writer is done.
void RecoveryKeeper::Flush() {
  scheduled_ = false;
  if (!On()) return;
  const std::string& path = folder_.CopyPath();
  if (!changed_) {
    written_ = false;
    // A hand-over this replaces lets the pixels go; its rectangles stay for the next.
    writer_.RunLocked([this] { handOver_.picture = graphics::TBitmap(); });
    writer_.Submit([path] {
      std::error_code error;
      std::filesystem::remove(PathOf(path), error);
    });
    return;
  }
  written_ = true;
  writer_.RunLocked([this, &path] {
    handOver_.path = path;  // into the capacity the writer left: no allocation
    handOver_.picture.Assign(picture_);
    handOver_.changed.Add(changedSinceHandover_);
  });
  changedSinceHandover_.Clear();
  writer_.Submit([this] { WriteHandedOver(); });
}

void RecoveryKeeper::WriteHandedOver() {
  graphics::TBitmap picture;
  graphics::TRegion changed;
  writer_.RunLocked([&] {
    if (handOver_.picture.Empty()) return;  // let go by a removal handed over after it
    writerPath_.swap(handOver_.path);
    picture = std::move(handOver_.picture);
    changed = handOver_.changed;
    handOver_.changed.Clear();
  });
  if (!picture.Empty()) WriteCopy(writerPath_, picture, changed);
}  // the shared pixels are let go here, before anyone hears the copy is written

void RecoveryKeeper::WriteCopy(const std::string& path, const graphics::TBitmap& picture,
                               const graphics::TRegion& changed) {
  graphics::TRegion copied = changed.Intersected(picture.BoundsRect());
  if (mirror_.Width() != picture.Width() || mirror_.Height() != picture.Height()) {
    mirror_.SetSize(picture.Width(), picture.Height());
    copied = mirror_.BoundsRect();
  }
  for (const graphics::TRect& r : copied) {
    graphics::Pixel* pixels = mirror_.BeginWrite(r);
    const auto width = static_cast<std::size_t>(r.Width());
    for (std::int32_t y = r.Top; y < r.Bottom; ++y)
      std::memcpy(pixels + std::size_t(y) * std::size_t(mirror_.Width()) + std::size_t(r.Left),
                  picture.ScanLine(y) + r.Left, width * sizeof(graphics::Pixel));
  }
  const std::string problem = WriteWholeFile(path, EncodeBmp(mirror_));
  if (!problem.empty() && !writeFailed_.load(std::memory_order_relaxed)) {
    writeProblem_ = problem;
    writeFailed_.store(true, std::memory_order_release);
  }
}

void RecoveryKeeper::SayOnceIfOff() {
  if (problem_.empty() && writeFailed_.load(std::memory_order_acquire)) problem_ = writeProblem_;
  if (problem_.empty() || ended_ || said_ || !changed_) return;
  said_ = true;
  platform_.ShowError(std::string(kRecoveryOff) + ": " + problem_);
}

void RecoveryKeeper::EndNormally() {
  writer_.Wait();
  if (!On()) return;
  ended_ = true;
  if (!opened_) return;  // it never took a place in the folder
  std::error_code error;
  std::filesystem::remove(PathOf(folder_.CopyPath()), error);
  written_ = false;
}

std::optional<graphics::TBitmap> RecoveryKeeper::OfferLeftCopy() {
  OpenFolder();
  if (!On()) return std::nullopt;
  const std::optional<RecoveryCopy> left = folder_.FindLeftCopy();
  if (!left) return std::nullopt;
  if (!platform_.AskYesNo(RecoverQuestion(left->writtenAt))) {
    folder_.Remove(*left);
    return std::nullopt;
  }
  if (!folder_.TakeOver(*left)) return std::nullopt;
  written_ = true;
  const FileBytes file = ReadWholeFile(folder_.CopyPath());
  std::optional<DecodeResult> decoded;
  if (file.problem.empty()) decoded = DecodeBmp(file.bytes, picture_.Width(), picture_.Height());
  if (!decoded || !decoded->problem.empty()) {
    const std::string reason = !file.problem.empty() ? file.problem : decoded ? decoded->problem : kNotAnImage;
    written_ = false;
    platform_.ShowError(std::string(kRecoveryUnreadable) + ": " + left->path + ": " + reason +
                        "; odložený je ako " + folder_.SetAside());
    return std::nullopt;
  }
  return OnBlack(decoded->image, picture_.Width(), picture_.Height());
}

}  // namespace document

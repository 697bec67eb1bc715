#pragma once
// Keeps a recovery copy of the changed picture, so that a crash loses at most about a second
// of work. At most kWriteDelayMs after a change the picture is handed to a thread of its own,
// which writes it as a bitmap file to a temporary file, flushes it to the disk and renames it
// over the copy: whatever moment the program dies at, the last complete copy stays. The window's
// thread only shares the picture's pixels (no copy) and waits for nothing.
#include <atomic>
#include <optional>
#include <string>

#include "document/PlatformServices.h"
#include "document/RecoveryFolder.h"
#include "document/SerialWorker.h"

namespace document {

// The texts the program says about recovery.
std::string RecoverQuestion(std::int64_t writtenAt);
inline const char* const kRecoveryOff = "Obnova neuloženého obrázka po páde je vypnutá";
inline const char* const kRecoveryUnreadable = "Obnovovací súbor sa nepodarilo prečítať";

class RecoveryKeeper {
 public:
  static constexpr int kWriteDelayMs = 1000;
  // While the user draws, a copy is handed over about every kWriteDelayMs: after each copy
  // the writer looks out for the next one for twice that, so that the hand-over need not
  // wake it (a system call on the window's thread). The copy then starts being written at
  // most everyMs after the hand-over; a stroke that starts in that while copies the pixels.
  static constexpr Lookout kWriterLookout{.everyMs = 50, .forMs = 2 * kWriteDelayMs};

  // Takes this program's place in the folder; a folder that cannot hold a copy turns recovery
  // off, which is said once, at the first change.
  RecoveryKeeper(const graphics::TBitmap& picture, PlatformServices& platform, std::string folder);

  // The picture's state may have changed: a changed picture is written, an unchanged one's
  // copy removed, once the delay is over.
  void StateChanged(bool changed);

  // The program ends normally (saved, discarded or unchanged): the copy goes.
  void EndNormally();

  // Asks about a copy that an ended program left behind; the picture to put back when the
  // user wants it (the copy then becomes this program's own), else nothing.
  std::optional<graphics::TBitmap> OfferLeftCopy();

  bool On() const { return problem_.empty() && !ended_; }

  // Returns once the copy handed over last is on the disk (or has failed).
  void WaitForWriter() { writer_.Wait(); }

 private:
  void Flush();
  void SayOnceIfOff();

  const graphics::TBitmap& picture_;
  PlatformServices& platform_;
  RecoveryFolder folder_;
  std::string problem_;  // why recovery is off; empty while on
  bool said_ = false;
  bool ended_ = false;
  bool scheduled_ = false;
  bool changed_ = false;
  bool written_ = false;  // a copy of this program's is on the disk
  // Set by the writer thread once, after it wrote writeProblem_.
  std::atomic<bool> writeFailed_{false};
  std::string writeProblem_;
  SerialWorker writer_{kWriterLookout};  // last: its thread ends before the members it uses
};

}  // namespace document

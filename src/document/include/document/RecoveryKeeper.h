#pragma once
// Keeps a recovery copy of the changed picture, so that a crash loses at most about a second
// of work. At most kWriteDelayMs after a change the picture is handed to a thread of its own,
// which writes it as a bitmap file to a temporary file, flushes it to the disk and renames it
// over the copy: whatever moment the program dies at, the last complete copy stays. The window's
// thread only shares the picture's pixels (no copy), and waits for nothing but a hand-over's
// few assignments.
//
// The writer keeps a picture of its own, which it brings up to date from the shared pixels in
// the rectangles changed since (the canvas reports each), and writes that: it reads only what
// changed. Pixels that another core read come back slower to the core that draws next.
//
// A hand-over is a few assignments into a slot that the writer empties, under the writer's
// lock, which either side holds only for that: the window's thread allocates nothing for it.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "document/PlatformServices.h"
#include "document/RecoveryFolder.h"
#include "document/SerialWorker.h"
#include "graphics/Region.h"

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

  // Takes this program's place in the folder once the window shows, or at the first change if
  // that comes first: making the lock file is a write to the disk, 0.15-0.25 ms that start-up
  // need not wait for. A folder that cannot hold a copy turns recovery off, which is said
  // once, at the first change.
  RecoveryKeeper(const graphics::TBitmap& picture, PlatformServices& platform, std::string folder);

  // The picture's state may have changed: a changed picture is written, an unchanged one's
  // copy removed, once the delay is over.
  void StateChanged(bool changed);

  // The picture's pixels in r changed (every change must be told, as the canvas does).
  void NoteChange(const graphics::TRect& r) {
    if (On()) changedSinceHandover_.Add(r);
  }

  // The program ends normally (saved, discarded or unchanged): the copy goes.
  void EndNormally();

  // Asks about a copy that an ended program left behind; the picture to put back when the
  // user wants it (the copy then becomes this program's own), else nothing.
  std::optional<graphics::TBitmap> OfferLeftCopy();

  bool On() const { return problem_.empty() && !ended_; }

  // Returns once the copy handed over last is on the disk (or has failed).
  void WaitForWriter() { writer_.Wait(); }

 private:
  void OpenFolder();
  void Flush();
  void SayOnceIfOff();
  // On the writer's thread: takes the waiting hand-over and writes it.
  void WriteHandedOver();
  // On the writer's thread: brings mirror_ up to picture in changed and writes it to path.
  void WriteCopy(const std::string& path, const graphics::TBitmap& picture, const graphics::TRegion& changed);

  const graphics::TBitmap& picture_;
  PlatformServices& platform_;
  RecoveryFolder folder_;
  std::string problem_;  // why recovery is off; empty while on
  bool opened_ = false;
  bool said_ = false;
  bool ended_ = false;
  bool scheduled_ = false;
  bool changed_ = false;
  bool written_ = false;  // a copy of this program's is on the disk
  graphics::TRegion changedSinceHandover_;
  // Set by the writer thread once, after it wrote writeProblem_.
  std::atomic<bool> writeFailed_{false};
  std::string writeProblem_;
  // The newest hand-over, and what changed since the writer took one: a hand-over that
  // replaces a waiting one adds its rectangles.
  struct HandOver {
    std::string path;
    graphics::TBitmap picture;  // shares the picture's pixels until the writer is done
    graphics::TRegion changed;
  };
  HandOver handOver_;  // under writer_.RunLocked
  std::string writerPath_;    // the writer's own from here on
  graphics::TBitmap mirror_;  // the pixels it wrote last
  SerialWorker writer_{kWriterLookout};  // last: its thread ends before the members it uses
};

}  // namespace document

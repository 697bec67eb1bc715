#include "document/RecoveryKeeper.h"

#include <filesystem>

#include "FilePath.h"
#include "document/BmpFormat.h"
#include "document/FileAccess.h"

namespace document {

std::string RecoverQuestion(std::int64_t writtenAt) {
  return "Obnoviť neuložený obrázok z " + LocalDateTime(writtenAt) + "?";
}

RecoveryKeeper::RecoveryKeeper(const graphics::TBitmap& picture, PlatformServices& platform, std::string folder)
    : picture_(picture), platform_(platform), folder_(std::move(folder)) {
  problem_ = folder_.Open();
}

void RecoveryKeeper::StateChanged(bool changed) {
  changed_ = changed;
  SayOnceIfOff();
  if (!On() || scheduled_ || (!changed_ && !written_)) return;
  scheduled_ = true;
  platform_.CallLater(kWriteDelayMs, [this] { Flush(); });
}

// The writer gets the picture's pixels shared: the next stroke copies them only if it comes
// while the copy is being written.
void RecoveryKeeper::Flush() {
  scheduled_ = false;
  if (!On()) return;
  const std::string path = folder_.CopyPath();
  if (!changed_) {
    written_ = false;
    writer_.Submit([path] {
      std::error_code error;
      std::filesystem::remove(PathOf(path), error);
    });
    return;
  }
  written_ = true;
  graphics::TBitmap shared;
  shared.Assign(picture_);
  writer_.Submit([this, path, shared = std::move(shared)] {
    const std::string problem = WriteWholeFile(path, EncodeBmp(shared));
    if (!problem.empty() && !writeFailed_.load(std::memory_order_relaxed)) {
      writeProblem_ = problem;
      writeFailed_.store(true, std::memory_order_release);
    }
  });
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
  std::error_code error;
  std::filesystem::remove(PathOf(folder_.CopyPath()), error);
  written_ = false;
}

std::optional<graphics::TBitmap> RecoveryKeeper::OfferLeftCopy() {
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

#include "HistoryMemory.h"

#include <cstdint>
#include <cstdio>

#include "document/PictureHistory.h"

#if defined(_WIN32)
#include <windows.h>
#include <psapi.h>
#else
#include <unistd.h>
#endif

namespace bench {
namespace {

using namespace graphics;

// The process's resident memory (the working set on Windows), in bytes.
double ResidentBytes() {
#if defined(_WIN32)
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return static_cast<double>(counters.WorkingSetSize);
#else
  long total = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &total, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
#endif
}

double Megabytes(double bytes) { return bytes / (1 << 20); }

}  // namespace

void PrintHistoryMemory(std::ostream& out) {
  TBitmap picture(608, 496);
  TCanvas canvas(picture);
  document::PictureHistory history(canvas);
  canvas.OnChange = [&](const TRect& changed) { history.NoteChange(changed); };
  std::uint32_t color = 1;
  // A drag over the whole picture: the snapshot, the picture drawn over, one step.
  const auto drag = [&] {
    TBitmap snapshot;
    snapshot.Assign(picture);
    canvas.Brush.SetColor(static_cast<TColor>(color++ * 0x010203));
    canvas.FillRect(picture.BoundsRect());
    history.Commit();
  };
  drag();
  const double start = ResidentBytes() - static_cast<double>(history.Bytes());
  for (int i = 1; i < 300; ++i) drag();
  const double peak = ResidentBytes();
  for (int i = 0; i < 100; ++i) history.Undo();
  const double undone = ResidentBytes();
  drag();
  const double after = ResidentBytes();
  const double needed = start + static_cast<double>(history.Bytes());
  char line[200];
  out << "History memory (resident, MiB): 300 whole-picture drags, 100 undos, one drag\n";
  std::snprintf(line, sizeof line, "  start %.1f   after 300 drags %.1f   after 100 undos %.1f   after one more drag %.1f\n",
                Megabytes(start), Megabytes(peak), Megabytes(undone), Megabytes(after));
  out << line;
  std::snprintf(line, sizeof line,
                "  live history %.1f (%zu steps): resident beyond what it needs %.1f MiB, goal <= 5\n",
                Megabytes(static_cast<double>(history.Bytes())), history.UndoCount(), Megabytes(after - needed));
  out << line;
}

}  // namespace bench

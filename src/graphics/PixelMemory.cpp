#include "PixelMemory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace graphics {
namespace {

// Where the pixels start in their mapping: 17 cache lines past its page boundary. From the
// boundary itself, a huge ellipse filled up to 5 times slower, depending on what ran before
// (graphics-bench, huge_ellipse_*): the stores to the pixels then share their low twelve
// address bits with other data the drawing reads, and the processor holds such loads behind
// the stores (4K aliasing). Heap blocks never started on a boundary.
constexpr std::size_t kStartInMapping = 17 * 64;

// A fresh mapping reads as zeros; it takes memory only as its pages are written.
void* Map(std::size_t bytes) {
  bytes += kStartInMapping;
#if defined(_WIN32)
  void* p = VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
#else
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) p = nullptr;
#endif
  return p ? static_cast<char*>(p) + kStartInMapping : nullptr;
}

void Unmap(void* pixels, std::size_t bytes) {
  void* p = static_cast<char*>(pixels) - kStartInMapping;
#if defined(_WIN32)
  (void)bytes;
  VirtualFree(p, 0, MEM_RELEASE);
#else
  munmap(p, bytes + kStartInMapping);
#endif
}

// The last freed mapping, kept for reuse; its first bytes hold its size. Taken and put back
// by atomic exchange, which needs no lock (the 32-bit Windows runtime has no std::mutex).
class Spare {
 public:
  void* Take(std::size_t wanted) {
    void* block = block_.exchange(nullptr);
    if (!block || SizeOf(block) == wanted) return block;
    Unmap(block, SizeOf(block));
    return nullptr;
  }
  void Keep(void* block, std::size_t bytes) {
    std::memcpy(block, &bytes, sizeof bytes);
    if (void* dropped = block_.exchange(block)) Unmap(dropped, SizeOf(dropped));
  }

 private:
  static std::size_t SizeOf(void* block) {
    std::size_t bytes = 0;
    std::memcpy(&bytes, block, sizeof bytes);
    return bytes;
  }
  std::atomic<void*> block_{nullptr};
};

Spare& TheSpare() {
  static Spare spare;
  return spare;
}

}  // namespace

Pixel* AllocatePixels(std::size_t count, PixelFill fill) {
  const std::size_t bytes = count * sizeof(Pixel);
  void* memory = nullptr;
  if (bytes < kOwnMappingBytes) {
    memory = fill == PixelFill::Zeroed ? std::calloc(count, sizeof(Pixel)) : std::malloc(bytes);
  } else {
    if (fill == PixelFill::Uninitialized) memory = TheSpare().Take(bytes);
    if (!memory) memory = Map(bytes);
  }
  if (!memory) throw std::bad_alloc();
  return static_cast<Pixel*>(memory);
}

void FreePixels(Pixel* p, std::size_t count) {
  const std::size_t bytes = count * sizeof(Pixel);
  if (bytes < kOwnMappingBytes) {
    std::free(p);
  } else {
    TheSpare().Keep(p, bytes);
  }
}

}  // namespace graphics

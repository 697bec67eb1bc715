#include "PixelMemory.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace graphics {
namespace {

// A fresh mapping reads as zeros; it takes memory only as its pages are written.
void* Map(std::size_t bytes) {
#if defined(_WIN32)
  return VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
#else
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return p == MAP_FAILED ? nullptr : p;
#endif
}

void Unmap(void* p, std::size_t bytes) {
#if defined(_WIN32)
  (void)bytes;
  VirtualFree(p, 0, MEM_RELEASE);
#else
  munmap(p, bytes);
#endif
}

// The last freed mapping, kept for reuse.
struct Spare {
  std::mutex lock;
  void* block = nullptr;
  std::size_t bytes = 0;

  void* Take(std::size_t wanted) {
    const std::lock_guard<std::mutex> hold(lock);
    if (!block || bytes != wanted) return nullptr;
    return std::exchange(block, nullptr);
  }
  void Keep(void* p, std::size_t size) {
    void* dropped = nullptr;
    std::size_t droppedBytes = 0;
    {
      const std::lock_guard<std::mutex> hold(lock);
      dropped = std::exchange(block, p);
      droppedBytes = std::exchange(bytes, size);
    }
    if (dropped) Unmap(dropped, droppedBytes);
  }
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

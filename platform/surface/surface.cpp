#include "platform/surface/surface.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <cstdlib>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "platform/surface/font.h"

namespace brinelume {
namespace {

int tiles_over(int pixels, int tile) { return pixels > 0 ? (pixels + tile - 1) / tile : 0; }

// Identities of surfaces, never 0 (the mark of no surface) and never reused.
uint64_t new_identity() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr size_t huge_page = size_t{2} << 20;

void* allocate_pixel_bytes(size_t bytes) {
  if (bytes < 2 * huge_page) return ::operator new(bytes);
  void* pixels = nullptr;
  if (posix_memalign(&pixels, huge_page, bytes) != 0) throw std::bad_alloc();
  // Whole huge pages only: the tail stays on small ones.
  madvise(pixels, bytes / huge_page * huge_page, MADV_HUGEPAGE);
  return pixels;
}

void free_pixel_bytes(void* pixels, size_t bytes) noexcept {
  if (bytes < 2 * huge_page) {
    ::operator delete(pixels);
  } else {
    std::free(pixels);
  }
}
#else
void* allocate_pixel_bytes(size_t bytes) { return ::operator new(bytes); }
void free_pixel_bytes(void* pixels, size_t) noexcept { ::operator delete(pixels); }
#endif

TileDamage::TileDamage(int columns, int rows)
    : id_(new_identity()),
      columns_(columns),
      rows_(rows),
      stamps_(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0u) {}

TileDamage& TileDamage::operator=(const TileDamage& other) {
  if (this != &other) {
    columns_ = other.columns_;
    rows_ = other.rows_;
    stamps_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0u);
    id_ = new_identity();
    generation_ = 1;
    all_ = 0;
    marked_ = false;
  }
  return *this;
}

TileDamage::TileDamage(TileDamage&& other) noexcept
    : id_(new_identity()), columns_(other.columns_), rows_(other.rows_), stamps_(std::move(other.stamps_)) {
  std::fill(stamps_.begin(), stamps_.end(), 0u);
  other.columns_ = other.rows_ = 0;  // its stamps are gone with its pixels
  other.renew();
}

TileDamage& TileDamage::operator=(TileDamage&& other) noexcept {
  if (this != &other) {
    columns_ = other.columns_;
    rows_ = other.rows_;
    stamps_ = std::move(other.stamps_);
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    id_ = new_identity();
    generation_ = 1;
    all_ = 0;
    marked_ = false;
    other.columns_ = other.rows_ = 0;
    other.renew();
  }
  return *this;
}

// Stamps of a surface whose pixels are gone or start again: every mark
// taken of it is void.
void TileDamage::renew() {
  id_ = new_identity();
  std::fill(stamps_.begin(), stamps_.end(), 0u);
  generation_ = 1;
  all_ = 0;
  marked_ = false;
}

void TileDamage::next_generation() {
  marked_ = false;
  // After four billion marks the stamps start again under a new identity,
  // which voids every mark taken before.
  if (generation_ == std::numeric_limits<uint32_t>::max()) renew();
  ++generation_;
}

int TileDamage::written_since(SurfaceMark m, std::vector<uint8_t>& written) const {
  written.resize(stamps_.size());
  if (!knows(m) || all_ > m.generation) {
    std::fill(written.begin(), written.end(), uint8_t{1});
    return static_cast<int>(written.size());
  }
  int count = 0;
  for (size_t i = 0; i < stamps_.size(); ++i) {
    const bool changed = stamps_[i] > m.generation;
    written[i] = changed;
    count += changed;
  }
  return count;
}

void TileDamage::stamp_box(int x0, int y0, int x1, int y1) {
  const uint32_t s = stamp();
  const int c0 = x0 / surface_tile_width, c1 = x1 / surface_tile_width;
  for (int r = y0 / surface_tile_height; r <= y1 / surface_tile_height; ++r) {
    uint32_t* const row = stamps_.data() + static_cast<size_t>(r) * static_cast<size_t>(columns_);
    std::fill(row + c0, row + c1 + 1, s);
  }
}

Surface::Surface(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u),
      pen_x_(width_ / 2.0),
      pen_y_(height_ / 2.0),
      font_(&builtin_font()),
      damage_(tiles_over(width_, tile_width), tiles_over(height_, tile_height)) {}

void Surface::report(int code, const std::string& text) const {
  if (error_sink_) error_sink_(code, text);
}

}  // namespace brinelume

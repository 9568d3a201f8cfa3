// XImagePresent: one X image of the window's size, in shared memory where
// the attach succeeds, else in the tank's own memory and sent over the
// connection. A shared image is written only after the server has read the
// last put of it: the next frame's stretch waits for one round trip first.
//
// Each part of the window that shows the frame has its own stretch and its
// own map from the surface's tiles to window pixels. A frame stretches only
// the window pixels that show tiles of the surface written since the last
// stretch, and puts only those: through shared memory as one put of each
// part clipped to them (the server copies each clip rectangle for a
// fraction of what a put of its own costs), otherwise as a put of each
// rectangle, neighbours a few tiles apart put together.
#include "platform/x11/x_image_present.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/x11/x_error_trap.h"

namespace brinelume {

namespace {

constexpr int host_byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

// An XImage over pixels it does not own: XDestroyImage would free them.
void destroy_image(XImage* image) {
  if (!image) return;
  image->data = nullptr;
  XDestroyImage(image);
}

// Rectangles of written tiles closer than this in a row are put together
// where each put crosses the connection.
constexpr int put_gap_tiles = 2;

bool takes_surface_words(const XImage* image) {
  return image->bits_per_pixel == 32 && image->bytes_per_line % 4 == 0 &&
         image->bytes_per_line >= image->width * 4;
}

// One part of the window that shows the whole frame.
struct View {
  PixelRect part;
  PixelStretch stretch;
  // The part's rows and columns (from its corner) where each row and
  // column of the surface's tiles starts, one more of each for the far edge.
  std::vector<int> column_edges, row_edges;
  std::vector<uint8_t> changed;  // the tiles stretched since the last put
  std::vector<PixelStretch::Columns> columns;  // of one row of tiles
};

}  // namespace

struct XImagePresent::Impl {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  GC clip_gc = nullptr;
  bool use_shared_memory = false;

  // The kept frame.
  XImage* image = nullptr;
  XShmSegmentInfo segment{};
  bool attached = false;
  bool put_pending = false;          // the server may not have read the shared image yet
  std::vector<uint32_t> own_pixels;  // the frame's pixels where memory is not shared
  std::vector<View> views;

  // Which surface the kept frame shows, and as of when: its mark at the
  // last stretch and its size.
  SurfaceMark stretched_mark;
  int surface_width = -1, surface_height = -1;
  std::vector<uint8_t> written;

  // What the stretches changed since the last put: all of it, or the tiles
  // each view marks; and the rectangles of window pixels that show them.
  bool changed_all = false;
  std::vector<XRectangle> rects;

  // The box over the frame, made anew for each put: the prompt is rare.
  std::vector<uint32_t> box_pixels;
  PixelStretch box_stretch;

  ~Impl() {
    release_frame();
    if (clip_gc) XFreeGC(display, clip_gc);
    if (gc) XFreeGC(display, gc);
    XFlush(display);
  }

  void release_frame() {
    if (attached) {
      XShmDetach(display, &segment);
      XSync(display, False);
      shmdt(segment.shmaddr);
      attached = false;
    }
    destroy_image(image);
    image = nullptr;
    put_pending = false;
  }

  bool make_shared_frame(int width, int height) {
    segment = XShmSegmentInfo{};
    XImage* shared = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &segment,
                                     static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!shared) return false;
    if (!takes_surface_words(shared) || shared->byte_order != host_byte_order) {
      destroy_image(shared);
      return false;
    }
    const size_t bytes = static_cast<size_t>(shared->bytes_per_line) * static_cast<size_t>(height);
    segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment.shmid < 0) {
      destroy_image(shared);
      return false;
    }
    void* address = shmat(segment.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
      shmctl(segment.shmid, IPC_RMID, nullptr);
      destroy_image(shared);
      return false;
    }
    segment.shmaddr = shared->data = static_cast<char*>(address);
    segment.readOnly = True;
    // A server that cannot see the segment (across a network, or in another
    // IPC namespace) refuses the attach with an error.
    bool refused = false;
    Status sent = 0;
    {
      XErrorTrap trap(display);
      sent = XShmAttach(display, &segment);
      refused = trap.caught();
    }
    // Marked for removal now, the segment goes with the last detach, also
    // when the tank ends without detaching.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (!sent || refused) {
      shmdt(address);
      destroy_image(shared);
      return false;
    }
    image = shared;
    attached = true;
    std::memset(image->data, 0, bytes);
    return true;
  }

  bool make_own_frame(int width, int height) {
    XImage* own = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                               static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    if (!own) return false;
    if (!takes_surface_words(own)) {
      destroy_image(own);
      return false;
    }
    // The words are written in the host's order; Xlib turns them round for
    // a server of the other order.
    own->byte_order = host_byte_order;
    own_pixels.assign(static_cast<size_t>(own->bytes_per_line / 4) * static_cast<size_t>(height), 0);
    own->data = reinterpret_cast<char*>(own_pixels.data());
    image = own;
    return true;
  }

  void make_frame(int width, int height) {
    release_frame();
    views.clear();
    if (width <= 0 || height <= 0) return;
    if (use_shared_memory && !make_shared_frame(width, height)) use_shared_memory = false;
    if (!use_shared_memory) {
      if (!make_own_frame(width, height)) image = nullptr;
    } else {
      own_pixels.clear();
      own_pixels.shrink_to_fit();
    }
  }

  uint32_t* pixels() const { return reinterpret_cast<uint32_t*>(image->data); }
  size_t stride() const { return static_cast<size_t>(image->bytes_per_line / 4); }
  uint32_t* corner(const View& v) const {
    return pixels() + static_cast<size_t>(v.part.y) * stride() + static_cast<size_t>(v.part.x);
  }

  // New parts: the frame all black, every part to be stretched whole.
  void take_parts(std::span<const PixelRect> parts) {
    views.clear();
    const PixelRect frame{0, 0, image->width, image->height};
    for (const PixelRect& p : parts) {
      const PixelRect part = intersection(p, frame);
      if (!part.empty()) views.push_back(View{part, {}, {}, {}, {}, {}});
    }
    std::memset(image->data, 0, stride() * sizeof(uint32_t) * static_cast<size_t>(image->height));
    stretched_mark = {};
    surface_width = surface_height = -1;
    changed_all = true;
  }

  bool same_parts(std::span<const PixelRect> parts) const {
    const PixelRect frame{0, 0, image->width, image->height};
    size_t n = 0;
    for (const PixelRect& p : parts) {
      const PixelRect part = intersection(p, frame);
      if (part.empty()) continue;
      if (n >= views.size() || views[n].part != part) return false;
      ++n;
    }
    return n == views.size();
  }

  // The first pixel of each tile's row and column of a surface of sw x sh
  // stretched over each view.
  void map_edges(int sw, int sh) {
    surface_width = sw;
    surface_height = sh;
    auto edges = [](std::vector<int>& out, int source, int dest, int tile) {
      const int tiles = (source + tile - 1) / tile;
      out.resize(static_cast<size_t>(tiles) + 1);
      int d = 0;
      for (int t = 0; t < tiles; ++t) {
        while (d < dest && PixelStretch::source_index(d, source, dest) < t * tile) ++d;
        out[static_cast<size_t>(t)] = d;
      }
      out[static_cast<size_t>(tiles)] = dest;
    };
    for (View& v : views) {
      edges(v.column_edges, sw, v.part.width, Surface::tile_width);
      edges(v.row_edges, sh, v.part.height, Surface::tile_height);
      v.changed.assign((v.column_edges.size() - 1) * (v.row_edges.size() - 1), 0);
    }
  }

  // The window rectangles of a view's changed tiles, by rows of tiles,
  // runs of them along each; `gap` tiles or fewer between two runs join
  // them. Rows of tiles make bands of one height, left to right.
  void collect_rects(const View& v, int gap) {
    rects.clear();
    const int columns = static_cast<int>(v.column_edges.size()) - 1;
    const int rows = static_cast<int>(v.row_edges.size()) - 1;
    for (int r = 0; r < rows; ++r) {
      const int top = v.row_edges[static_cast<size_t>(r)], bottom = v.row_edges[static_cast<size_t>(r) + 1];
      if (top >= bottom) continue;
      const uint8_t* const row = v.changed.data() + static_cast<size_t>(r) * static_cast<size_t>(columns);
      for (int c = 0; c < columns;) {
        if (!row[c]) {
          ++c;
          continue;
        }
        const int first = c;
        int end = c + 1;  // one past the last changed tile of the run
        for (int next = end; next < columns && next <= end + gap; ++next) {
          if (row[next]) end = next + 1;
        }
        c = end;
        const int left = v.column_edges[static_cast<size_t>(first)], right = v.column_edges[static_cast<size_t>(end)];
        if (left >= right) continue;
        rects.push_back(XRectangle{static_cast<short>(v.part.x + left), static_cast<short>(v.part.y + top),
                                   static_cast<unsigned short>(right - left),
                                   static_cast<unsigned short>(bottom - top)});
      }
    }
  }

  void forget_changes() {
    changed_all = false;
    for (View& v : views) std::fill(v.changed.begin(), v.changed.end(), uint8_t{0});
  }

  void put_whole() {
    if (attached) {
      XShmPutImage(display, window, gc, image, 0, 0, 0, 0, static_cast<unsigned>(image->width),
                   static_cast<unsigned>(image->height), False);
      put_pending = true;
    } else {
      XPutImage(display, window, gc, image, 0, 0, 0, 0, static_cast<unsigned>(image->width),
                static_cast<unsigned>(image->height));
    }
  }

  // Xlib cuts a put into requests of at most 256 KiB, and the server may
  // serve other clients between them; in a pixmap first, the box comes
  // into the window at once.
  void put_box(const Surface& box, BoxPlace place) {
    const int width = box.width() * place.scale;
    const int height = box.height() * place.scale;
    box_pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    box_stretch.stretch(box.pixels(), box.width(), box.height(), static_cast<size_t>(box.width()), box_pixels.data(),
                        width, height, static_cast<size_t>(width));
    XImage* boxed = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0,
                                 reinterpret_cast<char*>(box_pixels.data()), static_cast<unsigned>(width),
                                 static_cast<unsigned>(height), 32, width * 4);
    if (!boxed) return;
    boxed->byte_order = host_byte_order;
    if (takes_surface_words(boxed)) {
      const Pixmap pixmap = XCreatePixmap(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                          static_cast<unsigned>(depth));
      XPutImage(display, pixmap, gc, boxed, 0, 0, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
      XCopyArea(display, pixmap, window, gc, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                place.left, place.top);
      XFreePixmap(display, pixmap);
    }
    destroy_image(boxed);
  }
};

XImagePresent::XImagePresent(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
XImagePresent::~XImagePresent() = default;

std::unique_ptr<XImagePresent> XImagePresent::open(Display* display, unsigned long window, bool shared_memory) {
  if (!display) return nullptr;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || !attributes.visual) return nullptr;
  const Visual& visual = *attributes.visual;
  // 0x00RRGGBB as it is; any other layout keeps the GL present.
  if (visual.c_class != TrueColor || attributes.depth != 24 || visual.red_mask != 0xFF0000 ||
      visual.green_mask != 0xFF00 || visual.blue_mask != 0xFF) {
    return nullptr;
  }
  int format_count = 0;
  bool words = false;
  if (XPixmapFormatValues* formats = XListPixmapFormats(display, &format_count)) {
    for (int i = 0; i < format_count; ++i) {
      if (formats[i].depth == 24) words = formats[i].bits_per_pixel == 32;
    }
    XFree(formats);
  }
  if (!words) return nullptr;

  auto impl = std::make_unique<Impl>();
  impl->display = display;
  impl->window = window;
  impl->visual = attributes.visual;
  impl->depth = attributes.depth;
  XGCValues values{};
  values.graphics_exposures = False;
  impl->gc = XCreateGC(display, window, GCGraphicsExposures, &values);
  impl->clip_gc = XCreateGC(display, window, GCGraphicsExposures, &values);
  impl->use_shared_memory = shared_memory && XShmQueryExtension(display);
  return std::unique_ptr<XImagePresent>(new XImagePresent(std::move(impl)));
}

bool XImagePresent::shared_memory() const { return impl_->use_shared_memory; }

bool XImagePresent::fits(int width, int height, std::span<const PixelRect> parts) const {
  return impl_->image && impl_->image->width == width && impl_->image->height == height && impl_->same_parts(parts);
}

void XImagePresent::stretch(const Surface& surface, int width, int height, std::span<const PixelRect> parts) {
  Impl& x = *impl_;
  if (!x.image || x.image->width != width || x.image->height != height) x.make_frame(width, height);
  if (!x.image) return;
  if (x.put_pending) {
    XSync(x.display, False);  // the server has read the last put
    x.put_pending = false;
  }
  if (!x.same_parts(parts) || x.views.empty()) x.take_parts(parts);
  const int sw = surface.width(), sh = surface.height();
  if (sw == 0 || sh == 0) {
    x.take_parts(parts);
    return;
  }
  if (sw != x.surface_width || sh != x.surface_height) {
    x.map_edges(sw, sh);
    x.stretched_mark = {};
  }
  const int count = surface.tiles_written_since(x.stretched_mark, x.written);
  x.stretched_mark = surface.mark();
  const size_t stride = x.stride();
  if (count == static_cast<int>(x.written.size())) {
    for (View& v : x.views) {
      v.stretch.stretch(surface.pixels(), sw, sh, static_cast<size_t>(sw), x.corner(v), v.part.width, v.part.height,
                        stride);
    }
    x.changed_all = true;
    return;
  }
  const int columns = surface.tile_columns();
  for (View& v : x.views) {
    uint32_t* const corner = x.corner(v);
    for (int r = 0; r < surface.tile_rows(); ++r) {
      const size_t row = static_cast<size_t>(r) * static_cast<size_t>(columns);
      v.columns.clear();
      for_each_written_run(x.written.data() + row, columns, [&](int first, int end) {
        std::fill(v.changed.begin() + static_cast<ptrdiff_t>(row) + first,
                  v.changed.begin() + static_cast<ptrdiff_t>(row) + end, uint8_t{1});
        v.columns.push_back({v.column_edges[static_cast<size_t>(first)], v.column_edges[static_cast<size_t>(end)]});
      });
      v.stretch.stretch_part(surface.pixels(), sw, sh, static_cast<size_t>(sw), corner, v.part.width, v.part.height,
                             stride, v.columns, v.row_edges[static_cast<size_t>(r)],
                             v.row_edges[static_cast<size_t>(r) + 1]);
    }
  }
}

void XImagePresent::show_changes() {
  Impl& x = *impl_;
  if (!x.image) return;
  if (x.changed_all) {
    show();
    return;
  }
  for (const View& v : x.views) {
    if (x.attached) {
      x.collect_rects(v, 0);
      if (x.rects.empty()) continue;
      XSetClipRectangles(x.display, x.clip_gc, 0, 0, x.rects.data(), static_cast<int>(x.rects.size()), YXBanded);
      XShmPutImage(x.display, x.window, x.clip_gc, x.image, v.part.x, v.part.y, v.part.x, v.part.y,
                   static_cast<unsigned>(v.part.width), static_cast<unsigned>(v.part.height), False);
      x.put_pending = true;
    } else {
      x.collect_rects(v, put_gap_tiles);
      for (const XRectangle& r : x.rects) {
        XPutImage(x.display, x.window, x.gc, x.image, r.x, r.y, r.x, r.y, r.width, r.height);
      }
    }
  }
  x.forget_changes();
  XFlush(x.display);
}

void XImagePresent::show(const Surface* box, BoxPlace place) {
  Impl& x = *impl_;
  if (x.image) x.put_whole();
  x.forget_changes();
  if (box && box->width() > 0 && box->height() > 0 && place.scale > 0) x.put_box(*box, place);
  XFlush(x.display);
}

}  // namespace brinelume

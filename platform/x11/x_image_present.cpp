// XImagePresent: one X image of the window's size, in shared memory where
// the attach succeeds, else in the tank's own memory and sent over the
// connection. A shared image is written only after the server has read the
// last put of it: the next frame's stretch waits for one round trip first.
//
// A frame stretches only the window pixels that show tiles of the surface
// written since the last stretch, and puts only those: through shared
// memory as one put of the whole image clipped to them (the server copies
// each clip rectangle for a fraction of what a put of its own costs),
// otherwise as a put of each rectangle, neighbours a few tiles apart put
// together.
#include "platform/x11/x_image_present.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brinelume {

const char* present_path_name(PresentPath path) {
  switch (path) {
    case PresentPath::automatic: return "automatic";
    case PresentPath::gl: return "gl";
    case PresentPath::shared_memory: return "shared_memory";
    case PresentPath::put_image: return "put_image";
  }
  return "unknown";
}

bool is_software_renderer(std::string_view renderer) {
  std::string lower(renderer);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* name : {"llvmpipe", "softpipe", "software rasterizer", "software rasteriser"}) {
    if (lower.find(name) != std::string::npos) return true;
  }
  return false;
}

namespace {

constexpr int host_byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

// An attach that fails raises an X error, which by default ends the
// program; while it is tried, errors of this connection are only noted.
// Errors of every other connection go on to the handler before.
Display* trapped_display = nullptr;
bool trapped_error = false;
XErrorHandler previous_handler = nullptr;

int trap_error(Display* display, XErrorEvent* event) {
  if (display == trapped_display) {
    trapped_error = true;
    return 0;
  }
  return previous_handler ? previous_handler(display, event) : 0;
}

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

}  // namespace

struct XImagePresent::Impl {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  bool use_shared_memory = false;
  bool foreign_segment = false;

  // The kept frame.
  XImage* image = nullptr;
  XShmSegmentInfo segment{};
  bool attached = false;
  bool put_pending = false;          // the server may not have read the shared image yet
  std::vector<uint32_t> own_pixels;  // the frame's pixels where memory is not shared
  PixelStretch frame_stretch;

  // Which surface the kept frame shows, and as of when: its mark at the
  // last stretch, its size, and the window rows and columns where each row
  // and column of its tiles starts (one more of each for the far edge).
  SurfaceMark stretched_mark;
  int surface_width = -1, surface_height = -1;
  std::vector<int> column_edges, row_edges;
  std::vector<uint8_t> written;
  std::vector<PixelStretch::Columns> parts;  // of one row of tiles

  // What the stretches changed since the last put: all of it, or the tiles
  // marked here; and the rectangles of window pixels that shows them.
  bool changed_all = false;
  std::vector<uint8_t> changed;
  std::vector<XRectangle> rects;
  GC clip_gc = nullptr;

  // The box over the frame, made anew for each put: the prompt is rare.
  std::vector<uint32_t> box_pixels;
  PixelStretch box_stretch;

  ~Impl() {
    release_frame();
    if (clip_gc) XFreeGC(display, clip_gc);
    if (gc) XFreeGC(display, gc);
    if (display) XCloseDisplay(display);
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

    const int own_id = segment.shmid;
    if (foreign_segment) {
      // The id of a segment that is gone names nothing on the server.
      const int gone = shmget(IPC_PRIVATE, 4096, IPC_CREAT | 0600);
      if (gone >= 0) shmctl(gone, IPC_RMID, nullptr);
      segment.shmid = gone;
    }
    XSync(display, False);
    trapped_display = display;
    trapped_error = false;
    previous_handler = XSetErrorHandler(trap_error);
    const Status sent = XShmAttach(display, &segment);
    XSync(display, False);
    XSetErrorHandler(previous_handler);
    trapped_display = nullptr;
    segment.shmid = own_id;
    // Marked for removal now, the segment goes with the last detach, also
    // when the tank ends without detaching.
    shmctl(own_id, IPC_RMID, nullptr);
    if (!sent || trapped_error) {
      shmdt(address);
      destroy_image(shared);
      return false;
    }
    image = shared;
    attached = true;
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
    stretched_mark = {};
    surface_width = surface_height = -1;
    if (width <= 0 || height <= 0) return;
    if (use_shared_memory && !make_shared_frame(width, height)) use_shared_memory = false;
    if (!use_shared_memory) {
      if (!make_own_frame(width, height)) image = nullptr;
    } else {
      own_pixels.clear();
      own_pixels.shrink_to_fit();
    }
  }

  // The first window pixel of each tile's row and column of a surface of
  // sw x sh stretched over the frame.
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
    edges(column_edges, sw, image->width, Surface::tile_width);
    edges(row_edges, sh, image->height, Surface::tile_height);
    changed.assign((column_edges.size() - 1) * (row_edges.size() - 1), 0);
  }

  // The window rectangles of the changed tiles, by rows of tiles, runs of
  // them along each; `gap` tiles or fewer between two runs join them.
  void collect_rects(int gap) {
    rects.clear();
    const int columns = static_cast<int>(column_edges.size()) - 1;
    const int rows = static_cast<int>(row_edges.size()) - 1;
    for (int r = 0; r < rows; ++r) {
      const int top = row_edges[static_cast<size_t>(r)], bottom = row_edges[static_cast<size_t>(r) + 1];
      if (top >= bottom) continue;
      const uint8_t* const row = changed.data() + static_cast<size_t>(r) * static_cast<size_t>(columns);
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
        const int left = column_edges[static_cast<size_t>(first)], right = column_edges[static_cast<size_t>(end)];
        if (left >= right) continue;
        rects.push_back(XRectangle{static_cast<short>(left), static_cast<short>(top),
                                   static_cast<unsigned short>(right - left),
                                   static_cast<unsigned short>(bottom - top)});
      }
    }
  }

  void forget_changes() {
    changed_all = false;
    std::fill(changed.begin(), changed.end(), uint8_t{0});
  }

  void put(XImage* what, int left, int top) {
    if (what == image && attached) {
      XShmPutImage(display, window, gc, what, 0, 0, 0, 0, static_cast<unsigned>(what->width),
                   static_cast<unsigned>(what->height), False);
      put_pending = true;
    } else {
      XPutImage(display, window, gc, what, 0, 0, left, top, static_cast<unsigned>(what->width),
                static_cast<unsigned>(what->height));
    }
  }
};

XImagePresent::XImagePresent(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
XImagePresent::~XImagePresent() = default;

std::unique_ptr<XImagePresent> XImagePresent::open(unsigned long window, Options options) {
  auto impl = std::make_unique<Impl>();
  impl->display = XOpenDisplay(nullptr);
  if (!impl->display) return nullptr;
  Display* const display = impl->display;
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

  impl->window = window;
  impl->visual = attributes.visual;
  impl->depth = attributes.depth;
  XGCValues values{};
  values.graphics_exposures = False;
  impl->gc = XCreateGC(display, window, GCGraphicsExposures, &values);
  impl->clip_gc = XCreateGC(display, window, GCGraphicsExposures, &values);
  impl->use_shared_memory = options.shared_memory && XShmQueryExtension(display);
  impl->foreign_segment = options.foreign_segment;
  return std::unique_ptr<XImagePresent>(new XImagePresent(std::move(impl)));
}

bool XImagePresent::shared_memory() const { return impl_->use_shared_memory; }

bool XImagePresent::fits(int width, int height) const {
  return impl_->image && impl_->image->width == width && impl_->image->height == height;
}

void XImagePresent::stretch(const Surface& surface, int width, int height) {
  Impl& x = *impl_;
  if (!fits(width, height)) x.make_frame(width, height);
  if (!x.image) return;
  if (x.put_pending) {
    XSync(x.display, False);  // the server has read the last put
    x.put_pending = false;
  }
  auto* const pixels = reinterpret_cast<uint32_t*>(x.image->data);
  const size_t stride = static_cast<size_t>(x.image->bytes_per_line / 4);
  const int sw = surface.width(), sh = surface.height();
  if (sw == 0 || sh == 0) {
    std::memset(pixels, 0, stride * sizeof(uint32_t) * static_cast<size_t>(height));
    x.stretched_mark = {};
    x.changed_all = true;
    return;
  }
  if (sw != x.surface_width || sh != x.surface_height) {
    x.map_edges(sw, sh);
    x.stretched_mark = {};
  }
  const int count = surface.tiles_written_since(x.stretched_mark, x.written);
  x.stretched_mark = surface.mark();
  if (count == static_cast<int>(x.written.size())) {
    x.frame_stretch.stretch(surface.pixels(), sw, sh, static_cast<size_t>(sw), pixels, width, height, stride);
    x.changed_all = true;
    return;
  }
  const int columns = surface.tile_columns();
  for (int r = 0; r < surface.tile_rows(); ++r) {
    const size_t row = static_cast<size_t>(r) * static_cast<size_t>(columns);
    x.parts.clear();
    for_each_written_run(x.written.data() + row, columns, [&](int first, int end) {
      std::fill(x.changed.begin() + static_cast<ptrdiff_t>(row) + first, x.changed.begin() + static_cast<ptrdiff_t>(row) + end,
                uint8_t{1});
      x.parts.push_back({x.column_edges[static_cast<size_t>(first)], x.column_edges[static_cast<size_t>(end)]});
    });
    x.frame_stretch.stretch_part(surface.pixels(), sw, sh, static_cast<size_t>(sw), pixels, width, height, stride,
                                 x.parts, x.row_edges[static_cast<size_t>(r)], x.row_edges[static_cast<size_t>(r) + 1]);
  }
}

void XImagePresent::show_changes() {
  Impl& x = *impl_;
  if (!x.image) return;
  if (x.changed_all) {
    show();
    return;
  }
  if (x.attached) {
    x.collect_rects(0);
    if (!x.rects.empty()) {
      // Rows of tiles make bands of rectangles of one height, left to right.
      XSetClipRectangles(x.display, x.clip_gc, 0, 0, x.rects.data(), static_cast<int>(x.rects.size()), YXBanded);
      XShmPutImage(x.display, x.window, x.clip_gc, x.image, 0, 0, 0, 0, static_cast<unsigned>(x.image->width),
                   static_cast<unsigned>(x.image->height), False);
      x.put_pending = true;
    }
  } else {
    x.collect_rects(put_gap_tiles);
    for (const XRectangle& r : x.rects) {
      XPutImage(x.display, x.window, x.gc, x.image, r.x, r.y, r.x, r.y, r.width, r.height);
    }
  }
  x.forget_changes();
  XFlush(x.display);
}

void XImagePresent::show(const Surface* box, int scale, int left, int top) {
  Impl& x = *impl_;
  if (x.image) x.put(x.image, 0, 0);
  x.forget_changes();
  if (box && box->width() > 0 && box->height() > 0 && scale > 0) {
    const int width = box->width() * scale;
    const int height = box->height() * scale;
    x.box_pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    x.box_stretch.stretch(box->pixels(), box->width(), box->height(), static_cast<size_t>(box->width()),
                          x.box_pixels.data(), width, height, static_cast<size_t>(width));
    if (XImage* boxed = XCreateImage(x.display, x.visual, static_cast<unsigned>(x.depth), ZPixmap, 0,
                                     reinterpret_cast<char*>(x.box_pixels.data()), static_cast<unsigned>(width),
                                     static_cast<unsigned>(height), 32, width * 4)) {
      boxed->byte_order = host_byte_order;
      if (takes_surface_words(boxed)) x.put(boxed, left, top);
      destroy_image(boxed);
    }
  }
  XFlush(x.display);
}

}  // namespace brinelume

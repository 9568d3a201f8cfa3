// The X driver's window and loop: freeglut driven one event round at a
// time, the screen as one nearest-neighbour texture over the whole window,
// sleeps that wake on both X connections, the local clock, the prompt's box
// over the screen and the fast exit.
#include "platform/x11/x11_backend.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/surface/surface.h"

namespace brinelume {

X11Backend* X11Backend::instance_ = nullptr;

namespace {

// Turns off waiting for the vertical blank, so a frame shows when presented
// and the tank's own pacing is the only one.
void disable_swap_wait() {
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (!display || !drawable) return;
  const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
  auto has = [extensions](const char* name) { return extensions && std::strstr(extensions, name); };
  if (has("GLX_EXT_swap_control")) {
    using Swap = void (*)(Display*, GLXDrawable, int);
    if (auto swap = reinterpret_cast<Swap>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXSwapIntervalEXT")))) {
      swap(display, drawable, 0);
    }
  } else if (has("GLX_MESA_swap_control")) {
    using Swap = int (*)(unsigned);
    if (auto swap = reinterpret_cast<Swap>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXSwapIntervalMESA")))) {
      swap(0);
    }
  }
}

// freeglut's Latin-1 character as UTF-8.
std::string latin1_text(unsigned char key) {
  std::string text;
  if (key < 0x80) {
    text += static_cast<char>(key);
  } else {
    text += static_cast<char>(0xC0 | (key >> 6));
    text += static_cast<char>(0x80 | (key & 0x3F));
  }
  return text;
}

// Names of freeglut's special keys, the ones X gives them; modifiers and
// Num Lock have none, so they give no text.
std::string special_key_text(int key) {
  if (key >= GLUT_KEY_F1 && key <= GLUT_KEY_F12) return std::string("F").append(std::to_string(key - GLUT_KEY_F1 + 1));
  switch (key) {
    case GLUT_KEY_LEFT: return "Left";
    case GLUT_KEY_UP: return "Up";
    case GLUT_KEY_RIGHT: return "Right";
    case GLUT_KEY_DOWN: return "Down";
    case GLUT_KEY_PAGE_UP: return "Prior";
    case GLUT_KEY_PAGE_DOWN: return "Next";
    case GLUT_KEY_HOME: return "Home";
    case GLUT_KEY_END: return "End";
    case GLUT_KEY_INSERT: return "Insert";
    case GLUT_KEY_DELETE: return "Delete";
    case GLUT_KEY_BEGIN: return "Begin";
    case GLUT_KEY_NUM_LOCK:
    case GLUT_KEY_SHIFT_L:
    case GLUT_KEY_SHIFT_R:
    case GLUT_KEY_CTRL_L:
    case GLUT_KEY_CTRL_R:
    case GLUT_KEY_ALT_L:
    case GLUT_KEY_ALT_R:
    case GLUT_KEY_SUPER_L:
    case GLUT_KEY_SUPER_R: return {};
    default: return std::string("Key").append(std::to_string(key));
  }
}

}  // namespace

X11Backend::X11Backend(PresentPath present, bool foreign_segment)
    : present_wanted_(present), foreign_segment_(foreign_segment) {
  instance_ = this;
  if (Display* probe = XOpenDisplay(nullptr)) {
    XCloseDisplay(probe);
  } else {
    const char* name = std::getenv("DISPLAY");
    std::fprintf(stderr, "brinelume: cannot open the X display \"%s\"\n", name ? name : "");
    std::exit(1);
  }
  static char name[] = "brinelume";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  input_.open([this](std::string text) { queue_raw_key(std::move(text)); },
              [this](const std::string& text) { answer_key(text); },
              [this](MouseMotion motion) { queue_motion(motion); });
}

X11Backend::~X11Backend() {
  blanking_.release();  // on freeglut's connection, still open
  sound_.shut_down();
  input_.close();
  x_present_.reset();
  if (window_) glutDestroyWindow(window_);
  instance_ = nullptr;
}

void X11Backend::ensure_window() {
  if (window_) return;
  const int width = screen_ ? screen_->width() : 1900;
  const int height = screen_ ? screen_->height() : 1080;
  glutInitWindowPosition(0, 0);
  glutInitWindowSize(std::min(width, glutGet(GLUT_SCREEN_WIDTH)), std::min(height, glutGet(GLUT_SCREEN_HEIGHT)));
  window_ = glutCreateWindow("brinelume");
  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  glutKeyboardFunc(on_keyboard);
  glutSpecialFunc(on_special);
  glutMouseFunc(on_mouse);
  glutMotionFunc(on_motion);
  glutPassiveMotionFunc(on_motion);
  glutCloseFunc(on_close);
  window_width_ = glutGet(GLUT_WINDOW_WIDTH);
  window_height_ = glutGet(GLUT_WINDOW_HEIGHT);

  GLuint textures[2];
  glGenTextures(2, textures);
  screen_texture_ = textures[0];
  prompt_texture_ = textures[1];
  for (GLuint texture : textures) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Nearest neighbour: each window pixel shows one surface pixel, unsmoothed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  disable_swap_wait();
  choose_present();

  input_.watch_window(glXGetCurrentDrawable());
  blanking_.hold(glXGetCurrentDisplay());
  apply_cursor();
}

void X11Backend::choose_present() {
  bool x_image = present_wanted_ == PresentPath::shared_memory || present_wanted_ == PresentPath::put_image;
  if (present_wanted_ == PresentPath::automatic) {
    // A software GL spends two cores on one textured quad a frame; the
    // tank's own stretch and an X put cost about a frame copy each.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    x_image = renderer && is_software_renderer(renderer);
  }
  if (!x_image) return;
  // The window must be on the server before another connection looks at it.
  if (Display* display = glXGetCurrentDisplay()) XSync(display, False);
  XImagePresent::Options options;
  options.shared_memory = present_wanted_ != PresentPath::put_image;
  options.foreign_segment = foreign_segment_;
  x_present_ = XImagePresent::open(glXGetCurrentDrawable(), options);
}

PresentPath X11Backend::present_path() const {
  if (!window_) return PresentPath::automatic;
  if (!x_present_) return PresentPath::gl;
  return x_present_->shared_memory() ? PresentPath::shared_memory : PresentPath::put_image;
}

void X11Backend::request_fullscreen() {
  ensure_window();
  // Without a window manager freeglut would leave the window one pixel in.
  glutPositionWindow(0, 0);
  glutFullScreen();
  pump_events();
}

void X11Backend::hide_mouse_cursor() {
  cursor_hidden_ = true;
  apply_cursor();
}

void X11Backend::show_mouse_cursor() {
  cursor_hidden_ = false;
  apply_cursor();
}

void X11Backend::apply_cursor() {
  if (!window_) return;
  glutSetCursor(cursor_hidden_ && !prompt_ ? GLUT_CURSOR_NONE : GLUT_CURSOR_INHERIT);
}

void X11Backend::present_frame() {
  ensure_window();
  presented_ = true;
  draw(true);
  pump_events();
}

void X11Backend::upload(unsigned texture, const Surface& surface, int& width, int& height) {
  if (x_present_) return;  // the X image takes the frame and the prompt at each draw
  glBindTexture(GL_TEXTURE_2D, texture);
  // 0xAARRGGBB words are B, G, R, A bytes in memory on every little-endian
  // host; the packed type reads them as words on any host.
  if (surface.width() != width || surface.height() != height) {
    width = surface.width();
    height = surface.height();
    // Left to choose its own layout, a GL keeps the texture in the surface's
    // own byte order and every later upload is a plain copy; asked for RGBA8,
    // a software GL converts every pixel of every frame (twice the time).
    // A GL that would keep fewer than eight bits a channel gets RGBA8.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, surface.pixels());
    GLint bits[3] = {0, 0, 0};
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &bits[0]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_GREEN_SIZE, &bits[1]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_BLUE_SIZE, &bits[2]);
    if (bits[0] < 8 || bits[1] < 8 || bits[2] < 8) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                   surface.pixels());
    }
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, surface.pixels());
  }
}

void X11Backend::draw(bool upload_screen) {
  if (!window_) return;
  if (x_present_) {
    // The X image keeps the last stretched frame. A window of a new size
    // takes the surface anew, which between frames, where events are
    // handled, still holds the last frame presented.
    if (upload_screen || !x_present_->fits(window_width_, window_height_)) {
      static const Surface no_screen;
      x_present_->stretch(screen_ ? *screen_ : no_screen, window_width_, window_height_);
    }
    // A new frame puts what changed; a redraw (an expose, the prompt
    // coming or going) puts the whole.
    if (prompt_) {
      x_present_->show(&prompt_->box.image(), prompt_->scale, prompt_->left, prompt_->top);
    } else if (upload_screen) {
      x_present_->show_changes();
    } else {
      x_present_->show();
    }
    return;
  }
  if (upload_screen && screen_ && screen_->width() > 0 && screen_->height() > 0) {
    upload(screen_texture_, *screen_, texture_width_, texture_height_);
  }
  glViewport(0, 0, window_width_, window_height_);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, window_width_, window_height_, 0, -1, 1);  // window pixels, y down
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  auto quad = [](unsigned texture, double left, double top, double right, double bottom) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glTexCoord2d(0, 0); glVertex2d(left, top);
    glTexCoord2d(1, 0); glVertex2d(right, top);
    glTexCoord2d(1, 1); glVertex2d(right, bottom);
    glTexCoord2d(0, 1); glVertex2d(left, bottom);
    glEnd();
  };
  glEnable(GL_TEXTURE_2D);
  // The whole surface over the whole window: x and y stretch independently.
  if (texture_width_ > 0) quad(screen_texture_, 0, 0, window_width_, window_height_);
  if (prompt_) {
    const Surface& box = prompt_->box.image();
    quad(prompt_texture_, prompt_->left, prompt_->top, prompt_->left + box.width() * prompt_->scale,
         prompt_->top + box.height() * prompt_->scale);
  }
  glDisable(GL_TEXTURE_2D);
  glutSwapBuffers();
}

void X11Backend::pump_events() {
  if (window_) glutMainLoopEvent();
  input_.pump();
  blanking_.pump();
}

void X11Backend::sleep_until_input(double deadline) {
  Display* display = window_ ? glXGetCurrentDisplay() : nullptr;
  // Xlib may already hold read events that no descriptor would announce.
  if (display && XPending(display) > 0) return;
  pollfd fds[2];
  nfds_t count = 0;
  if (display) fds[count++] = pollfd{ConnectionNumber(display), POLLIN, 0};
  if (input_.connection_fd() >= 0) fds[count++] = pollfd{input_.connection_fd(), POLLIN, 0};
  const double wait = std::clamp(deadline - monotonic_seconds(), 0.0, 0.05);
  timespec timeout{0, static_cast<long>(wait * 1e9)};
  ppoll(fds, count, &timeout, nullptr);
}

LocalTime X11Backend::local_time() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  LocalTime result;
  tm parts{};
  if (!localtime_r(&now.tv_sec, &parts)) {
    result.date_ok = false;
    const long second_of_day = static_cast<long>(now.tv_sec % 86400);
    parts.tm_hour = static_cast<int>(second_of_day / 3600);
    parts.tm_min = static_cast<int>(second_of_day / 60 % 60);
    parts.tm_sec = static_cast<int>(second_of_day % 60);
  } else {
    result.year = parts.tm_year + 1900;
    result.month = parts.tm_mon + 1;
    result.day = parts.tm_mday;
  }
  result.hour = parts.tm_hour;
  result.minute = parts.tm_min;
  result.second = std::min(parts.tm_sec, 59);  // a leap second holds the last one
  result.seconds_of_day = result.hour * 3600.0 + result.minute * 60.0 + result.second + now.tv_nsec * 1e-9;
  return result;
}

void X11Backend::place_prompt() {
  const Surface& box = prompt_->box.image();
  prompt_->scale = std::max(1, std::min(window_width_ / 2 / std::max(1, box.width()), window_height_ / 540));
  prompt_->left = (window_width_ - box.width() * prompt_->scale) / 2;
  prompt_->top = (window_height_ - box.height() * prompt_->scale) / 2;
}

bool X11Backend::show_prompt(int code, const std::string& text) {
  ensure_window();
  prompt_ = std::make_unique<Prompt>(Prompt{ErrorPrompt(code, text), 0, 0, 1});
  place_prompt();
  // A new box always differs in size from the last, so the texture is made anew.
  prompt_texture_width_ = prompt_texture_height_ = 0;
  upload(prompt_texture_, prompt_->box.image(), prompt_texture_width_, prompt_texture_height_);
  apply_cursor();
  draw(!presented_);
  const bool answer = wait_for_answer();
  prompt_.reset();
  apply_cursor();
  draw(false);
  return answer;
}

void X11Backend::exit_program() {
  sound_.shut_down();
  blanking_.release();
  // The cursor shown by the tank's exit must reach the server before the
  // connection goes; the server removes the window itself.
  if (Display* display = window_ ? glXGetCurrentDisplay() : nullptr) XFlush(display);
  input_.close();
  std::fflush(nullptr);
  _exit(0);
}

void X11Backend::on_display() {
  if (instance_) instance_->draw(!instance_->presented_);
}

void X11Backend::on_reshape(int width, int height) {
  if (!instance_) return;
  instance_->window_width_ = width;
  instance_->window_height_ = height;
  if (instance_->prompt_) instance_->place_prompt();
  glutPostRedisplay();
}

void X11Backend::on_keyboard(unsigned char key, int, int) {
  if (instance_ && !instance_->input_.has_keyboard()) instance_->queue_key(latin1_text(key));
}

void X11Backend::on_special(int key, int, int) {
  if (!instance_ || instance_->input_.has_keyboard()) return;
  std::string text = special_key_text(key);
  if (!text.empty()) instance_->queue_key(std::move(text));
}

void X11Backend::on_mouse(int button, int state, int x, int y) {
  if (!instance_) return;
  if (Prompt* prompt = instance_->prompt_.get()) {
    if (button != GLUT_LEFT_BUTTON || state != GLUT_UP) return;
    const int px = x - prompt->left, py = y - prompt->top;
    if (px < 0 || py < 0) return;
    if (auto answer = prompt->box.click(px / prompt->scale, py / prompt->scale)) instance_->answer_prompt(*answer);
    return;
  }
  // Buttons and the wheel move nothing: an event with no movement.
  instance_->queue_motion(MouseMotion{});
}

void X11Backend::on_motion(int x, int y) {
  if (!instance_ || instance_->input_.has_raw_motion()) return;
  // Without raw input the pointer's steps over the window are the movement.
  X11Backend& self = *instance_;
  if (self.last_pointer_x_) {
    self.queue_motion(MouseMotion{static_cast<f32>(x - *self.last_pointer_x_), static_cast<f32>(y - *self.last_pointer_y_)});
  }
  self.last_pointer_x_ = x;
  self.last_pointer_y_ = y;
}

void X11Backend::on_close() {
  if (instance_) instance_->exit_program();
}

}  // namespace brinelume

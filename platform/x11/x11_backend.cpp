// The X driver's window and loop: freeglut driven one event round at a
// time, the frame over every monitor through the present chosen, sleeps
// that wake on each X connection, the local clock, the prompt's box over
// the screen and the fast exit.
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
#include <ctime>

#include "platform/surface/surface.h"

namespace brinelume {

X11Backend* X11Backend::instance_ = nullptr;

namespace {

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

X11Backend::X11Backend(PresentPath present) : present_wanted_(present) {
  instance_ = this;
  if (!x_screen_.open()) {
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
  gl_present_.reset();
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
  // The window must be on the server before another connection looks at it.
  if (Display* display = glXGetCurrentDisplay()) XSync(display, False);
  x_screen_.watch_window(glXGetCurrentDrawable());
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
  if (x_image) {
    x_present_ = XImagePresent::open(x_screen_.display(), glXGetCurrentDrawable(),
                                     present_wanted_ != PresentPath::put_image);
  }
  if (!x_present_) gl_present_ = std::make_unique<GlPresent>();
}

PresentPath X11Backend::present_path() const {
  if (!window_) return PresentPath::automatic;
  if (!x_present_) return PresentPath::gl;
  return x_present_->shared_memory() ? PresentPath::shared_memory : PresentPath::put_image;
}

void X11Backend::request_fullscreen() {
  ensure_window();
  x_screen_.cover();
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

void X11Backend::draw(bool new_frame) {
  if (!window_) return;
  static const Surface no_screen;
  const Surface& frame = screen_ ? *screen_ : no_screen;
  // The parts follow the monitors and the window's place; a change shows
  // the surface anew, which between frames, where events are handled,
  // still holds the last frame presented.
  layout_ = x_screen_.layout(window_width_, window_height_);
  if (prompt_) place_prompt();
  const BoxPlace* box = prompt_ ? &prompt_->place : nullptr;
  if (x_present_) {
    // The X image keeps the last stretched frame.
    if (new_frame || !x_present_->fits(window_width_, window_height_, layout_.parts)) {
      x_present_->stretch(frame, window_width_, window_height_, layout_.parts);
    }
    // A new frame puts what changed; a redraw (an expose, the prompt
    // coming or going) puts the whole.
    if (prompt_) {
      x_present_->show(&prompt_->box.image(), *box);
    } else if (new_frame) {
      x_present_->show_changes();
    } else {
      x_present_->show();
    }
    return;
  }
  if (new_frame) gl_present_->take_frame(frame);
  gl_present_->draw(window_width_, window_height_, layout_.parts, box);
}

void X11Backend::pump_events() {
  if (window_) glutMainLoopEvent();
  input_.pump();
  blanking_.pump();
  // The monitors or the window's place changed: the frame shown anew.
  if (x_screen_.pump() && window_) glutPostRedisplay();
}

void X11Backend::sleep_until_input(double deadline) {
  Display* display = window_ ? glXGetCurrentDisplay() : nullptr;
  // Xlib may already hold read events that no descriptor would announce.
  if (display && XPending(display) > 0) return;
  if (x_screen_.events_queued()) return;
  pollfd fds[3];
  nfds_t count = 0;
  if (display) fds[count++] = pollfd{ConnectionNumber(display), POLLIN, 0};
  if (input_.connection_fd() >= 0) fds[count++] = pollfd{input_.connection_fd(), POLLIN, 0};
  if (x_screen_.connection_fd() >= 0) fds[count++] = pollfd{x_screen_.connection_fd(), POLLIN, 0};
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
  BoxPlace& place = prompt_->place;
  if (layout_.parts.empty()) {
    place = {};
    return;
  }
  const PixelRect& part = layout_.parts[static_cast<size_t>(layout_.prompt_part)];
  place.scale = std::max(1, std::min(part.width / 2 / std::max(1, box.width()), part.height / 540));
  place.left = part.x + (part.width - box.width() * place.scale) / 2;
  place.top = part.y + (part.height - box.height() * place.scale) / 2;
}

bool X11Backend::show_prompt(int code, const std::string& text) {
  ensure_window();
  prompt_ = std::make_unique<Prompt>(Prompt{ErrorPrompt(code, text), {}});
  if (gl_present_) gl_present_->take_box(prompt_->box.image());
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
    const int px = x - prompt->place.left, py = y - prompt->place.top;
    if (px < 0 || py < 0) return;
    if (auto answer = prompt->box.click(px / prompt->place.scale, py / prompt->place.scale)) {
      instance_->answer_prompt(*answer);
    }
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

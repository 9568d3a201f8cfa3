// GlPresent: fixed-function GL, one texture each for the frame and the box,
// quads in window pixels with y down.
#include "platform/x11/gl_present.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glx.h>

#include <cstring>

namespace brinelume {

namespace {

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

void quad(unsigned texture, double left, double top, double right, double bottom) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glBegin(GL_QUADS);
  glTexCoord2d(0, 0); glVertex2d(left, top);
  glTexCoord2d(1, 0); glVertex2d(right, top);
  glTexCoord2d(1, 1); glVertex2d(right, bottom);
  glTexCoord2d(0, 1); glVertex2d(left, bottom);
  glEnd();
}

}  // namespace

GlPresent::GlPresent() {
  GLuint textures[2];
  glGenTextures(2, textures);
  frame_.id = textures[0];
  box_.id = textures[1];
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
}

void GlPresent::upload(Texture& texture, const Surface& surface) {
  if (surface.width() <= 0 || surface.height() <= 0) return;
  glBindTexture(GL_TEXTURE_2D, texture.id);
  // 0xAARRGGBB words are B, G, R, A bytes in memory on every little-endian
  // host; the packed type reads them as words on any host.
  if (surface.width() != texture.width || surface.height() != texture.height) {
    texture.width = surface.width();
    texture.height = surface.height();
    // Left to choose its own layout, a GL keeps the texture in the surface's
    // own byte order and every later upload is a plain copy; asked for RGBA8,
    // a software GL converts every pixel of every frame (twice the time).
    // A GL that would keep fewer than eight bits a channel gets RGBA8.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 surface.pixels());
    GLint bits[3] = {0, 0, 0};
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &bits[0]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_GREEN_SIZE, &bits[1]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_BLUE_SIZE, &bits[2]);
    if (bits[0] < 8 || bits[1] < 8 || bits[2] < 8) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_BGRA,
                   GL_UNSIGNED_INT_8_8_8_8_REV, surface.pixels());
    }
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    surface.pixels());
  }
}

void GlPresent::draw(int width, int height, std::span<const PixelRect> parts, const BoxPlace* box) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);  // window pixels, y down
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  // The whole surface over each part: x and y stretch independently.
  if (frame_.width > 0) {
    for (const PixelRect& part : parts) quad(frame_.id, part.x, part.y, part.right(), part.bottom());
  }
  if (box && box_.width > 0) {
    quad(box_.id, box->left, box->top, box->left + box_.width * box->scale, box->top + box_.height * box->scale);
  }
  glDisable(GL_TEXTURE_2D);
  glutSwapBuffers();
}

}  // namespace brinelume

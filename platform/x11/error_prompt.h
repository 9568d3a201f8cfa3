// The error prompt of the X11 window: a box with the error code and text,
// "Continue?" and a Yes and a No button, painted into a small surface of its
// own with the built-in font, so the tank's screen is never touched.
#pragma once

#include <optional>
#include <string>

#include "platform/surface/surface.h"

namespace brinelume {

class ErrorPrompt {
 public:
  ErrorPrompt(int code, const std::string& text);

  const Surface& image() const { return image_; }
  // The answer of a click at (x, y) in the prompt's own pixels, if it hit a button.
  std::optional<bool> click(int x, int y) const;

 private:
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;  // inclusive
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  };

  void draw_button(const Box& box, const std::string& label);

  Surface image_;
  Box yes_, no_;
};

}  // namespace brinelume

// What every program that runs the tank says of the asset files it runs
// without: one line on its standard error for each file, once, with the
// reason the loader gave, so that a tank that shows the error prompt, prints
// in the built-in font or stays silent can be explained.
#pragma once

#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "tank/tank.h"

namespace brinelume {

class AssetNotices {
 public:
  // Each line starts with `program` and a colon.
  AssetNotices(std::string program, std::ostream& out) : program_(std::move(program)), out_(out) {}

  // The font and the sounds, once start-up has tried them.
  void after_start_up(const Tank& t);
  // The picture that frame `frame` is about to draw, where it failed to load:
  // the frame raises the error prompt for it.
  void before_frame(const Tank& t, int64_t frame);

 private:
  void tell(const std::string& path, const std::string& text);

  std::string program_;
  std::ostream& out_;
  std::set<std::string> told_;
};

}  // namespace brinelume

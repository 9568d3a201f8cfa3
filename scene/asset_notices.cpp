#include "scene/asset_notices.h"

#include "scene/scene.h"

namespace brinelume {

namespace {

std::string because(const std::string& reason) { return reason.empty() ? "" : " (" + reason + ")"; }

const AssetFailure* failure_of(const Platform& p, const std::string& path) {
  for (const AssetFailure& failure : p.asset_failures())
    if (failure.path == path) return &failure;
  return nullptr;
}

}  // namespace

void AssetNotices::tell(const std::string& path, const std::string& text) {
  if (told_.insert(path).second) out_ << program_ << ": " << text << "\n";
}

void AssetNotices::after_start_up(const Tank& t) {
  for (const AssetFailure& failure : t.platform.asset_failures()) {
    if (failure.kind == AssetFailure::Kind::font)
      tell(failure.path, "font " + failure.path + " could not be loaded" + because(failure.reason) +
                             "; the text is in the built-in font");
    if (failure.kind == AssetFailure::Kind::sound)
      tell(failure.path, "sound " + failure.path + " could not be opened" + because(failure.reason) +
                             "; it stays silent");
  }
}

void AssetNotices::before_frame(const Tank& t, int64_t frame) {
  int32_t Tank::*const picture = next_backdrop(t);
  if (t.platform.image(t.*picture)) return;
  const std::string path = backdrop_file(t, picture);
  const AssetFailure* failure = failure_of(t.platform, path);
  tell(path, "picture " + path + " could not be loaded" + because(failure ? failure->reason : "") + "; frame " +
                 std::to_string(frame) + " asks whether to go on without it");
}

}  // namespace brinelume

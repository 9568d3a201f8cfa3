// The tank on the real display: full screen, raw mouse, sound, local time.
// It takes no command line; the asset folder is the installed one, or the
// build setting when run from the build tree. It names on standard error
// each asset file it runs without, as the headless programs do.
#include <iostream>

#include "platform/files/asset_folder.h"
#include "platform/facade/platform.h"
#ifdef _WIN32
#include "platform/windows/win32_backend.h"
using RealBackend = brinelume::Win32Backend;
#else
#include "platform/x11/x11_backend.h"
using RealBackend = brinelume::X11Backend;
#endif
#include "scene/scene.h"
#include "tank/tank.h"

int main() {
  RealBackend backend;
  brinelume::Platform platform(backend, brinelume::default_asset_dir(BRINELUME_INSTALLED_ASSETS, BRINELUME_ASSET_DIR));
  brinelume::Tank t(platform);
  brinelume::AssetNotices notices("brinelume", std::cerr);
  brinelume::main_module(t, notices);
}

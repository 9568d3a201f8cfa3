/*
 * Resolves the running executable through Linux's /proc link to find the installed folder, falling
 * back to build_setting on failure or other platforms.
 */
#include "platform/asset_folder.h"

#include <filesystem>
#include <system_error>

namespace brinelume {

std::string default_asset_dir(const std::string& installed_relative, const std::string& build_setting) {
#if defined(__linux__)
  if (installed_relative.empty()) return build_setting;
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return build_setting;
  // Folds ".." textually: /opt/bin/tank with ../share/a gives /opt/share/a.
  const std::filesystem::path installed = (executable.parent_path() / installed_relative).lexically_normal();
  // With the error argument, a failed check yields false instead of throwing.
  if (std::filesystem::is_directory(installed, error)) return installed.string();
#else
  (void)installed_relative;
#endif
  return build_setting;
}

}  // namespace brinelume

#include "platform/files/asset_folder.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

#include "platform/files/system_path.h"

namespace brinelume {

namespace {

#ifdef _WIN32
// The executable's folder, in UTF-8 as every path inside the program.
std::string program_folder() {
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      break;
    }
    if (name.size() >= 32768) return {};
    name.resize(name.size() * 2);
  }
  return utf8_path(std::filesystem::path(name.begin(), name.end()).parent_path());
}
#endif

}  // namespace

std::string default_asset_dir(const std::string& installed_relative, const std::string& build_setting) {
  if (installed_relative.empty()) return build_setting;
#if defined(__linux__)
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return build_setting;
  const std::filesystem::path installed = (executable.parent_path() / installed_relative).lexically_normal();
  if (std::filesystem::is_directory(installed, error)) return installed.string();
#elif defined(_WIN32)
  if (is_folder(build_setting)) return build_setting;
  const std::string folder = program_folder();
  if (folder.empty()) return build_setting;
  const std::string beside = join_path(folder, installed_relative + "\\");
  if (is_folder(beside)) return beside;
#endif
  return build_setting;
}

}  // namespace brinelume

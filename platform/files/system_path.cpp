#include "platform/files/system_path.h"

#include <memory>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace brinelume {

namespace {

#ifdef _WIN32
constexpr char separator = '\\';
#else
constexpr char separator = '/';
#endif

bool is_separator(char c) { return c == '/' || c == '\\'; }

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

}  // namespace

// On Windows through the system's own conversion, which never throws.
std::filesystem::path native_path(std::string_view utf8) {
#ifdef _WIN32
  return std::filesystem::path(wide_text(utf8));
#else
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#endif
}

std::string utf8_path(const std::filesystem::path& path) {
#ifdef _WIN32
  return utf8_text(path.native());
#else
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
#endif
}

std::string system_form(std::string_view utf8) {
  std::string path(utf8);
#ifdef _WIN32
  for (char& c : path)
    if (c == '/') c = '\\';
#endif
  return path;
}

std::string join_path(std::string_view folder, std::string_view relative) {
  std::string path = system_form(folder);
  if (!path.empty() && !is_separator(path.back())) path += separator;
  for (char c : relative) path += is_separator(c) ? separator : c;
  return path;
}

bool is_folder(std::string_view utf8) {
  std::error_code error;
  return std::filesystem::is_directory(native_path(utf8), error);
}

std::FILE* open_file(std::string_view utf8, const char* mode) {
#ifdef _WIN32
  return _wfopen(native_path(utf8).c_str(), wide_text(mode).c_str());
#else
  return std::fopen(native_path(utf8).c_str(), mode);
#endif
}

std::optional<std::string> read_file(std::string_view utf8) {
  const File file(open_file(utf8, "rb"));
  if (!file) return std::nullopt;
  std::string bytes;
  char block[65536];
  size_t count;
  while ((count = std::fread(block, 1, sizeof block, file.get())) > 0) bytes.append(block, count);
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

bool write_file(std::string_view utf8, std::string_view bytes) {
  std::FILE* file = open_file(utf8, "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

#ifdef _WIN32
std::wstring wide_text(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<size_t>(size > 0 ? size : 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
  return wide;
}

std::string utf8_text(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size > 0 ? size : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}
#endif

}  // namespace brinelume

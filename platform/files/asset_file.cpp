#include "platform/files/asset_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/asset_limits.h"

namespace brinelume {

std::optional<AssetFile> AssetFile::open(const std::string& path, std::string* why) {
  const auto refuse = [why](const char* reason) -> std::optional<AssetFile> {
    if (why) *why = reason;
    return std::nullopt;
  };
  const std::filesystem::path file = native_path(path);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return refuse("no such file");
  if (!std::filesystem::is_regular_file(file, error)) return refuse("not a regular file");
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return refuse("cannot be read");
  if (size == 0) return refuse("empty");
  if (size > max_asset_file_bytes) return refuse("larger than 256 MB");
  std::FILE* stream = open_file(path, "rb");
  if (!stream) return refuse("cannot be read");
  return AssetFile(stream, size);
}

AssetFile::~AssetFile() {
  if (file_) std::fclose(file_);
}

std::vector<uint8_t> AssetFile::read(uint64_t count) {
  std::vector<uint8_t> bytes(static_cast<size_t>(std::min(count, size_)));
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file_));
  return bytes;
}

std::optional<std::vector<uint8_t>> read_asset_file(const std::string& path, std::string* why) {
  std::optional<AssetFile> file = AssetFile::open(path, why);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes = file->read(file->size());
  if (bytes.size() != file->size()) {
    if (why) *why = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace brinelume

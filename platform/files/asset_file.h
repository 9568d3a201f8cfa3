// The one way every loader reaches an asset file on the disk.
//
// Its path is UTF-8 text, opened in the system's own form (system_path.h),
// so that a folder named in any script is found. An asset file
// is hostile input: it is opened only when it is a regular file (a pipe or
// a device under its name would block the tank), not empty and no larger
// than max_asset_file_bytes, and each refusal says why in a few words.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/system_path.h"

namespace brinelume {

// An asset file open for reading; closed with the object.
class AssetFile {
 public:
  // The file at `path`, or nothing, with a reason in `why` when given:
  // "no such file", "not a regular file", "empty", "larger than 256 MB" or
  // "cannot be read".
  static std::optional<AssetFile> open(const std::string& path, std::string* why = nullptr);

  AssetFile(AssetFile&& other) noexcept : file_(other.file_), size_(other.size_) { other.file_ = nullptr; }
  AssetFile& operator=(AssetFile&&) = delete;
  AssetFile(const AssetFile&) = delete;
  ~AssetFile();

  std::FILE* stream() const { return file_; }
  // The size the file had when it was opened.
  uint64_t size() const { return size_; }
  // Up to `count` bytes from where the stream stands; fewer at the end of
  // the file or where it cannot be read.
  std::vector<uint8_t> read(uint64_t count);

 private:
  AssetFile(std::FILE* file, uint64_t size) : file_(file), size_(size) {}
  std::FILE* file_;
  uint64_t size_;
};

// The whole of an asset file, read at once, so that nothing later depends on
// the file staying as it was; nothing, with a reason, as AssetFile::open, or
// "cannot be read" when fewer bytes come than the file had.
std::optional<std::vector<uint8_t>> read_asset_file(const std::string& path, std::string* why = nullptr);

}  // namespace brinelume

// Paths between the program and its system.
//
// Inside the program a path is UTF-8 text, whatever the system. At the
// system's edge it takes the system's own form: on Windows UTF-16, through
// std::filesystem::path built from UTF-8 and the C library's wide calls, so
// that a folder named in any script is found, whatever the code page;
// elsewhere the same bytes. Every existence test, folder walk and file open
// of the programs goes through here or through AssetFile (asset_file.h).
//
// A path the user reads is written with one kind of separator, the
// system's: a folder given as C:/tank/vesk_mat reads C:\tank\vesk_mat on
// Windows.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brinelume {

// A UTF-8 path in the system's form, and back.
std::filesystem::path native_path(std::string_view utf8);
std::string utf8_path(const std::filesystem::path& path);

// The path with the system's separator: on Windows each '/' becomes '\';
// elsewhere the path is left as it is (a '\' is a character of a name there).
std::string system_form(std::string_view utf8);
// `relative` below `folder`, the two joined by one separator; the separators
// of `relative` may be either kind and become the system's, and on Windows
// those of `folder` too.
std::string join_path(std::string_view folder, std::string_view relative);

// Whether a folder is there.
bool is_folder(std::string_view utf8);
// std::fopen of a UTF-8 path (_wfopen on Windows); null where it fails.
std::FILE* open_file(std::string_view utf8, const char* mode);
// The whole file as bytes; nothing where it cannot be opened or read.
std::optional<std::string> read_file(std::string_view utf8);
// The file made anew with exactly these bytes; false where that fails.
bool write_file(std::string_view utf8, std::string_view bytes);

#ifdef _WIN32
// UTF-8 text as the system's UTF-16, and back; what cannot be converted
// becomes U+FFFD.
std::wstring wide_text(std::string_view utf8);
std::string utf8_text(std::wstring_view wide);
#endif

}  // namespace brinelume

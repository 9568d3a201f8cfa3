// The files layer on Windows, run under wine: paths in the system's form,
// UTF-8 and UTF-16 both ways, files and folders named outside any code
// page, and the command line read in its wide form (a copy of this program
// started with a command line of its own reads it back).
//   files_test                  the table of cases
//   files_test --echo ARG...    (the copy) prints the arguments it read
//   files_test --long-line      writes 2000 times 水 on standard error in one line
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/asset_file.h"
#include "platform/files/command_line.h"
#include "platform/files/error_output.h"
#include "platform/files/system_path.h"

namespace {

using namespace brinelume;

int failures = 0, checks = 0;

void expect(bool ok, const std::string& what) {
  ++checks;
  if (ok) return;
  std::printf("FAIL: %s\n", what.c_str());
  ++failures;
}

void expect_equal(const std::string& got, const std::string& want, const std::string& what) {
  expect(got == want, what + ": \"" + got + "\", not \"" + want + "\"");
}

void paths() {
  expect_equal(system_form("C:/users/Public/vesk_mat"), "C:\\users\\Public\\vesk_mat", "system form");
  expect_equal(system_form("\\\\server/share\\tank"), "\\\\server\\share\\tank", "a share in the system form");
  const struct {
    const char *folder, *relative, *want;
  } joins[] = {
      {"C:/brinelume/vesk_mat", "fonts\\Ac437_Kaypro2K_G.ttf", "C:\\brinelume\\vesk_mat\\fonts\\Ac437_Kaypro2K_G.ttf"},
      {"C:\\brinelume\\vesk_mat\\", "images/fish/day/vesk_day_7.jpg", "C:\\brinelume\\vesk_mat\\images\\fish\\day\\vesk_day_7.jpg"},
      {"D:\\Загрузки/水槽の魚/vesk_mat/", "sounds\\large_bubble.mp3", "D:\\Загрузки\\水槽の魚\\vesk_mat\\sounds\\large_bubble.mp3"},
  };
  for (const auto& j : joins) expect_equal(join_path(j.folder, j.relative), j.want, std::string("join of ") + j.folder);
}

void texts() {
  const std::string text = "Fisch–Becken, Аквариум, 水槽の魚, 🐟";
  expect_equal(utf8_text(wide_text(text)), text, "UTF-8 through UTF-16 and back");
  expect(wide_text("🐟").size() == 2, "a character beyond the BMP is two UTF-16 units");
  expect_equal(utf8_text(wide_text("a\xff" "b")), "a\xEF\xBF\xBD" "b", "a byte that is no UTF-8 becomes U+FFFD");
  expect_equal(utf8_path(native_path(text)), text, "a path through the system's form and back");
}

void files() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::string folder = join_path(utf8_text(temp), "Проверка 🐟 水槽");
  CreateDirectoryW(native_path(folder).c_str(), nullptr);
  expect(is_folder(folder), "a folder named outside the code page is there");
  const std::string file = join_path(folder, "Œuvre’s – ∑.bin");
  const std::string bytes("a\0b\r\nc", 6);
  expect(write_file(file, bytes), "a file written there");
  expect(!is_folder(file), "a file is no folder");
  const std::optional<std::string> read = read_file(file);
  expect(read && *read == bytes, "the same bytes read back");
  std::optional<std::vector<uint8_t>> asset = read_asset_file(file);
  expect(asset && std::string(asset->begin(), asset->end()) == bytes, "the same bytes read as an asset file");
  expect(!read_file(join_path(folder, "none")), "no file, no bytes");
  expect(!is_folder(join_path(folder, "none")), "no folder");
  DeleteFileW(native_path(file).c_str());
  RemoveDirectoryW(native_path(folder).c_str());
}

// Each argument the copy read, a line each; the copy is given a command
// line with quotes, blanks and names outside any code page.
void command_line() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring line = L"\"" + std::wstring(self) + L"\" --echo Аквариум \"🐟 Fisch–Becken\" \"say \\\"水\\\"\" C:\\Ω\\";
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE out_read = nullptr, out_write = nullptr;
  CreatePipe(&out_read, &out_write, &inherit, 0);
  SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdOutput = out_write;
  start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  const bool started =
      CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process);
  CloseHandle(out_write);
  expect(started, "the copy started");
  if (!started) return;
  std::string echoed;
  char block[4096];
  DWORD count = 0;
  while (ReadFile(out_read, block, sizeof block, &count, nullptr) && count > 0) echoed.append(block, count);
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  CloseHandle(out_read);
  expect_equal(echoed, "--echo\nАквариум\n🐟 Fisch–Becken\nsay \"水\"\nC:\\Ω\\\n", "the arguments the copy read");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = command_line_arguments(argc, argv);
  if (!arguments.empty() && arguments[0] == "--echo") {
    std::string text;
    for (const std::string& argument : arguments) text += argument + "\n";
    _setmode(_fileno(stdout), _O_BINARY);  // no \r before each \n
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  if (!arguments.empty() && arguments[0] == "--long-line") {
    open_error_output();
    std::string line;
    for (int i = 0; i < 2000; ++i) line += "水";
    std::fprintf(stderr, "%s\n", line.c_str());
    return 0;
  }
  paths();
  texts();
  files();
  command_line();
  std::printf("%d of %d checks as they should be\n", checks - failures, checks);
  return failures == 0 ? 0 : 1;
}

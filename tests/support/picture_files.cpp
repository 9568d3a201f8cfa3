#include "picture_files.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace brinelume::test {

namespace {

struct Errors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void jump_out(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<Errors*>(cinfo->err)->jump, 1); }
void quiet(j_common_ptr, int) {}

int components_of(const JpegKind& kind) { return kind.grey ? 1 : kind.cmyk ? 4 : 3; }

// The scan script the kind asks for; none for libjpeg's own.
std::vector<jpeg_scan_info> scans_of(const JpegKind& kind) {
  std::vector<jpeg_scan_info> scans;
  const int components = components_of(kind);
  jpeg_scan_info dc{};
  dc.comps_in_scan = components;
  for (int c = 0; c < components; ++c) dc.component_index[c] = c;
  if (kind.scan_per_coefficient) {
    // The DC of every component, then each AC coefficient of each component alone.
    scans.push_back(dc);
    for (int c = 0; c < components; ++c)
      for (int k = 1; k < 64; ++k) {
        jpeg_scan_info ac{};
        ac.comps_in_scan = 1;
        ac.component_index[0] = c;
        ac.Ss = ac.Se = k;
        scans.push_back(ac);
      }
  }
  if (kind.scan_per_bit) {
    constexpr int top_bit = 10;  // the highest point transform of 8-bit samples
    const auto bit_by_bit = [&scans](jpeg_scan_info scan) {
      scan.Al = top_bit;
      scans.push_back(scan);
      for (int bit = top_bit; bit > 0; --bit) {
        scan.Ah = bit;
        scan.Al = bit - 1;
        scans.push_back(scan);
      }
    };
    bit_by_bit(dc);
    for (int c = 0; c < components; ++c) {
      jpeg_scan_info ac{};
      ac.comps_in_scan = 1;
      ac.component_index[0] = c;
      ac.Ss = 1;
      ac.Se = 63;
      bit_by_bit(ac);
    }
  }
  return scans;
}

// Size, components, sampling, coding, restarts and scans as the kind says;
// `scans` must outlive the compression.
void set_up(jpeg_compress_struct& cinfo, int width, int height, const JpegKind& kind,
            const std::vector<jpeg_scan_info>& scans) {
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = components_of(kind);
  cinfo.in_color_space = kind.grey ? JCS_GRAYSCALE : kind.cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, kind.quality, TRUE);
  for (int c = 0; c < cinfo.num_components; ++c)
    cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
  if (!kind.grey && !kind.cmyk) {
    cinfo.comp_info[0].h_samp_factor = kind.luma_h;
    cinfo.comp_info[0].v_samp_factor = kind.luma_v;
  }
  cinfo.arith_code = kind.arithmetic ? TRUE : FALSE;
  cinfo.restart_in_rows = kind.restart_rows;
  if (kind.progressive) jpeg_simple_progression(&cinfo);
  if (!scans.empty()) {
    cinfo.scan_info = scans.data();
    cinfo.num_scans = static_cast<int>(scans.size());
  }
}

// `samples` holds the first rows; the rows below repeat them.
bool compress(jpeg_compress_struct& cinfo, Errors& errors, const std::vector<JSAMPLE>& samples, int width, int height,
              const JpegKind& kind, const std::vector<jpeg_scan_info>& scans, unsigned char** out,
              unsigned long* size) {
  if (setjmp(errors.jump)) return false;
  jpeg_mem_dest(&cinfo, out, size);
  set_up(cinfo, width, height, kind, scans);
  jpeg_start_compress(&cinfo, TRUE);
  const size_t row_samples = size_t(width) * cinfo.input_components;
  const size_t rows = samples.size() / row_samples;
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline % rows * row_samples);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  return true;
}

// Blocks of every component, whole MCUs of them, filled as
// coefficient_jpeg_bytes says.
bool compress_coefficients(jpeg_compress_struct& cinfo, Errors& errors, int width, int height, int ac,
                           const JpegKind& kind, const std::vector<jpeg_scan_info>& scans, unsigned char** out,
                           unsigned long* size) {
  if (setjmp(errors.jump)) return false;
  jpeg_mem_dest(&cinfo, out, size);
  set_up(cinfo, width, height, kind, scans);
  unsigned int ones[DCTSIZE2];
  for (unsigned int& q : ones) q = 1;
  for (int table = 0; table < 2; ++table) jpeg_add_quant_table(&cinfo, table, ones, 100, TRUE);
  int max_h = 1, max_v = 1;
  for (int c = 0; c < cinfo.num_components; ++c) {
    max_h = std::max(max_h, cinfo.comp_info[c].h_samp_factor);
    max_v = std::max(max_v, cinfo.comp_info[c].v_samp_factor);
  }
  const JDIMENSION mcu_columns = JDIMENSION((width + 8 * max_h - 1) / (8 * max_h));
  const JDIMENSION mcu_rows = JDIMENSION((height + 8 * max_v - 1) / (8 * max_v));
  std::vector<jvirt_barray_ptr> arrays;
  for (int c = 0; c < cinfo.num_components; ++c) {
    const jpeg_component_info& component = cinfo.comp_info[c];
    arrays.push_back(cinfo.mem->request_virt_barray(
        reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, TRUE, mcu_columns * component.h_samp_factor,
        mcu_rows * component.v_samp_factor, static_cast<JDIMENSION>(component.v_samp_factor)));
  }
  cinfo.mem->realize_virt_arrays(reinterpret_cast<j_common_ptr>(&cinfo));
  for (int c = 0; c < cinfo.num_components; ++c) {
    const jpeg_component_info& component = cinfo.comp_info[c];
    const JDIMENSION columns = mcu_columns * component.h_samp_factor, rows = mcu_rows * component.v_samp_factor;
    for (JDIMENSION y = 0; y < rows; ++y) {
      JBLOCKARRAY row = cinfo.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&cinfo), arrays[c], y, 1, TRUE);
      for (JDIMENSION x = 0; x < columns; ++x) {
        row[0][x][0] = 0;
        for (int k = 1; k < DCTSIZE2; ++k) row[0][x][k] = static_cast<JCOEF>((x + y + k) % 2 ? ac : -ac);
      }
    }
  }
  jpeg_write_coefficients(&cinfo, arrays.data());
  jpeg_finish_compress(&cinfo);
  return true;
}

bool decompress(jpeg_decompress_struct& cinfo, Errors& errors, const std::string& bytes, std::vector<JSAMPLE>& rgb,
                int& width, int& height) {
  if (setjmp(errors.jump)) return false;
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  width = static_cast<int>(cinfo.output_width);
  height = static_cast<int>(cinfo.output_height);
  rgb.resize(size_t{cinfo.output_width} * cinfo.output_height * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = rgb.data() + size_t{cinfo.output_scanline} * width * 3;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

std::unique_ptr<Surface> from_rgb(const unsigned char* rgb, int width, int height) {
  auto picture = std::make_unique<Surface>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = rgb + (size_t(y) * width + x) * 3;
      picture->set_pixel(x, y, 0xFF000000u | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
    }
  return picture;
}

}  // namespace

namespace {

// The samples of the picture's colours for the kind's components.
std::vector<JSAMPLE> samples_of(const Surface& picture, const JpegKind& kind) {
  std::vector<JSAMPLE> samples;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const uint32_t c = picture.pixel(x, y);
      const JSAMPLE r = JSAMPLE(c >> 16), g = JSAMPLE(c >> 8), b = JSAMPLE(c);
      if (kind.grey) {
        samples.push_back(r);
      } else if (kind.cmyk) {
        samples.insert(samples.end(), {JSAMPLE(255 - r), JSAMPLE(255 - g), JSAMPLE(255 - b), 0});
      } else {
        samples.insert(samples.end(), {r, g, b});
      }
    }
  return samples;
}

// The bytes `write` gives a compressor set up to report errors to us.
template <typename Write>
std::string encode_with(Write&& write) {
  jpeg_compress_struct cinfo{};
  Errors errors{};
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jump_out;
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  const bool ok = write(cinfo, errors, &out, &size);
  jpeg_destroy_compress(&cinfo);
  std::string bytes = ok ? std::string(reinterpret_cast<const char*>(out), size) : std::string();
  std::free(out);
  return bytes;
}

std::string encode(const std::vector<JSAMPLE>& samples, int width, int height, const JpegKind& kind) {
  const std::vector<jpeg_scan_info> scans = scans_of(kind);
  return encode_with([&](jpeg_compress_struct& cinfo, Errors& errors, unsigned char** out, unsigned long* size) {
    return compress(cinfo, errors, samples, width, height, kind, scans, out, size);
  });
}

}  // namespace

std::string jpeg_bytes(const Surface& picture, const JpegKind& kind) {
  return encode(samples_of(picture, kind), picture.width(), picture.height(), kind);
}

std::string flat_jpeg_bytes(int width, int height, uint32_t colour, const JpegKind& kind) {
  Surface row(width, 1);
  for (int x = 0; x < width; ++x) row.set_pixel(x, 0, colour);
  return encode(samples_of(row, kind), width, height, kind);
}

std::string coefficient_jpeg_bytes(int width, int height, int ac, const JpegKind& kind) {
  const std::vector<jpeg_scan_info> scans = scans_of(kind);
  return encode_with([&](jpeg_compress_struct& cinfo, Errors& errors, unsigned char** out, unsigned long* size) {
    return compress_coefficients(cinfo, errors, width, height, ac, kind, scans, out, size);
  });
}

std::unique_ptr<Surface> reference_jpeg_decode(const std::string& bytes) {
  jpeg_decompress_struct cinfo{};
  Errors errors{};
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jump_out;
  errors.manager.emit_message = quiet;
  jpeg_create_decompress(&cinfo);
  std::vector<JSAMPLE> rgb;
  int width = 0, height = 0;
  const bool ok = decompress(cinfo, errors, bytes, rgb, width, height);
  jpeg_destroy_decompress(&cinfo);
  return ok ? from_rgb(rgb.data(), width, height) : nullptr;
}

namespace {

// Where the first marker segment before the scan data that `wanted` takes
// begins (its 0xFF), or npos.
template <typename Wanted>
size_t find_segment(const std::string& jpeg, Wanted&& wanted) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(jpeg[k]); };
  for (size_t i = 2; i + 4 <= jpeg.size() && byte(i) == 0xFF && byte(i + 1) != 0xDA;
       i += 2 + (size_t{byte(i + 2)} << 8 | byte(i + 3)))
    if (wanted(byte(i + 1))) return i;
  return std::string::npos;
}

}  // namespace

std::string declaring_size(std::string jpeg, int width, int height) {
  const size_t frame = find_segment(jpeg, [](unsigned marker) { return marker >= 0xC0 && marker <= 0xC2; });
  if (frame == std::string::npos || frame + 9 > jpeg.size()) return {};
  jpeg[frame + 5] = static_cast<char>(height >> 8);
  jpeg[frame + 6] = static_cast<char>(height);
  jpeg[frame + 7] = static_cast<char>(width >> 8);
  jpeg[frame + 8] = static_cast<char>(width);
  return jpeg;
}

std::string with_huffman_counts_over_256(std::string jpeg) {
  const size_t table = find_segment(jpeg, [](unsigned marker) { return marker == 0xC4; });
  if (table == std::string::npos || table + 21 > jpeg.size()) return {};
  // After the marker, the length and the class and number: 16 counts, codes of 1 to 16 bits.
  for (size_t k = 0; k < 16; ++k) jpeg[table + 5 + k] = static_cast<char>(k < 14 ? 0 : 200);
  return jpeg;
}

std::string pnm_16_bit_bytes() {
  std::string pnm = "P6\n2 2\n65535\n";
  for (int i = 0; i < 2 * 2 * 3; ++i) pnm += std::string("\x12\x34", 2);
  return pnm;
}

std::string bmp_bytes() {
  std::string bmp = "BM";
  const auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp += static_cast<char>(v >> (8 * i));
  };
  const auto u16 = [&](uint16_t v) {
    bmp += static_cast<char>(v);
    bmp += static_cast<char>(v >> 8);
  };
  u32(14 + 40 + 8), u32(0), u32(14 + 40);                      // file header: size, reserved, pixel offset
  u32(40), u32(2), u32(1), u16(1), u16(24), u32(0), u32(8);    // info header: 2 x 1, 24 bits, 8 bytes of pixels
  u32(2835), u32(2835), u32(0), u32(0);
  return bmp + std::string("\x30\x20\x10\xD0\xE0\xF0\0\0", 8);  // one row, padded to four bytes
}

std::unique_ptr<Surface> read_png(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return nullptr;
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  return from_rgb(rgb.data(), static_cast<int>(image.width), static_cast<int>(image.height));
}

}  // namespace brinelume::test

// Pictures: JPEG through libjpeg-turbo into opaque 0xFFRRGGBB surfaces; PNG
// out through stb_image_write.
//
// Every picture file is hostile input. Only a regular file is opened (a pipe
// under a picture's name would block the tank), no larger than
// max_asset_file_bytes; libjpeg reads it as it goes. The header is read
// first: a picture of more than max_picture_pixels is refused before any
// pixel is decoded, and so is an arithmetic-coded one, whose decoding steps
// no header bounds (a file of a few megabytes can ask for billions). Each
// scan's header is weighed before its data is decoded: the coefficients of
// all scans so far (max_picture_coefficients) and their number. libjpeg's
// working memory is bounded too. Every limit is a figure of the file alone,
// so a picture is accepted or refused alike on every machine. libjpeg
// reports every error and every warning through the handlers below, which
// never print and never end the process: the decode is abandoned and the
// picture counts as missing.
//
// The pixels are pinned: the accurate integer inverse DCT and the smooth
// ("fancy") upsampling, whose accelerated and plain C forms give the same
// pixels, so that every build decodes a file to the same surface.
#include "platform/decoders/picture.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <new>
#include <optional>
#include <vector>

// jpeglib.h wants size_t and FILE declared before it.
#include <jpeglib.h>
#include <jerror.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/files/asset_file.h"
#include "platform/files/asset_limits.h"
#include "platform/surface/pixel_stretch.h"

namespace brinelume {

namespace {

// libjpeg's own memory for one picture: the coefficients of a multi-scan
// picture, two bytes for each of 64 coefficients a block of 64 pixels and
// component, and its row buffers. Enough for every progressive 4:2:0 picture
// up to the pixel limit and a 4:4:4 one of about 21 million pixels; a
// picture that wants more is refused. With the backdrops the tank keeps, a
// tank stays within 400 MB whatever its pictures declare.
constexpr long max_jpeg_work_bytes = 128L << 20;

static_assert(std::endian::native == std::endian::little,
              "JCS_EXT_BGRA bytes read as 0xAARRGGBB words on little-endian hosts only");

struct JpegErrors {
  jpeg_error_mgr manager;  // first, so that cinfo->err points at the whole struct
  std::jmp_buf abandon;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void abandon_decode(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  if (errors->manager.msg_code == JERR_NO_BACKING_STORE) {
    // What libjpeg says when its memory is used up.
    std::snprintf(errors->message, sizeof errors->message, "needs more than %ld MB to decode",
                  max_jpeg_work_bytes >> 20);
  } else {
    errors->manager.format_message(cinfo, errors->message);
  }
  std::longjmp(errors->abandon, 1);
}

// Level -1 is a warning: data libjpeg would paper over with grey blocks or
// a picture cut short. Such a file is damaged. Trace messages are dropped.
void on_message(j_common_ptr cinfo, int level) {
  if (level < 0) abandon_decode(cinfo);
}

// The scans weighed so far.
struct ScanWork {
  jpeg_progress_mgr manager;  // first, so that cinfo->progress points at the whole struct
  int scans = 0;
  uint64_t coefficients = 0;
};

// The coefficients the current scan decodes: the blocks it covers, whole
// MCUs when it interleaves components, times the coefficients of its band.
uint64_t scan_coefficients(const jpeg_decompress_struct& cinfo) {
  int max_h = 1, max_v = 1;
  for (int c = 0; c < cinfo.num_components; ++c) {
    max_h = std::max(max_h, cinfo.comp_info[c].h_samp_factor);
    max_v = std::max(max_v, cinfo.comp_info[c].v_samp_factor);
  }
  const auto blocks = [](uint64_t pixels, int factor, int most) {
    const uint64_t span = uint64_t{DCTSIZE} * static_cast<uint64_t>(most);
    return (pixels * static_cast<uint64_t>(factor) + span - 1) / span;
  };
  const uint64_t mcu_columns = blocks(cinfo.image_width, 1, max_h), mcu_rows = blocks(cinfo.image_height, 1, max_v);
  // A band that ends before it starts is libjpeg's to refuse.
  const int width = cinfo.progressive_mode ? cinfo.Se - cinfo.Ss + 1 : DCTSIZE2;
  const uint64_t band = static_cast<uint64_t>(std::max(width, 0));
  uint64_t covered = 0;
  for (int i = 0; i < cinfo.comps_in_scan; ++i) {
    const jpeg_component_info& component = *cinfo.cur_comp_info[i];
    const uint64_t h = static_cast<uint64_t>(component.h_samp_factor), v = static_cast<uint64_t>(component.v_samp_factor);
    covered += cinfo.comps_in_scan == 1
                   ? blocks(cinfo.image_width, component.h_samp_factor, max_h) *
                         blocks(cinfo.image_height, component.v_samp_factor, max_v)
                   : mcu_columns * h * mcu_rows * v;
  }
  return covered * band;
}

// Weighs the current scan once, before its data is decoded; a refusal when
// it takes the picture past a limit, else nullptr.
const char* weigh_scan(const jpeg_decompress_struct& cinfo, ScanWork& work, char (&refusal)[JMSG_LENGTH_MAX]) {
  if (cinfo.input_scan_number <= work.scans) return nullptr;
  work.scans = cinfo.input_scan_number;
  if (work.scans > max_picture_scans) {
    std::snprintf(refusal, sizeof refusal, "more than %d scans", max_picture_scans);
    return refusal;
  }
  work.coefficients += scan_coefficients(cinfo);
  if (work.coefficients > max_picture_coefficients) {
    std::snprintf(refusal, sizeof refusal, "its scans decode more than %llu coefficients",
                  static_cast<unsigned long long>(max_picture_coefficients));
    return refusal;
  }
  return nullptr;
}

// Called by libjpeg before each step of its input, so a new scan is seen
// as soon as its header is read.
void on_progress(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  if (weigh_scan(*reinterpret_cast<j_decompress_ptr>(cinfo), *reinterpret_cast<ScanWork*>(cinfo->progress),
                 errors->message))
    std::longjmp(errors->abandon, 1);
}

// Everything libjpeg touches is plain C data, set up before the jump point:
// a longjmp out of libjpeg skips no destructor.
struct JpegJob {
  jpeg_decompress_struct cinfo;
  JpegErrors errors;
  ScanWork work;
  std::FILE* file;                  // read from the file when set, else from `bytes`
  std::span<const uint8_t> bytes;
  std::optional<PictureFit> fit;
  std::unique_ptr<Surface>* picture;
  std::vector<uint32_t>* scratch;   // a whole row, when rows or columns are left out
  char refusal[80];
};

// Allocates *job.picture once the header has passed; false with a reason in
// errors.message or refusal on any failure.
bool run_jpeg_job(JpegJob& job) {
  jpeg_decompress_struct& cinfo = job.cinfo;
  if (setjmp(job.errors.abandon)) return false;
  if (job.file) {
    jpeg_stdio_src(&cinfo, job.file);
  } else {
    jpeg_mem_src(&cinfo, job.bytes.data(), static_cast<unsigned long>(job.bytes.size()));
  }
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
    std::snprintf(job.refusal, sizeof job.refusal, "no picture in it");
    return false;
  }
  const uint64_t pixels = uint64_t{cinfo.image_width} * cinfo.image_height;
  if (pixels == 0 || pixels > max_picture_pixels) {
    std::snprintf(job.refusal, sizeof job.refusal, "declares %u x %u pixels, more than %llu",
                  cinfo.image_width, cinfo.image_height, static_cast<unsigned long long>(max_picture_pixels));
    return false;
  }
  if (cinfo.arith_code) {
    std::snprintf(job.refusal, sizeof job.refusal, "arithmetic-coded");
    return false;
  }
  if (weigh_scan(cinfo, job.work, job.errors.message)) return false;
  cinfo.out_color_space = JCS_EXT_BGRA;
  cinfo.dct_method = JDCT_ISLOW;
  cinfo.do_fancy_upsampling = TRUE;
  cinfo.scale_num = cinfo.scale_denom = 1;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_width != cinfo.image_width || cinfo.output_height != cinfo.image_height ||
      cinfo.output_components != 4) {
    std::snprintf(job.refusal, sizeof job.refusal, "decodes to an unexpected layout");
    return false;
  }
  const int width = static_cast<int>(cinfo.output_width), height = static_cast<int>(cinfo.output_height);
  const bool narrower = job.fit && job.fit->width > 0 && width > job.fit->width;
  const bool lower = job.fit && job.fit->height > 0 && height > job.fit->height;
  const int kept_width = narrower ? job.fit->width : width, kept_height = lower ? job.fit->height : height;
  try {
    *job.picture = std::make_unique<Surface>(kept_width, kept_height);
    if (narrower || lower) job.scratch->resize(static_cast<size_t>(width));
  } catch (const std::bad_alloc&) {
    std::snprintf(job.refusal, sizeof job.refusal, "no memory for its pixels");
    return false;
  }
  // Every row is decoded, so that damage anywhere in the file is found; the
  // rows and columns left out are those the stretch to the fit never shows.
  int next = 0;  // the next row kept
  for (int source_row = 0; source_row < height; ++source_row) {
    const int wanted = lower ? PixelStretch::source_index(next, height, kept_height) : next;
    const bool kept = next < kept_height && wanted == source_row;
    uint32_t* const out = (*job.picture)->pixels() + static_cast<size_t>(next) * kept_width;
    uint32_t* const row = kept && !narrower ? out : job.scratch->data();
    JSAMPROW samples = reinterpret_cast<JSAMPROW>(row);
    jpeg_read_scanlines(&cinfo, &samples, 1);
    if (!kept) continue;
    if (narrower)
      for (int x = 0; x < kept_width; ++x) out[x] = row[PixelStretch::source_index(x, width, kept_width)];
    ++next;
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

// The decode of a whole picture from what the job reads.
std::unique_ptr<Surface> decode(JpegJob& job, std::string* why) {
  std::unique_ptr<Surface> picture;
  std::vector<uint32_t> scratch;
  job.picture = &picture;
  job.scratch = &scratch;
  job.cinfo.err = jpeg_std_error(&job.errors.manager);
  job.errors.manager.error_exit = abandon_decode;
  job.errors.manager.emit_message = on_message;
  jpeg_create_decompress(&job.cinfo);
  job.cinfo.mem->max_memory_to_use = max_jpeg_work_bytes;
  job.work.manager.progress_monitor = on_progress;
  job.cinfo.progress = &job.work.manager;
  const bool decoded = run_jpeg_job(job);
  jpeg_destroy_decompress(&job.cinfo);
  if (decoded) return picture;
  if (why) *why = job.refusal[0] ? job.refusal : job.errors.message;
  return nullptr;
}

}  // namespace

std::unique_ptr<Surface> decode_jpeg(std::span<const uint8_t> bytes, std::string* why, std::optional<PictureFit> fit) {
  if (bytes.empty() || bytes.size() > max_asset_file_bytes) {
    if (why) *why = bytes.empty() ? "empty" : "larger than 256 MB";
    return nullptr;
  }
  JpegJob job{};
  job.bytes = bytes;
  job.fit = fit;
  return decode(job, why);
}

std::unique_ptr<Surface> decode_picture(const std::string& path, std::string* why, std::optional<PictureFit> fit) {
  std::optional<AssetFile> file = AssetFile::open(path, why);
  if (!file) return nullptr;
  JpegJob job{};
  job.file = file->stream();
  job.fit = fit;
  return decode(job, why);
}

bool write_png(const Surface& surface, const std::string& path) {
  const int width = surface.width(), height = surface.height();
  if (width <= 0 || height <= 0) return false;
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  const uint32_t* in = surface.pixels();
  for (size_t i = 0; i < rgb.size() / 3; ++i) {
    rgb[3 * i] = static_cast<unsigned char>(in[i] >> 16);
    rgb[3 * i + 1] = static_cast<unsigned char>(in[i] >> 8);
    rgb[3 * i + 2] = static_cast<unsigned char>(in[i]);
  }
  return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace brinelume

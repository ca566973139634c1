// The embedded pictures (PNG only) and the PNG encoding of captured frames.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#pragma GCC diagnostic ignored "-Wmissing-declarations"
// The object-size warnings see the paths the undefined behaviour checks add to stb's writes.
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Warray-bounds"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "launcher/ui/ui.h"

// Asks stb for four channels whatever the PNG holds, so the result is w * h * 4 bytes of RGBA; n
// receives the file's own channel count and is dropped. Null or empty input returns before w and h
// are written.
uint8_t *DecodePicture(const unsigned char *data, unsigned int size, int *w, int *h) {
    int n = 0;
    if (!data || size == 0) return nullptr;
    return stbi_load_from_memory(data, (int)size, w, h, &n, 4);
}

// Pixels allocated by stb must go back through stb.
void FreePicture(uint8_t *pixels) {
    stbi_image_free(pixels);
}

namespace {

// Callback for stb's writer: context is the caller's string, and appending keeps the output whole
// if it comes in several pieces.
void append_png(void *context, void *data, int size) {
    static_cast<std::string *>(context)->append(static_cast<const char *>(data), (size_t)size);
}

}  // namespace

// The output is cleared first, so refused arguments leave it empty rather than holding an earlier
// picture.
bool EncodePng(const uint8_t *rgba, int w, int h, std::string *out) {
    out->clear();
    if (!rgba || w <= 0 || h <= 0) return false;
    return stbi_write_png_to_func(append_png, out, w, h, 4, rgba, w * 4) != 0 && !out->empty();
}

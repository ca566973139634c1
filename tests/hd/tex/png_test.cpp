// The texpack's PNG decoder: the pictures stb_image gave for every colour type, depth, interlacing and
// transparency, byte for byte; images that cannot be placed refused from their header; image data
// inflated only as far as the rows need.
#include <stb/stb_image.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/in_time.h"
#include "tex_fixture.h"

extern "C" unsigned char *stbi_zlib_compress(unsigned char *data, int data_len, int *out_len, int quality);

using namespace tt;

namespace {

uint32_t crc32_of(const std::string &bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

std::string be32(uint32_t v) {
    return {(char)(v >> 24), (char)(v >> 16), (char)(v >> 8), (char)v};
}

std::string chunk(const char *type, const std::string &data) {
    std::string body = std::string(type, 4) + data;
    return be32((uint32_t)data.size()) + body + be32(crc32_of(body));
}

std::string zlib_of(const std::string &raw) {
    int len = 0;
    unsigned char *z = stbi_zlib_compress((unsigned char *)raw.data(), (int)raw.size(), &len, 8);
    std::string out((const char *)z, (size_t)len);
    free(z);
    return out;
}

// A PNG from its parts; the image data is split into IDAT chunks of at most 64 KiB.
std::string png_file(uint32_t w, uint32_t h, int depth, int type, int interlace, const std::string &zdata,
                     const std::string &plte = "", const std::string &trns = "") {
    std::string ihdr = be32(w) + be32(h) + (char)depth + (char)type + '\0' + '\0' + (char)interlace;
    std::string out = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr);
    if (!plte.empty()) out += chunk("PLTE", plte);
    if (!trns.empty()) out += chunk("tRNS", trns);
    for (size_t at = 0; at < zdata.size(); at += 65536) out += chunk("IDAT", zdata.substr(at, 65536));
    return out + chunk("IEND", "");
}

int channels_of(int type) {
    return type == 0 ? 1 : type == 2 ? 3 : type == 3 ? 1 : type == 4 ? 2 : 4;
}

// Filtered rows of pseudo-random bytes (every filter type used; the first row unfiltered, so its first
// pixel is known), one sub-image per pass when interlaced.
std::string random_rows(uint32_t w, uint32_t h, int depth, int type, int interlace, uint32_t seed,
                        std::string *first_pixel) {
    uint32_t x = seed * 2654435761u + 1;
    auto next = [&x] {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        return (char)(x >> 3);
    };
    size_t bits = (size_t)depth * channels_of(type);
    std::string raw;
    static const int xs[7] = {0, 4, 0, 2, 0, 1, 0}, ys[7] = {0, 0, 4, 0, 2, 0, 1};
    static const int dx[7] = {8, 8, 4, 4, 2, 2, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
    for (int pass = 0; pass < (interlace ? 7 : 1); pass++) {
        uint32_t pw = interlace ? (w + dx[pass] - xs[pass] - 1) / dx[pass] : w;
        uint32_t ph = interlace ? (h + dy[pass] - ys[pass] - 1) / dy[pass] : h;
        if (pw == 0 || ph == 0) continue;
        for (uint32_t r = 0; r < ph; r++) {
            raw += (char)(r == 0 ? 0 : r % 5);
            size_t start = raw.size();
            for (size_t b = 0; b < (pw * bits + 7) / 8; b++) raw += next();
            if (pass == 0 && r == 0) *first_pixel = raw.substr(start, (bits + 7) / 8);
        }
    }
    return raw;
}

struct shape {
    int type, depth;
};

// Every colour type at every depth it allows, with and without interlacing and transparency, in sizes
// that leave passes empty or partial: libpng gives what stb_image gave, in 8-bit RGBA and in 16-bit
// grey.
TEST(TexPng, ThePicturesStbImageGaveByteForByte) {
    const shape shapes[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                            {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
    const uint32_t sizes[][2] = {{13, 7}, {1, 1}, {3, 2}, {64, 33}};
    int compared = 0;
    for (const shape &s : shapes)
        for (const auto &wh : sizes)
            for (int interlace : {0, 1})
                for (int trns : {0, 1}) {
                    if (trns && (s.type == 4 || s.type == 6)) continue;
                    uint32_t w = wh[0], h = wh[1];
                    SCOPED_TRACE("type " + std::to_string(s.type) + " depth " + std::to_string(s.depth) +
                                 " " + std::to_string(w) + "x" + std::to_string(h) +
                                 (interlace ? " interlaced" : "") + (trns ? " with tRNS" : ""));
                    std::string first;
                    std::string raw =
                        random_rows(w, h, s.depth, s.type, interlace, (uint32_t)compared, &first);
                    std::string plte, key;
                    if (s.type == 3) {
                        for (int i = 0; i < (1 << s.depth) * 3; i++) plte += (char)(i * 37 + 11);
                        if (trns)
                            key =
                                std::string("\x00\x80\xff", s.depth == 1 ? 1 : 3);  // fewer than the colours
                    } else if (trns) {
                        // The colour key is the first pixel's value, so that it is met at least once.
                        int samples = s.type == 0 ? 1 : 3;
                        for (int k = 0; k < samples; k++) {
                            uint32_t v = 0;
                            if (s.depth == 16)
                                v = (uint8_t)first[2 * k] << 8 | (uint8_t)first[2 * k + 1];
                            else if (s.depth == 8)
                                v = (uint8_t)first[k];
                            else
                                v = (uint8_t)first[0] >> (8 - s.depth);
                            key += (char)(v >> 8), key += (char)v;
                        }
                    }
                    std::string file = png_file(w, h, s.depth, s.type, interlace, zlib_of(raw), plte, key);
                    const stbi_uc *bytes = (const stbi_uc *)file.data();
                    for (int grey16 : {0, 1}) {
                        int sw = 0, sh = 0, n = 0, lw = 0, lh = 0, why = 1;
                        void *ref =
                            grey16
                                ? (void *)stbi_load_16_from_memory(bytes, (int)file.size(), &sw, &sh, &n, 1)
                                : (void *)stbi_load_from_memory(bytes, (int)file.size(), &sw, &sh, &n, 4);
                        void *got =
                            tex_png_decode(file.data(), file.size(), 2048, 2048, grey16, &lw, &lh, &why);
                        ASSERT_NE(ref, nullptr) << stbi_failure_reason();
                        ASSERT_NE(got, nullptr) << why;
                        EXPECT_EQ(why, TEX_PNG_OK);
                        EXPECT_EQ(lw, sw);
                        EXPECT_EQ(lh, sh);
                        size_t bytes_out = (size_t)sw * sh * (grey16 ? 2 : 4);
                        EXPECT_EQ(std::memcmp(ref, got, bytes_out), 0) << (grey16 ? "16-bit grey" : "RGBA8");
                        stbi_image_free(ref);
                        free(got);
                        compared++;
                    }
                }
    EXPECT_EQ(compared, 2 * 4 * 2 * (15 + 11));
}

// A raw deflate stream (in a zlib wrapper) of the given first bytes followed by about `zeros` zero
// bytes, made of fixed-code copies of 258 bytes each: 13 bytes of stream for 2,064 bytes of output.
std::string zero_bomb(const std::string &first, uint64_t zeros) {
    std::string out = "\x78\x01";
    uint64_t acc = 0;
    int nbits = 0;
    auto put = [&](uint32_t v, int n) {  // n bits, least significant first
        acc |= (uint64_t)v << nbits;
        nbits += n;
        while (nbits >= 8) out += (char)(acc & 0xFF), acc >>= 8, nbits -= 8;
    };
    auto put_code = [&](uint32_t code, int n) {  // a Huffman code, most significant bit first
        for (int i = n - 1; i >= 0; i--) put((code >> i) & 1, 1);
    };
    put(1, 1);  // the final block
    put(1, 2);  // fixed codes
    for (unsigned char c : first) c < 144 ? put_code(0x30 + c, 8) : put_code(0x190 + (c - 144), 9);
    auto copy = [&] { put_code(0xC5, 8), put_code(0, 5); };  // length 258, distance 1
    while (nbits != 0) copy();
    std::string unit_start = out;
    for (int i = 0; i < 8; i++) copy();
    std::string unit = out.substr(unit_start.size());
    uint64_t units = zeros / (8 * 258);
    out.reserve(out.size() + unit.size() * units + 16);
    for (uint64_t i = 1; i < units; i++) out += unit;
    put_code(0, 7);  // end of block
    put(0, 7);
    return out + std::string(4, '\0');  // an Adler-32 nobody gets to check
}

using TexPngLoad = TexTest;

// Through the loader: an image larger than an atlas layer, whole or only declared, is refused from its
// header (one line, nothing decoded, the entry failed for good); an empty IDAT chunk is no fault; and
// a 1 x 1 image whose data would inflate to 1 GiB decodes its one pixel without inflating the rest
// (the loads run in a child stopped after five seconds with 2 GiB of address space).
TEST_F(TexPngLoad, HeaderRefusalsAndBoundedInflating) {
    fs::path m = dir / "tp" / "sprites" / "m";
    put(m / "0000000000000001.png", png(2049, 16, 0xFF00FF00));
    std::string tiny_data = zlib_of(std::string(5, '\0'));
    put(m / "0000000000000002.png", png_file(16384, 16384, 8, 6, 0, tiny_data));
    std::string three = png(3, 2, 0xFF336699);
    size_t idat = three.find("IDAT") - 4;
    put(m / "0000000000000003.png", three.substr(0, idat) + chunk("IDAT", "") + three.substr(idat));
    std::string pixel("\0\x11\x22\x33\x44", 5);  // filter 0, then one RGBA pixel
    put(m / "0000000000000004.png", png_file(1, 1, 8, 6, 0, zero_bomb(pixel, 1ull << 30)));
    int code = exit_code_in_time(5, [this] {
        scan();
        if (tx.entry_count != 4) return 1;
        testing::internal::CaptureStderr();
        for (int frame = 0; frame < 2; frame++)
            for (int32_t i = 0; i < 4; i++) resident(i);
        std::string log = testing::internal::GetCapturedStderr();
        std::string dm = (dir / "tp" / "sprites" / "m").string();
        for (const char *name : {"1", "2"})
            if (count_of(log, "gfx: HD texture " + dm + "/000000000000000" + name + ".png: too big") != 1 ||
                count_of(log, "000000000000000" + std::string(name) + ".png") != 1)
                return 2;
        for (int32_t i : {0, 1})
            if (tex_entry(i)->state != TEX_FAILED || tex_entry(i)->pixels) return 3;
        gfx_tex_entry *e = tex_entry(2);
        if (e->state != TEX_READY || e->width != 3 || e->height != 2 || e->pixels[0] != 0x99 ||
            e->pixels[1] != 0x66 || e->pixels[2] != 0x33 || e->pixels[3] != 0xFF)
            return 4;
        e = tex_entry(3);
        if (e->state != TEX_READY || e->width != 1 || e->height != 1 ||
            memcmp(e->pixels, "\x11\x22\x33\x44", 4))
            return 5;
        return 0;
    });
    EXPECT_EQ(code, 0) << "-1: too slow or out of memory; 1: entries; 2: log; 3: big ones; 4: empty IDAT; "
                          "5: the inflating one";
}

}  // namespace

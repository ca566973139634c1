// Cinepak frames made for the intro decoder's tests, and a plain decoder of the 24-bit set written
// straight from the format: the frame and strip walk, the codebook areas with the copy of area 0 over
// area 1, full and partial codebooks, the colour key over the loaded slots, and intra and inter vectors.
// The test compares the module's routines with it pixel for pixel; the benchmark times both.
#pragma once

#include <stdint.h>
#include <stdlib.h>

#include <vector>

namespace film {

// ---- Making frames --------------------------------------------------------------------------------

struct rng {
    uint32_t s;
    uint32_t next() {
        s = s * 1103515245u + 12345u;
        return s >> 8;
    }
    uint32_t below(uint32_t n) { return next() % n; }
};

struct builder {
    std::vector<uint8_t> b;
    size_t strip_at = 0;
    void be(uint32_t v, int n) {
        const uint8_t bytes[4] = {(uint8_t)(v >> 24), (uint8_t)(v >> 16), (uint8_t)(v >> 8), (uint8_t)v};
        b.insert(b.end(), bytes + 4 - n, bytes + 4);
    }
    void set24(size_t at, uint32_t v) {
        b[at + 1] = (uint8_t)(v >> 16);
        b[at + 2] = (uint8_t)(v >> 8);
        b[at + 3] = (uint8_t)v;
    }
    builder(uint8_t flags, uint16_t strips) {
        be((uint32_t)flags << 24, 4);
        be(0, 4);
        be(strips, 2);
        be(0, 2);
    }
    void strip(int16_t top, int16_t left, int16_t bottom, int16_t right) {
        strip_at = b.size();
        be(0x10u << 24 | 12, 4);
        be((uint16_t)top, 2);
        be((uint16_t)left, 2);
        be((uint16_t)bottom, 2);
        be((uint16_t)right, 2);
    }
    // A chunk of the current strip with the payload given; chunks keep even sizes.
    void chunk(uint8_t id, const std::vector<uint8_t> &payload) {
        const size_t at = b.size();
        be(0, 4);
        for (uint8_t v : payload) b.push_back(v);
        if (b.size() & 1) b.push_back(0);
        b[at] = id;
        set24(at, (uint32_t)(b.size() - at));
        set24(strip_at, (uint32_t)(b.size() - strip_at));
    }
    std::vector<uint8_t> finish() {
        set24(0, (uint32_t)b.size());
        return b;
    }
};

inline void entry(std::vector<uint8_t> &p, rng &r) {
    for (int k = 0; k < 6; ++k) p.push_back((uint8_t)r.next());
}

// A full codebook of n entries.
inline std::vector<uint8_t> full_book(rng &r, int n) {
    std::vector<uint8_t> p;
    for (int e = 0; e < n; ++e) entry(p, r);
    return p;
}

// A partial codebook over `slots` slots, about one in three replaced.
inline std::vector<uint8_t> partial_book(rng &r, int slots) {
    std::vector<uint8_t> p;
    for (int g = 0; g < slots; g += 32) {
        uint32_t flags = 0;
        for (int k = 0; k < 32; ++k)
            if (g + k < slots && r.below(3) == 0) flags |= 0x80000000u >> k;
        p.push_back((uint8_t)(flags >> 24));
        p.push_back((uint8_t)(flags >> 16));
        p.push_back((uint8_t)(flags >> 8));
        p.push_back((uint8_t)flags);
        for (int k = 0; k < 32; ++k)
            if (flags & (0x80000000u >> k)) entry(p, r);
    }
    return p;
}

// Flag words are put in front of the blocks that use them, as the decoder reads them.
struct flag_writer {
    std::vector<uint8_t> &p;
    size_t word_at = 0;
    int left = 0;
    void flag(bool on) {
        if (left == 0) {
            word_at = p.size();
            for (int k = 0; k < 4; ++k) p.push_back(0);
            left = 32;
        }
        if (on) p[word_at + (32 - left) / 8] |= (uint8_t)(0x80 >> ((32 - left) % 8));
        --left;
    }
};

// Vectors of a w x h strip: kind 0x30 (flags, A or B), 0x32 (B only) or 0x31 (skip, A or B); indices
// below `slots`.
inline std::vector<uint8_t> vectors(rng &r, uint8_t kind, int w, int h, int slots) {
    std::vector<uint8_t> p;
    flag_writer fw{p};
    const int blocks = (w / 4) * (h / 4);
    for (int k = 0; k < blocks; ++k) {
        bool coded = true;
        if (kind == 0x31) {
            coded = r.below(2) == 0;
            fw.flag(coded);
            if (!coded) continue;
        }
        const bool a = kind != 0x32 && r.below(2) == 0;
        if (kind != 0x32) fw.flag(a);
        for (int i = 0; i < (a ? 4 : 1); ++i) p.push_back((uint8_t)r.below(slots));
    }
    return p;
}

// ---- The plain decoder ----------------------------------------------------------------------------

inline uint32_t be16(const uint8_t *p) {
    return (uint32_t)p[0] << 8 | p[1];
}
inline uint32_t be24(const uint8_t *p) {
    return (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
}
inline uint32_t be32(const uint8_t *p) {
    return be24(p) << 8 | p[3];
}
inline int clamp8(int v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

struct decoder {
    // The codebook store: area 0, then area 1, each codebook A (256 slots of four pixels) then B.
    uint32_t store[2 * 2 * 256 * 4] = {};
    uint32_t end = 0;  // index into store just past the last slot a loader processed

    static uint32_t pixel(int y, int u, int v) {
        return 0x80000000u | (uint32_t)clamp8(y + 2 * u) << 16 |
               (uint32_t)clamp8(y - ((2 * v + u) >> 1)) << 8 | (uint32_t)clamp8(y + 2 * v);
    }
    void convert(const uint8_t *e, uint32_t slot) {
        const int u = (int8_t)e[4], v = (int8_t)e[5];
        for (int k = 0; k < 4; ++k) store[slot + k] = pixel(e[k], u, v);
    }
    // A codebook chunk into the codebook at store index `book`; never more than its 256 slots.
    void load(const uint8_t *chunk, uint32_t book) {
        const uint32_t size = be24(chunk + 1), limit = book + 1024;
        uint32_t in = 4, out = book;
        if (chunk[0] == 0x20 || chunk[0] == 0x22) {
            for (; in + 6 <= size && out < limit; in += 6, out += 4) convert(chunk + in, out);
        } else {
            uint32_t flags = 0;
            int left = 0;
            while (in <= size && out < limit) {
                if (left == 0) {
                    flags = be32(chunk + in);
                    in += 4;
                    left = 32;
                }
                if (flags & 0x80000000u) {
                    convert(chunk + in, out);
                    in += 6;
                }
                out += 4;
                flags <<= 1;
                --left;
            }
        }
        end = out;
    }
    void key(uint32_t from, uint32_t key_word, int32_t tolerance) {
        const int kb = key_word >> 16 & 255, kg = key_word >> 8 & 255, kr = key_word & 255;
        for (uint32_t i = from; i < end; ++i) {
            const uint32_t p = store[i];
            const int d =
                abs(kb - (int)(p >> 16 & 255)) + abs(kg - (int)(p >> 8 & 255)) + abs(kr - (int)(p & 255));
            if (d <= tolerance) store[i] = p & 0x7FFFFFFFu;
        }
    }

    // The picture: big-endian 32-bit pixels, `stride` bytes a row, as the console's memory holds them.
    static void put(std::vector<uint8_t> &pic, uint32_t at, uint32_t v) {
        pic[at] = (uint8_t)(v >> 24);
        pic[at + 1] = (uint8_t)(v >> 16);
        pic[at + 2] = (uint8_t)(v >> 8);
        pic[at + 3] = (uint8_t)v;
    }
    struct strip_job {
        const uint8_t *a = nullptr, *b = nullptr, *vec = nullptr;
        uint8_t kind = 0;
        uint32_t out = 0, w = 0, h = 0, area = 0;
    };
    void draw(std::vector<uint8_t> &pic, uint32_t stride, const strip_job &j) {
        const uint8_t *p = j.vec + 4;
        const uint32_t book_a = j.area * 2048, book_b = book_a + 1024;
        uint32_t flags = 0;
        int left = 0;
        auto flag = [&]() {
            if (left == 0) {
                flags = be32(p);
                p += 4;
                left = 32;
            }
            const bool on = (flags & 0x80000000u) != 0;
            flags <<= 1;
            --left;
            return on;
        };
        for (uint32_t by = 0; by < j.h / 4; ++by)
            for (uint32_t bx = 0; bx < j.w / 4; ++bx) {
                const uint32_t at = j.out + 4 * stride * by + 16 * bx;
                bool a;
                if (j.kind == 0x31) {
                    if (!flag()) continue;
                    a = flag();
                } else {
                    a = j.kind == 0x30 ? flag() : false;
                }
                const uint32_t slot_b = a ? 0 : book_b + 4 * *p++;
                for (int q = 0; q < 4; ++q) {
                    const uint32_t qat = at + (q & 1) * 8 + (q >> 1) * 2 * stride;
                    if (a) {
                        const uint32_t s = book_a + 4 * *p++;
                        put(pic, qat, store[s]);
                        put(pic, qat + 4, store[s + 1]);
                        put(pic, qat + stride, store[s + 2]);
                        put(pic, qat + stride + 4, store[s + 3]);
                    } else {
                        const uint32_t c = store[slot_b + q];
                        put(pic, qat, c);
                        put(pic, qat + 4, c);
                        put(pic, qat + stride, c);
                        put(pic, qat + stride + 4, c);
                    }
                }
            }
    }

    // One frame into pic (the frame's top-left pixel at byte 0). Returns 0, 1025 or 1026.
    int frame(const uint8_t *f, std::vector<uint8_t> &pic, uint32_t stride, uint32_t key_word = 0,
              int32_t tolerance = 0) {
        if (f[0] > 1) return 1025;
        const uint32_t size = be24(f + 1), strips = be16(f + 8);
        uint32_t pos = 12, out = 0;
        bool first = true;
        std::vector<strip_job> jobs;
        std::vector<bool> copy;
        for (uint32_t s = 0; s < strips; ++s) {
            while (f[pos] != 0x10 && f[pos] != 0x11) {
                pos += be24(f + pos + 1);
                if (pos >= size) return 1026;
            }
            const uint8_t *st = f + pos;
            const int top = (int16_t)be16(st + 4), left = (int16_t)be16(st + 6);
            strip_job j;
            j.h = (uint32_t)((int16_t)be16(st + 8) - top);
            j.w = (uint32_t)((int16_t)be16(st + 10) - left);
            if (first) {
                out = stride * top + 2 * left;
                first = false;
            } else {
                out += stride * j.h;
            }
            j.out = out;
            j.area = s == 0 ? 0 : 1;
            copy.push_back(s > 0 && f[0] == 0);
            const uint32_t strip_end = pos + be24(st + 1);
            for (uint32_t c = pos + 12; c < strip_end; c += be24(f + c + 1)) {
                const uint8_t id = f[c];
                if (id == 0x20 || id == 0x21) j.a = f + c;
                if (id == 0x22 || id == 0x23) j.b = f + c;
                if (id >= 0x30 && id <= 0x32) {
                    j.vec = f + c;
                    j.kind = id;
                }
            }
            jobs.push_back(j);
            pos = strip_end;
        }
        // All codebooks first, strip by strip with the copy for the next strip between, then every
        // strip's picture.
        for (size_t s = 0; s < jobs.size(); ++s) {
            const strip_job &j = jobs[s];
            const uint32_t book_a = j.area * 2048, book_b = book_a + 1024;
            if (j.a) load(j.a, book_a);
            if (j.b) load(j.b, book_b);
            if (key_word & 0x80000000u) {
                if (j.a) key(book_a, key_word, tolerance);
                if (j.b) key(book_b, key_word, tolerance);
            }
            if (s + 1 < jobs.size() && copy[s + 1])
                for (uint32_t k = 0; k < 2048; ++k) store[2048 + k] = store[k];
        }
        for (const strip_job &j : jobs)
            if (j.vec) draw(pic, stride, j);
        return 0;
    }
};

}  // namespace film

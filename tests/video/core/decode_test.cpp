// The zfx2 register decode: register blocks to header and layer words.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "video/video_fixture.h"

namespace {

// Table-driven checks that register blocks decode to exact words of gfx_zfx2_params. A table row
// names a few register writes and the words they must produce. RegisterTable replays each row into
// a fresh snapshot, runs gfx_zfx2_decode and compares only the words the row lists. The other two
// tests cover what a register row cannot express: words that must be cleared whatever the block
// held before, and results that also depend on VRAM or on the snapshot's widening fields.
struct reg_write {
    uint32_t off, value;
};
// The index is absolute, so a layer word is written as L0 + n or L1 + n. Values are compared
// unsigned, which is why negative results appear in the table as casts such as (uint32_t)-8.
struct word_check {
    int word;  // index into prm
    uint32_t value;
};
// Words missing from want are not checked, so a new row should also list the neighbours that have
// to stay 0.
struct decode_case {
    const char *name;
    std::vector<reg_write> regs;
    std::vector<word_check> want;
};

// Layer blocks lie 64 words apart, so word 18 of layer 2 is GFX_LAYER_BASE + 146.
constexpr int L0 = GFX_LAYER_BASE, L1 = GFX_LAYER_BASE + 64, L2 = GFX_LAYER_BASE + 128,
              L3 = GFX_LAYER_BASE + 192;

// Values packed in the registers are worked out by hand in the rows. A scroll pair of 0x0123 and
// 0x8000 joins to 0x01238000, 16 bits of fraction below the whole part. Colour offsets are
// nine-bit signed numbers, so 0x01F8 is 504 - 512 = -8. At 320 columns window x counts half pixels
// and is halved, 0x51 = 81 giving 40, while at 704 columns 0x301 passes unchanged.
std::vector<decode_case> cases() {
    // Table addresses are register pairs counted in 16-bit words and doubled to bytes. For the
    // line scroll, 0x12F3 keeps only its low three bits, so 3 << 16 | 0xD800 = 0x3D800, and twice
    // that is 0x7B000. The line colour pair 0x8002 and 0x1235 gives 0x21235 * 2 = 0x4246A, with
    // the top bit of the first register moved to bit 31 of the result.
    return {
        {"display size and state", {{0x00, 0x8011}}, {{0, 352}, {1, 240}, {2, 1}}},
        {"display off, 320 x 224", {{0x00, 0x0000}}, {{0, 320}, {1, 224}, {2, 0}}},
        {"colour-RAM mode 0", {{0x0E, 0x0000}}, {{3, 0}}},
        {"colour-RAM mode 1", {{0x0E, 0x1000}}, {{3, 1}}},
        {"colour-RAM mode 2", {{0x0E, 0x2000}}, {{3, 2}}},
        {"colour-RAM mode 3", {{0x0E, 0x3000}}, {{3, 3}}},
        {"sprite control and offset",
         {{0xE0, 0x2325}, {0xE6, 0x0050}},
         {{4, 5}, {5, 1}, {6, 2 | 3 << 4}, {9, 5 * 256}}},
        {"colour counts of layers 0 and 1", {{0x28, 0x3040}}, {{L0 + 3, 4}, {L1 + 3, 3}}},
        {"colour counts 1 and 2", {{0x28, 0x1020}}, {{L0 + 3, 2}, {L1 + 3, 1}}},
        {"colour count 0, layers 2 and 3 at 256",
         {{0x28, 0x0000}, {0x2A, 0x0022}},
         {{L0 + 3, 0}, {L2 + 3, 1}, {L3 + 3, 1}}},
        {"cell layer: 2 x 2 characters, one-word names, 2 x 2 planes, map numbers",
         {{0x20, 0x0001},
          {0x28, 0x0001},
          {0x30, 0x8000},
          {0x3A, 0x0003},
          {0x3C, 0x0001},
          {0x40, 0x0504},
          {0x42, 0x0706}},
         // A page of 32 x 32 one-word names is 2 KiB; map (1 << 6 | 4) & ~3 = 68.
         {{L0 + 0, 1},
          {L0 + 1, 0},
          {L0 + 2, 2},
          {L0 + 4, 1},
          {L0 + 5, 0x8000},
          {L0 + 6, 2},
          {L0 + 7, 2},
          {L0 + 8, 68 * 2048},
          {L0 + 9, 68 * 2048},
          {L0 + 10, 68 * 2048},
          {L0 + 11, 68 * 2048}}},
        {"cell layer: 1 x 1 characters, two-word names, 1 x 1 planes",
         {{0x20, 0x0002}, {0x44, 0x0201}, {0x46, 0x0403}},
         {{L1 + 0, 1},
          {L1 + 2, 1},
          {L1 + 4, 2},
          {L1 + 6, 1},
          {L1 + 7, 1},
          {L1 + 8, 1 * 16384},
          {L1 + 9, 2 * 16384},
          {L1 + 10, 3 * 16384},
          {L1 + 11, 4 * 16384}}},
        {"bitmap layer 1024 x 512 at map offset 2",
         {{0x20, 0x0001}, {0x28, 0x003E}, {0x3C, 0x0002}, {0x2C, 0x0003}},
         {{L0 + 1, 1}, {L0 + 3, 3}, {L0 + 12, 0x40000}, {L0 + 13, 1024}, {L0 + 14, 512}, {L0 + 28, 3 * 256}}},
        {"priorities; priority 0 hides",
         {{0x20, 0x000F}, {0xF8, 0x0503}, {0xFA, 0x0007}},
         {{L0 + 19, 3}, {L1 + 19, 5}, {L2 + 19, 7}, {L3 + 19, 0}}},
        {"colour-RAM offsets per layer",
         {{0xE4, 0x4321}},
         {{L0 + 18, 256}, {L1 + 18, 512}, {L2 + 18, 768}, {L3 + 18, 1024}}},
        {"scroll and increments of layer 0, integer scroll of layer 3",
         {{0x70, 0x0123},
          {0x72, 0x8000},
          {0x74, 0x0010},
          {0x78, 0x0000},
          {0x7A, 0x8000},
          {0x94, 0x0007},
          {0x96, 0x0009}},
         {{L0 + 16, 0x01238000},
          {L0 + 17, 0x00100000},
          {L0 + 20, 0x8000},
          {L0 + 21, 0x10000},
          {L3 + 16, 0x70000},
          {L3 + 17, 0x90000}}},
        {"line scroll of layer 1",
         {{0x9A, 0x0E00}, {0xA4, 0x12F3}, {0xA6, 0xD800}},
         {{L1 + 22, 0x0E}, {L1 + 23, 0x7B000}, {L0 + 22, 0}}},
        {"colour calculation and offsets",
         {{0xEC, 0x0041},
          {0x108, 0x0A10},
          {0x110, 0x0061},
          {0x112, 0x0040},
          {0x114, 0x0010},
          {0x116, 0x01F8},
          {0x11A, 0x0100}},
         {{L0 + 24, 1},
          {L0 + 25, 16},
          {L1 + 25, 10},
          {L0 + 26, 1},
          {L0 + 27, 0},
          {7, 0x41},
          {8, 0x61 | 0x40 << 16},
          {10, 16},
          {11, (uint32_t)-8},
          {12, 0},
          {13, (uint32_t)-256}}},
        {"sprite priorities and ratios",
         {{0xF0, 0x0201}, {0xF6, 0x0700}, {0x100, 0x1F03}},
         {{20, 1}, {21, 2}, {27, 7}, {28, 3}, {29, 31}}},
        {"windows at 320 columns: x in half pixels, the line window of window 1, control bytes",
         {{0xC0, 0x0051},
          {0xC2, 0x0014},
          {0xC4, 0x009F},
          {0xC6, 0x003B},
          {0xC8, 0x0280},
          {0xCA, 0x01FF},
          {0xCC, 0x0000},
          {0xCE, 0x0010},
          {0xDC, 0x8003},
          {0xDE, 0xE001},
          {0xD0, 0x8A23},
          {0xD2, 0x7F00},
          {0xD4, 0x2A11},
          {0xD6, 0x0300}},
         {{39, 40 | 79 << 16},
          {40, 20 | 59 << 16},
          {41, 320 | 0 << 16},
          {42, 0x1FF | 16 << 16},
          {43, 0},
          {44, 0x80000000u | 0x7C000},
          {45, 1},
          {46, 0x2A | 0x03 << 8},
          {L0 + 56, 0x23},
          {L1 + 56, 0x8A},
          {L2 + 56, 0},
          {L3 + 56, 0x3F}}},
        {"windows at 704 columns: x in pixels",
         {{0x00, 0x0003}, {0xC0, 0x0301}, {0xC4, 0x03FF}, {0xD8, 0x8000}, {0xDA, 0x0100}},
         {{39, 0x301 | 0x3FFu << 16}, {43, 0x80000000u | 0x200}, {45, 0}}},
        {"vertical cell scroll of layer 0 alone",
         {{0x9A, 0x0001}, {0x9C, 0x0003}, {0x9E, 0xE000}},
         {{49, 0x7C000}, {L0 + 57, 1 | 0 << 8 | 4 << 16}, {L1 + 57, 0}, {L0 + 22, 1}}},
        {"vertical cell scroll of both layers: layer 1 second in each column",
         {{0x9A, 0x0101}},
         {{L0 + 57, 1 | 0 << 8 | 8 << 16}, {L1 + 57, 1 | 4 << 8 | 8 << 16}}},
        {"vertical cell scroll of layer 1 alone",
         {{0x9A, 0x0100}},
         {{L0 + 57, 0}, {L1 + 57, 1 | 0 << 8 | 4 << 16}}},
        {"sprite window, shadows, special functions",
         {{0xE0, 0x0012}, {0xE2, 0x0025}, {0xEA, 0x0024}, {0xEE, 0x00E1}, {0x24, 0x0006}, {0x26, 0xC003}},
         {{47, 1},
          {4, 2},
          {48, 0x25},
          {L0 + 61, 1},
          {L1 + 61, 0},
          {L2 + 61, 1},
          {L0 + 58, 0},
          {L1 + 58, 1},
          {L2 + 58, 2},
          {L3 + 58, 0},
          {L0 + 59, 1},
          {L1 + 59, 0},
          {L2 + 59, 2},
          {L3 + 59, 3},
          {L0 + 60, 0x03},
          {L1 + 60, 0xC0},
          {L2 + 60, 0xC0},
          {L3 + 60, 0x03}}},
        {"bitmap special bits of layers 0 and 1",
         {{0x28, 0x0202}, {0x2C, 0x1023}},
         {{L0 + 63, 2}, {L0 + 28, 3 * 256}, {L1 + 63, 1}}},
        {"special bits of a cell layer stay 0", {{0x2C, 0x3030}}, {{L0 + 63, 0}, {L1 + 63, 0}}},
        {"line colour screen and its ratios",
         {{0xA8, 0x8002}, {0xAA, 0x1235}, {0xE8, 0x0022}, {0x10E, 0x1A05}},
         {{50, 0x80000000u | 0x4246A}, {51, 0x22}, {L1 + 62, 1}, {L0 + 62, 0}, {52, 5}, {53, 26}}},
        {"one line colour", {{0xA8, 0x0000}, {0xAA, 0x0010}}, {{50, 0x20}}},
    };
}

}  // namespace

TEST(VideoDecode, RegisterTable) {
    for (const decode_case &c : cases()) {
        SCOPED_TRACE(c.name);
        // A new snapshot for each row keeps one row's registers out of the next, which the rows
        // expecting 0 depend on.
        vt::snap s;
        for (const reg_write &r : c.regs) s.reg(r.off, r.value);
        gfx_zfx2_params p;
        // With every byte preset to 0xEE, a word the decode fails to write reads 0xEEEEEEEE and
        // cannot pass for an expected 0.
        memset(&p, 0xEE, sizeof p);
        gfx_zfx2_decode(s.s, &p);
        // EXPECT rather than ASSERT lets one run report all wrong words of a row.
        for (const word_check &w : c.want) EXPECT_EQ(p.prm[w.word], w.value) << "word " << w.word;
    }
}

TEST(VideoDecode, HdWordsStartEachFrameClear) {
    // Every register set to all ones: none of the decode's own fields lands in words 30-55, and what an
    // HD pass wrote there in an earlier frame is gone.
    vt::snap s;
    // Registers are 16 bits wide, hence the step of 2.
    for (uint32_t off = 0; off < GFX_ZFX2_REGS_SIZE; off += 2) s.reg(off, 0xFFFF);
    gfx_zfx2_params p;
    // Each word gets a nonzero marker holding its own index, so a stale word in a failure message
    // tells where it came from: word 40 would read 0xC0DE0028.
    for (int i = 0; i < 320; i++) p.prm[i] = 0xC0DE0000u | (uint32_t)i;
    gfx_zfx2_decode(s.s, &p);
    for (int l = 0; l < 4; l++)
        for (int w = 30; w < 56; w++)
            EXPECT_EQ(p.prm[GFX_LAYER_BASE + 64 * l + w], 0u) << "layer " << l << " word " << w;
    // Layer 0 is on here, so the zeros above were found in a live layer and not in one the decode
    // passed over.
    EXPECT_EQ(p.prm[GFX_LAYER_BASE + 0], 1u);
}

// Two decodes into the same params: the second has to overwrite the widened values left by the
// first.
TEST(VideoDecode, BackColourAndWidenedColumns) {
    vt::snap s;
    // The two registers join to 0x3FFFE, a count of 16-bit words, and doubling it gives the byte
    // address noted below.
    s.reg(0xAC, 0x0003);
    s.reg(0xAE, 0xFFFE);                       // byte address 0x7FFFC
    vt::put16(s->zfx2_vram, 0x7FFFC, 0x7C1F);  // blue 31, red 31
    // The columns are added on both sides, so the width becomes 320 + 2 * 32 = 384. The 320 comes
    // from the display register, which this test leaves unwritten.
    s->wide_x = 32;
    s->scene_wide = 2;
    gfx_zfx2_params p;
    gfx_zfx2_decode(s.s, &p);
    // Five-bit channels move up by three bits: 31 << 3 is 0xF8, with red in the low byte, green 0
    // in the next and blue in the third.
    EXPECT_EQ(p.prm[16], 0x00F800F8u);
    EXPECT_EQ(p.prm[36], 32u);
    EXPECT_EQ(p.prm[37], 384u);
    // wide_x stays at 32 on purpose: a scene_wide of 0 alone must switch the widening off.
    s->scene_wide = 0;
    gfx_zfx2_decode(s.s, &p);
    EXPECT_EQ(p.prm[36], 0u);
    EXPECT_EQ(p.prm[37], 320u);
}

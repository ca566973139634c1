// The set-up of the variants' scenes: the display reset, the scene's picture file loaded whole to low
// work RAM, its colour banks copied into the colour table, a black back screen, its run-length pictures
// decoded into VRAM, the text font and one frame end; then the frame loop with the scene's script.
// A picture file starts with the offsets of its picture list and of its colour-bank list; each list
// holds the offsets of its entries, all counted from the file's first byte.
//
// While the set-up runs: R13 = the step's next list entry, R14 = the routine's argument.
#include "guest/ending/ending.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ZFX1_VRAM = 0x25C00000u;

struct scene_setup {
    uint32_t alternate;  // where R4 is kept, 0 = no argument
    bool registers;      // the character-control and priority registers of the sliding-picture scenes
    uint32_t file;
    uint32_t n_colours;
    uint32_t colours[3];
    uint32_t n_pictures;
    uint32_t pictures[7];
    uint32_t base;  // the routine's address: its return points are counted from it
    ending::scene_loop loop;
};

uint32_t entry_of(uint32_t list, uint32_t k) {
    return ending::PICTURE_FILE + rd32(ending::PICTURE_FILE + rd32(ending::PICTURE_FILE + list) + 4 * k);
}

enum setup_from { FROM_TOP, FROM_COLOURS, FROM_PICTURES, FROM_BACK_SCREEN };

void setup(sh2_ctx *c, const scene_setup &k, setup_from from, uint32_t index) {
    if (from != FROM_TOP) c->r[13] = index;
    if (from == FROM_COLOURS) goto colours;
    if (from == FROM_PICTURES) goto pictures;
    if (from == FROM_BACK_SCREEN) goto back_screen;
    push_saves(c, ending::SAVES_060610B4);
    c->r[14] = c->r[4];
    if (k.alternate) wr8(k.alternate, c->r[14]);
    GCALL(c, k0::F_06004270, k.base + 0x10u);
    c->r[4] = 2;
    GCALL(c, k0::F_060060E8, k.base + 0x18u);
    if (k.registers) {
        wr16(k0::ZFX2_SHADOW + 0x028, 0x1A1A);
        wr16(k0::ZFX2_SHADOW + 0x0F0, 0x0506);
        wr16(k0::ZFX2_SHADOW + 0x0F8, 0x0204);
    }
    GCALL(c, k0::F_0600938C, k.base + 0x30u);
    c->r[4] = k.file;
    c->r[5] = ending::PICTURE_FILE;
    GCALL(c, k0::F_06009124, k.base + 0x38u);
    c->r[13] = 0;
colours:
    while (c->r[13] < k.n_colours) {
        c->r[4] = k.colours[c->r[13]];
        c->r[5] = entry_of(4, c->r[13]);
        c->r[6] = 256;
        c->r[13] += 1;
        GCALL(c, k0::F_06009908, k.base + 0x40u + 8 * c->r[13]);
    }
back_screen:
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0x8000u;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, k.base + 0x60u);
    c->r[13] = 0;
pictures:
    while (c->r[13] < k.n_pictures) {
        c->r[4] = k.pictures[c->r[13]];
        c->r[5] = entry_of(0, c->r[13]);
        c->r[13] += 1;
        GCALL(c, k0::F_06009976, k.base + 0x60u + 6 * c->r[13]);
    }
    c->r[4] = k0::TEXT_FONT;
    GCALL(c, k0::F_0600A048, k.base + 0x90u);
    GCALL(c, k0::F_060043DC, k.base + 0x94u);
    ending_frame_loop(c, k.loop, ending::LOOP_START);
}

const scene_setup VARIANT0 = {0,
                              false,
                              ending::V0_FILE_NAME,
                              2,
                              {k0::COLOURS, k0::COLOURS + 512},
                              2,
                              {ending::LAYER0_VRAM, ending::LAYER1_VRAM},
                              0x06061840u,
                              {ending::V0_STATE, ending::V0_RESULT, ending::F_060619B0, 0x06061900u}};
const scene_setup VARIANT1 = {0,
                              false,
                              ending::V1_FILE_NAME,
                              3,
                              {k0::COLOURS, k0::COLOURS + 512, k0::COLOURS + 2560},
                              7,
                              {ending::LAYER0_VRAM, ending::LAYER1_VRAM, ZFX1_VRAM + 0x08000,
                               ZFX1_VRAM + 0x20000, ZFX1_VRAM + 0x30000, ZFX1_VRAM + 0x40000,
                               ZFX1_VRAM + 0x50000},
                              0x06061D3Cu,
                              {ending::V1_STATE, ending::V1_RESULT, ending::F_06061EF8, 0x06061E4Eu}};
const scene_setup VARIANT23 = {ending::V23_ALTERNATE,
                               true,
                               ending::V23_FILE_NAME,
                               2,
                               {k0::COLOURS, k0::COLOURS + 2560},
                               2,
                               {ending::LAYER0_VRAM, ZFX1_VRAM + 0x60000},
                               0x060624ECu,
                               {ending::V23_STATE, ending::V23_RESULT, ending::F_06062680, 0x060625EEu}};
const scene_setup VARIANT4 = {0,
                              true,
                              ending::V4_FILE_NAME,
                              2,
                              {k0::COLOURS, k0::COLOURS + 2560},
                              2,
                              {ending::LAYER0_VRAM, ZFX1_VRAM + 0x60000},
                              0x06062A84u,
                              {ending::V4_STATE, ending::V4_RESULT, ending::F_06062C14, 0x06062B6Cu}};
const scene_setup VARIANT56 = {ending::V56_ALTERNATE,
                               false,
                               ending::V56_FILE_NAME,
                               3,
                               {k0::COLOURS, k0::COLOURS + 512, k0::COLOURS + 2560},
                               3,
                               {ending::LAYER0_VRAM, ending::LAYER1_VRAM, ZFX1_VRAM + 0x60000},
                               0x06062F98u,
                               {ending::V56_STATE, ending::V56_RESULT, ending::F_06063124, 0x060630A0u}};

}  // namespace

SH2_ENTRY void ending_06061840(sh2_ctx *c) {
    setup(c, VARIANT0, FROM_TOP, 0);
}
SH2_ENTRY void ending_06061D3C(sh2_ctx *c) {
    setup(c, VARIANT1, FROM_TOP, 0);
}
// 06061EA6: variant 1's loop from the test of the script step's result (R0) on.
SH2_ENTRY void ending_06061EA6(sh2_ctx *c) {
    ending_frame_loop(c, VARIANT1.loop, ending::LOOP_RESULT);
}
SH2_ENTRY void ending_060624EC(sh2_ctx *c) {
    setup(c, VARIANT23, FROM_TOP, 0);
}
// 06062568: variants 2 and 3 before the second picture decode.
SH2_ENTRY void ending_06062568(sh2_ctx *c) {
    setup(c, VARIANT23, FROM_PICTURES, 1);
}
// 06062588: the loop's start; 0606261A: the START test.
SH2_ENTRY void ending_06062588(sh2_ctx *c) {
    ending_frame_loop(c, VARIANT23.loop, ending::LOOP_START);
}
SH2_ENTRY void ending_0606261A(sh2_ctx *c) {
    ending_frame_loop(c, VARIANT23.loop, ending::LOOP_START_TEST);
}
SH2_ENTRY void ending_06062A84(sh2_ctx *c) {
    setup(c, VARIANT4, FROM_TOP, 0);
}
// 06062AE8: variant 4 after the second colour copy; 06062BC4: its loop from the result test on.
SH2_ENTRY void ending_06062AE8(sh2_ctx *c) {
    setup(c, VARIANT4, FROM_BACK_SCREEN, 2);
}
SH2_ENTRY void ending_06062BC4(sh2_ctx *c) {
    ending_frame_loop(c, VARIANT4.loop, ending::LOOP_RESULT);
}
SH2_ENTRY void ending_06062F98(sh2_ctx *c) {
    setup(c, VARIANT56, FROM_TOP, 0);
}

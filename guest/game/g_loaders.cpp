// Stage graphics loaders: the sprite-character set of a stage, its background container (image parts
// to zfx2 VRAM, palettes to the colour tables) and the stage's screen data file at 0x060F0000.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t C = game::CONTAINER;
uint32_t entry(uint32_t e) {
    return C + rd32(C + 4 * e);
}
uint32_t layer2_base(uint32_t dest) {
    return dest >= game::LAYER1_VRAM ? 768 : 256;
}

// The end of every container loader: the frame gone, the screen data file straight through the kernel.
#define SCREEN_DATA(c, name_at, words)                                                                       \
    do {                                                                                                     \
        (c)->r[4] = rd32((c)->r[15] + (name_at));                                                            \
        (c)->r[5] = game::SCREEN_DATA;                                                                       \
        (c)->r[15] += 4 * (words);                                                                           \
        pop_saves((c), game::SAVES_06060A58);                                                                \
        GJUMP((c), k0::F_06009124);                                                                          \
    } while (0)

enum { THREE_LAYERS, PALETTES, TWO_PARTS };
constexpr int AFTER_LOAD = 5;  // 06060A78: the three-layer body after its container load

void container(sh2_ctx *c, int layout, int from) {
    if (from == AFTER_LOAD) goto parts;
    push_saves(c, game::SAVES_06060A58, from);
    if (layout == TWO_PARTS) {
        c->r[15] -= 12;
        wr32(c->r[15] + 8, c->r[5]);
        wr32(c->r[15] + 0, c->r[6]);
        wr32(c->r[15] + 4, c->r[7]);
    } else {
        c->r[15] -= 8;
        wr32(c->r[15] + 4, c->r[5]);
        wr32(c->r[15] + 0, c->r[6]);
    }
    c->r[13] = c->r[14] = C;
    c->r[5] = C;
    GCALL(c, k0::F_06009124,
          layout == THREE_LAYERS ? 0x06060A78u
          : layout == PALETTES   ? 0x06060B36u
                                 : 0x06060B98u);
    if (layout == PALETTES) {
        GCALL_ARGS(c, game::F_06063B00, 0x06060B44u, entry(0), 0, 255);
        GCALL_ARGS(c, game::F_06063B00, 0x06060B50u, entry(1), 512, 255);
        GCALL_ARGS(c, game::F_06063B00, 0x06060B64u, entry(2), layer2_base(rd32(c->r[15])), 255);
        SCREEN_DATA(c, 4, 2);
    }
    if (layout == TWO_PARTS) {
        GCALL_ARGS(c, game::F_06060A2C, 0x06060BA4u, game::LAYER0_VRAM, C, 1, 0);
        GCALL_ARGS(c, game::F_06060A2C, 0x06060BB2u, game::LAYER0_VRAM + 256 * rd32(c->r[15] + 0), C, 3, 2);
        GCALL_ARGS(c, game::F_06060A2C, 0x06060BBEu, game::LAYER1_VRAM, C, 6, 5);
        GCALL_ARGS(c, game::F_06060A2C, 0x06060BCAu, rd32(c->r[15] + 32), C, 11, 10);
        GCALL_ARGS(c, game::F_06060A2C, 0x06060BD8u, game::LAYER1_VRAM + 256 * rd32(c->r[15] + 4), C, 8, 7);
        GCALL_ARGS(c, game::F_06060A2C, 0x06060BE4u, rd32(c->r[15] + 36), C, 13, 12);
        GCALL_ARGS(c, game::F_06063B00, 0x06060BF2u, entry(4), 0, 255);
        GCALL_ARGS(c, game::F_06063B00, 0x06060BFEu, entry(9), 512, 255);
        GCALL_ARGS(c, game::F_06063B00, 0x06060C12u, entry(14), layer2_base(rd32(c->r[15] + 32)), 255);
        SCREEN_DATA(c, 8, 3);
    }
parts:
    GCALL_ARGS(c, game::F_06060A2C, 0x06060A84u, game::LAYER0_VRAM, C, 1, 0);
    GCALL_ARGS(c, game::F_06060A2C, 0x06060A90u, game::LAYER1_VRAM, C, 4, 3);
    GCALL_ARGS(c, game::F_06060A2C, 0x06060A9Cu, rd32(c->r[15]), C, 7, 6);
    GCALL_ARGS(c, game::F_06063B00, 0x06060AAAu, entry(2), 0, 255);
    GCALL_ARGS(c, game::F_06063B00, 0x06060AB6u, entry(5), 512, 255);
    GCALL_ARGS(c, game::F_06063B00, 0x06060ACAu, entry(8), layer2_base(rd32(c->r[15])), 255);
    SCREEN_DATA(c, 4, 2);
}

}  // namespace

// 06060A58..06060A60: the three-layer container R4 (layer 2 to R6), then the screen data file R5; a
// push chain (R14, R13, R12, R11, then PR in the body). R0 = the screen data file's bytes read.
SH2_ENTRY void game_06060A58(sh2_ctx *c) {
    container(c, THREE_LAYERS, 0);
}
SH2_ENTRY void game_06060A5A(sh2_ctx *c) {
    container(c, THREE_LAYERS, 1);
}
SH2_ENTRY void game_06060A5C(sh2_ctx *c) {
    container(c, THREE_LAYERS, 2);
}
SH2_ENTRY void game_06060A5E(sh2_ctx *c) {
    container(c, THREE_LAYERS, 3);
}
SH2_ENTRY void game_06060A60(sh2_ctx *c) {
    container(c, THREE_LAYERS, 4);
}
// 06060A78: the three-layer body after its load (R13 = R14 = the container, the frame in place).
SH2_ENTRY void game_06060A78(sh2_ctx *c) {
    container(c, THREE_LAYERS, AFTER_LOAD);
}
// 06060B1C..06060B24: the palette container R4 (R6 selects layer 2's colours), then the screen data.
SH2_ENTRY void game_06060B1C(sh2_ctx *c) {
    container(c, PALETTES, 0);
}
SH2_ENTRY void game_06060B1E(sh2_ctx *c) {
    container(c, PALETTES, 1);
}
SH2_ENTRY void game_06060B20(sh2_ctx *c) {
    container(c, PALETTES, 2);
}
SH2_ENTRY void game_06060B22(sh2_ctx *c) {
    container(c, PALETTES, 3);
}
SH2_ENTRY void game_06060B24(sh2_ctx *c) {
    container(c, PALETTES, 4);
}
// 06060B7A..06060B82: the two-part container R4 (parts B of layers 0 and 1 at R6 and R7 x 256 bytes
// in, layer 2's parts at the caller's two stack words), then the screen data file R5.
SH2_ENTRY void game_06060B7A(sh2_ctx *c) {
    container(c, TWO_PARTS, 0);
}
SH2_ENTRY void game_06060B7C(sh2_ctx *c) {
    container(c, TWO_PARTS, 1);
}
SH2_ENTRY void game_06060B7E(sh2_ctx *c) {
    container(c, TWO_PARTS, 2);
}
SH2_ENTRY void game_06060B80(sh2_ctx *c) {
    container(c, TWO_PARTS, 3);
}
SH2_ENTRY void game_06060B82(sh2_ctx *c) {
    container(c, TWO_PARTS, 4);
}

// 060609EE / 060609F0: the sprite-character set: file R4 ending at zfx1 VRAM 0x25C48000, pattern table
// R5, 256-colour palette R6 at colour entry 0x700.
static void charset(sh2_ctx *c, int from) {
    push_saves(c, game::SAVES_060609EE, from);
    c->r[15] -= 12;
    wr32(c->r[15] + 0, c->r[4]);
    wr32(c->r[15] + 8, c->r[5]);
    wr32(c->r[15] + 4, c->r[6]);
    GCALL(c, k0::F_060090D2, 0x06060A00u);
    c->r[14] = game::SPRITES_VRAM - c->r[0];
    wr32(game::CHARSET_VRAM, c->r[14]);
    c->r[4] = rd32(c->r[15] + 0);
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06009124, 0x06060A12u);
    wr32(game::CHARSET_TABLE, rd32(c->r[15] + 8));
    wr32(game::CHARSET_PALETTE, rd32(c->r[15] + 4));
    c->r[4] = rd32(c->r[15] + 4);
    c->r[5] = 0x700;
    c->r[6] = 0xFF;
    c->r[15] += 12;
    pop_saves(c, game::SAVES_060609EE);
    GJUMP(c, game::F_06063B00);
}
SH2_ENTRY void game_060609EE(sh2_ctx *c) {
    charset(c, 0);
}
SH2_ENTRY void game_060609F0(sh2_ctx *c) {
    charset(c, 1);
}

// 060609BC: the file system set up, then file R4 loaded to R5 when the disc has directory records.
SH2_ENTRY void game_060609BC(sh2_ctx *c) {
    push_saves(c, game::SAVES_060609BC);
    c->r[15] -= 8;
    wr32(c->r[15] + 0, c->r[4]);
    wr32(c->r[15] + 4, c->r[5]);
    GCALL(c, k0::F_060090A8, 0x060609C8u);
    if ((int32_t)c->r[0] > 2) {
        c->r[4] = rd32(c->r[15] + 0);
        c->r[5] = rd32(c->r[15] + 4);
        GCALL(c, k0::F_06009124, 0x060609D6u);
    }
    c->r[15] += 8;
    pop_saves(c, game::SAVES_060609BC);
    RTS(c);
}

// Start-up files, the resource directory and the numbered file loads. A resource file begins with up
// to twelve offsets of its parts; registering it writes each group of four as absolute addresses into
// one directory entry. Load results are never tested: the loaders return the destination plus them.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t dir(uint32_t k) {
    return game::RES_DIR + 16 * k;
}

// The numbered resource loads: name table entry `index`, to R4, registered by the kind's slots.
void load_kind(sh2_ctx *c, uint32_t name, uint32_t kind) {
    push_saves(c, game::SAVES_06060DA8);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    wr32(c->r[15] + 4, kind);
    c->r[4] = rd32(name);
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06009124, 0x06060E16u);
    wr32(c->r[15], c->r[0]);
    c->r[1] = game::KINDS + 14 * rd32(c->r[15] + 4);
    c->r[4] = c->r[14];
    c->r[5] = rds16(c->r[1] + 2);
    c->r[6] = rds16(c->r[1] + 6);
    c->r[7] = rds16(c->r[1] + 10);
    GCALL(c, game::F_06060CFE, 0x06060E3Au);
    c->r[0] = c->r[14] + rd32(c->r[15]);
    c->r[15] += 8;
    pop_saves(c, game::SAVES_06060DA8);
    RTS(c);
}

}  // namespace

// 06060C58: the four start-up files: the message data (its glyph patterns copied to VRAM), the
// directory file behind it (directory entries 86 and 87), the common sprite patterns and the continue
// overlay's patterns. R0 = the last load's result.
SH2_ENTRY void game_06060C58(sh2_ctx *c) {
    push_saves(c, game::SAVES_06060C58);
    c->r[15] -= 4;
    c->r[4] = game::STARTUP_NAMES;
    c->r[5] = game::STARTUP_MESSAGES;
    GCALL(c, k0::F_06009124, 0x06060C66u);
    wr32(c->r[15], c->r[0]);
    c->r[4] = game::GLYPHS_VRAM;
    c->r[5] = rd32(game::STARTUP_MESSAGES + 8);
    c->r[6] = 768;
    GCALL(c, k0::F_06009908, 0x06060C74u);
    c->r[14] = game::STARTUP_MESSAGES + rd32(c->r[15]);
    c->r[4] = game::STARTUP_DIR_NAME;
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06009124, 0x06060C80u);
    c->r[13] = game::DIR_86;
    for (uint32_t i = 0; i < 3; ++i) {
        wr32(c->r[13] + 4 * i, c->r[14] + rd32(c->r[14] + 8 * i));
        wr32(c->r[13] + 16 + 4 * i, c->r[14] + rd32(c->r[14] + 8 * i + 4));
    }
    wr32(c->r[13] + 12, c->r[14] + rd32(c->r[14] + 24));
    wr32(c->r[13] + 28, c->r[14] + rd32(c->r[14] + 24));
    c->r[4] = game::STARTUP_SPRITES_NAME;
    c->r[5] = game::SPRITES_VRAM;
    GCALL(c, k0::F_06009124, 0x06060CBEu);
    c->r[4] = game::STARTUP_CONTINUE_NAME;
    c->r[5] = game::CONTINUE_VRAM;
    GCALL(c, k0::F_06009124, 0x06060CC8u);
    c->r[15] += 4;
    pop_saves(c, game::SAVES_06060C58);
    RTS(c);
}

// 06060CDC: loads the overlay of stage R5 to R4; R0 = R4 + the bytes read.
SH2_ENTRY void game_06060CDC(sh2_ctx *c) {
    push_saves(c, game::SAVES_06060CDC);
    c->r[14] = c->r[4];
    c->r[5] = rd32(game::STAGE_NAMES + 4 * c->r[5]);
    c->r[4] = c->r[5];
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06009124, 0x06060CF0u);
    c->r[0] += c->r[14];
    pop_saves(c, game::SAVES_06060CDC);
    RTS(c);
}

// 06060CFE: registers the file R4 in the directory: group 1 in slot R5, group 2 in slot R6 and group 3
// in slot R7 when they are not 0. R0 = slot R5's entry, R1 = the directory.
SH2_ENTRY void game_06060CFE(sh2_ctx *c) {
    c->r[1] = game::RES_DIR;
    const uint32_t slots[3] = {c->r[5], c->r[6], c->r[7]};
    for (uint32_t g = 0; g < 3; ++g) {
        if (g && slots[g] == 0) continue;
        uint32_t d = dir(slots[g]);
        for (uint32_t i = 0; i < 4; ++i) wr32(d + 4 * i, c->r[4] + rd32(c->r[4] + 16 * g + 4 * i));
    }
    c->r[0] = dir(c->r[5]);
    RTS(c);
}

// 06060DA8: loads variant R5 (0 or 1) of actor kind R6's resource to R4 and registers it; R0 = the end.
SH2_ENTRY void game_06060DA8(sh2_ctx *c) {
    load_kind(c, game::VARIANT_NAMES + 4 * (c->r[5] + 2 * c->r[6]), c->r[6]);
}

// 06060DFE: loads actor kind R5's resource to R4 and registers it; R0 = R4 + the bytes read.
SH2_ENTRY void game_06060DFE(sh2_ctx *c) {
    load_kind(c, game::KIND_NAMES + 4 * c->r[5], c->r[5]);
}

// The frame three of the options module's screens share (the profile screen, the archive menu and the
// catalogue): display set-up B, zfx2 mode 3 with only the first background layer, an empty task
// table, a black back screen and one frame; then, until the screen's step reports its end, the button
// combination (display off, result -1, one more pass), the step, the tasks, the colour table and the
// frame end; last display set-up A and R0 = the result word, sign-extended. Each screen adds its own
// work at the start (the profile screen's player), after the back screen (the catalogue's file) or
// before the exit (the profile screen's key map). R13 = the stop flag.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace opt;

enum screen_kind { PROFILE, ARCHIVE, CATALOGUE };

struct screen_frame {
    screen_kind kind;
    uint32_t step, state, result;
    const sh2_saves &saves;
    uint32_t ret;  // the routine's first return point; the others follow it
};

const screen_frame PROFILE_FRAME{PROFILE,        F_06062F58,     PROFILE_STATE,
                                 PROFILE_RESULT, SAVES_06062EB4, 0x06062EC8u};
const screen_frame ARCHIVE_FRAME{ARCHIVE,        F_060645D2,     ARCHIVE_STATE,
                                 ARCHIVE_RESULT, SAVES_0606453A, 0x06064546u};
const screen_frame CATALOGUE_FRAME{CATALOGUE,        F_06064BC0,     CATALOGUE_STATE,
                                   CATALOGUE_RESULT, SAVES_06064A7C, 0x06064A88u};

// The catalogue file loaded whole to low work RAM, its three sections found from its first longwords,
// its pattern data copied to zfx1 VRAM.
#define LOAD_CATALOGUE(c, ret)                                                                               \
    do {                                                                                                     \
        wr32(CATALOGUE_BASE, LOAD_BUFFER);                                                                   \
        (c)->r[4] = CATALOGUE_FILE;                                                                          \
        (c)->r[5] = LOAD_BUFFER;                                                                             \
        GCALL((c), k0::F_06009124, (ret));                                                                   \
        {                                                                                                    \
            const uint32_t base_ = rd32(CATALOGUE_BASE);                                                     \
            wr32(CATALOGUE_PATTERN_TABLE, base_ + rd32(base_));                                              \
            wr32(CATALOGUE_PATTERNS, base_ + rd32(base_ + 4));                                               \
            wr32(CATALOGUE_COLOURS, base_ + rd32(base_ + 8));                                                \
            wr32(CATALOGUE_PATTERN_VRAM, PATTERN_VRAM);                                                      \
        }                                                                                                    \
        (c)->r[4] = PATTERN_VRAM;                                                                            \
        (c)->r[5] = rd32(CATALOGUE_PATTERNS);                                                                \
        (c)->r[6] = 5792;                                                                                    \
        GCALL((c), k0::F_060098F4, (ret) + 8);                                                               \
    } while (0)

void screen_body(sh2_ctx *c, const screen_frame &d) {
    const uint32_t r = d.ret;
    push_saves(c, d.saves);
    if (d.kind == PROFILE) wr16(PROFILE_PLAYER, sx8(c->r[4] & 0xFFu));
    GCALL(c, k0::F_06004270, r);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, r + 0x08);
    wr16(k0::LAYER_ENABLE, 1);
    GCALL(c, k0::F_0600938C, r + 0x16);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, r + 0x22);
    if (d.kind == CATALOGUE) LOAD_CATALOGUE(c, r + 0x32);
    GCALL(c, k0::F_060043DC, r + 0x6E);
    wr16(d.state, 0);
    wr16(d.result, 0);
    c->r[13] = 0;
    while (c->r[13] == 0) {
        GCALL(c, k0::F_06007FF4, r + 0x80);
        if (c->r[0] != 0) {
            GCALL(c, k0::F_06006276, r + 0x8A);
            wr16(d.result, 0xFFFF);
            c->r[13] = 1;
        }
        GCALL(c, d.step, r + 0x98);
        // The profile screen tests the low 16 bits of its step's result, the others all of it.
        if ((d.kind == PROFILE ? c->r[0] & 0xFFFFu : c->r[0]) != 0) break;
        GCALL(c, k0::F_0600D730, r + 0xA2);
        c->r[4] = k0::COLOURS;
        GCALL(c, k0::F_060071D4, r + 0xAC);
        GCALL(c, k0::F_060043DC, r + 0xB2);
    }
    if (d.kind == PROFILE) {
        c->r[4] = rds16(PROFILE_PLAYER);
        GCALL(c, k0::F_060081E0, r + 0xBC);
    }
    GCALL(c, k0::F_0600413A, r + 0xC4);
    c->r[0] = rds16(d.result);
    pop_saves(c, d.saves);
    RTS(c);
}

}  // namespace

// The profile screen: R4's low byte, sign-extended, is the player; the player's key map is loaded
// from the chosen profile before it returns.
SH2_ENTRY void option_06062EB4(sh2_ctx *c) {
    screen_body(c, PROFILE_FRAME);
}
// The archive menu screen: R0 = its result.
SH2_ENTRY void option_0606453A(sh2_ctx *c) {
    screen_body(c, ARCHIVE_FRAME);
}
// The catalogue screen: the catalogue file and its pattern data first; R0 = 1 an entry was chosen,
// 0 back, -1 after the button combination.
SH2_ENTRY void option_06064A7C(sh2_ctx *c) {
    screen_body(c, CATALOGUE_FRAME);
}

#undef LOAD_CATALOGUE

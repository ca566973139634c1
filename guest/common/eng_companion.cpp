// The companion display task of an actor, held by GAME.BIN and VS.BIN at their own addresses: two
// kernel object records in a run of two task records (0x240..0x25F), pointing back at the actor.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 06061408 (canonical): the companion task of actor R4; the actor's companion number +286 and its
// table entry are written even when no record was free. R0 = the task, or 0.
SH2_BODY(eng_06061408, vs::F_06061408)
void eng_06061408(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06061408);
    c->r[14] = c->r[4];
    c->r[4] = 172;
    GCALL(c, k0::F_060094F4, img(m, 0x06061414u));
    c->r[6] = c->r[0];
    c->r[4] = 0x240;
    c->r[5] = 0x260;
    c->r[7] = img(m, vs::F_06064784);
    GCALL(c, k0::F_06009478, img(m, 0x06061424u));
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        c->r[4] = c->r[13] + 8;
        GCALL(c, k0::F_06005C04, img(m, 0x06061432u));
        c->r[4] = c->r[13] + 68;
        GCALL(c, k0::F_06005CB2, img(m, 0x0606143Au));
        const uint32_t p = c->r[13];
        wr16(p + 70, 1);
        wr16(p + 10, 1);
        wr16(p + 96, 495);
        wr16(p + 36, 495);
        wr16(p + 92, 1);
        wr16(p + 88, 0);
        wr16(p + 74, 0);
        wr16(p + 94, 264);
        wr16(p + 102, 0);
        wr32(p + 148, 0x00A00000u);
        wr32(p + 140, 0);
        wr16(p + 132, 0);
        wr16(p + 136, 0);
        wr16(p + 134, 0);
        wr32(p + 152, 0);
        wr16(p + 130, 0);
        wr32(p + 164, 0);
        wr16(p + 128, 1);
        if (rd8(k0::STORY_PANELS) == 0) {
            wr16(p + 128, rd16(p + 128) | 2);
            if (rd8(k0::OPT_PANEL_LAYOUT) != 0) wr16(p + 130, 16);
        }
        wr32(p + 168, c->r[14]);
    }
    wr8(c->r[14] + act::PANEL, rd8(c->r[14] + act::SLOT) + 1);
    wr32(k0::STORY_PANEL_TABLE + 4 * rd8(c->r[14] + act::SLOT), c->r[13]);
    c->r[0] = c->r[13];
    pop_saves(c, vs::SAVES_06061408);
    RTS(c);
}

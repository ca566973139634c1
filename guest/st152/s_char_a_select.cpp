// Character A's per-frame action selection: while no reaction is pending, now and then one of three idle
// actions during a walk or a dash, else the check routines its check flags select (the movement
// selector, the rush command, the ground attacks, the air attacks). Its reaction step is ST032.BIN's
// third kind's, held 0x886C lower (guest/common/stage_held_kind_c_steps.cpp).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/st152.h"
#include "runtime/sh2_unit.h"

// 06099CB4: the action selection, R4 = the actor. The idle draw is one in 512 (the random number's low
// nine bits), the action then one in three from a second number; the movement selector's result is not
// read, the rush command's and the ground attacks' end the selection when their low byte is non-zero.
SH2_ENTRY void st152_06099CB4(sh2_ctx *c) {
    push_saves(c, st152::SAVES_06099CB4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if ((rd8(c->r[14] + act::ACTION) == 22 || rd8(c->r[14] + act::ACTION) == 23) &&
        rd8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x06099CDEu);
        if ((c->r[0] & 0x1FFu) == 0) {
            GRANDOM_MOD(c, 3, 0x06099CE8u, 0x06099CF0u);
            c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = c->r[14];
            if (c->r[13] == 0) {
                GCALL(c, st152::F_0609958A, 0x06099CFEu);
            } else if (c->r[13] == 1) {
                GCALL(c, st152::F_060995BC, 0x06099D0Au);
            } else if (c->r[13] == 2) {
                pop_saves(c, st152::SAVES_06099CB4);
                GJUMP(c, st152::F_060995E8);
            }
            goto leave;
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st152::F_060998C4, 0x06099D2Au, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st152::F_06099C4E, 0x06099D3Au, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st152::F_06099A50, 0x06099D50u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st152::F_06099BDC, 0x06099D66u, c->r[14]);
leave:
    pop_saves(c, st152::SAVES_06099CB4);
    RTS(c);
}

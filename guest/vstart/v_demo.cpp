// The attract demo's match set-up: four slots with random characters (an unavailable pick replaced by
// the next available one in list order after the last replacement), one letter each and the
// characters' per-id bytes, without any screen.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

// 06060844: no arguments, no result. R8 = the slot, R9 = the anchor id, R10 = the id, R11 = the cell
// of the walk, R12 = its steps.
SH2_ENTRY void vstart_06060844(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06060844);
    c->r[9] = 0;
    c->r[8] = 0;
slot:
    wr16(k0::MATCH_PALETTE + 2 * c->r[8], c->r[8] << 4);
    wr8(k0::MATCH_LETTER + c->r[8], c->r[8] + 1);
    GRANDOM_MOD(c, 45, 0x0606086Au, 0x06060872u);
    c->r[10] = rds16(k0::SOUND_SET_INDEX + 2 * c->r[0]);
    if (rd8(k0::FREE_SELECT) == 0 && rds8(k0::AVAILABLE + c->r[10]) == 0) {
        // The walk starts after the anchor's cell; when no cell holds an available id the random
        // pick stays after one round.
        c->r[11] = rds16(k0::ENTRY_INVERSE + 2 * c->r[9]) + 1;
        for (c->r[12] = 0; c->r[12] < 45; ++c->r[12]) {
            if (c->r[11] == 45) c->r[11] = 0;
            c->r[0] = rds16(k0::SOUND_SET_INDEX + 2 * c->r[11]);
            if (rds8(k0::AVAILABLE + c->r[0]) != 0) {
                c->r[10] = c->r[0];
                c->r[9] = c->r[0];
                break;
            }
            c->r[11] = rds16(k0::ENTRY_INVERSE + 2 * c->r[0]) + 1;
        }
    }
    wr8(k0::MATCH_ID + c->r[8], c->r[10]);
    wr8(k0::MATCH_CPU + c->r[8], rd8(vst::ID_CPU_BYTE + c->r[10]));
    c->r[8] += 1;
    if ((int32_t)c->r[8] < 4) goto slot;
    pop_saves(c, vst::SAVES_06060844);
    RTS(c);
}

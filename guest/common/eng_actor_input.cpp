// Controller input of a player's actor: the pad read with its input buffer, and the five standard
// command recognisers stepped once per frame.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

struct command_slot {
    uint32_t table;  // canonical address of the slot's command table
    uint8_t slot;
    uint32_t ret;  // canonical return address of its call
};
const command_slot STANDARD[] = {
    {vs::COMMANDS_1, 1, 0x0606DF74u}, {vs::COMMANDS_2, 2, 0x0606DF7Cu}, {vs::COMMANDS_3, 3, 0x0606DF84u},
    {vs::COMMANDS_4, 4, 0x0606DF8Cu}, {vs::COMMANDS_6, 6, 0x0606DF94u},
};

}  // namespace

// 0606DF66 (canonical): the recogniser of slots 1, 2, 3, 4 and 6 on actor R4, in that order, each
// against its command table. R13 holds the recogniser's address.
SH2_BODY(eng_0606DF66, vs::F_0606DF66)
void eng_0606DF66(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0606DF66);
    c->r[14] = c->r[4];
    c->r[13] = img(m, vs::F_06069058);
    for (int k = 0; k < 5; ++k) {
        c->r[4] = c->r[14];
        c->r[5] = img(m, STANDARD[k].table);
        c->r[6] = STANDARD[k].slot;
        GCALL(c, c->r[13], img(m, STANDARD[k].ret));
    }
    pop_saves(c, vs::SAVES_0606DF66);
    RTS(c);
}

// 0606DF9E (canonical): pad read of actor R4. The kernel copies the pad record of the pad number +264
// (sign-extended) to +416..+423, its destination passed as a stack word; then the input delay t = +240:
// 0 clears the latches +426, +428, +430; above 1 counts it down and latches non-zero new presses
// (+420 into +428, +422 into +430); 1 ends it and hands the latches over as this frame's words;
// negative does nothing more.
SH2_BODY(eng_0606DF9E, vs::F_0606DF9E)
void eng_0606DF9E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0606DF9E);
    c->r[14] = c->r[4];
    c->r[0] = 264;
    c->r[4] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[2] = c->r[14] + act::PAD_RECORD;
    push(c, c->r[2]);
    GCALL(c, k0::F_06007D22, img(m, 0x0606DFB4u));
    c->r[15] += 4;
    c->r[0] = 240;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    if (c->r[3] == 0) {
        c->r[2] = 0;
        wr16(c->r[14] + act::EVENT, c->r[2]);
        wr16(c->r[14] + act::LATCH_PRESSED, c->r[2]);
        wr16(c->r[14] + act::LATCH_CHANGED, c->r[2]);
    } else if ((int32_t)c->r[3] > 1) {
        wr16(c->r[14] + c->r[0], c->r[3] - 1);
        c->r[2] = rd16(c->r[14] + act::PRESSED);
        if (c->r[2] != 0) wr16(c->r[14] + act::LATCH_PRESSED, c->r[2]);
        c->r[2] = rd16(c->r[14] + act::CHANGED);
        if (c->r[2] != 0) wr16(c->r[14] + act::LATCH_CHANGED, c->r[2]);
    } else if (c->r[3] == 1) {
        c->r[2] = 0;
        wr16(c->r[14] + c->r[0], c->r[2]);
        wr16(c->r[14] + act::PRESSED, rd16(c->r[14] + act::LATCH_PRESSED));
        wr16(c->r[14] + act::CHANGED, rd16(c->r[14] + act::LATCH_CHANGED));
    }
    pop_saves(c, vs::SAVES_0606DF9E);
    RTS(c);
}

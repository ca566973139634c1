// The stage's per-frame routine (the stage end once the wave counter has reached 3 and slots 8 to 31 are
// empty) and the per-slot request step (a turn toward a stored X when standing, or a forced action 3).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060994FE: the per-frame routine's epilogue pops PR and returns; 06099594: the per-slot step's pops
// R12 to R14 and returns.
SH2_SAME(0x060994FE, vs_060A0AE0)
SH2_SAME(0x06099594, demo_0606285C)

namespace {

constexpr uint32_t END_STATE = 10;  // s8 of the system task's record: the stage-end state

// The per-frame routine from its counter test (R1 = 3, R3 = the counter), PR and the record pushed.
void stage_end_test(sh2_ctx *c) {
    if ((int32_t)c->r[3] >= (int32_t)c->r[1]) {
        c->r[4] = 8;
        c->r[5] = 31;
        GCALL(c, game::F_0606352A, 0x060994D0u);
        if (c->r[0] == 0) {
            c->r[2] = 0xFFFFFFFFu;
            if (rds8(k0::DIFFICULTY) != 0) {
                c->r[4] = k0::AVAILABLE;
                c->r[5] = 1;
                wr8(c->r[4] + 26, c->r[5]);
                wr8(c->r[4] + 23, c->r[5]);
                wr8(c->r[4] + 21, c->r[5]);
                c->r[4] += 44;
                wr8(c->r[4], c->r[5]);
            }
            c->r[0] = 2;
            c->r[3] = k0::STORY_END;
            wr8(c->r[3], c->r[2]);
            c->r[1] = rd32(c->r[15]);
            wr8(c->r[1] + END_STATE, c->r[0]);
        }
    }
    c->r[15] += 4;
    vs_060A0AE0(c);
}

}  // namespace

// 060994AC: the per-frame routine, R4 = GAME.BIN's system task record: PR and the record pushed; once
// its stage-end state is 0, the counter test.
SH2_ENTRY void st251_060994AC(sh2_ctx *c) {
    push(c, c->pr);
    push(c, c->r[4]);
    if (rds8(c->r[4] + END_STATE) != 0) {
        c->r[15] += 4;
        vs_060A0AE0(c);
        return;
    }
    c->r[1] = 3;
    c->r[2] = k0::STORY_WAVES;
    c->r[3] = rds8(c->r[2]);
    stage_end_test(c);
}
// 060994C4: the counter test (R1 = 3, R3 = the counter), PR and the record pushed.
SH2_ENTRY void st251_060994C4(sh2_ctx *c) {
    stage_end_test(c);
}

// 06099504: the per-slot step, R4 = the slot i, R5 = the slot request record C: R14, R13 and R12 pushed
// (0609950C and 06099510 are the pushes after the first), then PR and the local word 4i. R0 = the
// state byte C + 12 + i after the step, sign-extended, or -1 for an empty slot.
// 06099512: R0 = the actor table, R14 = 4i, R13 = i, R12 pushed.
// 0609956C: the forced action's test, R0 = the actor's action byte, R14 = the actor, the frame pushed.
SH2_INNER(st251_slot_step, 0x06099504u, 0x0609950Cu, 0x06099510u, 0x06099512u, 0x0609956Cu)
void st251_slot_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609950Cu: goto push_r13;
    case 0x06099510u: goto push_r12;
    case 0x06099512u: goto head;
    case 0x0609956Cu: goto forced;
    default: break;
    }
    push(c, c->r[14]);
    c->r[0] = k0::STORY_ACTORS;
    c->r[14] = c->r[4] << 2;
push_r13:
    push(c, c->r[13]);
    c->r[13] = c->r[4];
push_r12:
    push(c, c->r[12]);
head:
    push(c, c->pr);
    push(c, c->r[14]);
    c->r[12] = c->r[5];
    c->r[14] = rd32(c->r[0] + c->r[14]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto done;
    }
    c->r[0] = rds8(c->r[12] + 12 + c->r[13]);
    if (c->r[0] == 2) {
        if (rd8(c->r[14] + act::ACTION) == 16) {
            c->r[4] = c->r[14];
            c->r[5] = rd32(c->r[12] + 80 + (c->r[13] << 2));
            GCALL(c, game::F_06062810, 0x06099552u);
            wr8(c->r[12] + 12 + c->r[13], 1);
        }
        goto result;
    }
    if (c->r[0] != 3) goto result;
    wr8(c->r[12] + 12 + c->r[13], 1);
    c->r[0] = rd8(c->r[14] + act::ACTION);
forced:
    c->r[0] &= 0xFFu;
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x06099576u);
        wr8(c->r[14] + act::ACTION, 3);
        wr8(c->r[14] + act::CPU_PHASE, 0);
        wr8(c->r[14] + act::MOTION, 2);
    }
result:
    c->r[0] = rds8(c->r[12] + 12 + c->r[13]);
done:
    c->r[15] += 4;
    c->pr = pop(c);
    demo_0606285C(c);
}

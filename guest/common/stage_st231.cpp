// Routines of ST231.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

// 0609B92A: the end of a release that leaves an effect object at its child R14, R4 = the spawn request
// being filled: the byte R1 (the facing) at R4 + R0, the child's halfword at R0 + 119 (its depth bias
// when R0 = 55) at R4 + 46, the 8 bytes of locals dropped, MACL and PR popped, R2 = the effect object's
// address, then the common exit (R12, R13 and R14 popped, the jump through R2) with R4 unchanged.
void st231_0609B92A(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, SH2_PR, SH2_MACL};
    wr8(c->r[4] + c->r[0], c->r[1]);
    wr16(c->r[4] + 46, rd16(c->r[14] + c->r[0] + 119));
    c->r[15] += 8;
    c->r[2] = game::F_06077FFC;
    pop_saves(c, SAVES);
    GJUMP(c, c->r[2]);
}

// 060994FE: the frame hook's end test (R1 = 4, R2 = the wave counter's address, R3 = its signed byte, the
// hook's frame with its task record in the stack-top slot): at the waves' end, once no actor is left in
// slots 8 to 31, the stage's four kinds made available on a raised difficulty (R4, R8, R1 and R2 their
// bytes on the way, R3 = 1), the end request and the record's end mark 2; then the record's slot dropped,
// PR, R8, R13 and R14 popped and the return.
void st231_060994FE(sh2_ctx *c) {
    constexpr uint32_t PHASE = 10;  // s8 of the hook's task record: 0 until the end, then 2
    if ((int32_t)c->r[3] < (int32_t)c->r[1]) goto done;
    c->r[4] = 8;
    c->r[5] = 31;
    GCALL(c, game::F_0606352A, 0x0609950Au);
    if (c->r[0] != 0) goto done;
    if (rd8(k0::DIFFICULTY) != 0) {
        c->r[4] = k0::AVAILABLE;
        c->r[3] = 1;
        wr8(c->r[4] + 45, c->r[3]);
        c->r[8] = k0::AVAILABLE + 25;
        wr8(c->r[8], c->r[3]);
        c->r[1] = k0::AVAILABLE + 30;
        wr8(c->r[1], c->r[3]);
        c->r[2] = k0::AVAILABLE + 35;
        wr8(c->r[2], c->r[3]);
    }
    wr8(k0::STORY_END, 0xFF);
    wr8(rd32(c->r[15]) + PHASE, 2);
done:
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_060994B0);
    RTS(c);
}

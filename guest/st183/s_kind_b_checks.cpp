// Fighter kind B's command-sequence check (check flag bit 2): the recognisers of slots 1, 8, 10, 14
// and 15; R0 = 1 when it served one, else 0. And the checks' common end with nothing served.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE = 2;  // a recogniser slot's completed byte, from the slot's start

uint32_t slot(uint32_t a, uint32_t n) {
    return a + act::COMMANDS + 4 * n;
}

// The frame of the attack and sequence checks: R14 to R11 and PR, then one longword.
void frame(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609AE72);
    c->r[15] -= 4;
}
void served(sh2_ctx *c) {
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609AE72);
    RTS(c);
}

}  // namespace

// 0609AFD8: the checks' common end with nothing served: R0 = 0, the longword dropped, PR and R11 to
// R14 popped.
SH2_ENTRY void st183_0609AFD8(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609AE72);
    RTS(c);
}

namespace {

// Slot 8's second variant, action 217 (R14 = the actor, R13 = 0).
void slot8_second(sh2_ctx *c) {
    GCALL_ARGS(c, st183::F_0609A278, 0x0609B0E8u, c->r[14]);
    wr8(slot(c->r[14], 8) + DONE, c->r[13]);
    served(c);
}

// The sequence check from slot 10 on (slots 1 and 8 done).
void sequences_from_10(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (rd8(slot(a, 10) + DONE) == 1 && (c->r[4] || c->r[5])) {
        if (c->r[4])
            GCALL_ARGS(c, st183::F_0609A2C2, 0x0609B100u, c->r[14]);
        else
            GCALL_ARGS(c, st183::F_0609A2F6, 0x0609B110u, c->r[14]);
        wr8(slot(c->r[14], 10) + DONE, c->r[13]);
        served(c);
        return;
    }
    wr32(c->r[15], slot(a, 14));
    c->r[7] = rd8(slot(a, 14) + DONE);
    if (c->r[7] == 1) {
        if (c->r[4]) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st183::F_0609A32A, 0x0609B134u, c->r[14]);
            wr8(slot(c->r[14], 14) + DONE, c->r[13]);
            GJUMP(c, st183::F_0609B138);
        }
        if (c->r[5]) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st183::F_0609A358, 0x0609B164u, c->r[14]);
            wr8(slot(c->r[14], 14) + DONE, c->r[13]);
            served(c);
            return;
        }
    }
    wr32(c->r[15], slot(a, 15));
    c->r[11] = rd8(slot(a, 15) + DONE);
    if (c->r[11] == 1 && (c->r[4] || c->r[5])) {
        wr8(a + act::FACING, c->r[12]);
        if (c->r[4])
            GCALL_ARGS(c, st183::F_0609A32A, 0x0609B188u, c->r[14]);
        else
            GCALL_ARGS(c, st183::F_0609A358, 0x0609B19Cu, c->r[14]);
        wr8(slot(c->r[14], 15) + DONE, c->r[13]);
        served(c);
        return;
    }
    if (c->r[6] & 0x1000u) {
        if (c->r[7] == 1) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st183::F_0609A3BC, 0x0609B1B8u, c->r[14]);
            wr8(slot(c->r[14], 14) + DONE, c->r[13]);
            served(c);
            return;
        }
        if (c->r[11] == 1) {
            wr8(a + act::FACING, c->r[12]);
            GCALL_ARGS(c, st183::F_0609A3BC, 0x0609B1CEu, c->r[14]);
            wr8(slot(c->r[14], 15) + DONE, c->r[13]);
            served(c);
            return;
        }
    }
    GJUMP(c, st183::F_0609AFD8);
}

}  // namespace

// 0609B092: the command-sequence check of actor R4 (R6 = the changed pad word, R4 = its 0x0001, R5 =
// its 0x0004, R7 and R11 the completed bytes of slots 14 and 15, the frame's longword the slot looked
// at): action 46 for slot 1; for slots 8, 10, 14 and 15 a variant by button 0x0001 before 0x0004; then
// 0x1000 the charge-and-release move from slot 14, else 15. 0609B0E4: slot 8 with 0x0004, in the frame.
SH2_ENTRY void st183_0609B092(sh2_ctx *c) {
    frame(c);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rd8(slot(c->r[14], 1) + DONE) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609B0B0u, c->r[14]);
        wr8(slot(c->r[14], 1) + DONE, c->r[13]);
        served(c);
        return;
    }
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    c->r[4] = c->r[6] & 0x0001u;
    c->r[5] = c->r[6] & 0x0004u;
    if (rd8(slot(c->r[14], 8) + DONE) == 1) {
        if (c->r[4]) {
            GCALL_ARGS(c, st183::F_0609A1E6, 0x0609B0D8u, c->r[14]);
            wr8(slot(c->r[14], 8) + DONE, c->r[13]);
            served(c);
            return;
        }
        if (c->r[5]) {
            slot8_second(c);
            return;
        }
    }
    sequences_from_10(c);
}
SH2_ENTRY void st183_0609B0E4(sh2_ctx *c) {
    slot8_second(c);
}

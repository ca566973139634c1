// Kind A's special-move selection (its command recognisers are held from guest/common): the first completed
// slot whose button is in the changed pad word starts its move and is cleared; R0 = 1 when a move was started
// (or the blast tried).
//
// Selection: R14 = the actor, R13 = 0, R12 = 1 from 0609B704 on; R4 = the changed word's bit 0x0001,
// R5 = its bit 0x0004, R6 = the word, R7 and R11 = the completion bytes of slots 14 and 15; the frame
// R14, R13, R12, R11 and PR, then one longword below it.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The completion byte of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

enum entry_point : uint32_t {
    E_START = 0x0609B6DAu,
    E_WORD = 0x0609B704u,
    E_SLOT10 = 0x0609B744u,
    E_SLOT15 = 0x0609B7B2u,
    E_BLAST15 = 0x0609B80Eu,
};

// A setter with R4 = the actor, the slot's completion byte cleared, R0 = 1, the exit.
#define START(c, fn, ret, slot_n)                                                                            \
    do {                                                                                                     \
        GCALL_ARGS((c), (fn), (ret), (c)->r[14]);                                                            \
        wr8((c)->r[14] + done_of(slot_n), (c)->r[13]);                                                       \
        (c)->r[0] = (c)->r[12];                                                                              \
        goto exit;                                                                                           \
    } while (0)

}  // namespace

void st092_0609B7E2(sh2_ctx *c);  // guest/common/stage_st092.cpp

// 0609B6DA: the special-move selection, R4 = the actor. 0609B704: from the changed word's read (R0 =
// its offset, R5 = the second button's bit). 0609B744: slot 10's first button. 0609B7B2: slot 15 and
// then the blast's bit. 0609B80E: the blast from slot 15. Slot 15's clearing and R0 = 1 are 0609B7E2's,
// written once in guest/common.
SH2_INNER(st092_kind_a_specials, 0x0609B6DAu, 0x0609B704u, 0x0609B744u, 0x0609B7B2u, 0x0609B80Eu)
void st092_kind_a_specials(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_WORD: goto word;
    case E_SLOT10: goto slot10_first;
    case E_SLOT15: goto slot15;
    case E_BLAST15: goto blast15;
    }
    push_saves(c, st092::SAVES_0609B6DA);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rds8(c->r[14] + done_of(1)) == 1) START(c, game::F_0606C55E, 0x0609B6F2u, 1);
    c->r[0] = act::CHANGED;
    c->r[5] = 4;
word:
    c->r[12] = 1;
    c->r[6] = rd16(c->r[14] + c->r[0]);
    c->r[4] = c->r[6] & 1u;
    c->r[5] &= c->r[6];
    c->r[7] = rds8(c->r[14] + done_of(14));
    c->r[11] = rds8(c->r[14] + done_of(15));
    if (rds8(c->r[14] + done_of(8)) == 1) {
        if (c->r[4] != 0) START(c, st092::F_0609A82E, 0x0609B722u, 8);
        if (c->r[5] != 0) START(c, st092::F_0609A8C0, 0x0609B732u, 8);
    }
    if (rds8(c->r[14] + done_of(10)) == 1) {
        if (c->r[4] != 0) goto slot10_first;
        if (c->r[5] != 0) START(c, st092::F_0609A93E, 0x0609B756u, 10);
    }
    if (c->r[7] == 1) {
        if (c->r[4] != 0) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            START(c, st092::F_0609A972, 0x0609B772u, 14);
        }
        if (c->r[5] != 0) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            START(c, st092::F_0609A9A0, 0x0609B786u, 14);
        }
    }
slot15:
    if (c->r[11] == 1) {
        if (c->r[4] != 0) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            GCALL_ARGS(c, st092::F_0609A972, 0x0609B7C4u, c->r[14]);
            goto done15;
        }
        if (c->r[5] != 0) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            GCALL_ARGS(c, st092::F_0609A9A0, 0x0609B7D6u, c->r[14]);
            goto done15;
        }
    }
    if ((c->r[6] & 0x1000u) == 0) {
        c->r[0] = 0;
        goto exit;
    }
    if (c->r[7] == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        START(c, st092::F_0609AA04, 0x0609B800u, 14);
    }
    if (c->r[11] != 1) {
        c->r[0] = 0;
        goto exit;
    }
blast15:
    wr8(c->r[14] + act::FACING, c->r[12]);
    GCALL_ARGS(c, st092::F_0609AA04, 0x0609B816u, c->r[14]);
done15:
    st092_0609B7E2(c);
    return;

slot10_first:
    START(c, st092::F_0609A90A, 0x0609B74Au, 10);

exit:
    c->r[15] += 4;
    pop_saves(c, st092::SAVES_0609B6DA);
    RTS(c);
}

#undef START

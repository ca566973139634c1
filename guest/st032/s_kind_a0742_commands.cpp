// The command moves of the kind at 060A0742: a completed sequence of slot 1 (action 46), else the
// changed pad word's buttons with the completed sequences of slots 8, 9, 12 to 15 (actions 216 to 220,
// facing by the slot) and of slot 10 (the missiles). The completed bytes of slots 8, 9, 12 and 13 are
// read once, before the tests; a move clears its slot's byte once its starter is back.
//
// Registers: R14 = the actor, R13 = 0, R12 = 1, R4 = the changed word, R7, R1, R5 and R6 = the
// completed bytes of slots 8, 9, 12 and 13; the four locals hold the addresses of slots 9, 12, 13 and 8.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The return tail of the action-218 move at facing 0 is ST012.BIN's, held in guest/common.
SH2_SAME(0x060A1424, st012_0609AD60)

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return 288 + 4 * slot + 2;
}

enum cmd_entry : uint32_t {
    // 060A1360: the command moves, R4 = the actor; R0 = 1 when a move was consumed.
    C_START = 0x060A1360u,
    // 060A1432: the action-218 move at facing 1 when T (slot 13 completed), else the button-4 moves and
    // the missiles (the registers and the frame as above).
    C_SLOT_13 = 0x060A1432u,
    // 060A1464: the button-4 moves from slot 15 on (R0 = the offset of its completed byte), the missiles.
    C_SLOT_15 = 0x060A1464u,
    // 060A14CA: the common exit with R0 = 1.
    C_EXIT = 0x060A14CAu,
    // 060A14F6: slot 10's completed byte cleared, then the common exit.
    C_CLEAR_10 = 0x060A14F6u,
};

// One move: the facing, the starter and the slot whose byte is cleared afterwards.
#define CMD_MOVE(c, facing, starter, ret, slot)                                                              \
    do {                                                                                                     \
        wr8((c)->r[14] + act::FACING, (facing));                                                             \
        GCALL_ARGS((c), (starter), (ret), (c)->r[14]);                                                       \
        wr8((c)->r[14] + done_of(slot), (c)->r[13]);                                                         \
        goto started;                                                                                        \
    } while (0)

}  // namespace

SH2_INNER(st032_commands, 0x060A1360u, 0x060A1432u, 0x060A1464u, 0x060A14CAu, 0x060A14F6u)
void st032_commands(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st032::SAVES_060A1360;
    switch (e) {
    case C_SLOT_13: goto slot_13;
    case C_SLOT_15: goto slot_15;
    case C_EXIT: goto started;
    case C_CLEAR_10: goto clear_10;
    case C_START: break;
    }
    push_saves(c, S);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr32(c->r[15], c->r[14] + 288 + 4 * 9);
    wr32(c->r[15] + 4, c->r[14] + 288 + 4 * 12);
    wr32(c->r[15] + 8, c->r[14] + 288 + 4 * 13);
    wr32(c->r[15] + 12, c->r[14] + 288 + 4 * 8);
    if (rds8(c->r[14] + done_of(1)) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x060A1388u, c->r[14]);
        wr8(c->r[14] + done_of(1), c->r[13]);
        goto started;
    }
    c->r[4] = rd16(c->r[14] + act::CHANGED);
    c->r[7] = rd8(c->r[14] + done_of(8));
    c->r[1] = rd8(c->r[14] + done_of(9));
    c->r[5] = rd8(c->r[14] + done_of(12));
    c->r[6] = rd8(c->r[14] + done_of(13));
    if ((c->r[4] & 0x0001u) == 0) goto buttons_4;
    if (c->r[7] == 1) CMD_MOVE(c, 0, st032::F_060A07DA, 0x060A13B0u, 8);
    if (c->r[1] == 1) CMD_MOVE(c, 1, st032::F_060A07DA, 0x060A13CAu, 9);
    if (c->r[5] == 1) {
        wr8(c->r[14] + act::FACING, 0);
        GCALL_ARGS(c, st032::F_060A08A4, 0x060A1424u, c->r[14]);
        st012_0609AD60(c);
        return;
    }
    c->t = c->r[6] == 1;
slot_13:
    if (c->t) CMD_MOVE(c, 1, st032::F_060A08A4, 0x060A1442u, 13);
buttons_4:
    if ((c->r[4] & 0x0004u) == 0) goto missiles;
    if (rds8(c->r[14] + done_of(14)) == 1) CMD_MOVE(c, 0, st032::F_060A0908, 0x060A1458u, 14);
    c->r[0] = done_of(15);
slot_15:
    if (rds8(c->r[14] + c->r[0]) == 1) CMD_MOVE(c, 1, st032::F_060A0908, 0x060A1474u, 15);
    if (c->r[7] == 1) CMD_MOVE(c, 0, st032::F_060A0820, 0x060A148Au, 8);
    if (c->r[1] == 1) CMD_MOVE(c, 1, st032::F_060A0820, 0x060A149Eu, 9);
    if (c->r[5] == 1) CMD_MOVE(c, 0, st032::F_060A08D6, 0x060A14B2u, 12);
    if (c->r[6] == 1) CMD_MOVE(c, 1, st032::F_060A08D6, 0x060A14C2u, 13);
missiles:
    if ((c->r[4] & 0x1000u) == 0 || rds8(c->r[14] + done_of(10)) != 1) {
        c->r[0] = 0;
        goto leave;
    }
    GCALL_ARGS(c, st032::F_060A0934, 0x060A14F6u, c->r[14]);
clear_10:
    wr8(c->r[14] + done_of(10), 0);
started:
    c->r[0] = 1;
leave:
    c->r[15] += 16;
    pop_saves(c, S);
    RTS(c);
}

namespace {

#undef CMD_MOVE

}  // namespace

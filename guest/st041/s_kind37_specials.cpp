// The row-37 kind's special-move check: action 46 from standard slot 1, then the kind's moves from its
// command slots by the changed pad bits 0x0001, 0x0004 and 0x1000, the even slot of a pair toward facing
// 0, the odd one toward facing 1. R0 = 1 when a move was started (or, for the paid move, attempted).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

void st041_0609B552(sh2_ctx *c);  // the exit with R0 = R12, which another stage runs with the same code

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return 288 + 4 * slot + 2;
}

enum special_entry { SP_START, SP_FLAGS, SP_BUTTON1, SP_SLOT12, SP_BUTTON4, SP_BUTTON1000 };

// R14 = the actor, R13 = 0, R12 = 1, R4 = the changed word; the completed flags of slots 8, 9, 12 and
// 13 in R7, R1, R5 and R0 (read once, before the tests).
void specials(sh2_ctx *c, special_entry e) {
    const sh2_saves &S = st041::SAVES_0609B43C;
    uint32_t slot = 0, starter = 0, ret = 0;
    int facing = -1;
    switch (e) {
    case SP_START: break;
    case SP_FLAGS: goto flags;
    case SP_BUTTON1: goto button1;
    case SP_SLOT12: goto slot12;
    case SP_BUTTON4: goto button4;
    case SP_BUTTON1000: goto button1000;
    }
    push_saves(c, S);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    if (rd8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x0609B482u);
        wr8(c->r[14] + done_of(1), c->r[13]);
        goto started;
    }
    c->r[4] = rd16(c->r[14] + act::CHANGED);
flags:
    c->r[7] = rd8(c->r[14] + done_of(8));
    c->r[1] = rd8(c->r[14] + done_of(9));
    c->r[5] = rd8(c->r[14] + done_of(12));
    c->r[0] = rd8(c->r[14] + done_of(13));
button1:
    if ((c->r[4] & 0x0001u) == 0) goto button4;
    if (c->r[7] == 1) {
        slot = 8, facing = 0, starter = st041::F_0609A8B6, ret = 0x0609B4D2u;
        goto start;
    }
    if (c->r[1] == 1) {
        slot = 9, facing = 1, starter = st041::F_0609A8B6, ret = 0x0609B4E8u;
        goto start;
    }
slot12:
    if (c->r[5] == 1) {
        slot = 12, facing = 0, starter = st041::F_0609A980, ret = 0x0609B504u;
        goto start;
    }
    if (c->r[0] == 1) {
        slot = 13, facing = 1, starter = st041::F_0609A980, ret = 0x0609B51Au;
        goto start;
    }
button4:
    if (c->r[4] & 0x0004u) {
        if (rd8(c->r[14] + done_of(14)) == 1) {
            slot = 14, facing = 0, starter = st041::F_0609A9E4, ret = 0x0609B538u;
        } else if (rd8(c->r[14] + done_of(15)) == 1) {
            slot = 15, facing = 1, starter = st041::F_0609A9E4, ret = 0x0609B54Cu;
        } else if (c->r[7] == 1) {
            slot = 8, facing = 0, starter = st041::F_0609A8FC, ret = 0x0609B566u;
        } else if (c->r[1] == 1) {
            slot = 9, facing = 1, starter = st041::F_0609A8FC, ret = 0x0609B576u;
        } else if (c->r[5] == 1) {
            slot = 12, facing = 0, starter = st041::F_0609A9B2, ret = 0x0609B58Au;
        } else if (c->r[0] == 1) {
            slot = 13, facing = 1, starter = st041::F_0609A9B2, ret = 0x0609B59Eu;
        }
        if (starter != 0) goto start;
    }
button1000:
    if ((c->r[4] & 0x1000u) && rd8(c->r[14] + done_of(10)) == 1) {
        slot = 10, starter = st041::F_0609AA10, ret = 0x0609B5CEu;
        goto start;
    }
    c->r[0] = 0;
    goto leave;
start:
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
started:
    return st041_0609B552(c);
leave:
    c->r[15] += 16;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609B43C: the check. 0609B48E: past the slot-1 test, R4 = the changed word. 0609B4C0: the button-0x0001
// group with the flags in R7, R1, R5, R0; 0609B4F2: from its slot-12 test on; 0609B526: the
// button-0x0004 group; 0609B552: the exit with R0 = R12; 0609B5C0: the button-0x1000 test and the exit.
SH2_ENTRY void st041_0609B43C(sh2_ctx *c) {
    specials(c, SP_START);
}
SH2_ENTRY void st041_0609B48E(sh2_ctx *c) {
    specials(c, SP_FLAGS);
}
SH2_ENTRY void st041_0609B4C0(sh2_ctx *c) {
    specials(c, SP_BUTTON1);
}
SH2_ENTRY void st041_0609B4F2(sh2_ctx *c) {
    specials(c, SP_SLOT12);
}
SH2_ENTRY void st041_0609B526(sh2_ctx *c) {
    specials(c, SP_BUTTON4);
}
SH2_SAME(0x0609B552, st041_0609B552)
SH2_ENTRY void st041_0609B5C0(sh2_ctx *c) {
    specials(c, SP_BUTTON1000);
}

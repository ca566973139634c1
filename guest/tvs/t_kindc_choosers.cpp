// Fighter kind C's movement chooser (check flag 0x01) and ground-attack chooser (check flag 0x02) with
// TVS.BIN's points inside them. R4 = the fighter. The movement chooser pushes R14 and then keeps the
// action byte in it; every end pops R14 and either returns or jumps to a common starter with PR
// unchanged, so that the starter returns to the input step. The ground-attack chooser keeps the fighter
// in R14 and returns R0 = 1 when it started a move.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

void to_starter(sh2_ctx *c, uint32_t starter) {
    c->r[14] = pop(c);
    GJUMP(c, starter);
}
void nothing(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
int32_t posture(sh2_ctx *c) {
    return (int32_t)rds8(c->r[4] + act::CROUCH);
}
// Turns the fighter when the backward bit is held (facing 1 with 0x80, facing 0 with 0x40): the new
// facing written, then the starter. False when no turn applies.
bool turn(sh2_ctx *c, uint32_t starter) {
    if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
        wr8(c->r[4] + act::FACING, 0);
        to_starter(c, starter);
        return true;
    }
    if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
        wr8(c->r[4] + act::FACING, 1);
        to_starter(c, starter);
        return true;
    }
    return false;
}

// The decision list. Entries: 06093D0C (the delay slot of the 0x02 test's branch: R7 &= R5, then the
// 0x02 cases; R5 = held, R6 = held & 0x10), 06093D8C (the turns; R5 = held, R6 = the facing, R7 = held &
// 0x20, R14 = the action), 06093DCC (the crouching turns, as before), 06093E0C (crouch and stand up,
// T = posture 0), 06093E4C (the walk, T = action 16), 06093E8C (the stop, R2 = 0xF0).
void movement(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x06093D0Cu: c->r[7] &= c->r[5]; goto guard;
    case 0x06093D8Cu: goto turns;
    case 0x06093DCCu: goto low_turns;
    case 0x06093E0Cu: goto crouch;
    case 0x06093E4Cu: goto walk;
    case 0x06093E8Cu: goto stop;
    default: break;
    }
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    if (c->r[5] & 0xA800u) return to_starter(c, tvs::F_0606D72C);
    c->r[6] = c->r[5] & 0x10u;
    c->r[7] = c->r[5] & 0x20u;
guard:
    if (c->r[5] & 0x02u) {
        if (c->r[6]) return to_starter(c, tvs::F_0606C2F0);
        if (c->r[7]) return to_starter(c, tvs::F_0606C34C);
        return to_starter(c, tvs::F_0606C294);
    }
    c->r[14] = rd8(c->r[4] + act::ACTION);
    if (c->r[14] != 25 && (c->r[5] & 0x10u)) return to_starter(c, tvs::F_0606C01E);
    c->r[6] = rds8(c->r[4] + act::FACING);
turns:
    if (c->r[14] != 17 && posture(c) == 0 && turn(c, tvs::F_0606BF7C)) return;
    if (c->r[14] == 19) {
        c->t = posture(c) == 0;
        goto crouch;
    }
low_turns:
    if (posture(c) == 1 && turn(c, tvs::F_0606BFC4)) return;
    if (c->r[14] == 20) {
        if (posture(c) == 1 && c->r[7] == 0) return to_starter(c, tvs::F_0606BF54);
        return nothing(c);
    }
    c->t = posture(c) == 0;
crouch:
    if (c->t && c->r[7] != 0) return to_starter(c, tvs::F_0606BF2C);
    if (c->r[14] != 21 && posture(c) == 1 && c->r[7] == 0) return to_starter(c, tvs::F_0606BF54);
    c->t = c->r[14] == 16;
walk:
    if ((c->t || c->r[14] == 1) && posture(c) == 0) {
        c->r[1] = c->r[6] == 1 ? 0x40u : c->r[6] == 0 ? 0x80u : 0u;
        if (c->r[1] != 0 && (c->r[5] & 0xF0u) == c->r[1]) return to_starter(c, tvs::F_0606BFEC);
    }
    c->r[2] = 0xF0;
stop:
    if (c->r[14] == 22 && (c->r[5] & c->r[2]) == 0) return to_starter(c, tvs::F_0606BED0);
    nothing(c);
}

// The ground-attack chooser's end: R0 = r0, its local word dropped, PR, R11, R12, R13 and R14 popped.
void ground_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_06067AF8);
    RTS(c);
}
// The lunge's attack box: 8 ahead and 32 up, 32 by 8 with a depth reach of 8 and 48 each way.
void lunge_box(sh2_ctx *c) {
    c->r[4] = tvs::BOX_REQUEST;
    wr8(c->r[4] + 4, 184);
    wr8(c->r[4] + 5, 26);
    c->r[5] = 8;
    wr16(c->r[4] + 6, c->r[5]);
    wr16(c->r[4] + 8, 0xFFE0u);
    wr16(c->r[4] + 10, c->r[13]);
    wr16(c->r[4] + 12, 32);
    wr16(c->r[4] + 14, c->r[5]);
    wr16(c->r[4] + 16, c->r[5]);
    wr16(c->r[4] + 18, 48);
    wr16(c->r[4] + 20, c->r[13]);
    wr16(c->r[4] + 22, 48);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
}

// The ground attacks (R11 = 1, R13 = 0 throughout, the direction bits in the local word). Entries:
// 06093ECC (the slot 2 case: R0 = 187, R13 = 0), 06093F4C (the buttons with no direction held: T =
// pressed & 1 clear, R4 = pressed & 4), both with the frame built and R14 = the fighter.
void ground(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x06093ECCu) goto slot2;
    if (entry == 0x06093F4Cu) goto still;
    push_saves(c, vs::SAVES_06067AF8);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[11] = 1;
    c->r[13] = 0;
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    c->r[1] = rd8(c->r[14] + act::ACTION);
    if (c->r[1] != 23) {
        if (rd8(c->r[14] + 298) == 1) {
            c->r[0] = 187;
            goto slot2;
        }
        if (rd8(c->r[14] + 302) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_06092C5E, 0x06093EE6u);
            wr8(c->r[14] + 302, c->r[13]);
            return ground_end(c, c->r[11]);
        }
        if (c->r[1] == 24) goto buttons;
    }
    if (rd8(c->r[14] + 306) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092CC2, 0x06093F02u);
        wr8(c->r[14] + 306, c->r[13]);
        return ground_end(c, c->r[11]);
    }
buttons:
    c->r[12] = rd32(c->r[15]);
    c->r[6] = rd16(c->r[14] + act::HELD);
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    c->r[4] = c->r[2] & 0x0004u;
    if (c->r[12] == 0) {
        c->t = (c->r[2] & 0x0001u) == 0;
        goto still;
    }
    if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        if (c->r[2] & 0x0001u) {
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_0606C472, 0x06093F76u);
            return ground_end(c, 1);
        }
        if (c->r[4]) {
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_06092D28, 0x06093F86u);
            lunge_box(c);
            GCALL(c, tvs::F_0606F5B0, 0x06093FB2u);
            return ground_end(c, 1);
        }
    } else if (c->r[12] == 0x20) {
        if (c->r[2] & 0x0001u) {
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_0606C528, 0x06093FC2u);
            return ground_end(c, 1);
        }
        if (c->r[4]) {
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_0606C4A4, 0x06093FD2u);
            return ground_end(c, 1);
        }
    }
    if (c->r[6] & 0x20u) {
        if (c->r[2] & 0x0001u) {
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_0606C528, 0x06093FE6u);
            return ground_end(c, 1);
        }
        if (c->r[2] & 0x0004u) {
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_0606C4A4, 0x06093FF6u);
            return ground_end(c, 1);
        }
    }
    return ground_end(c, 0);
still:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606C440, 0x06093F56u);
        return ground_end(c, 1);
    }
    if (c->r[4]) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606C3DC, 0x06093F66u);
        return ground_end(c, 1);
    }
    return ground_end(c, 0);
slot2:
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_06092C5E, 0x06093ED4u);
    wr8(c->r[14] + 298, c->r[13]);
    ground_end(c, 1);
}

}  // namespace

SH2_ENTRY void tvs_06093CEC(sh2_ctx *c) {
    movement(c, 0x06093CECu);
}
SH2_ENTRY void tvs_06093D0C(sh2_ctx *c) {
    movement(c, 0x06093D0Cu);
}
SH2_ENTRY void tvs_06093D8C(sh2_ctx *c) {
    movement(c, 0x06093D8Cu);
}
SH2_ENTRY void tvs_06093DCC(sh2_ctx *c) {
    movement(c, 0x06093DCCu);
}
SH2_ENTRY void tvs_06093E0C(sh2_ctx *c) {
    movement(c, 0x06093E0Cu);
}
SH2_ENTRY void tvs_06093E4C(sh2_ctx *c) {
    movement(c, 0x06093E4Cu);
}
SH2_ENTRY void tvs_06093E8C(sh2_ctx *c) {
    movement(c, 0x06093E8Cu);
}

SH2_ENTRY void tvs_06093E9A(sh2_ctx *c) {
    ground(c, 0x06093E9Au);
}
SH2_ENTRY void tvs_06093ECC(sh2_ctx *c) {
    ground(c, 0x06093ECCu);
}
SH2_ENTRY void tvs_06093F4C(sh2_ctx *c) {
    ground(c, 0x06093F4Cu);
}

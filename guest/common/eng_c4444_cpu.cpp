// Character kind 060C4444 played by the computer: the controller task and its move chooser. The task
// clears the object's pad words each frame and, by its state, starts the entrance actions, picks the
// targets, lets a shared input routine steer and calls the chooser, which writes pad words and the done
// flags of the kind's sequences from the distances to the target (the kind's own checks then start the
// moves as for a human player).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t RUN_FLAG = done_of(2);  // +298: the dash sequence's done flag

// ---- The controller task. R14 = the controller, R13 = its object, R12 = 0, R11 = 17, R10 = the
// nearest-opponent search.

const sh2_saves &SC = vs::SAVES_060C5DBC;

void done(sh2_ctx *c) {
    pop_saves(c, SC);
    RTS(c);
}

bool low_points(uint32_t a) {
    return (int32_t)rds16(a + act::POINTS) < (int32_t)rds16(a + act::POINTS_MAX) / 2;
}

void controller(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SC);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = 17;
    c->r[10] = img(m, vs::F_0606FB20);
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return done(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 18);
        return done(c);
    case 1: c->r[1] = 66, c->r[2] = 20; goto start_up;
    case 2: c->r[1] = 66, c->r[2] = 16; goto start_up;
    case 3: c->r[1] = 66, c->r[2] = 17; goto start_up;
    case 4: c->r[1] = 66, c->r[2] = 18; goto start_up;
    case 5: c->r[1] = 11, c->r[2] = 19; goto start_up;
    case 16: goto state16;
    case 17: goto state17;
    case 18: goto state18;
    case 19: goto state19;
    case 20: goto state20;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, SC);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return done(c);
    }

    // States 1 to 5: once the object is active, the timer 0; once it stands (action 16) on the ground,
    // the entrance action R1 in mode 2 without speed, then the state R2 (kept on the controller first).
start_up:
    if (rd16(c->r[13] + act::STATE) == 0) return done(c);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    if (rd8(c->r[13] + act::ACTION) != 16 ||
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR))
        return done(c);
    wr16(c->r[14] + ctl::STATE, c->r[2]);
    push(c, c->r[1]);
    GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, 0x060C5E48u), c->r[13]);
    GCALL_ARGS(c, img(m, vs::F_0606D70A), img(m, 0x060C5E4Eu), c->r[13]);
    wr8(c->r[13] + act::ACTION, pop(c));
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    return done(c);

    // State 17: the nearest player with the third input routine, then the chooser on the nearest
    // opponent.
state17:
    GCALL_ARGS(c, img(m, vs::F_0606FCF4), img(m, 0x060C5E86u), c->r[13]);
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, img(m, vs::F_0606DB60), img(m, 0x060C5E92u), c->r[14]);
    GCALL_ARGS(c, c->r[10], img(m, 0x060C5E9Cu), c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, img(m, vs::F_060C60D4), img(m, 0x060C5EA8u), c->r[14]);
    return done(c);

    // State 16: the nearest player followed with the second input routine (a tail jump).
state16:
    GCALL_ARGS(c, img(m, vs::F_0606FCF4), img(m, 0x060C5EC2u), c->r[13]);
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    if (c->r[0] == 0) return done(c);
    c->r[4] = c->r[14];
    pop_saves(c, SC);
    GJUMP(c, img(m, vs::F_0606D9AC));
    return;

    // State 18: the nearest opponent with the first input routine and the chooser; no target falls
    // back to 17, points below half their maximum (halved toward zero) to 5.
state18:
    GCALL_ARGS(c, c->r[10], img(m, 0x060C5F08u), c->r[13]);
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, img(m, vs::F_0606D806), img(m, 0x060C5F14u), c->r[14]);
    GCALL_ARGS(c, c->r[10], img(m, 0x060C5F48u), c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, img(m, vs::F_060C60D4), img(m, 0x060C5F52u), c->r[14]);
    if (rd32(c->r[14] + ctl::TARGET) == 0) wr16(c->r[14] + ctl::STATE, c->r[11]);
    if (low_points(c->r[13])) wr16(c->r[14] + ctl::STATE, 5);
    return done(c);

    // State 19: a random opponent re-chosen when the timer runs below 0 (a new timer of |random & 0xFF|
    // frames), the second input routine toward it, the chooser; no target falls back to 17.
state19:
    wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 0) {
        GCALL_ARGS(c, img(m, vs::F_0606FDEA), img(m, 0x060C5F9Eu), c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, img(m, 0x060C5FA6u));
        GABS(c, c->r[0] & 0xFFu, img(m, 0x060C5FAEu));
        wr16(c->r[14] + ctl::RETARGET, c->r[0]);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0)
        GCALL_ARGS(c, img(m, vs::F_0606D9AC), img(m, 0x060C5FBCu), c->r[14]);
    GCALL_ARGS(c, c->r[10], img(m, 0x060C5FC6u), c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) GCALL_ARGS(c, img(m, vs::F_060C60D4), img(m, 0x060C5FD2u), c->r[14]);
    if (rd32(c->r[14] + ctl::TARGET) == 0) wr16(c->r[14] + ctl::STATE, c->r[11]);
    return done(c);

    // State 20: left of the left screen edge, hold 0x0080, and run (the dash flag) while more than 256.0
    // off it.
state20:
    c->r[1] = rd32(bss(m, vs::CAMERA) + cam::EDGE_L);
    if ((int32_t)rd32(c->r[13] + act::X) >= (int32_t)c->r[1]) return done(c);
    wr16(c->r[13] + act::HELD, 0x80);
    GABS(c, rd32(c->r[13] + act::X) - rd32(bss(m, vs::CAMERA) + cam::EDGE_L), img(m, 0x060C6034u));
    if ((int32_t)c->r[0] >= 0x01000001) wr8(c->r[13] + RUN_FLAG, 1);
    done(c);
}

// ---- The move chooser. R14 = the object O, R13 = the target T, R8 = the controller, R12 = |dx|, R11 =
// |dy|, R10 = |dz|, R9 = the turn routine; locals: +0 the direction code A, +4 the code B, +8 the draw r
// (TVS.BIN's copy: +0 the controller, +4 A, +8 B, the draw kept in R0).

const sh2_saves &SM = vs::SAVES_060C60D4;
constexpr uint32_t LOCALS = 12;

void leave(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, SM);
    RTS(c);
}

bool on_ground(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
uint32_t by_facing(uint32_t a, uint32_t first) {
    return rd8(a + act::FACING) == 0 ? first : first + 4;
}

void chooser(sh2_ctx *c, const sh2_reloc *m, bool record_low) {
    const uint32_t a_at = record_low ? 4 : 0, b_at = a_at + 4;
    push_saves(c, SM);
    c->r[15] -= LOCALS;
    if (record_low) wr32(c->r[15], c->r[4]);
    c->r[8] = c->r[4];
    c->r[14] = rd32(c->r[8] + ctl::ACTOR);
    c->r[13] = rd32(c->r[8] + ctl::OPPONENT);
    c->r[9] = img(m, vs::F_0606FFF6);
    GCALL_ARGS(c, img(m, vs::F_06070050), img(m, 0x060C60E6u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x060C60F6u));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x060C6104u));
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x060C6112u));
    c->r[10] = c->r[0];
    // The special 220: the gauge above half the cost, far off in x, state 19, one draw in four.
    if ((int32_t)rds16(c->r[14] + act::GAUGE) > (int32_t)rds16(c->r[14] + act::GAUGE_MAX) / 2 &&
        PAD_DX_R12 > 0x800000 && rd16(c->r[8] + ctl::STATE) == 19) {
        GRANDOM(c, img(m, 0x060C6140u));
        if ((c->r[0] & 3u) == 0) {
            wr8(c->r[14] + by_facing(c->r[14], done_of(14)), 1);
            wr16(c->r[14] + act::CHANGED, 5);
            return leave(c);
        }
    }
    if ((int32_t)c->r[10] > 0x100000) return leave(c);
    if ((int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X)) {
        wr32(c->r[15] + a_at, 0x40);
        wr32(c->r[15] + b_at, 0x60);
    } else {
        wr32(c->r[15] + a_at, 0x80);
        wr32(c->r[15] + b_at, 0xA0);
    }
    if (!on_ground(c->r[14]) || !on_ground(c->r[13])) goto air;

    // The ground table.
    if (PAD_DX_R12 > 0xA00000 && PAD_UDX_R12 < 0xC00000u) {
        GRANDOM(c, img(m, 0x060C61A0u));
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
            return leave(c);
        }
    }
    GRANDOM(c, img(m, 0x060C61C0u));
    if (!record_low) wr32(c->r[15] + 8, c->r[0]);
    if (((record_low ? c->r[0] : rd32(c->r[15] + 8)) & 1u) == 0) {
        if (PAD_DX_R12 < 0x400000) GPAD_PRESS_R5R6(c, 0x20, 1, pads);
        if (PAD_UDX_R12 < 0x500000u) GPAD_PRESS_R5R6(c, 0, 4, pads);
        if (PAD_UDX_R12 < 0x600000u) GPAD_PRESS_R5R6(c, rd32(c->r[15] + b_at), 1, pads);
        if (PAD_UDX_R12 < 0x800000u) GPAD_PRESS_R5R6(c, 0x20, 4, pads);
        if (PAD_UDX_R12 < 0xA00000u) GPAD_PRESS_R5R6(c, rd32(c->r[15] + b_at), 4, pads);
        goto air;
    }
    if ((int32_t)rds16(c->r[14] + act::GAUGE) > 16) {
        if (PAD_DX_R12 >= 0x2000000) goto e;
        if (rd16(c->r[8] + ctl::STATE) == 19) {
            GRANDOM(c, img(m, 0x060C6200u));
            if ((c->r[0] & 3u) == 0) {
                wr8(c->r[14] + by_facing(c->r[14], done_of(12)), 1);
                GRANDOM(c, img(m, 0x060C6220u));
                wr16(c->r[14] + act::CHANGED, (c->r[0] & 1u) != 0 ? 1u : 4u);
                return leave(c);
            }
        }
    }
    if (PAD_DX_R12 >= 0x500000) goto f;
    GRANDOM(c, img(m, 0x060C6250u));
    if ((c->r[0] & 7u) == 0 && rd16(c->r[8] + ctl::STATE) == 19) {
        wr8(c->r[14] + done_of(8), 1);
        wr16(c->r[14] + act::CHANGED, 4);
        goto turn;
    }
e:
    if (PAD_DX_R12 < 0x400000) GPAD_PRESS_R5R6(c, 0, 1, pads);
f:
    if (PAD_UDX_R12 < 0x800000u) GPAD_PRESS_R5R6(c, rd32(c->r[15] + a_at), 1, pads);
    if (PAD_UDX_R12 < 0xA00000u) GPAD_PRESS_R5R6(c, rd32(c->r[15] + a_at), 4, pads);

    // The air table.
air:
    if (on_ground(c->r[14]) && in_air(c->r[13])) {
        if (PAD_DX_R12 < 0x400000) {
            if (PAD_DY_R11 < 0x800000) {
                wr8(c->r[14] + done_of(8), 1);
                wr16(c->r[14] + act::CHANGED, 4);
                goto turn;
            }
            goto h;
        }
        if (PAD_DX_R12 >= 0x800000) goto i;
        if (PAD_DY_R11 >= 0x800000) goto h;
        GPAD_PRESS_R5R6(c, 0x20, 4, pads);
    h:
        wr8(c->r[14] + by_facing(c->r[14], done_of(10)), 1);
        goto turn;
    }
i:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (PAD_DX_R12 < 0x400000) {
            if (PAD_DY_R11 < 0x500000) GPAD_PRESS_R5R6(c, 0, 1, pads);
        } else if (PAD_DX_R12 < 0x800000 && PAD_DY_R11 < 0x500000) {
            GPAD_PRESS_R5R6(c, 0x20, 4, pads);
        }
    }
    // j: both in the air, O below T.
    if (!in_air(c->r[14]) || !in_air(c->r[13]) ||
        (int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)rd32(c->r[13] + act::HEIGHT))
        return leave(c);
    if (PAD_DX_R12 < 0x400000 && PAD_DY_R11 < 0x500000) GPAD_PRESS_R5R6(c, 0, 1, pads);
    if (PAD_DX_R12 < 0x800000 && PAD_DY_R11 < 0x600000) GPAD_PRESS_R5R6(c, 0, 4, pads);
    return leave(c);

pads:
    wr16(c->r[14] + act::HELD, c->r[5]);
    wr16(c->r[14] + act::PRESSED, c->r[6]);
turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[9], img(m, 0x060C6460u));
    leave(c);
}

}  // namespace

// 060C5DBC: the controller task (R4 = the controller): the object's end (48, 49: the controller frees
// itself), the pause byte, the pad words cleared, then the state (0 waits, 1 to 5 the entrance actions,
// 16 to 19 the fighting states, 20 the walk in from the left).
SH2_BODY(eng_060C5DBC, vs::F_060C5DBC)
void eng_060C5DBC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    controller(c, m);
}

// 060C60D4: the move chooser (R4 = the controller): after the chance test, the special 220 when far
// off in state 19, nothing beyond 16.0 in depth, then the ground table (both standing on their ground)
// or the air table.
SH2_BODY(eng_060C60D4, vs::F_060C60D4)
void eng_060C60D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    chooser(c, m, false);
}

// TVS.BIN's copy of the move chooser: the same rules, the controller kept in the lowest stack long.
void eng_c4444_chooser_record_low(sh2_ctx *c, const sh2_reloc *m) {
    chooser(c, m, true);
}

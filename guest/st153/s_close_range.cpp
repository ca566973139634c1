// The close-range move choice of control task C: with a nearest opponent B in its record, the controlled
// actor A gets this frame's pad words (a held direction or button, a newly pressed button, or a
// completed command with the button that releases it) from the distances between the two and a few
// draws, after the skill roll and within a narrow depth band.
//
// Registers: R14 = A, R13 = B, R12 = dx, R8 = dh; R9 = 4, R10 = the turn routine, R11 = 1 as the
// routine's constants; a local word below the frame.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609BA80: the 0x0090 store and the frame's end.
void st092_0609BB1C(sh2_ctx *c);

namespace {

// The completed flags of command slots 8, 10, 14 and 15.
constexpr uint32_t SLOT8 = 322, SLOT10 = 330, SLOT14 = 346, SLOT15 = 350;

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool below(uint32_t v, int32_t bound) {
    return (int32_t)v < bound;
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st153::SAVES_0609B9C4);
    RTS(c);
}

// dx into R12 and dh into R8 as the choice's start computes them with the kernel's absolute value (a
// pure function of the two actors' places, which the choice does not change): the entries inside the
// choice take them again from A and B, so they do not hang on where the guest keeps them.
void distances(sh2_ctx *c) {
    const uint32_t x = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    const uint32_t h = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    c->r[12] = (int32_t)x > 0 ? x : 0 - x;
    c->r[8] = (int32_t)h > 0 ? h : 0 - h;
}

// Slot 15's flag when A faces smaller X, slot 14's otherwise, with the releasing button in +422.
void command(sh2_ctx *c, uint32_t changed) {
    wr8(c->r[14] + (rds8(c->r[14] + act::FACING) != 0 ? SLOT15 : SLOT14), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
}

enum choice_from : uint32_t {
    // 0609B9C4: the close-range move choice, R4 = the control record (A at +8, B at +16).
    C_HEAD = 0x0609B9C4u,
    // 0609B9DC: the choice at its skill roll, inside its frame (R14 = A, R13 = B).
    C_ROLL = 0x0609B9DCu,
    // 0609BD7C: the exit, the turn routine R10 called with R4 = A
    // (R14) and R5 = B (R13), then the frame's end; it needs no distance. 0609BB5A, table H's way on to
    // the exit, runs the same.
    C_EXIT = 0x0609BD7Cu,
    // Points inside the choice, each with R14 = A, R13 = B, R9 = 4, R10 = the turn routine, R11 = 1 and
    // the frame; dx and dh taken again: the depth gate and the main choice (0609BA12), the action-221
    // rule (0609BADC), the coin draw's return (0609BB1C, R0 = the draw), table H's row from 0x800000
    // (0609BBBA), the far case (0609BBE6), table T from 0x300000 (0609BC2C), its row from 0x800000 at
    // its draw's return (0609BC5C, R0 = the draw), the approach's steps 1, 2 and 3 (0609BCC0, 0609BCF2,
    // 0609BD24; their tests are read again from their start).
    C_DEPTH_GATE = 0x0609BA12u,
    C_ACTION_221 = 0x0609BADCu,
    C_COIN = 0x0609BB1Cu,
    C_H_FAR_ROW = 0x0609BBBAu,
    C_FAR = 0x0609BBE6u,
    C_T_FROM_30 = 0x0609BC2Cu,
    C_T_DRAWN = 0x0609BC5Cu,
    C_APPROACH_1 = 0x0609BCC0u,
    C_APPROACH_2 = 0x0609BCF2u,
    C_APPROACH_3 = 0x0609BD24u,
};

}  // namespace

SH2_INNER(st153_choice, 0x0609B9C4u, 0x0609B9DCu, 0x0609BA12u, 0x0609BADCu, 0x0609BB1Cu, 0x0609BBBAu,
          0x0609BBE6u, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BCC0u, 0x0609BCF2u, 0x0609BD24u, 0x0609BD7Cu)
void st153_choice(sh2_ctx *c, uint32_t from) {
    uint32_t held = 0, pressed = 0, toward = 0;
    if (from == C_ROLL) goto roll;
    if (from == C_EXIT) goto exit;
    if (from != C_HEAD) distances(c);
    switch (from) {
    case C_DEPTH_GATE: goto depth_gate;
    case C_ACTION_221: goto action_221;
    case C_COIN: goto coin;
    case C_H_FAR_ROW: goto h_far_row;
    case C_FAR: goto far;
    case C_T_FROM_30: goto t_from_30;
    case C_T_DRAWN: goto t_drawn;
    case C_APPROACH_1: goto approach;
    case C_APPROACH_2: goto approach_2;
    case C_APPROACH_3: goto approach_3;
    default: break;
    }
    push_saves(c, st153::SAVES_0609B9C4);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
roll:
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609B9E4u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609B9F6u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609BA08u);
    c->r[8] = c->r[0];
depth_gate:
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609BA1Eu);
    if ((int32_t)c->r[0] > 0x00100000) return leave(c);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto approach;
    if ((int32_t)c->r[12] > 0x00800000 && below(c->r[12], 0x00A00000)) {
        GRANDOM(c, 0x0609BA62u);
        if ((c->r[0] & 0xFu) == 0) {
            if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X)) return st092_0609BB1C(c);
            wr16(c->r[14] + act::HELD, 0x50);
            return leave(c);
        }
    }

    // The ground choice.
action_221:
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if (below(c->r[12], 0x00800000)) wr16(c->r[14] + act::PRESSED, 0x1000);
        return leave(c);
    }
    GRANDOM(c, 0x0609BAF6u);
    if ((c->r[0] & 0x3Fu) == 0) {
        command(c, 0x1000);
        return leave(c);
    }
    GRANDOM(c, 0x0609BB1Cu);
coin:
    if ((c->r[0] & 1u) != 0) {
        // Table H.
        toward = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
        if (below(c->r[12], 0x00300000)) {
            held = toward, pressed = c->r[9];
            goto set;
        }
        if (below(c->r[12], 0x00400000)) {
            held = 0, pressed = c->r[11];
            goto set;
        }
        if (below(c->r[12], 0x00500000)) {
            held = 0, pressed = c->r[9];
            goto set;
        }
        if (below(c->r[12], 0x00600000)) {
            held = toward, pressed = c->r[11];
            goto set;
        }
        if (below(c->r[12], 0x00800000)) {
            held = toward, pressed = c->r[9];
            goto set;
        }
    h_far_row:
        if (below(c->r[12], 0x01000000)) {
            GRANDOM(c, 0x0609BBC4u);
            if ((c->r[0] & 0xFu) == 0) {
                command(c, c->r[11]);
                return leave(c);
            }
        }
        // The far case.
    far:
        if (below(c->r[12], 0x02000000)) {
            GRANDOM(c, 0x0609BBF2u);
            if ((c->r[0] & 0xFu) == 0) {
                command(c, c->r[9]);
                return leave(c);
            }
        }
        goto approach;
    }
    // Table T.
    if (below(c->r[12], 0x00300000)) {
        held = 0x20, pressed = c->r[11];
        goto set;
    }
t_from_30:
    if (below(c->r[12], 0x00500000)) {
        held = 0x20, pressed = c->r[9];
        goto set;
    }
    if (below(c->r[12], 0x00800000)) {
        wr8(c->r[14] + SLOT10, c->r[11]);
        wr16(c->r[14] + act::CHANGED, c->r[11]);
        return leave(c);
    }
    if (below(c->r[12], 0x01000000)) {
        GRANDOM(c, 0x0609BC5Cu);
    t_drawn:
        if ((c->r[0] & 0xFu) == 0) {
            wr8(c->r[14] + SLOT10, c->r[11]);
            wr16(c->r[14] + act::CHANGED, c->r[9]);
            return leave(c);
        }
    }

approach:
    // 1: A on its floor, B above its own.
    if (grounded(c->r[14]) && in_air(c->r[13])) {
        uint32_t changed = 0;
        if (below(c->r[12], 0x00600000) && below(c->r[8], 0x00600000))
            changed = c->r[11];
        else if (below(c->r[12], 0x00600000) && below(c->r[8], 0x00800000))
            changed = c->r[9];
        else if (below(c->r[12], 0x00800000) && below(c->r[8], 0x00800000))
            changed = c->r[9];
        if (changed != 0) {
            wr8(c->r[14] + SLOT8, c->r[11]);
            wr16(c->r[14] + act::CHANGED, changed);
            return leave(c);
        }
    }
    // 2: A above B.
approach_2:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (below(c->r[12], 0x00400000) && below(c->r[8], 0x00500000)) {
            held = 0x20, pressed = c->r[11];
            goto set;
        }
        if (below(c->r[12], 0x00400000) && below(c->r[8], 0x00600000)) {
            held = 0x20, pressed = c->r[9];
            goto set;
        }
        if (below(c->r[12], 0x00800000) && below(c->r[8], 0x00600000)) {
            held = 0x20, pressed = c->r[9];
            goto set;
        }
    }
    // 3: both above their floors, B above A.
approach_3:
    if (in_air(c->r[14]) && in_air(c->r[13]) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if (below(c->r[12], 0x00400000) && below(c->r[8], 0x00500000)) {
            held = 0, pressed = c->r[11];
            goto set;
        }
        if (below(c->r[12], 0x00400000) && below(c->r[8], 0x00600000)) {
            held = 0, pressed = c->r[9];
            goto set;
        }
        if (below(c->r[12], 0x00600000) && below(c->r[8], 0x00600000)) {
            held = 0, pressed = c->r[9];
            goto set;
        }
    }
    return leave(c);

set:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
exit:
    // The exit: A turns to face B when it faces away (R10 the turn routine).
    GCALL_ARGS(c, c->r[10], 0x0609BD86u, c->r[14], c->r[13]);
    leave(c);
}

SH2_SAME(0x0609BB5A, st153_0609BD7C)

// The computer control's close-range decision for the record R4 against its nearest opponent: a success
// roll, then from the distances and up to five random draws the actor's pad words for this frame (a
// direction with a button, a jump, a crouch with a button) or a command slot completed at once.
// Inside: R14 = the actor A, R13 = the opponent O, R12 = |dX|, R8 = |dH|, and from the decision on
// R9 = 4, R11 = 1, R10 = GAME.BIN's turn toward the opponent; the frame R14 to R8, PR, then the side
// toward O (0x80 or 0x40) in one longword below it.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B9A4: the last part of the common exit, R13 and R14 popped, return.
SH2_SAME(0x0609B9A4, vs_0609A4E8)

namespace {

const sh2_saves &S = st091::SAVES_0609B5D8;

constexpr uint32_t LOCALS = 4;
constexpr int32_t NEAR_Z = 0x00100000;  // nothing decided beyond 16.0 in depth
constexpr uint32_t RUSHING = 221;       // the action in which only the further button is pressed

// The completed byte of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

enum close_entry : uint32_t {
    // 0609B5D8: the decision for the control record R4 (+8 the actor, +16 its nearest opponent).
    E_START = 0x0609B5D8u,
    // 0609B604: past the success roll: R3 = O's X, R4 = A's X (R14 = A, R13 = O, the frame and local pushed).
    E_ROLLED = 0x0609B604u,
    // 0609B63A: the decision within 16.0 in depth (R12 = |dX|, R8 = |dH|).
    E_DECIDE = 0x0609B63Au,
    // 0609B704: the one-in-64 facing command, R0 = its random number.
    E_G3_ROLLED = 0x0609B704u,
    // 0609B744: R9 (4) into the pad word at A + R0, the turn toward O, exit.
    E_PRESS4 = 0x0609B744u,
    // 0609B782: the turn toward O, exit.
    E_TURN = 0x0609B782u,
    // 0609B7E2: the facing command with the changed word 1.
    E_FACING1 = 0x0609B7E2u,
    // 0609B80E: the last one-in-16 draw of an odd roll, T = it came up: the facing command with 4, or the
    // choice by height.
    E_G4_LAST = 0x0609B80Eu,
    // 0609B854: an even roll at 80.0 or more.
    E_G5_FAR = 0x0609B854u,
    // 0609B858: the slot-10 command with the changed word 1, R0 = its completed byte's offset.
    E_SLOT10_1 = 0x0609B858u,
    // 0609B866: the one-in-16 draw of the slot-10 command with 4.
    E_SLOT10_ROLL = 0x0609B866u,
    // 0609B8B6: the choice by height, T = A on its floor.
    E_HEIGHT = 0x0609B8B6u,
    // 0609B8CA: A on its floor below an airborne O: the slot-8 command near.
    E_H1 = 0x0609B8CAu,
    // 0609B8E8: the same, a little farther.
    E_H1_FAR = 0x0609B8E8u,
    // 0609B8FE: A higher up than O: crouching moves.
    E_H2 = 0x0609B8FEu,
    // 0609B91A: the same, a little farther.
    E_H2_FAR = 0x0609B91Au,
    // 0609B94C: both airborne, O higher up.
    E_H3 = 0x0609B94Cu,
    // 0609B998: the common exit: the local released, the frame popped.
    E_EXIT = 0x0609B998u,
};

#define A_FLOOR (stage_on_floor(c->r[14]))

// The held word, then the newly pressed word 4 or 1 (through the two tails that turn toward O).
#define PRESS4(c, h)                                                                                         \
    do {                                                                                                     \
        wr16((c)->r[14] + act::HELD, (h));                                                                   \
        (c)->r[0] = act::PRESSED;                                                                            \
        goto press4;                                                                                         \
    } while (0)
#define PRESS1(c, h)                                                                                         \
    do {                                                                                                     \
        wr16((c)->r[14] + act::HELD, (h));                                                                   \
        wr16((c)->r[14] + act::PRESSED, (c)->r[11]);                                                         \
        goto turn;                                                                                           \
    } while (0)
// A command slot completed with its changed word; no turn.
#define COMMAND_DONE(c, slot, w)                                                                             \
    do {                                                                                                     \
        wr8((c)->r[14] + done_of(slot), (c)->r[11]);                                                         \
        wr16((c)->r[14] + act::CHANGED, (w));                                                                \
        goto leave;                                                                                          \
    } while (0)
// The facing command: slot 14 when A faces greater X, else slot 15.
#define FACING_COMMAND(c, w) COMMAND_DONE(c, rd8((c)->r[14] + act::FACING) == 0 ? 14u : 15u, (w))

}  // namespace

SH2_INNER(st091_close_range, 0x0609B5D8u, 0x0609B604u, 0x0609B63Au, 0x0609B704u, 0x0609B744u, 0x0609B782u,
          0x0609B7E2u, 0x0609B80Eu, 0x0609B854u, 0x0609B858u, 0x0609B866u, 0x0609B8B6u, 0x0609B8CAu,
          0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B94Cu, 0x0609B998u)
void st091_close_range(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_ROLLED: goto rolled;
    case E_DECIDE: goto decide;
    case E_G3_ROLLED: goto g3_rolled;
    case E_PRESS4: goto press4;
    case E_TURN: goto turn;
    case E_FACING1: goto facing1;
    case E_G4_LAST: goto g4_last;
    case E_G5_FAR: goto g5_far;
    case E_SLOT10_1: goto slot10_1;
    case E_SLOT10_ROLL: goto slot10_roll;
    case E_HEIGHT: goto height;
    case E_H1: goto h1;
    case E_H1_FAR: goto h1_far;
    case E_H2: goto h2;
    case E_H2_FAR: goto h2_far;
    case E_H3: goto h3;
    case E_EXIT: goto leave;
    }
    push_saves(c, S);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609B5EAu);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[3] = rd32(c->r[13] + act::X);
    c->r[4] = rd32(c->r[14] + act::X);
rolled:
    c->r[4] -= c->r[3];
    GCALL(c, k0::F_0601BBBC, 0x0609B60Au);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609B61Au);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609B62Au);
    if ((int32_t)c->r[0] > NEAR_Z) goto leave;
decide:
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    c->r[9] = 4;
    c->r[11] = 1;
    c->r[10] = game::F_0606EEFE;
    if (!A_FLOOR || !stage_on_floor(c->r[13])) {
        c->t = A_FLOOR;
        goto height;
    }

    // Both on their floors. A jump toward O between 128.0 and 160.0, one chance in 16; nothing else is
    // written and A does not turn.
    if (PAD_DX_R12 > 0x00800000 && PAD_DX_R12 < 0x00A00000) {
        GRANDOM(c, 0x0609B666u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, PAD_DIR_SP0 | 0x10u);
            goto leave;
        }
    }
    // In action 221 only the further button, and only nearer than 128.0.
    if (rd8(c->r[14] + act::ACTION) == RUSHING) {
        if (PAD_DX_R12 >= 0x00800000) goto leave;
        wr16(c->r[14] + act::PRESSED, 0x1000);
        goto leave;
    }
    GRANDOM(c, 0x0609B704u);
g3_rolled:
    if ((c->r[0] & 0x3Fu) == 0) FACING_COMMAND(c, 0x1000);
    GRANDOM(c, 0x0609B712u);
    if ((c->r[0] & 1u) == 0) goto g5;
    // An odd draw: a move by the distance, the far ones a facing command by chance.
    if (PAD_DX_R12 < 0x00300000) PRESS4(c, PAD_DIR_SP0);
    if (PAD_DX_R12 < 0x00400000) PRESS1(c, 0);
    if (PAD_DX_R12 < 0x00500000) PRESS4(c, 0);
    if (PAD_DX_R12 < 0x00600000) PRESS1(c, PAD_DIR_SP0);
    if (PAD_DX_R12 < 0x00800000) PRESS4(c, PAD_DIR_SP0);
    if (PAD_DX_R12 < 0x01000000) {
        GRANDOM(c, 0x0609B7D0u);
        if ((c->r[0] & 0xFu) == 0) goto facing1;
    }
    if (PAD_DX_R12 >= 0x02000000) goto to_height;
    GRANDOM(c, 0x0609B800u);
    c->t = (c->r[0] & 0xFu) == 0;
g4_last:
    if (c->t) FACING_COMMAND(c, c->r[9]);
    goto to_height;
facing1:
    FACING_COMMAND(c, c->r[11]);

    // An even draw: crouching moves near, the slot-10 command farther.
g5:
    if (PAD_DX_R12 < 0x00300000) PRESS1(c, 0x20u);
    if (PAD_DX_R12 < 0x00500000) PRESS4(c, 0x20u);
g5_far:
    if (PAD_DX_R12 < 0x00800000) {
        c->r[0] = done_of(10);
        goto slot10_1;
    }
    if (PAD_DX_R12 >= 0x01000000) goto to_height;
slot10_roll:
    GRANDOM(c, 0x0609B86Cu);
    if ((c->r[0] & 0xFu) == 0) COMMAND_DONE(c, 10, c->r[9]);
    goto to_height;
slot10_1:
    wr8(c->r[14] + c->r[0], c->r[11]);
    wr16(c->r[14] + act::CHANGED, c->r[11]);
    goto leave;

    // By height (T = A on its floor); the first case whose limits hold acts.
to_height:
    c->t = A_FLOOR;
height:
    if (!c->t || !stage_in_air(c->r[13])) goto h2;
h1:
    if (PAD_DX_R12 < 0x00600000 && PAD_DY_R8 < 0x00600000) COMMAND_DONE(c, 8, c->r[11]);
h1_far:
    if (PAD_DX_R12 < 0x00800000 && PAD_DY_R8 < 0x00800000) COMMAND_DONE(c, 8, c->r[9]);
h2:
    if (!((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT))) goto h3;
    if (PAD_DX_R12 < 0x00400000 && PAD_DY_R8 < 0x00500000) PRESS1(c, 0x20u);
h2_far:
    if (PAD_DX_R12 < 0x00800000 && PAD_DY_R8 < 0x00600000) PRESS4(c, 0x20u);
h3:
    if (!stage_in_air(c->r[14]) || !stage_in_air(c->r[13]) ||
        !((int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)))
        goto leave;
    if (PAD_DX_R12 < 0x00400000 && PAD_DY_R8 < 0x00500000) PRESS1(c, 0u);
    if (PAD_DX_R12 < 0x00600000 && PAD_DY_R8 < 0x00600000) PRESS4(c, 0u);
    goto leave;

    // The newly pressed word 4 at A + R0, then the turn toward O.
press4:
    wr16(c->r[14] + c->r[0], c->r[9]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], 0x0609B74Cu);
    goto leave;
turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], 0x0609B78Au);
leave:
    c->r[15] += LOCALS;
    pop_saves(c, S);
    RTS(c);
}

namespace {

#undef A_FLOOR

}  // namespace

// 0609B92A: the same code.
SH2_SAME(0x0609B92A, st091_0609B744)

#undef PRESS4
#undef PRESS1
#undef COMMAND_DONE
#undef FACING_COMMAND

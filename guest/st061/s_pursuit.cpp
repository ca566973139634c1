// The pursuit control task: a computer-control sub-task that stands its character up, clears its
// simulated pad every frame, steers it toward a target drawn now and then through GAME.BIN's input
// step, and chooses its attack input from the distances to the nearest opponent. It ends itself when
// the character is gone.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the control record.
constexpr uint32_t CTL_STATE = 2, CTL_ACTOR = 8, CTL_TARGET = 12, CTL_NEAREST = 16, CTL_TIMER = 24;
constexpr uint32_t HELD = 418, PRESSED = 420, THIRD = 422;  // the actor's simulated pad words

}  // namespace

// 0609AA98: the pursuit control task's handler, R4 = its control record.
SH2_ENTRY void st061_0609AA98(sh2_ctx *c) {
    push_saves(c, st061::SAVES_0609AA98);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + CTL_ACTOR);
    c->r[4] = 0x30;
    c->r[12] = 0;
    if (rd16(c->r[14] + CTL_STATE) < c->r[4] &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + CTL_STATE, c->r[4]);
        goto dispatch;
    }
    if (rds8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + HELD, c->r[12]);
    wr16(c->r[13] + PRESSED, c->r[12]);
    wr16(c->r[13] + THIRD, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + CTL_STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + CTL_TIMER, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609AB00u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + CTL_STATE, 16);
        goto leave;
    case 16: break;
    case 0x30: wr16(c->r[14] + CTL_STATE, 0x31); [[fallthrough]];
    case 0x31:
        c->r[4] = c->r[14];
        pop_saves(c, st061::SAVES_0609AA98);
        GJUMP(c, k0::F_060093FA);
    default: goto leave;
    }

    // Pursuit: a new target when the timer has run out, the input step toward it, the nearest opponent.
    if ((int32_t)rds16(c->r[14] + CTL_TIMER) <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609AB36u, c->r[13]);
        wr32(c->r[14] + CTL_TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609AB3Eu);
        c->r[0] &= 0x4FF;
    } else {
        c->r[0] = rds16(c->r[14] + CTL_TIMER) - 1;
    }
    wr16(c->r[14] + CTL_TIMER, c->r[0]);
    if (rd32(c->r[14] + CTL_TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609AB5Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609AB62u, c->r[13]);
    wr32(c->r[14] + CTL_NEAREST, c->r[0]);
    if (c->r[0] == 0) goto leave;
    c->r[4] = c->r[14];
    pop_saves(c, st061::SAVES_0609AA98);
    GJUMP(c, st061::F_0609ABA2);
leave:
    pop_saves(c, st061::SAVES_0609AA98);
    RTS(c);
}

namespace {

enum choice_entry : uint32_t {
    // 0609ABA2: the attack input choice, R4 = the control record.
    CH_START = 0x0609ABA2u,
    // 0609AC00: the choice from its direction test (T = 1: the actor at or right of the opponent).
    CH_CHOICE = 0x0609AC00u,
    // 0609AC66: the close-range input (R0 = the held word's offset, R9 = 0).
    CH_CLOSE = 0x0609AC66u,
    // 0609AD0C: the choice's test of the actor above the opponent.
    CH_HIGHER = 0x0609AD0Cu,
    // 0609AD60: the facing call's delay slot (R4 = the actor), then the exit.
    CH_CALLED = 0x0609AD60u,
};

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}

}  // namespace

// The attack input: a success roll, then a pair of pad words from the distances (R12 = dX, R10 = dY)
// and from whether each of the two stands, turned toward the opponent by GAME.BIN's facing step.
SH2_INNER(st061_choice, 0x0609ABA2u, 0x0609AC00u, 0x0609AC66u, 0x0609AD0Cu, 0x0609AD60u)
void st061_choice(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case CH_START: break;
    case CH_CHOICE: goto choose;
    case CH_CLOSE: goto close_in;
    case CH_HIGHER: goto higher;
    case CH_CALLED: goto called;
    }
    push_saves(c, st061::SAVES_0609ABA2);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + CTL_ACTOR);
    c->r[13] = rd32(c->r[4] + CTL_NEAREST);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609ABB6u, c->r[14]);
    if ((c->r[0] & 0xFF) == 0) goto leave;
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609ABC8u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609ABD6u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609ABE4u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    c->t = (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X);
choose:
    c->r[8] = 4;
    wr32(c->r[15], c->t ? 0x40u : 0x80u);
    c->r[11] = game::F_0606EEFE;
    c->r[9] = 0;

    // Both standing: the lunge now and then at mid range, the close-range attacks by distance.
    if (on_floor(c->r[14]) && on_floor(c->r[13])) {
        const int32_t dx = (int32_t)c->r[12];
        if (dx > 0x600000 && dx < 0x800000) {
            GCALL(c, k0::F_06012336, 0x0609AC2Au);
            if ((c->r[0] & 0xF) == 0) {
                wr16(c->r[14] + HELD,
                     (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
                goto leave;
            }
        } else if (dx < 0x200000) {
            c->r[0] = HELD;
            goto close_in;
        } else if (dx < 0x300000) {
            c->r[2] = c->r[9], c->r[3] = c->r[8];
            goto input;
        } else if (dx < 0x500000) {
            c->r[2] = rd32(c->r[15]), c->r[3] = 1;
            goto input;
        } else if (dx < 0x600000) {
            c->r[2] = rd32(c->r[15]), c->r[3] = c->r[8];
            goto input;
        }
    }

    // In the air: by which of the two is where.
    if (on_floor(c->r[14]) && !on_floor(c->r[13]) && (int32_t)c->r[12] < 0x400000 &&
        (int32_t)c->r[10] < 0x300000) {
        c->r[2] = c->r[9], c->r[3] = c->r[8];
        goto input;
    }
higher:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT) &&
        (int32_t)c->r[12] < 0x500000 && (int32_t)c->r[10] < 0x500000) {
        c->r[2] = c->r[9], c->r[3] = 1;
        goto input;
    }
    if (!on_floor(c->r[14]) && !on_floor(c->r[13]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT) &&
        (int32_t)c->r[12] < 0x600000 && (int32_t)c->r[10] < 0x400000) {
        c->r[2] = c->r[9], c->r[3] = c->r[8];
        goto input;
    }
    goto leave;

close_in:
    c->r[2] = c->r[9], c->r[3] = 1;
    wr16(c->r[14] + c->r[0], c->r[2]);
    goto pressed;
input:
    wr16(c->r[14] + HELD, c->r[2]);
pressed:
    wr16(c->r[14] + PRESSED, c->r[3]);
    c->r[5] = c->r[13];
    c->r[4] = c->r[14];
    GCALL(c, c->r[11], 0x0609AD62u);
    goto leave;
called:
    c->r[4] = c->r[14];
leave:
    c->r[15] += 4;
    pop_saves(c, st061::SAVES_0609ABA2);
    RTS(c);
}

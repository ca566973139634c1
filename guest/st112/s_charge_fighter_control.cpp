// The computer control of the stage's actors: the control task is held in guest/common (the actor's pad
// words cleared every frame outside events, a random target, this input step against the nearest
// opponent, GAME.BIN's guard reaction); here the input step (from the distances to the opponent, the two
// actors' floors and random draws, simulated pad words or a completed command slot for the actor's own
// checks).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// Past the call of the input step (R14 = the record, the frame pushed): the frame popped, then GAME.BIN's
// guard reaction by a tail jump; other stages run it at their own addresses.
SH2_SAME(0x0609FAF8, st112_0609FAF8)

namespace {

constexpr uint32_t TURN_RET = 0x0609FEE2u;  // the common exit, past every turn check
constexpr uint32_t TOWARD = 0xFFFFu;        // a row's held word: the direction toward the opponent

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;  // a recogniser slot's completed flag
}
// The completed flag the facing selects: slot 15 for a facing that is not 0, else slot 14.
uint32_t facing_flag(uint32_t a) {
    return done_of(rd8(a + act::FACING) != 0 ? 15 : 14);
}

struct pad_row {
    int32_t below;
    uint32_t held, pressed;
};
// Both on their floors, by the random bit 0: the rows that set pad words and turn.
constexpr pad_row EVEN[] = {{0x300000, 0x20, 1}, {0x500000, 0x20, 4}};
constexpr pad_row ODD[] = {
    {0x300000, TOWARD, 4}, {0x400000, 0, 1}, {0x500000, 0, 4}, {0x600000, TOWARD, 1}, {0x800000, TOWARD, 4}};

enum input_entry : uint32_t {
    INPUT = 0x0609FB24u,
    INPUT_PUSHED = 0x0609FB2Au,  // past the pushes of R14, R13 and R12
    BOTH_AIRBORNE = 0x0609FE90u,
    BOTH_AIRBORNE_NEAR = 0x0609FED0u,
};

}  // namespace

// 0609FB24: the input step of control record R4 against its nearest opponent. Inside: R14 = A (the
// actor), R13 = B (the opponent), R12 = dx, R8 = dy, R9 = 4, R10 = GAME.BIN's turn check, R11 = 1, the
// direction toward B in the frame's word. 0609FE90: both in the air (R4 = B's height, R5 = A's height);
// 0609FED0: the second row of that case (T = dy above 0x5FFFFF).
SH2_INNER(st112_input_step, 0x0609FB24u, 0x0609FB2Au, 0x0609FE90u, 0x0609FED0u)
void st112_input_step(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st112::SAVES_0609FB24;
    uint32_t held = 0, pressed = 0, flag = 0, changed = 0;
    switch (entry) {
    case BOTH_AIRBORNE: goto both_airborne;
    case BOTH_AIRBORNE_NEAR: goto both_airborne_near;
    default: break;
    }
    push_saves(c, S, entry == INPUT_PUSHED ? 3 : 0);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609FB42u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609FB52u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609FB60u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609FB6Eu);
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    {
        const uint32_t a = c->r[14];
        const int32_t dx = (int32_t)c->r[12];
        if (!stage_on_floor(a) || !stage_on_floor(c->r[13])) goto floor_below_air;
        if (dx > 0x800000 && dx < 0xA00000) {
            GRANDOM(c, 0x0609FBA6u);
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(a + act::HELD, rd32(c->r[15]) | 0x10u);
                goto leave;
            }
        }
        if (rd8(a + act::ACTION) == 221) {
            if (dx < 0x800000) wr16(a + act::PRESSED, 0x1000);
            goto leave;
        }
        GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609FBD2u, 0x0609FBDAu);
        if (c->r[0] == 0) {
            flag = facing_flag(a), changed = 0x1000;
            goto set_flag;
        }
        GRANDOM(c, 0x0609FC02u);
        if ((c->r[0] & 1u) == 0) {
            for (const pad_row &r : EVEN)
                if (dx < r.below) {
                    held = r.held, pressed = r.pressed;
                    goto pad;
                }
            if (dx < 0x800000) {
                flag = done_of(10), changed = 1;
                goto set_flag;
            }
            if (dx < 0x1000000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609FCA2u, 0x0609FCAAu);
                if (c->r[0] == 0) {
                    flag = done_of(10), changed = 4;
                    goto set_flag;
                }
            }
            goto floor_below_air;
        }
        for (const pad_row &r : ODD)
            if (dx < r.below) {
                held = r.held, pressed = r.pressed;
                goto pad;
            }
        if (dx < 0x1000000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609FD3Eu, 0x0609FD46u);
            if (c->r[0] == 0) {
                flag = facing_flag(a), changed = 1;
                goto set_flag;
            }
        }
        if (dx < 0x2000000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609FD66u, 0x0609FD6Eu);
            if (c->r[0] == 0) {
                flag = facing_flag(a), changed = 4;
                goto set_flag;
            }
        }
    }
floor_below_air:
    // A on its floor, B in the air.
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if (stage_below(c->r[12], 0x600000) && stage_below(c->r[8], 0x600000)) {
            flag = done_of(8), changed = 1;
            goto set_flag;
        }
        if (stage_below(c->r[12], 0x800000) && stage_below(c->r[8], 0x800000)) {
            flag = done_of(8), changed = 4;
            goto set_flag;
        }
    }
    // A higher up than B.
    c->r[4] = rd32(c->r[13] + act::HEIGHT);
    c->r[5] = rd32(c->r[14] + act::HEIGHT);
    if ((int32_t)c->r[5] < (int32_t)c->r[4]) {
        if (stage_below(c->r[12], 0x400000) && stage_below(c->r[8], 0x500000)) {
            held = 0x20, pressed = 1;
            goto pad;
        }
        if (stage_below(c->r[12], 0x800000) && stage_below(c->r[8], 0x600000)) {
            held = 0x20, pressed = 4;
            goto pad;
        }
    }
    if (!stage_in_air(c->r[14]) || !stage_in_air(c->r[13])) goto leave;
both_airborne:
    // Both in the air, B higher up than A.
    if ((int32_t)c->r[4] >= (int32_t)c->r[5]) goto leave;
    if (stage_below(c->r[12], 0x400000) && stage_below(c->r[8], 0x500000)) {
        held = 0, pressed = 1;
        goto pad;
    }
    if (!stage_below(c->r[12], 0x600000)) goto leave;
    c->t = (int32_t)c->r[8] > 0x5FFFFF;
both_airborne_near:
    if (c->t) goto leave;
    held = 0, pressed = 4;
pad:
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], TURN_RET, c->r[14], c->r[13]);
    goto leave;
set_flag:
    wr8(c->r[14] + flag, c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

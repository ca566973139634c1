// Routines of the second area's overlay that other stage overlays hold with the same code, each under
// its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 06099190: the routine in R3 for the actor R14, returning to 06099194 (the holder's own entry there
// goes on).
void st012_06099190(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06099194u);
    GJUMP(c, 0x06099194u);
}

// 0609B552: the halfword at R14 + R0 = R3, then the epilogue of a routine that reserved two words
// below its saves of R14 to R8 and PR.
void st012_0609B552(sh2_ctx *c) {
    constexpr sh2_saves FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR};
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[15] += 8;
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609AD60: the special command check's return tail of slot 12 (R14 = the actor, R13 = 0): R4 = R14,
// the slot's completed byte cleared, R0 = 1, then the four locals and the saves R14, R13, R12 and PR
// popped.
void st012_0609AD60(sh2_ctx *c) {
    constexpr sh2_saves FRAME{14, 13, 12, SH2_PR};
    c->r[4] = c->r[14];
    wr8(c->r[14] + 338, c->r[13]);
    c->r[0] = 1;
    c->r[15] += 16;
    pop_saves(c, FRAME);
    RTS(c);
}

namespace {

constexpr uint32_t FRAME_TIMER = 84;   // u16 0 on the first tick of an animation frame
constexpr uint32_t FRAME_LENGTH = 92;  // u8 the current frame's duration byte (255: held)
constexpr uint32_t LANDINGS = 282;     // u8 the leap's landing counter
constexpr uint32_t HANDED_ON = 174;    // s16 handed on to spawned objects

}  // namespace

// 06099FD0: the set-up hook of the fighter kind: its parameter block and a scale of 1.0.
void st012_06099FD0(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_06093F4C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

namespace {

// The movement check's turn, stance and walk tests (the actor R4, the held word and the action as the
// check holds them), then R14 popped and the starter jumped into, or the return.
void movement_turn_walk(sh2_ctx *c, uint32_t action, uint32_t held) {
    const uint32_t a = c->r[4];
    uint32_t starter = 0;
    const int32_t facing = (int32_t)rds8(a + act::FACING);
    const bool away = (facing == 0 && (held & 0x40u)) || (facing == 1 && (held & 0x80u));
    if (action != 17 && rds8(a + act::CROUCH) == 0 && away) {
        wr8(a + act::FACING, facing == 0 ? 1 : 0);
        starter = game::F_0606AAAC;
    } else if (action != 19 && rds8(a + act::CROUCH) == 1 && away) {
        wr8(a + act::FACING, facing == 0 ? 1 : 0);
        starter = game::F_0606AAF4;
    } else if (action != 20 && rds8(a + act::CROUCH) == 0 && (held & 0x20u) != 0) {
        starter = game::F_0606AA5C;
    } else if (action != 21 && rds8(a + act::CROUCH) == 1 && (held & 0x20u) == 0) {
        starter = game::F_0606AA84;
    } else if ((action == 16 || action == 1) && rds8(a + act::CROUCH) == 0) {
        if ((facing == 0 && (held & 0xF0u) == 0x80u) || (facing == 1 && (held & 0xF0u) == 0x40u))
            starter = game::F_0606AB1C;
    } else if (action == 22 && (held & 0xF0u) == 0) {
        starter = game::F_0606AA00;
    }
    c->r[14] = pop(c);
    if (starter != 0) GJUMP(c, starter);
    RTS(c);
}

}  // namespace

// 0609A81E: the fighter's basic movement check: from the held word, the action, the facing and the
// stance a GAME action starter (jumped into with R14 popped, so that it returns to the dispatcher), or
// nothing. R14 is pushed and used as scratch.
void st012_0609A81E(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    uint32_t starter = 0;
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    c->r[14] = c->r[5] & 0x20u;
    const uint32_t held = c->r[5];
    if ((held & 0xA800u) != 0) {
        starter = game::F_0606C25C;
    } else if ((held & 0x0002u) != 0) {
        starter = (held & 0x10u) ? game::F_0606AE20 : c->r[14] ? game::F_0606AE7C : game::F_0606ADC4;
    } else {
        const uint32_t action = rd8(a + act::ACTION);
        if (action != 25 && (held & 0x10u) != 0) {
            starter = game::F_0606AB4E;
        } else {
            return movement_turn_walk(c, action, held);
        }
    }
    c->r[14] = pop(c);
    if (starter != 0) GJUMP(c, starter);
    RTS(c);
}

// 0609A8C4: the movement check entered before its turn and walk tests (past the jump's), at the pop of
// R14 that ends the jump's exit: R14 popped and taken as the action, the actor in R4, the held word in
// R5, the facing and the stance read there; then the check's own exit pops R14 again. Nothing enters it
// from elsewhere, so the held word is taken where the check's other copies keep it (ST131.BIN's own
// check at its turn tests: the action in R14, the held word in R5) and its bit 0x20 from it.
void st012_0609A8C4(sh2_ctx *c) {
    c->r[14] = pop(c);
    movement_turn_walk(c, c->r[14], c->r[5]);
}

void st012_0609A228(sh2_ctx *c);

// 0609A2CC: the leap's landing tail (actor R4, R0 = the landing count's offset, R3 = the count): the
// count raised by one, then the description record gets the actor's position, scale, handed-on word and
// facing, and GAME.BIN spawns the pair of objects at the feet from it (R4 = the record, by a jump).
void st012_0609A2CC(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    c->r[3] += 1;
    wr8(a + c->r[0], c->r[3]);
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    wr16(q + 42, rd16(a + act::SCALE));
    wr16(q + 46, rd16(a + HANDED_ON));
    wr8(q + 55, rd8(a + act::FACING));
    c->r[4] = q;
    GJUMP(c, game::F_0607862C);
}

// The leap's flight past its X step (actor R4): the height speed and the height, the landing on a
// marked frame at or below the floor (GAME.BIN then spawns a pair of objects at the feet, once), and
// the stand once the animation ends. ST131.BIN's halves of its X step run on into it.
void stage_st012_leap_flight(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) && rd8(a + FRAME_LENGTH) == 255) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + FRAME_TIMER, 0);
        c->r[0] = LANDINGS;
        c->r[3] = rd8(a + LANDINGS);
        return st012_0609A2CC(c);
    }
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

namespace {

// The leap from the landing-count test on: `uncounted` when no landing was counted yet.
void leap(sh2_ctx *c, bool uncounted) {
    const uint32_t a = c->r[4];
    if (uncounted && rd8(a + act::FRAME) >= 3) {
        if ((int32_t)rd32(a + act::VHEIGHT) >= 0) {
            wr32(a + act::AHEIGHT, 0x00003000u);
            return stage_st012_leap_flight(c);
        }
        c->r[5] = 0;
        c->r[6] = rd32(a + act::VX);
        return st012_0609A228(c);
    }
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 0609A206: motion mode 26, the leap: from frame 3 on it flies (slowing along X by the X acceleration
// while rising, falling at 0.1875 per step), lands on the first frame with a held duration byte at or
// below the floor (GAME.BIN then spawns a pair of objects at the feet, once), and stands once the
// animation ends. Saves nothing.
void st012_0609A206(sh2_ctx *c) {
    leap(c, rd8(c->r[4] + LANDINGS) == 0);
}
// 0609A20C: the leap past its landing-count test (actor R4, R2 = the count, T set when it is 0).
void st012_0609A20C(sh2_ctx *c) {
    leap(c, c->t);
}

// 0609A228: the leap's rising step (actor R4, R5 = 0, R6 = its X speed): the speed slowed by the X
// acceleration while it is above 0, else R5; X along the facing; then the flight.
void st012_0609A228(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::VX, (int32_t)c->r[6] > 0 ? c->r[6] + rd32(a + act::AX) : c->r[5]);
    const uint32_t x = rd32(a + act::X), nv = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - nv : x + nv);
    stage_st012_leap_flight(c);
}

// 0609B704: the end of an idle action's setter (R14 = the actor, R0 = 86, R3 = the action; R14 and PR
// pushed): the action byte, motion mode 2, upright, no carried speed; PR and R14 popped.
void st012_0609B704(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609B998: a motion mode's end of actor R4: R0 = its animation-end byte; standing by a tail jump when
// that is 1, else the return.
void st012_0609B998(sh2_ctx *c) {
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[4] + act::ANIM_END);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

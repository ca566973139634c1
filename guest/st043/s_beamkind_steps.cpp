// The charge-beam kind's per-frame routines: the action step (the pending reaction of its own, the
// dive-cancel into action 192), the motion step with its dispatch of the kind's four modes, the
// flag-bit checks, the ground-attack, aerial and beam-sequence checks, the command recogniser and the
// four starters of the kind's own actions.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

// 060A5DE8: the motion step's end (the re-run flag = R3, R14 and PR popped), the code other stages hold.
SH2_SAME(0x060A5DE8, st043_060A5DE8)

// 060A595A: the basic movement check of check bit 0 (the code ST012.BIN holds at 0609A81E; it reaches no
// address of the image).
SH2_SAME(0x060A595A, st012_0609A81E)

namespace {

constexpr uint32_t OWN_REACTION = 184;  // the kind's own pending reaction: back onto the floor
constexpr uint32_t SLOT16_DONE = 354;   // completed bytes of command slots 16 and 17
constexpr uint32_t SLOT17_DONE = 358;
// The ground attack's box: offsets (8, -32, 0), then the extents.
constexpr uint16_t BOX_161[9] = {8, 0xFFE0u, 0, 32, 8, 8, 32, 0, 0};

// The end of a check framed by SAVES_060A48B6: R0 = `result`, R14 and PR popped, return.
#define BK_END(c, result)                                                                                    \
    do {                                                                                                     \
        (c)->r[0] = (result);                                                                                \
        pop_saves((c), st043::SAVES_060A48B6);                                                               \
        RTS(c);                                                                                              \
        return;                                                                                              \
    } while (0)

// The ground-attack check's end: the local and the frame popped, R0 = `result`.
#define GROUND_END(c, result)                                                                                \
    do {                                                                                                     \
        (c)->r[0] = (result);                                                                                \
        (c)->r[15] += 4;                                                                                     \
        pop_saves((c), st043::SAVES_060A5AF6);                                                               \
        RTS(c);                                                                                              \
        return;                                                                                              \
    } while (0)

// The ground-attack check's call of `to` (R4 the actor), then its result 1.
#define GROUND_START(c, to, ret)                                                                             \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (to), (ret));                                                                             \
        GROUND_END((c), 1u);                                                                                 \
    } while (0)

// From 060A5BE2 (R6 the held word, R12 = 0x20, R5 / R4 the two buttons newly pressed): a held down bit
// with button 1 starts action 170, with button 4 action 161 without the box; else R0 = 0.
void ground_tail(sh2_ctx *c) {
    if ((c->r[6] & c->r[12]) != 0) {
        if (c->r[5] != 0) GROUND_START(c, game::F_0606B058, 0x060A5BEEu);
        if (c->r[4] != 0) GROUND_START(c, st043::F_060A48EA, 0x060A5BFCu);
    }
    GROUND_END(c, 0u);
}

}  // namespace

// 060A48B6: action 184, common mode 2, back onto the floor; the carried speed cleared.
SH2_ENTRY void st043_060A48B6(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A48B6);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x060A48C0u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A48C6u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st043::SAVES_060A48B6);
    RTS(c);
}
// 060A48EA: action 161, mode 26 (the rows of effects); the facing from the held pad word at the end.
SH2_ENTRY void st043_060A48EA(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A48B6);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x060A48F4u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A48FAu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A4900u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 161);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    c->r[4] = a;
    pop_saves(c, st043::SAVES_060A48B6);
    GJUMP(c, game::F_0606C66E);
}
// 060A491C: action 176, mode 27 (the aerial attack); the speeds kept.
SH2_ENTRY void st043_060A491C(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A48B6);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x060A4926u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 176);
    wr8(a + act::MOTION, 27);
    wr8(a + act::CROUCH, 0);
    pop_saves(c, st043::SAVES_060A48B6);
    RTS(c);
}
// 060A493E: action 216, mode 28 (the beam), paid with 64 points: the charge starts at 128.0. An actor
// with too few points is left as it was.
SH2_ENTRY void st043_060A493E(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A48B6);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x060A494Au);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st043::SAVES_060A48B6);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A4954u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A495Au);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 216);
    wr8(a + act::MOTION, 28);
    wr32(a + act::MOTION_WORD, 0x00800000u);
    wr8(a + act::CROUCH, 1);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st043::SAVES_060A48B6);
    RTS(c);
}

// 060A5938: the command recogniser: GAME.BIN's standard sequences, then the kind's slots 16 and 17.
SH2_ENTRY void st043_060A5938(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A48B6);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A5942u);
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_E_SLOT8;
    c->r[6] = 16;
    GCALL(c, game::F_0606925C, 0x060A594Cu);
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_E_SLOT9;
    c->r[6] = 17;
    pop_saves(c, st043::SAVES_060A48B6);
    GJUMP(c, game::F_0606925C);
}

// 060A5AF6: the ground-attack check; R0 = 1 when it started an action. Button 1 before button 4; the
// held direction picks the action (a sideways direction with button 4 adds the attack box).
SH2_ENTRY void st043_060A5AF6(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A5AF6);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    c->r[6] = (uint32_t)rds16(a + act::HELD);
    c->r[12] = 0x20;
    const uint32_t n = rd16(a + act::PRESSED);
    c->r[5] = n & 0x01u;
    c->r[4] = n & 0x04u;
    const uint32_t d = c->r[6] & 0xF0u;
    wr32(c->r[15], d);
    if (d == 0) {
        if (c->r[5] != 0) GROUND_START(c, game::F_0606AF70, 0x060A5B1Eu);
        if (c->r[4] != 0) GROUND_START(c, game::F_0606AF0C, 0x060A5B2Au);
    } else if (d == 0x80u || d == 0x40u) {
        if (c->r[5] != 0) GROUND_START(c, game::F_0606AF70, 0x060A5B3Eu);
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st043::F_060A48EA, 0x060A5B4Au);
            stage_box_template(game::BOX_REQUEST, BOX_161);
            c->r[4] = c->r[14];
            c->r[5] = game::BOX_REQUEST;
            GCALL(c, game::F_0606E0E0, 0x060A5BA0u);
            GROUND_END(c, 1u);
        }
    } else if (d == 0x20u) {
        if (c->r[5] != 0) GROUND_START(c, game::F_0606B058, 0x060A5BBCu);
        if (c->r[4] != 0) GROUND_START(c, game::F_0606AF0C, 0x060A5BC8u);
    }
    ground_tail(c);
}
// 060A5BE2: the ground-attack check's last rows (its frame pushed, the registers as there).
SH2_ENTRY void st043_060A5BE2(sh2_ctx *c) {
    ground_tail(c);
}

// 060A5C12: the aerial check; R0 = 1 when it started an action.
SH2_ENTRY void st043_060A5C12(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A48B6);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    const uint32_t n = rd16(a + act::PRESSED);
    c->r[4] = a;
    if ((rd16(a + act::HELD) & 0x02u) != 0) {
        GCALL(c, game::F_0606AED8, 0x060A5C26u);
        BK_END(c, 1u);
    }
    if ((n & 0x01u) != 0) {
        GCALL(c, game::F_0606B100, 0x060A5C36u);
        BK_END(c, 1u);
    }
    if ((n & 0x04u) != 0) {
        GCALL(c, st043::F_060A491C, 0x060A5C46u);
        BK_END(c, 1u);
    }
    BK_END(c, 0u);
}

// 060A5CBE: the beam-sequence check: with the third pad word's bit 12, a completed slot 16 (facing 0)
// or else slot 17 (facing 1) starts the beam; the slot is cleared and R0 = 1 even when the starter
// finds too few points.
SH2_ENTRY void st043_060A5CBE(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A48B6);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if ((rd16(a + act::CHANGED) & 0x1000u) == 0) BK_END(c, 0u);
    if (rds8(a + SLOT16_DONE) == 1) {
        wr8(a + act::FACING, 0);
        c->r[4] = a;
        GCALL(c, st043::F_060A493E, 0x060A5CDAu);
        wr8(c->r[14] + SLOT16_DONE, 0);
        BK_END(c, 1u);
    }
    if (rds8(a + SLOT17_DONE) == 1) {
        wr8(a + act::FACING, 1);
        c->r[4] = a;
        GCALL(c, st043::F_060A493E, 0x060A5CF4u);
        wr8(c->r[14] + SLOT17_DONE, 0);
        BK_END(c, 1u);
    }
    BK_END(c, 0u);
}

// 060A5D18: the flag-bit checks, none while a reaction is pending: bit 0 the movement check, bit 2 the
// beam sequence, bit 1 the ground attacks, bit 3 the aerial actions; a check that started an action
// ends the list.
SH2_ENTRY void st043_060A5D18(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A48B6);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        pop_saves(c, st043::SAVES_060A48B6);
        RTS(c);
        return;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A595A, 0x060A5D34u);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A5CBE, 0x060A5D44u);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, st043::SAVES_060A48B6);
            RTS(c);
            return;
        }
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A5AF6, 0x060A5D5Au);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, st043::SAVES_060A48B6);
            RTS(c);
            return;
        }
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A5C12, 0x060A5D70u);
    }
    pop_saves(c, st043::SAVES_060A48B6);
    RTS(c);
}

// 060A5D90: the motion step: modes 17, 26, 27 and 28 are the kind's own, any other GAME.BIN's; a
// re-run flag of 1 runs the checks once more and clears it.
SH2_ENTRY void st043_060A5D90(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A48B6);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: GCALL(c, st043::F_060A4980, 0x060A5DB2u); break;
    case 26: GCALL(c, st043::F_060A4C9C, 0x060A5DBAu); break;
    case 27: GCALL(c, st043::F_060A522A, 0x060A5DC2u); break;
    case 28: GCALL(c, st043::F_060A5334, 0x060A5DCAu); break;
    default: GCALL(c, game::F_0606943C, 0x060A5DD2u); break;
    }
    if (rd8(c->r[14] + act::RERUN) != 1) {
        pop_saves(c, st043::SAVES_060A48B6);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, st043::F_060A5D18, 0x060A5DE4u);
    c->r[3] = 0;
    GJUMP(c, st043::F_060A5DE8);
}

// 060A5DF2: the action step: the stun words held at 9999; from actions 96-98 with a negative X
// acceleration, button 4 starts action 192; then the kind's own reaction (back onto the floor) or
// GAME.BIN's reaction step, by a tail jump.
SH2_ENTRY void st043_060A5DF2(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A48B6);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    const uint32_t action = rd8(a + act::ACTION);
    if (action - 96u <= 2u && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x04u) != 0) {
        c->r[4] = a;
        GCALL(c, game::F_0606B144, 0x060A5E1Au);
    }
    c->r[4] = c->r[14];
    const bool own = rd8(c->r[14] + act::REACTION) == OWN_REACTION;
    pop_saves(c, st043::SAVES_060A48B6);
    GJUMP(c, own ? st043::F_060A48B6 : game::F_06069540);
}

#undef BK_END
#undef GROUND_END
#undef GROUND_START

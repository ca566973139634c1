// The dash-charge kind's per-actor routines: the set-up (its parameter block and unit scale), the action
// step (the hitter's score lowered during a reaction of the idle action 64-66, the dive-cancel into
// action 192, the kind's own reaction 184), the command recogniser with the kind's two charge
// sequences, the check dispatcher with its random idle actions, and the motion step of modes 26 to 29.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

// 060A65B8: the set-up's tail (R3 = the parameter block, R0 = its offset), the code other stages hold.
SH2_SAME(0x060A65B8, st043_060A65B8)
// 060A730A: the control routine's common tail (R8 to R14 popped, on to R2), the code other stages hold.
SH2_SAME(0x060A730A, st043_060A730A)

// Motion modes 26 to 29: the code other stages hold.
SH2_SAME(0x060A6800, st011_0609AF40)  // mode 26: X moves on the animation frames 4 to 7
SH2_SAME(0x060A6874, st021_0609F184)  // mode 27: X moves on animation frame 1 only
SH2_SAME(0x060A68AA, st021_0609F1BA)  // mode 28: X slows down, crouching from frame 4 on
SH2_SAME(0x060A690C, st011_0609B04C)  // mode 29: X moves on the animation frames 1 and 2

namespace {

constexpr uint32_t OWN_REACTION = 184;  // the kind's own pending reaction: back onto the floor

void frame_end(sh2_ctx *c, const sh2_saves &saves) {
    pop_saves(c, saves);
    RTS(c);
}

// The checks selected by the flag byte (re-read before each test), R14 = the actor, the frame pushed:
// bit 0 the movement check, bit 2 the charge check, bit 4 nothing, then from 060A6DF2 bit 1 the ground
// moves and bit 3 the air attacks; a charge or a ground move started ends the list.
void ground_and_air(sh2_ctx *c) {
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A6AF8, 0x060A6DFAu);
        if ((c->r[0] & 0xFFu) != 0) {
            frame_end(c, st043::SAVES_060A6CF6);
            return;
        }
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A6C84, 0x060A6E10u);
    }
    frame_end(c, st043::SAVES_060A6CF6);
}

void dispatch(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (rd8(a + act::REACTION) != 0) {
        frame_end(c, st043::SAVES_060A6CF6);
        return;
    }
    const uint32_t action = rd8(a + act::ACTION);
    if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x060A6D80u);
        if ((c->r[0] & 0x1FFu) == 0) {
            GRANDOM_MOD(c, 3u, 0x060A6D8Au, 0x060A6D94u);
            c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = c->r[14];
            if (c->r[13] == 0) {
                GCALL(c, st043::F_060A6632, 0x060A6DA4u);
            } else if (c->r[13] == 1) {
                GCALL(c, st043::F_060A6664, 0x060A6DB0u);
            } else if (c->r[13] == 2) {
                pop_saves(c, st043::SAVES_060A6CF6);
                GJUMP(c, st043::F_060A6690);
            }
            frame_end(c, st043::SAVES_060A6CF6);
            return;
        }
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A696C, 0x060A6DC6u);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A6CF6, 0x060A6DD6u);
        if ((c->r[0] & 0xFFu) != 0) {
            frame_end(c, st043::SAVES_060A6CF6);
            return;
        }
    }
    (void)(rd8(c->r[14] + act::CHECKS) & 0x10u);  // bit 4: tested, selects nothing
    ground_and_air(c);
}

// The motion step past the kind's first three modes (R14 = the actor, the frame pushed).
void motion_rest(sh2_ctx *c, bool mode29) {
    c->r[4] = c->r[14];
    if (mode29) {
        GCALL(c, st043::F_060A690C, 0x060A6E4Cu);
    } else {
        GCALL(c, game::F_0606943C, 0x060A6E54u);
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A6D5C, 0x060A6E62u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    frame_end(c, st043::SAVES_060A65C2);
}

}  // namespace

// 060A65B4: the set-up, R4 = the actor: the kind's parameter block and scale 1.0 (through 060A65B8).
SH2_ENTRY void st043_060A65B4(sh2_ctx *c) {
    c->r[3] = game::PARAMS_0609358C;
    c->r[0] = act::PARAMS;
    GJUMP(c, st043::F_060A65B8);
}

// 060A6E86: the action step, R4 = the actor; ends in a tail jump to the kind's own reaction 184 or
// GAME.BIN's reaction step.
SH2_ENTRY void st043_060A6E86(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    uint32_t action = rd8(a + act::ACTION);
    if (rd8(a + act::REACTION) != 0 && action - 64u <= 2u) {
        const uint32_t hitter = rd32(a + act::HITTER);
        if (hitter != 0) wr16(hitter + act::SCORE, rd16(hitter + act::SCORE) - 4u);
    }
    action = rd8(a + act::ACTION);
    if (action - 96u <= 2u && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x04u) != 0) {
        c->r[4] = a;
        GCALL(c, game::F_0606B144, 0x060A6EBEu);
    }
    c->r[4] = c->r[14];
    const bool own = rd8(c->r[14] + act::REACTION) == OWN_REACTION;
    pop_saves(c, st043::SAVES_060A65C2);
    GJUMP(c, own ? st043::F_060A66BC : game::F_06069540);
}

// 060A694A: the command recogniser: GAME.BIN's standard sequences, then the kind's slots 8 and 9.
SH2_ENTRY void st043_060A694A(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A6954u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT8;
    c->r[6] = 8;
    GCALL(c, game::F_0606925C, 0x060A695Eu);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st043::SAVES_060A65C2);
    GJUMP(c, game::F_0606925C);
}

// 060A6D5C: the check dispatcher, R4 = the actor: nothing while a reaction is pending; while walking
// or dashing one chance in 512 per sub-step starts one of the three idle actions instead of the checks.
SH2_ENTRY void st043_060A6D5C(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A6CF6);
    c->r[14] = c->r[4];
    dispatch(c);
}
// 060A6D60: the same with R14 pushed and R14 = the actor.
SH2_ENTRY void st043_060A6D60(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A6CF6, 1);
    dispatch(c);
}
// 060A6DF2: the ground-move and air-attack checks (the whole frame pushed, R14 = the actor).
SH2_ENTRY void st043_060A6DF2(sh2_ctx *c) {
    ground_and_air(c);
}

// 060A6E28: the motion step, R4 = the actor: modes 26 to 29 are the kind's own, any other GAME.BIN's;
// a re-run flag of 1 runs the checks once more and clears it.
SH2_ENTRY void st043_060A6E28(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A65C2);
    c->r[14] = c->r[4];
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    c->r[4] = c->r[14];
    if (mode == 26) {
        GCALL(c, st043::F_060A6800, 0x060A6E54u);
    } else if (mode == 27) {
        GCALL(c, st043::F_060A6874, 0x060A6E54u);
    } else if (mode == 28) {
        GCALL(c, st043::F_060A68AA, 0x060A6E54u);
    } else {
        c->t = mode == 29;
        motion_rest(c, c->t != 0);
        return;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A6D5C, 0x060A6E62u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    frame_end(c, st043::SAVES_060A65C2);
}
// 060A6E42: the motion step's last modes (T = 1 for mode 29, R14 = the actor, PR and R14 pushed).
SH2_ENTRY void st043_060A6E42(sh2_ctx *c) {
    motion_rest(c, c->t != 0);
}

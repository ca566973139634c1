// ST183.BIN's simple computer-control task (one copy per fighter kind, each with its own choice and return
// points) and fighter kind A's close-range input choice, which ST242.BIN holds 0x1B6C lower for its own
// kind A (ST183.BIN's addresses). Each frame the task ends when its actor does, clears the actor's pad
// words outside the event mode, stands the actor up in state 0, and in state 16 keeps a random target
// for GAME.BIN's input step, finds the nearest opponent, runs the choice and ends in the guard reaction;
// states 48 and 49 free the task. The choice, after a success roll, from the distances, who stands on
// the floor, the points, the facing and draws, writes the actor's held and pressed pad words (then turned
// toward the opponent) or a completed command slot with its changed word.
//
// The task's frame: R14, R13, R12, PR. R14 = the task, R13 = the actor, R12 = 0, R4 = 48 until the
// dispatch.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_st183_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return sx(rd32(a + act::HEIGHT)) < sx(rd32(a + act::FLOOR));
}
bool points_above(sh2_ctx *c, int32_t n) {
    return (int32_t)rds16(c->r[14] + act::GAUGE) > n;
}
// The first slot of a facing pair for facing 0, the second otherwise.
uint32_t by_facing(sh2_ctx *c, uint32_t first) {
    return rds8(c->r[14] + act::FACING) == 0 ? first : first + 1;
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609E194);
    RTS(c);
}

// The return points of one 1-in-N draw: the random number and its masked absolute value.
struct draw_rets {
    uint32_t random, abs;
};
constexpr draw_rets Z{0x0609E206u, 0x0609E20Eu}, O5{0x0609E32Au, 0x0609E332u}, O7{0x0609E36Eu, 0x0609E376u},
    O9{0x0609E3DEu, 0x0609E3E6u}, E1{0x0609E414u, 0x0609E41Cu}, E3{0x0609E46Eu, 0x0609E476u},
    E4{0x0609E4DAu, 0x0609E4E2u}, E5{0x0609E50Au, 0x0609E512u}, A1{0x0609E552u, 0x0609E55Au},
    B3{0x0609E60Eu, 0x0609E616u}, B4{0x0609E640u, 0x0609E648u}, C3{0x0609E6F0u, 0x0609E6F8u},
    C4{0x0609E722u, 0x0609E72Au};

void leave_task(sh2_ctx *c) {
    pop_saves(c, st183::SAVES_0609E05C);
    RTS(c);
}
void tail_to(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st183::SAVES_0609E05C);
    GJUMP(c, to);
}

constexpr stage_st183_control_calls KIND_A{st183::F_0609E194, 0x0609E0ECu, 0x0609E118u, 0x0609E11Eu,
                                           0x0609E130u,       0x0609E136u, 0x0609E142u};

}  // namespace

void stage_st183_control(sh2_ctx *c, const sh2_reloc *m, const stage_st183_control_calls &h,
                         stage_st183_control_from at) {
    switch (at) {
    case ST183_PUSH_R13: goto push_r13;
    case ST183_PUSH_R12: goto push_r12;
    case ST183_PUSH_PR: goto push_pr;
    case ST183_STAND_CALL: goto stand_call;
    case ST183_DISPATCH: goto dispatch;
    case ST183_END_STEP: goto end_step;
    case ST183_RUNNING: goto running;
    case ST183_SECOND_HALF: goto second_half;
    default: break;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
push_r13:
    push(c, c->r[13]);
    c->r[4] = 48;
push_r12:
    push(c, c->r[12]);
push_pr:
    push(c, c->pr);
    c->r[12] = 0;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave_task(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    c->r[0] = rd16(c->r[14] + ctl::STATE);
dispatch:
    switch (c->r[0] & 0xFFFFu) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave_task(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[3] = game::F_0606C5F0;
    stand_call:
        c->r[4] = c->r[13];
        GCALL(c, c->r[3], img(m, h.stand));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave_task(c);
    case 16:
        c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::RETARGET);
    running:
        if ((int32_t)c->r[0] > 0) {
            wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, img(m, h.target), c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, h.draw));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, img(m, h.steer), c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, img(m, h.nearest), c->r[13]);
        c->t = c->r[0] == 0;
    second_half:
        // The store again from the entry past the search: the same opponent as stored.
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->t) return leave_task(c);
        GCALL_ARGS(c, img(m, h.choice), img(m, h.chose), c->r[14]);
        return tail_to(c, game::F_0606CBF8);
    case 48: wr16(c->r[14] + ctl::STATE, 49); return tail_to(c, k0::F_060093FA);
    default: c->t = (c->r[0] & 0xFFFFu) == 49; goto end_step;
    }
end_step:
    if (c->t) return tail_to(c, k0::F_060093FA);
    return leave_task(c);
}

// 0609E05C (canonical): kind A's task, a push chain (0609E060, 0609E064, 0609E066 push from R13, R12 and
// PR on); 0609E0E8 is state 0's stand-up call. With the frame pushed (R12 = 0, R13 = the actor, R14 =
// the task): 0609E0C8 the state dispatch (R0 = the state), 0609E0D6 the end step (T set: the task freed,
// else the return), 0609E108 the running step (R0 = the re-target timer), 0609E13A past the nearest
// opponent's search (R0 = it, T = R0 is 0).
SH2_BODY(stg_0609E05C, st183::F_0609E05C, st183::F_0609E060, st183::F_0609E064, st183::F_0609E066,
         st183::F_0609E0C8, st183::F_0609E0D6, st183::F_0609E0E8, st183::F_0609E108, st183::F_0609E13A)
void stg_0609E05C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    stage_st183_control_from at = ST183_PUSH_R14;
    if (entry == st183::F_0609E060) at = ST183_PUSH_R13;
    if (entry == st183::F_0609E064) at = ST183_PUSH_R12;
    if (entry == st183::F_0609E066) at = ST183_PUSH_PR;
    if (entry == st183::F_0609E0E8) at = ST183_STAND_CALL;
    if (entry == st183::F_0609E0C8) at = ST183_DISPATCH;
    if (entry == st183::F_0609E0D6) at = ST183_END_STEP;
    if (entry == st183::F_0609E108) at = ST183_RUNNING;
    if (entry == st183::F_0609E13A) at = ST183_SECOND_HALF;
    stage_st183_control(c, m, KIND_A, at);
}

// 0609E194 (canonical): kind A's close-range input choice of control record R4. 0609E194 .. 0609E1A0 push
// R14 .. R8, each entry pushing from its own register on; 0609E1A2 pushes PR and runs the choice. The
// frame: R14 .. R8, PR, then the direction word (0x0080 toward larger X, 0x0040 toward smaller). R14 =
// the actor, R12 = the opponent, R11 = the X distance, R8 = the height distance, R13 = 1; from the
// direction on R9 = 128.0, R10 = the turn routine. The entries further in (stage_st183_control.h) take
// the frame and the registers as they stand there: 0609E36E after the 128.0-256.0 draw of the
// parity-set ground choice (R0 = the random number); 0609E56A the ground-to-air rule past its first test
// (the actor on its floor, the opponent above its own); 0609E1AC the success roll's call (R3 = the
// roll, R14 = the actor, R12 = the opponent); 0609E210 the far-depth draw's branch (T = the hit, R13 =
// 1); 0609E5E8 the second rule from above (R3 = 96.0, compared with dx and then dh).
SH2_BODY(stg_0609E194, st183::F_0609E194, st183::F_0609E196, st183::F_0609E198, st183::F_0609E19A,
         st183::F_0609E19C, st183::F_0609E19E, st183::F_0609E1A0, st183::F_0609E1A2, st183::F_0609E1AC,
         st183::F_0609E1C6, st183::F_0609E210, st183::F_0609E214, st183::F_0609E2EA, st183::F_0609E340,
         st183::F_0609E36E, st183::F_0609E370, st183::F_0609E3D0, st183::F_0609E400, st183::F_0609E43A,
         st183::F_0609E4D4, st183::F_0609E4E0, st183::F_0609E512, st183::F_0609E518, st183::F_0609E544,
         st183::F_0609E546, st183::F_0609E56A, st183::F_0609E56C, st183::F_0609E572, st183::F_0609E5AC,
         st183::F_0609E5E2, st183::F_0609E5EC, st183::F_0609E5E8, st183::F_0609E618, st183::F_0609E64E,
         st183::F_0609E68A, st183::F_0609E692, st183::F_0609E6C2, st183::F_0609E6D4, st183::F_0609E706,
         st183::F_0609E718)
void stg_0609E194(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;  // the outcome
    bool turn = false;
    if (entry == st183::F_0609E1AC) goto roll;
    if (entry == st183::F_0609E1C6) goto dx_done;
    if (entry == st183::F_0609E210) goto far_branch;
    if (entry == st183::F_0609E214) goto far_slot;
    if (entry == st183::F_0609E2EA) goto held_by_r0;
    if (entry == st183::F_0609E340 || entry == st183::F_0609E706) goto slot_by_r0_one;
    if (entry == st183::F_0609E36E) goto o7_drawn;
    if (entry == st183::F_0609E370) goto o7_masked;
    if (entry == st183::F_0609E3D0) goto o9_points;
    if (entry == st183::F_0609E400) goto o9_changed;
    if (entry == st183::F_0609E43A) goto e_by_dx;
    if (entry == st183::F_0609E4D4) goto e4_draw;
    if (entry == st183::F_0609E4E0) goto e4_masked;
    if (entry == st183::F_0609E512) goto e5_test;
    if (entry == st183::F_0609E518) goto slot_by_r0_turn;
    if (entry == st183::F_0609E544) goto a1_points_r0;
    if (entry == st183::F_0609E546) goto a1_points;
    if (entry == st183::F_0609E56A || entry == st183::F_0609E56C || entry == st183::F_0609E572)
        goto ground_to_air;
    if (entry == st183::F_0609E5AC) goto ground_to_air_wide;
    if (entry == st183::F_0609E5E2) goto turn;
    if (entry == st183::F_0609E5E8) goto from_above_dx;
    if (entry == st183::F_0609E5EC) goto from_above;
    if (entry == st183::F_0609E618) goto b3_result;
    if (entry == st183::F_0609E64E) goto b4_hit;
    if (entry == st183::F_0609E68A) goto air_test;
    if (entry == st183::F_0609E692) goto air;
    if (entry == st183::F_0609E6C2) goto air_wide;
    if (entry == st183::F_0609E6D4) goto pressed_by_r0;
    if (entry == st183::F_0609E718) goto air_far;
    {
        int pushed = 0;  // the registers the entry finds pushed
        if (entry == st183::F_0609E196) pushed = 1;
        if (entry == st183::F_0609E198) pushed = 2;
        if (entry == st183::F_0609E19A) pushed = 3;
        if (entry == st183::F_0609E19C) pushed = 4;
        if (entry == st183::F_0609E19E) pushed = 5;
        if (entry == st183::F_0609E1A0) pushed = 6;
        if (entry == st183::F_0609E1A2) pushed = 7;
        push_saves(c, st183::SAVES_0609E194, pushed);
    }
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[3] = game::F_0606EF58;
roll:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609E1B0u));
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[12] + act::X), img(m, 0x0609E1C6u));
dx_done:
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT), img(m, 0x0609E1D2u));
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH), img(m, 0x0609E1DEu));
    c->r[13] = 1;
    if (sx(c->r[0]) > 0x100000) {
        if (sx(c->r[11]) < 0x1000000 && points_above(c, 128)) {
            GRANDOM_MASK_ABS(c, 15u, img(m, (Z).random), img(m, (Z).abs));
            c->t = c->r[0] == 0;
        far_branch:
            if (c->t) {
            far_slot:
                slot = 8, changed = 0x1000;
                goto slot_out;
            }
        }
        return leave(c);
    }
    c->r[9] = 0x800000;
    c->r[10] = game::F_0606EEFE;
    wr32(c->r[15], sx(rd32(c->r[14] + act::X)) < sx(rd32(c->r[12] + act::X)) ? 0x80u : 0x40u);
    if (!on_floor(c->r[14]) || !on_floor(c->r[12])) goto tail;
    if (sx(c->r[11]) > 0x800000 && sx(c->r[11]) < 0xA00000) {
        GRANDOM(c, img(m, 0x0609E26Cu));
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD,
                 sx(rd32(c->r[14] + act::X)) < sx(rd32(c->r[12] + act::X)) ? 0x90u : 0x50u);
            return leave(c);
        }
    }
    GRANDOM(c, img(m, 0x0609E2C2u));
    if ((c->r[0] & 1u) == 0) goto block_e;
    // Block O.
    if (sx(c->r[11]) < 0x380000) {
        held = rd32(c->r[15]), pressed = 4;
        goto press;
    }
    if (sx(c->r[11]) < 0x400000) {
        c->r[0] = act::HELD, c->r[1] = 0;
    held_by_r0:
        wr16(c->r[14] + c->r[0], c->r[1]);
        wr16(c->r[14] + act::PRESSED, 1);
        goto turn;
    }
    if (sx(c->r[11]) < 0x500000) {
        held = 0, pressed = 4;
        goto press;
    }
    if (sx(c->r[11]) < 0x600000) {
        held = rd32(c->r[15]), pressed = 1;
        goto press;
    }
    if (sx(c->r[11]) < 0xC00000) {
        GRANDOM_MASK_ABS(c, 15u, img(m, (O5).random), img(m, (O5).abs));
        if (c->r[0] == 0) {
            if (rds8(c->r[14] + act::FACING) == 0) {
                slot = 14, changed = 1;
                goto slot_out;
            }
            c->r[0] = act::COMMANDS + 4 * 15 + 2;
            goto slot_by_r0_one;
        }
    }
    if (sx(c->r[11]) < 0x800000) {
        held = rd32(c->r[15]), pressed = 4;
        goto press;
    }
    if (sx(c->r[11]) < 0x1000000) {
        GRANDOM(c, img(m, O7.random));
    o7_drawn:
        c->r[4] = 15;
    o7_masked:
        GABS(c, c->r[4] & c->r[0], img(m, O7.abs));
        if (c->r[0] == 0) {
            slot = by_facing(c, 14), changed = 4;
            goto slot_out;
        }
    }
    if (sx(c->r[11]) >= 0x2000000) goto tail;
    c->r[1] = rds16(c->r[14] + act::GAUGE), c->r[3] = 64;
o9_points:
    if (sx(c->r[1]) > sx(c->r[3])) {
        GRANDOM_MASK_ABS(c, 15u, img(m, (O9).random), img(m, (O9).abs));
        if (c->r[0] == 0) {
            wr8(c->r[14] + act::COMMANDS + 4 * by_facing(c, 16) + 2, c->r[13]);
        o9_changed:
            wr16(c->r[14] + act::CHANGED, 0x1000);
            return leave(c);
        }
    }
    goto tail;
block_e:
    if (sx(c->r[11]) < 0x400000) {
        GRANDOM_MASK_ABS(c, 7u, img(m, (E1).random), img(m, (E1).abs));
        if (c->r[0] == 0) {
            slot = by_facing(c, 20), changed = 4;
            goto slot_out;
        }
    }
e_by_dx:
    if (sx(c->r[11]) < 0x380000) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if (sx(c->r[11]) < 0x500000) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if (sx(c->r[11]) < 0x800000) {
        GRANDOM_MASK_ABS(c, 15u, img(m, (E3).random), img(m, (E3).abs));
        if (c->r[0] == 0) {
            slot = sx(rd32(c->r[14] + act::X)) < sx(rd32(c->r[12] + act::X)) ? 10 : 11, changed = 0;
            goto slot_out;
        }
    }
    if (sx(c->r[11]) < 0x1800000 && points_above(c, 64)) {
    e4_draw:
        GRANDOM(c, img(m, E4.random));
        c->r[4] = 15;
    e4_masked:
        GABS(c, c->r[4] & c->r[0], img(m, E4.abs));
        if (c->r[0] == 0) {
            slot = 8, changed = 0x1000, turn = true;
            goto slot_out;
        }
    }
    if (sx(c->r[11]) < 0x2000000 && points_above(c, 64)) {
        GRANDOM_MASK_ABS(c, 15u, img(m, (E5).random), img(m, (E5).abs));
    e5_test:
        if (c->r[0] == 0) {
            c->r[0] = act::COMMANDS + 4 * 9 + 2;
            goto slot_by_r0_turn;
        }
    }
tail:
    if (on_floor(c->r[14]) && above_floor(c->r[12])) {
        if (sx(c->r[11]) < 0x200000) {
            c->r[2] = 64;
        a1_points_r0:
            c->r[0] = act::GAUGE;
        a1_points:
            c->r[1] = rds16(c->r[14] + c->r[0]);
            if (sx(c->r[1]) > sx(c->r[2])) {
                GRANDOM_MASK_ABS(c, 15u, img(m, (A1).random), img(m, (A1).abs));
                if (c->r[0] == 0) {
                    slot = 9, changed = 0x1000, turn = true;
                    goto slot_out;
                }
            }
        }
    ground_to_air:
        if (sx(c->r[11]) < 0x400000 && sx(c->r[8]) < 0x600000) {
            slot = 8, changed = 1, turn = true;
            goto slot_out;
        }
    ground_to_air_wide:
        if (sx(c->r[11]) < 0x800000 && sx(c->r[8]) < 0x800000) {
            slot = 8, changed = 4, turn = true;
            goto slot_out;
        }
    }
    if (sx(rd32(c->r[14] + act::HEIGHT)) < sx(rd32(c->r[12] + act::HEIGHT))) {
        if (sx(c->r[11]) < 0x300000 && sx(c->r[8]) < 0x500000) {
            held = 0x20, pressed = 1;
            goto press;
        }
        c->r[3] = 0x600000;
    from_above_dx:
        if (sx(c->r[11]) < sx(c->r[3])) {
        from_above:
            if (sx(c->r[8]) < sx(c->r[3])) {
                held = 0x20, pressed = 4;
                goto press;
            }
        }
        if (sx(c->r[11]) < 0x800000 && sx(c->r[8]) < 0x800000) {
            GRANDOM_MASK_ABS(c, 15u, img(m, (B3).random), img(m, (B3).abs));
            c->t = c->r[0] == 0;
        b3_result:
            if (c->t) {
                slot = by_facing(c, 14), changed = 1;
                goto slot_out;
            }
        } else if (sx(c->r[11]) > 0x800000 && sx(c->r[8]) > 0x800000) {
            GRANDOM_MASK_ABS(c, 15u, img(m, (B4).random), img(m, (B4).abs));
            if (c->r[0] == 0) {
                c->r[0] = act::FACING;
            b4_hit:
                slot = rds8(c->r[14] + c->r[0]) == 0 ? 14 : 15, changed = 4;
                goto slot_out;
            }
        }
    }
    goto air;
air_test:
    c->r[4] = rd32(c->r[14] + c->r[0]);
    c->r[3] = rd32(c->r[14] + act::FLOOR);
    c->t = sx(c->r[4]) >= sx(c->r[3]);
    if (c->t) return leave(c);
air:
    if (above_floor(c->r[14]) && above_floor(c->r[12]) &&
        sx(rd32(c->r[12] + act::HEIGHT)) < sx(rd32(c->r[14] + act::HEIGHT))) {
        if (sx(c->r[11]) < 0x300000 && sx(c->r[8]) < 0x500000) {
            held = 0, pressed = 1;
            goto press;
        }
    air_wide:
        if (sx(c->r[11]) < 0x600000 && sx(c->r[8]) < 0x600000) {
            held = 0, pressed = 4;
            goto press;
        }
        if (sx(c->r[11]) < 0x800000 && sx(c->r[8]) < 0x800000) {
            GRANDOM_MASK_ABS(c, 15u, img(m, (C3).random), img(m, (C3).abs));
            if (c->r[0] == 0) {
                if (rds8(c->r[14] + act::FACING) == 0) {
                    slot = 14, changed = 1;
                    goto slot_out;
                }
                c->r[0] = act::COMMANDS + 4 * 15 + 2;
                goto slot_by_r0_one;
            }
        } else if (sx(c->r[11]) > 0x800000) {
        air_far:
            if (sx(c->r[8]) > 0x800000) {
                GRANDOM_MASK_ABS(c, 15u, img(m, (C4).random), img(m, (C4).abs));
                if (c->r[0] == 0) {
                    slot = by_facing(c, 14), changed = 4;
                    goto slot_out;
                }
            }
        }
    }
    return leave(c);
slot_by_r0_one:
    wr8(c->r[14] + c->r[0], c->r[13]);
    wr16(c->r[14] + act::CHANGED, 1);
    return leave(c);
slot_by_r0_turn:
    wr8(c->r[14] + c->r[0], c->r[13]);
    wr16(c->r[14] + act::CHANGED, 0x1000);
    goto turn;
pressed_by_r0:
    wr16(c->r[14] + c->r[0] + 2, c->r[2]);
    goto turn;
slot_out:
    wr8(c->r[14] + act::COMMANDS + 4 * slot + 2, c->r[13]);
    wr16(c->r[14] + act::CHANGED, changed);
    if (!turn) return leave(c);
    goto turn;
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
turn:
    GCALL_ARGS(c, c->r[10], img(m, 0x0609E6DEu), c->r[14], c->r[12]);
    leave(c);
}

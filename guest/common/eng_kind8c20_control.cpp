// Fighter kind 8C20 played by the computer: the controller task (a one-record task, R14 = its record,
// R13 = the fighter), its tactic against the nearest opponent and the steering while the fighter holds
// action 56. They write the fighter's pad words (+418 held, +420 newly pressed, +422 the third) and
// the done flags of its recogniser slots, which its own move-input check and chooser then take.
#include "guest/common/eng.h"
#include "guest/common/eng_kind8c20_cpu.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SC = vs::SAVES_06098582;  // R14, R13, R12, R11, PR
const sh2_saves &ST = vs::SAVES_060986D8;  // R14, R13, R12, R11, R10, PR

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}

const k8c20::frame VS_FRAME = {ST, 0, false};

// The locals dropped, the saves popped, back to PR.
void leave_frame(sh2_ctx *c, const k8c20::frame &k) {
    c->r[15] += 4u * (uint32_t)k.locals;
    leave(c, k.saves);
}

}  // namespace

// 06098582: the controller. A fighter that is gone (task state 2 or more, or its run freed) sends a
// record below 48 to 48 at once, without the hold test and with the pad words left; otherwise the hold
// byte returns and the pad words are cleared. Then by the state: 0 waits for the fighter and stands
// it, 16 roams, runs the tactic and the guard reaction (and goes to 17 in action 56), 17 steers while
// the fighter's action is 40..95 or 160 and above, 48 and 49 free the record.
SH2_BODY(eng_06098582, vs::F_06098582)
void eng_06098582(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SC);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48u &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c, SC);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) break;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060985D4u));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        break;
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606FDEA), img(m, 0x06098614u));
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, 0x0609861Cu));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D806), img(m, 0x0609862Eu));
        }
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FB20), img(m, 0x06098636u));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060986D8), img(m, 0x06098642u));
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606DCF0), img(m, 0x0609864Au));
        }
        if (rd8(c->r[13] + act::ACTION) == 56) wr16(c->r[14] + ctl::STATE, 17);
        break;
    case 17:
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FB20), img(m, 0x06098666u));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06098BBE), img(m, 0x06098672u));
        }
        c->r[0] = rd8(c->r[13] + act::ACTION);
        if (c->r[0] < 40 || (c->r[0] >= 96 && c->r[0] <= 159)) wr16(c->r[14] + ctl::STATE, 16);
        break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, SC);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    leave(c, SC);
}

namespace {

// The tactic's and the steering's registers: R14 = the fighter O, R13 = the opponent P, R12 = |dx|,
// R11 = |dy|, R10 = |dz|.
#define O_X      ((int32_t)rd32(c->r[14] + act::X))
#define P_X      ((int32_t)rd32(c->r[13] + act::X))
#define O_Y      ((int32_t)rd32(c->r[14] + act::HEIGHT))
#define P_Y      ((int32_t)rd32(c->r[13] + act::HEIGHT))
#define O_Z      ((int32_t)rd32(c->r[14] + act::DEPTH))
#define P_Z      ((int32_t)rd32(c->r[13] + act::DEPTH))
#define O_GROUND (rd32(c->r[14] + act::HEIGHT) == rd32(c->r[14] + act::FLOOR))
#define P_GROUND (rd32(c->r[13] + act::HEIGHT) == rd32(c->r[13] + act::FLOOR))
#define O_AIR    (O_Y < (int32_t)rd32(c->r[14] + act::FLOOR))
#define P_AIR    (P_Y < (int32_t)rd32(c->r[13] + act::FLOOR))
#define TOWARD   (O_X < P_X ? 0x80u : 0x40u)
// The second slot of a pair when the fighter faces 1.
#define BY_FACING_OFF(off) ((off) + (rd8(c->r[14] + act::FACING) != 0 ? 4u : 0u))
// A command entered: the done flag at +off set, the third word v (v < 0: left).
#define MARK_ONE(off, v)                                                                                     \
    do {                                                                                                     \
        wr8(c->r[14] + (off), 1);                                                                            \
        if ((v) >= 0) wr16(c->r[14] + act::CHANGED, (uint32_t)(v));                                          \
    } while (0)
// R0 = random & mask, through the absolute value in a frame that asks for it.
#define ROLL_K(mask, ret_random)                                                                             \
    GRANDOM(c, (ret_random));                                                                                \
    if (k.abs_draws) {                                                                                       \
        GABS(c, c->r[0] & (mask), (ret_random) + 6u);                                                        \
    } else {                                                                                                 \
        c->r[0] &= (mask);                                                                                   \
    }

// The three distances, through the kernel's absolute value.
#define DISTANCES_TO(base)                                                                                   \
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), (base));                                      \
    c->r[12] = c->r[0];                                                                                      \
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), (base) + 12u);                      \
    c->r[11] = c->r[0];                                                                                      \
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), (base) + 24u);                        \
    c->r[10] = c->r[0]

}  // namespace

// 060986D8: the tactic of controller R4 against its nearest opponent: the rules of actions 57, 218
// and 168, the chance test, then by distance the far commands, the depth-lane case, both on the
// floor, and the height rules. The first rule that applies ends it.
SH2_BODY(eng_060986D8, vs::F_060986D8)
void eng_060986D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_8c20_tactic(c, m, VS_FRAME);
}
void eng_8c20_tactic(sh2_ctx *c, const sh2_reloc *m, const k8c20::frame &k) {
    push_saves(c, k.saves);
    c->r[15] -= 4u * (uint32_t)k.locals;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    DISTANCES_TO(img(m, 0x060986EAu));
    if (k.locals >= 2) {
        wr32(c->r[15], TOWARD);
        wr32(c->r[15] + 4, c->r[10]);
    }
    switch (rd8(c->r[14] + act::ACTION)) {
    case 57:
        if (PAD_DX_R12 > 0xC00000) {
            wr16(c->r[14] + act::HELD, 4);
            return leave_frame(c, k);
        }
        break;
    case 218: wr16(c->r[14] + act::HELD, O_Y > P_Y ? 0x10u : 0x20u); return leave_frame(c, k);
    case 168:
        wr16(c->r[14] + act::HELD, (int32_t)rd32(c->r[14] + act::VDEPTH) < P_Z ? 0x10u : 0x20u);
        return leave_frame(c, k);
    default: break;
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x06098756u));
    if ((c->r[0] & 0xFFu) == 0) return leave_frame(c, k);
    if (PAD_DX_R12 > 0xC00000 && O_GROUND && (int32_t)rds16(c->r[14] + act::GAUGE) < 64) {
        wr16(c->r[14] + act::HELD, 4);
        return leave_frame(c, k);
    }
    ROLL_K(31, img(m, 0x0609878Au));
    if (c->r[0] == 0) {
        MARK_ONE(322, 4);
        goto turn;
    }
    if (PAD_DX_R12 > 0xA00000) {
        if (PAD_DX_R12 < 0xE00000 && O_GROUND) {
            MARK_ONE(BY_FACING_OFF(330), -1);
            if (O_Z == 0)
                wr16(c->r[14] + act::CHANGED, 2);
            else if (O_Z == 0x600000)
                wr16(c->r[14] + act::CHANGED, 1);
            else if (O_Z == 0xC00000)
                wr16(c->r[14] + act::CHANGED, 4);
            goto turn;
        }
        if (PAD_DX_R12 > 0x1000000) {
            ROLL_K(31, img(m, 0x06098800u));
            if (c->r[0] == 0) GPAD_PRESS_THEN(c, 0, 4, turn);
        }
    }
    ROLL_K(31, img(m, 0x0609881Eu));
    if (c->r[0] == 0) GPAD_PRESS_THEN(c, TOWARD, 1, turn);
    if (PAD_DZ_R10 > 0x100000) {
        if (O_GROUND) {
            ROLL_K(15, img(m, 0x06098846u));
            if (c->r[0] == 0 && PAD_DX_R12 < 0x1000000) GPAD_PRESS_THEN(c, 0x20, 4, turn);
        }
        return leave_frame(c, k);
    }
    if (O_GROUND && P_GROUND) {
        if (PAD_DX_R12 > 0x800000) {
            bool far_roll = PAD_DX_R12 >= 0x2000000;
            if (!far_roll) {
                GRANDOM_AND(c, 3, img(m, 0x06098880u));
                if (c->r[0] == 0) {
                    wr16(c->r[14] + act::HELD, O_X < P_X ? 0x90u : 0x50u);
                    return leave_frame(c, k);
                }
                far_roll = PAD_DX_R12 > 0x1000000;
            }
            if (far_roll) {
                ROLL_K(15, img(m, 0x060988A8u));
                if (c->r[0] == 0) {
                    MARK_ONE(BY_FACING_OFF(338), 4);
                    goto turn;
                }
            }
        }
        if (PAD_DX_R12 < 0x400000) GPAD_PRESS_THEN(c, TOWARD, 4, turn);
        if (PAD_DX_R12 < 0x800000) GPAD_PRESS_THEN(c, 0x20, 4, turn);
        if (PAD_DX_R12 < 0x1000000) GPAD_PRESS_THEN(c, 0, 1, turn);
        if (PAD_DX_R12 < 0x2000000) GPAD_PRESS_THEN(c, TOWARD, 4, turn);
    }
    if (O_GROUND && P_AIR) {
        if (PAD_DX_R12 < 0x600000 && PAD_DY_R11 < 0x600000) {
            MARK_ONE(306, -1);
            goto turn;
        }
        if (PAD_DX_R12 < 0x1000000 && PAD_DY_R11 < 0x800000) GPAD_PRESS_THEN(c, TOWARD, 4, turn);
    }
    if (O_Y < P_Y) {
        if (PAD_DX_R12 < 0x600000 && PAD_DY_R11 > 0x800000) {
            ROLL_K(15, img(m, 0x06098980u));
            if (c->r[0] == 0) {
                MARK_ONE(354, 1);
                return leave_frame(c, k);
            }
        }
        if (PAD_DX_R12 < 0xA00000) {
            if (PAD_DY_R11 > 0x800000) {
                ROLL_K(15, img(m, 0x060989A6u));
                if (c->r[0] == 0) {
                    MARK_ONE(354, 4);
                    return leave_frame(c, k);
                }
            }
            if (PAD_DX_R12 < 0x800000) {
                if (PAD_DY_R11 > 0xC00000) GPAD_PRESS_THEN(c, 0x20, 4, turn);
                if (PAD_DX_R12 > 0x600000 && PAD_DY_R11 > 0x800000 && PAD_DY_R11 < 0xC00000)
                    GPAD_PRESS_THEN(c, 0x20, 1, turn);
                goto last;
            }
        }
        if (PAD_DX_R12 > 0x1000000 && PAD_DY_R11 > 0xC00000) GPAD_PRESS_THEN(c, 0, 1, turn);
        if (PAD_DX_R12 >= 0xC00000) goto both_air;
    last:
        if (PAD_DY_R11 >= 0x600000) goto both_air;
        GPAD_PRESS_THEN(c, 0, 4, turn);
    }
both_air:
    if (O_AIR && P_AIR && O_Y > P_Y && PAD_DX_R12 < 0x800000 && PAD_DY_R11 < 0x800000) {
        MARK_ONE(BY_FACING_OFF(338), 1);
        goto turn;
    }
    return leave_frame(c, k);
turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0606FFF6), img(m, 0x06098BAAu));
    leave_frame(c, k);
}

// 06098BBE: the steering of controller R4 while its fighter holds action 56: with the gauge below a
// quarter of its maximum only the low stance; else directions that keep the opponent between 96 and
// 192 pixels in x, 96 and 128 in height and on the same depth lane, then after the chance test the
// presses of action 222 and of the near and middle distances.
SH2_BODY(eng_06098BBE, vs::F_06098BBE)
void eng_06098BBE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_8c20_steering(c, m, VS_FRAME);
}
void eng_8c20_steering(sh2_ctx *c, const sh2_reloc *m, const k8c20::frame &k) {
    push_saves(c, k.saves);
    c->r[15] -= 4u * (uint32_t)k.locals;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GDIVIDE(c, (uint32_t)(int32_t)rds16(c->r[14] + act::GAUGE_MAX), 4, img(m, 0x06098BD2u));
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)c->r[0]) {
        wr16(c->r[14] + act::HELD, 0x20);
        return leave_frame(c, k);
    }
    DISTANCES_TO(img(m, 0x06098BEAu));
    {
        uint32_t held = rd16(c->r[14] + act::HELD);
        if (PAD_DX_R12 < 0x600000) held |= O_X > P_X ? 0x80u : 0x40u;
        if (PAD_DX_R12 > 0xC00000) held |= O_X <= P_X ? 0x80u : 0x40u;
        if (PAD_DY_R11 < 0x600000) held |= O_Y > P_Y ? 0x20u : 0x10u;
        if (PAD_DY_R11 > 0x800000) held |= O_Y <= P_Y ? 0x20u : 0x10u;
        if (PAD_DZ_R10 > 0x100000) held |= O_Z > P_Z ? 0x8000u : 0x0800u;
        wr16(c->r[14] + act::HELD, held);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x06098C9Au));
    if ((c->r[0] & 0xFFu) == 0) return leave_frame(c, k);
    if (rd8(c->r[14] + act::ACTION) == 222) {
        if (PAD_DX_R12 < 0x800000) wr16(c->r[14] + act::PRESSED, 4);
        return leave_frame(c, k);
    }
    if (PAD_DZ_R10 >= 0x100000) return leave_frame(c, k);
    if (PAD_DX_R12 < 0x600000 && PAD_DY_R11 < 0x800000) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 1);
    } else {
        if (PAD_DX_R12 >= 0x1000000) return leave_frame(c, k);
        ROLL_K(15, img(m, 0x06098CEEu));
        if (c->r[0] != 0) return leave_frame(c, k);
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 4);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4u * (uint32_t)k.locals;
    pop_saves(c, k.saves);
    GJUMP(c, img(m, vs::F_0606FFF6));
}

#undef O_X
#undef P_X
#undef O_Y
#undef P_Y
#undef O_Z
#undef P_Z
#undef O_GROUND
#undef P_GROUND
#undef O_AIR
#undef P_AIR
#undef TOWARD
#undef BY_FACING_OFF
#undef MARK_ONE
#undef ROLL_K
#undef DISTANCES_TO

// The fighter of parameter block 0x0609364C that several stages hold at a shift (ST03VS.BIN's own
// addresses, ST161.BIN's 0xDAC lower): its action starters and its four roots (the reaction step, the
// command recognisers of its slots 8 to 13, the check sequence and the motion step with the screen
// shakes of actions 161 and 168).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace stg3vs364 {
constexpr uint32_t F_0609D498 = 0x0609D498u;  // action 218 at the first reset's delay slot
}  // namespace stg3vs364

namespace {

namespace s = stg3vs364;
const sh2_saves &S = st03vs::SAVES_0609D2F2;

// One starter's row: the action, its motion mode and the X speed it starts with (written when `vx`).
// The starters with the carry end in the facing routine.
struct starter {
    uint32_t at;  // canonical address, for the return points
    uint8_t action, motion;
    bool vx;
    uint32_t speed;
};

// The fields of a row after the resets (R14 = the actor).
void starter_fields(sh2_ctx *c, const starter &r) {
    wr8(c->r[14] + act::ACTION, r.action);
    wr8(c->r[14] + act::MOTION, r.motion);
    wr8(c->r[14] + act::CROUCH, 0);
    if (r.vx) wr32(c->r[14] + act::VX, r.speed);
}

enum carried_from : int { CA_TOP, CA_SLOT, CA_SECOND, CA_CARRIED, CA_RESET_SLOT };

// A starter with the carry: the carry, the resets, the row, then the facing from the held pad. CA_SLOT:
// entered at the delay slot of the carry's call, the frame already pushed; CA_SECOND: at the second
// reset's call, the frame pushed, R14 = the actor and R3 = the routine it calls; CA_CARRIED: past the
// carry's call, the frame pushed, R14 = the actor; CA_RESET_SLOT: at the delay slot of the first reset's
// call (R3 = the second reset loaded there), the frame pushed, R14 = the actor.
void carried(sh2_ctx *c, const sh2_reloc *m, const starter &r, int from) {
    if (from == CA_RESET_SLOT) {
        c->r[3] = game::F_0606C612;
        goto second;
    }
    if (from == CA_SECOND) goto second;
    if (from == CA_CARRIED) goto resets;
    if (from == CA_TOP) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606C62E, img(m, r.at + 0x0Au));
    } else {
        c->r[14] = c->r[4];
    }
resets:
    c->r[4] = c->r[14];
    c->r[3] = game::F_0606C612;
    GCALL(c, game::F_0606C5F0, img(m, r.at + 0x12u));
second:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, r.at + 0x1Au));
    starter_fields(c, r);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

constexpr starter SET_168{st03vs::F_0609D386, 168, 26, true, 0x00040000u};
constexpr starter SET_217{st03vs::F_0609D3BE, 217, 27, false, 0};
constexpr starter SET_216{st03vs::F_0609D3F0, 216, 28, false, 0};
constexpr starter SET_219{st03vs::F_0609D450, 219, 29, true, 0x00080000u};
constexpr starter SET_218{st03vs::F_0609D488, 218, 29, true, 0x00080000u};
constexpr starter SET_221{st03vs::F_0609D4C0, 221, 29, true, 0x00080000u};
constexpr starter SET_220{st03vs::F_0609D4F8, 220, 29, true, 0x00080000u};
constexpr starter SET_23{st03vs::F_0609D2F2, 23, 19, true, 0x00040000u};

// The dash of action 23 from its second call on (R14 = the actor, the frame pushed).
void dash_23(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609D304u));
    starter_fields(c, SET_23);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

void back_off(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609D32Eu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609D336u));
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFE0000u);
    pop_saves(c, S);
    RTS(c);
}

void reaction_184(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609D35Cu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609D364u));
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

void projectile_222(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, img(m, 0x0609D53Cu));
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609D546u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609D54Eu));
    wr8(c->r[14] + act::ACTION, 222);
    wr8(c->r[14] + act::MOTION, 30);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609D2F2 (canonical): the starters, R4 = the actor. 0609D2F2: action 23 in GAME.BIN's motion mode 19,
// dashing at 4.0, no carried speed (0609D2FA: from the delay slot of its first call, the resets' second
// half only). 0609D324: action 24 at -2.0, the carried speed kept. 0609D352: the own reaction 184 in
// mode 2, dropped to the floor level. 0609D386, 0609D3BE, 0609D3F0, 0609D450, 0609D488, 0609D4C0,
// 0609D4F8: the moves with the X speed carried over, each ending in the facing routine (0609D3D0: action
// 217 at its second reset; 0609D3FA: action 216 past its carry; 0609D498: action 218 from its first
// reset's delay slot; 0609D4C8: action 221 from the carry's delay slot). 0609D530: action 222 in
// mode 30 when 64 gauge points are spent; nothing changes otherwise.
SH2_BODY(stg_0609D2F2, st03vs::F_0609D2F2, st03vs::F_0609D2FA, st03vs::F_0609D324, st03vs::F_0609D352,
         st03vs::F_0609D386, st03vs::F_0609D3BE, st03vs::F_0609D3D0, st03vs::F_0609D3F0, st03vs::F_0609D3FA,
         st03vs::F_0609D450, st03vs::F_0609D488, s::F_0609D498, st03vs::F_0609D4C0, st03vs::F_0609D4C8,
         st03vs::F_0609D4F8, st03vs::F_0609D530)
void stg_0609D2F2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609D2FA) {
        c->r[14] = c->r[4];
        return dash_23(c, m);
    }
    if (entry == st03vs::F_0609D324) return back_off(c, m);
    if (entry == st03vs::F_0609D352) return reaction_184(c, m);
    if (entry == st03vs::F_0609D386) return carried(c, m, SET_168, CA_TOP);
    if (entry == st03vs::F_0609D3BE) return carried(c, m, SET_217, CA_TOP);
    if (entry == st03vs::F_0609D3D0) return carried(c, m, SET_217, CA_SECOND);
    if (entry == st03vs::F_0609D3F0) return carried(c, m, SET_216, CA_TOP);
    if (entry == st03vs::F_0609D3FA) return carried(c, m, SET_216, CA_CARRIED);
    if (entry == st03vs::F_0609D450) return carried(c, m, SET_219, CA_TOP);
    if (entry == st03vs::F_0609D488) return carried(c, m, SET_218, CA_TOP);
    if (entry == s::F_0609D498) return carried(c, m, SET_218, CA_RESET_SLOT);
    if (entry == st03vs::F_0609D4C0) return carried(c, m, SET_221, CA_TOP);
    if (entry == st03vs::F_0609D4C8) return carried(c, m, SET_221, CA_SLOT);
    if (entry == st03vs::F_0609D4F8) return carried(c, m, SET_220, CA_TOP);
    if (entry == st03vs::F_0609D530) return projectile_222(c, m);
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609D2FCu));
    dash_23(c, m);
}

namespace {

// GAME.BIN's command tables of the recogniser slots 8 to 13.
constexpr uint32_t RECOGNISERS[6] = {0x06092CECu, 0x06092CFEu, 0x06092E96u,
                                     0x06092EAEu, 0x06092EEAu, 0x06092F02u};

}  // namespace

// 0609DB34 (canonical): the command recognisers of actor R4: GAME.BIN's standard ones, then slots 8 to 13.
SH2_BODY(stg_0609DB34, st03vs::F_0609DB34)
void stg_0609DB34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609DB34);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609DB3Eu));
    c->r[13] = game::F_0606925C;
    for (uint32_t i = 0; i < 6; ++i) {
        c->r[4] = c->r[14];
        c->r[5] = RECOGNISERS[i];
        c->r[6] = 8 + i;
        GCALL(c, c->r[13], img(m, 0x0609DB48u) + 8 * i);
    }
    pop_saves(c, st03vs::SAVES_0609DB34);
    RTS(c);
}

// 0609E068 (canonical): the check sequence of actor R4: nothing while a reaction is pending, else the
// checks of the flags +273 in the order bit 0, 2, (4: none), 1, 3; bits 2 and 1 end it when they
// started an action. 0609E0A6: at the ground check's return (R0 = its result, R14 = the actor).
SH2_BODY(stg_0609E068, st03vs::F_0609E068, st03vs::F_0609E0A6)
void stg_0609E068(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &F = st03vs::SAVES_0609E068;
    if (entry == st03vs::F_0609E0A6) goto ground_back;
    push_saves(c, F);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st03vs::F_0609DB7A), img(m, 0x0609E07Eu));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st03vs::F_0609DF30), img(m, 0x0609E08Cu));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st03vs::F_0609DD28), img(m, st03vs::F_0609E0A6));
    ground_back:
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st03vs::F_0609DE9A), img(m, 0x0609E0B8u));
    }
done:
    pop_saves(c, F);
    RTS(c);
}

namespace {

// The motion step from the shake of action 161 at frame 4 (R14 = the actor, the frame pushed): the
// shakes, the motion mode, then the asked-for second check sequence.
// MS_SHAKE_161: at the shake call of action 161 (R4 = the shake record, R6 = 16: R5 = 8 in its delay
// slot); MS_TIMER_168: at action 168's timer test, R0 = the timer.
enum motion_from : int { MS_HEAD, MS_AT_161, MS_SHAKE_161, MS_TIMER_168 };
void motion_from_161(sh2_ctx *c, const sh2_reloc *m, int from) {
    const sh2_saves &F = st03vs::SAVES_0609E0CC;
    const uint32_t a = c->r[14];
    if (from == MS_SHAKE_161) {
        c->r[5] = 8;
        GCALL(c, game::F_0606F06C, img(m, 0x0609E0F8u));
        if (rd8(a + act::ACTION) == 168 && rd8(a + act::FRAME) == 3 && rds16(a + act::FRAME_TIMER) == 7)
            GCALL_ARGS(c, game::F_0606F06C, img(m, 0x0609E11Au), game::SHAKE, 8, 16);
    } else if (from == MS_TIMER_168) {
        if (c->r[0] == 7) GCALL_ARGS(c, game::F_0606F06C, img(m, 0x0609E11Au), game::SHAKE, 8, 16);
    } else if (from == MS_AT_161) {
        if (rds16(a + act::FRAME_TIMER) == 3) {
            GCALL_ARGS(c, game::F_0606F06C, img(m, 0x0609E0F8u), game::SHAKE, 8, 16);
        }
    } else if (rd8(a + act::ACTION) == 168 && rd8(a + act::FRAME) == 3 && rds16(a + act::FRAME_TIMER) == 7) {
        GCALL_ARGS(c, game::F_0606F06C, img(m, 0x0609E11Au), game::SHAKE, 8, 16);
    }
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, img(m, st03vs::F_0609D56A), img(m, 0x0609E150u)); break;
    case 27: GCALL(c, img(m, st03vs::F_0609D64C), img(m, 0x0609E158u)); break;
    case 28: GCALL(c, img(m, st03vs::F_0609D768), img(m, 0x0609E160u)); break;
    case 29: GCALL(c, img(m, st03vs::F_0609D89A), img(m, 0x0609E168u)); break;
    case 30: GCALL(c, img(m, st03vs::F_0609D9B0), img(m, 0x0609E170u)); break;
    default: GCALL(c, game::F_0606943C, img(m, 0x0609E176u)); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st03vs::F_0609E068), img(m, 0x0609E184u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, F);
    RTS(c);
}

}  // namespace

// 0609E0CC (canonical): the motion step of actor R4: the screen shakes of action 161 (frame 4, timer 3)
// and 168 (frame 3, timer 7), the own modes 26 to 30 or GAME.BIN's common step, then the re-run.
// 0609E0E8: at action 161's frame 4, the frame built (R14 = the actor).
// 0609E0F4: at action 161's shake call; 0609E114: at action 168's timer test (R0 = the timer).
SH2_BODY(stg_0609E0CC, st03vs::F_0609E0CC, st03vs::F_0609E0E8, st03vs::F_0609E0F4, st03vs::F_0609E114)
void stg_0609E0CC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609E0E8) return motion_from_161(c, m, MS_AT_161);
    if (entry == st03vs::F_0609E0F4) return motion_from_161(c, m, MS_SHAKE_161);
    if (entry == st03vs::F_0609E114) return motion_from_161(c, m, MS_TIMER_168);
    push_saves(c, st03vs::SAVES_0609E0CC);
    c->r[14] = c->r[4];
    motion_from_161(
        c, m, rd8(c->r[14] + act::ACTION) == 161 && rd8(c->r[14] + act::FRAME) == 4 ? MS_AT_161 : MS_HEAD);
}

// 0609E19C (canonical): the reaction step of actor R4: action 192 from a falling hit (actions 96 to 98,
// X acceleration below 0) on the newly pressed 0x04, then the own reaction 184 or GAME.BIN's step.
SH2_BODY(stg_0609E19C, st03vs::F_0609E19C)
void stg_0609E19C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &F = st03vs::SAVES_0609E19C;
    push_saves(c, F);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u)) {
        GCALL(c, game::F_0606B144, img(m, 0x0609E1C2u));
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, F);
    if (c->r[0] == 184) GJUMP(c, img(m, st03vs::F_0609D352));
    GJUMP(c, game::F_06069540);
}

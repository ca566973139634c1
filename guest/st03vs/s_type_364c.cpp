// The character type of parameter block 0x0609364C: its four roots (the reaction step, the command
// recognisers of its slots 8 to 13, the check sequence and the motion step with the screen shakes of
// actions 161 and 168) and its action starters.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// 0609DB7A: the common movement check, GAME.BIN's code held through the module's map (reloc.inc);
// 0609E064: R0 = 0, the kernel's code.
SH2_SAME(0x0609E064, m_0krnl_06016810)

namespace {

const sh2_saves &S = st03vs::SAVES_0609D2F2;

// One starter's row: the action, its motion mode and the X speed it starts with (written when `vx`).
// The starters with the carry end in the facing routine.
struct starter {
    uint32_t at;  // guest address, for the return points
    uint8_t action, motion;
    bool vx;
    uint32_t speed;
};

// The fields of a row after the resets (R14 = the actor).
void starter_fields(sh2_ctx *c, const starter &s) {
    wr8(c->r[14] + act::ACTION, s.action);
    wr8(c->r[14] + act::MOTION, s.motion);
    wr8(c->r[14] + act::CROUCH, 0);
    if (s.vx) wr32(c->r[14] + act::VX, s.speed);
}

// A starter with the carry: the carry, the resets, the row, then the facing from the held pad.
// `skip_carry`: entered at the delay slot of the carry's call, the frame already pushed.
void carried(sh2_ctx *c, const starter &s, bool skip_carry) {
    if (!skip_carry) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606C62E, s.at + 0x0Au);
    } else {
        c->r[14] = c->r[4];
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, s.at + 0x12u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, s.at + 0x1Au);
    starter_fields(c, s);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

constexpr starter SET_168{0x0609D386u, 168, 26, true, 0x00040000u};
constexpr starter SET_217{0x0609D3BEu, 217, 27, false, 0};
constexpr starter SET_216{0x0609D3F0u, 216, 28, false, 0};
constexpr starter SET_219{0x0609D450u, 219, 29, true, 0x00080000u};
constexpr starter SET_218{0x0609D488u, 218, 29, true, 0x00080000u};
constexpr starter SET_221{0x0609D4C0u, 221, 29, true, 0x00080000u};
constexpr starter SET_220{0x0609D4F8u, 220, 29, true, 0x00080000u};
constexpr starter SET_23{0x0609D2F2u, 23, 19, true, 0x00040000u};

// The dash of action 23 from its second call on (R14 = the actor, the frame pushed).
void dash_23(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609D304u);
    starter_fields(c, SET_23);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609D2F2: action 23 in GAME.BIN's motion mode 19, dashing at 4.0, no carried speed.
SH2_ENTRY void st03vs_0609D2F2(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609D2FCu);
    dash_23(c);
}

// 0609D2FA: the same from the delay slot of its first call: the resets' second half only, and the
// return through the two words on the stack.
SH2_ENTRY void st03vs_0609D2FA(sh2_ctx *c) {
    c->r[14] = c->r[4];
    dash_23(c);
}

// 0609D324: action 24 in GAME.BIN's motion mode 19, backing off at -2.0; the carried speed kept.
SH2_ENTRY void st03vs_0609D324(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609D32Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609D336u);
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFE0000u);
    pop_saves(c, S);
    RTS(c);
}

// 0609D352: the type's own reaction 184 in motion mode 2, dropped to the floor level.
SH2_ENTRY void st03vs_0609D352(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609D35Cu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609D364u);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

// 0609D386, 0609D3BE, 0609D3F0, 0609D450, 0609D488, 0609D4C0, 0609D4F8: the type's moves with the X
// speed carried over, each ending in the facing routine.
SH2_ENTRY void st03vs_0609D386(sh2_ctx *c) {
    carried(c, SET_168, false);
}
SH2_ENTRY void st03vs_0609D3BE(sh2_ctx *c) {
    carried(c, SET_217, false);
}
SH2_ENTRY void st03vs_0609D3F0(sh2_ctx *c) {
    carried(c, SET_216, false);
}
SH2_ENTRY void st03vs_0609D450(sh2_ctx *c) {
    carried(c, SET_219, false);
}
SH2_ENTRY void st03vs_0609D488(sh2_ctx *c) {
    carried(c, SET_218, false);
}
SH2_ENTRY void st03vs_0609D4C0(sh2_ctx *c) {
    carried(c, SET_221, false);
}
SH2_ENTRY void st03vs_0609D4F8(sh2_ctx *c) {
    carried(c, SET_220, false);
}

// 0609D4C8: action 221 from the delay slot of the carry's call: no carry, the frame already pushed.
SH2_ENTRY void st03vs_0609D4C8(sh2_ctx *c) {
    carried(c, SET_221, true);
}

// 0609D530: action 222 in motion mode 30 when 64 gauge points are spent; nothing changes otherwise.
SH2_ENTRY void st03vs_0609D530(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609D53Cu);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609D546u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609D54Eu);
    wr8(c->r[14] + act::ACTION, 222);
    wr8(c->r[14] + act::MOTION, 30);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

namespace {

// GAME.BIN's command tables of the type's recogniser slots 8 to 13.
constexpr uint32_t RECOGNISERS[6] = {0x06092CECu, 0x06092CFEu, 0x06092E96u,
                                     0x06092EAEu, 0x06092EEAu, 0x06092F02u};

}  // namespace

// 0609DB34: the command recognisers of actor R4: GAME.BIN's standard ones, then slots 8 to 13.
SH2_ENTRY void st03vs_0609DB34(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609DB34);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609DB3Eu);
    c->r[13] = game::F_0606925C;
    for (uint32_t i = 0; i < 6; ++i) {
        c->r[4] = c->r[14];
        c->r[5] = RECOGNISERS[i];
        c->r[6] = 8 + i;
        GCALL(c, c->r[13], 0x0609DB48u + 8 * i);
    }
    pop_saves(c, st03vs::SAVES_0609DB34);
    RTS(c);
}

// 0609E068: the check sequence of actor R4: nothing while a reaction is pending, else the checks of
// the flags +273 in the order bit 0, 2, (4: none), 1, 3; bits 2 and 1 end it when they started an action.
SH2_ENTRY void st03vs_0609E068(sh2_ctx *c) {
    const sh2_saves &F = st03vs::SAVES_0609E068;
    push_saves(c, F);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609DB7A, 0x0609E07Eu);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609DF30, 0x0609E08Cu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609DD28, 0x0609E0A6u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609DE9A, 0x0609E0B8u);
    }
done:
    pop_saves(c, F);
    RTS(c);
}

namespace {

// The motion step from the shake of action 161 at step 4 (R14 = the actor, the frame pushed): the
// shakes, the motion mode, then the asked-for second check sequence.
void motion_from_161(sh2_ctx *c, bool at_161) {
    const sh2_saves &F = st03vs::SAVES_0609E0CC;
    const uint32_t a = c->r[14];
    if (at_161) {
        if (rds16(a + act::FRAME_TIMER) == 3) {
            GCALL_ARGS(c, game::F_0606F06C, 0x0609E0F8u, game::SHAKE, 8, 16);
        }
    } else if (rd8(a + act::ACTION) == 168 && rd8(a + act::FRAME) == 3 && rds16(a + act::FRAME_TIMER) == 7) {
        GCALL_ARGS(c, game::F_0606F06C, 0x0609E11Au, game::SHAKE, 8, 16);
    }
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st03vs::F_0609D56A, 0x0609E150u); break;
    case 27: GCALL(c, st03vs::F_0609D64C, 0x0609E158u); break;
    case 28: GCALL(c, st03vs::F_0609D768, 0x0609E160u); break;
    case 29: GCALL(c, st03vs::F_0609D89A, 0x0609E168u); break;
    case 30: GCALL(c, st03vs::F_0609D9B0, 0x0609E170u); break;
    default: GCALL(c, game::F_0606943C, 0x0609E176u); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609E068, 0x0609E184u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, F);
    RTS(c);
}

}  // namespace

// 0609E0CC: the motion step of actor R4: the screen shakes of action 161 (step 4, timer 3) and 168
// (step 3, timer 7), the type's modes 26 to 30 or GAME.BIN's common step, then the re-run.
SH2_ENTRY void st03vs_0609E0CC(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609E0CC);
    c->r[14] = c->r[4];
    motion_from_161(c, rd8(c->r[14] + act::ACTION) == 161 && rd8(c->r[14] + act::FRAME) == 4);
}

// 0609E0E8: the motion step at action 161's step 4, frame built (R14 = the actor).
SH2_ENTRY void st03vs_0609E0E8(sh2_ctx *c) {
    motion_from_161(c, true);
}

// 0609E19C: the reaction step of actor R4: action 192 from a falling hit (actions 96 to 98, X
// acceleration below 0) on the newly pressed 0x04, then the type's reaction 184 or GAME.BIN's step.
SH2_ENTRY void st03vs_0609E19C(sh2_ctx *c) {
    const sh2_saves &F = st03vs::SAVES_0609E19C;
    push_saves(c, F);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u)) {
        GCALL(c, game::F_0606B144, 0x0609E1C2u);
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, F);
    if (c->r[0] == 184) GJUMP(c, st03vs::F_0609D352);
    GJUMP(c, game::F_06069540);
}

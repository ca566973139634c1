// The character type of parameter block 0x060935CC: its button sequences, its per-sub-step checks and
// motion step, its three input interpreters (movement, attack, air attack) and its action starters
// (the run, the back hop, the two leap attacks and the two gauge specials).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// ---- The attack input. Frame: R14 (the actor), PR and a local holding the held direction bits.

void attack_exit(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st03vs::SAVES_0609AF1C);
    RTS(c);
}

// The leap attacks of a held direction, from the pressed word.
void attack_leaps(sh2_ctx *c) {
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    if (p & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609B0C8, 0x0609AFE6u);
        return attack_exit(c, 1);
    }
    if (p & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609B106, 0x0609AFF4u);
        return attack_exit(c, 1);
    }
    attack_exit(c, 0);
}

// ---- The starters' common part: R14 and PR pushed, R14 = the actor, the action fields reset (after the
// carried speed for the leaps).

void starter_frame(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609B064);
    c->r[14] = c->r[4];
}
void starter_end(sh2_ctx *c) {
    pop_saves(c, st03vs::SAVES_0609B064);
    RTS(c);
}

// The gauge specials from R14 pushed: PR pushed, then action `action` in motion mode 5 for `cost`.
void special(sh2_ctx *c, uint32_t action, uint32_t cost) {
    push(c, c->pr);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, action == 217 ? 0x0609B150u : 0x0609B17Cu);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, 5);
    wr8(a + act::CROUCH, 0);
    wr8(a + act::AIR_JUMPS, 0);
    wr16(a + act::GAUGE, rds16(a + act::GAUGE) - cost);
    starter_end(c);
}

// Leap attack 163's settings from R14 = the actor (frame pushed), then the facing from the pad.
void leap_163(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00030000);
    wr32(a + act::VHEIGHT, 0xFFFD0000u);
    wr32(a + act::AHEIGHT, 0x00004000);
    c->r[4] = a;
    pop_saves(c, st03vs::SAVES_0609B064);
    GJUMP(c, game::F_0606C66E);
}

}  // namespace

// 0609AE0A: the button sequences of actor R4: GAME.BIN's standard recognisers, then slots 8 and 9 from
// GAME.BIN's command tables (the second as a tail call).
SH2_ENTRY void st03vs_0609AE0A(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609AE0A);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609AE14u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609AE20u, c->r[14], game::ST061_A_SLOT8, 8);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_A_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st03vs::SAVES_0609AE0A);
    GJUMP(c, game::F_0606925C);
}
// 0609AD82: the per-sub-step checks of actor R4.
// ---- The per-sub-step checks: movement (bit 0), attack (bit 1, ending the checks when it started
// one), air attack (bit 3); nothing while a reaction is pending.
SH2_ENTRY void st03vs_0609AD82(sh2_ctx *c) {
    const sh2_saves &S = st03vs::SAVES_0609AD82;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609AE2C, 0x0609AD96u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609AF1C, 0x0609ADACu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609B002, 0x0609ADC2u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}
// 0609ADD0: the motion step of actor R4: the leap of motion mode 26 or GAME.BIN's common motion step,
// then the checks again when the re-run flag is 1 (and the flag cleared).
SH2_ENTRY void st03vs_0609ADD0(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609ADD0);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::MOTION) == 26)
        GCALL(c, st03vs::F_0609B1A0, 0x0609ADE2u);
    else
        GCALL(c, game::F_0606943C, 0x0609ADEAu);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609AD82, 0x0609ADF8u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st03vs::SAVES_0609ADD0);
    RTS(c);
}
// 0609AE2C: the ground movement input of actor R4: depth-line change, jump, turn, walk or stand, each a
// tail call of its GAME.BIN setter.
SH2_ENTRY void st03vs_0609AE2C(sh2_ctx *c) {
    const uint32_t a = c->r[4], h = rd16(a + act::HELD), act_no = rd8(a + act::ACTION);
    const int32_t f = (int32_t)rds8(a + act::FACING);
    if (h & 0xA800u) GJUMP(c, game::F_0606C25C);
    if (act_no != 25 && (h & 0x10u)) GJUMP(c, game::F_0606AB4E);
    if (act_no != 17) {
        if (rds8(a + act::CROUCH) == 0) {
            if (f == 0 && (h & 0x40u)) {
                wr8(a + act::FACING, 1);
                GJUMP(c, game::F_0606AAAC);
            }
            if (f == 1 && (h & 0x80u)) {
                wr8(a + act::FACING, 0);
                GJUMP(c, game::F_0606AAAC);
            }
        }
        if ((act_no == 16 || act_no == 1) && rds8(a + act::CROUCH) == 0 &&
            ((f == 0 && (h & 0xF0u) == 0x80u) || (f == 1 && (h & 0xF0u) == 0x40u)))
            GJUMP(c, game::F_0606AB1C);
    }
    if (act_no == 22 && (h & 0xF0u) == 0) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
// 0609AF1C: the attack input of actor R4: the run and the back hop from completed slots (R0 = the
// cleared byte's offset), else the attacks by the pressed buttons and the held direction (R0 = 1);
// R0 = 0 when nothing started.
SH2_ENTRY void st03vs_0609AF1C(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609AF1C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    wr16(c->r[15], rd8(a + act::HELD + 1) & 0xF0u);
    c->r[0] = rd8(a + act::ACTION);
    if (c->r[0] != 23) {
        if (rds8(a + done_of(2)) == 1) {
            wr8(a + act::FACING, 0);
            c->r[4] = a;
            GCALL(c, st03vs::F_0609B064, 0x0609AF4Au);
            c->r[0] = done_of(2);
            wr8(a + c->r[0], 0);
            return attack_exit(c, c->r[0]);
        }
        if (rds8(a + done_of(3)) == 1) {
            wr8(a + act::FACING, 1);
            c->r[4] = a;
            GCALL(c, st03vs::F_0609B064, 0x0609AF62u);
            c->r[0] = done_of(3);
            wr8(a + c->r[0], 0);
            return attack_exit(c, c->r[0]);
        }
        if (c->r[0] == 24) goto buttons;
    }
    if (rds8(a + done_of(4)) == 1) {
        c->r[4] = a;
        GCALL(c, st03vs::F_0609B094, 0x0609AF7Cu);
        c->r[0] = done_of(4);
        wr8(a + c->r[0], 0);
        return attack_exit(c, c->r[0]);
    }
buttons:
    const uint32_t d = rd16(c->r[15]), p = rd16(a + act::PRESSED);
    if (d == 0 || d == 0x20u) {
        if (p & 0x01u) {
            c->r[4] = a;
            GCALL(c, game::F_0606AF70, 0x0609AFA6u);
            return attack_exit(c, 1);
        }
        if (p & 0x04u) {
            c->r[4] = a;
            GCALL(c, game::F_0606AF0C, 0x0609AFB4u);
            return attack_exit(c, 1);
        }
    }
    if (d & 0x80u) return attack_leaps(c);
    if (d & 0x40u) return attack_leaps(c);
    attack_exit(c, 0);
}
// 0609AFD8: the attack input's left test: R14 = the actor, the frame and the direction local pushed.
SH2_ENTRY void st03vs_0609AFD8(sh2_ctx *c) {
    if (rd16(c->r[15]) & 0x40u) return attack_leaps(c);
    attack_exit(c, 0);
}
// 0609B002: the air attack input of actor R4: 178 or 176 by the pressed buttons; R0 = 1 when one started.
SH2_ENTRY void st03vs_0609B002(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609B002);
    const uint32_t p = rd16(c->r[4] + act::PRESSED);
    if (p & 0x01u) {
        GCALL(c, game::F_0606B100, 0x0609B012u);
        c->r[0] = 1;
    } else if (p & 0x04u) {
        GCALL(c, game::F_0606B0BC, 0x0609B020u);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st03vs::SAVES_0609B002);
    RTS(c);
}
// 0609B064: the run start of actor R4: action 23 in motion mode 19 at 4.0, no carried speed.
SH2_ENTRY void st03vs_0609B064(sh2_ctx *c) {
    starter_frame(c);
    GCALL(c, game::F_0606C5F0, 0x0609B06Eu);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 23);
    wr8(a + act::MOTION, 19);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00040000);
    wr32(a + act::VHEIGHT, 0);
    wr32(a + act::CARRY, 0);
    starter_end(c);
}
// 0609B094: the back hop of actor R4: action 24 in motion mode 21, 3.5 back and 4.0 up under 0.25.
SH2_ENTRY void st03vs_0609B094(sh2_ctx *c) {
    starter_frame(c);
    GCALL(c, game::F_0606C5F0, 0x0609B09Eu);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 24);
    wr8(a + act::MOTION, 21);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0xFFFC8000u);
    wr32(a + act::VHEIGHT, 0xFFFC0000u);
    wr32(a + act::AHEIGHT, 0x00004000);
    starter_end(c);
}
// 0609B0C8: leap attack 163 of actor R4: the carried speed, the action fields reset, then 0609B0E4.
SH2_ENTRY void st03vs_0609B0C8(sh2_ctx *c) {
    starter_frame(c);
    GCALL(c, game::F_0606C62E, 0x0609B0D2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B0DAu);
    wr8(c->r[14] + act::ACTION, 163);
    leap_163(c);
}
// 0609B0E4: leap attack 163's settings for actor R14 (frame pushed): motion mode 26, 3.0 forward and
// 3.0 up under 0.25, then the facing from the held pad word.
SH2_ENTRY void st03vs_0609B0E4(sh2_ctx *c) {
    leap_163(c);
}
// 0609B106: leap attack 161 of actor R4: as 163 at 4.0 forward and 4.0 up; its gravity and the facing
// come from 0609B138 (R0 = the gravity's offset - 12, R2 = 0.25).
SH2_ENTRY void st03vs_0609B106(sh2_ctx *c) {
    starter_frame(c);
    GCALL(c, game::F_0606C62E, 0x0609B110u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B118u);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 161);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00040000);
    wr32(a + act::VHEIGHT, 0xFFFC0000u);
    c->r[0] = act::AHEIGHT - 12;
    c->r[2] = 0x00004000;
    GJUMP(c, st03vs::F_0609B138);
}
// 0609B144: gauge special 217 of actor R4: R14 pushed, then 0609B146.
SH2_ENTRY void st03vs_0609B144(sh2_ctx *c) {
    push(c, c->r[14]);
    special(c, 217, 20);
}
// 0609B146: gauge special 217 with R14 pushed: action 217 in motion mode 5, the gauge down by 20.
SH2_ENTRY void st03vs_0609B146(sh2_ctx *c) {
    special(c, 217, 20);
}
// 0609B172: gauge special 216 of actor R4: action 216 in motion mode 5, the gauge down by 16.
SH2_ENTRY void st03vs_0609B172(sh2_ctx *c) {
    push(c, c->r[14]);
    special(c, 216, 16);
}

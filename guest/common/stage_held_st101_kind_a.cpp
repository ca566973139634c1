// Fighter kind A of ST101.BIN, written once against ST101.BIN's addresses for the stages that hold it at a
// shift (ST141.BIN's twin fighter A, 0x940 higher): its action starters, motion mode 28's speed store,
// command recognisers, movement check, ground moves, air attacks and dash command. Its set-up, motion
// modes 26, 27 and 29, the lowered turn's tail and the empty check are other stages' code (plain bodies
// each holder aliases); its frame hooks are stage_held_st101_kind_a_hooks.cpp.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OTHER_STAT = 254;  // s16 of the actor +204 points to, lowered by the reaction step
constexpr uint32_t SLOT8_TABLE = 0x06092E1Eu;  // GAME.BIN data: the command table of slot 8
constexpr uint32_t SLOT9_TABLE = 0x06092E42u;  // and of slot 9
// Completed flags of the command recogniser slots (+288 + 4n + 2).
constexpr uint32_t SLOT2_DONE = 298, SLOT3_DONE = 302, SLOT4_DONE = 306, SLOT8_DONE = 322, SLOT9_DONE = 326;
constexpr uint32_t BOX = 0x0609793Cu;  // GAME.BIN's attack box template, read from +4 by the box service

// The idle actions and reaction 184: the resets, then the action, the motion mode, (for reaction 184 the
// height on the floor,) the posture 0, the X speed where one is given, and the carried speed 0.
struct idle_action {
    uint32_t entry;
    uint8_t action, motion;
    bool sets_speed;
    uint32_t speed;
};
constexpr idle_action IDLE_32{0x060996CAu, 32, 26, true, 0x28000u};
constexpr idle_action IDLE_11{0x060996FCu, 11, 2, false, 0};
constexpr idle_action IDLE_64{0x06099728u, 64, 2, false, 0};

void idle(sh2_ctx *c, const sh2_reloc *m, const idle_action &k) {
    push_saves(c, st101::SAVES_0609965A);
    c->r[14] = c->r[4];
    GACTOR_RESET_STILL(c, img(m, k.entry + 0x0Au), img(m, k.entry + 0x12u));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, 0);
    if (k.sets_speed) wr32(a + act::VX, k.speed);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st101::SAVES_0609965A);
    RTS(c);
}

// The attacks that face by the held direction: the carried speed first, the resets, the action, the
// motion mode, the posture, the X speed (and the X acceleration), then GAME.BIN's facing service.
struct facing_move {
    uint32_t entry;
    uint8_t action, motion, stance;
    uint32_t speed;
    uint32_t ax;  // 0: not written
};
constexpr facing_move MOVE_168{0x060997B4u, 168, 27, 1, 0x38000u, 0};
constexpr facing_move MOVE_171{0x060997ECu, 171, 27, 1, 0x30000u, 0};
constexpr facing_move MOVE_169{0x06099824u, 169, 28, 0, 0x40000u, 0xFFFFC000u};

// From `first`: true at the head (the saves and the carry's call), false at the call of R3 on R4.
void facing(sh2_ctx *c, const sh2_reloc *m, const facing_move &k, bool head) {
    if (head) {
        push_saves(c, st101::SAVES_0609965A);
        c->r[3] = game::F_0606C62E;
    }
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, k.entry + 0x0Au));
    GACTOR_RESET_STILL(c, img(m, k.entry + 0x12u), img(m, k.entry + 0x1Au));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, k.stance);
    wr32(a + act::VX, k.speed);
    if (k.ax) wr32(a + act::AX, k.ax);
    c->r[4] = a;
    pop_saves(c, st101::SAVES_0609965A);
    GJUMP(c, game::F_0606C66E);
}

// X along the facing: + the X speed when the facing is 0, - for any other facing value.
void x_step(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

}  // namespace

// 0609965A: action 23, the run (mode 19, 4.0 along the facing the caller set); 06099670: its stores
// after the resets, R3 = the action, R2 = the motion mode, R0 = 86.
SH2_BODY(stg_0609965A, st101::F_0609965A, st101::F_06099670)
void stg_0609965A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st101::F_06099670) goto stores;
    push_saves(c, st101::SAVES_0609965A);
    c->r[14] = c->r[4];
    GACTOR_RESET_STILL(c, img(m, 0x06099664u), img(m, 0x0609966Cu));
    c->r[0] = act::ACTION;
    c->r[3] = 23;
    c->r[2] = 19;
stores:
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x40000u);
    wr32(c->r[14] + act::VHEIGHT, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st101::SAVES_0609965A);
    RTS(c);
}

// 06099690: action 24, the hop back (mode 21, -4.0 along the facing, rising at 3.0 and slowing by 0.25).
SH2_BODY(stg_06099690, st101::F_06099690)
void stg_06099690(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st101::SAVES_0609965A);
    c->r[14] = c->r[4];
    GACTOR_RESET_STILL(c, img(m, 0x0609969Au), img(m, 0x060996A2u));
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFC0000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFD0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x4000u);
    pop_saves(c, st101::SAVES_0609965A);
    RTS(c);
}

SH2_BODY(stg_060996CA, st101::F_060996CA)
void stg_060996CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    idle(c, m, IDLE_32);
}
SH2_BODY(stg_060996FC, st101::F_060996FC)
void stg_060996FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    idle(c, m, IDLE_11);
}
SH2_BODY(stg_06099728, st101::F_06099728)
void stg_06099728(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    idle(c, m, IDLE_64);
}

// 06099754: action 184, the kind's own reaction (mode 2, on the floor); 06099770: its stores after the
// action's, R2 = the motion mode, R4 = 0 (the posture and the carried speed), R0 = 263.
SH2_BODY(stg_06099754, st101::F_06099754, st101::F_06099770)
void stg_06099754(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st101::F_06099770) goto stores;
    push_saves(c, st101::SAVES_0609965A);
    c->r[14] = c->r[4];
    GACTOR_RESET_STILL(c, img(m, 0x0609975Eu), img(m, 0x06099766u));
    wr8(c->r[14] + act::ACTION, 184);
    c->r[0] = act::MOTION;
    c->r[2] = 2;
    c->r[4] = 0;
stores:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    pop_saves(c, st101::SAVES_0609965A);
    RTS(c);
}

SH2_BODY(stg_060997B4, st101::F_060997B4)
void stg_060997B4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    facing(c, m, MOVE_168, true);
}
// 060997EC: action 171; 060997F2: its call of R3 (the carried speed's service), the saves pushed.
SH2_BODY(stg_060997EC, st101::F_060997EC, st101::F_060997F2)
void stg_060997EC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    facing(c, m, MOVE_171, entry != st101::F_060997F2);
}
SH2_BODY(stg_06099824, st101::F_06099824)
void stg_06099824(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    facing(c, m, MOVE_169, true);
}

// 06099862: action 216, the dash command's move (mode 29, 8.0 along the facing the caller set), the
// carried speed cleared before the resets; 06099866: that store, R3 = 0, R0 = 212, the saves pushed.
SH2_BODY(stg_06099862, st101::F_06099862, st101::F_06099866)
void stg_06099862(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st101::F_06099866) goto store;
    push_saves(c, st101::SAVES_0609965A);
    c->r[14] = c->r[4];
    c->r[3] = 0;
    c->r[0] = act::CARRY;
store:
    wr32(c->r[14] + c->r[0], c->r[3]);
    GACTOR_RESET_STILL(c, img(m, 0x06099872u), img(m, 0x0609987Au));
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 29);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x80000u);
    pop_saves(c, st101::SAVES_0609965A);
    RTS(c);
}

// 0609996C: motion mode 28's speed store (its head is other code, above), R2 = the new speed, R0 = 136,
// R4 = the actor: then the move along the facing and the end test.
SH2_BODY(stg_0609996C, st101::F_0609996C)
void stg_0609996C(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    const uint32_t a = c->r[4];
    wr32(a + c->r[0], c->r[2]);
    x_step(a);
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 060999E2: the command recognisers: GAME.BIN's standard ones, then slots 8 and 9 from their tables.
SH2_BODY(stg_060999E2, st101::F_060999E2)
void stg_060999E2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st101::SAVES_060999E2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x060999ECu));
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x060999F6u), c->r[14], SLOT8_TABLE, 8);
    c->r[4] = c->r[14];
    c->r[5] = SLOT9_TABLE;
    c->r[6] = 9;
    pop_saves(c, st101::SAVES_060999E2);
    GJUMP(c, game::F_0606925C);
}

namespace {

// Pad bits of the held word.
constexpr uint32_t DEPTH_BITS = 0xA800u;  // the depth-plane bits
constexpr uint32_t ATTACK = 0x0002u;
constexpr uint32_t JUMP = 0x0010u;
constexpr uint32_t LOWER = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

}  // namespace

// 06099A04: the movement check, R4 = the actor throughout, R14 pushed: from the held word it starts at
// most one action by a tail jump into its starter (which returns to the check step). 06099A48: from the
// attack rule on, R5 = the held word, R7 = its jump bit, R2 = 2, R14 = 32 (ANDed with the held word).
// 06099B48: the walk rule, T = (the action is 16), R6 = the action, R7 = the facing, R5 = the held word.
SH2_BODY(stg_06099A04, st101::F_06099A04, st101::F_06099A48, st101::F_06099B48)
void stg_06099A04(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t a = c->r[4];
    uint32_t starter = 0;
    if (entry == st101::F_06099A48) goto attack;
    if (entry == st101::F_06099B48) goto walk;
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    if ((c->r[5] & DEPTH_BITS) != 0) {
        starter = game::F_0606C25C;
        goto start;
    }
    c->r[7] = c->r[5] & JUMP;
    c->r[2] = ATTACK;
    c->r[14] = LOWER;
attack:
    c->r[14] &= c->r[5];
    if ((c->r[5] & c->r[2]) != 0) {
        starter = c->r[7] != 0 ? game::F_0606AE20 : c->r[14] != 0 ? game::F_0606AE7C : game::F_0606ADC4;
        goto start;
    }
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & JUMP) != 0) {
        starter = game::F_0606AB4E;
        goto start;
    }
    c->r[7] = rd8(a + act::FACING);
    // The turn in the normal posture, not during the turn itself.
    if (c->r[6] != 17 && rd8(a + act::CROUCH) == 0) {
        if (c->r[7] == 1 && (c->r[5] & DIR_0) != 0) {
            wr8(a + act::FACING, 0);
            starter = game::F_0606AAAC;
            goto start;
        }
        if (c->r[7] == 0 && (c->r[5] & DIR_1) != 0) {
            wr8(a + act::FACING, 1);
            starter = game::F_0606AAAC;
            goto start;
        }
    }
    if (c->r[6] != 17 && c->r[6] == 19) goto lower;
    // The turn in the lowered posture, through the shared tail that pops R14.
    if (rd8(a + act::CROUCH) == 1) {
        if (c->r[7] == 1 && (c->r[5] & DIR_0) != 0) {
            wr8(a + act::FACING, 0);
            GJUMP(c, img(m, st101::F_06099AF0));
        }
        if (c->r[7] == 0 && (c->r[5] & DIR_1) != 0) {
            wr8(a + act::FACING, 1);
            GJUMP(c, img(m, st101::F_06099AF0));
        }
    }
    if (c->r[6] == 20) goto rise;
lower:
    if (rd8(a + act::CROUCH) == 0 && c->r[14] != 0) {
        starter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[6] == 21) goto walk_test;
rise:
    if (rd8(a + act::CROUCH) == 1 && c->r[14] == 0) {
        starter = game::F_0606AA84;
        goto start;
    }
walk_test:
    c->t = c->r[6] == 16;
walk:
    if (c->t && rd8(a + act::CROUCH) == 0) {
        if ((c->r[7] == 1 && (c->r[5] & DIRS) == DIR_1) || (c->r[7] == 0 && (c->r[5] & DIRS) == DIR_0)) {
            starter = game::F_0606AB1C;
            goto start;
        }
    }
    if (c->r[6] == 22 && (c->r[5] & DIRS) == 0) {
        starter = game::F_0606AA00;
        goto start;
    }
    c->r[14] = pop(c);
    RTS(c);
    return;
start:
    c->r[14] = pop(c);
    GJUMP(c, starter);
}

// 06099B90: the ground moves: the run of slot 2 (facing 0) or slot 3 (facing 1), the hop back of slot 4,
// else an attack by the held direction and the pressed buttons; R0 = 1 when an action started.
// 06099BCA: from the slot 3 test, R14 = the actor, R11 = 1, R13 = 0, R4 = the action, R6 = the held
// direction group, R7 = the held word. 06099BE4: from the slot 4 test, the same registers.
// 06099C40: no direction held, button 1 not pressed: button 4 (R4 = the pressed word's 0x04, R5 its
// 0x01). 06099C80: action 161's box, its first bytes written (R4 = the box, R5 = 8, R3 = the box
// service): its words, the box. 06099CBE: 0x20 held, button 1 not pressed: button 4, the same registers.
SH2_BODY(stg_06099B90, st101::F_06099B90, st101::F_06099BCA, st101::F_06099BE4, st101::F_06099C40,
         st101::F_06099C80, st101::F_06099CBE)
void stg_06099B90(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_06099B90;
    if (entry == st101::F_06099BCA) goto slot3;
    if (entry == st101::F_06099BE4) goto slot4;
    if (entry == st101::F_06099C40) goto still_4;
    if (entry == st101::F_06099C80) goto box_words;
    if (entry == st101::F_06099CBE) goto low_4;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = (uint32_t)(int32_t)rds16(c->r[14] + act::HELD);
    c->r[6] = c->r[7] & 0xF0u;
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) goto slot4;
    if (rd8(c->r[14] + SLOT2_DONE) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st101::F_0609965A), img(m, 0x06099BB6u));
        wr8(c->r[14] + SLOT2_DONE, c->r[13]);
        goto started;
    }
slot3:
    if (rd8(c->r[14] + SLOT3_DONE) == 1) {
        wr8(c->r[14] + act::FACING, c->r[11]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st101::F_0609965A), img(m, 0x06099BDCu));
        wr8(c->r[14] + SLOT3_DONE, c->r[13]);
        goto started;
    }
    if (c->r[4] == 24) goto attacks;
slot4:
    if (rd8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st101::F_06099690), img(m, 0x06099BF4u));
        wr8(c->r[14] + SLOT4_DONE, c->r[13]);
        goto started;
    }
attacks:
    c->r[12] = c->r[7] & 0xF0u;
    {
        const uint32_t p = rd16(c->r[14] + act::PRESSED);
        c->r[5] = p & 0x01u;
        c->r[4] = p & 0x04u;
    }
    if (c->r[12] == 0) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF70, img(m, 0x06099C3Au));
            goto started;
        }
    still_4:
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF0C, img(m, 0x06099C4Cu));
            goto started;
        }
        goto lower;
    }
    if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AFA2, img(m, 0x06099C5Eu));
            goto started;
        }
        if (c->r[4] == 0) goto lower;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AF3E, img(m, 0x06099C6Cu));
        c->r[4] = BOX;
        c->r[5] = 8;
        c->r[3] = game::F_0606E0E0;
        wr8(BOX + 4, 0xB8);
        wr8(BOX + 5, 26);
    box_words:
        for (uint32_t i = 0; i < 9; ++i) wr16(c->r[4] + 6 + 2 * i, STAGE_BOX_161[i]);
        c->r[5] = c->r[4];
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], img(m, 0x06099CACu));
        goto started;
    }
    if (c->r[12] == 0x20) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, img(m, 0x06099CB8u));
            goto started;
        }
    low_4:
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, st101::F_060997B4), img(m, 0x06099CC8u));
            goto started;
        }
    }
lower:
    if ((c->r[7] & 0x20u) != 0 && (c->r[5] != 0 || c->r[4] != 0)) {
        const uint32_t fn = c->r[5] != 0 ? img(m, st101::F_060997EC) : img(m, st101::F_06099824);
        c->r[4] = c->r[14];
        GCALL(c, fn, img(m, 0x06099CE2u));
        goto started;
    }
    c->r[0] = 0;
    pop_saves(c, S);
    RTS(c);
    return;
started:
    c->r[0] = c->r[11];
    pop_saves(c, S);
    RTS(c);
}

// 06099D1C: the air attacks: by the held lower bit and the pressed buttons; R0 = 1 when one started.
// The held word is kept in a stack word. 06099D26: the held word's load, R0 = its offset, R6 = 4,
// R7 = 1, the stack word reserved. 06099D52: the lower bit's button 4: action 177.
SH2_BODY(stg_06099D1C, st101::F_06099D1C, st101::F_06099D26, st101::F_06099D52)
void stg_06099D1C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st101::F_06099D26) goto buttons;
    if (entry == st101::F_06099D52) goto lower_4;
    push_saves(c, st101::SAVES_06099D1C);
    c->r[15] -= 4;
    c->r[0] = act::HELD;
    c->r[6] = 4;
    c->r[7] = 1;
buttons:
    wr32(c->r[15], (uint32_t)(int32_t)rds16(c->r[4] + c->r[0]));
    {
        const uint32_t p = rd16(c->r[4] + act::PRESSED);
        c->r[7] &= p;
        c->r[6] &= p;
    }
    if ((rd32(c->r[15]) & 0x20u) != 0) {
        if (c->r[7] != 0) {
            GCALL(c, game::F_0606B122, img(m, 0x06099D4Cu));
            goto started;
        }
        if (c->r[6] != 0) goto lower_4;
    } else {
        if (c->r[7] != 0) {
            GCALL(c, game::F_0606B100, img(m, 0x06099D66u));
            goto started;
        }
        if (c->r[6] != 0) {
            GCALL(c, game::F_0606B0BC, img(m, 0x06099D76u));
            goto started;
        }
    }
    c->r[0] = 0;
    goto done;
lower_4:
    GCALL(c, game::F_0606B0DE, img(m, 0x06099D58u));
started:
    c->r[0] = 1;
done:
    c->r[15] += 4;
    pop_saves(c, st101::SAVES_06099D1C);
    RTS(c);
}

// 06099D8E: the dash command: action 216 toward facing 0 (slot 8) or 1 (slot 9); R0 = 1 when started.
// 06099D98: the slot 8 test, R0 = its completed byte's offset. 06099D9C: the choice on T (set: slot 8
// complete), R13 = 0 from here.
SH2_BODY(stg_06099D8E, st101::F_06099D8E, st101::F_06099D98, st101::F_06099D9C)
void stg_06099D8E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st101::SAVES_06099D8E;
    if (entry == st101::F_06099D98) goto test;
    if (entry == st101::F_06099D9C) goto pick;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = SLOT8_DONE;
test:
    c->t = rd8(c->r[14] + c->r[0]) == 1;
pick:
    c->r[13] = 0;
    if (c->t) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st101::F_06099862), img(m, 0x06099DA6u));
        wr8(c->r[14] + SLOT8_DONE, c->r[13]);
        c->r[0] = 1;
    } else if (rd8(c->r[14] + SLOT9_DONE) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st101::F_06099862), img(m, 0x06099DBEu));
        wr8(c->r[14] + SLOT9_DONE, c->r[13]);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, S);
    RTS(c);
}

// The walker kinds (VS.BIN's 060CED54 and 060CF474, and their copies elsewhere) are one design built
// once per kind: the set-up, a reaction step that lowers the score of the last hitter and routes the
// reaction through the kind's offset table, a check runner, a walk check that steers in x and depth, a
// dash-and-attack check (slot 2 dashes facing 0, slot 3 facing 1, then the kind's button rules) and a
// motion step. The copies differ only in the constants below; each kind's routines are bodies of their
// own that run these shapes (the starters are the fighters' starter shape, eng_b45fc_shape.h). Internal
// to each unit that includes it.
#pragma once
#include <stdint.h>

#include "guest/common/eng.h"
#include "guest/common/eng_b45fc_shape.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

struct walker_rule {
    uint16_t bit;     // a bit of the newly pressed pad word
    uint32_t target;  // the starter it calls (R4 = the walker)
};

struct walker_kind {
    uint32_t params;                // actor_params block installed at +208
    uint16_t hit_step;              // taken from +254 of the last hitter while a reaction is pending
    uint32_t reactions;             // the reaction offsets (18 s16); the branch base lies 12 bytes before
    uint32_t dash;                  // the dash starter of slots 2 and 3
    walker_rule rules[2];           // the button rules of the attack check, in order (target 0: none)
    uint32_t mode26;                // the kind's motion mode 26, or 0: the shared step runs every mode
    uint32_t walk, attack, runner;  // the kind's walk check, attack check and check runner
    const sh2_saves *walk_saves, *attack_saves, *runner_saves, *step_saves;
};

constexpr uint32_t WALKER_DIRS = 0x88C0u;  // any held direction: -z, +z, x of facing 0, x of facing 1

// Set-up (leaf): +208 = the kind's params, the scale 1.0; R0 = 164, R2 = 0x100, R3 = the params.
void walker_setup(sh2_ctx *c, const sh2_reloc *m, const walker_kind &k) {
    c->r[3] = img(m, k.params);
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    c->r[2] = 0x100;
    c->r[0] = act::SCALE;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// Reaction step (no frame): with a reaction pending the score word +254 of the last hitter (+204, when
// there is one) drops by the kind's step, 16-bit; the stun words +252 then +250 = 9999 every frame.
// Reactions 2 to 19 take the offset of the kind's table to the branch base: the three blocks there go
// on in the knock-back, the mirrored knock-back or the shared dispatch; any other offset is a computed
// branch. Other reactions go to the shared dispatch. Every way on is a jump with R4 = the walker.
void walker_reaction_step(sh2_ctx *c, const sh2_reloc *m, const walker_kind &k) {
    c->r[0] = act::REACTION;
    c->r[2] = (uint32_t)(int32_t)(int8_t)rd8(c->r[4] + c->r[0]);
    if (c->r[2] != 0) {
        c->r[3] = rd32(c->r[4] + act::HITTER);
        if (c->r[3] != 0) {
            c->r[0] = act::SCORE;
            c->r[1] = (uint32_t)rds16(c->r[3] + c->r[0]) - k.hit_step;
            wr16(c->r[3] + c->r[0], c->r[1]);
        }
    }
    c->r[1] = 9999;
    c->r[0] = act::STUN_MAX;
    wr16(c->r[4] + c->r[0], c->r[1]);
    c->r[0] = act::STUN;
    wr16(c->r[4] + c->r[0], c->r[1]);
    c->r[0] = act::REACTION;
    c->r[2] = rd8(c->r[4] + c->r[0]) - 2u;
    if (c->r[2] >= 18) GJUMP(c, img(m, vs::F_0606A638));
    c->r[0] = (uint32_t)rds16(img(m, k.reactions) + c->r[2] * 2u);
    switch (c->r[0]) {
    case 0x30: GJUMP(c, img(m, vs::F_0606C6AC));
    case 0x36: GJUMP(c, img(m, vs::F_0606C794));
    case 0x3C: GJUMP(c, img(m, vs::F_0606A638));
    default: GJUMP(c, img(m, k.reactions - 12u) + c->r[0]);
    }
}

// Check runner (R14 and PR saved): nothing while a reaction is pending; else the walk check on flag
// 0x01, then the attack check on flag 0x02 (flags read afresh for each test), whose result stays in R0
// sign-extended from its low byte. Return points 0x12 and 0x22 past the entry.
void walker_runner(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const walker_kind &k) {
    push_saves(c, *k.runner_saves);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    if (rd8(c->r[14] + c->r[0]) == 0) {
        c->r[0] = act::CHECKS;
        if (rd8(c->r[14] + c->r[0]) & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, k.walk), img(m, entry + 0x12u));
        }
        c->r[0] = act::CHECKS;
        if (rd8(c->r[14] + c->r[0]) & 0x02u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, k.attack), img(m, entry + 0x22u));
            c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        }
    }
    pop_saves(c, *k.runner_saves);
    RTS(c);
}

// Motion step (R14 and PR saved; R0 = the motion mode at the call): the kind's mode 26 where it has one,
// else the shared motion step; then a re-run flag of 1 runs the check runner once more and is cleared.
// Return points 0x16 (the motion call) and 0x24 (the re-run) past the entry.
void walker_motion_step(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const walker_kind &k) {
    push_saves(c, *k.step_saves);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->r[4] = c->r[14];
    if (k.mode26 && c->r[0] == 26) {
        GCALL(c, img(m, k.mode26), img(m, entry + 0x16u));
    } else {
        GCALL(c, img(m, vs::F_0606A534), img(m, entry + 0x16u));
    }
    c->r[0] = act::RERUN;
    if ((int8_t)rd8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, k.runner), img(m, entry + 0x24u));
        c->r[0] = act::RERUN;
        c->r[2] = 0;
        wr8(c->r[14] + c->r[0], c->r[2]);
    }
    pop_saves(c, *k.step_saves);
    RTS(c);
}

// Walk check (R14, R13 and PR saved; R13 = the held word of the latest test). From standing (16, or 1)
// a held direction starts the walk (restart, speed clear, action 22, mode 0, +272 = 0; return points
// 0x1C and 0x24). In action 22 the depth is put back within -256.0 .. 1024.0, then the speeds follow
// the held bits (the walking speed, long +4 of the params, read for each use; the later test wins:
// facing 1, depth +W); with no direction held the walker stands (the shared setter, jumped to).
void walker_walk(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const walker_kind &k) {
    push_saves(c, *k.walk_saves);
    c->r[14] = c->r[4];
    auto held = [&]() {
        c->r[0] = act::HELD;
        c->r[13] = rd16(c->r[14] + c->r[0]);
        return c->r[13];
    };
    auto speed = [&]() { return rd32(rd32(c->r[14] + act::PARAMS) + 4u); };
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if ((c->r[0] == 16 || c->r[0] == 1) && (held() & WALKER_DIRS)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, entry + 0x1Cu));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, entry + 0x24u));
        wr8(c->r[14] + act::ACTION, 22);
        c->r[0] = act::MOTION;
        c->r[2] = 0;
        wr8(c->r[14] + c->r[0], c->r[2]);
        c->r[0] = act::CROUCH;
        wr8(c->r[14] + c->r[0], c->r[2]);
    }
    if (rd8(c->r[14] + act::ACTION) != 22) {
        pop_saves(c, *k.walk_saves);
        RTS(c);
    }
    if ((int32_t)rd32(c->r[14] + act::DEPTH) < (int32_t)0xFF000000u) wr32(c->r[14] + act::DEPTH, 0xFF000000u);
    if ((int32_t)rd32(c->r[14] + act::DEPTH) > 0x04000000) wr32(c->r[14] + act::DEPTH, 0x04000000u);
    if (held() & 0x80u) {
        wr32(c->r[14] + act::VX, speed());
        wr8(c->r[14] + act::FACING, 0);
    }
    if (held() & 0x40u) {
        wr32(c->r[14] + act::VX, speed());
        wr8(c->r[14] + act::FACING, 1);
    }
    if (held() & 0x8000u) wr32(c->r[14] + act::VDEPTH, 0u - speed());
    if (held() & 0x0800u) wr32(c->r[14] + act::VDEPTH, speed());
    if (!(held() & 0xC0u)) wr32(c->r[14] + act::VX, 0);
    if (!(held() & 0x8800u)) wr32(c->r[14] + act::VDEPTH, 0);
    if (held() & WALKER_DIRS) {
        pop_saves(c, *k.walk_saves);
        RTS(c);
    }
    c->r[4] = c->r[14];
    pop_saves(c, *k.walk_saves);
    GJUMP(c, img(m, vs::F_0606BAF8));
}

// Mode 26, the jump arc (leaf): x along the facing (any non-zero facing moves toward smaller x), the
// gravity added to the y speed and the new speed to y; on or below the ground y is put on it and the
// walker stands (jump to the shared setter, which returns to the motion step).
void walker_arc(sh2_ctx *c, const sh2_reloc *m) {
    c->r[2] = rd32(c->r[4] + act::X);
    c->r[3] = rd32(c->r[4] + act::VX);
    c->r[0] = act::FACING;
    if (rd8(c->r[4] + c->r[0]) == 0)
        c->r[2] += c->r[3];
    else
        c->r[2] -= c->r[3];
    wr32(c->r[4] + act::X, c->r[2]);
    c->r[3] = rd32(c->r[4] + act::VHEIGHT) + rd32(c->r[4] + act::AHEIGHT);
    wr32(c->r[4] + act::VHEIGHT, c->r[3]);
    c->r[2] = rd32(c->r[4] + act::HEIGHT) + c->r[3];
    wr32(c->r[4] + act::HEIGHT, c->r[2]);
    c->r[3] = rd32(c->r[4] + act::FLOOR);
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) RTS(c);
    wr32(c->r[4] + act::HEIGHT, c->r[3]);
    GJUMP(c, img(m, vs::F_0606BAF8));
}

// Dash-and-attack check (the kind's frame; R13 = 1): outside action 23 a done slot 2 dashes facing 0,
// else a done slot 3 facing 1 (return points 0x16 and 0x2E); then the first button rule whose bit is
// newly pressed calls its starter (return points 0x40 and 0x50): R0 = 1; nothing started: R0 = 0.
void walker_attack(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, const walker_kind &k) {
    constexpr uint32_t DONE_2 = act::COMMANDS + 4 * 2 + 2, DONE_3 = act::COMMANDS + 4 * 3 + 2;
    push_saves(c, *k.attack_saves);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if ((uint32_t)(int32_t)(int8_t)rd8(c->r[14] + DONE_2) == c->r[13])
            return b45_sequence_start(c, m, *k.attack_saves, DONE_2, 0, k.dash, entry + 0x16u);
        if ((uint32_t)(int32_t)(int8_t)rd8(c->r[14] + DONE_3) == c->r[13])
            return b45_sequence_start(c, m, *k.attack_saves, DONE_3, 1, k.dash, entry + 0x2Eu);
    }
    const uint32_t rets[2] = {entry + 0x40u, entry + 0x50u};
    for (int i = 0; i < 2 && k.rules[i].target; ++i) {
        c->r[0] = act::PRESSED;
        if (rd16(c->r[14] + c->r[0]) & k.rules[i].bit) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, k.rules[i].target), img(m, rets[i]));
            c->r[0] = c->r[13];
            pop_saves(c, *k.attack_saves);
            RTS(c);
        }
    }
    c->r[0] = 0;
    pop_saves(c, *k.attack_saves);
    RTS(c);
}

}  // namespace

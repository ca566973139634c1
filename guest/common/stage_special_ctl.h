// The control task of ST051.BIN's special fighter and ST05VS.BIN's kind B: each frame the controlled
// fighter's simulated pad words cleared, from time to time a random opponent drawn as the steering
// target, GAME.BIN's steering toward it, the nearest opponent found, the attack choice against it and
// GAME.BIN's guard reaction; the task ends when its fighter leaves or is freed. The overlays that run it
// (ST092.BIN's fighter D too) differ in its entries and in the address of the attack choice. Each
// module's entries call `stage_special_ctl` with its own `stage_special_ctl_at`.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

struct stage_special_ctl_at {
    uint32_t start;          // the handler; its calls return at start + their offsets below
    uint32_t choice;         // the attack choice
    const sh2_saves &saves;  // R14, R13, R12, PR
    // Entries inside the routine (0: the module has none there).
    uint32_t end_test;     // the end test on: R14 = T, R13 = A, R12 = 0, R4 = 48
    uint32_t countdown;    // the new target's countdown on: R14 = T, R13 = A, R0 = random, R2 = 0x4FF
    uint32_t pushed = 0;   // past the push of R14: R4 = T, the rest of the frame pushed there
    uint32_t live = 0;     // the event-byte test on (the end test passed): R14 = T, R13 = A, R12 = 0
    uint32_t at_rest = 0;  // the start of the run's last stores: R0 = 140, R12 = 0, R4 = 16
    // The return points of its calls where the module states them (0: start + the offsets below): the
    // reset, the random opponent, the draw, the steering, the nearest opponent, the attack choice.
    uint32_t ret[6] = {};
    uint32_t others = 0;  // the states past 0, 16 and 48 on: R14 = T, R0 = the state
};

// The handler from `entry`: R4 = the task T (+8 the fighter A); R14 = T, R13 = A, R12 = 0 throughout.
inline void stage_special_ctl(sh2_ctx *c, const stage_special_ctl_at &at, uint32_t entry) {
    const auto ret = [&at](int k, uint32_t off) { return at.ret[k] != 0 ? at.ret[k] : at.start + off; };
    if (entry == at.end_test) goto end_test;
    if (entry == at.countdown) goto countdown;
    if (entry == at.others) goto others;
    if (entry == at.live) goto live;
    if (entry == at.at_rest) goto at_rest;
    if (entry == at.pushed) {
        const sh2_saves rest{13, 12, SH2_PR};
        push_saves(c, rest);
    } else {
        push_saves(c, at.saves);
    }
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) >= 48) goto live;
    c->r[4] = 48;
end_test:
    // A fighter past running or freed ends the control at once, its pad words untouched.
    if (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        goto dispatch;
    }
live:
    if (rd8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, ret(0, 0x40));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        c->r[0] = act::VHEIGHT;
        c->r[4] = 16;
    at_rest:
        wr32(c->r[13] + c->r[0], c->r[12]);
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        goto leave;
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
    free_task:
        c->r[4] = c->r[14];
        pop_saves(c, at.saves);
        GJUMP(c, k0::F_060093FA);
        return;
    default: goto leave;
    }
    // Running: the steering target drawn again when its countdown has run out.
    if ((int16_t)rd16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
    } else {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ECF2, ret(1, 0x50));
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, ret(2, 0x58));
        c->r[2] = 0x4FF;
    countdown:
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & c->r[2]);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C70E, ret(3, 0xB8));
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, ret(4, 0xC0));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    c->r[4] = c->r[14];
    GCALL(c, at.choice, ret(5, 0xCC));
    c->r[4] = c->r[14];
    pop_saves(c, at.saves);
    GJUMP(c, game::F_0606CBF8);
    return;
others:
    // Past the tests of 0, 16 and 48 (R0 = the state): 49 frees the task, every other state does nothing.
    if (c->r[0] == 49) goto free_task;
leave:
    pop_saves(c, at.saves);
    RTS(c);
}

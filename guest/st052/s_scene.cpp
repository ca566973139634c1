// The scene routine's head: its frame, the phase step that starts the stage's three scenes (scene 1 at
// once, scene 2 after the record's countdown, scene 3 once slots 13 to 22 are empty and the actor of
// slot 12 is down to an eighth of its vitality), then the mode blocks in the order 3, 2, 1, each from
// its first slot step, and the epilogue.
//
// Frame: F = R15 after the prologue; F+64 holds the scene record, F+44 the first slot step's result.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SCENE = k0::STORY_EVENT;
constexpr uint32_t HELD_X = 0x0B000000u;  // where scene 1 holds the camera

enum entry_point {
    E_START,      // 06099524
    E_HELD,       // 0609956C: phase 0 after the camera framing, R3 = the held X
    E_COUNTDOWN,  // 06099594: phase 1 after the suppression query, on T
};

// The record's phase, then the blocks.
void scene(sh2_ctx *c, entry_point e) {
    switch (e) {
    case E_START: break;
    case E_HELD: goto held;
    case E_COUNTDOWN: goto countdown;
    }
    push_saves(c, st052::SAVES_06099524);
    c->r[15] -= st052::SCENE_FRAME;
    wr32(c->r[15] + 64, c->r[4]);
    c->r[0] = c->r[4];
    switch ((int32_t)rds8(c->r[0] + 10)) {
    case 0: break;
    case 1: goto phase1;
    case 2: goto phase2;
    default: goto blocks;
    }

    // Phase 0: scene 1, the camera held at X 0x0B000000 with a window of width 0.
    wr8(SCENE, 1);
    c->r[4] = rd32(c->r[15] + 64);
    GCALL(c, game::F_060621BC, 0x0609955Eu);
    c->r[4] = rd32(c->r[15] + 64);
    GCALL(c, game::F_0606261A, 0x06099568u);
    c->r[0] = 64;
    c->r[3] = HELD_X;
held:
    c->r[4] = rd32(c->r[15] + c->r[0]);
    wr32(c->r[4] + 56, c->r[3]);
    wr32(c->r[4] + 76, 0);
    GCALL(c, game::F_060626F0, 0x06099584u);
    wr8(rd32(c->r[15] + 64) + 10, 1);
    goto blocks;

    // Phase 1: scene 2 when the countdown runs out in frames without suppression and with slot 7 empty.
phase1:
    GCALL(c, game::F_06062568, 0x06099592u);
    c->t = c->r[0] == 0;
countdown:
    if (!c->t) goto blocks;
    if (rd32(k0::STORY_ACTORS + 4 * 7) != 0) goto blocks;
    c->r[4] = rd32(c->r[15] + 64);
    c->r[0] = rd32(c->r[4] + 52) - 1;
    wr32(c->r[4] + 52, c->r[0]);
    if (c->r[0] != 0) goto blocks;
    wr8(SCENE, 2);
    GCALL(c, game::F_060621BC, 0x060995BCu);
    c->r[4] = rd32(c->r[15] + 64);
    GCALL(c, game::F_0606261A, 0x060995C6u);
    wr8(rd32(c->r[15] + 64) + 10, 2);
    goto blocks;

    // Phase 2: scene 3 when slots 13 to 22 are empty and slot 12's actor is at an eighth of its
    // vitality or below. An empty slot 12 waits.
phase2:
    GCALL(c, game::F_06062568, 0x060995F2u);
    if (c->r[0] != 0) goto blocks;
    GCALL_ARGS(c, game::F_0606352A, 0x060995FEu, 13u, 22u);
    if (c->r[0] != 0) goto blocks;
    c->r[2] = rd32(k0::STORY_ACTORS + 4 * 12);
    wr32(c->r[15] + 60, c->r[2]);
    if (c->r[2] == 0) goto blocks;
    c->r[3] = (uint32_t)((int32_t)rds16(c->r[2] + act::POINTS_MAX) / 8);
    if ((int32_t)rds16(c->r[2] + act::POINTS) > (int32_t)c->r[3]) goto blocks;
    wr8(SCENE, 3);
    c->r[4] = rd32(c->r[15] + 64);
    GCALL(c, game::F_060621BC, 0x06099632u);
    c->r[4] = rd32(c->r[15] + 64);
    GCALL(c, game::F_0606261A, 0x0609963Cu);
    c->r[4] = rd32(c->r[15] + 64);
    wr8(c->r[4] + 9, 112);
    wr8(c->r[4] + 10, 3);

    // The blocks, each from its first slot step; each block's own code runs on to the next test.
blocks:
    if (rds8(SCENE) == 3) {
        GCALL_ARGS(c, st052::F_0609ACCC, 0x06099664u, 0u, rd32(c->r[15] + 64), 0u);
        wr32(c->r[15] + 44, c->r[0]);
        c->r[6] = 1;
        c->r[0] = 64;
        c->r[5] = rd32(c->r[15] + c->r[0]);
        c->r[2] = st052::F_0609ACCC;
        c->r[3] = game::FIXED_SLOTS;
        GJUMP(c, st052::F_06099670);
    }
    if (rds8(SCENE) == 2) {
        GCALL_ARGS(c, st052::F_0609ACCC, 0x06099B2Au, 0u, rd32(c->r[15] + 64), 0u);
        GJUMP(c, st052::F_06099B2A);
    }
    if (rds8(SCENE) == 1) {
        GCALL_ARGS(c, st052::F_0609ACCC, 0x0609A0A2u, 0u, rd32(c->r[15] + 64), 0u);
        GJUMP(c, st052::F_0609A0A2);
    }
    c->r[15] += st052::SCENE_FRAME;
    pop_saves(c, st052::SAVES_06099524);
    RTS(c);
}

}  // namespace

// 06099524: the scene routine, R4 = the scene record.
SH2_ENTRY void st052_06099524(sh2_ctx *c) {
    scene(c, E_START);
}
// 0609956C: phase 0 past its camera framing: R0 = 64 (the record's frame word), R3 = the held X.
SH2_ENTRY void st052_0609956C(sh2_ctx *c) {
    scene(c, E_HELD);
}
// 06099594: phase 1 past its suppression query: on with the countdown when T is set.
SH2_ENTRY void st052_06099594(sh2_ctx *c) {
    scene(c, E_COUNTDOWN);
}

// The second character kind's relocation effect: the spawn description filled from the actor (its
// position, scale, colour word, facing and depth bias less 1, animation 218), the spawner of a 212-byte
// task from a description, and the task: on its first frame (not while the actors are held) the sprite
// record and the animation block from GAME.BIN's directory entry 54, then every frame the scales, the
// animation (held while the actors are), the frame mirrored by the facing, the placement and the draw
// inside the widened screen; at the animation's end one last draw with pattern 0 and the free.
//
// Frames: the spawner R14, R13 and PR (R13 = the description, R14 = the run); the task R14, R13, R12,
// PR and MACL (R14 = the run, R13 = 0, R12 = 256). The return points are chosen inside the routines.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SPAWN_FRAME{14, 13, SH2_PR};
constexpr sh2_saves TASK_FRAME{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr uint32_t ENTRY_54 = game::RES_DIR + 16 * 54;  // 0x060956C4

enum spawn_entry : uint32_t {
    P_START = 0x0609B6BEu,
    P_DEPTH = 0x0609B744u,
    P_BEHAVIOUR = 0x0609B782u,
};
enum task_entry : uint32_t {
    T_START = 0x0609B4FCu,
    T_ANIM = 0x0609B552u,
    T_HELD_TEST = 0x0609B5C0u,
    T_MIRROR = 0x0609B604u,
    T_PATTERN = 0x0609B63Au,
    T_FREE = 0x0609B6A8u,
};

}  // namespace

// 0609A574: R4 = the actor; the description filled, then the spawner with R4 = the description.
SH2_ENTRY void st241_0609A574(sh2_ctx *c) {
    c->r[5] = DESC;
    const uint32_t a = c->r[4], d = c->r[5];
    wr32(d + 4, rd32(a + act::X));
    wr32(d + 8, rd32(a + act::HEIGHT));
    wr32(d + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(d + o, 0);
    wr16(d + 42, rd16(a + act::SCALE));
    wr8(d + 52, 218);
    wr16(d + 50, rd16(a + act::BASE_COLOUR));
    wr8(d + 55, rd8(a + act::FACING));
    wr16(d + 44, 0);
    wr16(d + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    c->r[4] = d;
    GJUMP(c, st241::F_0609B6BE);
}

// 0609B6BE: the spawner, R4 = a description; R0 = the new run or 0. 0609B744: at the depth's copy (R0 =
// 132, R13 = the description, R14 = the run). 0609B782: at the behaviour byte's store (R0 = 196, R3 = the
// byte).
SH2_INNER(st241_relocation_spawn, 0x0609B6BEu, 0x0609B744u, 0x0609B782u)
void st241_relocation_spawn(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case P_START: break;
    case P_DEPTH: goto depth;
    case P_BEHAVIOUR: goto behaviour;
    }
    push_saves(c, SPAWN_FRAME);
    c->r[13] = c->r[4];
    GCALL_ARGS(c, k0::F_060094F4, 0x0609B6CAu, 212u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609B6DAu, 0xB0u, 0x210u, c->r[0], st241::F_0609B4FC);
    if (c->r[0] == 0) {
        pop_saves(c, SPAWN_FRAME);
        RTS(c);
    }
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B6EAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B6F4u, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B6FEu, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B708u, c->r[14] + act::POS);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[13] + 50));
    wr32(c->r[14] + act::X, rd32(c->r[13] + 4));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + 8));
    c->r[0] = act::DEPTH;
depth:
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + 12));
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + 42));
    for (uint32_t k = 0; k < 6; ++k) wr32(c->r[14] + 136 + 4 * k, rd32(c->r[13] + 16 + 4 * k));
    wr8(c->r[14] + act::ACTION, rd8(c->r[13] + 52));
    c->r[0] = 196;
    c->r[3] = rd8(c->r[13] + 54);
behaviour:
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + 55));
    wr16(c->r[14] + 176, rd16(c->r[13] + 44));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + 46));
    wr32(c->r[14] + 8, rd32(c->r[13] + 0));
    c->r[0] = c->r[14];
    pop_saves(c, SPAWN_FRAME);
    RTS(c);
}

// 0609B4FC: the task, R4 = the run. 0609B552: the set-up at the animation table's store (R0 = 76, R3 =
// the table, R4 = the directory entry). 0609B5C0: the running step at the hold test (R3 = the hold
// byte). 0609B604: at the mirror test. 0609B63A: at the pattern's store (R0 = the pattern, R3 = the
// placement routine, R4 = the run, R5 = run + 120, R6 = run + 76). 0609B6A8: the frame popped, the free.
SH2_INNER(st241_relocation_task, 0x0609B4FCu, 0x0609B552u, 0x0609B5C0u, 0x0609B604u, 0x0609B63Au, 0x0609B6A8u)
void st241_relocation_task(sh2_ctx *c, uint32_t e) {
    int32_t x = 0, y = 0, w = 0;
    switch (e) {
    case T_START: break;
    case T_ANIM: goto anim;
    case T_HELD_TEST: goto held_test;
    case T_MIRROR: goto mirror;
    case T_PATTERN: goto pattern;
    case T_FREE: goto free_run;
    }
    push_saves(c, TASK_FRAME);
    c->r[14] = c->r[4];
    c->r[12] = 256;
    c->r[13] = 0;
    switch (rd16(c->r[14] + act::STATE)) {
    case 0: break;
    case 1: goto running;
    case 2: wr16(c->r[14] + act::STATE, 3); goto leave;
    case 3:
        wr16(c->r[14] + act::PATTERN, c->r[13]);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609B6A4u, c->r[14] + act::DRAW);
        goto free_run;
    default: goto leave;
    }
    if (rd8(k0::STORY_PAUSE) != 0) goto leave;
    GCALL_ARGS(c, k0::F_06005C04, 0x0609B534u, c->r[14] + act::DRAW);
    wr16(c->r[14] + obj::DRAW_JOB, 1);
    c->r[4] = ENTRY_54;
    wr32(c->r[14] + act::PATTERN_TABLE, rd32(c->r[4]));
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[0] = act::ANIM;
    c->r[3] = rd32(c->r[4] + 4);
anim:
    wr32(c->r[14] + c->r[0], c->r[3]);
    wr32(c->r[14] + act::BOXES, rd32(c->r[4] + 8));
    wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
    wr8(c->r[14] + act::FRAME_LEN, 8);
    wr8(c->r[14] + act::FRAME, 0);
    wr8(c->r[14] + act::ANIM_END, 0);
    wr8(c->r[14] + act::LAST_FRAME, 0);
    wr8(c->r[14] + act::NUDGE_X, 0);
    wr8(c->r[14] + act::NUDGE_Y, 0);
    wr16(c->r[14] + act::STRETCH_X, 0x100);
    wr16(c->r[14] + act::STRETCH_Y, 0x100);
    wr32(c->r[14] + act::POS, 0);
    wr16(c->r[14] + act::STATE, 1);

running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_X));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x0609B59Eu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * (int32_t)rds16(c->r[14] + act::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x0609B5B8u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    c->r[3] = rd8(k0::STORY_PAUSE);
held_test:
    if (c->r[3] == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609B5CCu, c->r[14] + act::ANIM);
        if (rd8(c->r[14] + act::ANIM_END) == 1) {
            wr16(c->r[14] + act::STATE, 3);
            goto leave;
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609B5F8u, c->r[14] + act::ANIM);
mirror:
    if (rd8(c->r[14] + act::FACING) & 1) wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
    wr16(c->r[14] + act::FLIP, ((rd8(c->r[14] + act::FACING) ^ rd8(c->r[14] + act::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    c->r[0] = rd8(c->r[14] + act::FRAME_BOX);
    c->r[3] = game::F_0606D2BC;
    c->r[4] = c->r[14];
    c->r[5] = c->r[14] + act::POS;
    c->r[6] = c->r[14] + act::ANIM;
pattern:
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] += act::DRAW;
    GCALL(c, c->r[3], 0x0609B646u);
    wr16(c->r[14] + act::DRAW_WORD, rd16(c->r[14] + act::COLOUR));
    wr16(c->r[14] + obj::ANGLE,
         rd8(c->r[14] + act::FACING) == 0 ? rd16(c->r[14] + 176) : 1024u - rd16(c->r[14] + 176));
    w = sh2_wide_x;
    x = (int32_t)rds16(c->r[14] + act::SCREEN_X);
    y = (int32_t)rds16(c->r[14] + act::SCREEN_Y);
    if (x > -64 - w && x < 384 + w && y > -64 - w && y < 480)
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609B69Au, c->r[14] + act::DRAW);
leave:
    pop_saves(c, TASK_FRAME);
    RTS(c);
    return;
free_run:
    c->r[4] = c->r[14];
    pop_saves(c, TASK_FRAME);
    GJUMP(c, k0::F_060093FA);
}

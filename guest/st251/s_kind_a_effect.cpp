// Kind A's effect object: the spawner that makes a 212-byte object from the spawn description, and its
// handler, which plays one animation once where it was placed, drawn while on screen, and frees itself
// when the animation has ended. The return points of their calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

// 0609DD58: R4 = the spawn description; R0 = the object, or 0 when no run of records was free.
SH2_ENTRY void st251_0609DD58(sh2_ctx *c) {
    uint32_t *r = c->r;
    push_saves(c, st251::SAVES_0609DD58);
    r[14] = r[4];
    GCALL_ARGS(c, k0::F_060094F4, 0x0609DD66u, 212u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609DD76u, 0xB0u, 0x210u, r[0], st251::F_0609DB78);
    if (r[0] == 0) goto out;
    r[13] = r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609DD84u, r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609DD8Eu, r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609DD98u, r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609DDA2u, r[13] + obj::POS);
    wr16(r[13] + obj::COLOUR, rd16(r[14] + 50));
    wr32(r[13] + obj::X, rd32(r[14] + 4));
    wr32(r[13] + obj::HEIGHT, rd32(r[14] + 8));
    wr32(r[13] + obj::DEPTH, rd32(r[14] + 12));
    wr16(r[13] + obj::SCALE, rd16(r[14] + 42));
    for (uint32_t k = 0; k < 6; ++k) wr32(r[13] + obj::VX + 4 * k, rd32(r[14] + 16 + 4 * k));
    wr8(r[13] + obj::ANIMATION, rd8(r[14] + 52));
    wr8(r[13] + obj::BEHAVIOUR, rd8(r[14] + 54));
    wr8(r[13] + obj::FACING, rd8(r[14] + 55));
    wr16(r[13] + obj::HEADING, rd16(r[14] + 44));
    wr16(r[13] + obj::DEPTH_BIAS, rd16(r[14] + 46));
    wr32(r[13] + obj::PARENT, rd32(r[14] + 0));
    r[0] = r[13];
out:
    pop_saves(c, st251::SAVES_0609DD58);
    RTS(c);
}

// 0609DB78: R4 = the object. State 0 sets it up (while the actors are not held) and runs its first frame,
// 1 runs a frame, 2 steps to 3, 3 draws it once with pattern 0 and frees it.
SH2_ENTRY void st251_0609DB78(sh2_ctx *c) {
    uint32_t *r = c->r;
    int32_t x = 0, y = 0, w = 0;
    push_saves(c, st251::SAVES_0609DB78);
    r[14] = r[4];
    switch (rd16(r[14] + obj::STATE)) {
    case 0:
        if (rds8(k0::STORY_PAUSE) != 0) goto out;
        GCALL_ARGS(c, k0::F_06005C04, 0x0609DBA2u, r[14] + obj::DRAW);
        wr16(r[14] + obj::DRAW_JOB, 1);
        wr32(r[14] + obj::PATTERN_TABLE, rd32(st251::EFFECT_LOOK));
        wr16(r[14] + obj::PATTERN, 0);
        wr32(r[14] + obj::ANIM, rd32(st251::EFFECT_LOOK + 4));
        wr32(r[14] + obj::BOXES, rd32(st251::EFFECT_LOOK + 8));
        wr16(r[14] + obj::FRAME_TIMER, 0xFFFF);
        wr8(r[14] + obj::FRAME_LEN, 8);
        wr8(r[14] + obj::FRAME, 0);
        wr8(r[14] + obj::ANIM_END, 0);
        wr8(r[14] + obj::LAST_FRAME, 0);
        wr8(r[14] + obj::NUDGE_X, 0);
        wr8(r[14] + obj::NUDGE_Y, 0);
        wr16(r[14] + obj::STRETCH_X, 0x100);
        wr16(r[14] + obj::STRETCH_Y, 0x100);
        wr32(r[14] + obj::POS, 0);
        wr16(r[14] + obj::STATE, 1);
        break;
    case 1: break;
    case 2: wr16(r[14] + obj::STATE, 3); goto out;
    case 3:
        wr16(r[14] + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609DC0Cu, r[14] + obj::DRAW);
        r[4] = r[14];
        pop_saves(c, st251::SAVES_0609DB78);
        GJUMP(c, k0::F_060093FA);
    default: goto out;
    }

    // A frame: the effective scales, the animation (standing still while the actors are held), the
    // frame's look, the placement and the on-screen test.
    c->macl = (uint32_t)((int32_t)rds16(r[14] + obj::STRETCH_X) * (int32_t)rds16(r[14] + obj::SCALE));
    r[1] = c->macl;
    r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x0609DC3Au);
    wr16(r[14] + obj::SCALE_X, r[0]);
    c->macl = (uint32_t)((int32_t)rds16(r[14] + obj::STRETCH_Y) * (int32_t)rds16(r[14] + obj::SCALE));
    r[1] = c->macl;
    r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x0609DC4Eu);
    wr16(r[14] + obj::SCALE_Y, r[0]);
    if (rds8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609DC60u, r[14] + obj::ANIM);
        if (rd8(r[14] + obj::ANIM_END) == 1) {
            wr16(r[14] + obj::STATE, 3);
            goto out;
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609DC78u, r[14] + obj::ANIM);
    if (rd8(r[14] + obj::FACING) & 1) wr16(r[14] + obj::FRAME_X, 0u - rd16(r[14] + obj::FRAME_X));
    wr16(r[14] + obj::FLIP, ((rd8(r[14] + obj::FACING) ^ rd8(r[14] + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(r[14] + obj::PATTERN, rd8(r[14] + obj::FRAME_PATTERN));
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609DCACu, r[14] + obj::DRAW, r[14] + obj::POS, r[14] + obj::ANIM);
    wr16(r[14] + obj::DRAW_WORD, rd16(r[14] + obj::COLOUR));
    wr16(r[14] + obj::ANGLE,
         rd8(r[14] + obj::FACING) != 0 ? 1024u - rd16(r[14] + obj::HEADING) : rd16(r[14] + obj::HEADING));
    w = sh2_wide_x;
    x = (int32_t)rds16(r[14] + obj::SCREEN_X);
    y = (int32_t)rds16(r[14] + obj::SCREEN_Y);
    if (x <= -64 - w || x >= 384 + w || y <= -64 - w || y >= 480) goto out;
    r[4] = r[14] + obj::DRAW;
    pop_saves(c, st251::SAVES_0609DB78);
    GJUMP(c, k0::F_0600F0A8);
out:
    pop_saves(c, st251::SAVES_0609DB78);
    RTS(c);
}

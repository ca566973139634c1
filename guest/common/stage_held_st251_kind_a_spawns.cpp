// ST251.BIN's kind A's motion modes 26 and 27, written once against ST251.BIN's addresses for the stages
// that hold them at a shift (ST211.BIN, 0x788 higher). Both place effect objects of the stage (its copy of
// ST042.BIN's effect sprite, spawned from GAME.BIN's spawn request) in front of and above the actor on the
// first tick of animation frames: mode 26, the swing, two or four per frame on frames 1 to 8, standing
// once the animation has ended; mode 27, the air attack, flies on by its speeds, one effect on frames 1
// to 4, and lands once on its floor. An offset kx ahead and ky above is X - D x W x kx and the height
// - H x ky, D = 2 x facing - 1, W and H the actor's X and height scales (32-bit products, wrapping).
//
// Mode 26's frame: R14, R13, R12, R11, PR, MACL; R14 = the actor, R13 = the request, R11 the angle of
// the frames' first two (0x180, from frame 3 on 0x140), R12 0 (the third's angle), from frame 5 on 0x3C00.
// Mode 27's: R14, PR, MACL. The return points of the calls are chosen inside the routines.
#include "guest/common/records.h"
#include "guest/common/stage_st251_kind_a.h"
#include "guest/game/game.h"
#include "guest/st042/st042.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t KEEP = 0xFFFFFFFFu;  // a field left as the object before wrote it
const sh2_saves &S26 = st251::SAVES_0609C530;
const sh2_saves &S27 = st251::SAVES_0609CABE;

uint32_t ahead(sh2_ctx *c, uint32_t a, uint32_t kx) {
    c->macl = (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X) * kx;
    return rd32(a + act::X) - c->macl;
}
uint32_t above(sh2_ctx *c, uint32_t a, uint32_t ky) {
    c->macl = (uint32_t)rds16(a + act::SCALE_Y) * ky;
    return rd32(a + act::HEIGHT) - c->macl;
}
// An object's place in the request: +4 kx ahead; +8 ky above unless KEEP; +44 the angle unless KEEP.
void place(sh2_ctx *c, uint32_t kx, uint32_t ky, uint32_t angle) {
    wr32(REQ + 4, ahead(c, c->r[14], kx));
    if (ky != KEEP) wr32(REQ + 8, above(c, c->r[14], ky));
    if (angle != KEEP) wr16(REQ + 44, angle);
}
// The fields every object of a call shares (+0 and +54 as earlier users left them).
void shared_fields(uint32_t a, uint32_t look) {
    wr32(REQ + 12, rd32(a + act::DEPTH));
    for (uint32_t f = 36; f >= 16; f -= 4) wr32(REQ + f, 0);
    wr16(REQ + 42, rd16(a + act::SCALE));
    wr8(REQ + 52, 0xFF);
    wr16(REQ + 50, rd16(a + look) | 0x1800u);
    wr8(REQ + 55, rd8(a + act::FACING));
    wr16(REQ + 46, rd16(a + act::DEPTH_BIAS));
}
bool first_tick(uint32_t a, uint32_t frame) {
    return rd8(a + act::FRAME) == frame && rd16(a + act::FRAME_TIMER) == 0;
}

}  // namespace

#define SPAWN_PLACED(kx, ky, angle, ret)                                                                     \
    do {                                                                                                     \
        place(c, (kx), (ky), (angle));                                                                       \
        GCALL_ARGS(c, img(m, st042::F_0609E278), (ret), REQ);                                                \
    } while (0)

// 0609C530 (canonical): mode 26 of actor R4. Inside, the frame pushed: 0609C624 frame 1's third and
// fourth (R0 = 187, R2 = 2 x facing, R4 = R13 = the request, R11 = 0x180, R12 = 0); 0609C64E its fourth,
// past the third's spawn; 0609C6EC frame 2's second at its height's store (R1 the height, R0 = 44, R11 its
// angle, its X written); 0609C900 frame 4's third (R0 = 187); 0609C9FE the frame 7 and 8 test (R4 = the
// frame sign-extended, R11 = 0x140, R12 = 0x3C00); 0609CA60 their first at its height's store (R2 the
// height, R0 = 44, its X written).
SH2_BODY(stg_0609C530, st251::F_0609C530, st251::F_0609C624, st251::F_0609C64E, st251::F_0609C6EC,
         st251::F_0609C900, st251::F_0609C9FE, st251::F_0609CA60)
void stg_0609C530(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st251::F_0609C624) goto frame_1_third;
    if (entry == st251::F_0609C64E) goto frame_1_fourth;
    if (entry == st251::F_0609C6EC) goto frame_2_second_height;
    if (entry == st251::F_0609C900) goto frame_4_third;
    if (entry == st251::F_0609C9FE) goto frames_7_8;
    if (entry == st251::F_0609CA60) goto frames_7_8_height;
    push_saves(c, S26);
    r[14] = r[4];
    if (rds8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        pop_saves(c, S26);
        GJUMP(c, game::F_0606AA00);
    }
    r[12] = 0, r[13] = REQ;
    shared_fields(r[14], act::BASE_COLOUR);
    r[11] = 0x180;

    if (!first_tick(r[14], 1)) goto frame_2;
    SPAWN_PLACED(0, 0x1400, r[11], img(m, 0x0609C5E2u));
    SPAWN_PLACED(0x2800, 0x1400, r[11], img(m, 0x0609C618u));
    r[0] = act::FACING, r[2] = 2u * rd8(r[14] + r[0]), r[4] = r[13];
frame_1_third:
    SPAWN_PLACED(0x1400, 0, r[12], img(m, 0x0609C64Eu));
frame_1_fourth:
    SPAWN_PLACED(0x4000, KEEP, KEEP, img(m, 0x0609C682u));

frame_2:
    if (!first_tick(r[14], 2)) goto frame_3;
    SPAWN_PLACED(0, 0x1400, r[11], img(m, 0x0609C6B8u));
    wr32(REQ + 4, ahead(c, r[14], 0x2800));
    r[1] = above(c, r[14], 0x1400);
    r[0] = 44;
frame_2_second_height:
    wr32(REQ + 8, r[1]);
    wr16(REQ + r[0], r[11]);
    GCALL_ARGS(c, img(m, st042::F_0609E278), img(m, 0x0609C6F2u), REQ);
    SPAWN_PLACED(0x2000, 0, r[12], img(m, 0x0609C726u));
    SPAWN_PLACED(0x5000, KEEP, KEEP, img(m, 0x0609C75Au));

frame_3:
    r[11] = 0x140;
    if (first_tick(r[14], 3)) {
        SPAWN_PLACED(0x1000, 0x1800, r[11], img(m, 0x0609C790u));
        SPAWN_PLACED(0x3800, 0x1800, r[11], img(m, 0x0609C7C6u));
        SPAWN_PLACED(0x4800, 0, r[12], img(m, 0x0609C7FAu));
        SPAWN_PLACED(0x7000, KEEP, KEEP, img(m, 0x0609C82Eu));
    }
    if (!first_tick(r[14], 4)) goto frames_5_6;
    SPAWN_PLACED(0x1000, 0x1800, r[11], img(m, 0x0609C8CAu));
    SPAWN_PLACED(0x3800, 0x1800, r[11], img(m, 0x0609C8FEu));
    r[0] = act::FACING;
frame_4_third:
    SPAWN_PLACED(0x6000, 0, r[12], img(m, 0x0609C934u));
    SPAWN_PLACED(0x9000, KEEP, KEEP, img(m, 0x0609C968u));

frames_5_6:
    r[12] = 0x3C00;
    if ((rd8(r[14] + act::FRAME) == 5 || rd8(r[14] + act::FRAME) == 6) &&
        rd16(r[14] + act::FRAME_TIMER) == 0) {
        SPAWN_PLACED(0x1400, 0x2C00, 0x100, img(m, 0x0609C9C2u));
        SPAWN_PLACED(r[12], 0x2C00, 0x100, img(m, 0x0609C9F8u));
    }
    r[4] = (uint32_t)(int32_t)rds8(r[14] + act::FRAME);
frames_7_8:
    if (((r[4] & 0xFFu) != 7 && (r[4] & 0xFFu) != 8) || rd16(r[14] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S26);
        RTS(c);
        return;
    }
    wr32(REQ + 4, ahead(c, r[14], 0x1400));
    r[2] = above(c, r[14], r[12]);
    r[0] = 44;
frames_7_8_height:
    wr32(REQ + 8, r[2]);
    r[1] = 0xC0;
    wr16(REQ + r[0], r[1]);
    GCALL_ARGS(c, img(m, st042::F_0609E278), img(m, 0x0609CA68u), REQ);
    // The second is the routine's last act: the frame popped, then the spawner, which returns to the
    // caller.
    place(c, r[12], r[12], 0xC0);
    r[4] = REQ;
    pop_saves(c, S26);
    GJUMP(c, img(m, st042::F_0609E278));
}

// 0609CABE (canonical): mode 27 of actor R4. 0609CAC4: past R14's push (R14 = the actor, R0 = 124).
// 0609CB72: the effect from its height on (R4 = the request, R0 = 168, its X written, the frame pushed).
SH2_BODY(stg_0609CABE, st251::F_0609CABE, st251::F_0609CAC4, st251::F_0609CB72)
void stg_0609CABE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st251::F_0609CB72) goto effect_height;
    if (entry != st251::F_0609CAC4) {
        push(c, r[14]);
        r[14] = r[4];
        r[0] = act::X;
    }
    push_saves(c, S27, 1);
    {
        const uint32_t a = r[14], v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        shared_fields(a, act::COLOUR);
    }
    // Frames 1 to 4: the frame signed at least 1 and, unsigned, below 5.
    if (rds8(r[14] + act::FRAME) < 1 || (uint32_t)rds8(r[14] + act::FRAME) >= 5 ||
        rd16(r[14] + act::FRAME_TIMER) != 0)
        goto landing;
    wr32(REQ + 4, ahead(c, r[14], 0x2000));
    r[4] = REQ, r[0] = act::SCALE_Y;
effect_height:
    c->macl = (uint32_t)rds16(r[14] + r[0]) * 0x2000u;
    wr32(r[4] + 8, rd32(r[14] + act::HEIGHT) - c->macl);
    wr16(r[4] + 44, 0x140);
    GCALL(c, img(m, st042::F_0609E278), img(m, 0x0609CB86u));
landing:
    if ((int32_t)rd32(r[14] + act::HEIGHT) >= (int32_t)rd32(r[14] + act::FLOOR)) {
        r[4] = r[14];
        pop_saves(c, S27);
        GJUMP(c, game::F_0606ACC0);
    }
    pop_saves(c, S27);
    RTS(c);
}

#undef SPAWN_PLACED

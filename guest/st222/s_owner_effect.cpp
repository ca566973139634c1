// The owner animation effect: a 212-byte object that plays one animation of its owner's tables with
// the owner's patterns, moves at a constant speed (mirrored by its facing) and frees itself once the
// animation has ended; and its spawner from the spawn description.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st222_060A1874(sh2_ctx *c);

namespace {

const sh2_saves &SP = st222::SAVES_060A18BE;
const sh2_saves &H = st222::SAVES_060A16D4;

void handler_leave(sh2_ctx *c) {
    pop_saves(c, H);
    RTS(c);
}

}  // namespace

// 060A18BE: R4 = the spawn description (R13); R0 = the new object (R14), or 0 when no run of two records
// is free in slots 176 to 527. 060A18C8: the record count's call (R3 = it). 060A18CE: past it (R0 = the
// count): the run, the blocks, the copies up to X. 060A193E: the height from R3, the depth. 060A1948: the
// scale, the speeds and accelerations. 060A1974: the bytes and halfwords, the owner, the result.
SH2_INNER(st222_owner_effect_spawn, st222::F_060A18BE, 0x060A18C8u, 0x060A18CEu, 0x060A193Eu, 0x060A1948u,
          0x060A1974u)
void st222_owner_effect_spawn(sh2_ctx *c, uint32_t e) {
    uint32_t o = 0, d = 0;
    switch (e) {
    case 0x060A18C8u: goto count;
    case 0x060A18CEu: goto counted;
    case 0x060A193Eu: goto height;
    case 0x060A1948u: goto scale;
    case 0x060A1974u: goto bytes;
    default: break;
    }
    push_saves(c, SP);
    c->r[13] = c->r[4];
    c->r[3] = k0::F_060094F4;
count:
    c->r[4] = 212;
    GCALL(c, c->r[3], 0x060A18CEu);
counted:
    GCALL_ARGS(c, k0::F_06009478, 0x060A18DEu, 176u, 528u, c->r[0], st222::F_060A16D4);
    if (c->r[0] == 0) {
        pop_saves(c, SP);
        RTS(c);
        return;
    }
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A18EAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A18F4u, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A18FEu, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A1908u, c->r[14] + obj::POS);
    o = c->r[14], d = c->r[13];
    wr16(o + obj::COLOUR, rd16(d + 50));
    wr32(o + obj::X, rd32(d + 4));
    c->r[3] = rd32(d + 8);
height:
    o = c->r[14], d = c->r[13];
    wr32(o + obj::HEIGHT, c->r[3]);
    wr32(o + obj::DEPTH, rd32(d + 12));
scale:
    o = c->r[14], d = c->r[13];
    wr16(o + obj::SCALE, rd16(d + 42));
    for (uint32_t k = 0; k < 6; ++k) wr32(o + obj::VX + 4 * k, rd32(d + 16 + 4 * k));
bytes:
    o = c->r[14], d = c->r[13];
    wr8(o + obj::ANIMATION, rd8(d + 52));
    wr8(o + obj::BEHAVIOUR, rd8(d + 54));
    wr8(o + obj::FACING, rd8(d + 55));
    wr16(o + obj::HEADING, rd16(d + 44));
    wr16(o + obj::DEPTH_BIAS, rd16(d + 46));
    wr32(o + obj::PARENT, rd32(d + 0));
    c->r[0] = o;
    pop_saves(c, SP);
    RTS(c);
}

// 060A16D4: R4 = the object (R14), R12 = 0x100, R13 = 0. State 0 sets it up from its owner's tables
// (unless the actors are held) and runs the frame, 1 runs the frame, 2 steps to 3, 3 draws it once with
// pattern 0 and frees it; any other state returns.
// 060A16FC: the release. 060A172C: the set-up from the box table on. 060A175C: the floor word from R13,
// state 1, the frame. 060A1796: the frame from the hold test (R2 = the hold byte's address). 060A17EC: the
// height as R2 + R3 (R0 = 128), the depth. 060A17FC: the frame's load. 060A180A: the X offset mirrored on
// T, the flip bits. 060A1830: the flip bits from R4, the pattern. 060A183C: the placement, the word, the
// angle, the test across. 060A186E: the test above (R4 = the bound). 060A18A0: the release draw's delay
// slot (R4 += 16), then 060A18A2: past that draw, the block freed.
SH2_INNER(st222_owner_effect, st222::F_060A16D4, 0x060A16FCu, 0x060A172Cu, 0x060A175Cu, 0x060A1796u,
          0x060A17ECu, 0x060A17FCu, 0x060A180Au, 0x060A1830u, 0x060A183Cu, 0x060A186Eu, 0x060A18A0u,
          0x060A18A2u)
void st222_owner_effect(sh2_ctx *c, uint32_t e) {
    uint32_t o = 0, w = 0;
    switch (e) {
    case 0x060A16FCu: goto release;
    case 0x060A172Cu: goto set_up_boxes;
    case 0x060A175Cu: goto set_up_end;
    case 0x060A1796u: goto hold_test;
    case 0x060A17ECu: goto height;
    case 0x060A17FCu: goto load;
    case 0x060A180Au: goto mirror;
    case 0x060A1830u: goto flip;
    case 0x060A183Cu: goto place;
    case 0x060A186Eu: goto above;
    case 0x060A18A0u: goto release_slot;
    case 0x060A18A2u: goto release_free;
    default: break;
    }
    push_saves(c, H);
    c->r[14] = c->r[4];
    c->r[12] = 0x100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: break;
    case 1: goto frame;
    case 2: wr16(c->r[14] + obj::STATE, 3); return handler_leave(c);
    case 3: goto release;
    default: return handler_leave(c);
    }

    // The set-up: the sprite record's defaults, the owner's tables, the animation at its start.
    if (rd8(k0::STORY_PAUSE) != 0) return handler_leave(c);
    GCALL_ARGS(c, k0::F_06005C04, 0x060A1710u, c->r[14] + obj::DRAW);
    o = c->r[14];
    wr16(o + obj::DRAW_JOB, 1);
    wr32(o + obj::PATTERN_TABLE, rd32(rd32(o + obj::PARENT) + obj::PATTERN_TABLE));
    wr16(o + obj::PATTERN, c->r[13]);
    wr32(o + obj::ANIM, rd32(rd32(o + obj::PARENT) + obj::ANIM));
set_up_boxes:
    o = c->r[14];
    wr32(o + obj::BOXES, rd32(rd32(o + obj::PARENT) + obj::BOXES));
    wr16(o + obj::FRAME_TIMER, 0xFFFF);
    wr8(o + obj::FRAME_LEN, 8);
    wr8(o + obj::FRAME, c->r[13]);
    wr8(o + obj::ANIM_END, c->r[13]);
    wr8(o + obj::LAST_FRAME, c->r[13]);
    wr8(o + obj::NUDGE_X, c->r[13]);
    wr8(o + obj::NUDGE_Y, c->r[13]);
    wr16(o + obj::STRETCH_X, c->r[12]);
    wr16(o + obj::STRETCH_Y, c->r[12]);
set_up_end:
    wr32(c->r[14] + obj::POS, c->r[13]);
    wr16(c->r[14] + obj::STATE, 1);

    // A frame: the scales, the timer and the motion unless the actors are held, the frame's look, the
    // placement and the screen test.
frame:
    o = c->r[14];
    GDIVIDE(c, (uint32_t)((int32_t)rds16(o + obj::STRETCH_X) * (int32_t)rds16(o + obj::SCALE)), c->r[12],
            0x060A1772u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    o = c->r[14];
    GDIVIDE(c, (uint32_t)((int32_t)rds16(o + obj::STRETCH_Y) * (int32_t)rds16(o + obj::SCALE)), c->r[12],
            0x060A178Au);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    c->r[2] = k0::STORY_PAUSE;
hold_test:
    if (rd8(c->r[2]) != 0) goto load;
    GCALL_ARGS(c, game::F_0606D66E, 0x060A17A2u, c->r[14] + obj::ANIM);
    o = c->r[14];
    if (rd8(o + obj::ANIM_END) == 1) {
        wr16(o + obj::STATE, 3);
        return handler_leave(c);
    }
    wr32(o + obj::X, rd8(o + obj::FACING) == 0 ? rd32(o + obj::X) + rd32(o + obj::VX)
                                               : rd32(o + obj::X) - rd32(o + obj::VX));
    c->r[0] = obj::HEIGHT;
    c->r[2] = rd32(o + obj::HEIGHT);
    c->r[3] = rd32(o + obj::VHEIGHT);
height:
    o = c->r[14];
    wr32(o + c->r[0], c->r[2] + c->r[3]);
    wr32(o + obj::DEPTH, rd32(o + obj::DEPTH) + rd32(o + 144));
load:
    GCALL_ARGS(c, game::F_0606D6DE, 0x060A1804u, c->r[14] + obj::ANIM);
    c->t = rd8(c->r[14] + obj::FACING) & 1;
mirror:
    o = c->r[14];
    if (c->t) wr16(o + obj::FRAME_X, 0u - rd16(o + obj::FRAME_X));
    c->r[4] = ((rd8(o + obj::FACING) ^ rd8(o + obj::FRAME_FLIP)) & 0xFFu) << 4;
flip:
    o = c->r[14];
    wr16(o + obj::FLIP, c->r[4]);
    wr16(o + obj::PATTERN, rd8(o + obj::FRAME_PATTERN));
place:
    o = c->r[14];
    GCALL_ARGS(c, game::F_0606D2BC, 0x060A1846u, o + obj::DRAW, o + obj::POS, o + obj::ANIM);
    o = c->r[14];
    wr16(o + obj::DRAW_WORD, rd16(o + obj::COLOUR));
    wr16(o + obj::ANGLE,
         rd8(o + obj::FACING) != 0 ? 0x400u - rd16(o + obj::HEADING) : rd16(o + obj::HEADING));
    w = (uint32_t)sh2_wide_x;
    if ((int32_t)rds16(o + obj::SCREEN_X) <= -64 - (int32_t)w ||
        (int32_t)rds16(o + obj::SCREEN_X) >= 384 + (int32_t)w)
        return handler_leave(c);
    c->r[4] = (uint32_t)(-64 - (int32_t)w);
above:
    if ((int32_t)rds16(c->r[14] + obj::SCREEN_Y) <= (int32_t)c->r[4]) return handler_leave(c);
    st222_060A1874(c);
    return;

    // The release: pattern 0 drawn once, then the block freed by the tail.
release:
    wr16(c->r[14] + obj::PATTERN, c->r[13]);
    GCALL_ARGS(c, k0::F_0600F0A8, 0x060A18A2u, c->r[14] + obj::DRAW);
    goto release_free;
release_slot:
    c->r[4] += 16;
release_free:
    c->r[4] = c->r[14];
    pop_saves(c, H);
    GJUMP(c, k0::F_060093FA);
}

// 060A1874: the effect's last screen test below 480 and the draw (guest/common/stage_st222.cpp).
SH2_SAME(0x060A1874, st222_060A1874)

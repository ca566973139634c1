// Fighter kind 9B480's airborne motion routine with a random-angle shot: each step the fighter moves by
// its speeds under its own height acceleration, and a fresh press of 0x0010 starts a directed jump
// while jumps are left; on the first tick of frame 1 it fires one shot 32.0 per 1.0 of scale in front
// of and above itself at an angle of 320..383 (1024ths of a turn), with sound 29 and a small effect at
// the shot's start. On the floor the move ends in the landing. R13 holds the fighter, R14 the angle
// and then the shot, R12 = 0; the sine and cosine of the angle are kept in two stack words.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SA = vs::SAVES_0609D4C8;  // R14, R13, R12, PR, MACL; then 8 bytes of locals
constexpr uint32_t LOCALS = 8;             // s16 cosine at R15, s16 sine at R15 + 4

constexpr sh2_saves LAST_THREE{14, 13, 12};  // the exit past PR

// The signed 16-bit product the guest forms with muls.w.
uint32_t shot_mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

// The record the start effect copies its place and look from: the shot (R14), or in TVS.BIN's copy of
// the routine the fighter (R13).
uint32_t effect_source(const sh2_ctx *c, bool from_fighter) {
    return from_fighter ? c->r[13] : c->r[14];
}

}  // namespace

void eng_air_shot_run(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool from_fighter);

// 0609D4C8 (R4 the fighter). Inner entries with the frame and the locals in place, R13 the fighter
// and R14 the shot, by step: 0609D4D4 the move (R13 = R4, R12 = 0); 0609D508 and 0609D510 the jump
// test; 0609D520, 0609D52E and 0609D530 the frame and tick test; 0609D542 the angle from R0 = the
// random value; 0609D54A the sine stored from R0; 0609D56C with R0 the run; 0609D574 the second set-up
// call, 0609D580 the third, 0609D590 the fourth, 0609D592 its delay slot (R4 = the shot's position
// block, the call skipped), 0609D59C the fields; 0609D5AC, 0609D5B0, 0609D5B4 and 0609D5BC the shot's
// x, 0609D5C4 its y, 0609D5D0 its z, 0609D5E0 the x speed, 0609D5E4 the y speed, 0609D5F0 the zeros,
// 0609D5FA the facing, 0609D60C the depth bias, 0609D61E the scale, 0609D624 the lifetime, 0609D634
// the bytes, the owner and the copy; 0609D696 the sound call's delay slot (R4 = 29, the call skipped);
// 0609D6B4 the request's zeros, 0609D6C4 its scale, 0609D6C8, 0609D6CC and 0609D6CE its bytes and look
// (each with R4 the request reloaded); 0609D6E8 past the effect, 0609D6EC the landing test. 0609D70C
// (the locals released) and 0609D710 are the common exit.
SH2_BODY(eng_0609D4C8, vs::F_0609D4C8, vs::F_0609D4D4, vs::F_0609D508, vs::F_0609D510, vs::F_0609D520,
         vs::F_0609D52E, vs::F_0609D530, vs::F_0609D542, vs::F_0609D54A, vs::F_0609D56C, vs::F_0609D574,
         vs::F_0609D580, vs::F_0609D590, vs::F_0609D592, vs::F_0609D59C, vs::F_0609D5AC, vs::F_0609D5B0,
         vs::F_0609D5B4, vs::F_0609D5BC, vs::F_0609D5C4, vs::F_0609D5D0, vs::F_0609D5E0, vs::F_0609D5E4,
         vs::F_0609D5F0, vs::F_0609D5FA, vs::F_0609D60C, vs::F_0609D61E, vs::F_0609D624, vs::F_0609D634,
         vs::F_0609D696, vs::F_0609D6B4, vs::F_0609D6C4, vs::F_0609D6C8, vs::F_0609D6CC, vs::F_0609D6CE,
         vs::F_0609D6E8, vs::F_0609D6EC, vs::F_0609D70C, vs::F_0609D710)
void eng_0609D4C8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_air_shot_run(c, m, entry, false);
}

// The routine from `entry` (one of the selector's entries above); `from_fighter` takes the start
// effect's place, look and depth bias from the fighter instead of the shot.
void eng_air_shot_run(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool from_fighter) {
    // The selector is compared unmapped.
    if (entry == vs::F_0609D4D4) goto body;
    if (entry == vs::F_0609D508 || entry == vs::F_0609D510) goto jump_test;
    if (entry == vs::F_0609D520 || entry == vs::F_0609D52E || entry == vs::F_0609D530) goto frame_test;
    if (entry == vs::F_0609D542) goto angle;
    if (entry == vs::F_0609D54A) goto sine;
    if (entry == vs::F_0609D56C) goto found;
    if (entry == vs::F_0609D574) goto set_anim;
    if (entry == vs::F_0609D580) goto set_boxes;
    if (entry == vs::F_0609D590) goto set_pos;
    if (entry == vs::F_0609D592) {
        c->r[4] = c->r[14] + obj::POS;
        goto state_block;
    }
    if (entry == vs::F_0609D59C) goto fields;
    if (entry == vs::F_0609D5AC || entry == vs::F_0609D5B0 || entry == vs::F_0609D5B4 ||
        entry == vs::F_0609D5BC)
        goto shot_x;
    if (entry == vs::F_0609D5C4) goto shot_y;
    if (entry == vs::F_0609D5D0) goto shot_z;
    if (entry == vs::F_0609D5E0) goto shot_vx;
    if (entry == vs::F_0609D5E4) goto shot_vy;
    if (entry == vs::F_0609D5F0) goto shot_zeros;
    if (entry == vs::F_0609D5FA) goto shot_facing;
    if (entry == vs::F_0609D60C) goto shot_bias;
    if (entry == vs::F_0609D61E) goto shot_scale;
    if (entry == vs::F_0609D624) goto shot_life;
    if (entry == vs::F_0609D634) goto shot_bytes;
    if (entry == vs::F_0609D696) {
        c->r[4] = 29;
        goto request;
    }
    if (entry == vs::F_0609D6B4 || entry == vs::F_0609D6C4 || entry == vs::F_0609D6C8 ||
        entry == vs::F_0609D6CC || entry == vs::F_0609D6CE) {
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        if (entry == vs::F_0609D6B4) goto req_zeros;
        if (entry == vs::F_0609D6C4) goto req_scale;
        if (entry == vs::F_0609D6C8) goto req_size;
        if (entry == vs::F_0609D6CC) goto req_kind;
        goto req_look;
    }
    if (entry == vs::F_0609D6E8 || entry == vs::F_0609D6EC) goto landing;
    if (entry == vs::F_0609D70C) {
        pop_saves(c, SA);
        RTS(c);
        return;
    }
    if (entry == vs::F_0609D710) {
        pop_saves(c, LAST_THREE);
        RTS(c);
        return;
    }
    push_saves(c, SA);
    c->r[15] -= LOCALS;
body:
    c->r[13] = c->r[4];
    c->r[12] = 0;
    // The move: x along the facing, the height speed by its acceleration, then the height.
    if (rds8(c->r[13] + act::FACING) == 0)
        wr32(c->r[13] + act::X, rd32(c->r[13] + act::X) + rd32(c->r[13] + act::VX));
    else
        wr32(c->r[13] + act::X, rd32(c->r[13] + act::X) - rd32(c->r[13] + act::VX));
    wr32(c->r[13] + act::VHEIGHT, rd32(c->r[13] + act::VHEIGHT) + rd32(c->r[13] + act::AHEIGHT));
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT) + rd32(c->r[13] + act::VHEIGHT));
jump_test:
    if ((rd16(c->r[13] + act::PRESSED) & 0x0010u) && rd8(c->r[13] + act::AIR_JUMPS) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606BCCE), img(m, 0x0609D520u));
    }
frame_test:
    if (rd8(c->r[13] + act::FRAME) != 1 || rds16(c->r[13] + act::FRAME_TIMER) != 0) goto landing;
    // The angle, its sine and cosine.
    GCALL(c, k0::F_06012336, img(m, 0x0609D542u));
angle:
    c->r[14] = (c->r[0] & 63u) + 320u;
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(m, 0x0609D54Au));
sine:
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009772, img(m, 0x0609D556u));
    wr16(c->r[15], c->r[0]);
    // The shot.
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609D560u));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0609D56Cu));
found:
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto landing;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609D574u));
set_anim:
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609D580u));
set_boxes:
    c->r[4] = c->r[14] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609D58Au));
set_pos:
    c->r[4] = c->r[14] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609D594u));
state_block:
    c->r[4] = c->r[14] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609D59Cu));
fields:
    wr8(c->r[14] + obj::KIND, 1);
    wr8(c->r[14] + obj::ANIMATION, 7);
    wr8(c->r[14] + obj::STEP, 4);
    wr16(c->r[14] + obj::COLOUR, 64);
shot_x:
    c->r[3] = 2u * (uint32_t)rds8(c->r[13] + act::FACING) - 1u;
    c->macl = shot_mul16(c->r[3], rd16(c->r[13] + act::SCALE_X));
    wr32(c->r[14] + obj::X, rd32(c->r[13] + act::X) - c->macl * 0x2000u);
shot_y:
    c->macl = shot_mul16(rd16(c->r[13] + act::SCALE_Y), 0x2000u);
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT) - c->macl);
shot_z:
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
shot_vx:
    wr32(c->r[14] + obj::VX, (uint32_t)rds16(c->r[15] + 4) << 5);
shot_vy:
    wr32(c->r[14] + obj::VHEIGHT, 0u - ((uint32_t)rds16(c->r[15]) << 5));
shot_zeros:
    wr32(c->r[14] + obj::VDEPTH, c->r[12]);
    wr32(c->r[14] + obj::ADEPTH, c->r[12]);
    wr32(c->r[14] + obj::AHEIGHT, c->r[12]);
    wr32(c->r[14] + obj::AX, c->r[12]);
shot_facing:
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + act::FACING));
shot_bias:
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1u);
shot_scale:
    wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + act::SCALE));
shot_life:
    wr16(c->r[14] + obj::LIFE, 64);
shot_bytes:
    wr8(c->r[14] + obj::BIT, rd8(c->r[13] + act::BIT));
    wr8(c->r[14] + obj::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609D68Cu));
    c->r[4] = 29;
    GCALL(c, k0::F_060082B4, img(m, 0x0609D698u));
request:
    // The effect at the shot's start.
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    wr32(c->r[4] + 4, rd32(effect_source(c, from_fighter) + obj::X));
    wr32(c->r[4] + 8, rd32(effect_source(c, from_fighter) + obj::HEIGHT));
    wr32(c->r[4] + 12, rd32(effect_source(c, from_fighter) + obj::DEPTH));
req_zeros:
    wr32(c->r[4] + 36, c->r[12]);
    wr32(c->r[4] + 32, c->r[12]);
    wr32(c->r[4] + 28, c->r[12]);
    wr32(c->r[4] + 24, c->r[12]);
    wr32(c->r[4] + 20, c->r[12]);
    wr32(c->r[4] + 16, c->r[12]);
req_scale:
    wr16(c->r[4] + 42, rd16(effect_source(c, from_fighter) + obj::SCALE));
req_size:
    wr8(c->r[4] + 52, 16);
req_kind:
    wr8(c->r[4] + 54, c->r[12]);
req_look:
    wr16(c->r[4] + 50, rd16(effect_source(c, from_fighter) + obj::COLOUR) | 0x1800u);
    wr8(c->r[4] + 55, rd8(effect_source(c, from_fighter) + obj::FACING));
    wr16(c->r[4] + 46, rd16(effect_source(c, from_fighter) + obj::DEPTH_BIAS));
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x0609D6E8u));
landing:
    if ((int32_t)rd32(c->r[13] + act::HEIGHT) >= (int32_t)rd32(c->r[13] + act::FLOOR)) {
        c->r[15] += LOCALS;
        c->r[4] = c->r[13];
        pop_saves(c, SA);
        GJUMP(c, img(m, vs::F_0606BDB8));
        return;
    }
    c->r[15] += LOCALS;
    pop_saves(c, SA);
    RTS(c);
}

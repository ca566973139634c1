// The spawning moves of motion modes 37 to 39. 37 and 38 fly on under gravity and land on the floor:
// 37 creates on frame 2's first tick an object the actor carries (its link +12) 64.0 ahead and 16.0
// above itself while frame 2 lasts, ending it when the actor lands holding it; 38 takes an air jump
// on a new press of 0x10 and shoots on that tick a large object at a random angle of 320..383, with
// sound 29 and its effect. 39 drops a missile object on the ground 48.0 ahead, with sound 32, and at
// the animation's end goes back to the flight (action 53, mode 41).
//
// Frames (push order): mode 37 and 39 R14, R13, PR, MACL; mode 38 R14, R13, R12, PR, MACL, then the
// two halfword locals (the cosine at R15 + 0, the sine at R15 + 4). Every label below is a row entered
// with the registers and frame the guest has there. Return points not known from the code are chosen
// inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st171/st171.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S37 = st171::SAVES_0609B424;
const sh2_saves &S38 = st171::SAVES_0609B604;
const sh2_saves &S39 = st171::SAVES_0609B858;
constexpr uint32_t HELD = 12;  // u32 of the actor: the carried object, 0 when none
constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t LOCALS = 8;  // mode 38's two halfword locals
constexpr uint32_t COS_AT = 0, SIN_AT = 4;

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}
// The frame popped, then `fn` with R4 = the actor `a` (it returns to the dispatcher).
void hand_on(sh2_ctx *c, const sh2_saves &s, uint32_t a, uint32_t fn) {
    pop_saves(c, s);
    c->r[4] = a;
    GJUMP(c, fn);
}
// The landing test: on the floor or below it the actor lands, else the return.
void land_or_leave(sh2_ctx *c, const sh2_saves &s, uint32_t a) {
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        return hand_on(c, s, a, game::F_0606ACC0);
    leave(c, s);
}
void leave38(sh2_ctx *c) {
    c->r[15] += LOCALS;
    land_or_leave(c, S38, c->r[13]);
}

// The air step's horizontal part: X along the facing by the X speed.
void along(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
}
// The vertical speed raised by the acceleration; R3 = the new speed.
void fall(sh2_ctx *c, uint32_t a) {
    c->r[3] = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
    wr32(a + act::VHEIGHT, c->r[3]);
}
bool spawn_tick(uint32_t a) {
    return rd8(a + act::FRAME) == 2 && rd16(a + act::FRAME_TIMER) == 0;
}
// The side product of the placements: hscale x (2 x facing - 1).
uint32_t side(sh2_ctx *c, uint32_t a, uint32_t facing) {
    c->macl = (uint32_t)rds16(a + act::SCALE_X) * (2u * facing - 1u);
    return c->macl;
}
void side_bytes(uint32_t o, uint32_t a) {
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
}

}  // namespace

// A 320-byte object among records 0xB0..0x20F under `handler` (R0 = it or 0); `ret` is the record
// count's return point, the allocation's 12 bytes on.
#define ST171_NEW_OBJECT(c, handler, ret)                                                                    \
    do {                                                                                                     \
        (c)->r[4] = 320u;                                                                                    \
        GCALL((c), k0::F_060094F4, (ret));                                                                   \
        (c)->r[6] = (c)->r[0];                                                                               \
        (c)->r[4] = 0xB0u;                                                                                   \
        (c)->r[5] = 0x210u;                                                                                  \
        (c)->r[7] = (handler);                                                                               \
        GCALL((c), k0::F_06009478, (ret) + 0x0Cu);                                                           \
    } while (0)

void st171_0609B94C(sh2_ctx *c);

// 0609B424: motion mode 37, the carried object. Labels: 0609B480 the vertical speed (R14 = the actor,
// R0 = 124); 0609B48E the height, the spawn, the link (R0 = 140, R3 = the new vertical speed);
// 0609B4C0 the result's test and the clears (R13 = the result); 0609B4F2 the fields from the facing on
// (R13 = R5 = the object, R0 = 160); 0609B526 the owner, the stats, the hold test (R13 = R5 = the
// object); 0609B552 the placement and the landing (R4 = the object, R5 = 2, R3 = the facing, R0 = 187).
SH2_INNER(st171_carried, st171::F_0609B424, 0x0609B480u, 0x0609B48Eu, 0x0609B4C0u, 0x0609B4F2u, 0x0609B526u,
          0x0609B552u)
void st171_carried(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609B480u: goto speed;
    case 0x0609B48Eu: goto height;
    case 0x0609B4C0u: goto result;
    case 0x0609B4F2u: goto fields;
    case 0x0609B526u: goto owner;
    case 0x0609B552u: goto place;
    default: break;
    }
    push_saves(c, S37);
    c->r[14] = c->r[4];
    along(c->r[14]);
    c->r[0] = act::X;
speed:
    fall(c, c->r[14]);
    c->r[0] = act::VHEIGHT;
height:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + c->r[3]);
    if (!spawn_tick(c->r[14])) goto hold;
    ST171_NEW_OBJECT(c, game::F_0607E040, 0x0609B4A8u);
    wr32(c->r[14] + HELD, c->r[0]);
    c->r[13] = c->r[0];
result:
    if (c->r[13] == 0) goto hold;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B4CCu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B4D4u, c->r[13] + 76u);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B4DCu, c->r[13] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B4E4u, c->r[13] + 120u);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B4ECu, c->r[13] + 196u);
    wr16(c->r[13] + obj::COLOUR, 0x1870);
    c->r[5] = c->r[13];
    c->r[0] = obj::COLOUR;
fields : {
    const uint32_t o = c->r[13], a = c->r[14];
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 4u);
    const int32_t s = (int16_t)rd16(a + act::SCALE);
    wr16(o + obj::SCALE, (uint32_t)((s < 0 ? s + 1 : s) >> 1));
    wr16(o + 180, 64);
    wr16(o + obj::HEADING, 0x160);
    side_bytes(o, a);
    c->r[5] = o;
}
owner:
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609B53Au, c->r[14], c->r[5]);
hold:
    c->r[4] = rd32(c->r[14] + HELD);
    if (rd8(c->r[14] + act::FRAME) != 2 || c->r[4] == 0) return land_or_leave(c, S37, c->r[14]);
    c->r[5] = 2;
    if (rd16(c->r[4] + obj::STATE) >= c->r[5]) wr32(c->r[14] + HELD, 0);
    c->r[3] = (uint32_t)rds8(c->r[14] + act::FACING);
    c->r[0] = act::FACING;
place : {
    const uint32_t o = c->r[4], a = c->r[14];
    wr32(o + obj::X, rd32(a + act::X) - side(c, a, c->r[3]) * 0x4000u);
    c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x1000u;
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    // Landing while carrying it ends the object.
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) wr16(o + obj::STATE, c->r[5]);
    land_or_leave(c, S37, a);
}
}

// 0609B602: motion mode 38, the shot (R0 = 124, then 0609B604). Labels: 0609B604 the frame, the air
// step's X and speed (R4 = the actor, R0 = 124); 0609B63A the height, the air jump, the spawn (R13 = the
// actor, R0 = 128, R3 = the new vertical speed); 0609B6A8 the result's test, the clears, the first
// fields (R14 = the result, the sine and cosine in the locals); 0609B704 the position and speeds (R14 =
// the shot, R2 = the actor's X, R3 = the side product << 8, R4 = 64); 0609B744 the accelerations, the
// copied fields, the stats (R12 = 0, R4 = 64); 0609B782 sound 29, the request's X and height; 0609B7E2
// the request from its height on (R4 = the request, R2 = the shot's height); 0609B80E the request's
// draw word from R2 | R3 (R3 = 0x1800), facing, draw order, the effect, the landing.
SH2_INNER(st171_shot, st171::F_0609B602, 0x0609B604u, 0x0609B63Au, 0x0609B6A8u, 0x0609B704u, 0x0609B744u,
          0x0609B782u, 0x0609B7E2u, 0x0609B80Eu)
void st171_shot(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609B604u: goto frame;
    case 0x0609B63Au: goto height;
    case 0x0609B6A8u: goto result;
    case 0x0609B704u: goto position;
    case 0x0609B744u: goto rest;
    case 0x0609B782u: goto sound;
    case 0x0609B7E2u: goto request;
    case 0x0609B80Eu: goto draw_word;
    default: break;
    }
    c->r[0] = act::X;
frame:
    push_saves(c, S38);
    c->r[15] -= LOCALS;
    c->r[13] = c->r[4];
    along(c->r[13]);
    fall(c, c->r[13]);
    c->r[0] = act::HEIGHT;
height:
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT) + c->r[3]);
    if ((rd16(c->r[13] + act::PRESSED) & 0x10u) && rd8(c->r[13] + act::AIR_JUMPS) != 0)
        GCALL_ARGS(c, game::F_0606ABD6, 0x0609B65Au, c->r[13]);
    if (!spawn_tick(c->r[13])) return leave38(c);
    GCALL(c, k0::F_06012336, 0x0609B672u);
    c->r[12] = (c->r[0] & 0x3Fu) | 0x140u;  // the angle
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009764, 0x0609B67Cu);
    wr16(c->r[15] + SIN_AT, c->r[0]);
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009772, 0x0609B686u);
    wr16(c->r[15] + COS_AT, c->r[0]);
    ST171_NEW_OBJECT(c, game::F_0607B5EA, 0x0609B68Cu);
    c->r[14] = c->r[0];
result:
    if (c->r[14] == 0) return leave38(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B6B4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B6BCu, c->r[14] + 76u);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B6C4u, c->r[14] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B6CCu, c->r[14] + 120u);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B6D4u, c->r[14] + 196u);
    wr8(c->r[14] + obj::KIND, 1);
    wr8(c->r[14] + obj::ANIMATION, 7);
    wr8(c->r[14] + act::MOTION, 4);
    wr16(c->r[14] + obj::COLOUR, 64);
    c->r[3] = side(c, c->r[13], (uint32_t)rds8(c->r[13] + act::FACING)) << 8;
    c->r[2] = rd32(c->r[13] + act::X);
    c->r[0] = obj::X;
    c->r[4] = 64;
position : {
    const uint32_t o = c->r[14], a = c->r[13];
    c->macl = c->r[3] * c->r[4];
    wr32(o + obj::X, c->r[2] - c->macl);
    c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x1000u;
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(o + obj::VX, (uint32_t)rds16(c->r[15] + SIN_AT) * 32u);
    wr32(o + obj::VHEIGHT, 0u - (uint32_t)rds16(c->r[15] + COS_AT) * 32u);
    c->r[12] = 0;
    c->r[0] = obj::VHEIGHT;
    c->r[4] = 64;
}
rest : {
    const uint32_t o = c->r[14], a = c->r[13];
    wr32(o + 144, c->r[12]);
    wr32(o + 156, c->r[12]);
    wr32(o + 152, c->r[12]);
    wr32(o + 148, c->r[12]);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr16(o + obj::LIFE, c->r[4]);
    side_bytes(o, a);
    wr32(o + obj::PARENT, a);
}
    GCALL_ARGS(c, game::F_0606F434, 0x0609B77Eu, c->r[13], c->r[14]);
sound:
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B7D2u, 29u);
    wr32(REQ + 4, rd32(c->r[14] + obj::X));
    c->r[4] = REQ;
    c->r[0] = obj::HEIGHT;
    c->r[2] = rd32(c->r[14] + obj::HEIGHT);
request:
    wr32(c->r[4] + 8, c->r[2]);
    wr32(c->r[4] + 12, rd32(c->r[14] + obj::DEPTH));
    for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[4] + off, c->r[12]);
    wr16(c->r[4] + 42, rd16(c->r[14] + obj::SCALE));
    wr8(c->r[4] + 52, 16);
    wr8(c->r[4] + 54, 0);
    c->r[2] = rd16(c->r[14] + obj::COLOUR);
    c->r[3] = 0x1800;
draw_word:
    wr16(c->r[4] + 50, c->r[2] | c->r[3]);
    wr8(c->r[4] + 55, rd8(c->r[14] + obj::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + obj::DEPTH_BIAS));
    GCALL(c, game::F_06077FFC, 0x0609B82Au);
    leave38(c);
}

// 0609B854: the delay slot of the shot's last return: R14 popped, then on into 0609B856.
SH2_ENTRY void st171_0609B854(sh2_ctx *c) {
    c->r[14] = rd32(c->r[15]);
    c->r[15] += 4;
    GJUMP(c, st171::F_0609B856);
}

// 0609B856: motion mode 39, the dropped object (R0 = 88, then 0609B858). Labels: 0609B858 the frame,
// the end flag (R4 = the actor, R0 = 88); 0609B866 the end, the frame test (R13 = the actor, T = the
// end flag is 1); 0609B898 the timer, the allocation (T = the frame is 2); 0609B8B6 the result's test,
// the first two clears (R0 = the result); 0609B8CA the last three clears (R14 = the object); 0609B8E8
// the draw word, the side product (R0 = 160, R2 = 0x1860, R4 = 0); 0609B8FE the position (R0 = 124,
// R1 = the actor's X, R3 = the side product, R4 = 0); 0609B91A facing, draw order (R0 = 187); 0609B92A
// the scale and the rest (R5 = the object, R0 = 164, R4 = 0), the stats returning to 0609B94C.
SH2_INNER(st171_dropped, st171::F_0609B856, 0x0609B858u, 0x0609B866u, 0x0609B898u, 0x0609B8B6u, 0x0609B8CAu,
          0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B92Au)
void st171_dropped(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609B858u: goto frame;
    case 0x0609B866u: goto ended;
    case 0x0609B898u: goto timer;
    case 0x0609B8B6u: goto result;
    case 0x0609B8CAu: goto clears;
    case 0x0609B8E8u: goto draw_word;
    case 0x0609B8FEu: goto position;
    case 0x0609B91Au: goto facing;
    case 0x0609B92Au: goto scale;
    default: break;
    }
    c->r[0] = act::ANIM_END;
frame:
    push_saves(c, S39);
    c->r[13] = c->r[4];
    c->t = rd8(c->r[13] + act::ANIM_END) == 1;
ended:
    if (c->t) return hand_on(c, S39, c->r[13], st171::F_0609A4E8);
    c->t = rd8(c->r[13] + act::FRAME) == 2;
timer:
    if (!c->t || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave(c, S39);
    ST171_NEW_OBJECT(c, game::F_0607D306, 0x0609B8A6u);
result:
    if (c->r[0] == 0) return leave(c, S39);
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B8C2u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B8C8u, c->r[14] + 76u);
clears:
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B8D4u, c->r[14] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B8DCu, c->r[14] + 120u);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B8E4u, c->r[14] + 196u);
    c->r[0] = obj::COLOUR;
    c->r[2] = 0x1860;
    c->r[4] = 0;
draw_word:
    wr16(c->r[14] + obj::COLOUR, c->r[2]);  // R0 = 160
    c->r[3] = side(c, c->r[13], (uint32_t)rds8(c->r[13] + act::FACING));
    c->r[1] = rd32(c->r[13] + act::X);
    c->r[0] = obj::X;
position:
    c->macl = c->r[3] * 0x3000u;
    wr32(c->r[14] + obj::X, c->r[1] - c->macl);
    wr32(c->r[14] + obj::HEIGHT, c->r[4]);
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    c->r[0] = obj::FACING;
facing:
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1u);
    c->r[5] = c->r[14];
    c->r[0] = obj::SCALE;
    c->r[4] = 0;
scale:
    wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + act::SCALE));
    wr16(c->r[14] + 180, 32);
    wr16(c->r[14] + obj::HEADING, c->r[4]);
    side_bytes(c->r[14], c->r[13]);
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609B94Cu, c->r[13], c->r[5]);
    st171_0609B94C(c);
}

// 0609B94C: the stats copy's return point: the frame (R14, R13, PR, MACL) popped, then sound 32.
SH2_ENTRY void st171_0609B94C(sh2_ctx *c) {
    pop_saves(c, S39);
    c->r[4] = 32;
    GJUMP(c, k0::F_060082B4);
}

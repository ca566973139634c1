// The first stage character's motion step and its motion modes 26 to 30, R4 = the actor: two screen
// shakes at moments of its animations, the stage's own modes (the dash and the rushes along X with
// their trail effects, the two shots that spawn a spinning object, the charge with its child record
// kept at the actor's hand), GAME.BIN's motion step for every other mode, then the deferred control
// step. The return points of the calls are chosen inside each routine where the entries do not give
// them.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST, SHAKE = game::SHAKE;
constexpr uint32_t CHILD = obj::LINK;  // u32 the charge's child record, 0 for none
constexpr uint32_t COUNTER = act::AX;  // s32 the dash's frame counter

// The modes' handlers and the return points of their calls (mode 30's is the guest's).
struct mode_call {
    uint8_t mode;
    uint32_t fn, ret;
};
constexpr mode_call MODES[] = {{26, st211::F_0609AE86, 0x0609BA5Cu},
                               {27, st211::F_0609AF68, 0x0609BA66u},
                               {28, st211::F_0609B084, 0x0609BA70u},
                               {29, st211::F_0609B1B6, 0x0609BA7Au},
                               {30, st211::F_0609B2CC, 0x0609BA80u}};

bool at(sh2_ctx *c, uint32_t action, uint32_t frame, uint32_t timer) {
    return rd8(c->r[14] + act::ACTION) == action && rd8(c->r[14] + act::FRAME) == frame &&
           rd16(c->r[14] + act::FRAME_TIMER) == timer;
}

// s * v for the facing's sign s = 2 * facing - 1, a signed 16 x 16 product in MACL.
uint32_t facing_product(sh2_ctx *c, uint32_t actor, uint32_t field) {
    const int16_t s = (int16_t)(2 * rds8(actor + act::FACING) - 1);
    c->macl = (uint32_t)((int32_t)s * (int32_t)rds16(actor + field));
    return c->macl;
}

}  // namespace

// 0609B9E8: the motion step. 0609BA12: the shake call (R2 = its routine, R4 = the shake record, R6 =
// 16). 0609BA80: past mode 30's handler.
SH2_INNER(st211_char_a_motion, st211::F_0609B9E8, 0x0609BA12u, 0x0609BA80u)
void st211_char_a_motion(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609BA80u) goto deferred;
    if (e != 0x0609BA12u) {
        push_saves(c, st211::SAVES_0609AC0E);
        c->r[14] = c->r[4];
        if (!at(c, 161, 4, 3) && !at(c, 168, 3, 7)) goto modes;
        c->r[2] = game::F_0606F06C;
        c->r[4] = SHAKE;
        c->r[6] = 16;
    }
    c->r[5] = 8;
    GCALL(c, c->r[2], 0x0609BA40u);
modes : {
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    uint32_t fn = game::F_0606943C, ret = 0x0609BA50u;
    for (const mode_call &m : MODES)
        if (m.mode == mode) fn = m.fn, ret = m.ret;
    GCALL_ARGS(c, fn, ret, c->r[14]);
}
deferred:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st211::F_0609B984, 0x0609BA8Au, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st211::SAVES_0609AC0E);
    RTS(c);
}

namespace {

// The dash (mode 26) and the rushes (mode 29): the exit at the animation's end, every `trail`th frame
// of the counter a trail effect while the speed is above 2.0, the slowing by a third, the move.
struct dash {
    uint32_t at, end, trail;
    bool rush;
};
constexpr dash DASH = {0x0609AE86u, game::F_0606AA36, 6, false};
constexpr dash RUSH = {0x0609B1B6u, game::F_0606AA00, 4, true};

void dash_step(sh2_ctx *c, const dash &d) {
    push_saves(c, st211::SAVES_0609AC0E);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st211::SAVES_0609AC0E);
        GJUMP(c, d.end);
    }
    if (d.rush) {
        if (rd8(c->r[14] + act::FRAME) == 0) {
            pop_saves(c, st211::SAVES_0609AC0E);
            RTS(c);
        }
        if (rd8(c->r[14] + act::FRAME) == 1 && (rd8(c->r[14] + act::CONTACTS) & 0x08)) {
            wr8(c->r[14] + act::FRAME, 2);
            wr16(c->r[14] + act::FRAME_TIMER, 0);
        }
    }
    GREMAINDER(c, rd32(c->r[14] + COUNTER), d.trail, d.at + 0x30u);
    if (c->r[0] == 0 && (int32_t)rd32(c->r[14] + act::VX) > 0x00020000) {
        wr32(SPAWN + 4, rd32(c->r[14] + act::X));
        wr32(SPAWN + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        wr16(SPAWN + 42, rd16(c->r[14] + act::SCALE));
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_06078568, d.at + 0x6Au, SPAWN);
    }
    wr32(c->r[14] + COUNTER, rd32(c->r[14] + COUNTER) + 1);
    if (rd8(c->r[14] + act::FRAME) >= 2 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(c->r[14] + act::VX), 3u, d.at + 0x8Cu);
        wr32(c->r[14] + act::VX, c->r[0] << 1);
    }
    if (rd8(c->r[14] + act::FACING) != 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    pop_saves(c, st211::SAVES_0609AC0E);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st211_0609AE86(sh2_ctx *c) {
    dash_step(c, DASH);
}
SH2_ENTRY void st211_0609B1B6(sh2_ctx *c) {
    dash_step(c, RUSH);
}

namespace {

// The two shots (modes 27 and 28): the exit at the animation's end, the frame the object is made on,
// its +156, the shake's strength and the return points of the calls (mode 27's first clearing call
// returns where the guest's entry lies).
struct shot {
    uint32_t end, frame, speed, strength;
    uint32_t ret_count, ret_alloc, ret_first, ret_blocks;  // the last: the first of four, 10 apart
};
constexpr shot SHOT = {game::F_0606AA36, 4, 64, 16, 0x0609AF9Au, 0x0609AFACu, 0x0609AFD8u, 0x0609AFE2u};
constexpr shot NEAR_SHOT = {game::F_0606AA00, 3, 32, 8, 0x0609B0F2u, 0x0609B104u, 0x0609B10Eu, 0x0609B118u};

// The frame popped, then the shake of the shot's strength for 64 frames.
void shot_shake(sh2_ctx *c, const shot &s) {
    pop_saves(c, st211::SAVES_0609AF68);
    c->r[4] = SHAKE;
    c->r[5] = s.strength;
    c->r[6] = 64;
    GJUMP(c, game::F_0606F06C);
}

}  // namespace

// 0609AF68: mode 27; 0609AFD8: past its allocation and the first clearing call (R13 = the actor, R14 =
// the object); 0609B03E: its depth on (R0 = 132). 0609B084: mode 28; 0609B0E4: T = (frame == 3);
// 0609B138: its stores from +182 on (R0 = 182, R3 = 27, R4 = 0, R5 = 32).
SH2_INNER(st211_char_a_shots, st211::F_0609AF68, 0x0609AFD8u, 0x0609B03Eu, st211::F_0609B084, 0x0609B0E4u,
          0x0609B138u)
void st211_char_a_shots(sh2_ctx *c, uint32_t e) {
    const bool near = e == st211::F_0609B084 || e == 0x0609B0E4u || e == 0x0609B138u;
    const shot &s = near ? NEAR_SHOT : SHOT;
    switch (e) {
    case 0x0609AFD8u: goto blocks;
    case 0x0609B03Eu: goto depth;
    case 0x0609B0E4u: goto frame_tested;
    case 0x0609B138u: goto fields;
    default: break;
    }
    push_saves(c, st211::SAVES_0609AF68);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st211::SAVES_0609AF68);
        GJUMP(c, s.end);
    }
    c->t = rd8(c->r[13] + act::FRAME) == s.frame;
frame_tested:
    if (!c->t || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, st211::SAVES_0609AF68);
        RTS(c);
    }
    GCALL_ARGS(c, k0::F_060094F4, s.ret_count, 320u);
    GCALL_ARGS(c, k0::F_06009478, s.ret_alloc, 0xB0u, 0x210u, c->r[0], game::F_0607C074);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return shot_shake(c, s);
    GCALL_ARGS(c, game::F_0606CCFC, s.ret_first, c->r[14]);
blocks:
    GCALL_ARGS(c, game::F_0606CD04, s.ret_blocks, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, s.ret_blocks + 10, c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, s.ret_blocks + 20, c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, s.ret_blocks + 30, c->r[14] + 196);
    c->r[0] = 182, c->r[3] = 27, c->r[4] = 0, c->r[5] = 32;
fields:
    wr16(c->r[14] + c->r[0], c->r[5]);
    wr8(c->r[14] + obj::KIND, c->r[4]);
    wr8(c->r[14] + obj::STEP, c->r[3]);
    wr8(c->r[14] + obj::BOX_PATTERN, 1);
    wr16(c->r[14] + 160, 0x1870);
    wr32(c->r[14] + obj::X, rd32(c->r[13] + act::X) - (facing_product(c, c->r[13], act::SCALE_X) << 12));
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    c->r[0] = act::DEPTH;
depth:
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
    for (uint32_t o : {152u, 148u, 144u, 140u, 136u}) wr32(c->r[14] + o, 0);
    wr32(c->r[14] + 156, s.speed);
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + act::SCALE));
    shot_shake(c, s);
}

// 0609B2CC: mode 30, the charge (R14 = the actor, R13 = the child; R14, R13, PR and MACL pushed): on the
// second frame's first tick the child record, then while the second frame lasts the child kept at the
// actor's hand and its +176 shrinking; the link dropped once the child's state reaches 2.
SH2_ENTRY void st211_0609B2CC(sh2_ctx *c) {
    push_saves(c, st211::SAVES_0609AF68);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st211::SAVES_0609AF68);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 2 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609B2F6u, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609B308u, 0xB0u, 0x210u, c->r[0], game::F_0607E040);
        c->r[13] = c->r[0];
        wr32(c->r[14] + CHILD, c->r[13]);
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609B31Au, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609B324u, c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609B32Eu, c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609B338u, c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609B342u, c->r[13] + 196);
            wr16(c->r[13] + 160, 0x1870);
            wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
            wr16(c->r[13] + obj::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 2));
            wr16(c->r[13] + obj::COUNTER, 64);
            wr16(c->r[13] + 176, 384);
            wr8(c->r[13] + obj::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + obj::PARENT, c->r[14]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609B39Cu, c->r[14], c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 2 && rd32(c->r[14] + CHILD) != 0) {
        c->r[13] = rd32(c->r[14] + CHILD);
        if (rd16(c->r[13] + obj::STATE) >= 2) wr32(c->r[14] + CHILD, 0);
        wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X) - (facing_product(c, c->r[14], act::SCALE_X) << 11));
        c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x5000);
        wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT) - c->macl);
        wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
        if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 7) wr16(c->r[13] + 176, rd16(c->r[13] + 176) - 2);
    }
    pop_saves(c, st211::SAVES_0609AF68);
    RTS(c);
}

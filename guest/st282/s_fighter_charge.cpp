// The fighting kind's motion mode 29, the charged shot. Frame 1 charges: in every sub-step two effect
// objects and four display effects gather at the charge point ahead of the actor, a point is spent, the
// charge size grows by 4 and the recoil speed follows it; a press of 0x1005 after the frame's second
// tick ends the frame. Frame 2 launches the ball on its first tick (scaled by the charge) and pushes
// the actor back until the recoil has decayed to below one unit. At the animation's end the actor
// stands, or with its gauge below zero takes GAME.BIN's action 9.
//
// Registers: R14 = the actor, R8 = 0, R9 = 256, R11 = the charge point's X, R10 its height, R13 the
// description record (the ball at the release), R12 the random angle and then the effect request.
// Frame: R14 to R8, PR and MACL pushed, then a scratch word that holds the angle's sine.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t BALL_HANDLER = 0x0607B5EAu;  // GAME.BIN's object routine
constexpr uint32_t CHARGE = act::MOTION_WORD;   // s32 the charge size
constexpr uint32_t STAT_WORD = 174;             // u16 handed on to the spawned objects with -1, 0, +1

// The description record's fields (GAME.BIN's object spawner reads them).
constexpr uint32_t D_X = 4, D_HEIGHT = 8, D_DEPTH = 12, D_SCALE = 42, D_WORD = 46, D_COLOUR = 50,
                   D_ACTION = 52, D_BYTE54 = 54, D_FACING = 55;
// The effect request's fields.
constexpr uint32_t R_FROM = 0, R_TO = 12, R_KIND = 24, R_COUNT = 26;

// The four display effects of a charging sub-step: the span's axis and the effect kind.
struct span {
    bool vertical;
    uint16_t kind;
    uint32_t ret;  // the emitter call's return address
};
constexpr span SPANS[] = {
    {false, 0x1852, 0x0609AD2Cu},
    {false, 0x1854, 0x0609AD56u},
    {true, 0x1852, 0x0609AD88u},
    {true, 0x1854, 0x0609ADB2u},
};

enum entry_point : uint32_t {
    E_HEAD = 0x0609AB4Cu,
    E_HEIGHT = 0x0609AC00u,
    E_SECOND = 0x0609AC66u,
    E_SPAN = 0x0609AD0Cu,
};

int32_t facing_sign(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}

}  // namespace

// 0609AB4C: R4 = the actor. 0609AC00: the charge point's X stored (R0 = 164, R1 = 0x2C00, R2 = the
// scale). 0609AC66: the angle's sine in R0 (R12 = the angle). 0609AD0C: the first span's far point
// (R0 = 42, R2 = the size on screen, R3 = the charge point's X, R12 = the effect request).
SH2_INNER(st282_fighter_charge, 0x0609AB4Cu, 0x0609AC00u, 0x0609AC66u, 0x0609AD0Cu)
void st282_fighter_charge(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, n = 0;
    int32_t sc = 0;
    switch (e) {
    case E_HEAD: break;
    case E_HEIGHT: a = c->r[14]; goto height;
    case E_SECOND: a = c->r[14]; goto second;
    case E_SPAN:
        a = c->r[14];
        n = 0;
        goto far_point;
    }
    push_saves(c, st282::SAVES_0609AB4C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        const uint32_t next = (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, st282::SAVES_0609AB4C);
        GJUMP(c, next);
        return;
    }
    c->r[9] = 256;
    c->r[8] = 0;
    if (rd8(a + act::FRAME) == 2) goto release;
    if (rd8(a + act::FRAME) != 1) goto out;

    // The charge point, 60.0 ahead and 44.0 up at scale 1.0.
    sc = (int32_t)rds16(a + act::SCALE);
    c->macl = (uint32_t)(facing_sign(a) * sc);
    c->macl = c->macl * 0x3C00u;
    c->r[11] = rd32(a + act::X) - c->macl;
    c->r[13] = game::SPAWN_REQUEST;
    wr32(c->r[13] + D_X, c->r[11]);
    c->r[0] = act::SCALE;
    c->r[1] = 0x2C00;
    c->r[2] = (uint32_t)sc;
height:
    c->macl = (uint32_t)((int32_t)c->r[2] * (int32_t)c->r[1]);
    c->r[10] = rd32(a + act::HEIGHT) - c->macl;
    wr32(c->r[13] + D_HEIGHT, c->r[10]);
    wr32(c->r[13] + D_DEPTH, rd32(a + act::DEPTH));
    c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE) * (int32_t)rd32(a + CHARGE));
    GDIVIDE(c, c->macl, c->r[9], 0x0609AC1Au);
    wr16(c->r[13] + D_SCALE, c->r[0]);
    wr8(c->r[13] + D_ACTION, 11);
    wr8(c->r[13] + D_BYTE54, c->r[8]);
    wr16(c->r[13] + D_COLOUR, 0x1850);
    wr8(c->r[13] + D_FACING, rd8(a + act::FACING));
    wr16(c->r[13] + D_WORD, rd16(a + STAT_WORD) - 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609AC3Cu, c->r[13]);

    // The second object, at a random angle around the charge point.
    GRANDOM(c, 0x0609AC44u);
    GABS(c, c->r[0] & 0x3FFu, 0x0609AC52u);
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, E_SECOND, c->r[12]);
second:
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609AC70u, c->r[12]);
    c->r[3] = c->r[0];
    c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE) * (int32_t)rd32(a + CHARGE));
    GDIVIDE(c, c->macl, c->r[9], 0x0609AC82u);
    c->r[2] = c->r[0];
    wr16(c->r[13] + D_SCALE, c->r[2]);
    GDIVIDE(c, rd32(c->r[15]), 512u, 0x0609AC92u);
    c->macl = c->r[2] * c->r[0];
    wr32(c->r[13] + D_X, c->r[11] + c->macl * c->r[9]);
    GDIVIDE(c, c->r[3], 512u, 0x0609ACA2u);
    c->macl = c->r[2] * c->r[0];
    wr32(c->r[13] + D_HEIGHT, c->r[10] - c->macl * c->r[9]);
    wr32(c->r[13] + D_DEPTH, rd32(a + act::DEPTH));
    wr8(c->r[13] + D_ACTION, 9);
    wr8(c->r[13] + D_BYTE54, c->r[8]);
    wr16(c->r[13] + D_COLOUR, 0x1850);
    wr8(c->r[13] + D_FACING, rd8(a + act::FACING));
    wr16(c->r[13] + D_WORD, rd16(a + STAT_WORD));
    GCALL_ARGS(c, game::F_060780CA, 0x0609ACE4u, c->r[13]);

    // Four display effects across the charge point: two horizontal spans, then two vertical ones.
    c->r[12] = game::EFFECT_REQUEST;
    for (n = 0; n < 4; ++n) {
        c->r[0] = D_SCALE;
        c->r[2] = (uint32_t)rds16(c->r[13] + D_SCALE);
        c->r[3] = c->r[11];
        if (SPANS[n].vertical) {
            wr32(c->r[12] + R_FROM, c->r[3]);
            wr32(c->r[12] + R_FROM + 4, c->r[10] - (c->r[2] << 12));
        } else {
            wr32(c->r[12] + R_FROM, c->r[3] + (c->r[2] << 12));
            wr32(c->r[12] + R_FROM + 4, c->r[10]);
        }
        wr32(c->r[12] + R_FROM + 8, rd32(a + act::DEPTH));
        if (n == 0) {
        far_point:;
        }
        if (SPANS[n].vertical) {
            wr32(c->r[12] + R_TO, c->r[3]);
            wr32(c->r[12] + R_TO + 4, c->r[10] + (c->r[2] << 12));
        } else {
            wr32(c->r[12] + R_TO, c->r[3] - (c->r[2] << 12));
            wr32(c->r[12] + R_TO + 4, c->r[10]);
        }
        wr32(c->r[12] + R_TO + 8, rd32(a + act::DEPTH));
        wr16(c->r[12] + R_KIND, SPANS[n].kind);
        wr16(c->r[12] + R_COUNT, 4);
        GCALL_ARGS(c, game::F_0606F9C2, SPANS[n].ret, c->r[12]);
    }

    // A point spent, the charge grown, the recoil speed set from it; the release press after tick 1.
    GCALL_ARGS(c, game::F_0606D428, 0x0609ADBEu, a, 1u);
    c->r[2] = rd32(a + CHARGE) + 4;
    wr32(a + CHARGE, c->r[2]);
    GDIVIDE(c, c->r[2], 32u, 0x0609ADCCu);
    wr32(a + act::VX, 0u - (c->r[0] << 16));
    if ((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & 0x1005u) != 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
    goto out;

release:
    if (rd16(a + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609AE0Au, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609AE1Au, 176u, 528u, c->r[0], BALL_HANDLER);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            const uint32_t o = c->r[13];
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609AE24u, o);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609AE2Eu, o + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609AE38u, o + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609AE42u, o + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609AE4Cu, o + 196);
            wr32(o + 8, a);
            wr8(o + act::ACTION, 15);
            sc = (int32_t)rds16(a + act::SCALE);
            c->macl = (uint32_t)(facing_sign(a) * sc);
            c->macl = c->macl * 0x3C00u;
            wr32(o + act::X, rd32(a + act::X) - c->macl);
            c->macl = (uint32_t)(sc * 0x2C00);
            wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AHEIGHT, act::MOTION_WORD})
                wr32(o + off, c->r[8]);
            wr32(o + act::AX, 0x1000);
            wr16(o + act::COLOUR, 0x1850);
            c->macl = (uint32_t)(sc * (int32_t)rd32(a + CHARGE));
            GDIVIDE(c, c->macl, c->r[9], 0x0609AEA6u);
            wr16(o + act::SCALE, c->r[0]);
            wr16(o + STAT_WORD, rd16(a + STAT_WORD) + 1);
            wr16(o + 182, 0x0080);
            wr8(o + act::KIND, 1);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr8(o + act::MOTION, 43);
            GCALL_ARGS(c, game::F_0606F434, 0x0609AEE2u, a, o);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609AEEAu, 29u);
        }
    }
    // The recoil, backward along the facing, decaying by 0.25 a step.
    c->r[2] = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + c->r[2] : rd32(a + act::X) - c->r[2]);
    c->r[2] += 0x4000u;
    wr32(a + act::VX, c->r[2]);
    if ((c->r[2] >> 16) == 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
out:
    c->r[15] += 4;
    pop_saves(c, st282::SAVES_0609AB4C);
    RTS(c);
}

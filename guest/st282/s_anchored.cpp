// The anchored kind: held at its anchor while its points last; smoke and sparks that come more often as
// the points run down; with the points below zero and a reaction pending, the break-up (action 114,
// motion mode 17): debris on every fourth tick of frame 0, a falling object on frame 1's first tick,
// the task ended (state 2) at the animation's end.
//
// The step routine's registers: R14 = the actor, R13 the effect request, R9 the smoke ratio. Frame:
// R14 to R9, PR and MACL pushed, then a local word. Its mode-17 part builds a frame of its own (R14,
// R13, R12 and PR, R12 = 0), and the table enters it twice on frame 1's falling object: at the
// allocation (R0 = the record count, R4 = 176, R5 = 528) and at the object's height store (R0 = 128,
// R1 = the actor's height, R2 = its +168, R3 = 8 times that, R13 = the object), each with that frame
// on the stack, R14 = the actor and R12 = 0 as the part holds them.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ANCHOR_X = 216, ANCHOR_HEIGHT = 224;  // s32, stored by the kind's set-up
constexpr uint32_t CLEARED_212 = 212;
constexpr uint32_t STAT_WORD = 174;
constexpr uint32_t OBJECT_HANDLER = game::F_0607B5EA;

// The description record's fields (GAME.BIN's object spawners read them).
constexpr uint32_t D_X = 4, D_HEIGHT = 8, D_DEPTH = 12, D_SPEED = 16, D_SCALE = 42, D_WORD = 46,
                   D_COLOUR = 50, D_ACTION = 52, D_BYTE54 = 54, D_FACING = 55;

enum step_entry : uint32_t {
    E_STEP = 0x0609C180u,
    E_SMOKE_KIND = 0x0609C24Cu,
    E_ALLOC = 0x0609BFF4u,
    E_FALLING_HEIGHT = 0x0609C058u,
};

constexpr sh2_saves SAVES_MODE17{14, 13, 12, SH2_PR};

// The return addresses of one smoke roll's calls.
struct smoke_calls {
    uint32_t random, remainder, abs, kind_random, kind_remainder, kind_abs, emit;
};
constexpr smoke_calls SMOKE[2] = {
    {0x0609C1F2u, 0x0609C1FAu, 0x0609C200u, 0x0609C20Au, 0x0609C212u, 0x0609C218u, 0x0609C224u},
    {0x0609C22Cu, 0x0609C234u, 0x0609C23Au, E_SMOKE_KIND + 2u, 0x0609C254u, 0x0609C25Au, 0x0609C266u},
};

int32_t facing_sign(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}

}  // namespace

// 0609C3A4: R4 = the actor. 0609C3CC: the anchor's height (R0 = 224, R2 = it), then the break-up test.
SH2_INNER(st282_anchored_frame, 0x0609C3A4u, 0x0609C3CCu)
void st282_anchored_frame(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    if (e == 0x0609C3A4u) {
        wr16(a + act::STUN_MAX, 9999);
        wr16(a + act::STUN, 9999);
        wr8(a + act::SAVED_SIDE, rd8(a + act::SIDE));
        if ((int32_t)rds16(a + act::POINTS) >= 0) {
            wr32(a + act::X, rd32(a + ANCHOR_X));
            c->r[0] = ANCHOR_HEIGHT;
            c->r[2] = rd32(a + c->r[0]);
            wr32(a + act::HEIGHT, c->r[2]);
            RTS(c);
            return;
        }
    } else if (e == 0x0609C3CCu) {
        wr32(a + act::HEIGHT, c->r[2]);
        if ((int32_t)rds16(a + act::POINTS) >= 0) {
            RTS(c);
            return;
        }
    }
    if (rd8(a + act::REACTION) != 0) {
        GJUMP(c, st282::F_0609BEA2);
        return;
    }
    RTS(c);
}

// 0609BEA2: R4 = the actor: action 114 in mode 17 with its fields reset.
SH2_ENTRY void st282_0609BEA2(sh2_ctx *c) {
    push_saves(c, st282::SAVES_0609BEA2);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BEACu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BEB2u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 114);
    wr8(c->r[14] + act::MOTION, 17);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + CLEARED_212, 0);
    pop_saves(c, st282::SAVES_0609BEA2);
    RTS(c);
}

// 0609C180: R4 = the actor. 0609C24C: the second smoke roll's kind draw taken as made (R0 = the draw,
// R13 = the effect request, R9 = the ratio). 0609BFF4 and 0609C058: inside the break-up's falling
// object (above); neither is entered from elsewhere, so each takes the point of frame 1's steps whose
// registers it is given: the allocation's own arguments before the record count's move to R6, and the
// height's sum (9 times +168, shifted by 11) before its first add.
SH2_INNER(st282_anchored_step, 0x0609C180u, 0x0609BFF4u, 0x0609C058u, 0x0609C24Cu)
void st282_anchored_step(sh2_ctx *c, uint32_t e) {
    uint32_t a = c->r[14], roll = 0, o = 0;
    int32_t lx = 0, ly = 0;
    switch (e) {
    case E_SMOKE_KIND: roll = 1; goto smoke_kind;
    case E_ALLOC: goto alloc;
    case E_FALLING_HEIGHT: goto falling_height;
    case E_STEP: break;
    }
    push_saves(c, st282::SAVES_0609C180);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    a = c->r[14];
    if ((int32_t)rds16(a + act::POINTS) >= (int32_t)rds16(a + act::POINTS_MAX)) goto motion;
    GDIVIDE(c, (uint32_t)((int32_t)rds16(a + act::POINTS) * 256), rds16(a + act::POINTS_MAX), 0x0609C1A4u);
    c->r[9] = (int32_t)(int16_t)c->r[0] < 1 ? 1u : c->r[0];
    c->r[13] = game::EFFECT_REQUEST;
    wr32(c->r[13] + 0, rd32(a + act::X));
    wr32(c->r[13] + 4, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x6000));
    wr32(c->r[13] + 8, rd32(a + act::DEPTH));
    wr32(c->r[13] + 12, rd32(a + act::X));
    wr32(c->r[13] + 16, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x2000));
    wr32(c->r[13] + 20, rd32(a + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    for (roll = 0; roll < 2; ++roll) {
        GRANDOM(c, SMOKE[roll].random);
        GBINARY(c, k0::F_0601B86C, c->r[0], c->r[9], SMOKE[roll].remainder);
        GABS(c, c->r[0], SMOKE[roll].abs);
        if (c->r[0] != 0) continue;
        GRANDOM(c, SMOKE[roll].kind_random);
        if (false) {
        smoke_kind:
            a = c->r[14];
        }
        GBINARY(c, k0::F_0601B86C, c->r[0], 6u, SMOKE[roll].kind_remainder);
        GABS(c, c->r[0], SMOKE[roll].kind_abs);
        wr16(c->r[13] + 24, c->r[0] + 81u);
        GCALL_ARGS(c, game::F_0606F9C2, SMOKE[roll].emit, c->r[13]);
    }

    // The spark: 1 in the ratio again, at least 8.
    GDIVIDE(c, (uint32_t)((int32_t)rds16(a + act::POINTS) * 256), rds16(a + act::POINTS_MAX), 0x0609C27Au);
    c->r[10] = (int32_t)(int16_t)c->r[0] < 9 ? 8u : c->r[0];
    GRANDOM(c, 0x0609C288u);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[10], 0x0609C290u);
    GABS(c, c->r[0], 0x0609C296u);
    if (c->r[0] == 0) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609C29Eu, 0x1Eu);
        GRANDOM(c, 0x0609C2A6u);
        GABS(c, c->r[0] & 0x1Fu, 0x0609C2AEu);
        lx = (int32_t)c->r[0] - 16;
        GRANDOM(c, 0x0609C2B8u);
        GBINARY(c, k0::F_0601B86C, c->r[0], 48u, 0x0609C2C0u);
        GABS(c, c->r[0], 0x0609C2C6u);
        ly = 48 + (int32_t)c->r[0];
        c->r[12] = game::SPAWN_REQUEST;
        wr32(c->r[12] + D_X,
             rd32(a + act::X) - ((uint32_t)(facing_sign(a) * lx * (int32_t)rds16(a + act::SCALE_X)) << 8));
        wr32(c->r[12] + D_HEIGHT,
             rd32(a + act::HEIGHT) - ((uint32_t)(ly * (int32_t)rds16(a + act::SCALE_Y)) << 8));
        wr32(c->r[12] + D_DEPTH, rd32(a + act::DEPTH));
        wr16(c->r[12] + D_SCALE, rd16(a + act::SCALE));
        GRANDOM(c, 0x0609C312u);
        GABS(c, c->r[0] & 1u, 0x0609C31Au);
        wr8(c->r[12] + D_ACTION, c->r[0] != 0 ? 9 : 4);
        wr8(c->r[12] + D_BYTE54, 0);
        wr16(c->r[12] + D_COLOUR, 0x1850);
        wr8(c->r[12] + D_FACING, rd8(a + act::FACING));
        wr16(c->r[12] + D_WORD, rd16(a + STAT_WORD) + 1u);
        GCALL_ARGS(c, game::F_060780CA, 0x0609C346u, c->r[12]);
    }

motion:
    c->r[4] = a;
    c->r[15] += 4;
    pop_saves(c, st282::SAVES_0609C180);
    if (rd8(a + act::MOTION) != 17) {
        GJUMP(c, game::F_0606943C);
        return;
    }

    // Motion mode 17, the break-up.
    push_saves(c, SAVES_MODE17);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(a + act::ANIM_END) == 1) {
        wr16(a + act::STATE, 2);
        goto done;
    }
    if (rd8(a + act::FRAME) == 0) {
        GREMAINDER(c, (uint32_t)(int32_t)rds16(a + act::FRAME_TIMER), 4u, 0x0609BED2u);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x0609BEDAu, 0x17u);
            GRANDOM(c, 0x0609BEE2u);
            GABS(c, c->r[0] & 0x1Fu, 0x0609BEEAu);
            lx = (int32_t)c->r[0] - 16;
            GRANDOM(c, 0x0609BEF4u);
            GBINARY(c, k0::F_0601B86C, c->r[0], 48u, 0x0609BEFCu);
            GABS(c, c->r[0], 0x0609BF02u);
            ly = 48 + (int32_t)c->r[0];
            c->r[13] = game::SPAWN_REQUEST;
            wr32(c->r[13] + D_X,
                 rd32(a + act::X) -
                     ((uint32_t)(facing_sign(a) * lx * (int32_t)rds16(a + act::SCALE_X)) << 8));
            wr32(c->r[13] + D_HEIGHT,
                 rd32(a + act::HEIGHT) - ((uint32_t)(ly * (int32_t)rds16(a + act::SCALE_Y)) << 8));
            wr32(c->r[13] + D_DEPTH, rd32(a + act::DEPTH));
            for (uint32_t k : {0u, 4u, 8u}) wr32(c->r[13] + D_SPEED + k, 0xC000);
            wr16(c->r[13] + D_SCALE, rd16(a + act::SCALE));
            wr8(c->r[13] + D_ACTION, 66);
            wr8(c->r[13] + D_BYTE54, c->r[12]);
            wr16(c->r[13] + D_COLOUR, 0x1840);
            wr8(c->r[13] + D_FACING, rd8(a + act::FACING));
            wr16(c->r[13] + D_WORD, rd16(a + STAT_WORD));
            GCALL_ARGS(c, game::F_060787A4, 0x0609BF6Eu, c->r[13]);
            GCALL_ARGS(c, game::F_060787A4, 0x0609BF76u, c->r[13]);
            GCALL_ARGS(c, game::F_060787A4, 0x0609BF7Eu, c->r[13]);
        }
        goto done;
    }
    if (rd8(a + act::FRAME) != 1 || rd16(a + act::FRAME_TIMER) != 0) goto done;
    // The record count, then the run of records (GNEW_TASK written out for the entry between them).
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609BFECu);
    c->r[4] = 176;
    c->r[5] = 528;
alloc:
    c->r[6] = c->r[0];
    c->r[7] = OBJECT_HANDLER;
    GCALL(c, k0::F_06009478, 0x0609BFFEu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto done;
    {
        o = c->r[13];
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609C00Au, o);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609C012u, o + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609C01Au, o + act::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609C022u, o + act::POS);
        GCALL_ARGS(c, game::F_0606CDB8, 0x0609C02Au, o + 196);
        wr8(o + act::KIND, 1);
        wr8(o + act::ACTION, 11);
        wr8(o + act::MOTION, 44);
        wr16(o + act::COLOUR, 0x1840);
        wr32(o + act::X, rd32(a + act::X));
        // The height: the actor's, less 9 times +168 shifted by 11 (0x4800 times +168).
        c->r[0] = act::HEIGHT;
        c->r[1] = rd32(a + act::HEIGHT);
        c->r[2] = (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
        c->r[3] = c->r[2] << 3;
    falling_height:
        o = c->r[13];
        c->r[3] = (c->r[3] + c->r[2]) << 11;
        c->r[1] -= c->r[3];
        wr32(o + c->r[0], c->r[1]);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t off : {144u, 140u, 136u, 152u, 148u}) wr32(o + off, c->r[12]);
        GDIVIDE(c, (uint32_t)((int32_t)rds16(a + act::SCALE) * 32), 256u, 0x0609C08Au);
        wr32(o + act::MOTION_WORD, c->r[0]);
        wr16(o + 182, 64);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + STAT_WORD, rd16(a + STAT_WORD) + 1u);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, 254);
        wr32(o + 8, a);
        GCALL_ARGS(c, game::F_0606F434, 0x0609C0D2u, a, o);
        c->r[4] = 0x18;
        pop_saves(c, SAVES_MODE17);
        GJUMP(c, k0::F_060082B4);
        return;
    }
done:
    pop_saves(c, SAVES_MODE17);
    RTS(c);
}

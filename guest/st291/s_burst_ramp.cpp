// The motion routine of the effect bursts and the screen ramp, by the animation frame: sparkles in
// frames 1 to 24, every fourth call from frame 3 a sound and three pieces; in frame 25 the screen ramps
// bright, a spinning child every 16 ticks and a flying effect every second tick; frame 26's sound; in
// frame 27 the ramp back and an effect every fourth tick in a fixed height band; the actor's camera
// point; at the animation's end action 0, motion mode 1 and the actor's release.
//
// Registers: R14 = the actor, R12 = 1, R11 = 0; R9 = the random generator and R10 the absolute value
// from the sparkles on; R8 = the effect emitter and R13 = the effect request in the sparkles, then R8 =
// the sound routine and R13 = the object description.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/camera.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr uint32_t FX = game::EFFECT_REQUEST;

int32_t sign_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
uint32_t frame(const sh2_ctx *c) {
    return rd8(c->r[14] + act::FRAME);
}
int32_t timer(const sh2_ctx *c) {
    return (int32_t)rds16(c->r[14] + act::FRAME_TIMER);
}

}  // namespace

// 0609C5D2: R4 = the actor; pushes R14 to R8, PR and MACL and a local halfword's longword.
// 0609C9FE: the flying effect's last fields (R13 = the description as frame 25 leaves it, R11 = 0, R8,
// R9, R10 the sound, random and absolute-value routines), its spawn and the rest of the call.
SH2_INNER(st291_burst_ramp, 0x0609C5D2u, 0x0609C9FEu)
void st291_burst_ramp(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, block = 0, angle = 0;
    int32_t s = 0;
    if (entry == 0x0609C9FEu) goto flying_last;
    push_saves(c, st291::SAVES_0609C5D2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[11] = 0;
    a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        wr16(a + act::STATE, 2);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C5FAu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609C600u, c->r[14]);
        wr8(c->r[14] + act::ACTION, c->r[11]);
        wr8(c->r[14] + act::MOTION, c->r[12]);
        goto epilogue;
    }
    if (frame(c) == 1) {
        wr8(a + 116, c->r[11]);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + 0xFFFF0000u);
    }
    c->r[9] = k0::F_06012336;
    c->r[10] = k0::F_0601BBBC;

    // The sparkles: two rolls of 1 in 16, each two effects of kinds 81 to 86 at the actor's head.
    if (frame(c) >= 1 && frame(c) <= 24) {
        c->r[8] = game::F_0606F9C2;
        c->r[13] = FX;
        for (uint32_t roll = 0; roll < 2; ++roll) {
            const uint32_t ret = 0x0609C63Cu + 0x50u * roll;
            GCALL(c, c->r[9], ret);
            GCALL_ARGS(c, c->r[10], ret + 6, c->r[0] & 15u);
            if (c->r[0] != 0) continue;
            a = c->r[14];
            wr32(c->r[13] + 0, rd32(a + act::X));
            wr32(c->r[13] + 4, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x6000));
            wr32(c->r[13] + 8, rd32(a + act::DEPTH));
            wr32(c->r[13] + 12, rd32(a + act::X));
            wr32(c->r[13] + 16, rd32(a + act::HEIGHT));
            wr32(c->r[13] + 20, rd32(a + act::DEPTH));
            wr16(c->r[13] + 26, 4);
            GCALL(c, c->r[9], ret + 0x20);
            c->r[1] = c->r[0], c->r[0] = 6;
            GCALL(c, k0::F_0601B86C, ret + 0x26);
            GCALL_ARGS(c, c->r[10], ret + 0x2C, c->r[0]);
            wr16(c->r[13] + 24, 81 + c->r[0]);
            GCALL_ARGS(c, c->r[8], ret + 0x34, FX);
            GCALL_ARGS(c, c->r[8], ret + 0x3A, FX);
        }
    }
    c->r[8] = k0::F_060082B4;
    c->r[13] = DESC;

    // Every fourth call from frame 3: a sound and three pieces around the actor.
    if (frame(c) >= 3 && frame(c) <= 24) {
        c->r[1] = rd32(c->r[14] + act::MOTION_WORD), c->r[0] = 4;
        GCALL(c, k0::F_0601B7A4, 0x0609C6F0u);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, c->r[8], 0x0609C6FAu, 23u);
            GCALL(c, c->r[9], 0x0609C700u);
            GCALL_ARGS(c, c->r[10], 0x0609C708u, c->r[0] & 63u);
            wr16(c->r[15], c->r[0] - 32);
            GCALL(c, c->r[9], 0x0609C712u);
            c->r[1] = c->r[0], c->r[0] = 96;
            GCALL(c, k0::F_0601B86C, 0x0609C718u);
            GCALL_ARGS(c, c->r[10], 0x0609C71Eu, c->r[0]);
            a = c->r[14];
            s = (int32_t)rds16(c->r[15]);
            wr32(DESC + 4,
                 rd32(a + act::X) - ((uint32_t)((int32_t)rds16(a + act::SCALE_X) * sign_of(a) * s) << 8));
            wr32(DESC + 8, rd32(a + act::HEIGHT) -
                               ((uint32_t)((int32_t)rds16(a + act::SCALE_Y) * (int32_t)c->r[0]) << 8));
            wr32(DESC + 12, rd32(a + act::DEPTH));
            wr32(DESC + 24, 0xC000);
            wr32(DESC + 20, 0xC000);
            wr32(DESC + 16, 0xC000);
            wr16(DESC + 42, rd16(a + act::SCALE));
            wr8(DESC + 52, 66);
            wr8(DESC + 54, 0);
            wr16(DESC + 50, 0x1840);
            wr8(DESC + 55, rd8(a + act::FACING));
            wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_060787A4, 0x0609C7A0u, DESC);
            GCALL_ARGS(c, game::F_060787A4, 0x0609C7A6u, DESC);
            GCALL_ARGS(c, game::F_060787A4, 0x0609C7ACu, DESC);
        }
    }

    // Frame 25: the bright flag at tick 40, the ramp towards bright at tick 0, a child every 16 ticks,
    // a flying effect every second tick.
    if (frame(c) == 25) {
        if (timer(c) == 40) wr32(k0::FLAGS_DD80, rd32(k0::FLAGS_DD80) | 1u);
        if (timer(c) == 0) {
            GCALL_ARGS(c, c->r[8], 0x0609C7CAu, 38u);
            wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
            GCALL_ARGS(c, game::F_06063760, 0x0609C7D8u, 200u, 200u, 200u);
            GCALL_ARGS(c, game::F_06063796, 0x0609C7E6u, 0u, 120u, k0::COLOUR_OFFSET_A,
                       k0::COLOUR_OFFSET_TARGET);
        }
        c->r[1] = (uint32_t)timer(c), c->r[0] = 16;
        GCALL(c, k0::F_0601B7A4, 0x0609C7F0u);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060094F4, 0x0609C7FAu, 320u);
            GCALL_ARGS(c, k0::F_06009478, 0x0609C808u, 176u, 528u, c->r[0], game::F_0607C074);
            block = c->r[0];
            if (block != 0) {
                GCALL_ARGS(c, game::F_0606CCFC, 0x0609C814u, block);
                GCALL_ARGS(c, game::F_0606CD04, 0x0609C81Eu, block + 76);
                GCALL_ARGS(c, game::F_0606CD3A, 0x0609C828u, block + 100);
                GCALL_ARGS(c, game::F_0606CD5C, 0x0609C832u, block + 120);
                GCALL_ARGS(c, game::F_0606CDB8, 0x0609C83Cu, block + 196);
                a = c->r[14];
                wr16(block + 182, 32);
                wr8(block + act::KIND, 0);
                wr8(block + act::MOTION, 28);
                wr8(block + 108, 5);
                wr16(block + 160, 0x1890);
                wr32(block + act::X, rd32(a + act::X));
                wr32(block + act::HEIGHT,
                     rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x3800));
                wr32(block + act::DEPTH, rd32(a + act::DEPTH));
                for (uint32_t f = 152; f >= 136; f -= 4) wr32(block + f, 0);
                wr32(block + act::MOTION_WORD, 128);
                wr8(block + act::FACING, rd8(a + act::FACING));
                wr16(block + act::SCALE, rd16(a + act::SCALE));
            }
        }
        c->r[1] = (uint32_t)timer(c), c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, 0x0609C8A0u);
        if (c->r[0] == 0) {
            a = c->r[14];
            wr32(DESC + 4, rd32(a + act::X));
            wr32(DESC + 8, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x3800));
            wr32(DESC + 12, rd32(a + act::DEPTH));
            GCALL(c, c->r[9], 0x0609C8C4u);
            GCALL_ARGS(c, c->r[10], 0x0609C8CEu, c->r[0] & 0x3FFu);
            angle = c->r[0];
            GCALL_ARGS(c, k0::F_06009764, 0x0609C8D6u, angle);
            wr16(c->r[15], c->r[0]);
            GCALL_ARGS(c, k0::F_06009772, 0x0609C8E0u, angle);
            wr32(DESC + 16, (uint32_t)((int32_t)rds16(c->r[15]) * 128));
            wr32(DESC + 20, (uint32_t)(-((int32_t)(int16_t)c->r[0] * 128)));
            wr32(DESC + 24, 0);
            wr32(DESC + 36, 0);
            wr32(DESC + 32, 0);
            wr32(DESC + 28, 0);
            wr16(DESC + 40, 32);
            wr16(DESC + 42, 2 * rd16(c->r[14] + act::SCALE));
            wr8(DESC + 52, 11);
            wr8(DESC + 54, 22);
        flying_last:
            wr16(c->r[13] + 50, 0x1890);
            wr8(c->r[13] + 55, c->r[11]);
            wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_060780CA, 0x0609CA0Cu, c->r[13]);
        }
    }
    if (frame(c) == 26 && timer(c) == 0) GCALL_ARGS(c, c->r[8], 0x0609CA22u, 38u);

    // Frame 27: the bright flag cleared at tick 120, the ramp back at tick 0, an effect every fourth
    // tick at a random place in a fixed height band.
    if (frame(c) == 27) {
        if (timer(c) == 120) wr32(k0::FLAGS_DD80, rd32(k0::FLAGS_DD80) & 0xFFFFFFFEu);
        if (timer(c) == 0) {
            GCALL_ARGS(c, c->r[8], 0x0609CA4Au, 34u);
            wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
            GCALL_ARGS(c, game::F_06063760, 0x0609CA58u, 0u, 0u, 0u);
            GCALL_ARGS(c, game::F_06063796, 0x0609CA66u, 0u, 180u, k0::COLOUR_OFFSET_A,
                       k0::COLOUR_OFFSET_TARGET);
        }
        c->r[1] = (uint32_t)timer(c), c->r[0] = 4;
        GCALL(c, k0::F_0601B7A4, 0x0609CA70u);
        if (c->r[0] == 0) {
            wr16(DESC + 42, 32);
            GCALL(c, c->r[9], 0x0609CA7Au);
            GCALL_ARGS(c, c->r[10], 0x0609CA84u, c->r[0] & 0x1FFFFFFu);
            wr32(DESC + 4, rd32(c->r[14] + act::X) + c->r[0] - 0x1000000u);
            GCALL(c, c->r[9], 0x0609CA92u);
            c->r[1] = c->r[0], c->r[0] = 0x1800000;
            GCALL(c, k0::F_0601B86C, 0x0609CA98u);
            GCALL_ARGS(c, c->r[10], 0x0609CA9Eu, c->r[0]);
            wr32(DESC + 8, 0xFFC00000u - c->r[0]);
            GCALL(c, c->r[9], 0x0609CAA8u);
            GCALL_ARGS(c, c->r[10], 0x0609CAB2u, c->r[0] & 0x1FFFFFFu);
            wr32(DESC + 12, c->r[0] - 0xA00000u);
            for (uint32_t f = 16; f <= 28; f += 4) wr32(DESC + f, 0);
            wr32(DESC + 32, 0x400);
            wr32(DESC + 36, 0);
            wr16(DESC + 40, 64);
            wr8(DESC + 52, 17);
            wr8(DESC + 54, 2);
            wr16(DESC + 50, 0x1890);
            wr8(DESC + 55, rd8(c->r[14] + act::FACING));
            wr16(DESC + 46, 0);
            GCALL_ARGS(c, game::F_06077FFC, 0x0609CAF4u, DESC);
        }
    }

    // The actor's point for the camera while it is on screen, then the call counted.
    a = c->r[14];
    if ((int32_t)rd32(game::CAMERA + cam::EDGE_L) < (int32_t)rd32(a + act::X) &&
        (int32_t)rd32(a + act::X) < (int32_t)rd32(game::CAMERA + cam::EDGE_R))
        st291::camera_point(rd32(a + act::X), rd32(a + act::HEIGHT) - (rd16(a + act::SCALE) << 16),
                            rd32(a + act::DEPTH));
    wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + 1);
epilogue:
    c->r[15] += 4;
    pop_saves(c, st291::SAVES_0609C5D2);
    RTS(c);
}

// The charge-attack kind's two releases, motion modes 29 and 30 (action 160), one procedure with other
// constants: on the first tick of animation frame 1 a flash and six sparks thrown up at random speeds in
// front of the actor, with sound 40; at tick 16 of frame 1 a projectile (three task records under the
// mode's GAME.BIN handler) at a distance that grows with the release strength +148, with sound 32 as the
// last act; standing once the animation ends. Mode 30's projectile flies at 4.0 a frame.
//
// Frame: R14 to R8, PR, MACL, then one local (the sparks left). Across the burst's calls R14 = the actor,
// R13 = the spawn request, R8 = the spawn routine, R12 = the random routine, R9 = 255, R10 = 384, R11 =
// -192; across the projectile's calls R13 = the projectile.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060A66C0: pops R11 to R14 and jumps to R2, PR kept (mode 29's standing exit ends in it).
SH2_SAME(0x060A66C0, vs_06082E24)

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t STRENGTH = act::AX;
constexpr uint32_t LOCAL = 4;
constexpr uint32_t SPARKS = 6;
constexpr uint32_t ODD = 176;  // s16 of the projectile, cleared

// What the two releases differ in. Mode 30's code is mode 29's from the sparks on, 0x304 bytes higher
// (its projectile's stats call 0x1C further, past the speed stores).
struct release_mode {
    uint32_t shift;
    uint16_t colour;
    uint32_t handler;
    uint16_t life;
    bool speed;
    uint32_t stats_ret;
};
constexpr release_mode MODE_29{0, 0x1850, game::F_0607D306, 64, false, 0x060A6938u};
constexpr release_mode MODE_30{0x304, 0x1840, game::F_0607DBEE, 32, true, 0x060A6C58u};

enum from : int { START, BURST, FLASH_REST, FLASH_SPAWN, SPARK_SETTINGS, SPARK_SPEED };

uint32_t s16(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)v;
}
uint32_t scale(const sh2_ctx *c) {
    return s16(rd16(c->r[14] + act::SCALE));
}
// The return point of the first call of spark k (0 to 2) of a pass.
uint32_t spark_ret(const release_mode &v, uint32_t k) {
    return 0x060A678Cu + v.shift + 0x40u * k;
}
void leave(sh2_ctx *c) {
    c->r[15] += LOCAL;
    pop_saves(c, st103::SAVES_060A6692);
    RTS(c);
}

// The routine from `f` (entered at START with R4 = the actor; elsewhere with the frame pushed).
void release(sh2_ctx *c, const release_mode &v, from f) {
    uint32_t k = 0;  // the spark of the pass
    switch (f) {
    case START: break;
    case BURST: goto burst;
    case FLASH_REST: goto flash_rest;
    case FLASH_SPAWN: goto flash_spawn;
    case SPARK_SETTINGS: goto spark_settings;
    case SPARK_SPEED: goto spark_speed;
    }
    push_saves(c, st103::SAVES_060A6692);
    c->r[15] -= LOCAL;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += LOCAL;
        if (v.speed) {
            pop_saves(c, st103::SAVES_060A6692);
            GJUMP(c, game::F_0606AA00);
        }
        pop_saves(c, st103::SAVES_060A6692_FIRST_POPS);
        c->r[2] = game::F_0606AA00;
        GJUMP(c, st103::F_060A66C0);
    }
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) goto burst;
    goto projectile;
burst : {
    const uint32_t a = c->r[14], s = scale(c), d = 2u * s16(rds8(a + act::FACING)) - 1u;
    c->r[13] = Q;
    wr32(Q + 4, rd32(a + act::X) - s * d * 0x3E00u);
    wr32(Q + 8, rd32(a + act::HEIGHT) - s * 0x4600u);
    wr32(Q + 12, rd32(a + act::DEPTH));
    for (uint32_t k = 36; k >= 16; k -= 4) wr32(Q + k, 0);
}
flash_rest : {
    const uint32_t a = c->r[14];
    wr16(Q + 42, scale(c));
    wr8(Q + 52, 17);
    wr8(Q + 54, 0);
    wr16(Q + 50, v.colour);
    wr8(Q + 55, rd8(a + act::FACING));
    wr16(Q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
}
flash_spawn:
    c->r[8] = game::F_06077FFC;
    c->r[4] = c->r[13];
    GCALL(c, c->r[8], 0x060A6766u + v.shift);
spark_settings:
    wr8(Q + 52, 22);
    wr8(Q + 54, 1);
    wr16(Q + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    wr32(c->r[15], SPARKS);
    c->r[12] = k0::F_06012336;
    c->r[9] = 255;
    c->r[10] = 384;
    c->r[11] = 0xFFFFFF40u;
    // Three sparks a pass, the count tested after the third: two passes.
pass:
    c->r[2] = act::SCALE;
    k = 0;
spark:
    GCALL(c, c->r[12], spark_ret(v, k));
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[10], spark_ret(v, k) + 0x8u);
spark_speed:
    wr32(Q + 16, (c->r[0] + c->r[11]) * scale(c));
    GCALL(c, c->r[12], spark_ret(v, k) + 0x18u);
    wr32(Q + 20, 0u - (c->r[0] & c->r[9]) * scale(c));
    wr32(Q + 32, scale(c) << 4);
    c->r[4] = c->r[13];
    GCALL(c, c->r[8], spark_ret(v, k) + 0x36u);
    wr32(c->r[15], rd32(c->r[15]) - 1u);
    if (++k < 3) goto spark;
    if (rd32(c->r[15]) != 0) goto pass;
    GCALL_ARGS(c, k0::F_060082B4, 0x060A6852u + v.shift, 40u);
projectile:
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 16) return leave(c);
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, v.handler, 0x060A6896u + v.shift, 0x060A68A2u + v.shift);
    if (c->r[0] == 0) return leave(c);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A68AEu + v.shift, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A68B6u + v.shift, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A68BEu + v.shift, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A68C6u + v.shift, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A68CEu + v.shift, c->r[13] + act::STATUS_OBJ);
    {
        const uint32_t a = c->r[14], b = c->r[13], d = 2u * s16(rds8(a + act::FACING)) - 1u;
        wr16(b + act::COLOUR, v.colour);
        wr32(b + act::X, rd32(a + act::X) - ((d * rd32(a + STRENGTH)) * s16(rd16(a + act::SCALE_X)) << 8));
        wr32(b + act::HEIGHT, 0);
        wr32(b + act::DEPTH, rd32(a + act::DEPTH));
        if (v.speed) {
            wr32(b + act::VX, 0x00040000u);
            for (uint32_t k = act::MOTION_WORD; k >= act::VHEIGHT; k -= 4) wr32(b + k, 0);
        }
        wr8(b + act::FACING, rd8(a + act::FACING));
        wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(b + act::SCALE, rd16(a + act::SCALE));
        wr16(b + act::MODE_TIMER, v.life);
        wr16(b + ODD, 0);
        wr8(b + act::BIT, rd8(a + act::BIT));
        wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(b + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, v.stats_ret, c->r[14], c->r[13]);
    c->r[15] += LOCAL;
    pop_saves(c, st103::SAVES_060A6692);
    c->r[4] = 32;
    GJUMP(c, k0::F_060082B4);
}

}  // namespace

// 060A6692: motion mode 29 of actor R4 (the projectile under 0607D306).
SH2_INNER(st103_release_29, st103::F_060A6692, 0x060A66F8u, 0x060A672Au, 0x060A675Cu)
void st103_release_29(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x060A66F8u: return release(c, MODE_29, BURST);        // the burst's centre
    case 0x060A672Au: return release(c, MODE_29, FLASH_REST);   // the flash's fields past the speeds
    case 0x060A675Cu: return release(c, MODE_29, FLASH_SPAWN);  // the flash's spawn, R13 = the request
    default: break;
    }
    release(c, MODE_29, START);
}

// 060A6968: motion mode 30 of actor R4 (the projectile under 0607DBEE, 4.0 a frame).
SH2_INNER(st103_release_30, st103::F_060A6968, 0x060A6988u, 0x060A6A6Au, 0x060A6A98u)
void st103_release_30(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x060A6988u:  // the standing exit, the frame pushed
        c->r[4] = c->r[14];
        c->r[15] += LOCAL;
        pop_saves(c, st103::SAVES_060A6692);
        GJUMP(c, game::F_0606AA00);
        return;
    case 0x060A6A6Au: return release(c, MODE_30, SPARK_SETTINGS);  // back from the flash's spawn
    case 0x060A6A98u: return release(c, MODE_30, SPARK_SPEED);     // R0 = the first spark's draw % 384
    default: break;
    }
    release(c, MODE_30, START);
}

// Fighter kind A's motion modes 29 and 30, the charge's release: at the start of animation frame 1 a
// flash and six sparks with random speeds ahead of the actor and sound 40; at timer 16 of that frame a
// projectile task whose distance grows with the release charge, and sound 32; standing at the end. The
// two modes are one routine laid out twice, differing in the sprite word and the projectile's routine,
// speed and halfword +180.
//
// Registers: R14 = the actor; through the sparks R8 = the object spawner, R9 = 255, R10 = 384,
// R11 = -192, R12 = the random routine, R13 = the spawn description, the spark counter in the word
// below the saves; at the launch R13 = the projectile's task record.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t RELEASE = 148;  // s32 the release charge

// A layout of the routine: its entries and what differs.
struct release_mode {
    uint32_t start, sparks, clear, flash, launch;  // the entries (0: none in this layout)
    uint32_t sprite, routine, speed;
    uint16_t word180;
};
constexpr release_mode MODE29{0x0609D38Eu, 0x0609D4C8u, 0x0609D5C0u, 0, 0, 0x1850, game::F_0607D306, 0, 64};
constexpr release_mode MODE30{0x0609D664u,      0,           0, 0x0609D718u, 0x0609D8A0u, 0x1840,
                              game::F_0607DBEE, 0x00040000u, 32};

enum where { START, SPARKS, CLEAR, FLASH, LAUNCH };

uint32_t dir_of(uint32_t a) {
    return 2 * (uint32_t)rd8(a + act::FACING) - 1;
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609D38E);
}

// The return point of call k of layout m: inside its own copy.
uint32_t ret_at(const release_mode &m, uint32_t k) {
    return m.start + 0x20u + 6u * k;
}

void release(sh2_ctx *c, const release_mode &m, where at) {
    switch (at) {
    case SPARKS: goto spark_rest;
    case CLEAR: goto clear_196;
    case FLASH: goto flash_rest;
    case LAUNCH: goto allocated;
    case START: break;
    }
    push_saves(c, st12vs::SAVES_0609D38E);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        leave(c);
        GJUMP(c, game::F_0606AA00);
    }
    if (!(rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0)) goto launch_test;

    // The flash (action 17): 62.0 ahead and 70.0 up at scale 1.0, still.
    c->r[13] = REQ;
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - dir_of(c->r[14]) * rds16(c->r[14] + act::SCALE) * 0x3E00u);
    c->macl = 0x4600u * rds16(c->r[14] + act::SCALE);
    c->r[0] = act::HEIGHT;
flash_rest:
    wr32(c->r[13] + 8, rd32(c->r[14] + c->r[0]) - c->macl);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(c->r[13] + o, 0);
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    wr8(c->r[13] + 52, 17);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, m.sprite);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    c->r[4] = c->r[13];
    GCALL(c, game::F_06077FFC, ret_at(m, 0));

    // Six sparks (action 22) with random speeds from the flash's place.
    wr8(c->r[13] + 52, 22);
    wr8(c->r[13] + 54, 1);
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr32(c->r[15], 6);
    c->r[8] = game::F_06077FFC, c->r[9] = 255, c->r[10] = 384, c->r[11] = 0xFFFFFF40u;
    c->r[12] = k0::F_06012336;
spark:
    GCALL(c, c->r[12], ret_at(m, 1));
spark_rest:
    c->r[1] = c->r[0];
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B86C, ret_at(m, 2));
    wr32(c->r[13] + 16, (c->r[0] + c->r[11]) * rds16(c->r[14] + act::SCALE));
    GCALL(c, c->r[12], ret_at(m, 3));
    wr32(c->r[13] + 20, 0u - (c->r[0] & c->r[9]) * rds16(c->r[14] + act::SCALE));
    wr32(c->r[13] + 32, rds16(c->r[14] + act::SCALE) * 16u);
    c->r[4] = c->r[13];
    GCALL(c, c->r[8], ret_at(m, 4));
    wr32(c->r[15], rd32(c->r[15]) - 1);
    if (rd32(c->r[15]) != 0) goto spark;
    c->r[4] = 40;
    GCALL(c, k0::F_060082B4, ret_at(m, 5));

    // The launch at timer 16 of frame 1: a 320-byte task for the projectile.
launch_test:
    if (!(rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 16)) {
        leave(c);
        RTS(c);
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, ret_at(m, 6));
    c->r[6] = c->r[0];
    c->r[4] = 0xB0, c->r[5] = 0x210, c->r[7] = m.routine;
    GCALL(c, k0::F_06009478, ret_at(m, 7));
allocated:
    c->r[6] = c->r[0];
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        leave(c);
        RTS(c);
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, ret_at(m, 8));
    c->r[4] = c->r[13] + 76;
    GCALL(c, game::F_0606CD04, ret_at(m, 9));
    c->r[4] = c->r[13] + 100;
    GCALL(c, game::F_0606CD3A, ret_at(m, 10));
    c->r[4] = c->r[13] + 120;
    GCALL(c, game::F_0606CD5C, ret_at(m, 11));
clear_196:
    c->r[4] = c->r[13] + 196;
    GCALL(c, game::F_0606CDB8, ret_at(m, 12));

    // The projectile's fields: ahead of the actor by the release charge at its second scale.
    wr16(c->r[13] + act::COLOUR, m.sprite);
    wr32(c->r[13] + act::X, rd32(c->r[14] + act::X) - dir_of(c->r[14]) * rd32(c->r[14] + RELEASE) *
                                                          rds16(c->r[14] + act::SCALE_X) * 256u);
    wr32(c->r[13] + act::HEIGHT, 0);
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    if (m.speed != 0) {
        wr32(c->r[13] + act::VX, m.speed);
        for (uint32_t o = 156; o >= 140; o -= 4) wr32(c->r[13] + o, 0);
    }
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr16(c->r[13] + act::SCALE, rd16(c->r[14] + act::SCALE));
    wr16(c->r[13] + 180, m.word180);
    wr16(c->r[13] + 176, 0);
    wr8(c->r[13] + 259, rd8(c->r[14] + 259));
    wr8(c->r[13] + 261, rd8(c->r[14] + 261));
    wr32(c->r[13] + 8, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606F434, ret_at(m, 13));
    c->r[4] = 32;
    leave(c);
    GJUMP(c, k0::F_060082B4);
}

}  // namespace

// 0609D38E: motion mode 29 of actor R4 (pushes R14 to R8, PR and MACL and the spark counter).
SH2_ENTRY void st12vs_0609D38E(sh2_ctx *c) {
    release(c, MODE29, START);
}
// 0609D4C8: mode 29's spark loop from a spark's first draw (R0 = the random number), then the rest.
SH2_ENTRY void st12vs_0609D4C8(sh2_ctx *c) {
    release(c, MODE29, SPARKS);
}
// 0609D5C0: mode 29's projectile from the clearing of its block +196 on (R13 = the task record).
SH2_ENTRY void st12vs_0609D5C0(sh2_ctx *c) {
    release(c, MODE29, CLEAR);
}
// 0609D664: motion mode 30 of actor R4.
SH2_ENTRY void st12vs_0609D664(sh2_ctx *c) {
    release(c, MODE30, START);
}
// 0609D718: mode 30's flash from its height on (R13 = the description, R0 = 128, MACL = 0x4600 x scale).
SH2_ENTRY void st12vs_0609D718(sh2_ctx *c) {
    release(c, MODE30, FLASH);
}
// 0609D8A0: mode 30's projectile from the allocation's test on (R0 = the task record or 0).
SH2_ENTRY void st12vs_0609D8A0(sh2_ctx *c) {
    release(c, MODE30, LAUNCH);
}

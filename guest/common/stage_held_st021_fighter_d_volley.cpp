// ST021.BIN's fighter kind D's motion mode 32 (action 218): on every fourth frame of animation step 4 one
// projectile in front of the fighter at a random height, sound 29 and a small effect where it starts.
// Written once against ST021.BIN's addresses for the stages that hold the kind at a shift (ST152.BIN's
// character C, 0x68D8 lower).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace stg021vol {
// Mode 32's tail past a successful allocation (R14 = the projectile, R13 = the actor).
constexpr uint32_t F_060A3588 = 0x060A3588u;
}  // namespace stg021vol

namespace {

const sh2_saves &S = st021::SAVES_060A34D2;
constexpr uint32_t Q = game::SPAWN_REQUEST;

void leave(sh2_ctx *c, const sh2_reloc *) {
    pop_saves(c, S);
    RTS(c);
}

// The effect's last fields from R14 = the projectile (R0 = the offset of its draw word, R3 the bits
// added, R4 = the description), then the spawn as a tail jump.
void effect_last(sh2_ctx *c, const sh2_reloc *) {
    const uint32_t b = c->r[14];
    wr16(c->r[4] + 50, rd16(b + c->r[0]) | c->r[3]);
    wr8(c->r[4] + 55, rd8(b + obj::FACING));
    wr16(c->r[4] + 46, rd16(b + obj::DEPTH_BIAS));
    pop_saves(c, S);
    GJUMP(c, game::F_06077FFC);
}

// From the random draw: R13 = the actor, R14 = the projectile, R0 = the offset of the vertical draw
// scale, R2 = its value, R4 = k, R12 = 0.
void projectile_rest(sh2_ctx *c, const sh2_reloc *m) {
    {
        const uint32_t a = c->r[13], b = c->r[14];
        c->macl = c->r[2] * c->r[4];
        wr32(b + obj::HEIGHT, rd32(a + act::HEIGHT) - (c->macl << 8));
        wr32(b + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(b + obj::VX, 0x00040000);
        for (uint32_t off = obj::ADEPTH; off >= obj::VHEIGHT; off -= 4) wr32(b + off, c->r[12]);
        wr8(b + obj::FACING, rd8(a + act::FACING));
        wr16(b + obj::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) + 1u);
        wr16(b + obj::SCALE, rd16(a + act::SCALE));
        wr16(b + obj::LIFE, 48);
        wr8(b + obj::BIT, rd8(a + act::BIT));
        wr8(b + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(b + obj::PARENT, a);
    }
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x060A365Au), c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A3662u), 29u);
    {
        const uint32_t b = c->r[14];
        wr32(Q + 4, rd32(b + obj::X));
        wr32(Q + 8, rd32(b + obj::HEIGHT));
        wr32(Q + 12, rd32(b + obj::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(Q + off, c->r[12]);
        wr16(Q + 42, rd16(b + obj::SCALE));
        wr8(Q + 52, 16);
        wr8(Q + 54, c->r[12]);
    }
    c->r[0] = obj::COLOUR;
    c->r[3] = 0x1800;
    c->r[4] = Q;
    effect_last(c, m);
}

}  // namespace

static void projectile_step(sh2_ctx *c, const sh2_reloc *m);
static void projectile_made(sh2_ctx *c, const sh2_reloc *m);

// 060A34D2: motion mode 32 of actor R4.
static void entry_060A34D2(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 4 || (int32_t)rds16(c->r[13] + act::FRAME_TIMER) >= 32)
        return leave(c, m);
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 4, img(m, 0x060A3508u));
    if (c->r[0] != 0) return leave(c, m);
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607B5EA, img(m, 0x060A3516u), img(m, 0x060A3524u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return leave(c, m);
    projectile_made(c, m);
}
// 060A3588: the tail past a successful allocation (R14 = the projectile, R13 = the actor, the frame
// pushed): its five block clears (which return past the point), its kind and action, then the rest.
static void projectile_made(sh2_ctx *c, const sh2_reloc *m) {
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A3590u), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A3598u), c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A35A0u), c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A35A8u), c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A35B0u), c->r[14] + act::STATUS_OBJ);
    wr8(c->r[14] + obj::KIND, 1);
    wr8(c->r[14] + obj::ANIMATION, 7);
    c->r[0] = obj::STEP;
    c->r[2] = 4;
    projectile_step(c, m);
}
static void entry_060A35FC(sh2_ctx *c, const sh2_reloc *m) {
    projectile_rest(c, m);
}
static void entry_060A3696(sh2_ctx *c, const sh2_reloc *m) {
    effect_last(c, m);
}

// 060A35BE: the projectile from its step store (R0 = its offset, R2 = 4; R13 = the actor, R14 = the
// projectile): its draw word, X, height draw and the rest.
static void projectile_step(sh2_ctx *c, const sh2_reloc *m) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[12] = 0;
    {
        const uint32_t a = c->r[13], b = c->r[14];
        wr16(b + obj::COLOUR, 0x40);
        c->macl = (2u * rds8(a + act::FACING) - 1u) * rds16(a + act::SCALE_X);
        wr32(b + obj::X, rd32(a + act::X) - (c->macl << 13));
    }
    GRANDOM(c, img(m, 0x060A35E4u));
    GBINARY(c, k0::F_0601B86C, c->r[0], 48, img(m, 0x060A35F0u));
    c->r[4] = c->r[0] + 8u;
    c->r[0] = act::SCALE_Y;
    c->r[2] = rds16(c->r[13] + c->r[0]);
    projectile_rest(c, m);
}

// The entries (canonical): 060A34D2, 060A3588, 060A35BE, 060A35FC, 060A3696.
SH2_BODY(stg_060A34D2, st021::F_060A34D2, stg021vol::F_060A3588, st021::F_060A35BE, st021::F_060A35FC,
         st021::F_060A3696)
void stg_060A34D2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == stg021vol::F_060A3588) return projectile_made(c, m);
    if (entry == st021::F_060A35BE) return projectile_step(c, m);
    if (entry == st021::F_060A35FC) return entry_060A35FC(c, m);
    if (entry == st021::F_060A3696) return entry_060A3696(c, m);
    entry_060A34D2(c, m);
}

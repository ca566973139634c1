// ST021.BIN's fighter kind D's charged releases, motion modes 29 and 30 (action 160): at animation step 1,
// timer 0, a spray of seven sparks in front of the fighter; at timer 16 one projectile whose distance
// grows with the release strength +148 left by the charging stance; standing at the animation's end.
// The two modes are one code with other constants.
// Written once against ST021.BIN's addresses for the stages that hold the kind at a shift (ST152.BIN's
// character C, 0x68D8 lower).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace stg021rel {
// Mode 29's debris at a piece's store of +32 before its spawn.
constexpr uint32_t F_060A2EFC = 0x060A2EFCu;
}  // namespace stg021rel

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t STRENGTH = act::AX;
constexpr uint32_t ODD = 176;  // s16 of the projectile, cleared

// What the two releases differ in; `at` is the routine's start (the model's address), which the return
// points follow, `debris` the first return point of the debris loop (mode 30's lies past its own entry).
struct release {
    uint32_t at, debris, colour, handler;
    uint16_t life;
    bool speed;  // the projectile gets the X speed 4.0 and its motion longwords written
};
constexpr release MODE_29{0x060A2D56u, 0x060A2E78u, 0x1850, game::F_0607D306, 64, false};
constexpr release MODE_30{0x060A302Cu, 0x060A3150u, 0x1840, game::F_0607DBEE, 32, true};

void leave(sh2_ctx *c, const sh2_reloc *) {
    c->r[15] += 4;
    pop_saves(c, st021::SAVES_060A302C);
    RTS(c);
}

// The projectile's closing fields (R14 = the actor, R13 = the projectile), its stats and the sound.
void projectile_tail(sh2_ctx *c, const sh2_reloc *m, const release &v) {
    {
        const uint32_t a = c->r[14], b = c->r[13];
        wr8(b + act::FACING, rd8(a + act::FACING));
        wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(b + act::SCALE, rd16(a + act::SCALE));
        wr16(b + act::MODE_TIMER, v.life);
        wr16(b + ODD, 0);
        wr8(b + act::BIT, rd8(a + act::BIT));
        wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(b + 8, a);
    }
    c->r[3] = game::F_0606F434;
    c->r[5] = c->r[13];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, v.at) + 0x2F0u);
    c->r[15] += 4;
    pop_saves(c, st021::SAVES_060A302C);
    c->r[4] = 32;
    GJUMP(c, k0::F_060082B4);
}

// Mode 29 from 060A2FBA: the projectile's fields from +128 on.
void projectile_29(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t b = c->r[13];
    wr32(b + act::HEIGHT, 0);
    wr32(b + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    projectile_tail(c, m, MODE_29);
}

// Mode 30 from 060A32D4: its motion longwords = R2 (0), then as mode 29; from 060A32D6 past the first.
void projectile_30(sh2_ctx *c, const sh2_reloc *m, bool first = true) {
    const uint32_t b = c->r[13];
    if (first) wr32(b + act::MOTION_WORD, c->r[2]);
    for (uint32_t off : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT}) wr32(b + off, c->r[2]);
    projectile_tail(c, m, MODE_30);
}

// The projectile past its first clear (R13 = the projectile, R14 = the actor): the other four clears and
// its set-up up to its X (mode 30: up to +136).
void projectile_set(sh2_ctx *c, const sh2_reloc *m, const release &v) {
    GCALL_ARGS(c, game::F_0606CD04, img(m, v.at) + 0x224u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, v.at) + 0x22Cu, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, v.at) + 0x234u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, v.at) + 0x23Cu, c->r[13] + act::STATUS_OBJ);
    const uint32_t a = c->r[14], b = c->r[13];
    wr16(b + act::COLOUR, v.colour);
    const int32_t d = 2 * rds8(a + act::FACING) - 1;
    const uint32_t ahead =
        (uint32_t)((int32_t)rd32(a + STRENGTH) * d) * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
    wr32(b + act::X, rd32(a + act::X) - (ahead << 8));
    c->r[0] = act::X;
    if (!v.speed) return projectile_29(c, m);
    wr32(b + act::HEIGHT, 0);
    wr32(b + act::DEPTH, rd32(a + act::DEPTH));
    wr32(b + act::VX, 0x00040000u);
    c->r[0] = act::MOTION_WORD;
    c->r[2] = 0;
    projectile_30(c, m);
}

// The projectile test (step 1, timer 16), its block and first clear, then the set-up.
void projectile(sh2_ctx *c, const sh2_reloc *m, const release &v) {
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 16) return leave(c, m);
    GNEW_TASK(c, 320, 0xB0, 0x210, v.handler, img(m, v.at) + 0x1E0u, img(m, v.at) + 0x1EEu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave(c, m);
    GCALL_ARGS(c, game::F_0606CCFC, img(m, v.at) + 0x21Cu, c->r[13]);
    projectile_set(c, m, v);
}

// The debris from its description bytes (R13 = the description, R0 = 52, R2 = 1, R3 = 22, R8 = the spawn
// routine, R9 = 0xFF, R10 = 384): six pieces, each ended by the count's test on [SP], the sound, then the
// projectile test. The pieces' calls return at three sets of points in turn. `at_gravity`: entered at a
// piece's store of +32 just before its spawn (R0 = 164, R11 = -0xC0, R12 = the random routine), in the
// third set.
void debris(sh2_ctx *c, const sh2_reloc *m, const release &v, bool at_gravity = false) {
    uint32_t k = 0;
    if (at_gravity) {
        k = 2;
        goto gravity;
    }
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr8(c->r[13] + 54, c->r[2]);
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    wr32(c->r[15], 6);
    c->r[11] = 0xFFFFFF40u;
    c->r[12] = k0::F_06012336;
    do {
        GCALL(c, c->r[12], img(m, v.debris) + 0x30u * k);
        GBINARY(c, k0::F_0601B86C, c->r[0], c->r[10], img(m, v.debris) + 0x30u * k + 0x8u);
        wr32(c->r[13] + 16, (c->r[0] + c->r[11]) * (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE));
        GCALL(c, c->r[12], img(m, v.debris) + 0x30u * k + 0x14u);
        wr32(c->r[13] + 20, 0u - (c->r[0] & c->r[9]) * (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE));
    gravity:
        wr32(c->r[13] + 32, (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) << 4);
        c->r[4] = c->r[13];
        GCALL(c, c->r[8], img(m, v.debris) + 0x30u * k + 0x2Au);
        wr32(c->r[15], rd32(c->r[15]) - 1u);
        k = k == 2 ? 0 : k + 1;
    } while (rd32(c->r[15]) != 0);
    GCALL_ARGS(c, k0::F_060082B4, img(m, v.debris) + 0xB6u, 40);
    projectile(c, m, v);
}

// The spray from its first X (R13 = the spawn request, MACL = scale * direction, R2 = 0x3E00), then the
// projectile test.
void sparks(sh2_ctx *c, const sh2_reloc *m, const release &v) {
    {
        const uint32_t a = c->r[14];
        const int32_t s = rds16(a + act::SCALE);
        wr32(Q + 4, rd32(a + act::X) - c->macl * c->r[2]);
        wr32(Q + 8, rd32(a + act::HEIGHT) - (uint32_t)(s * 0x4600));
        wr32(Q + 12, rd32(a + act::DEPTH));
        for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(Q + off, 0);
        wr16(Q + 42, (uint32_t)s);
        wr8(Q + 52, 17);
        wr8(Q + 54, 0);
        wr16(Q + 50, v.colour);
        wr8(Q + 55, rd8(a + act::FACING));
        wr16(Q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    }
    GCALL_ARGS(c, game::F_06077FFC, img(m, v.at) + 0x7Cu, Q);
    c->r[8] = game::F_06077FFC;
    c->r[9] = 255;
    c->r[10] = 384;
    c->r[0] = 52;
    c->r[2] = 1;
    c->r[3] = 22;
    debris(c, m, v);
}

// The routine from its end test: R14 = the actor, the frame pushed.
void release_step(sh2_ctx *c, const sh2_reloc *m, const release &v) {
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        c->r[15] += 4;
        pop_saves(c, st021::SAVES_060A302C);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) != 1 || rd16(a + act::FRAME_TIMER) != 0) return projectile(c, m, v);
    c->r[13] = Q;
    c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE) * (2 * rds8(a + act::FACING) - 1));
    c->r[2] = 0x3E00;
    sparks(c, m, v);
}

}  // namespace

// 060A2D56: motion mode 29 of actor R4.
static void entry_060A2D56(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st021::SAVES_060A2D56);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    push_saves(c, st021::SAVES_060A302C, 6);
    c->r[15] -= 4;
    release_step(c, m, MODE_29);
}
static void entry_060A2D66(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st021::SAVES_060A302C, 6);
    c->r[15] -= 4;
    if (rd8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st021::SAVES_060A302C);
        GJUMP(c, game::F_0606AA00);
    }
    release_step(c, m, MODE_29);
}
// 060A2EFC: mode 29's debris at a piece's store of +32, just before its spawn (a stage's table: R13 = the
// description, R14 = the actor, R8 the spawn routine, R12 the random routine, R9 = 0xFF, R10 = 384, R11 =
// -0xC0, R0 = 164, the count on [SP]): the store, the spawn and the pieces left.
static void entry_060A2EFC(sh2_ctx *c, const sh2_reloc *m) {
    debris(c, m, MODE_29, true);
}
// 060A2F74: mode 29's projectile past its first clear (R4 = R13 = the projectile, R14 = the actor).
static void entry_060A2F74(sh2_ctx *c, const sh2_reloc *m) {
    projectile_set(c, m, MODE_29);
}
static void entry_060A2FBA(sh2_ctx *c, const sh2_reloc *m) {
    projectile_29(c, m);
}

// 060A302C: motion mode 30 of actor R4.
static void entry_060A302C(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st021::SAVES_060A302C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    release_step(c, m, MODE_30);
}
static void entry_060A30C8(sh2_ctx *c, const sh2_reloc *m) {
    sparks(c, m, MODE_30);
}
// 060A3138: mode 30's debris (the registers as debris states, R14 = the actor).
static void entry_060A3138(sh2_ctx *c, const sh2_reloc *m) {
    debris(c, m, MODE_30);
}
static void entry_060A32D4(sh2_ctx *c, const sh2_reloc *m) {
    projectile_30(c, m);
}
// 060A32D6: mode 30's projectile past the clear of its +156 (R13 = the projectile, R14 = the actor, R0 =
// 156, R2 = 0): +152, +148, +144 and +140 = R2, then its closing fields.
static void entry_060A32D6(sh2_ctx *c, const sh2_reloc *m) {
    projectile_30(c, m, false);
}
static void entry_060A3318(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A331Cu));
    c->r[15] += 4;
    pop_saves(c, st021::SAVES_060A302C);
    c->r[4] = 32;
    GJUMP(c, k0::F_060082B4);
}

namespace {

// Mode 31 from its allocation (R13 = the actor, R0 = the record count, R4/R5 = the index range): the
// object, kept in R14, set up in front of the fighter.
void mode_31_object(sh2_ctx *c, const sh2_reloc *m) {
    c->r[6] = c->r[0];
    c->r[7] = game::F_0607BA42;
    GCALL(c, k0::F_06009478, img(m, 0x060A33D2u));
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A33E0u), c->r[14]);
        GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A33E8u), c->r[14] + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A33F0u), c->r[14] + act::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A33F8u), c->r[14] + act::POS);
        GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A3400u), c->r[14] + act::STATUS_OBJ);
        {
            const uint32_t a = c->r[13], b = c->r[14];
            const int32_t s = rds16(a + act::SCALE), d = 2 * rds8(a + act::FACING) - 1;
            wr8(b + act::KIND, 0);
            wr8(b + act::ACTION, 66);
            wr8(b + act::MOTION, 6);
            wr16(b + act::COLOUR, 0x1840);
            wr32(b + act::X, rd32(a + act::X) - ((uint32_t)(d * s) << 13));
            wr32(b + act::HEIGHT, rd32(a + act::HEIGHT));
            wr32(b + act::DEPTH, rd32(a + act::DEPTH));
            const bool fast = rd32(a + act::AX) != 0;
            wr32(b + act::VX, fast ? 0x00060000u : 0x00020000u);
            wr8(b + act::FRAME_LEN, fast ? 3 : 6);
            wr16(b + 182, fast ? 8 : 32);
        }
        GDIVIDE(c, (uint32_t)(int32_t)rds16(c->r[13] + act::SCALE), 4, img(m, 0x060A3476u));
        const uint32_t a = c->r[13], b = c->r[14];
        wr16(b + act::SCALE, c->r[0] * 3u);
        for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
            wr32(b + off, 0);
        wr8(b + act::FACING, rd8(a + act::FACING));
        wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr8(b + act::BIT, rd8(a + act::BIT));
        wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    }
    pop_saves(c, st021::SAVES_060A334C);
    RTS(c);
}

}  // namespace

// 060A334C: motion mode 31 of actor R4: one object at step 2, timer 0; action 18 at the end.
static void entry_060A334C(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st021::SAVES_060A334C);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st021::SAVES_060A334C);
        GJUMP(c, game::F_0606AA36);
    }
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, st021::SAVES_060A334C);
        RTS(c);
        return;
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A33C8u));
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    mode_31_object(c, m);
}
static void entry_060A33CE(sh2_ctx *c, const sh2_reloc *m) {
    mode_31_object(c, m);
}
// 060A34AC: mode 31's object from its height speed on (R13 = the actor, R14 = the object, R4 = 0): the
// speed from R4, the facing, word +174 and the two identity bytes, then the return.
static void entry_060A34AC(sh2_ctx *c, const sh2_reloc *) {
    const uint32_t a = c->r[13], b = c->r[14];
    wr32(b + act::VHEIGHT, c->r[4]);
    wr8(b + act::FACING, rd8(a + act::FACING));
    wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr8(b + act::BIT, rd8(a + act::BIT));
    wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    pop_saves(c, st021::SAVES_060A334C);
    RTS(c);
}

// The entries (canonical): 060A2D56, 060A2D66, 060A2F74, 060A2FBA, 060A302C, 060A30C8, 060A3138, 060A32D4,
// 060A32D6, 060A3318, 060A334C, 060A33CE, 060A34AC.
SH2_BODY(stg_060A2D56, st021::F_060A2D56, st021::F_060A2D66, stg021rel::F_060A2EFC, st021::F_060A2F74,
         st021::F_060A2FBA, st021::F_060A302C, st021::F_060A30C8, st021::F_060A3138, st021::F_060A32D4,
         st021::F_060A32D6, st021::F_060A3318, st021::F_060A334C, st021::F_060A33CE, st021::F_060A34AC)
void stg_060A2D56(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == st021::F_060A2F74) return entry_060A2F74(c, m);
    if (entry == stg021rel::F_060A2EFC) return entry_060A2EFC(c, m);
    if (entry == st021::F_060A3138) return entry_060A3138(c, m);
    if (entry == st021::F_060A2D66) return entry_060A2D66(c, m);
    if (entry == st021::F_060A2FBA) return entry_060A2FBA(c, m);
    if (entry == st021::F_060A302C) return entry_060A302C(c, m);
    if (entry == st021::F_060A30C8) return entry_060A30C8(c, m);
    if (entry == st021::F_060A32D4) return entry_060A32D4(c, m);
    if (entry == st021::F_060A32D6) return entry_060A32D6(c, m);
    if (entry == st021::F_060A3318) return entry_060A3318(c, m);
    if (entry == st021::F_060A334C) return entry_060A334C(c, m);
    if (entry == st021::F_060A33CE) return entry_060A33CE(c, m);
    if (entry == st021::F_060A34AC) return entry_060A34AC(c, m);
    entry_060A2D56(c, m);
}

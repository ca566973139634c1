// Motion routines of the second fighter kind: the lane change, the recovery and the gauge gathering,
// and the five that create objects on one tick of their animation (the effect pair, the owned ground
// strikes and sprays, the debris with its flash); each ends at the standing action when its animation
// is over.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/stage_st043_type_b.h"
#include "guest/st021/st021.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EFFECT_HANDLER = 0x0607C074u;  // GAME.BIN's handler of the 320-byte effect child
constexpr uint32_t STRIKE_HANDLER = 0x0607D306u;  // GAME.BIN's handler of the ground-strike child
constexpr uint32_t SPRAY_HANDLER = 0x0607DBEEu;   // GAME.BIN's handler of the spray child
constexpr uint32_t DEBRIS_HANDLER = 0x0607B5EAu;  // GAME.BIN's handler of the debris child

// The frame popped, then on to standing with R4 the actor.
#define TB_STAND(c, saves, a)                                                                                \
    do {                                                                                                     \
        const uint32_t actor_ = (a);                                                                         \
        pop_saves((c), (saves));                                                                             \
        (c)->r[4] = actor_;                                                                                  \
        GJUMP((c), game::F_0606AA00);                                                                        \
    } while (0)

// The tick on which the animation shows `frame` with the timer at `timer`.
inline bool at(uint32_t a, uint32_t frame, uint32_t timer) {
    return rd8(a + act::FRAME) == frame && rd16(a + act::FRAME_TIMER) == timer;
}

// An effect child of the pair from its placement on (`side` = +1 in front, -1 behind; X speed `vx`) up
// to its +156.
void effect_place(uint32_t a, uint32_t p, uint32_t side, uint32_t vx, bool speed_last) {
    const uint32_t s = 2u * rd8(a + act::FACING) - 1u;
    wr32(p + act::X, rd32(a + act::X) - side * (s * (uint32_t)rds16(a + act::SCALE_X)) * 0x2000u);
    wr32(p + act::HEIGHT, tb_above(a, 0x3000u));
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    if (!speed_last) wr32(p + act::VX, vx);
    for (uint32_t off : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT}) wr32(p + off, 0);
    if (speed_last) wr32(p + act::VX, vx);
    wr32(p + act::MOTION_WORD, 0x20);
}
// An effect child's life, kind, mode, box pattern and colour.
void effect_head(uint32_t p) {
    wr16(p + 182, 32);
    wr8(p + act::KIND, 0);
    wr8(p + act::MOTION, 28);
    wr8(p + act::BOX_PAT, 4);
    wr16(p + act::COLOUR, 0x1850);
}
// An effect child of the pair up to its +156.
void effect_fields(uint32_t a, uint32_t p, uint32_t side, uint32_t vx, bool speed_last) {
    effect_head(p);
    effect_place(a, p, side, vx, speed_last);
}
// The effect child's last two fields.
void effect_end(uint32_t a, uint32_t p) {
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::SCALE, rd16(a + act::SCALE));
}
// An owned strike or spray child at the ground in front: its fields up to +176 (`spray` adds the speeds).
void ground_fields(uint32_t a, uint32_t p, uint16_t timer, bool spray) {
    wr16(p + act::COLOUR, 0x1860);
    wr32(p + act::X, tb_front(a, (uint32_t)rds16(a + act::SCALE_X), 0x3000u));
    wr32(p + act::HEIGHT, 0);
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    if (spray) {
        wr32(p + act::VX, 0x00080000u);
        for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
            wr32(p + off, 0);
    }
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(p + act::SCALE, rd16(a + act::SCALE));
    wr16(p + act::MODE_TIMER, timer);
    wr16(p + 176, 0);
    tb_owned(a, p);
}

// 060A0BAE's debris child from `from` on: 0 its head (after the block services), 1 after its height
// (0C7E), 2 at its scale word (0D06), 3 at its second mark (0D16).
enum debris_from { D_HEAD, D_DEPTH, D_SCALE, D_MARK };

void debris(sh2_ctx *c, const sh2_reloc *m, debris_from from) {
    uint32_t a = c->r[13], p = c->r[14];
    switch (from) {
    case D_HEAD: break;
    case D_DEPTH: goto depth;
    case D_SCALE: goto scale;
    case D_MARK: goto mark;
    }
    wr8(p + act::KIND, 1);
    wr8(p + act::ACTION, 7);
    wr8(p + act::MOTION, 5);
    wr16(p + act::COLOUR, 64);
    wr32(p + act::X, tb_front(a, (uint32_t)rds16(a + act::SCALE_X), 0x2400u));
    wr32(p + act::HEIGHT, tb_above(a, 0x3200u));
depth:
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    wr32(p + act::VX, rd8(a + act::FACING) != 0 ? 0xFFFC0000u : 0x00040000u);
    wr32(p + act::VDEPTH, 0);
    wr32(p + act::VHEIGHT, 0);
    for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX}) wr32(p + off, 0x00008000u);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
scale:
    wr16(p + act::SCALE, rd16(a + act::SCALE));
    wr16(p + 182, 64);
    wr8(p + act::BIT, rd8(a + act::BIT));
mark:
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(p + 8, a);
    c->r[4] = a;
    c->r[5] = p;
    GCALL(c, game::F_0606F434, img(m, 0x060A0D24u));
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A0D2Cu), 29u);
    tb_request_from(c->r[14]);
    pop_saves(c, st043::SAVES_060A0958);
    c->r[4] = game::SPAWN_REQUEST;
    GJUMP(c, game::F_06077FFC);
}

// 060A084A's strike from its colour on (R2 = 0x1860, R4 = 0), from its X on (R2 = the actor's X scale,
// R3 = 2 x facing - 1, R4 = 0) or from its facing on (R0 = 187, R4 = 0); R13 the actor, R14 the child;
// then its stats and sound 32.
void strike_tail(sh2_ctx *c, const sh2_reloc *m, bool from_x, bool from_facing = false) {
    const uint32_t a = c->r[13], p = c->r[14];
    if (from_facing) goto facing;
    if (!from_x) {
        wr16(p + act::COLOUR, c->r[2]);
        c->r[2] = (uint32_t)rds16(a + act::SCALE_X);
        c->r[3] = 2u * rd8(a + act::FACING) - 1u;
    }
    c->macl = c->r[2] * c->r[3];
    wr32(p + act::X, rd32(a + act::X) - c->macl * 0x3000u);
    wr32(p + act::HEIGHT, c->r[4]);
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    c->r[0] = act::FACING;
facing:
    wr8(p + c->r[0], rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(p + act::SCALE, rd16(a + act::SCALE));
    wr16(p + act::MODE_TIMER, 32);
    wr16(p + 176, 0);
    tb_owned(a, p);
    c->r[4] = a;
    c->r[5] = p;
    GCALL(c, game::F_0606F434, img(m, 0x060A0936u));
    pop_saves(c, st043::SAVES_060A0432);
    c->r[4] = 32;
    GJUMP(c, k0::F_060082B4);
}

// The gauge charge's request of one scaled effect at the actor (R4 = the request, R14 the actor), then on
// to the spawner with the frame popped.
void gauge_request(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14], s = c->r[4];
    wr32(s + 4, rd32(a + act::X));
    wr32(s + 8, rd32(a + act::HEIGHT));
    wr32(s + 12, rd32(a + act::DEPTH));
    for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(s + off, 0);
    wr16(s + 42, rd16(a + act::SCALE));
    wr8(s + 52, 255);
    wr16(s + 50, (rd16(a + act::COLOUR) + 16u) | 0x1800u);
    wr8(s + 55, rd8(a + act::FACING));
    wr16(s + 44, 0);
    wr16(s + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    pop_saves(c, st043::SAVES_060A0400);
    c->r[4] = s;
    GJUMP(c, img(m, st043::F_060A47B8));
}

// 060A0BAE from the return of the animation block's service on: the other block services, then the fields.
void debris_blocks(sh2_ctx *c, const sh2_reloc *m) {
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A0C22u), c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A0C2Cu), c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A0C36u), c->r[14] + 196);
    debris(c, m, D_HEAD);
}

}  // namespace

// 060A0400: the recovery: at the end of the animation action 114, common mode 17, speeds cleared.
SH2_BODY(stg_060A0400, st043::F_060A0400)
void stg_060A0400(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st043::SAVES_060A0400);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        GCALL(c, game::F_0606C5F0, img(m, 0x060A0414u));
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, img(m, 0x060A041Au));
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 114);
        wr8(a + act::MOTION, 17);
        wr8(a + act::CROUCH, 0);
    }
    pop_saves(c, st043::SAVES_060A0400);
    RTS(c);
}

// 060A0432: one effect child 32.0 in front (48.0 up) on frame 2's first tick.
SH2_BODY(stg_060A0432, st043::F_060A0432)
void stg_060A0432(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st043::SAVES_060A0432);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) TB_STAND(c, st043::SAVES_060A0432, c->r[13]);
    if (at(c->r[13], 2, 0)) {
        GNEW_TASK(c, 320, 0xB0, 0x210, EFFECT_HANDLER, img(m, 0x060A0460u), img(m, 0x060A046Cu));
        c->r[14] = c->r[0];
        if (c->r[14] != 0) {
            TB_CLEAR(c, c->r[14], img(m, 0x060A0476u), img(m, 0x060A0480u), img(m, 0x060A048Au),
                     img(m, 0x060A0494u), img(m, 0x060A049Eu));
            effect_fields(c->r[13], c->r[14], 1, 0, true);
            effect_end(c->r[13], c->r[14]);
        }
    }
    pop_saves(c, st043::SAVES_060A0432);
    RTS(c);
}

// 060A0568: the mirrored pair on frame 2's first tick: one in front moving at 4.0, one behind at -4.0
// (each tried on its own). 060A05A4: at the timer's test, past the end and frame tests (R0 = 84, R13 the
// actor, the frame pushed). 060A05BC: from the first child's allocation call on (its arguments in R4 to
// R7, R13 the actor, the frame pushed). 060A060E: the first child's placement, its life, kind, mode, box
// pattern and colour written (R0 = 187, R11 = 32, R12 = 0, R13 the actor, R14 the child).
namespace {
enum pair_from { PAIR_HEAD, PAIR_TIMER, PAIR_ALLOC, PAIR_PLACE };
void pair_body(sh2_ctx *c, const sh2_reloc *m, pair_from from) {
    switch (from) {
    case PAIR_HEAD: break;
    case PAIR_TIMER: goto timer;
    case PAIR_ALLOC: goto alloc;
    case PAIR_PLACE: goto place;
    }
    push_saves(c, st043::SAVES_060A0568);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) TB_STAND(c, st043::SAVES_060A0568, c->r[13]);
    if (rd8(c->r[13] + act::FRAME) != 2) {
        pop_saves(c, st043::SAVES_060A0568);
        RTS(c);
        return;
    }
    c->r[0] = act::FRAME_TIMER;
timer:
    if (rd16(c->r[13] + c->r[0]) != 0) {
        pop_saves(c, st043::SAVES_060A0568);
        RTS(c);
        return;
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A05B4u));
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = EFFECT_HANDLER;
alloc:
    GCALL(c, k0::F_06009478, img(m, 0x060A05C2u));
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        TB_CLEAR(c, c->r[14], img(m, 0x060A05CCu), img(m, 0x060A05D6u), img(m, 0x060A05E0u),
                 img(m, 0x060A05EAu), img(m, 0x060A05F4u));
        effect_head(c->r[14]);
    place:
        effect_place(c->r[13], c->r[14], 1, 0x00040000u, false);
        effect_end(c->r[13], c->r[14]);
    }
    GNEW_TASK(c, 320, 0xB0, 0x210, EFFECT_HANDLER, img(m, 0x060A0686u), img(m, 0x060A0692u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, st043::SAVES_060A0568);
        RTS(c);
        return;
    }
    TB_CLEAR(c, c->r[14], img(m, 0x060A069Cu), img(m, 0x060A06A6u), img(m, 0x060A06B0u), img(m, 0x060A06BAu),
             img(m, 0x060A06C4u));
    effect_fields(c->r[13], c->r[14], 0xFFFFFFFFu, 0xFFFC0000u, false);
    effect_end(c->r[13], c->r[14]);
    pop_saves(c, st043::SAVES_060A0568);
    RTS(c);
}
}  // namespace

SH2_BODY(stg_060A0568, st043::F_060A0568, st043::F_060A05A4, st043::F_060A060E)
void stg_060A0568(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    pair_body(c, m,
              entry == st043::F_060A05A4   ? PAIR_TIMER
              : entry == st043::F_060A060E ? PAIR_PLACE
                                           : PAIR_HEAD);
}
SH2_BODY(stg_060A05BC, st043::F_060A05BC)
void stg_060A05BC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    pair_body(c, m, PAIR_ALLOC);
}
// 060A0708: the rear child from its depth on (R3 = the actor's depth, R13 the actor, R14 the child).
SH2_BODY(stg_060A0708, st043::F_060A0708)
void stg_060A0708(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    const uint32_t a = c->r[13], p = c->r[14];
    wr32(p + act::DEPTH, c->r[3]);
    wr32(p + act::VX, 0xFFFC0000u);
    for (uint32_t off : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT}) wr32(p + off, 0);
    wr32(p + act::MOTION_WORD, 0x20);
    effect_end(a, p);
    pop_saves(c, st043::SAVES_060A0568);
    RTS(c);
}
// 060A075C: the pair's last part, R13 the actor, R14 the second child (fields up to +156 written).
SH2_BODY(stg_060A075C, st021::F_060A075C)
void stg_060A075C(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    effect_end(c->r[13], c->r[14]);
    pop_saves(c, st043::SAVES_060A0568);
    RTS(c);
}

// 060A0774: the gauge gathering: the gauge rises by a 256th of its maximum (at least 1) every tick up to
// the maximum; the effect requested on the animation's first tick; at its end standing, with the
// movement, command and sequence checks enabled and run again this frame.
SH2_BODY(stg_060A0774, st043::F_060A0774)
void stg_060A0774(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st043::SAVES_060A0400);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    int32_t g = (int32_t)rds16(a + act::GAUGE_MAX) / 256;
    if (g == 0) g = 1;
    wr16(a + act::GAUGE, rd16(a + act::GAUGE) + (uint32_t)g);
    if ((int32_t)rds16(a + act::GAUGE) > (int32_t)rds16(a + act::GAUGE_MAX))
        wr16(a + act::GAUGE, rd16(a + act::GAUGE_MAX));
    if (rds8(a + act::ANIM_END) == 1) {
        GCALL(c, game::F_0606AA00, img(m, 0x060A07B0u));
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        pop_saves(c, st043::SAVES_060A0400);
        RTS(c);
        return;
    }
    if (at(a, 0, 0)) {
        c->r[4] = game::SPAWN_REQUEST;
        c->r[0] = act::X;
        return gauge_request(c, m);
    }
    pop_saves(c, st043::SAVES_060A0400);
    RTS(c);
}
// 060A07EC: the gauge charge's effect request (R4 = the request, R14 the actor, R14 and PR pushed).
SH2_BODY(stg_060A07EC, st043::F_060A07EC)
void stg_060A07EC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    gauge_request(c, m);
}

namespace {

// 060A084A past its allocation (R0 = the strike or 0, R13 the actor, the frame pushed): the strike's
// blocks, fields and stats, then sound 32; no strike: the return.
void strike_made(sh2_ctx *c, const sh2_reloc *m) {
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        TB_CLEAR(c, c->r[14], img(m, 0x060A088Eu), img(m, 0x060A0898u), img(m, 0x060A08A2u),
                 img(m, 0x060A08ACu), img(m, 0x060A08B6u));
        ground_fields(c->r[13], c->r[14], 32, false);
        c->r[4] = c->r[13];
        c->r[5] = c->r[14];
        GCALL(c, game::F_0606F434, img(m, 0x060A0936u));
        pop_saves(c, st043::SAVES_060A0432);
        c->r[4] = 32;
        GJUMP(c, k0::F_060082B4);
    }
    pop_saves(c, st043::SAVES_060A0432);
    RTS(c);
}

// 060A0958's spray from its +144 on (R0 = 144, R12 = 0, R13 the spray, R14 the actor) or from its +176
// on (R0 = 176, R5 = the spray): its last fields and stats, then sound 32.
void spray_tail(sh2_ctx *c, const sh2_reloc *m, bool from_176) {
    const uint32_t a = c->r[14], p = c->r[13];
    if (!from_176) {
        wr32(p + c->r[0], c->r[12]);
        wr32(p + act::VHEIGHT, c->r[12]);
        wr8(p + act::FACING, rd8(a + act::FACING));
        wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
        wr16(p + act::SCALE, rd16(a + act::SCALE));
        wr16(p + act::MODE_TIMER, 48);
        c->r[0] = 176;
        c->r[5] = p;
    }
    wr16(p + c->r[0], c->r[12]);
    tb_owned(a, p);
    c->r[4] = a;
    GCALL(c, game::F_0606F434, img(m, 0x060A0B8Eu));
    pop_saves(c, st043::SAVES_060A0958);
    c->r[4] = 32;
    GJUMP(c, k0::F_060082B4);
}

}  // namespace

// 060A084A: one ground strike 48.0 in front on frame 2's first tick, owned, then sound 32.
// 060A0852 is the routine past its pushes of R14, R13 and PR (R0 = 88): MACL pushed, R13 = the actor.
SH2_BODY(stg_060A084A, st043::F_060A084A, st043::F_060A0852)
void stg_060A084A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st043::F_060A0852)
        push_saves(c, st043::SAVES_060A0432, 3);
    else
        push_saves(c, st043::SAVES_060A0432);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) TB_STAND(c, st043::SAVES_060A0432, c->r[13]);
    if (at(c->r[13], 2, 0)) {
        GNEW_TASK(c, 320, 0xB0, 0x210, STRIKE_HANDLER, img(m, 0x060A0878u), img(m, 0x060A0884u));
        return strike_made(c, m);
    }
    pop_saves(c, st043::SAVES_060A0432);
    RTS(c);
}

// 060A0848: the word on the stack popped into R14, then the whole of 060A084A.
SH2_BODY(stg_060A0848, st043::F_060A0848)
void stg_060A0848(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[14] = pop(c);
    stg_060A084A(c, m, st043::F_060A084A);
}
// 060A08D6: the strike past its block services (R13 the actor, R14 the child): R4 = 0, then the whole of
// 060A08D8 (060A08D8 is entered with R4 = 0, and a stage entering here names only R13 and R14, so the
// one instruction between them is the clear of R4).
SH2_BODY(stg_060A08D6, st043::F_060A08D6)
void stg_060A08D6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[4] = 0;
    c->r[2] = 0x1860;
    strike_tail(c, m, false);
}
// 060A08D8: the strike from the load of its colour on (R4 = 0, R13 the actor, R14 the child).
SH2_BODY(stg_060A08D8, st043::F_060A08D8)
void stg_060A08D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[2] = 0x1860;
    strike_tail(c, m, false);
}
// 060A08A0: 060A084A from its allocation (R0 = the record count, R5 = 0x210, R13 the actor, the frame
// pushed).
SH2_BODY(stg_060A08A0, st043::F_060A08A0)
void stg_060A08A0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[4] = 0xB0;
    c->r[6] = c->r[0];
    c->r[7] = STRIKE_HANDLER;
    GCALL(c, k0::F_06009478, img(m, 0x060A0884u));
    strike_made(c, m);
}
// 060A090E: the strike from its facing on (R0 = 187, R4 = 0, R13 the actor, R14 the child).
SH2_BODY(stg_060A090E, st043::F_060A090E)
void stg_060A090E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike_tail(c, m, false, true);
}
// 060A0B18, 060A0B7C: 060A0958's spray from its +144 on and from its +176 on (the frame pushed).
SH2_BODY(stg_060A0B18, st043::F_060A0B18)
void stg_060A0B18(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_tail(c, m, false);
}
SH2_BODY(stg_060A0B7C, st043::F_060A0B7C)
void stg_060A0B7C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_tail(c, m, true);
}
// 060A08DA: the strike from its colour on (R2 = 0x1860, R4 = 0, R13 the actor, R14 the child).
SH2_BODY(stg_060A08DA, st043::F_060A08DA)
void stg_060A08DA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike_tail(c, m, false);
}
// 060A08EA: the strike from its X on (R2 = the actor's X scale, R3 = 2 x facing - 1, R4 = 0).
SH2_BODY(stg_060A08EA, st043::F_060A08EA)
void stg_060A08EA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike_tail(c, m, true);
}

namespace stg043modes {
// 060A0958's strike trigger on frame 2 (the frame pushed, R14 the actor, R12 = 0, R0 = 84).
constexpr uint32_t F_060A09C2 = 0x060A09C2u;
}  // namespace stg043modes

// 060A0958: on frame 2 a ground strike at the timer's 0 (sound 32), a spray moving at 8.0 at its 16
// (sound 32), both owned; R14 the actor, R13 the child, R12 = 0. 060A09D4: the strike's allocation after
// the record count (R0 = the count, R4 = 0xB0, R5 = 0x210, R12 = 0, R14 the actor, the frame pushed), then
// the rest. 060A09C2: the strike's trigger on frame 2 (R0 = 84, the timer's offset), a stage's table
// says: the trigger's test runs from its frame test, a read only; the strike's calls return past it.
SH2_BODY(stg_060A0958, st043::F_060A0958, stg043modes::F_060A09C2, st043::F_060A09D4)
void stg_060A0958(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg043modes::F_060A09C2) goto strike_trigger;
    if (entry == st043::F_060A09D4) goto strike_alloc;
    push_saves(c, st043::SAVES_060A0958);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) TB_STAND(c, st043::SAVES_060A0958, c->r[14]);
    c->r[12] = 0;
strike_trigger:
    if (at(c->r[14], 2, 0)) {
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, img(m, 0x060A09CCu));
        c->r[4] = 0xB0;
        c->r[5] = 0x210;
    strike_alloc:
        c->r[7] = STRIKE_HANDLER;
        c->r[6] = c->r[0];
        GCALL(c, k0::F_06009478, img(m, 0x060A09DCu));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            TB_CLEAR(c, c->r[13], img(m, 0x060A09E6u), img(m, 0x060A09F0u), img(m, 0x060A09FAu),
                     img(m, 0x060A0A04u), img(m, 0x060A0A0Eu));
            ground_fields(c->r[14], c->r[13], 16, false);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, game::F_0606F434, img(m, 0x060A0A46u));
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A0A4Eu), 32u);
        }
    }
    if (at(c->r[14], 2, 16)) {
        GNEW_TASK(c, 320, 0xB0, 0x210, SPRAY_HANDLER, img(m, 0x060A0A6Cu), img(m, 0x060A0A78u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            TB_CLEAR(c, c->r[13], img(m, 0x060A0A82u), img(m, 0x060A0A8Cu), img(m, 0x060A0A96u),
                     img(m, 0x060A0AA0u), img(m, 0x060A0AAAu));
            ground_fields(c->r[14], c->r[13], 48, true);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, game::F_0606F434, img(m, 0x060A0B8Eu));
            pop_saves(c, st043::SAVES_060A0958);
            c->r[4] = 32;
            GJUMP(c, k0::F_060082B4);
        }
    }
    pop_saves(c, st043::SAVES_060A0958);
    RTS(c);
}

// 060A0BAE: on frame 1's first tick a debris child 36.0 in front and 50.0 up, moving away at 4.0 and
// slowing, owned; then sound 29 and a flash at the child through GAME.BIN's spawn.
SH2_BODY(stg_060A0BAE, st043::F_060A0BAE)
void stg_060A0BAE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st043::SAVES_060A0958);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) TB_STAND(c, st043::SAVES_060A0958, c->r[13]);
    if (!at(c->r[13], 1, 0)) {
        pop_saves(c, st043::SAVES_060A0958);
        RTS(c);
        return;
    }
    GNEW_TASK(c, 320, 0xB0, 0x210, DEBRIS_HANDLER, img(m, 0x060A0BF6u), img(m, 0x060A0C02u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, st043::SAVES_060A0958);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A0C0Eu), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A0C18u), c->r[14] + 76);
    debris_blocks(c, m);
}
// 060A0C2A: 060A0BAE at its last block service (R4 = 196, R13 the actor, R14 the child), then the
// child's fields.
SH2_BODY(stg_060A0C2A, st043::F_060A0C2A)
void stg_060A0C2A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A0C36u), c->r[14] + c->r[4]);
    debris(c, m, D_HEAD);
}
// 060A0C18: 060A0BAE after the animation block's service (R13 the actor, R14 the child): the other
// block services, then the child's fields.
SH2_BODY(stg_060A0C18, st043::F_060A0C18)
void stg_060A0C18(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    debris_blocks(c, m);
}
// 060A0C7E: the child's fields from its depth on (its height written).
SH2_BODY(stg_060A0C7E, st043::F_060A0C7E)
void stg_060A0C7E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    debris(c, m, D_DEPTH);
}
// 060A0D06: the child's fields from its scale word on.
SH2_BODY(stg_060A0D06, st043::F_060A0D06)
void stg_060A0D06(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    debris(c, m, D_SCALE);
}
// 060A0D34: the flash at the child, its height loaded (R2; R0 = 128, R4 = the request). A stage that
// enters here names those three; R13 = the actor, R14 = the child and the frame are the head's: nothing
// but the head's own run-on reaches the point.
SH2_BODY(stg_060A0D34, st043::F_060A0D34)
void stg_060A0D34(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    tb_request_from(c->r[14], c->r[2]);
    pop_saves(c, st043::SAVES_060A0958);
    c->r[4] = game::SPAWN_REQUEST;
    GJUMP(c, game::F_06077FFC);
}
// 060A0D16: the child's fields from its second mark on.
SH2_BODY(stg_060A0D16, st043::F_060A0D16)
void stg_060A0D16(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    debris(c, m, D_MARK);
}

#undef TB_STAND

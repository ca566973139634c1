// The special kind's motion cases 12 to 15: the jump that carries a child in front of it and puts it
// down on landing, the jump that can be doubled and throws a scatter shot, and the two moves on the
// ground that put a child down at height 0 or throw the same scatter shot.
#include "guest/st082/smodes.h"
#include "guest/st082/st082.h"

namespace {

constexpr uint32_t CARRIED_HANDLER = game::F_0607E040;  // GAME.BIN's handler of the carried child
constexpr uint32_t SCATTER_HANDLER = game::F_0607B5EA;  // GAME.BIN's handler of the scatter shot
constexpr uint32_t GROUND_HANDLER = game::F_0607D306;   // GAME.BIN's handler of the floor-level child
constexpr uint32_t CARRIED = 12;                        // u32 the actor's carried child (0 = none)

// Locals of cases 13 and 15 (from R15): the cosine and the sine of the scatter angle.
constexpr uint32_t L_COS = 0, L_SIN = 4, L_BYTES = 8;

// Return points of one copy of the scatter shot.
struct scatter_at {
    uint32_t random, sine, cosine, count, alloc, b0, b1, b2, b3, b4, stats, sound, spawn;
};
constexpr scatter_at SCATTER_13 = {0x060A0150u, 0x060A015Eu, 0x060A016Au, 0x060A0174u, 0x060A0180u,
                                   0x060A0190u, 0x060A0198u, 0x060A01A0u, 0x060A01A8u, 0x060A01B0u,
                                   0x060A0230u, 0x060A0238u, 0x060A02A0u};
constexpr scatter_at SCATTER_15 = {0x060A0480u, 0x060A048Eu, 0x060A049Au, 0x060A04A4u, 0x060A04B0u,
                                   0x060A04C0u, 0x060A04C8u, 0x060A04D0u, 0x060A04D8u, 0x060A04E0u,
                                   0x060A0560u, 0x060A0568u, 0x060A05D0u};

// The frame of cases 13 and 15 popped, with R4 = the actor.
inline void pop_frame(sh2_ctx *c, const sh2_saves &saves) {
    c->r[4] = c->r[13];
    c->r[15] += L_BYTES;
    pop_saves(c, saves);
}

// Case 13's landing test, its last step.
void jump_end(sh2_ctx *c) {
    const bool landed = sm_landed(c->r[13]);
    pop_frame(c, st082::SAVES_060A00F2);
    if (landed) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}

// The scatter shot of actor R13 (R12 the angle, R14 the shot): a shot from a random angle 0x140 to
// 0x17F 64.0 in front of it and 16.0 up, its sound, and the effect object at the shot. In case 13 the
// landing test follows; in case 15 the effect object's spawn is the routine's last call.
void scatter(sh2_ctx *c, const scatter_at &r, bool in_jump) {
    uint32_t a, o;
    GRANDOM(c, r.random);
    c->r[12] = (c->r[0] & 0x3Fu) | 0x140u;
    GCALL_ARGS(c, k0::F_06009764, r.sine, c->r[12]);
    wr16(c->r[15] + L_SIN, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, r.cosine, c->r[12]);
    wr16(c->r[15] + L_COS, c->r[0]);
    GNEW_TASK(c, SM_CHILD_BYTES, SM_CHILD_LO, SM_CHILD_HI, SCATTER_HANDLER, r.count, r.alloc);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        if (in_jump) return jump_end(c);
        pop_frame(c, st082::SAVES_060A0454);
        RTS(c);
        return;
    }
    SM_BLOCKS(c, 14, r.b0, r.b1, r.b2, r.b3, r.b4);
    a = c->r[13];
    o = c->r[14];
    wr8(o + obj::KIND, 1);
    wr8(o + obj::ANIMATION, 7);
    wr8(o + obj::STEP, 4);
    wr16(o + obj::COLOUR, 0x40);
    wr32(o + obj::X, sm_front(a, 0x4000u));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - ((uint32_t)rds16(a + act::SCALE_Y) << 12));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(o + obj::VX, (uint32_t)rds16(c->r[15] + L_SIN) << 5);
    wr32(o + obj::VHEIGHT, 0u - ((uint32_t)rds16(c->r[15] + L_COS) << 5));
    for (uint32_t off : {144u, 156u, 152u, 148u}) wr32(o + off, 0);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr16(o + obj::LIFE, 0x40);
    sm_marks(a, o);
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, r.stats, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, r.sound, 29);
    {
        const uint32_t s = game::SPAWN_REQUEST;
        sm_request_at(o);
        wr16(s + 42, rd16(o + obj::SCALE));
        wr8(s + 52, 16);
        wr8(s + 54, 0);
        wr16(s + 50, rd16(o + obj::COLOUR) | 0x1800u);
        wr8(s + 55, rd8(o + obj::FACING));
        wr16(s + 46, rd16(o + obj::DEPTH_BIAS));
    }
    if (in_jump) {
        GCALL_ARGS(c, game::F_06077FFC, r.spawn, game::SPAWN_REQUEST);
        return jump_end(c);
    }
    c->r[15] += L_BYTES;
    pop_saves(c, st082::SAVES_060A0454);
    c->r[4] = game::SPAWN_REQUEST;
    GJUMP(c, game::F_06077FFC);
}

// Case 13 from its position step (R13 the actor, R5 its X; the frame and the locals pushed).
void double_jump(sh2_ctx *c) {
    uint32_t a = c->r[13];
    const uint32_t vx = rd32(a + act::VX);
    wr32(a + act::X, c->r[5] + (rds8(a + act::FACING) != 0 ? 0u - vx : vx));
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((rd16(a + act::PRESSED) & 0x0010u) != 0 && rd8(a + act::AIR_JUMPS) != 0)
        GCALL_ARGS(c, game::F_0606ABD6, 0x060A0130u, c->r[13]);
    if (sm_first_tick(c->r[13], 2)) return scatter(c, SCATTER_13, true);
    jump_end(c);
}

}  // namespace

// 0609FF14: case 12, the jump carrying a child (R4 = the actor): the position step; on frame 2's first
// tick the child (kept in +12) is made; while frame 2 lasts the child is held 64.0 in front and 16.0 up
// (dropped from +12 once its state reaches 2, told state 2 when the actor lands then); the landing.
SH2_ENTRY void st082_0609FF14(sh2_ctx *c) {
    uint32_t a, o;
    push_saves(c, st082::SAVES_0609FF14);
    c->r[14] = c->r[4];
    sm_integrate(c->r[14]);
    if (sm_first_tick(c->r[14], 2)) {
        GNEW_TASK(c, SM_CHILD_BYTES, SM_CHILD_LO, SM_CHILD_HI, CARRIED_HANDLER, 0x0609FF5Au, 0x0609FF68u);
        c->r[13] = c->r[0];
        wr32(c->r[14] + CARRIED, c->r[13]);
        if (c->r[13] != 0) {
            SM_BLOCKS(c, 13, 0x0609FF7Au, 0x0609FF82u, 0x0609FF8Au, 0x0609FF92u, 0x0609FF9Au);
            a = c->r[14];
            o = c->r[13];
            wr16(o + obj::COLOUR, 0x1870);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 4);
            wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
            wr16(o + obj::COUNTER, 0x40);
            wr16(o + obj::HEADING, 0x160);
            sm_marks(a, o);
            wr32(o + obj::PARENT, a);
            GCALL_ARGS(c, game::F_0606F434, 0x0609FFF2u, c->r[14], c->r[13]);
        }
    }
    a = c->r[14];
    if (rd8(a + act::FRAME) == 2 && rd32(a + CARRIED) != 0) {
        o = rd32(a + CARRIED);
        if (rd16(o + obj::STATE) >= 2) wr32(a + CARRIED, 0);
        wr32(o + obj::X, sm_front(a, 0x4000u));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - ((uint32_t)rds16(a + act::SCALE_Y) << 12));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        if (sm_landed(a)) {
            wr16(o + obj::STATE, 2);
            c->r[4] = a;
            pop_saves(c, st082::SAVES_0609FF14);
            GJUMP(c, game::F_0606ACC0);
        }
    }
    const bool landed = sm_landed(c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, st082::SAVES_0609FF14);
    if (landed) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}

// 060A00F2: case 13, the jump with a second jump and the scatter shot (R4 = the actor): the frame, the
// locals, R13 the actor and R5 its X, then on in 060A0104.
SH2_ENTRY void st082_060A00F2(sh2_ctx *c) {
    push_saves(c, st082::SAVES_060A00F2);
    c->r[15] -= L_BYTES;
    c->r[13] = c->r[4];
    c->r[5] = rd32(c->r[13] + act::X);
    double_jump(c);
}
// 060A0104: case 13's body (R13 the actor, R5 its X; the frame and the locals pushed): the position
// step, the second jump on a new button 0x10 while jumps are left, the scatter shot on frame 2's first
// tick, the landing.
SH2_ENTRY void st082_060A0104(sh2_ctx *c) {
    double_jump(c);
}

// 060A0346: case 14 (R4 = the actor): at the end of the animation the hover; on frame 2's first tick a
// child on the floor 48.0 in front, with its sound.
SH2_ENTRY void st082_060A0346(sh2_ctx *c) {
    uint32_t a, o;
    push_saves(c, st082::SAVES_060A0346);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {  // R4 still the actor
        pop_saves(c, st082::SAVES_060A0346);
        GJUMP(c, st082::F_0609EFD8);
    }
    if (sm_first_tick(c->r[13], 2)) {
        GNEW_TASK(c, SM_CHILD_BYTES, SM_CHILD_LO, SM_CHILD_HI, GROUND_HANDLER, 0x060A036Cu, 0x060A0378u);
        c->r[14] = c->r[0];
        if (c->r[14] != 0) {
            SM_BLOCKS(c, 14, 0x060A0388u, 0x060A0390u, 0x060A0398u, 0x060A03A0u, 0x060A03A8u);
            a = c->r[13];
            o = c->r[14];
            wr16(o + obj::COLOUR, 0x1860);
            wr32(o + obj::X, sm_front(a, 0x3000u));
            wr32(o + obj::HEIGHT, 0);
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
            wr16(o + obj::COUNTER, 0x20);
            wr16(o + obj::HEADING, 0);
            sm_marks(a, o);
            wr32(o + obj::PARENT, a);
            GCALL_ARGS(c, game::F_0606F434, 0x060A0420u, c->r[13], c->r[14]);
            c->r[4] = 32;
            pop_saves(c, st082::SAVES_060A0346);
            GJUMP(c, k0::F_060082B4);
        }
    }
    pop_saves(c, st082::SAVES_060A0346);
    RTS(c);
}

// 060A0454: case 15 (R4 = the actor): at the end of the animation the hover; on frame 2's first tick
// the scatter shot.
SH2_ENTRY void st082_060A0454(sh2_ctx *c) {
    push_saves(c, st082::SAVES_060A0454);
    c->r[15] -= L_BYTES;
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        pop_frame(c, st082::SAVES_060A0454);
        GJUMP(c, st082::F_0609EFD8);
    }
    if (sm_first_tick(c->r[13], 2)) return scatter(c, SCATTER_15, false);
    pop_frame(c, st082::SAVES_060A0454);
    RTS(c);
}

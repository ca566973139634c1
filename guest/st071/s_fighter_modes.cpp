// The fighter's own motion modes: 17, the break-up after the last landing (effects, debris and a
// child left behind); 26, the volley of action 161 (effect objects on the first tick of frames 1 to
// 8); 27, the air attack of action 176 (the jump goes on, one effect object on frames 1 to 4, landing
// on the floor).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609E36E: R14 popped, return.
SH2_SAME(0x0609E36E, vs_06092A9C)

namespace {

// dir = 2 * facing - 1: a point d in front of the actor lies at X - dir * d.
uint32_t dir_of(uint32_t a) {
    // Facing 0 gives -1 (0xFFFFFFFF) and facing 1 gives +1. With d = 10, X - dir * d is X + 10 for
    // facing 0 and X - 10 for facing 1; unsigned wrap-around keeps this right, so products with
    // dir must stay 32 bits wide.
    return 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
}

// Mode 17's saves without R14, which its shared tail pops.
constexpr sh2_saves SAVES_0609E0A2{13, 12, 11, 10, SH2_PR, SH2_MACL};

// One burst roll: 1 in 16 an effect of kind 81 to 86 from the request R13.
#define BURST(c, ret)                                                                                        \
    do {                                                                                                     \
        GCALL((c), (c)->r[12], (ret));                                                                       \
        GCALL_ARGS((c), (c)->r[11], (ret) + 6u, (c)->r[0] & 15u);                                            \
        if ((c)->r[0] == 0) {                                                                                \
            GCALL((c), (c)->r[12], (ret) + 0x0Eu);                                                           \
            GBINARY((c), k0::F_0601B86C, (c)->r[0], 6u, (ret) + 0x16u);                                      \
            GCALL_ARGS((c), (c)->r[11], (ret) + 0x1Cu, (c)->r[0]);                                           \
            wr16((c)->r[13] + 24, 81u + (c)->r[0]);                                                          \
            (c)->r[4] = (c)->r[13];                                                                          \
            GCALL((c), game::F_0606F9C2, (ret) + 0x26u);                                                     \
        }                                                                                                    \
    } while (0)

}  // namespace

// 0609E0A0: motion mode 17 of the fighter R4. R14 = the fighter, R13 the effect request, then the
// spawn description, then the child; R12 the random routine and R11 the absolute value; R10 = 0; a
// local halfword holds the debris offset.
SH2_ENTRY void st071_0609E0A0(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609E0A0;
    push_saves(c, S);
    // The local lies below the saved registers, so both ways out add the 4 back before they pop
    // anything.
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        goto leave;
    }
    c->r[10] = 0;
    // The frame timer is not tested here, so the rolls below run on every tick that shows frame 0,
    // not just on its first.
    if (rd8(c->r[14] + act::FRAME) == 0) {
        {
            const uint32_t a = c->r[14], r = game::EFFECT_REQUEST;
            // Positions are 16.16 and a scale of 0x100 is 1.0, so the shift by 13 means 32 pixels:
            // 256 << 13 = 0x200000 = 32.0. Heights grow downward, so the request's first point
            // lies 32 pixels above the fighter's position and its second 32 below.
            const uint32_t up = (uint32_t)(int32_t)rds16(a + act::SCALE_Y) << 13;
            c->r[13] = r;
            wr32(r + 0, rd32(a + act::X));
            wr32(r + 4, rd32(a + act::HEIGHT) - up);
            wr32(r + 8, rd32(a + act::DEPTH));
            wr32(r + 12, rd32(a + act::X));
            wr32(r + 16, rd32(a + act::HEIGHT) + up);
            wr32(r + 20, rd32(a + act::DEPTH));
            wr16(r + 26, 4);
        }
        c->r[12] = k0::F_06012336;
        c->r[11] = k0::F_0601BBBC;
        // Two independent rolls, so one tick can bring no effect, one or two. Both use the request
        // filled above and write just its kind at +24; R11 to R13 must therefore stay as they are
        // between them.
        BURST(c, 0x0609E0F8u);
        BURST(c, 0x0609E128u);
        // The debris has its own roll: the low three bits must be 0, one value in eight.
        GCALL(c, c->r[12], 0x0609E158u);
        GCALL_ARGS(c, c->r[11], 0x0609E15Eu, c->r[0] & 7u);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x0609E168u, 30u);
            GCALL(c, c->r[12], 0x0609E16Eu);
            GCALL_ARGS(c, c->r[11], 0x0609E174u, c->r[0] & 63u);
            // The range 0 to 63 becomes -32 to 31. It is parked in the local because the next
            // random call replaces R0; -32 is stored as 0xFFE0 and comes back as -32 through the
            // signed read.
            wr16(c->r[15], c->r[0] - 32u);
            GCALL(c, c->r[12], 0x0609E17Cu);
            GBINARY(c, k0::F_0601B86C, c->r[0], 24u, 0x0609E184u);
            {
                const uint32_t a = c->r[14], d = game::SPAWN_REQUEST;
                const uint32_t dx = (uint32_t)(int32_t)rds16(c->r[15]), dy = c->r[0];
                c->r[13] = d;
                c->macl = (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * dy;
                // The offset is in whole pixels, so pixels times an 8.8 scale needs another shift
                // by 8 to reach 16.16. With dx = 16, scale 256 and facing 1, 16 * 256 << 8 =
                // 0x100000, which is 16.0 to the left.
                wr32(d + 4,
                     rd32(a + act::X) - ((dir_of(a) * dx * (uint32_t)(int32_t)rds16(a + act::SCALE_X)) << 8));
                wr32(d + 8, rd32(a + act::HEIGHT) - (c->macl << 8));
                wr32(d + 12, rd32(a + act::DEPTH));
                wr16(d + 42, rd16(a + act::SCALE));
            }
            GCALL(c, c->r[12], 0x0609E1C2u);
            {
                const uint32_t a = c->r[14], d = c->r[13];
                // One more random bit chooses between animations 9 and 4.
                wr8(d + 52, (c->r[0] & 1u) == 1 ? 9 : 4);
                wr8(d + 54, 0);
                wr16(d + 50, 0x1850);
                wr8(d + 55, rd8(a + act::FACING));
                wr16(d + 46, rd16(a + act::DEPTH_BIAS) + 1u);
            }
            GCALL_ARGS(c, game::F_060780CA, 0x0609E1F0u, c->r[13]);
        }
    }
    // The zero timer limits this to a single tick of frame 1; without that test a new child would
    // be made on each tick of the frame.
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609E20Cu, 0x0609E21Au);
        // The child comes from the same record range as the volley objects of 0609FBE4. When no
        // record is free, the mode carries on without a child, and the closing call with 24 is
        // skipped as well.
        if (c->r[0] == 0) goto leave;
        c->r[13] = c->r[0];
        // The first four routines are the ones 0609FBE4 runs on a new effect object. They come
        // before the field writes, so that the values below are laid over whatever they set up.
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606CCFC, 0x0609E226u);
        c->r[4] = c->r[13] + 76;
        GCALL(c, game::F_0606CD04, 0x0609E22Eu);
        c->r[4] = c->r[13] + 100;
        GCALL(c, game::F_0606CD3A, 0x0609E236u);
        c->r[4] = c->r[13] + 120;
        GCALL(c, game::F_0606CD5C, 0x0609E23Eu);
        c->r[4] = c->r[13] + 196;
        GCALL(c, game::F_0606CDB8, 0x0609E246u);
        {
            const uint32_t a = c->r[14], o = c->r[13];
            wr8(o + act::KIND, 1);
            wr8(o + act::ACTION, 12);
            wr8(o + act::MOTION, 44);
            wr16(o + act::COLOUR, 0x1840);
            wr32(o + act::X, rd32(a + act::X));
            wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            wr32(o + 144, c->r[10]);
            wr32(o + 140, c->r[10]);
            wr32(o + 136, c->r[10]);
            wr32(o + 152, c->r[10]);
            wr32(o + 148, c->r[10]);
            // This is a sixteenth of the scale, by signed division that rounds toward zero: 256
            // gives 16, and 384 (1.5) gives 24.
            wr32(o + 156, (uint32_t)(((int32_t)rds16(a + act::SCALE) * 16) / 256));
            wr16(o + 182, 64);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
            wr16(o + act::SCALE, rd16(a + act::SCALE));
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, 0xFE);
            wr32(o + 8, a);
        }
        GCALL_ARGS(c, game::F_0606F434, 0x0609E2C6u, c->r[14], c->r[13]);
        // This way out pops the full set, R14 included, because it does not pass through the
        // shared tail at 0609E36E. R4 is loaded after the pops, as the argument of the jump.
        c->r[15] += 4;
        pop_saves(c, S);
        c->r[4] = 24;
        GJUMP(c, k0::F_060082B4);
    }
leave:
    c->r[15] += 4;
    // R14 is left on the stack on purpose, since the routine jumped to pops it. Popping the full
    // set here would take R14 twice and return through the wrong stack word.
    pop_saves(c, SAVES_0609E0A2);
    GJUMP(c, st071::F_0609E36E);
}

namespace {

// One volley spawn at h in front and v above the fighter R14 with the parameter p (R13 = the spawn
// description).
#define VOLLEY(c, h, v, p, ret)                                                                              \
    do {                                                                                                     \
        const uint32_t a_ = (c)->r[14], d_ = (c)->r[13];                                                     \
        (c)->macl = dir_of(a_) * (uint32_t)(int32_t)rds16(a_ + act::SCALE_X) * (uint32_t)(h);                \
        wr32(d_ + 4, rd32(a_ + act::X) - (c)->macl);                                                         \
        wr32(d_ + 8, rd32(a_ + act::HEIGHT) - (uint32_t)(int32_t)rds16(a_ + act::SCALE_Y) * (uint32_t)(v));  \
        wr16(d_ + 44, (p));                                                                                  \
        GCALL_ARGS((c), st071::F_0609FBE4, (ret), d_);                                                       \
    } while (0)

// The values are the addresses listed in SH2_INNER, and st071_volley compares its argument e with
// them.
enum volley_entry : uint32_t {
    // 0609E3BC: motion mode 26 of the fighter R4, the volley of action 161.
    V_START = 0x0609E3BCu,
    // 0609E818: the volley's two spawns of frames 5 and 6 (R2 = dir, R3 = the X scale, R0 = 124, R13 =
    // the spawn description, R12 = 0x3C00).
    V_FRAMES56 = 0x0609E818u,
};

}  // namespace

// Mode 26 fills the shared spawn description on every tick but spawns only while the frame timer
// is 0: four objects on each of frames 1 to 4 and two on each of frames 5 to 8, 24 in all if every
// spawn finds a record. A failed spawn is not noticed and the rest still go out.
SH2_INNER(st071_volley, 0x0609E3BCu, 0x0609E818u)
void st071_volley(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st071::SAVES_0609E3BC;
    // The inner entry skips the pushes, yet its way out pops the full set. The saves must already
    // be on the stack, with R14, R13, R12, R0, R2 and R3 loaded as the normal path leaves them.
    if (e == V_FRAMES56) goto frames56;
    push_saves(c, S);
    c->r[14] = c->r[4];
    // Once the animation has ended nothing more is spawned, and the fighter passes to F_0606AA00
    // by a tail call.
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[12] = 0;
    c->r[13] = game::SPAWN_REQUEST;
    {
        const uint32_t a = c->r[14], d = c->r[13];
        wr32(d + 12, rd32(a + act::DEPTH));
        // These are the six words that 0609FBE4 copies to the object from VX onward. The
        // description is shared with other spawns, so they are cleared to keep old motion values
        // out of the volley.
        for (uint32_t o = 36; o >= 16; o -= 4) wr32(d + o, 0);
        wr16(d + 42, rd16(a + act::SCALE));
        wr8(d + 52, 255);
        wr16(d + 50, rd16(a + act::BASE_COLOUR) | 0x1800u);
        wr8(d + 55, rd8(a + act::FACING));
        wr16(d + 46, rd16(a + act::DEPTH_BIAS));
    }
    // This is the heading of the upper pair. The effect handler uses it unchanged for facing 0 and
    // takes it from 0x400 otherwise, so 384 becomes 640.
    c->r[11] = 384;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 1) {
        // VOLLEY distances are in 1/256 pixel, so one multiplication by the 8.8 scale already
        // gives 16.16: 10240 * 256 = 40.0. At scale 1.0 the upper pair stands 0 and 40 pixels
        // ahead and 20 up, the lower pair 20 and 64 ahead at the fighter's own height.
        VOLLEY(c, 0, 5120, c->r[11], 0x0609E43Eu);
        VOLLEY(c, 10240, 5120, c->r[11], 0x0609E466u);
        VOLLEY(c, 5120, 0, 0, 0x0609E48Eu);
        VOLLEY(c, 16384, 0, 0, 0x0609E4A6u);
        goto leave;
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 2) {
        // The upper pair repeats frame 1, while the lower pair moves on to 32 and 80 pixels.
        VOLLEY(c, 0, 5120, c->r[11], 0x0609E4E4u);
        VOLLEY(c, 10240, 5120, c->r[11], 0x0609E50Cu);
        VOLLEY(c, 8192, 0, 0, 0x0609E534u);
        VOLLEY(c, 20480, 0, 0, 0x0609E54Cu);
        goto leave;
    }
    c->r[11] = 320;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 3) {
        // The upper pair is now 16 and 56 pixels ahead and 24 up, turned to heading 320; the lower
        // pair reaches 72 and 112.
        VOLLEY(c, 4096, 6144, c->r[11], 0x0609E590u);
        VOLLEY(c, 14336, 6144, c->r[11], 0x0609E5B8u);
        VOLLEY(c, 18432, 0, 0, 0x0609E5E0u);
        VOLLEY(c, 28672, 0, 0, 0x0609E5F8u);
        goto leave;
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 4) {
        VOLLEY(c, 4096, 6144, c->r[11], 0x0609E636u);
        VOLLEY(c, 14336, 6144, c->r[11], 0x0609E65Eu);
        // The lower pair ends its advance at 96 and 144 pixels; at a scale of 1.5 the farther one
        // lies 36864 * 384 = 216.0 ahead.
        VOLLEY(c, 24576, 0, 0, 0x0609E686u);
        VOLLEY(c, 36864, 0, 0, 0x0609E69Eu);
        goto leave;
    }
    c->r[12] = 0x3C00;
    {
        const uint32_t f = rd8(c->r[14] + act::FRAME);
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && (f == 5 || f == 6)) {
            // The registers are loaded exactly as the inner entry expects them, so both ways into
            // the shared step compute the same positions.
            c->r[2] = dir_of(c->r[14]);
            c->r[3] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_X);
            c->r[0] = act::X;
            c->r[4] = c->r[13];
            goto frames56;
        }
    }
    goto frames78;
frames56:
    c->r[3] *= c->r[2];
    c->macl = c->r[3] * 5120u;
    // R0 holds the offset of X. The first object goes 20 pixels ahead and, with 0x2C00 = 11264, 44
    // pixels up.
    wr32(c->r[13] + 4, rd32(c->r[14] + c->r[0]) - c->macl);
    wr32(c->r[13] + 8,
         rd32(c->r[14] + act::HEIGHT) - (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x2C00u);
    wr16(c->r[13] + 44, 256);
    GCALL_ARGS(c, st071::F_0609FBE4, 0x0609E83Eu, c->r[13]);
    // Only X changes for the second object, to 0x3C00 / 256 = 60 pixels ahead. Its height and
    // heading are still those of the first, because 0609FBE4 reads the description without writing
    // to it.
    c->macl = dir_of(c->r[14]) * (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_X) * c->r[12];
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - c->macl);
    GCALL_ARGS(c, st071::F_0609FBE4, 0x0609E85Au, c->r[13]);
frames78 : {
    // Frames 5 and 6 also fall through to here after their spawns; the frame test then sends them
    // to the way out.
    const uint32_t f = rd8(c->r[14] + act::FRAME);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || (f != 7 && f != 8)) goto leave;
}
    VOLLEY(c, 5120, 15360, 192, 0x0609E8A6u);
    {
        const uint32_t a = c->r[14], d = c->r[13];
        // The last object reuses the height of 60 pixels and the heading 192 left by the spawn
        // before it, and moves from 20 to 60 pixels ahead.
        c->macl = dir_of(a) * (uint32_t)(int32_t)rds16(a + act::SCALE_X) * 15360u;
        wr32(d + 4, rd32(a + act::X) - c->macl);
        c->r[4] = d;
    }
    // The final spawn is a tail call, so the registers are restored first and 0609FBE4 returns
    // straight to this mode's caller.
    pop_saves(c, S);
    GJUMP(c, st071::F_0609FBE4);
leave:
    pop_saves(c, S);
    RTS(c);
}

// 0609E94A: motion mode 27 of the fighter R4, the air attack: the jump carried on, one spawn 32 pixels
// in front and above on the first tick of frames 1 to 4, landing once the height reaches the floor.
SH2_ENTRY void st071_0609E94A(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609E94A;
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], d = game::SPAWN_REQUEST;
        const uint32_t vx = rd32(a + act::VX);
        // The X speed counts as forward speed: it is added for facing 0 and subtracted for facing
        // 1.
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
        // The acceleration goes in before the height moves: with speed -8.0 and acceleration 0.5,
        // this tick already moves by -7.5. The spawn below uses the position after the move.
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        wr32(d + 12, rd32(a + act::DEPTH));
        for (uint32_t o = 36; o >= 16; o -= 4) wr32(d + o, 0);
        wr16(d + 42, rd16(a + act::SCALE));
        wr8(d + 52, 255);
        // The base here is the current COLOUR, where mode 26 takes BASE_COLOUR.
        wr16(d + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(d + 55, rd8(a + act::FACING));
        wr16(d + 46, rd16(a + act::DEPTH_BIAS));
        const uint32_t f = rd8(a + act::FRAME);
        if (f >= 1 && f <= 4 && rd16(a + act::FRAME_TIMER) == 0) {
            c->macl = dir_of(a) * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
            // The distance follows the scale: 256 << 13 is 32.0, and 384 << 13 is 48.0.
            wr32(d + 4, rd32(a + act::X) - (c->macl << 13));
            wr32(d + 8, rd32(a + act::HEIGHT) - ((uint32_t)(int32_t)rds16(a + act::SCALE_Y) << 13));
            wr16(d + 44, 320);
            GCALL_ARGS(c, st071::F_0609FBE4, 0x0609E9F8u, d);
        }
    }
    c->r[4] = c->r[14];
    // The comparison is signed, and heights grow downward, so it holds at the floor or below it.
    // It comes after the spawn, so the landing tick can still send out an object. The end of the
    // animation is not tested in this mode.
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        pop_saves(c, S);
        GJUMP(c, game::F_0606ACC0);
    }
    pop_saves(c, S);
    RTS(c);
}

#undef BURST
#undef VOLLEY

// Kind C's two shot moves: the fan of five directions on the even ticks of step 2 below 20, each shot
// with sound 22 and a flash, standing at the animation's end (0609EA90); the straight shot on step 4's
// first tick, action 18 at the animation's end (0609EF64 with its part 0609EFBA).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Both routines run once per tick on an actor and follow one pattern: test step and timer, take a
// block, prepare its parts, copy fields from the actor, then pass both to F_0606F434. A failed
// allocation skips the shot but never the animation-end test that follows. The fan keeps its place
// between ticks in the actor's MODE_TIMER and also fills the spawn request D, a fixed record that
// other spawners overwrite. Values pass through the emulated registers, so R0 must be used before
// the next call replaces it.
constexpr uint32_t D = game::SPAWN_REQUEST;
constexpr uint32_t STRAIGHT_SHOT = 0x0607BC38u;  // GAME.BIN's handler of the straight shot, installed only

int32_t s16_of(uint32_t a, uint32_t off) {
    return (int32_t)(int16_t)rd16(a + off);
}
// Turns FACING 0 into -1 and 1 into +1. The callers subtract the product, so facing 0 places a
// shot towards larger X and facing 1 towards smaller X.
int32_t dir_of(uint32_t a) {
    return 2 * (int32_t)(int8_t)rd8(a + act::FACING) - 1;
}

// A 320-byte block in slots 0xB0..0x20F with the handler; R0 = the block or 0.
#define ALLOC_SHOT(c, handler, ret_count, ret_alloc)                                                         \
    do {                                                                                                     \
        GCALL_ARGS(c, k0::F_060094F4, ret_count, 320u);                                                      \
        GCALL_ARGS(c, k0::F_06009478, ret_alloc, 0xB0u, 0x210u, (c)->r[0], handler);                         \
    } while (0)

}  // namespace

// 0609EA90: R4 = the actor (R14); R12 = the sine, R11 = the cosine of the launch angle, R13 = the shot.
SH2_ENTRY void st222_0609EA90(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_0609EA90;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const int32_t t = s16_of(c->r[14], act::FRAME_TIMER);
    if (t < 20 && rd8(c->r[14] + act::FRAME) == 2) {
        GREMAINDER(c, (uint32_t)t, 2u, 0x0609EAB0u);
        if (c->r[0] == 0) {
            // MODE_TIMER 0 to 4 gives 416, 352, 288, 224 and 160. A nonzero FACING mirrors these
            // to 608, 672, 736, 800 and 864.
            uint32_t angle = 416u - ((uint32_t)s16_of(c->r[14], act::MODE_TIMER) << 6);
            if (rd8(c->r[14] + act::FACING) != 0) angle = 1024u - angle;
            GCALL_ARGS(c, k0::F_06009764, 0x0609EAD6u, angle);
            // Only the low halfword counts and it is signed; without the extension a negative
            // result would turn into a large positive factor in the products below.
            c->r[12] = (uint32_t)(int32_t)(int16_t)c->r[0];
            GCALL_ARGS(c, k0::F_06009772, 0x0609EAE0u, angle);
            c->r[11] = (uint32_t)(int32_t)(int16_t)c->r[0];
            ALLOC_SHOT(c, game::F_0607B5EA, 0x0609EAF0u, 0x0609EB00u);
            // With no block the shot, its sound and its flash are all left out, yet the direction
            // still advances below.
            if (c->r[0] != 0) {
                c->r[13] = c->r[0];
                // The parts at +0, +76, +100, +120 and +196 are prepared before any field is
                // stored, since the fields written below lie inside them.
                GCALL_ARGS(c, game::F_0606CCFC, 0x0609EB0Cu, c->r[13]);
                GCALL_ARGS(c, game::F_0606CD04, 0x0609EB16u, c->r[13] + 76);
                GCALL_ARGS(c, game::F_0606CD3A, 0x0609EB20u, c->r[13] + 100);
                GCALL_ARGS(c, game::F_0606CD5C, 0x0609EB2Au, c->r[13] + 120);
                GCALL_ARGS(c, game::F_0606CDB8, 0x0609EB34u, c->r[13] + 196);
                wr8(c->r[13] + act::KIND, 1);
                wr8(c->r[13] + act::ACTION, 11);
                wr8(c->r[13] + act::MOTION, 4);
                wr16(c->r[13] + act::COLOUR, 0x1840);
                // The quotient stays in R0 for the X store. With R12 = 16384 and SCALE_X = 256 it
                // is 16384, and times 64 that adds 16.0 in 16.16 fixed point.
                GDIVIDE(c, (uint32_t)((int32_t)c->r[12] * s16_of(c->r[14], act::SCALE_X)), 256u, 0x0609EB6Au);
                {
                    const uint32_t a = c->r[14];
                    // At SCALE_X 256 the fixed part is 256 * 10240, or 40.0 ahead of the actor;
                    // the quotient then moves the start along the launch direction.
                    wr32(c->r[13] + act::X, rd32(a + act::X) -
                                                (uint32_t)(dir_of(a) * s16_of(a, act::SCALE_X) * 10240) +
                                                c->r[0] * 64);
                }
                GDIVIDE(c, (uint32_t)((int32_t)c->r[11] * s16_of(c->r[14], act::SCALE_Y)), 256u, 0x0609EB9Au);
                {
                    const uint32_t a = c->r[14];
                    // Height grows downwards, so both terms are subtracted to go up. At SCALE_Y
                    // 256 the fixed part is 68.0.
                    wr32(c->r[13] + act::HEIGHT,
                         rd32(a + act::HEIGHT) - (uint32_t)(s16_of(a, act::SCALE_Y) * 0x4400) - c->r[0] * 64);
                    wr32(c->r[13] + act::DEPTH, rd32(a + act::DEPTH));
                }
                // VX is stored without a sign because the side travels separately in FACING,
                // copied below. R12 = 16384 or -16384 both give 0x80000, which is 8.0.
                GABS(c, c->r[12] * 32, 0x0609EBC4u);
                {
                    const uint32_t a = c->r[14], o = c->r[13];
                    wr32(o + act::VX, c->r[0]);
                    wr16(o + 182, 16);
                    wr16(o + act::SCALE, (uint16_t)(s16_of(a, act::SCALE) / 2));
                    // Negated for the same reason as the start height: a positive R11 must send
                    // the shot upwards.
                    wr32(o + act::VHEIGHT, 0u - c->r[11] * 32);
                    for (uint32_t off : {144u, 148u, 152u, 156u}) wr32(o + off, 0);
                    wr8(o + act::FACING, rd8(a + act::FACING));
                    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
                    wr8(o + act::BIT, rd8(a + act::BIT));
                    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                    // Longword +8 links the shot back to the actor that fired it.
                    wr32(o + 8, a);
                }
                GCALL_ARGS(c, game::F_0606F434, 0x0609EC2Au, c->r[14], c->r[13]);
                GCALL_ARGS(c, k0::F_060082B4, 0x0609EC32u, 22u);
                {
                    const uint32_t a = c->r[14], o = c->r[13];
                    // The flash takes its place from the finished shot, not from the actor, so
                    // this must follow the position stores above.
                    wr32(D + 4, rd32(o + act::X));
                    wr32(D + 8, rd32(o + act::HEIGHT));
                    wr32(D + 12, rd32(o + act::DEPTH));
                    // The request keeps whatever the last spawner left in it, so these longwords
                    // are zeroed each time.
                    for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(D + off, 0);
                    wr16(D + 42, (uint16_t)(s16_of(a, act::SCALE) / 2));
                    wr8(D + 52, 16);
                    wr8(D + 54, 0);
                    wr16(D + 50, rd16(o + act::COLOUR) | 0x1800);
                    wr8(D + 55, rd8(o + act::FACING));
                    wr16(D + 46, rd16(o + act::DEPTH_BIAS));
                }
                GCALL_ARGS(c, game::F_06077FFC, 0x0609EC8Eu, D);
            }
            // Steps the direction and wraps it: 3 becomes 4, and 4 becomes 0. It sits outside the
            // allocation test, so a missed shot leaves a gap in the fan and does not shift the
            // later directions.
            GREMAINDER(c, (uint32_t)(s16_of(c->r[14], act::MODE_TIMER) + 1), 5u, 0x0609ECA0u);
            wr16(c->r[14] + act::MODE_TIMER, c->r[0]);
        }
    }
    // R4 is loaded before the frame is popped, because R14 gets the caller's value back there. The
    // jump leaves the routine, so the second pop below belongs to the other path only.
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609EF64: R4 = the actor (R13). 0609EFBA: R14 = the new shot, R4 = 196, the last block clear on.
SH2_INNER(st222_kind_c_straight_shot, 0x0609EF64u, 0x0609EFBAu)
void st222_kind_c_straight_shot(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st222::SAVES_0609EF64;
    // Entry at 0609EFBA finds the frame already pushed and R4, R13 and R14 set, so it must skip
    // the push. S is bound before the jump and a and o after the label, so no initialisation is
    // jumped over.
    if (e == 0x0609EFBAu) goto last_clear;
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rd16(c->r[13] + act::FRAME_TIMER) == 0 && rd8(c->r[13] + act::FRAME) == 4) {
        ALLOC_SHOT(c, STRAIGHT_SHOT, 0x0609EF82u, 0x0609EF92u);
        if (c->r[0] != 0) {
            c->r[14] = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609EF9Au, c->r[14]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609EFA4u, c->r[14] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609EFAEu, c->r[14] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609EFB8u, c->r[14] + 120);
            // The address is built in two steps, offset here and base after the label, because the
            // second entry arrives with only 196 in R4.
            c->r[4] = 196;
        last_clear:
            c->r[4] += c->r[14];
            GCALL(c, game::F_0606CDB8, 0x0609EFC2u);
            const uint32_t a = c->r[13], o = c->r[14];
            wr8(o + act::KIND, 0);
            wr8(o + act::ACTION, 66);
            wr8(o + act::MOTION, 0);
            wr16(o + act::COLOUR, 0x1850);
            // Uses SCALE, not SCALE_X: at 256 the shot starts 56.0 ahead of the actor, at the
            // actor's own height.
            wr32(o + act::X, rd32(a + act::X) - (uint32_t)(dir_of(a) * s16_of(a, act::SCALE) * 0x3800));
            wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            // 8.0 in 16.16 fixed point; with VHEIGHT zeroed below, the shot starts level.
            wr32(o + act::VX, 0x80000u);
            wr8(o + act::FRAME_LEN, 3);
            wr16(o + 182, 64);
            // Twice the actor's scale, where the fan's shots take half; the store keeps the low 16
            // bits.
            wr16(o + act::SCALE, rd16(a + act::SCALE) * 2);
            wr32(o + act::VHEIGHT, 0);
            for (uint32_t off : {144u, 148u, 152u, 156u}) wr32(o + off, 0);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            GCALL_ARGS(c, game::F_0606F434, 0x0609F04Cu, c->r[13], c->r[14]);
        }
    }
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA36);
    }
    pop_saves(c, S);
    RTS(c);
}

#undef ALLOC_SHOT

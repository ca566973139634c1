// Kind B's volley (motion case 108): in animation frame 1 three glows every second tick at three points
// of the body; in frame 2 a downward shot at a random angle every sixth tick from the front point and,
// on its first tick, a fan of three homing shots forwards from the second point and one backwards from
// the third, each shot with sound 29 and a flash; at the animation's end the standing action. Frame:
// R14 ... R8, PR, MACL, then four halfword locals at 0, 4, 8 and 12 (the angle's sine and cosine, the
// fan's angle and counter); R13 = the actor, R14 = the spawn request, R12 = the shot, R11 = 0, R8 = 528,
// R9 = 16, R10 = 256. The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Room for four longword slots, each used only in its first halfword. The prologue takes it below
// the saved registers, so an exit has to give it back before they can be popped.
constexpr uint32_t LOCALS = 16;

// FACING 0 gives -1 and 1 gives +1.
int32_t sign_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
int32_t s16_at(uint32_t a, uint32_t o) {
    return (int32_t)rds16(a + o);
}
// Coordinates are 16.16 fixed point and k is an offset in 1/256 units at a SCALE_X of 256: facing
// 0, k = 0x3200 lies 50.0 towards higher X, and facing 1 mirrors it. A negative k lies behind the
// actor.
uint32_t point_x(uint32_t a, int32_t k) {
    return rd32(a + act::X) - (uint32_t)(sign_of(a) * s16_at(a, act::SCALE_X) * k);
}
// A positive k lowers the HEIGHT value whatever the facing: at a SCALE_Y of 256, 0x3A00 subtracts
// 58.0.
uint32_t point_h(uint32_t a, int32_t k) {
    return rd32(a + act::HEIGHT) - (uint32_t)(s16_at(a, act::SCALE_Y) * k);
}
// The flash at shot o through the spawn request q.
void flash_fields(uint32_t q, uint32_t o) {
    wr32(q + 12, rd32(o + obj::DEPTH));
    for (uint32_t f = 16; f <= 36; f += 4) wr32(q + f, 0);
    wr16(q + 42, rd16(o + obj::SCALE));
    wr8(q + 52, 16);
    wr8(q + 54, 0);
    // Colour 64 of the random shot becomes 0x1840 and colour 96 of the fan shots 0x1860, the same
    // two values the glows use.
    wr16(q + 50, rd16(o + obj::COLOUR) | 0x1800u);
    wr8(q + 55, rd8(o + obj::FACING));
    wr16(q + 46, rd16(o + obj::DEPTH_BIAS));
}
// Undoes the prologue but does not return; the caller follows it with RTS or a tail jump. It
// restores R13, so an actor pointer still needed must be copied to R4 beforehand.
void leave(sh2_ctx *c, const sh2_saves &S) {
    c->r[15] += LOCALS;
    pop_saves(c, S);
}

}  // namespace

// A normal call builds the frame; the seven inner addresses resume with the frame and registers
// already in place and so skip the prologue. Values a label reads from R2 or R3 are set just ahead
// of it, because a resumed entry brings them in those registers.
SH2_INNER(st242_kind_b_volley, st242::F_0609D9DC, 0x0609DAD0u, 0x0609DAF0u, 0x0609DD10u, 0x0609DEA8u,
          0x0609DF96u, 0x0609DFD6u, 0x0609E0E8u)
void st242_kind_b_volley(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609D7E8;
    // This choice lives in no guest register or local, so the entries that resume inside the
    // second fan must set it themselves.
    bool second = false;  // fan 2: sine at local 0, cosine at 12, from the third point
    switch (entry) {
    case 0x0609DAD0u: goto glow_2;
    case 0x0609DAF0u: goto glow_3;
    case 0x0609DD10u: goto fan_head;
    case 0x0609DEA8u: goto fan_flash;
    case 0x0609DF96u: second = true; goto fan_alloc;
    case 0x0609DFD6u: second = true; goto fan_action;
    case 0x0609E0E8u: second = true; goto fan_scale;
    default: break;
    }
    push_saves(c, S);
    r[15] -= LOCALS;
    r[13] = r[4], r[14] = game::SPAWN_REQUEST, r[11] = 0;
    if (rd8(r[13] + act::ANIM_END) == 1) {
        r[4] = r[13];
        leave(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(r[13] + act::FRAME) != 1) goto frame_2;
    // The remainder is 0 at timer 0, 2, 4 and so on.
    GREMAINDER(c, (uint32_t)s16_at(r[13], act::FRAME_TIMER), 2u, 0x0609DA16u);
    if (r[0] != 0) goto frame_2;
    {
        const uint32_t a = r[13], q = r[14];
        wr32(q + 12, rd32(a + act::DEPTH));
        // The glow takes half the actor's scale, rounded toward zero.
        wr16(q + 42, (uint16_t)(s16_at(a, act::SCALE) / 2));
        wr8(q + 52, 11);
        wr8(q + 54, 0);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(q + 50, 0x1840);
        wr32(q + 4, point_x(a, 0x800));
        wr32(q + 8, point_h(a, 0x3A00));
    }
    r[12] = game::F_060780CA;
    GCALL_ARGS(c, r[12], 0x0609DAA6u, r[14]);
    // From here only X, height and colour are rewritten; the second and third glows rely on the
    // other request fields staying as the first one left them.
    wr32(r[14] + 4, point_x(r[13], 0x3200));
    r[0] = act::SCALE_Y, r[2] = rd16(r[13] + act::SCALE_Y);
glow_2:
    wr16(r[14] + 50, 0x1860);
    wr32(r[14] + 8, rd32(r[13] + act::HEIGHT) - (uint32_t)((int32_t)(int16_t)r[2] * 0x1C00));
    GCALL_ARGS(c, r[12], 0x0609DAE4u, r[14]);
    r[2] = 2u * rd8(r[13] + act::FACING), r[3] = rd16(r[13] + act::SCALE_X), r[0] = act::SCALE_X;
glow_3:
    wr16(r[14] + 50, 0x1860);
    // The same sum as point_x with k = -0x2800, written out because facing and scale arrive in R2
    // and R3. With facing 0 and a SCALE_X of 256 it gives X - 40.0, behind the actor.
    wr32(r[14] + 4, rd32(r[13] + act::X) + (uint32_t)(((int32_t)r[2] - 1) * (int32_t)(int16_t)r[3] * 0x2800));
    wr32(r[14] + 8, point_h(r[13], 0x1800));
    GCALL_ARGS(c, r[12], 0x0609DB2Cu, r[14]);
frame_2:
    if (rd8(r[13] + act::FRAME) != 2) {
        leave(c, S);
        RTS(c);
        return;
    }
    // R8 is read again when a fan shot is allocated, so it must be set even on ticks without a
    // random shot.
    r[8] = 528, r[9] = 16;
    GREMAINDER(c, (uint32_t)s16_at(r[13], act::FRAME_TIMER), 6u, 0x0609DB4Au);
    if (r[0] == 0) {
        GRANDOM(c, 0x0609DB52u);
        // The low six bits give 0 to 63, hence an angle from 272 to 335.
        const uint32_t angle = (r[0] & 63u) + 272u;
        GCALL_ARGS(c, k0::F_06009764, 0x0609DB5Eu, angle);
        wr16(r[15] + 0, r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x0609DB68u, angle);
        wr16(r[15] + 4, r[0]);
        GNEW_TASK(c, 0x140u, 0xB0u, r[8], game::F_0607B5EA, 0x0609DB76u, 0x0609DB86u);
        r[12] = r[0];
        // Without a task the shot, its sound and its flash are dropped, but the fans below still
        // get their turn.
        if (r[12] != 0) {
            // The five preparation calls come before the field writes, so nothing they store can
            // replace those values.
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609DB92u, r[12]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609DB9Cu, r[12] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609DBA6u, r[12] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609DBB0u, r[12] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609DBBAu, r[12] + 196);
            const uint32_t o = r[12], a = r[13];
            wr8(o + obj::KIND, 1);
            wr8(o + act::ACTION, 7);
            wr8(o + act::MOTION, 4);
            wr16(o + obj::COLOUR, 64);
            wr32(o + obj::X, point_x(a, 0x800));
            wr32(o + obj::HEIGHT, point_h(a, 0x3A00));
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr32(o + act::VX, (uint32_t)(s16_at(r[15], 0) * 32));
            wr32(o + act::VHEIGHT, (uint32_t)(-(s16_at(r[15], 4) * 32)));
            // These three words stay 0 here, while the fan shots put their steering value in them.
            wr32(o + act::VDEPTH, 0), wr32(o + 156, 0), wr32(o + 152, 0), wr32(o + 148, 0);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
            wr16(o + obj::LIFE, 64);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + 8, a);
            GCALL_ARGS(c, game::F_0606F434, 0x0609DC2Au, r[13], r[12]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609DC32u, 29u);
            wr32(r[14] + 4, rd32(r[12] + obj::X));
            wr32(r[14] + 8, rd32(r[12] + obj::HEIGHT));
            flash_fields(r[14], r[12]);
            GCALL_ARGS(c, game::F_06077FFC, 0x0609DC6Eu, r[14]);
        }
    }
    r[10] = 256;
fan_start:
    // Tested afresh for each fan, so both start only at timer 0 of frame 2.
    if (rd16(r[13] + act::FRAME_TIMER) != 0) {
        leave(c, S);
        RTS(c);
        return;
    }
    // Local 8 is the counter and local 4 the angle. Local 4 held the random shot's cosine, which
    // is used up by now.
    wr16(r[15] + 8, 0);
    // With steps of 64 the first fan takes 160, 224 and 288, the second 672, 736 and 800.
    wr16(r[15] + 4, second ? 672 : 160);
fan_test:
    if (s16_at(r[15], 8) >= 3) {
        if (!second) {
            second = true;
            goto fan_start;
        }
        leave(c, S);
        RTS(c);
        return;
    }
    r[3] = rd16(r[15] + 4);
    // Only R3 is mirrored, for example 160 to 864; the local keeps the plain angle, so stepping by
    // 64 works for both facings.
    if (rd8(r[13] + act::FACING) != 0) r[3] = 1024u - r[3];
fan_head : {
    const uint32_t angle = r[3];
    GCALL_ARGS(c, k0::F_06009764, second ? 0x0609DF7Eu : 0x0609DD1Au, angle);
    // The two fans keep sine and cosine in swapped locals; the reads after allocation must use the
    // same choice.
    wr16(r[15] + (second ? 0 : 12), r[0]);
    GCALL_ARGS(c, k0::F_06009772, second ? 0x0609DF88u : 0x0609DD24u, angle);
    wr16(r[15] + (second ? 12 : 0), r[0]);
}
    // The allocation is spelled out in two calls, with the arguments GNEW_TASK gets above, because
    // an entry label falls between them.
    GCALL_ARGS(c, k0::F_060094F4, second ? 0x0609DF92u : 0x0609DD2Eu, 0x140u);
    r[6] = r[0], r[4] = 0xB0, r[7] = game::F_0607B5EA;
fan_alloc:
    r[5] = r[8];
    GCALL(c, k0::F_06009478, second ? 0x0609DF9Au : 0x0609DD36u);
    r[12] = r[0];
    // A failed allocation still advances counter and angle, so the remaining shots keep their
    // directions.
    if (r[12] == 0) goto fan_step;
    GCALL_ARGS(c, game::F_0606CCFC, second ? 0x0609DFA4u : 0x0609DD40u, r[12]);
    GCALL_ARGS(c, game::F_0606CD04, second ? 0x0609DFAEu : 0x0609DD4Au, r[12] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, second ? 0x0609DFB8u : 0x0609DD54u, r[12] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, second ? 0x0609DFC2u : 0x0609DD5Eu, r[12] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, second ? 0x0609DFCCu : 0x0609DD68u, r[12] + 196);
    wr8(r[12] + obj::KIND, 1);
    r[0] = act::ACTION, r[2] = 1, r[3] = 7;
fan_action:
    wr8(r[12] + act::ACTION, r[3]);
    wr8(r[12] + act::MOTION, 5);
    wr16(r[12] + obj::COLOUR, 96);
    {
        const int32_t sine = s16_at(r[15], second ? 0 : 12), cosine = s16_at(r[15], second ? 12 : 0);
        // The shot starts off the body point along its own direction. At a SCALE_X of 256 the
        // offset is sine * 64, four times the VX set below. R0 must be used before the next
        // division replaces it.
        GDIVIDE(c, (uint32_t)(sine * s16_at(r[13], act::SCALE_X)), r[10], second ? 0x0609DFF8u : 0x0609DD94u);
        wr32(r[12] + obj::X, point_x(r[13], second ? -0x2800 : 0x3200) + (r[0] << 6));
        GDIVIDE(c, (uint32_t)(s16_at(r[13], act::SCALE_Y) * cosine), r[10],
                second ? 0x0609E01Cu : 0x0609DDB8u);
        wr32(r[12] + obj::HEIGHT, point_h(r[13], second ? 0x1800 : 0x1C00) - (r[0] << 6));
        const uint32_t o = r[12], a = r[13];
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        // Half the random shot's factor of 32, paired with twice its LIFE.
        wr32(o + act::VX, (uint32_t)(sine * 16));
        wr32(o + act::VHEIGHT, (uint32_t)(-(cosine * 16)));
        wr32(o + act::VDEPTH, 0);
        // The actor's byte at STATS + 2 strengthens the steering: 0 gives 0x4000 and 10 gives
        // 0x5400.
        const uint32_t steer = 0x4000u + rd8(a + act::STATS + 2) * 0x200u;
        wr32(o + 156, steer), wr32(o + 152, steer), wr32(o + 148, steer);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    }
    r[0] = obj::DEPTH_BIAS;
fan_scale : {
    const uint32_t o = r[12], a = r[13];
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr16(o + obj::LIFE, 128);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
}
    GCALL_ARGS(c, game::F_0606F434, second ? 0x0609E100u : 0x0609DE7Cu, r[13], r[12]);
    GCALL_ARGS(c, k0::F_060082B4, second ? 0x0609E108u : 0x0609DE84u, 29u);
    wr32(r[14] + 4, rd32(r[12] + obj::X));
    // The height crosses the label in R2 and is stored just after it.
    r[0] = obj::DEPTH, r[2] = rd32(r[12] + obj::HEIGHT);
fan_flash:
    wr32(r[14] + 8, r[2]);
    flash_fields(r[14], r[12]);
    GCALL_ARGS(c, game::F_06077FFC, second ? 0x0609E140u : 0x0609DEDCu, r[14]);
fan_step:
    wr16(r[15] + 8, rd16(r[15] + 8) + 1u);
    wr16(r[15] + 4, rd16(r[15] + 4) + 64u);
    goto fan_test;
}

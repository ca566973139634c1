// Kind B's last scripted action: the actor rises in frame 1, glitters through frame 24 and throws sparks
// every fourth tick from frame 3; frame 25 ramps the colour offset up by 200 with expanding flashes and
// debris, frame 26 sounds once, frame 27 ramps it back while pieces fall from above; each tick the actor
// offers a camera point inside the screen's edges; at the animation's end its task goes to state 2.
// Frame: R14 ... R8, PR, MACL; R14 = the actor, R9 = the random routine, R10 = the absolute value,
// R11 = 0, R12 = 1, R8 and R13 the routine and request of the step. The return points of the calls are
// chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t MARK = 0x0601DD80u;  // kernel u32: bit 0 from frame 25's 40th tick to frame 27's 120th
constexpr uint32_t POINTS = 32;         // the camera's point lists hold 32 each
constexpr uint32_t EXPAND = 0x1890u;    // the display word of the flashes, debris and pieces

// Facing 0 gives -1 and facing 1 gives +1. The sparks subtract the product from X, so with facing
// 0 a positive sideways offset moves toward larger X, and with facing 1 toward smaller X.
int32_t sign_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
// Sign-extends the halfword to 32 bits, so the scale products and the remainder calls below work
// on signed values.
int32_t s16_at(uint32_t a, uint32_t o) {
    return (int32_t)rds16(a + o);
}

}  // namespace

// Besides the normal start, the routine can be entered at five inner points. These skip push_saves
// and the register setup, so the caller must already have the frame on the stack and R8 to R14
// loaded as the code at that label expects.
SH2_INNER(st242_kind_b_final, st242::F_0609D1A2, 0x0609D24Cu, 0x0609D2FAu, 0x0609D5C0u, 0x0609D6D2u,
          0x0609D718u)
void st242_kind_b_final(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609D7E8;
    // Both are declared ahead of the switch because its gotos jump forward into the body. An entry
    // at the glitter label therefore arrives with roll 0: it finishes the first pass and then
    // makes the whole second one.
    uint8_t frame = 0;
    int roll = 0;
    switch (entry) {
    case 0x0609D24Cu: goto glitter;
    case 0x0609D2FAu: goto sparks;
    case 0x0609D5C0u: goto debris_end;
    case 0x0609D6D2u: goto piece_end;
    case 0x0609D718u: goto tail;
    default: break;
    }
    push_saves(c, S);
    r[14] = r[4], r[9] = k0::F_06012336, r[10] = k0::F_0601BBBC, r[11] = 0, r[12] = 1;
    // The end is tested before any effect, so on this tick nothing is spawned, no camera point is
    // offered and the tick count at the bottom does not advance.
    if (rd8(r[14] + act::ANIM_END) == 1) {
        wr16(r[14] + 2, 2);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609D1CAu, r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609D1D2u, r[14]);
        wr8(r[14] + act::ACTION, 0);
        wr8(r[14] + act::MOTION, 1);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    if (rd8(r[14] + act::FRAME) == 1) {
        wr8(r[14] + 116, 0);
        // Smaller heights are higher up: taking off 0x00010000 lifts the actor by 1.0 on each tick
        // of frame 1.
        wr32(r[14] + act::HEIGHT, rd32(r[14] + act::HEIGHT) - 0x00010000u);
    }
    frame = rd8(r[14] + act::FRAME);
    // Outside frames 1 to 24 the glitter is skipped, but the jump still lands where R8 and R13 are
    // reloaded, because the later steps call through them.
    if (frame < 1 || frame > 24) goto sparks_test;
    r[8] = game::F_0606F9C2, r[13] = game::EFFECT_REQUEST;
    // Two independent rolls a tick. Each goes on only when the low four bits of its random number
    // are all 0, so a tick makes zero, one or two glitters.
    for (roll = 0; roll < 2; ++roll) {
        GCALL(c, r[9], roll ? 0x0609D284u : 0x0609D218u);
        GCALL_ARGS(c, r[10], roll ? 0x0609D28Eu : 0x0609D222u, r[0] & 0xFu);
        if (r[0] != 0) continue;
        wr32(r[13] + 0, rd32(r[14] + act::X));
        // R2 holds half the lift, and the glitter step doubles it. With a scale of 256, R2 is
        // 0x00300000 and the first point lies 96.0 above the actor, while the second point is the
        // actor's own position.
        r[0] = act::SCALE_Y, r[2] = (uint32_t)(s16_at(r[14], act::SCALE_Y) * 0x3000);
    glitter : {
        const uint32_t a = r[14], q = r[13];
        wr32(q + 4, rd32(a + act::HEIGHT) - (r[2] << 1));
        wr32(q + 8, rd32(a + act::DEPTH));
        wr32(q + 12, rd32(a + act::X));
        wr32(q + 16, rd32(a + act::HEIGHT));
        wr32(q + 20, rd32(a + act::DEPTH));
        wr16(q + 26, 8);
    }
        GCALL(c, r[9], roll ? 0x0609D2A4u : 0x0609D250u);
        GBINARY(c, k0::F_0601B86C, r[0], 6u, roll ? 0x0609D2AEu : 0x0609D25Au);
        GCALL_ARGS(c, r[10], roll ? 0x0609D2B8u : 0x0609D264u, r[0]);
        // The absolute value is taken first, so a negative result cannot bring the number below
        // 81.
        wr16(r[13] + 24, r[0] + 81u);
        GCALL_ARGS(c, r[8], roll ? 0x0609D2C4u : 0x0609D270u, r[13]);
        GCALL_ARGS(c, r[8], roll ? 0x0609D2CCu : 0x0609D278u, r[13]);
    }
sparks_test:
    // From here R8 is the sound routine and R13 the spawn request. The steps of frames 25 to 27
    // rely on both staying loaded.
    r[0] = act::FRAME, r[8] = k0::F_060082B4, r[13] = game::SPAWN_REQUEST;
sparks:
    // Read again because an entry at this label has not passed the earlier read and would still
    // hold 0.
    frame = rd8(r[14] + act::FRAME);
    if (frame >= 3 && frame <= 24) {
        GREMAINDER(c, rd32(r[14] + act::MOTION_WORD), 4u, 0x0609D30Eu);
        if (r[0] == 0) {
            GCALL_ARGS(c, r[8], 0x0609D318u, 23u);
            GCALL(c, r[9], 0x0609D31Eu);
            GCALL_ARGS(c, r[10], 0x0609D326u, r[0] & 0x3Fu);
            // The masked random number is 0 to 63, so the sideways offset runs from -32 to 31.
            const int32_t dx = (int16_t)(r[0] - 32u);
            GCALL(c, r[9], 0x0609D330u);
            GBINARY(c, k0::F_0601B86C, r[0], 96u, 0x0609D33Au);
            GCALL_ARGS(c, r[10], 0x0609D342u, r[0]);
            const int32_t dy = (int32_t)r[0];
            const uint32_t a = r[14], q = r[13];
            // Scale times offset, shifted by 8, gives a 16.16 distance: scale 256 and offset 31
            // make 0x001F0000, or 31.0. The cast to unsigned comes before the shift because the
            // product can be negative.
            wr32(q + 4, rd32(a + act::X) - ((uint32_t)(s16_at(a, act::SCALE_X) * sign_of(a) * dx) << 8));
            wr32(q + 8, rd32(a + act::HEIGHT) - ((uint32_t)(dy * s16_at(a, act::SCALE_Y)) << 8));
            wr32(q + 12, rd32(a + act::DEPTH));
            wr32(q + 24, 0xC000);
            wr32(q + 20, 0xC000);
            wr32(q + 16, 0xC000);
            wr16(q + 42, rd16(a + act::SCALE));
            wr8(q + 52, 66);
            wr16(q + 50, 0x1840);
            wr8(q + 54, 0);
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_060787A4, 0x0609D3A0u, q);
            GCALL_ARGS(c, game::F_060787A4, 0x0609D3A8u, r[13]);
            GCALL_ARGS(c, game::F_060787A4, 0x0609D3B0u, r[13]);
        }
    }
    if (rd8(r[14] + act::FRAME) == 25) {
        if (rd16(r[14] + act::FRAME_TIMER) == 40) wr32(MARK, rd32(MARK) | 1u);
        if (rd16(r[14] + act::FRAME_TIMER) == 0) {
            GCALL_ARGS(c, r[8], 0x0609D3D4u, 38u);
            wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
            GCALL_ARGS(c, game::F_06063760, 0x0609D3E6u, 200u, 200u, 200u);
            GCALL_ARGS(c, game::F_06063796, 0x0609D3F4u, r[11], 120u, k0::COLOUR_OFFSET_A,
                       k0::COLOUR_OFFSET_TARGET);
        }
        // The flash runs when the frame timer is a multiple of 16 and the debris below when it is
        // even, so timer 0 or 16 makes both and timer 2 only debris.
        GREMAINDER(c, (uint32_t)s16_at(r[14], act::FRAME_TIMER), 16u, 0x0609D400u);
        if (r[0] == 0) {
            GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607C074, 0x0609D40Cu, 0x0609D41Au);
            const uint32_t o = r[0];
            // When no task could be made, only this flash is dropped; the debris step still runs.
            if (o != 0) {
                r[4] = o;
                // These five calls on parts of the new object come before the field writes, so the
                // values written below are the ones that stand.
                GCALL(c, game::F_0606CCFC, 0x0609D426u);
                GCALL_ARGS(c, game::F_0606CD04, 0x0609D430u, o + 76);
                GCALL_ARGS(c, game::F_0606CD3A, 0x0609D43Au, o + 100);
                GCALL_ARGS(c, game::F_0606CD5C, 0x0609D444u, o + 120);
                GCALL_ARGS(c, game::F_0606CDB8, 0x0609D44Eu, o + 196);
                const uint32_t a = r[14];
                wr32(o + obj::X, rd32(a + act::X));
                wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(s16_at(a, act::SCALE_Y) * 0x3800));
                wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
                for (uint32_t f = act::VX; f <= 152; f += 4) wr32(o + f, 0);
                wr32(o + act::MOTION_WORD, 0x80);
                wr16(o + obj::SCALE, rd16(a + act::SCALE));
                wr8(o + act::MOTION, 28);
                wr16(o + obj::COLOUR, EXPAND);
                wr8(o + obj::BOX_PATTERN, 5);
                wr16(o + obj::LIFE, 32);
                wr8(o + obj::KIND, 0);
                wr8(o + obj::FACING, rd8(a + act::FACING));
            }
        }
        GREMAINDER(c, (uint32_t)s16_at(r[14], act::FRAME_TIMER), 2u, 0x0609D4B0u);
        if (r[0] == 0) {
            GCALL(c, r[9], 0x0609D4B8u);
            // One angle of 0 to 1,023 feeds both the sine and cosine calls, so the two components
            // describe a single direction. The cosine part is negated because up is toward smaller
            // heights.
            GCALL_ARGS(c, r[10], 0x0609D4C2u, r[0] & 0x3FFu);
            {
                const uint32_t angle = r[0];
                GCALL_ARGS(c, k0::F_06009764, 0x0609D4CCu, angle);
                const int32_t sine = (int16_t)r[0];
                GCALL_ARGS(c, k0::F_06009772, 0x0609D4D6u, angle);
                const int32_t cosine = (int16_t)r[0];
                const uint32_t a = r[14], q = r[13];
                wr32(q + 4, rd32(a + act::X));
                wr32(q + 8, rd32(a + act::HEIGHT) - (uint32_t)(s16_at(a, act::SCALE_Y) * 0x3800));
                wr32(q + 12, rd32(a + act::DEPTH));
                wr32(q + 16, (uint32_t)(sine * 128));
                wr32(q + 20, (uint32_t)(-(cosine * 128)));
                for (uint32_t f = 24; f <= 36; f += 4) wr32(q + f, 0);
                r[0] = 42, r[2] = rd16(a + act::SCALE), r[3] = 11;
            }
        debris_end:
            // R2 holds the actor's scale and R3 the action, also for an entry here. The debris is
            // twice the actor's scale: 256 becomes 512.
            wr16(r[13] + 42, r[2] << 1);
            wr8(r[13] + 52, r[3]);
            wr16(r[13] + 50, EXPAND);
            wr16(r[13] + 40, 32);
            wr8(r[13] + 54, 22);
            wr8(r[13] + 55, 0);
            wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_060780CA, 0x0609D5E8u, r[13]);
        }
    }
    if (rd8(r[14] + act::FRAME) == 26 && rd16(r[14] + act::FRAME_TIMER) == 0)
        GCALL_ARGS(c, r[8], 0x0609D604u, 38u);
    if (rd8(r[14] + act::FRAME) == 27) {
        // The mask clears bit 0 alone and keeps the word's other bits, as the OR in frame 25 does.
        if (rd16(r[14] + act::FRAME_TIMER) == 120) wr32(MARK, rd32(MARK) & 0xFFFFFFFEu);
        if (rd16(r[14] + act::FRAME_TIMER) == 0) {
            GCALL_ARGS(c, r[8], 0x0609D628u, 34u);
            wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
            GCALL_ARGS(c, game::F_06063760, 0x0609D63Au, 0u, 0u, 0u);
            GCALL_ARGS(c, game::F_06063796, 0x0609D648u, r[11], 180u, k0::COLOUR_OFFSET_A,
                       k0::COLOUR_OFFSET_TARGET);
        }
        GREMAINDER(c, (uint32_t)s16_at(r[14], act::FRAME_TIMER), 4u, 0x0609D654u);
        if (r[0] == 0) {
            wr16(r[13] + 42, 32);
            GCALL(c, r[9], 0x0609D662u);
            GCALL_ARGS(c, r[10], 0x0609D66Cu, r[0] & 0x1FFFFFFu);
            // The masked number is below 512.0, so taking off 256.0 spreads the pieces from 256.0
            // on one side of the actor to just under 256.0 on the other.
            wr32(r[13] + 4, rd32(r[14] + act::X) + r[0] - 0x01000000u);
            GCALL(c, r[9], 0x0609D678u);
            GBINARY(c, k0::F_0601B86C, r[0], 0x01800000u, 0x0609D682u);
            GCALL_ARGS(c, r[10], 0x0609D68Cu, r[0]);
            // This height is absolute, not relative to the actor: a result of 0 gives -64.0, and
            // larger results start the piece higher.
            wr32(r[13] + 8, (uint32_t)(-(int32_t)(r[0] + 0x00400000u)));
            GCALL(c, r[9], 0x0609D698u);
            GCALL_ARGS(c, r[10], 0x0609D6A2u, r[0] & 0x1FFFFFFu);
            r[1] = 64, r[4] = r[13];
        piece_end:
            // Depth is absolute too, from -160.0 to just under 352.0.
            wr32(r[13] + 12, r[0] - 0x00A00000u);
            // The request is shared with the sparks and debris, so old values are overwritten
            // here; +32 is the one long of this run that is not zero.
            for (uint32_t f = 16; f <= 36; f += 4) wr32(r[13] + f, f == 32 ? 0x400u : 0u);
            wr8(r[13] + 52, 17);
            wr16(r[13] + 50, EXPAND);
            wr16(r[13] + 40, 64);
            wr8(r[13] + 54, 2);
            wr8(r[13] + 55, rd8(r[14] + act::FACING));
            wr16(r[13] + 46, 0);
            GCALL_ARGS(c, game::F_06077FFC, 0x0609D6F2u, r[13]);
        }
    }
    r[4] = game::CAMERA, r[5] = rd32(r[14] + act::X);
    // The left edge test is left in T, with the camera in R4 and the actor's X in R5, as the tail
    // expects. Both edge tests are strict, so an actor exactly on an edge offers no point.
    c->t = (int32_t)rd32(r[4] + cam::EDGE_L) < (int32_t)r[5];
tail:
    if (c->t && (int32_t)r[5] < (int32_t)rd32(r[4] + cam::EDGE_R)) {
        const uint32_t cam = r[4], n = rd8(cam + cam::COUNT), a = r[14];
        if (n < POINTS) {  // the guest appends at any count: a full list drops the point
            wr32(cam + cam::POINT_X + 4 * n, r[5]);
            // The point is raised above the actor by the scale taken as whole units: a scale of
            // 256 gives 256.0.
            wr32(cam + cam::POINT_H + 4 * n, rd32(a + act::HEIGHT) - ((uint32_t)rd16(a + act::SCALE) << 16));
            wr32(cam + cam::POINT_Z + 4 * n, rd32(a + act::DEPTH));
            wr8(cam + cam::COUNT, n + 1);
        }
    }
    // This count times the sparks: they appear when it is a multiple of 4.
    wr32(r[14] + act::MOTION_WORD, rd32(r[14] + act::MOTION_WORD) + 1u);
    pop_saves(c, S);
    RTS(c);
}

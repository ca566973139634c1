// The fighter's motion mode 28, the charged beam of action 216: frame 4 gathers particles toward the
// hand while the charge grows and the gauge drains, until a button or an empty gauge releases it;
// frame 5 holds the beam child at the hand, emits three effects a tick, frames the beam's tip for the
// camera and counts down by the charge; the animation's end stands the fighter up.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CAMERA_POINTS = 32;  // the entries of each camera point list
// Facing 0 gives minus one and facing 1 gives plus one. The callers subtract the product for the
// forward direction, so facing 1 looks toward smaller X. Minus one is held as 0xFFFFFFFF, and the
// unsigned products wrap to the right result.
uint32_t dir_of(uint32_t a) {
    return 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
}
// The hand: 32 pixels in front, 48 up (at scale 1.0).
uint32_t hand_x(uint32_t a) {
    // Scale 1.0 is 256, and 256 << 13 is 0x200000, 32 pixels in 16.16.
    return rd32(a + act::X) - ((dir_of(a) * (uint32_t)(int32_t)rds16(a + act::SCALE_X)) << 13);
}
uint32_t hand_y(uint32_t a) {
    // Height falls going up, hence the subtraction: 256 * 12288 is 0x300000, 48 pixels.
    return rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 12288u;
}

enum beam_entry : uint32_t {
    // 0609EA54: motion mode 28 of the fighter R4. R14 = the fighter; R13 the spawn description, then the
    // effect request, then the beam child; R12 = 0; R11 = 0x1840; a local longword holds the charge's power.
    B_START = 0x0609EA54u,
    // 0609EBF0: the charge's button test (R14 = the fighter, R13 = the spawn description, R12 = 0).
    B_BUTTON = 0x0609EBF0u,
    // 0609EFBA: the camera point's right clamp (R1 = the point's index, R4 = the camera, R6 = the clamp).
    B_RIGHT_CLAMP = 0x0609EFBAu,
};

}  // namespace

// The two later addresses enter past the prologue, so they need the saved registers and the local
// longword already on the stack; the shared exit pops both.
SH2_INNER(st071_beam, 0x0609EA54u, 0x0609EBF0u, 0x0609EFBAu)
void st071_beam(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st071::SAVES_0609EA54;
    const uint32_t CAM = game::CAMERA;
    if (e == B_BUTTON) goto button;
    if (e == B_RIGHT_CLAMP) goto right_clamp;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    // The charge gained each tick is (byte 268 + 1) * 0x80000 / 24, so a byte of 0 gives 21845. It
    // stays in the local longword because the calls below reuse R0.
    GDIVIDE(c, ((uint32_t)rd8(c->r[14] + 268) << 19) + 0x80000u, 24u, 0x0609EA6Cu);
    wr32(c->r[15], c->r[0]);
    // The stack is unwound before the jump, so the routine jumped to returns straight to this
    // one's caller.
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[11] = 0x1840;
    c->r[13] = game::SPAWN_REQUEST;
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) != 4) goto ball;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609EAA2u, 46u);
    // Particles are spawned on even timer ticks only.
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609EAAEu);
    if (c->r[0] == 0) {
        c->r[10] = k0::F_06012336;
        c->r[9] = k0::F_0601BBBC;
        GCALL(c, c->r[10], 0x0609EABAu);
        GBINARY(c, k0::F_0601B86C, c->r[0], 96u, 0x0609EAC2u);
        GCALL_ARGS(c, c->r[9], 0x0609EAC8u, c->r[0]);
        {
            const uint32_t a = c->r[14], d = c->r[13];
            const uint32_t dist = 32u + (uint32_t)(int32_t)(int16_t)c->r[0];
            // The distance is in pixels before scaling: with nothing added, 32 * 256 << 8 is
            // 0x200000, the same offset as the hand.
            c->macl = dir_of(a) * dist * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
            wr32(d + 4, rd32(a + act::X) - (c->macl << 8));
            c->r[8] = rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE) * 12288u;
        }
        GCALL(c, c->r[10], 0x0609EAF2u);
        GBINARY(c, k0::F_0601B86C, c->r[0], 0xC00000u, 0x0609EAFAu);
        GCALL_ARGS(c, c->r[9], 0x0609EB00u, c->r[0]);
        // Subtracting half of the 0xC00000 range centres the height on the hand's level; the depth
        // below is treated the same way.
        wr32(c->r[13] + 8, c->r[8] + c->r[0] - 0x600000u);
        GCALL(c, c->r[10], 0x0609EB0Cu);
        GBINARY(c, k0::F_0601B86C, c->r[0], 0xC00000u, 0x0609EB14u);
        GCALL_ARGS(c, c->r[9], 0x0609EB1Au, c->r[0]);
        {
            const uint32_t a = c->r[14], d = c->r[13];
            wr32(d + 12, rd32(a + act::DEPTH) + c->r[0] - 0x600000u);
            wr32(d + 24, c->r[12]);
            wr32(d + 20, c->r[12]);
            wr32(d + 16, c->r[12]);
            // The start point is at +4 to +12; the hand, at +28 to +36, is the point the particle
            // gathers toward.
            wr32(d + 28, hand_x(a));
            wr32(d + 32, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE) * 12288u);
            wr32(d + 36, rd32(a + act::DEPTH));
            wr16(d + 42, 64);
            wr8(d + 52, 17);
            wr8(d + 54, 19);
            wr16(d + 50, c->r[11]);
            wr8(d + 55, rd8(a + act::FACING));
            wr16(d + 46, rd16(a + act::DEPTH_BIAS));
            wr32(d + 0, a);
        }
        GCALL_ARGS(c, game::F_06077FFC, 0x0609EBC6u, c->r[13]);
    }
    GCALL_ARGS(c, game::F_0606D428, 0x0609EBD2u, c->r[14], 1u);
    // The motion word accumulates the charge; the ball's size, the beam's duration and its shrink
    // step are all derived from it.
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
    // On ticks 0 and 1 the button test is skipped, so only the gauge can end the charge that
    // early.
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) <= 1) goto gauge;
button:
    if ((rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) goto advance;
gauge:
    // The gauge is read as signed and must drop below zero; exactly zero still charges.
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < 0) goto advance;
ball:
    c->r[9] = 0x100;
    {
        const uint32_t f = rd8(c->r[14] + act::FRAME);
        if (f != 4 && f != 5) goto release;
    }
    {
        const uint32_t a = c->r[14], d = c->r[13];
        wr32(d + 4, hand_x(a));
        wr32(d + 8, hand_y(a));
        wr32(d + 12, rd32(a + act::DEPTH));
    }
    // Charge / scale / 256 gives the ball's size: a charge of 0x400000 at scale 256 gives 0x4000,
    // then 64.
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE),
            0x0609EC5Eu);
    GDIVIDE(c, c->r[0], c->r[9], 0x0609EC66u);
    {
        const uint32_t a = c->r[14], d = c->r[13];
        wr16(d + 42, c->r[0]);
        wr8(d + 52, 11);
        wr8(d + 54, 0);
        wr16(d + 50, c->r[11]);
        wr8(d + 55, rd8(a + act::FACING));
        wr16(d + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    }
    GCALL_ARGS(c, game::F_060780CA, 0x0609EC96u, c->r[13]);
release:
    if (rd8(c->r[14] + act::FRAME) != 5) goto leave;
    c->r[13] = game::EFFECT_REQUEST;
    {
        const uint32_t a = c->r[14], r = c->r[13];
        wr32(r + 0, hand_x(a));
        wr32(r + 4, hand_y(a));
        wr32(r + 8, rd32(a + act::DEPTH));
        // The second point lies a quarter of the charge behind the hand: 0x400000 >> 18 is 16
        // pixels. The direction is added here, where the hand subtracts it.
        const uint32_t len = (uint32_t)((int32_t)rd32(a + act::MOTION_WORD) >> 18);
        c->macl = len * dir_of(a) * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
        wr32(r + 12, rd32(r + 0) + (c->macl << 8));
        wr32(r + 16, rd32(r + 4));
        wr32(r + 20, rd32(a + act::DEPTH));
        wr16(r + 26, 6);
        wr16(r + 24, 0x1842);
    }
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609ED0Au, c->r[13]);
    wr16(c->r[13] + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609ED14u, c->r[13]);
    wr16(c->r[13] + 24, 0x1846);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609ED1Eu, c->r[13]);
    c->r[10] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        {
            // The count is a quarter of the charge in whole pixels, capped at 254: 0x400000 gives
            // 16.
            const int32_t q = ((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 4) >> 16;
            wr16(c->r[14] + act::MODE_TIMER, q >= 254 ? 254u : (uint32_t)q);
        }
        GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), 8u, 0x0609ED56u);
        // An eighth of the charge, taken off on each tick the count is below 8. Counts 7 to 0 are
        // eight ticks, which bring the charge down to about zero.
        wr32(c->r[14] + act::AHEIGHT, c->r[0]);
        GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607E040, 0x0609ED66u, 0x0609ED74u);
        wr32(c->r[14] + 12, c->r[0]);
        // With no task the link stays zero, and the beam still runs its countdown without a child.
        if (c->r[0] == 0) goto held;
        c->r[13] = c->r[0];
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606CCFC, 0x0609ED84u);
        c->r[4] = c->r[13] + 76;
        GCALL(c, game::F_0606CD04, 0x0609ED8Cu);
        c->r[4] = c->r[13] + 100;
        GCALL(c, game::F_0606CD3A, 0x0609ED94u);
        c->r[4] = c->r[13] + 120;
        GCALL(c, game::F_0606CD5C, 0x0609ED9Cu);
        c->r[4] = c->r[13] + 196;
        GCALL(c, game::F_0606CDB8, 0x0609EDA4u);
        {
            const uint32_t a = c->r[14], o = c->r[13];
            wr16(o + act::COLOUR, c->r[11]);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 4u);
        }
        GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE),
                0x0609EDD6u);
        GDIVIDE(c, c->r[0], c->r[9], 0x0609EDDEu);
        {
            const uint32_t a = c->r[14], o = c->r[13];
            wr16(o + act::SCALE, c->r[0]);
            wr16(o + act::MODE_TIMER, 256);
            wr16(o + 176, 255);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            // The child points back to the fighter here, as the fighter's +12 points to the child.
            wr32(o + 8, a);
        }
        GCALL_ARGS(c, game::F_0606F434, 0x0609EE26u, c->r[14], c->r[13]);
    }
held:
    c->r[13] = rd32(c->r[14] + 12);
    if (c->r[13] == 0) goto countdown;
    // A child in state 2 or above is unlinked, but R13 still holds it, so it is positioned one
    // last time on this tick.
    if (rd16(c->r[13] + act::STATE) >= 2) wr32(c->r[14] + 12, c->r[12]);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + act::X, hand_x(a));
        wr32(o + act::HEIGHT, hand_y(a));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        // The child's own timer starts at 256 and is cut to 8 when the fighter's count reaches 8,
        // just before the charge starts to shrink.
        if ((int32_t)rds16(a + act::MODE_TIMER) == 8) wr16(o + act::MODE_TIMER, 8);
        // The beam's length grows by 16 pixels a tick while a child is linked.
        wr32(a + act::AX, rd32(a + act::AX) + 0x100000u);
    }
    if (rd8(k0::STORY_EVENT) != 0) goto countdown;
    {
        const uint32_t a = c->r[14];
        const int32_t x = (int32_t)rd32(a + act::X);
        if (!((int32_t)rd32(CAM + cam::EDGE_L) < x && x < (int32_t)rd32(CAM + cam::EDGE_R))) goto countdown;
        c->r[1] = (uint32_t)(int32_t)rds8(CAM + cam::COUNT);
        // The point lists hold 32 points: a full list takes no more (the guest appends past the end,
        // or before the start once the signed count is negative).
        if (c->r[1] >= CAMERA_POINTS) goto countdown;
        const uint32_t len = rd32(a + act::AX);
        const uint32_t px = rd8(a + act::FACING) == 1 ? (uint32_t)x - len : (uint32_t)x + len;
        // The tip is stored unclamped first; the clamps below then rewrite the same entry.
        wr32(CAM + cam::POINT_X + 4 * c->r[1], px);
        c->r[2] = c->r[4] = CAM;
        c->r[5] = 0x100000;
        c->r[6] = rd32(CAM + cam::EDGE_R) - c->r[5];
        if ((int32_t)px < (int32_t)c->r[6]) goto left_clamp;
    }
right_clamp:
    // Tested again because the inner entry arrives here with its own index in R1.
    if (c->r[1] >= CAMERA_POINTS) goto countdown;
    wr32(c->r[4] + cam::POINT_X + 4 * c->r[1], c->r[6]);
left_clamp : {
    const uint32_t at = c->r[4] + cam::POINT_X + 4 * c->r[1];
    const uint32_t lo = rd32(c->r[4] + cam::EDGE_L) + 0x100000u;
    // The left clamp comes last, so it wins if the two limits cross.
    if ((int32_t)rd32(at) <= (int32_t)lo) wr32(at, lo);
    wr32(c->r[4] + cam::POINT_H + 4 * c->r[1], rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + cam::POINT_Z + 4 * c->r[1], rd32(c->r[14] + act::DEPTH));
    // The count goes up only after the point's X, height and depth are written.
    wr8(c->r[4] + cam::COUNT, rd8(c->r[4] + cam::COUNT) + 1u);
}
countdown:
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < (int32_t)c->r[10])
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) - rd32(c->r[14] + act::AHEIGHT));
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1u);
    // The count must go below zero, so a count of 16 lasts 17 ticks, the setup tick included.
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 0) goto leave;
advance:
    wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
    // 0xFFFF is minus one: a single increment makes it 0, the value that triggers the once-only
    // setup of frame 5.
    wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

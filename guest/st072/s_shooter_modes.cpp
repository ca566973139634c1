// The shooter kind's two motion modes of its own: the firing mode (muzzle effects on the first frames,
// the projectile on the first tick of frame 3, standing at the animation's end) and the transformation
// mode (sparks, then the sound, the flash and the shock object, and at the animation's end the actor
// turned into kind 64, to be set up again).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

namespace {

// Both modes run as SH-2 register code: arguments, results and call targets travel in c->r,
// records are reached through rd and wr offsets, and R13 and R14 hold the new object and the actor
// across calls. Each mode is called once per motion step and tests the animation's end first, then
// the frame, with the frame timer picking out the tick for one-time work. Objects are either
// requested through a shared description block or created, tested for zero and filled in here. The
// two shared tails release the stack frame pushed by their mode, so they can be entered only while
// that frame is in place.
constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the effect objects' description
constexpr uint32_t EFFECT = game::EFFECT_REQUEST;
constexpr uint32_t LINKED = 432;  // u32: the linked part's records

// The projectile's set-up from its last stores on: R13 = the projectile, R14 = the actor, R0 = 152,
// R12 = 0; ends in the stat copy, which returns to the caller.
void projectile_end(sh2_ctx *c) {
    // R0 must still be the offset 152 here, since this first store addresses through it; R12
    // supplies the zero for both stores.
    wr32(c->r[13] + c->r[0], c->r[12]);
    wr32(c->r[13] + act::AX, c->r[12]);
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
    // One more than the actor's bias, as for the muzzle effects, while the shock object gets one
    // less: an actor at 5 gives 6 here and 4 there.
    wr16(c->r[13] + act::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr16(c->r[13] + act::SCALE, rd16(c->r[14] + act::SCALE));
    wr16(c->r[13] + 182, 0x20);
    c->r[5] = c->r[13];
    c->r[4] = c->r[14];
    wr8(c->r[5] + act::BIT, rd8(c->r[4] + act::BIT));
    wr8(c->r[5] + 261, rd8(c->r[4] + 261));
    // The projectile keeps the actor's address, not a copy, so later reads through this field see
    // the actor's current state.
    wr32(c->r[5] + 8, c->r[4]);
    // The frame is released before the jump, so the stat copy returns straight to mode 27's
    // caller. R4 and R5 were loaded with the actor and the projectile beforehand because R13 and
    // R14 belong to the caller again after this.
    pop_saves(c, st072::SAVES_0609A712);
    c->r[3] = game::F_0606F434;
    GJUMP(c, c->r[3]);
}

// The transformation at the animation's end, from the sub-task's word: R0 = the sub-task table, R4 = 4
// x the slot, R12 = 0, R14 = the actor.
void transform(sh2_ctx *c) {
    // R4 changes from a table offset to the word stored there. A zero word means the slot has no
    // sub-task, and both calls are skipped.
    c->r[4] = rd32(c->r[0] + c->r[4]);
    if (c->r[4] != 0) {
        c->r[3] = k0::F_060093FA;
        GCALL(c, c->r[3], 0x0609A494u);
        c->r[2] = game::F_06061C5E;
        GCALL_ARGS(c, c->r[2], 0x0609A49Cu, c->r[14], 0x26u);
    }
    c->r[3] = k0::F_06005D28;
    GCALL_ARGS(c, c->r[3], 0x0609A4A4u, c->r[14] + act::DRAW);
    c->r[0] = act::KIND;
    // Stored as halfwords below, so both maxima become 0xFFFF.
    c->r[1] = 0xFFFFFFFFu;
    c->r[2] = 0x40;
    c->r[3] = game::KIND_B_COLOUR;
    wr8(c->r[14] + c->r[0], c->r[2]);
    // One colour is read and written to both fields, so the current and the base colour agree
    // after the change of kind.
    c->r[2] = rds16(c->r[3]);
    wr16(c->r[14] + act::COLOUR, c->r[2]);
    wr16(c->r[14] + act::BASE_COLOUR, c->r[2]);
    wr16(c->r[14] + act::GAUGE_MAX, c->r[1]);
    wr16(c->r[14] + act::POINTS_MAX, c->r[1]);
    c->r[2] = k0::F_06005D28;
    // The zero state is what gets the actor set up again, now under kind 64.
    wr16(c->r[14] + act::STATE, c->r[12]);
    // The linked record's address is held in R13 because two calls need it before the field is
    // cleared. The field must hold a record when the animation ends, as it is used without a test
    // for zero.
    c->r[13] = rd32(c->r[14] + LINKED);
    GCALL_ARGS(c, c->r[2], 0x0609A4D2u, c->r[13] + act::DRAW);
    c->r[3] = k0::F_060093FA;
    GCALL_ARGS(c, c->r[3], 0x0609A4D8u, c->r[13]);
    // Cleared only after the record has been handed to both calls, so the actor keeps no pointer
    // to it.
    wr32(c->r[14] + LINKED, c->r[12]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609A4E2u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609A4E8u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 0x47);
    // Replacing mode 26 keeps the next motion step from entering the transformation again. Control
    // then returns to the motion step, which may still rerun the checks on the changed actor in
    // the same tick.
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, c->r[12]);
    pop_saves(c, st072::SAVES_0609A448);
    RTS(c);
}

// One spark round: a 1 in 16 chance of two sparks of one random kind; return points from `ret`.
#define SPARK_ROUND(c, ret)                                                                                  \
    do {                                                                                                     \
        GCALL((c), (c)->r[11], (ret)[0]);                                                                    \
        (c)->r[4] = (c)->r[0] & 0xFu;                                                                        \
        GCALL((c), (c)->r[9], (ret)[1]);                                                                     \
        if ((c)->r[0] == 0) {                                                                                \
            wr32((c)->r[13] + 0, rd32((c)->r[14] + act::X));                                                 \
            wr32((c)->r[13] + 4, rd32((c)->r[14] + act::HEIGHT) -                                            \
                                     (uint32_t)((int32_t)rds16((c)->r[14] + act::SCALE_Y) * 0x3000));        \
            wr32((c)->r[13] + 8, rd32((c)->r[14] + act::DEPTH));                                             \
            wr32((c)->r[13] + 12, rd32((c)->r[14] + act::X));                                                \
            wr32((c)->r[13] + 16, rd32((c)->r[14] + act::HEIGHT));                                           \
            wr32((c)->r[13] + 20, rd32((c)->r[14] + act::DEPTH));                                            \
            wr16((c)->r[13] + 26, 4);                                                                        \
            GCALL((c), (c)->r[11], (ret)[2]);                                                                \
            (c)->r[1] = (c)->r[0];                                                                           \
            (c)->r[0] = 6;                                                                                   \
            GCALL((c), k0::F_0601B86C, (ret)[3]);                                                            \
            (c)->r[4] = (c)->r[0];                                                                           \
            GCALL((c), (c)->r[9], (ret)[4]);                                                                 \
            wr16((c)->r[13] + 24, (c)->r[0] + 0x51);                                                         \
            (c)->r[4] = (c)->r[13];                                                                          \
            GCALL((c), (c)->r[10], (ret)[5]);                                                                \
            (c)->r[4] = (c)->r[13];                                                                          \
            GCALL((c), (c)->r[10], (ret)[6]);                                                                \
        }                                                                                                    \
    } while (0)

// One return address for each of the seven calls in a spark round, in call order. When the chance
// test fails only the first two are used. A change to the calls in the macro needs the same change
// in both tables.
constexpr uint32_t ROUND1[] = {0x0609A54E, 0x0609A554, 0x0609A594, 0x0609A59C,
                               0x0609A5A0, 0x0609A5A8, 0x0609A5AE};
constexpr uint32_t ROUND2[] = {0x0609A5B2, 0x0609A5B8, 0x0609A5F8, 0x0609A600,
                               0x0609A604, 0x0609A60C, 0x0609A612};

}  // namespace

// 0609A448: motion mode 26, the transformation, R4 = the actor.
// Mode 26.
SH2_ENTRY void st072_0609A448(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609A448);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    // Tested before the frame, so the ending tick makes no sparks and cannot create the shock
    // object.
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[3] = k0::ZFX2_OFFSET_ENABLE;
        c->r[6] = 0;
        wr16(c->r[3], 0x0063);
        // Three zeros take the place of the three 0xFF values used for the flash at frame 34.
        c->r[5] = c->r[4] = 0;
        c->r[2] = game::F_06063760;
        GCALL(c, c->r[2], 0x0609A472u);
        // R7 is the fourth argument and is set by hand, since the call below fills only R4 to R6.
        c->r[7] = k0::COLOUR_OFFSET_TARGET;
        c->r[3] = game::F_06063796;
        GCALL_ARGS(c, c->r[3], 0x0609A47Eu, 0u, 0x78u, k0::COLOUR_OFFSET_A);
        c->r[0] = k0::STORY_SUBTASKS;
        // Table entries are 4 bytes wide, so slot 1 gives offset 4. The tail expects this offset
        // in R4 and the table in R0.
        c->r[4] = 4 * rd8(c->r[14] + act::SLOT);
        transform(c);
        return;
    }
    c->r[3] = 1;
    c->r[0] = rd8(c->r[14] + act::FRAME);
    // Frames 1 to 33 run both rounds on each tick. At 1 in 16 per round and two sparks per hit,
    // that averages a quarter of a spark per tick.
    if (c->r[0] >= 1 && c->r[0] <= 33) {
        // R9 to R11 and R13 are loaded once for both rounds, so the called routines must leave
        // them unchanged.
        c->r[9] = k0::F_0601BBBC;
        c->r[10] = game::F_0606F9C2;
        c->r[11] = k0::F_06012336;
        c->r[13] = EFFECT;
        SPARK_ROUND(c, ROUND1);
        SPARK_ROUND(c, ROUND2);
    }
    // The timer test limits the sound, the flash and the shock object to one tick; with the frame
    // test alone they would repeat for as long as frame 34 lasts. The frame is read again because
    // the spark calls overwrite R0.
    if (rd8(c->r[14] + act::FRAME) != 34 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto leave;
    c->r[3] = k0::F_060082B4;
    c->r[4] = 0x26;
    GCALL(c, c->r[3], 0x0609A62Au);
    c->r[3] = k0::ZFX2_OFFSET_ENABLE;
    wr16(c->r[3], 0x0063);
    c->r[13] = 0xFF;
    c->r[2] = game::F_06063760;
    GCALL_ARGS(c, c->r[2], 0x0609A63Cu, 0xFFu, 0xFFu, 0xFFu);
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
    c->r[3] = game::F_06063796;
    GCALL_ARGS(c, c->r[3], 0x0609A648u, 0u, 0x78u, k0::COLOUR_OFFSET_A);
    c->r[2] = k0::F_060094F4;
    GCALL_ARGS(c, c->r[2], 0x0609A650u, 0xD4u);
    c->r[6] = c->r[0];
    c->r[3] = k0::F_06009478;
    GCALL_ARGS(c, c->r[3], 0x0609A65Cu, 0xB0u, 0x210u, c->r[6], game::F_06077D06);
    c->r[13] = c->r[0];
    // Zero means no object was created. The sound and the flash have already been issued, so only
    // the shock object is missing.
    if (c->r[13] == 0) goto leave;
    // These calls come before the field stores, so the values written below are the ones that
    // remain.
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609A668u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609A670u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609A6C6u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609A6CEu, c->r[13] + 120);
    wr32(c->r[13] + act::X, rd32(c->r[14] + act::X));
    // Placed at the actor's floor, not its height, so the shock stays on the ground even if the
    // actor is above it.
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + act::COLOUR, 0x1850);
    // Four times the actor's scale, so 0x100 becomes 0x400. The store keeps 16 bits, so a scale of
    // 0x4000 or more would lose its top bits.
    wr16(c->r[13] + act::SCALE, rd16(c->r[14] + act::SCALE) << 2);
    wr8(c->r[13] + act::FACING, 0);
    wr16(c->r[13] + act::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) - 1);
    wr16(c->r[13] + 180, 0x100);
leave:
    pop_saves(c, st072::SAVES_0609A448);
    RTS(c);
}
// 0609A488: the transformation at the animation's end, R0 = the sub-task table, R4 = 4 x the slot,
// R12 = 0, R14 = the actor, under mode 26's frame.
SH2_ENTRY void st072_0609A488(sh2_ctx *c) {
    // Nothing is pushed here because the tail pops mode 26's frame. R12 must be zero, as it is
    // stored as the state, the cleared link and the crouch byte.
    transform(c);
}
// 0609A712: motion mode 27, the firing, R4 = the actor.
// Mode 27.
SH2_ENTRY void st072_0609A712(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609A712);
    c->r[14] = c->r[4];
    // Checked first, so the ending tick makes neither a muzzle effect nor a projectile.
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, st072::SAVES_0609A712);
        c->r[4] = c->r[14];
        c->r[2] = game::F_0606AA00;
        GJUMP(c, c->r[2]);
    }
    c->r[2] = 2;
    c->r[12] = 0;
    c->r[3] = rd8(c->r[14] + act::FRAME);
    // Covers frames 0 to 2 with no timer test, so an effect is requested on each tick of them,
    // unlike the single projectile.
    if (c->r[3] <= c->r[2]) {
        wr32(DESC + 4, rd32(c->r[14] + act::X));
        wr32(DESC + 8, rd32(c->r[14] + act::HEIGHT) - c->r[12]);
        wr32(DESC + 12, rd32(c->r[14] + act::DEPTH));
        wr16(DESC + 42, rd16(c->r[14] + act::SCALE));
        // Only the low byte is kept: frames 0, 1 and 2 give 0xFB, 0xFC and 0xFD.
        wr8(DESC + 52, rds8(c->r[14] + act::FRAME) + 0xFBu);
        wr8(DESC + 54, c->r[12]);
        wr16(DESC + 50, rd16(c->r[14] + act::COLOUR));
        wr8(DESC + 55, rd8(c->r[14] + act::FACING));
        wr16(DESC + 46, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
        wr32(DESC + 0, c->r[14]);
        c->r[2] = game::F_060781D0;
        c->r[4] = DESC;
        GCALL(c, c->r[2], 0x0609A7A6u);
    }
    // Frame 3 can last several ticks; requiring a zero timer keeps it to one projectile per
    // firing.
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto leave;
    c->r[3] = k0::F_060094F4;
    c->r[4] = 0x140;
    GCALL(c, c->r[3], 0x0609A7C0u);
    c->r[6] = c->r[0];
    c->r[2] = k0::F_06009478;
    GCALL_ARGS(c, c->r[2], 0x0609A7CCu, 0xB0u, 0x210u, c->r[6], game::F_0607B5EA);
    c->r[13] = c->r[0];
    // With no object the shot is dropped, and the animation carries on to its end.
    if (c->r[13] == 0) goto leave;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609A7D8u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609A7E0u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609A7E8u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609A7F0u, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609A7F8u, c->r[13] + 196);
    wr8(c->r[13] + act::KIND, 3);
    wr8(c->r[13] + act::ACTION, 0xFE);
    wr8(c->r[13] + act::MOTION, 0x33);
    wr16(c->r[13] + act::COLOUR, 0x40);
    // Turns facing 0 or 1 into -1 or +1. With a scale of 16 the offset is 16 x 0x2800 = 0x28000,
    // or 2.5 in 16.16, subtracted from the actor's X for facing 1 and added for facing 0.
    c->r[2] = 2 * rds8(c->r[14] + act::FACING) - 1;
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_X) * (int32_t)c->r[2]);
    wr32(c->r[13] + act::X, rd32(c->r[14] + act::X) - c->macl * 0x2800u);
    // A scale of 16 gives 0x3C000, so the projectile starts 3.75 away from the actor's height
    // value.
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x3C00);
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    // This is 8.0 in 16.16. The sign does not depend on the facing, which the tail copies
    // separately.
    wr32(c->r[13] + act::VX, 0x80000u);
    wr32(c->r[13] + act::VDEPTH, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr32(c->r[13] + act::MOTION_WORD, c->r[12]);
    // Sets up the offset for the tail's first store, matching the R0 that its separate entry
    // expects.
    c->r[0] = act::AHEIGHT;
    projectile_end(c);
    return;
leave:
    pop_saves(c, st072::SAVES_0609A712);
    RTS(c);
}
// 0609A860: the projectile's last stores, R0 = 152, R12 = 0, R13 = the projectile, R14 = the actor,
// under mode 27's frame.
SH2_ENTRY void st072_0609A860(sh2_ctx *c) {
    // Pushes nothing, since the tail releases mode 27's frame and then jumps on to the stat copy.
    projectile_end(c);
}

#undef SPARK_ROUND

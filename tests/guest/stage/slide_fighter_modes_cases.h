/*
 * Runs the routines for motion modes 26 and 27 on an actor at a fixed position and checks the
 * object, the effect request and the movement they leave. Mode 26 allocates an object, sets up
 * five blocks in it, and requests four effects through the shared area Q. Mode 27 moves the actor,
 * counts its runs in act::AX and at times requests dust through the same Q. When the animation-end
 * byte is set, each mode makes one call and does nothing else. Object and Q are filled with 0xEE
 * beforehand, so a written field can be told from an untouched one.
 */
#pragma once
// Kind C's motion modes 26 (the low shot) and 27 (the slide).
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "stage/slide_fighter_rig.h"

namespace slide_fighter_modes {

// O is the newly allocated object here, not an opponent as in the control cases.
constexpr uint32_t A = SF_ACTOR, O = 0x060C4000u, Q = game::SPAWN_REQUEST;

struct mode_run {
    slide_rig g;
    // Answer of the allocation stub, read when the stub is called; 0 plays a failed allocation.
    // The stub captures this, so a mode_run must not be copied or moved.
    uint32_t object = O;
    mode_run(const stage_held_at &k) : g(k) {
        g.stubs({game::F_0606AA36, game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                 game::F_0606CD5C, game::F_0606CDB8, game::F_060783EC, game::F_06078568, k0::F_060082B4});
        // The 3 has to turn up again as R6 of the F_06009478 call, which shows that the result of
        // the first call is passed on to the second.
        g.f.stub_ret(k0::F_060094F4, 3);
        g.f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        // Covers the same 320 that the routine is expected to pass to F_060094F4.
        g.f.fill(O, O + 320, 0xEE);
        g.f.fill(Q, Q + 56, 0xEE);
        g.f.put32(A + act::X, 0x01000000);
        g.f.put32(A + act::HEIGHT, 0x00400000);
        g.f.put32(A + act::DEPTH, 0x00200000);
        g.f.put16(A + act::SCALE, 0x0100);
        // Differs from SCALE on purpose: the shot's offset comes from this field and the effect's
        // from SCALE, so mixing them up would change both positions.
        g.f.put16(A + act::SCALE_X, 0x0080);
        g.f.put16(A + act::DEPTH_BIAS, 0x0033);
    }
};

inline void ModeTwentySix(const stage_held_at &k) {
    struct {
        const char *name;
        // A set end byte wins over a step and timer that would otherwise fire, as the first row
        // has step 2 and timer 0.
        uint8_t end, step;
        // The shot needs step 2 and timer 0 together. Step 1 at timer 0 and step 2 at timer 1 both
        // do nothing.
        uint16_t timer;
        uint8_t facing;
        bool allocated;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"the end first", 1, 2, 0, 0, true, {game::F_0606AA36}},
        {"step 1", 0, 1, 0, 0, true, {}},
        {"step 2 later", 0, 2, 1, 0, true, {}},
        {"fires facing 0",
         0,
         2,
         0,
         0,
         true,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_060783EC, game::F_060783EC, game::F_060783EC,
          game::F_060783EC, k0::F_060082B4}},
        {"fires facing 1",
         0,
         2,
         0,
         1,
         true,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_060783EC, game::F_060783EC, game::F_060783EC,
          game::F_060783EC, k0::F_060082B4}},
        {"no object, the effects still",
         0,
         2,
         0,
         0,
         false,
         {k0::F_060094F4, k0::F_06009478, game::F_060783EC, game::F_060783EC, game::F_060783EC,
          game::F_060783EC, k0::F_060082B4}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        mode_run s(k);
        if (!r.allocated) s.object = 0;
        s.g.f.put8(A + act::ANIM_END, r.end);
        s.g.f.put8(A + act::FRAME, r.step);
        s.g.f.put16(A + act::FRAME_TIMER, r.timer);
        s.g.f.put8(A + act::FACING, r.facing);
        s.g.run(0x0609CF6E);
        EXPECT_EQ(sf_names(s.g.called()), sf_names(r.calls));
        // The shortest firing row has seven calls: two for the allocation, four effects and one
        // final call. Fewer means that nothing was fired, so Q and the object must still hold the
        // fill.
        if (r.calls.size() < 7) {
            if (r.calls.empty() || r.end) {
                EXPECT_EQ(s.g.f.get32(Q + 4), 0xEEEEEEEEu);
                EXPECT_EQ(s.g.f.get32(O + 124), 0xEEEEEEEEu);
            }
        }
        if (r.calls.size() < 7) continue;
        // Ahead along the facing: the shot by +166 (0x80 = 32 pixels), the effect point by the scale (64).
        const uint32_t ahead_o = r.facing ? 0x01000000 - 0x200000 : 0x01000000 + 0x200000;
        // Positions have 16 fraction bits and one scale unit is a quarter pixel, 0x4000. So 0x100
        // gives 0x400000 for the effect and 0x80 gives 0x200000 for the shot, subtracted when
        // facing is 1.
        const uint32_t ahead_q = r.facing ? 0x01000000 - 0x400000 : 0x01000000 + 0x400000;
        EXPECT_EQ(gt_hex(s.g.f.get32(Q + 4)), gt_hex(ahead_q));
        EXPECT_EQ(gt_hex(s.g.f.get32(Q + 8)), gt_hex(0x00400000));
        EXPECT_EQ(gt_hex(s.g.f.get32(Q + 12)), gt_hex(0x00200000));
        EXPECT_EQ(s.g.f.get16(Q + 50), 0x1840u);
        EXPECT_EQ(s.g.f.get16(Q + 42), 0x100u);
        EXPECT_EQ(s.g.f.get8(Q + 55), r.facing);
        EXPECT_EQ(s.g.f.get16(Q + 46), 0x33u);
        EXPECT_EQ(s.g.f.get16(Q + 40), 0xEEEEu) << "left as the last user wrote it";
        for (auto &cl : s.g.logged()) {
            if (cl.addr == game::F_060783EC) {
                EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(Q));
            }
            if (cl.addr == k0::F_060082B4) {
                EXPECT_EQ(cl.r[4], 21u);
            }
            if (cl.addr == k0::F_06009478) {
                EXPECT_EQ(cl.r[4], 0xB0u);
                EXPECT_EQ(cl.r[5], 0x210u);
                EXPECT_EQ(cl.r[6], 3u);
                EXPECT_EQ(gt_hex(cl.r[7]), gt_hex(game::F_0607C074));
            }
            if (cl.addr == k0::F_060094F4) {
                EXPECT_EQ(cl.r[4], 320u);
            }
        }
        // Effects and the final call are expected even without an object, so this skip comes after
        // their checks.
        if (!r.allocated) continue;
        const uint32_t blocks[] = {O, O + 76, O + 100, O + 120, O + 196};
        auto v = s.g.logged();
        // The setup calls follow directly after the two allocation calls, so logged call 2 + i
        // works on block i.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(v[2 + i].r[4]), gt_hex(blocks[i]));
        EXPECT_EQ(s.g.f.get16(O + 182), 16u);
        EXPECT_EQ(s.g.f.get8(O + 186), 0u);
        EXPECT_EQ(s.g.f.get8(O + 263), 27u);
        EXPECT_EQ(s.g.f.get8(O + 108), 1u);
        EXPECT_EQ(s.g.f.get16(O + 160), 0x1870u);
        EXPECT_EQ(gt_hex(s.g.f.get32(O + 124)), gt_hex(ahead_o));
        EXPECT_EQ(gt_hex(s.g.f.get32(O + 128)), gt_hex(0x00400000));
        EXPECT_EQ(gt_hex(s.g.f.get32(O + 132)), gt_hex(0x00200000));
        // Five longs in a row, +136 to +152, must be zero; the 0xEE fill exposes one that was
        // missed.
        for (uint32_t o = 136; o <= 152; o += 4) EXPECT_EQ(s.g.f.get32(O + o), 0u) << o;
        EXPECT_EQ(s.g.f.get32(O + 156), 32u);
        EXPECT_EQ(s.g.f.get8(O + 187), r.facing);
        EXPECT_EQ(s.g.f.get16(O + 164), 0x100u);
    }
}

inline void ModeTwentySeven(const stage_held_at &k) {
    struct {
        const char *name;
        uint8_t end, step;
        uint16_t timer;
        uint8_t facing;
        // Dust needs a count that is a multiple of 4 and a speed above 0x20000: 0x30000 puffs and
        // 0x20000 does not. 0xFFFFFFFC is -4 when signed and still counts as a multiple.
        uint32_t count, speed;
        bool dust;
        // A new step past step 0, at timer 0, cuts the speed to two thirds before the move.
        // 0x80000 / 3 is 0x2AAAA, doubled 0x55554, and X grows by that reduced speed; doubling
        // first would give 0x55555.
        uint32_t speed_after, x_after;
    } rows[] = {
        {"the end first", 1, 0, 0, 0, 0, 0x80000, false, 0x80000, 0x01000000},
        {"first sub-step puffs", 0, 0, 0, 0, 0, 0x80000, true, 0x80000, 0x01080000},
        {"count 1 no dust", 0, 0, 3, 0, 1, 0x80000, false, 0x80000, 0x01080000},
        {"count 4 puffs", 0, 0, 3, 1, 4, 0x80000, true, 0x80000, 0x00F80000},
        {"a new step slows", 0, 1, 0, 0, 8, 0x80000, true, 0x55554, 0x01055554},
        {"same step keeps", 0, 1, 2, 0, 8, 0x80000, true, 0x80000, 0x01080000},
        {"2.0 gives no dust", 0, 2, 5, 0, 8, 0x20000, false, 0x20000, 0x01020000},
        {"negative counter", 0, 2, 5, 0, 0xFFFFFFFC, 0x30000, true, 0x30000, 0x01030000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        mode_run s(k);
        s.g.f.put8(A + act::ANIM_END, r.end);
        s.g.f.put8(A + act::FRAME, r.step);
        s.g.f.put16(A + act::FRAME_TIMER, r.timer);
        s.g.f.put8(A + act::FACING, r.facing);
        s.g.f.put32(A + act::AX, r.count);
        s.g.f.put32(A + act::VX, r.speed);
        s.g.run(0x0609D0EC);
        std::vector<uint32_t> want;
        if (r.end) want.push_back(game::F_0606AA00);
        if (r.dust) want.push_back(game::F_06078568);
        EXPECT_EQ(sf_names(s.g.called()), sf_names(want));
        EXPECT_EQ(gt_hex(s.g.f.get32(A + act::VX)), gt_hex(r.speed_after));
        EXPECT_EQ(gt_hex(s.g.f.get32(A + act::X)), gt_hex(r.x_after));
        // The counter goes up on each run, with or without dust, except when the end byte is set.
        EXPECT_EQ(gt_hex(s.g.f.get32(A + act::AX)), gt_hex(r.end ? r.count : r.count + 1));
        if (r.dust) {
            // The request holds X from before the move: in "first sub-step puffs" the actor ends
            // at 0x01080000 while Q still says 0x01000000.
            EXPECT_EQ(gt_hex(s.g.f.get32(Q + 4)), gt_hex(0x01000000));
            EXPECT_EQ(gt_hex(s.g.f.get32(Q + 8)), gt_hex(0x00400000));
            EXPECT_EQ(gt_hex(s.g.f.get32(Q + 12)), gt_hex(0x00200000));
            EXPECT_EQ(s.g.f.get16(Q + 42), 0x100u);
            EXPECT_EQ(s.g.f.get8(Q + 55), r.facing);
            EXPECT_EQ(s.g.f.get16(Q + 46), 0x33u);
            // Mode 27 leaves +50 as it was, where mode 26 writes 0x1840.
            EXPECT_EQ(s.g.f.get16(Q + 50), 0xEEEEu);
            // The dust request is the last call, so back() is that call and must receive Q.
            EXPECT_EQ(gt_hex(s.g.logged().back().r[4]), gt_hex(Q));
        }
    }
}

}  // namespace slide_fighter_modes

// The cases as tests of one suite for module k.
#define STAGE_SLIDE_FIGHTER_MODES_TESTS(suite, k)                                                            \
    TEST(suite, ModeTwentySix) {                                                                             \
        slide_fighter_modes::ModeTwentySix(k);                                                               \
    }                                                                                                        \
    TEST(suite, ModeTwentySeven) {                                                                           \
        slide_fighter_modes::ModeTwentySeven(k);                                                             \
    }

// The second stage kind's airborne shot, its motion step and its reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st013/module.h"
#include "harness/guest_fixture.h"
#include "stage/kind2_air_shot_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// The 56-byte shot request that the routine fills in and passes to SPAWNER in R4.
constexpr uint32_t D = 0x060978D0u;
constexpr uint32_t SPAWNER = 0x0609DD68u;

// Covers one frame of the path: speed, position, the shot, then the landing. A shot needs both
// tick 0 and a step from 1 to 4, as steps 0 and 5 and the later tick of step 2 give none.
TEST(St013Kind2Shot, PathShotsAndLanding) {
    struct {
        const char *name;
        uint8_t step, facing;
        uint16_t tick;
        uint32_t height, vh;  // before the move
        bool shot, lands;
    } rows[] = {
        {"step 0: no shot", 0, 0, 0, 0x00400000, 0, false, false},
        {"step 1, first tick: a shot", 1, 0, 0, 0x00400000, 0, true, false},
        {"step 4, first tick", 4, 1, 0, 0x00400000, 0, true, false},
        {"step 5: no shot", 5, 0, 0, 0x00400000, 0, false, false},
        {"step 2, later tick", 2, 0, 3, 0x00400000, 0, false, false},
        {"reaching the floor exactly lands", 0, 0, 0, 0x007F0000, 0, false, true},
        {"a shot on the landing frame comes first", 3, 0, 0, 0x007F0000, 0, true, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st013_module};
        f.fill(A, A + 440, 0);
        // The pattern shows which fields the routine writes; bytes 0 and 54 must keep 0xEE even
        // when a shot is made.
        f.fill(D, D + 56, 0xEE);
        f.stub(SPAWNER);
        f.stub(game::F_0606ACC0);
        f.put8(A + 87, r.step);
        f.put8(A + 187, r.facing);
        f.put16(A + 84, r.tick);
        // Floor height that the new height is compared with. From 0x007F0000 the frame adds
        // 0x00010000 and gives exactly 0x00800000, which already counts as landed.
        f.put32(A + 120, 0x00800000);
        f.put32(A + 124, 0x01000000);
        f.put32(A + 128, r.height);
        f.put32(A + 136, 0x00020000);
        f.put32(A + 140, r.vh);
        f.put32(A + 152, 0x00010000);
        f.put16(A + 160, 0x0203);
        f.put16(A + 164, 0x0100);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0100);
        f.put16(A + 174, 0x0042);
        f.c.r[4] = A;
        f.run(0x0609CACE);
        // The horizontal speed 0x00020000 is added for facing 0 and subtracted for facing 1,
        // starting from 0x01000000.
        EXPECT_EQ(gt_hex(f.get32(A + 124)), r.facing ? "00FE0000" : "01020000");
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(r.vh + 0x10000));
        // The acceleration is added to the speed before the speed moves the object. With the
        // opposite order a start speed of 0 would leave the height at 0x007F0000, and the landing
        // rows would not land.
        const uint32_t h = r.height + r.vh + 0x10000;
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(h));
        std::vector<uint32_t> want;
        if (r.shot) want.push_back(SPAWNER);
        if (r.lands) want.push_back(game::F_0606ACC0);
        std::vector<uint32_t> got;
        for (auto &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, want);
        // The landing routine sees the PR of the original caller, so it returns straight there and
        // nothing of the motion step runs after it.
        if (r.lands) {  // a tail call
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(f.entry.pr));
        }
        // These fields are checked in rows without a shot as well: the request is partly filled
        // before the routine decides whether to shoot.
        EXPECT_EQ(f.get16(D + 50), 0x1A03u);
        EXPECT_EQ(f.get16(D + 46), 0x0042u);
        EXPECT_EQ(f.get8(D + 52), 0xFFu);
        EXPECT_EQ(f.get32(D + 16), 0u);
        EXPECT_EQ(f.get8(D + 0), 0xEEu);
        EXPECT_EQ(f.get8(D + 54), 0xEEu);
        if (r.shot) {
            // The shot starts from the position after the move, 0x200000 ahead in the facing
            // direction and 0x200000 less in height. For facing 0 that is 0x01020000 + 0x200000 =
            // 0x01220000; for facing 1, 0x00FE0000 - 0x200000 = 0x00DE0000.
            const uint32_t x = r.facing ? 0x00FE0000u : 0x01020000u;
            EXPECT_EQ(gt_hex(f.get32(D + 4)), gt_hex(r.facing ? x - 0x200000u : x + 0x200000u));
            EXPECT_EQ(gt_hex(f.get32(D + 8)), gt_hex(h - 0x200000u));
            EXPECT_EQ(f.get16(D + 44), 0x140u);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(D));
        } else {
            EXPECT_EQ(f.get8(D + 4), 0xEEu);
            EXPECT_EQ(f.get8(D + 44), 0xEEu);
        }
    }
}

// The cases every holder of the airborne shot runs.
TEST(St013Kind2Shot, SharedFrames) {
    stage_kind2_air_shot_cases::frames(stage_held_at{&st013_module, 0});
}

// Modes 17 and 26 to 28 have routines of their own, while 16 and 29, just outside, fall back to
// F_0606943C. Only a re-run byte of exactly 1 adds a call to 0x0609D5BC after the routine and is
// then cleared; 2 is left as it is.
TEST(St013Kind2Shot, MotionStepDispatch) {
    struct {
        uint8_t mode, rerun;
        uint32_t routine;
    } rows[] = {{17, 0, 0x0609C224}, {26, 1, 0x0609C540},       {27, 2, 0x0609CACE},
                {28, 0, 0x0609CBD8}, {29, 1, game::F_0606943C}, {16, 0, game::F_0606943C}};
    for (auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << (int)r.mode << " re-run " << (int)r.rerun);
        guest_fixture f{&st013_module};
        for (uint32_t a : {0x0609C224u, 0x0609C540u, 0x0609CACEu, 0x0609CBD8u, game::F_0606943C, 0x0609D5BCu})
            f.stub(a);
        f.put8(A + 263, r.mode);
        f.put8(A + 274, r.rerun);
        f.c.r[4] = A;
        f.run(0x0609D634);
        std::vector<uint32_t> want = {r.routine};
        if (r.rerun == 1) want.push_back(0x0609D5BC);
        std::vector<uint32_t> got;
        for (auto &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, want);
        for (auto &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + 274), r.rerun == 1 ? 0u : r.rerun);
    }
}

// The cancel needs action 96 to 98, a non-zero X acceleration and bit 0x0004 newly pressed;
// pressed 0x0005 still qualifies. It does not replace the reaction: F_0606B144 is called first,
// then 0x0609C15A for reaction 184 or F_06069540 for the others tried here.
TEST(St013Kind2Shot, ReactionStep) {
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"cancel into 192, then the reaction",
         97,
         5,
         0xFFFF0000,
         0x0004,
         {game::F_0606B144, game::F_06069540}},
        {"action 96 cancels", 96, 0, 0x80000000, 0x0005, {game::F_0606B144, game::F_06069540}},
        {"action 98, reaction 184", 98, 184, 0xFFFFFFFF, 0x0004, {game::F_0606B144, 0x0609C15A}},
        {"action 99: no cancel", 99, 0, 0xFFFF0000, 0x0004, {game::F_06069540}},
        {"action 95: no cancel", 95, 0, 0xFFFF0000, 0x0004, {game::F_06069540}},
        {"no X acceleration", 97, 0, 0, 0x0004, {game::F_06069540}},
        {"no new 0x0004", 97, 0, 0xFFFF0000, 0x0001, {game::F_06069540}},
        {"reaction 184 only", 16, 184, 0, 0, {0x0609C15A}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st013_module};
        f.fill(A, A + 440, 0);
        for (uint32_t a : {game::F_0606B144, game::F_06069540, 0x0609C15Au}) f.stub(a);
        f.put8(A + 86, r.action);
        f.put8(A + 275, r.reaction);
        f.put32(A + 148, r.ax);
        f.put16(A + 420, r.pressed);
        f.c.r[4] = A;
        f.run(0x0609D696);
        std::vector<uint32_t> got;
        for (auto &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, r.calls);
        // The reaction routine is entered by a tail call, with the caller's PR and the object
        // still in R4, even after the cancel has made an ordinary call.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(f.entry.pr));
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        // Both words are set to 9999 in each row, whether or not the cancel or reaction 184
        // applies.
        EXPECT_EQ(f.get16(A + 250), 9999u);
        EXPECT_EQ(f.get16(A + 252), 9999u);
    }
}

}  // namespace

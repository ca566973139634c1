// The dash-charge kind's action starters and its motion modes 27 and 28.
#include <gtest/gtest.h>

#include <vector>

#include "dash_kind_rig.h"

namespace {

using V = std::vector<uint32_t>;
constexpr uint32_t A = dashk_rig::A;
// Equals four bytes of the 0xEE fill, so a word that still reads as this was not written by the
// starter.
constexpr uint32_t JUNK = 0xEEEEEEEEu;

// Runs each starter on an actor full of junk and compares the fields it sets, the fields it must
// leave alone and the exact order of its calls.
TEST(St051DashKindStarters, FieldsAndCalls) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode, crouch;
        uint32_t vx, vh, ah, ax, carry;  // JUNK = left as found
        bool on_floor, faces;
        V first;
    };
    const V reset{game::F_0606C5F0, game::F_0606C612};
    // The starters that carry speed over wrap the same two reset calls between one call before and
    // one after. The order matters, since the list is compared element by element.
    const V carried{game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E};
    const row rows[] = {
        {"23 run", 0x0609AD0A, 23, 19, 0, 0x00040000u, 0, JUNK, JUNK, 0, false, false, reset},
        {"24 back jump", 0x0609AD40, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0x4000u, JUNK, JUNK, false, false,
         reset},
        {"32 idle step", 0x0609AD7A, 32, 26, 0, 0x00028000u, JUNK, JUNK, JUNK, 0, false, false, reset},
        {"11 idle", 0x0609ADAC, 11, 2, 0, JUNK, JUNK, JUNK, JUNK, 0, false, false, reset},
        {"64 idle", 0x0609ADD8, 64, 2, 0, JUNK, JUNK, JUNK, JUNK, 0, false, false, reset},
        {"184 on the floor", 0x0609AE04, 184, 2, 0, JUNK, JUNK, JUNK, JUNK, 0, true, false, reset},
        {"168", 0x0609AE64, 168, 27, 1, 0x00038000u, JUNK, JUNK, JUNK, JUNK, false, true, carried},
        {"171", 0x0609AE9C, 171, 27, 1, 0x00030000u, JUNK, JUNK, JUNK, JUNK, false, true, carried},
        {"169 slide", 0x0609AED4, 169, 28, 0, 0x00040000u, JUNK, JUNK, 0xFFFFC000u, JUNK, false, true,
         carried},
        {"216 charge", 0x0609AF12, 216, 29, 0, 0x00080000u, JUNK, JUNK, JUNK, 0, false, false, reset},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dashk_rig r;
        r.stubs({game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E});
        // The fill has to come before the floor and the height are written, or it could overwrite
        // them.
        r.f.fill(A + 80, A + 300, 0xEE);
        r.f.put32(A + act::FLOOR, 0x00700000u);
        // The height differs from the floor, so a starter that puts the actor on its floor is told
        // apart from one that leaves the height: 0x00700000 against 0x00500000.
        r.f.put32(A + act::HEIGHT, 0x00500000u);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(r.called(), w.first);
        // Every service takes the actor in R4, so the starter must set it again for each call
        // rather than trust what the last one left.
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.on_floor ? 0x00700000u : 0x00500000u));
        if (w.faces) {
            // The facing setter is the tail: it returns to the starter's caller, R14 restored.
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(r.f.calls.back().r[15]), gt_hex(GT_STACK_TOP));
        }
    }
}

// The end value of the carried speed is 0 for all three starters, so the end state cannot tell
// them apart. Reading the field from inside the first reset call does.
TEST(St051DashKindStarters, CarriedSpeedClearedFirstOnlyBy216) {
    for (uint32_t entry : {0x0609AF12u, 0x0609AD7Au, 0x0609AE04u}) {
        SCOPED_TRACE(gt_hex(entry));
        dashk_rig r;
        uint32_t at_reset = 0;
        // The handler runs while the starter is halfway through and records what the reset routine
        // would see at that moment.
        r.f.stub(game::F_0606C5F0, [&](sh2_ctx &) { at_reset = r.f.get32(A + act::CARRY); });
        r.stubs({game::F_0606C612});
        r.f.put32(A + act::CARRY, 0x12345678u);
        r.f.c.r[4] = A;
        r.f.run(entry);
        // Starter 216 has already cleared the field here; the other two still show 0x12345678 and
        // clear it later.
        EXPECT_EQ(at_reset, entry == 0x0609AF12u ? 0u : 0x12345678u);
        EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
    }
}

TEST(St051DashKindStarters, InnerEntries) {
    // 0609AD0C with R14 pushed by its caller; 0609AD60 with the frame and R0 = 272, R3 = 0.
    {
        dashk_rig r;
        r.stubs({game::F_0606C5F0, game::F_0606C612});
        // The entry lies just after the instruction that saves R14, so the word is pushed by hand;
        // without it the final restore would leave the stack pointer off by one word.
        r.f.push_arg(r.f.c.r[14]);
        r.f.c.r[4] = A;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609AD0C)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.get8(A + act::ACTION), 23u);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
    {
        dashk_rig r;
        r.f.put8(A + act::CROUCH, 1);
        // R14 goes in before PR, because the routine's ending pops them in the reverse order.
        r.f.push_arg(r.f.c.r[14]);
        r.f.push_arg(r.f.c.pr);
        // R0 is the offset and R3 the value of the store at which this entry begins. The crouch
        // flag was set to 1 above so that the 0 can be seen arriving.
        r.f.c.r[14] = A, r.f.c.r[0] = act::CROUCH, r.f.c.r[3] = 0;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609AD60)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(r.f.get32(A + act::VX), 0xFFFC0000u);
        EXPECT_EQ(r.f.get32(A + act::VHEIGHT), 0xFFFD0000u);
        EXPECT_EQ(r.f.get32(A + act::AHEIGHT), 0x4000u);
    }
}

constexpr uint32_t X0 = 0x01000000u;

// The step is applied on animation frame 1 and not on the frames 0 and 2 tried here. Facing 0 adds
// the speed and facing 1 subtracts it. An end flag of 1 calls the end service, while 2 does not.
TEST(St051DashKindStarters, Mode27StepsOnFrame1) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        int steps;
        uint32_t x_want;
        bool ends;
    };
    const row rows[] = {
        {"frame 1 right", 1, 0, 0, 1, X0 + 0x30000u, false},
        {"frame 1 left", 1, 1, 0, 1, X0 - 0x30000u, false},
        {"frame 1 for three sub-steps", 1, 0, 0, 3, X0 + 0x90000u, false},
        {"frame 0 stays", 0, 0, 0, 1, X0, false},
        {"frame 2 stays, the end", 2, 0, 1, 1, X0, true},
        {"end flag 2 is not the end", 1, 1, 2, 1, X0 - 0x30000u, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dashk_rig r;
        r.stubs({game::F_0606AA36});
        r.f.put32(A + act::X, X0);
        r.f.put32(A + act::VX, 0x30000u);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        // Each pass is one sub-step on the same frame, and the steps add up: three times 0x30000
        // gives 0x90000. R4 is loaded anew each time because a call may change it.
        for (int k = 0; k < w.steps; ++k) {
            r.f.c.r[4] = A;
            r.f.run(0x0609AFBC);
        }
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_want));
        EXPECT_EQ(r.called(), w.ends ? V{game::F_0606AA36} : V{});
    }
}

// From frame 4 on, the acceleration is added first and the new speed then moves the actor: 0x40000
// - 0x4000 = 0x3C000, and X changes by that amount. A speed at or below zero becomes 0 instead.
// Frame 200 shows that the frame is compared unsigned, since as a signed byte it would be -56 and
// count as early.
TEST(St051DashKindStarters, Mode28SlidesAndSlows) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        int32_t vx;
        uint32_t vx_want, x_want;
        uint8_t crouch_want;
        bool ends;
    };
    const row rows[] = {
        {"frame 3 moves by a negative speed", 3, 0, 0, -0x10000, 0xFFFF0000u, X0 - 0x10000u, 0, false},
        {"frame 4 stops a negative speed", 4, 0, 0, -0x10000, 0, X0, 1, false},
        {"frame 4 stops a zero speed", 4, 0, 0, 0, 0, X0, 1, false},
        {"frame 4 slows right", 4, 0, 0, 0x40000, 0x3C000u, X0 + 0x3C000u, 1, false},
        {"frame 200 slows left", 200, 1, 0, 0x40000, 0x3C000u, X0 - 0x3C000u, 1, false},
        {"frame 0 keeps the speed, the end", 0, 1, 1, 0x40000, 0x40000u, X0 - 0x40000u, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dashk_rig r;
        r.stubs({game::F_0606AA36});
        r.f.put32(A + act::X, X0);
        r.f.put32(A + act::VX, (uint32_t)w.vx);
        // This is -0.25 in 16.16, the same slowing value that starter 169 writes.
        r.f.put32(A + act::AX, 0xFFFFC000u);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        // The flag starts as the opposite of what the row expects, so a pass requires the routine
        // to write it on early frames as well as late ones.
        r.f.put8(A + act::CROUCH, 1 - w.crouch_want);
        r.f.c.r[4] = A;
        r.f.run(0x0609AFF2);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_want));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_want));
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.crouch_want);
        EXPECT_EQ(r.called(), w.ends ? V{game::F_0606AA36} : V{});
    }
}

}  // namespace

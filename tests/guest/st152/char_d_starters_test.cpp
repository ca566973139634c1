// Character D's action setters: the calls in order with their return points, then the action, the
// motion mode, the stance, the speeds and the carried speed (kept by the two leaps, which carry the X
// speed first), and the floor for action 184.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st152/module.h"
#include "harness/guest_fixture.h"

namespace {

// Base address of the actor record under test. Both tests fill 440 bytes from here before running
// a setter.
constexpr uint32_t ACTOR = 0x060C1000u;
constexpr uint32_t OLD = 0x11111111u;  // every speed and the carried speed before the setter

TEST(St152CharDStarters, ActionModeSpeedsCarry) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        uint32_t vx, vh, ax, ah;
        bool carries, on_floor;
    };
    // Speeds are signed 32-bit words, so the step back's 0xFFFE0000 is -0x00020000, half the
    // dash's speed in the other direction. In both leaps each acceleration has the opposite sign
    // to its speed.
    const row rows[] = {
        {"23 the dash", 0x0609D8C2, 23, 19, 0x00040000, 0, 0, 0, false, false},
        {"24 the step back", 0x0609D8F4, 24, 19, 0xFFFE0000, 0, 0, 0, false, false},
        {"184 onto the floor", 0x0609D926, 184, 2, 0, 0, 0, 0, false, true},
        {"216 the low leap", 0x0609D95A, 216, 26, 0x00050000, 0xFFFB0000, 0xFFFFC000, 0x00004000, true,
         false},
        {"217 the high leap", 0x0609D9A0, 217, 26, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x00003800, true,
         false},
        {"218", 0x0609DA24, 218, 27, 0x00040000, 0, 0, 0, false, false},
        {"219", 0x0609DA56, 219, 28, 0x00040000, 0, 0, 0, false, false},
        {"220", 0x0609DA88, 220, 2, 0, 0, 0, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st152_module};
        // The 0x5A filler makes a missing store visible: no row expects 0x5A as its action or
        // mode, and the crouch byte must end at 0.
        f.fill(ACTOR, ACTOR + 440, 0x5A);
        for (uint32_t at = act::VX; at <= 156; at += 4) f.put32(ACTOR + at, OLD);
        f.put32(ACTOR + act::CARRY, OLD);
        // Floor and height start out different, so a setter that copies one to the other can be
        // told from one that leaves the height alone.
        f.put32(ACTOR + act::FLOOR, 0x00B40000);
        f.put32(ACTOR + act::HEIGHT, 0x00200000);
        f.stub(game::F_0606C62E);
        f.stub(game::F_0606C5F0);
        // This stub clears the speed words as a side effect. A setter that stored its speeds
        // before this call would lose them and fail the checks below.
        f.stub(game::F_0606C612, [&](sh2_ctx &) {
            for (uint32_t at = act::VX; at <= 156; at += 4) f.put32(ACTOR + at, 0);
        });
        f.c.r[4] = ACTOR;
        f.run(w.entry);
        std::vector<uint32_t> want;
        // PR after a JSR is the call's address plus 4, past the delay slot. The first call returns
        // at entry + 0x0A and each later one 8 bytes on: for the dash, 0x0609D8CC, then
        // 0x0609D8D4.
        uint32_t ret = w.entry + 0x0A;
        // The carry has to come before the speed clear, which would otherwise wipe the X speed it
        // needs.
        if (w.carries) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        ASSERT_EQ(f.calls.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i, ret += 8) {
            EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(want[i]));
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(ACTOR));
            EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(ret));
        }
        EXPECT_EQ(f.get8(ACTOR + act::ACTION), w.action);
        EXPECT_EQ(f.get8(ACTOR + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(ACTOR + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::AHEIGHT)), gt_hex(w.ah));
        // The carry routine is stubbed and writes nothing, so OLD here means the leap itself left
        // the word alone. The other setters must store the zero themselves.
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::CARRY)), gt_hex(w.carries ? OLD : 0u));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::HEIGHT)), gt_hex(w.on_floor ? 0x00B40000u : 0x00200000u));
    }
}

// Action 221: paid for with 64 gauge points first (only the payment's low byte counts); refused, nothing
// else is called or written. Entered at the speed clear's delay slot (the frame pushed), the stores alone.
TEST(St152CharDStarters, PaidAction221) {
    struct row {
        const char *name;
        uint32_t entry, paid;  // R0 of the payment
        bool starts;
    };
    // With only the low byte tested, 0x100 counts as 0 and starts the action, while 1 refuses it.
    const row rows[] = {
        {"paid", 0x0609DAB4, 0, true},
        {"paid, a high byte set", 0x0609DAB4, 0x100, true},
        {"refused", 0x0609DAB4, 1, false},
        {"past the speed clear", 0x0609DAD0, 0, true},
    };
    constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;
    constexpr uint32_t RETS[] = {0x0609DAC0u, 0x0609DACEu, 0x0609DAD6u};  // the payment, the resets
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st152_module};
        f.fill(ACTOR, ACTOR + 440, 0x5A);
        f.put32(ACTOR + act::CARRY, OLD);
        f.stub_ret(game::F_0606D428, w.paid);
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        if (w.entry == 0x0609DAD0) {
            // R14 goes first and PR last, so PR is on top of the stack and is popped first.
            f.push_arg(OWN_R14);
            f.push_arg(OWN_PR);
            f.c.r[14] = ACTOR;
            EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(OWN_PR));
            EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
            // The test puts the actor only in R14 on this path, so R4 must have been loaded from
            // it by the code.
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(ACTOR));
            EXPECT_TRUE(f.calls.empty());
        } else {
            f.c.r[4] = ACTOR;
            f.run(w.entry);
            const std::vector<uint32_t> want =
                w.starts ? std::vector<uint32_t>{game::F_0606D428, game::F_0606C5F0, game::F_0606C612}
                         : std::vector<uint32_t>{game::F_0606D428};
            ASSERT_EQ(f.calls.size(), want.size());
            for (size_t i = 0; i < want.size(); ++i) {
                EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(want[i]));
                EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(ACTOR));
                EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(RETS[i]));
            }
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        // On a refusal the filler must survive in all three bytes.
        EXPECT_EQ(f.get8(ACTOR + act::ACTION), w.starts ? 221u : 0x5Au);
        EXPECT_EQ(f.get8(ACTOR + act::MOTION), w.starts ? 29u : 0x5Au);
        EXPECT_EQ(f.get8(ACTOR + act::CROUCH), w.starts ? 0u : 0x5Au);
        // Unlike the grounded setters above, this one keeps the carried speed even when it starts.
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::CARRY)), gt_hex(OLD));
    }
}

}  // namespace

// The fighting kind's action setters: each one's calls (with their return points), its action, motion
// mode and speeds over a record whose speeds were all set before; the charged shot's payment.
#include <gtest/gtest.h>

#include <vector>

#include "st282_rig.h"

namespace {

// Runs each action setter once over a record filled with leftovers and checks the state it leaves.
// A setter calls shared helpers to reset the actor and clear its speeds, then writes its own
// action, motion mode and speeds; some finish by jumping to the facing routine. The helpers are
// stubs, apart from the one that really clears the speed fields, so the order of clearing and
// writing is tested too. The second test covers the charged shot, which must pay before it may
// start.
constexpr uint32_t A = 0x060C1000;

struct setter_row {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> calls;  // in order; the facing routine last where it is the tail
    uint8_t action, motion;
    // Speeds expected after the setter, as raw two's complement words: 0xFFFA0000 is -0x60000, the
    // dash's 0x00060000 reversed. The last value is MOTION_WORD, nonzero only for the charged
    // shot.
    uint32_t vx, vh, ax, ah, word;
};

TEST(St282FighterSetters, EachSetsItsActionOverClearedSpeeds) {
    const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, SPEEDS = game::F_0606C612,
                   FACE = game::F_0606C66E, PAY = game::F_0606D428;
    // clang-format off
    const setter_row rows[] = {
        {"dash", 0x0609A44E, {RESET, SPEEDS}, 23, 19, 0x00060000, 0, 0, 0, 0},
        {"back hop", 0x0609A480, {RESET, SPEEDS}, 24, 21, 0xFFFA0000, 0xFFFB8000, 0, 0x6000, 0},
        {"back hop past its reset", 0x0609A488, {SPEEDS}, 24, 21, 0xFFFA0000, 0xFFFB8000, 0, 0x6000, 0},
        {"jumping attack", 0x0609A4BA, {CARRY, RESET, SPEEDS, FACE}, 161, 21, 0x00030000, 0xFFFE0000, 0, 0x1400, 0},
        {"on the floor", 0x0609A502, {RESET, SPEEDS}, 184, 2, 0, 0, 0, 0, 0},
        {"low hop", 0x0609A536, {CARRY, RESET, SPEEDS, FACE}, 216, 26, 0x00040000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0},
        {"high hop", 0x0609A5C8, {CARRY, RESET, SPEEDS, FACE}, 217, 26, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x3800, 0},
        {"slide 218", 0x0609A612, {RESET, SPEEDS}, 218, 27, 0x000C0000, 0, 0xFFFFC000, 0, 0},
        {"slide 219", 0x0609A646, {RESET, SPEEDS}, 219, 27, 0x000C0000, 0, 0xFFFFC000, 0, 0},
        {"slow throw", 0x0609A67A, {RESET, SPEEDS}, 222, 28, 0x00030000, 0, 0, 0, 0},
        {"fast throw", 0x0609A6A8, {RESET, SPEEDS}, 222, 28, 0x00060000, 0, 0, 0, 0},
        {"charged shot", 0x0609A70C, {PAY, RESET, SPEEDS}, 221, 29, 0, 0, 0, 0, 64},
    };
    // clang-format on
    for (const setter_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st282_module};
        f.fill(A, A + 440, 0);
        // This stub does the clearing of the 24 speed bytes itself. A setter that wrote its speeds
        // before this call would lose them, and one that skipped the call would keep the 0x5A fill
        // in the fields it does not write.
        f.stub(game::F_0606C612, [&](sh2_ctx &c) { f.fill(c.r[4] + 136, c.r[4] + 160, 0); });
        for (uint32_t s : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C66E}) f.stub(s);
        // An answer of 0 means paid, so the charged shot goes through here; refusals are tested
        // below.
        f.stub_ret(game::F_0606D428, 0);
        f.fill(A + 136, A + 160, 0x5A);
        f.put32(A + act::CARRY, 0x1234);
        // Floor and height differ on purpose: the setter at 0x0609A502 must move the actor to the
        // floor, and the others must leave the height alone.
        f.put32(A + act::FLOOR, 0x00700000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put8(A + act::CROUCH, 1);
        f.put8(A + act::AIR_JUMPS, 2);
        // This entry lies behind the back hop's reset call, so its list starts with the speed
        // helper.
        const bool inner = w.entry == 0x0609A488;
        if (inner) {
            f.push_arg(0x0600E000);
            f.push_arg(0x06004440);
            f.c.r[14] = A;
            // PR holds a different address from the one pushed, so the run ends at 0x06004440 only
            // if the return address comes off the stack.
            f.c.pr = 0x06001230;
            EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06004440") << "back through the pushed PR";
            EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        } else {
            f.c.r[4] = A;
            f.c.r[14] = 0x0600E000;
            f.run(w.entry);
            EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        }
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), w.word);
        // Only these two setters zero the carry themselves. The ones that call F_0606C62E keep
        // 0x1234 here because that helper is a stub that changes nothing.
        const bool cleared = w.entry == 0x0609A44E || w.entry == 0x0609A502;
        EXPECT_EQ(f.get32(A + act::CARRY), cleared ? 0u : 0x1234u);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.entry == 0x0609A502 ? "00700000" : "00500000");
        // The jumping attack uses up the air jumps; the other setters keep the 2.
        EXPECT_EQ(f.get8(A + act::AIR_JUMPS), w.entry == 0x0609A4BA ? 0u : 2u);
    }
}

// The payment: R0's low byte 0 from the points service starts the shot; any other leaves the actor as it
// was and hands back 1.
TEST(St282FighterSetters, TheChargedShotPaysFirst) {
    for (uint32_t answer : {0u, 1u, 0x101u}) {
        SCOPED_TRACE(answer);
        guest_fixture f{&st282_module};
        f.fill(A, A + 440, 0);
        for (uint32_t s : {game::F_0606C5F0, game::F_0606C612}) f.stub(s);
        f.stub_ret(game::F_0606D428, answer);
        // 7 differs from the shot's 221, so an action byte still at 7 shows that a refused shot
        // wrote no new action.
        f.put8(A + act::ACTION, 7);
        f.c.r[4] = A;
        f.run(0x0609A70C);
        const auto pay = calls_to(f, game::F_0606D428);
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(pay[0].r[5], 64u);
        // The test is on the low byte: 0x101 & 0xFF is 1, so that answer refuses the shot just as
        // 1 does. The reset may run only after payment, since a refused shot must not disturb the
        // current action.
        const bool paid = (answer & 0xFF) == 0;
        EXPECT_EQ(f.get8(A + act::ACTION), paid ? 221u : 7u);
        EXPECT_EQ(calls_to(f, game::F_0606C5F0).size(), paid ? 1u : 0u);
        if (!paid) {
            EXPECT_EQ(f.c.r[0], answer) << "R0 as the service left it";
        }
    }
}

}  // namespace

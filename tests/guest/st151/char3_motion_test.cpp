// Character 3's motion routine (the shakes, the modes, the re-run) and its rush modes 26 and 29.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/module.h"
#include "guest/st151/st151.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the character's per-tick motion routine and two of the movement modes it dispatches to.
// The first test stubs the mode handlers and checks the choice between them, the shakes before
// them and the re-run after them. The second calls the rush handlers directly and follows the
// counter, speed, position and animation frame through one tick. The last enters a rush in
// mid-routine with a hand-built stack. The rig supplies the division helpers as working code,
// because the handlers use their results.
constexpr uint32_t A = 0x060C1000u, X0 = 0x01000000u;
// Handlers for modes 26 to 30, in that order. The dispatch test stubs them, while the rush test
// leaves them real because two of them are what it runs.
constexpr uint32_t MODES[] = {st151::F_0609BF62, st151::F_0609C044, st151::F_0609C160, st151::F_0609C292,
                              st151::F_0609C3A8};

struct motion_rig {
    guest_fixture f{&st151_module};
    motion_rig() {
        f.fill(A, A + 440, 0);
        // Signed division with the dividend in R1 and the divisor in R0, the quotient replacing
        // the divisor. It truncates toward zero, and a zero divisor would be undefined here.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // The matching remainder, with the same registers; its sign follows the dividend.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        for (uint32_t a : {game::F_0606F06C, game::F_0606943C, game::F_06078568, game::F_0606AA36,
                           game::F_0606AA00, st151::F_0609CA60})
            f.stub(a);
        f.put32(A + act::X, X0);
    }
    // Hides the two arithmetic helpers, so an expected list shows the motion calls alone.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls)
            if (c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4) v.push_back(c.addr);
        return v;
    }
};

// A shake needs the action, frame and timer to match together: action 161 shakes on frame 4 at
// timer 3 but not at 2, action 168 on frame 3 at timer 7. It comes before the mode's own handler.
// Modes 25 and 31, on either side of the 26 to 30 range, go to the general handler.
TEST(St151Char3Motion, ShakesModesAndRerun) {
    struct {
        const char *name;
        uint8_t action, frame;
        uint16_t timer;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    } rows[] = {
        {"action 161's shake tick", 161, 4, 3, 0, 0, {game::F_0606F06C, game::F_0606943C}, 0},
        {"action 161 a tick early", 161, 4, 2, 0, 0, {game::F_0606943C}, 0},
        {"action 168's shake tick", 168, 3, 7, 26, 0, {game::F_0606F06C, st151::F_0609BF62}, 0},
        {"action 168 on another frame", 168, 4, 7, 26, 0, {st151::F_0609BF62}, 0},
        {"mode 27", 0, 0, 0, 27, 0, {st151::F_0609C044}, 0},
        {"mode 28", 0, 0, 0, 28, 0, {st151::F_0609C160}, 0},
        {"mode 29", 0, 0, 0, 29, 0, {st151::F_0609C292}, 0},
        {"mode 30", 0, 0, 0, 30, 0, {st151::F_0609C3A8}, 0},
        {"mode 31 is GAME.BIN's", 0, 0, 0, 31, 0, {game::F_0606943C}, 0},
        {"the re-run", 0, 0, 0, 25, 1, {game::F_0606943C, st151::F_0609CA60}, 0},
        {"another re-run value stays", 0, 0, 0, 25, 2, {game::F_0606943C}, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        motion_rig g;
        for (uint32_t m : MODES) g.f.stub(m);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put16(A + act::FRAME_TIMER, r.timer);
        g.f.put8(A + act::MOTION, r.mode);
        g.f.put8(A + act::RERUN, r.rerun);
        g.f.c.r[4] = A;
        g.f.run(st151::F_0609CAC4);
        EXPECT_EQ(g.called(), r.calls);
        // A re-run value of 1 is used up by the call and becomes 0, so it acts once; a value of 2
        // neither calls nor changes.
        EXPECT_EQ(g.f.get8(A + act::RERUN), r.rerun_after);
        for (auto &c : g.f.calls) {
            // The shake call takes a global and two fixed values, unlike the other calls, which
            // take the actor.
            if (c.addr == game::F_0606F06C) {
                EXPECT_EQ(c.r[4], game::SHAKE);
                EXPECT_EQ(c.r[5], 8u);
                EXPECT_EQ(c.r[6], 16u);
            } else if (c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4) {
                EXPECT_EQ(c.r[4], A);
            }
        }
    }
}

TEST(St151Char3Motion, Rushes) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t end, frame, facing, contact;
        uint16_t timer;
        // The count is the value before the step: mode 26 trails at 0 and 6 but not at 5. Speed
        // matters as well, since count 0 at 4.0 trails and at 2.0 does not.
        uint32_t counter, speed;
        std::vector<uint32_t> calls;
        uint32_t counter_after, speed_after, x_after;
        uint8_t frame_after;
    } rows[] = {
        {"26: the end", st151::F_0609BF62, 1, 0, 0, 0, 0, 0, 0x40000, {game::F_0606AA36}, 0, 0x40000, X0, 0},
        {"26: the first count trails",
         st151::F_0609BF62,
         0,
         0,
         0,
         0,
         5,
         0,
         0x40000,
         {game::F_06078568},
         1,
         0x40000,
         X0 + 0x40000,
         0},
        {"26: count 5 does not",
         st151::F_0609BF62,
         0,
         0,
         0,
         0,
         5,
         5,
         0x40000,
         {},
         6,
         0x40000,
         X0 + 0x40000,
         0},
        {"26: count 6 does",
         st151::F_0609BF62,
         0,
         1,
         1,
         0,
         5,
         6,
         0x40000,
         {game::F_06078568},
         7,
         0x40000,
         X0 - 0x40000,
         1},
        {"26: 2.0 leaves no trail",
         st151::F_0609BF62,
         0,
         0,
         0,
         0,
         5,
         0,
         0x20000,
         {},
         1,
         0x20000,
         X0 + 0x20000,
         0},
        {"26: frame 1's first tick keeps the speed",
         st151::F_0609BF62,
         0,
         1,
         0,
         0,
         0,
         1,
         0x30000,
         {},
         2,
         0x30000,
         X0 + 0x30000,
         1},
        {"26: frame 2's first tick decays",
         st151::F_0609BF62,
         0,
         2,
         0,
         0,
         0,
         1,
         0x30000,
         {},
         2,
         0x20000,
         X0 + 0x20000,
         2},
        {"29: the end stands",
         st151::F_0609C292,
         1,
         1,
         0,
         0,
         0,
         0,
         0x80000,
         {game::F_0606AA00},
         0,
         0x80000,
         X0,
         1},
        {"29: still in frame 0", st151::F_0609C292, 0, 0, 0, 0, 0, 0, 0x80000, {}, 0, 0x80000, X0, 0},
        {"29: frame 1 moves and trails",
         st151::F_0609C292,
         0,
         1,
         0,
         0,
         5,
         4,
         0x80000,
         {game::F_06078568},
         5,
         0x80000,
         X0 + 0x80000,
         1},
        {"29: a contact on frame 1 jumps to frame 2 and decays",
         st151::F_0609C292,
         0,
         1,
         0,
         0x08,
         5,
         1,
         0x60000,
         {},
         2,
         0x40000,
         X0 + 0x40000,
         2},
        {"29: other contact bits do not",
         st151::F_0609C292,
         0,
         1,
         0,
         0xF7,
         5,
         1,
         0x60000,
         {},
         2,
         0x60000,
         X0 + 0x60000,
         1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        motion_rig g;
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put8(A + act::FACING, r.facing);
        // The contact byte. Bit 0x08 on frame 1 sends mode 29 to frame 2 and cuts the speed from
        // 6.0 to 4.0 in the same tick, even though the timer is 5. The 0xF7 row sets the other
        // seven bits to show that they have no effect.
        g.f.put8(A + 284, r.contact);
        g.f.put16(A + act::FRAME_TIMER, r.timer);
        // The rushes use this field as their tick counter, so it is not an acceleration here.
        g.f.put32(A + act::AX, r.counter);
        g.f.put32(A + act::VX, r.speed);
        // Height and scale get recognisable values because the trail request copies them.
        g.f.put32(A + act::HEIGHT, 0x00500000);
        g.f.put16(A + act::SCALE, 0x0100);
        g.f.c.r[4] = A;
        g.f.run(r.entry);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get32(A + act::AX), r.counter_after);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.speed_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.frame_after);
        // Rows that end the animation also make a call, so the first address is compared before
        // the trail's request block is read.
        if (!r.calls.empty() && r.calls[0] == game::F_06078568) {
            EXPECT_EQ(g.f.calls.back().r[4], game::SPAWN_REQUEST);
            // The trail is placed at X0, the position before this tick's move, although X itself
            // has already advanced by the time of the check.
            EXPECT_EQ(gt_hex(g.f.get32(game::SPAWN_REQUEST + 4)), gt_hex(X0));
            EXPECT_EQ(g.f.get32(game::SPAWN_REQUEST + 8), 0x00500000u);
            EXPECT_EQ(g.f.get16(game::SPAWN_REQUEST + 42), 0x0100u);
        }
    }
}

// 0609BFF4: from the counter's store with R0 = 148 and R2 = the new counter.
TEST(St151Char3Motion, RushFromTheCounterStore) {
    // The two pushed words imitate the frame the routine's opening would have built: the caller's
    // R14 below, the return address on top. The exit code pops both, so a wrong order would return
    // to the wrong address.
    motion_rig g;
    g.f.push_arg(0xA000000Eu);
    g.f.push_arg(SH2_SENTINEL_PR);
    g.f.put32(A + act::VX, 0x30000);
    // R14 carries the actor at this point, so it must be set by hand; R4 is not enough once the
    // opening has been skipped.
    g.f.c.r[14] = A, g.f.c.r[0] = 148, g.f.c.r[2] = 7;
    g.f.run_raw(0x0609BFF4);
    EXPECT_EQ(g.f.get32(A + act::AX), 7u);
    // With the frame and facing both 0, the speed is not cut and X moves by the full 3.0.
    EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(X0 + 0x30000));
    EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
    // The stack pointer back at the top shows that both pushed words were popped.
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
}

}  // namespace

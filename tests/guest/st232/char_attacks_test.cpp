// The stage character's button attacks: the runs by the completed slots, the attack by the held
// direction and the pressed button with the hit box of action 161, the air guard and air attacks, and
// the inner entries with the registers their points hold.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs guest attack routines on a hand-built actor record at A, with the routines they may call
// replaced by recording stubs, and checks which stub was reached last, what R0 returns and which
// bytes of the record changed. Ground and Air enter at a routine's start, while InnerEntries
// enters part way through and so has to build the stack frame and registers first. Each row gets a
// fresh attack_run, so no memory or call record passes from one row to the next.
constexpr uint32_t A = 0x060C1000;
constexpr uint32_t NONE = 0;

// The starting values are chosen so that a missing write shows. Facing 7 is a value no row sets,
// so reading 7 afterwards means the facing was left alone, and the 0xEE fill does the same for the
// box request.
struct attack_run {
    guest_fixture f{&st232_module};
    explicit attack_run(std::initializer_list<uint32_t> stubs) {
        for (uint32_t a : stubs) f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.put8(A + act::FACING, 7);
        f.c.r[4] = A;
    }
    // Gives the last call, not the first: the box attack calls F_06099B6A and then F_0606E0E0, and
    // the second is its target.
    uint32_t target() const { return f.calls.empty() ? NONE : f.calls.back().addr; }
    // Needs at least one recorded call, since it reads calls.back(). The nine halfwords lie at +6
    // to +22, inside the 24 filled bytes. The cast to int16_t matters for negative values: -48 is
    // stored as 0xFFD0 and would not compare equal unsigned.
    void expect_box() const {
        const int16_t box[] = {8, -48, 0, 32, 16, 8, 2, -64, 0};
        EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 184u);
        EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), 28u);
        for (int k = 0; k < 9; ++k) EXPECT_EQ((int16_t)f.get16(game::BOX_REQUEST + 6 + 2 * k), box[k]) << k;
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(game::BOX_REQUEST));
    }
};

// Holds each routine a Ground row can name as its target, plus F_06099B6A, which runs before the
// box request is handed over. A new row with another target needs its routine added here.
const std::initializer_list<uint32_t> GROUND = {st232::F_06099ACA, st232::F_06099AFC, st232::F_06099B6A,
                                                game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,
                                                game::F_0606B058,  game::F_0606AFD4,  game::F_0606E0E0};

// Completed slots are tried before buttons, and the action decides which slots count. With action
// 16 and slots 2 and 3 both at 1, slot 2 is cleared, slot 3 stays 1 and the facing becomes 0.
// Among buttons 0x0001 goes before 0x0004, and among directions 0x0020 goes before 0x0080, so
// 0x00A0 with 0x0001 gives 170.
TEST(St232CharAttacks, Ground) {
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t to;
        uint8_t facing, s2_after, s3_after, s4_after;
    };
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: slot 2 wins, facing 0", 16, 1, 1, 0, 0, 0, st232::F_06099ACA, 0, 0, 1, 0},
        {"slot 3: facing 1", 16, 0, 1, 1, 0, 0, st232::F_06099ACA, 1, 0, 0, 1},
        {"in 23: slot 4, slots 2 and 3 kept", 23, 1, 1, 1, 0, 0, st232::F_06099AFC, 7, 1, 1, 0},
        {"in 24: slot 4 kept", 24, 0, 0, 1, 0, 0x0001, game::F_0606AF70, 7, 0, 0, 1},
        {"a flag of 2 is neither used nor cleared", 16, 2, 0, 2, 0, 0, NONE, 7, 2, 0, 2},
        {"no direction, both buttons: 162", 16, 0, 0, 0, 0, 0x0005, game::F_0606AF70, 7, 0, 0, 0},
        {"no direction, 2: 160", 16, 0, 0, 0, 0, 0x0004, game::F_0606AF0C, 7, 0, 0, 0},
        {"0x40, 1: 163", 16, 0, 0, 0, 0x0040, 0x0001, game::F_0606AFA2, 7, 0, 0, 0},
        {"0x80, 2: 161 and its box", 16, 0, 0, 0, 0x0080, 0x0004, game::F_0606E0E0, 7, 0, 0, 0},
        {"down, 1: 170", 16, 0, 0, 0, 0x0020, 0x0001, game::F_0606B058, 7, 0, 0, 0},
        {"down, 2: 168", 16, 0, 0, 0, 0x0020, 0x0004, game::F_0606AFD4, 7, 0, 0, 0},
        {"0xA0, 1: 170, not 163", 16, 0, 0, 0, 0x00A0, 0x0001, game::F_0606B058, 7, 0, 0, 0},
        {"up alone, 1: nothing", 16, 0, 0, 0, 0x0010, 0x0001, NONE, 7, 0, 0, 0},
        {"down, no button: nothing", 16, 0, 0, 0, 0x0020, 0x0000, NONE, 7, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_run t(GROUND);
        t.f.put8(A + act::ACTION, w.action);
        // Slot n has its completed flag at A + 290 + 4 * n, so slots 2, 3 and 4 are at 298, 302
        // and 306.
        t.f.put8(A + 298, w.s2), t.f.put8(A + 302, w.s3), t.f.put8(A + 306, w.s4);
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::PRESSED, w.pressed);
        t.f.run(0x0609B382);
        EXPECT_EQ(gt_hex(t.target()), gt_hex(w.to));
        // R0 tells the caller whether an attack or run was started.
        EXPECT_EQ(t.f.c.r[0], w.to == NONE ? 0u : 1u);
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(t.f.get8(A + 298), w.s2_after);
        EXPECT_EQ(t.f.get8(A + 302), w.s3_after);
        EXPECT_EQ(t.f.get8(A + 306), w.s4_after);
        if (w.to == game::F_0606E0E0) {
            // An ASSERT, because calls[0] and the calls.back() in expect_box are read straight
            // after it.
            ASSERT_EQ(t.f.calls.size(), 2u);
            EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(st232::F_06099B6A));
            t.expect_box();
        } else {
            // The fill is still in the first box halfword, so the other attacks do not touch the
            // request.
            EXPECT_EQ(t.f.get16(game::BOX_REQUEST + 6), 0xEEEEu);
            for (const call_rec &r : t.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        }
    }
}

// The inner entries: the ground frame (5 saves and the directions word) or the air frame (PR and the
// held word) on the stack, the registers their points hold.
TEST(St232CharAttacks, InnerEntries) {
    // The r fields and t_bit stand for work done before the entry point. Both rows at 0x0609B4C0
    // show it: R4 = 4 with T clear means button 0x0004 was found and leads to 168, while R4 = 0
    // with T set means it was not, and nothing is called.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r3, r4, r5, r6, r7;
        bool t_bit;
        uint16_t pressed, held;
        uint32_t to;
        uint32_t r0_after;
    };
    const uint32_t BOX = game::BOX_REQUEST, E0E0 = game::F_0606E0E0;
    // clang-format off
    const row rows[] = {
        {"the box from +8", 0x0609B480, 0, E0E0, BOX, 8, 0, 0, false, 0, 0, E0E0, 1},
        {"the box from +14", 0x0609B48E, 16, E0E0, BOX, 8, 0, 0, false, 0, 0, E0E0, 1},
        {"down, button 2: 168", 0x0609B4C0, 0, 0, 4, 0, 0x20, 0, false, 0x0004, 0x0020, game::F_0606AFD4, 1},
        {"down, no button: nothing", 0x0609B4C0, 0, 0, 0, 0, 0x20, 0, true, 0, 0x0020, NONE, 0},
        {"air tests: guard", 0x0609B552, 0x0002, 0, A, 0x0001, 4, 1, false, 0, 0, game::F_0606AED8, 1},
        {"air tests: button 2, down in the word: 177", 0x0609B552, 0, 0, A, 0x0004, 4, 1, false, 0, 0, game::F_0606B0DE, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_run t(
            {game::F_0606E0E0, game::F_0606AFD4, game::F_0606AED8, game::F_0606B0DE, game::F_0606B0BC});
        // One entry belongs to the air routine, whose frame is smaller, so the address alone picks
        // the frame to build.
        const bool air = w.entry == 0x0609B552;
        // Taken before the registers are overwritten below; R14 is compared with this copy after
        // the return.
        const uint32_t pr = t.f.c.pr, r14 = t.f.c.r[14];
        if (air) {
            t.f.push_arg(pr);
            // The record's held field is 0 in the air rows, so reaching 177 shows that the down
            // direction comes from this stack word and not from the record.
            t.f.push_arg(0x0020);  // the held word
        } else {
            // The order is fixed by the routine's exit, which pops in reverse: the directions word
            // goes on last and PR is the last of the saves. The working values of R14, R13 and R11
            // are set after the pushes so that the caller's values are the ones restored.
            for (uint32_t v : {r14, t.f.c.r[13], t.f.c.r[12], t.f.c.r[11], pr}) t.f.push_arg(v);
            t.f.push_arg(0x20);  // the directions
            t.f.c.r[14] = A;
            t.f.c.r[13] = 0;
            t.f.c.r[11] = 1;
        }
        // Entering at +8 skips the writes of the earlier fields, so the test supplies them for
        // expect_box.
        t.f.put8(game::BOX_REQUEST + 4, 184), t.f.put8(game::BOX_REQUEST + 5, 28),
            t.f.put16(game::BOX_REQUEST + 6, 8);
        // Entering at +14 also skips +8, +10 and +12. The next value, 16, is already in R0, as the
        // row gives it.
        if (w.entry == 0x0609B48E) {
            const int16_t head[] = {-48, 0, 32};
            for (int k = 0; k < 3; ++k) t.f.put16(game::BOX_REQUEST + 8 + 2 * k, (uint16_t)head[k]);
        }
        t.f.put16(A + act::PRESSED, w.pressed);
        t.f.put16(A + act::HELD, w.held);
        t.f.c.r[0] = w.r0, t.f.c.r[3] = w.r3, t.f.c.r[4] = w.r4, t.f.c.r[5] = w.r5, t.f.c.r[6] = w.r6;
        t.f.c.r[7] = w.r7;
        t.f.c.t = w.t_bit;
        t.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(t.target()), gt_hex(w.to));
        EXPECT_EQ(t.f.c.r[0], w.r0_after);
        if (w.to == E0E0) t.expect_box();
        // The stack pointer is back at the top only if the exit removes exactly what was pushed
        // above.
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
        if (!air) {
            EXPECT_EQ(gt_hex(t.f.c.r[14]), gt_hex(r14));
        }
    }
}

// Held 0x0002 is tested first and gives the guard even with both buttons pressed. Next comes
// 0x0001, which ignores the direction, and last 0x0004, where held 0x0020 selects F_0606B0DE over
// F_0606B0BC.
TEST(St232CharAttacks, Air) {
    struct row {
        uint16_t held, pressed;
        uint32_t to;
    };
    const row rows[] = {
        {0x0002, 0x0005, game::F_0606AED8}, {0x0020, 0x0001, game::F_0606B100},
        {0x0000, 0x0005, game::F_0606B100}, {0x0020, 0x0004, game::F_0606B0DE},
        {0x0000, 0x0004, game::F_0606B0BC}, {0x0020, 0x0000, NONE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.held) + " " + gt_hex(w.pressed));
        attack_run t({game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC});
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::PRESSED, w.pressed);
        t.f.run(0x0609B52A);
        EXPECT_EQ(gt_hex(t.target()), gt_hex(w.to));
        EXPECT_EQ(t.f.c.r[0], w.to == NONE ? 0u : 1u);
        if (w.to != NONE) {
            EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(A));
        }
    }
}

}  // namespace

// Fighter kind C's velocity-keeping attack chooser and special-move chooser.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Tests two choosers of fighter kind C that turn input into at most one started move. The first
// reads the held and pressed words; the second pairs a completed slot byte with a button in the
// word at +422, clears the byte it used and may set the facing. Both return 1 when a move was
// started and 0 otherwise. The starters are stubs, so only the choice and the choosers' own writes
// are seen.
constexpr uint32_t A = 0x060C1000u;

// The rows are in order of priority: 0x0002 held beats both buttons, both buttons beat 0x0004
// alone, and 0x0020 held only selects between 177 and 176.
TEST(St12vsKindCChoosers, VelocityKeeping) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
    };
    const row rows[] = {
        {"0x0002 held wins", 0x0002, 0x0005, game::F_0606AED8},
        {"0x0001 and 0x0004: 178", 0x0020, 0x0005, game::F_0606B100},
        {"0x0004 with 0x0020 held: 177", 0x0020, 0x0004, game::F_0606B0DE},
        {"0x0004: 176", 0x0080, 0x0004, game::F_0606B0BC},
        {"nothing pressed", 0x0020, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st12vs_module);
        for (uint32_t a : {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        // Set in every row, though the row with 0x0080 held still expects 176: the low variant
        // follows the held 0x0020, not this byte.
        f.put8(A + act::CROUCH, 1);
        f.c.r[4] = A;
        f.run(st12vs::F_0609BDA6);
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.starter ? 1u : 0u);
        if (w.starter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.starter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
    }
    // 0609BDEA: the low variant from the local word.
    guest_fixture g(&st12vs_module);
    g.stub(game::F_0606B0DE);
    g.push_arg(0xA5A50000u);
    // The SH-2 is big-endian, so a word read at the local's own address gets the high half,
    // 0x0020. The return address pushed before it lies just above.
    g.push_arg(0x00200000u);  // the held word 0x0020 in the local's high half
    g.c.r[4] = A;
    g.run_raw(0x0609BDEA);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(gt_hex(g.calls[0].addr), gt_hex(game::F_0606B0DE));
    EXPECT_EQ(g.c.r[0], 1u);
    EXPECT_EQ(gt_hex(g.c.next), "A5A50000");
}

// Slot n has its byte at 290 + 4n, so slot 8 is 322 and slot 14 is 346. Slot 1 needs no button,
// while the others must also find theirs in the changed word; without it the byte stays set for a
// later try.
TEST(St12vsKindCChoosers, SpecialMoves) {
    struct row {
        const char *name;
        std::map<uint32_t, uint8_t> slots;  // completed bytes set
        uint16_t changed;
        uint32_t starter;  // 0: none
        // 0 matches no offset in the slots, so in rows without a starter every byte must keep its
        // value.
        uint32_t cleared;  // the byte cleared
        int facing;        // after (start 5)
    };
    // clang-format off
    const row rows[] = {
        {"slot 1 alone", {{294, 1}}, 0, game::F_0606C55E, 294, 5},
        {"slot 8 with 0x0005: 216", {{322, 1}}, 0x0005, st12vs::F_0609B2A6, 322, 0},
        {"slot 13 with 0x0001: 218, facing 1", {{342, 1}}, 0x0001, st12vs::F_0609B370, 342, 1},
        {"slots 14 and 8 with 0x0004: 220", {{346, 1}, {322, 1}}, 0x0004, st12vs::F_0609B3D4, 346, 0},
        {"slot 9 with 0x0004: 217, facing 1", {{326, 1}}, 0x0004, st12vs::F_0609B2EC, 326, 1},
        {"slot 12 with 0x0004: 219", {{338, 1}}, 0x0004, st12vs::F_0609B3A2, 338, 0},
        {"slot 10 with 0x1000: the gauge special", {{330, 1}}, 0x1000, st12vs::F_0609B400, 330, 5},
        {"slot 8 without the button: kept", {{322, 1}}, 0x0002, 0, 0, 5},
        {"slot 10 without 0x1000", {{330, 1}}, 0x0004, 0, 0, 5},
        {"2 is not completed", {{294, 2}, {322, 2}}, 0x0005, 0, 0, 5},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st12vs_module);
        for (uint32_t a : {game::F_0606C55E, st12vs::F_0609B2A6, st12vs::F_0609B370, st12vs::F_0609B3D4,
                           st12vs::F_0609B2EC, st12vs::F_0609B3A2, st12vs::F_0609B400})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0, c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        for (const auto &[off, v] : w.slots) f.put8(A + off, v);
        f.put16(A + 422, w.changed);
        f.put8(A + act::FACING, 5);
        f.c.r[4] = A;
        f.run(st12vs::F_0609BE2C);
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.starter ? 1u : 0u);
        if (w.starter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.starter));
        }
        EXPECT_EQ((int)f.get8(A + act::FACING), w.facing);
        // With slots 14 and 8 both complete, 346 becomes 0 and 322 stays 1: only the command that
        // was used is consumed.
        for (const auto &[off, v] : w.slots) EXPECT_EQ(f.get8(A + off), off == w.cleared ? 0u : v) << off;
    }
}

}  // namespace

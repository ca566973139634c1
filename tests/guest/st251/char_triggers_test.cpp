// The character's special-move triggers: group B's slots 8 and 9 by the changed bits, group A's slots
// 2, 3 and 4 and its button rules with their variants, the flags they consume, and R0.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Seeds finished command slots and button words in a zeroed record, runs one trigger group per row
// and checks the setter reached and the marks left in the record. Fields that a trigger may write
// start with values it would not write, so that storing a 0 is told apart from storing nothing.
// The result in R0 links these groups to the control checks, which stop after a group that returns
// a non-zero low byte.
constexpr uint32_t A = 0x060C1000u;

// A slot takes four bytes and its done flag is the third of them: slot 8 gives COMMANDS + 34 and
// slot 9 gives COMMANDS + 38.
constexpr uint32_t done_at(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

TEST(St251CharTriggers, Groups) {
    // Group B tests the changed bits in the order 2, 0, 1: 5 takes the setter of bit 2, 3 that of
    // bit 0. A finished slot whose condition fails keeps its flag. In group A the variant goes to
    // a field before the setter runs: held 0x04 stores 0 in AHEIGHT and 0x84 stores 1, while 0x20
    // and 0x30 store 0 and 1 in AX.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint16_t held, pressed, changed;
        std::vector<uint32_t> slots;
        uint32_t setter;
        int cleared;     // the slot cleared (-1: none)
        int facing;      // -1: kept
        uint32_t field;  // +148 or +152 written (0: none)
        uint32_t value;
    };
    const uint32_t B = st251::F_0609BB66, GA = st251::F_0609B9DA;
    const uint32_t AX = act::AX, AY = act::AHEIGHT;
    // clang-format off
    const row rows[] = {
        {"B: slot 8 with no direction", B, 16, 0, 0, 0, {8, 9}, st251::F_0609A38C, 8, -1, 0, 0},
        {"B: slot 8 with a direction waits", B, 16, 0x40, 0, 0, {8}, 0, -1, -1, 0, 0},
        {"B: slot 9, bit 2 over 0", B, 16, 0, 0, 5, {9}, st251::F_0609A450, 9, -1, 0, 0},
        {"B: slot 9, bit 0 over 1", B, 16, 0, 0, 3, {9}, st251::F_0609A3FC, 9, -1, 0, 0},
        {"B: slot 9, bit 1", B, 16, 0, 0, 2, {9}, st251::F_0609A3C2, 9, -1, 0, 0},
        {"B: slot 9 without a change waits", B, 16, 0, 0, 8, {9}, 0, -1, -1, 0, 0},
        {"A: slot 2 over 3, facing 0", GA, 16, 0, 0, 0, {2, 3}, st251::F_0609A1CA, 2, 0, 0, 0},
        {"A: slot 3 facing 1", GA, 16, 0, 0, 0, {3}, st251::F_0609A1CA, 3, 1, 0, 0},
        {"A: 23 ignores 2, takes 4", GA, 23, 0, 0, 0, {2, 4}, st251::F_0609A1F8, 4, -1, 0, 0},
        {"A: 24 ignores 4", GA, 24, 0, 1, 0, {4}, game::F_0606AF70, -1, -1, 0, 0},
        {"A: no direction, 0x01: 162", GA, 16, 0, 1, 0, {}, game::F_0606AF70, -1, -1, 0, 0},
        {"A: no direction, 0x04 held: mode 28, variant 0", GA, 16, 0x04, 0, 0, {}, st251::F_0609A2F8, -1, -1, AY, 0},
        {"A: 0x80, 0x04 held: variant 1", GA, 16, 0x84, 0, 0, {}, st251::F_0609A2F8, -1, -1, AY, 1},
        {"A: 0x20, 0x01: 170", GA, 16, 0x20, 1, 0, {}, game::F_0606B058, -1, -1, 0, 0},
        {"A: 0x20, 0x04 pressed: mode 31, variant 0", GA, 16, 0x20, 4, 0, {}, st251::F_0609A364, -1, -1, AX, 0},
        {"A: 0x30, 0x04 pressed: variant 1", GA, 16, 0x30, 4, 0, {}, st251::F_0609A364, -1, -1, AX, 1},
        {"A: 0xC0: nothing", GA, 16, 0xC0, 5, 0, {}, 0, -1, -1, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        for (uint32_t a :
             {st251::F_0609A38C, st251::F_0609A450, st251::F_0609A3FC, st251::F_0609A3C2, st251::F_0609A1CA,
              st251::F_0609A1F8, st251::F_0609A2F8, st251::F_0609A364, game::F_0606AF70, game::F_0606B058})
            f.stub(a);
        f.fill(A, A + 440, 0);
        // Variant 0 would be invisible in a zeroed field, so both fields start with a pattern that
        // is neither variant.
        f.put32(A + act::AX, 0x5C5C5C5C);
        f.put32(A + act::AHEIGHT, 0x5C5C5C5C);
        // 7 is neither facing, so a written 0 or 1 shows; a row with facing -1 expects the 7 to
        // remain.
        f.put8(A + act::FACING, 7);
        f.put8(A + act::ACTION, w.action);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::CHANGED, w.changed);
        for (uint32_t s : w.slots) f.put8(A + done_at(s), 1);
        f.c.r[4] = A;
        f.run(w.entry);
        // A waiting slot must make no call at all, even though its done flag is set.
        ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        // R0 is 1 when a move was started and 0 otherwise, whichever setter was reached.
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        // Just the slot that fired is cleared: with 2 and 3 both done, 2 drops to 0 and 3 stays 1.
        // The cast lets -1 mean that no slot matches.
        for (uint32_t s : w.slots)
            EXPECT_EQ(f.get8(A + done_at(s)), (int)s == w.cleared ? 0u : 1u) << "slot " << s;
        EXPECT_EQ((int)f.get8(A + act::FACING), w.facing < 0 ? 7 : w.facing);
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.field == AX ? w.value : 0x5C5C5C5Cu));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.field == AY ? w.value : 0x5C5C5C5Cu));
    }
}

}  // namespace

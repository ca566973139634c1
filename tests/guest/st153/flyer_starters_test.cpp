// The flyer's action starters at this module's addresses: the two resets first, then the action, the
// motion mode, the crouch flag and the speeds; the carried speed and the shot phase where each writes them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st153/module.h"
#include "harness/guest_fixture.h"

namespace {

// All bytes of the record at this address are zeroed before each row, so a non-zero field
// afterwards comes from the fields set up by hand or from the starter.
constexpr uint32_t A = 0x060C1000u;
// Preset in the carried speed so that a starter that clears it (result 0) can be told from one
// that leaves it alone (result 0x5A5A5A5A).
constexpr uint32_t JUNK = 0x5A5A5A5Au;
// Each row is checked against all four speeds, not only those it lists, so a starter that writes
// one speed too many fails as well.
constexpr uint32_t SPEEDS[] = {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT};

TEST(St153FlyerStarters, FieldsByStarter) {
    struct row {
        uint32_t entry;
        uint8_t action, mode, crouch;
        bool carry_kept, phase_cleared;
        // Offset and expected value of each speed the starter writes. Values are signed 32-bit, so
        // 0xFFF80000 is -0x80000, the exact opposite of the 0x00080000 in the next row.
        std::vector<std::pair<uint32_t, uint32_t>> speeds;  // the rest stay 0
    } rows[] = {
        {0x0609C66E, 23, 19, 0, false, false, {{act::VX, 0x00080000u}}},
        {0x0609C6A0, 220, 26, 0, false, false, {{act::VHEIGHT, 0xFFF80000u}}},
        {0x0609C6D2, 221, 27, 0, false, false, {{act::VHEIGHT, 0x00080000u}}},
        {0x0609C704, 52, 28, 0, false, false, {}},
        {0x0609C730,
         24,
         21,
         0,
         true,
         false,
         {{act::VX, 0xFFFC0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x00003000u}}},
        {0x0609C76A, 49, 1, 1, true, false, {{act::VX, 0x00018000u}}},
        {0x0609C7F8, 217, 30, 0, false, true, {}},
        {0x0609C828, 222, 31, 0, false, false, {{act::VX, 0x00028000u}}},
        {0x0609C85E, 223, 31, 0, false, false, {{act::VX, 0x00048000u}}},
        {0x0609C894,
         224,
         32,
         0,
         false,
         false,
         {{act::AX, 0x00002000u},
          {act::AHEIGHT, 0xFFFFC000u},
          {act::VX, 0x00020000u},
          {act::VHEIGHT, 0x00060000u}}},
        {0x0609C8DC,
         224,
         32,
         0,
         false,
         false,
         {{act::AX, 0x00002000u},
          {act::AHEIGHT, 0xFFFFE000u},
          {act::VX, 0x00040000u},
          {act::VHEIGHT, 0x00040000u}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st153_module);
        f.fill(A, A + 440, 0);
        // Starts as the opposite of the expected flag, so the starter has to write it. The entry
        // 0x0609C76A expects 1 and begins at 0; the others expect 0 and begin at 1.
        f.put8(A + act::CROUCH, w.crouch ? 0 : 1);
        f.put32(A + act::CARRY, JUNK);
        f.put16(A + act::MODE_TIMER, 0x5A5A);
        // The resets are replaced by recording stubs, so what the checks below find in the record
        // was written by the starter itself.
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        f.c.r[4] = A;
        f.run(w.entry);
        // Fatal on a mismatch, because the next lines index both calls.
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606C5F0));
        EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(game::F_0606C612));
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry_kept ? JUNK : 0));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.phase_cleared ? 0u : 0x5A5Au);
        for (uint32_t off : SPEEDS) {
            SCOPED_TRACE(off);
            // An unlisted speed must still hold the 0 from the fill; the entry 0x0609C704 lists
            // none, so all four must be 0.
            uint32_t want = 0;
            for (const auto &s : w.speeds)
                if (s.first == off) want = s.second;
            EXPECT_EQ(gt_hex(f.get32(A + off)), gt_hex(want));
        }
    }
}

}  // namespace

// The actor routine's tails, entered in the routine's frame: the placement and the screen test, the
// draw entry by T, the state step, and the removal.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Runs pieces of the actor routine from addresses inside it, so each case first has to recreate
// the stack and registers those pieces expect. actor() fills the record and stubs the callees,
// enter() pushes marker values as the saved registers, and expect_popped() looks for those markers
// in the registers after the run. Registers that only one entry needs, such as R6, R3, T or R4,
// are set after enter() and before run_raw(). The stack level enter() returns is what R15 must
// come back to.
constexpr uint32_t A = 0x060C1000u, SLOT = 6;

// The routine's frame pushed (R14 first, then R13 to R8, PR = 0xA5A50001 and MACL), its registers set.
uint32_t enter(guest_fixture &f) {
    for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0xA5A50000u + v);
    f.push_arg(0xA5A50001u);
    f.push_arg(0xA5A500ACu);
    f.c.r[14] = A, f.c.r[13] = 0;
    // Nine longs were pushed, 9 x 4 = 36 bytes, so this is R15 as it stood before the frame.
    return f.c.r[15] + 36;
}
// The F_0606D2BC stub writes the position through R4: with R4 = A + 16 the two words land at A +
// 28 and A + 30. It then spoils R4, so a tail that counted on R4 surviving the call would pass the
// draw a wrong address.
void actor(guest_fixture &f, int16_t x, int16_t y) {
    f.fill(A, A + 440, 0);
    f.put8(A + act::FRAME_FLIP, 0x03);
    f.put8(A + obj::BOX_PATTERN, 0x9C);
    f.put16(A + act::COLOUR, 0x1234);
    f.put8(A + act::SLOT, SLOT);
    f.stub(game::F_0606D2BC, [&f, x, y](sh2_ctx &c) {
        f.put16(c.r[4] + 12, (uint16_t)x);
        f.put16(c.r[4] + 14, (uint16_t)y);
        c.r[4] = 0xDEAD0004;  // the callee's to change
    });
    for (uint32_t a : {k0::F_0600F0A8, k0::F_060093FA}) f.stub(a);
}
void expect_popped(const guest_fixture &f, uint32_t top) {
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
    EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50008");
    EXPECT_EQ(gt_hex(f.c.macl), "A5A500AC");
}

TEST(St111ActorTails, DrawnOnlyNearTheVisibleArea) {
    struct row {
        const char *name;
        int wide;
        int16_t x, y;
        bool drawn;
    };
    // Each pair straddles a limit: drawn for x from -63 to 383 and y from -63 to 479. A wide value
    // of 53 moves the x limits out, -64 - 53 = -117 and 384 + 53 = 437; it also lowers the upper
    // edge, as y = -116 is drawn, but 480 stays outside.
    const row rows[] = {
        {"inside", 0, 100, 100, true},
        {"x at -64", 0, -64, 100, false},
        {"x at -63", 0, -63, 100, true},
        {"x at 383", 0, 383, 100, true},
        {"x at 384", 0, 384, 100, false},
        {"y at -64", 0, 100, -64, false},
        {"y at 479", 0, 100, 479, true},
        {"y at 480", 0, 100, 480, false},
        {"wide: x at -116", 53, -116, 100, true},
        {"wide: x at -117", 53, -117, 100, false},
        {"wide: x at 436", 53, 436, 100, true},
        {"wide: x at 437", 53, 437, 100, false},
        {"wide: y at -116", 53, 100, -116, true},
        {"wide: y at 480", 53, 100, 480, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f, w.x, w.y);
        sh2_wide_x = w.wide;
        const uint32_t top = enter(f);
        f.c.r[6] = A, f.c.r[3] = 0x01;
        f.run_raw(0x06099336);
        // This global outlives the fixture, so it is reset before the checks: a failing ASSERT
        // leaves the test at once and would otherwise carry the width into later tests.
        sh2_wide_x = 0;
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        expect_popped(f, top);
        EXPECT_EQ(f.get16(A + act::FLIP), 0x20u) << "(3 xor the facing 1) << 4";
        EXPECT_EQ(f.get16(A + act::PATTERN), 0x9Cu);
        EXPECT_EQ(f.get16(A + act::DRAW_WORD), 0x1234u);
        ASSERT_GE(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(f.calls[0].r[6]), gt_hex(A + 76));
        EXPECT_EQ(f.calls.size(), w.drawn ? 2u : 1u);
        if (w.drawn) {
            EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(k0::F_0600F0A8));
            EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A + 16));
            EXPECT_EQ(gt_hex(f.calls[1].pr), "A5A50001") << "a tail call with the frame popped";
        }
    }
}

TEST(St111ActorTails, DrawEntryStateStepAndRemoval) {
    for (const uint32_t t : {0u, 1u}) {
        SCOPED_TRACE(t);
        guest_fixture f{&st111_module};
        actor(f, 0, 0);
        const uint32_t top = enter(f);
        f.c.t = t;
        f.run_raw(0x06099380);
        expect_popped(f, top);
        EXPECT_EQ(f.calls.size(), t ? 0u : 1u) << "drawn only with T clear";
    }
    {
        guest_fixture f{&st111_module};
        actor(f, 0, 0);
        f.put16(A + act::STATE, 2);
        const uint32_t top = enter(f);
        f.run_raw(0x0609939C);
        expect_popped(f, top);
        EXPECT_EQ(f.get16(A + act::STATE), 3u);
        EXPECT_TRUE(f.calls.empty());
    }
    // The first entry is the whole removal. The second starts past the table clearing and the
    // draw, so it only frees the actor.
    for (const uint32_t entry : {0x060993CCu, 0x060993F0u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&st111_module};
        actor(f, 0, 0);
        f.put16(A + act::PATTERN, 7);
        // The filler makes a cleared long visible. Slot 6 is the long at offset 24, and the one at
        // 28 must keep its filler.
        for (uint32_t t : {k0::STORY_PANEL_TABLE, k0::STORY_ACTORS, k0::STORY_SUBTASKS})
            f.fill(t, t + 128, 0xEE);
        const uint32_t top = enter(f);
        f.c.r[4] = A;
        f.run_raw(entry);
        expect_popped(f, top);
        const bool whole = entry == 0x060993CCu;
        for (uint32_t t : {k0::STORY_PANEL_TABLE, k0::STORY_ACTORS, k0::STORY_SUBTASKS}) {
            EXPECT_EQ(f.get32(t + 4 * SLOT), whole ? 0u : 0xEEEEEEEEu) << gt_hex(t);
            EXPECT_EQ(f.get32(t + 4 * SLOT + 4), 0xEEEEEEEEu);
        }
        EXPECT_EQ(f.get16(A + act::PATTERN), whole ? 0u : 7u);
        ASSERT_EQ(f.calls.size(), whole ? 2u : 1u);
        if (whole) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A + 16)) << "the sprite drawn with frame 0";
        }
        const call_rec &free = f.calls.back();
        EXPECT_EQ(gt_hex(free.addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(free.r[4]), gt_hex(A));
        // PR already holds the caller's marker here, so the free is a jump made after the frame
        // was popped and returns straight to the caller.
        EXPECT_EQ(gt_hex(free.pr), "A5A50001");
    }
}

}  // namespace

// Fighter kind 060AFD50's motion modes 27, 28 and 31 at TVS.BIN's addresses: where each ends and what it
// writes.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Each test seeds one fighter's record in guest memory, runs a routine at its fixed address and
// compares the calls it makes and the fields it leaves. The shared routines are replaced by stubs
// that write nothing to the record, so every changed field is the tested routine's own work.
// Recorded PR values tell a call, which returns into the routine, from a closing jump, which still
// carries the caller's PR. Records are set up before the run, and each case takes a new fixture so
// calls and memory do not carry over.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t RESET = 0x0606DAC0, STAND = 0x0606BED0, LANDING = 0x06079AFC;

// Mode 27: a contact (bit 0 only) ends it in 219/2 with the speeds 0 and the accelerations kept, before
// the animation's end; else the end stands; else nothing.
TEST(TvsKindAfd50Modes27, Mode27ContactOrEnd) {
    struct {
        const char *name;
        uint8_t contacts, end;
        // SH2_SENTINEL_PR here means the routine left by a jump, so STAND returns straight to the
        // routine's caller.
        uint32_t call, pr;  // 0: no call
        // Expected after the run, from a start of 218; 219 also selects the contact results in the
        // checks below.
        uint8_t action;
    } rows[] = {
        {"contact bit 0, at the end too", 0x01, 1, RESET, 0x060B05C0, 219},
        {"bits 1 and 2 only: the end stands", 0x06, 1, STAND, SH2_SENTINEL_PR, 218},
        {"no contact, no end", 0x00, 0, 0, 0, 218},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(RESET);
        f.stub(STAND);
        f.c.r[4] = F;
        f.put8(F + 86, 218);
        f.put8(F + 263, 27);
        // A non-zero start makes the clearing on contact visible, and shows that the other ways
        // out leave the byte alone.
        f.put8(F + 272, 9);
        f.put8(F + 284, r.contacts);
        f.put8(F + 88, r.end);
        // Four different patterns, so a cleared, kept or swapped speed or acceleration shows up by
        // its value.
        f.put32(F + 136, 0x11111111);
        f.put32(F + 140, 0x22222222);
        f.put32(F + 148, 0x33333333);
        f.put32(F + 152, 0x44444444);
        f.run(0x060B05AC);
        if (r.call == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, r.call);
            EXPECT_EQ(f.calls[0].pr, r.pr);
            EXPECT_EQ(f.calls[0].r[4], F);
        }
        const bool hit = r.action == 219;
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), hit ? 2u : 27u);
        EXPECT_EQ(f.get8(F + 272), hit ? 0u : 9u);
        EXPECT_EQ(f.get32(F + 136), hit ? 0u : 0x11111111u);
        EXPECT_EQ(f.get32(F + 140), hit ? 0u : 0x22222222u);
        // The accelerations are compared in every row, since even a contact that zeroes both
        // speeds must leave them.
        EXPECT_EQ(f.get32(F + 148), 0x33333333u);
        EXPECT_EQ(f.get32(F + 152), 0x44444444u);
    }
}

// Modes 28 and 31 are the leap's and the hop's code: the leap lands through the landing effect, the hop
// stands at the animation's end.
TEST(TvsKindAfd50Modes27, Modes28And31AreTheSharedJumps) {
    {
        guest_fixture f(&tvs_module);
        f.stub(LANDING);
        f.c.r[4] = F;
        f.put8(F + 87, 2);
        f.put8(F + 92, 255);
        // Place and floor start equal with a speed of 1.0 downwards: the step would reach
        // 0x00110000, past the floor, so the landing must put +128 back to 0x00100000.
        f.put32(F + 120, 0x00100000);
        f.put32(F + 128, 0x00100000);
        f.put32(F + 140, 0x00010000);
        f.run(0x060B05F8);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, LANDING);
        EXPECT_EQ(f.get32(F + 128), 0x00100000u);
        EXPECT_EQ(f.get8(F + 87), 3u);
    }
    {
        guest_fixture f(&tvs_module);
        f.stub(STAND);
        f.c.r[4] = F;
        f.put8(F + 88, 1);
        f.run(0x060B0A0C);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, STAND);
    }
}

// Mode 29 at TVS.BIN's call sites: the bounce (action 220 only), the move and landing on frame 1 or a held
// frame, nothing on other frames, and the end: standing, or the rebound at +152 / 20 held to -2.0 or
// faster upwards.
TEST(TvsKindAfd50Modes27, Mode29DiveLandingAndRebound) {
    // Heights grow downwards in 16.16 fixed point, so FLOOR0 - 0x10000 is 1.0 above the floor.
    constexpr uint32_t X0 = 0x00200000, FLOOR0 = 0x00500000;
    struct {
        const char *name;
        uint8_t frame, len, contacts, end;
        // A non-zero marker goes to +148 and also makes the starting action 222 instead of 220; at
        // the animation's end it selects the rebound rather than standing.
        uint32_t marker, y, start;
        std::vector<uint32_t> calls, prs;
        uint8_t action;
        // Rows that neither bounce nor rebound expect the seeded 0x60000, which shows the speed
        // was not touched.
        uint32_t vy_after;  // checked for 221 and 223
    } rows[] = {
        {"bounce", 1, 3, 0x04, 0, 0, 0x00100000, 0, {RESET}, {0x060B073A}, 221, 0xFFFC0000},
        {"rebounding dive ignores contacts, lands",
         1,
         3,
         0x07,
         0,
         1,
         FLOOR0 - 0x10000,
         0,
         {LANDING},
         {0x060B0808},
         222,
         0x60000},
        {"other frame: still", 2, 3, 0, 0, 0, 0x00100000, 0, {}, {}, 220, 0x60000},
        {"end of 220 stands", 3, 3, 0, 1, 0, 0x00100000, 0, {STAND}, {SH2_SENTINEL_PR}, 220, 0x60000},
        {"rebound at q = -1.5 gives -2.0",
         3,
         3,
         0,
         1,
         1,
         0x00100000,
         0xFFE20000,
         {RESET},
         {0x060B081E},
         223,
         0xFFFE0000},
        {"rebound at q = -5.0 keeps it",
         3,
         3,
         0,
         1,
         1,
         0x00100000,
         0xFF9C0000,
         {RESET},
         {0x060B081E},
         223,
         0xFFFB0000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(RESET);
        f.stub(STAND);
        f.stub(LANDING);
        // Stands in for the guest's signed division, R1 by R0 with the quotient in R0. For the
        // rebound, 0xFFE20000 / 20 is -0x18000 (-1.5), too slow, so -2.0 is stored; 0xFF9C0000 /
        // 20 is -0x50000 (-5.0) and is stored as it is.
        f.stub(0x0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.c.r[4] = F;
        f.put8(F + 86, r.marker ? 222 : 220);
        f.put8(F + 87, r.frame);
        f.put8(F + 92, r.len);
        f.put8(F + 284, r.contacts);
        f.put8(F + 88, r.end);
        f.put32(F + 124, X0);
        f.put32(F + 120, FLOOR0);
        f.put32(F + 128, r.y);
        f.put32(F + 136, 0x30000);
        f.put32(F + 140, 0x60000);
        f.put32(F + 148, r.marker);
        f.put32(F + 152, r.start);
        f.put16(F + 164, 0x0123);
        f.put16(F + 174, 40);
        f.run(0x060B0704);
        std::vector<uint32_t> calls, prs;
        for (const call_rec &k : f.calls) {
            // Division calls are left out, so the expected lists hold just the reset, stand and
            // landing calls.
            if (k.addr == 0x0601B6A0) continue;
            calls.push_back(k.addr);
            prs.push_back(k.pr);
        }
        EXPECT_EQ(calls, r.calls);
        EXPECT_EQ(prs, r.prs);
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get32(F + 140), r.vy_after);
        // The fall of 6.0 from 1.0 above the floor overshoots it, so the height is held to FLOOR0
        // while the sideways step of 0x30000 is kept. The effect request must carry this final
        // place, not the one before the move.
        if (r.calls == std::vector<uint32_t>{LANDING}) {
            EXPECT_EQ(f.get32(F + 128), FLOOR0);
            EXPECT_EQ(f.get8(F + 87), 2u);
            EXPECT_EQ(f.get32(0x060E2324 + 4), X0 + 0x30000);
            EXPECT_EQ(f.get32(0x060E2324 + 8), FLOOR0);
            EXPECT_EQ(f.get16(0x060E2324 + 42), 0x0123u);
            EXPECT_EQ(f.get16(0x060E2324 + 46), 40u);
        }
        if (r.action == 223) {
            // The rebound changes the motion mode as well as the action, and replaces the seeded
            // sideways speed 0x30000 with 0x40000.
            EXPECT_EQ(f.get8(F + 263), 21u);
            EXPECT_EQ(f.get32(F + 136), 0x40000u);
        }
    }
}

}  // namespace

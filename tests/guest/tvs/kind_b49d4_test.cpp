// The fighter kind of 060B49D4 at TVS.BIN's addresses: the set-up, the action starters, the command
// routine, the movement check, the fourth check and motion mode 26. The shared bodies run under the
// module's map: their callees, variables and return points are TVS.BIN's. Callees are recorders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs the kind's routines one at a time on a scratch fighter, with their callees replaced by
// stubs that record each call. A case presets fighter fields, puts the fighter in R4, runs one
// entry address and compares the recorded calls and the fields left behind. expect_calls does the
// comparison of address and return point where the whole call list matters. Presets are mostly
// chosen to differ from the expected result, so that a missing write shows.
constexpr uint32_t F = GT_SCRATCH, REQUEST = 0x060E2324;
constexpr uint32_t SETUP = 0x060B49D4, COMMAND = 0x060B51D4, MOVEMENT = 0x060B5222, FOURTH = 0x060B557A,
                   MODE_26 = 0x060B4C0A;
constexpr uint32_t KEEP = 0x0606DAFE, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, GAUGE = 0x0606E8F8;
constexpr uint32_t NO = 0xA5A5A5A5u;  // a field the case does not look at

struct call {
    uint32_t addr, pr;
};

// Keeps only the address and PR of each record, in call order; the registers stay available in
// f.calls for the cases that look at arguments.
std::vector<call> called(const guest_fixture &f) {
    std::vector<call> v;
    for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
    return v;
}

// The order counts as well as the set. The ASSERT on the length ends only this helper: it protects
// the indexing below, and the calling test goes on with its own checks.
void expect_calls(const guest_fixture &f, const std::vector<call> &want) {
    const std::vector<call> got = called(f);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].addr, want[i].addr) << "call " << i;
        EXPECT_EQ(got[i].pr, want[i].pr) << "call " << i;
    }
}

TEST(TvsKindB49d4, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(SETUP);
    EXPECT_EQ(f.get32(F + 208), 0x060D8EB8u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
    // The registers are compared as the routine leaves them: R0 holds the offset of the last field
    // checked above (+164), R2 the word stored there and R3 the address stored at +208.
    EXPECT_EQ(f.c.r[0], 164u);
    EXPECT_EQ(f.c.r[2], 0x0100u);
    EXPECT_EQ(f.c.r[3], 0x060D8EB8u);
}

// Every starter: its calls at TVS.BIN's return points, action, mode, +272 and its own fields (the old
// momentum +212 and the ground shown where the starter writes them).
TEST(TvsKindB49d4, Starters) {
    // mode is read from +263, vx and vy from +136 and +140, ax and ay from +148 and +152, carry
    // from +212.
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<call> calls;
        uint32_t action, mode, vx, vy, ax, ay, carry;
    };
    // Speeds are 16.16 fixed point and a negative vy rises. 216 starts at 5.0 forward and 5.0 up
    // (0xFFFB0000 is -5.0), with ax -0.25 and ay 0.25 working against both.
    const std::vector<row> rows = {
        {"23", 0x060B49E2, {{RESTART, 0x060B49EC}, {CLEAR, 0x060B49F2}}, 23, 19, 0x40000, 0, 0, 0, 0},
        {"24", 0x060B4A14, {{RESTART, 0x060B4A1E}, {CLEAR, 0x060B4A24}}, 24, 19, 0xFFFE0000, 0, 0, 0, 0},
        {"184", 0x060B4A46, {{RESTART, 0x060B4A50}, {CLEAR, 0x060B4A56}}, 184, 2, 0, 0, 0, 0, 0},
        {"216",
         0x060B4A7A,
         {{KEEP, 0x060B4A84}, {RESTART, 0x060B4A8A}, {CLEAR, 0x060B4A90}},
         216,
         26,
         0x50000,
         0xFFFB0000,
         0xFFFFC000,
         0x4000,
         0x1234},
        {"217",
         0x060B4AC0,
         {{KEEP, 0x060B4ACA}, {RESTART, 0x060B4AD0}, {CLEAR, 0x060B4AD6}},
         217,
         26,
         0x80000,
         0xFFF80000,
         0xFFFFC000,
         0x3800,
         0x1234},
        {"218", 0x060B4B44, {{RESTART, 0x060B4B4E}, {CLEAR, 0x060B4B54}}, 218, 27, 0x40000, 0, 0, 0, 0},
        {"219", 0x060B4B76, {{RESTART, 0x060B4B80}, {CLEAR, 0x060B4B86}}, 219, 28, 0x40000, 0, 0, 0, 0},
        {"220", 0x060B4BA8, {{RESTART, 0x060B4BB2}, {CLEAR, 0x060B4BB8}}, 220, 2, 0, 0, 0, 0, 0},
        {"221 paid",
         0x060B4BD4,
         {{GAUGE, 0x060B4BE0}, {RESTART, 0x060B4BEC}, {CLEAR, 0x060B4BF2}},
         221,
         29,
         0,
         0,
         0,
         0,
         0x1234},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(KEEP);
        f.stub(RESTART);
        f.stub(CLEAR);
        // 0x100 has a low byte of 0 in a register that is not 0, so a starter testing all of R0
        // would take the payment as refused.
        f.stub(GAUGE, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 64u);
            c.r[0] = 0x100;  // only the low byte counts: paid
        });
        // The preset separates the starters that clear +212, whose rows expect 0, from those that
        // leave it alone, whose rows expect 0x1234.
        f.put32(F + 212, 0x1234);
        f.put8(F + 272, 1);
        // The ground at +120 and the height at +128 differ on purpose: only 184 copies the ground
        // into the height, and the other rows must keep 0x00100000.
        f.put32(F + 120, 0x00500000);
        f.put32(F + 128, 0x00100000);
        f.c.r[4] = F;
        f.run(r.entry);
        expect_calls(f, r.calls);
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), 0u);
        EXPECT_EQ(f.get32(F + 136), r.vx);
        EXPECT_EQ(f.get32(F + 140), r.vy);
        EXPECT_EQ(f.get32(F + 148), r.ax);
        EXPECT_EQ(f.get32(F + 152), r.ay);
        EXPECT_EQ(f.get32(F + 212), r.carry);
        EXPECT_EQ(f.get32(F + 128), r.action == 184 ? 0x00500000u : 0x00100000u);
    }
}

// A refused payment (R0 low byte 1) changes nothing.
TEST(TvsKindB49d4, GaugeStarterRefused) {
    guest_fixture f(&tvs_module);
    f.stub_ret(GAUGE, 1);
    // None of these presets equals what a paid start leaves (221, 29 and 0), so any of those
    // writes would show.
    f.put8(F + 86, 16);
    f.put8(F + 263, 1);
    f.put8(F + 272, 1);
    f.c.r[4] = F;
    f.expect_ram_only({});
    f.run(0x060B4BD4);
    expect_calls(f, {{GAUGE, 0x060B4BE0}});
    EXPECT_EQ(f.get8(F + 86), 16u);
    EXPECT_EQ(f.get8(F + 263), 1u);
    EXPECT_EQ(f.get8(F + 272), 1u);
}

// The common sequences, then the matcher for the kind's slots with their step tables.
TEST(TvsKindB49d4, CommandRoutine) {
    guest_fixture f(&tvs_module);
    f.stub(0x0606E33E);
    f.stub(0x06069430);
    f.c.r[4] = F;
    f.run(COMMAND);
    // The seven matcher calls share one address, so their return points, 8 bytes apart from
    // 060B51EA on, show that each comes from its own place in the routine.
    expect_calls(f, {{0x0606E33E, 0x060B51E0},
                     {0x06069430, 0x060B51EA},
                     {0x06069430, 0x060B51F2},
                     {0x06069430, 0x060B51FA},
                     {0x06069430, 0x060B5202},
                     {0x06069430, 0x060B520A},
                     {0x06069430, 0x060B5212},
                     {0x06069430, 0x060B521A}});
    // slots and tables pair up by index, and i + 1 skips the call for the common sequences. Slot
    // 11 is not in the list, and the table of 15 lies below that of 14, so neither list can be
    // filled in by counting up.
    const uint32_t slots[] = {8, 9, 10, 12, 13, 14, 15};
    const uint32_t tables[] = {0x060D7C28, 0x060D7C40, 0x060D7C58, 0x060D7E02,
                               0x060D7E1A, 0x060D7CA6, 0x060D7C9A};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(f.calls[i + 1].r[4], F);
        EXPECT_EQ(f.calls[i + 1].r[5], tables[i]) << i;
        EXPECT_EQ(f.calls[i + 1].r[6], slots[i]) << i;
    }
}

// The movement check: each start a tail jump (PR kept) with R4 = the fighter, the facing written first
// where the start turns.
TEST(TvsKindB49d4, MovementCheck) {
    // held goes to +418 and stance to +272. facing is the value before the run, facing_after the
    // one expected afterwards, also in rows where nothing starts.
    struct row {
        const char *name;
        uint32_t held, action, facing, stance;
        uint32_t to, facing_after;  // to 0: nothing starts
    };
    // 0x0080 agrees with facing 0 and 0x0040 with facing 1. From action 16, holding the agreeing
    // direction walks and keeps the facing; holding the other one turns first. So 0x0040 at facing
    // 0 calls 0606BF7C with the facing already 1.
    const row rows[] = {
        {"depth line", 0x2000, 16, 0, 0, 0x0606D72C, 0},
        {"0x0002 with 0x0010 and 0x0020: 42", 0x0032, 16, 0, 0, 0x0606C2F0, 0},
        {"0x0002 with 0x0020: 44", 0x0022, 16, 0, 0, 0x0606C34C, 0},
        {"0x0002 alone: 40", 0x0002, 16, 0, 0, 0x0606C294, 0},
        {"jump", 0x0010, 16, 0, 0, 0x0606C01E, 0},
        {"no second jump in 25", 0x0010, 25, 0, 0, 0, 0},
        {"turn to facing 1", 0x0040, 16, 0, 0, 0x0606BF7C, 1},
        {"turn to facing 0", 0x0080, 16, 1, 0, 0x0606BF7C, 0},
        {"20 with 0x0040: turns into 19", 0x0040, 20, 0, 1, 0x0606BFC4, 1},
        {"20 without 0x0020: 21", 0x0000, 20, 0, 1, 0x0606BF54, 0},
        {"19 holding 0x0020: 20", 0x0020, 19, 0, 0, 0x0606BF2C, 0},
        {"walk from 16", 0x0080, 16, 0, 0, 0x0606BFEC, 0},
        {"walk from 1", 0x0040, 1, 1, 0, 0x0606BFEC, 1},
        {"22 with no direction stands", 0x0000, 22, 0, 0, 0x0606BED0, 0},
        {"22 walking on", 0x0080, 22, 0, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606D72Cu, 0x0606C2F0u, 0x0606C34Cu, 0x0606C294u, 0x0606C01Eu, 0x0606BF7Cu,
                           0x0606BFC4u, 0x0606BF2Cu, 0x0606BF54u, 0x0606BFECu, 0x0606BED0u})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put16(F + 418, r.held);
        f.put8(F + 86, r.action);
        f.put8(F + 187, r.facing);
        f.put8(F + 272, r.stance);
        f.c.r[4] = F;
        f.run(MOVEMENT);
        if (r.to == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            // A tail jump leaves PR as the routine's own caller set it, so the recorded PR must
            // equal the one left after the run. A normal call would have recorded a return point
            // inside the routine.
            expect_calls(f, {{r.to, f.c.pr}});
        }
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
    }
}

// The kind of 060BCD44 and 481C run the same movement check at their own addresses.
TEST(TvsKindB49d4, MovementCheckCopies) {
    for (uint32_t entry : {0x060BDDF6u, 0x060C3A42u}) {
        SCOPED_TRACE(entry);
        guest_fixture f(&tvs_module);
        f.stub(0x0606BF7C);
        // The same pad and action as the row "turn to facing 1" above. Both entries must reach the
        // same turn at 0606BF7C; only the entry address differs.
        f.put16(F + 418, 0x0040);
        f.put8(F + 86, 16);
        f.c.r[4] = F;
        f.run(entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, 0x0606BF7Cu);
        EXPECT_EQ(f.get8(F + 187), 1u);
    }
}

// The fourth check: held 0x0002 starts the guard whatever is pressed; then held 0x0020 picks the attack
// pair, pressed 0x0001 before 0x0004.
TEST(TvsKindB49d4, FourthCheck) {
    struct row {
        const char *name;
        uint32_t held, pressed, to, ret;
    };
    // 0x0005 presses both buttons, so those rows show which is tested first. 178 is started from
    // two places, and the return point tells them apart: 060B55B8 with 0x0020 held, 060B55DC
    // without it.
    const row rows[] = {
        {"guard", 0x0002, 0x0005, 0x0606C3A8, 0x060B5590},
        {"0x0020, 0x0001: 178", 0x0020, 0x0005, 0x0606C5D0, 0x060B55B8},
        {"0x0020, 0x0004: 177", 0x0020, 0x0004, 0x0606C5AE, 0x060B55CA},
        {"0x0020 alone", 0x0020, 0x0000, 0, 0},
        {"0x0001: 178", 0x0000, 0x0001, 0x0606C5D0, 0x060B55DC},
        {"0x0004: 176", 0x0080, 0x0004, 0x0606C58C, 0x060B55EE},
        {"nothing", 0x0080, 0x0000, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606C3A8u, 0x0606C5D0u, 0x0606C5AEu, 0x0606C58Cu})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(FOURTH);
        if (r.to == 0) {
            EXPECT_TRUE(f.calls.empty());
            // R0 tells the caller whether something started, and holding 0x0020 with no button
            // pressed counts as nothing.
            EXPECT_EQ(f.c.r[0], 0u);
        } else {
            expect_calls(f, {{r.to, r.ret}});
            EXPECT_EQ(f.c.r[0], 1u);
        }
    }
}

// Mode 26: still on frames 0 to 2; a height speed of 0 falls (acceleration 0x3000, x kept); rising, the
// x speed is braked (below 0 it is set to 0) and moves x by the facing; the landing needs a held frame
// and ends the step in the landing effect, filled from the fighter.
TEST(TvsKindB49d4, Mode26) {
    // frame, height, len and end go to +87, +128, +92 and +88. The _after fields are checked in
    // every row, so a field that must not move is listed with its old value.
    struct row {
        const char *name;
        uint32_t frame, vx, vy, height, len, facing, end;
        uint32_t vx_after, vy_after, ay_after, x_after, height_after;
        uint32_t to;  // the tail jump, 0: none
    };
    // Heights grow downward: a height above G in value is below the ground, and a negative height
    // speed rises.
    const uint32_t X = 0x00200000, G = 0x00400000;
    // Speeds are updated before the position. Rising at facing 0, 0x10000 - 0x4000 gives 0xC000
    // and x moves by that; the height speed becomes -0xC000 and the height 0x002F4000. Only an x
    // speed above 0 is braked: 0x100 drops to -0x3F00, which at facing 1 moves x forward by
    // 0x3F00, and the next row starts from that speed and gets 0.
    const row rows[] = {
        {"frame 2 still", 2, 0x10000, 0xFFFF0000, 0x00300000, 0, 0, 0, 0x10000, 0xFFFF0000, 0x4000, X,
         0x00300000, 0},
        {"height speed 0 falls", 3, 0x10000, 0, 0x00300000, 0, 0, 0, 0x10000, 0x3000, 0x3000, X, 0x00303000,
         0},
        {"rising, facing 0", 3, 0x10000, 0xFFFF0000, 0x00300000, 0, 0, 0, 0xC000, 0xFFFF4000, 0x4000,
         X + 0xC000, 0x002F4000, 0},
        {"rising, a small speed turns negative once", 3, 0x100, 0xFFFF0000, 0x00300000, 0, 1, 0, 0xFFFFC100,
         0xFFFF4000, 0x4000, X + 0x3F00, 0x002F4000, 0},
        {"rising, no speed left", 3, 0xFFFFC100, 0xFFFF0000, 0x00300000, 0, 0, 0, 0, 0xFFFF4000, 0x4000, X,
         0x002F4000, 0},
        {"below the ground on a short frame", 3, 0, 0x10000, 0x00400000, 4, 0, 0, 0, 0x13000, 0x3000, X,
         0x00413000, 0},
        {"landing on a held frame", 3, 0, 0x10000, 0x00400000, 255, 1, 1, 0, 0x13000, 0x3000, X, G,
         0x06079AFC},
        {"the end stands", 3, 0, 0xFFFF0000, 0x00100000, 0, 0, 1, 0, 0xFFFF4000, 0x4000, X, 0x000F4000,
         0x0606BED0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(0x06079AFC, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REQUEST); });
        f.stub(0x0606BED0, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 87, r.frame);
        // The timer starts at 3 so that the landing's reset to 0 can be seen.
        f.put16(F + 84, 3);
        f.put8(F + 88, r.end);
        // A length of 255 is the held frame. With 4, the same fall stays at 0x00413000, below the
        // ground; with 255 it is set back to 0x00400000. The landing row also has the end flag
        // set, which shows that the landing is chosen over standing.
        f.put8(F + 92, r.len);
        f.put32(F + 120, G);
        f.put32(F + 124, X);
        f.put32(F + 128, r.height);
        f.put32(F + 132, 0x00010000);
        f.put32(F + 136, r.vx);
        f.put32(F + 140, r.vy);
        f.put32(F + 148, 0xFFFFC000);
        f.put32(F + 152, 0x4000);
        f.put16(F + 164, 0x0120);
        f.put16(F + 174, 7);
        f.put8(F + 187, r.facing);
        f.c.r[4] = F;
        f.run(MODE_26);
        EXPECT_EQ(f.get32(F + 136), r.vx_after);
        EXPECT_EQ(f.get32(F + 140), r.vy_after);
        EXPECT_EQ(f.get32(F + 152), r.ay_after);
        EXPECT_EQ(f.get32(F + 124), r.x_after);
        EXPECT_EQ(f.get32(F + 128), r.height_after);
        if (r.to == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, r.to);
            EXPECT_EQ(f.calls[0].r[3], r.to) << "both jumps go through R3";
        }
        // The landing moves the fighter from frame 3 to 4. The effect is requested at the
        // corrected height G, not at the 0x00413000 the fall reached, so the height must be set
        // before the request is filled.
        if (r.to == 0x06079AFC) {
            EXPECT_EQ(f.get8(F + 87), 4u);
            EXPECT_EQ(f.get16(F + 84), 0u);
            EXPECT_EQ(f.get8(F + 282), 1u);
            EXPECT_EQ(f.get32(REQUEST + 4), X);
            EXPECT_EQ(f.get32(REQUEST + 8), G);
            EXPECT_EQ(f.get32(REQUEST + 12), 0x00010000u);
            EXPECT_EQ(f.get16(REQUEST + 42), 0x0120u);
            EXPECT_EQ(f.get8(REQUEST + 55), 1u);
            EXPECT_EQ(f.get16(REQUEST + 46), 7u);
        }
    }
}

}  // namespace

// The second fighter kind's set-up and starters: each starter's calls (return points, the cost), its
// action, motion mode and fields, the facing routine's tail where it has one; too few points change
// nothing; the target move by the old facing; the entries inside the starters.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Start of the 440-byte actor record, which the starters receive in R4.
constexpr uint32_t A = 0x060C1000u;
// These are addresses of routines, while act::CARRY is the offset of a field in the actor, so the
// two CARRY names must not be swapped.
constexpr uint32_t CARRY = game::F_0606C62E, SPEND = game::F_0606D428, RESET = game::F_0606C5F0,
                   SPEEDS = game::F_0606C612, FACE = game::F_0606C66E;
// Four of the 0x5A bytes the rig fills the record with; where a check expects OLD, the starter
// must have left that longword alone.
constexpr uint32_t OLD = 0x5A5A5A5Au;  // every field before the run

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// Runs a starter with the routines it calls replaced by stubs, so what changes in the actor is the
// starter's own work plus the one write of the CARRY stub. The stubs capture this, so a rig has to
// stay where it was built and must not be copied.
struct starter_rig {
    guest_fixture f{&st291_module};
    // Read at the moment of the call, so a test may change it after construction. The word 0x100
    // is not zero but its low byte is: a starter that tested the whole register would take it for
    // a refusal.
    uint32_t spend_result = 0x100;  // low byte 0: spent
    starter_rig() {
        f.stub(SPEND, [this](sh2_ctx &c) { c.r[0] = spend_result; });
        // Writes through the R4 it is given; the rows that list this call expect the same 0x1234
        // at +212.
        f.stub(CARRY, [this](sh2_ctx &c) { f.put32(c.r[4] + act::CARRY, 0x00001234u); });
        // Overwrites R0 to R7, which a callee may change under the usual SH calling convention. A
        // starter that relied on R4 surviving a call would hand 0xDEAD0004 to the next routine and
        // fail the R4 check.
        for (uint32_t a : {RESET, SPEEDS, FACE})
            f.stub(a, [](sh2_ctx &c) {
                for (int n = 0; n < 8; ++n) c.r[n] = 0xDEAD0000u + n;
            });
        f.fill(A, A + 440, 0x5A);
        // The floor, X and the depth get different values so that a copy shows its source:
        // 0x00700000 at +128 or +140 is the floor, 0x00300000 at +144 the depth.
        f.put32(A + act::FLOOR, 0x00700000);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put8(A + act::FACING, 0);
        // The sign bit is set, so 0609C508, which spends the gauge maximum, must pass the halfword
        // sign-extended: 0xFFFFFFF0, not 0x0000FFF0.
        f.put16(A + act::GAUGE_MAX, 0xFFF0);
    }
    uint32_t run(uint32_t e) {
        f.c.r[4] = A;
        f.run(e);
        return f.c.r[0];
    }
    // Reduces the log to the address and PR of each call. PR holds the return point, so comparing
    // these pairs fixes both the order of the calls and the place in the starter that made them.
    calls called() const {
        calls v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
};

TEST(St291SecondStarters, EachStarter) {
    struct row {
        uint32_t at;
        calls expect;  // besides the facing routine's tail
        bool face;
        uint8_t action, mode;
        // Keyed by byte offset into the actor. For the offsets checked below, leaving one out is a
        // claim too: that longword must still hold its seeded value.
        std::map<uint32_t, uint32_t> longs;  // longword fields after (the others as before)
        bool timer0 = false;                 // u16 +180 = 0
    };
    // Has to stay equal to the value the CARRY stub writes.
    const uint32_t S = 0x00001234u;  // the carried speed
    // Longwords are 16.16 fixed point: 0609C032 sets 8.0 at +136 and 0609C064 sets -8.0. The
    // starters 0609C410, 0609C440 and 0609C472 share action and mode and differ only in +148,
    // which is 0, 1 or 2.
    const row rows[] = {
        {0x0609C032,
         {{RESET, 0x0609C03C}, {SPEEDS, 0x0609C042}},
         false,
         23,
         19,
         {{136, 0x00080000}, {212, 0}}},
        {0x0609C064,
         {{RESET, 0x0609C06E}, {SPEEDS, 0x0609C074}},
         false,
         24,
         19,
         {{136, 0xFFF80000}, {212, 0}}},
        {0x0609C096,
         {{RESET, 0x0609C0A0}, {SPEEDS, 0x0609C0A6}},
         false,
         184,
         2,
         {{128, 0x00700000}, {212, 0}}},
        {0x0609C0CA, {{RESET, 0x0609C0D4}, {SPEEDS, 0x0609C0DA}}, false, 57, 27, {{212, 0}}},
        {0x0609C0F6,
         {{SPEND, 0x0609C102}, {RESET, 0x0609C10E}, {SPEEDS, 0x0609C114}},
         true,
         160,
         28,
         {{212, 0}}},
        {0x0609C168,
         {{SPEND, 0x0609C174}, {RESET, 0x0609C180}, {SPEEDS, 0x0609C186}},
         true,
         161,
         29,
         {{212, 0}}},
        {0x0609C1AC,
         {{CARRY, 0x0609C1B6}, {SPEND, 0x0609C1BE}, {RESET, 0x0609C1CA}, {SPEEDS, 0x0609C1D0}},
         true,
         162,
         30,
         {{212, S}},
         true},
        {0x0609C1F6,
         {{SPEND, 0x0609C202}, {RESET, 0x0609C20E}, {SPEEDS, 0x0609C214}},
         true,
         163,
         31,
         {{136, 0x01200000}, {140, 0x00700000}, {144, 0x00300000}, {212, 0}}},
        {0x0609C264,
         {{CARRY, 0x0609C26E}, {RESET, 0x0609C274}, {SPEEDS, 0x0609C27A}},
         true,
         168,
         32,
         {{212, S}}},
        {0x0609C2C0,
         {{SPEND, 0x0609C2CC}, {RESET, 0x0609C2D8}, {SPEEDS, 0x0609C2DE}},
         false,
         222,
         35,
         {{156, 0x00800000}, {212, 0}}},
        {0x0609C300,
         {{SPEND, 0x0609C30C}, {RESET, 0x0609C318}, {SPEEDS, 0x0609C31E}},
         false,
         223,
         36,
         {{212, 0}},
         true},
        {0x0609C33E, {{SPEND, 0x0609C34A}, {RESET, 0x0609C356}}, false, 177, 33, {}},
        {0x0609C36E, {{SPEND, 0x0609C37A}, {RESET, 0x0609C386}}, false, 178, 34, {}},
        {0x0609C39E, {{RESET, 0x0609C3A8}, {SPEEDS, 0x0609C3AE}}, false, 52, 37, {{212, 0}}},
        {0x0609C3CA, {{RESET, 0x0609C3D4}, {SPEEDS, 0x0609C3DA}}, false, 56, 38, {{212, 0}}},
        {0x0609C410, {{RESET, 0x0609C41A}, {SPEEDS, 0x0609C420}}, false, 216, 39, {{148, 0}, {212, 0}}},
        {0x0609C440, {{RESET, 0x0609C44A}, {SPEEDS, 0x0609C450}}, false, 216, 39, {{148, 1}, {212, 0}}},
        {0x0609C472, {{RESET, 0x0609C47C}, {SPEEDS, 0x0609C482}}, false, 216, 39, {{148, 2}, {212, 0}}},
        {0x0609C4A4,
         {{RESET, 0x0609C4AE}, {SPEEDS, 0x0609C4B4}},
         false,
         218,
         40,
         {{136, 0x00080000}, {212, 0}}},
        {0x0609C4D6,
         {{RESET, 0x0609C4E0}, {SPEEDS, 0x0609C4E6}},
         false,
         218,
         40,
         {{136, 0x00100000}, {212, 0}}},
        {0x0609C508,
         {{SPEND, 0x0609C516}, {RESET, 0x0609C522}, {SPEEDS, 0x0609C528}},
         false,
         220,
         41,
         {},
         true},
        {0x0609C564,
         {{RESET, 0x0609C56E}, {SPEEDS, 0x0609C574}},
         false,
         224,
         42,
         {{136, 0x00020000}, {140, 0x000C0000}, {212, 0}}},
        {0x0609C59C,
         {{RESET, 0x0609C5A6}, {SPEEDS, 0x0609C5AC}},
         false,
         224,
         42,
         {{136, 0x00080000}, {140, 0x00080000}, {212, 0}}},
    };
    // Keyed by starter. A new row that lists SPEND needs an entry here, since costs.at throws for
    // an unknown key.
    const std::map<uint32_t, uint32_t> costs = {{0x0609C0F6, 32}, {0x0609C168, 32}, {0x0609C1AC, 16},
                                                {0x0609C1F6, 16}, {0x0609C2C0, 16}, {0x0609C300, 16},
                                                {0x0609C33E, 16}, {0x0609C36E, 4},  {0x0609C508, 0xFFFFFFF0}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.at));
        starter_rig r;
        r.run(w.at);
        calls expect = w.expect;
        // A tail jump leaves PR as the starter's own caller set it, so the facing routine sees the
        // sentinel and not an address inside the starter.
        if (w.face) expect.push_back({FACE, SH2_SENTINEL_PR});
        EXPECT_EQ(r.called(), expect);
        for (const call_rec &c : r.f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            if (c.addr == SPEND) {
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(costs.at(w.at)));
            }
            if (c.addr == FACE) {
                // The starter must have popped its saved registers before the jump, because the
                // facing routine returns straight to the starter's caller.
                EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP)) << "a tail jump";
            }
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::MODE_TIMER)), gt_hex(w.timer0 ? 0u : 0x5A5Au));
        // +124 is the X seeded by the rig and must survive in every row; +132 is not compared.
        for (uint32_t o = 124; o <= 156; o += 4) {
            if (o == 132) continue;
            const auto it = w.longs.find(o);
            EXPECT_EQ(gt_hex(r.f.get32(A + o)), gt_hex(it != w.longs.end() ? it->second
                                                       : o == 124          ? 0x01000000u
                                                                           : OLD))
                << "+" << o;
        }
        // +212 lies beyond the loop but follows the same rule: the listed value, or the fill when
        // the row has none.
        const auto c212 = w.longs.find(212);
        EXPECT_EQ(gt_hex(r.f.get32(A + 212)), gt_hex(c212 != w.longs.end() ? c212->second : OLD)) << "+212";
    }
}

// Paying must come before the action, the mode and the other fields are touched, or a refused move
// would leave the actor half started.
TEST(St291SecondStarters, TooFewPointsChangeNothing) {
    for (uint32_t at : {0x0609C0F6u, 0x0609C1ACu, 0x0609C1F6u, 0x0609C33Eu, 0x0609C508u}) {
        SCOPED_TRACE(gt_hex(at));
        starter_rig r;
        // Low byte 1 means refused. The 2 above it must be dropped, as R0 is expected to be 1 and
        // not 0x0201.
        r.spend_result = 0x0201;
        EXPECT_EQ(r.run(at), 1u) << "R0 = the low byte";
        const calls c = r.called();
        // back() on an empty vector is undefined, so the test has to stop here.
        ASSERT_FALSE(c.empty());
        // SPEND being last shows that RESET and SPEEDS were not reached.
        EXPECT_EQ(c.back().first, SPEND);
        // +212 may change because 0609C1AC calls CARRY before SPEND, so the carried speed is
        // stored even when the points are refused.
        r.f.expect_ram_only({{A + 212, A + 216}});
    }
    // The gauge maximum 0 costs 0.
    starter_rig z;
    z.f.put16(A + act::GAUGE_MAX, 0);
    z.run(0x0609C508u);
    EXPECT_EQ(z.f.calls[0].r[5], 0u);
}

TEST(St291SecondStarters, TargetMoveByTheOldFacingAndInnerEntries) {
    starter_rig r;
    // Facing 1 puts the target 32.0 below X: 0x01000000 - 0x00200000 = 0x00E00000. The table runs
    // the same starter with facing 0 and gets 0x01200000.
    r.f.put8(A + act::FACING, 1);
    r.run(0x0609C1F6u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(0x00E00000u));
    EXPECT_EQ(r.f.get8(A + act::FACING), 1u) << "the facing routine is a stub here";

    // 0609C24C: the depth from R2, the stance and the carried speed from R4, then R3 with R4 = the actor.
    starter_rig t;
    sh2_ctx &c = t.f.c;
    // Rebuilds the two-longword frame of a starter already under way: the return address at R15
    // and the caller's R14 above it.
    c.r[15] = GT_STACK_TOP - 8;
    t.f.put32(c.r[15], SH2_SENTINEL_PR);
    t.f.put32(c.r[15] + 4, 0x0C0C000Eu);
    c.r[14] = A, c.r[0] = act::VDEPTH, c.r[2] = 0x00440000, c.r[3] = FACE, c.r[4] = 0;
    t.f.run_raw(0x0609C24Cu);
    EXPECT_EQ(t.called(), (calls{{FACE, SH2_SENTINEL_PR}}));
    EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(c.r[14]), gt_hex(0x0C0C000Eu));
    EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(t.f.get32(A + act::VDEPTH)), gt_hex(0x00440000u));
    EXPECT_EQ(t.f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(t.f.get32(A + act::CARRY), 0u);

    // 0609C3CC: R14 pushed by the caller.
    starter_rig p;
    // This entry is one 16-bit instruction past 0609C3CA, so R14 is on the stack but PR is still
    // in its register; one longword is pushed, not two.
    p.f.push_arg(0x0C0C000Eu);
    p.f.c.r[4] = A;
    p.f.run_raw(0x0609C3CCu);
    EXPECT_EQ(gt_hex(p.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(p.f.c.r[14]), gt_hex(0x0C0C000Eu));
    EXPECT_EQ(gt_hex(p.f.c.next), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(p.f.get8(A + act::ACTION), 56u);

    // 0609C058: R3 at R14 + R0, R4 at R14 + R0 + 76.
    starter_rig s;
    sh2_ctx &d = s.f.c;
    d.r[15] = GT_STACK_TOP - 8;
    s.f.put32(d.r[15], SH2_SENTINEL_PR);
    s.f.put32(d.r[15] + 4, 0x0C0C000Eu);
    // act::VX + 76 is act::CARRY, so one base offset serves both stores. The 7 shows that the
    // carried speed comes from R4 and is not a fixed zero.
    d.r[14] = A, d.r[0] = act::VX, d.r[3] = 0x00080000, d.r[4] = 7;
    s.f.run_raw(0x0609C058u);
    EXPECT_EQ(gt_hex(s.f.get32(A + act::VX)), gt_hex(0x00080000u));
    EXPECT_EQ(s.f.get32(A + act::CARRY), 7u);
    EXPECT_EQ(gt_hex(d.next), gt_hex(SH2_SENTINEL_PR));
}

TEST(St291SecondStarters, SetUp) {
    starter_rig r;
    // 0x0041 must become 0x1841, the low byte kept under a new high byte, and the same value must
    // go to the base colour.
    r.f.put16(A + act::COLOUR, 0x0041);
    r.run(st291::F_0609C014);
    EXPECT_TRUE(r.f.calls.empty());
    EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), gt_hex(0x06093E8Cu));
    EXPECT_EQ(gt_hex(r.f.get16(A + act::SCALE)), gt_hex(0x0180u));
    EXPECT_EQ(gt_hex(r.f.get16(A + act::COLOUR)), gt_hex(0x1841u));
    EXPECT_EQ(gt_hex(r.f.get16(A + act::BASE_COLOUR)), gt_hex(0x1841u));
    // The first range runs from the colour through the end of the base colour, so anything between
    // the two fields may change unnoticed.
    r.f.expect_ram_only({{A + act::COLOUR, A + act::BASE_COLOUR + 2},
                         {A + act::SCALE, A + act::SCALE + 2},
                         {A + act::PARAMS, A + act::PARAMS + 4}});
}

}  // namespace

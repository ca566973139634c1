// Fighter kind 060B2D74 at TVS.BIN's addresses: the set-up and the starters (held bodies of VS.BIN's type
// B299C and the gauge-paid one), the command routine, the four own input checks, the input-check
// sequence with its stop rule, the motion-step runner with its re-run and the reaction step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs single guest routines by address with the fighter's structure placed at F and their callees
// stubbed, then compares the fixture's call log, registers and RAM with fixed expectations. The
// table tests build a fresh fixture per row, so no fighter state leaks from one case to the next.
// Inside a row the order matters: stubs are installed and fields seeded, R4 is set to F, and then
// the routine runs. The helpers called and prs filter the log into call order and return points,
// and run_checks drives the tables of the four input checks, while the other tests walk tables of
// their own.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t RESET = 0x0606DAC0, CLEAR = 0x0606DAE2, KEEP = 0x0606DAFE, PAY = 0x0606E8F8;

// The result keeps the order of the log and repeats an address for each time it was called, so
// comparing it checks order and count together. Calls to addresses outside the given list are
// dropped without notice.
std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}
// Same filter as called, but it yields the return address of each hit. With the same list passed
// to both, entry i of one and entry i of the other describe the same call.
std::vector<uint32_t> prs(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(c.pr);
    return out;
}

TEST(TvsKindB2d74, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(0x060B2D74);
    EXPECT_EQ(f.get32(F + 208), 0x060D9078u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
    // The scratch registers left behind are pinned too: R0 keeps the last field offset, while R2
    // and R3 keep the two stored values.
    EXPECT_EQ(f.c.r[0], 164u);
    EXPECT_EQ(f.c.r[2], 0x0100u);
    EXPECT_EQ(f.c.r[3], 0x060D9078u);
    // The ranges match the widths of the two stores, two bytes at +164 and four at +208, so a
    // write to some other field fails the test.
    f.expect_ram_only({{F + 164, F + 166}, {F + 208, F + 212}});
}

// Starters: the calls with TVS.BIN's return points, the action and mode, +272 = 0 and the fields (the
// ground, +212 and the kept speeds of action 225).
TEST(TvsKindB2d74, Starters) {
    // calls and rets run in parallel, one return point per call. vx, vy, ay and carry are compared
    // with +136, +140, +152 and +212. Speeds are signed 16.16 numbers: in row 24, 0xFFFC0000 is
    // -4.0, 0xFFFD0000 is -3.0 and 0x4000 is 0.25. A carry of 0x1234 means that the seeded +212
    // must survive, and 0 that the starter has to clear it.
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls, rets;
        uint8_t action, mode;
        uint32_t vx, vy, ay, carry;
        bool ground;
    } rows[] = {
        {"23", 0x060B2D82, {RESET, CLEAR}, {0x060B2D8C, 0x060B2D92}, 23, 19, 0x40000, 0, 0, 0, false},
        {"24",
         0x060B2DB4,
         {RESET, CLEAR},
         {0x060B2DBE, 0x060B2DC4},
         24,
         21,
         0xFFFC0000,
         0xFFFD0000,
         0x4000,
         0x1234,
         false},
        {"184 ground", 0x060B2DEE, {RESET, CLEAR}, {0x060B2DF8, 0x060B2DFE}, 184, 40, 0, 0, 0, 0, true},
        {"217 momentum",
         0x060B2F0A,
         {KEEP, RESET, CLEAR},
         {0x060B2F14, 0x060B2F1A, 0x060B2F20},
         217,
         26,
         0,
         0xFFF60000,
         0x3800,
         0x1234,
         false},
        {"223", 0x060B3044, {RESET, CLEAR}, {0x060B304E, 0x060B3054}, 223, 30, 0x80000, 0x80000, 0, 0, false},
        {"225 speeds kept", 0x060B307A, {RESET}, {0x060B3084}, 225, 5, 0x777, 0x888, 0x999, 0x1234, false},
        {"226 paid",
         0x060B309C,
         {PAY, RESET, CLEAR},
         {0x060B30A8, 0x060B30B4, 0x060B30BA},
         226,
         33,
         0,
         0,
         0,
         0x1234,
         false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // PAY's stub wipes R4, so in the row for action 226 this check also shows that the starter
        // puts the fighter back into R4 after paying.
        for (uint32_t a : {RESET, KEEP}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        // Zeroes the six longs from +136 to +156, which gives the order of steps a visible effect:
        // a starter that wrote its speeds before calling CLEAR would lose them, and row 23 would
        // then read 0 at +136 where 0x40000 is expected. Action 225 makes no such call, which is
        // why its row expects the seeded 0x777, 0x888 and 0x999.
        f.stub(CLEAR, [&f](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(F + o, 0);
        });
        f.stub(PAY, [](sh2_ctx &c) {  // paid: only the low byte counts; R4 not kept
            EXPECT_EQ(c.r[5], 16u);
            // The whole register is nonzero but its low byte is 0, so a starter that tested all 32
            // bits would take this for a refusal and make no further call.
            c.r[0] = 0x0100;
            c.r[4] = 0;
        });
        // The seeds are nonzero and differ from each other, so a cleared field, a kept field and
        // one copied from a neighbour can be told apart.
        f.put8(F + 272, 5);
        f.put32(F + 212, 0x1234);
        f.put32(F + 136, 0x777);
        f.put32(F + 140, 0x888);
        f.put32(F + 152, 0x999);
        f.put32(F + 120, 0x00500000);
        f.put32(F + 128, 0x00200000);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(called(f, {PAY, RESET, CLEAR, KEEP}), r.calls);
        EXPECT_EQ(prs(f, {PAY, RESET, CLEAR, KEEP}), r.rets);
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), 0u);
        EXPECT_EQ(f.get32(F + 136), r.vx);
        EXPECT_EQ(f.get32(F + 140), r.vy);
        EXPECT_EQ(f.get32(F + 152), r.ay);
        EXPECT_EQ(f.get32(F + 212), r.carry);
        // The ground row expects +128 to take the value of +120, which is 80.0 here; in the other
        // rows the height must stay at 32.0.
        EXPECT_EQ(f.get32(F + 128), r.ground ? 0x00500000u : 0x00200000u);
    }
}

// A refused payment for action 226 changes nothing and makes no further call.
TEST(TvsKindB2d74, RefusedPayment) {
    guest_fixture f(&tvs_module);
    // Both are stubbed although no call is expected, so that a starter which carried on after the
    // refusal shows up in the log.
    f.stub(RESET);
    f.stub(CLEAR);
    f.stub_ret(PAY, 0x0101);  // refused: low byte 1
    f.put8(F + 86, 16);
    f.c.r[4] = F;
    f.run(0x060B309C);
    EXPECT_EQ(called(f, {PAY, RESET, CLEAR}), (std::vector<uint32_t>{PAY}));
    // PAY returned 0x0101 and the starter hands back 1, so what comes out is the low byte and not
    // the full register.
    EXPECT_EQ(f.c.r[0], 1u);
    // An empty list allows no RAM change at all, so the action seeded as 16 must still be there.
    f.expect_ram_only({});
}

TEST(TvsKindB2d74, CommandRoutine) {
    constexpr uint32_t COMMON = 0x0606E33E, MATCH = 0x06069430;
    guest_fixture f(&tvs_module);
    f.stub(COMMON);
    f.stub(MATCH, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    f.c.r[4] = F;
    f.run(0x060B3AC0);
    // One common call and six matches. The ASSERT ends the test before the indexing below could
    // run past the log, and the plain indices into f.calls rely on these seven being the first
    // calls recorded.
    ASSERT_EQ(called(f, {COMMON, MATCH}).size(), 7u);
    EXPECT_EQ(f.calls[0].addr, COMMON);
    EXPECT_EQ(f.calls[0].pr, 0x060B3ACCu);
    // The slot number goes in R6 and its table in R5. Slot s has its completion flag at +290 + 4 *
    // s, the byte that run_checks seeds, so slot 8 is +322 and slot 15 is +350.
    const uint32_t slots[] = {8, 10, 11, 12, 14, 15};
    const uint32_t tables[] = {0x060D7BBC, 0x060D7C58, 0x060D7C6A, 0x060D7D06, 0x060D7E02, 0x060D7E1A};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.calls[1 + i].r[6], slots[i]);
        EXPECT_EQ(f.calls[1 + i].r[5], tables[i]);
        // The six call sites lie 8 bytes apart, so the last one, i = 5, returns to 0x060B3AFE.
        EXPECT_EQ(f.calls[1 + i].pr, 0x060B3AD6u + 8u * i);
    }
}

// One case of a check: the fighter's action, contact, held and pressed pads, the third pad word and the
// completed slots; what it starts (0: nothing) with its return point, R0, the facing and the flags left.
struct check_case {
    const char *name;
    uint8_t action, contact;
    uint16_t held, pressed, third;
    std::vector<uint32_t> slots;
    // r0 is what the check itself returns. The stubbed starters leave 0x55 in R0, so a check that
    // passed their result through would not match.
    uint32_t start, ret, r0;
    int facing;  // -1: unchanged (left at 7)
    // Slots named here must still be set afterwards, and those of slots that are missing here must
    // have been cleared. A slot listed here but not in slots is not looked at.
    std::vector<uint32_t> left;
    // When false, R3 is left unchecked; it does not claim that R3 holds something else.
    bool r3 = false;  // the start is called with R3 = its address
};

// The union of what the four checks may start, plus 0x0606F5B0, which enters the forward attack's
// box. A start address used in a row has to be listed here as well: without a stub its guest code
// would run, and the filtered log would not show the call.
constexpr uint32_t STARTERS[] = {0x060B2D82, 0x060B2DB4, 0x060B2E7E, 0x060B2ED0, 0x060B2F0A, 0x060B2F72,
                                 0x060B2FA4, 0x060B2FD6, 0x060B3044, 0x060B309C, 0x060827D2, 0x0606DA2E,
                                 0x0606C440, 0x0606C3DC, 0x0606C472, 0x0606C40E, 0x0606C528, 0x0606C4A4,
                                 0x0606C4D6, 0x0606C3A8, 0x0606C5D0, 0x0606C5AE, 0x0606C58C, 0x0606F5B0};

void run_checks(uint32_t entry, const std::vector<check_case> &rows) {
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : STARTERS)
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = 0x55;
            });
        f.put8(F + 86, r.action);
        f.put8(F + 284, r.contact);
        // 7 is neither of the two facings, 0 and 1, so a write of either value can be told from no
        // write.
        f.put8(F + 187, 7);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.put16(F + 422, r.third);
        // Slots that are not named keep the fixture's initial value. Slot 2 is the byte at +298
        // and slot 3 the one at +302.
        for (uint32_t s : r.slots) f.put8(F + 290 + 4 * s, 1);
        f.c.r[4] = F;
        f.run(entry);
        std::vector<uint32_t> want;
        if (r.start) want.push_back(r.start);
        // This attack is the one start followed by a second call, the entry of its box, so the
        // expected log grows by that address.
        if (r.start == 0x0606C40E) want.push_back(0x0606F5B0);
        std::vector<uint32_t> all(std::begin(STARTERS), std::end(STARTERS));
        // The whole list is compared, so a check that started two moves, or started one where the
        // row says 0, fails here.
        EXPECT_EQ(called(f, all), want);
        if (r.start) {
            EXPECT_EQ(f.calls[0].pr, r.ret);
            if (r.r3) {
                EXPECT_EQ(f.calls[0].r[3], r.start);
            }
        }
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ(f.get8(F + 187), r.facing < 0 ? 7u : (uint32_t)r.facing);
        for (uint32_t s : r.slots) {
            const bool kept = std::find(r.left.begin(), r.left.end(), s) != r.left.end();
            // A used slot must read exactly 0. Slots that were complete but lost to an earlier one
            // have to stay at 1, so that they remain available to a later check.
            EXPECT_EQ(f.get8(F + 290 + 4 * s), kept ? 1u : 0u) << "slot " << s;
        }
    }
}

// Slots are tried before buttons, in the order 2, 3, 4. With 2 and 3 both complete, slot 2 wins,
// facing becomes 0 and slot 3 stays set. Action 23 passes over slot 2 and action 24 over slot 4,
// without using them up: action 24 with slots 3 and 4 dashes through slot 3 and leaves 4, and with
// slot 4 alone it falls through to the buttons.
TEST(TvsKindB2d74, ThirdCheck) {
    // 0x0001 outranks 0x0004: held 0x0080 with pressed 0x0005 gives 163. Held 0x0020 alone and
    // held 0x0060 both reach 170 but through different call sites, 0x060B3DE2 and 0x060B3E04, so
    // the return point tells the two branches apart. Held 0x0050 matches no branch and starts
    // nothing.
    run_checks(
        0x060B3CB4,
        {
            {"slot 2: dash facing 0", 16, 0, 0, 0, 0, {2, 3}, 0x060B2D82, 0x060B3CEC, 1, 0, {3}},
            {"slot 3: dash facing 1", 16, 0, 0, 0, 0, {3}, 0x060B2D82, 0x060B3D04, 1, 1, {}},
            {"action 23 keeps slot 2, slot 4 hops",
             23,
             0,
             0,
             0,
             0,
             {2, 4},
             0x060B2DB4,
             0x060B3D1E,
             1,
             -1,
             {2}},
            {"action 24 keeps slot 4, slot 3 dashes",
             24,
             0,
             0,
             0,
             0,
             {3, 4},
             0x060B2D82,
             0x060B3D04,
             1,
             1,
             {4}},
            {"action 24 keeps slot 4: attack",
             24,
             0,
             0,
             0x0001,
             0,
             {4},
             0x0606C440,
             0x060B3D46,
             1,
             -1,
             {4},
             true},
            {"no direction, 0x0004: 160", 16, 0, 0, 0x0004, 0, {}, 0x0606C3DC, 0x060B3D54, 1, -1, {}, true},
            {"0x0080, 0x0001: 163", 16, 0, 0x0080, 0x0005, 0, {}, 0x0606C472, 0x060B3D6E, 1, -1, {}, true},
            {"0x0040, 0x0004: 161 with its box",
             16,
             0,
             0x0040,
             0x0004,
             0,
             {},
             0x0606C40E,
             0x060B3D9A,
             1,
             -1,
             {},
             true},
            {"0x0020, 0x0001: 170", 16, 0, 0x0020, 0x0001, 0, {}, 0x0606C528, 0x060B3DE2, 1, -1, {}, true},
            {"0x0020, 0x0004: 168", 16, 0, 0x0020, 0x0004, 0, {}, 0x0606C4A4, 0x060B3DF0, 1, -1, {}, true},
            {"0x0060, 0x0001: 170 by the held 0x0020",
             16,
             0,
             0x0060,
             0x0001,
             0,
             {},
             0x0606C528,
             0x060B3E04,
             1,
             -1,
             {},
             true},
            {"0x00A0, 0x0004: 169", 16, 0, 0x00A0, 0x0004, 0, {}, 0x0606C4D6, 0x060B3E12, 1, -1, {}, true},
            {"0x0050, 0x0001: nothing", 16, 0, 0x0050, 0x0001, 0, {}, 0, 0, 0, -1, {}},
            {"0x0040 without a button: nothing", 16, 0, 0x0040, 0x0002, 0, {}, 0, 0, 0, -1, {}},
        });
}

// The forward attack's box: descriptor 0x060E2390 filled, then entered for the fighter.
TEST(TvsKindB2d74, ThirdCheckBox) {
    guest_fixture f(&tvs_module);
    f.stub(0x0606C40E);
    f.stub(0x0606F5B0, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], F);
        EXPECT_EQ(c.r[5], 0x060E2390u);
    });
    // The row in ThirdCheck reaches the same attack with 0x0040 held. This one holds 0x0080, which
    // takes the other branch, so the box is entered from a different return point, 0x060B3DCE
    // instead of one after 0x060B3D9A.
    f.put16(F + 418, 0x0080);
    f.put16(F + 420, 0x0004);
    f.c.r[4] = F;
    f.run(0x060B3CB4);
    ASSERT_EQ(called(f, {0x0606F5B0}).size(), 1u);
    EXPECT_EQ(prs(f, {0x0606F5B0}), (std::vector<uint32_t>{0x060B3DCE}));
    EXPECT_EQ(f.get8(0x060E2394), 184u);
    EXPECT_EQ(f.get8(0x060E2395), 26u);
    // Nine words follow the two bytes, at descriptor offsets +6 to +22. 0xFFC8 is -56 when read as
    // signed.
    const uint16_t words[] = {8, 0xFFC8, 0, 36, 8, 8, 48, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(0x060E2396 + 2 * i), words[i]) << i;
    EXPECT_EQ(f.c.r[0], 1u);
}

TEST(TvsKindB2d74, FourthCheck) {
    // Held 0x0002 is looked at first and hides both buttons, as the guard row with pressed 0x0005
    // shows. After that 0x0001 outranks 0x0004. 0x0001 leads to 178 with or without 0x0020, from
    // two call sites, whereas 0x0004 gives 177 with 0x0020 held and 176 without it.
    run_checks(
        0x060B3E26,
        {
            {"held 0x0002: guard", 16, 0, 0x0002, 0x0005, 0, {}, 0x0606C3A8, 0x060B3E3C, 1, -1, {}},
            {"0x0020 + 0x0001: 178", 16, 0, 0x0020, 0x0005, 0, {}, 0x0606C5D0, 0x060B3E64, 1, -1, {}, true},
            {"0x0020 + 0x0004: 177", 16, 0, 0x0020, 0x0004, 0, {}, 0x0606C5AE, 0x060B3E76, 1, -1, {}, true},
            {"0x0001: 178", 16, 0, 0x0080, 0x0001, 0, {}, 0x0606C5D0, 0x060B3EB2, 1, -1, {}, true},
            {"0x0004: 176", 16, 0, 0, 0x0004, 0, {}, 0x0606C58C, 0x060B3EC4, 1, -1, {}, true},
            {"0x0020 alone: nothing", 16, 0, 0x0020, 0, 0, {}, 0, 0, 0, -1, {}},
            {"nothing", 16, 0, 0, 0x0002, 0, {}, 0, 0, 0, -1, {}},
        });
}

TEST(TvsKindB2d74, SecondCheck) {
    // Slot 1 comes first and leaves slot 14 untouched even though 0x0001 is set. The bits of the
    // third pad word are then tried as 0x0001, 0x0004, 0x1000, so both 0x0005 and 0x1001 end at
    // 218. Within a bit, slot 14 sets facing 0, slot 15 sets facing 1, and slot 8 leaves the
    // facing alone; for 0x1000 slot 8 does not count. The follow-up from action 162 is the one row
    // that returns 314 instead of 1.
    run_checks(
        0x060B3ED6,
        {
            {"slot 1: 46", 16, 0, 0, 0, 0x0001, {1, 14}, 0x0606DA2E, 0x060B3EFA, 1, -1, {14}},
            {"162 in contact, slot 6: 164", 162, 4, 0, 0, 0, {6}, 0x060B2E7E, 0x060B3F2A, 314, -1, {}, true},
            {"162 in contact, slot 6, a direction: kept", 162, 1, 0x0040, 0, 0, {6}, 0, 0, 0, -1, {6}},
            {"162 without contact: kept", 162, 8, 0, 0, 0, {6}, 0, 0, 0, -1, {6}},
            {"slot 14, 0x0005: 218 facing 0",
             16,
             0,
             0,
             0,
             0x0005,
             {14, 15},
             0x060B2F72,
             0x060B3F76,
             1,
             0,
             {15}},
            {"slot 15, 0x1001: 218 facing 1", 16, 0, 0, 0, 0x1001, {15}, 0x060B2F72, 0x060B3F8E, 1, 1, {}},
            {"slot 8, 0x0001: 216", 16, 0, 0, 0, 0x0001, {8}, 0x060B2ED0, 0x060B3FA2, 1, -1, {}},
            {"slot 14, 0x0004: 219", 16, 0, 0, 0, 0x0004, {14}, 0x060B2FA4, 0x060B3FEE, 1, 0, {}},
            {"slot 15, 0x0004: 219", 16, 0, 0, 0, 0x0004, {15}, 0x060B2FA4, 0x060B4006, 1, 1, {}},
            {"slot 8, 0x0004: 217", 16, 0, 0, 0, 0x0004, {8}, 0x060B2F0A, 0x060B401A, 1, -1, {}},
            {"slot 14, 0x1000: 226", 16, 0, 0, 0, 0x1000, {14}, 0x060B309C, 0x060B4036, 1, 0, {}},
            {"slot 15, 0x1000: 226", 16, 0, 0, 0, 0x1000, {15}, 0x060B309C, 0x060B404C, 1, 1, {}},
            {"slot 8, 0x1000: nothing", 16, 0, 0, 0, 0x1000, {8}, 0, 0, 0, -1, {8}},
            {"slot 14 without a bit: nothing", 16, 0, 0, 0, 0x0002, {14}, 0, 0, 0, -1, {14}},
        });
}

TEST(TvsKindB2d74, FifthCheck) {
    // Slot 8 needs 0x0001 or 0x0004, and 0x0001 wins when both are set. With 0x1000 it is passed
    // over and stays set, and control goes on to slot 12. That slot needs no button but is blocked
    // by a held direction, here 0x0010.
    run_checks(0x060B4062,
               {
                   {"slot 8, 0x0001: 222", 16, 0, 0, 0, 0x0005, {8, 12}, 0x060B2FD6, 0x060B408E, 1, -1, {12}},
                   {"slot 8, 0x0004: 223", 16, 0, 0, 0, 0x0004, {8}, 0x060B3044, 0x060B40A2, 1, -1, {}},
                   {"slot 8, 0x1000: on to slot 12",
                    16,
                    0,
                    0,
                    0,
                    0x1000,
                    {8, 12},
                    0x060827D2,
                    0x060B40DC,
                    1,
                    -1,
                    {8},
                    true},
                   {"slot 12 with a direction: nothing", 16, 0, 0x0010, 0, 0, {12}, 0, 0, 0, -1, {12}},
                   {"nothing", 16, 0, 0, 0, 0x0001, {}, 0, 0, 0, -1, {}},
               });
}

// The input-check sequence: which checks run, by +273 and the reaction byte, and where a started move
// stops it (the movement check's result never does).
TEST(TvsKindB2d74, InputCheckSequence) {
    constexpr uint32_t MOVE = 0x060B3B06, SECOND = 0x060B3ED6, FIFTH = 0x060B4062, THIRD = 0x060B3CB4,
                       FOURTH = 0x060B3E26;
    // The rows pin down the bits of +273. 0x09 runs movement and fourth, and 0x1E drops movement,
    // so 0x01 is movement and 0x08 is fourth. 0x0A brings in the third through 0x02, and its
    // result then holds back the fourth, which is enabled too. 0x04 and 0x10 are left for the
    // second and fifth.
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t second_r0, fifth_r0, third_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"all five", 0x1F, 0, 0, 0, 0, {MOVE, SECOND, FIFTH, THIRD, FOURTH}},
        {"a reaction pending runs nothing", 0x1F, 5, 0, 0, 0, {}},
        {"second starts a move: stop", 0x1F, 0, 1, 0, 0, {MOVE, SECOND}},
        {"314 stops too", 0x14, 0, 314, 0, 0, {SECOND}},
        {"only the low byte counts", 0x1F, 0, 0x100, 0, 0, {MOVE, SECOND, FIFTH, THIRD, FOURTH}},
        {"fifth starts a move: stop", 0x1E, 0, 0, 1, 0, {SECOND, FIFTH}},
        {"third starts a move: no fourth", 0x0A, 0, 0, 0, 1, {THIRD}},
        {"movement result never stops", 0x09, 0, 0, 0, 0, {MOVE, FOURTH}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // Movement reports 1 in all rows, so each row that goes on past it shows the result being
        // ignored.
        f.stub_ret(MOVE, 1);
        // The test is on the low byte: 314 is 0x13A with low byte 0x3A and stops the sequence,
        // while 0x100 has low byte 0 and lets it go on.
        f.stub_ret(SECOND, r.second_r0);
        f.stub_ret(FIFTH, r.fifth_r0);
        f.stub_ret(THIRD, r.third_r0);
        f.stub_ret(FOURTH, 1);
        f.put8(F + 273, r.flags);
        f.put8(F + 275, r.reaction);
        f.c.r[4] = F;
        f.run(0x060B40EE);
        EXPECT_EQ(called(f, {MOVE, SECOND, FIFTH, THIRD, FOURTH}), r.calls);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(c.r[4], F);
            // The return point identifies the call site. The last arm also takes any address that
            // is not one of the other four, so an unexpected call fails here on its return
            // address.
            const uint32_t want = c.addr == MOVE     ? 0x060B4108u
                                  : c.addr == SECOND ? 0x060B4114u
                                  : c.addr == FIFTH  ? 0x060B4126u
                                  : c.addr == THIRD  ? 0x060B4138u
                                                     : 0x060B414Au;
            EXPECT_EQ(c.pr, want);
        }
    }
}

// The runner: the kind's modes to its routines, any other to the common step; +274 = 1 runs the sequence
// once more and clears it, 2 neither.
TEST(TvsKindB2d74, MotionStepRunner) {
    constexpr uint32_t COMMON = 0x0606A90C, SEQ = 0x060B40EE;
    // Mode 28 sits between the kind's own modes 27 and 29 and still goes to the common step, and
    // 41 lies just past the last own mode. Both share the return point 0x060B41D6.
    struct {
        const char *name;
        uint8_t mode, rerun;
        uint32_t to, ret;
        bool r3;
        uint8_t rerun_after;
    } rows[] = {
        {"26", 26, 0, 0x060B3168, 0x060B4186, true, 0},
        {"27", 27, 1, 0x060B3252, 0x060B41A0, false, 0},
        {"29", 29, 0, 0x060B33A4, 0x060B41A8, false, 0},
        {"30", 30, 0, 0x060B3480, 0x060B41B0, false, 0},
        {"33", 33, 0, 0x060B37C4, 0x060B41B8, false, 0},
        {"39", 39, 0, 0x060B30D2, 0x060B41C2, true, 0},
        {"40", 40, 1, 0x060B311C, 0x060B41CC, true, 0},
        {"28 common", 28, 0, COMMON, 0x060B41D6, true, 0},
        {"41 common, re-run 2 kept", 41, 2, COMMON, 0x060B41D6, true, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        const std::vector<uint32_t> all{0x060B3168, 0x060B3252, 0x060B33A4, 0x060B3480, 0x060B37C4,
                                        0x060B30D2, 0x060B311C, COMMON,     SEQ};
        for (uint32_t a : all)
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                // Since the mode's routine wipes R4, the sequence receives F in a re-run only if
                // the runner kept the fighter elsewhere and loaded it again.
                c.r[4] = 0;  // scratch for the caller
            });
        f.put8(F + 263, r.mode);
        f.put8(F + 274, r.rerun);
        // A value that is no routine's address, so a match in R3 must come from the runner loading
        // its target.
        f.c.r[3] = 0xDEAD;
        f.c.r[4] = F;
        f.run(0x060B4154);
        std::vector<uint32_t> want{r.to};
        // The re-run comes after the mode's routine, so the expected order is step first, sequence
        // second.
        if (r.rerun == 1) want.push_back(SEQ);
        EXPECT_EQ(called(f, all), want);
        EXPECT_EQ(f.calls[0].pr, r.ret);
        if (r.r3) {
            EXPECT_EQ(f.calls[0].r[3], r.to);
        }
        if (r.rerun == 1) {
            EXPECT_EQ(f.calls[1].pr, 0x060B41E2u);
        }
        EXPECT_EQ(f.get8(F + 274), r.rerun_after);
    }
}

// The reaction step: action 192 only from actions 96 to 98 with a negative x acceleration and a new
// 0x0004; then reactions 54, 184 and 220 to the kind's starters, any other to the shared dispatch.
TEST(TvsKindB2d74, ReactionStep) {
    constexpr uint32_t A192 = 0x0606C614, SHARED = 0x0606AA10;
    const std::vector<uint32_t> all{A192, 0x060B2E56, 0x060B2DEE, 0x060B2F44, SHARED};
    // Starting action 192 does not end the step: a dispatch on the reaction follows in each row.
    // Actions 95 and 99 bracket the range. The acceleration is tested as signed, so 0x80000000
    // counts as negative, and pressed 0x0005 qualifies because it contains 0x0004.
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"96: action 192", 96, 0, 0xFFFF0000, 0x0004, {A192, SHARED}},
        {"98: action 192, then 54", 98, 54, 0x80000000, 0x0005, {A192, 0x060B2E56}},
        {"99: none", 99, 0, 0xFFFF0000, 0x0004, {SHARED}},
        {"95: none", 95, 0, 0xFFFF0000, 0x0004, {SHARED}},
        {"acceleration 0: none", 97, 0, 0, 0x0004, {SHARED}},
        {"0x0001 only: none", 97, 3, 0xFFFF0000, 0x0001, {SHARED}},
        {"184", 16, 184, 0, 0, {0x060B2DEE}},
        {"220", 16, 220, 0, 0, {0x060B2F44}},
        {"221", 16, 221, 0, 0, {SHARED}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : all)
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                // The dispatch after action 192 still expects F in R4, so the step has to restore
                // it after that call.
                c.r[4] = 0;
            });
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(0x060B41EE);
        EXPECT_EQ(called(f, all), r.calls);
        // Action 192 is a real call with a return point inside the step. Without it the first
        // recorded call is already the closing tail jump, which carries the caller's return
        // address.
        EXPECT_EQ(f.calls.front().pr, r.calls.front() == A192 ? 0x060B421Eu : SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);  // the tail jump returns to the caller
        // The jump goes through R3, so the register still holds the target on arrival.
        EXPECT_EQ(f.calls.back().r[3], r.calls.back());
    }
}

}  // namespace

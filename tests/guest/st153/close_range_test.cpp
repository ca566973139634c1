// The close-range move choice of control task C: the roll and the depth gate, the both-grounded rush,
// the ground choice with its tables by distance, and the approach by heights; the draws scripted, the
// roll and the turn stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "harness/guest_fixture.h"

namespace {

// R is the control record the routine takes in R4, and its two pointers lead to A, the fighter
// whose input words are written, and B, the opponent. The 0x1000 spacing keeps the 440-byte fills
// of the actors and the 64-byte fill of the record from overlapping.
constexpr uint32_t R = 0x060C5000u, A = 0x060C6000u, B = 0x060C7000u;
// Seeded into the held, pressed and changed words before a run. It matches none of the real values
// the rows expect, so a word left alone is told apart from one written with 0, which table H does
// to the held word at dx 0x300000.
constexpr uint32_t KEPT = 0x7777;
// Positions are 16.16 fixed point: 100 * U is 0x640000, and the raw distance 0x800000 in the rows
// is 128.0.
constexpr int32_t U = 0x10000;  // 1.0

// One fighter's position. A smaller h is higher up, so the rows lift a fighter by subtracting from
// its floor value; h equal to floor means grounded.
struct place {
    int32_t x, h, floor, z;
};
constexpr place GROUND{0, 100 * U, 100 * U, 0};

// One case: the two positions and A's state go in, then the scripted draws are used up in order. A
// draw count that differs from the list fails the row even if the written words agree.
struct row {
    const char *name;
    place a, b;
    uint8_t action, facing;
    uint32_t roll;
    std::vector<uint32_t> draws;
    uint32_t held, pressed, changed;  // KEPT: not written
    // The flag is a byte offset into actor A. Slots 10, 14 and 15 sit at 330, 346 and 350, four
    // bytes apart, which puts 322 at slot 8.
    uint32_t flag;                    // the completed flag set (0: none)
    bool turn;                        // the exit's turn call
};

// The first argument is an absolute X. It equals the distance only because the other fighter
// usually stands at X 0; passing at() for A and GROUND for B puts the opponent on the smaller-X
// side.
place at(int32_t dx, int32_t h = 100 * U, int32_t floor = 100 * U, int32_t z = 0) {
    return {dx, h, floor, z};
}

// Runs the whole routine from its entry with the record in R4, then checks the draws used, the
// three input words, the four flags and the turn call.
void run_row(const row &x) {
    SCOPED_TRACE(x.name);
    guest_fixture f(&st153_module);
    f.stub_ret(game::F_0606EF58, x.roll);
    f.stub(game::F_0606EEFE);
    // Stands in for the absolute value routine: R4 is taken as signed and its magnitude returned
    // in R0, so 0xFF700000 (-0x900000) gives 0x900000. The distance tests depend on it whenever B
    // has the smaller X.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    std::vector<uint32_t> d = x.draws;
    d.push_back(0x5555);  // a spare draw shows an extra call in the count
    // The script is given as a braced list, whose length is fixed when compiled, so each length
    // has its own case. With the spare included, a row may hold at most four draws; a longer one
    // fails here before the routine runs.
    switch (d.size()) {
    case 1: f.random_script({d[0]}); break;
    case 2: f.random_script({d[0], d[1]}); break;
    case 3: f.random_script({d[0], d[1], d[2]}); break;
    case 4: f.random_script({d[0], d[1], d[2], d[3]}); break;
    case 5: f.random_script({d[0], d[1], d[2], d[3], d[4]}); break;
    default: FAIL() << "too many draws";
    }
    f.fill(R, R + 64, 0);
    f.fill(A, A + 440, 0);
    f.fill(B, B + 440, 0);
    f.put32(R + ctl::ACTOR, A);
    f.put32(R + ctl::OPPONENT, B);
    for (auto [p, s] : {std::pair{A, x.a}, std::pair{B, x.b}}) {
        f.put32(p + act::X, s.x);
        f.put32(p + act::HEIGHT, s.h);
        f.put32(p + act::FLOOR, s.floor);
        f.put32(p + act::DEPTH, s.z);
    }
    f.put8(A + act::ACTION, x.action);
    f.put8(A + act::FACING, x.facing);
    for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, KEPT);
    f.c.r[4] = R;
    f.run(0x0609B9C4);
    EXPECT_EQ(f.draws(), (int)x.draws.size());
    EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(x.held));
    EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(x.pressed));
    EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(x.changed));
    // Exactly the named flag may be set. With x.flag at 0 no offset matches, so all four must
    // still hold the 0 from the fill.
    for (uint32_t s : {322u, 330u, 346u, 350u}) EXPECT_EQ(f.get8(A + s), s == x.flag ? 1u : 0u) << s;
    std::vector<call_rec> turns;
    // The call list also holds the other stubs, such as the roll, so the turn calls are picked out
    // by address before they are counted.
    for (const call_rec &r : f.calls)
        if (r.addr == game::F_0606EEFE) turns.push_back(r);
    // An ASSERT, because turns[0] is read below and must exist when a turn is expected.
    ASSERT_EQ(turns.size(), x.turn ? 1u : 0u);
    if (x.turn) {
        EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(B));
    }
}

// The depth limit 0x100000 is inclusive, while the rush needs dx strictly between 0x800000 and
// 0xA00000. Inside that band the first draw decides the rush: 0x10 passes and holds 0x80 or 0x40
// toward B plus 0x10, while 0x11 fails and the next draw, 0x40, picks a command. At either edge
// the rush draw is skipped, so {1, 0, 0x20} reads as command draw failed, coin for table T, then
// T's own draw passed.
TEST(St153CloseRange, GatesAndRush) {
    const row rows[] = {
        // clang-format off
        {"the roll fails: nothing", GROUND, at(0x200000), 0, 0, 0, {}, KEPT, KEPT, KEPT, 0, false},
        {"dz 0x100000 passes: table H near", GROUND, at(0x200000, 100 * U, 100 * U, 0x100000), 0, 0, 1, {1, 1}, 0x80, 4, KEPT, 0, true},
        {"dz 0x100001 does not", GROUND, at(0x200000, 100 * U, 100 * U, 0x100001), 0, 0, 1, {}, KEPT, KEPT, KEPT, 0, false},
        {"the roll's low byte only", GROUND, at(0x200000), 0, 0, 0x100, {}, KEPT, KEPT, KEPT, 0, false},
        {"both grounded, dx 0x900000, A left: 0x90", GROUND, at(0x900000), 0, 0, 1, {0x10}, 0x90, KEPT, KEPT, 0, false},
        {"both grounded, dx 0x900000, A right: 0x50", at(0x900000), GROUND, 0, 0, 1, {0x20}, 0x50, KEPT, KEPT, 0, false},
        {"both grounded, dx 0x900000, the draw fails: a command", GROUND, at(0x900000), 0, 0, 1, {0x11, 0x40}, KEPT, KEPT, 0x1000, 346, false},
        {"dx exactly 0x800000: no rush draw; table T's draw", GROUND, at(0x800000), 0, 0, 1, {1, 0, 0x20}, KEPT, KEPT, 4, 330, false},
        {"dx exactly 0xA00000: no rush draw", GROUND, at(0xA00000), 0, 0, 1, {1, 0, 0x20}, KEPT, KEPT, 4, 330, false},
        // clang-format on
    };
    for (const row &x : rows) run_row(x);
}

// Action 221 is settled before any draw. Otherwise the first draw tries a command, the second is
// the coin (1 for table H, 0 for table T), and later ones belong to the distance rows. In {1, 1,
// 1, 0} at dx 0x800000 the command fails, the coin picks H, H's own draw fails and the far draw
// passes, giving changed 4. Facing then selects the slot: 346 for 0, 350 for 1. Pairs such as
// 0x2FFFFF and 0x300000 pin a limit from both sides.
TEST(St153CloseRange, GroundChoice) {
    const row rows[] = {
        // clang-format off
        {"action 221, dx 0x800000: nothing, no draw", GROUND, at(0x800000), 221, 0, 1, {}, KEPT, KEPT, KEPT, 0, false},
        {"action 221, dx 0x7FFFFF: the release", GROUND, at(0x7FFFFF), 221, 0, 1, {}, KEPT, 0x1000, KEPT, 0, false},
        {"the command draw, facing 1: slot 15", GROUND, at(0x200000), 0, 1, 1, {0x80}, KEPT, KEPT, 0x1000, 350, false},
        {"H, dx 0x2FFFFF", GROUND, at(0x2FFFFF), 0, 0, 1, {1, 1}, 0x80, 4, KEPT, 0, true},
        {"H, dx 0x300000", GROUND, at(0x300000), 0, 0, 1, {1, 1}, 0, 1, KEPT, 0, true},
        {"H, dx 0x400000", GROUND, at(0x400000), 0, 0, 1, {1, 1}, 0, 4, KEPT, 0, true},
        {"H, dx 0x500000, A right: toward smaller X", at(0x500000), GROUND, 0, 0, 1, {1, 1}, 0x40, 1, KEPT, 0, true},
        {"H, dx 0x7FFFFF", GROUND, at(0x7FFFFF), 0, 0, 1, {1, 1}, 0x80, 4, KEPT, 0, true},
        {"H, dx 0x800000, its draw", GROUND, at(0x800000), 0, 0, 1, {1, 1, 0x30}, KEPT, KEPT, 1, 346, false},
        {"H, dx 0x800000, its draw fails, the far draw", GROUND, at(0x800000), 0, 1, 1, {1, 1, 1, 0}, KEPT, KEPT, 4, 350, false},
        {"H, dx 0x1000000: the far case", GROUND, at(0x1000000), 0, 0, 1, {1, 1, 0x10}, KEPT, KEPT, 4, 346, false},
        {"H, dx 0x2000000: no far draw, the approach returns", GROUND, at(0x2000000), 0, 0, 1, {1, 1}, KEPT, KEPT, KEPT, 0, false},
        {"T, dx 0x2FFFFF", GROUND, at(0x2FFFFF), 0, 0, 1, {1, 0}, 0x20, 1, KEPT, 0, true},
        {"T, dx 0x4FFFFF", GROUND, at(0x4FFFFF), 0, 0, 1, {1, 0}, 0x20, 4, KEPT, 0, true},
        {"T, dx 0x500000: slot 10", GROUND, at(0x500000), 0, 0, 1, {1, 0}, KEPT, KEPT, 1, 330, false},
        {"T, dx 0x800000, its draw fails: the approach", GROUND, at(0x800000), 0, 0, 1, {1, 0, 1}, KEPT, KEPT, KEPT, 0, false},
        {"T, dx 0x1000000: the approach, no draw", GROUND, at(0x1000000), 0, 0, 1, {1, 0}, KEPT, KEPT, KEPT, 0, false},
        // clang-format on
    };
    for (const row &x : rows) run_row(x);
}

// With either fighter off its floor the rush and the tables are skipped, so no draw is expected in
// these rows. Heights are signed: F is 0x640000, so F - 0x700000 is -0xC0000 and the difference is
// still 0x700000. The last row has B off its floor but lower than A, which lands in the case for A
// above B, not the one for B up.
TEST(St153CloseRange, Approach) {
    const int32_t F = 100 * U;
    const row rows[] = {
        // clang-format off
        {"A grounded, B up: dx 0x500000, dh 0x500000", GROUND, at(0x500000, F - 0x500000), 0, 0, 1, {}, KEPT, KEPT, 1, 322, false},
        {"A grounded, B up: dx 0x500000, dh 0x700000", GROUND, at(0x500000, F - 0x700000), 0, 0, 1, {}, KEPT, KEPT, 4, 322, false},
        {"A grounded, B up: dx 0x700000, dh 0x7FFFFF", GROUND, at(0x700000, F - 0x7FFFFF), 0, 0, 1, {}, KEPT, KEPT, 4, 322, false},
        {"A grounded, B up: dx 0x700000, dh 0x800000: nothing", GROUND, at(0x700000, F - 0x800000), 0, 0, 1, {}, KEPT, KEPT, KEPT, 0, false},
        {"A above B: dx 0x100000, dh 0x400000", at(0, F - 0x400000), at(0x100000), 0, 0, 1, {}, 0x20, 1, KEPT, 0, true},
        {"A above B: dx 0x3FFFFF, dh 0x500000", at(0, F - 0x500000), at(0x3FFFFF), 0, 0, 1, {}, 0x20, 4, KEPT, 0, true},
        {"A above B: dx 0x700000, dh 0x5FFFFF", at(0, F - 0x5FFFFF), at(0x700000), 0, 0, 1, {}, 0x20, 4, KEPT, 0, true},
        {"A above B: dx 0x800000: nothing", at(0, F - 0x100000), at(0x800000), 0, 0, 1, {}, KEPT, KEPT, KEPT, 0, false},
        {"both up, B higher: dx 0x100000, dh 0x100000", at(0, F - 0x100000), at(0x100000, F - 0x200000), 0, 0, 1, {}, 0, 1, KEPT, 0, true},
        {"both up, B higher: dx 0x500000, dh 0x100000", at(0, F - 0x100000), at(0x500000, F - 0x200000), 0, 0, 1, {}, 0, 4, KEPT, 0, true},
        {"both up, B higher: dx 0x600000: nothing", at(0, F - 0x100000), at(0x600000, F - 0x200000), 0, 0, 1, {}, KEPT, KEPT, KEPT, 0, false},
        {"A grounded, B below its floor: A counts as above B", GROUND, at(0x100000, F + 0x100000), 0, 0, 1, {}, 0x20, 1, KEPT, 0, true},
        // clang-format on
    };
    for (const row &x : rows) run_row(x);
}

// Entered at the skill roll inside the frame: the routine's own registers give A and B, not the record.
TEST(St153CloseRange, RollEntry) {
    // The control record is left unfilled here, since this entry must find both fighters in R14
    // and R13.
    guest_fixture f(&st153_module);
    f.stub_ret(game::F_0606EF58, 1);
    f.stub(game::F_0606EEFE);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.random_script({1, 1, 0x5555});
    f.fill(A, A + 440, 0);
    f.fill(B, B + 440, 0);
    for (uint32_t p : {A, B}) f.put32(p + act::HEIGHT, 100 * U), f.put32(p + act::FLOOR, 100 * U);
    f.put32(B + act::X, 0x200000);
    const uint32_t top = f.c.r[15];
    // The frame is nine longs, 36 bytes: a local at the bottom, the return address at +4, then R8
    // to R14. The return address must sit at +4 or the run would not end at the sentinel.
    f.c.r[15] = top - 36;
    f.put32(f.c.r[15] + 4, SH2_SENTINEL_PR);
    // R4 is cleared so that the roll can receive A only if the code after the entry copies it from
    // R14, which the last check confirms.
    f.c.r[14] = A, f.c.r[13] = B, f.c.r[4] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609B9DC)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
    EXPECT_EQ(f.get16(A + act::HELD), 0x80u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 4u);
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
}

// Entered inside the choice, its frame in place (R14 = A, R13 = B, R9 = 4, R10 = the turn, R11 = 1), R12 and
// R8 not the distances (the rows take them again), R0 the draw where the entry is a draw's return.
TEST(St153CloseRange, InnerEntries) {
    const int32_t F = 100 * U;
    // An entry address and its R0, wrapped around an ordinary row. The row's roll is unused
    // because these entries lie past it, and a draw already delivered in R0 is left out of the
    // draws list: 0609BB1C with R0 = 1 is the coin choosing table H.
    struct inner {
        uint32_t entry, r0;
        row r;
    };
    // clang-format off
    const inner rows[] = {
        {0x0609BA12, 0, {"0609BA12: depth gate passed, table H near", GROUND, at(0x100000), 0, 0, 1, {1, 1}, 0x80, 4, KEPT, 0, true}},
        {0x0609BA12, 0, {"0609BA12: too far in depth", GROUND, at(0x100000, F, F, 0x200000), 0, 0, 1, {}, KEPT, KEPT, KEPT, 0, false}},
        {0x0609BADC, 0, {"0609BADC: action 221 near: the release", GROUND, at(0x700000), 221, 0, 1, {}, KEPT, 0x1000, KEPT, 0, false}},
        {0x0609BB1C, 0, {"0609BB1C: the coin 0, table T near", GROUND, at(0x100000), 0, 0, 1, {}, 0x20, 1, KEPT, 0, true}},
        {0x0609BB1C, 1, {"0609BB1C: the coin 1, table H at 0x400000", GROUND, at(0x400000), 0, 0, 1, {}, 0, 4, KEPT, 0, true}},
        {0x0609BBBA, 0, {"0609BBBA: table H from 0x800000, its draw 0", GROUND, at(0x900000), 0, 0, 1, {0}, KEPT, KEPT, 1, 346, false}},
        {0x0609BBE6, 0, {"0609BBE6: the far case, its draw 0", GROUND, at(0x1800000), 0, 1, 1, {0}, KEPT, KEPT, 4, 350, false}},
        {0x0609BC2C, 0, {"0609BC2C: table T at 0x400000", GROUND, at(0x400000), 0, 0, 1, {}, 0x20, 4, KEPT, 0, true}},
        {0x0609BC5C, 0, {"0609BC5C: table T's far row, its draw 0", GROUND, at(0x900000), 0, 0, 1, {}, KEPT, KEPT, 4, 330, false}},
        {0x0609BC5C, 1, {"0609BC5C: its draw 1: the approach, nothing", GROUND, at(0x900000), 0, 0, 1, {}, KEPT, KEPT, KEPT, 0, false}},
        {0x0609BCC0, 0, {"0609BCC0: A grounded, B up, near", GROUND, at(0x500000, F - 0x500000), 0, 0, 1, {}, KEPT, KEPT, 1, 322, false}},
        {0x0609BCF2, 0, {"0609BCF2: A above B", at(0, F - 0x400000), at(0x100000), 0, 0, 1, {}, 0x20, 1, KEPT, 0, true}},
        {0x0609BD24, 0, {"0609BD24: both up, B higher", at(0, F - 0x100000), at(0x100000, F - 0x200000), 0, 0, 1, {}, 0, 1, KEPT, 0, true}},
    };
    // clang-format on
    for (const inner &w : rows) {
        const row &x = w.r;
        SCOPED_TRACE(x.name);
        guest_fixture f(&st153_module);
        f.stub(game::F_0606EEFE);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        std::vector<uint32_t> d = x.draws;
        d.push_back(0x5555);
        if (d.size() == 1) f.random_script({d[0]});
        if (d.size() == 2) f.random_script({d[0], d[1]});
        if (d.size() == 3) f.random_script({d[0], d[1], d[2]});
        f.fill(A, A + 440, 0);
        f.fill(B, B + 440, 0);
        for (auto [p, s] : {std::pair{A, x.a}, std::pair{B, x.b}}) {
            f.put32(p + act::X, s.x);
            f.put32(p + act::HEIGHT, s.h);
            f.put32(p + act::FLOOR, s.floor);
            f.put32(p + act::DEPTH, s.z);
        }
        f.put8(A + act::ACTION, x.action);
        f.put8(A + act::FACING, x.facing);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, KEPT);
        const uint32_t top = f.c.r[15];
        // Builds the same nine-long frame by pushing R14 first and the local last. The low byte
        // names the owner: 14 becomes 0600120E for R14, 12 becomes 0600120C for R12, and 0x10
        // becomes 06001210, the return address expected below.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x10u}) f.push_arg(0x06001200u + v);
        f.push_arg(0);
        // The exit calls the turn through R10, so its address has to be loaded here; the code that
        // normally sets it up lies before these entries.
        f.c.r[14] = A, f.c.r[13] = B, f.c.r[9] = 4, f.c.r[10] = game::F_0606EEFE, f.c.r[11] = 1;
        f.c.r[12] = f.c.r[8] = 0x77777777u, f.c.r[0] = w.r0;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06001210");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(f.c.r[12]), "0600120C");
        EXPECT_EQ(f.get16(A + act::HELD), x.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), x.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), x.changed);
        if (x.flag) {
            EXPECT_EQ(f.get8(A + x.flag), 1u);
        }
        bool turned = false;
        for (const call_rec &k : f.calls) turned |= k.addr == game::F_0606EEFE;
        EXPECT_EQ(turned, x.turn);
        // A return address at or below the entry would mean that control had gone back to earlier
        // code instead of carrying on from the entry.
        for (const call_rec &k : f.calls) EXPECT_GT(k.pr, w.entry) << "returns past the entry";
    }
}

// Entered at the exit (and at table H's way on to it): the turn routine in R10 with A and B, nothing
// else written, the frame popped (R8 to R14 as pushed) and the return.
TEST(St153CloseRange, ExitEntries) {
    // Both addresses must give the same result: 0609BB5A only leads on to the exit at 0609BD7C.
    for (uint32_t entry : {0x0609BD7Cu, 0x0609BB5Au}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st153_module);
        f.stub(game::F_0606EEFE);
        f.fill(A, A + 440, 0);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, KEPT);
        const uint32_t top = f.c.r[15];
        f.c.r[15] = top - 36;
        // R8 goes to top - 28 and R14 to top - 4, with the register number in the low byte (R14
        // holds A5A5000E), so a pop in the wrong order shows up as the wrong register.
        for (int k = 0; k < 7; ++k) f.put32(top - 28 + 4 * k, 0xA5A50008u + (uint32_t)k);  // R8 .. R14
        f.put32(top - 32, SH2_SENTINEL_PR);
        // R12 and R8 start with junk that differs from their saved values, so the check after the
        // run passes only if the frame really was popped into them.
        f.c.r[14] = A, f.c.r[13] = B, f.c.r[10] = game::F_0606EEFE, f.c.r[12] = 0x123, f.c.r[8] = 0x456;
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        for (int k = 0; k < 7; ++k) EXPECT_EQ(gt_hex(f.c.r[8 + k]), gt_hex(0xA5A50008u + (uint32_t)k)) << k;
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606EEFE));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(B));
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) EXPECT_EQ(f.get16(A + p), KEPT) << p;
    }
}

}  // namespace

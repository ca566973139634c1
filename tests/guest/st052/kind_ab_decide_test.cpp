// The computer decisions of actor kinds A and B: the pad words and completed command slots they write
// from the distances, the heights, the gauge and the random draws.
#include <gtest/gtest.h>

#include <string>

#include "kind_ab_rig.h"

namespace {

constexpr uint32_t KEEP = 0x7777u;  // a pad word not written

// One situation and its expected result. The fields up to the gauge and `randoms` are inputs. The
// pad words, `flag`, `turned` and `draws` are what must be found after the run.
struct decide_row {
    const char *name;
    int32_t ax, ah, ox, oh;  // X and height of A and O (floors at 0: a height below 0 is in the air)
    uint32_t dz;
    uint8_t facing;
    int16_t gauge;
    std::vector<uint32_t> randoms;
    uint32_t held, pressed, changed;
    uint32_t flag;  // the completed byte set, 0: none
    bool turned;    // GAME.BIN's turn toward the opponent called
    int draws;
};

// Builds A and O from the row, runs the routine at `entry` on the control block AB_C, then
// compares everything it may have written. `roll` is the answer of the stubbed F_0606EF58. The
// default 1 lets both kinds decide, while the callers' 0x100 (kind A) and 0 (kind B) make them do
// nothing.
void run_decide(uint32_t entry, const decide_row &w, uint32_t roll = 1) {
    SCOPED_TRACE(w.name);
    ab_rig r({game::F_0606EEFE});
    r.f.stub_ret(game::F_0606EF58, roll);
    // Absolute value on the guest's 32-bit register: 0xFFE00000 gives 0x00200000, so a distance is
    // the same with O on either side.
    r.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    int draws = 0;
    // Serves the row's draws in order. A draw past the list gets a filler and is still counted, so
    // a routine that draws too often fails on the count instead of reading beyond the vector.
    r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        c.r[0] = draws < (int)w.randoms.size() ? w.randoms[draws] : 0x5A5A5A5Au;
        ++draws;
    });
    r.f.put32(AB_C + ctl::OPPONENT, AB_O);
    r.f.put32(AB_A + act::X, (uint32_t)w.ax);
    r.f.put32(AB_A + act::HEIGHT, (uint32_t)w.ah);
    r.f.put32(AB_O + act::X, (uint32_t)w.ox);
    r.f.put32(AB_O + act::HEIGHT, (uint32_t)w.oh);
    r.f.put32(AB_O + act::DEPTH, w.dz);
    r.f.put8(AB_A + act::FACING, w.facing);
    r.f.put16(AB_A + act::GAUGE, (uint16_t)w.gauge);
    // All three words start as KEEP because 0 is a real result: a row that expects 0 in the held
    // word needs to tell a written zero from a word left alone.
    for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(AB_A + p, KEEP);
    r.run(entry, AB_C);
    EXPECT_EQ(gt_hex(r.f.get16(AB_A + act::HELD)), gt_hex(w.held));
    EXPECT_EQ(gt_hex(r.f.get16(AB_A + act::PRESSED)), gt_hex(w.pressed));
    EXPECT_EQ(gt_hex(r.f.get16(AB_A + act::CHANGED)), gt_hex(w.changed));
    // Slot s keeps its completed byte at 290 + 4 * s, so slot 11 is 334 and slot 21 is 374. The
    // loop also requires the other slots to stay 0. With `flag` 0 no address matches, since the
    // lowest is 294, and all 21 must be clear.
    for (uint32_t s = 1; s <= 21; ++s)
        EXPECT_EQ(r.f.get8(AB_A + 290 + 4 * s), 290 + 4 * s == w.flag ? 1u : 0u) << "slot " << s;
    // The turn is a stub that changes nothing, so its call is the evidence: at most one, with A in
    // R4 and O in R5.
    const auto turns = calls_to(r.f, game::F_0606EEFE);
    EXPECT_EQ(turns.size(), w.turned ? 1u : 0u);
    for (const call_rec &c : turns) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(AB_A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(AB_O));
    }
    // The count proves which tests were reached: a draw skipped or added shifts the later values
    // of `randoms` to other decisions.
    EXPECT_EQ(draws, w.draws);
}

// Positions are 16.16 fixed point, but the distances in the row names count in steps of 16 * M: 96
// * M is "6.0", 144 * M is "9.0", and the depth 0x00100000 is "1.0".
constexpr int32_t M = 0x10000;  // 1.0

// The rows sit on both sides of the limits: depth 0x00100000 still decides and 0x00100001 ends
// without a draw, and gauge 65 draws for slot 17 while 64 does not. The first draw picks the
// branch by its parity unless it gives a jump. In the held word 0x80 goes with an O at higher X
// and 0x40 with one at lower X, and a jump adds 0x10, hence 0x90 and 0x50.
TEST(St052KindDecide, KindADistanceDecisions) {
    const uint32_t K = KEEP;
    // clang-format off
    const decide_row rows[] = {
        {"depth 1.0 goes on: near, odd", 0, 0, 32 * M, 0, 0x00100000, 0, 0, {1}, 0x80, 4, K, 0, true, 1},
        {"depth past 1.0: nothing", 0, 0, 32 * M, 0, 0x00100001, 0, 0, {1}, K, K, K, 0, false, 0},
        {"near jump toward", 0, 0, 144 * M, 0, 0, 0, 0, {0x30}, 0x90, K, K, 0, false, 1},
        {"near jump away", 144 * M, 0, 0, 0, 0, 0, 0, {0x30}, 0x50, K, K, 0, false, 1},
        {"near, even, the slot-11 draw misses", 0, 0, 32 * M, 0, 0, 0, 0, {2, 1}, 0, 4, K, 0, true, 2},
        {"near, even, slot 11", 0, 0, 32 * M, 0, 0, 0, 0, {2, 0x10}, K, K, 0, 334, true, 2},
        {"at 6.0 odd: the slot-10 draw", 96 * M, 0, 0, 0, 0, 0, 0, {1, 0}, K, K, 4, 330, true, 2},
        {"at 6.0 odd toward: changed 2", 0, 0, 96 * M, 0, 0, 0, 0, {1, 0}, K, K, 2, 330, true, 2},
        {"far, odd, gauge 65: slot 17", 0, 0, 256 * M, 0, 0, 1, 65, {1, 8}, K, K, 0x1000, 358, false, 2},
        {"far, odd, gauge 64: no draw", 0, 0, 256 * M, 0, 0, 1, 64, {1}, K, K, K, 0, false, 1},
        {"between 12.0 and 16.0, even: slot 14 by facing", 0, 0, 208 * M, 0, 0, 1, 0, {2, 0x20}, K, K, 4, 350, false, 2},
        {"between 12.0 and 16.0, even, missed: nothing", 0, 0, 208 * M, 0, 0, 1, 0, {2, 1}, K, K, K, 0, false, 2},
        {"between 8.0 and 12.0, even, a miss: toward and 1", 0, 0, 176 * M, 0, 0, 0, 0, {2, 1}, 0x80, 1, K, 0, true, 2},
        {"between 6.0 and 8.0, even, two misses: toward and 1", 0, 0, 112 * M, 0, 0, 0, 0, {2, 1, 1}, 0x80, 1, K, 0, true, 3},
        {"between 6.0 and 8.0, even: the low bits decide", 0, 0, 112 * M, 0, 0, 0, 0, {2, 0x10}, K, K, 1, 346, false, 2},
        {"opponent in the air: slot 9", 0, 0, 48 * M, -112 * M, 0, 1, 0, {}, K, K, 4, 326, false, 0},
        {"opponent in the air, low: slot 8", 0, 0, 48 * M, -80 * M, 0, 0, 0, {}, K, K, 1, 322, false, 0},
        {"opponent in the air close: slot 10", 0, 0, 16 * M, -16 * M, 0, 0, 0, {0}, K, K, 1, 330, true, 1},
        {"above: down and 4", 0, -16 * M, 64 * M, 0, 0, 0, 0, {}, 0x20, 4, K, 0, true, 0},
        {"above, close: down and 1", 0, -16 * M, 32 * M, 0, 0, 0, 0, {}, 0x20, 1, K, 0, true, 0},
        {"both in the air, lower: 4", 0, -16 * M, 96 * M, -48 * M, 0, 0, 0, {}, 0, 4, K, 0, true, 0},
        {"both in the air, lower, close: 1", 0, -16 * M, 32 * M, -48 * M, 0, 0, 0, {}, 0, 1, K, 0, true, 0},
        {"both in the air, lower, at 7.0: nothing", 0, -16 * M, 112 * M, -48 * M, 0, 0, 0, {}, K, K, K, 0, false, 0},
    };
    // clang-format on
    for (const decide_row &w : rows) run_decide(st052::F_0609D240, w);
    // 0x100 has a low byte of 0 but is not 0 as a word, and kind A must still take it as no
    // decision.
    run_decide(st052::F_0609D240, {"no roll", 0, 0, 32 * M, 0, 0, 0, 0, {}, K, K, K, 0, false, 0}, 0x100);
}

// Unlike kind A, a depth past 1.0 does not end the decision here: gauge 17 draws for slot 15 and
// gauge 16 does not, and from farther away gauge 129 reaches slot 18. In the row at 9.0 the draws
// 1, 1, 1, 0 pass the parity and two misses before the fourth hits slot 16, at 290 + 64 = 354.
TEST(St052KindDecide, KindBDecisionStep) {
    const uint32_t K = KEEP;
    // clang-format off
    const decide_row rows[] = {
        {"depth 1.0: line rules", 0, 0, 32 * M, 0, 0x00100000, 0, 0, {1}, 0x80, 4, K, 0, true, 1},
        {"depth: slot 15", 0, 0, 32 * M, 0, 0x00100001, 1, 17, {0}, K, K, 0x1000, 350, false, 1},
        {"depth, gauge 16: no draw, gauge test 128", 0, 0, 32 * M, 0, 0x00200000, 1, 16, {}, K, K, K, 0, false, 0},
        {"depth far: nothing", 0, 0, 256 * M, 0, 0x00200000, 1, 200, {}, K, K, K, 0, false, 0},
        {"depth, gauge 129: slot 18", 0, 0, 160 * M, 0, 0x00200000, 0, 129, {0}, K, K, 0x1000, 362, false, 1},
        {"near jump toward", 0, 0, 144 * M, 0, 0, 0, 0, {0x10}, 0x90, K, K, 0, false, 1},
        {"at 9.0, odd: rows 6 and 7 draw", 0, 0, 144 * M, 0, 0, 0, 65, {1, 1, 1, 0}, K, K, 0x1000, 354, false, 4},
        {"near, even, facing 1: slot 21", 0, 0, 32 * M, 0, 0, 1, 0, {2}, K, K, 4, 374, false, 1},
        {"odd at 4.5: toward and 1", 72 * M, 0, 0, 0, 0, 0, 0, {1}, 0x40, 1, K, 0, true, 1},
        {"even at 7.0, miss: toward-down and 4", 0, 0, 112 * M, 0, 0, 0, 0, {2, 1}, 0xA0, 4, K, 0, true, 2},
        {"even at 7.0, hit: slot 10", 0, 0, 112 * M, 0, 0, 0, 0, {2, 0}, K, K, 1, 330, true, 2},
        {"opponent in the air, gauge 64: slot 8", 0, 0, 16 * M, -16 * M, 0, 0, 64, {}, K, K, 1, 322, false, 0},
        {"above at 7.0: slot 4", 0, -16 * M, 112 * M, 96 * M, 0, 0, 0, {0}, K, K, 1, 306, false, 1},
        {"above far: the far slot-4 draw", 0, -16 * M, 144 * M, 144 * M, 0, 0, 0, {0x10}, K, K, 4, 306, false, 1},
        {"above at 4.0: down and 4", 0, -16 * M, 64 * M, 0, 0, 0, 0, {}, 0x20, 4, K, 0, true, 0},
        {"above close, hit: slot 12", 0, -16 * M, 32 * M, 0, 0, 0, 0, {0}, 0, K, K, 338, false, 1},
        {"above close, miss: down and 1", 0, -16 * M, 32 * M, 0, 0, 0, 0, {1}, 0x20, 1, K, 0, true, 1},
        {"both in the air, lower: 4", 0, -16 * M, 64 * M, -48 * M, 0, 0, 0, {}, 0, 4, K, 0, true, 0},
    };
    // clang-format on
    for (const decide_row &w : rows) run_decide(st052::F_0609E6A0, w);
    run_decide(st052::F_0609E6A0, {"no roll", 0, 0, 32 * M, 0, 0, 0, 0, {}, K, K, K, 0, false, 0}, 0);
}

// Starts in the middle of kind B's routine, so the stack frame and the registers its earlier part
// would leave have to be built by hand.
TEST(St052KindDecide, KindBEntriesInside) {
    // From the parity draw (R3 = the random routine) and from the far slot-4 draw's test.
    struct row {
        const char *name;
        // R0 and R4 at the entry. For the far slot-4 entry R0 stands for the draw already made: 0
        // hits and 1 misses.
        uint32_t entry, r0, r4;
        uint32_t held, pressed, changed, flag;
    };
    const row rows[] = {
        {"tables, odd, close: toward and 4", st052::F_0609E818, 0, 0, 0x80, 4, KEEP, 0},
        {"far slot 4", st052::F_0609EBF0, 0, 0xFF, KEEP, KEEP, 4, 306},
        {"far slot 4 missed: nothing below", st052::F_0609EBF0, 1, 0xFF, KEEP, KEEP, KEEP, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r({game::F_0606EEFE});
        r.f.stub_ret(k0::F_06012336, 1);
        r.f.put32(AB_O + act::X, 0x00200000u);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(AB_A + p, KEEP);
        // The order is that of the frame: R14 is pushed first and so popped last, followed by PR
        // and the two pad words on top. Each saved value carries its register number, which shows
        // a wrong pop.
        for (uint32_t reg = 14; reg >= 8; --reg) r.f.push_arg(0x5A5A0000u + reg);  // the saves, then PR
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.push_arg(0xA0);  // toward and down
        r.f.push_arg(0x80);  // toward
        // R12 is the distance and has to agree with O's X set above, 0x00200000 or 2.0 in the row
        // names' units.
        r.f.c.r[14] = AB_A, r.f.c.r[11] = AB_O, r.f.c.r[12] = 0x00200000u, r.f.c.r[9] = 0;
        r.f.c.r[8] = 0x00800000u, r.f.c.r[10] = game::F_0606EEFE, r.f.c.r[13] = 1;
        r.f.c.r[3] = k0::F_06012336, r.f.c.r[0] = w.r0, r.f.c.r[4] = w.r4;
        // Leaving at the sentinel shows that PR was popped from its own place, after both pad
        // words were dropped.
        EXPECT_EQ(r.f.run_raw(w.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(r.f.get16(AB_A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(AB_A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(r.f.get16(AB_A + act::CHANGED)), gt_hex(w.changed));
        if (w.flag) {
            EXPECT_EQ(r.f.get8(AB_A + w.flag), 1u);
        }
        // R14 held AB_A during the run, so this value can come only from the deepest save.
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "5A5A000E");  // the frame popped
    }
}

}  // namespace

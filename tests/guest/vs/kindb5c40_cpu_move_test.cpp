// VS.BIN's fighter type B5C40 played by the computer: the move routine's chance test, depth gate and
// tree of distance windows, parity and difficulty draws, ground and height tests.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The records are spaced so that the 0x200-byte fill of ME in put_pair stops short of OP.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x600;
const uint32_t TURN = vs::F_0606FFF6, CHANCE = vs::F_06070050;
constexpr uint16_t K = 0x0F0F;       // the pad words before the run: not written
// Heights are stored downward: put_pair subtracts, so 16.0 above the floor is 0x04000000 -
// 0x100000 = 0x03F00000.
constexpr uint32_t G = 0x04000000u;  // both floors
constexpr uint32_t F16 = 0x100000;   // 16.0
constexpr uint32_t U = 0x10000;      // 1.0

// Where the opponent B is relative to the routine's own fighter A. Distances and heights are
// 16.16; most rows leave out the last two members, which then mean level floors and facing 0.
struct place {
    int32_t dx;          // B.x - A.x
    uint32_t dz;         // B.z - A.z
    int32_t ay, by;      // heights above the floors (positive = higher)
    int32_t bfloor = 0;  // B's floor above A's (both standing: B higher on the ground)
    uint8_t facing = 0;
};

// One situation with the pad words it must produce. Held and pressed are checked apart because the
// hop sets held and leaves pressed at K.
struct outcome {
    const char *name;
    place at;
    uint8_t difficulty;
    std::vector<uint32_t> draws;  // every draw the case makes, in order
    uint16_t held, pressed;       // K: unchanged
    bool turned;
};

// Builds the pair of fighters and points R4 at the control record. A gets a fixed x, depth and
// floor and B is placed from them, so the distances come out as the row states them.
void put_pair(guest_fixture &f, const place &p, uint8_t difficulty) {
    // Acts as the absolute value callee: 0xFFF00000 gives 0x100000.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.fill(ME, ME + 0x200, 0x5A);
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::OPPONENT, OP);
    f.put32(ME + act::FLOOR, G);
    f.put32(OP + act::FLOOR, G - (uint32_t)p.bfloor);
    f.put32(ME + act::HEIGHT, G - (uint32_t)p.ay);
    // With by at 0 this equals B's floor, so B stands; a bfloor of -0x400000 puts both at
    // 0x04400000, lower on the ground than A.
    f.put32(OP + act::HEIGHT, G - (uint32_t)p.bfloor - (uint32_t)p.by);
    f.put32(ME + act::X, 0x01000000);
    f.put32(OP + act::X, 0x01000000 + (uint32_t)p.dx);
    f.put32(ME + act::DEPTH, 0x00300000);
    f.put32(OP + act::DEPTH, 0x00300000 - p.dz);
    f.put8(ME + act::FACING, p.facing);
    f.put16(ME + act::HELD, K);
    f.put16(ME + act::PRESSED, K);
    f.put16(ME + act::CHANGED, K);
    f.put8(k0::DIFFICULTY, difficulty);
    f.c.r[4] = CTL;
}

TEST(VsKindB5C40CpuMove, Outcomes) {
    // Places list dx, dz, ay, by, floor, facing. In the held word 0x80 goes with B to the right,
    // 0x40 with B to the left or at equal x; 0x20 is down and 0x10 up. In "even 40.0, difficulty 1
    // second tier" the draws are 0 for even, 1 to fail the first tier and 0 to pass the second. A
    // tier's draw passes with 0x10 but fails with 1, 2, 4 or 8, so its low four bits decide.
    const outcome rows[] = {
        // The frame.
        {"dz 16.0 passes", {0x100000, F16, 0, 0}, 0, {1}, 0, 1, true},
        {"dz 16.0 + 1: nothing", {0x100000, F16 + 1, 0, 0}, 0, {}, K, K, false},
        {"equal x: toward 0x40, down 0x60", {0, 0, 0, 0x100000}, 0, {}, 0x60, 1, true},
        // 1: both standing, the hop.
        {"hop at 144.0", {0x900000, 0, 0, 0}, 0, {0x10}, 0x90, K, false},
        {"hop to the left", {-0x900000, 0, 0, 0}, 0, {0}, 0x50, K, false},
        {"hop facing away: no turn first", {0x900000, 0, 0, 0, 0, 1}, 0, {0}, 0x90, K, false},
        {"hop draw fails: the parity draw", {0x900000, 0, 0, 0}, 0, {1, 1}, K, K, false},
        {"hop window open above 128.0", {0x800000 + 1, 0, 0, 0}, 0, {0}, 0x90, K, false},
        {"128.0: no hop draw", {0x800000, 0, 0, 0}, 0, {1}, K, K, false},
        {"160.0: no hop draw", {0xA00000, 0, 0, 0}, 0, {1}, K, K, false},
        {"160.0 - 1 still hops", {0xA00000 - 1, 0, 0, 0}, 0, {0}, 0x90, K, false},
        // 1: the odd draw.
        {"odd below 32.0", {0x200000 - 1, 0, 0, 0}, 0, {1}, 0, 1, true},
        {"odd 32.0", {0x200000, 0, 0, 0}, 0, {3}, 0, 4, true},
        {"odd 48.0", {0x300000, 0, 0, 0}, 0, {1}, 0x80, 1, true},
        {"odd 64.0", {0x400000, 0, 0, 0}, 0, {1}, 0x80, 4, true},
        {"odd 64.0 to the left", {-0x400000, 0, 0, 0}, 0, {1}, 0x40, 4, true},
        {"odd 80.0: on, nothing", {0x500000, 0, 0, 0}, 2, {1}, K, K, false},
        // 1: the even draw and its tiers.
        {"even below 32.0", {0x100000, 0, 0, 0}, 0, {2}, 0x20, 1, true},
        {"even 40.0, difficulty 0: every tier fails", {0x280000, 0, 0, 0}, 0, {0}, K, K, false},
        {"even 40.0, difficulty 3 fails too", {0x280000, 0, 0, 0}, 3, {0}, K, K, false},
        {"even 40.0, difficulty 2", {0x280000, 0, 0, 0}, 2, {0}, 0xA0, 1, true},
        {"even 40.0, difficulty 1 first tier", {0x280000, 0, 0, 0}, 1, {0, 0x10}, 0xA0, 1, true},
        {"even 40.0, difficulty 1 second tier", {0x280000, 0, 0, 0}, 1, {0, 1, 0}, 0x20, 4, true},
        {"even 40.0, difficulty 1 third tier", {0x280000, 0, 0, 0}, 1, {0, 1, 8, 0}, 0xA0, 4, true},
        {"even 40.0, difficulty 1 all fail", {0x280000, 0, 0, 0}, 1, {0, 1, 2, 4}, K, K, false},
        {"even 56.0, difficulty 2", {0x380000, 0, 0, 0}, 2, {0}, 0x20, 4, true},
        {"even 56.0, difficulty 1 third tier", {0x380000, 0, 0, 0}, 1, {0, 1, 0}, 0xA0, 4, true},
        {"even 72.0, difficulty 2", {0x480000, 0, 0, 0}, 2, {0}, 0xA0, 4, true},
        {"even 72.0, difficulty 1", {0x480000, 0, 0, 0}, 1, {0, 0}, 0xA0, 4, true},
        {"even 72.0 to the left", {-0x480000, 0, 0, 0}, 2, {0}, 0x60, 4, true},
        {"even 80.0: no difficulty draw", {0x500000, 0, 0, 0}, 1, {0}, K, K, false},
        // Both standing, A higher on the ground: step 3 after the tiers.
        {"A higher on the ground, close", {0x280000, 0, 0, 0, -0x400000}, 0, {0}, 0x20, 1, true},
        {"A higher on the ground, 80.0", {0x500000, 0, 0, 0, -0x400000}, 0, {1}, 0x20, 4, true},
        // 2: A standing, B in the air.
        {"2: close, low", {0x100000, 0, 0, 0x600000 - 1}, 0, {}, 0xA0, 1, true},
        {"2: close, dy 96.0", {0x100000, 0, 0, 0x600000}, 0, {}, 0, 4, true},
        {"2: close, dy 128.0: 2a", {0x100000, 0, 0, 0x800000}, 0, {}, 0x20, 4, true},
        {"2: 32.0, dy 96.0", {0x200000, 0, 0, 0x600000}, 0, {}, 0, 4, true},
        {"2: 32.0, dy 128.0: 2a", {0x200000, 0, 0, 0x800000}, 0, {}, 0x20, 4, true},
        {"2: 64.0: 2a", {0x400000, 0, 0, 0x600000 + 1}, 0, {}, 0x20, 4, true},
        {"2a needs dy above 96.0", {0x400000, 0, 0, 0x600000}, 0, {}, K, K, false},
        {"2a needs dx below 96.0", {0x600000, 0, 0, 0x700000}, 0, {}, K, K, false},
        // 3: A higher than B.
        {"3: close", {0x300000 - 1, 0, 0x500000 - 1, 0}, 0, {}, 0x20, 1, true},
        {"3: dy 80.0", {0x100000, 0, 0x500000, 0}, 0, {}, 0x20, 4, true},
        {"3: dx 48.0", {0x300000, 0, 0x100000, 0}, 0, {}, 0x20, 4, true},
        {"3: dx 96.0", {0x600000, 0, 0x100000, 0}, 0, {}, K, K, false},
        {"3: dy 96.0", {0x100000, 0, 0x600000, 0}, 0, {}, K, K, false},
        // 4: both in the air, A lower.
        {"4: close", {0x100000, 0, 0x100000, 0x500000}, 0, {}, 0, 1, true},
        {"4: dy 80.0", {0x100000, 0, 0x100000, 0x600000}, 0, {}, 0, 4, true},
        {"4: dx 48.0", {-0x300000, 0, 0x100000, 0x200000}, 0, {}, 0, 4, true},
        {"4: dy 96.0", {0x100000, 0, 0x100000, 0x700000}, 0, {}, K, K, false},
        {"4: dx 96.0", {0x600000, 0, 0x100000, 0x200000}, 0, {}, K, K, false},
        {"4: level in the air", {0x100000, 0, 0x100000, 0x100000}, 0, {}, K, K, false},
        {"4: A in the air, B standing above it", {0x100000, 0, 0x100000, 0, 0x200000}, 0, {}, K, K, false},
        {"3: A in the air, B standing lower", {0x100000, 0, U, 0, -0x200000}, 0, {}, 0x20, 1, true},
    };
    for (const outcome &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(TURN);
        // Passing the chance test in every row leaves the distances and draws to decide the
        // outcome.
        f.stub_ret(CHANCE, 1);
        std::vector<uint32_t> draws = r.draws;
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // The high bits make each draw a large value, so the routine has to mask it down to
            // the bits it tests. A draw past the list gets 0xDEAD and is still counted.
            c.r[0] = next < draws.size() ? draws[next] | 0xABC00u : 0xDEAD;
            ++next;
        });
        put_pair(f, r.at, r.difficulty);
        f.run(vs::F_060B6AD0);
        // Equality catches a draw too few as well as one too many.
        EXPECT_EQ(next, draws.size());
        EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
        bool turned = false;
        // The call list also holds the draws and the chance test, so the turn is picked out by
        // address and its two arguments checked.
        for (const call_rec &c : f.calls) {
            if (c.addr == CHANCE) {
                EXPECT_EQ(c.r[4], ME);
            }
            if (c.addr != TURN) continue;
            turned = true;
            EXPECT_EQ(c.r[4], ME);
            EXPECT_EQ(c.r[5], OP);
        }
        EXPECT_EQ(turned, r.turned);
        f.expect_ram_only({{ME + act::HELD, ME + act::PRESSED + 2}});
    }
}

// A chance test whose low byte is 0 ends the routine before the distances: no draw, nothing written.
TEST(VsKindB5C40CpuMove, ChanceFails) {
    // 0x100 is nonzero as a word but has a low byte of 0, so a test of the whole of R0 would go on
    // and fail here.
    for (uint32_t chance : {0u, 0x100u}) {
        SCOPED_TRACE(chance);
        guest_fixture f(&vs_module);
        f.stub(TURN);
        f.stub_ret(CHANCE, chance);
        f.random_script({1});
        // At 16.0 with both standing, a draw of 1 would press 0x0001, as the row "odd below 32.0"
        // shows, so the untouched pad words are due to the chance test alone.
        put_pair(f, {0x100000, 0, 0, 0}, 2);
        f.run(vs::F_060B6AD0);
        // One call in all also rules out the absolute value callee and the turn.
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, CHANCE);
        EXPECT_EQ(f.draws(), 0);
        f.expect_ram_only({});
    }
}

// The distances are the absolute values of own minus opponent, taken in the order x, height, depth.
TEST(VsKindB5C40CpuMove, DistanceOrder) {
    guest_fixture f(&vs_module);
    f.stub(TURN);
    f.stub_ret(CHANCE, 1);
    f.random_script({1});
    // The values differ so that each argument names its axis: x gives 0x01000000 - 0x01100000 =
    // 0xFFF00000, height 0x04000000 - 0x03FE0000 = 0x20000, depth 0x300000 - 0x2F8000 = 0x8000.
    put_pair(f, {0x100000, 0x8000, 0, 0x20000}, 0);
    std::vector<uint32_t> args;
    // Set after put_pair, which installs its own stub at this address and would replace this one.
    // It still returns the absolute value, so the routine goes on as usual.
    f.stub(k0::F_0601BBBC, [&](sh2_ctx &c) {
        args.push_back(c.r[4]);
        c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
    });
    f.run(vs::F_060B6AD0);
    EXPECT_EQ(args, (std::vector<uint32_t>{0xFFF00000u, 0x20000u, 0x8000u}));
}

}  // namespace

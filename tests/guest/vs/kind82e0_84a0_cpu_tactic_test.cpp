// VS.BIN's move routines of the computer-played types B6E08, 82E0 (one tree at two addresses) and 84A0
// (the tree with the difficulty tiers): the chance test, the depth gate, the hop window, the parity
// bands, the difficulty draws, the ground and height regions, the turn after a press.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x600;
const uint32_t TURN = vs::F_0606FFF6, CHANCE = vs::F_06070050;
constexpr uint16_t K = 0x0F0F;       // the pad words before the run: not written
constexpr uint32_t G = 0x04000000u;  // both floors
constexpr uint32_t F16 = 0x100000;   // 16.0

struct place {
    int32_t dx;          // B.x - A.x
    uint32_t dz;         // B.z - A.z
    int32_t ay, by;      // heights above the floors (positive = higher)
    int32_t bfloor = 0;  // B's floor above A's
    uint8_t facing = 0;
};

// `which`: 0 every copy, 1 the plain tree only (B6E08, 82E0), 2 the tiered tree only (84A0).
struct outcome {
    const char *name;
    int which;
    place at;
    uint8_t difficulty;
    std::vector<uint32_t> draws;  // every draw the case makes, in order
    uint16_t held, pressed;       // K: unchanged
};

void put_pair(guest_fixture &f, const place &p, uint8_t difficulty) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.fill(ME, ME + 0x200, 0x5A);
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::OPPONENT, OP);
    f.put32(ME + act::FLOOR, G);
    f.put32(OP + act::FLOOR, G - (uint32_t)p.bfloor);
    f.put32(ME + act::HEIGHT, G - (uint32_t)p.ay);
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

const outcome ROWS[] = {
    // The frame.
    {"dz 16.0 still runs", 0, {0x100000, F16, 0, 0}, 0, {1}, 0, 1},
    {"dz 16.0 + 1 returns", 0, {0x100000, F16 + 1, 0, 0}, 0, {}, K, K},
    {"dz 16.0 the other way", 0, {0x100000, 0u - F16, 0, 0}, 0, {1}, 0, 1},
    {"equal x: toward 0x40 (| 0x20)", 0, {0, 0, 0, 0x100000}, 0, {}, 0x60, 1},
    // Both standing: the hop window (128.0, 160.0).
    {"hop at 144.0", 0, {0x900000, 0, 0, 0}, 0, {0x10}, 0x90, K},
    {"hop to the left", 0, {-0x900000, 0, 0, 0}, 0, {0}, 0x50, K},
    {"hop facing away: no turn", 0, {0x900000, 0, 0, 0, 0, 1}, 0, {0}, 0x90, K},
    {"hop draw fails: the parity draw", 0, {0x900000, 0, 0, 0}, 0, {1, 1}, K, K},
    {"128.0: no hop draw", 0, {0x800000, 0, 0, 0}, 0, {1}, K, K},
    {"128.0 + 1 hops", 0, {0x800001, 0, 0, 0}, 0, {0}, 0x90, K},
    {"160.0: no hop draw", 0, {0xA00000, 0, 0, 0}, 0, {1}, K, K},
    {"160.0 - 1 still hops", 0, {0xA00000 - 1, 0, 0, 0}, 0, {0}, 0x90, K},
    {"hop window but B in the air: no draw", 0, {0x900000, 0, 0, 0x10000}, 0, {}, K, K},
    {"hop window but A in the air: no draw", 0, {0x900000, 0, 0x10000, 0}, 0, {}, K, K},
    // The odd bands.
    {"odd below 32.0", 0, {0x200000 - 1, 0, 0, 0}, 0, {1}, 0, 1},
    {"odd 32.0", 0, {0x200000, 0, 0, 0}, 0, {3}, 0, 4},
    {"odd 48.0", 0, {0x300000, 0, 0, 0}, 0, {1}, 0x80, 1},
    {"odd 64.0", 0, {0x400000, 0, 0, 0}, 0, {1}, 0x80, 4},
    {"odd 64.0 to the left", 0, {-0x400000, 0, 0, 0}, 0, {1}, 0x40, 4},
    {"odd 80.0: region B only, nothing", 0, {0x500000, 0, 0, 0}, 2, {1}, K, K},
    // The even bands of the plain tree: no difficulty.
    {"even below 32.0", 0, {0x100000, 0, 0, 0}, 0, {2}, 0x20, 1},
    {"plain even 40.0", 1, {0x280000, 0, 0, 0}, 0, {0}, 0xA0, 1},
    {"plain even 56.0", 1, {0x380000, 0, 0, 0}, 0, {0}, 0x20, 4},
    {"plain even 72.0", 1, {0x480000, 0, 0, 0}, 1, {0}, 0xA0, 4},
    {"plain even 72.0 to the left", 1, {-0x480000, 0, 0, 0}, 0, {0}, 0x60, 4},
    {"plain even 80.0", 1, {0x500000, 0, 0, 0}, 1, {0}, K, K},
    // The even tiers of 84A0.
    {"tiered even 40.0, difficulty 0: every tier fails", 2, {0x280000, 0, 0, 0}, 0, {0}, K, K},
    {"tiered even 40.0, difficulty 3 fails too", 2, {0x280000, 0, 0, 0}, 3, {0}, K, K},
    {"tiered even 40.0, difficulty 2", 2, {0x280000, 0, 0, 0}, 2, {0}, 0xA0, 1},
    {"tiered even 40.0, difficulty 1 first tier", 2, {0x280000, 0, 0, 0}, 1, {0, 0x10}, 0xA0, 1},
    {"tiered even 40.0, difficulty 1 second tier", 2, {0x280000, 0, 0, 0}, 1, {0, 1, 0}, 0x20, 4},
    {"tiered even 40.0, difficulty 1 third tier", 2, {0x280000, 0, 0, 0}, 1, {0, 1, 8, 0}, 0xA0, 4},
    {"tiered even 40.0, difficulty 1 all fail", 2, {0x280000, 0, 0, 0}, 1, {0, 1, 2, 4}, K, K},
    {"tiered even 56.0, difficulty 2", 2, {0x380000, 0, 0, 0}, 2, {0}, 0x20, 4},
    {"tiered even 56.0, difficulty 1 third tier", 2, {0x380000, 0, 0, 0}, 1, {0, 1, 0}, 0xA0, 4},
    {"tiered even 72.0, difficulty 2", 2, {0x480000, 0, 0, 0}, 2, {0}, 0xA0, 4},
    {"tiered even 72.0, difficulty 1", 2, {0x480000, 0, 0, 0}, 1, {0, 0}, 0xA0, 4},
    {"tiered even 80.0: no difficulty draw", 2, {0x500000, 0, 0, 0}, 1, {0}, K, K},
    {"tiered odd 56.0 as the plain tree", 2, {0x380000, 0, 0, 0}, 0, {1}, 0x80, 1},
    // A standing, B in the air.
    {"A: close, low", 0, {0x100000, 0, 0, 0x600000 - 1}, 0, {}, 0xA0, 1},
    {"A: close, dy 96.0", 0, {0x100000, 0, 0, 0x600000}, 0, {}, 0, 4},
    {"A: close, dy 128.0", 0, {0x100000, 0, 0, 0x800000}, 0, {}, 0x20, 4},
    {"A: 32.0, dy 96.0", 0, {0x200000, 0, 0, 0x600000}, 0, {}, 0, 4},
    {"A: 64.0, dy above 96.0", 0, {0x400000, 0, 0, 0x600000 + 1}, 0, {}, 0x20, 4},
    {"A: 64.0, dy 96.0: nothing", 0, {0x400000, 0, 0, 0x600000}, 0, {}, K, K},
    {"A: 96.0: nothing", 0, {0x600000, 0, 0, 0x700000}, 0, {}, K, K},
    // A higher than B.
    {"B: close", 0, {0x300000 - 1, 0, 0x500000 - 1, 0}, 0, {}, 0x20, 1},
    {"B: dy 80.0", 0, {0x100000, 0, 0x500000, 0}, 0, {}, 0x20, 4},
    {"B: dx 96.0", 0, {0x600000, 0, 0x100000, 0}, 0, {}, K, K},
    {"B on the ground: A's floor higher, past the bands", 0, {0x500000, 0, 0, 0, -0x400000}, 0, {1}, 0x20, 4},
    // Both in the air, A lower.
    {"C: close", 0, {0x100000, 0, 0x100000, 0x500000}, 0, {}, 0, 1},
    {"C: dy 80.0", 0, {0x100000, 0, 0x100000, 0x600000}, 0, {}, 0, 4},
    {"C: dy 96.0", 0, {0x100000, 0, 0x100000, 0x700000}, 0, {}, K, K},
    {"C: level in the air", 0, {0x100000, 0, 0x100000, 0x100000}, 0, {}, K, K},
};

TEST(VsKind82E0CpuTactic, Outcomes) {
    struct copy {
        const char *name;
        uint32_t entry;
        int kind;
    };
    const copy copies[] = {
        {"B6E08", vs::F_060B7B58, 1}, {"82E0", vs::F_060B88C8, 1}, {"84A0", vs::F_060B944C, 2}};
    for (const copy &cp : copies)
        for (const outcome &r : ROWS) {
            if (r.which != 0 && r.which != cp.kind) continue;
            SCOPED_TRACE(std::string(cp.name) + ": " + r.name);
            guest_fixture f(&vs_module);
            f.stub(TURN);
            f.stub_ret(CHANCE, 0x301);  // only the low byte counts
            std::vector<uint32_t> draws = r.draws;
            size_t next = 0;
            f.stub(k0::F_06012336, [&](sh2_ctx &c) {
                c.r[0] = next < draws.size() ? draws[next] | 0xABC00u : 0xDEAD;
                ++next;
            });
            put_pair(f, r.at, r.difficulty);
            f.run(cp.entry);
            EXPECT_EQ(next, draws.size());
            EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
            EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
            EXPECT_EQ(f.get16(ME + act::CHANGED), K);
            // A press (the new word written) is followed by the turn toward B; a hop is not.
            size_t turns = 0;
            for (const call_rec &c : f.calls)
                if (c.addr == TURN) {
                    ++turns;
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ME));
                    EXPECT_EQ(gt_hex(c.r[5]), gt_hex(OP));
                }
            EXPECT_EQ(turns, r.pressed != K ? 1u : 0u);
            f.expect_ram_only({{ME + act::HELD, ME + act::PRESSED + 2}});
        }
}

// The chance test: a result whose low byte is 0 (0x100 among them) ends the routine before any
// distance is taken.
TEST(VsKind82E0CpuTactic, ChanceFails) {
    for (uint32_t entry : {vs::F_060B7B58, vs::F_060B88C8, vs::F_060B944C}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&vs_module);
        f.stub_ret(CHANCE, 0x100);
        f.stub(TURN);
        put_pair(f, {0x100000, 0, 0, 0}, 2);
        f.run(entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, CHANCE);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(ME));
        EXPECT_EQ(f.get16(ME + act::HELD), K);
    }
}

}  // namespace

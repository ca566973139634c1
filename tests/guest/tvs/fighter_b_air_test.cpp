// TVS.BIN's fighter B (kind bytes 55 and 57) at its own addresses, on VS.BIN's airborne motion routines
// under the map: the airborne move with an effect pair, the one that leaves trail objects, the spray of
// particles and the steered hover: the flight step, the ground line, the requests they fill and the
// steering bounds; callees stubbed at TVS.BIN's addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t REQ = 0x060E2324u;
constexpr uint32_t GROUND = 0x00A00000;

void remainder(sh2_ctx &c) {
    c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]);
}

// Every callee of the four routines, logged; the remainder computed.
void stub_all(guest_fixture &f) {
    for (uint32_t a : {0x060794CCu, 0x0607959Au, 0x0607979Cu, 0x06079C74u, 0x0606C0A6u, 0x0606BED0u,
                       0x0606C190u, 0x0606C25Cu, k0::F_060082B4})
        f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
    f.stub(k0::F_0601B7A4, remainder);
}

// A fighter 40.0 above its ground line at x 100.0, z 20.0, scale 1.0, in the given frame and action.
void put_fighter(guest_fixture &f, uint8_t frame, uint8_t action = 50) {
    f.put32(A + act::FLOOR, GROUND);
    f.put32(A + act::X, 0x00640000);
    f.put32(A + act::HEIGHT, GROUND - 0x280000);
    f.put32(A + act::DEPTH, 0x00140000);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put16(A + act::COLOUR, 0x0123);
    f.put8(A + act::FRAME, frame);
    f.put8(A + act::ACTION, action);
    f.put16(A + act::FRAME_TIMER, 5);
}

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The flight step of all four routines in a frame without events: x along the facing, the y speed by
// the acceleration, y by the new speed; on or below the ground line the fighter lands (or, in the
// steered flight, is put on the line and falls or lands only at the animation's end).
TEST(TvsFighterBAir, FlightStepAndGroundLine) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, end;
        int32_t above;  // ground y - y before the step
        uint32_t want;  // the hand-over, 0 = a plain return
        uint32_t y_after;
    } cases[] = {
        {"leap in the air", 0x060A777Cu, 2, 0, 0, 0x50000, 0, GROUND - 0x50000 + 0x30000},
        {"leap facing 1", 0x060A777Cu, 2, 1, 0, 0x50000, 0, GROUND - 0x20000},
        {"leap reaches y == ground", 0x060A777Cu, 2, 0, 0, 0x30000, 0x0606C190u, GROUND},
        {"leap one unit short", 0x060A777Cu, 2, 0, 0, 0x30001, 0, GROUND - 1},
        {"leap below the line", 0x060A777Cu, 2, 0, 0, 0x10000, 0x0606C190u, GROUND},
        {"after-image frame 3", 0x060A7B04u, 3, 0, 0, 0x50000, 0, GROUND - 0x20000},
        {"after-image y == ground", 0x060A7B04u, 3, 1, 0, 0x30000, 0x0606C190u, GROUND},
        {"after-image one unit short", 0x060A7B04u, 3, 0, 0, 0x30001, 0, GROUND - 1},
        {"burst frame 1", 0x060A7C08u, 1, 0, 0, 0x50000, 0, GROUND - 0x20000},
        {"burst y == ground", 0x060A7C08u, 1, 1, 0, 0x30000, 0x0606C190u, GROUND},
        {"burst one unit short", 0x060A7C08u, 1, 0, 0, 0x30001, 0, GROUND - 1},
        {"flight on the line flies on", 0x060A7D58u, 3, 0, 0, 0x10000, 0, GROUND},
        {"flight end, y == ground lands", 0x060A7D58u, 3, 0, 1, 0x30000, 0x0606C190u, GROUND},
        {"flight end one unit up falls", 0x060A7D58u, 3, 1, 1, 0x30001, 0x0606C25Cu, GROUND - 1},
        {"flight end below lands", 0x060A7D58u, 3, 0, 1, 0x10000, 0x0606C190u, GROUND},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        put_fighter(f, k.frame);
        f.put8(A + act::FACING, k.facing);
        f.put8(A + act::ANIM_END, k.end);
        f.put32(A + act::HEIGHT, GROUND - (uint32_t)k.above);
        f.put32(A + act::VX, 0x20000);
        // the steered flight moves by its speed alone; the others take the acceleration first
        const bool steered = k.entry == 0x060A7D58u;
        f.put32(A + act::VHEIGHT, steered ? 0x30000 : 0x20000);
        f.put32(A + act::AHEIGHT, steered ? 0x7000 : 0x10000);
        f.c.r[4] = A;
        f.run(k.entry);
        EXPECT_EQ(f.get32(A + act::X), k.facing ? 0x00620000u : 0x00660000u);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0x30000u);
        EXPECT_EQ(f.get32(A + act::HEIGHT), k.y_after);
        std::vector<uint32_t> got;
        for (uint32_t a : addrs(f))
            if (a != k0::F_060082B4 && a != 0x06079C74u) got.push_back(a);
        if (k.want == 0) {
            EXPECT_TRUE(got.empty());
        } else {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0], k.want);
            EXPECT_EQ(f.calls.back().r[4], A);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);  // a hand-over, the frame popped
        }
    }
}

// The leap attack's fall, second jump and landing choice.
TEST(TvsFighterBAir, LeapAttackRules) {
    struct Case {
        const char *name;
        int32_t vy, ay;
        uint16_t pressed;
        uint8_t jumps, action;
        bool ground;
        uint32_t ay_after;
        std::vector<uint32_t> calls;
        uint8_t rerun, checks;
    } cases[] = {
        {"falling takes 0.25", 0, 0x1000, 0, 0, 50, false, 0x4000, {}, 0, 0},
        {"speed 0 after the step keeps", -0x1000, 0x1000, 0, 0, 50, false, 0x1000, {}, 0, 0},
        {"rising keeps", -0x20000, 0x1000, 0, 0, 50, false, 0x1000, {}, 0, 0},
        {"0x10 with a jump left", -0x20000, 0, 0x10, 1, 50, false, 0, {0x0606C0A6u}, 0, 0},
        {"0x10 without jumps", -0x20000, 0, 0x10, 0, 50, false, 0, {}, 0, 0},
        {"0x20 starts no jump", -0x20000, 0, 0x20, 1, 50, false, 0, {}, 0, 0},
        {"jump, then the ground test", 0, 0, 0x10, 1, 50, true, 0, {0x0606C0A6u, 0x0606C190u}, 0, 0},
        {"action 60 stands and re-runs", 0, 0, 0, 0, 60, true, 0, {0x0606BED0u}, 1, 7},
        {"action 117 stands and re-runs", 0, 0, 0, 0, 117, true, 0, {0x0606BED0u}, 1, 7},
        {"action 61 lands", 0, 0, 0, 0, 61, true, 0, {0x0606C190u}, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        put_fighter(f, 2, k.action);
        if (k.ground) f.put32(A + act::HEIGHT, GROUND);
        f.put32(A + act::VHEIGHT, (uint32_t)k.vy);
        f.put32(A + act::AHEIGHT, (uint32_t)k.ay);
        f.put16(A + act::PRESSED, k.pressed);
        f.put8(A + act::AIR_JUMPS, k.jumps);
        f.c.r[4] = A;
        f.run(0x060A777Cu);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), k.ay_after);
        EXPECT_EQ(addrs(f), k.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        if (!k.calls.empty() && k.calls.back() == 0x0606BED0u) {
            EXPECT_EQ(f.calls.back().pr, 0x060A78C2u);
        }
        EXPECT_EQ(f.get8(A + act::RERUN), k.rerun);
        EXPECT_EQ(f.get8(A + act::CHECKS), k.checks);
        if (k.ground) {
            EXPECT_EQ(f.get32(A + act::HEIGHT), GROUND);
        }
    }
}

// One request as a spawner saw it.
struct seen {
    uint32_t addr;
    std::vector<uint8_t> req;
};
void record_requests(guest_fixture &f, std::vector<seen> &log) {
    for (uint32_t a : {0x060794CCu, 0x0607959Au, 0x0607979Cu, 0x06079C74u})
        f.stub(a, [&f, &log, a](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            log.push_back({a, f.get_bytes(REQ, 56)});
        });
}
uint32_t w32(const seen &s, uint32_t o) {
    return (uint32_t)s.req[o] << 24 | (uint32_t)s.req[o + 1] << 16 | (uint32_t)s.req[o + 2] << 8 |
           s.req[o + 3];
}
uint32_t w16(const seen &s, uint32_t o) {
    return (uint32_t)s.req[o] << 8 | s.req[o + 1];
}

// The leap attack's two effects on the first tick of frame 1: 48.0 x scale in front, 60.0 x scale up,
// set A with action 17 and word +174 - 1, then set B with action 5 and word +174; the fields it does
// not write keep what the record held.
TEST(TvsFighterBAir, LeapAttackEffects) {
    struct Case {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t facing;
        uint16_t scale;
        uint32_t x, y;
    } cases[] = {
        {"facing 0, scale 1.0", 1, 0, 0, 0x100, 0x00640000 + 0x300000, GROUND - 0x280000 - 0x3C0000},
        {"facing 1, scale 2.0", 1, 0, 1, 0x200, 0x00640000 - 0x600000, GROUND - 0x280000 - 0x780000},
        {"tick 1 of frame 1", 1, 1, 0, 0x100, 0, 0},
        {"frame 2", 2, 0, 0, 0x100, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        std::vector<seen> log;
        record_requests(f, log);
        put_fighter(f, k.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)k.timer);
        f.put8(A + act::FACING, k.facing);
        f.put16(A + act::SCALE, k.scale);
        f.fill(REQ, REQ + 56, 0xEE);
        f.c.r[4] = A;
        f.run(0x060A777Cu);
        if (k.x == 0) {
            EXPECT_TRUE(log.empty());
            continue;
        }
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].addr, 0x060794CCu);
        EXPECT_EQ(log[1].addr, 0x0607959Au);
        for (const seen &s : log) {
            EXPECT_EQ(w32(s, 0), 0xEEEEEEEEu);
            EXPECT_EQ(w32(s, 4), k.x);
            EXPECT_EQ(w32(s, 8), k.y);
            EXPECT_EQ(w32(s, 12), 0x00140000u);
            for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(w32(s, o), 0u);
            EXPECT_EQ(w16(s, 40), 0xEEEEu);
            EXPECT_EQ(w16(s, 42), k.scale);
            EXPECT_EQ(w16(s, 44), 0xEEEEu);
            EXPECT_EQ(w16(s, 48), 0xEEEEu);
            EXPECT_EQ(w16(s, 50), 0x1850u);
            EXPECT_EQ(s.req[53], 0xEEu);
            EXPECT_EQ(s.req[54], 0u);
            EXPECT_EQ(s.req[55], k.facing);
        }
        EXPECT_EQ(log[0].req[52], 17u);
        EXPECT_EQ(w16(log[0], 46), 6u);
        EXPECT_EQ(log[1].req[52], 5u);
        EXPECT_EQ(w16(log[1], 46), 7u);
    }
}

// The leap attack's listed points in its frame (R14, R13, PR, MACL) with R14 the fighter, 40.0 above
// the ground at 1.0 per frame forward and 2.0 down (0.25 more each frame): 060A7788 from the frame
// tests; 060A77A8 to 060A7800 the effects whatever the frame; 060A7832 / 060A7838 x minus / plus the
// speed whatever the facing; 060A7866 y only; on the ground the action tests, standing and its re-run
// bytes, the landing.
TEST(TvsFighterBAir, LeapAttackListedEntries) {
    constexpr uint32_t X0 = 0x00640000, Y0 = GROUND - 0x280000;
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        bool ground;
        uint32_t r0, r2, r3;
        size_t effects;
        uint32_t x, y;  // after the call (0: unchanged)
        std::vector<uint32_t> calls;
        uint8_t rerun, checks;
    } cases[] = {
        {"060A7788 frame 1", 0x060A7788u, 1, 0, false, 0, 0, 0, 2, X0 + 0x10000, Y0 + 0x24000, {}, 0, 0},
        {"060A7788 frame 2", 0x060A7788u, 2, 0, false, 0, 0, 0, 0, X0 + 0x10000, Y0 + 0x24000, {}, 0, 0},
        {"060A77A8", 0x060A77A8u, 2, 0, false, 0, 0, 0, 2, X0 + 0x10000, Y0 + 0x24000, {}, 0, 0},
        {"060A77AA", 0x060A77AAu, 2, 0, false, 0, 0, 0, 2, X0 + 0x10000, Y0 + 0x24000, {}, 0, 0},
        {"060A77C6", 0x060A77C6u, 2, 0, false, 0, 0, 0, 2, X0 + 0x10000, Y0 + 0x24000, {}, 0, 0},
        {"060A7800", 0x060A7800u, 2, 0, false, 0, 0, 0, 2, X0 + 0x10000, Y0 + 0x24000, {}, 0, 0},
        {"060A7832 facing 0", 0x060A7832u, 1, 0, false, 0, 0, 0, 0, X0 - 0x10000, Y0 + 0x24000, {}, 0, 0},
        {"060A7838 facing 1", 0x060A7838u, 1, 1, false, 0, 0, 0, 0, X0 + 0x10000, Y0 + 0x24000, {}, 0, 0},
        {"060A7866", 0x060A7866u, 1, 0, false, 0, 0, 0, 0, X0, Y0 + 0x24000, {}, 0, 0},
        {"060A78B4 117", 0x060A78B4u, 1, 0, true, 117, 0, 0, 0, X0, GROUND, {0x0606BED0u}, 1, 7},
        {"060A78B4 60", 0x060A78B4u, 1, 0, true, 60, 0, 0, 0, X0, GROUND, {0x0606C190u}, 0, 0},
        {"060A78BC", 0x060A78BCu, 1, 0, true, 0, 0, 0, 0, X0, GROUND, {0x0606BED0u}, 1, 7},
        {"060A78C0", 0x060A78C0u, 1, 0, true, 0, 5, 0, 0, X0, GROUND, {}, 1, 7},
        {"060A78C4 R2 = 5", 0x060A78C4u, 1, 0, true, 0, 5, 0, 0, X0, GROUND, {}, 5, 7},
        {"060A78CE", 0x060A78CEu, 1, 0, true, 300, 0, 0x42, 0, X0, GROUND, {0x0606C190u}, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        std::vector<seen> log;
        record_requests(f, log);
        put_fighter(f, k.frame);
        f.put16(A + act::FRAME_TIMER, 0);
        f.put8(A + act::FACING, k.facing);
        f.put32(A + act::VX, 0x10000);
        f.put32(A + act::VHEIGHT, 0x20000);
        f.put32(A + act::AHEIGHT, 0x4000);
        if (k.ground) f.put32(A + act::HEIGHT, GROUND);
        f.fill(REQ, REQ + 56, 0xEE);
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4Du}) f.push_arg(v);
        f.c.r[14] = A;
        f.c.r[0] = k.r0;
        f.c.r[2] = k.r2;
        f.c.r[3] = k.r3;
        f.run_raw(k.entry);
        ASSERT_EQ(log.size(), k.effects);
        for (const seen &v : log) {
            EXPECT_EQ(w32(v, 4), X0 + 0x300000u);
            EXPECT_EQ(w32(v, 8), Y0 - 0x3C0000u);
            EXPECT_EQ(w16(v, 50), 0x1850u);
        }
        if (k.effects) {
            EXPECT_EQ(log[0].addr, 0x060794CCu);
            EXPECT_EQ(log[1].addr, 0x0607959Au);
        }
        EXPECT_EQ(f.get32(A + act::X), k.x);
        EXPECT_EQ(f.get32(A + act::HEIGHT), k.y);
        std::vector<uint32_t> others;  // the calls past the effects
        for (size_t i = k.effects; i < f.calls.size(); ++i) {
            others.push_back(f.calls[i].addr);
            EXPECT_EQ(f.calls[i].r[4], A);
        }
        EXPECT_EQ(others, k.calls);
        if (!k.calls.empty() && k.calls.back() == 0x0606C190u) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
        } else {
            EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        }
        EXPECT_EQ(f.get8(A + act::RERUN), k.rerun);
        EXPECT_EQ(f.get8(A + act::CHECKS), k.checks);
        EXPECT_EQ(f.get8(A + 300), k.entry == 0x060A78CEu ? 0x42u : 0u);
    }
}

// The after-image leap: an after-image in frames 0 to 2 when the counter +180 is a multiple of 3
// (signed remainder), the counter advanced in every frame.
TEST(TvsFighterBAir, AfterImages) {
    struct Case {
        const char *name;
        uint8_t frame;
        int16_t counter;
        bool image;
    } cases[] = {
        {"frame 0, counter 0", 0, 0, true},   {"frame 2, counter 3", 2, 3, true},
        {"frame 1, counter 1", 1, 1, false},  {"frame 1, counter 2", 1, 2, false},
        {"frame 0, counter -3", 0, -3, true}, {"frame 0, counter -1", 0, -1, false},
        {"frame 3, counter 0", 3, 0, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        std::vector<seen> log;
        record_requests(f, log);
        put_fighter(f, k.frame, 77);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::MODE_TIMER, (uint16_t)k.counter);
        f.fill(REQ, REQ + 56, 0xEE);
        f.c.r[4] = A;
        f.run(0x060A7B04u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), (uint16_t)(k.counter + 1));
        if (!k.image) {
            EXPECT_TRUE(log.empty());
            continue;
        }
        ASSERT_EQ(log.size(), 1u);
        const seen &s = log[0];
        EXPECT_EQ(s.addr, 0x0607979Cu);
        EXPECT_EQ(w32(s, 0), A);
        EXPECT_EQ(w32(s, 4), 0x00640000u);
        EXPECT_EQ(w32(s, 8), GROUND - 0x280000);
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(w32(s, o), 0u);
        EXPECT_EQ(w16(s, 40), 0xEEEEu);
        EXPECT_EQ(w16(s, 42), 0x100u);
        EXPECT_EQ(w16(s, 46), 6u);
        EXPECT_EQ(w16(s, 48), 8u);
        EXPECT_EQ(w16(s, 50), 0x1923u);
        EXPECT_EQ(s.req[52], 77u);
        EXPECT_EQ(s.req[53], k.frame);
        EXPECT_EQ(s.req[54], 59u);
        EXPECT_EQ(s.req[55], 1u);
    }
}

// The after-image leap's other listed points in its frame (R14, PR) with R14 the fighter: the frame
// test on (060A7B0C: frame 3 makes no image); the request from its start (060A7B24), from z's read
// (060A7B38: +4 and +8 left) and from the facing's read (060A7B76: only +55, +46 and +0 made), the
// request in R4; each then the counter and the flight step.
TEST(TvsFighterBAir, AfterImageListedEntries) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        bool image;
        uint32_t from;  // the first request offset written
    } cases[] = {
        {"frame test, frame 0", 0x060A7B0Cu, 0, true, 0},
        {"frame test, frame 3", 0x060A7B0Cu, 3, false, 0},
        {"request", 0x060A7B24u, 3, true, 4},
        {"z on", 0x060A7B38u, 3, true, 12},
        {"facing on", 0x060A7B76u, 3, true, 55},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        std::vector<seen> log;
        record_requests(f, log);
        put_fighter(f, k.frame, 77);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::MODE_TIMER, 3);
        f.fill(REQ, REQ + 56, 0xEE);
        f.push_arg(0x0E0E0E0Eu);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A;
        f.c.r[4] = REQ;
        f.c.r[0] = 0;
        EXPECT_EQ(f.run_raw(k.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 4u);
        if (!k.image) {
            EXPECT_TRUE(log.empty());
            continue;
        }
        ASSERT_EQ(log.size(), 1u);
        const seen &s = log[0];
        EXPECT_EQ(s.addr, 0x0607979Cu);
        EXPECT_EQ(w32(s, 0), A);
        EXPECT_EQ(w16(s, 46), 6u);
        EXPECT_EQ(s.req[55], 1u);
        EXPECT_EQ(w32(s, 4), k.from <= 4 ? 0x00640000u : 0xEEEEEEEEu);
        EXPECT_EQ(w32(s, 8), k.from <= 4 ? GROUND - 0x280000 : 0xEEEEEEEEu);
        EXPECT_EQ(w32(s, 12), k.from <= 12 ? 0x00140000u : 0xEEEEEEEEu);
        EXPECT_EQ(w32(s, 16), k.from <= 12 ? 0u : 0xEEEEEEEEu);
        EXPECT_EQ(w16(s, 48), k.from <= 12 ? 8u : 0xEEEEu);
        EXPECT_EQ(s.req[52], k.from <= 12 ? 77u : 0xEEu);
        EXPECT_EQ(w16(s, 50), k.from <= 12 ? 0x1923u : 0xEEEEu);
    }
}

// The hovering burst in frame 0: nothing on odd ticks (-1 counts as odd); on even ticks sound 54 and
// one effect of random speed, the spawner taking the routine's return; the fighter does not move.
TEST(TvsFighterBAir, HoveringBurst) {
    struct Case {
        const char *name;
        int16_t timer;
        uint8_t facing;
        uint16_t sx, sy;
        uint32_t r1, r2;
        uint32_t vx, vy;
    } cases[] = {
        {"odd tick", 1, 0, 0x100, 0x100, 0, 0, 0, 0},
        {"tick -1", -1, 0, 0x100, 0x100, 0, 0, 0, 0},
        {"tick 0, the lowest draws", 0, 0, 0x100, 0x100, 0xFFFFF800u, 0, 0, 0xFFFC0000u},
        {"tick 2, the highest draws", 2, 0, 0x100, 0x100, 0x3FF, 0x7FF, 0xFFFC0100u, 0x3FF00},
        {"facing 1 still backward", 4, 1, 0x100, 0x100, 0x201, 0x400, 0xFFFDFF00u, 0},
        {"scaled words", 0, 0, 0x200, 0x80, 0x001, 0x401, 0xFFFFFE00u, 0x80},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        std::vector<seen> log;
        record_requests(f, log);
        f.random_script({k.r1, k.r2});
        put_fighter(f, 0);
        f.put16(A + act::FRAME_TIMER, (uint16_t)k.timer);
        f.put8(A + act::FACING, k.facing);
        f.put16(A + act::SCALE_X, k.sx);
        f.put16(A + act::SCALE_Y, k.sy);
        f.put16(A + act::SCALE, 0x180);
        f.put32(A + act::VX, 0x20000);
        f.put32(A + act::VHEIGHT, 0x20000);
        f.put32(A + act::AHEIGHT, 0x1000);
        f.fill(REQ, REQ + 56, 0xEE);
        f.c.r[4] = A;
        f.run(0x060A7C08u);
        EXPECT_EQ(f.get32(A + act::X), 0x00640000u);
        EXPECT_EQ(f.get32(A + act::HEIGHT), GROUND - 0x280000);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0x20000u);
        if (k.timer & 1) {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(f.draws(), 0);
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{k0::F_0601B7A4});
            continue;
        }
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(f.calls[1].addr, k0::F_060082B4);
        EXPECT_EQ(f.calls[1].r[4], 54u);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls.back().r[3], 0x060794CCu);
        const seen &s = log[0];
        EXPECT_EQ(s.addr, 0x060794CCu);
        EXPECT_EQ(w32(s, 0), 0xEEEEEEEEu);
        EXPECT_EQ(w32(s, 4), 0x00640000u);
        EXPECT_EQ(w32(s, 8), GROUND - 0x280000 - 0x30u * k.sy * 0x100u);
        EXPECT_EQ(w32(s, 12), 0x00140000u);
        EXPECT_EQ(w32(s, 16), k.vx);
        EXPECT_EQ(w32(s, 20), k.vy);
        EXPECT_LE((int32_t)w32(s, 16), 0);
        for (uint32_t o = 24; o <= 36; o += 4) EXPECT_EQ(w32(s, o), 0u);
        EXPECT_EQ(w16(s, 42), 0x300u);
        EXPECT_EQ(w16(s, 46), 6u);
        EXPECT_EQ(w16(s, 48), 0xEEEEu);
        EXPECT_EQ(w16(s, 50), 0x1840u);
        EXPECT_EQ(s.req[52], 66u);
        EXPECT_EQ(s.req[53], 0xEEu);
        EXPECT_EQ(s.req[54], 1u);
        EXPECT_EQ(s.req[55], k.facing);
    }
}

// The hovering burst's other listed points in its frame (R14, R13, R12, PR, MACL), R14 the fighter in
// frame 0 on an even tick: the request from the sound's return (060A7C32), from x (060A7C3A: R13 the
// request, R12 = 0), from +168 (060A7C4C: +4 left) and from +36 (060A7C90: R1 = request + 42, R3 = 66;
// no draw, +20 and +24 left), each ending in the spawner's jump through R3 with the frame popped and no
// sound; in frame 1 on the ground the landing (060A7D10); with only R14, R13, R12 left the pops and the
// return (060A7D28).
TEST(TvsFighterBAir, BurstListedEntries) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint32_t from;  // the first request offset written
    } cases[] = {
        {"sound's return", 0x060A7C32u, 4},
        {"x", 0x060A7C3Au, 4},
        {"+168", 0x060A7C4Cu, 8},
        {"+36", 0x060A7C90u, 28},
    };
    const uint32_t saved[5] = {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, SH2_SENTINEL_PR, 0x4D4Du};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        std::vector<seen> log;
        record_requests(f, log);
        f.random_script({0x3FF, 0x7FF});
        put_fighter(f, 0);
        f.put16(A + act::FRAME_TIMER, 2);
        f.put16(A + act::SCALE, 0x180);
        f.fill(REQ, REQ + 56, 0xEE);
        for (uint32_t v : saved) f.push_arg(v);
        f.c.r[14] = A;
        f.c.r[13] = REQ;
        f.c.r[12] = 0;
        f.c.r[1] = REQ + 42;
        f.c.r[3] = 66;
        f.c.r[0] = 0;
        f.run_raw(k.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], saved[0]);
        EXPECT_EQ(f.c.r[12], saved[2]);
        EXPECT_EQ(f.c.macl, saved[4]);
        const std::vector<uint32_t> drawn{k0::F_06012336, k0::F_06012336, 0x060794CCu};
        EXPECT_EQ(addrs(f), k.from <= 8 ? drawn : std::vector<uint32_t>{0x060794CCu});
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls.back().r[3], 0x060794CCu);
        ASSERT_EQ(log.size(), 1u);
        const seen &s = log[0];
        EXPECT_EQ(w32(s, 4), k.from <= 4 ? 0x00640000u : 0xEEEEEEEEu);
        EXPECT_EQ(w32(s, 8), k.from <= 8 ? GROUND - 0x280000 - 0x300000u : 0xEEEEEEEEu);
        EXPECT_EQ(w32(s, 16), k.from <= 8 ? 0xFFFC0100u : 0xEEEEEEEEu);
        EXPECT_EQ(w32(s, 24), k.from <= 8 ? 0u : 0xEEEEEEEEu);
        for (uint32_t o = 28; o <= 36; o += 4) EXPECT_EQ(w32(s, o), 0u);
        EXPECT_EQ(w16(s, 42), 0x300u);
        EXPECT_EQ(w16(s, 46), 6u);
        EXPECT_EQ(w16(s, 50), 0x1840u);
        EXPECT_EQ(s.req[52], 66u);
        EXPECT_EQ(s.req[54], 1u);
    }
    {
        SCOPED_TRACE("the landing");
        guest_fixture f(&tvs_module);
        stub_all(f);
        put_fighter(f, 1);
        f.put32(A + act::HEIGHT, GROUND + 0x10000);
        for (uint32_t v : saved) f.push_arg(v);
        f.c.r[14] = A;
        f.c.r[0] = 0;
        f.run_raw(0x060A7D10u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.get32(A + act::HEIGHT), GROUND);
        EXPECT_EQ(f.get32(A + act::X), 0x00640000u);
        ASSERT_EQ(addrs(f), std::vector<uint32_t>{0x0606C190u});
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    }
    {
        SCOPED_TRACE("R12, R13, R14 and the return");
        guest_fixture f(&tvs_module);
        stub_all(f);
        for (int i = 0; i < 3; ++i) f.push_arg(saved[i]);
        f.c.pr = SH2_SENTINEL_PR;
        EXPECT_EQ(f.run_raw(0x060A7D28u), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], saved[0]);
        EXPECT_EQ(f.c.r[13], saved[1]);
        EXPECT_EQ(f.c.r[12], saved[2]);
        EXPECT_TRUE(f.calls.empty());
    }
}

// The steered flight's steering in frame 3: each bound tested before its step, up before down.
TEST(TvsFighterBAir, SteeringBounds) {
    struct Case {
        const char *name;
        uint16_t held;
        uint32_t vy, want;
    } cases[] = {
        {"up from -3.75 to -4.25", 0x10, 0xFFFC4000u, 0xFFFBC000u},
        {"up at -4.0 kept", 0x10, 0xFFFC0000u, 0xFFFC0000u},
        {"down from 3.75 to 4.25", 0x20, 0x3C000, 0x44000},
        {"down at 4.0 kept", 0x20, 0x40000, 0x40000},
        {"both at 0", 0x30, 0, 0},
        {"both at -4.0: only down", 0x30, 0xFFFC0000u, 0xFFFC8000u},
        {"both at 4.0: up, then down", 0x30, 0x40000, 0x40000},
        {"both at -4.25: only down", 0x30, 0xFFFBC000u, 0xFFFC4000u},
        {"neither", 0x0F, 0x10000, 0x10000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        put_fighter(f, 3);
        f.put32(A + act::HEIGHT, 0);
        f.put16(A + act::HELD, k.held);
        f.put32(A + act::VHEIGHT, k.vy);
        f.put32(A + act::AHEIGHT, 0x12345);
        f.c.r[4] = A;
        f.run(0x060A7D58u);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), k.want);
        EXPECT_EQ(f.get32(A + act::HEIGHT), k.want);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), 0x12345u);
    }
}

// The steered flight's other listed points in its frame (R14, R13, PR, MACL), R14 the fighter in frame 3
// 40.0 up, held 0x10 and 0x20 as the case says: the ground rule alone (060A7D6C); the trail from its
// height (060A7D9E, 060A7DB6: +4 left), from the scale (060A7DCC: +8 to +24 left) or from +174 (060A7DEC:
// only +46), each with no sound, then the steering and the move; the steering from the upward bound's
// test (060A7E06, R2 = the speed, R3 = -4.0), from its start (060A7E0C, 060A7E10) or from the downward
// step's test (060A7E1C: the upward one not made); the y move alone (060A7E78).
TEST(TvsFighterBAir, SteeredFlightListedEntries) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint16_t held;
        uint32_t from;  // the first request offset written, 0: no trail
        uint32_t vy, x;
    } cases[] = {
        {"ground rule", 0x060A7D6Cu, 0x10, 0, 0x10000, 0x00640000},
        {"height", 0x060A7D9Eu, 0, 8, 0x10000, 0x00670000},
        {"height, +8 on", 0x060A7DB6u, 0, 8, 0x10000, 0x00670000},
        {"scale", 0x060A7DCCu, 0, 42, 0x10000, 0x00670000},
        {"+174", 0x060A7DECu, 0x20, 46, 0x18000, 0x00670000},
        {"upward test", 0x060A7E06u, 0x10, 0, 0x8000, 0x00670000},
        {"upward step", 0x060A7E0Cu, 0x10, 0, 0x8000, 0x00670000},
        {"upward store", 0x060A7E10u, 0x30, 0, 0x10000, 0x00670000},
        {"downward test", 0x060A7E1Cu, 0x30, 0, 0x18000, 0x00670000},
        {"y move", 0x060A7E78u, 0x30, 0, 0x10000, 0x00640000},
    };
    const uint32_t saved[4] = {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4Du};
    const uint32_t y0 = GROUND - 0x280000;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        std::vector<seen> log;
        record_requests(f, log);
        put_fighter(f, 3);
        f.put16(A + act::HELD, k.held);
        f.put16(A + act::SCALE, 0x140);
        f.put32(A + act::VX, 0x30000);
        f.put32(A + act::VHEIGHT, 0x10000);
        f.fill(REQ, REQ + 56, 0xEE);
        for (uint32_t v : saved) f.push_arg(v);
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[4] = REQ;
        f.c.r[2] = 0x10000;
        f.c.r[3] = 0xFFFC0000u;
        f.c.r[0] = 0;
        EXPECT_EQ(f.run_raw(k.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], saved[0]);
        EXPECT_EQ(f.c.macl, saved[3]);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), k.vy);
        EXPECT_EQ(f.get32(A + act::X), k.x);
        EXPECT_EQ(f.get32(A + act::HEIGHT), k.entry == 0x060A7D6Cu ? y0 : y0 + k.vy);
        for (const call_rec &c : f.calls) EXPECT_NE(c.addr, k0::F_060082B4);
        if (k.from == 0) {
            EXPECT_TRUE(log.empty());
            continue;
        }
        ASSERT_EQ(log.size(), 1u);
        const seen &r = log[0];
        EXPECT_EQ(r.addr, 0x06079C74u);
        EXPECT_EQ(w32(r, 4), 0xEEEEEEEEu);
        EXPECT_EQ(w32(r, 8), k.from <= 8 ? y0 - 0x300000u : 0xEEEEEEEEu);
        EXPECT_EQ(w32(r, 12), k.from <= 8 ? 0x00140000u : 0xEEEEEEEEu);
        EXPECT_EQ(w32(r, 16), k.from <= 8 ? 0x10000u : 0xEEEEEEEEu);
        EXPECT_EQ(w32(r, 24), k.from <= 8 ? 0x10000u : 0xEEEEEEEEu);
        EXPECT_EQ(w16(r, 42), k.from <= 42 ? 0x280u : 0xEEEEu);
        EXPECT_EQ(r.req[52], k.from <= 42 ? 66u : 0xEEu);
        EXPECT_EQ(r.req[54], k.from <= 42 ? 0u : 0xEEu);
        EXPECT_EQ(w16(r, 50), k.from <= 42 ? 0x1840u : 0xEEEEu);
        EXPECT_EQ(r.req[55], k.from <= 42 ? 0u : 0xEEu);
        EXPECT_EQ(w16(r, 46), 6u);
    }
}

// The steered flight's listed ends: the landing from the ground's read (060A7EB8, 060A7EBE: y = the
// ground, the frame popped, on to the landing with R4 = the fighter); the fall's PR pop with MACL
// already popped (060A7ED2): R3 = the fall, R13 and R14 popped, on through R3 with R4 as it was.
TEST(TvsFighterBAir, SteeredFlightListedEnds) {
    const uint32_t saved[4] = {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4Du};
    for (uint32_t entry : {0x060A7EB8u, 0x060A7EBEu}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&tvs_module);
        stub_all(f);
        put_fighter(f, 3);
        for (uint32_t v : saved) f.push_arg(v);
        f.c.r[14] = A;
        f.c.r[4] = 0;
        f.run_raw(entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.macl, saved[3]);
        EXPECT_EQ(f.get32(A + act::HEIGHT), GROUND);
        ASSERT_EQ(addrs(f), std::vector<uint32_t>{0x0606C190u});
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    }
    guest_fixture f(&tvs_module);
    stub_all(f);
    put_fighter(f, 3);
    for (int i = 0; i < 3; ++i) f.push_arg(saved[i]);
    f.c.r[14] = 0x0600BEEFu;
    f.c.r[4] = A;
    f.c.macl = 0x1234u;
    f.run_raw(0x060A7ED2u);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.c.macl, 0x1234u);
    EXPECT_EQ(f.get32(A + act::HEIGHT), GROUND - 0x280000);
    ASSERT_EQ(addrs(f), std::vector<uint32_t>{0x0606C25Cu});
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(f.calls[0].r[3], 0x0606C25Cu);
    EXPECT_EQ(f.calls[0].r[13], saved[1]);
    EXPECT_EQ(f.calls[0].r[14], saved[0]);
    EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
}

// The trail of every run in frame 3, from the position before the move; a contact (bits 0x07) steps
// the animation to the next frame at tick 0 and the ground rule still runs; other frames only the
// ground rule.
TEST(TvsFighterBAir, SteeredFlightTrailAndContact) {
    struct Case {
        const char *name;
        uint8_t frame, facing, contacts, end;
        uint16_t sx, sy;
        bool trail;
        uint8_t frame_after;
        int16_t timer_after;
        uint32_t tail;
    } cases[] = {
        {"facing 0", 3, 0, 0, 0, 0x100, 0x100, true, 3, 5, 0},
        {"facing 1, scaled", 3, 1, 0, 0, 0x200, 0x80, true, 3, 5, 0},
        {"contact bit 0x04", 3, 0, 0x04, 0, 0x100, 0x100, true, 4, 0, 0},
        {"contact bit 0x08 only", 3, 0, 0x08, 0, 0x100, 0x100, true, 3, 5, 0},
        {"contact in the last frame falls", 3, 0, 0x01, 1, 0x100, 0x100, true, 4, 0, 0x0606C25Cu},
        {"frame 2 only the ground rule", 2, 0, 0x07, 0, 0x100, 0x100, false, 2, 5, 0},
        {"frame 4 at the end falls", 4, 0, 0, 1, 0x100, 0x100, false, 4, 5, 0x0606C25Cu},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        std::vector<seen> log;
        record_requests(f, log);
        put_fighter(f, k.frame);
        f.put8(A + act::FACING, k.facing);
        f.put8(A + act::CONTACTS, k.contacts);
        f.put8(A + act::ANIM_END, k.end);
        f.put16(A + act::SCALE_X, k.sx);
        f.put16(A + act::SCALE_Y, k.sy);
        f.put16(A + act::SCALE, 0x140);
        f.put32(A + act::VX, 0x30000);
        f.put32(A + act::VHEIGHT, 0x10000);
        f.fill(REQ, REQ + 56, 0xEE);
        f.c.r[4] = A;
        f.run(0x060A7D58u);
        EXPECT_EQ(f.get8(A + act::FRAME), k.frame_after);
        EXPECT_EQ((int16_t)f.get16(A + act::FRAME_TIMER), k.timer_after);
        const uint32_t x0 = 0x00640000, y0 = GROUND - 0x280000;
        if (!k.trail) {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(f.get32(A + act::X), x0);
        } else {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, k0::F_060082B4);
            EXPECT_EQ(f.calls[0].r[4], 54u);
            const seen &s = log[0];
            EXPECT_EQ(s.addr, 0x06079C74u);
            EXPECT_EQ(w32(s, 0), 0xEEEEEEEEu);
            EXPECT_EQ(w32(s, 4), k.facing ? x0 - 8u * k.sx * 0x100u : x0 + 8u * k.sx * 0x100u);
            EXPECT_EQ(w32(s, 8), y0 - 48u * k.sy * 0x100u);
            EXPECT_EQ(w32(s, 12), 0x00140000u);
            for (uint32_t o = 16; o <= 24; o += 4) EXPECT_EQ(w32(s, o), 0x10000u);
            EXPECT_EQ(w32(s, 28), 0xEEEEEEEEu);
            EXPECT_EQ(w16(s, 42), 0x280u);
            EXPECT_EQ(w16(s, 46), 6u);
            EXPECT_EQ(w16(s, 48), 0xEEEEu);
            EXPECT_EQ(w16(s, 50), 0x1840u);
            EXPECT_EQ(s.req[52], 66u);
            EXPECT_EQ(s.req[54], 0u);
            EXPECT_EQ(s.req[55], k.facing);
            EXPECT_EQ(f.get32(A + act::X), k.facing ? x0 - 0x30000 : x0 + 0x30000);
            EXPECT_EQ(f.get32(A + act::HEIGHT), y0 + 0x10000);
        }
        if (k.tail) {
            EXPECT_EQ(f.calls.back().addr, k.tail);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        } else {
            EXPECT_TRUE(f.calls.empty() || f.calls.back().addr == 0x06079C74u);
        }
    }
}

}  // namespace

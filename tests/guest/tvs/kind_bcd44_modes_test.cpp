// The fighter kind of 060BCD44 at TVS.BIN's addresses: motion mode 17 (the end, the bolts and the spark
// with their draws, the successor object), mode 26 (the fans of burst objects by frame), mode 27 (the
// move, its bursts, the landing), the burst spawner and the burst object's handler (its states, the
// pattern record, the freeze, the screen window).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

namespace {

// Drives the motion modes, the burst spawner and the burst handler one call at a time on a fighter
// at F and an object at O. The modes describe what they want in the shared request at REQ, or for
// a bolt in the record at LINE, and then call a routine that reads it. Since one call may refill
// these records several times, the stubs copy them at the moment of the call. The spawner and the
// handler are then tested on their own, from the request to the object's fields and from those to
// the drawing.
constexpr uint32_t F = GT_SCRATCH, O = GT_SCRATCH + 0x800, REQ = 0x060E2324, LINE = 0x060E235C;
constexpr uint32_t M17 = 0x060BCE1C, M26 = 0x060BD138, M27 = 0x060BD6C6, SPAWN = 0x060BE960,
                   BURST = 0x060BE780;
constexpr uint32_t EFFECT = 0x0607959A, JAGGED = 0x06070E92, STAND = 0x0606BED0, LAND = 0x0606C190,
                   ATTRS = 0x06070904, PLACE = 0x0606E78C, TIMER = 0x0606EB3E, DECODE = 0x0606EBAE;
// In the order in which they are called. The successor object gets all five, while the burst
// spawner stops after the fourth.
constexpr uint32_t CLEARS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
// With 16 fraction bits these are 16.0, 64.0 and 112.0.
constexpr uint32_t X = 0x00100000, Y = 0x00400000, Z = 0x00700000;

// The request as a callee found it.
struct request {
    // The letter gives the width, w for a word and b for a byte, and the number is the offset in
    // the request; v holds the six longs from +16.
    uint32_t x, y, z, v[6];
    uint32_t w42, w44, w46, w50, b52, b54, b55;
};
// Must run inside a stub to see one particular request, because the next one overwrites the same
// memory. The long at +0 is not included.
request read_request(const guest_fixture &f) {
    request q{f.get32(REQ + 4),  f.get32(REQ + 8),  f.get32(REQ + 12), {},
              f.get16(REQ + 42), f.get16(REQ + 44), f.get16(REQ + 46), f.get16(REQ + 50),
              f.get8(REQ + 52),  f.get8(REQ + 54),  f.get8(REQ + 55)};
    for (int i = 0; i < 6; ++i) q.v[i] = f.get32(REQ + 16 + 4 * i);
    return q;
}

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == a;
    return n;
}

// The words at +166 and +168 scale x and y offsets, with 0x100 as 1.0, so 0xA0 is 0.625 and 0x90
// is 0.5625. They differ so that a swapped axis shows. The words at +160 and +162 differ too: 0x41
// turns up in mode 27's requests as 0x1841 and 0x22 in mode 26's as 0x1822.
void fighter(guest_fixture &f, uint8_t frame, uint16_t timer, uint8_t facing = 1) {
    tvs_stub_arith(f);
    f.put32(F + 124, X);
    f.put32(F + 128, Y);
    f.put32(F + 132, Z);
    f.put16(F + 164, 0x180);
    f.put16(F + 166, 0xA0);
    f.put16(F + 168, 0x90);
    f.put16(F + 160, 0x0041);
    f.put16(F + 162, 0x0022);
    f.put16(F + 174, 40);
    f.put8(F + 187, facing);
    f.put8(F + 87, frame);
    f.put16(F + 84, timer);
    f.c.r[4] = F;
}

// Mode 17 at its end: only the task state 2, on frame 1's first tick too.
TEST(TvsKindBcd44Modes, ExitEnds) {
    guest_fixture f(&tvs_module);
    fighter(f, 1, 0);
    // Frame 1 with timer 0 would otherwise create the successor object, so the empty call list
    // shows that the end flag is tested first.
    f.put8(F + 88, 1);
    f.put16(F + 2, 1);
    f.run(M17);
    EXPECT_EQ(f.get16(F + 2), 2u);
    EXPECT_TRUE(f.calls.empty());
}

// Mode 17 on a tick of frame 0: two bolts at 1 in 16 on the vertical line through the fighter, a spark at
// 1 in 8 with sound 30. The spark's height draw goes through the absolute value, its offset draw not.
TEST(TvsKindBcd44Modes, ExitBoltsAndSpark) {
    // The draws are listed in the order they are taken. A bolt adds a colour draw after its hit,
    // and a spark adds three draws, so the list's length depends on what hits.
    struct row {
        const char *name;
        std::vector<uint32_t> randoms;
        std::vector<uint32_t> colours;
        bool spark;
        int32_t s;
        uint32_t v, b52;
    };
    // In "spark only", 3 and 5 miss the two bolts and 8 hits the spark, being a multiple of 8.
    // Then 0x3F gives the offset 63 - 32 = 31, 47 gives the height 47 mod 24 = 23, and the last
    // draw, 1, selects 9. In "everything", 0x40 keeps none of its low six bits, so the offset is
    // -32. The colour draws 1, 2 and 11 give 82, 83 and 86.
    const row rows[] = {
        {"nothing", {1, 0x21, 0x0F}, {}, false, 0, 0, 0},
        {"first bolt", {0x30, 11, 0x11, 7}, {86}, false, 0, 0, 0},
        {"spark only", {3, 5, 8, 0x3F, 24 + 23, 1}, {}, true, 31, 23, 9},
        {"everything", {0, 1, 0x10, 2, 0xF8, 0x40, 24, 2}, {82, 83}, true, -32, 0, 4},
    };
    for (uint8_t facing : {0, 1})
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(r.name) + " facing " + std::to_string(facing));
            guest_fixture f(&tvs_module);
            fighter(f, 0, 5, facing);
            std::vector<uint32_t> colours;
            f.stub(JAGGED, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], LINE);
                EXPECT_EQ(f.get32(LINE + 0), X);
                // Half the bolt's length is 0x90 << 13 = 0x120000, or 18.0, so it runs from 46.0
                // to 82.0 around the fighter's y of 64.0.
                EXPECT_EQ(f.get32(LINE + 4), Y - (0x90u << 13));
                EXPECT_EQ(f.get32(LINE + 8), Z);
                EXPECT_EQ(f.get32(LINE + 12), X);
                EXPECT_EQ(f.get32(LINE + 16), Y + (0x90u << 13));
                EXPECT_EQ(f.get32(LINE + 20), Z);
                EXPECT_EQ(f.get16(LINE + 26), 4u);
                // Kept at each call, since the second bolt reuses the same record.
                colours.push_back(f.get16(LINE + 24));
            });
            std::vector<request> seen;
            f.stub(EFFECT, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REQ);
                seen.push_back(read_request(f));
            });
            f.stub(k0::F_060082B4);
            // A draw beyond the list fails here instead of reading past its end; the count after
            // the run catches a draw too few.
            f.stub(k0::F_06012336, [&, k = size_t(0)](sh2_ctx &c) mutable {
                ASSERT_LT(k, r.randoms.size());
                c.r[0] = r.randoms[k++];
            });
            f.run(M17);
            EXPECT_EQ(count(f, k0::F_06012336), (int)r.randoms.size());
            EXPECT_EQ(colours, r.colours);
            ASSERT_EQ(seen.size(), r.spark ? 1u : 0u);
            // Frame 0 must not create the successor object.
            EXPECT_EQ(count(f, k0::F_06009478), 0);
            if (!r.spark) continue;
            // After the sound: offset draw, height draw, its remainder and absolute value, the kind draw.
            std::vector<uint32_t> after;
            // Recording starts at the sound and leaves out the effect call, so the list holds just
            // the steps that work out the spark's request.
            bool on = false;
            for (const call_rec &c : f.calls) {
                if (c.addr == k0::F_060082B4) {
                    EXPECT_EQ(c.r[4], 30u);
                    on = true;
                } else if (on && c.addr != EFFECT) {
                    after.push_back(c.addr);
                }
            }
            EXPECT_EQ(after, (std::vector<uint32_t>{k0::F_06012336, k0::F_06012336, k0::F_0601B86C,
                                                    k0::F_0601BBBC, k0::F_06012336}));
            const request &p = seen[0];
            // For facing 0 this is -1 as an unsigned number; the products below wrap and still
            // give the right 32-bit position.
            const uint32_t d = 2u * facing - 1u;
            // For offset 31 and facing 1: 0xA0 * 31 = 0x1360, shifted to 0x136000, or 19.375,
            // which puts x at 16.0 - 19.375 = -3.375.
            EXPECT_EQ(gt_hex(p.x), gt_hex(X - ((0xA0u * ((uint32_t)r.s * d)) << 8)));
            // A height of 23 gives 0x90 * 23 = 0xCF0, shifted to 0xCF000, or 12.9375 above the
            // fighter's y.
            EXPECT_EQ(gt_hex(p.y), gt_hex(Y - ((0x90u * r.v) << 8)));
            EXPECT_EQ(p.z, Z);
            EXPECT_EQ(p.w42, 0x180u);
            EXPECT_EQ(p.b52, r.b52);
            EXPECT_EQ(p.b54, 0u);
            EXPECT_EQ(p.w50, 0x1850u);
            EXPECT_EQ(p.b55, facing);
            // One more than the fighter's own 40 at +174.
            EXPECT_EQ(p.w46, 41u);
        }
}

// Mode 17 on frame 1's first tick: the successor object at the fighter (320 bytes under 0607CABA), then
// sound 24 by a jump; no room: nothing more.
TEST(TvsKindBcd44Modes, ExitSuccessor) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room);
        guest_fixture f(&tvs_module);
        fighter(f, 1, 0);
        f.put8(F + 259, 5);
        // The filler makes the zeros expected below count as real writes.
        f.fill(O, O + 0x140, 0xEE);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, room ? O : 0);
        for (uint32_t a : CLEARS) f.stub(a);
        f.stub(ATTRS);
        f.stub(k0::F_060082B4);
        f.run(M17);
        EXPECT_EQ(f.calls[0].addr, k0::F_060094F4);
        EXPECT_EQ(f.calls[0].r[4], 320u);
        EXPECT_EQ(f.calls[1].addr, k0::F_06009478);
        EXPECT_EQ(f.calls[1].r[4], 176u);
        EXPECT_EQ(f.calls[1].r[5], 528u);
        EXPECT_EQ(f.calls[1].r[7], 0x0607CABAu);
        // Without room the call stops after the failed request, so neither the setup nor the sound
        // may appear.
        if (!room) {
            EXPECT_EQ(f.calls.size(), 2u);
            continue;
        }
        // The offsets of the object's parts, one for each clear routine in turn.
        const uint32_t at[5] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(f.calls[2 + i].addr, CLEARS[i]);
            EXPECT_EQ(f.calls[2 + i].r[4], O + at[i]);
        }
        EXPECT_EQ(f.get8(O + 186), 1u);
        EXPECT_EQ(f.get8(O + 86), 12u);
        EXPECT_EQ(f.get8(O + 263), 44u);
        EXPECT_EQ(f.get16(O + 160), 0x1840u);
        EXPECT_EQ(f.get32(O + 124), X);
        EXPECT_EQ(f.get32(O + 128), Y);
        EXPECT_EQ(f.get32(O + 132), Z);
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(f.get32(O + off), 0u);
        EXPECT_EQ(f.get32(O + 156), 24u);
        EXPECT_EQ(f.get16(O + 182), 64u);
        // The fighter's 40 plus one, while +164 and +259 are copied unchanged and +8 links back to
        // the fighter.
        EXPECT_EQ(f.get16(O + 174), 41u);
        EXPECT_EQ(f.get16(O + 164), 0x180u);
        EXPECT_EQ(f.get8(O + 259), 5u);
        EXPECT_EQ(f.get8(O + 261), 254u);
        EXPECT_EQ(f.get32(O + 8), F);
        EXPECT_EQ(f.calls[7].addr, ATTRS);
        EXPECT_EQ(f.calls[7].r[5], O);
        EXPECT_EQ(f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(f.calls.back().r[4], 24u);
    }
}

// Mode 26: the burst objects by frame on the first tick (frames 5 and 6 each place their pair, 7 and 8
// too); the shared part of the request on every tick; standing at the end.
TEST(TvsKindBcd44Modes, FansOfBursts) {
    // The k values are multipliers for the fighter's scale words. In frame 5 the x offset is 0xA0
    // * 5120 = 0xC8000, or 12.5, and the y offset 0x90 * 11264 = 0x18C000, or 24.75. Only the
    // first and the last object of a fan are compared; for those between, the count alone is
    // checked.
    struct row {
        uint8_t frame;
        uint16_t timer;
        int n;
        uint32_t kx0, ky0, angle0;  // the first object
        uint32_t kxl, kyl, anglel;  // the last one
    } rows[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 4, 0, 5120, 384, 16384, 0, 0},
        {3, 0, 4, 4096, 6144, 320, 28672, 0, 0},
        {4, 0, 4, 4096, 6144, 320, 36864, 0, 0},
        {5, 0, 2, 5120, 11264, 256, 15360, 11264, 256},
        {6, 0, 2, 5120, 11264, 256, 15360, 11264, 256},
        {7, 0, 2, 5120, 15360, 192, 15360, 15360, 192},
        {8, 0, 2, 5120, 15360, 192, 15360, 15360, 192},
        {9, 0, 0, 0, 0, 0, 0, 0, 0},
        {5, 1, 0, 0, 0, 0, 0, 0, 0},
    };
    for (uint8_t facing : {0, 1})
        for (const auto &r : rows) {
            SCOPED_TRACE("frame " + std::to_string(r.frame) + " timer " + std::to_string(r.timer) +
                         " facing " + std::to_string(facing));
            guest_fixture f(&tvs_module);
            fighter(f, r.frame, r.timer, facing);
            // Shows which parts of the request the mode leaves alone: the filler must survive at
            // +0 and +54.
            f.fill(REQ, REQ + 56, 0xEE);
            std::vector<request> seen;
            f.stub(SPAWN, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REQ);
                seen.push_back(read_request(f));
            });
            f.run(M26);
            ASSERT_EQ((int)seen.size(), r.n);
            // Read after the run and checked even when nothing was spawned, because the shared
            // fields are filled in on every tick.
            const request q = read_request(f);
            EXPECT_EQ(q.z, Z);
            for (uint32_t v : q.v) EXPECT_EQ(v, 0u);
            EXPECT_EQ(q.w42, 0x180u);
            EXPECT_EQ(q.b52, 255u);
            EXPECT_EQ(q.w50, 0x1822u);
            EXPECT_EQ(q.b55, facing);
            EXPECT_EQ(q.w46, 40u);
            EXPECT_EQ(f.get8(REQ + 54), 0xEEu);
            EXPECT_EQ(f.get32(REQ + 0), 0xEEEEEEEEu);
            if (!r.n) continue;
            const uint32_t p = (2u * facing - 1u) * 0xA0u;
            EXPECT_EQ(gt_hex(seen[0].x), gt_hex(X - p * r.kx0));
            EXPECT_EQ(gt_hex(seen[0].y), gt_hex(Y - 0x90u * r.ky0));
            EXPECT_EQ(seen[0].w44, r.angle0);
            EXPECT_EQ(gt_hex(seen.back().x), gt_hex(X - p * r.kxl));
            EXPECT_EQ(gt_hex(seen.back().y), gt_hex(Y - 0x90u * r.kyl));
            EXPECT_EQ(seen.back().w44, r.anglel);
        }
    // The same frame and tick would spawn four bursts, so a lone call to the standing routine
    // shows that the end flag takes precedence.
    guest_fixture f(&tvs_module);
    fighter(f, 1, 0);
    f.put8(F + 88, 1);
    f.stub(STAND);
    f.run(M26);
    EXPECT_EQ(called(f), std::vector<uint32_t>{STAND});
}

// Mode 27: the fighter moves (x against the facing's sign, then the fall), one burst 32.0 ahead and up on
// the first tick of frames 1 to 4, and lands when y reaches the ground, in the middle of those frames too.
TEST(TvsKindBcd44Modes, AirborneAttack) {
    // A ground of 0x7FFFFFFF is the largest signed value and out of reach. The frame 4 row sets
    // the ground to exactly the y after the move, so equality already counts as landing, and the
    // burst of that tick is still made.
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        uint32_t ground;
        bool burst, lands;
    } rows[] = {
        {"frame 1, in the air", 1, 1, 0, 0x7FFFFFFF, true, false},
        {"frame 4 reaching the ground", 4, 0, 0, Y + 0x30000 + 0x8000, true, true},
        {"frame 5", 5, 1, 0, 0x7FFFFFFF, false, false},
        {"frame 2, tick 1, below the ground", 2, 1, 1, 0, false, true},
        {"frame 0", 0, 0, 0, 0x7FFFFFFF, false, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        fighter(f, r.frame, r.timer, r.facing);
        f.put32(F + 136, 0x20000);
        f.put32(F + 140, 0x30000);
        f.put32(F + 152, 0x8000);
        f.put32(F + 120, r.ground);
        std::vector<request> seen;
        f.stub(SPAWN, [&](sh2_ctx &) { seen.push_back(read_request(f)); });
        f.stub(LAND);
        f.run(M27);
        // The fall speed grows before it is applied: 0x30000 + 0x8000 = 0x38000, so y goes from
        // 64.0 to 67.5 in this tick, not to 67.0. The x speed of 2.0 gives 14.0 for facing 1 and
        // 18.0 for facing 0.
        const uint32_t x = r.facing ? X - 0x20000 : X + 0x20000, y = Y + 0x38000;
        EXPECT_EQ(f.get32(F + 124), x);
        EXPECT_EQ(f.get32(F + 140), 0x38000u);
        EXPECT_EQ(f.get32(F + 128), y);
        EXPECT_EQ(f.get32(F + 132), Z);
        ASSERT_EQ(seen.size(), r.burst ? 1u : 0u);
        if (r.burst) {
            const uint32_t d = 2u * r.facing - 1u;
            // The burst is placed from the position after the move. For facing 1 that is 14.0 -
            // 20.0 = -6.0 in x and 67.5 - 18.0 = 49.5 in y, 32.0 scaled by 0.625 and 0.5625.
            EXPECT_EQ(gt_hex(seen[0].x), gt_hex(x - ((d * 0xA0u) << 13)));
            EXPECT_EQ(gt_hex(seen[0].y), gt_hex(y - (0x90u << 13)));
            EXPECT_EQ(seen[0].w44, 320u);
            EXPECT_EQ(seen[0].w50, 0x1841u);
            EXPECT_EQ(seen[0].b52, 255u);
        }
        EXPECT_EQ(count(f, LAND), r.lands ? 1 : 0);
    }
}

// The spawner: a 212-byte run under the handler 060BE780, the four clears (no state-block clear) and the
// request's fields; no room gives R0 = 0.
TEST(TvsKindBcd44Modes, BurstSpawner) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room);
        guest_fixture f(&tvs_module);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, room ? O : 0);
        for (uint32_t a : CLEARS) f.stub(a);
        f.fill(O, O + 212, 0xEE);
        // Each byte has its own value, from 0x10 to 0x47, so a field copied from a wrong offset
        // cannot pass.
        for (uint32_t i = 0; i < 56; ++i) f.put8(REQ + i, 0x10 + i);
        f.c.r[4] = REQ;
        f.run(SPAWN);
        EXPECT_EQ(f.calls[0].r[4], 212u);
        EXPECT_EQ(f.calls[1].r[7], BURST);
        if (!room) {
            // The caller learns of the failure from R0, and no clear may run on a missing object.
            EXPECT_EQ(f.c.r[0], 0u);
            EXPECT_EQ(f.calls.size(), 2u);
            continue;
        }
        EXPECT_EQ(f.c.r[0], O);
        EXPECT_EQ(called(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, CLEARS[0], CLEARS[1],
                                                    CLEARS[2], CLEARS[3]}));
        // The request's fields are not in the object's order: the word at +50 goes to +160, the
        // three position longs to +124 and the six longs after them to +136.
        EXPECT_EQ(f.get16(O + 160), f.get16(REQ + 50));
        for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(f.get32(O + 124 + 4 * i), f.get32(REQ + 4 + 4 * i));
        for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(f.get32(O + 136 + 4 * i), f.get32(REQ + 16 + 4 * i));
        EXPECT_EQ(f.get16(O + 164), f.get16(REQ + 42));
        EXPECT_EQ(f.get8(O + 86), f.get8(REQ + 52));
        EXPECT_EQ(f.get8(O + 196), f.get8(REQ + 54));
        EXPECT_EQ(f.get8(O + 187), f.get8(REQ + 55));
        EXPECT_EQ(f.get16(O + 176), f.get16(REQ + 44));
        EXPECT_EQ(f.get16(O + 174), f.get16(REQ + 46));
        EXPECT_EQ(f.get32(O + 8), f.get32(REQ + 0));
    }
}

// The burst object: state 0 waits while the freeze byte is set; otherwise it takes the pattern record's
// three longs and runs state 1 in the same call, drawn when it lies in the window.
TEST(TvsKindBcd44Modes, BurstStart) {
    for (uint8_t frozen : {1, 0}) {
        SCOPED_TRACE(frozen);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        f.put8(0x0601DD6D, frozen);
        f.put32(0x060E00C8, 0x11111111);
        f.put32(0x060E00CC, 0x22222222);
        f.put32(0x060E00D0, 0x33333333);
        f.fill(O, O + 212, 0xEE);
        f.put16(O + 2, 0);
        f.put16(O + 164, 0x0200);
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, TIMER, DECODE}) f.stub(a);
        // Puts the screen position at (100, 100), inside the window, so the object is drawn in
        // this same call.
        f.stub(PLACE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], O + 16);
            EXPECT_EQ(c.r[5], O + 120);
            EXPECT_EQ(c.r[6], O + 76);
            f.put16(O + 28, 100);
            f.put16(O + 30, 100);
        });
        f.c.r[4] = O;
        f.run(BURST);
        // The freeze test comes before any setup, so the object keeps state 0 and can start on a
        // later call.
        if (frozen) {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.get16(O + 2), 0u);
            continue;
        }
        EXPECT_EQ(f.get16(O + 2), 1u);
        EXPECT_EQ(f.get32(O + 56), 0x11111111u);
        EXPECT_EQ(f.get32(O + 76), 0x22222222u);
        EXPECT_EQ(f.get32(O + 100), 0x33333333u);
        for (uint32_t b : {87u, 88u, 89u, 188u, 189u}) EXPECT_EQ(f.get8(O + b), 0u) << "+" << b;
        EXPECT_EQ(f.get8(O + 92), 8u);
        // The timer routine is a stub here, so this is the start value as state 0 leaves it.
        EXPECT_EQ(f.get16(O + 84), 0xFFFFu);
        EXPECT_EQ(f.get32(O + 120), 0u);
        EXPECT_EQ(f.get16(O + 166), 0x0200u);
        EXPECT_EQ(f.get16(O + 168), 0x0200u);
        // The calls from the timer on belong to state 1, which shows that starting does not cost a
        // tick. The position must be worked out before the draw, since the window test depends on
        // it.
        EXPECT_EQ(called(f), (std::vector<uint32_t>{k0::F_06005C04, k0::F_0601B6A0, k0::F_0601B6A0, TIMER,
                                                    DECODE, PLACE, k0::F_0600F0A8}));
        EXPECT_EQ(f.calls.back().r[4], O + 16);
    }
}

// The running burst object's screen window (x inside -64 - w .. 384 + w, y inside -64 - w .. 480), the
// mirror for facing 1, the end of its animation (state 3, not drawn), states 2 and 3.
TEST(TvsKindBcd44Modes, BurstRunning) {
    // The extra screen width is read at run time, so the limits below move with it instead of
    // assuming one display width.
    const int32_t w = sh2_wide_x;
    // The window's limits are exclusive: y = 479 is drawn and 480 is not, -63 - w is drawn and -64
    // - w is not, and x = 384 + w is already outside.
    struct row {
        const char *name;
        uint16_t state;
        int32_t x, y;
        bool ends, drawn, freed;
    } rows[] = {
        {"inside", 1, 100, 479, false, true, false},
        {"below", 1, 100, 480, false, false, false},
        {"top edge", 1, 100, -64 - w, false, false, false},
        {"just inside the top", 1, 100, -63 - w, false, true, false},
        {"right edge", 1, 384 + w, 100, false, false, false},
        {"animation ends", 1, 100, 100, true, false, false},
        {"state 2", 2, 100, 100, false, false, false},
        {"state 3", 3, 100, 100, false, true, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        f.put16(O + 2, r.state);
        f.put8(O + 187, 1);
        // Facing 1 together with these values exercises the mirroring checked at the end; the 9 at
        // +24 is there for state 3 to clear.
        f.put16(O + 176, 0x100);
        f.put16(O + 160, 0x1822);
        f.put16(O + 80, 5);
        f.put16(O + 24, 9);
        for (uint32_t a : {k0::F_0600F0A8, k0::F_060093FA, DECODE}) f.stub(a);
        // The end flag is raised during the call, so the handler must look at it after the timer
        // has run.
        f.stub(TIMER, [&](sh2_ctx &) { f.put8(O + 88, r.ends); });
        f.stub(PLACE, [&](sh2_ctx &) {
            f.put16(O + 28, (uint32_t)r.x);
            f.put16(O + 30, (uint32_t)r.y);
        });
        f.c.r[4] = O;
        f.run(BURST);
        EXPECT_EQ(count(f, k0::F_0600F0A8), r.drawn ? 1 : 0);
        EXPECT_EQ(count(f, k0::F_060093FA), r.freed ? 1 : 0);
        // An ended object is not drawn in this call but moves to state 3, whose row shows one draw
        // and then the release.
        if (r.state == 2 || r.ends) {
            EXPECT_EQ(f.get16(O + 2), 3u);
        }
        if (r.state == 3) {
            EXPECT_EQ(f.get16(O + 24), 0u);
        }
        // These fields are set for objects outside the window too, so they are worked out whether
        // or not the object is drawn. For facing 1 the 5 at +80 becomes -5 (0xFFFB), and the angle
        // 0x100 at +176 arrives as 0x300 at +38.
        if (r.state == 1 && !r.ends) {
            EXPECT_EQ(f.get16(O + 80), 0xFFFBu);
            EXPECT_EQ(f.get16(O + 38), 0x300u);
            EXPECT_EQ(f.get16(O + 50), 0x1822u);
        }
    }
}

}  // namespace

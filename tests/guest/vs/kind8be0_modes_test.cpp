// VS.BIN's fighter type 8BE0: its own motion modes: the moves of modes 26 and 27, the shake of mode 28,
// the debris of mode 29 (every second call within frames 0 to 15, its draws and fields), the dive of
// mode 30 (frame 1 or a waiting frame: the hop back off a contact, the fall and the landing) and the
// launches of mode 34, with the ends by the animation and the gauge.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the motion-mode routines of a fighter one tick at a time and checks the record, the spawned
// object and the outgoing calls. Each case builds a new guest_fixture, stubs the routines that are
// called, and lets put_fighter lay out the record at A and load r4; the case's own fields are then
// written over it before the run. Modes that spawn also need stub_alloc, which prepares the run at
// O with a fill pattern, and expect_alloc afterwards checks the allocation and the setup calls
// that follow it.
constexpr uint32_t A = GT_SCRATCH, O = GT_SCRATCH + 0x400;
// Positions in 16.16 fixed point: 100.0, 160.0 and 20.0. They differ from each other, so a swapped
// coordinate is noticed.
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000;
const uint32_t REQ = vs::SPAWN_REQUEST, STAND = vs::F_0606BAF8, EXHAUST = vs::F_0606D5E4;
// The order is significant: expect_alloc pairs entry k with offset k in its own table and expects
// the calls in this sequence.
const uint32_t SETUP[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0};

// Sets r4 as well, so a test only has to adjust fields and run its entry. Fields that differ per
// case must be written after this call.
void put_fighter(guest_fixture &f, uint8_t facing) {
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, Y0);
    f.put32(A + act::DEPTH, Z0);
    f.put8(A + act::FACING, facing);
    f.put16(A + act::SCALE, 0x100);
    // An x scale of 64 is a quarter of the 0x100 used for y, so a mode that took the wrong one
    // would place its object wrongly.
    f.put16(A + act::SCALE_X, 64);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.put8(A + act::BIT, 5);
    f.put8(A + act::SAVED_SIDE, 2);
    f.c.r[4] = A;
}
void stub_alloc(guest_fixture &f, bool none) {
    // Answers 3 only for a size of 0x140 and 99 for anything else. The 3 is expected in the
    // allocator's r6, which proves both that the right size was asked for and that the answer was
    // passed on.
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x140 ? 3 : 99; });
    // `none` is captured by value because the stub runs after this function has returned.
    f.stub(k0::F_06009478, [none](sh2_ctx &c) { c.r[0] = none ? 0 : O; });
    for (uint32_t a : SETUP) f.stub(a);
    // Covers the 320 bytes of the run, the same 0x140. A field that still reads 0x77 was not
    // written.
    f.fill(O, O + 320, 0x77);
}
// Finds the allocator call, then requires the five setup calls directly after it, each with its
// own offset into the run.
void expect_alloc(const guest_fixture &f, uint32_t handler) {
    size_t i = 0;
    while (i < f.calls.size() && f.calls[i].addr != k0::F_06009478) ++i;
    // Fails when there was no allocation or when fewer than five calls follow it, which keeps the
    // indexing below within the list. An ASSERT here leaves only this helper; the calling test
    // continues.
    ASSERT_LT(i + 5, f.calls.size());
    EXPECT_EQ(f.calls[i].r[4], 176u);
    EXPECT_EQ(f.calls[i].r[5], 528u);
    EXPECT_EQ(f.calls[i].r[6], 3u);
    EXPECT_EQ(gt_hex(f.calls[i].r[7]), gt_hex(handler));
    const uint32_t off[] = {0, 76, 100, 120, 196};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(f.calls[i + 1 + k].addr, SETUP[k]);
        EXPECT_EQ(gt_hex(f.calls[i + 1 + k].r[4]), gt_hex(O + off[k]));
    }
}

// Modes 26 to 28: the step by frame, the speed by frame, the shake, and the end (standing).
TEST(VsKind8BE0Modes, SimpleModes) {
    // The end flag is tested before anything else: in the ended rows neither x nor the speed
    // changes, and standing is the only call. Facing 1 subtracts the speed instead of adding it.
    struct simple {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, end;
        uint16_t timer;
        uint32_t vx_after;
        int32_t moved;  // x after - X0
        uint32_t tail;  // 0: none
    };
    const uint32_t M26 = vs::F_060C3120, M27 = vs::F_060C3156, M28 = vs::F_060C31BC, SHAKE = vs::F_06070164;
    // A starting speed of 1.5, different from the 4.0, 2.0 and 0 that mode 27 sets by frame. Frame
    // 4 sets none, so the fighter goes on with this value.
    const uint32_t V = 0x18000;
    const simple rows[] = {
        {"26 frame 2 moves", M26, 2, 0, 0, 3, V, (int32_t)V, 0},
        {"26 frame 2 facing 1", M26, 2, 1, 0, 3, V, -(int32_t)V, 0},
        {"26 frame 1 still", M26, 1, 0, 0, 0, V, 0, 0},
        {"26 frame 3 still", M26, 3, 0, 0, 0, V, 0, 0},
        {"26 ended", M26, 2, 0, 1, 0, V, 0, STAND},
        {"27 frame 0: 4.0", M27, 0, 0, 0, 0, 0x40000, 0x40000, 0},
        {"27 frame 1: 4.0", M27, 1, 1, 0, 0, 0x40000, -0x40000, 0},
        {"27 frame 2: 2.0", M27, 2, 0, 0, 0, 0x20000, 0x20000, 0},
        {"27 frame 3: 0", M27, 3, 0, 0, 0, 0, 0, 0},
        {"27 frame 4: kept", M27, 4, 0, 0, 0, V, (int32_t)V, 0},
        {"27 ended", M27, 1, 0, 1, 0, V, 0, STAND},
        {"28 frame 2 first tick: the shake", M28, 2, 0, 0, 0, V, 0, SHAKE},
        {"28 frame 2 later tick", M28, 2, 0, 0, 1, V, 0, 0},
        {"28 frame 1 first tick", M28, 1, 0, 0, 0, V, 0, 0},
        {"28 ended on frame 2's first tick: standing only", M28, 2, 0, 1, 0, V, 0, STAND},
    };
    for (const simple &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(STAND);
        f.stub(SHAKE);
        put_fighter(f, k.facing);
        f.put8(A + act::FRAME, k.frame);
        f.put8(A + act::ANIM_END, k.end);
        f.put16(A + act::FRAME_TIMER, k.timer);
        f.put32(A + act::VX, V);
        f.run(k.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(k.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(X0 + (uint32_t)k.moved));
        // The exact size also rules out extra calls, and as an ASSERT it protects the access to
        // calls[0] below.
        ASSERT_EQ(f.calls.size(), k.tail ? 1u : 0u);
        if (k.tail) {
            EXPECT_EQ(f.calls[0].addr, k.tail);
            // PR still holds the caller's return address, so the mode reached the routine by a
            // jump and not by a nested call; the routine then returns straight to the mode's
            // caller.
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            if (k.tail == SHAKE) {
                EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(vs::SHAKE));
                EXPECT_EQ(f.calls[0].r[5], 8u);
                EXPECT_EQ(f.calls[0].r[6], 64u);
            } else {
                EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            }
        }
    }
}

// The ends of modes 29 and 34 by the gauge.
TEST(VsKind8BE0Modes, GaugeEnds) {
    // Only a gauge below zero leads to the exhausted routine; a gauge of exactly 0 still leads to
    // standing.
    for (uint32_t entry : {vs::F_060C31EA, vs::F_060C34E4})
        for (int16_t gauge : {0, -1, 5}) {
            SCOPED_TRACE(gt_hex(entry) + " gauge " + std::to_string(gauge));
            guest_fixture f(&vs_module);
            f.stub(STAND);
            f.stub(EXHAUST);
            put_fighter(f, 0);
            f.put8(A + act::ANIM_END, 1);
            f.put16(A + act::GAUGE, (uint16_t)gauge);
            // An even count on frame 0 would spawn debris in mode 29. That it stays 4 shows that
            // the end is handled before the counting.
            f.put16(A + act::MODE_TIMER, 4);
            f.run(entry);
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, gauge < 0 ? EXHAUST : STAND);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.get16(A + act::MODE_TIMER), 4u);
        }
}

// Four masked draws place the debris. The first gives (R & 0x1F) - 16, scaled by x scale / 256:
// 0x1F gives 15, then 3.75 or 0x3C000, subtracted for facing 1. The second lifts it by 16 plus R &
// 0x3F: 63 gives 79.0 or 0x4F0000. The third gives the x speed as (R & 0x7FFFF) - 0x40000, and the
// fourth, R & 0x3FFFF, is negated for the vertical speed.
TEST(VsKind8BE0Modes, Mode29) {
    struct m29 {
        const char *name;
        int16_t n;
        uint8_t frame, facing;
        bool none;
        std::vector<uint32_t> draws;  // R0 of the four draws
        bool spawn;
        uint32_t x, y;  // the debris position
        uint32_t vx, vy;
    };
    // The absolute value keeps the masked draws as they are (all positive).
    const m29 rows[] = {
        {"odd n: nothing, counted", 3, 0, 0, false, {}, false, 0, 0, 0, 0},
        {"frame 16: nothing, counted", 4, 16, 0, false, {}, false, 0, 0, 0, 0},
        {"no free records: counted", 4, 0, 0, true, {}, false, 0, 0, 0, 0},
        {"r1 = -16 at x scale 64, facing 0: 4.0 toward smaller x",
         0,
         15,
         0,
         false,
         {0x20, 0x40, 0, 0},
         true,
         X0 - 0x40000,
         Y0 - 0x100000,
         0xFFFC0000,
         0},
        {"r1 = 15, facing 1",
         2,
         0,
         1,
         false,
         {0x1F, 0x3F, 0x7FFFF, 0x3FFFF},
         true,
         X0 - 0x3C000,
         Y0 - 0x4F0000,
         0x3FFFF,
         0xFFFC0001},
        {"r1 = 0: at the fighter's x",
         -2,
         5,
         1,
         false,
         {0x10, 0x10, 0x40000, 0x12345},
         true,
         X0,
         Y0 - 0x200000,
         0,
         0u - 0x12345u},
    };
    for (const m29 &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_alloc(f, k.none);
        f.stub(vs::F_0607052C);
        // With a signed remainder the count -2 leaves 0 and counts as even, so that row spawns as
        // well.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        size_t next = 0;
        std::vector<uint32_t> draws = k.draws;
        // Sets the top four bits of each scripted draw, making it negative. The results match only
        // if the mask is applied before the absolute value; the other way round would change the
        // low bits. Draws beyond the script return 0 but are still counted.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            c.r[0] = next < draws.size() ? draws[next] | 0xF0000000u : 0;
            ++next;
        });
        put_fighter(f, k.facing);
        f.put8(A + act::FRAME, k.frame);
        f.put16(A + act::MODE_TIMER, (uint16_t)k.n);
        f.run(vs::F_060C31EA);
        // The count goes up on every row, including those on frame 16 and those without a free
        // run.
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), (uint16_t)(k.n + 1));
        // Catches both too few and too many draws; a row that spawns nothing must not draw at all.
        EXPECT_EQ(next, k.draws.size());
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls[0].addr, k0::F_0601B7A4);
        // The count arrives sign-extended. This remainder is the first call on every row, frame 16
        // included, so the odd or even test is made ahead of the frame test.
        EXPECT_EQ(f.calls[0].r[1], (uint32_t)(int32_t)k.n);
        EXPECT_EQ(f.calls[0].r[0], 2u);
        if (!k.spawn) {
            // The fill is still there, so nothing was written to the run.
            EXPECT_EQ(f.get8(O + obj::KIND), 0x77u);
            continue;
        }
        expect_alloc(f, vs::F_0607C6E2);
        EXPECT_EQ(f.get8(O + obj::KIND), 0u);
        EXPECT_EQ(f.get8(O + obj::ANIMATION), 75u);
        EXPECT_EQ(f.get8(O + obj::STEP), 51u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1850u);
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), gt_hex(k.x));
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), gt_hex(k.y));
        EXPECT_EQ(f.get32(O + obj::DEPTH), Z0);
        EXPECT_EQ(gt_hex(f.get32(O + obj::VX)), gt_hex(k.vx));
        EXPECT_EQ(gt_hex(f.get32(O + obj::VHEIGHT)), gt_hex(k.vy));
        EXPECT_EQ(f.get32(O + obj::VDEPTH), 0u);
        EXPECT_EQ(f.get32(O + obj::AX), 0u);
        EXPECT_EQ(f.get32(O + obj::AHEIGHT), 0x4000u);
        EXPECT_EQ(f.get32(O + obj::ADEPTH), 0u);
        EXPECT_EQ(f.get8(O + obj::FACING), k.facing);
        // One more than the fighter's 40.
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 41u);
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x200u);
        EXPECT_EQ(f.get16(O + obj::LIFE), 64u);
        EXPECT_EQ(f.get8(O + obj::BIT), 5u);
        EXPECT_EQ(f.get8(O + obj::SAVED_SIDE), 2u);
        EXPECT_EQ(gt_hex(f.get32(O + obj::PARENT)), gt_hex(A));
        // The draws' masks, through the absolute value, in order.
        std::vector<uint32_t> masked;
        // Collects what went into the absolute value, in call order, to check each draw's mask by
        // itself.
        for (const call_rec &r : f.calls)
            if (r.addr == k0::F_0601BBBC) masked.push_back(r.r[4]);
        const uint32_t masks[] = {0x1F, 0x3F, 0x7FFFF, 0x3FFFF};
        ASSERT_EQ(masked.size(), 4u);
        // Repeats the stub's forced top bits and then masks them away, so the expected value is
        // the scripted draw cut to its own width.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(masked[i], (k.draws[i] | 0xF0000000u) & masks[i]);
        EXPECT_EQ(f.calls.back().addr, vs::F_0607052C);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(O));
    }
}

// The tick moves on frame 1 or on a waiting frame, length 255, and a contact is looked at only
// then: frame 0 ignores contact value 7. Values 1 and 4 cause the hop, 8 does not. Landing
// includes equality: 0x00AC0000 + 0x40000 is exactly the floor. A fall from 0x00AF0000 would reach
// 0x00B30000 and is set back to 0x00B00000. Either way the frame goes up by one.
TEST(VsKind8BE0Modes, Mode30) {
    struct m30 {
        const char *name;
        uint8_t frame, len, contacts, end;
        uint32_t y, vy;
        bool hop, lands;
        uint32_t x_after, y_after;
        uint8_t frame_after;
    };
    const uint32_t FL = 0x00B00000, VX = 0x30000;
    const m30 rows[] = {
        {"frame 0: still, contact ignored", 0, 8, 7, 0, Y0, 0x40000, false, false, X0, Y0, 0},
        {"frame 1 in the air: falls without gravity", 1, 8, 0, 0, Y0, 0x40000, false, false, X0 + VX,
         Y0 + 0x40000, 1},
        {"waiting frame 0: falls", 0, 255, 0, 0, Y0, 0x40000, false, false, X0 + VX, Y0 + 0x40000, 0},
        {"frame 1 to exactly the floor: lands", 1, 8, 0, 0, FL - 0x40000, 0x40000, false, true, X0 + VX, FL,
         2},
        {"waiting frame past the floor: snapped", 3, 255, 0, 0, FL - 0x10000, 0x40000, false, true, X0 + VX,
         FL, 4},
        {"contact bit 2 on frame 1: the hop back", 1, 8, 4, 0, Y0, 0x40000, true, false, X0, Y0, 1},
        {"contact bit 3 only: no hop", 1, 8, 8, 0, Y0, 0x40000, false, false, X0 + VX, Y0 + 0x40000, 1},
        {"contact and ended: the hop, no end", 1, 8, 1, 1, Y0, 0x40000, true, false, X0, Y0, 1},
        {"ended on another frame: standing", 2, 8, 0, 1, Y0, 0x40000, false, false, X0, Y0, 2},
    };
    for (const m30 &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(STAND);
        f.stub(vs::F_0606D6E8);
        f.stub(vs::F_06079724);
        // Marks the request block, so the checks can tell a byte written as 0 from one that was
        // not touched.
        f.fill(REQ, REQ + 56, 0x5A);
        put_fighter(f, 0);
        f.put8(A + act::FRAME, k.frame);
        f.put8(A + act::FRAME_LEN, k.len);
        f.put8(A + act::CONTACTS, k.contacts);
        f.put8(A + act::ANIM_END, k.end);
        // Nonzero starting values, so that the hop's clearing of both fields can be seen.
        f.put8(A + act::CROUCH, 9);
        f.put8(A + act::AIR_JUMPS, 9);
        f.put16(A + act::FRAME_TIMER, 5);
        f.put32(A + act::FLOOR, FL);
        f.put32(A + act::HEIGHT, k.y);
        f.put32(A + act::VX, VX);
        f.put32(A + act::VHEIGHT, k.vy);
        // An odd value that the fall must neither add to the speed nor replace; only the hop
        // overwrites it, with 0x4000.
        f.put32(A + act::AHEIGHT, 0x1234);
        f.run(vs::F_060C33FC);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        if (k.hop) {
            // The hop is the only call, even in the row where the end flag is set too, so it takes
            // the place of the end test for that tick.
            EXPECT_EQ(calls, std::vector<uint32_t>{vs::F_0606D6E8});
            EXPECT_EQ(f.get8(A + act::ACTION), 221u);
            EXPECT_EQ(f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(f.get8(A + act::AIR_JUMPS), 0u);
            // The hop goes backward at 2.0 and up at 4.0, with 0.25 per tick pulling down again.
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(0xFFFE0000u));
            EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(0xFFFC0000u));
            EXPECT_EQ(f.get32(A + act::AHEIGHT), 0x4000u);
            // The remaining checks describe the fall and the landing, which a hop tick does not
            // reach.
            continue;
        }
        EXPECT_EQ(f.get8(A + act::AIR_JUMPS), 9u);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), 0x1234u);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(k.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(k.y_after));
        EXPECT_EQ(f.get8(A + act::FRAME), k.frame_after);
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), k.lands ? 0u : 5u);
        // Builds the expected calls in order, the landing first and standing after it. Rows with
        // neither expect an empty list.
        std::vector<uint32_t> want;
        if (k.lands) want.push_back(vs::F_06079724);
        if (k.end) want.push_back(STAND);
        EXPECT_EQ(calls, want);
        if (k.lands) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(REQ));
            EXPECT_EQ(f.get32(REQ + 4), X0 + VX);
            EXPECT_EQ(f.get32(REQ + 8), FL);
            EXPECT_EQ(f.get32(REQ + 12), Z0);
            EXPECT_EQ(f.get16(REQ + 42), 0x100u);
            EXPECT_EQ(f.get8(REQ + 55), 0u);
            EXPECT_EQ(f.get16(REQ + 46), 40u);
            // The landing leaves this halfword of the request as it found it.
            EXPECT_EQ(f.get16(REQ + 50), 0x5A5Au);
        }
    }
}

// A launch needs frame 3 or 5 and a frame timer of 0, so each of these frames launches once and
// not again on its later ticks.
TEST(VsKind8BE0Modes, Mode34) {
    struct m34 {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        bool none, launch;
    };
    const m34 rows[] = {
        {"frame 3 first tick", 3, 0, 0, false, true},
        {"frame 5 first tick, facing 1", 5, 1, 0, false, true},
        {"frame 3 later tick", 3, 0, 1, false, false},
        {"frame 4", 4, 0, 0, false, false},
        {"no free records: nothing", 3, 0, 0, true, false},
    };
    for (const m34 &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_alloc(f, k.none);
        put_fighter(f, k.facing);
        // Halving has to be a division here: an arithmetic shift would turn -1 into -1 and leave
        // 0xFFFF in the object, where 0 is expected.
        f.put16(A + act::SCALE, 0xFFFF);  // -1 / 2 rounds toward zero
        f.put16(A + act::SCALE_X, 0x100);
        f.put8(A + act::FRAME, k.frame);
        f.put16(A + act::FRAME_TIMER, k.timer);
        f.run(vs::F_060C34E4);
        if (!k.launch) {
            EXPECT_EQ(f.get8(O + obj::KIND), 0x77u);
            // Without a free run the size query and the allocation are still made, which gives two
            // calls. On a wrong frame or a later tick not even those happen.
            EXPECT_EQ(f.calls.size(), k.none ? 2u : 0u);
            continue;
        }
        expect_alloc(f, vs::F_0607D16C);
        EXPECT_EQ(f.get16(O + obj::LIFE), 16u);
        EXPECT_EQ(f.get8(O + obj::KIND), 0u);
        EXPECT_EQ(f.get8(O + obj::STEP), 28u);
        EXPECT_EQ(f.get8(O + obj::BOX_PATTERN), 4u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1870u);
        // The object starts 0x240000, or 36.0, ahead of the fighter on the side it faces, and the
        // same distance above it.
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), gt_hex(k.facing ? X0 - 0x240000 : X0 + 0x240000));
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), gt_hex(Y0 - 0x240000));
        EXPECT_EQ(f.get32(O + obj::DEPTH), Z0);
        // The speed is a positive 16.0 for both facings; the direction goes along separately in
        // the object's facing field.
        EXPECT_EQ(f.get32(O + obj::VX), 0x100000u);
        for (uint32_t off : {obj::VHEIGHT, obj::VDEPTH, obj::AX, obj::AHEIGHT})
            EXPECT_EQ(f.get32(O + off), 0u);
        EXPECT_EQ(f.get32(O + obj::ADEPTH), 0x20u);
        EXPECT_EQ(f.get8(O + obj::FACING), k.facing);
        EXPECT_EQ(f.get16(O + obj::SCALE), 0u);
        // The animation and the parent link keep the fill: unlike the debris of mode 29, this
        // launch writes neither.
        EXPECT_EQ(f.get8(O + obj::ANIMATION), 0x77u);
        EXPECT_EQ(f.get32(O + obj::PARENT), 0x77777777u);
        // Two calls for the allocation and five for the setup; the call to F_0607052C that ends a
        // debris spawn is not made here.
        EXPECT_EQ(f.calls.size(), 7u);
    }
}

}  // namespace

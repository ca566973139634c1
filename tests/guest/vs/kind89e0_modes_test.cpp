// VS.BIN's fighter type 89E0: its own motion modes: the stamp of mode 26 (the child ahead, the debris,
// the sound), the braked dash of mode 27 (trail every fourth call above 2.0, a third off per new frame),
// the rising move of mode 28 (effect behind and above, the child, the end by the gauge) and the timed
// stream of mode 29 (a child on even calls 8 to 110, the scale by the power stat, the end after 129).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The fighter record sits at A and the child the stubbed allocator hands out at O, 0x400 bytes
// further, so filling the child's 320 bytes cannot run into the fighter's fields.
constexpr uint32_t A = GT_SCRATCH, O = GT_SCRATCH + 0x400;
// Positions are 16.16 fixed point: 100.0, 160.0 and 20.0. Three different values make a swapped
// axis show up in the checks.
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000;
// The modes fill this one shared record and pass its address in R4. The tests fill its 56 bytes
// with 0x5A first, so a field that still reads 0x5A was not written by the mode.
const uint32_t REQ = vs::SPAWN_REQUEST;
// The order matters: expect_alloc pairs entry k with the k-th block offset.
const uint32_t SETUP[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0};

// The fighter at X0/Y0/Z0 with scale words `w164`, `w166`, its stats, drawing order 40.
void put_fighter(guest_fixture &f, uint8_t facing, uint16_t w164, uint16_t w166) {
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, Y0);
    f.put32(A + act::DEPTH, Z0);
    f.put8(A + act::FACING, facing);
    // The two scale words are set apart so that a test can give them different values and see
    // which one a distance is multiplied by.
    f.put16(A + act::SCALE, w164);
    f.put16(A + act::SCALE_X, w166);
    f.put16(A + act::DEPTH_BIAS, 40);
    // This 5 and the 2 below are arbitrary but distinct marks: the child checks tell by them
    // whether the values were carried over, changed or left out.
    f.put8(A + act::BIT, 5);
    f.put8(A + act::SAVED_SIDE, 2);
    // The mode routines take the fighter in R4, so this has to be set before run().
    f.c.r[4] = A;
}
// The allocator: 3 records for 320 bytes, then O (or 0 when `none`); the set-up calls recorded.
void stub_alloc(guest_fixture &f, bool none) {
    // A size other than 320 gives 99, which then fails the check for 3 in the allocator's R6 in
    // expect_alloc.
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 320 ? 3 : 99; });
    // `none` is captured by value, since the stub outlives this function's parameter.
    f.stub(k0::F_06009478, [none](sh2_ctx &c) { c.r[0] = none ? 0 : O; });
    for (uint32_t a : SETUP) f.stub(a);
    // The 0x77 pattern stands for a record with leftover contents: fields expected to be 0 must
    // really be cleared by the mode, and fields still reading 0x77 were not touched.
    f.fill(O, O + 320, 0x77);
}
// The kernel's signed division and remainder (R1 by R0).
void stub_arith(guest_fixture &f) {
    // R0 is divisor on entry and result on return. C++ division cuts toward zero, so -65536 / 3
    // gives -21845, which the negative rows rely on. A divisor of 0 would be undefined on the
    // host.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    // The remainder takes the sign of the dividend, so -4 by 4 gives 0 and a negative count can
    // still pass as a multiple.
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
}
// Gives the called addresses in the order the calls were made, so one comparison checks which
// calls happened, how many and in what order.
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}
// The allocation as every child makes it: 320 bytes, records 176 to 527, the handler, the set-up of
// the child's blocks in order.
void expect_alloc(const guest_fixture &f, uint32_t handler) {
    // Other calls may come before the allocation, such as the count of records or mode 28's
    // effect, so the search goes to the first allocator call instead of a fixed index.
    size_t i = 0;
    while (i < f.calls.size() && f.calls[i].addr != k0::F_06009478) ++i;
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_LT(i, f.calls.size());
    const call_rec &r = f.calls[i];
    EXPECT_EQ(r.r[4], 176u);
    EXPECT_EQ(r.r[5], 528u);
    // This 3 is what the stub of F_060094F4 returned for 320 bytes, so it shows that the mode
    // passed the computed count on.
    EXPECT_EQ(r.r[6], 3u);
    EXPECT_EQ(gt_hex(r.r[7]), gt_hex(handler));
    // Start of each block inside the child, in the same order as SETUP.
    const uint32_t off[] = {0, 76, 100, 120, 196};
    for (int k = 0; k < 5; ++k) {
        ASSERT_LT(i + 1 + k, f.calls.size());
        // The set-up calls must follow the allocation directly, with nothing between them.
        EXPECT_EQ(f.calls[i + 1 + k].addr, SETUP[k]);
        EXPECT_EQ(gt_hex(f.calls[i + 1 + k].r[4]), gt_hex(O + off[k]));
    }
}

TEST(VsKind89E0Modes, Mode26) {
    // `calls` is the complete expected call list of one run, and its length also picks which
    // checks below apply: one call or none means nothing was spawned.
    struct m26 {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        bool none;
        uint8_t facing;
        std::vector<uint32_t> calls;
    };
    const uint32_t LOW = vs::F_0606BB2E, DEB = vs::F_060794E4, SND = k0::F_060082B4;
    const uint32_t N = k0::F_060094F4, AL = k0::F_06009478;
    // One pass of the stamp: count, allocate, five set-ups, then four debris calls and the sound.
    const std::vector<uint32_t> made = {N,        AL,  SETUP[0], SETUP[1], SETUP[2], SETUP[3],
                                        SETUP[4], DEB, DEB,      DEB,      DEB,      SND};
    // The first row meets both conditions at once, animation end and frame 2 with timer 0, and so
    // fixes that the end is tested first.
    const m26 rows[] = {
        {"end with frame 2's first tick: only the end", 1, 2, 0, false, 0, {LOW}},
        {"frame 2 later tick: nothing", 0, 2, 1, false, 0, {}},
        {"frame 1: nothing", 0, 1, 0, false, 0, {}},
        {"frame 2 first tick", 0, 2, 0, false, 0, made},
        {"frame 2 first tick, facing 1", 0, 2, 0, false, 1, made},
        {"no free records: debris and sound still", 0, 2, 0, true, 0, {N, AL, DEB, DEB, DEB, DEB, SND}},
    };
    for (const m26 &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_alloc(f, k.none);
        f.stub(LOW);
        f.stub(DEB);
        f.stub(SND);
        f.fill(REQ, REQ + 56, 0x5A);
        // Scale word 0x80 is one half and the x scale word 0x100 is 1.0, so the child's and the
        // debris' distances come out different and show which word each one uses.
        put_fighter(f, k.facing, 0x80, 0x100);
        f.put8(A + act::ANIM_END, k.end);
        f.put8(A + act::FRAME, k.frame);
        f.put16(A + act::FRAME_TIMER, k.timer);
        f.run(vs::F_060B9992);
        EXPECT_EQ(callees(f), k.calls);
        if (k.calls.size() <= 1) {
            if (!f.calls.empty()) {
                EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
                // PR still holds the outer return address, so the routine was reached by a jump as
                // the mode's last act and returns straight to the mode's caller.
                EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            }
            continue;
        }
        if (k.none) {
            // With no record the allocator returned 0, and the mode must not write a child; the
            // fill pattern is still there.
            EXPECT_EQ(f.get32(O + obj::X), 0x77777777u);
        } else {
            expect_alloc(f, vs::F_0607D16C);
            // Child: 64.0 ahead at x scale 1.0 (word +166), the fighter's own scale word.
            const uint32_t ahead = k.facing ? X0 - 0x400000 : X0 + 0x400000;
            EXPECT_EQ(gt_hex(f.get32(O + obj::X)), gt_hex(ahead));
            EXPECT_EQ(f.get32(O + obj::HEIGHT), Y0);
            EXPECT_EQ(f.get32(O + obj::DEPTH), Z0);
            EXPECT_EQ(f.get16(O + obj::LIFE), 16u);
            EXPECT_EQ(f.get8(O + obj::KIND), 0u);
            EXPECT_EQ(f.get8(O + obj::STEP), 27u);
            EXPECT_EQ(f.get8(O + obj::BOX_PATTERN), 1u);
            EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1870u);
            for (uint32_t off : {obj::VX, obj::VHEIGHT, obj::VDEPTH, obj::AX, obj::AHEIGHT})
                EXPECT_EQ(f.get32(O + off), 0u);
            // The one motion field that is not zero; the five before it must be cleared over the
            // 0x77 fill.
            EXPECT_EQ(f.get32(O + obj::ADEPTH), 32u);
            EXPECT_EQ(f.get8(O + obj::FACING), k.facing);
            EXPECT_EQ(f.get16(O + obj::SCALE), 0x80u);
            EXPECT_EQ(f.get32(O + obj::PARENT), 0x77777777u);  // no owner
            EXPECT_EQ(f.get8(O + obj::BIT), 0x77u);            // no stat copy
        }
        // The debris request: 32.0 ahead at scale 0x80 (word +164), the rest of the record kept.
        const uint32_t ahead = k.facing ? X0 - 0x200000 : X0 + 0x200000;
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(ahead));
        EXPECT_EQ(f.get32(REQ + 8), Y0);
        EXPECT_EQ(f.get32(REQ + 12), Z0);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get16(REQ + 42), 0x80u);
        EXPECT_EQ(f.get8(REQ + 55), k.facing);
        EXPECT_EQ(f.get16(REQ + 46), 40u);
        EXPECT_EQ(f.get32(REQ + 16), 0x5A5A5A5Au);
        // All four debris calls get the same record. Its fields are read after the run, so the
        // checks above see it as the last call left it.
        for (const call_rec &r : f.calls)
            if (r.addr == DEB) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(REQ));
            }
        // The sound comes last, with 21 in R4, and is also reached by a jump.
        EXPECT_EQ(f.calls.back().r[4], 21u);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
    }
}

TEST(VsKind89E0Modes, Mode27) {
    // `count` goes into the fighter's AX field, which this mode uses as a call counter and not as
    // an acceleration.
    struct m27 {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        uint32_t count, vx;
        bool trail;
        uint32_t vx_after;
    };
    // Braking divides first and doubles after: 0x80000 is 524288, a third is cut to 174762, and
    // twice that is 349524 or 0x55554. Multiplying first would give 0x55555. In the same way 4
    // becomes 1 and then 2. The trail needs both a count divisible by 4 and a speed strictly above
    // 0x20000.
    const m27 rows[] = {
        {"frame 0, count 0, 8.0: trail, no braking", 0, 0, 0, 0, 0x80000, true, 0x80000},
        {"frame 1 first tick: a third off", 1, 0, 0, 5, 0x80000, false, 0x55554},
        {"frame 1 later tick: kept", 1, 0, 1, 4, 0x80000, true, 0x80000},
        {"exactly 2.0: no trail", 0, 0, 0, 8, 0x20000, false, 0x20000},
        {"2.0 + 1: trail", 0, 0, 0, 8, 0x20001, true, 0x20001},
        {"count 3: no trail", 0, 0, 0, 3, 0x80000, false, 0x80000},
        {"negative count -4: a multiple of 4", 0, 0, 0, 0xFFFFFFFC, 0x80000, true, 0x80000},
        {"negative speed truncates toward zero", 2, 0, 0, 1, 0xFFFF0000, false, 0xFFFF5556},
        {"small speed still braked", 3, 1, 0, 1, 4, false, 2},
        {"facing 1 moves toward smaller x", 4, 1, 1, 1, 0x30000, false, 0x30000},
    };
    for (const m27 &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        // Both stubs are needed: the remainder decides about the trail on each call, and the
        // division is used when a new frame brakes.
        stub_arith(f);
        f.stub(vs::F_06079660);
        f.fill(REQ, REQ + 56, 0x5A);
        put_fighter(f, k.facing, 0x100, 0x100);
        f.put8(A + act::FRAME, k.frame);
        f.put16(A + act::FRAME_TIMER, k.timer);
        f.put32(A + act::AX, k.count);
        f.put32(A + act::VX, k.vx);
        f.run(vs::F_060B9B10);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(k.vx_after));
        EXPECT_EQ(f.get32(A + act::AX), k.count + 1);
        // The move uses the speed after braking: in the second row X goes from 0x640000 to
        // 0x695554 in the same call.
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(k.facing ? X0 - k.vx_after : X0 + k.vx_after));
        // The call list also holds the arithmetic calls, so the trail calls are picked out first.
        std::vector<call_rec> trails;
        for (const call_rec &r : f.calls)
            if (r.addr == vs::F_06079660) trails.push_back(r);
        // This has to be an ASSERT because trails[0] is read below when a trail is expected.
        ASSERT_EQ(trails.size(), k.trail ? 1u : 0u);
        EXPECT_EQ(f.calls[0].addr, k0::F_0601B7A4);
        // The remainder is taken first and on the count before it is raised, so count 0 leaves a
        // trail on the very first call.
        EXPECT_EQ(f.calls[0].r[1], k.count);
        EXPECT_EQ(f.calls[0].r[0], 4u);
        if (k.trail) {
            EXPECT_EQ(gt_hex(trails[0].r[4]), gt_hex(REQ));
            // The trail is placed where the fighter stood before this call's move.
            EXPECT_EQ(f.get32(REQ + 4), X0);
            EXPECT_EQ(f.get32(REQ + 8), Y0);
            EXPECT_EQ(f.get32(REQ + 12), Z0);
            EXPECT_EQ(f.get16(REQ + 42), 0x100u);
            EXPECT_EQ(f.get8(REQ + 55), k.facing);
            EXPECT_EQ(f.get16(REQ + 46), 40u);
            // Mode 27 leaves this word as it was, whereas mode 26 writes 0x1840 there.
            EXPECT_EQ(f.get16(REQ + 50), 0x5A5Au);
        }
    }
    // The end: standing, nothing else.
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606BAF8);
    put_fighter(f, 0, 0x100, 0x100);
    f.put8(A + act::ANIM_END, 1);
    f.put32(A + act::VX, 0x80000);
    f.run(vs::F_060B9B10);
    // A single call means that not even the remainder was computed, so the end is tested before
    // everything else.
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, vs::F_0606BAF8);
    EXPECT_EQ(f.get32(A + act::X), X0);
    // The counter is not raised on the ending call.
    EXPECT_EQ(f.get32(A + act::AX), 0u);
}

// The ends of modes 28 and 29: action 9 with a negative gauge, standing with 0; mode 28 by the animation
// end (also on frame 2's first tick), mode 29 by its counter only.
TEST(VsKind89E0Modes, Ends) {
    struct end_case {
        const char *name;
        uint32_t entry;
        uint8_t end;
        int16_t n;
        int16_t gauge;
        uint32_t to;  // 0: no end
    };
    const uint32_t M28 = vs::F_060B9C08, M29 = vs::F_060B9E56, EX = vs::F_0606D5E4, ST = vs::F_0606BAF8;
    // The counter is compared before it is raised: at 128 the mode still counts on to 129, and the
    // next call, finding 129, ends it.
    const end_case rows[] = {
        {"28 ended, gauge 0", M28, 1, 0, 0, ST},
        {"28 ended, gauge -1", M28, 1, 0, -1, EX},
        {"29 at 129, gauge 0", M29, 0, 129, 0, ST},
        {"29 at 129, gauge -1", M29, 0, 129, -1, EX},
        {"29 at 128 counts on, overdrawn or not", M29, 1, 128, -1, 0},
        {"29 ignores the animation end", M29, 1, 5, -1, 0},
    };
    for (const end_case &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(EX);
        f.stub(ST);
        // A remainder of 1 makes each count look odd, so mode 29 makes no child and the allocator
        // needs no stub here.
        f.stub_ret(k0::F_0601B7A4, 1);
        put_fighter(f, 0, 0x100, 0x100);
        f.put8(A + act::ANIM_END, k.end);
        // Frame 2 would be the spawning frame of mode 28; the single expected call shows that the
        // end wins over it.
        f.put8(A + act::FRAME, 2);
        f.put16(A + act::MODE_TIMER, (uint16_t)k.n);
        f.put16(A + act::GAUGE, (uint16_t)k.gauge);
        f.run(k.entry);
        if (k.to) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, k.to);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            // The ending call leaves the counter alone, unlike a call that goes on.
            EXPECT_EQ(f.get16(A + act::MODE_TIMER), (uint16_t)k.n);
        } else {
            EXPECT_EQ(f.get16(A + act::MODE_TIMER), (uint16_t)(k.n + 1));
        }
    }
}

TEST(VsKind89E0Modes, Mode28) {
    struct m28 {
        const char *name;
        uint8_t facing, power;
        uint16_t w164;
        bool none;
        uint32_t ex, ey, adepth;
    };
    // Offsets scale with the +164 word: at 0x80 the 6.0 and 120.0 become 3.0 and 60.0. Smaller
    // height values are higher up. `adepth` is 8 plus half the power, cut down: 7 gives 8 + 3, and
    // 255 gives 8 + 127 = 135, so the power byte is read as unsigned.
    const m28 rows[] = {
        {"facing 0: the effect 6.0 behind, 120.0 above", 0, 0, 0x100, false, X0 - 0x60000, Y0 - 0x780000, 8},
        {"facing 1, half scale", 1, 0, 0x80, false, X0 + 0x30000, Y0 - 0x3C0000, 8},
        {"power 7: +156 = 8 + 3", 0, 7, 0x100, false, X0 - 0x60000, Y0 - 0x780000, 11},
        {"power 255", 0, 255, 0x100, false, X0 - 0x60000, Y0 - 0x780000, 135},
        {"no free records: the effect only", 0, 0, 0x100, true, X0 - 0x60000, Y0 - 0x780000, 0},
    };
    for (const m28 &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_alloc(f, k.none);
        f.stub(vs::F_060790F4);
        f.stub(vs::F_0607052C);
        f.fill(REQ, REQ + 56, 0x5A);
        // The x scale stays at 1.0 in all rows, so the half-scale row proves that even the
        // sideways offset follows the +164 word.
        put_fighter(f, k.facing, k.w164, 0x100);
        f.put8(A + 268, k.power);
        f.put8(A + act::FRAME, 2);
        f.run(vs::F_060B9C08);
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(k.ex));
        EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex(k.ey));
        EXPECT_EQ(f.get32(REQ + 12), Z0);
        // Six longwords, +16 to +36, must be cleared by the mode, since the record is shared and
        // held 0x5A before.
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(REQ + off), 0u);
        EXPECT_EQ(f.get16(REQ + 42), k.w164);
        EXPECT_EQ(f.get8(REQ + 52), 17u);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get16(REQ + 50), 0x18A0u);
        EXPECT_EQ(f.get8(REQ + 55), k.facing);
        // One less than the fighter's drawing order of 40.
        EXPECT_EQ(f.get16(REQ + 46), 39u);
        EXPECT_EQ(f.get16(REQ + 40), 0x5A5Au);
        // The effect is called before the allocation, which is why it still appears when no record
        // is free.
        EXPECT_EQ(f.calls[0].addr, vs::F_060790F4);
        if (k.none) {
            // The allocation being the last call shows that neither the set-ups nor the copy at
            // the end ran without a child.
            EXPECT_EQ(f.calls.back().addr, k0::F_06009478);
            continue;
        }
        expect_alloc(f, vs::F_0607D16C);
        EXPECT_EQ(f.get16(O + obj::LIFE), 321u);
        EXPECT_EQ(f.get16(O + obj::COUNTER), 64u);
        EXPECT_EQ(f.get8(O + obj::KIND), 0u);
        EXPECT_EQ(f.get8(O + obj::STEP), 53u);
        EXPECT_EQ(f.get8(O + obj::BOX_PATTERN), 2u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x18A0u);
        EXPECT_EQ(f.get32(O + obj::X), X0);
        EXPECT_EQ(f.get32(O + obj::HEIGHT), Y0);
        EXPECT_EQ(f.get32(O + obj::DEPTH), Z0);
        for (uint32_t off : {obj::VX, obj::VHEIGHT, obj::VDEPTH, obj::AX, obj::AHEIGHT})
            EXPECT_EQ(f.get32(O + off), 0u);
        EXPECT_EQ(f.get32(O + obj::ADEPTH), k.adepth);
        EXPECT_EQ(f.get8(O + obj::FACING), k.facing);
        EXPECT_EQ(f.get16(O + obj::SCALE), k.w164);
        EXPECT_EQ(f.get8(O + obj::BIT), 5u);
        // 251 is -5 in a byte, so this is neither the fighter's saved side 2 carried over nor the
        // leftover 0x77.
        EXPECT_EQ(f.get8(O + obj::SAVED_SIDE), 251u);
        EXPECT_EQ(f.get32(O + obj::PARENT), 0x77777777u);
        const call_rec &cp = f.calls.back();
        // The last step gets the fighter in R4 and the child in R5 and is entered by a jump, so it
        // comes after all the child's fields are set.
        EXPECT_EQ(cp.addr, vs::F_0607052C);
        EXPECT_EQ(gt_hex(cp.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(cp.r[5]), gt_hex(O));
        EXPECT_EQ(cp.pr, SH2_SENTINEL_PR);
    }
    // Only frame 2's first tick.
    for (auto [frame, timer] : {std::pair{2, 1}, std::pair{1, 0}, std::pair{3, 0}}) {
        guest_fixture f(&vs_module);
        put_fighter(f, 0, 0x100, 0x100);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.run(vs::F_060B9C08);
        EXPECT_TRUE(f.calls.empty()) << frame << "/" << timer;
    }
}

TEST(VsKind89E0Modes, Mode29) {
    // `none` and `scale` have defaults so that the rows without a child can leave them out.
    struct m29 {
        const char *name;
        int16_t n;
        uint8_t power;
        uint16_t w164;
        bool child, none = false;
        uint16_t scale = 0;
    };
    // The scale rows agree with w164 * (16 + power) / 8: 256 * 16 / 8 is 0x200, 256 * 32 / 8 is
    // 0x400, and -3 * 17 / 8 is -6.375, cut to -6 or 0xFFFA. Rounding down would give -7. The
    // counts probe both sides of the range 8 to 110.
    const m29 rows[] = {
        {"n = 0: no child", 0, 0, 0x100, false},
        {"n = 6: no child", 6, 0, 0x100, false},
        {"n = 7 (odd): no child", 7, 0, 0x100, false},
        {"n = 8: child at twice the scale", 8, 0, 0x100, true, false, 0x200},
        {"n = 9 (odd): no child", 9, 0, 0x100, false},
        {"n = 110: child", 110, 0, 0x100, true, false, 0x200},
        {"n = 111: no child", 111, 0, 0x100, false},
        {"n = 112: no child", 112, 0, 0x100, false},
        {"n = -2: no child", -2, 0, 0x100, false},
        {"power 16: four times", 10, 16, 0x100, true, false, 0x400},
        {"power 1, scale -3: truncated toward zero", 10, 1, 0xFFFD, true, false, 0xFFFA},
        {"no free records: counts on", 10, 0, 0x100, true, true},
    };
    for (const m29 &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_alloc(f, k.none);
        f.stub(vs::F_0607052C);
        stub_arith(f);
        put_fighter(f, 1, k.w164, 0x100);
        // Starting from 0 makes the child's order, one less, come out as -1, which is stored as
        // 0xFFFF.
        f.put16(A + act::DEPTH_BIAS, 0);
        f.put8(A + 268, k.power);
        f.put16(A + act::MODE_TIMER, (uint16_t)k.n);
        // Set in each row to show that this mode goes on although its animation has ended.
        f.put8(A + act::ANIM_END, 1);
        f.run(vs::F_060B9E56);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), (uint16_t)(k.n + 1));
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls[0].addr, k0::F_0601B7A4);
        // The counter is sign-extended before the division: -2 arrives as 0xFFFFFFFE, passes as
        // even and is then turned down by the range.
        EXPECT_EQ(f.calls[0].r[1], (uint32_t)(int32_t)k.n);
        EXPECT_EQ(f.calls[0].r[0], 2u);
        if (!k.child) {
            EXPECT_EQ(f.calls.size(), 1u);
            continue;
        }
        if (k.none) {
            EXPECT_EQ(f.calls.back().addr, k0::F_06009478);
            // No child was written, yet the counter above has still gone up.
            EXPECT_EQ(f.get8(O + obj::KIND), 0x77u);
            continue;
        }
        expect_alloc(f, vs::F_0607C6E2);
        EXPECT_EQ(f.get8(O + obj::KIND), 1u);
        EXPECT_EQ(f.get8(O + obj::ANIMATION), 20u);
        EXPECT_EQ(f.get8(O + obj::STEP), 0u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1870u);
        EXPECT_EQ(f.get32(O + obj::X), X0);
        EXPECT_EQ(f.get32(O + obj::HEIGHT), Y0);
        EXPECT_EQ(f.get32(O + obj::DEPTH), Z0);
        for (uint32_t off : {obj::VX, obj::VHEIGHT, obj::VDEPTH, obj::AX, obj::AHEIGHT, obj::ADEPTH})
            EXPECT_EQ(f.get32(O + off), 0u);
        EXPECT_EQ(f.get8(O + obj::FACING), 1u);
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 0xFFFFu);
        EXPECT_EQ(gt_hex(f.get16(O + obj::SCALE)), gt_hex(k.scale));
        EXPECT_EQ(f.get8(O + obj::BIT), 5u);
        EXPECT_EQ(f.get8(O + obj::SAVED_SIDE), 2u);
        // Here the child keeps a link to its fighter, while the children of modes 26 and 28 leave
        // this field unwritten.
        EXPECT_EQ(gt_hex(f.get32(O + obj::PARENT)), gt_hex(A));
        const call_rec &cp = f.calls.back();
        EXPECT_EQ(cp.addr, vs::F_0607052C);
        EXPECT_EQ(gt_hex(cp.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(cp.r[5]), gt_hex(O));
    }
}

// The whole mode: 129 calls, 52 children, the end on the 130th.
TEST(VsKind89E0Modes, Mode29Run) {
    // Runs the mode from counter 0 to its end on one fixture, so the counter in the fighter's
    // record carries over from call to call.
    guest_fixture f(&vs_module);
    int children = 0;
    stub_arith(f);
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
    // Counts each attempt and returns 0, so there is no child to fill and the set-up routines need
    // no stubs.
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        ++children;
        c.r[0] = 0;
    });
    f.stub(vs::F_0606BAF8);
    put_fighter(f, 0, 0x100, 0x100);
    int calls = 0;
    // The empty test must come first, because back() on an empty list is undefined.
    while (f.calls.empty() || f.calls.back().addr != vs::F_0606BAF8) {
        // Keeps the loop from running forever if the mode never ends.
        ASSERT_LT(calls, 200);
        // R4 is loaded anew for each call, since a run may leave something else in it.
        f.c.r[4] = A;
        f.run(vs::F_060B9E56);
        ++calls;
    }
    // Counters 0 to 128 take 129 calls, and the 130th finds 129 and ends.
    EXPECT_EQ(calls, 130);
    // Even counts from 8 to 110: (110 - 8) / 2 + 1 = 52.
    EXPECT_EQ(children, 52);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 129u);
}

}  // namespace

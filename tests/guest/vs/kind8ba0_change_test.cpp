// VS.BIN's fighter kind 8BA0: motion mode 26 (lightning over frames 0 to 2, the flash on frame 3, the
// change into types 60 and 61 at the end) and motion mode 29 (the jump that throws out a ring of rising
// objects, the landing on the held frame).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the guest routines at CHANGE and RING on a fighter record laid out in scratch memory and
// checks what they leave behind. Each case takes a new guest_fixture, installs stubs for the
// outside routines, fills the record, puts its address in r4 and runs the entry. Results come from
// guest memory and from f.calls, which holds the registers a stub was entered with. The stubs also
// steer the run: the allocator's return value decides between an object built at O and none, and
// the scripted random values decide which lines are drawn.
constexpr uint32_t A = GT_SCRATCH, PART = GT_SCRATCH + 0x400, O = GT_SCRATCH + 0x1000;
constexpr uint32_t CHANGE = 0x06092C18, RING = 0x06093278;

// Each comparison adds 0 or 1, so the sum is the number of recorded calls to `a`. The tests use it
// both for "exactly once" and for "not at all".
int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
// Gives the earliest recorded call to `a`, or null when there was none. The pointer leads into
// f.calls, not to a copy, so it is meant for reading after the run. Code that applies -> to the
// result directly relies on the call having been made.
const call_rec *first(const guest_fixture &f, uint32_t a) {
    for (const call_rec &r : f.calls)
        if (r.addr == a) return &r;
    return nullptr;
}

// The compiler run-time's arithmetic (outside the module), as the kernel computes it.
void arithmetic(guest_fixture &f) {
    // Absolute value of r4. Negating as unsigned avoids signed overflow: 0x80000000 comes back as
    // itself.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Unsigned remainder with the dividend in r1 and the divisor in r0. A zero divisor yields 0
    // here, as the host's % would be undefined for it.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    // Signed quotient, rounded toward zero as C++ does it, with the same register order: r1
    // divided by r0. The divisor has to be nonzero.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    // Signed remainder, which takes the sign of the dividend: -3 over 2 leaves -1, not 1.
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    // Sine and cosine of a 1024-step turn, 0x4000 = 1.0.
    f.stub(k0::F_06009764, [](sh2_ctx &c) {
        // One step is pi/512, so 256 steps give 0x4000 and 768 give -0x4000. The cast through
        // int32_t keeps a negative result as its 32-bit pattern, 0xFFFFC000 for -1.0.
        c.r[0] = (uint32_t)(int32_t)std::lround(std::sin((double)c.r[4] * M_PI / 512.0) * 0x4000);
    });
    // The same scale for the cosine: step 0 gives 0x4000, step 256 gives 0 and step 512 gives
    // 0xFFFFC000.
    f.stub(k0::F_06009772, [](sh2_ctx &c) {
        c.r[0] = (uint32_t)(int32_t)std::lround(std::cos((double)c.r[4] * M_PI / 512.0) * 0x4000);
    });
}

// Everything mode 26 calls outside its own body, recorded; the allocator finds the run `run`.
void change_stubs(guest_fixture &f, uint32_t run = 0) {
    // These stubs have no body of their own; the tests look only at whether they were entered and
    // with which registers.
    for (uint32_t a : {vs::F_06070ABA, k0::F_060082B4, vs::F_06064084, vs::F_060640BA, k0::F_060093FA,
                       vs::F_060614D2, k0::F_06005D28, vs::F_0606D6E8, vs::F_0606D70A, vs::F_0606DDF4,
                       vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54})
        f.stub(a);
    arithmetic(f);
    // A fixed answer to the size query; the flash test checks that the query was made with 212 in
    // r4.
    f.stub_ret(k0::F_060094F4, 2);
    // With the default of 0 the allocator reports no free run, so a test that wants an object has
    // to pass its address.
    f.stub_ret(k0::F_06009478, run);
}

// Heights grow downward: the record starts at 0x00A00000 with the floor at 0x00C00000, that is
// 32.0 above it in 16.16 fixed point. The coordinates differ from each other, so a field copied
// from the wrong source shows up in the checks.
void fighter(guest_fixture &f) {
    f.put32(A + act::FLOOR, 0x00C00000);
    f.put32(A + act::X, 0x00500000);
    f.put32(A + act::HEIGHT, 0x00A00000);
    f.put32(A + act::DEPTH, 0x00300000);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    // Later checks are tied to this 20: the flash object gets 19, the ring object and the landing
    // request get 20.
    f.put16(A + 174, 20);
    // The link to the second record, which the finale changes together with the fighter. A test
    // that wants no part must zero it after this helper has run.
    f.put32(A + 432, PART);
}

// Takes one tick per row and compares the height change, the number of random draws and the calls
// made. The frame 0x80 row shows that the frame byte is compared unsigned: read as signed it would
// be -128, fall below 3 and use two draws.
TEST(VsKind8BA0Change, WhatEachFrameDoes) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t end;
        uint32_t height_step;
        int draws;
        bool flash, finale;
    };
    // The height step is added modulo 2^32, so 0xFFFFC000 means -0x4000, a lift of 0.25. The
    // finale's 0x00200000 is the distance from the starting height to the floor: 0x00A00000 +
    // 0x00200000 = 0x00C00000.
    const row rows[] = {
        {"frame 0: lightning only", 0, 0, 0, 0, 2, false, false},
        {"frame 1: the lift on a later tick too", 1, 7, 0, 0xFFFFC000u, 2, false, false},
        {"frame 2: lightning, no lift", 2, 0, 0, 0, 2, false, false},
        {"frame 3, first tick: the flash", 3, 0, 0, 0, 0, true, false},
        {"frame 3, a later tick: nothing", 3, 1, 0, 0, 0, false, false},
        {"frame 0x80 counts as above 2", 0x80, 0, 0, 0, 0, false, false},
        {"end flag on frame 0: the finale alone", 0, 0, 1, 0x00200000u, 0, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        change_stubs(f);
        fighter(f);
        // Both rolls are 1, and 1 & 15 is not zero, so neither draws a bolt. The draw count still
        // proves that the lightning part ran, while no line request may appear.
        f.random_script({1, 1});
        f.put8(A + act::FRAME, r.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        f.put8(A + act::ANIM_END, r.end);
        f.c.r[4] = A;
        f.run(CHANGE);
        EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00A00000u + r.height_step);
        EXPECT_EQ(f.draws(), r.draws);
        EXPECT_EQ(count(f, vs::F_06070ABA), 0);
        EXPECT_EQ(count(f, k0::F_060082B4), r.flash ? 1 : 0);
        EXPECT_EQ(count(f, k0::F_06009478), r.flash ? 1 : 0);
        EXPECT_EQ(f.get8(A + act::KIND), r.finale ? 60u : 0u);
        // The flash and the finale both leave 0x63 here. On the other rows the word has to stay 0,
        // which shows that lightning alone does not switch it on.
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), r.flash || r.finale ? 0x63u : 0u);
    }
}

// A roll whose low four bits are zero draws a bolt and uses one more random value for its colour.
// In the first row 0x20 hits, 11 mod 6 = 5 gives colour 86, and 0x13 misses: three draws. Each hit
// appears as two lines of one colour. In the last row 0xFFFFFFFF mod 6 is 3 when unsigned, giving
// 84; a signed remainder of -1 would give 80.
TEST(VsKind8BA0Change, BoltsFromTheRolls) {
    struct row {
        const char *name;
        std::vector<uint32_t> script;
        std::vector<uint16_t> colours;  // one per line drawn
        int draws;
    };
    // The roll is |R & 15|; the colour 81 + (R mod 6, unsigned).
    const row rows[] = {
        {"first roll only", {0x20, 11, 0x13}, {86, 86}, 3},
        {"second roll only", {1, 0x30, 6}, {81, 81}, 3},
        {"both, the colour of -1 taken unsigned", {0x10, 0xFFFFFFFFu, 0x70, 2}, {84, 84, 83, 83}, 4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        change_stubs(f);
        fighter(f);
        f.put8(A + act::FRAME, 2);
        std::vector<uint16_t> seen;
        std::vector<uint32_t> ends;
        // Takes the place of the plain stub from change_stubs, so it must be installed after it.
        // The request is inspected during the call because each line reuses the same LINE_REQUEST
        // block; after the run only the last line's values would be left.
        f.stub(vs::F_06070ABA, [&](sh2_ctx &c) {
            seen.push_back((uint16_t)f.get16(c.r[4] + 24));
            EXPECT_EQ(c.r[4], vs::LINE_REQUEST);
            EXPECT_EQ(f.get32(c.r[4] + 0), 0x00500000u);
            // The line starts 0x00600000, or 96.0, above the fighter and ends at the fighter's own
            // position, with x and depth equal at both ends.
            EXPECT_EQ(f.get32(c.r[4] + 4), 0x00A00000u - 0x00600000u);
            EXPECT_EQ(f.get32(c.r[4] + 8), 0x00300000u);
            EXPECT_EQ(f.get32(c.r[4] + 12), 0x00500000u);
            EXPECT_EQ(f.get32(c.r[4] + 16), 0x00A00000u);
            EXPECT_EQ(f.get32(c.r[4] + 20), 0x00300000u);
            EXPECT_EQ(f.get16(c.r[4] + 26), 4u);
        });
        // A row's script must hold three or four values: the other branch reads index 3, which a
        // shorter script does not have.
        if (r.script.size() == 3)
            f.random_script({r.script[0], r.script[1], r.script[2]});
        else
            f.random_script({r.script[0], r.script[1], r.script[2], r.script[3]});
        f.c.r[4] = A;
        f.run(CHANGE);
        // The vector comparison checks order as well as content, so the lines of the first roll
        // have to come before those of the second.
        EXPECT_EQ(seen, r.colours);
        EXPECT_EQ(f.draws(), r.draws);
    }
}

// The first half hands out a run at O and checks the arguments and the object's fields; the second
// half repeats the tick with no free run.
TEST(VsKind8BA0Change, FlashRampAndEffectObject) {
    guest_fixture f(&vs_module);
    change_stubs(f, O);
    fighter(f);
    f.put16(A + act::SCALE, 0x2AAB);  // 6 x scale kept to 16 bits
    f.put8(A + act::FRAME, 3);
    // The run is filled with 0xEE over the 212 bytes asked for, so a field expected to be 0, such
    // as the facing, proves that it was written.
    f.fill(O, O + 212, 0xEE);
    f.c.r[4] = A;
    f.run(CHANGE);
    EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 38u);
    const call_rec *pub = first(f, vs::F_06064084), *ramp = first(f, vs::F_060640BA);
    // The assertion ends the test when either call is absent, before the null pointers could be
    // read.
    ASSERT_TRUE(pub && ramp);
    EXPECT_EQ(pub->r[4], 255u);
    EXPECT_EQ(pub->r[5], 255u);
    EXPECT_EQ(pub->r[6], 255u);
    EXPECT_EQ(ramp->r[4], 0u);
    EXPECT_EQ(ramp->r[5], 120u);
    EXPECT_EQ(ramp->r[6], k0::COLOUR_OFFSET_A);
    EXPECT_EQ(ramp->r[7], k0::COLOUR_OFFSET_TARGET);
    const call_rec *alloc = first(f, k0::F_06009478);
    EXPECT_EQ(first(f, k0::F_060094F4)->r[4], 212u);
    EXPECT_EQ(alloc->r[4], 176u);
    EXPECT_EQ(alloc->r[5], 528u);
    EXPECT_EQ(alloc->r[7], vs::F_06078DFE);
    EXPECT_EQ(first(f, vs::F_0606DE54)->r[4], O + 120);
    // The 212-byte object gets no call to this routine, unlike the 320-byte ring object, which
    // passes O + 196 to it.
    EXPECT_EQ(count(f, vs::F_0606DEB0), 0);
    EXPECT_EQ(f.get32(O + obj::X), 0x00500000u);
    // The object is placed at the floor height, 0x00C00000, not at the fighter's own 0x00A00000.
    // Its x and depth are the fighter's.
    EXPECT_EQ(f.get32(O + obj::HEIGHT), 0x00C00000u);
    EXPECT_EQ(f.get32(O + obj::DEPTH), 0x00300000u);
    EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1850u);
    // 0x2AAB times 6 is 0x10002, and the halfword store keeps only 0x0002.
    EXPECT_EQ(f.get16(O + obj::SCALE), 0x0002u);
    EXPECT_EQ(f.get8(O + obj::FACING), 0u);
    // One less than the 20 the fighter holds at the same offset.
    EXPECT_EQ(f.get16(O + 174), 19u);
    EXPECT_EQ(f.get16(O + 180), 0x0110u);
    // No free run: the ramp still starts, nothing else.
    guest_fixture g(&vs_module);
    // A second fixture keeps the first run's calls out of the counts below. One ramp call and no
    // setup call show that a failed allocation skips the object, without holding back the ramp.
    change_stubs(g, 0);
    fighter(g);
    g.put8(A + act::FRAME, 3);
    g.c.r[4] = A;
    g.run(CHANGE);
    EXPECT_EQ(count(g, vs::F_060640BA), 1);
    EXPECT_EQ(count(g, vs::F_0606DDF4), 0);
}

TEST(VsKind8BA0Change, FinaleWithAndWithoutChild) {
    // Runs the finale once with an empty subtask slot and once with a nonzero entry. Only the
    // nonzero entry may lead to the calls to F_060093FA and F_060614D2.
    for (uint32_t child : {0u, 0x06050000u}) {
        SCOPED_TRACE(child);
        guest_fixture f(&vs_module);
        change_stubs(f);
        fighter(f);
        f.put8(A + act::ANIM_END, 1);
        // The 3 at +258 selects the subtask slot: 3 entries of 4 bytes give the offset 12 used on
        // the next line. The two have to be changed together.
        f.put8(A + 258, 3);
        f.put32(k0::STORY_SUBTASKS + 12, child);
        // Replaces the two colour words in guest memory with recognisable values, so the checks
        // show which word goes to the fighter and which to the part.
        f.put16(0x060DC23E, 0x1234);
        f.put16(0x060DC242, 0x5678);
        // The fields set from here on start out different from their expected end values, so a
        // change that was left out cannot pass unnoticed.
        f.put16(A + 2, 0x0101);
        f.put16(PART + 2, 0x0202);
        f.put8(A + act::ACTION, 64);
        f.put8(A + 263, 26);
        f.put8(A + 272, 1);
        f.c.r[4] = A;
        f.run(CHANGE);
        const call_rec *pub = first(f, vs::F_06064084), *ramp = first(f, vs::F_060640BA);
        ASSERT_TRUE(pub && ramp);
        // The OR is 0 only if all three registers are 0. The flash passes 255 in each of them, but
        // both use 120 in the ramp's r5.
        EXPECT_EQ(pub->r[4] | pub->r[5] | pub->r[6], 0u);
        EXPECT_EQ(ramp->r[5], 120u);
        EXPECT_EQ(count(f, k0::F_060093FA), child ? 1 : 0);
        EXPECT_EQ(count(f, vs::F_060614D2), child ? 1 : 0);
        if (child) {
            EXPECT_EQ(first(f, k0::F_060093FA)->r[4], child);
            EXPECT_EQ(first(f, vs::F_060614D2)->r[4], A);
            EXPECT_EQ(first(f, vs::F_060614D2)->r[5], 36u);
        }
        std::vector<uint32_t> released;
        for (const call_rec &r : f.calls)
            if (r.addr == k0::F_06005D28) released.push_back(r.r[4]);
        // Order matters in this comparison: the fighter's slots at +16 are released before the
        // part's.
        EXPECT_EQ(released, (std::vector<uint32_t>{A + 16, PART + 16}));
        EXPECT_EQ(f.get8(A + act::KIND), 60u);
        EXPECT_EQ(f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(f.get16(A + act::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(f.get16(A + 248), 0xFFFFu);
        EXPECT_EQ(f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(f.get16(A + 2), 0u);
        EXPECT_EQ(f.get8(PART + act::KIND), 61u);
        EXPECT_EQ(f.get16(PART + act::COLOUR), 0x5678u);
        EXPECT_EQ(f.get16(PART + act::BASE_COLOUR), 0x5678u);
        EXPECT_EQ(f.get16(PART + 2), 0u);
        EXPECT_EQ(first(f, vs::F_0606D6E8)->r[4], A);
        EXPECT_EQ(first(f, vs::F_0606D70A)->r[4], A);
        EXPECT_EQ(f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(f.get8(A + 263), 1u);
        EXPECT_EQ(f.get8(A + 272), 0u);
        // The finale puts the fighter on the floor, 0x00200000 below the height it started from.
        EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00C00000u);
    }
}

// Without a linked part (+432 = 0) only the fighter's own pattern slots are released: nothing through
// the zero link; the change goes on as with a part.
TEST(VsKind8BA0Change, FinaleWithoutAPart) {
    guest_fixture f(&vs_module);
    change_stubs(f);
    fighter(f);
    f.put8(A + act::ANIM_END, 1);
    f.put8(A + 258, 3);
    f.put32(k0::STORY_SUBTASKS + 12, 0);
    // Clears the link that fighter() has just set, so it has to come after that call.
    f.put32(A + 432, 0);
    f.c.r[4] = A;
    f.run(CHANGE);
    std::vector<uint32_t> released;
    for (const call_rec &r : f.calls)
        if (r.addr == k0::F_06005D28) released.push_back(r.r[4]);
    // A release through the zero link would add the address 16 to this list, so the single entry
    // proves that the step was skipped.
    EXPECT_EQ(released, (std::vector<uint32_t>{A + 16}));
    EXPECT_EQ(f.get8(A + act::KIND), 60u);
    EXPECT_EQ(first(f, vs::F_0606D6E8)->r[4], A);
    EXPECT_EQ(f.get8(A + act::ACTION), 1u);
}

// Mode 29: a fighter in frame 4 of a timed frame, rising, with the ring parameter `p`.
void jumper(guest_fixture &f, uint32_t p, int16_t count) {
    fighter(f);
    f.put8(A + act::FRAME, 4);
    f.put8(A + act::FRAME_LEN, 6);
    f.put32(A + act::MOTION_WORD, p);
    // The cast keeps the bit pattern, so negative counts can be stored too.
    f.put16(A + act::MODE_TIMER, (uint16_t)count);
    f.put16(A + act::SCALE_X, 0x100);
    // +259 and +261 hold different values on purpose: the ring object is expected to carry 5, the
    // +261 value, in both of its fields.
    f.put8(A + 259, 9);
    f.put8(A + 261, 5);
    // A rise of 6.0 per tick, slowed by 0.25 per tick through the acceleration on the next line.
    f.put32(A + act::VHEIGHT, 0xFFFA0000u);
    f.put32(A + act::AHEIGHT, 0x4000);
}
// Also stubs the landing and end routines, so a jump to either is recorded instead of running on.
// `run` is the allocator's answer, with 0 for no free run.
void ring_stubs(guest_fixture &f, uint32_t run) {
    for (uint32_t a : {k0::F_060082B4, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                       vs::F_0606DEB0, vs::F_0607052C, vs::F_06079724, vs::F_0606BAF8})
        f.stub(a);
    arithmetic(f);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, run);
}

// The angle is 32 steps per count, so count 8 gives 256 steps, a quarter turn, and count 32 gives
// 1024, back at angle 0. The radius is the parameter times 0x800 and the upward speed is the
// parameter times 0x400: 0x180 gives 0xC0000 and -0x60000, while 0x200 gives 0x100000 and
// -0x80000. X adds the sine part and depth subtracts the cosine part.
TEST(VsKind8BA0Change, RingObjectsByTheCount) {
    struct row {
        const char *name;
        uint32_t p;
        int16_t count;
        bool sound, object;
        uint32_t x, depth, vheight;
    };
    const row rows[] = {
        {"count 0: angle 0, 12.0 nearer", 0x180, 0, true, true, 0x00500000, 0x00300000 - 0xC0000, 0xFFFA0000},
        {"odd counts make nothing", 0x180, 1, false, false, 0, 0, 0},
        {"count 3: nothing", 0x180, 3, false, false, 0, 0, 0},
        {"count 8: a quarter turn, 12.0 along x", 0x180, 8, false, true, 0x00500000 + 0xC0000, 0x00300000,
         0xFFFA0000},
        {"count 32 wraps to angle 0", 0x180, 32, false, true, 0x00500000, 0x00300000 - 0xC0000, 0xFFFA0000},
        {"count 64: the sound again", 0x200, 64, true, true, 0x00500000, 0x00300000 - 0x100000, 0xFFF80000},
        {"only the low half of +156, signed", 0x12340180, 0, true, true, 0x00500000, 0x00300000 - 0xC0000,
         0xFFFA0000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        ring_stubs(f, O);
        jumper(f, r.p, r.count);
        f.fill(O, O + 320, 0xEE);
        f.c.r[4] = A;
        f.run(RING);
        EXPECT_EQ(count(f, k0::F_060082B4), r.sound ? 1 : 0);
        if (r.sound) {
            EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 0x22u);
        }
        EXPECT_EQ(count(f, k0::F_06009478), r.object ? 1 : 0);
        // The counter moves on by one whether or not this count made an object.
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), (uint16_t)(r.count + 1));
        // The checks below need a recorded allocation; without one, first() would return null.
        if (!r.object) continue;
        const call_rec *alloc = first(f, k0::F_06009478);
        EXPECT_EQ(first(f, k0::F_060094F4)->r[4], 320u);
        EXPECT_EQ(alloc->r[4], 176u);
        EXPECT_EQ(alloc->r[5], 528u);
        EXPECT_EQ(alloc->r[7], vs::F_0607C6E2);
        EXPECT_EQ(first(f, vs::F_0606DEB0)->r[4], O + 196);
        EXPECT_EQ(f.get32(O + obj::X), r.x);
        // Objects start from the floor, even though the fighter itself is 32.0 above it at this
        // moment.
        EXPECT_EQ(f.get32(O + obj::HEIGHT), 0x00C00000u);
        EXPECT_EQ(f.get32(O + obj::DEPTH), r.depth);
        EXPECT_EQ(f.get32(O + act::VHEIGHT), r.vheight);
        // The OR is 0 only when all five fields are 0, and the 0xEE fill means they must have been
        // written.
        EXPECT_EQ(f.get32(O + act::VX) | f.get32(O + act::VDEPTH) | f.get32(O + act::AX) |
                      f.get32(O + act::AHEIGHT) | f.get32(O + act::MOTION_WORD),
                  0u);
        EXPECT_EQ(f.get8(O + obj::KIND), 1u);
        EXPECT_EQ(f.get8(O + act::ACTION), 10u);
        EXPECT_EQ(f.get8(O + 263), 35u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1880u);
        EXPECT_EQ(f.get16(O + obj::SCALE), r.p & 0xFFFF);
        EXPECT_EQ(f.get16(O + 176), 0u);
        EXPECT_EQ(f.get16(O + 174), 20u);
        EXPECT_EQ(f.get16(O + 182), 32u);
        EXPECT_EQ(f.get8(O + 259), 5u);
        EXPECT_EQ(f.get8(O + 261), 5u);
        // The fill survives at +8, so the routine leaves this word of the run alone.
        EXPECT_EQ(f.get32(O + 8), 0xEEEEEEEEu);
        EXPECT_EQ(f.calls.back().addr, vs::F_0607052C);
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().r[5], O);
    }
    // No free run: no object, the counter still moves on.
    guest_fixture f(&vs_module);
    ring_stubs(f, 0);
    jumper(f, 0x180, 2);
    f.c.r[4] = A;
    f.run(RING);
    EXPECT_EQ(count(f, vs::F_0606DDF4), 0);
    EXPECT_EQ(count(f, vs::F_0607052C), 0);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 3u);
}

// Speeds change before positions. In the rising row x speed becomes 0x10000 + 0x800 = 0x10800 and
// x moves by that sum, while the vertical speed goes from -0x60000 to -0x5C000 and height follows.
// An x speed still negative after the addition ends at 0. In the falling row the vertical
// acceleration is replaced by 0x3000 and x stands still. Landing needs a held frame, length 0xFF,
// and snaps 0x00C13000 back to the floor.
TEST(VsKind8BA0Change, JumpArcLandingAndEnd) {
    struct row {
        const char *name;
        uint8_t frame, len, landed, end, facing;
        uint32_t height, vx, vheight;
        uint32_t x_after, height_after, vheight_after, aheight_after, vx_after;
        uint32_t jump;  // 0 = returns
        uint16_t count_after;
    };
    constexpr uint32_t X0 = 0x00500000, H0 = 0x00A00000, FL = 0x00C00000;
    const row rows[] = {
        {"wind-up frame 2: nothing moves", 2, 6, 0, 0, 0, H0, 0x10000, 0xFFFA0000, X0, H0, 0xFFFA0000, 0x4000,
         0x10000, 0, 5},
        {"rising, facing 0: x speed grows, x along it", 3, 6, 0, 0, 0, H0, 0x10000, 0xFFFA0000, X0 + 0x10800,
         H0 - 0x60000 + 0x4000, 0xFFFA4000, 0x4000, 0x10800, 0, 6},
        {"rising, facing 1, no x speed: kept at 0", 3, 6, 0, 0, 1, H0, 0xFFFF0000, 0xFFFA0000, X0,
         H0 - 0x60000 + 0x4000, 0xFFFA4000, 0x4000, 0, 0, 6},
        {"falling: gravity 0.1875, x kept", 3, 6, 0, 0, 0, H0, 0x10000, 0x10000, X0, H0 + 0x13000, 0x13000,
         0x3000, 0x10000, 0, 6},
        {"timed frame below the ground: no landing", 3, 6, 0, 0, 0, FL, 0x10000, 0x10000, X0, FL + 0x13000,
         0x13000, 0x3000, 0x10000, 0, 6},
        {"held frame at the ground: landing", 3, 0xFF, 0, 0, 0, FL, 0x10000, 0x10000, X0, FL, 0x13000, 0x3000,
         0x10000, vs::F_06079724, 5},
        {"held frame in the air: moves on", 3, 0xFF, 0, 0, 0, H0, 0x10000, 0x10000, X0, H0 + 0x13000, 0x13000,
         0x3000, 0x10000, 0, 5},
        {"landed: only the end test", 5, 6, 1, 1, 0, H0, 0x10000, 0x10000, X0, H0, 0x10000, 0x4000, 0x10000,
         vs::F_0606BAF8, 5},
        {"end in the air without landing", 1, 6, 0, 1, 0, H0, 0x10000, 0x10000, X0, H0, 0x10000, 0x4000,
         0x10000, vs::F_0606BAF8, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        ring_stubs(f, 0);
        // An odd count makes no ring object, so these rows see the motion alone and the
        // allocator's answer does not matter.
        jumper(f, 0x180, 5);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::FRAME_LEN, r.len);
        f.put8(A + 282, r.landed);
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FACING, r.facing);
        f.put32(A + act::HEIGHT, r.height);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::AX, 0x800);
        f.put32(A + act::VHEIGHT, r.vheight);
        // The 9 is a marker: landing resets the timer to 0 and every other row must leave it as it
        // is.
        f.put16(A + act::FRAME_TIMER, 9);
        f.c.r[4] = A;
        f.run(RING);
        EXPECT_EQ(f.get32(A + act::X), r.x_after);
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.height_after);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), r.vheight_after);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), r.aheight_after);
        EXPECT_EQ(f.get32(A + act::VX), r.vx_after);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), r.count_after);
        // A row whose jump is 0 expects neither routine, so both counts must then be 0.
        EXPECT_EQ(count(f, vs::F_06079724), r.jump == vs::F_06079724 ? 1 : 0);
        EXPECT_EQ(count(f, vs::F_0606BAF8), r.jump == vs::F_0606BAF8 ? 1 : 0);
        if (r.jump == vs::F_06079724) {
            const uint32_t R = vs::SPAWN_REQUEST;
            EXPECT_EQ(f.calls.back().r[4], R);
            EXPECT_EQ(f.get8(A + act::FRAME), 4u);
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(f.get8(A + 282), 1u);
            // The landing request carries the position after the snap, so its height is the floor
            // and not the 0x13000 below it that the fall had reached.
            EXPECT_EQ(f.get32(R + 4), X0);
            EXPECT_EQ(f.get32(R + 8), FL);
            EXPECT_EQ(f.get32(R + 12), 0x00300000u);
            EXPECT_EQ(f.get16(R + 42), 0x100u);
            EXPECT_EQ(f.get16(R + 46), 20u);
        } else {
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 9u);
        }
        if (r.jump == vs::F_0606BAF8) {
            EXPECT_EQ(f.calls.back().r[4], A);
        }
    }
}

}  // namespace

// Kind B's summoned objects at TVS.BIN's addresses: the handler's states, set-up, hit stop with its
// shake, mirroring and frame displacement, the screen test, the stop on state 2, its inner entries
// entered with the handler's frame on the stack, and the three motion routines' limits, bounce,
// release and shake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

namespace {

// O is the summoned object itself, placed in scratch RAM, and offsets below are counted from it.
// CAMERA holds the two horizontal edges at +408 and +412 that the motion routines compare x
// against.
constexpr uint32_t O = GT_SCRATCH, CAMERA = 0x060E2150;
constexpr uint32_t HANDLER = 0x06092922, MODE1 = 0x06092554, MODE2 = 0x060926BC, MODE3 = 0x060927EA;
constexpr uint32_t ANIMATE = 0x0606EB3E, DECODE = 0x0606EBAE, BOXES = 0x0606EC52, PLACE = 0x0606E78C,
                   STOP = 0x0606DAE2;

// Walks the recorded calls in the order they were made and keeps those whose address is in the
// list. The order of the list does not matter, a repeated call appears twice, and a call to an
// address that is not listed is dropped. A comparison with the result therefore checks order and
// number, but only for the listed addresses.
std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The handler's callees stubbed; the placement puts the object at screen (sx, sy).
void handler_stubs(guest_fixture &f, int16_t sx = 100, int16_t sy = 100) {
    tvs_stub_arith(f);
    for (uint32_t a :
         {ANIMATE, DECODE, BOXES, MODE1, MODE2, MODE3, k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA})
        f.stub(a);
    // The handler passes three parts of the same object: +16, +120 and +76. The stub answers by
    // writing the screen position to +28 and +30, the two words the screen test then reads, so sx
    // and sy decide whether the object is drawn.
    f.stub(PLACE, [&f, sx, sy](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], O + 16);
        EXPECT_EQ(c.r[5], O + 120);
        EXPECT_EQ(c.r[6], O + 76);
        f.put16(O + 28, (uint16_t)sx);
        f.put16(O + 30, (uint16_t)sy);
    });
}

// The states: set-up only without the freeze byte (then the running step in the same call), 2 to 3, 3
// draws with pattern 0 and frees the run, any other state returns.
TEST(TvsKindBSummoned, States) {
    // An empty call list means that none of the callees named in the check below ran. The motion
    // routines are not in that check, so the row ended by its mode lists only the calls before
    // MODE1 sets state 2.
    struct {
        const char *name;
        uint16_t state;
        uint8_t freeze;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    } rows[] = {
        {"set-up waits for the freeze byte", 0, 1, {}, 0},
        {"set-up, then running", 0, 0, {k0::F_06005C04, ANIMATE, DECODE, BOXES, PLACE, k0::F_0600F0A8}, 1},
        {"set-up, then ended by its mode", 0, 0, {k0::F_06005C04, ANIMATE}, 2},
        {"running while frozen: drawn only", 1, 1, {PLACE, k0::F_0600F0A8}, 1},
        {"state 2", 2, 0, {}, 3},
        {"state 3", 3, 0, {k0::F_0600F0A8, k0::F_060093FA}, 3},
        {"state 4", 4, 0, {}, 4},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        handler_stubs(f);
        // Three different values, so that the set-up's copies to +56, +76 and +100 cannot be
        // swapped without a mismatch.
        f.put32(0x060DFE68, 0x11111111);
        f.put32(0x060DFE6C, 0x22222222);
        f.put32(0x060DFE70, 0x33333333);
        f.put16(O + 2, r.state);
        f.put8(0x0601DD6D, r.freeze);
        f.put8(O + 261, 3);
        f.put16(O + 160, 0x1234);
        f.put16(O + 164, 0x100);
        // Neither 0 nor the 9 at +108, so either result at +24 must have been written by the
        // handler.
        f.put16(O + 24, 0x7777);
        f.put8(O + 108, 9);
        // +263 selects the motion routine. It is 1 just for the row that has to end in state 2;
        // with 0 in the other rows MODE1 is not reached and the state stays with the handler.
        f.put8(O + 263, r.state_after == 2 ? 1 : 0);
        // Takes the place of the plain recorder and imitates a motion routine that ends the
        // object, which the handler must notice after the call returns.
        f.stub(MODE1, [&f](sh2_ctx &) { f.put16(O + 2, 2); });
        f.c.r[4] = O;
        f.run(HANDLER);
        EXPECT_EQ(called(f, {k0::F_06005C04, ANIMATE, DECODE, BOXES, PLACE, k0::F_0600F0A8, k0::F_060093FA}),
                  r.calls);
        EXPECT_EQ(f.get16(O + 2), r.state_after);
        // These fields are checked for both set-up rows, because the set-up is finished before the
        // motion routine can end the object in the same call.
        if (r.state == 0 && !r.freeze) {
            EXPECT_EQ(f.get8(O + 262), 3u);
            EXPECT_EQ(f.get16(O + 162), 0x1234u);
            EXPECT_EQ(f.get16(O + 18), 1u);
            EXPECT_EQ(f.get32(O + 56), 0x11111111u);
            EXPECT_EQ(f.get32(O + 76), 0x22222222u);
            EXPECT_EQ(f.get32(O + 100), 0x33333333u);
            EXPECT_EQ(f.get32(O + 208), 0x060D91F8u);
            EXPECT_EQ(f.get8(O + 92), 8u);
            EXPECT_EQ(f.get8(O + 116), 0xFFu);
            // The one word at +164 goes to two places, +170 and +166.
            EXPECT_EQ(f.get16(O + 170), 0x100u);
            EXPECT_EQ(f.get16(O + 166), 0x100u);
            // the draw's pattern over the set-up's 0
            EXPECT_EQ(f.get16(O + 24), r.state_after == 2 ? 0u : 9u);
        }
        if (r.state == 0 && r.freeze) f.expect_ram_only({});
        if (r.state == 3) {
            EXPECT_EQ(f.get16(O + 24), 0u);
            // The last call gets the object's own address, whereas the draw is given O + 16.
            EXPECT_EQ(f.calls.back().r[4], O);
        }
    }
}

// The hit stop: while the counter is above 0 it counts down and the picture shakes by the amplitude
// (odd counts + (a - a/2), even counts -(a/2)); the count reaching 0 lets the animation and the motion
// routine run in the same call; a counter at or below 0 clears the amplitude, and a negative one keeps
// the object frozen.
TEST(TvsKindBSummoned, HitStopShake) {
    // The parity that counts is that of the counter after the decrement. Amplitude 5 with count 2
    // gives count 1, odd, so 5 - 2 = 3; amplitude 4 with count 3 gives count 2, even, so -2.
    // Amplitude 255 gives 255 - 127 = 128, which reads back as -128 from the signed byte at +188.
    struct {
        const char *name;
        int16_t hold;
        uint8_t amplitude;
        int8_t offset;
        bool moves;
        uint8_t amplitude_after;
    } rows[] = {
        {"amplitude 1, count 3 to 2", 3, 1, 0, false, 1}, {"amplitude 1, count 2 to 1", 2, 1, 1, false, 1},
        {"amplitude 4, count 4 to 3", 4, 4, 2, false, 4}, {"amplitude 4, count 3 to 2", 3, 4, -2, false, 4},
        {"amplitude 5, odd", 2, 5, 3, false, 5},          {"amplitude 255, odd", 2, 255, -128, false, 255},
        {"count 1 to 0 moves", 1, 4, -2, true, 4},        {"count 0 clears", 0, 4, 7, true, 0},
        {"negative stays frozen", -1, 4, 7, false, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        handler_stubs(f);
        f.put16(O + 2, 1);
        f.put8(O + 263, 2);
        f.put16(O + 238, (uint16_t)r.hold);
        f.put8(O + 277, r.amplitude);
        // A value that none of the shakes produces. It survives in the rows with a counter at or
        // below 0, which shows that clearing the amplitude leaves the last offset in place.
        f.put8(O + 188, 7);
        f.c.r[4] = O;
        f.run(HANDLER);
        EXPECT_EQ((int8_t)f.get8(O + 188), r.offset);
        EXPECT_EQ(f.get8(O + 277), r.amplitude_after);
        // With +263 at 2 the motion routine must be MODE2, and it runs after ANIMATE. Both are
        // left out together while the hit stop holds.
        EXPECT_EQ(called(f, {ANIMATE, MODE2}),
                  (r.moves ? std::vector<uint32_t>{ANIMATE, MODE2} : std::vector<uint32_t>{}));
        // Decoding and boxes go on in every row, held or not. This differs from the freeze byte in
        // the States test, where a running object is just placed and drawn.
        EXPECT_EQ(called(f, {DECODE, BOXES}), (std::vector<uint32_t>{DECODE, BOXES}));
    }
}

// The running step after the motion: state 2 stops the frame (no decode, boxes or draw); the marked
// frame's first tick sets +228; facing bit 0 mirrors +80 and +96; the first tick of an unfrozen frame
// adds the displacement +96 / +97.
TEST(TvsKindBSummoned, FrameAfterTheMotion) {
    // The marked frame needs three things for +228 to become 0xFFFFFFFF: the flag at +90, tick 0
    // at +84 and no hit stop. The later tick and the frozen row each take away one of them, and
    // +228 stays 0.
    struct {
        const char *name;
        uint8_t mode, facing, flag;
        int16_t timer, hold;
        bool ends;
        uint32_t contact;
        int16_t x_offset;
        int8_t dx;
        int32_t x, y;
    } rows[] = {
        {"state 2 stops", 1, 0, 1, 0, 0, true, 0, 5, 3, 0x100000, 0x200000},
        {"first tick, facing 0", 1, 0, 1, 0, 0, false, 0xFFFFFFFF, 5, 3, 0x130000, 0x1E0000},
        {"first tick, facing 3 mirrors", 1, 3, 0, 0, 0, false, 0, -5, -3, 0x0D0000, 0x1E0000},
        {"facing 2 does not mirror", 1, 2, 0, 0, 0, false, 0, 5, 3, 0x130000, 0x1E0000},
        {"later tick", 1, 1, 1, 1, 0, false, 0, -5, -3, 0x100000, 0x200000},
        {"frozen", 1, 0, 1, 0, 2, false, 0, 5, 3, 0x100000, 0x200000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        handler_stubs(f);
        // Replaces the recorder so that the row decides whether the motion ends the object; the
        // handler must read +2 again after the call.
        f.stub(MODE1, [&f, &r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], O);
            if (r.ends) f.put16(O + 2, 2);
        });
        f.put16(O + 2, 1);
        f.put8(O + 263, r.mode);
        f.put8(O + 187, r.facing);
        f.put8(O + 90, r.flag);
        f.put16(O + 84, (uint16_t)r.timer);
        // The handler counts down before it tests, so one is added to a positive hold. The frozen
        // row stores 3, the call makes it 2, and the object is still held.
        f.put16(O + 238, (uint16_t)(r.hold + (r.hold > 0 ? 1 : 0)));
        // The stubs leave +80, +96 and +97 alone, so the handler works on exactly these values.
        // The vertical part at +97 is not mirrored.
        f.put16(O + 80, 5);
        f.put8(O + 96, 3);
        f.put8(O + 97, (uint8_t)-2);
        f.put32(O + 124, 0x100000);
        f.put32(O + 128, 0x200000);
        f.c.r[4] = O;
        f.run(HANDLER);
        EXPECT_EQ(called(f, {DECODE, BOXES, PLACE}),
                  (r.ends ? std::vector<uint32_t>{} : std::vector<uint32_t>{DECODE, BOXES, PLACE}));
        EXPECT_EQ(f.get32(O + 228), r.contact);
        EXPECT_EQ((int16_t)f.get16(O + 80), r.x_offset);
        EXPECT_EQ((int8_t)f.get8(O + 96), r.dx);
        // The displacement is in whole units added to a 16.16 position, and it uses the byte after
        // mirroring. Facing 3 turns 3 into -3, so 0x100000 - 0x30000 = 0x0D0000, while y gets -2
        // and becomes 0x1E0000 for either facing.
        EXPECT_EQ((int32_t)f.get32(O + 124), r.x);
        EXPECT_EQ((int32_t)f.get32(O + 128), r.y);
    }
}

// The screen test: drawn only strictly inside -128 - w < x < 448 + w and -64 < y < 480.
TEST(TvsKindBSummoned, ScreenBounds) {
    // Each limit has a pair of rows one unit apart, since all four limits are themselves outside:
    // x = -128 is not drawn and x = -127 is.
    struct {
        const char *name;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {"x -128", -128, 100, false}, {"x -127", -127, 100, true}, {"x 447", 447, 100, true},
        {"x 448", 448, 100, false},   {"y -64", 100, -64, false},  {"y -63", 100, -63, true},
        {"y 479", 100, 479, true},    {"y 480", 100, 480, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // The horizontal limits move outwards with the widening, so the x rows hold only when it
        // is 0. The assertion stops the test instead of reporting wrong limits.
        ASSERT_EQ(sh2_wide_x, 0);
        guest_fixture f(&tvs_module);
        handler_stubs(f, r.x, r.y);
        f.put16(O + 2, 1);
        f.put8(O + 187, 1);
        f.put8(O + 93, 3);
        f.put8(O + 108, 0x42);
        f.put16(O + 160, 0x1850);
        f.c.r[4] = O;
        f.run(HANDLER);
        EXPECT_EQ(called(f, {k0::F_0600F0A8}).size(), r.drawn ? 1u : 0u);
        // These three words are expected in every row, so the handler fills in the display fields
        // even when the object turns out to be off the screen.
        EXPECT_EQ(f.get16(O + 36), 0x20u);
        EXPECT_EQ(f.get16(O + 24), 0x42u);
        EXPECT_EQ(f.get16(O + 50), 0x1850u);
        if (r.drawn) {
            EXPECT_EQ(f.calls.back().r[4], O + 16);
        }
    }
}

// The inner entries, each entered with the handler's frame on the stack (R14, R13, R12, R11, R10, PR,
// MACL; the shared end with MACL and PR already popped) and the registers its place expects; what each
// does from there on, and the frame popped at its end.
TEST(TvsKindBSummoned, InnerEntries) {
    // R0, R2, R3, R4 and R13 carry what the code before the entry would have left there. At
    // 06092B20, for example, R0 is the field offset 96 and R3 the value to negate; at 06092B3C, R0
    // is 124 and R2 the amount to add.
    struct {
        const char *name;
        uint32_t entry;
        bool whole_frame;
        uint32_t r0, r2, r3, r4, r13;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"06092A54: the odd shake", 0x06092A54, true, 0, 0, 0, 0, 5, {ANIMATE, MODE3, DECODE, BOXES, PLACE}},
        {"06092A9C: mode 1 called", 0x06092A9C, true, 0, 0, 0, 0, 0, {MODE1, DECODE, BOXES, PLACE}},
        {"06092B10: R3 bit 0 set", 0x06092B10, true, 0, 0, 1, 0, 0, {BOXES, PLACE}},
        {"06092B10: R3 bit 0 clear", 0x06092B10, true, 0, 0, 2, 0, 0, {BOXES, PLACE}},
        {"06092B14: mirrors", 0x06092B14, true, 0, 0, 0, 0, 0, {BOXES, PLACE}},
        {"06092B20: stores -R3", 0x06092B20, true, 96, 0, 9, 0, 0, {BOXES, PLACE}},
        {"06092B3C: adds R2", 0x06092B3C, true, 124, 0x30000, 0, 0, 0, {BOXES, PLACE}},
        {"06092B8C: display word", 0x06092B8C, true, 0, 0, 0x4321, O, 0, {PLACE}},
        {"06092BA8: y against R2", 0x06092BA8, true, 0, 0xFFFFFFC0, 0, 0, 0, {k0::F_0600F0A8}},
        {"06092BA8: y at R2", 0x06092BA8, true, 0, 200, 0, 0, 0, {}},
        {"06092BC0: the shared end", 0x06092BC0, false, 0, 0, STOP, 0, 0, {STOP}},
        {"06092BD8: the release",
         0x06092BD8,
         true,
         0x55,
         0,
         k0::F_0600F0A8,
         0,
         0,
         {k0::F_0600F0A8, k0::F_060093FA}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // y = 600 is past the limit of 480, so every entry that passes through PLACE ends without
        // a draw. The two entries at 06092BA8 come after PLACE and use the 200 stored at +30
        // below: it is above -64 and is drawn, but it is not above 200.
        handler_stubs(f, 100, 600);
        f.stub(STOP);
        f.put16(O + 2, 1);
        f.put16(O + 30, 200);
        f.put8(O + 263, 3);
        // Not the first tick, so the displacement is skipped by the entries that still test the
        // timer. 06092B3C starts beyond that test and does move the object.
        f.put16(O + 84, 1);
        f.put16(O + 80, 5);
        f.put8(O + 96, 3);
        f.put8(O + 97, 2);
        f.put32(O + 124, 0x100000);
        f.put32(O + 128, 0x200000);
        f.put8(O + 188, 0x77);
        f.put16(O + 50, 0);
        f.put16(O + 24, 0x99);
        const uint32_t top = f.c.r[15];
        // The stack grows downwards and the last word pushed is the first popped, so R14 goes in
        // first and MACL last. Changing this order would return the wrong values to the registers.
        for (uint32_t w : {0xE14u, 0xE13u, 0xE12u, 0xE11u, 0xE10u}) f.push_arg(w);
        if (r.whole_frame) {
            f.push_arg(SH2_SENTINEL_PR);
            f.push_arg(0xAC);
        }
        f.c.r[0] = r.r0;
        f.c.r[2] = r.r2;
        f.c.r[3] = r.r3;
        f.c.r[4] = r.r4;
        // The values the handler keeps in these registers while it runs. They differ from the
        // pushed 0xE10 to 0xE14, so the check at the end can tell a popped register from one left
        // as it was.
        f.c.r[10] = 0x100;
        f.c.r[11] = 1;
        f.c.r[12] = 0xFFFFFFFF;
        f.c.r[13] = r.r13;
        f.c.r[14] = O;
        const uint32_t next = f.run_raw(r.entry);
        // The entry must come back through the return address, with the stack pointer where it was
        // before the frame was pushed. A pop too many or too few shows up in the next check.
        EXPECT_EQ(next, SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], top);
        for (int reg = 10; reg <= 14; ++reg) EXPECT_EQ(f.c.r[reg], 0xE10u + (reg - 10)) << "R" << reg;
        if (r.whole_frame) {
            EXPECT_EQ(f.c.macl, 0xACu);
        }
        EXPECT_EQ(
            called(f, {ANIMATE, MODE1, MODE3, DECODE, BOXES, PLACE, k0::F_0600F0A8, k0::F_060093FA, STOP}),
            r.calls);
        const uint32_t e = r.entry;
        // R13 is the amplitude at this entry: 5 - 5/2 = 3. The other entries lie past the shake
        // and leave 0x77.
        EXPECT_EQ((int8_t)f.get8(O + 188), e == 0x06092A54 ? 3 : 0x77);
        const bool mirrored = e == 0x06092B14 || (e == 0x06092B10 && r.r3 == 1);
        EXPECT_EQ((int16_t)f.get16(O + 80), mirrored ? -5 : 5);
        // 06092B20 stores -9 from R3 and is past the negation of +80, which keeps its 5. The
        // mirroring entries change both fields.
        EXPECT_EQ((int8_t)f.get8(O + 96), e == 0x06092B20 ? -9 : mirrored ? -3 : 3);
        EXPECT_EQ(f.get32(O + 124), e == 0x06092B3C ? 0x130000u : 0x100000u);
        EXPECT_EQ(f.get32(O + 128), e == 0x06092B3C ? 0x220000u : 0x200000u);
        EXPECT_EQ(f.get16(O + 50), e == 0x06092B8C ? 0x4321u : 0u);
        // Entries below 06092B8C still copy the pattern from +108, which is 0 here. The later ones
        // have passed that copy and keep 0x99, except the release, which stores R0.
        EXPECT_EQ(f.get16(O + 24), e == 0x06092BD8 ? 0x55u : e < 0x06092B8C ? 0u : 0x99u);
    }
}

// The motion routines' limits: more than 128.0 beyond either camera edge, more than 768.0 above the
// ground line, or the animation's end put the object in state 2 (mode 2 too, without moving).
TEST(TvsKindBSummonedMotion, Limits) {
    struct {
        const char *name;
        int32_t x, y;
        uint8_t end;
        bool ends;
    } rows[] = {
        {"inside", 0x1000000, 0, 0, false},
        {"exactly 128.0 left of the left edge", 0x1000000 - 0x800000, 0, 0, false},
        {"one unit further left", 0x1000000 - 0x800001, 0, 0, true},
        {"exactly 128.0 right of the right edge", 0x2000000 + 0x800000, 0, 0, false},
        {"one unit further right", 0x2000000 + 0x800001, 0, 0, true},
        {"768.0 above the ground", 0x1000000, 0x100000 - 0x3000000, 0, false},
        {"higher", 0x1000000, 0x100000 - 0x3000001, 0, true},
        {"the animation's end", 0x1000000, 0, 1, true},
        {"end flag 2", 0x1000000, 0, 2, false},
    };
    for (uint32_t entry : {MODE1, MODE2, MODE3})
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(r.name) + " " + std::to_string(entry));
            guest_fixture f(&tvs_module);
            tvs_stub_arith(f);
            f.random_script({0, 0});
            f.stub(STOP);
            f.put32(CAMERA + 408, 0x1000000);
            f.put32(CAMERA + 412, 0x2000000);
            f.put32(O + 120, 0x100000);
            f.put32(O + 124, (uint32_t)r.x);
            f.put32(O + 128, (uint32_t)r.y);
            f.put8(O + 88, r.end);
            // Frame 2 has no landing in modes 1 and 3 and no release in mode 2, so the state can
            // change only through the limits or the end flag. No speeds are set either, which
            // keeps the boundary positions exact.
            f.put8(O + 87, 2);
            f.put16(O + 2, 1);
            f.c.r[4] = O;
            f.run(entry);
            EXPECT_EQ(f.get16(O + 2), r.ends ? 2u : 1u);
        }
}

// Modes 1 and 3: the move (speeds by the accelerations, x against the facing), the landings: mode 1
// bounces on frame 0 (random x and z kicks, a third of the y speed upwards) and settles on frame 3;
// mode 3 lands on frame 0 and shakes the screen from scale 0x200.
TEST(TvsKindBSummonedMotion, FallsAndLandings) {
    constexpr uint32_t SHAKE = 0x0607053C;
    // The bounce row shows the order of the step. The speed is raised first, 0x6F000 + 0x1000 =
    // 0x70000, and then added to y: 0x90000 + 0x70000 = 0x100000, exactly the ground line, which
    // already counts as landed. With the old speed y would be 0xFF000 and still in the air. A
    // third of 0x70000 is 0x25555, stored negative because up is negative.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        int32_t y, vy;
        int16_t scale;
        bool lands;
        uint8_t frame_after;
        int32_t vy_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"mode 1 in the air", MODE1, 0, 0, -0x200000, 0x70000, 0x100, false, 0, 0x71000, {}},
        {"mode 1 bounces", MODE1, 0, 1, 0x90000, 0x6F000, 0x100, true, 1, -0x25555, {}},
        {"mode 1 frame 2 on the ground", MODE1, 2, 0, 0x100000, 0x1000, 0x100, false, 2, 0x2000, {}},
        {"mode 1 settles on frame 3", MODE1, 3, 0, 0x100000, 0x1000, 0x100, true, 4, 0x2000, {STOP}},
        {"mode 3 lands, small", MODE3, 0, 0, 0x100000, 0x1000, 0x1FF, true, 1, 0x2000, {STOP}},
        {"mode 3 lands, large", MODE3, 0, 0, 0x100000, 0x1000, 0x200, true, 1, 0x2000, {STOP, SHAKE}},
        {"mode 3 frame 1", MODE3, 1, 0, 0x100000, 0x1000, 0x400, false, 1, 0x2000, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        // Two values, used up by the bounce for its x and z kicks; the other rows make no bounce.
        f.random_script({0x3FFFF, 0x12345});
        f.stub(STOP);
        f.stub(SHAKE);
        // Edges far from x = 0x1000000, so the limits tested above cannot end the object here.
        f.put32(CAMERA + 408, 0);
        f.put32(CAMERA + 412, 0x4000000);
        f.put32(O + 120, 0x100000);
        f.put32(O + 124, 0x1000000);
        f.put32(O + 128, (uint32_t)r.y);
        f.put32(O + 136, 0x20000);
        f.put32(O + 140, (uint32_t)r.vy);
        f.put32(O + 148, 0x1000);
        f.put32(O + 152, 0x1000);
        f.put8(O + 87, r.frame);
        f.put8(O + 187, r.facing);
        // Not 0, so that a landing is seen to restart the timer along with the step to the next
        // frame.
        f.put16(O + 84, 5);
        f.put16(O + 164, (uint16_t)r.scale);
        f.put16(O + 2, 1);
        f.c.r[4] = O;
        f.run(r.entry);
        EXPECT_EQ(called(f, {STOP, SHAKE}), r.calls);
        EXPECT_EQ(f.get8(O + 87), r.frame_after);
        EXPECT_EQ((int32_t)f.get32(O + 140), r.vy_after);
        // The same in the bounce row: x moves by the accelerated old speed, 0x20000 + 0x1000,
        // before the random kick replaces that speed at +136.
        EXPECT_EQ((int32_t)f.get32(O + 124), 0x1000000 + (r.facing ? -0x21000 : 0x21000));
        if (r.lands) {
            // A landing puts y back on the ground line, however far the step went below it. From
            // 0x100000 a speed of 0x2000 would otherwise leave the object at 0x102000.
            EXPECT_EQ(f.get32(O + 128), 0x100000u);
            EXPECT_EQ(f.get16(O + 84), 0u);
        }
        int absolutes = 0;
        for (const call_rec &c : f.calls) absolutes += c.addr == k0::F_0601BBBC;
        // F_0601BBBC is called twice on a bounce, as many times as there are random values in the
        // script, and not at all in the other rows.
        EXPECT_EQ(absolutes, r.entry == MODE1 && r.frame == 0 && r.lands ? 2 : 0);
        if (r.entry == MODE1 && r.frame == 0 && r.lands) {
            EXPECT_EQ(f.get32(O + 136), 0x2FFFFu);
            EXPECT_EQ(f.get32(O + 144), 0x02345u);
        }
        if (!called(f, {SHAKE}).empty()) {
            // The shake is the last call of the step, so it has to come after STOP.
            const call_rec &c = f.calls.back();
            EXPECT_EQ(c.r[4], 0x060E2304u);
            EXPECT_EQ(c.r[5], 8u);
            EXPECT_EQ(c.r[6], 64u);
        }
    }
}

// Mode 2: on the first tick of frame 3 the secondary object (a 320-byte run of handler 0607E7D6) with
// the fields taken from this object and its owner, then sound 32; no free run releases nothing.
TEST(TvsKindBSummonedMotion, Release) {
    // Far enough above O that the new object's 320 bytes do not overlap the summoned object's
    // fields.
    static constexpr uint32_t C = GT_SCRATCH + 0x800;
    struct {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        bool run_free, released;
    } rows[] = {
        {"frame 3, first tick", 3, 0, true, true},
        {"frame 3, no run", 3, 0, false, false},
        {"frame 3, second tick", 3, 1, true, false},
        {"frame 2", 2, 0, true, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub_ret(k0::F_060094F4, 3);
        // Answers with the address of the new object in R0, or 0 when there is no room. The
        // routine must test that 0 before it writes any field.
        f.stub(k0::F_06009478, [&r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[7], 0x0607E7D6u);
            c.r[0] = r.run_free ? C : 0;
        });
        for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u, k0::F_060082B4})
            f.stub(a);
        f.stub(0x06070904u, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], O);
            EXPECT_EQ(c.r[5], C);
        });
        // Left over from an earlier use, as it were, so the 0 expected at +176 has to be written
        // by the release.
        f.put16(C + 176, 0x5555);
        f.put32(CAMERA + 408, 0);
        f.put32(CAMERA + 412, 0x4000000);
        f.put32(O + 124, 0x1000000);
        f.put32(O + 128, 0x30000);
        f.put32(O + 132, 0x40000);
        f.put8(O + 87, r.frame);
        f.put16(O + 84, r.timer);
        f.put8(O + 187, 1);
        f.put16(O + 174, 10);
        f.put16(O + 164, 0x180);
        f.put8(O + 259, 4);
        f.put8(O + 261, 5);
        f.put32(O + 8, 0x06050000);
        f.put16(O + 2, 1);
        f.c.r[4] = O;
        f.run(MODE2);
        // The attributes call and the sound come together or not at all: without a free run there
        // is no sound either.
        EXPECT_EQ(
            called(f, {0x06070904u, k0::F_060082B4}),
            (r.released ? std::vector<uint32_t>{0x06070904u, k0::F_060082B4} : std::vector<uint32_t>{}));
        // The fields exist only when a run was handed out, so the remaining checks are for the
        // released row.
        if (!r.released) continue;
        EXPECT_EQ(f.calls.back().r[4], 32u);
        EXPECT_EQ(f.get16(C + 160), 0x1850u);
        // The three coordinates arrive unchanged, with no offset for the facing.
        EXPECT_EQ(f.get32(C + 124), 0x1000000u);
        EXPECT_EQ(f.get32(C + 128), 0x30000u);
        EXPECT_EQ(f.get32(C + 132), 0x40000u);
        EXPECT_EQ(f.get8(C + 187), 1u);
        // One less than this object's 10, while the facing, the scale and the bytes at +259 and
        // +261 are copied as they are.
        EXPECT_EQ(f.get16(C + 174), 9u);
        EXPECT_EQ(f.get16(C + 164), 0x180u);
        EXPECT_EQ(f.get16(C + 180), 32u);
        EXPECT_EQ(f.get16(C + 176), 0u);
        EXPECT_EQ(f.get8(C + 259), 4u);
        EXPECT_EQ(f.get8(C + 261), 5u);
        // The value at +8 is handed on from this object, so the new object refers to the same
        // owner and not to the summoned object that released it.
        EXPECT_EQ(f.get32(C + 8), 0x06050000u);
    }
}

}  // namespace

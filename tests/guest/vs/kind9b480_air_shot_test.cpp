// VS.BIN's fighter kind 9B480: the airborne motion routine that moves the fighter, starts a directed
// jump on a fresh 0x0010 while jumps are left, fires a shot at a random angle on the first tick of
// frame 1 (sound 29, an effect at its start) and lands on the floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind9b480_cases.h"

namespace {

using namespace k9b480;

// The routine's top. Tests that call run(SHOT) go through its whole prologue and epilogue; the
// inner-entry tests start past the prologue, so they have to put the saved registers and locals on
// the stack themselves.
constexpr uint32_t SHOT = 0x0609D4C8;
// Block the routine fills before it calls F_060790F4 with R4 pointing here. The tests prefill its
// 56 bytes, so a field that was written can be told from one that was left alone.
constexpr uint32_t REQ = vs::SPAWN_REQUEST;

// A sine table in the stubs: sine(a) = a - 300, cosine(a) = 2a (distinct, signed 16-bit); the sine
// leaves R4 changed.
void stubs(guest_fixture &f, uint32_t run, uint32_t random = 0) {
    // run is the address the allocation hands back: O lets the shot be built there, 0 stands for
    // no room and makes the routine skip the shot. The routines in the list are replaced too, so a
    // test sees only that they were called and with which registers.
    stub_allocation(f, run, {vs::F_0606BCCE, vs::F_0607052C, vs::F_060790F4, vs::F_0606BDB8, k0::F_060082B4});
    f.stub_ret(k0::F_06012336, random);
    // Changing R4 here forces the routine to load the angle again before the cosine call. If it
    // relied on R4 surviving, the cosine would receive 0xDEAD and the angle check on F_06009772
    // would fail.
    f.stub(k0::F_06009764, [](sh2_ctx &c) {
        c.r[0] = (uint32_t)(int32_t)(int16_t)(c.r[4] - 300u);
        c.r[4] = 0xDEAD;
    });
    // Doubling keeps this result apart from the sine's: angle 320 gives 640 here and 20 there, so
    // swapped speeds cannot pass. The cast narrows to 16 bits and sign-extends into R0, as in the
    // sine stub.
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(2u * c.r[4]); });
}

// In the air at x 100.0, height 50.0 (floor 200.0), speeds 2.0 across and 1.0 down, gravity 0.5.
void fighter(guest_fixture &f, uint8_t frame, int16_t timer, uint8_t facing = 0) {
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::FACING, facing);
    // Positions and speeds are 16.16 fixed point, so the whole part is the upper half: 0x00C80000
    // is 200.0. Heights grow downwards, which is why landing means a height equal to or greater
    // than this one.
    f.put32(A + act::FLOOR, 0x00C80000);
    f.put32(A + act::X, 0x00640000);
    f.put32(A + act::HEIGHT, 0x00320000);
    f.put32(A + act::DEPTH, 0x00300000);
    f.put32(A + act::VX, 0x00020000);
    f.put32(A + act::VHEIGHT, 0x00010000);
    f.put32(A + act::AHEIGHT, 0x00008000);
    // The three scales differ on purpose. The shot and the request are expected to carry 0x00C0,
    // so reading SCALE_X or SCALE_Y by mistake would show.
    f.put16(A + act::SCALE, 0x00C0);
    f.put16(A + act::SCALE_X, 0x0100);
    f.put16(A + act::SCALE_Y, 0x0080);
    // The shot and the request are both expected to hold this value plus one, 11.
    f.put16(A + act::DEPTH_BIAS, 10);
    f.put8(A + act::BIT, 5);
    f.put8(A + act::SAVED_SIDE, 7);
}

// The move, the directed jump (a fresh 0x0010 with jumps left) and the landing (at or below the
// floor after the move), with nothing fired off frame 1's first tick.
TEST(VsKind9B480AirShot, MovesJumpsAndLands) {
    struct row {
        const char *name;
        uint8_t facing, jumps, frame;
        uint16_t pressed, held;
        int16_t timer;
        uint32_t height, want_x, want_h;
        bool jump, lands;
    };
    // Gravity is added to the speed before the speed moves the fighter: 1.0 + 0.5 = 1.5, then 50.0
    // + 1.5 = 51.5, or 0x00338000. The other order would give 51.0. In the landing rows 198.5 +
    // 1.5 is exactly 200.0 and lands, while one unit less ends at 0x00C7FFFF and stays in the air.
    // Pressed 0x0011 shows that one bit is tested, not the whole word, and 255 jumps that the
    // count is not taken as a signed byte.
    const row rows[] = {
        {"facing 0: x grows", 0, 0, 1, 0, 0, 1, 0x00320000, 0x00660000, 0x00338000, false, false},
        {"facing 1: x shrinks", 1, 0, 1, 0, 0, 1, 0x00320000, 0x00620000, 0x00338000, false, false},
        {"facing 0x80 counts as not 0", 0x80, 0, 0, 0, 0, 0, 0x00320000, 0x00620000, 0x00338000, false,
         false},
        {"a fresh 0x0010, one jump left", 0, 1, 2, 0x0010, 0, 0, 0x00320000, 0x00660000, 0x00338000, true,
         false},
        {"a fresh 0x0010, 255 jumps left", 0, 255, 2, 0x0011, 0, 0, 0x00320000, 0x00660000, 0x00338000, true,
         false},
        {"a fresh 0x0010, no jumps left", 0, 0, 2, 0x0010, 0, 0, 0x00320000, 0x00660000, 0x00338000, false,
         false},
        {"0x0010 only held", 0, 1, 2, 0x0020, 0x0010, 0, 0x00320000, 0x00660000, 0x00338000, false, false},
        {"exactly on the floor after the move: lands", 0, 0, 1, 0, 0, 1, 0x00C68000, 0x00660000, 0x00C80000,
         false, true},
        {"just above: in the air", 0, 0, 1, 0, 0, 1, 0x00C67FFF, 0x00660000, 0x00C7FFFF, false, false},
        {"frame 1, tick -1: no shot", 0, 0, 1, 0, 0, -1, 0x00320000, 0x00660000, 0x00338000, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The allocation would succeed here, so a shot fired on the wrong frame or tick would add
        // calls to the list and fail the comparison below.
        stubs(f, O);
        fighter(f, r.frame, r.timer, r.facing);
        f.put32(A + act::HEIGHT, r.height);
        f.put8(A + act::AIR_JUMPS, r.jumps);
        f.put16(A + act::PRESSED, r.pressed);
        f.put16(A + act::HELD, r.held);
        f.c.r[4] = A;
        f.run(SHOT);
        EXPECT_EQ(f.get32(A + act::X), r.want_x);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0x00018000u);
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.want_h);
        // The expected list is complete: the loop below gathers every recorded call, so one call
        // too many fails as surely as a missing one. Both routines that may appear take the
        // fighter in R4.
        std::vector<uint32_t> want;
        if (r.jump) want.push_back(vs::F_0606BCCE);
        if (r.lands) want.push_back(vs::F_0606BDB8);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(c.r[4], A);
        }
        EXPECT_EQ(got, want);
        // The move accounts for these three longs and nothing else. The air-jump count is not
        // among them, even in the rows that jump, because the jump routine is replaced and this
        // routine does not lower the count itself.
        f.expect_ram_only({{A + act::X, A + act::X + 4},
                           {A + act::HEIGHT, A + act::HEIGHT + 4},
                           {A + act::VHEIGHT, A + act::VHEIGHT + 4}});
    }
}

// Frame 1's first tick: the angle 320 + the random's low six bits, the shot's fields, the copy, the
// sound, then the request of the effect at its start (its other fields left as they were).
TEST(VsKind9B480AirShot, FiresTheShot) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t random, angle;
    };
    // Each random value also has bits set above the low six, so the mask matters: 0x7F & 63 = 63
    // gives 320 + 63 = 383, and 0x12345605 & 63 = 5 gives 325. The first row clears just the low
    // six and reaches the bottom of the range, 320.
    const row rows[] = {
        {"low bits 0: 320", 0, 0xFFFFFFC0u, 320},
        {"low bits 63: 383, facing 1", 1, 0x0000007Fu, 383},
        {"low bits 5: 325", 0, 0x12345605u, 325},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stubs(f, O, r.random);
        // Neither fill is zero, so a field expected to be 0 must really have been written. The two
        // patterns also differ, which tells leftover shot memory from leftover request memory.
        f.fill(O, O + 320, 0xAB);
        f.fill(REQ, REQ + 56, 0xCD);
        fighter(f, 1, 0, r.facing);
        f.c.r[4] = A;
        f.run(SHOT);
        EXPECT_EQ(first(f, k0::F_06009764)->r[4], r.angle);
        EXPECT_EQ(first(f, k0::F_06009772)->r[4], r.angle);
        const call_rec *a = first(f, k0::F_06009478);
        ASSERT_TRUE(a);
        // Only the low 16 bits of R4 are compared. The 320 matches the number of bytes filled at O
        // above.
        EXPECT_EQ(first(f, k0::F_060094F4)->r[4] & 0xFFFF, 320u);
        EXPECT_EQ(a->r[4], 176u);
        EXPECT_EQ(a->r[5], 528u);
        EXPECT_EQ(a->r[6], 3u);
        EXPECT_EQ(a->r[7], vs::F_0607C6E2);
        // The R4 of each set-up call, as offsets into the shot: 0, 76, 100, 120 and 196. A call
        // that was not made contributes 0 and shows up as a mismatch. The list follows the loop's
        // order, so it says nothing about call order; InnerEntriesBySteps checks that.
        std::vector<uint32_t> setups;
        for (uint32_t s : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
            setups.push_back(first(f, s) ? first(f, s)->r[4] : 0);
        EXPECT_EQ(setups, (std::vector<uint32_t>{O, O + 76, O + 100, O + 120, O + 196}));
        // the moved fighter: x 102.0 (98.0 facing 1), height 51.5
        const uint32_t fx = r.facing ? 0x00620000u : 0x00660000u;
        // The shot starts 32.0 ahead of the fighter's moved position, on the side it faces: 102.0
        // + 32.0 = 134.0 for facing 0, 98.0 - 32.0 = 66.0 for facing 1.
        const uint32_t sx = r.facing ? fx - 0x00200000u : fx + 0x00200000u;
        // Sixteen units above the moved fighter: 51.5 - 16.0 = 35.5. Both start values are worked
        // out from the position after the move, so firing has to come after it.
        const uint32_t sy = 0x00338000u - 0x00100000u;
        EXPECT_EQ(f.get8(O + obj::KIND), 1u);
        EXPECT_EQ(f.get8(O + obj::ANIMATION), 7u);
        EXPECT_EQ(f.get8(O + obj::STEP), 4u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 64u);
        EXPECT_EQ(f.get32(O + obj::X), sx);
        EXPECT_EQ(f.get32(O + obj::HEIGHT), sy);
        EXPECT_EQ(f.get32(O + obj::DEPTH), 0x00300000u);
        EXPECT_EQ(f.get32(O + obj::VX), (r.angle - 300u) * 32u);  // not signed by the facing
        // The cosine is negated because heights grow downwards. For angle 320 the stub gives 640,
        // so the speed is -(640 * 32) = -20480, stored as its 32-bit two's complement.
        EXPECT_EQ(f.get32(O + obj::VHEIGHT), 0u - 2u * r.angle * 32u);
        // These four longs held 0xABABABAB before the run, so reading 0 proves that the routine
        // clears them.
        for (uint32_t o : {144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(O + o), 0u) << o;
        EXPECT_EQ(f.get8(O + obj::FACING), r.facing);
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 11u);
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x00C0u);
        EXPECT_EQ(f.get16(O + obj::LIFE), 64u);
        EXPECT_EQ(f.get8(O + obj::BIT), 5u);
        EXPECT_EQ(f.get8(O + obj::SAVED_SIDE), 7u);
        EXPECT_EQ(f.get32(O + obj::PARENT), A);
        const call_rec *copy = first(f, vs::F_0607052C);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->r[4], A);
        EXPECT_EQ(copy->r[5], O);
        ASSERT_TRUE(first(f, k0::F_060082B4));
        EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 29u);
        const call_rec *sp = first(f, vs::F_060790F4);
        ASSERT_TRUE(sp);
        EXPECT_EQ(sp->r[4], REQ);
        // The fill is still here, as it is at +40, +48 and +53 below: the routine does not set
        // these fields, so the request keeps whatever an earlier use left in them.
        EXPECT_EQ(f.get32(REQ + 0), 0xCDCDCDCDu);
        // The effect's place is the shot's start, not the fighter's position.
        EXPECT_EQ(f.get32(REQ + 4), sx);
        EXPECT_EQ(f.get32(REQ + 8), sy);
        EXPECT_EQ(f.get32(REQ + 12), 0x00300000u);
        for (uint32_t o : {16u, 20u, 24u, 28u, 32u, 36u}) EXPECT_EQ(f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(f.get16(REQ + 40), 0xCDCDu);
        EXPECT_EQ(f.get16(REQ + 42), 0x00C0u);
        EXPECT_EQ(f.get16(REQ + 46), 11u);
        EXPECT_EQ(f.get16(REQ + 48), 0xCDCDu);
        // The shot's colour with 0x1800 set on top: 64 is 0x40, giving 0x1840.
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get8(REQ + 52), 16u);
        EXPECT_EQ(f.get8(REQ + 53), 0xCDu);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get8(REQ + 55), r.facing);
        EXPECT_EQ(count(f, vs::F_0606BDB8), 0);
    }
}

// No run: no set-up, sound or effect, the landing test all the same; landing on the firing step
// comes after the shot.
TEST(VsKind9B480AirShot, NoRunAndLandingAfterTheShot) {
    for (uint32_t run : {0u, O}) {
        SCOPED_TRACE(run ? "a run: the shot, then the landing" : "no run: the landing only");
        guest_fixture f(&vs_module);
        stubs(f, run);
        fighter(f, 1, 0);
        // 199.0 + 1.5 = 200.5 lies past the floor at 200.0, so this one step both fires, being
        // frame 1 at tick 0, and lands.
        f.put32(A + act::HEIGHT, 0x00C70000);
        f.c.r[4] = A;
        f.run(SHOT);
        // Only one marker from each stage is kept: the first set-up, the sound, the effect and the
        // landing. The random, sine and cosine calls come before the allocation, so they can occur
        // without a run as well and are left out.
        std::vector<uint32_t> tail;
        for (const call_rec &c : f.calls)
            if (c.addr == vs::F_0606DDF4 || c.addr == k0::F_060082B4 || c.addr == vs::F_060790F4 ||
                c.addr == vs::F_0606BDB8)
                tail.push_back(c.addr);
        if (run) {
            EXPECT_EQ(tail, (std::vector<uint32_t>{vs::F_0606DDF4, k0::F_060082B4, vs::F_060790F4,
                                                   vs::F_0606BDB8}));
        } else {
            EXPECT_EQ(tail, (std::vector<uint32_t>{vs::F_0606BDB8}));
        }
        // The landing is the last call in both cases and takes the fighter in R4, even after the
        // shot has used that register for its own calls.
        EXPECT_EQ(f.calls.back().r[4], A);
    }
}

// Inner entries with the frame (R14, R13, R12, PR, MACL) and the two local words in place.
void frame_of(guest_fixture &f, int words, bool locals) {
    // Pushed in the prologue's order, so MACL ends up lowest and is popped first. With words 3
    // only R14, R13 and R12 are on the stack, which suits an entry where PR and MACL are already
    // restored.
    const uint32_t saved[5] = {0x1414, 0x1313, 0x1212, 0x0600A000, 0x4D4D};
    for (int i = 0; i < words; ++i) f.push_arg(saved[i]);
    if (locals) {
        // Each local carries its value in the upper half of the long. The speed is that value
        // times 32, so 256 becomes 0x2000 and the cosine 64 becomes -0x800 once negated.
        f.push_arg(0x01000000);  // sine 256 at R15 + 4
        f.push_arg(0x00400000);  // cosine 64 at R15
    }
    // Past the prologue the routine finds the fighter through R13 and the shot through R14, so an
    // inner entry works only with both set.
    f.c.r[13] = A;
    f.c.r[14] = O;
    f.c.r[12] = 0;
}

TEST(VsKind9B480AirShot, InnerEntries) {
    {
        SCOPED_TRACE("0609D592: the position block's slot, then the state block's set-up and the fields");
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 1, 0);
        frame_of(f, 5, true);
        // The entry lies after the jump to F_0606DE54, so that call must not appear. With R4 at 0,
        // the next set-up can get O + 196 only by working it out from R14.
        f.c.r[4] = 0;
        f.run_raw(vs::F_0609D592);
        EXPECT_EQ(count(f, vs::F_0606DE54), 0);
        EXPECT_EQ(first(f, vs::F_0606DEB0)->r[4], O + 196);
        EXPECT_EQ(f.get32(O + obj::VX), 256u * 32u);
        EXPECT_EQ(f.get32(O + obj::VHEIGHT), 0u - 64u * 32u);
        EXPECT_EQ(count(f, vs::F_060790F4), 1);
        // Back at the top of the stack with R14 and MACL holding the pushed values: the epilogue
        // dropped both locals and popped all five words.
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        EXPECT_EQ(f.c.macl, 0x4D4Du);
    }
    {
        SCOPED_TRACE("0609D696: the sound's slot, then the request from the shot R14");
        guest_fixture f(&vs_module);
        stubs(f, O);
        // Frame 0 would not fire from the top. The entry lies past the frame test, so the request
        // is made all the same.
        fighter(f, 0, 0);
        frame_of(f, 5, true);
        // A position and a colour that the fighter's data could not produce show that the request
        // is filled from the shot: x arrives unchanged and 0x0007 becomes 0x1807.
        f.put32(O + obj::X, 0x11110000);
        f.put16(O + obj::COLOUR, 0x0007);
        f.run_raw(vs::F_0609D696);
        EXPECT_EQ(count(f, k0::F_060082B4), 0);
        EXPECT_EQ(f.get32(REQ + 4), 0x11110000u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1807u);
        ASSERT_EQ(count(f, vs::F_060790F4), 1);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
    struct tail {
        const char *name;
        uint32_t entry;
        int words;
        bool locals, in_air, lands;
    };
    // Each entry needs the stack as it stands at that point: both locals for the landing test,
    // none once they are dropped, and three words once MACL and PR are popped as well.
    const tail tails[] = {
        {"0609D6EC: the landing test, on the floor", vs::F_0609D6EC, 5, true, false, true},
        {"0609D6EC: the landing test, in the air", vs::F_0609D6EC, 5, true, true, false},
        {"0609D70C: MACL, PR, then R12..R14", vs::F_0609D70C, 5, false, false, false},
        {"0609D710: R12..R14", vs::F_0609D710, 3, false, false, false},
    };
    for (const tail &t : tails) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 0, 0);
        // These entries do not move the fighter, so the height is compared as set: 200.0 equals
        // the floor and lands, 16.0 is well above it.
        f.put32(A + act::HEIGHT, t.in_air ? 0x00100000 : 0x00C80000);
        frame_of(f, t.words, t.locals);
        // A marker different from the saved 0x4D4D, to tell whether MACL was popped. It survives
        // only at the entry that lies past that pop.
        f.c.macl = 0x99;
        // With five words the return address comes from the stack; with three, PR is already
        // restored and the routine returns through the register as it stands.
        const uint32_t pr = t.words == 5 ? 0x0600A000u : f.c.pr;
        EXPECT_EQ(gt_hex(f.run_raw(t.entry)), gt_hex(pr));
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        EXPECT_EQ(f.c.r[12], 0x1212u);
        EXPECT_EQ(f.c.macl, t.words == 5 ? 0x4D4Du : 0x99u);
        ASSERT_EQ(count(f, vs::F_0606BDB8), t.lands ? 1 : 0);
        if (t.lands) {
            EXPECT_EQ(f.calls[0].r[4], A);
        }
    }
}

// The addresses of all recorded calls in the order made, repeats included, so that comparing the
// list checks order as well as presence.
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &r : f.calls) out.push_back(r.addr);
    return out;
}

// Every inner entry continues from its step: the calls it makes from there, one field its step writes
// and the field before it left as the fill. On frame 1 at tick 0 with a fresh 0x0010 and a jump left,
// in the air; the shot R14 and the request filled beforehand.
TEST(VsKind9B480AirShot, InnerEntriesBySteps) {
    auto cat = [](std::vector<uint32_t> a, const std::vector<uint32_t> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The expected lists are built from the end of the routine backwards: the copy, sound and
    // effect close each shot, the five set-ups come before them, then the allocation pair, then
    // the random, sine and cosine. An entry further down expects a shorter tail of the same
    // sequence.
    const std::vector<uint32_t> TAIL = {vs::F_0607052C, k0::F_060082B4, vs::F_060790F4};
    const std::vector<uint32_t> SET = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                       vs::F_0606DEB0};
    const std::vector<uint32_t> MADE = cat(cat({k0::F_060094F4, k0::F_06009478}, SET), TAIL);
    const std::vector<uint32_t> SHOT_ALL = cat({k0::F_06012336, k0::F_06009764, k0::F_06009772}, MADE);
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        std::vector<uint32_t> want;
        bool moved;       // x moved on by the speed
        step_field set;   // written by the entry's step
        step_field kept;  // left as the fill (value ignored)
    };
    // Entries past the move see x still at 100.0, so the shot starts at 132.0 (0x00840000) and at
    // height 50.0 - 16.0 = 34.0 (0x00220000). Speeds come from frame_of's locals unless the entry
    // recomputes them: R0 = 0x45 gives 5 + 320 = 325, sine 25, speed 800. For R0 = 0x0123 the
    // speed is 0x2460, not the 0x2000 of the prepared local.
    const row rows[] = {
        {"0609D4D4: the move", vs::F_0609D4D4, 0, cat({vs::F_0606BCCE}, SHOT_ALL), true, {}, {}},
        {"0609D508: the jump test", vs::F_0609D508, 0, cat({vs::F_0606BCCE}, SHOT_ALL), false, {}, {}},
        {"0609D510: the jump test", vs::F_0609D510, 0, cat({vs::F_0606BCCE}, SHOT_ALL), false, {}, {}},
        {"0609D520: the frame test", vs::F_0609D520, 0, SHOT_ALL, false, {}, {}},
        {"0609D52E: the frame test", vs::F_0609D52E, 0, SHOT_ALL, false, {}, {}},
        {"0609D530: the frame test", vs::F_0609D530, 0, SHOT_ALL, false, {}, {}},
        {"0609D542: the angle from R0",
         vs::F_0609D542,
         0x45,
         cat({k0::F_06009764, k0::F_06009772}, MADE),
         false,
         {O + obj::VX, 4, ((0x45u & 63u) + 320u - 300u) << 5},
         {}},
        {"0609D54A: the sine from R0",
         vs::F_0609D54A,
         0x0123,
         cat({k0::F_06009772}, MADE),
         false,
         {O + obj::VX, 4, 0x0123u << 5},
         {}},
        {"0609D56C: R0 the run", vs::F_0609D56C, O, cat(SET, TAIL), false, {O + obj::LIFE, 2, 64}, {}},
        {"0609D56C: R0 = 0, no shot", vs::F_0609D56C, 0, {}, false, {}, {O + obj::LIFE, 2}},
        {"0609D574: the second set-up",
         vs::F_0609D574,
         0,
         cat({vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0}, TAIL),
         false,
         {},
         {}},
        {"0609D580: the third set-up",
         vs::F_0609D580,
         0,
         cat({vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0}, TAIL),
         false,
         {},
         {}},
        {"0609D590: the fourth set-up",
         vs::F_0609D590,
         0,
         cat({vs::F_0606DE54, vs::F_0606DEB0}, TAIL),
         false,
         {},
         {}},
        {"0609D59C: the fields", vs::F_0609D59C, 0, TAIL, false, {O + obj::ANIMATION, 1, 7}, {}},
        {"0609D5AC: the x",
         vs::F_0609D5AC,
         0,
         TAIL,
         false,
         {O + obj::X, 4, 0x00840000},
         {O + obj::COLOUR, 2}},
        {"0609D5B0: the x",
         vs::F_0609D5B0,
         0,
         TAIL,
         false,
         {O + obj::X, 4, 0x00840000},
         {O + obj::COLOUR, 2}},
        {"0609D5B4: the x",
         vs::F_0609D5B4,
         0,
         TAIL,
         false,
         {O + obj::X, 4, 0x00840000},
         {O + obj::COLOUR, 2}},
        {"0609D5BC: the x",
         vs::F_0609D5BC,
         0,
         TAIL,
         false,
         {O + obj::X, 4, 0x00840000},
         {O + obj::COLOUR, 2}},
        {"0609D5C4: the y",
         vs::F_0609D5C4,
         0,
         TAIL,
         false,
         {O + obj::HEIGHT, 4, 0x00220000},
         {O + obj::X, 4}},
        {"0609D5D0: the z",
         vs::F_0609D5D0,
         0,
         TAIL,
         false,
         {O + obj::DEPTH, 4, 0x00300000},
         {O + obj::HEIGHT, 4}},
        {"0609D5E0: the x speed",
         vs::F_0609D5E0,
         0,
         TAIL,
         false,
         {O + obj::VX, 4, 0x2000},
         {O + obj::DEPTH, 4}},
        {"0609D5E4: the y speed",
         vs::F_0609D5E4,
         0,
         TAIL,
         false,
         {O + obj::VHEIGHT, 4, 0xFFFFF800u},
         {O + obj::VX, 4}},
        {"0609D5F0: the zeros",
         vs::F_0609D5F0,
         0,
         TAIL,
         false,
         {O + obj::VDEPTH, 4, 0},
         {O + obj::VHEIGHT, 4}},
        {"0609D5FA: the facing",
         vs::F_0609D5FA,
         0,
         TAIL,
         false,
         {O + obj::FACING, 1, 0},
         {O + obj::VDEPTH, 4}},
        {"0609D60C: the depth bias",
         vs::F_0609D60C,
         0,
         TAIL,
         false,
         {O + obj::DEPTH_BIAS, 2, 11},
         {O + obj::FACING, 1}},
        {"0609D61E: the scale",
         vs::F_0609D61E,
         0,
         TAIL,
         false,
         {O + obj::SCALE, 2, 0xC0},
         {O + obj::DEPTH_BIAS, 2}},
        {"0609D624: the lifetime",
         vs::F_0609D624,
         0,
         TAIL,
         false,
         {O + obj::LIFE, 2, 64},
         {O + obj::SCALE, 2}},
        {"0609D634: the bytes and the owner",
         vs::F_0609D634,
         0,
         TAIL,
         false,
         {O + obj::PARENT, 4, A},
         {O + obj::LIFE, 2}},
        {"0609D6B4: the request's zeros",
         vs::F_0609D6B4,
         0,
         {vs::F_060790F4},
         false,
         {REQ + 36, 4, 0},
         {REQ + 4, 4}},
        {"0609D6C4: the request's scale",
         vs::F_0609D6C4,
         0,
         {vs::F_060790F4},
         false,
         {REQ + 42, 2, 0xEEEE},
         {REQ + 36, 4}},
        {"0609D6C8: the request's size",
         vs::F_0609D6C8,
         0,
         {vs::F_060790F4},
         false,
         {REQ + 52, 1, 16},
         {REQ + 42, 2}},
        {"0609D6CC: the request's kind",
         vs::F_0609D6CC,
         0,
         {vs::F_060790F4},
         false,
         {REQ + 54, 1, 0},
         {REQ + 52, 1}},
        {"0609D6CE: the request's look",
         vs::F_0609D6CE,
         0,
         {vs::F_060790F4},
         false,
         {REQ + 50, 2, 0xFEEE},
         {REQ + 54, 1}},
        {"0609D6E8: past the effect", vs::F_0609D6E8, 0, {}, false, {}, {REQ + 50, 2}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stubs(f, O);
        fighter(f, 1, 0);
        f.put16(A + act::PRESSED, 0x0010);
        f.put8(A + act::AIR_JUMPS, 1);
        f.fill(O, O + 320, 0xEE);
        // The shot's colour is 0xEEEE under this fill, so the request's look becomes 0xFEEE: the
        // 0x1800 bits are ORed in. Adding them would give 0x06EE.
        f.fill(REQ, REQ + 56, 0xEE);
        frame_of(f, 5, true);
        f.c.r[0] = r.r0;
        f.c.r[4] = A;
        f.run_raw(r.entry);
        EXPECT_EQ(callees(f), r.want);
        // x changes only for the entry that still includes the move; any other that moved the
        // fighter again would fail here.
        EXPECT_EQ(f.get32(A + act::X), r.moved ? 0x00660000u : 0x00640000u);
        if (r.entry == vs::F_0609D542) {
            EXPECT_EQ(f.calls[0].r[4], (0x45u & 63u) + 320u);
        }
        // The row whose run is 0 and the one that starts past the effect expect no calls, so the
        // list may be empty and has to be tested before its last element is read.
        if (r.want.size() && r.want.back() == vs::F_060790F4) {
            EXPECT_EQ(f.calls.back().r[4], REQ);
        }
        expect_step_fields(f, r.set, r.kept);
        // Wherever the routine was entered, it must leave by the same epilogue with the stack
        // balanced and R14 and MACL restored from the prepared frame.
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        EXPECT_EQ(f.c.macl, 0x4D4Du);
    }
}

}  // namespace

// Kinds 060CA0C8 and 060CB4F0 at TVS.BIN's addresses: the dashes of modes 26 and 29 (the dust puff, the
// two-thirds speed drop, mode 29's wait and contact skip), the expanding blasts of modes 27 and 28 and
// the turning beam of mode 30, each under both copies of the code and at each kind's scale.
#include <gtest/gtest.h>

#include <vector>

#include "kernel_arith.h"
#include "kinds_ca0c8_rig.h"

namespace {

using namespace ca0c8_rig;

// Runs the per-tick routines of five modes on a fighter built in scratch RAM and checks their
// calls, their results and which bytes changed. The fighter's step at +87 and timer at +84 choose
// what a tick does, and byte +88 ends the mode. The dashes need only the fighter and a shared puff
// request; the blasts and the beam also need a new object, so alloc_rig stubs the allocation and
// the set-up calls behind it. The beam outlives its first tick through the link at fighter +12,
// which later ticks read to place, turn and release it.
constexpr uint32_t M26 = 0x060C8F26, M27 = 0x060C9008, M28 = 0x060C9124, M29 = 0x060C9256, M30 = 0x060C936C,
                   M_END = 0x060C94F0;  // the routine after mode 30
constexpr uint32_t END_LOW = 0x0606BF06, END_STAND = 0x0606BED0, PUFF = 0x06079A38, SHAKE = 0x0607053C,
                   ATTRS = 0x06070904;
// Listed in the order they must be called, since the tests append this array to the expected call
// list; each one gets its own part of the new object.
constexpr uint32_t BLOCKS[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t BLAST = 0x0607D544, BEAM = 0x0607F510;  // the new objects' handlers
// Fixed addresses outside the kinds' code, so both copies use the same two records.
constexpr uint32_t REQUEST = 0x060E2324, SHAKE_REC = 0x060E2304;
constexpr uint32_t X0 = 0x01000000, Y0 = 0x00800000, Z0 = 0x00300000;
// Lies beyond the fighter's 0x200 filled bytes, so changes to the object and to the fighter are
// told apart.
constexpr uint32_t C = GT_SCRATCH + 0x1000;  // the new object

// The fighter as its kind's set-up and the dispatcher leave it (base sizes 1.0: +166/+168 = the scale).
void fighter(guest_fixture &f, const kind &k, uint16_t scale = 0) {
    // Scale 0 stands for the kind's own scale; the beam test passes another value to reach an odd
    // one.
    if (scale == 0) scale = k.scale;
    f.fill(A, A + 0x200, 0x5A);
    // Must be cleared after the fill, because this is the byte that Ends sets to make a routine
    // hand the fighter back.
    f.put8(A + 88, 0);
    f.put32(A + 124, X0);
    f.put32(A + 128, Y0);
    f.put32(A + 132, Z0);
    f.put16(A + 164, scale);
    f.put16(A + 166, scale);
    f.put16(A + 168, scale);
    f.put16(A + 174, 0x0030);
    f.put8(A + 187, 0);
    f.put8(A + 284, 0);
}

// ---- Modes 26 and 29

TEST(TvsKindsCa0c8Modes, Dashes) {
    // The two speed drops show how two thirds is rounded: dividing by three comes first and the
    // result is then doubled. 0x80000 / 3 is 0x2AAAA, doubled 0x55554, whereas doubling first
    // would give 0x55555. The move uses the speed after the drop, so dx matches speed_after in
    // size whenever the fighter moves.
    const struct {
        const char *name;
        uint32_t entry;
        uint8_t step;
        uint16_t timer;
        uint32_t ticks, speed;
        uint8_t facing, contact;
        bool puff;
        uint32_t speed_after;
        int32_t dx;
        uint8_t step_after;
        bool still;
    } rows[] = {
        {"26: first tick at 4.0 raises a puff", M26, 0, 0, 0, 0x40000, 0, 0, true, 0x40000, 0x40000, 0,
         false},
        {"26: tick 5 raises none", M26, 1, 3, 5, 0x40000, 0, 0, false, 0x40000, 0x40000, 1, false},
        {"26: tick 6 raises one", M26, 1, 3, 6, 0x40000, 0, 0, true, 0x40000, 0x40000, 1, false},
        {"26: at 2.0 exactly no puff", M26, 0, 0, 0, 0x20000, 0, 0, false, 0x20000, 0x20000, 0, false},
        {"26: step 2's first tick: two thirds", M26, 2, 0, 1, 0x40000, 0, 0, false, 0x2AAAA, 0x2AAAA, 2,
         false},
        {"26: step 1's first tick keeps the speed", M26, 1, 0, 1, 0x40000, 0, 0, false, 0x40000, 0x40000, 1,
         false},
        {"26: facing 1 moves toward -x", M26, 2, 1, 1, 0x40000, 1, 0, false, 0x40000, -0x40000, 2, false},
        {"29: step 0 stands still", M29, 0, 0, 0, 0x80000, 0, 0x08, false, 0x80000, 0, 0, true},
        {"29: tick 4 raises a puff", M29, 1, 3, 4, 0x80000, 1, 0, true, 0x80000, -0x80000, 1, false},
        {"29: tick 6 raises none", M29, 1, 3, 6, 0x80000, 0, 0, false, 0x80000, 0x80000, 1, false},
        {"29: contact in step 1: step 2 and the drop at once", M29, 1, 5, 1, 0x80000, 0, 0x08, false, 0x55554,
         0x55554, 2, false},
        {"29: contact bit 0x04 does not skip", M29, 1, 5, 1, 0x80000, 0, 0x04, false, 0x80000, 0x80000, 1,
         false},
        {"29: contact in step 3 does not skip", M29, 3, 5, 1, 0x80000, 0, 0x08, false, 0x80000, 0x80000, 3,
         false},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&tvs_module);
            tvs_stub_arith(f);
            f.stub(PUFF, spend);
            fighter(f, k);
            // Covers the request up to its last written byte, +55, so a field that the routine
            // forgets to fill shows up as 0x5A.
            f.fill(REQUEST, REQUEST + 56, 0x5A);
            f.put8(A + 87, r.step);
            f.put16(A + 84, r.timer);
            f.put32(A + 148, r.ticks);
            f.put32(A + 136, r.speed);
            f.put8(A + 187, r.facing);
            f.put8(A + 284, r.contact);
            f.c.r[4] = A;
            f.run(in(k, r.entry));
            // Mode 29's step 0 must not even count the tick at +148, and the contact bit set in
            // that row must not end the wait.
            if (r.still) {
                EXPECT_TRUE(f.calls.empty());
                f.expect_ram_only({});
                continue;
            }
            // The bound stays inside the routine under test: 0x060C8F26 + 0xE0 is 0x060C9006, just
            // short of mode 27's entry.
            expect_returns_within(f, in(k, r.entry), in(k, r.entry + 0xE0));
            EXPECT_EQ(calls_to(f, PUFF).size(), r.puff ? 1u : 0u);
            EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.speed_after));
            // The addition wraps on purpose for moves to the left: 0x01000000 plus -0x40000 gives
            // 0x00FC0000.
            EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(X0 + (uint32_t)r.dx));
            EXPECT_EQ(f.get32(A + 148), r.ticks + 1);
            EXPECT_EQ(f.get8(A + 87), r.step_after);
            std::vector<ram_range> ok{{A + 124, A + 128}, {A + 136, A + 140}, {A + 148, A + 152}};
            // Skipping to the next step also restarts its timer. The speed drop belongs to step
            // 2's first tick, yet it must already show in this same tick.
            if (r.step_after != r.step) {
                EXPECT_EQ(f.get16(A + 84), 0u);
                ok.push_back({A + 84, A + 88});
            }
            // The request takes its position, scale, word +174 and facing from the fighter, and
            // the rest of the record must keep its fill.
            if (r.puff) {
                EXPECT_EQ(calls_to(f, PUFF)[0].r[4], REQUEST);
                EXPECT_EQ(f.get32(REQUEST + 4), X0);  // the spot before the move
                EXPECT_EQ(f.get32(REQUEST + 8), Y0);
                EXPECT_EQ(f.get32(REQUEST + 12), Z0);
                EXPECT_EQ(f.get16(REQUEST + 42), k.scale);
                EXPECT_EQ(f.get16(REQUEST + 46), 0x0030u);
                EXPECT_EQ(f.get8(REQUEST + 55), (uint32_t)r.facing);
                for (uint32_t o : {4u, 8u, 12u}) ok.push_back({REQUEST + o, REQUEST + o + 4});
                ok.push_back({REQUEST + 42, REQUEST + 44});
                ok.push_back({REQUEST + 46, REQUEST + 48});
                ok.push_back({REQUEST + 55, REQUEST + 56});
            }
            f.expect_ram_only(ok);
        }
}

// The end of the animation hands the fighter back: modes 26 and 27 low (action 18), the others standing.
TEST(TvsKindsCa0c8Modes, Ends) {
    const struct {
        uint32_t entry, ending;
    } rows[] = {{M26, END_LOW}, {M27, END_LOW}, {M28, END_STAND}, {M29, END_STAND}, {M30, END_STAND}};
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << gt_hex(r.entry));
            guest_fixture f(&tvs_module);
            f.stub(r.ending);
            fighter(f, k);
            f.put8(A + 88, 1);
            // Step 2 with timer 0 is a tick on which mode 26 would cut the speed and mode 30 would
            // make its beam. As the ending is the only call allowed, the end test has to come
            // before the mode's normal work.
            f.put8(A + 87, 2);
            f.put16(A + 84, 0);
            f.c.r[4] = A;
            f.run(in(k, r.entry));
            ASSERT_EQ(addrs(f), std::vector<uint32_t>{r.ending});
            EXPECT_EQ(f.calls[0].r[4], A);
            // The ending is jumped to, not called: it gets the caller's own return address and an
            // empty frame, and returns straight to the mode's caller.
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
            // The stub writes nothing, so this shows that the routine itself leaves the fighter
            // untouched before handing over.
            f.expect_ram_only({});
        }
}

// ---- Modes 27, 28 and 30: the new object

struct alloc_rig {
    // A fresh guest for each case, with the allocation answered by the given object address; 0
    // plays the case of no free run.
    guest_fixture f{&tvs_module};
    alloc_rig(const kind &k, uint32_t object, uint16_t scale = 0) {
        // The answer comes back as the third argument of the allocation, where the blast test
        // looks for it.
        f.stub_ret(RECORDS, 3);
        f.stub_ret(ALLOCATE, object);
        for (uint32_t a : BLOCKS) f.stub(a, spend);
        // Left without register spending because the shake is the last thing a blast does; its
        // registers are not read again.
        f.stub(SHAKE);
        f.stub(ATTRS, spend);
        fighter(f, k, scale);
        f.fill(C, C + 0x140, 0x5A);
        // The state word is cleared after the fill, as the beam's release depends on it; the beam
        // test then puts in its own value.
        f.put16(C + 2, 0);
    }
};

// The blast is placed word +166 sixteenths in front (24.0 for kind 060CA0C8, 32.0 for kind 060CB4F0);
// the screen shakes whether or not it was made.
TEST(TvsKindsCa0c8Modes, ExpandingBlasts) {
    // A blast is made on one tick only: timer 0 of step 4 in mode 27, or of step 3 in mode 28. The
    // acts column marks those ticks, and a sign of 0 goes with rows where no object exists to be
    // placed.
    const struct {
        const char *name;
        uint32_t entry;
        uint8_t step;
        uint16_t timer;
        uint8_t facing;
        uint32_t object;
        bool acts;
        uint32_t growth, strength;
        int sign;  // the blast's side of the fighter
    } rows[] = {
        {"27 at step 4: the blast in front, shake 16", M27, 4, 0, 0, C, true, 64, 16, 1},
        {"27 facing 1: in front toward -x", M27, 4, 0, 1, C, true, 64, 16, -1},
        {"27 with no free run: the shake only", M27, 4, 0, 0, 0, true, 64, 16, 0},
        {"27 at step 4's second tick: nothing", M27, 4, 1, 0, C, false, 0, 0, 0},
        {"27 at step 3: nothing", M27, 3, 0, 0, C, false, 0, 0, 0},
        {"28 at step 3: slower growth, shake 8", M28, 3, 0, 0, C, true, 32, 8, 1},
        {"28 with no free run: the shake only", M28, 3, 0, 1, 0, true, 32, 8, 0},
        {"28 at step 4: nothing", M28, 4, 0, 0, C, false, 0, 0, 0},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            alloc_rig g(k, r.object);
            guest_fixture &f = g.f;
            f.put8(A + 87, r.step);
            f.put16(A + 84, r.timer);
            f.put8(A + 187, r.facing);
            f.c.r[4] = A;
            f.run(in(k, r.entry));
            if (!r.acts) {
                EXPECT_TRUE(f.calls.empty());
                f.expect_ram_only({});
                continue;
            }
            expect_returns_within(f, in(k, r.entry), in(k, r.entry + 0x11C));
            std::vector<uint32_t> want{RECORDS, ALLOCATE};
            // Without an object the five set-up calls must be skipped, or they would write through
            // address 0, but the shake still follows.
            if (r.object != 0) want.insert(want.end(), std::begin(BLOCKS), std::end(BLOCKS));
            want.push_back(SHAKE);
            ASSERT_EQ(addrs(f), want);
            EXPECT_EQ(f.calls[0].r[4], 320u);
            const call_rec &al = f.calls[1];
            EXPECT_EQ(al.r[4], 176u);
            EXPECT_EQ(al.r[5], 528u);
            EXPECT_EQ(al.r[6], 3u);
            EXPECT_EQ(gt_hex(al.r[7]), gt_hex(BLAST));
            const call_rec &sh = f.calls.back();
            EXPECT_EQ(gt_hex(sh.r[4]), gt_hex(SHAKE_REC));
            EXPECT_EQ(sh.r[5], r.strength);
            EXPECT_EQ(sh.r[6], 64u);
            // The shake is a tail call, so the routine's frame has to be gone by then.
            EXPECT_EQ(sh.pr, SH2_SENTINEL_PR);
            EXPECT_EQ(sh.r[15], GT_STACK_TOP);
            if (r.object == 0) {
                f.expect_ram_only({});
                continue;
            }
            // Offsets of the object's parts, paired by index with BLOCKS; the calls start at index
            // 2, after the two allocation calls.
            const uint32_t offs[] = {0, 76, 100, 120, 196};
            for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(f.calls[2 + i].r[4]), gt_hex(C + offs[i]));
            EXPECT_EQ(f.get16(C + 182), 32u);
            EXPECT_EQ(f.get8(C + 186), 0u);
            EXPECT_EQ(f.get8(C + 263), 27u);
            EXPECT_EQ(f.get8(C + 108), 1u);
            EXPECT_EQ(f.get16(C + 160), 0x1870u);
            // Shifting by 12 instead of 16 divides the scale by sixteen in 16.16 terms: 0x0180
            // becomes 0x180000. Facing 1 then puts the blast at 0x00E80000.
            const uint32_t ahead = (uint32_t)k.scale << 12;  // 24.0 or 32.0
            EXPECT_EQ(gt_hex(f.get32(C + 124)), gt_hex(X0 + (uint32_t)r.sign * ahead));
            EXPECT_EQ(f.get32(C + 128), Y0);
            EXPECT_EQ(f.get32(C + 132), Z0);
            for (uint32_t o : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(f.get32(C + o), 0u) << o;
            EXPECT_EQ(f.get32(C + 156), r.growth);
            EXPECT_EQ(f.get8(C + 187), (uint32_t)r.facing);
            EXPECT_EQ(f.get16(C + 164), k.scale);
            // The second range runs from the position at +124 through the five zeroed longwords to
            // the growth at +156; the third spans +160 and the scale at +164.
            f.expect_ram_only({{C + 108, C + 109},
                               {C + 124, C + 136 + 24},
                               {C + 160, C + 166},
                               {C + 182, C + 184},
                               {C + 186, C + 188},
                               {C + 263, C + 264}});
        }
}

// The beam: made on the first tick of step 2 and linked in +12 (also when none was made); on every tick of
// step 2 it is placed 12.0 (16.0) in front of and 120.0 (160.0) above the fighter and, from the ninth tick
// on, turned by 2; once its state reaches 2 it is placed once more and let go.
TEST(TvsKindsCa0c8Modes, TurningBeam) {
    // The timer column holds the value before the tick, so 7 is the eighth tick and 8 the ninth,
    // the first that turns. A new beam starts at angle 384; rows with an older beam start at 300,
    // and 298 marks one turn. The row without a free run begins with a stale link to prove that it
    // is overwritten by 0.
    const struct {
        const char *name;
        uint8_t step;
        int16_t timer;
        uint8_t facing;
        uint32_t object, link;  // what the allocation gives, the link before the tick
        uint16_t state;         // the beam's state word
        uint16_t scale;         // 0: the kind's
        bool spawns, placed;
        uint16_t angle;  // the beam's +176 after the tick
        uint32_t link_after;
    } rows[] = {
        {"step 2's first tick: made, linked, placed", 2, 0, 0, C, 0, 0, 0, true, true, 384, C},
        {"facing 1: placed toward -x", 2, 0, 1, C, 0, 0, 0, true, true, 384, C},
        {"odd scale: the beam's half truncated", 2, 0, 0, C, 0, 0, 0x0181, true, true, 384, C},
        {"no free run: link 0, nothing placed", 2, 0, 0, 0, 0x11111111, 0, 0, true, false, 0x5A5A, 0},
        {"tick 8 of step 2: placed, no turn", 2, 7, 0, 0, C, 0, 0, false, true, 300, C},
        {"tick 9 of step 2: placed and turned", 2, 8, 0, 0, C, 0, 0, false, true, 298, C},
        {"beam ended: placed once more, let go", 2, 8, 0, 0, C, 2, 0, false, true, 298, 0},
        {"beam in state 1 stays linked", 2, 3, 0, 0, C, 1, 0, false, true, 300, C},
        {"step 3: neither placed nor let go", 3, 8, 0, 0, C, 2, 0, false, false, 300, C},
        {"step 2 without a beam: nothing", 2, 8, 0, 0, 0, 0, 0, false, false, 300, 0},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            alloc_rig g(k, r.object, r.scale);
            guest_fixture &f = g.f;
            // Repeats the choice fighter() makes, so the expected sizes and distances follow the
            // scale really stored.
            const uint16_t scale = r.scale ? r.scale : k.scale;
            f.put8(A + 87, r.step);
            f.put16(A + 84, (uint16_t)r.timer);
            f.put8(A + 187, r.facing);
            f.put32(A + 12, r.link);
            // The fighter and the object share the same fill, so these bytes need values of their
            // own or a missing copy to the beam would go unnoticed.
            f.put8(A + 259, 0x03);
            f.put8(A + 261, 0x07);
            f.put16(C + 2, r.state);
            // A new beam must get its angle from the routine, so only beams from earlier ticks are
            // given one here.
            if (!r.spawns) f.put16(C + 176, 300);
            f.c.r[4] = A;
            f.run(in(k, M30));
            // The upper bound is the entry of the routine that follows mode 30, moved along with
            // the copy.
            expect_returns_within(f, in(k, M30), in(k, M_END));
            std::vector<ram_range> ok;
            if (r.spawns) {
                std::vector<uint32_t> want{RECORDS, ALLOCATE};
                if (r.object) {
                    want.insert(want.end(), std::begin(BLOCKS), std::end(BLOCKS));
                    want.push_back(ATTRS);
                }
                ASSERT_EQ(addrs(f), want);
                EXPECT_EQ(f.calls[0].r[4], 320u);
                EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(BEAM));
                ok.push_back({A + 12, A + 16});
            } else {
                EXPECT_TRUE(f.calls.empty());
            }
            EXPECT_EQ(gt_hex(f.get32(A + 12)), gt_hex(r.link_after));
            // The link may change without a new beam too: on release it goes from C to 0.
            if (r.link_after != r.link) ok.push_back({A + 12, A + 16});
            if (r.spawns && r.object) {
                const call_rec &at = f.calls.back();
                EXPECT_EQ(at.r[4], A);
                EXPECT_EQ(at.r[5], C);
                EXPECT_EQ(f.get16(C + 160), 0x1870u);
                EXPECT_EQ(f.get8(C + 187), (uint32_t)r.facing);
                EXPECT_EQ(f.get16(C + 174), 0x002Cu);
                // The half is a whole-number division: 0x0181 is 385 and gives 192, the same as
                // 0x0180.
                EXPECT_EQ(f.get16(C + 164), (uint32_t)(scale / 2));
                EXPECT_EQ(f.get16(C + 180), 64u);
                EXPECT_EQ(f.get8(C + 259), 0x03u);
                EXPECT_EQ(f.get8(C + 261), 0x07u);
                // The beam points back to its fighter, while the fighter's +12 points to the beam,
                // so the two are linked both ways.
                EXPECT_EQ(f.get32(C + 8), A);
                for (ram_range x :
                     {ram_range{C + 8, C + 12}, ram_range{C + 160, C + 162}, ram_range{C + 164, C + 166},
                      ram_range{C + 174, C + 182}, ram_range{C + 187, C + 188}, ram_range{C + 259, C + 260},
                      ram_range{C + 261, C + 262}})
                    ok.push_back(x);
            }
            // Placement uses the full scale, not the beam's half. Shifting by 11 gives 12.0 for
            // 0x0180, and multiplying by 0x5000 gives 120.0, subtracted because up is smaller y.
            // For 0x0200 the height is 160.0 from a y of 128.0, so the sum wraps to 0xFFE00000,
            // meaning -32.0.
            if (r.placed) {
                const int sign = r.facing ? -1 : 1;
                EXPECT_EQ(gt_hex(f.get32(C + 124)), gt_hex(X0 + (uint32_t)(sign * (int32_t)(scale << 11))));
                EXPECT_EQ(gt_hex(f.get32(C + 128)), gt_hex(Y0 - (uint32_t)scale * 0x5000u));
                EXPECT_EQ(f.get32(C + 132), Z0);
                ok.push_back({C + 124, C + 136});
            }
            // Checked in each row: with no object made, C must still hold the fill, and after a
            // release the last turn must still be there.
            EXPECT_EQ(f.get16(C + 176), r.angle);
            if (r.angle != 0x5A5A) ok.push_back({C + 176, C + 178});
            f.expect_ram_only(ok);
        }
}

}  // namespace

// The fourth character kind's per-frame step (the shakes on their ticks, the mode's routine, the
// decisions again), its sliding modes (trail period and bound, the count, the slow-down, mode 29's waits)
// and its spawning modes (the growing objects ahead, the ray's fields and its attach step, with a record
// that no longer holds the ray let go).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"

namespace {

// Positions are 16.16 fixed point: 256.0, 128.0 and 32.0. They differ so that a routine which
// copied one axis into another would be noticed.
constexpr uint32_t A = 0x060C1000u, CHILD = 0x060C3000u, X0 = 0x01000000u, H0 = 0x00800000u, Z0 = 0x00200000u;

// The callees stubbed and logged; the run-time division and remainder as the console computes them, the
// allocator answering `child` (0: no free run).
struct mode_run {
    guest_fixture f{&st241_module};
    std::vector<uint32_t> called;
    // Each shake overwrites the last one, so this holds a single pair at most. A repeated shake
    // shows up in `called` instead.
    std::vector<uint32_t> shake;  // R5, R6 of each shake
    explicit mode_run(uint32_t under_test, uint32_t child = CHILD) {
        for (uint32_t a : {game::F_0606AA36, game::F_0606AA00, game::F_06078568, game::F_0606943C,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, st241::F_0609D3B2, st241::F_0609D494,
                           st241::F_0609D5B0, st241::F_0609D6E2, st241::F_0609D7F8, st241::F_0609DEB0}) {
            // The mode routines are in this list because the frame step calls them. A test of one
            // mode takes its own routine out, so that its real code runs.
            if (a == under_test) continue;
            f.stub(a, [this, a](sh2_ctx &) { called.push_back(a); });
        }
        // Stubbed apart from the others because the tests also need its two arguments, and R4 has
        // to be the shared shake record, not the actor.
        f.stub(game::F_0606F06C, [this](sh2_ctx &c) {
            called.push_back(game::F_0606F06C);
            EXPECT_EQ(c.r[4], game::SHAKE);
            shake = {c.r[5], c.r[6]};
        });
        // R1 is the dividend, R0 the divisor, and the result comes back in R0. C++ signed division
        // drops the fraction toward zero, and the slow-down row with a negative speed depends on
        // this.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // The 3 has no meaning here beyond being recognisable: the allocator's stub expects it
        // back in R6, which shows that this answer was passed on.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this, child](sh2_ctx &c) {
            called.push_back(k0::F_06009478);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            // 0 stands for no free run. The routine must then leave the new record alone, though
            // its other effects still happen.
            c.r[0] = child;
        });
        f.fill(A, A + 440, 0);
        // Starting from zero makes a field the routine did not write read as 0, which the ray test
        // relies on for its rows where nothing is attached.
        f.fill(CHILD, CHILD + 320, 0);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, Z0);
        // Unlike SCALE_X and SCALE_Y on purpose, so that a check for 0x0180 in a new record proves
        // that this field was the one copied.
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 20);
        f.c.r[4] = A;
    }
};

// The slow-down divides by 3 first and then doubles: 0x80000 / 3 is 0x2AAAA, giving 0x55554, where
// doubling first would give 0x55555. For -5 the quotient is -1 and the result -2. The position
// moves by the slowed speed in the same tick, added when facing 0 and subtracted when facing 1.
TEST(St241CharDModes, Slides) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, contacts, facing;
        uint16_t timer;
        // The count is kept in the actor's AX field. The trail test uses the value before it is
        // raised, so the row with count 6 spawns and ends at 7. Speed must be strictly above
        // 0x20000 in mode 26 for a trail.
        uint32_t vx, count;
        std::vector<uint32_t> calls;
        // In the rows at the animation's end these equal the starting values: the end is acted on
        // before any slowing, moving or counting.
        uint32_t vx_after, x_after, count_after;
        uint8_t frame_after;
    };
    const uint32_t M26 = st241::F_0609D3B2, M29 = st241::F_0609D6E2, TRAIL = game::F_06078568;
    // clang-format off
    const row rows[] = {
        {"26 at its end: action 18", M26, 3, 1, 0, 0, 0, 0x40000, 5, {game::F_0606AA36}, 0x40000, X0, 5, 3},
        {"26, count 6, 2.0: no trail", M26, 1, 0, 0, 0, 4, 0x20000, 6, {}, 0x20000, X0 + 0x20000, 7, 1},
        {"26, count 6, just above 2.0: a trail object", M26, 1, 0, 0, 0, 4, 0x20001, 6, {TRAIL}, 0x20001, X0 + 0x20001, 7, 1},
        {"26, count 5: no trail", M26, 1, 0, 0, 0, 4, 0x40000, 5, {}, 0x40000, X0 + 0x40000, 6, 1},
        {"26 facing 1, step 2's first tick: 8.0 slowed to 0x55554", M26, 2, 0, 0, 1, 0, 0x80000, 1, {}, 0x55554, X0 - 0x55554, 2, 2},
        {"26 backwards, count 0: slowed toward 0, no trail", M26, 3, 0, 0, 0, 0, 0xFFFFFFFB, 0, {}, 0xFFFFFFFE, X0 - 2, 1, 3},
        {"26 in step 1's first tick: not slowed", M26, 1, 0, 0, 0, 0, 0x60000, 1, {}, 0x60000, X0 + 0x60000, 2, 1},
        {"29 at its end: standing", M29, 1, 1, 0, 0, 0, 0x80000, 0, {game::F_0606AA00}, 0x80000, X0, 0, 1},
        {"29 in step 0: nothing", M29, 0, 0, 0, 0, 0, 0x80000, 0, {}, 0x80000, X0, 0, 0},
        {"29, count 4: a trail object", M29, 1, 0, 0, 0, 2, 0x80000, 4, {TRAIL}, 0x80000, X0 + 0x80000, 5, 1},
        {"29, count 6: no trail", M29, 1, 0, 0, 0, 2, 0x80000, 6, {}, 0x80000, X0 + 0x80000, 7, 1},
        {"29, a contact in step 1: step 2 and slowed at once", M29, 1, 0, 0x08, 0, 5, 0x80000, 1, {}, 0x55554, X0 + 0x55554, 2, 2},
        {"29, another contact bit: step 1 goes on", M29, 1, 0, 0x04, 0, 5, 0x80000, 1, {}, 0x80000, X0 + 0x80000, 2, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_run t{w.entry};
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put8(A + act::CONTACTS, w.contacts);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put16(A + act::FRAME_TIMER, w.timer);
        t.f.put32(A + act::VX, w.vx);
        t.f.put32(A + act::AX, w.count);
        // The filler reaches +55, the facing byte, so each field checked below has to have been
        // written in this run.
        t.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        t.f.run(w.entry);
        EXPECT_EQ(t.called, w.calls);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(t.f.get32(A + act::AX), w.count_after);
        EXPECT_EQ(t.f.get8(A + act::FRAME), w.frame_after);
        if (!w.calls.empty() && w.calls[0] == TRAIL) {
            const uint32_t q = game::SPAWN_REQUEST;
            // The trail object is left where the actor stood before this tick's movement, so this
            // is X0 although the actor's own X has already moved on.
            EXPECT_EQ(t.f.get32(q + 4), X0);
            EXPECT_EQ(t.f.get32(q + 8), H0);
            EXPECT_EQ(t.f.get32(q + 12), Z0);
            EXPECT_EQ(t.f.get16(q + 42), 0x0180u);
            EXPECT_EQ(t.f.get8(q + 55), w.facing);
            EXPECT_EQ(t.f.get16(q + 46), 20u);
        }
    }
}

// Two separate choices are made in one step. Action, step number and tick decide the shake, while
// the mode byte alone picks the routine, so 161 in mode 1 gets a shake and still goes to
// GAME.BIN's step.
TEST(St241CharDModes, FrameStep) {
    struct row {
        const char *name;
        uint8_t action, frame, mode, rerun;
        uint16_t timer;
        std::vector<uint32_t> calls;
    };
    const uint32_t SHAKE = game::F_0606F06C, DECIDE = st241::F_0609DEB0;
    // clang-format off
    const row rows[] = {
        {"161, step 4, tick 3: the shake", 161, 4, 1, 0, 3, {SHAKE, game::F_0606943C}},
        {"161, step 4, tick 2: none", 161, 4, 1, 0, 2, {game::F_0606943C}},
        {"168, step 3, tick 7: the shake, then mode 26", 168, 3, 26, 0, 7, {SHAKE, st241::F_0609D3B2}},
        {"168, step 4, tick 7: none", 168, 4, 26, 0, 7, {st241::F_0609D3B2}},
        {"mode 27", 217, 0, 27, 0, 0, {st241::F_0609D494}},
        {"mode 28", 216, 0, 28, 0, 0, {st241::F_0609D5B0}},
        {"mode 29", 218, 0, 29, 0, 0, {st241::F_0609D6E2}},
        {"mode 30, the decisions again", 222, 0, 30, 1, 0, {st241::F_0609D7F8, DECIDE}},
        {"mode 31: GAME.BIN's step; +274 = 2 is no request", 16, 0, 31, 2, 0, {game::F_0606943C}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_run t{st241::F_0609DF14};
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::FRAME, w.frame);
        // Modes 26 to 30 have their own routines here, while 1 and 31 on either side of them go to
        // GAME.BIN's step.
        t.f.put8(A + act::MOTION, w.mode);
        t.f.put8(A + act::RERUN, w.rerun);
        t.f.put16(A + act::FRAME_TIMER, w.timer);
        t.f.run(st241::F_0609DF14);
        EXPECT_EQ(t.called, w.calls);
        // Reading the first call is allowed because every row expects at least one, and the whole
        // list was compared just before.
        if (w.calls[0] == SHAKE) {
            EXPECT_EQ(t.shake, (std::vector<uint32_t>{8, 16}));
        }
        // Only the value 1 asks for the decisions again, and it is cleared so that the request is
        // served once. A 2 is neither served nor cleared.
        EXPECT_EQ(t.f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
}

// The distance ahead is 16.0 times the horizontal scale, where 0x100 is 1.0: a scale of 0x180
// gives 0x180000, or 24.0. Facing 1 takes it off X instead of adding it.
TEST(St241CharDModes, GrowingObjects) {
    const uint32_t CLEARS[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                               game::F_0606CDB8};
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, facing;
        uint16_t timer, scale_x;
        uint32_t child;
        // `spawns` says that the allocator is asked, not that it succeeds. In the row with child 0
        // the request is logged, the five clearing calls are left out and the shake still comes.
        bool spawns, shakes;
        uint32_t end_to, x, growth;
        std::vector<uint32_t> shake;
    };
    // clang-format off
    const row rows[] = {
        {"27 facing 1, scale 1.0: 16.0 behind X", st241::F_0609D494, 4, 0, 1, 0, 0x100, CHILD, true, true, 0, X0 - 0x100000, 64, {16, 64}},
        {"27 facing 0, scale 1.5: 24.0 ahead", st241::F_0609D494, 4, 0, 0, 0, 0x180, CHILD, true, true, 0, X0 + 0x180000, 64, {16, 64}},
        {"27 without a free run: the shake all the same", st241::F_0609D494, 4, 0, 0, 0, 0x100, 0, true, true, 0, 0, 0, {16, 64}},
        {"27 in step 4's second tick: nothing", st241::F_0609D494, 4, 0, 0, 1, 0x100, CHILD, false, false, 0, 0, 0, {}},
        {"27 at its end: action 18", st241::F_0609D494, 4, 1, 0, 0, 0x100, CHILD, false, false, game::F_0606AA36, 0, 0, {}},
        {"28 in step 3's first tick", st241::F_0609D5B0, 3, 0, 0, 0, 0x100, CHILD, true, true, 0, X0 + 0x100000, 32, {8, 64}},
        {"28 in step 4: nothing", st241::F_0609D5B0, 4, 0, 0, 0, 0x100, CHILD, false, false, 0, 0, 0, {}},
        {"28 at its end: standing", st241::F_0609D5B0, 3, 1, 0, 0, 0x100, CHILD, false, false, game::F_0606AA00, 0, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_run t{w.entry, w.child};
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put16(A + act::FRAME_TIMER, w.timer);
        t.f.put16(A + act::SCALE_X, w.scale_x);
        // The constructor has already zeroed this range, which would hide a missing write. With
        // 0x77 in these five longwords, the zeros expected at +136 to +152 can only come from the
        // routine, as the stubs write nothing.
        t.f.fill(CHILD + 136, CHILD + 156, 0x77);
        t.f.run(w.entry);
        // Built in the order the routine has to follow: the end action, then the allocation, the
        // clearing calls on the new record and last the shake.
        std::vector<uint32_t> want;
        if (w.end_to) want.push_back(w.end_to);
        if (w.spawns) want.push_back(k0::F_06009478);
        if (w.spawns && w.child)
            for (uint32_t a : CLEARS) want.push_back(a);
        if (w.shakes) want.push_back(game::F_0606F06C);
        EXPECT_EQ(t.called, want);
        EXPECT_EQ(t.shake, w.shake);
        if (w.spawns && w.child) {
            EXPECT_EQ(gt_hex(t.f.get32(CHILD + act::X)), gt_hex(w.x));
            EXPECT_EQ(t.f.get32(CHILD + act::HEIGHT), H0);
            EXPECT_EQ(t.f.get32(CHILD + act::DEPTH), Z0);
            EXPECT_EQ(t.f.get32(CHILD + 156), w.growth);
            EXPECT_EQ(t.f.get16(CHILD + 182), 32u);
            // The new object's own mode is 27 in both cases, even when mode 28 of the actor made
            // it. The two differ in the growth at +156, 64 against 32.
            EXPECT_EQ(t.f.get8(CHILD + act::MOTION), 27u);
            EXPECT_EQ(t.f.get8(CHILD + 108), 1u);
            EXPECT_EQ(t.f.get16(CHILD + 160), 0x1870u);
            EXPECT_EQ(t.f.get8(CHILD + act::FACING), w.facing);
            EXPECT_EQ(t.f.get16(CHILD + act::SCALE), 0x0180u);
            for (uint32_t o = 136; o <= 152; o += 4) EXPECT_EQ(t.f.get32(CHILD + o), 0u) << o;
        }
    }
}

// The link has two halves: the actor's +12 names the ray, and the ray's +8 names its holder. Each
// tick of step 2 the routine checks the second half before writing through the first, since a
// record that now serves another holder must not be touched.
TEST(St241CharDModes, Ray) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        uint16_t timer, state;
        // Signed because halving has to drop the fraction toward zero: 0x0101 gives 0x0080, and -3
        // gives -1. An arithmetic right shift would turn -3 into -2.
        int16_t scale;
        uint32_t child, link, parent;  // parent: the linked record's +8 before the run (0: the actor)
        bool spawns;
        // The ray at state 2 and the record held by another both end with link 0, but only the
        // first gets its position written; `written` tells the two apart.
        uint32_t link_after;
        bool written;
        uint16_t turn_after, scale_after;
    };
    // clang-format off
    const row rows[] = {
        {"the spawn tick: fields and the first attach", 2, 0, 0, 0, 0, 0x0101, CHILD, 0, 0, true, CHILD, true, 384, 0x0080},
        {"scale -3 halves to -1", 2, 0, 1, 0, 0, -3, CHILD, 0, 0, true, CHILD, true, 384, 0xFFFF},
        {"no free run: linked 0, nothing attached", 2, 0, 0, 0, 0, 0x100, 0, 0, 0, true, 0, false, 0, 0},
        {"tick 7: held, not turned", 2, 0, 0, 7, 0, 0x100, CHILD, CHILD, 0, false, CHILD, true, 384, 0},
        {"tick 8: turned by 2", 2, 0, 0, 8, 0, 0x100, CHILD, CHILD, 0, false, CHILD, true, 382, 0},
        {"the ray at state 2: written once more, let go", 2, 0, 0, 9, 2, 0x100, CHILD, CHILD, 0, false, 0, true, 382, 0},
        {"a record that holds another's: let go unwritten", 2, 0, 0, 9, 0, 0x100, CHILD, CHILD, 0x060C5000, false, 0, false, 384, 0},
        {"step 3: left where it is", 3, 0, 0, 0, 0, 0x100, CHILD, CHILD, 0, false, CHILD, false, 384, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_run t{st241::F_0609D7F8, w.child};
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put16(A + act::FRAME_TIMER, w.timer);
        t.f.put16(A + act::SCALE, (uint16_t)w.scale);
        t.f.put32(A + 12, w.link);
        // Two different marks, so that the copies at +259 and +261 of the ray cannot be swapped
        // unnoticed.
        t.f.put8(A + 259, 0x21);
        t.f.put8(A + 261, 0x43);
        // Only rows that begin with a link prepare the ray. In the spawn rows its +8 starts at 0,
        // so finding the actor there later proves that the spawn wrote it.
        if (w.link) {
            t.f.put32(CHILD + 8, w.parent ? w.parent : A);
            // The value a spawn leaves at +176. From tick 8 on it drops by 2 a tick, which gives
            // 382 in the rows at ticks 8 and 9.
            t.f.put16(CHILD + 176, 384);
            t.f.put16(CHILD + tsk::STATE, w.state);
        }
        t.f.run(st241::F_0609D7F8);
        EXPECT_EQ(gt_hex(t.f.get32(A + 12)), gt_hex(w.link_after));
        if (w.spawns && w.child) {
            // The attach comes within the spawn tick itself, so the position checks further down
            // hold for these rows as well.
            EXPECT_EQ(t.called.back(), game::F_0606F434);
            EXPECT_EQ(t.f.get32(CHILD + 8), A);
            EXPECT_EQ(t.f.get16(CHILD + 160), 0x1870u);
            EXPECT_EQ(t.f.get16(CHILD + act::DEPTH_BIAS), 16u);
            EXPECT_EQ(t.f.get16(CHILD + act::SCALE), w.scale_after);
            EXPECT_EQ(t.f.get16(CHILD + 180), 64u);
            EXPECT_EQ(t.f.get8(CHILD + 259), 0x21u);
            EXPECT_EQ(t.f.get8(CHILD + 261), 0x43u);
            EXPECT_EQ(t.f.get8(CHILD + act::FACING), w.facing);
        }
        // The ray sits 8.0 to the side the actor faces and 80.0 off its height. In a row where
        // nothing is attached the expected position is 0, what the constructor left there.
        const uint32_t want_x = w.facing ? X0 - 0x80000 : X0 + 0x80000;
        EXPECT_EQ(gt_hex(t.f.get32(CHILD + act::X)), gt_hex(w.written ? want_x : 0));
        EXPECT_EQ(gt_hex(t.f.get32(CHILD + act::HEIGHT)), gt_hex(w.written ? H0 - 0x500000 : 0));
        EXPECT_EQ(t.f.get16(CHILD + 176), w.turn_after);
    }
    // The end flag is tried in step 0 and without a linked ray, so standing must be the only call,
    // with no allocation.
    mode_run t{st241::F_0609D7F8};
    t.f.put8(A + act::ANIM_END, 1);
    t.f.run(st241::F_0609D7F8);
    EXPECT_EQ(t.called, (std::vector<uint32_t>{game::F_0606AA00})) << "the end: standing";
}

}  // namespace

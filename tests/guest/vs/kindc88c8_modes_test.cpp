// Kinds 060C88C8 and 060C9CF0 (under both copies): the rushes of modes 26 and 29 (the trail effect, the
// speed drop, the move along the facing, mode 29's wait and skip) and the child modes 27, 28 and 30.
#include <gtest/gtest.h>

#include <vector>

#include "guest/vs/vs.h"
#include "kindc88c8_rig.h"

namespace {

using namespace q4;

// Three different values, so swapped coordinates in a spawned effect or child cannot pass.
constexpr uint32_t X0 = 0x01000000, Y0 = 0x00800000, Z0 = 0x00300000;
constexpr uint32_t Q = vs::SPAWN_REQUEST, C = GT_SCRATCH + 0x1000;  // the request, the child

// Signed kernel division with the dividend in R1 and the divisor in R0. C++ cuts toward zero,
// which the speed drop depends on: two thirds of 0x40000 is 0x2AAAA, and of -0x40000 it is
// -0x2AAAA, not one lower.
void kernel_arith(guest_fixture &f) {
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
}

// Has to run before a test sets the fields of its row, since the fill overwrites the whole object.
// ANIM_END is cleared because a set value sends a mode straight to its ending, and CONTACTS
// because the fill pattern has bit 0x08 set, which would trigger mode 29's skip.
void object(guest_fixture &f) {
    f.fill(A, A + 0x200, 0x5A);
    f.put8(A + act::ANIM_END, 0);
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, Y0);
    f.put32(A + act::DEPTH, Z0);
    f.put16(A + act::SCALE, 0x0180);
    f.put16(A + act::SCALE_X, 0x0100);
    f.put16(A + act::SCALE_Y, 0x0100);
    f.put16(A + act::DEPTH_BIAS, 0x0030);
    f.put8(A + act::CONTACTS, 0);
}

// ---- Modes 26 and 29

struct rush_case {
    const char *name;
    uint32_t entry;
    uint8_t frame;
    uint16_t timer;
    // The step count is kept in the object's AX field, so these modes must not use that field as
    // an acceleration.
    uint32_t steps, vx;
    uint8_t facing, contacts;
    // A trail needs both the right step and a speed above 2.0. The rows expect one on steps 0 and
    // 6 but not 3 in mode 26, and on 0 and 4 but not 6 in mode 29.
    bool trail;
    uint32_t vx_after;
    // Follows the speed after a drop, with the sign turned for facing 1 and 2.
    int32_t dx;           // x after - x before
    uint8_t frame_after;  // the frame after the step
    bool still;           // nothing done (mode 29's frame 0)
};

// Runs one step of a rush and checks the trail, the speed, the move and the frame. The order
// within the step shows in the contact row of mode 29: frame 1 becomes frame 2 with timer 0, so
// the same step already cuts 0x60000 to 0x40000 and then moves x by 0x40000.
TEST(VsKindC88C8Modes, Rushes) {
    const uint32_t M26 = vs::F_060C8B4E, M29 = vs::F_060C8E7E;
    const rush_case rows[] = {
        {"26: first step at 4.0 leaves a trail", M26, 0, 0, 0, 0x40000, 0, 0, true, 0x40000, 0x40000, 0,
         false},
        {"26: step 3 is not a trail step", M26, 0, 0, 3, 0x40000, 0, 0, false, 0x40000, 0x40000, 0, false},
        {"26: step 6 is one", M26, 1, 0, 6, 0x40000, 0, 0, true, 0x40000, 0x40000, 1, false},
        {"26: 2.0 exactly leaves none", M26, 0, 0, 0, 0x20000, 0, 0, false, 0x20000, 0x20000, 0, false},
        {"26: frame 2 timer 0 drops to two thirds", M26, 2, 0, 1, 0x40000, 0, 0, false, 0x2AAAA, 0x2AAAA, 2,
         false},
        {"26: frame 2 timer 1 keeps the speed", M26, 2, 1, 1, 0x40000, 0, 0, false, 0x40000, 0x40000, 2,
         false},
        {"26: frame 1 timer 0 keeps the speed", M26, 1, 0, 1, 0x40000, 0, 0, false, 0x40000, 0x40000, 1,
         false},
        {"26: negative speed, no trail, drop toward zero", M26, 3, 0, 0, 0xFFFC0000, 0, 0, false, 0xFFFD5556,
         -0x2AAAA, 3, false},
        {"26: facing 1 moves toward -x", M26, 0, 0, 1, 0x40000, 1, 0, false, 0x40000, -0x40000, 0, false},
        {"26: facing 2 moves toward -x", M26, 0, 0, 1, 0x40000, 2, 0, false, 0x40000, -0x40000, 0, false},
        {"29: frame 0 stands still", M29, 0, 0, 0, 0x80000, 0, 0x08, false, 0x80000, 0, 0, true},
        {"29: frame 1, first step, trail", M29, 1, 0, 0, 0x80000, 0, 0, true, 0x80000, 0x80000, 1, false},
        {"29: step 4 is a trail step", M29, 1, 3, 4, 0x80000, 1, 0, true, 0x80000, -0x80000, 1, false},
        {"29: step 6 is not", M29, 1, 3, 6, 0x80000, 0, 0, false, 0x80000, 0x80000, 1, false},
        {"29: contact in frame 1 skips to frame 2 and drops", M29, 1, 5, 1, 0x60000, 0, 0x08, false, 0x40000,
         0x40000, 2, false},
        {"29: contact bit 0x04 does not skip", M29, 1, 5, 1, 0x60000, 0, 0x04, false, 0x60000, 0x60000, 1,
         false},
    };
    for (const kind &k : KINDS)
        for (const rush_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            kernel_arith(f);
            f.stub(vs::F_06079660);
            object(f);
            // Marks the whole request, so a field written beyond the expected ones is noticed.
            f.fill(Q, Q + 56, 0x5A);
            f.put8(A + act::FRAME, r.frame);
            f.put16(A + act::FRAME_TIMER, r.timer);
            f.put32(A + act::AX, r.steps);
            f.put32(A + act::VX, r.vx);
            f.put8(A + act::FACING, r.facing);
            f.put8(A + act::CONTACTS, r.contacts);
            f.c.r[4] = A;
            f.run(in(k, r.entry));
            // In frame 0 mode 29 does not even advance its step count, and contact bit 0x08, which
            // the row sets, has no effect yet. The first moving step therefore still counts as
            // step 0.
            if (r.still) {
                EXPECT_TRUE(f.calls.empty());
                f.expect_ram_only({});
                continue;
            }
            EXPECT_EQ(calls_to(f, vs::F_06079660).size(), r.trail ? 1u : 0u);
            for (const call_rec &c : f.calls) {
                EXPECT_GT(c.pr, in(k, r.entry));
                // Bounds the return addresses to the mode's own code in the tested copy.
                EXPECT_LT(c.pr, in(k, r.entry + 0xF0));
            }
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx_after));
            EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(X0 + (uint32_t)r.dx));
            // The count goes up whether or not this step left a trail.
            EXPECT_EQ(f.get32(A + act::AX), r.steps + 1);
            EXPECT_EQ(f.get8(A + act::FRAME), r.frame_after);
            std::vector<ram_range> ok{
                {A + act::X, A + act::X + 4}, {A + act::VX, A + act::VX + 4}, {A + act::AX, A + act::AX + 4}};
            // A skipped frame restarts its timer. The permitted range runs from the timer through
            // the frame byte, so it relies on the timer lying before the frame in the object.
            if (r.frame_after != r.frame) {
                EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
                ok.push_back({A + act::FRAME_TIMER, A + act::FRAME + 1});
            }
            if (r.trail) {
                EXPECT_EQ(calls_to(f, vs::F_06079660)[0].r[4], Q);
                // The request is filled before x changes. If the move came first, the trail would
                // appear at the new place, 4.0 away in the first row.
                EXPECT_EQ(f.get32(Q + 4), X0);  // the position before the move
                EXPECT_EQ(f.get32(Q + 8), Y0);
                EXPECT_EQ(f.get32(Q + 12), Z0);
                EXPECT_EQ(f.get16(Q + 42), 0x0180u);
                EXPECT_EQ(f.get16(Q + 46), 0x0030u);
                EXPECT_EQ(f.get8(Q + 55), (uint32_t)r.facing);
                for (uint32_t o : {4u, 8u, 12u}) ok.push_back({Q + o, Q + o + 4});
                ok.push_back({Q + 42, Q + 44});
                ok.push_back({Q + 46, Q + 48});
                ok.push_back({Q + 55, Q + 56});
            }
            f.expect_ram_only(ok);
        }
}

// With the animation over, each mode hands the object to its ending and does nothing else. Modes
// 26 and 27 end in one stand, the other three in another.
TEST(VsKindC88C8Modes, EndsOfTheModes) {
    const struct {
        const char *name;
        uint32_t entry, ending;
    } rows[] = {
        {"26: low standing", vs::F_060C8B4E, vs::F_0606BB2E},
        {"27: low standing", vs::F_060C8C30, vs::F_0606BB2E},
        {"28: standing", vs::F_060C8D4C, vs::F_0606BAF8},
        {"29: standing", vs::F_060C8E7E, vs::F_0606BAF8},
        {"30: standing", vs::F_060C8F94, vs::F_0606BAF8},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            f.stub(r.ending);
            object(f);
            f.put8(A + act::ANIM_END, 1);
            // Frame 2 with timer 0 would make mode 26 cut its speed and mode 30 spawn its child,
            // so this shows that the end of the animation is tested first.
            f.put8(A + act::FRAME, 2);
            f.put16(A + act::FRAME_TIMER, 0);
            f.c.r[4] = A;
            f.run(in(k, r.entry));
            // Fatal on a mismatch, because the lines below index the first call.
            ASSERT_EQ(addrs(f), std::vector<uint32_t>{r.ending});
            EXPECT_EQ(f.calls[0].r[4], A);
            // The ending is jumped to: PR and the stack pointer are those of the mode's own
            // caller.
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
            f.expect_ram_only({});
        }
}

// ---- Modes 27 and 28

struct alloc_rig {
    guest_fixture f{&vs_module};
    // Sets up an object and a child slot with the allocation path stubbed. A child of 0 plays a
    // full task table. The 3 returned by the first stub must come back as R6 of the allocation,
    // which ties the two calls together.
    explicit alloc_rig(uint32_t child) {
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, child);
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0,
                           vs::F_06070164, vs::F_0607052C})
            f.stub(a);
        object(f);
        f.fill(C, C + 0x140, 0x5A);
        // Cleared after the fill, since 0x5A5A would read as a task that is ending and make mode
        // 30 drop its link.
        f.put16(C + tsk::STATE, 0);
    }
};

// Modes 27 and 28 act on a single step, when the frame is right and its timer is 0. They allocate
// a child, place it ahead of the object and shake. The shake does not depend on the allocation.
TEST(VsKindC88C8Modes, PlacedChildAndShake) {
    const struct {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint16_t timer;
        uint8_t facing;
        uint32_t child;  // what the allocation gives
        bool spawns;
        // The word at +156 and the shake strength are what differ between the two modes: 64 and 16
        // for mode 27, 32 and 8 for mode 28.
        uint32_t word156, strength;
        // Facing 2 is not the same as facing 1 here: the child lands 48.0 toward -x instead of
        // 16.0.
        int32_t dx;
    } rows[] = {
        {"27 at frame 4: child 16 ahead, shake 16", vs::F_060C8C30, 4, 0, 0, C, true, 64, 16, 0x100000},
        {"27 facing 1: 16 toward -x", vs::F_060C8C30, 4, 0, 1, C, true, 64, 16, -0x100000},
        {"27 facing 2: three times as far toward -x", vs::F_060C8C30, 4, 0, 2, C, true, 64, 16, -0x300000},
        {"27 with the table full: the shake only", vs::F_060C8C30, 4, 0, 0, 0, true, 64, 16, 0},
        {"27 at frame 4 timer 1: nothing", vs::F_060C8C30, 4, 1, 0, C, false, 0, 0, 0},
        {"27 at frame 3: nothing", vs::F_060C8C30, 3, 0, 0, C, false, 0, 0, 0},
        {"28 at frame 3: +156 = 32, shake 8", vs::F_060C8D4C, 3, 0, 0, C, true, 32, 8, 0x100000},
        {"28 at frame 4: nothing", vs::F_060C8D4C, 4, 0, 0, C, false, 0, 0, 0},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            alloc_rig g(r.child);
            guest_fixture &f = g.f;
            f.put8(A + act::FRAME, r.frame);
            f.put16(A + act::FRAME_TIMER, r.timer);
            f.put8(A + act::FACING, r.facing);
            f.c.r[4] = A;
            f.run(in(k, r.entry));
            if (!r.spawns) {
                EXPECT_TRUE(f.calls.empty());
                f.expect_ram_only({});
                continue;
            }
            std::vector<uint32_t> want{k0::F_060094F4, k0::F_06009478};
            // The five set-up calls work on the child, so they must be skipped when the allocation
            // gives 0.
            if (r.child)
                want.insert(want.end(),
                            {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0});
            want.push_back(vs::F_06070164);
            EXPECT_EQ(addrs(f), want);
            EXPECT_EQ(f.calls[0].r[4], 320u);
            const call_rec &al = f.calls[1];
            EXPECT_EQ(al.r[4], 176u);
            EXPECT_EQ(al.r[5], 528u);
            EXPECT_EQ(al.r[6], 3u);
            EXPECT_EQ(gt_hex(al.r[7]), gt_hex(vs::F_0607D16C));  // outside the copy: the same in both
            const call_rec &sh = f.calls.back();
            EXPECT_EQ(sh.r[4], vs::SHAKE);
            EXPECT_EQ(sh.r[5], r.strength);
            EXPECT_EQ(sh.r[6], 64u);
            // The shake is the last act and is jumped to, so it returns straight to the mode's
            // caller.
            EXPECT_EQ(sh.pr, SH2_SENTINEL_PR);
            EXPECT_EQ(sh.r[15], GT_STACK_TOP);
            // Stops before the last call, whose PR belongs to the outer caller.
            for (size_t i = 0; i + 1 < f.calls.size(); ++i) {
                EXPECT_GT(f.calls[i].pr, in(k, r.entry));
                EXPECT_LT(f.calls[i].pr, in(k, r.entry + 0x11C));
            }
            // With no child nothing may be stored, as the fields would otherwise land at small
            // addresses counted from 0.
            if (!r.child) {
                f.expect_ram_only({});
                continue;
            }
            // Offsets of the parts of the child handed to the five set-up calls, in call order,
            // starting with the child itself.
            const uint32_t offs[] = {0, 76, 100, 120, 196};
            for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(f.calls[2 + i].r[4]), gt_hex(C + offs[i]));
            EXPECT_EQ(f.get16(C + 182), 32u);
            EXPECT_EQ(f.get8(C + 186), 0u);
            EXPECT_EQ(f.get8(C + 263), 27u);
            EXPECT_EQ(f.get8(C + 108), 1u);
            EXPECT_EQ(f.get16(C + 160), 0x1870u);
            EXPECT_EQ(gt_hex(f.get32(C + 124)), gt_hex(X0 + (uint32_t)r.dx));
            EXPECT_EQ(f.get32(C + 128), Y0);
            EXPECT_EQ(f.get32(C + 132), Z0);
            // Five words after the position are zeroed. The word at +156 follows them directly and
            // holds the mode's own value instead.
            for (uint32_t o = 136; o <= 152; o += 4) EXPECT_EQ(f.get32(C + o), 0u) << o;
            EXPECT_EQ(f.get32(C + 156), r.word156);
            EXPECT_EQ(f.get8(C + 187), r.facing);
            EXPECT_EQ(f.get16(C + 164), 0x0180u);
            // The long range covers the position, the zeroed words, +156 and the halfword at +160.
            // The two bytes at +162 stay out of it and must keep their fill.
            f.expect_ram_only({{C + 108, C + 109},
                               {C + 124, C + 160 + 2},
                               {C + 164, C + 166},
                               {C + 182, C + 184},
                               {C + 186, C + 188},
                               {C + 263, C + 264}});
        }
}

// ---- Mode 30

TEST(VsKindC88C8Modes, AttachedChildSpawnsAndFollows) {
    // Mode 30 keeps its child: the object and the child point at each other, and the child is
    // placed in the same step that creates it.
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        alloc_rig g(C);
        guest_fixture &f = g.f;
        f.put8(A + act::FRAME, 2);
        f.put16(A + act::FRAME_TIMER, 0);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 9);
        // Tells division from an arithmetic shift: -3 / 2 is -1, or 0xFFFF, while a shift right by
        // one would give -2, or 0xFFFE.
        f.put16(A + act::SCALE, 0xFFFD);  // -3: halved toward zero
        f.c.r[4] = A;
        f.run(in(k, vs::F_060C8F94));
        EXPECT_EQ(addrs(f),
                  (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, vs::F_0606DDF4, vs::F_0606DDFC,
                                         vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C}));
        EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(vs::F_0607F138));
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().r[5], C);
        // Unlike the shake in modes 27 and 28, the last call here returns into the mode, because
        // the child still has to be placed.
        for (const call_rec &c : f.calls) {
            EXPECT_GT(c.pr, in(k, vs::F_060C8F94));
            EXPECT_LT(c.pr, in(k, vs::F_060C9118));
        }
        // The link from the object is what later steps use to find the child.
        EXPECT_EQ(f.get32(A + 12), C);
        EXPECT_EQ(f.get32(C + 8), A);
        EXPECT_EQ(f.get16(C + 160), 0x1870u);
        EXPECT_EQ(f.get8(C + 187), 1u);
        EXPECT_EQ(f.get16(C + 174), 0x002Cu);
        EXPECT_EQ(f.get16(C + 164), 0xFFFFu);
        EXPECT_EQ(f.get16(C + 180), 64u);
        EXPECT_EQ(f.get16(C + 176), 384u);  // timer 0: not lowered yet
        EXPECT_EQ(f.get8(C + 259), 3u);
        EXPECT_EQ(f.get8(C + 261), 9u);
        // Placed on the spawning step: 8 toward -x (facing 1) and 80 up.
        EXPECT_EQ(gt_hex(f.get32(C + 124)), gt_hex(X0 - 0x80000));
        EXPECT_EQ(gt_hex(f.get32(C + 128)), gt_hex(Y0 - 0x500000));
        EXPECT_EQ(f.get32(C + 132), Z0);
    }
}

struct follow_case {
    const char *name;
    uint8_t frame;
    uint16_t timer;
    uint16_t child_state;
    // The three outcomes are separate: a child that is ending is still placed, and shrunk if the
    // timer says so, before the object lets go of it.
    bool placed, shrinks, dropped;
};

// Starts from an existing link instead of a spawn. The timer is never 0 in these rows, so no
// allocation may happen and the call list has to stay empty.
TEST(VsKindC88C8Modes, AttachedChildOnLaterSteps) {
    const follow_case rows[] = {
        {"frame 2 timer 7: placed, not shrunk", 2, 7, 1, true, false, false},
        {"frame 2 timer 8: placed and shrunk", 2, 8, 1, true, true, false},
        {"task state 2: placed, then forgotten", 2, 9, 2, true, true, true},
        {"task state 0xFFFF counts as ending", 2, 1, 0xFFFF, true, false, true},
        {"frame 3: left alone", 3, 9, 1, false, false, false},
    };
    for (const kind &k : KINDS)
        for (const follow_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            alloc_rig g(C);
            guest_fixture &f = g.f;
            f.put8(A + act::FRAME, r.frame);
            f.put16(A + act::FRAME_TIMER, r.timer);
            f.put8(A + act::FACING, 0);
            f.put32(A + 12, C);
            f.put16(C + tsk::STATE, r.child_state);
            // A start value other than the 384 of a new child, so a field that is set again
            // instead of lowered is noticed.
            f.put16(C + 176, 300);
            f.c.r[4] = A;
            f.run(in(k, vs::F_060C8F94));
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.get32(A + 12), r.dropped ? 0u : C);
            if (r.placed) {
                EXPECT_EQ(gt_hex(f.get32(C + 124)), gt_hex(X0 + 0x80000));
                EXPECT_EQ(gt_hex(f.get32(C + 128)), gt_hex(Y0 - 0x500000));
                EXPECT_EQ(f.get32(C + 132), Z0);
            }
            // From timer 8 on the halfword loses 2 a step: 300 becomes 298.
            EXPECT_EQ(f.get16(C + 176), r.shrinks ? 298u : 300u);
            std::vector<ram_range> ok;
            if (r.dropped) ok.push_back({A + 12, A + 16});
            // One range for x, height and depth, which lie next to each other in the child.
            if (r.placed) ok.push_back({C + 124, C + 136});
            if (r.shrinks) ok.push_back({C + 176, C + 178});
            f.expect_ram_only(ok);
        }
}

// A full table must leave the object without a link. The mode stops after the two allocation calls
// and does not place, link or set up anything.
TEST(VsKindC88C8Modes, AttachedChildTableFull) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        alloc_rig g(0);
        guest_fixture &f = g.f;
        f.put8(A + act::FRAME, 2);
        f.put16(A + act::FRAME_TIMER, 0);
        f.put32(A + 12, C);  // an older child is overwritten by the failed allocation
        f.c.r[4] = A;
        f.run(in(k, vs::F_060C8F94));
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
        // The result is stored before it is tested, so 0 replaces the old link. Nothing is written
        // to the older child at C, although its address was still in the object when the step
        // began.
        EXPECT_EQ(f.get32(A + 12), 0u);
        f.expect_ram_only({{A + 12, A + 16}});
    }
}

}  // namespace

// ST031.BIN's kind E's motion modes 28 and 34, which ST031.BIN holds at the model's addresses and ST281.BIN
// 0x4E64 higher as its flyer's (one body for both): the two spinning objects and the child held ahead.
// Each module's test names its module and shift; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind_e_modes_cases {

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> ke_calls_to(const guest_fixture &f, uint32_t addr) {
    // Copies each matching record and keeps call order, so an index into the result counts the
    // calls to this one address, not all calls.
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

constexpr uint32_t A = 0x060C1000u;
// The two objects lie 0x400 bytes apart, more than the 320 bytes filled for each, so a write to
// one record cannot pass for a write to the other.
constexpr uint32_t OBJ1 = 0x060D0000u, OBJ2 = 0x060D0400u;

// A fresh machine for each case: helpers stubbed, an actor at A, and two object records the
// allocator may hand out. One stub holds a pointer to the rig, so a rig has to stay where it was
// built.
struct mode_rig {
    guest_fixture f;
    std::vector<uint32_t> allocs;  // the records the allocator hands out in turn (0: none free)
    mode_rig(const stage_held_at &K, uint8_t step, uint16_t timer = 0) : f(K.m) {
        // Signed division with the divisor in r0 and the dividend in r1. C++ division rounds
        // toward zero, which the -7 / 4 case below relies on; a zero divisor answers 0 so that the
        // host does not trap.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        // Unsigned remainder, unlike the signed one above: no casts, so a dividend with the top
        // bit set counts as large and positive.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Absolute value by unsigned negation, which has no overflow: 0x80000000 comes back
        // unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Answers 3 for a request of 0x140 (320) bytes, the size of the object records, and 2 for
        // other sizes.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x140 ? 3 : 2; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            // A 0 in the list and an empty list both look like a failed allocation, but a listed 0
            // is used up: {0, OBJ2} fails once and then succeeds.
            c.r[0] = allocs.empty() ? 0 : allocs.front();
            if (!allocs.empty()) allocs.erase(allocs.begin());
        });
        // These stubs are recorded in f.calls and do nothing else. The block clears are among
        // them, so an object field that reads 0 afterwards was written by the code under test.
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_0606F9C2, game::F_060780CA, k0::F_060082B4, game::F_0606AA00})
            f.stub(a);
        // The actor starts at zero, so unset flags such as ANIM_END are off; the objects start at
        // 0xEE, so an unwritten field shows.
        f.fill(A, A + 440, 0);
        f.fill(OBJ1, OBJ1 + 320, 0xEE);
        f.fill(OBJ2, OBJ2 + 320, 0xEE);
        f.put8(A + act::FRAME, step);
        f.put16(A + act::FRAME_TIMER, timer);
        // Positions are 16.16 fixed point: X 80.0, height 32.0, depth 192.0. The expected
        // placements below are offsets from these.
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::DEPTH, 0x00C00000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 1);
    }
    // Takes the address as it is, so callers pass a model address through K.at first.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

// Mode 28 on the first frame of step 1 makes two objects 48.0 to either side of the actor: from X
// 80.0 they land at 128.0 (0x0080) and 32.0 (0x0020). Facing swaps the sides, while the first
// object keeps speed +4.0 and the second -4.0.
inline void two_spinning_objects(const stage_held_at &K) {
    struct row {
        const char *name;
        std::vector<uint32_t> allocs;
        uint8_t facing;
        // An X of 0 marks an object that must stay untouched.
        uint32_t x1, x2;  // X of the first and second object set up
        uint32_t v1, v2;
    };
    const row rows[] = {
        {"facing 0: the first ahead at +4.0",
         {OBJ1, OBJ2},
         0,
         0x00800000,
         0x00200000,
         0x00040000,
         0xFFFC0000},
        {"facing 1", {OBJ1, OBJ2}, 1, 0x00200000, 0x00800000, 0x00040000, 0xFFFC0000},
        {"only the second allocation succeeds", {0, OBJ2}, 0, 0, 0x00200000, 0, 0xFFFC0000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r(K, 1);
        r.allocs = w.allocs;
        r.f.put8(A + act::FACING, w.facing);
        // Differs from the rig's 0x100, so the objects' scale can be seen to come from the actor.
        r.f.put16(A + act::SCALE, 0x0C0);
        r.run(K.at(0x06099B94u));
        // Two attempts in each row: a failed first allocation does not cancel the second.
        EXPECT_EQ(ke_calls_to(r.f, k0::F_06009478).size(), 2u);
        for (const auto &[o, x, v] : {std::tuple{OBJ1, w.x1, w.v1}, std::tuple{OBJ2, w.x2, w.v2}}) {
            if (x == 0) {
                EXPECT_EQ(r.f.get32(o + act::X), 0xEEEEEEEEu);
                continue;
            }
            EXPECT_EQ(gt_hex(r.f.get32(o + act::X)), gt_hex(x));
            EXPECT_EQ(gt_hex(r.f.get32(o + act::VX)), gt_hex(v));
            // -32.0, which is 64.0 less than the actor's 32.0.
            EXPECT_EQ(gt_hex(r.f.get32(o + act::HEIGHT)), "FFE00000");
            EXPECT_EQ(gt_hex(r.f.get32(o + act::DEPTH)), "00C00000");
            EXPECT_EQ(r.f.get16(o + 182), 32u);
            EXPECT_EQ(r.f.get8(o + act::KIND), 0u);
            EXPECT_EQ(r.f.get8(o + act::MOTION), 28u);
            EXPECT_EQ(r.f.get8(o + act::BOX_PAT), 4u);
            EXPECT_EQ(r.f.get16(o + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get32(o + act::MOTION_WORD), 32u);
            EXPECT_EQ(r.f.get32(o + act::AX), 0u);
            EXPECT_EQ(r.f.get8(o + act::FACING), w.facing);
            EXPECT_EQ(r.f.get16(o + act::SCALE), 0x0C0u);
        }
    }
    // Later frames of step 1, other steps: nothing; the animation's end: standing.
    for (const auto &[step, timer] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{2, 0}}) {
        // Neither a later tick of step 1 nor the first tick of steps 0 and 2 may call anything,
        // the allocator included.
        mode_rig n(K, (uint8_t)step, (uint16_t)timer);
        n.run(K.at(0x06099B94u));
        EXPECT_TRUE(n.f.calls.empty()) << step << " " << timer;
    }
    mode_rig s(K, 1);
    // Step 1 with timer 0 would spawn, but the end flag goes first: the single call expected below
    // leaves no room for an allocation.
    s.f.put8(A + act::ANIM_END, 1);
    s.run(K.at(0x06099B94u));
    ASSERT_EQ(s.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(s.f.calls[0].addr), gt_hex(game::F_0606AA00));
    EXPECT_EQ(gt_hex(s.f.calls[0].r[4]), gt_hex(A));
    // The return address is the run's own, so standing is entered by a tail jump.
    EXPECT_EQ(gt_hex(s.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
}

inline void child_held_ahead(const stage_held_at &K) {
    // Step 1's first frame: the child spawned, kept, set up and placed.
    mode_rig r(K, 1);
    r.allocs = {OBJ1};
    r.f.put16(OBJ1 + act::STATE, 1);
    // As a signed value -7 / 4 gives -1, the 0xFFFF expected below; an arithmetic shift would give
    // -2 (0xFFFE).
    r.f.put16(A + act::SCALE, 0xFFF9);  // -7 / 4 rounds toward zero
    r.run(K.at(0x0609A356u));
    EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(OBJ1));
    EXPECT_EQ(gt_hex(ke_calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_0607E040));
    EXPECT_EQ(r.f.get16(OBJ1 + act::COLOUR), 0x1870u);
    // The actor's depth bias of 7 plus 4.
    EXPECT_EQ(r.f.get16(OBJ1 + act::DEPTH_BIAS), 11u);
    EXPECT_EQ(r.f.get16(OBJ1 + act::SCALE), 0xFFFFu);
    EXPECT_EQ(r.f.get16(OBJ1 + act::MODE_TIMER), 16u);
    EXPECT_EQ(r.f.get16(OBJ1 + 176), 0x01A0u);
    EXPECT_EQ(r.f.get8(OBJ1 + act::BIT), 3u);
    EXPECT_EQ(r.f.get8(OBJ1 + act::SAVED_SIDE), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::X)), "006C0000") << "28.0 ahead of facing 0";
    // -66.0, which is 98.0 less than the actor's height of 32.0.
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::HEIGHT)), "FFBE0000");
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::DEPTH)), "00C00000");

    struct row {
        const char *name;
        uint8_t step;
        uint16_t child_state;
        // Placing and keeping are separate results: a child in state 2 is still moved on the frame
        // in which the actor's +12 is cleared.
        bool placed, kept;
    };
    const row rows[] = {
        {"a running child is held", 1, 1, true, true},
        {"a leaving child is placed once more, then dropped", 1, 2, true, false},
        {"state 0x8000 read unsigned", 1, 0x8000, true, false},
        {"after step 1 the child stays put and kept", 2, 1, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Timer 3 is past the spawning tick, so the child comes from +12, which is set by hand
        // here.
        mode_rig m(K, w.step, 3);
        m.f.put32(A + 12, OBJ1);
        m.f.put16(OBJ1 + act::STATE, w.child_state);
        m.f.put8(A + act::FACING, 1);
        m.run(K.at(0x0609A356u));
        // Facing 1 puts the child 28.0 to the other side: 80.0 - 28.0 = 52.0 (0x0034).
        EXPECT_EQ(gt_hex(m.f.get32(OBJ1 + act::X)), w.placed ? "00340000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(m.f.get32(A + 12)), w.kept ? gt_hex(OBJ1) : "00000000");
        EXPECT_TRUE(m.f.calls.empty());
    }
    // No records free: +12 = 0 and nothing placed.
    mode_rig n(K, 1);
    // An old pointer in +12 has to be overwritten by the allocator's 0; if it survived, OBJ2 would
    // be moved.
    n.f.put32(A + 12, OBJ2);
    n.run(K.at(0x0609A356u));
    EXPECT_EQ(n.f.get32(A + 12), 0u);
    EXPECT_EQ(n.f.get32(OBJ2 + act::X), 0xEEEEEEEEu);
}

}  // namespace stage_kind_e_modes_cases

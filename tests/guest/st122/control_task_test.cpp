// The stage fighter's control task, the stretches entered inside its frame: state 18 too far from the
// followed actor, state 19 at the end of its timer, state 32 moving off.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_fixture.h"

namespace {

// The control task's long routine is not run from its top: each test enters it at an address in
// the middle, through run(), which rebuilds the stack and registers that the stretch expects. The
// services it calls are stubs that record the call and return values chosen by the rig. The tests
// then read the task T, the actor A, the opponent O and the spawned object OBJ, and in places the
// recorded calls and their order.
constexpr uint32_t T = 0x060C4000u, A = 0x060C1000u, O = 0x060C2000u, OBJ = 0x060C5000u;

struct task_rig {
    guest_fixture f{&st122_module};
    // What the opponent search and the object allocation return. A test sets either to 0 for "none
    // found" or "no room".
    uint32_t nearest = O, object = OBJ;
    task_rig() {
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
              game::F_0606CD5C, game::F_0606C70E, game::F_0606CBF8, st122::F_060A572C})
            f.stub(a);
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        // Division by 128 rounded up: 128 gives 1 and 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // The arguments are checked inside the stub, so a wrong spawn request fails even in a row
        // that gets no object back.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 2u);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_060776F8));
            c.r[0] = object;
        });
        // All bits set, so a masked draw shows its mask: 0xFFFF & 0x4FF leaves 0x4FF.
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0xFFFF; });
        // Absolute value. Negating as unsigned keeps 0x80000000 defined, where a signed negation
        // would overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {T, A, O, OBJ}) f.fill(a, a + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(T + ctl::ACTOR, A);
        f.put16(T + ctl::STATE, 18);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // The entry under the task routine's frame with its registers; returns NEXT.
    uint32_t run(uint32_t entry, uint32_t r0, uint32_t r10) {
        // Stands in for the routine's prologue: R14 down to R8, then the return address on top.
        // Each marker ends in its register number, and 0x10 marks the return address, so a wrong
        // pop order or stack depth shows up in the checks below.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x10u}) f.push_arg(0xA5A50000u + v);
        // Values the routine holds in registers across its states. A stretch entered midway never
        // loads them itself, so they must be right here; 48, for example, is also the state the
        // MovingOff test expects at the end.
        f.c.r[8] = 48, f.c.r[9] = game::F_0606EA28, f.c.r[10] = r10, f.c.r[11] = 1, f.c.r[12] = 0;
        f.c.r[13] = T, f.c.r[14] = A, f.c.r[0] = r0, f.c.r[2] = 65, f.c.r[3] = 0x00030000u;
        const uint32_t next = f.run_raw(entry);
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50008");
        return next;
    }
};

// R10 carries the followed actor. Leaving state 18 for 17 must turn the actor, start action 3 and
// set the target, whether or not an object could be had.
TEST(St122ControlTask, FollowedActorTooFar) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t object;
        bool acts;
    };
    for (const row &w : {row{"in action 64: nothing", 64, OBJ, false},
                         row{"the marker spawned", 22, OBJ, true}, row{"no room: no marker", 22, 0, true}}) {
        SCOPED_TRACE(w.name);
        task_rig r;
        r.object = w.object;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::X, 0x02000000);
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put32(A + act::DEPTH, 0x00123456);
        // 256.0 towards smaller X from the actor, which is what makes the expected facing 1.
        r.f.put32(O + act::X, 0x01000000);
        // Set beforehand so that the clearing of both bytes can be seen.
        r.f.put8(A + 280, 1), r.f.put8(A + 285, 1);
        EXPECT_EQ(gt_hex(r.run(0x060A5466u, 0, O)), "A5A50010");
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.acts ? 17u : 18u);
        if (!w.acts) {
            // Action 64 must be ruled out before any service is called, not only before the state
            // is written.
            EXPECT_TRUE(r.f.calls.empty());
            continue;
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), 1u) << "toward the followed actor at smaller X";
        EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(r.f.get8(A + 280), 0u);
        EXPECT_EQ(r.f.get8(A + 285), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::TARGET)), gt_hex(O));
        EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 256u);
        if (w.object == 0) {
            // OBJ was cleared by the rig and the allocation returned 0, so a nonzero colour here
            // would mean a write to an object that was never granted.
            EXPECT_EQ(r.f.get16(OBJ + obj::COLOUR), 0u) << "nothing written";
            continue;
        }
        EXPECT_EQ(r.f.get8(OBJ + 91), 0x3Cu);
        EXPECT_EQ(r.f.get16(OBJ + obj::COUNTER), 16u);
        EXPECT_EQ(r.f.get16(OBJ + obj::COLOUR), 0x90u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::X)), "02000000");
        // Smaller is higher: 128.0 - 72.0 = 56.0, which is 0x00380000.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::HEIGHT)), "00380000") << "72.0 higher";
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::DEPTH)), "00123456");
        EXPECT_EQ(r.f.get16(OBJ + obj::SCALE), 0x100u);
        EXPECT_EQ(r.f.get16(OBJ + obj::DEPTH_BIAS), 4u);
    }
}

TEST(St122ControlTask, TimerRunOut) {
    for (const uint32_t found : {0u, O}) {
        SCOPED_TRACE(found);
        task_rig r;
        r.nearest = found;
        // Neither 0 nor O, so the store of the search result is visible in both passes, including
        // the one that clears the target.
        r.f.put32(T + ctl::TARGET, 0x060C7000u);
        // R0 holds the search result as if the search had just returned. The search runs once more
        // later in the stretch, and the stub gives the same answer.
        EXPECT_EQ(gt_hex(r.run(0x060A55C0u, found, k0::STORY_ACTORS)), "A5A50010");
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::TARGET)), gt_hex(found));
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(found));
        EXPECT_EQ(gt_hex(r.f.get16(T + ctl::RETARGET)), "000004FF") << "the draw masked with 0x4FF";
        // The order is part of the check. Without an opponent the stretch ends after the second
        // search and must not reach the close-range control.
        const std::vector<uint32_t> want =
            found ? std::vector<uint32_t>{k0::F_06012336, game::F_0606C70E, game::F_0606EA28,
                                          st122::F_060A572C, game::F_0606CBF8}
                  : std::vector<uint32_t>{k0::F_06012336, game::F_0606EA28};
        EXPECT_EQ(r.called(), want);
        if (found) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(T));
            // In a tail jump the saved PR is already restored, so the callee sees the outer return
            // address. An ordinary call would leave an address inside the routine there.
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), "A5A50010") << "the guard reaction as the tail jump";
        }
    }
}

TEST(St122ControlTask, MovingOff) {
    struct row {
        const char *name;
        int32_t x;
        uint8_t action;
        uint32_t nearest, opp_x, opp_depth;
        uint16_t state_after;
        uint8_t facing_after;
    };
    // Camera edges at 256.0 and 512.0 and a margin of 128.0. The end needs the actor strictly
    // beyond edge plus margin: R + M stays in state 32 and R + M + 1 goes to 48.
    const int32_t L = 0x01000000, R = 0x02000000, M = 0x00800000;
    // clang-format off
    const row rows[] = {
        {"exactly 128.0 past the right edge: stays", R + M, 65, 0, 0, 0, 32, 9},
        {"past the right edge: the end", R + M + 1, 65, 0, 0, 0, 48, 9},
        {"past the left edge: the end", L - M - 1, 65, 0, 0, 0, 48, 9},
        {"an opponent close at smaller X: facing away", 0x01800000, 65, O, 0x01700000, 0x2F0000, 32, 0},
        {"an opponent close at larger X", 0x01800000, 65, O, 0x01900000, 0, 32, 1},
        {"too deep", 0x01800000, 65, O, 0x01700000, 0x300000, 32, 9},
        {"128.0 away", 0x01800000, 65, O, 0x02000000, 0, 32, 9},
        {"not in action 65", 0x01800000, 66, O, 0x01700000, 0, 32, 9},
        {"no opponent", 0x01800000, 65, 0, 0, 0, 32, 9},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig r;
        r.nearest = w.nearest;
        r.f.put16(T + ctl::STATE, 32);
        r.f.put32(game::CAMERA + cam::EDGE_L, L);
        r.f.put32(game::CAMERA + cam::EDGE_R, R);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.f.put8(A + act::ACTION, w.action);
        // A value no branch writes, so 9 afterwards means the facing was left alone.
        r.f.put8(A + act::FACING, 9);
        r.f.put16(A + tsk::STATE, 1);
        r.f.put32(O + act::X, w.opp_x);
        r.f.put32(O + act::DEPTH, w.opp_depth);
        // Entry 1 of the actor table. The rows that reach the end find no nearest opponent, yet O
        // still scores, so the score must go through this table.
        r.f.put32(k0::STORY_ACTORS + 4, O);
        r.f.put16(O + 254, 100);
        EXPECT_EQ(gt_hex(r.run(0x060A5622u, act::MOTION, k0::STORY_ACTORS)), "A5A50010");
        // Expected in all rows: motion, the byte at +280 and the speed are set before the edge and
        // opponent tests can part the rows.
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(r.f.get8(A + 280), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00030000");
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(r.f.get16(A + tsk::STATE), w.state_after == 48 ? 2u : 1u);
        // The end adds 8, 100 to 108, and has to step over the empty entries.
        EXPECT_EQ(r.f.get16(O + 254), w.state_after == 48 ? 108u : 100u)
            << "table entry 1 scores, entry 2 empty";
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace

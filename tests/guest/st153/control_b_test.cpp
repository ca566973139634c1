// Control task B: its states, the wait and the thrown object, the flight's turn and the removals past
// the screen edges, and the entry past state 19's input step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C6000u;  // the controlled actor
constexpr uint32_t O = 0x060C6400u;  // the nearest opponent
constexpr uint32_t T = 0x060C6800u;  // the random target
constexpr uint32_t R = 0x060C6C00u;  // the control record
constexpr uint32_t M = 0x060C7000u;  // the thrown object's records
constexpr uint32_t TASK = 0x0609E876u;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;

const uint32_t EC = game::F_0606ECF2, EA = game::F_0606EA28, AP = game::F_0606C70E, AP2 = game::F_0606C8B4,
               GU = game::F_0606CBF8, DE = st153::F_0609ED1C, RS = game::F_0606C5F0, SP = game::F_0606C612,
               FR = k0::F_060093FA;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_06012336 && k.addr != k0::F_0601BBBC) v.push_back(k.addr);
    return v;
}

void rig(guest_fixture &f, uint16_t state, uint16_t actor_state) {
    f.fill(A, A + 440, 0x11);
    f.fill(O, O + 440, 0);
    f.fill(R, R + 36, 0);
    f.fill(M, M + 256, 0x22);
    f.put16(R + tsk::RUN, 1);
    f.put16(R + ctl::STATE, state);
    f.put32(R + ctl::ACTOR, A);
    f.put16(R + ctl::RETARGET, 5);
    f.put32(R + ctl::TARGET, T);
    f.put16(A + act::RUN, 4);
    f.put16(A + act::STATE, actor_state);
    f.put32(A + act::X, 0x04000000);
    f.put32(A + act::HEIGHT, 0x00800000);
    f.put32(A + act::DEPTH, 0x00200000);
    f.put16(A + act::POINTS, 100);
    f.put16(A + act::POINTS_MAX, 100);
    f.put8(A + act::ACTION, 64);
    f.put32(O + act::X, 0x06000000);
    f.put32(O + act::DEPTH, 0x00200000);
    f.put32(EDGE_L, 0x03000000);
    f.put32(EDGE_R, 0x04400000);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = R;
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(EC, T);
    f.stub_ret(EA, O);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, M);
    f.stub_ret(k0::F_06012336, 0x1234);
    for (uint32_t s : {AP, AP2, GU, DE, RS, SP, FR, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                       game::F_0606CD5C})
        f.stub(s);
}

TEST(St153ControlB, States) {
    using V = std::vector<uint32_t>;
    struct row {
        const char *name;
        uint16_t state, actor_state;
        int16_t points;
        V calls;
        uint16_t state_after;
        uint8_t action;  // 0x11: untouched
    };
    const row rows[] = {
        {"0, the actor in set-up: waits", 0, 0, 100, {}, 0, 0x11},
        {"0: standing, fighting", 0, 1, 100, {RS, SP}, 16, 16},
        {"1: waiting in action 64", 1, 1, 100, {RS, SP}, 18, 64},
        {"1, the actor in set-up: waits", 1, 0, 100, {}, 1, 0x11},
        {"16: input, choice, guard", 16, 1, 100, {AP, EA, DE, GU}, 16, 0x11},
        {"17: the second input service", 17, 1, 100, {AP2, EA, DE, GU}, 17, 0x11},
        {"19 at half life: fights on", 19, 1, 50, {AP, EA, DE, GU}, 19, 0x11},
        {"19 below half: flight", 19, 1, 49, {}, 32, 0x11},
        {"19 below half, actor state 0: fights on", 19, 0, 49, {AP, EA, DE, GU}, 19, 0x11},
        {"48: freed", 48, 1, 100, {FR}, 49, 0x11},
        {"20: the pads only", 20, 1, 100, {}, 20, 0x11},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        guest_fixture f(&st153_module);
        rig(f, x.state, x.actor_state);
        f.put16(A + act::POINTS, (uint16_t)x.points);
        if (x.action == 0x11) f.put8(A + act::ACTION, 0x11);
        f.run_raw(TASK);
        EXPECT_EQ(called(f), x.calls);
        EXPECT_EQ(f.get16(R + ctl::STATE), x.state_after);
        EXPECT_EQ(f.get8(A + act::ACTION), x.action);
        EXPECT_EQ(f.get16(A + act::HELD), 0u);
        if (x.state == 1 && x.actor_state == 1) {
            EXPECT_EQ(f.get8(A + 285), 1u);
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
        }
        if (x.state == 16) {
            EXPECT_EQ(f.get16(R + ctl::RETARGET), 4u);
            EXPECT_EQ(gt_hex(f.get32(R + ctl::OPPONENT)), gt_hex(O));
        }
    }
}

// The fighting state's retarget and its end without an opponent.
TEST(St153ControlB, RetargetAndNoOpponent) {
    {
        SCOPED_TRACE("the timer run out: a random target and period");
        guest_fixture f(&st153_module);
        rig(f, 16, 1);
        f.put16(R + ctl::RETARGET, 0);
        f.put32(R + ctl::TARGET, 0);
        f.run_raw(TASK);
        EXPECT_EQ(called(f), (std::vector<uint32_t>{EC, AP, EA, DE, GU}));
        EXPECT_EQ(gt_hex(f.get32(R + ctl::TARGET)), gt_hex(T));
        EXPECT_EQ(f.get16(R + ctl::RETARGET), 0x1234u & 0x4FFu);
    }
    {
        SCOPED_TRACE("no opponent: no choice, no guard reaction");
        guest_fixture f(&st153_module);
        rig(f, 16, 1);
        f.stub_ret(EA, 0);
        f.run_raw(TASK);
        EXPECT_EQ(called(f), (std::vector<uint32_t>{AP, EA}));
        EXPECT_EQ(f.get32(R + ctl::OPPONENT), 0u);
    }
}

// The wait: woken within 160.0 and 48.0, or by leaving action 64; the object thrown from 72.0 above.
TEST(St153ControlB, WaitAndThrow) {
    struct row {
        const char *name;
        uint32_t ox, oz;
        uint8_t action;
        bool wakes;
    };
    const row rows[] = {
        {"far, still in action 64: waits", 0x06000000, 0x00200000, 64, false},
        {"within 160.0 and 48.0: wakes", 0x049FFFFF, 0x004FFFFF, 64, true},
        {"within 160.0 but 48.0 apart in depth: waits", 0x049FFFFF, 0x00500000, 64, false},
        {"far, but disturbed: wakes", 0x06000000, 0x00200000, 65, true},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        guest_fixture f(&st153_module);
        rig(f, 18, 1);
        f.put32(O + act::X, x.ox);
        f.put32(O + act::DEPTH, x.oz);
        f.put8(A + act::ACTION, x.action);
        f.run_raw(TASK);
        EXPECT_EQ(f.get16(R + ctl::STATE), x.wakes ? 17u : 18u);
        if (!x.wakes) {
            EXPECT_EQ(called(f), std::vector<uint32_t>{EA});
            continue;
        }
        EXPECT_EQ(called(f),
                  (std::vector<uint32_t>{EA, RS, SP, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,
                                         game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}));
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(M + obj::POS));
        EXPECT_EQ(f.get8(A + act::ACTION), 3u);
        EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(f.get8(A + 285), 0u);
        EXPECT_EQ(f.get8(A + act::FACING), 0u) << "the opponent lies at larger X";
        EXPECT_EQ(f.get8(M + obj::KIND), 0u);
        EXPECT_EQ(f.get8(M + 91), 16u);
        EXPECT_EQ(f.get16(M + 180), 60u);
        EXPECT_EQ(f.get16(M + 160), 100u);
        EXPECT_EQ(gt_hex(f.get32(M + obj::HEIGHT)), "00380000");
        for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(f.get32(M + o), 0u) << o;
        EXPECT_EQ(f.get16(M + obj::SCALE), 0x100u);
        EXPECT_EQ(f.get8(M + obj::FACING), 0u);
        EXPECT_EQ(f.get16(M + obj::DEPTH_BIAS), 4u);
    }
    {
        SCOPED_TRACE("256.0 behind the left edge: removed, the right edge does not count");
        guest_fixture f(&st153_module);
        rig(f, 18, 1);
        f.put32(A + act::X, 0x01FFFFFF);
        f.run_raw(TASK);
        EXPECT_EQ(f.get16(R + ctl::STATE), 48u);
        EXPECT_EQ(f.get16(A + act::STATE), 2u);
        EXPECT_TRUE(called(f).empty());
    }
}

// The flight: started from standing, removed past either edge, turned away from a near opponent.
TEST(St153ControlB, Flight) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t x, ox;
        uint16_t state_after;
        uint8_t facing;  // 0x11: untouched
    };
    const row rows[] = {
        {"standing: the run starts, opponent far", 16, 0x04000000, 0x06000000, 32, 0x11},
        {"running, opponent within 128.0 at larger X: faces away", 65, 0x04000000, 0x047FFFFF, 32, 1},
        {"running, opponent at smaller X: faces larger X", 65, 0x04000000, 0x03900000, 32, 0},
        {"past the right edge by 256.0: removed", 65, 0x05400001, 0x06000000, 48, 0x11},
        {"past the left edge by 256.0: removed", 65, 0x01FFFFFF, 0x06000000, 48, 0x11},
        {"another action: no turn", 3, 0x04000000, 0x04100000, 32, 0x11},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        guest_fixture f(&st153_module);
        rig(f, 32, 1);
        f.put8(A + act::ACTION, x.action);
        f.put32(A + act::X, x.x);
        f.put32(O + act::X, x.ox);
        f.run_raw(TASK);
        EXPECT_EQ(f.get16(R + ctl::STATE), x.state_after);
        EXPECT_EQ(f.get8(A + act::FACING), x.facing);
        if (x.action == 16) {
            EXPECT_EQ(f.get8(A + act::ACTION), 65u);
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00030000");
        }
    }
}

// Entered past state 19's input step with the frame pushed: R10 searches, R13 is the record.
TEST(St153ControlB, PastTheInputStep) {
    constexpr uint32_t SEARCH = 0x06061230u;
    guest_fixture f(&st153_module);
    rig(f, 19, 1);
    f.stub_ret(SEARCH, O);
    const sh2_saves &s = st153::SAVES_0609E876;
    f.c.r[15] -= 4 * s.n;
    for (int i = 0; i < s.n; ++i)
        f.put32(f.c.r[15] + 4 * (s.n - 1 - i), s.code[i] == SH2_PR ? SH2_SENTINEL_PR : 0);
    f.c.r[13] = R, f.c.r[14] = A, f.c.r[10] = SEARCH;
    f.run_raw(0x0609EBF0);
    EXPECT_EQ(called(f), (std::vector<uint32_t>{SEARCH, DE, GU}));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(R));
    EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(R));
    EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "the guard reaction by a tail jump";
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(f.get32(R + ctl::OPPONENT)), gt_hex(O));
}

}  // namespace

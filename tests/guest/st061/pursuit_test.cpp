// The pursuit control task: its presence test, its states, the re-targeting timer, and the attack
// input choice by the distances to the nearest opponent.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st061/st061.h"
#include "st061_rig.h"

namespace {

// Guest addresses of the control record, its actor, the opponent and the target. The 40 bytes at
// CTL and the 440 bytes each at A and FOE do not overlap. TARGET is only compared as a pointer;
// the tests store nothing there.
constexpr uint32_t CTL = 0x060C5800u, A = 0x060C5000u, FOE = 0x060C5A00u, TARGET = 0x060C6000u;

// A control task in the given state whose actor, linked at +8, is running. By default F_0606ECF2
// finds TARGET and F_0606EA28 finds no opponent, so a run does not reach F_0609ABA2 unless a test
// changes that.
struct pursuit_rig {
    guest_fixture f{&st061_module};
    explicit pursuit_rig(uint16_t state) {
        st061_runtime(f);
        f.fill(CTL, CTL + 40, 0);
        f.fill(A, A + 440, 0);
        f.fill(FOE, FOE + 440, 0);
        f.put16(CTL + 2, state);
        f.put32(CTL + 8, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        // A non-zero pattern in the pad words tells a run that clears them from one that leaves
        // them alone.
        for (uint32_t o : {418u, 420u, 422u}) f.put16(A + o, 0x1111);
        f.put8(k0::STORY_EVENT, 0);
        f.stub(game::F_0606C5F0);
        f.stub_ret(game::F_0606ECF2, TARGET);
        f.stub(game::F_0606C70E);
        f.stub_ret(game::F_0606EA28, 0);
        f.stub(st061::F_0609ABA2);
        f.stub(k0::F_060093FA);
    }
    void run() {
        f.calls.clear();
        f.c.r[4] = CTL;
        f.run(0x0609AA98);
    }
};

TEST(St061Pursuit, PresenceStatesAndPads) {
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        uint16_t state_after;
        bool pads_cleared, freed;
    };
    // State 0 waits until the actor's state is 1 and then becomes 16. In state 16, an actor state
    // of 2 or a RUN of 0 gives 0x31 and frees the task. That test comes before the one for the
    // story event: during an event RUN 0 still frees, while RUN 4 changes nothing and keeps the
    // pads.
    const row rows[] = {
        {"state 0, actor not set up", 0, 0, 4, 0, 0, true, false},
        {"state 0, actor running", 0, 1, 4, 0, 16, true, false},
        {"actor released", 16, 2, 4, 0, 0x31, false, true},
        {"actor freed, during an event", 16, 1, 0, 1, 0x31, false, true},
        {"event: nothing", 16, 1, 4, 1, 16, false, false},
        {"state 0x30", 0x30, 1, 4, 0, 0x31, true, true},
        {"state 0x31", 0x31, 2, 4, 0, 0x31, true, true},
        {"another state", 0x20, 1, 4, 0, 0x20, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        pursuit_rig r(w.state);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put16(A + act::RUN, w.run);
        r.f.put8(k0::STORY_EVENT, w.event);
        // Non-zero, so that the step from state 0 to 16 can be seen to clear it.
        r.f.put32(A + act::VX, 7);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get16(CTL + 2)), gt_hex(w.state_after));
        EXPECT_EQ(r.f.get16(A + 420), w.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(r.f.get16(A + 422), w.pads_cleared ? 0u : 0x1111u);
        const auto freed = calls_to(r.f, k0::F_060093FA);
        ASSERT_EQ(freed.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(CTL));
            EXPECT_EQ(gt_hex(freed[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
        }
        if (w.state_after == 16 && w.state == 0) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(r.f.get32(A + act::VX), 0u);
            EXPECT_EQ(calls_to(r.f, game::F_0606C5F0).size(), 1u);
        }
    }
}

TEST(St061Pursuit, RetargetTimerAndHandOver) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t draw;
        int16_t after;
        bool retarget;
    };
    // A timer of 0 or below is reloaded from the draw and the target is searched again; 1 only
    // counts down to 0, so its search comes on the following run. Part of the draw is dropped:
    // 0x12345 gives 0x045, losing bits 8 and 9 among others, while 0x400 keeps bit 10.
    const row rows[] = {{"expired", 0, 0x12345, 0x045, true},
                        {"negative", -3, 0x400, 0x400, true},
                        {"one left", 1, 0, 0, false},
                        {"counting", 200, 0, 199, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        pursuit_rig r(16);
        r.f.put16(CTL + 24, (uint16_t)w.timer);
        r.f.stub_ret(k0::F_06012336, w.draw);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(CTL + 24), w.after);
        EXPECT_EQ(calls_to(r.f, game::F_0606ECF2).size(), w.retarget ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606C70E).size(), w.retarget ? 1u : 0u) << "a target only once drawn";
        EXPECT_TRUE(calls_to(r.f, st061::F_0609ABA2).empty()) << "no opponent";
    }
    pursuit_rig r(16);
    // With the timer at 5 no search is made, so the target at +12 is put there by hand. The
    // opponent found is stored at +16 before the jump.
    r.f.put16(CTL + 24, 5);
    r.f.put32(CTL + 12, TARGET);
    r.f.stub_ret(game::F_0606EA28, FOE);
    r.run();
    EXPECT_EQ(gt_hex(r.f.get32(CTL + 16)), gt_hex(FOE));
    const auto h = calls_to(r.f, st061::F_0609ABA2);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(gt_hex(h[0].r[4]), gt_hex(CTL));
    EXPECT_EQ(gt_hex(h[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
}

TEST(St061Pursuit, AttackInputChoice) {
    constexpr uint32_t FLOOR = 0x00800000, AIR = 0x00400000;
    struct row {
        const char *name;
        uint32_t ax, ah, ox, oh, dz;
        uint32_t draw;      // 0xFFFF: none expected
        int held, pressed;  // -1: untouched
        bool faced;
    };
    // With both on the floor the X distance decides. 0x280000 is close and holds nothing; 0x400000
    // and 0x580000 hold the bit toward the opponent, 0x80 or 0x40; 0x600000 does nothing; 0x700000
    // makes a draw, where 0x20 gives held 0x90 with pressed untouched and 0x21 gives nothing. The
    // depth limit includes 0x100000. With both in the air, held is 0 even at 0x500000.
    const row rows[] = {
        {"depth 0x100000 still chooses", 0x01000000, FLOOR, 0x01100000, FLOOR, 0x100000, 0xFFFF, 0, 1, true},
        {"depth 0x100001 ends it", 0x01000000, FLOOR, 0x01100000, FLOOR, 0x100001, 0xFFFF, -1, -1, false},
        {"close: (0, 4)", 0x01000000, FLOOR, 0x01280000, FLOOR, 0, 0xFFFF, 0, 4, true},
        {"mid: toward, button 1", 0x01000000, FLOOR, 0x01400000, FLOOR, 0, 0xFFFF, 0x80, 1, true},
        {"mid, from the right", 0x01580000, FLOOR, 0x01000000, FLOOR, 0, 0xFFFF, 0x40, 4, true},
        {"0x600000: phase 2, nothing", 0x01000000, FLOOR, 0x01600000, FLOOR, 0, 0xFFFF, -1, -1, false},
        {"lunge drawn", 0x01000000, FLOOR, 0x01700000, FLOOR, 0, 0x20, 0x90, -1, false},
        {"same X: close", 0x01000000, FLOOR, 0x01000000, FLOOR, 0, 0xFFFF, 0, 1, true},
        {"lunge not drawn", 0x01000000, FLOOR, 0x01700000, FLOOR, 0, 0x21, -1, -1, false},
        {"opponent in the air", 0x01000000, FLOOR, 0x01300000, AIR + 0x200000, 0, 0xFFFF, 0, 4, true},
        {"actor higher", 0x01000000, AIR, 0x01400000, FLOOR - 0x100000, 0, 0xFFFF, 0, 1, true},
        {"both in the air, actor lower", 0x01000000, AIR + 0x100000, 0x01500000, AIR, 0, 0xFFFF, 0, 4, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st061_module};
        st061_runtime(f);
        f.fill(CTL, CTL + 40, 0);
        f.fill(A, A + 440, 0);
        f.fill(FOE, FOE + 440, 0);
        f.put32(CTL + 8, A);
        f.put32(CTL + 16, FOE);
        f.put32(A + act::X, w.ax);
        f.put32(A + act::HEIGHT, w.ah);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(FOE + act::X, w.ox);
        f.put32(FOE + act::HEIGHT, w.oh);
        f.put32(FOE + act::FLOOR, FLOOR);
        f.put32(FOE + act::DEPTH, w.dz);
        f.put16(A + 418, 0x7777);
        f.put16(A + 420, 0x7777);
        // 0x101 passes and the 0x100 used at the end fails, though both are non-zero, so the low
        // part of the roll's result decides.
        f.stub_ret(game::F_0606EF58, 0x101);
        f.stub(game::F_0606EEFE);
        bool drew = false;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            drew = true;
            c.r[0] = w.draw;
        });
        f.c.r[4] = CTL;
        f.run(0x0609ABA2);
        // A draw is a side effect on the random sequence, so it must happen in the two lunge rows
        // and nowhere else.
        EXPECT_EQ(drew, w.draw != 0xFFFF);
        EXPECT_EQ(f.get16(A + 418), w.held < 0 ? 0x7777u : (uint32_t)w.held);
        EXPECT_EQ(f.get16(A + 420), w.pressed < 0 ? 0x7777u : (uint32_t)w.pressed);
        const auto faced = calls_to(f, game::F_0606EEFE);
        ASSERT_EQ(faced.size(), w.faced ? 1u : 0u);
        if (w.faced) {
            EXPECT_EQ(gt_hex(faced[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(faced[0].r[5]), gt_hex(FOE));
        }
    }
    // A failed roll leaves the input alone and measures nothing.
    guest_fixture f{&st061_module};
    st061_runtime(f);
    f.fill(CTL, CTL + 40, 0);
    f.put32(CTL + 8, A);
    f.put32(CTL + 16, FOE);
    f.put16(A + 418, 0x7777);
    f.stub_ret(game::F_0606EF58, 0x100);
    f.c.r[4] = CTL;
    f.run(0x0609ABA2);
    EXPECT_EQ(f.get16(A + 418), 0x7777u);
    // The one call is the roll itself; no draw and no F_0606EEFE may follow it.
    EXPECT_EQ(f.calls.size(), 1u);
}

}  // namespace

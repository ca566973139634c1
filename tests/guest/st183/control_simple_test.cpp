// The simple computer control tasks of the three kinds: the end when the actor goes, the event mode,
// the stand-up in state 0, the target countdown, the steering, the nearest opponent, the kind's choice
// and the guard reaction by a tail call in state 16, the free in states 48 and 49; each handler's return
// points, and the push chain's and the stand-up's entries.
#include <gtest/gtest.h>

#include <vector>

#include "st183_rig.h"

namespace {

constexpr uint32_t T = 0x060C3000u, A = 0x060C1000u, FOE = 0x060C2000u;

// The lambda stubs capture this, so a rig must stay where it was built and not be copied. They
// read target and nearest when called, which lets a test change either one after construction.
struct task_rig {
    guest_fixture f{&st183_module};
    uint32_t target = FOE, nearest = FOE;
    task_rig(uint32_t choice) {
        f.fill(T, T + 128, 0);
        // The task is zeroed but the actor is filled with 0xEE, so a zero read back from the actor
        // later proves a write, and 0xEEEE in HELD shows that the pad was left alone.
        f.fill(A, A + 440, 0xEE);
        f.put32(T + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t s : {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, choice})
            f.stub(s);
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.random_script({0xFFFF});
        f.c.r[4] = T;
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336) v.push_back(c.addr);
        return v;
    }
};

// stand and chose are return addresses: the PR expected inside the stand-up call of state 0 and
// inside the choice call of state 16. They differ by kind because the same steps sit at different
// code addresses.
struct kind {
    uint32_t entry, choice, stand, chose;
};
const kind KINDS[] = {
    {0x0609B30Cu, st183::F_0609B418, 0x0609B376u, 0x0609B3ECu},
    {0x0609E05Cu, st183::F_0609E194, 0x0609E0ECu, 0x0609E142u},
    {0x0609F0A0u, st183::F_0609F1B4, 0x0609F10Au, 0x0609F160u},
};

TEST(St183ControlSimple, States) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(gt_hex(k.entry));
        {
            SCOPED_TRACE("state 0: stand up");
            task_rig r(k.choice);
            r.f.put16(T + ctl::RETARGET, 9);
            r.f.run(k.entry);
            ASSERT_EQ(r.order(), std::vector<uint32_t>{game::F_0606C5F0});
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(k.stand));
            EXPECT_EQ(r.f.get16(T + ctl::STATE), 16u);
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0u);
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(r.f.get32(A + act::VX) | r.f.get32(A + act::VHEIGHT), 0u);
            EXPECT_EQ(r.f.get16(A + act::HELD) | r.f.get16(A + act::PRESSED) | r.f.get16(A + act::CHANGED),
                      0u);
        }
        {
            SCOPED_TRACE("state 0, the actor not yet active: only the pad cleared");
            task_rig r(k.choice);
            // With the actor's STATE at 0 the task stays in state 0 and can try again on a later
            // frame. HELD still goes from 0xEEEE to 0, so clearing the pad does not depend on this
            // test.
            r.f.put16(A + act::STATE, 0);
            r.f.run(k.entry);
            EXPECT_TRUE(r.f.calls.empty());
            EXPECT_EQ(r.f.get16(T + ctl::STATE), 0u);
            EXPECT_EQ(r.f.get16(A + act::HELD), 0u);
        }
        {
            SCOPED_TRACE("state 16, countdown out: new target, steer, choice, guard");
            task_rig r(k.choice);
            // RETARGET is 0 from the rig's fill, so the countdown counts as out. The scripted
            // random value 0xFFFF then gives the new countdown 0x4FF.
            r.f.put16(T + ctl::STATE, 16);
            r.f.run(k.entry);
            ASSERT_EQ(r.order(), (std::vector<uint32_t>{game::F_0606ECF2, game::F_0606C70E, game::F_0606EA28,
                                                        k.choice, game::F_0606CBF8}));
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0x4FFu);
            EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(FOE));
            EXPECT_EQ(gt_hex(calls_to(r.f, k.choice).at(0).pr), gt_hex(k.chose));
            EXPECT_EQ(gt_hex(calls_to(r.f, k.choice).at(0).r[4]), gt_hex(T));
            // The guard reaction is entered with the caller's own PR already restored, so it
            // returns straight to the handler's caller. An ordinary call would show a return point
            // inside the handler here.
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        }
        {
            SCOPED_TRACE("state 16, counting down, no target, no opponent");
            task_rig r(k.choice);
            r.f.put16(T + ctl::STATE, 16);
            r.f.put16(T + ctl::RETARGET, 5);
            r.nearest = 0;
            r.f.random_script({});
            r.f.run(k.entry);
            EXPECT_EQ(r.order(), std::vector<uint32_t>{game::F_0606EA28});
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 4u);
        }
        {
            SCOPED_TRACE("the actor freed in the event mode: 48, 49 and the free in one frame");
            task_rig r(k.choice);
            r.f.put16(T + ctl::STATE, 16);
            // RUN 0 marks the actor as gone, and that is acted on even with the event mode on:
            // state 16 becomes 48, then 49, and the free follows in the same call. HELD keeps its
            // fill, so the pad of a gone actor is not written.
            r.f.put16(A + act::RUN, 0);
            r.f.put8(k0::STORY_EVENT, 1);
            r.f.run(k.entry);
            EXPECT_EQ(r.order(), std::vector<uint32_t>{k0::F_060093FA});
            EXPECT_EQ(r.f.get16(T + ctl::STATE), 49u);
            EXPECT_EQ(r.f.get16(A + act::HELD), 0xEEEEu);
        }
        {
            SCOPED_TRACE("state 49 in the event mode: nothing");
            task_rig r(k.choice);
            // RUN is still 4 here, so unlike the case above the event mode stops the handler and
            // the free is not reached.
            r.f.put16(T + ctl::STATE, 49);
            r.f.put8(k0::STORY_EVENT, 1);
            r.f.run(k.entry);
            EXPECT_TRUE(r.f.calls.empty());
        }
    }
}

// The push chain (R14 = the task from the second push on) and the stand-up's call.
TEST(St183ControlSimple, Entries) {
    for (const auto &[entry, pushed] : {std::pair{0x0609E060u, 1},
                                        {0x0609E064u, 2},
                                        {0x0609E066u, 3},
                                        {0x0609F0A4u, 1},
                                        {0x0609F0A8u, 2},
                                        {0x0609F0AAu, 3}}) {
        SCOPED_TRACE(gt_hex(entry));
        task_rig r(st183::F_0609E194);
        for (int i = 0; i < pushed; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
        r.f.c.r[14] = T;
        // After one push R4 may hold 0 and the task still ends in 49; from the second push on, 48
        // must already be in R4, the value stored as the state.
        r.f.c.r[4] = pushed == 1 ? 0u : 48u;
        r.f.put16(A + act::RUN, 0);
        r.f.put8(k0::STORY_EVENT, 1);
        EXPECT_EQ(gt_hex(r.f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 49u);  // 48 from R4, then 49
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
    }
    task_rig r(st183::F_0609E194);
    for (int i = 0; i < 4; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
    r.f.c.r[3] = game::F_0606C5F0;
    r.f.c.r[12] = 0;
    r.f.c.r[13] = A;
    r.f.c.r[14] = T;
    r.f.put16(T + ctl::RETARGET, 7);
    // 0x0609E0E8 lies four bytes before the second kind's return point 0x0609E0EC, so it is the
    // call through R3 itself. The rig left T in R4, so the A that the stand-up receives comes from
    // the call's delay slot.
    r.f.run_raw(0x0609E0E8);
    ASSERT_EQ(r.order(), std::vector<uint32_t>{game::F_0606C5F0});
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 7u);  // stored before this point
    EXPECT_EQ(r.f.get16(T + ctl::STATE), 16u);
}

}  // namespace

// The second control task: the end test, the scene pause, activation, the active step's writers in
// order, and the freeing of the record.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"

namespace {

constexpr uint32_t R = 0x060C5000u, A = 0x060C1000u, O = 0x060C2000u, T = 0x060C3000u;

// Holds the guest and the answers of the two search stubs. Those stubs capture this and read
// nearest and target when called, so a test may change them after construction; a copied rig would
// keep stubs tied to the original.
struct rig {
    guest_fixture f{&st041_module};
    uint32_t nearest = O, target = T;
    rig(uint16_t state, uint16_t actor_state) {
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        // Spoiling R4 in these callees forces the task to reload the record address before the
        // next call, which the argument check in the test then confirms.
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, st041::F_0609B834, game::F_0606CBF8, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.fill(R, R + 128, 0);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        f.fill(A, A + 440, 0);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, actor_state);
        // A nonzero start value shows whether the task cleared the pads or returned before doing
        // so.
        f.put16(A + act::HELD, 0x1111);
        f.put32(A + act::VX, 5);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run() {
        // Drops calls recorded earlier, so called() lists this frame alone.
        f.calls.clear();
        f.c.r[4] = R;
        f.run(0x0609B70A);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// The expected list fixes the order of the calls as well as their presence. The actor's removal is
// tested ahead of the scene pause: with scene 1, actor state 2 still frees the record, while actor
// state 1 does nothing.
TEST(St041Control2, States) {
    const uint32_t RND = k0::F_06012336;
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t scene;
        int16_t timer;
        uint32_t target, nearest;
        std::vector<uint32_t> calls;
        uint16_t after;
        bool cleared;
    };
    // clang-format off
    const row rows[] = {
        {"waiting, the actor not active: pads cleared", 0, 0, 4, 0, 0, T, O, {}, 0, true},
        {"activation", 0, 1, 4, 0, 0, T, O, {game::F_0606C5F0}, 16, true},
        {"a scene: nothing", 0, 1, 4, 1, 0, T, O, {}, 0, false},
        {"the actor removed: freed, pads kept", 16, 2, 4, 1, 0, T, O, {k0::F_060093FA}, 49, false},
        {"the actor freed", 16, 1, 0, 0, 0, T, O, {k0::F_060093FA}, 49, false},
        {"active, retarget", 16, 1, 4, 0, 0, T, O,
         {game::F_0606ECF2, RND, game::F_0606C70E, game::F_0606EA28, st041::F_0609B834, game::F_0606CBF8}, 16, true},
        {"active, timer running", 16, 1, 4, 0, 3, 0, O,
         {game::F_0606C70E, game::F_0606EA28, st041::F_0609B834, game::F_0606CBF8}, 16, true},
        {"no target, no opponent", 16, 1, 4, 0, -2, 0, 0, {game::F_0606ECF2, RND, game::F_0606EA28}, 16, true},
        {"another state: idle, pads cleared", 7, 1, 4, 0, 0, T, O, {}, 7, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.state, w.actor_state);
        // The one scripted draw, 0x1400, must end up as a timer of 0x400, so its upper bits have
        // to be dropped before the store.
        r.f.random_script({0x1400});
        r.f.put16(A + act::RUN, w.run);
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.f.put16(R + ctl::RETARGET, (uint16_t)w.timer);
        // With the timer running no new target is picked, so the record must already hold one.
        // That row's search stub would answer 0, and the steering call therefore proves that the
        // stored target is used.
        if (w.timer > 0) r.f.put32(R + ctl::TARGET, T);
        r.target = w.target;
        r.nearest = w.nearest;
        r.run();
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(R + ctl::STATE), w.after);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.cleared ? 0u : 0x1111u);
        // Activation stops the actor as well: VX starts at 5 in the rig and must be 0 afterwards.
        if (w.after == 16 && w.state == 0) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(r.f.get32(A + act::VX), 0u);
        }
        if (w.state == 16 && w.after == 16) {
            // A positive timer drops by one, 3 to 2. Zero and negative values both retarget, as
            // the rows with 0 and -2 show.
            EXPECT_EQ((int16_t)r.f.get16(R + ctl::RETARGET), w.timer > 0 ? w.timer - 1 : 0x400);
            // The search result is stored even when it is 0, so an old opponent does not linger in
            // the record.
            EXPECT_EQ(r.f.get32(R + ctl::OPPONENT), w.nearest);
        }
        for (const call_rec &c : r.f.calls) {
            // The random routine is left out because its R4 is not part of what is checked here.
            if (c.addr == k0::F_06012336) continue;
            // The two searches and the activation helper work on the actor; the other checked
            // callees take the control record.
            const bool on_actor =
                c.addr == game::F_0606ECF2 || c.addr == game::F_0606EA28 || c.addr == game::F_0606C5F0;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_actor ? A : R)) << gt_hex(c.addr);
        }
    }
}

}  // namespace

// The glider's computer-control task: the end test (also during the story event), the story event, the
// pad clear, the wait and start of state 0, the fight's timer, input step, nearest opponent, decision
// and guard reaction, the freeing, and its entries inside.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/module.h"
#include "guest/st121/st121.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t R = 0x060C5000u, A = 0x060C1004u, O = 0x060C2004u, TGT = 0x060C3004u;
constexpr uint16_t KEEP = 0x5555;
constexpr uint32_t RND = k0::F_06012336, FREE = k0::F_060093FA, NEAREST = game::F_0606EA28;
constexpr uint32_t DECIDE = st121::F_0609D7F8, GUARD = game::F_0606CBF8;

struct glider_world {
    guest_fixture f{&st121_module};
    uint32_t nearest = O;
    glider_world(uint16_t state, uint16_t actor_state) {
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0x33);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, actor_state);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEEP);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, DECIDE, GUARD, FREE}) f.stub(a);
        f.stub_ret(game::F_0606ECF2, TGT);
        f.stub(NEAREST, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.random_script({0x1734});
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St121GliderControl, Frames) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        std::function<void(glider_world &)> set;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool cleared;
    } rows[] = {
        {"state 0 waits", 0, 0, nullptr, {}, 0, true},
        {"state 0 stands the glider up",
         0,
         1,
         [](glider_world &w) { w.f.put16(R + ctl::RETARGET, 9); },
         {game::F_0606C5F0},
         16,
         true},
        {"the story event: nothing",
         16,
         1,
         [](glider_world &w) { w.f.put8(k0::STORY_EVENT, 0x80); },
         {},
         16,
         false},
        {"ended during the story event: freed at once",
         16,
         2,
         [](glider_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {FREE},
         49,
         false},
        {"its record freed: freed",
         0,
         1,
         [](glider_world &w) { w.f.put16(A + tsk::RUN, 0); },
         {FREE},
         49,
         false},
        {"state 49 during the story event: waits",
         49,
         3,
         [](glider_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {},
         49,
         false},
        {"state 49 frees", 49, 3, nullptr, {FREE}, 49, true},
        {"another state: nothing", 17, 1, nullptr, {}, 17, true},
        {"the timer out: the target before the draw",
         16,
         1,
         nullptr,
         {game::F_0606ECF2, RND, game::F_0606C70E, NEAREST, DECIDE, GUARD},
         16,
         true},
        {"the timer counting, no target",
         16,
         1,
         [](glider_world &w) { w.f.put16(R + ctl::RETARGET, 2); },
         {NEAREST, DECIDE, GUARD},
         16,
         true},
        {"no opponent: no decision, no guard",
         16,
         1,
         [](glider_world &w) {
             w.f.put16(R + ctl::RETARGET, 1), w.f.put32(R + ctl::TARGET, TGT);
             w.nearest = 0;
         },
         {game::F_0606C70E, NEAREST},
         16,
         true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        glider_world w(r.state, r.actor_state);
        if (r.set) r.set(w);
        w.f.c.r[4] = R;
        w.f.run(st121::F_0609D6CE);
        EXPECT_EQ(w.calls(), r.calls);
        EXPECT_EQ(w.f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(w.f.get16(A + act::PRESSED), r.cleared ? 0u : KEEP);
        for (const call_rec &k : w.f.calls) {
            if (k.addr == RND) continue;  // the random number takes no argument
            const bool on_glider =
                k.addr == NEAREST || k.addr == game::F_0606ECF2 || k.addr == game::F_0606C5F0;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_glider ? A : R));
        }
        if (r.calls == std::vector<uint32_t>{NEAREST, DECIDE, GUARD}) {
            EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 1u) << "counted down";
        }
        if (r.calls.size() > 1 && r.calls[1] == RND) {
            EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0x1734u & 0x4FFu);
        }
        if (r.state == 0 && r.state_after == 16) {
            EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0u);
            EXPECT_EQ(w.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(w.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(w.f.get32(A + act::VX), 0u);
            EXPECT_EQ(w.f.get32(A + act::VHEIGHT), 0u);
        }
    }
}

// Past the head's two pushes (R14, R13 pushed: the rest pushed there) and at the story-event test (the
// whole frame pushed, R1 the event byte).
TEST(St121GliderControl, EnteredInside) {
    for (uint32_t event : {0u, 1u}) {
        SCOPED_TRACE(event);
        glider_world w(16, 1);
        w.f.put16(R + ctl::RETARGET, 1);
        for (uint32_t v : {0xC0DE000Eu, 0xC0DE000Du, 0xC0DE000Cu, 0x0C0FFEE0u}) w.f.push_arg(v);
        sh2_ctx &c = w.f.c;
        c.r[14] = R, c.r[13] = A, c.r[12] = 0, c.r[1] = event;
        EXPECT_EQ(gt_hex(w.f.run_raw(0x0609D718)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(c.r[14]), "C0DE000E");
        EXPECT_EQ(gt_hex(c.r[12]), "C0DE000C");
        const std::vector<uint32_t> want =
            event ? std::vector<uint32_t>{} : std::vector<uint32_t>{NEAREST, DECIDE, GUARD};
        EXPECT_EQ(w.calls(), want);
        EXPECT_EQ(w.f.get16(A + act::HELD), event ? KEEP : 0u);
    }
    glider_world w(0, 1);
    w.f.push_arg(0xC0DE000Eu), w.f.push_arg(0xC0DE000Du);
    sh2_ctx &c = w.f.c;
    c.r[4] = R, c.r[12] = 0xC0DE000Cu, c.pr = 0x0C0FFEE0u, c.r[14] = 0x1111, c.r[13] = 0x2222;
    EXPECT_EQ(gt_hex(w.f.run_raw(0x0609D6D2)), "0C0FFEE0");
    EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(c.r[14]), "C0DE000E");
    EXPECT_EQ(gt_hex(c.r[13]), "C0DE000D");
    EXPECT_EQ(gt_hex(c.r[12]), "C0DE000C");
    EXPECT_EQ(w.f.get16(R + ctl::STATE), 16u);
}

}  // namespace

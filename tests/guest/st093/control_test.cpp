// The stage's computer-control task and its attack choice: the cases their rules share with the first
// areas' watch-and-engage tasks (stage/watch_cases.h), then its own edges (256.0 off screen), its
// removal without the hit counters and its attack choice's ground rules.
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "stage/watch_cases.h"

namespace {

const stage_watch K{&st093_module, 0x060A43C2, 0x060A4868};
using stage_watch_cases::A;
using stage_watch_cases::EDGE_L;
using stage_watch_cases::OPP;
using stage_watch_cases::P1;
using stage_watch_cases::TASK;

TEST(St093Control, StartingStates) {
    stage_watch_cases::stage_watch_StartingStates(K);
}
TEST(St093Control, EngagedSteps) {
    stage_watch_cases::stage_watch_EngagedSteps(K);
}
TEST(St093Control, FleeTest) {
    stage_watch_cases::stage_watch_FleeTest(K);
}
TEST(St093Control, NoticeTask) {
    stage_watch_cases::stage_watch_NoticeTask(K);
}
TEST(St093AttackChoice, HeightCases) {
    stage_watch_cases::stage_close_HeightCases(K);
}

// The walk-in's removal 256.0 past the left edge: state 48 and the actor's removal, no hit counter.
TEST(St093Control, WalkInRemoval) {
    for (int32_t x : {0x00800000 - 0x01000000 - 1, 0x00800000 - 0x01000000}) {
        SCOPED_TRACE(x);
        stage_watch_cases::watch w(K, 18);
        w.f.put32(A + 124, (uint32_t)x);
        w.run();
        const bool removed = x < 0x00800000 - 0x01000000;
        EXPECT_EQ(w.f.get16(TASK + 2) == 48u, removed);
        EXPECT_EQ(w.f.get16(A + 2), removed ? 2u : 1u);
        EXPECT_EQ(w.f.get16(P1 + 254), 10u) << "no hit counter";
    }
}

// The ground rules by the draw's parity (no difficulty gate here), and a failed roll or a far depth writing
// nothing.
TEST(St093AttackChoice, GroundRules) {
    struct row {
        const char *name;
        int32_t dx;
        uint32_t draw;
        uint16_t held, pressed;
    };
    const row rows[] = {
        {"odd, below 32.0", 0x100000, 1, 0, 1},
        {"odd, below 48.0", 0x280000, 1, 0, 4},
        {"odd, below 64.0", 0x380000, 1, 0x80, 1},
        {"odd, below 80.0", 0x480000, 1, 0x80, 4},
        {"even, below 32.0", 0x100000, 0, 0x20, 1},
        {"even, below 48.0", 0x280000, 0, 0xA0, 1},
        {"even, below 64.0", 0x380000, 0, 0x20, 4},
        {"even, below 80.0", 0x480000, 0, 0xA0, 4},
        {"even, 80.0: nothing", 0x500000, 0, 0x7777, 0x7777},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st093_module};
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        f.random_script({w.draw});
        f.fill(TASK, TASK + 64, 0);
        f.fill(A, A + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.put16(A + 418, 0x7777), f.put16(A + 420, 0x7777);
        f.put32(TASK + 8, A);
        f.put32(TASK + 16, OPP);
        f.put32(OPP + 124, (uint32_t)w.dx);
        f.c.r[4] = TASK;
        f.run(K.close);
        EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + 420)), gt_hex(w.pressed));
    }
}

}  // namespace

// A fighter of kind D8FF8 through its transformation (action 64, motion mode 26), in the order the object
// dispatcher runs it: the set-up once, the starter of action 64, then per frame the animation step (played
// here on the record: timer, frame, end flag) and the kind's action runner, which hands mode 26 to its
// handler. The engine's routines, the effect and task services and the kernel are stand-ins that log
// their calls; the kind's own routines run as translated. Each frame's record of calls and fields is
// checked: the streaks, the rise, the burst with its ground effect, and the change into type 72 with the
// partner type 73, after which the runner hands mode 1 to the common motion step.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, PART = GT_SCRATCH + 0x400, AURA = GT_SCRATCH + 0x800;
constexpr uint32_t SETUP = 0x06099190, START_64 = 0x0609919E, RUNNER = 0x0609B03E;
constexpr uint32_t SLOTS = 0x0601DEC8, OLD_CHILD = 0x06031000;

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<std::string> log;
    std::deque<uint32_t> randoms;  // the random numbers still to come (then 1: no streak)

    struct named {
        uint32_t a;
        const char *n;
    };
    static constexpr named NAMES[] = {
        {0x0606DAC0, "restart"}, {0x0606DAE2, "clear"},  {0x0606A90C, "common step"}, {0x0609AFD8, "input"},
        {0x06012336, "random"},  {0x0601BBBC, "abs"},    {0x0601B86C, "rem"},         {0x06070E92, "streak"},
        {0x060082B4, "sound"},   {0x0606445C, "target"}, {0x06064492, "ramp"},        {0x060094F4, "count"},
        {0x06009478, "alloc"},   {0x0606E1CC, "init"},   {0x0606E1D4, "init"},        {0x0606E20A, "init"},
        {0x0606E22C, "init"},    {0x06005D28, "slots"},  {0x060093FA, "free"},        {0x060614D2, "child"},
    };

    rig() {
        for (const named &n : NAMES) {
            const uint32_t a = n.a;
            const std::string name = n.n;
            f.stub(a, [this, a, name](sh2_ctx &c) {
                log.push_back(a == 0x06070E92 ? name + ":" + std::to_string(f.get16(c.r[4] + 24)) : name);
                switch (a) {
                case 0x0606DAC0:  // the animation restarted
                    f.put16(A + 84, 0xFFFF);
                    f.put8(A + 87, 0);
                    f.put8(A + 88, 0);
                    break;
                case 0x06012336:
                    c.r[0] = randoms.empty() ? 1u : randoms.front();
                    if (!randoms.empty()) randoms.pop_front();
                    break;
                case 0x0601BBBC: c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; break;
                case 0x0601B86C: c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; break;
                case 0x060094F4: c.r[0] = 2; break;
                case 0x06009478: c.r[0] = AURA; break;
                default: break;
                }
            });
        }
    }
    // One frame: the animation step's result on the record, then the action runner.
    std::vector<std::string> frame(uint8_t anim_frame, int16_t timer, uint8_t end = 0) {
        log.clear();
        f.put8(A + 87, anim_frame);
        f.put16(A + 84, (uint16_t)timer);
        f.put8(A + 88, end);
        f.c.r[4] = A;
        f.run(RUNNER);
        return log;
    }
};

TEST(TvsKindD8ff8EndToEnd, KindD8FF8Transforms) {
    rig r;
    guest_fixture &f = r.f;
    f.fill(A, A + 512, 0);
    f.put32(A + 120, 0x00C00000);  // ground
    f.put32(A + 124, 0x00500000);
    f.put32(A + 128, 0x00C00000);
    f.put32(A + 132, 0x00600000);
    f.put16(A + 168, 0x0100);
    f.put16(A + 174, 30);
    f.put8(A + 186, 70);
    f.put8(A + 258, 2);
    f.put32(A + 432, PART);
    f.put8(PART + 186, 71);
    f.put32(SLOTS + 8, OLD_CHILD);
    f.put16(0x060DC66A, 0x0A72);
    f.put16(0x060DC66E, 0x0A73);

    f.c.r[4] = A;
    f.run(SETUP);
    EXPECT_EQ(f.get32(A + 208), 0x060D8FF8u);
    EXPECT_EQ(f.get16(A + 164), 0x0100u);
    f.c.r[4] = A;
    f.run(START_64);
    EXPECT_EQ(r.log, (std::vector<std::string>{"restart", "clear"}));
    EXPECT_EQ(f.get8(A + 86), 64u);
    EXPECT_EQ(f.get8(A + 263), 26u);

    const std::vector<std::string> no_streak = {"random", "abs", "random", "abs"};
    // Frame 0: both chances fail; nothing moves.
    EXPECT_EQ(r.frame(0, 0), no_streak);
    EXPECT_EQ(f.get32(A + 128), 0x00C00000u);

    // Frame 1, first step: the rise, and the first chance draws a pair in colour 81 + 10 % 6 = 85.
    r.randoms = {0x20, 10};
    EXPECT_EQ(r.frame(1, 0), (std::vector<std::string>{"random", "abs", "random", "rem", "abs", "streak:85",
                                                       "streak:85", "random", "abs"}));
    EXPECT_EQ(f.get32(A + 128), 0x00BFC000u);
    EXPECT_EQ(f.get32(0x060E235C + 4), 0x00BFC000u - 0x100u * 0x6000u);

    // Frame 1, second step: the rise again, no streak.
    EXPECT_EQ(r.frame(1, 1), no_streak);
    EXPECT_EQ(f.get32(A + 128), 0x00BF8000u);

    // Frame 2: the chances only.
    EXPECT_EQ(r.frame(2, 0), no_streak);
    EXPECT_EQ(f.get32(A + 128), 0x00BF8000u);

    // Frame 3, first step: sound 38, the ramp up, the ground effect made and filled.
    EXPECT_EQ(r.frame(3, 0), (std::vector<std::string>{"sound", "target", "ramp", "count", "alloc", "init",
                                                       "init", "init", "init"}));
    EXPECT_EQ(f.get16(0x06028918), 0x63u);
    EXPECT_EQ(f.get32(AURA + 124), 0x00500000u);
    EXPECT_EQ(f.get32(AURA + 128), 0x00C00000u);
    EXPECT_EQ(f.get32(AURA + 132), 0x00600000u);
    EXPECT_EQ(f.get16(AURA + 164), 0x0600u);
    EXPECT_EQ(f.get16(AURA + 174), 29u);

    // Frame 3, later step: nothing.
    EXPECT_EQ(r.frame(3, 1), std::vector<std::string>{});

    // The animation's end: the ramp back, the child task renewed, type 72 and 73, action 1 on the ground.
    EXPECT_EQ(r.frame(4, 0, 1), (std::vector<std::string>{"target", "ramp", "free", "child", "slots", "slots",
                                                          "restart", "clear"}));
    EXPECT_EQ(f.get8(A + 186), 72u);
    EXPECT_EQ(f.get16(A + 160), 0x0A72u);
    EXPECT_EQ(f.get8(PART + 186), 73u);
    EXPECT_EQ(f.get16(PART + 162), 0x0A73u);
    EXPECT_EQ(f.get8(A + 86), 1u);
    EXPECT_EQ(f.get8(A + 263), 1u);
    EXPECT_EQ(f.get32(A + 128), 0x00C00000u);

    // The next frame: mode 1 goes to the common motion step.
    EXPECT_EQ(r.frame(0, 0), std::vector<std::string>{"common step"});
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace

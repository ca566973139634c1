// A type-8460 actor under computer control through five frames of the kernel's task loop: its control
// record (a block of the work-block table whose handler is the type's main routine) stands the actor on
// the first frame, then plays it against the opponent: the engine's random-opponent pick, chance test,
// nearest-opponent search and facing correction run as they are, the generic input and the guard
// reaction are stand-ins that write and log. The tactic completes a button sequence on the second frame
// (slot 10 with +422 = 1) and presses toward the opponent on the third, where the facing correction
// turns the press into a plain direction; the actor's end frees the record on the fourth, and on the
// fifth the loop runs the actors only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

void m_0krnl_0600D730(sh2_ctx *);
void m_0krnl_060093FA(sh2_ctx *);
void m_0krnl_0601B86C(sh2_ctx *);
void m_0krnl_0601BBBC(sh2_ctx *);

namespace {

uint32_t rec(uint32_t slot) {
    return k0::TASKS + k0::TASK_SIZE * slot;
}
const uint32_t CTL = rec(2), ME = rec(176), OP = rec(180);
constexpr uint32_t G = 0x04000000u;  // the floor of both actors
const uint32_t ACTOR_HANDLER = vs::F_06069238;

struct rig {
    guest_fixture f{&vs_module};
    std::vector<std::string> log;
    std::vector<uint32_t> script;
    size_t drawn = 0;

    rig() {
        f.stub(k0::F_0600D730, [](sh2_ctx &c) { m_0krnl_0600D730(&c); });
        f.stub(k0::F_060093FA, [this](sh2_ctx &c) {
            log.push_back("free");
            m_0krnl_060093FA(&c);
        });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { m_0krnl_0601B86C(&c); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { m_0krnl_0601BBBC(&c); });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            ASSERT_LT(drawn, script.size()) << "a draw beyond the script";
            c.r[0] = script[drawn++];
        });
        f.stub(ACTOR_HANDLER, [this](sh2_ctx &c) { log.push_back(c.r[4] == ME ? "me" : "op"); });
        // The generic input: a press of its own that the tactic may replace.
        f.stub(vs::F_0606D806, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], CTL);
            log.push_back("input");
            sh2_bus_wr16(ME + act::HELD, 0x0100);
            sh2_bus_wr16(ME + act::PRESSED, 0x0200);
        });
        f.stub(vs::F_0606DCF0, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], CTL);
            log.push_back("guard");
        });
        f.put8(k0::DIFFICULTY, 2);  // chance base 256
        put_actor(ME, 0, 0x01000000u);
        put_actor(OP, 1, 0x01500000u);  // 80.0 to the right of me
        f.put32(k0::STORY_ACTORS + 0, ME);
        f.put32(k0::STORY_ACTORS + 4, OP);
        f.put8(ME + 268, 0x40);  // power 64: 4 x 64 passes every chance draw below 256
        f.put16(CTL + ctl::RUN, 1);
        f.put16(CTL + ctl::STATE, 0);
        f.put32(CTL + ctl::HANDLER, vs::F_060C04CC);
        f.put32(CTL + ctl::ACTOR, ME);
    }
    void put_actor(uint32_t a, uint8_t side, uint32_t x) {
        f.put16(a + act::RUN, 4);
        f.put16(a + act::STATE, 1);
        f.put32(a + act::HANDLER, ACTOR_HANDLER);
        f.put8(a + act::ACTION, 30);
        f.put8(a + act::SIDE, side);
        f.put32(a + act::FLOOR, G);
        f.put32(a + act::HEIGHT, G);
        f.put32(a + act::X, x);
        f.put32(a + act::DEPTH, 0x00200000);
    }
    // One frame of the task loop with the draws it makes.
    std::vector<std::string> frame(std::vector<uint32_t> draws) {
        log.clear();
        script = std::move(draws);
        drawn = 0;
        f.run(k0::F_0600D730);
        EXPECT_EQ(drawn, script.size()) << "draws";
        return log;
    }
    uint32_t flag(uint32_t slot) const { return f.get8(ME + act::COMMANDS + 4 * slot + 2); }
};

using strings = std::vector<std::string>;

TEST(VsKind8460CpuEndToEnd, Type8460ControlRecordOverFrames) {
    rig r;
    guest_fixture &f = r.f;

    // Frame 1: the record stands its actor and starts playing.
    EXPECT_EQ(r.frame({}), (strings{"me", "op"}));
    EXPECT_EQ(f.get16(CTL + ctl::STATE), 16u);
    EXPECT_EQ(f.get8(ME + act::ACTION), 16u);
    EXPECT_EQ(f.get8(ME + act::MOTION), 2u);
    EXPECT_EQ(f.get16(ME + act::FRAME_TIMER), 0xFFFFu);  // the restart

    // Frame 2: the opponent pick (one candidate), the countdown (0x303 & 0x4FF = 3), the generic input,
    // the tactic: its chance draw, then an even r at 80.0 completes slot 10 with +422 = 1.
    EXPECT_EQ(r.frame({7, 0x303, 0x11, 2}), (strings{"input", "guard", "me", "op"}));
    EXPECT_EQ(f.get32(CTL + ctl::TARGET), OP);
    EXPECT_EQ(f.get32(CTL + ctl::OPPONENT), OP);
    EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 3u);
    EXPECT_EQ(f.get16(ME + act::HELD), 0x0100u);
    EXPECT_EQ(f.get16(ME + act::PRESSED), 0x0200u);
    EXPECT_EQ(f.get16(ME + act::CHANGED), 1u);
    EXPECT_EQ(r.flag(10), 1u);

    // Frame 3: me faces away at 64.0; the countdown runs; odd r misses its 0x1F roll and presses toward
    // with 4, which the facing correction turns into 0x80 alone. The pad clear took +422 back to 0.
    f.put8(ME + act::FACING, 1);
    f.put32(OP + act::X, 0x01400000);
    EXPECT_EQ(r.frame({0x22, 1, 1}), (strings{"input", "guard", "me", "op"}));
    EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 2u);
    EXPECT_EQ(f.get16(ME + act::HELD), 0x80u);
    EXPECT_EQ(f.get16(ME + act::PRESSED), 0u);
    EXPECT_EQ(f.get16(ME + act::CHANGED), 0u);
    EXPECT_EQ(r.flag(10), 1u);  // flags stay for the move selection to take

    // Frame 4: the actor has ended: the record goes to 48 and frees itself at once, pads as they were.
    f.put16(ME + act::STATE, 2);
    EXPECT_EQ(r.frame({}), (strings{"free", "me", "op"}));
    EXPECT_EQ(f.get16(CTL + ctl::RUN), 0u);
    EXPECT_EQ(f.get16(CTL + ctl::STATE), 49u);
    EXPECT_EQ(f.get16(ME + act::HELD), 0x80u);

    // Frame 5: the freed record is not run.
    EXPECT_EQ(r.frame({}), (strings{"me", "op"}));
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace

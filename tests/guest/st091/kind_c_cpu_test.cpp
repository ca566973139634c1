// The computer-control tasks of kinds B and C by state: the pads, the start-up, the running step, the
// free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

// Runs the task entries of two kinds, 060A14BC and 0609FFEC, through one table of states, so both
// must behave alike apart from the decision routine each calls. Every row builds a fresh guest
// memory with the task at C, its actor at A and an opponent at O, stubs the routines the task
// reaches, and runs one frame. The recorded calls are compared in order, then the state, the pad
// words and the fields written by the start-up and the countdown.
constexpr uint32_t C = 0x060C3000u, A = 0x060C1000u, O = 0x060C1400u;

TEST(St091KindCCpu, TaskByState) {
    struct kind {
        uint32_t entry, decide;
    };
    const kind KINDS[] = {{0x060A14BCu, st091::F_060A15D0}, {0x0609FFECu, st091::F_060A0100}};
    struct row {
        const char *name;
        uint16_t state, actor_run, actor_state;
        uint8_t event;
        int16_t retarget;
        uint32_t nearest;
        uint16_t after;
        bool cleared;
        std::vector<uint32_t> calls;
    };
    // DE is no address: it stands for whichever decision routine the kind uses, so one expected
    // list serves both kinds. The loop over the recorded calls puts 1 in place of kk.decide before
    // comparing.
    const uint32_t RS = game::F_0606C5F0, RT = game::F_0606ECF2, DR = k0::F_06012336, ST = game::F_0606C70E,
                   NE = game::F_0606EA28, DE = 1, GU = game::F_0606CBF8, FR = k0::F_060093FA;
    const row rows[] = {
        {"0: waiting", 0, 4, 0, 0, 5, O, 0, true, {}},
        {"0: the start-up", 0, 4, 1, 0, 5, O, 16, true, {RS}},
        {"16: retarget, steer, decide, guard", 16, 4, 1, 0, 0, O, 16, true, {RT, DR, ST, NE, DE, GU}},
        {"16: no opponent near", 16, 4, 1, 0, 3, 0, 16, true, {ST, NE}},
        {"16 in a scene: nothing", 16, 4, 1, 1, 3, O, 16, false, {}},
        {"the actor removed: freed at once, pads kept", 16, 4, 2, 0, 3, O, 49, false, {FR}},
        {"the actor freed in a scene: freed", 0, 0, 1, 1, 3, O, 49, false, {FR}},
        {"48: the pads, then freed", 48, 4, 1, 0, 3, O, 49, true, {FR}},
        {"20: only the pads", 20, 4, 1, 0, 3, O, 20, true, {}},
    };
    for (const kind &kk : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(w.name) + " at " + gt_hex(kk.entry));
            guest_fixture f(&st091_module);
            f.fill(C, C + 36, 0);
            f.fill(A, A + 440, 0);
            f.put16(C + ctl::STATE, w.state);
            f.put32(C + ctl::ACTOR, A);
            f.put32(C + ctl::TARGET, O);
            f.put16(C + ctl::RETARGET, (uint16_t)w.retarget);
            f.put16(A + act::RUN, w.actor_run);
            f.put16(A + act::STATE, w.actor_state);
            f.put32(A + act::VX, 0x1234);
            f.put8(k0::STORY_EVENT, w.event);
            // A nonzero pattern in the three pad words lets the test tell a frame that cleared
            // them from one that left them alone, as a scene or a lost actor does.
            for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x1111);
            for (uint32_t a : {RS, ST, kk.decide, GU, FR}) f.stub(a);
            f.stub_ret(RT, O);
            f.stub_ret(DR, 0x1234);
            f.stub_ret(NE, w.nearest);
            f.c.r[4] = C;
            f.run(kk.entry);
            EXPECT_EQ(f.get16(C + ctl::STATE), w.after);
            std::vector<uint32_t> got;
            for (const call_rec &k : f.calls) got.push_back(k.addr == kk.decide ? DE : k.addr);
            EXPECT_EQ(got, w.calls);
            for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED})
                EXPECT_EQ(f.get16(A + p), w.cleared ? 0u : 0x1111u) << "+" << p;
            // The start-up has to undo the seeded values: the speed 0x1234 and the retarget count
            // 5 both become 0.
            if (w.after == 16 && w.state == 0) {
                EXPECT_EQ(f.get8(A + act::ACTION), 16u);
                EXPECT_EQ(f.get8(A + act::MOTION), 2u);
                EXPECT_EQ(f.get32(A + act::VX), 0u);
                EXPECT_EQ(f.get16(C + ctl::RETARGET), 0u);
            }
            // A count of 0 reloads from the draw: 0x1234 leaves 0x0034, so just the low bits are
            // kept, and the new count is not lowered in the same frame.
            if (w.state == 16 && w.retarget == 0) {
                EXPECT_EQ(f.get16(C + ctl::RETARGET), 0x0034u);
            }
            // A nonzero count drops by one, 3 to 2, even when no opponent is near.
            if (w.state == 16 && w.retarget == 3 && w.event == 0 && w.actor_state == 1) {
                EXPECT_EQ(f.get16(C + ctl::RETARGET), 2u);
            }
            for (const call_rec &k : f.calls)
                if (k.addr == GU || k.addr == FR || k.addr == kk.decide) {
                    EXPECT_EQ(gt_hex(k.r[4]), gt_hex(C));
                    // The guard and the free are left by a jump, so PR still holds the task's own
                    // return address. The decision is exempt because the guard runs after it.
                    if (k.addr != kk.decide) {
                        EXPECT_EQ(gt_hex(k.pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
                    }
                }
        }
}

}  // namespace

// A type-8460 actor of VS.BIN through its frame, in the order the object routine runs it: the set-up
// once, then per frame the reaction step and the move-input check, and per sub-step the check bits of
// +98 ORed into +273, the move-selection dispatcher, the motion-step dispatcher, +273 cleared, +275
// cleared and the tick counted. The type's move-selection, start and motion routines, the shared motion
// step, the shared reaction dispatch and the sequence matchers are stand-ins that log their calls and
// play their part on the record: the basic movement walks on a held direction; the bit-1 routine starts
// action 216 in mode 27 on a new 0x04; mode 27 hops for two sub-steps and lands, standing the actor with
// the checks 7 and the re-check asked for; reaction 186 starts the type's 186 in mode 30.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;

struct rig {
    guest_fixture f{&vs_module};
    std::vector<std::string> log;
    int hop = 0;

    std::string name(uint32_t a) const {
        struct {
            uint32_t a;
            const char *n;
        } names[] = {
            {vs::F_0606A638, "react"},   {vs::F_0606DF66, "shared seq"},  {vs::F_06069058, "seq"},
            {vs::F_060BFC4C, "basic"},   {vs::F_060C0042, "bit2"},        {vs::F_060BFE12, "bit1"},
            {vs::F_060BFFBC, "bit3"},    {vs::F_0606A534, "shared step"}, {vs::F_060BEB34, "mode 27"},
            {vs::F_060BEE12, "mode 30"}, {vs::F_060BE7E8, "start 186"},   {vs::F_060BE772, "start 184"},
        };
        for (const auto &n : names)
            if (n.a == a) return n.n;
        return gt_hex(a);
    }
    void logged(uint32_t a, std::function<void(sh2_ctx &)> act = nullptr) {
        f.stub(a, [this, a, act](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A) << name(a);
            if (a == vs::F_06069058)
                log.push_back("seq " + std::to_string(c.r[6]));
            else
                log.push_back(name(a));
            c.r[0] = 0;
            if (act) act(c);
        });
    }

    rig() {
        for (uint32_t a : {vs::F_0606A638, vs::F_0606DF66, vs::F_06069058, vs::F_060C0042, vs::F_060BFFBC,
                           vs::F_0606A534, vs::F_060BEE12, vs::F_060BE772})
            logged(a);
        // The basic movement: a walk forward on 0x80 from standing, a stop with no direction.
        logged(vs::F_060BFC4C, [](sh2_ctx &) {
            const uint32_t held = sh2_bus_rd16(A + act::HELD), action = sh2_bus_rd8(A + act::ACTION);
            if (action == 16 && (held & 0xF0) == 0x80) {
                sh2_bus_wr8(A + act::ACTION, 22);
                sh2_bus_wr8(A + act::MOTION, 1);
            } else if (action == 22 && (held & 0xF0) == 0) {
                sh2_bus_wr8(A + act::ACTION, 16);
                sh2_bus_wr8(A + act::MOTION, 1);
            }
        });
        // The bit-1 routine: a new 0x04 starts action 216 in mode 27 (R0 = 1).
        logged(vs::F_060BFE12, [](sh2_ctx &c) {
            if (!(sh2_bus_rd16(A + act::PRESSED) & 0x04)) return;
            sh2_bus_wr8(A + act::ACTION, 216);
            sh2_bus_wr8(A + act::MOTION, 27);
            c.r[0] = 1;
        });
        // Mode 27: the hop lands on its second step.
        logged(vs::F_060BEB34, [this](sh2_ctx &) {
            if (++hop < 2) return;
            hop = 0;
            sh2_bus_wr8(A + act::ACTION, 16);
            sh2_bus_wr8(A + act::MOTION, 1);
            sh2_bus_wr8(A + act::CHECKS, 7);
            sh2_bus_wr8(A + act::RERUN, 1);
        });
        logged(vs::F_060BE7E8, [](sh2_ctx &) {
            sh2_bus_wr8(A + act::ACTION, 186);
            sh2_bus_wr8(A + act::MOTION, 30);
        });
    }

    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // One frame of `substeps` sub-steps; the log of the frame.
    std::vector<std::string> frame(uint16_t held, uint16_t pressed, int substeps) {
        log.clear();
        f.put16(A + act::HELD, held);
        f.put16(A + act::PRESSED, pressed);
        run(vs::F_060C0468);
        run(vs::F_060BFBCE);
        for (int i = 0; i < substeps; ++i) {
            log.push_back("|");
            f.put8(A + act::CHECKS, f.get8(A + act::CHECKS) | f.get8(A + act::FRAME_CHECK));
            run(vs::F_060C0338);
            run(vs::F_060C03A8);
            f.put8(A + act::CHECKS, 0);
            f.put8(A + act::REACTION, 0);
            f.put16(A + act::TICKS, (f.get16(A + act::TICKS) + 1) & 1023);
        }
        return log;
    }
};

std::vector<std::string> input_calls() {
    std::vector<std::string> v{"shared seq"};
    for (int s : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21}) v.push_back("seq " + std::to_string(s));
    return v;
}
std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(VsType8460EndToEnd, WalkHopLandRerunAndReaction) {
    rig r;
    guest_fixture &f = r.f;
    f.fill(A, A + act::SIZE, 0);
    f.put32(A + act::PARAMS, 0xDEADBEEF);
    f.put16(A + act::SCALE, 0x80);
    r.run(vs::F_060BE678);
    EXPECT_EQ(f.get32(A + act::PARAMS), 0x060D8460u);
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
    f.put8(A + act::ACTION, 16);
    f.put8(A + act::MOTION, 1);
    f.put8(A + act::FRAME_CHECK, 0x03);

    // Frame 1: the direction held walks in the first sub-step; the walk runs on in the second.
    const std::vector<std::string> head = cat({"react"}, input_calls());
    EXPECT_EQ(r.frame(0x80, 0, 2),
              cat(head, {"|", "basic", "bit1", "shared step", "|", "basic", "bit1", "shared step"}));
    EXPECT_EQ(f.get8(A + act::ACTION), 22u);
    EXPECT_EQ(f.get16(A + act::TICKS), 2u);

    // Frame 2: a new 0x04 starts 216 in mode 27 in the first sub-step, whose motion step runs at once; in
    // the second the hop lands: the re-check runs the move selection with +273 = 7 (bits 0, 2 and 1), the
    // flag is cleared.
    EXPECT_EQ(r.frame(0x80, 0x04, 2), cat(head, {"|", "basic", "bit1", "mode 27", "|", "basic", "bit1",
                                                 "mode 27", "basic", "bit2", "bit1"}));
    EXPECT_EQ(f.get8(A + act::ACTION), 216u);  // the re-check's bit-1 start on the still new 0x04
    EXPECT_EQ(f.get8(A + act::MOTION), 27u);
    EXPECT_EQ(f.get8(A + act::RERUN), 0u);
    EXPECT_EQ(f.get8(A + act::CHECKS), 0u);

    // Frame 3: no button; the hop runs on and lands; the re-check finds no move.
    EXPECT_EQ(r.frame(0, 0, 2), cat(head, {"|", "basic", "bit1", "mode 27", "|", "basic", "bit1", "mode 27",
                                           "basic", "bit2", "bit1"}));
    EXPECT_EQ(f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(f.get8(A + act::MOTION), 1u);

    // Frame 4: reaction 186 starts the type's 186 in mode 30; the pending reaction keeps the first move
    // selection idle, the motion step runs; the engine clears +275 and the second sub-step selects again.
    f.put8(A + act::REACTION, 186);
    EXPECT_EQ(r.frame(0, 0, 2),
              cat(cat({"start 186"}, input_calls()), {"|", "mode 30", "|", "basic", "bit1", "mode 30"}));
    EXPECT_EQ(f.get8(A + act::ACTION), 186u);

    // Frame 5: a re-check flag of 2 runs no second selection and stays.
    f.put8(A + act::RERUN, 2);
    f.put8(A + act::MOTION, 31);
    f.stub(vs::F_060BEE64, [&r](sh2_ctx &) { r.log.push_back("mode 31"); });
    EXPECT_EQ(r.frame(0, 0, 1), cat(head, {"|", "basic", "bit1", "mode 31"}));
    EXPECT_EQ(f.get8(A + act::RERUN), 2u);
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace

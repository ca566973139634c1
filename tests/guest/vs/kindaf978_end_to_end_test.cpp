// A type-AF978 actor of VS.BIN through its frame, in the order the object routine runs it: the set-up once,
// then per frame the reaction step and the move-input check, and per sub-step the check bits of +98 ORed
// into +273, the flag group, the motion-step dispatcher (through a test-made block table), +273 cleared,
// +275 cleared and the tick counted. The type's checks, starters and motion modes, the shared motion step,
// the shared reaction dispatch and the sequence matchers are stand-ins that log their calls and play their
// part on the record: the ground-move check walks on a held direction and jumps on 0x10; the shared
// step lands the jump, standing the actor with the checks on and the re-run asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;

struct rig {
    guest_fixture f{&vs_module};
    std::vector<std::string> log;

    std::string name(uint32_t a) const {
        struct {
            uint32_t a;
            const char *n;
        } names[] = {
            {vs::F_0606A638, "react"},    {vs::F_0606DF66, "shared seq"}, {vs::F_06069058, "seq"},
            {vs::F_060B189E, "ground"},   {vs::F_060B1C8E, "bit2"},       {vs::F_060B1FB4, "bit4"},
            {vs::F_060B1A5E, "bit1"},     {vs::F_060B1C08, "guard"},      {vs::F_0606A534, "shared step"},
            {vs::F_060AFF26, "start 54"}, {vs::F_060AFF52, "mode 38"},    {vs::F_060B0CBC, "mode 33"},
        };
        for (const auto &n : names)
            if (n.a == a) return n.n;
        return gt_hex(a);
    }
    void logged(uint32_t a, std::function<void(sh2_ctx &)> act = nullptr) {
        f.stub(a, [this, a, act](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A) << name(a);
            if (a == vs::F_06069058) {
                log.push_back("seq " + std::to_string(c.r[6]));
            } else {
                log.push_back(name(a));
            }
            c.r[0] = 0;
            if (act) act(c);
        });
    }

    rig() {
        logged(vs::F_0606A638);
        logged(vs::F_0606DF66);
        logged(vs::F_06069058);
        // The ground-move check: a jump on 0x10 unless jumping, else a walk forward on 0x80 (facing 0).
        logged(vs::F_060B189E, [](sh2_ctx &c) {
            const uint32_t held = sh2_bus_rd16(A + act::HELD), action = sh2_bus_rd8(A + act::ACTION);
            if (action != 25 && (held & 0x10)) {
                sh2_bus_wr8(A + act::ACTION, 25);
                sh2_bus_wr8(A + act::MOTION, 4);
            } else if (action == 16 && (held & 0xF0) == 0x80) {
                sh2_bus_wr8(A + act::ACTION, 22);
                sh2_bus_wr8(A + act::MOTION, 1);
            }
            c.r[0] = action;
        });
        for (uint32_t a : {vs::F_060B1C8E, vs::F_060B1FB4, vs::F_060B1A5E, vs::F_060B1C08}) logged(a);
        // The shared motion step: a jump lands on its second step, standing with the checks 7 and the re-run.
        logged(vs::F_0606A534, [this](sh2_ctx &) {
            if (sh2_bus_rd8(A + act::ACTION) != 25) return;
            if (++air < 2) return;
            sh2_bus_wr8(A + act::ACTION, 16);
            sh2_bus_wr8(A + act::MOTION, 1);
            sh2_bus_wr8(A + act::CHECKS, 7);
            sh2_bus_wr8(A + act::RERUN, 1);
        });
        logged(vs::F_060AFF26, [](sh2_ctx &) {
            sh2_bus_wr8(A + act::ACTION, 54);
            sh2_bus_wr8(A + act::MOTION, 38);
        });
        logged(vs::F_060AFF52);
        logged(vs::F_060B0CBC);
        // The block table: modes 26..38 in starter order, 37 to the shared step.
        const uint16_t words[13] = {30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 128, 146, 136};
        for (uint32_t i = 0; i < 13; ++i) f.put16(vs::TYPE_AF978_MODES + 2 * i, words[i]);
    }
    int air = 0;

    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // One frame of `substeps` sub-steps; the log of the frame.
    std::vector<std::string> frame(uint16_t held, int substeps) {
        log.clear();
        f.put16(A + act::HELD, held);
        run(vs::F_060B21D0);
        run(vs::F_060B1820);
        for (int i = 0; i < substeps; ++i) {
            log.push_back("|");
            f.put8(A + act::CHECKS, f.get8(A + act::CHECKS) | f.get8(A + act::FRAME_CHECK));
            run(vs::F_060B208A);
            run(vs::F_060B2100);
            f.put8(A + act::CHECKS, 0);
            f.put8(A + act::REACTION, 0);
            f.put16(A + act::TICKS, (f.get16(A + act::TICKS) + 1) & 1023);
        }
        return log;
    }
};

std::vector<std::string> input_calls() {
    std::vector<std::string> v{"shared seq"};
    for (int s : {8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) v.push_back("seq " + std::to_string(s));
    return v;
}
std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(VsTypeAf978EndToEnd, WalkJumpLandAndRerun) {
    rig r;
    guest_fixture &f = r.f;
    f.fill(A, A + act::SIZE, 0);
    f.put32(A + act::PARAMS, 0xDEADBEEF);
    f.put16(A + act::SCALE, 0x80);
    r.run(vs::F_060AF978);
    EXPECT_EQ(f.get32(A + act::PARAMS), vs::TYPE_AF978_PARAMS);
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
    f.put8(A + act::ACTION, 16);
    f.put8(A + act::MOTION, 1);
    f.put8(A + act::FRAME_CHECK, 0x01);

    // Frame 1: the direction held walks in the first sub-step; the walk runs on in the second.
    const std::vector<std::string> head = cat({"react"}, input_calls());
    EXPECT_EQ(r.frame(0x80, 2), cat(head, {"|", "ground", "shared step", "|", "ground", "shared step"}));
    EXPECT_EQ(f.get8(A + act::ACTION), 22u);
    EXPECT_EQ(f.get16(A + act::TICKS), 2u);

    // Frame 2: standing again (the walk stopped between frames), 0x10 jumps in the first sub-step.
    f.put8(A + act::ACTION, 16);
    // The landing at the end of the second sub-step asks for the re-run: the flag group runs again with
    // +273 = 7 (bits 0, 2 and 1) and the ground-move check jumps again at once; the flag is cleared.
    EXPECT_EQ(r.frame(0x10, 2), cat(head, {"|", "ground", "shared step", "|", "ground", "shared step",
                                           "ground", "bit2", "bit1"}));
    EXPECT_EQ(f.get8(A + act::ACTION), 25u);
    EXPECT_EQ(f.get8(A + act::MOTION), 4u);
    EXPECT_EQ(f.get8(A + act::RERUN), 0u);
    EXPECT_EQ(f.get8(A + act::CHECKS), 0u);

    // Frame 3: reaction 54 starts the type's 54/38; the pending reaction keeps the first flag group idle,
    // and mode 38 runs through the block table; the second sub-step's group runs the ground-move check.
    f.put8(A + act::REACTION, 54);
    EXPECT_EQ(r.frame(0, 2),
              cat(cat({"start 54"}, input_calls()), {"|", "mode 38", "|", "ground", "mode 38"}));
    EXPECT_EQ(f.get8(A + act::ACTION), 54u);
    EXPECT_EQ(f.get8(A + act::MOTION), 38u);
    EXPECT_EQ(f.get16(A + act::TICKS), 6u);

    // Frame 4: mode 33 through its block; mode 37 and mode 40 the shared step.
    for (uint8_t mode : {33, 37, 40}) {
        SCOPED_TRACE(mode);
        f.put8(A + act::MOTION, mode);
        f.put8(A + act::FRAME_CHECK, 0);
        EXPECT_EQ(r.frame(0, 1), cat(head, {"|", mode == 33 ? "mode 33" : "shared step"}));
    }
    EXPECT_TRUE(f.misses.empty());
}

}  // namespace

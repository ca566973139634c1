// TVS.BIN's own frame loop from the mode manager's call of 06060000: the start-up, the set-up frame and
// three running frames, then the reset combination. The kernel's task runner runs the tasks, the slave
// runs the background job inside the master's start write, and the job's perspective routines, the
// machine's services and the generic animation steps of the object are stand-ins. In the frames the
// camera moves right, the job streams the map columns that enter the window (a frame late: each job sees
// the previous frame's camera terms), and a thrower-kind object takes its set-up, completes a button
// sequence, starts its special move through its checks and plays mode 28 on to the charge.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "machine/hle_cpu.h"
#include "machine/hle_hooks.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_runtime.h"
#include "runtime/sh2_unit.h"
#include "thrower_rig.h"

namespace {

// The object: a run of four task records from record 32, so the task runner reaches it.
constexpr uint32_t O = k0::TASKS + 32 * k0::TASK_SIZE;
constexpr uint32_t KIND = 40;  // a type byte whose three case entries the test writes
constexpr uint32_t EFFECT = GT_SCRATCH + 0x1800;
constexpr uint32_t MAP = GT_SCRATCH + 0x2000, SRC = GT_SCRATCH + 0x4000;
// TVS.BIN's addresses: the object handler, the screens, the projection halfwords, the camera.
constexpr uint32_t HANDLER = 0x06069610, SETUP = 0x060607CC;
constexpr uint32_t SCREEN_0 = 0x060DFD34, SCREEN_1 = 0x060DFD64, SELECT = 0x060DFD39;
constexpr uint32_t W = 0x060DF126, V = 0x060DF128, H = 0x060DF12A;
constexpr uint32_t CAMERA = 0x060E2150, SHAKE = 0x060E2304;
constexpr uint32_t SCALE = 0x060D246A, PROJECT = 0x060D23E0, INVERSE = 0x060D2418, DIV16 = 0x060D2514,
                   DIV = 0x060D24FE;
// The thrower's sequence tables of slots 8, 10 and 11, and what its set-up stores.
constexpr uint32_t SEQ_8 = 0x060D7C58, SEQ_10 = 0x060D7E02, SEQ_11 = 0x060D7E1A;
constexpr uint32_t THROWER_PARAMS = 0x060D84B8;

// One frame's view of the world, taken when the job transfers its line table (before it streams).
struct job_view {
    int16_t w;
    int16_t right;
};

// The slave's entry and counters set for one test and cleared after it, whatever way it ends.
struct slave_drain {
    slave_drain() {
        hle_slave_reset();
        hle_slave_entry = k0::F_0600A594;
    }
    ~slave_drain() { hle_slave_reset(); }
};

TEST(TvsFrameLoopEndToEnd, JobStreamsColumnsAndAThrowerStartsItsSpecial) {
    guest_fixture f(&tvs_module);
    sh2_test_install(&m_0krnl_module);  // the task runner
    hle_machine_reset();                // the divider of the column remainders
    hle_slave_reset();
    hle_slave_entry = k0::F_0600A594;
    f.put32(k0::SLAVE_WP, k0::SLAVE_QUEUE);
    f.put32(k0::SLAVE_RP, k0::SLAVE_QUEUE);

    for (uint32_t a : {k0::F_06004270,
                       k0::F_06009930,
                       k0::F_060060E8,
                       k0::F_0600938C,
                       k0::F_06008A0C,
                       k0::F_06006276,
                       k0::F_0600626A,
                       k0::F_060071D4,
                       k0::F_06008604,
                       k0::F_0600413A,
                       k0::F_060086D4,
                       k0::F_060089BA,
                       k0::F_06005C04,
                       k0::F_0600F0A8,
                       k0::F_060082B4,
                       img(&tvs_reloc, vs::F_06060524),
                       img(&tvs_reloc, vs::F_06064424),
                       img(&tvs_reloc, vs::F_060641CC),
                       img(&tvs_reloc, vs::F_06064544),
                       img(&tvs_reloc, vs::F_060701E0),
                       img(&tvs_reloc, vs::F_0606E13C),
                       img(&tvs_reloc, vs::F_0606E766),
                       img(&tvs_reloc, vs::F_0606E06C),
                       img(&tvs_reloc, vs::F_0606E87A),
                       img(&tvs_reloc, vs::F_0606E3B4),
                       0x0606AA10u,
                       0x0606E33Eu,
                       T_RESET,
                       T_CLEAR,
                       T_PULSE,
                       T_STAND})
        f.stub(a);
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The job's perspective: project(v, d) = v + d, the scalings and divisions plain.
    f.stub(PROJECT, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
    f.stub(SCALE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * c.r[5]; });
    f.stub(INVERSE, [](sh2_ctx &c) { c.r[0] = (c.r[4] + c.r[5]) << 16; });
    f.stub(DIV16, [](sh2_ctx &c) {
        c.r[0] = c.r[5] ? (uint32_t)(((int64_t)(int32_t)c.r[4] << 16) / (int32_t)c.r[5]) : 0;
    });
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[5] ? (uint32_t)((int32_t)c.r[4] / (int32_t)c.r[5]) : 0; });
    std::vector<job_view> jobs;
    f.stub(k0::F_06009586, [&](sh2_ctx &) {
        jobs.push_back({(int16_t)sh2_bus_rd16(W), (int16_t)sh2_bus_rd16(SCREEN_0 + 12)});
    });
    // The animation's frame load: the standing frame allows the three checks, the special's none.
    f.stub(img(&tvs_reloc, vs::F_0606E7D6),
           [](sh2_ctx &) { sh2_bus_wr8(O + act::FRAME_CHECK, sh2_bus_rd8(O + act::ACTION) == 16 ? 7 : 0); });

    // The set-up: the display-effect record, the camera terms at their start values, and the fighter.
    f.stub(SETUP, [&](sh2_ctx &) {
        f.put32(0x060E05F0, EFFECT);
        f.put16(W, 160);
        f.put16(V, 96);
        f.put16(O + tsk::RUN, 4);
        f.put32(O + tsk::HANDLER, HANDLER);
        f.put8(O + act::KIND, KIND);
        f.put8(O + act::SLOT, 0);
        f.put8(O + act::PAD, 255);
        f.put8(O + act::ACTION, 16);
        f.put8(O + act::FRAME_CHECK, 7);
        f.put32(k0::STORY_ACTORS, O);
    });
    // Each frame starts with the reset test: the pad words and the camera of the frame; the fifth
    // frame leaves.
    int frame = 0;
    f.stub(k0::F_06007FF4, [&](sh2_ctx &c) {
        ++frame;
        sh2_bus_wr16(O + act::CHANGED, frame == 3 ? 0x0004 : 0);
        if (frame == 2) sh2_bus_wr32(CAMERA + cam::X, 0x00C00000);  // 192.0
        if (frame == 4) sh2_bus_wr8(O + act::ANIM_END, 1);
        c.r[0] = frame == 5 ? 1 : 0;
    });
    int frame_ends = 0;
    f.stub(k0::F_060043DC, [&](sh2_ctx &) { ++frame_ends; });

    // The type's cases: the thrower's set-up, its first per-frame routine and command routine, its check
    // runner and action runner.
    f.put16(img(&tvs_reloc, vs::OBJ_SETUP_CASES) + 2 * KIND, 196);
    f.put16(img(&tvs_reloc, vs::OBJ_INPUT_CASES) + 2 * KIND, 288);
    f.put16(img(&tvs_reloc, vs::OBJ_MOTION_CASES) + 2 * KIND, 312);
    // Slot 10 completes on a change of 0x0004; slots 8 and 11 wait for a press of 0x0100.
    const uint16_t waits[] = {30, 1, 0x0100, 0, 0, 0}, completes[] = {30, 2, 0x0004, 0, 0, 0};
    for (int k = 0; k < 6; ++k) {
        f.put16(SEQ_8 + 2 * k, waits[k]);
        f.put16(SEQ_11 + 2 * k, waits[k]);
        f.put16(SEQ_10 + 2 * k, completes[k]);
    }
    // The camera's height, shake and depth; screen 0 holds the zoomed screen's band: depth 0, written
    // up to column 40, 4 source cells of 2 rows. Screen 1 and the floor stream nothing (width 0).
    f.put32(CAMERA + cam::HEIGHT, 0x00020000);
    f.put32(SHAKE, 0x00010000);
    f.put32(CAMERA + cam::DEPTH, 0x00018000);
    f.put8(SELECT, 1);
    f.put32(SCREEN_0, MAP);
    f.put16(SCREEN_0 + 12, 40);
    f.put16(SCREEN_0 + 14, 40 - 64);
    f.put16(SCREEN_0 + 16, 4);
    f.put16(SCREEN_0 + 18, 2);
    f.put32(SCREEN_0 + 24, SRC);
    f.put32(SCREEN_1, MAP + 0x2000);
    for (uint32_t i = 0; i < 8; ++i) f.put32(SRC + 4 * i, 0xC0DE0000u + i);
    f.fill(MAP, MAP + 0x2000, 0x11);

    f.run(0x06060000);
    EXPECT_EQ(f.c.r[0], 0xFFFFFFFFu) << "left by the reset combination";
    EXPECT_EQ(frame_ends, 5);
    EXPECT_EQ(f.get32(k0::STORY_FRAMES), 3u) << "the three running frames";
    EXPECT_EQ(f.get16(EFFECT + 54), 0x400u);

    // One job a frame, in the set-up frame and the running ones, each with the camera terms of the
    // frame before; the third streams columns 40 and 41 of both rows.
    ASSERT_EQ(jobs.size(), 4u);
    EXPECT_EQ(hle_slave_jobs, 4u) << "each run on the slave";
    const int16_t want_w[] = {160, 160, 192, 192}, want_right[] = {40, 40, 40, 42};
    for (size_t j = 0; j < jobs.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(jobs[j].w, want_w[j]);
        EXPECT_EQ(jobs[j].right, want_right[j]);
    }
    EXPECT_EQ((int16_t)f.get16(SCREEN_0 + 12), 42);
    EXPECT_EQ((int16_t)f.get16(SCREEN_0 + 14), 42 - 64);
    for (uint32_t row = 0; row < 2; ++row)
        for (uint32_t col = 40; col < 42; ++col)
            EXPECT_EQ(gt_hex(f.get32(MAP + 4096 + 128 * row + 4 * (col & 31))),
                      gt_hex(0xC0DE0000u + 4 * row + col % 4))
                << "column " << col << ", row " << row;
    EXPECT_EQ(gt_hex(f.get32(MAP + 4096 + 4 * 10)), "11111111") << "column 42 not reached";
    EXPECT_EQ(gt_hex(f.get32(MAP + 4 * 7)), "11111111") << "nothing on the left";
    // The viewpoint of the last frame: x, -(height + shake), -depth in whole units.
    EXPECT_EQ((int16_t)f.get16(W), 192);
    EXPECT_EQ((int16_t)f.get16(V), -3);
    EXPECT_EQ((int16_t)f.get16(H), -1);

    // The thrower: set up in the first running frame, the sequence and the special in the second, the
    // charge in the third.
    EXPECT_EQ(f.get16(O + act::STATE), 1u);
    EXPECT_EQ(gt_hex(f.get32(O + act::PARAMS)), gt_hex(THROWER_PARAMS));
    EXPECT_EQ(f.get16(O + act::SCALE), 0x100u);
    EXPECT_EQ(f.get8(O + DONE_10), 0u) << "the completed sequence taken by the special check";
    EXPECT_EQ(f.get8(O + act::MOTION), 28u);
    EXPECT_EQ(f.get8(O + act::ACTION), 217u) << "216 played out: the charge";
    EXPECT_EQ(f.get16(O + act::MODE_TIMER), 192u);
    int resets = 0;
    for (const call_rec &r : f.calls)
        if (r.addr == T_RESET) ++resets;
    EXPECT_EQ(resets, 2) << "the starter's and mode 28's animation restarts";
}

}  // namespace

// The intro's main loop: whole runs with the movie player's calls and the kernel recorded; the player
// reports pictures due on scripted frames and the end of the movie after a scripted frame.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the intro from its entry at 0x06060000 against stubs, so that only its own loop logic is
// under test. A frame counter drives the script: the frame-end stub advances it, and the stubs for
// a due picture, the play state and START compare it with fields a test sets beforehand. On the
// way, other stubs log picture copies, colour offsets and CD-DA levels, which the tests compare
// with the expected order afterwards. A test therefore fills in its script fields first, calls
// go() once and then reads the logs.
constexpr uint32_t HANDLE = 0x0606A000u;
constexpr uint32_t FILE_HANDLE = 0x00000777u;

struct intro {
    guest_fixture f{&demo_module};
    int frame = 0;          // frame ends so far (the set-up's one included)
    std::set<int> due;      // frames in which a picture is due
    int ends_at = 1000;     // from this frame on the play state is 5
    int start_from = 1000;  // START held from this frame on
    // The poll of F_06007FF4, counted from 1, that answers 1 and makes the intro return
    // 0xFFFFFFFF. The count is raised before it is compared, so the default 0 matches no poll.
    int combo_at = 0;
    int heads = 0;
    std::vector<int> copies;       // frames of the picture copies
    std::vector<int32_t> offsets;  // colour offsets, in order
    std::vector<uint32_t> levels;  // CD-DA levels, in order

    intro() {
        const uint16_t offs[10] = {30, 54, 74, 120, 140, 220, 236, 368, 374, 398};
        // The dispatch table holds one halfword for each of the states 0 to 9; the loop needs it
        // in memory before the entry runs.
        for (uint32_t k = 0; k < 10; ++k) f.put16(demo::STATE_TABLE + 2 * k, offs[k]);
        for (uint32_t a :
             {demo::F_0606041E, k0::F_060060E8,   k0::F_0600938C,   k0::F_06006314,   k0::F_060094F4,
              k0::F_06009478,   demo::F_06061186, demo::F_06060E3A, demo::F_06061234, demo::F_06060D04,
              demo::F_06060D54, demo::F_06060D3C, demo::F_06060C0C, demo::F_06060B96, demo::F_06060FDE,
              k0::F_0600626A,   demo::F_06060C28, k0::F_06006276,   k0::F_0600D730,   k0::F_060071D4,
              demo::F_06060678, k0::F_06009362,   demo::F_06060A54, k0::F_0600413A})
            f.stub(a);
        f.stub_ret(k0::F_0600920C, FILE_HANDLE);
        f.stub_ret(demo::F_0606054C, HANDLE);
        // This is the clock of the whole script: without the increment no due frame, end or START
        // press would arrive.
        f.stub(k0::F_060043DC, [this](sh2_ctx &) { ++frame; });
        f.stub(k0::F_06007FF4, [this](sh2_ctx &c) { c.r[0] = ++heads == combo_at ? 1 : 0; });
        f.stub(demo::F_06060F50, [this](sh2_ctx &c) { c.r[0] = due.count(frame) ? 1 : 0; });
        f.stub(demo::F_06060EFA, [this](sh2_ctx &c) { c.r[0] = frame >= ends_at ? 5 : 2; });
        // START counts as held, not tapped: each read from start_from on returns the bit, so the
        // intro may look at it late and still see it.
        f.stub(k0::F_06007F2C, [this](sh2_ctx &c) { c.r[0] = frame >= start_from ? 0x0008 : 0; });
        f.stub(k0::F_06009570, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], demo::PICTURE_VRAM);
            EXPECT_EQ(c.r[5], demo::PICTURE);
            EXPECT_EQ(c.r[6], 0x23000u);
            copies.push_back(frame);
        });
        f.stub(k0::F_060071E4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x63u);
            offsets.push_back((int32_t)c.r[6]);
        });
        f.stub(k0::F_060086D4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], c.r[5]);
            levels.push_back(c.r[4]);
        });
    }
    // Returns the intro's r0: 0 after a normal end or a skip, 0xFFFFFFFF when the combination
    // broke it off.
    uint32_t go() {
        f.run(0x06060000);
        return f.c.r[0];
    }
};

TEST(DemoIntro, SetUpCreatesThePlayer) {
    intro t;
    // Answering the first poll ends the run straight after the set-up, so the call log holds
    // little else.
    t.combo_at = 1;
    EXPECT_EQ(t.go(), 0xFFFFFFFFu);
    const uint32_t want[6] = {demo::WORK,      demo::WORK_SIZE, demo::RING,
                              demo::RING_SIZE, demo::PCM_RING,  demo::PCM_RING_SIZE};
    // The checks in the loop apply only to calls found in the log; this flag makes the test fail
    // if no creation call was made at all.
    bool created = false;
    for (auto &k : t.f.calls) {
        if (k.addr == k0::F_0600920C) {
            EXPECT_EQ(k.r[4], demo::MOVIE_NAME);
        }
        if (k.addr == demo::F_0606054C) {
            created = true;
            EXPECT_EQ(k.r[5], FILE_HANDLE);
            // The log keeps only registers, so the six words are read through r4 after the run and
            // must still be in guest memory by then.
            for (int i = 0; i < 6; ++i) EXPECT_EQ(t.f.get32(k.r[4] + 4 * i), want[i]) << i;
        }
        if (k.addr == demo::F_06061186) {
            EXPECT_EQ(k.r[5], 15u);
        }
        if (k.addr == demo::F_06061234) {
            EXPECT_EQ(k.r[5], 0xF000u);
        }
        if (k.addr == demo::F_06060D54) {
            EXPECT_EQ(k.r[5], 6u);
        }
        if (k.addr == demo::F_06060E3A) {
            EXPECT_EQ(k.r[5], demo::PICTURE);
            EXPECT_EQ(k.r[6], 0x280u);
        }
        if (k.addr == demo::F_06060678 || k.addr == demo::F_06060B96) {
            EXPECT_EQ(k.r[4], HANDLE);
        }
        if (k.addr == k0::F_06009362) {
            EXPECT_EQ(k.r[4], FILE_HANDLE);
        }
    }
    EXPECT_TRUE(created);
    EXPECT_EQ(t.f.get32(demo::PICTURE_BYTES), 0x23000u);
}

TEST(DemoIntro, EndsAndSkips) {
    struct row {
        const char *name;
        std::set<int> due;
        int ends_at, start_from, combo_at;
        uint32_t r0;
        size_t fade_steps;
        int32_t step;
        std::vector<int> copies;
    };
    // The fade covers 256 in equal steps: 32 steps of 8 after a normal end, 16 steps of 16 after
    // START. In the third row START is down from frame 1, yet the picture due in frame 7 is still
    // copied before the fade begins. In the last row poll 12 cuts the fade short after 5 of its
    // steps.
    const row rows[] = {
        {"played to its end", {3, 5, 6}, 8, 1000, 0, 0, 32, 8, {3, 5, 6}},
        {"START skips", {3}, 1000, 5, 0, 1, 16, 16, {3}},
        {"START before the first picture waits for state 4", {7}, 1000, 1, 0, 1, 16, 16, {7}},
        {"combination during the fade", {3}, 6, 1000, 12, 0xFFFFFFFFu, 5, 8, {3}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        intro t;
        t.due = r.due;
        t.ends_at = r.ends_at;
        t.start_from = r.start_from;
        t.combo_at = r.combo_at;
        EXPECT_EQ(t.go(), r.r0);
        EXPECT_EQ(t.copies, r.copies);
        // -256 at the start, 0 when the first picture shows, the fade steps, then -256 at the end.
        ASSERT_GE(t.offsets.size(), 2u + r.fade_steps);
        EXPECT_EQ(t.offsets[0], -256);
        EXPECT_EQ(t.offsets[1], 0);
        for (size_t k = 0; k < r.fade_steps; ++k) {
            // The index is cast to a signed type before negation, as a negated size_t would wrap.
            // With step 8 the offsets run 0, -8, -16 and so on down to -248 at k = 31.
            EXPECT_EQ(t.offsets[2 + k], -(int32_t)k * r.step) << k;
            // The level follows the same fade value divided by 32: 256 gives 8, 248 gives 7 and
            // the last step's 8 gives 0. Levels are logged from the first fade step on, so their
            // index has no lead of 2.
            EXPECT_EQ(t.levels[k], (uint32_t)((256 - (int32_t)k * r.step) >> 5)) << k;
        }
        // A run that reaches its end sets one more offset, -256, and level 0 after the fade; the
        // combination leaves at once, without that closing step.
        if (r.r0 != 0xFFFFFFFFu) {
            ASSERT_EQ(t.offsets.size(), 3u + r.fade_steps);
            EXPECT_EQ(t.offsets.back(), -256);
            EXPECT_EQ(t.levels.back(), 0u);
        } else {
            EXPECT_EQ(t.offsets.size(), 2u + r.fade_steps);
        }
        // State 9 is the fade's state, and it is left in place on both ways out.
        EXPECT_EQ(t.f.get32(demo::STATE), 9u);
    }
}

TEST(DemoIntro, StateAboveNineRunsOnlyTheTail) {
    intro t;
    // Leaving at the third poll gives the loop at least one pass in state 12 before the run ends.
    t.combo_at = 3;
    int serves = 0;
    // Set after the constructor's plain stub for the same address, this one changes the state from
    // within the first pass.
    t.f.stub(demo::F_06060B96, [&](sh2_ctx &) {
        if (++serves == 1) t.f.put32(demo::STATE, 12);
    });
    EXPECT_EQ(t.go(), 0xFFFFFFFFu);
    EXPECT_EQ(serves, 1);  // the first pass's state 2; state 12 dispatches nothing
}

}  // namespace

// Stop, pause (the PCM rings rotated so the unplayed samples start each ring), resume (the clock and
// the frame counts) and the control call that offers pause and resume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Checks how a playing stream is stopped, paused and resumed, by running the guest routines on a
// hand-filled record. The player fixture stands in for the callees and logs them, so a test can
// compare the order of calls as well as the record left behind. The state at C + 4 decides the
// path: 4 is playing, 1 paused and 5 stopped. A pause waits for the transfer list and stops the
// sound before it reads the position and turns the rings; a resume shifts the start frame by the
// length of the pause.
constexpr uint32_t H = demo::SLOT_TABLE + 12;
constexpr uint32_t S = 0x060A0000u;
constexpr uint32_t C = S + 56;
constexpr uint32_t HDR = 0x06068340u;
constexpr uint32_t RING_A = 0x25A40000u, RING_B = 0x25A50000u, RING = 0x1000u;

// The callees change the argument registers, so each call's arguments are checked as set.
void clobber(sh2_ctx &c) {
    // The SH-2 calling convention does not preserve R4 to R7 across a call, so a routine that
    // still needs its handle must keep it elsewhere.
    for (int r = 4; r <= 7; ++r) c.r[r] = 0xDEAD0000u + (uint32_t)r;
}

struct player {
    guest_fixture f{&demo_module};
    std::vector<std::string> log;  // the callees in call order
    player() {
        f.put32(H, S);
        f.put32(S + 368, HDR);
        f.stub(demo::F_06061DF0, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], H);
            log.push_back("wait");
            f.put32(C + 152, f.get32(C + 152) + 10);  // the last list's samples land during the wait
            clobber(c);
        });
        f.stub(demo::F_060641D8, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], H);
            log.push_back("stop");
            clobber(c);
        });
    }
};

TEST(DemoPause, Stop) {
    struct row {
        const char *name;
        uint32_t state;
        std::vector<std::string> log;
    };
    // The wait runs in all four states, but only state 4 has sound to stop.
    const row rows[] = {
        {"playing: the sound stops", 4, {"wait", "stop"}},
        {"header pending: no sound stop", 2, {"wait"}},
        {"preloading: no sound stop", 3, {"wait"}},
        {"paused: no sound stop", 1, {"wait"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        player p;
        p.f.put32(C + 4, r.state);
        p.f.c.r[4] = H;
        p.f.run(demo::F_06061E2C);
        EXPECT_EQ(p.log, r.log);
        EXPECT_EQ(p.f.get32(C + 4), 5u);
    }
}

TEST(DemoPause, WithoutSoundRecordsTheFrameOnly) {
    player p;
    p.f.put32(C + 4, 4);
    p.f.put32(C + 124, 0);
    p.f.put32(C + 136, RING_A + 0x40);
    p.f.put32(demo::FRAME_COUNT, 777);
    p.f.c.r[4] = H;
    p.f.run(demo::F_06061E52);
    EXPECT_EQ(p.log, std::vector<std::string>{"wait"});
    EXPECT_EQ(p.f.get32(C + 4), 1u);
    EXPECT_EQ(p.f.get32(C + 268), 777u);
    EXPECT_EQ(p.f.get32(C + 136), RING_A + 0x40);
    p.f.expect_ram_only({{C + 4, C + 8}, {C + 152, C + 156}, {C + 268, C + 272}});
}

// The unplayed samples (C+152 after the wait less C+160 with the position added) end up at the start
// of each ring; the write address follows them.
TEST(DemoPause, RotatesTheRings) {
    struct row {
        const char *name;
        uint8_t channels, bits;
        uint32_t write, written, played_before, position;  // C+136 offset in ring A, C+152, C+160, 06063624
        uint32_t offset, write_after;                      // the rotation's offset, C+136's offset after
    };
    const row rows[] = {
        // 100 unplayed 16-bit samples (200 bytes), the write address 64 bytes into ring A.
        {"stereo 16-bit, unplayed bytes across the ring end", 2, 16, 64, 290, 160, 40, RING - 136, 200},
        {"mono 8-bit", 1, 8, 0x800, 0x1F6, 0x80, 0x80, 0x700, 0x100},
        {"nothing unplayed", 2, 8, 0x300, 0x1F6, 0x100, 0x100, 0x300, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        player p;
        p.f.put32(C + 4, 4);
        p.f.put32(C + 124, 1);
        p.f.put32(C + 128, RING);
        p.f.put32(S + 36, RING_A);
        p.f.put32(C + 132, RING_B);
        p.f.put32(C + 104, 0x06090000);
        // This scratch size must reach the rotation as 0x800, with its low two bits dropped.
        p.f.put32(C + 116, 0x803);
        p.f.put32(C + 136, RING_A + r.write);
        p.f.put32(C + 152, r.written);
        p.f.put32(C + 160, r.played_before);
        p.f.put8(HDR + 37, r.channels);
        p.f.put8(HDR + 38, r.bits);
        p.f.stub(demo::F_06063624, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], H);
            p.log.push_back("position");
            clobber(c);
            c.r[0] = r.position;
        });
        p.f.stub(k0::F_0601B86C, [&](sh2_ctx &c) {
            p.log.push_back("mod");
            // The kernel's remainder routine takes the divisor in R0 and the dividend in R1.
            c.r[0] = c.r[1] % c.r[0];
        });
        std::vector<std::vector<uint32_t>> turns;
        p.f.stub(demo::F_06064310, [&](sh2_ctx &c) {
            p.log.push_back("rotate");
            // The rotation's offset is the fifth argument, so it is read from the stack at R15.
            turns.push_back({c.r[4], c.r[5], c.r[6], c.r[7], p.f.get32(c.r[15])});
            clobber(c);
        });
        p.f.c.r[4] = H;
        p.f.run(demo::F_06061E52);
        std::vector<std::string> want_log = {"wait", "stop", "position", "mod", "rotate"};
        std::vector<std::vector<uint32_t>> want = {{0x06090000, 0x800, RING_A, RING, r.offset}};
        // Mono uses ring A alone; otherwise ring B turns by the same offset, which keeps the two
        // channels in step.
        if (r.channels != 1) {
            want_log.push_back("rotate");
            want.push_back({0x06090000, 0x800, RING_B, RING, r.offset});
        }
        EXPECT_EQ(p.log, want_log);
        EXPECT_EQ(turns, want);
        // The position reached is added to the base at C + 160, because a resume clears the block
        // count at C + 144.
        EXPECT_EQ(p.f.get32(C + 160), r.played_before + r.position);
        EXPECT_EQ(p.f.get32(C + 136), RING_A + r.write_after);
        EXPECT_EQ(p.f.get32(C + 4), 1u);
    }
}

TEST(DemoPause, ResumeMovesTheStartFrame) {
    // The TV status register reads as the machine's NTSC standard here.
    for (uint32_t fast : {0u, 1u}) {
        SCOPED_TRACE(fast ? "fast clock" : "slow clock");
        player p;
        p.f.put32(C + 4, 1);
        p.f.put32(C + 144, 9);
        p.f.put32(C + 264, 1000);
        // The stream had run 1200 - 1000 = 200 frames when it was paused. After the shift it has
        // still run 1230 - 1030 = 200, so the picture goes on where it stopped.
        p.f.put32(C + 268, 1200);
        p.f.put32(demo::FRAME_COUNT, 1230);
        p.f.put32(demo::CLOCK_MODE, fast);
        std::vector<uint32_t> masks;
        p.f.stub(demo::F_06064014, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], H);
            masks.push_back(c.i);
            p.log.push_back("sound");
            clobber(c);
        });
        p.f.stub(demo::F_06063590, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], H);
            masks.push_back(c.i);
            p.log.push_back("clock");
        });
        // A mask that is neither 0 nor 15 shows that the caller's value is put back and not merely
        // cleared.
        p.f.c.i = 2;
        p.f.c.r[4] = H;
        p.f.run(demo::F_06061F6E);
        EXPECT_EQ(p.log, (std::vector<std::string>{"sound", "clock"}));
        // Mask 15 holds off the maskable interrupts, so none can come between the sound start and
        // the clock call.
        EXPECT_EQ(masks, (std::vector<uint32_t>{15, 15}));
        EXPECT_EQ(p.f.c.i, 2u);
        EXPECT_EQ(p.f.get32(C + 168), fast ? 874u : 820u);
        EXPECT_EQ(p.f.get32(C + 4), 4u);
        EXPECT_EQ(p.f.get32(C + 144), 0u);
        EXPECT_EQ(p.f.get32(C + 272), 1230u);
        EXPECT_EQ(p.f.get32(C + 264), 1030u);  // a pause of 30 frames
    }
}

TEST(DemoPause, Control) {
    struct row {
        const char *name;
        uint32_t state, request, chained, continued;
        uint32_t r0;
        std::vector<std::string> log;
        uint32_t countdown;
    };
    // The request in R5 is 0 for pause now, 1 for pause by countdown and 2 for resume. R0 is 1
    // only where the request suits the state.
    const row rows[] = {
        {"paused, resume", 1, 2, 0, 0, 1, {"resume"}, 0},
        {"paused, pause now: not done", 1, 0, 0, 0, 0, {}, 0},
        {"playing, pause now", 4, 0, 0, 0, 1, {"pause"}, 0},
        {"playing, pause by countdown", 4, 1, 0, 0, 1, {}, 2},
        {"playing, resume: not done", 4, 2, 0, 0, 0, {}, 0},
        {"preloading: not done", 3, 0, 0, 0, 0, {}, 0},
        {"chained: nothing", 4, 0, 1, 0, 0, {}, 0},
        {"continuation: nothing", 1, 2, 0, 1, 0, {}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        player p;
        p.f.put32(C + 4, r.state);
        p.f.put32(C + 172, r.chained);
        p.f.put32(C + 184, r.continued);
        p.f.stub(demo::F_06061F6E, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], H);
            p.log.push_back("resume");
        });
        p.f.stub(demo::F_06061E52, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], H);
            p.log.push_back("pause");
        });
        p.f.c.r[4] = H;
        p.f.c.r[5] = r.request;
        p.f.run(demo::F_0606204C);
        EXPECT_EQ(p.f.c.r[0], r.r0);
        EXPECT_EQ(p.log, r.log);
        // The countdown request only sets this to 2 and calls no pause.
        EXPECT_EQ(p.f.get32(C + 56), r.countdown);
        EXPECT_EQ(p.f.get32(C + 4), r.state);
    }
}

}  // namespace

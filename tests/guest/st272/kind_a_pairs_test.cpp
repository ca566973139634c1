// The first own kind's paired release: two spawns on the first tick of steps 4, 6, 8 and 10 (the second
// a tail call), the common request fields every frame that is not the last, standing at the end.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Runs one frame of either of two release routines, P1 and P2, and collects their spawns in a stub
// at F_0609DB42. Both spawns of a pair go through the one request at REQ, which gets a new place
// between the calls, so the stub reads it during each call. The two routines differ in their
// release steps, their offsets and the call they make at the animation's end.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

// One spawn as the stub saw it. A tail call arrives with the sentinel still in PR, so it returns
// directly to the routine's caller.
struct spawn {
    uint32_t x, h;
    bool tail;
    // Lets whole vectors be compared, which covers the number and the order of the spawns.
    bool operator==(const spawn &) const = default;
};
// gtest picks this up for its failure messages, so places are printed in hex.
void PrintTo(const spawn &s, std::ostream *os) {
    *os << gt_hex(s.x) << "/" << gt_hex(s.h) << (s.tail ? " tail" : "");
}

TEST(St272KindAPairs, TwoSpawnsOnTheReleaseSteps) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t step, facing, ended;
        uint16_t timer;
        std::vector<spawn> spawns;
    };
    const uint32_t P1 = 0x0609AFA6, P2 = 0x0609B2F2;
    // Off X go 0x1800 x 0x80 = 0x000C0000 and 0x3000 x 0x80 = 0x00180000; off the height go 0x3C00
    // x 0x200 = 0x00780000 and 0x3E00 x 0x200 = 0x007C0000.
    const std::vector<spawn> left = {{0x00F40000, 0x00080000, false}, {0x00E80000, 0x00040000, true}};
    // Facing 0 mirrors the X offsets around 0x01000000 and leaves the heights alone.
    const std::vector<spawn> right = {{0x010C0000, 0x00080000, false}, {0x01180000, 0x00040000, true}};
    // The second release: one a little behind (X + 1024 x the sign x scale), one ahead, both 0x1800 up.
    const std::vector<spawn> second = {{0x01020000, 0x00500000, false}, {0x00F40000, 0x00500000, true}};
    const row rows[] = {
        {"step 4, facing 1: behind at smaller X", P1, 4, 1, 0, 0, left},
        {"step 6, facing 0", P1, 6, 0, 0, 0, right},
        {"step 8", P1, 8, 1, 0, 0, left},
        {"step 10", P1, 10, 1, 0, 0, left},
        {"step 8 past its first tick", P1, 8, 1, 0, 1, {}},
        {"step 5", P1, 5, 1, 0, 0, {}},
        {"step 12", P1, 12, 1, 0, 0, {}},
        {"step 4 with the animation ended: standing only", P1, 4, 1, 1, 0, {}},
        {"second release, step 2", P2, 2, 1, 0, 0, second},
        {"second release, step 8", P2, 8, 1, 0, 0, second},
        {"second release, step 10: none", P2, 10, 1, 0, 0, {}},
        {"second release ended: action 18 only", P2, 2, 1, 1, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        f.fill(REQ, REQ + 56, 0xEE);
        f.put8(A + act::FRAME, w.step);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.ended);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        // The three scales all differ, so an offset multiplied by the wrong one gives a different
        // place.
        f.put16(A + act::SCALE_X, 0x80);
        f.put16(A + act::SCALE_Y, 0x200);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::BASE_COLOUR, 0x25);
        f.put16(A + act::DEPTH_BIAS, 9);
        std::vector<spawn> got;
        f.stub(st272::F_0609DB42, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            EXPECT_EQ(f.get16(REQ + 44), 255u);
            // BASE_COLOUR 0x0025 plus 0x1810.
            EXPECT_EQ(f.get16(REQ + 50), 0x1835u);
            EXPECT_EQ(f.get8(REQ + 52), 254u);
            EXPECT_EQ(gt_hex(f.get32(REQ + 0)), gt_hex(A));
            EXPECT_EQ(gt_hex(f.get32(REQ + 16)), "00000000");
            got.push_back({f.get32(REQ + 4), f.get32(REQ + 8), c.pr == SH2_SENTINEL_PR});
        });
        f.stub(game::F_0606AA00);
        f.stub(game::F_0606AA36);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(got, w.spawns);
        const uint32_t end = w.entry == P1 ? game::F_0606AA00 : game::F_0606AA36;
        EXPECT_EQ(calls_to(f, end).size(), w.ended ? 1u : 0u);
        if (!got.empty()) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), w.entry == P1 ? "0609B0A2" : "0609B3FC");
        }
        // Frames without a spawn still store 254; on the last frame the 0xEE fill has to remain.
        EXPECT_EQ(f.get8(REQ + 52), w.ended ? 0xEEu : 254u) << "no request on the last frame";
        EXPECT_EQ(f.get8(REQ + 54), 0xEEu) << "+54 is never written";
    }
}

}  // namespace

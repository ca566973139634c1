// The stage fighter kind's sprite sweep (motion mode 26): the sprites of each animation frame on its
// first sub-step, their places by the facing and the scale factors, the standing at the animation's end.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Runs the sweep's motion routine and records each sprite spawn at the moment of the call, since
// the description at D is reused from one sprite to the next. A recorded place is turned back into
// pixels ahead of and above the actor and compared with the row for that animation frame. The
// return addresses tell ordinary calls from tail calls. Two more tests enter the routine in the
// middle and at the animation's end, where it must hand over to the standing action without a
// spawn.
constexpr uint32_t A = 0x060C1000u, D = game::SPAWN_REQUEST;
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u;

struct sprite {
    // Rows at another scale list the scaled distance: frame 8 at 1.5 expects 30 and 90, which are
    // 20 and 60 times 1.5.
    int32_t ahead, up;  // pixels at scale 1.0
    uint16_t angle;
};

TEST(St121FighterSweep, SpritesByFrame) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer, scale;
        std::vector<sprite> sprites;
    } rows[] = {
        {"frame 1", 1, 0, 0, 0x100, {{0, 20, 0x180}, {40, 20, 0x180}, {20, 0, 0}, {64, 0, 0}}},
        {"frame 2", 2, 0, 0, 0x100, {{0, 20, 0x180}, {40, 20, 0x180}, {32, 0, 0}, {80, 0, 0}}},
        {"frame 3 facing left", 3, 1, 0, 0x100, {{16, 24, 0x140}, {56, 24, 0x140}, {72, 0, 0}, {112, 0, 0}}},
        {"frame 4", 4, 0, 0, 0x100, {{16, 24, 0x140}, {56, 24, 0x140}, {96, 0, 0}, {144, 0, 0}}},
        {"frame 6: a pair", 6, 0, 0, 0x100, {{20, 44, 0x100}, {60, 44, 0x100}}},
        {"frame 7: a pair, the last a tail call", 7, 0, 0, 0x100, {{20, 60, 0xC0}, {60, 60, 0xC0}}},
        {"frame 8 at scale 1.5", 8, 0, 0, 0x180, {{30, 90, 0xC0}, {90, 90, 0xC0}}},
        {"frame 0: none", 0, 0, 0, 0x100, {}},
        {"frame 9: none", 9, 0, 0, 0x100, {}},
        {"a later sub-step: none", 1, 0, 2, 0x100, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st121_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE_X, w.scale);
        f.put16(A + act::SCALE_Y, w.scale);
        // Unlike SCALE_X and SCALE_Y, so the checks can tell that the places use those two while
        // the description's +42 takes this one.
        f.put16(A + act::SCALE, 0x120);
        f.put16(A + act::BASE_COLOUR, 0x0031);
        f.put16(A + act::DEPTH_BIAS, 5);
        std::vector<sprite> got;
        std::vector<uint32_t> rets;
        f.stub(st121::F_0609B51C, [&](sh2_ctx &c) {
            const int32_t dx = (int32_t)(f.get32(c.r[4] + 4) - X0), dh = (int32_t)(H0 - f.get32(c.r[4] + 8));
            // Height falls as a sprite goes up, hence H0 minus the stored height; for facing 1 the
            // X distance is negated so that ahead stays positive.
            got.push_back({(w.facing ? -dx : dx) / 0x10000, dh / 0x10000, (uint16_t)f.get16(c.r[4] + 44)});
            rets.push_back(c.pr);
            c.r[0] = 0;
        });
        f.c.r[4] = A;
        f.run(0x06099CF4);
        // Stops the test on a wrong count, which keeps the indexing of both vectors below in
        // range.
        ASSERT_EQ(got.size(), w.sprites.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].ahead, w.sprites[i].ahead);
            EXPECT_EQ(got[i].up, w.sprites[i].up);
            EXPECT_EQ(gt_hex(got[i].angle), gt_hex(w.sprites[i].angle));
        }
        // From frame 7 on the pair ends the routine, so its second spawn is a jump; the guard
        // skips frame 9, which spawns nothing.
        if (w.frame >= 7 && !rets.empty()) {
            EXPECT_EQ(gt_hex(rets.back()), gt_hex(SH2_SENTINEL_PR)) << "the last spawn is a tail call";
        }
        if (w.frame == 2) {
            // A call on this processor has a delay slot, so it returns 4 bytes past its own
            // address: 06099EC8 + 4 = 06099ECC.
            EXPECT_EQ(gt_hex(rets.at(1)), "06099ECC") << "frame 2's second spawn returns past 06099EC8";
        }
        // Compared in the rows without sprites too, so the common fields are filled in before the
        // frame and the sub-step are looked at.
        EXPECT_EQ(f.get16(D + 50), 0x1831u);
        EXPECT_EQ(f.get8(D + 52), 0xFFu);
        EXPECT_EQ(f.get16(D + 42), 0x120u);
        EXPECT_EQ(f.get16(D + 46), 5u);
        EXPECT_EQ(f.get8(D + 55), w.facing);
    }
}

// 06099EC8: frame 2's second spawn call inside the routine's frame, the description as the entry finds
// it (R13; R14 the actor): that spawn, frame 2's last two sprites, the frame popped.
TEST(St121FighterSweep, EnteredAtFrameTwosSecondSpawn) {
    guest_fixture f{&st121_module};
    f.fill(A, A + 440, 0);
    // Filler in place of a prepared description, to show which fields the code after the entry
    // writes for itself.
    f.fill(D, D + 56, 0x33);
    f.put8(A + act::FRAME, 2);
    // Not the first sub-step, yet the sprites still appear: the timer has been tested before this
    // entry.
    f.put16(A + act::FRAME_TIMER, 5);
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, H0);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    std::vector<std::vector<uint32_t>> got;
    f.stub(st121::F_0609B51C, [&](sh2_ctx &c) {
        got.push_back({c.r[4], f.get32(c.r[4] + 4), f.get32(c.r[4] + 8), f.get16(c.r[4] + 44), c.pr});
    });
    // The saved registers R14 to R11, then PR, then MACL on top, in reverse of the order in which
    // the routine pops them.
    for (uint32_t v : {14u, 13u, 12u, 11u}) f.push_arg(0x0A000000u + v);
    f.push_arg(SH2_SENTINEL_PR);
    f.push_arg(0x0A0000ACu);
    f.c.r[14] = A, f.c.r[13] = D;
    EXPECT_EQ(gt_hex(f.run_raw(0x06099EC8u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[13]), "0A00000D");
    EXPECT_EQ(gt_hex(f.c.macl), "0A0000AC");
    ASSERT_EQ(got.size(), 3u) << "no sprite before the entry, none of a later frame";
    // The first spawn passes the description on as it was found, so its place and angle are still
    // filler.
    EXPECT_EQ(got[0], (std::vector<uint32_t>{D, 0x33333333u, 0x33333333u, 0x3333u, 0x06099ECCu}));
    // From here the places are computed anew from the actor: 32 px and then 80 px ahead at height
    // 0, as in the row for frame 2.
    EXPECT_EQ(got[1], (std::vector<uint32_t>{D, X0 + 32 * 0x10000u, H0, 0u, 0x06099EEAu}));
    EXPECT_EQ(got[2], (std::vector<uint32_t>{D, X0 + 80 * 0x10000u, H0, 0u, 0x06099F08u}));
    EXPECT_EQ(f.get8(D + 52), 0x33u) << "the description's set-up is before the entry";
}

TEST(St121FighterSweep, StandsAtTheAnimationsEnd) {
    guest_fixture f{&st121_module};
    f.fill(A, A + 440, 0);
    f.put8(A + act::ANIM_END, 1);
    // Frame 1 with timer 0 would spawn four sprites; the single call expected shows that the end
    // of the animation is tested first.
    f.put8(A + act::FRAME, 1);
    f.stub(game::F_0606AA00);
    f.stub(st121::F_0609B51C);
    f.c.r[4] = A;
    f.run(0x06099CF4);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606AA00));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
}

}  // namespace

// The second stage kind's motion mode 26: the volley of effect objects on the frames 1 to 8.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st013/module.h"
#include "harness/guest_fixture.h"
#include "stage/kind2_volley_cases.h"

namespace {

// Runs the volley routine for one tick and records what it hands to the spawner. The actor's frame
// picks a group of offsets, its scales and facing turn them into positions, and one parameter
// block at D is refilled for each object. The spawner is therefore replaced by a stub that copies
// the block's position and halfword 44 at the moment of the call. Later tests change the timer,
// scale and facing, or enter the routine midway with a hand-built stack.
constexpr uint32_t A = 0x060C1000u;
// The 56-byte parameter block whose address the spawner gets in R4. All spawns of a tick share it.
constexpr uint32_t D = 0x060978D0u;
constexpr uint32_t SPAWNER = 0x0609DD68u;

// A copy of the block fields that differ between the spawns of one tick.
struct spawned {
    uint32_t x, y;
    uint16_t w44;
};

struct volley {
    guest_fixture f{&st013_module};
    std::vector<spawned> out;
    // The defaults describe the first tick of a frame at facing 0 with both scales at 1.0 (0x100),
    // so a test names only what it changes.
    volley(uint8_t frame, uint16_t timer = 0, uint8_t facing = 0, uint16_t w = 0x100, uint16_t h = 0x100) {
        f.fill(A, A + 440, 0);
        f.fill(D, D + 56, 0xEE);
        f.put8(A + 87, frame);
        f.put16(A + 84, timer);
        f.put8(A + 187, facing);
        f.put16(A + 166, w);
        f.put16(A + 168, h);
        // The actor's position. The third word, at A + 132, must turn up unchanged at D + 12.
        f.put32(A + 124, 0x01000000);
        f.put32(A + 128, 0x00800000);
        f.put32(A + 132, 0x00330000);
        f.put16(A + 162, 0x0205);
        f.put16(A + 164, 0x0140);
        f.put16(A + 174, 0x0011);
        // The copy has to be taken here, because the next spawn overwrites the same block and only
        // the last one would remain after the run.
        f.stub(SPAWNER, [this](sh2_ctx &c) {
            out.push_back({f.get32(c.r[4] + 4), f.get32(c.r[4] + 8), (uint16_t)f.get16(c.r[4] + 44)});
            c.r[0] = 0;  // a failed spawn does not stop the volley
        });
        f.stub(game::F_0606AA00);
    }
    void run() {
        f.c.r[4] = A;
        f.run(0x0609C540);
    }
};

// X - s x W x k with W = 1.0: facing 0 moves ahead toward +X.
uint32_t ahead(uint32_t k, uint8_t facing = 0) {
    // Unsigned arithmetic wraps, so adding 0u - n subtracts n. ahead(0x2800) is 0x01280000 at
    // facing 0 and 0x00D80000 at facing 1.
    return 0x01000000u + (facing ? 0u - 0x100u * k : 0x100u * k);
}
uint32_t up(uint32_t k) {
    // A larger k gives a smaller Y: up(0x1400) is 0x00800000 - 0x00140000 = 0x006C0000.
    return 0x00800000u - 0x100u * k;
}

// The cases every holder of the volley runs.
TEST(St013Volley, SharedRows) {
    stage_kind2_volley_cases::rows(stage_held_at{&st013_module, 0});
}

// Frames 1 and 2 share their first two objects and differ in the last two, as do 3 and 4. Frames 5
// and 6 are alike, and so are 7 and 8. Frames 0 and 9 bound the range and spawn nothing.
TEST(St013Volley, SpawnsByFrame) {
    const uint32_t Y = 0x00800000u;
    struct {
        uint8_t frame;
        std::vector<spawned> want;
    } rows[] = {
        {0, {}},
        {1,
         {{ahead(0), up(0x1400), 0x180},
          {ahead(0x2800), up(0x1400), 0x180},
          {ahead(0x1400), Y, 0},
          {ahead(0x4000), Y, 0}}},
        {2,
         {{ahead(0), up(0x1400), 0x180},
          {ahead(0x2800), up(0x1400), 0x180},
          {ahead(0x2000), Y, 0},
          {ahead(0x5000), Y, 0}}},
        {3,
         {{ahead(0x1000), up(0x1800), 0x140},
          {ahead(0x3800), up(0x1800), 0x140},
          {ahead(0x4800), Y, 0},
          {ahead(0x7000), Y, 0}}},
        {4,
         {{ahead(0x1000), up(0x1800), 0x140},
          {ahead(0x3800), up(0x1800), 0x140},
          {ahead(0x6000), Y, 0},
          {ahead(0x9000), Y, 0}}},
        {5, {{ahead(0x1400), up(0x2C00), 0x100}, {ahead(0x3C00), up(0x2C00), 0x100}}},
        {6, {{ahead(0x1400), up(0x2C00), 0x100}, {ahead(0x3C00), up(0x2C00), 0x100}}},
        {7, {{ahead(0x1400), up(0x3C00), 0xC0}, {ahead(0x3C00), up(0x3C00), 0xC0}}},
        {8, {{ahead(0x1400), up(0x3C00), 0xC0}, {ahead(0x3C00), up(0x3C00), 0xC0}}},
        {9, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << (int)r.frame);
        volley v(r.frame);
        v.run();
        // Ends the test on a wrong count, before the loop indexes both lists.
        ASSERT_EQ(v.out.size(), r.want.size());
        for (size_t i = 0; i < r.want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(v.out[i].x), gt_hex(r.want[i].x));
            EXPECT_EQ(gt_hex(v.out[i].y), gt_hex(r.want[i].y));
            EXPECT_EQ(v.out[i].w44, r.want[i].w44);
        }
        for (auto &call : v.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(D));
        // The common fields, on every tick.
        EXPECT_EQ(gt_hex(v.f.get32(D + 12)), "00330000");
        // Six words, offsets 16 to 36 inclusive, must be cleared over the filler.
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(v.f.get32(D + off), 0u);
        EXPECT_EQ(v.f.get16(D + 42), 0x0140u);
        EXPECT_EQ(v.f.get16(D + 46), 0x0011u);
        // The low byte 0x05 is that of the 0x0205 at A + 162; the high byte 0x1A replaces the
        // 0x02.
        EXPECT_EQ(v.f.get16(D + 50), 0x1A05u);
        EXPECT_EQ(v.f.get8(D + 52), 0xFFu);
        EXPECT_EQ(v.f.get8(D + 55), 0u);
        // Samples of bytes the routine leaves alone, still holding the filler.
        for (uint32_t off : {0u, 40u, 48u, 54u}) EXPECT_EQ(v.f.get8(D + off), 0xEEu);
        if (r.frame == 7) {  // the last spawn is a tail call
            EXPECT_EQ(gt_hex(v.f.calls.back().pr), gt_hex(v.f.entry.pr));
        }
    }
}

TEST(St013Volley, FacingScalesTickAndEnd) {
    {
        SCOPED_TRACE("facing 1 points back along X, half scale halves the spread");
        volley v(5, 0, 1, 0x80, 0x80);
        v.run();
        ASSERT_EQ(v.out.size(), 2u);
        // 0x80 x 0x3C00 is 0x001E0000, which gives X = 0x00E20000: half the distance of scale 1.0,
        // on the other side of the actor.
        EXPECT_EQ(gt_hex(v.out[1].x), gt_hex(0x01000000u - 0x80u * 0x3C00u));
        EXPECT_EQ(gt_hex(v.out[1].y), gt_hex(0x00800000u - 0x80u * 0x2C00u));
        // The block carries the actor's facing; the frame test sees 0 in the same byte.
        EXPECT_EQ(v.f.get8(D + 55), 1u);
    }
    {
        SCOPED_TRACE("zero scales: every object at the actor");
        volley v(3, 0, 0, 0, 0);
        v.run();
        ASSERT_EQ(v.out.size(), 4u);
        for (auto &s : v.out) {
            EXPECT_EQ(gt_hex(s.x), "01000000");
            EXPECT_EQ(gt_hex(s.y), "00800000");
        }
    }
    {
        SCOPED_TRACE("a later tick of the frame spawns nothing but writes the common fields");
        // Same frame as a four-object row but with timer 1, so only timer 0 spawns.
        volley v(1, 1);
        v.run();
        EXPECT_TRUE(v.out.empty());
        EXPECT_EQ(v.f.get16(D + 50), 0x1A05u);
    }
    {
        SCOPED_TRACE("the animation's end: standing, D untouched");
        volley v(1, 0);
        // Frame 1 with timer 0 would spawn four objects; the end flag is tested first and leaves
        // the standing setter as the only call.
        v.f.put8(A + 88, 1);
        v.run();
        ASSERT_EQ(v.f.calls.size(), 1u);
        EXPECT_EQ(v.f.calls[0].addr, game::F_0606AA00);
        EXPECT_EQ(gt_hex(v.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(v.f.calls[0].pr), gt_hex(v.f.entry.pr));
        v.f.expect_ram_only({});
    }
}

// These runs start inside the routine, so the test must supply the registers and the saved words
// that the skipped opening would have left.
TEST(St013Volley, InnerEntries) {
    {
        SCOPED_TRACE("0609C624: spawn 1b from the registers, then 1c and 1d");
        volley v(1);
        v.f.put32(D + 4, 0x01230000);
        // R0 is the offset in the block at which the halfword in R11 must land, seen below as
        // 0x180.
        v.f.c.r[0] = 44;
        v.f.c.r[1] = 0x00456000;
        v.f.c.r[11] = 0x0180;
        v.f.c.r[12] = 0;
        v.f.c.r[13] = D;
        v.f.c.r[14] = A;
        // Pushed in the order of the routine's own saves, R14 first. The distinct values show that
        // each register gets its own word back.
        for (uint32_t r : {14u, 13u, 12u, 11u}) v.f.push_arg(0x0A0A0000u + r);
        v.f.push_arg(v.f.c.pr);
        v.f.push_arg(0x0B0B0000u);
        // With PR cleared, the run can only return through the value pushed on the stack.
        v.f.c.pr = 0;
        v.f.run_raw(0x0609C624);
        ASSERT_EQ(v.out.size(), 3u);
        EXPECT_EQ(gt_hex(v.out[0].x), "01230000");
        EXPECT_EQ(gt_hex(v.out[0].y), "00456000");
        EXPECT_EQ(v.out[0].w44, 0x180u);
        // This position comes from the actor again, not from the X preset in the block.
        EXPECT_EQ(gt_hex(v.out[2].x), gt_hex(ahead(0x4000)));
        EXPECT_EQ(gt_hex(v.f.c.r[14]), "0A0A000E");
        EXPECT_EQ(gt_hex(v.f.c.macl), "0B0B0000");
    }
    {
        SCOPED_TRACE("0609C9FE: spawn b of frames 5 and 6, then the test for 7 and 8");
        // Frame 7 with an entry in the code of frames 5 and 6: the first spawn carries their
        // 0x100, then the frame test passes and adds two with 0xC0.
        volley v(7);
        v.f.put32(D + 4, 0x01230000);
        v.f.put32(D + 8, 0x00456000);
        v.f.c.r[12] = 0x3C00;
        v.f.c.r[13] = D;
        v.f.c.r[14] = A;
        // Six words, as many as the case above pushes. Their values are not checked here.
        for (int i = 0; i < 6; ++i) v.f.push_arg(0);
        v.f.run_raw(0x0609C9FE);
        ASSERT_EQ(v.out.size(), 3u);
        EXPECT_EQ(v.out[0].w44, 0x100u);
        EXPECT_EQ(gt_hex(v.out[0].x), "01230000");
        EXPECT_EQ(v.out[1].w44, 0xC0u);
    }
}

}  // namespace

// Kind B's volley: the glows of frame 1, the downward shot every sixth tick of frame 2, the two fans of
// its first tick with their mirrored angles, the shots' fields and flashes, the end in standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"
#include "block_clears.h"

namespace {

// A is the actor under test, O the memory that the allocation stub hands out as shots, and Q the
// request record that each glow or flash is written into before its callee is called.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, Q = game::SPAWN_REQUEST;
constexpr uint32_t SOUND = k0::F_060082B4, GLOW = game::F_060780CA, FLASH = game::F_06077FFC,
                   SINE = k0::F_06009764;

// Sets up one actor in a chosen frame, tick and facing and replaces the routine's callees, so that
// a run leaves its evidence in three places: the call record, the blocks at O and the request at
// Q. Several stubs capture this, so a rig must stay where it was built.
struct volley_rig {
    guest_fixture f{&st242_module};
    bool free_blocks = true;
    int made = 0;
    explicit volley_rig(uint8_t frame, uint16_t timer, uint8_t facing) {
        for (uint32_t s : {game::F_0606AA00, SOUND, GLOW, FLASH, game::F_0606F434, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(s);
        f.stub_ret(k0::F_060094F4, 9);            // the record count handed to the allocation
        // The angle is 272 plus those low bits, 272 + 5 = 277. The bits from 8 up are set, so
        // using the whole word would show as another angle.
        f.stub_ret(k0::F_06012336, 0xFFFFFF05u);  // low six bits 5: the downward angle 277
        // Sine hands back the angle itself and cosine 256 minus it, so an expected speed can be
        // worked out by hand: angle 160 gives 160 and 96.
        f.stub(SINE, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x100u - c.r[4]; });
        // The two division helpers take the dividend in R1 and the divisor in R0, which must not
        // be zero. Quotients round toward zero and remainders take the dividend's sign, as C++
        // does.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // Blocks are handed out 320 bytes apart in call order, so the nth shot is found at O + 320
        // * n, counting from 0. A refusal returns 0 and does not advance the count.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = free_blocks ? O + 320u * made++ : 0; });
        f.fill(A, A + 440, 0);
        // Room for exactly the seven shots of the first tick. The 0xEE filling means that a zero
        // read back later was put there during the run.
        f.fill(O, O + 320 * 7, 0xEE);
        f.fill(Q, Q + 56, 0xEE);
        // The expected positions are offsets from these. The downward shot, for example, starts at
        // 0x00440000 + 0x00080000 = 0x004C0000, with height 0x00500000 - 0x003A0000 = 0x00160000.
        f.put32(A + act::X, 0x00440000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        // An odd scale, so that halving shows its rounding: the glows get 0x0181 / 2 = 0x00C0,
        // while shots and flashes keep 0x0181.
        f.put16(A + act::SCALE, 0x0181);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 0x0020);
        f.put8(A + act::STATS + 2, 255);
        // This and the next value are non-zero and differ from the filling, so finding 3 and 7 in
        // a shot proves that they were copied from the actor.
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 7);
        f.put8(A + act::FACING, facing);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.c.r[4] = A;
    }
    int count(uint32_t addr) const {
        return (int)std::count_if(f.calls.begin(), f.calls.end(),
                                  [addr](const call_rec &r) { return r.addr == addr; });
    }
    // Collects the angles in the order in which sine was asked for them. Reading the calls instead
    // of the shots keeps this usable when no block could be allocated.
    std::vector<uint32_t> angles() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr == SINE) v.push_back(r.r[4]);
        return v;
    }
};

TEST(St242KindBVolley, Ticks) {
    struct row {
        const char *name;
        uint8_t end, frame, facing;
        uint16_t timer;
        bool free_blocks;
        int glows, shots, flashes;
        std::vector<uint32_t> angles;
    };
    // The fans step by 64: 160, 224, 288 and 672, 736, 800. Facing 1 replaces each angle by 1024
    // minus it, so 160 becomes 864 and 672 becomes 352, while the downward 277 stays. The first
    // row has the frame and tick that would fire seven shots, which shows that the end of the
    // animation is tested first.
    const row rows[] = {
        {"the end: standing only", 1, 2, 0, 0, true, 0, 0, 0, {}},
        {"frame 1, even tick: three glows", 0, 1, 0, 4, true, 3, 0, 0, {}},
        {"frame 1, odd tick: nothing", 0, 1, 0, 3, true, 0, 0, 0, {}},
        {"frame 2, first tick: seven shots", 0, 2, 0, 0, true, 0, 7, 7, {277, 160, 224, 288, 672, 736, 800}},
        {"facing 1 mirrors the fans only", 0, 2, 1, 0, true, 0, 7, 7, {277, 864, 800, 736, 352, 288, 224}},
        {"frame 2, tick 6: the downward shot", 0, 2, 0, 6, true, 0, 1, 1, {277}},
        {"frame 2, tick 3: nothing", 0, 2, 0, 3, true, 0, 0, 0, {}},
        {"no free block: no sound, no flash, the fans still turn",
         0,
         2,
         0,
         0,
         false,
         0,
         0,
         0,
         {277, 160, 224, 288, 672, 736, 800}},
        {"frame 3: nothing", 0, 3, 0, 0, true, 0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        volley_rig g(w.frame, w.timer, w.facing);
        // Works after construction because the allocation stub reads the flag when it is called,
        // not when it is installed.
        g.free_blocks = w.free_blocks;
        g.f.put8(A + act::ANIM_END, w.end);
        g.f.run(0x0609D9DC);
        // The end flag is 0 or 1, so it doubles as the expected number of calls to standing.
        EXPECT_EQ(g.count(game::F_0606AA00), w.end);
        EXPECT_EQ(g.count(GLOW), w.glows);
        EXPECT_EQ(g.count(SOUND), w.shots);
        EXPECT_EQ(g.count(game::F_0606F434), w.shots);
        EXPECT_EQ(g.count(FLASH), w.flashes);
        EXPECT_EQ(g.angles(), w.angles);
        for (const call_rec &c : g.f.calls) {
            if (c.addr == SOUND) {
                EXPECT_EQ(c.r[4], 29u);
            }
            // Checked for refused allocations as well as granted ones. The 9 is the record count
            // that the stub in the rig returned, passed on unchanged.
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 0xB0u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 9u);
                EXPECT_EQ(c.r[7], game::F_0607B5EA);
            }
        }
    }
}

TEST(St242KindBVolley, Glows) {
    volley_rig g(1, 0, 0);
    std::vector<std::vector<uint32_t>> got;
    // The same request record is reused for the three glows, so it has to be copied at each call;
    // after the run only the last would remain. This stub takes the place of the rig's plain one.
    g.f.stub(GLOW, [&](sh2_ctx &) {
        got.push_back({g.f.get32(Q + 4), g.f.get32(Q + 8), g.f.get32(Q + 12), g.f.get16(Q + 42),
                       g.f.get16(Q + 46), g.f.get16(Q + 50), g.f.get8(Q + 52), g.f.get8(Q + 54),
                       g.f.get8(Q + 55), g.f.get32(Q + 16)});
    });
    g.f.run(0x0609D9DC);
    const uint32_t left = 0xEEEEEEEEu;  // the speeds are left as found
    // Positions relative to the actor: the second glow is at X + 0x00320000 and height -
    // 0x001C0000, the third at X - 0x00280000 and height - 0x00180000. These two points are also
    // where the fans start. 0x0021 is the actor's depth bias plus one.
    const std::vector<std::vector<uint32_t>> want = {
        {0x004C0000, 0x00160000, 0x00100000, 0x00C0, 0x0021, 0x1840, 11, 0, 0, left},
        {0x00760000, 0x00340000, 0x00100000, 0x00C0, 0x0021, 0x1860, 11, 0, 0, left},
        {0x001C0000, 0x00380000, 0x00100000, 0x00C0, 0x0021, 0x1860, 11, 0, 0, left},
    };
    EXPECT_EQ(got, want);
}

// The downward shot and the first shot of each fan (facing 0; sine = the angle, cosine = 256 - it).
TEST(St242KindBVolley, Shots) {
    volley_rig g(2, 0, 0);
    g.f.run(0x0609D9DC);
    const guest_fixture &f = g.f;
    struct row {
        const char *name;
        uint32_t o;
        uint8_t mode;
        uint16_t colour, life;
        uint32_t x, height, vx, vh, steer;
    };
    // A fan shot flies at 16 times sine and minus 16 times cosine, and starts 64 times those
    // amounts out from its glow's point: for angle 160, 0x00760000 + 160 * 64 = 0x00762800 and
    // 0x00340000 - 96 * 64 = 0x0033E800. The downward shot uses 32 times and starts at its point
    // without such a shift. It is allocated first, so the second fan begins at block 4.
    const row rows[] = {
        {"downward, angle 277", O, 4, 64, 64, 0x004C0000, 0x00160000, 277 * 32, (uint32_t)(-(256 - 277) * 32),
         0},
        {"fan 1, angle 160", O + 320, 5, 96, 128, 0x00762800, 0x0033E800, 160 * 16, (uint32_t)(-(96 * 16)),
         0x23E00},
        {"fan 2, angle 672", O + 4 * 320, 5, 96, 128, 0x001C0000 + 672 * 64, 0x00380000 + 416 * 64, 672 * 16,
         (uint32_t)(416 * 16), 0x23E00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(f.get8(w.o + obj::KIND), 1u);
        EXPECT_EQ(f.get8(w.o + act::ACTION), 7u);
        EXPECT_EQ(f.get8(w.o + act::MOTION), w.mode);
        EXPECT_EQ(f.get16(w.o + obj::COLOUR), w.colour);
        EXPECT_EQ(f.get16(w.o + obj::LIFE), w.life);
        EXPECT_EQ(gt_hex(f.get32(w.o + obj::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(w.o + obj::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(f.get32(w.o + obj::DEPTH)), "00100000");
        EXPECT_EQ(gt_hex(f.get32(w.o + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(w.o + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(f.get32(w.o + act::VDEPTH), 0u);
        // Three neighbouring words carry one value, zero for the downward shot and 0x23E00 for the
        // fans.
        for (uint32_t o : {148u, 152u, 156u}) EXPECT_EQ(gt_hex(f.get32(w.o + o)), gt_hex(w.steer)) << o;
        EXPECT_EQ(f.get8(w.o + obj::FACING), 0u);
        EXPECT_EQ(f.get16(w.o + obj::DEPTH_BIAS), 0x0021u);
        EXPECT_EQ(f.get16(w.o + obj::SCALE), 0x0181u);
        EXPECT_EQ(f.get8(w.o + act::BIT), 3u);
        EXPECT_EQ(f.get8(w.o + act::SAVED_SIDE), 7u);
        // The word at +8 leads back to the actor that fired the shot.
        EXPECT_EQ(gt_hex(f.get32(w.o + 8)), gt_hex(A));
    }
    EXPECT_EQ(block_clears(f), clears_of({O, O + 320, O + 640, O + 960, O + 1280, O + 1600, O + 1920}));
    // The last flash is the last fan shot's.
    const uint32_t last = O + 6 * 320;
    EXPECT_EQ(gt_hex(f.get32(Q + 4)), gt_hex(f.get32(last + obj::X)));
    EXPECT_EQ(gt_hex(f.get32(Q + 8)), gt_hex(f.get32(last + obj::HEIGHT)));
    EXPECT_EQ(gt_hex(f.get32(Q + 12)), "00100000");
    // A flash zeroes these six words, whereas a glow leaves the one at +16 as it was.
    for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(Q + o), 0u) << o;
    EXPECT_EQ(f.get16(Q + 42), 0x0181u);
    EXPECT_EQ(f.get8(Q + 52), 16u);
    EXPECT_EQ(f.get8(Q + 54), 0u);
    EXPECT_EQ(f.get16(Q + 50), 0x1860u);
    EXPECT_EQ(f.get8(Q + 55), 0u);
    EXPECT_EQ(f.get16(Q + 46), 0x0021u);
    // The first word of the request is not written, so the filling is still there.
    EXPECT_EQ(gt_hex(f.get32(Q + 0)), "EEEEEEEE");
}

}  // namespace

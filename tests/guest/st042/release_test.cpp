// The row-13 kind's charged release: the flash and its debris, the thrown object, and the end.
#include <gtest/gtest.h>

#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

// Runs the routine at 0x0609B226 on a hand-built actor record, then checks what it leaves in guest
// memory and which routines it calls. Each test builds a fresh release_run for one animation frame
// and timer value, adjusts fields, sets the random script and calls run() once. Spawn requests are
// copied into objects as they are issued, while the thrown object's block is read back afterwards.
// Field changes have to come after construction, because the constructor wipes the actor record.
constexpr uint32_t K = 0x060C6000u, B = 0x060CA000u;
constexpr uint32_t X = 0x01000000u, Y = 0x00800000u, Z = 0x00600000u;
constexpr uint32_t Q = game::SPAWN_REQUEST;

struct spawned {
    uint32_t x, y, vx, vy, g;
    uint8_t action, sub;
    uint16_t bias;
};

// The stubs made in the constructor capture this, so an instance has to stay where it was built; a
// copy or move would leave them using the old objects and block.
struct release_run {
    guest_fixture f{&st042_module};
    std::vector<spawned> objects;
    uint32_t block = B;
    release_run(uint8_t frame, uint16_t timer) {
        f.fill(K, K + 440, 0);
        // The non-zero patterns here and in the request give later zeros a meaning: a field that
        // reads 0 was written by the routine, and 0x55555555 was left alone.
        f.fill(B, B + 320, 0x55);
        f.fill(Q, Q + 64, 0xEE);
        f.put8(K + act::FRAME, frame);
        f.put16(K + act::FRAME_TIMER, timer);
        f.put32(K + act::X, X);
        f.put32(K + act::HEIGHT, Y);
        f.put32(K + act::DEPTH, Z);
        f.put16(K + act::SCALE, 0x100);
        f.put16(K + act::SCALE_X, 0x100);
        f.put16(K + act::DEPTH_BIAS, 0x0200);
        f.put32(K + act::AX, 64);
        f.put8(K + act::BIT, 3);
        f.put8(K + act::SAVED_SIDE, 4);
        // A zero divisor yields 0, which keeps the host from dividing by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            // The fields are copied during the call, since later requests can reuse the same
            // buffer and would overwrite them before the test looks.
            const uint32_t q = c.r[4];
            objects.push_back({f.get32(q + 4), f.get32(q + 8), f.get32(q + 16), f.get32(q + 20),
                               f.get32(q + 32), (uint8_t)f.get8(q + 52), (uint8_t)f.get8(q + 54),
                               (uint16_t)f.get16(q + 46)});
        });
        // Rounds up to units of 128, so a size of 320 gives 447 / 128 = 3.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Reads block when called, so a test can still set it to 0 after construction to make the
        // allocation fail.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = block; });
        for (uint32_t a : {k0::F_060082B4, game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
    }
    void run() {
        f.c.r[4] = K;
        f.run(0x0609B226);
    }
    std::vector<uint32_t> sounds() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_060082B4) v.push_back(c.r[4]);
        return v;
    }
};

TEST(St042Release, FlashAndDebris) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        release_run r(1, 0);
        r.f.put8(K + act::FACING, facing);
        // Taken in pairs, one pair for each of the six debris pieces: the first draw sets vx, the
        // second vy.
        r.f.random_script({0, 0x1FF, 383, 0x100, 192, 0, 1000, 7, 5, 0xFF, 384, 1});
        r.run();
        EXPECT_EQ(r.f.draws(), 12);
        ASSERT_EQ(r.objects.size(), 7u);
        const uint32_t fx = facing ? X - 0x3E0000 : X + 0x3E0000;
        EXPECT_EQ(gt_hex(r.objects[0].x), gt_hex(fx));
        EXPECT_EQ(gt_hex(r.objects[0].y), gt_hex(Y - 0x460000));
        EXPECT_EQ(r.objects[0].vx, 0u);
        EXPECT_EQ(r.objects[0].action, 17u);
        // One below the actor's bias of 0x0200, where the debris gets one above it.
        EXPECT_EQ(r.objects[0].bias, 0x01FFu);
        // The first draw is reduced modulo 384 and lowered by 192, giving -192 to 191: 383 gives
        // 191, 384 wraps to -192, 1000 gives 40. The second keeps its low eight bits, negated:
        // 0x1FF gives -0xFF, 0x100 gives 0.
        const int32_t vx[] = {-192, 191, 0, 1000 % 384 - 192, 5 - 192, 0 - 192};
        const int32_t vy[] = {-0xFF, 0, 0, -7, -0xFF, -1};
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const spawned &o = r.objects[1 + i];
            EXPECT_EQ(gt_hex(o.x), gt_hex(fx)) << "at the flash";
            EXPECT_EQ(gt_hex(o.vx), gt_hex((uint32_t)(vx[i] * 256)));
            EXPECT_EQ(gt_hex(o.vy), gt_hex((uint32_t)(vy[i] * 256)));
            EXPECT_EQ(o.g, 0x1000u);
            EXPECT_EQ(o.action, 22u);
            EXPECT_EQ(o.sub, 1u);
            EXPECT_EQ(o.bias, 0x0201u);
        }
        EXPECT_EQ(r.sounds(), std::vector<uint32_t>{40});
    }
}

TEST(St042Release, Throw) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t power, scale_x, block;
        uint32_t x;
    };
    // The distance is the power times SCALE_X / 0x100: 100 at 0x80 is 50.0, or 0x320000, and
    // facing 1 subtracts it.
    const row rows[] = {
        {"uncharged: 64.0 ahead", 0, 64, 0x100, B, X + 0x400000},
        {"facing 1, half size", 1, 100, 0x80, B, X - 0x320000},
        {"no block: nothing", 0, 64, 0x100, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        release_run r(1, 16);
        r.block = w.block;
        r.f.put8(K + act::FACING, w.facing);
        r.f.put32(K + act::AX, w.power);
        r.f.put16(K + act::SCALE_X, w.scale_x);
        r.f.random_script({});
        r.run();
        if (!w.block) {
            EXPECT_TRUE(r.sounds().empty());
            // The fill pattern survives, so a failed allocation writes nothing at this field.
            EXPECT_EQ(r.f.get32(B + 124), 0x55555555u);
            continue;
        }
        EXPECT_EQ(gt_hex(r.f.get32(B + 124)), gt_hex(w.x));
        EXPECT_EQ(r.f.get32(B + 128), 0u);
        EXPECT_EQ(r.f.get32(B + 132), Z);
        EXPECT_EQ(r.f.get16(B + 160), 0x1850u);
        EXPECT_EQ(r.f.get16(B + 164), 0x100u);
        EXPECT_EQ(r.f.get16(B + 174), 0x201u);
        EXPECT_EQ(r.f.get16(B + 176), 0u);
        EXPECT_EQ(r.f.get16(B + 180), 64u);
        EXPECT_EQ(r.f.get8(B + 187), w.facing);
        EXPECT_EQ(r.f.get8(B + 259), 3u);
        EXPECT_EQ(r.f.get8(B + 261), 4u);
        EXPECT_EQ(gt_hex(r.f.get32(B + 8)), gt_hex(K));
        EXPECT_EQ(r.sounds(), std::vector<uint32_t>{32});
        // A jump leaves PR as the caller set it, whereas a real call would have put a return
        // address inside the routine there.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the sound is the tail call";
        const call_rec *stats = nullptr;
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_0606F434) stats = &c;
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(gt_hex(stats->r[4]), gt_hex(K));
        EXPECT_EQ(gt_hex(stats->r[5]), gt_hex(B));
    }
}

TEST(St042Release, EndAndQuietTicks) {
    release_run r(1, 0);
    // Frame 1 with timer 0 is the tick that spawns the flash, so a single call here shows that the
    // animation end is handled first and stops the release.
    r.f.put8(K + act::ANIM_END, 1);
    r.f.random_script({});
    r.run();
    ASSERT_EQ(r.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606AA00));
    release_run q(1, 5);
    q.f.random_script({});
    q.run();
    EXPECT_TRUE(q.f.calls.empty());
}

}  // namespace

// Fighter kind A's motion modes 29 and 30, the charge's release: the flash and sparks at the start of
// frame 1, the projectile at its timer 16, the end of the animation, and the inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

constexpr uint32_t A = 0x060C1000u, TASK = 0x060C3000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;
// The random numbers, in pairs: a spark's horizontal then vertical draw.
constexpr uint32_t ROLLS[12] = {0, 5, 383, 0x100, 384, 0xFFF, 1, 0, 200, 7, 767, 255};

// Drives both release modes and records what they spawn. Its actor is at frame 1 facing left, so
// the timer passed to run selects the burst, the launch or a quiet frame.
struct release_rig {
    guest_fixture f{&st12vs_module};
    uint32_t draw = 0, task = TASK;
    // A copy of the request block's fields at one spawn. The block is reused for the flash and
    // each spark, so the stub has to save it during the call; afterwards only the last request
    // would be left.
    struct object {
        uint32_t x, y, vx, vy, ay;
        uint16_t sprite, bias;
        uint8_t action, b54;
    };
    std::vector<object> spawned;
    release_rig() {
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = ROLLS[draw++ % 12]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &) {
            spawned.push_back({f.get32(REQ + 4), f.get32(REQ + 8), f.get32(REQ + 16), f.get32(REQ + 20),
                               f.get32(REQ + 32), (uint16_t)f.get16(REQ + 50), (uint16_t)f.get16(REQ + 46),
                               (uint8_t)f.get8(REQ + 52), (uint8_t)f.get8(REQ + 54)});
        });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = task; });
        // F_0606CDB8 does not clear the task here, unlike in the projectile tests, so a field the
        // launch does not write keeps the 0xEE fill.
        for (uint32_t a : {k0::F_060082B4, game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(TASK, TASK + 320, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x20);
        f.put32(A + 148, 0x40);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::FRAME, 1);
        f.put8(A + 259, 5);
        f.put8(A + 261, 6);
    }
    void run(uint32_t entry, uint16_t timer) {
        f.put16(A + act::FRAME_TIMER, timer);
        f.c.r[4] = A;
        f.run(entry);
    }
};

// The burst at frame 1, timer 0: the flash, six sparks from the draws, sound 40; nothing launched.
TEST(St12vsKindARelease, FlashAndSparks) {
    // Both modes make the same burst and differ in the sparks' sprite word.
    for (const uint32_t entry : {st12vs::F_0609D38E, st12vs::F_0609D664}) {
        SCOPED_TRACE(gt_hex(entry));
        release_rig r;
        r.run(entry, 0);
        const uint16_t sprite = entry == st12vs::F_0609D38E ? 0x1850 : 0x1840;
        ASSERT_EQ(r.spawned.size(), 7u);
        EXPECT_EQ(r.spawned[0].action, 17u);
        // 0x3E00 times the scale 0x100 is 62.0, so X is 194.0. The height offset works the same
        // way: 70.0 above 128.0 gives 58.0.
        EXPECT_EQ(gt_hex(r.spawned[0].x), gt_hex(0x01000000u - 0x3E00u * 0x100u)) << "ahead, facing 1";
        EXPECT_EQ(gt_hex(r.spawned[0].y), gt_hex(0x00800000u - 0x4600u * 0x100u));
        // One less than the actor's 0x20, while the sparks get one more.
        EXPECT_EQ(r.spawned[0].bias, 0x1Fu);
        EXPECT_EQ(r.spawned[0].vx, 0u);
        for (size_t k = 1; k < 7; ++k) {
            SCOPED_TRACE(k);
            // Spark k uses pair k - 1, as entry 0 of spawned is the flash, which draws nothing.
            const uint32_t r1 = ROLLS[2 * k - 2], r2 = ROLLS[2 * k - 1];
            EXPECT_EQ(r.spawned[k].action, 22u);
            EXPECT_EQ(r.spawned[k].b54, 1u);
            EXPECT_EQ(r.spawned[k].bias, 0x21u);
            EXPECT_EQ(r.spawned[k].sprite, sprite);
            EXPECT_EQ(r.spawned[k].x, r.spawned[0].x);
            // The result runs from -192 to 191 before scaling: draw 0 gives -0xC000, or -0.75, and
            // 383 gives 0xBF00. Negative values rely on unsigned wrap-around matching the guest's
            // two's complement.
            EXPECT_EQ(gt_hex(r.spawned[k].vx), gt_hex((r1 % 384 - 192) * 0x100u));
            // Zero or upward, since a smaller height is higher; the positive acceleration then
            // pulls the spark back down.
            EXPECT_EQ(gt_hex(r.spawned[k].vy), gt_hex(0u - (r2 & 255) * 0x100u));
            EXPECT_EQ(r.spawned[k].ay, 0x1000u);
        }
        // Exactly two draws for each of the six sparks.
        EXPECT_EQ(r.draw, 12u);
        const auto sound = st12vs_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 40u);
        EXPECT_TRUE(st12vs_calls_to(r.f, k0::F_06009478).empty());
    }
}

// The launch at frame 1, timer 16: the projectile's task and fields, then sound 32 by a tail call; no
// task, no sound.
TEST(St12vsKindARelease, Launch) {
    struct row {
        uint32_t entry, routine;
        uint16_t sprite, word180;
        // 0xEEEEEEEE is the fill pattern: mode 29 leaves the speed unwritten, whereas mode 30
        // stores 4.0.
        uint32_t vx;
    };
    const row rows[] = {{st12vs::F_0609D38E, game::F_0607D306, 0x1850, 64, 0xEEEEEEEEu},
                        {st12vs::F_0609D664, game::F_0607DBEE, 0x1840, 32, 0x00040000u}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        release_rig r;
        r.run(w.entry, 16);
        const auto alloc = st12vs_calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        // The 320 passed here is the size of the task block, and the 3 the stub returns must reach
        // the allocator in R6.
        EXPECT_EQ(st12vs_calls_to(r.f, k0::F_060094F4).at(0).r[4], 320u);
        EXPECT_EQ(alloc[0].r[4], 0xB0u);
        EXPECT_EQ(alloc[0].r[5], 0x210u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(w.routine));
        EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, game::F_0606CDB8).at(0).r[4]), gt_hex(TASK + 196));
        EXPECT_EQ(gt_hex(r.f.get32(TASK + act::X)), "00C00000") << "64.0 to the left";
        // The block held 0xEE bytes, so a zero here was stored by the launch, as was the word at
        // +176.
        EXPECT_EQ(r.f.get32(TASK + act::HEIGHT), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(TASK + act::DEPTH)), "00600000");
        EXPECT_EQ(gt_hex(r.f.get32(TASK + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(r.f.get16(TASK + act::COLOUR), w.sprite);
        EXPECT_EQ(r.f.get16(TASK + 180), w.word180);
        EXPECT_EQ(r.f.get16(TASK + 176), 0u);
        EXPECT_EQ(r.f.get16(TASK + act::DEPTH_BIAS), 0x21u);
        EXPECT_EQ(r.f.get8(TASK + act::FACING), 1u);
        EXPECT_EQ(r.f.get8(TASK + 259), 5u);
        EXPECT_EQ(r.f.get8(TASK + 261), 6u);
        EXPECT_EQ(gt_hex(r.f.get32(TASK + 8)), gt_hex(A));
        const auto stats = st12vs_calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(TASK));
        const auto sound = st12vs_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 32u);
        EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        // Timer 16 launches without repeating the burst of timer 0.
        EXPECT_TRUE(r.spawned.empty());
        // A failed allocation ends the launch before the new task is set up, so nothing is written
        // through a null address.
        release_rig n;
        n.task = 0;
        n.run(w.entry, 16);
        EXPECT_TRUE(st12vs_calls_to(n.f, game::F_0606CCFC).empty());
        EXPECT_TRUE(st12vs_calls_to(n.f, k0::F_060082B4).empty());
    }
}

// The end of the animation stands the actor before any burst; other timers do nothing.
TEST(St12vsKindARelease, EndAndQuietFrames) {
    for (const uint32_t entry : {st12vs::F_0609D38E, st12vs::F_0609D664}) {
        SCOPED_TRACE(gt_hex(entry));
        release_rig r;
        // Timer 0 of frame 1 would start the burst; the single call shows that the animation's end
        // is handled before it.
        r.f.put8(A + act::ANIM_END, 1);
        r.run(entry, 0);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606AA00));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        release_rig q;
        q.run(entry, 8);
        EXPECT_TRUE(q.f.calls.empty());
    }
}

// The inner entries with the routine's frame.
TEST(St12vsKindARelease, InnerEntries) {
    // Entries 0x0609D4C8 and 0x0609D718 resume inside the burst, the other two inside the launch.
    struct row {
        uint32_t entry;
        size_t spawned;
        bool launched;
    };
    const row rows[] = {
        {0x0609D4C8, 2, false}, {0x0609D5C0, 0, true}, {0x0609D718, 7, false}, {0x0609D8A0, 0, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        release_rig r;
        // The saved registers come first and the spark counter last, so the counter is on top of
        // the stack. Starting in the spark loop with 2 left spawns two more objects.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x10u, 0x20u}) r.f.push_arg(0xA5A50000u + v);
        r.f.push_arg(2);  // the spark counter
        r.f.put16(A + act::FRAME_TIMER, w.launched ? 16 : 0);
        r.f.c.r[14] = A;
        // The values the spark loop keeps in registers: the spawn routine, the mask 255, the
        // divisor 384, the bias -192 (0xFFFFFF40), the random routine and the request block.
        if (w.entry == 0x0609D4C8)
            r.f.c.r[8] = game::F_06077FFC, r.f.c.r[9] = 255, r.f.c.r[10] = 384, r.f.c.r[11] = 0xFFFFFF40u,
            r.f.c.r[12] = k0::F_06012336, r.f.c.r[13] = REQ, r.f.c.r[0] = 0;
        if (w.entry == 0x0609D5C0) r.f.c.r[13] = TASK;
        // MACL holds the finished product for the height, 70.0, as if the multiplication had just
        // been done; the flash's height below is derived from it.
        if (w.entry == 0x0609D718) r.f.c.r[13] = REQ, r.f.c.r[0] = 128, r.f.c.macl = 0x4600u * 0x100u;
        // As the allocator would have returned it.
        if (w.entry == 0x0609D8A0) r.f.c.r[0] = TASK;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.spawned.size(), w.spawned);
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606F434).size(), w.launched ? 1u : 0u);
        // R14 gets its marker back only if the tail removes the whole frame in the right order.
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        if (w.entry == 0x0609D718) {
            EXPECT_EQ(gt_hex(r.spawned[0].y), gt_hex(0x00800000u - 0x4600u * 0x100u));
        }
    }
}

}  // namespace

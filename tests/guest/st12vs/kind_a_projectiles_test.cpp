// Fighter kind A's projectile motion modes 31, 32 and 33: when each launches, the task's fields, the
// sounds and the flash, and a launch without a free task.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

constexpr uint32_t A = 0x060C1000u, TASK = 0x060C3000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

// Gives each motion mode an actor with known fields and a task block to launch into. The allocator
// stub returns task, so setting that to 0 stands for no free task.
struct projectile_rig {
    guest_fixture f{&st12vs_module};
    uint32_t task = TASK, roll = 0;
    projectile_rig() {
        st12vs_runtime(f);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = task; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = roll; });
        // Remainder with the divisor in R0 and the dividend in R1. A divisor of 0 yields 0, which
        // keeps the stub from dividing by zero on the host.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        for (uint32_t a :
             {k0::F_060082B4, game::F_0606AA00, game::F_0606AA36, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606F434, game::F_06077FFC})
            f.stub(a);
        // Clears the new task at the moment the launch calls this routine. Fields written
        // afterwards survive, and a field the mode leaves alone reads 0, which the owner check for
        // mode 31 relies on.
        f.stub(game::F_0606CDB8, [this](sh2_ctx &) { f.fill(TASK, TASK + 320, 0); });
        f.fill(A, A + 440, 0);
        f.fill(TASK, TASK + 320, 0xEE);
        // The actor stands at X 256.0, height 128.0 and depth 96.0 in 16.16, and its scale 0x100
        // is 1.0.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x20);
        // These two bytes are carried over to the projectile; different values would expose a
        // swap.
        f.put8(A + 259, 5);
        f.put8(A + 261, 6);
    }
    // Frame and timer together decide whether a mode launches, so they are set before each run.
    void run(uint32_t entry, uint8_t frame, uint16_t timer) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.c.r[4] = A;
        f.run(entry);
    }
    size_t count(uint32_t a) const { return st12vs_calls_to(f, a).size(); }
};

// Mode 31: the version by the variant, the scale at three quarters, the place by the facing.
TEST(St12vsKindAProjectiles, SingleProjectile) {
    // The offset is the signed scale times 0x2000, so 0x100 gives 32.0, added for facing 0 and
    // subtracted for facing 1. Variants 1 and 7 give the same speed, frame length and word at
    // +182; 0 gives the other set.
    struct row {
        uint32_t variant;
        uint16_t scale;
        uint8_t facing;
        uint32_t vx, x;
        uint8_t len;
        // The scale is divided by 4 toward zero and then multiplied by 3. 0xFF gives 63 * 3 =
        // 0xBD, not the 0xBF of multiplying first, and 0xFFFB, which is -5, gives -1 * 3 = 0xFFFD.
        uint16_t w182, out_scale;
    };
    // clang-format off
    const row rows[] = {
        {0, 0x100, 0, 0x00020000, 0x01200000, 6, 32, 0xC0},
        {1, 0x100, 1, 0x00060000, 0x00E00000, 3, 8, 0xC0},
        {7, 0x0FF, 1, 0x00060000, 0x01000000u - 0xFF * 0x2000u, 3, 8, 0xBD},
        {0, 0xFFFB, 0, 0x00020000, 0x01000000u - 5 * 0x2000u, 6, 32, 0xFFFD},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << w.variant << " " << w.scale);
        projectile_rig r;
        r.f.put32(A + 148, w.variant);
        r.f.put16(A + act::SCALE, w.scale);
        r.f.put8(A + act::FACING, w.facing);
        r.run(st12vs::F_0609D984, 2, 0);
        // R7 carries the new task's routine to the allocator; at(0) throws if no allocation was
        // made.
        EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_0607BA42));
        EXPECT_EQ(r.f.get8(TASK + act::ACTION), 66u);
        EXPECT_EQ(r.f.get8(TASK + act::MOTION), 6u);
        EXPECT_EQ(r.f.get16(TASK + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(r.f.get32(TASK + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(TASK + act::HEIGHT)), "00800000");
        EXPECT_EQ(gt_hex(r.f.get32(TASK + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(r.f.get8(TASK + act::FRAME_LEN), w.len);
        EXPECT_EQ(r.f.get16(TASK + 182), w.w182);
        EXPECT_EQ(r.f.get16(TASK + act::SCALE), w.out_scale);
        // Copied unchanged in this mode, whereas the rapid shots add one to it.
        EXPECT_EQ(r.f.get16(TASK + act::DEPTH_BIAS), 0x20u);
        EXPECT_EQ(r.f.get8(TASK + 259), 5u);
        EXPECT_EQ(r.f.get32(TASK + 8), 0u) << "no owner";
        EXPECT_EQ(r.count(game::F_0606F434), 0u);
        EXPECT_EQ(r.count(k0::F_060082B4), 0u);
    }
    projectile_rig q;
    q.run(st12vs::F_0609D984, 2, 1);
    EXPECT_TRUE(q.f.calls.empty()) << "only at timer 0";
    // Frame 2 at timer 0 would launch, so this shows that the end of the animation is tested
    // first.
    projectile_rig e;
    e.f.put8(A + act::ANIM_END, 1);
    e.run(st12vs::F_0609D984, 2, 0);
    EXPECT_EQ(e.count(game::F_0606AA36), 1u) << "action 18 at the end";
    EXPECT_EQ(e.count(k0::F_06009478), 0u);
}

// Mode 32: shots at frame 4 on timers 0, 4 ... 28, at a random height; the sound and the flash.
TEST(St12vsKindAProjectiles, RapidShots) {
    // Runs past 31 to show that the shots stop: 32 and 36 are multiples of 4 too, yet fire
    // nothing.
    for (uint16_t t = 0; t < 40; ++t) {
        SCOPED_TRACE(t);
        projectile_rig r;
        r.roll = 0x12345600u + t;
        r.f.put8(A + act::FACING, 1);
        r.run(st12vs::F_0609DB0A, 4, t);
        const bool shot = t < 32 && t % 4 == 0;
        ASSERT_EQ(r.count(k0::F_06009478), shot ? 1u : 0u);
        if (!shot) continue;
        EXPECT_EQ(r.f.get8(TASK + act::ACTION), 7u);
        EXPECT_EQ(r.f.get8(TASK + act::MOTION), 4u);
        EXPECT_EQ(gt_hex(r.f.get32(TASK + act::X)), "00E00000");
        // The remainder is 0 to 47 and 8 is added, so a shot starts 8.0 to 55.0 above the actor's
        // height. At t = 0 the remainder is 0 and the height is 0x00780000; at t = 28 it is 28 and
        // the height is 0x005C0000.
        const uint32_t rem = (0x12345600u + t) % 48;
        EXPECT_EQ(gt_hex(r.f.get32(TASK + act::HEIGHT)), gt_hex(0x00800000u - 0x100u * (rem + 8) * 256u));
        EXPECT_EQ(gt_hex(r.f.get32(TASK + act::VX)), "00040000");
        EXPECT_EQ(r.f.get16(TASK + act::DEPTH_BIAS), 0x21u);
        EXPECT_EQ(r.f.get16(TASK + 182), 48u);
        // Unlike mode 31, the shot records the fighter that fired it.
        EXPECT_EQ(gt_hex(r.f.get32(TASK + 8)), gt_hex(A));
        EXPECT_EQ(r.count(game::F_0606F434), 1u);
        const auto sound = st12vs_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 29u);
        const auto flash = st12vs_calls_to(r.f, game::F_06077FFC);
        ASSERT_EQ(flash.size(), 1u);
        EXPECT_EQ(gt_hex(flash[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the flash is the tail call";
        // The flash is requested at the shot's own place. The request block can be read after the
        // run because the stubbed spawn is the last thing called.
        EXPECT_EQ(r.f.get32(REQ + 4), r.f.get32(TASK + act::X));
        EXPECT_EQ(r.f.get32(REQ + 8), r.f.get32(TASK + act::HEIGHT));
        EXPECT_EQ(r.f.get8(REQ + 52), 16u);
        EXPECT_EQ(r.f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(r.f.get16(REQ + 46), 0x21u);
    }
    // Timer 8 is one of the firing timers, so the missing task is the reason for the silence.
    projectile_rig n;
    n.task = 0;
    n.run(st12vs::F_0609DB0A, 4, 8);
    EXPECT_EQ(n.count(k0::F_060082B4), 0u) << "no task, no sound";
    EXPECT_EQ(n.count(game::F_06077FFC), 0u);
}

// Mode 33: the distance by the range, not by the scale; the sound after the placing.
TEST(St12vsKindAProjectiles, PlacedObject) {
    // Ranges 0, 1 and 2 put the object 64.0, 160.0 and 320.0 ahead. Range 2 with facing 1 goes
    // below zero: 0x01000000 - 0x01400000 = 0xFFC00000. Range 3 ends with X at 0, not at an offset
    // from the fighter.
    struct row {
        uint32_t range;
        uint8_t facing;
        uint16_t scale;
        uint32_t x;
    };
    const row rows[] = {{0, 0, 0x100, 0x01400000},
                        {1, 1, 0x100, 0x00600000},
                        {2, 0, 0x080, 0x02400000},
                        {2, 1, 0x100, 0xFFC00000},
                        {3, 0, 0x100, 0x00000000}};
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << w.range << " " << +w.facing);
        projectile_rig r;
        r.f.put32(A + 148, w.range);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::SCALE, w.scale);
        r.run(st12vs::F_0609DD54, 2, 0);
        EXPECT_EQ(gt_hex(r.f.get32(TASK + act::X)), gt_hex(w.x));
        EXPECT_EQ(r.f.get8(TASK + act::ACTION), 70u);
        EXPECT_EQ(r.f.get8(TASK + act::MOTION), 20u);
        EXPECT_EQ(r.f.get8(TASK + act::FRAME_LEN), 2u);
        EXPECT_EQ(r.f.get16(TASK + act::COLOUR), 0x50u);
        // The object takes the fighter's scale as it is, without mode 31's three quarters.
        EXPECT_EQ(r.f.get16(TASK + act::SCALE), w.scale);
        const auto sound = st12vs_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 31u);
        EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
    projectile_rig n;
    n.task = 0;
    n.run(st12vs::F_0609DD54, 2, 0);
    EXPECT_EQ(n.count(k0::F_060082B4), 0u);
    // 0609DEA8: R14 popped, the sound request as the tail call.
    projectile_rig t;
    // Stands for the R14 that the routine saved on entry; the tail must pop it before jumping to
    // the sound request.
    t.f.push_arg(0xA5A5000Eu);
    t.f.c.r[4] = 31;
    t.f.run_raw(0x0609DEA8);
    EXPECT_EQ(gt_hex(t.f.c.r[14]), "A5A5000E");
    EXPECT_EQ(t.count(k0::F_060082B4), 1u);
}

// Mode 31's inner entries: its last fields from the scale word and from +174.
TEST(St12vsKindAProjectiles, SingleInnerEntries) {
    for (const uint32_t entry : {0x0609DAD0u, 0x0609DAF0u}) {
        SCOPED_TRACE(gt_hex(entry));
        projectile_rig r;
        // Each marker's low part names its place, so a value popped into the wrong register is
        // visible: 0x0D belongs in R13 and 0x10 is the return address.
        for (uint32_t v : {14u, 13u, 0x10u, 0x20u}) r.f.push_arg(0xA5A50000u + v);
        r.f.put8(A + act::FACING, 1);
        r.f.c.r[14] = TASK, r.f.c.r[13] = A;
        // The two entries expect different things in R0: the first stores it as the scale, while
        // the second uses it as the field offset 174.
        r.f.c.r[0] = entry == 0x0609DAD0u ? 0x77u : 174u, r.f.c.r[1] = 164, r.f.c.r[4] = 0;
        r.f.run_raw(entry);
        // The clearing stub does not run on this path, so the 0xEE fill remains wherever the later
        // entry has skipped a store.
        EXPECT_EQ(r.f.get16(TASK + act::SCALE), entry == 0x0609DAD0u ? 0x77u : 0xEEEEu);
        EXPECT_EQ(r.f.get8(TASK + act::FACING), entry == 0x0609DAD0u ? 1u : 0xEEu);
        EXPECT_EQ(r.f.get16(TASK + act::DEPTH_BIAS), 0x20u);
        EXPECT_EQ(r.f.get8(TASK + 261), 6u);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50010");
        EXPECT_EQ(gt_hex(r.f.c.r[13]), "A5A5000D");
    }
}

}  // namespace

// The first stage kind's projectile fan: the number and angles of the projectiles by the stat byte and
// the facing, a projectile's fields and its spark, a failed allocation, the end test; the entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the routine at 0x0609B09C, and two entries inside it, on an actor record at A with the
// game's routines stubbed, then reads the result from memory and from the log of calls. world()
// must come first: it clears both records, sets a state in which the fan fires and leaves the
// actor in R4. The angles are read back from R4 of the sine calls, the number of passes from the
// allocator's calls. The allocator's stub hands out the same address on each pass, so projectile
// fields are checked where one projectile is made or where a single pass writes them.
constexpr uint32_t A = 0x060C1000u, P = 0x060C1400u;
constexpr uint32_t SIN = k0::F_06009764, COS = k0::F_06009772, ALLOC = k0::F_06009478,
                   STAND = game::F_0606AA00, RECOVER = game::F_0606C4EC;

// Sine and cosine answered as the angle itself (cosine: + 0x100), the division by R0 signed.
void world(guest_fixture &f, uint8_t stat, uint8_t facing, uint32_t object) {
    f.fill(A, A + 440, 0);
    f.fill(P, P + 320, 0);
    // Frame 2 with the frame timer at 0, left so by the fill, is the state that fires; a timer of
    // 1 or frame 3 makes no fan.
    f.put8(A + act::FRAME, 2);
    f.put8(A + 268, stat);
    f.put8(A + act::FACING, facing);
    f.put32(A + act::X, 0x01000000);
    f.put32(A + act::HEIGHT, 0x00800000);
    f.put32(A + act::DEPTH, 0x00300000);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put16(A + act::SCALE, 0x110);
    f.put16(A + act::DEPTH_BIAS, 3);
    f.stub(SIN, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
    // The added 0x100 keeps the two results apart, so a swap of sine and cosine shows: angle 256
    // gives 256 and 512.
    f.stub(COS, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100; });
    // The dividend comes in R1, the divisor and the quotient use R0. Without the casts a negative
    // dividend would divide as a large unsigned number.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub_ret(k0::F_060094F4, 3);
    // An object of 0 plays the failed allocation.
    f.stub_ret(ALLOC, object);
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_06077FFC, STAND, RECOVER})
        f.stub(a);
    f.c.r[4] = A;
}
std::vector<uint32_t> angles(const guest_fixture &f) {
    std::vector<uint32_t> v;
    // R4 is the value at the moment of the call, so the list keeps the order in which the
    // projectiles were made.
    for (const call_rec &r : f.calls)
        if (r.addr == SIN) v.push_back(r.r[4]);
    return v;
}
size_t count(const guest_fixture &f, uint32_t a) {
    size_t n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}

TEST(St111KindAFan, ProjectilesByStatAndFacing) {
    struct row {
        const char *name;
        uint8_t stat, facing;
        std::vector<uint32_t> angles;
    };
    // The angles lie 64 apart and centre on 256: two start at 256 - 32 = 224, seven at 256 - 3 *
    // 64 = 64. The other facing takes 1024 minus the angle, so 224 and 288 become 800 and 736, in
    // that order.
    const row rows[] = {
        {"stat 7: one ahead", 7, 0, {256}},
        {"stat 8: two", 8, 0, {224, 288}},
        {"stat 200: seven (capped)", 200, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"stat 8 facing the other way: mirrored", 8, 1, {800, 736}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        world(f, w.stat, w.facing, P);
        f.run(0x0609B09C);
        EXPECT_EQ(angles(f), w.angles);
        EXPECT_EQ(count(f, ALLOC), w.angles.size());
        EXPECT_EQ(count(f, game::F_06077FFC), w.angles.size()) << "a spark each";
        EXPECT_EQ(count(f, k0::F_060082B4), w.angles.size()) << "a sound each";
    }
}

TEST(St111KindAFan, ProjectileFieldsSparkAndEnds) {
    {
        guest_fixture f{&st111_module};
        // Stat 7 makes a single projectile, so the fields read below are not overwritten by a
        // later pass.
        world(f, 7, 0, P);
        f.run(0x0609B09C);
        // Angle 256: sine 256, cosine 512; d = -256, h = 256.
        EXPECT_EQ(gt_hex(f.get32(P + act::X)), gt_hex(0x01000000u + 0x4800u * 256 + 64 * 256));
        // The height falls as the offset grows: 0x00800000 - 0x00380000 - 0x8000 = 0x00478000.
        EXPECT_EQ(gt_hex(f.get32(P + act::HEIGHT)), gt_hex(0x00800000u - 0x3800u * 256 - 64 * 512));
        EXPECT_EQ(gt_hex(f.get32(P + act::VX)), gt_hex(16u * 256));
        // The vertical speed is negative, 0 - 8192 = 0xFFFFE000, which is why the sum is done
        // unsigned.
        EXPECT_EQ(gt_hex(f.get32(P + 140)), gt_hex(0u - 16 * 512));
        EXPECT_EQ(gt_hex(f.get32(P + 152)), gt_hex(0x4000u + 512 * 7));
        EXPECT_EQ(f.get8(P + act::KIND), 1u);
        EXPECT_EQ(f.get8(P + act::ACTION), 7u);
        EXPECT_EQ(f.get8(P + act::MOTION), 5u);
        // One more than the actor's own bias of 3.
        EXPECT_EQ(f.get16(P + act::DEPTH_BIAS), 4u);
        EXPECT_EQ(gt_hex(f.get32(P + 8)), gt_hex(A));
        EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 50), 0x1840u);
        EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 16u);
        // Compared with the projectile's stored X, not a constant: the spark starts where the
        // projectile does.
        EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 4)), gt_hex(f.get32(P + act::X)));
    }
    {
        guest_fixture f{&st111_module};
        // Stat 8 asks for two projectiles; a failed allocation skips that pass's spark and sound
        // but does not stop the loop.
        world(f, 8, 0, 0);
        f.run(0x0609B09C);
        EXPECT_EQ(count(f, ALLOC), 2u) << "both passes made";
        EXPECT_EQ(count(f, game::F_06077FFC), 0u);
        EXPECT_EQ(count(f, k0::F_060082B4), 0u);
    }
    struct end_row {
        const char *name;
        uint16_t timer;
        uint8_t frame, end;
        int16_t gauge;
        size_t fired;
        uint32_t tail;
    };
    // The fan and the end test are independent: the third row does both in one run. A tail of 0
    // means that neither ending routine is called.
    const end_row ends[] = {
        {"frame 2 mid-frame: no fan", 1, 2, 0, 0, 0, 0},
        {"frame 3: no fan", 0, 3, 0, 0, 0, 0},
        {"fired and ended: standing", 0, 2, 1, 0, 1, STAND},
        {"ended with the gauge below 0: recovery", 0, 5, 1, -1, 0, RECOVER},
    };
    for (const end_row &w : ends) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        world(f, 0, 0, P);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + 88, w.end);
        // The gauge is a signed halfword: -1 is stored as 0xFFFF and must still count as below 0.
        f.put16(A + 246, (uint16_t)w.gauge);
        f.run(0x0609B09C);
        EXPECT_EQ(count(f, ALLOC), w.fired);
        EXPECT_EQ(count(f, STAND), w.tail == STAND ? 1u : 0u);
        EXPECT_EQ(count(f, RECOVER), w.tail == RECOVER ? 1u : 0u);
    }
}

// 0609B0E4 takes the count from R4 (R5 with T set); 0609B138 the cosine from R0 and the count's routine
// from R2, with the frame's locals.
TEST(St111KindAFan, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry, r4, t;
        size_t passes;
    };
    // The set-up makes one pass more than its count: R4 = 1 gives 2, and with T set R5 = 6 gives
    // 7, the cap seen with stat 200.
    const row rows[] = {
        {"the set-up with R4 = 1", 0x0609B0E4, 1, 0, 2},
        {"the set-up with T: R5 = 6", 0x0609B0E4, 1, 1, 7},
        {"the loop head, one to go", 0x0609B138, 320, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        world(f, 0, 0, P);
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0xA5A50000u + v);
        f.push_arg(0xA5A50001u);
        f.push_arg(0xA5A500ACu);
        // Nine words of 4 bytes were pushed, so this is the stack pointer from before the frame
        // was built; the 12 bytes of locals go below them.
        const uint32_t top = f.c.r[15] + 36;
        f.c.r[15] -= 12;
        f.put32(f.c.r[15] + 8, 3);
        f.put16(f.c.r[15] + 4, w.entry == 0x0609B138 ? 2 : 1);
        f.put16(f.c.r[15] + 0, 100);
        f.c.r[12] = A, f.c.r[4] = w.r4, f.c.r[5] = 6, f.c.t = w.t;
        f.c.r[0] = 200, f.c.r[2] = k0::F_060094F4, f.c.r[9] = 256, f.c.r[10] = 256, f.c.r[11] = 0;
        f.c.r[13] = game::SPAWN_REQUEST;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        // The eighth word pushed is the return address, so the exit has to unwind the locals and
        // the saved words in the right order to reach it.
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(count(f, ALLOC), w.passes);
        if (w.entry == 0x0609B138) {
            // 200 can only come from the register: the cosine stub would answer 576 for the angle
            // 320.
            EXPECT_EQ(gt_hex(f.get32(P + 140)), gt_hex(0u - 16 * 200)) << "R0 as the first cosine";
        }
    }
}

}  // namespace

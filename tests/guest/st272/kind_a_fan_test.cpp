// The first own kind's fan shot: a projectile and its muzzle flash on the even ticks below 20 of step 2,
// the direction from the shot counter and the facing, the counter turning modulo 5; standing at the end.
#include <gtest/gtest.h>

#include <utility>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Runs the guest routine at FAN, or its inner entry at SHOT, once per table row in a fresh
// fixture, then checks the calls it made and what it left in guest memory. The actor at A, the
// block at N and the request at REQ lie in guest memory, while the routines whose calls are
// checked are stubs. The checks on angle, counter and standing hold for every row; those on the
// projectile and the flash are reached only by rows that make one. The block and the request are
// filled with a pattern first, so an untouched field can be told from a stored one.
constexpr uint32_t A = 0x060C1000u, N = 0x060C2000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t FAN = 0x0609AD14u, SHOT = 0x0609AD60u;

TEST(St272KindAFan, ShotsByTickCounterAndFacing) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t step, facing, ended;
        uint16_t tick, counter;
        bool room;
        // Only the SHOT row needs these. R14 is added to the base angle: 416 - 128 = 288, and R1 =
        // 1 mirrors that to 1024 - 288 = 736.
        uint32_t r14, r1;  // the shot's entry registers
        // From FAN the angle is 416 - 64 x counter, with the counter as it was before this shot.
        // Counter 4 gives 416 - 256 = 160, which facing 1 turns into 864.
        int angle;         // -1: no shot drawn
        // A due shot moves the counter on even when no block is free; with no shot due it stays as
        // it was.
        uint16_t counter_after;
        // The two are independent: a row can fire and stand in the same run, do one of them, or
        // neither.
        bool projectile, stands;
    };
    const row rows[] = {
        {"step 2, tick 0, counter 0, facing 0: 416", FAN, 2, 0, 0, 0, 0, true, 0, 0, 416, 1, true, false},
        {"counter 4, facing 1: 1024 - 160, the counter back to 0", FAN, 2, 1, 0, 18, 4, true, 0, 0, 864, 0,
         true, false},
        {"tick 2, facing 0: not mirrored", FAN, 2, 0, 0, 2, 1, true, 0, 0, 352, 2, true, false},
        {"a shot on the animation's last frame, then standing", FAN, 2, 0, 1, 0, 0, true, 0, 0, 416, 1, true,
         true},
        {"an odd tick: nothing", FAN, 2, 0, 0, 3, 2, true, 0, 0, -1, 2, false, false},
        {"tick 20: nothing", FAN, 2, 0, 0, 20, 2, true, 0, 0, -1, 2, false, false},
        {"step 3: nothing", FAN, 3, 0, 0, 0, 2, true, 0, 0, -1, 2, false, false},
        {"no room: no projectile, no sound, the counter on", FAN, 2, 0, 0, 0, 1, false, 0, 0, 352, 2, false,
         false},
        {"the animation's end on no shot tick: standing", FAN, 5, 0, 1, 0, 0, true, 0, 0, -1, 0, false, true},
        {"the shot entry: the angle from R14 and R3, mirrored by R1", SHOT, 0, 0, 0, 0, 3, true, 0u - 128u, 1,
         736, 4, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        st272_runtime(f);
        f.fill(A, A + 440, 0);
        // The clearing calls are stubs and clear nothing here, so a zero found in the block later
        // was stored by the routine itself.
        f.fill(N, N + 320, 0x11);
        f.fill(REQ, REQ + 56, 0xEE);
        f.put8(A + act::FRAME, w.step);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.ended);
        f.put16(A + act::FRAME_TIMER, w.tick);
        f.put16(A + act::MODE_TIMER, w.counter);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        // Half of 0x0101 with the low bit dropped is 0x80, the value expected in both the
        // projectile and the request.
        f.put16(A + act::SCALE, 0x0101);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 2);
        // The two direction results differ in size and sign: 0x100 goes into the X terms, and -128
        // from the next stub into the height terms. Swapping them would change both coordinates.
        f.stub_ret(k0::F_06009764, 0x0100);
        f.stub_ret(k0::F_06009772, 0xFFFFFF80u);
        f.stub_ret(k0::F_060094F4, 3);
        // A zero result means no free block, and the routine must then leave out the sound and the
        // flash too.
        f.stub_ret(k0::F_06009478, w.room ? N : 0);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_06077FFC, game::F_0606AA00})
            f.stub(a);
        if (w.entry == SHOT) {
            // SHOT lies behind the register saves, so the saved words are pushed by hand, in the
            // order of the save list, for the exit to pop.
            const sh2_saves &sv = st272::SAVES_0609AD14;
            // The PR slot gets the sentinel, so the return ends the run; each other slot gets 0xE0
            // plus its index, which identifies it after the pop.
            for (int k = 0; k < sv.n; ++k) f.push_arg(sv.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0xE0u + k);
            // Four bytes for each pushed word lead back to the stack pointer from before the
            // pushes.
            const uint32_t sp = f.c.r[15] + 4 * sv.n;
            f.c.r[13] = A, f.c.r[14] = w.r14, f.c.r[3] = 416, f.c.r[1] = w.r1;
            EXPECT_EQ(gt_hex(f.run_raw(SHOT)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
            // R14 takes the word pushed first, 0xE0 + 0.
            EXPECT_EQ(f.c.r[14], 0xE0u);
        } else {
            f.c.r[4] = A;
            f.run(FAN);
        }
        const auto sines = calls_to(f, k0::F_06009764);
        // The direction is looked up before the lack of a block matters, so the row without room
        // also expects one call.
        ASSERT_EQ(sines.size(), w.angle < 0 ? 0u : 1u);
        if (w.angle >= 0) {
            EXPECT_EQ(sines[0].r[4], (uint32_t)w.angle);
            EXPECT_EQ(calls_to(f, k0::F_06009772).at(0).r[4], (uint32_t)w.angle);
        }
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.counter_after);
        const auto stands = calls_to(f, game::F_0606AA00);
        ASSERT_EQ(stands.size(), w.stands ? 1u : 0u);
        if (w.stands) {
            EXPECT_EQ(gt_hex(stands[0].r[4]), gt_hex(A));
        }
        const auto sounds = calls_to(f, k0::F_060082B4);
        const auto flashes = calls_to(f, game::F_06077FFC);
        ASSERT_EQ(sounds.size(), w.projectile ? 1u : 0u);
        ASSERT_EQ(flashes.size(), w.projectile ? 1u : 0u);
        // Rows with no shot due and the row with no free block both stop here.
        if (!w.projectile) {
            EXPECT_TRUE(calls_to(f, game::F_0606CCFC).empty());
            continue;
        }
        EXPECT_EQ(sounds[0].r[4], 22u);
        EXPECT_EQ(flashes[0].r[4], REQ);
        const auto alloc = calls_to(f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        // The 3 is the result of the F_060094F4 stub.
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
        const std::pair<uint32_t, uint32_t> clears[] = {{game::F_0606CCFC, N},
                                                        {game::F_0606CD04, N + 76},
                                                        {game::F_0606CD3A, N + 100},
                                                        {game::F_0606CD5C, N + 120},
                                                        {game::F_0606CDB8, N + 196}};
        // Each part of the block has its own clearing call at a fixed offset from N, made exactly
        // once.
        for (const auto &[fn, arg] : clears) {
            const auto v = calls_to(f, fn);
            ASSERT_EQ(v.size(), 1u) << gt_hex(fn);
            EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(arg));
        }
        const auto stats = calls_to(f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(stats[0].r[4], A);
        EXPECT_EQ(stats[0].r[5], N);
        // Facing 0 (s = -1): X + 0x100 x 0x2800 + (256 x 256 / 256) x 64; facing 1 mirrors the first term.
        const uint32_t x = w.facing == 0 ? 0x01284000u : 0x00D84000u;
        EXPECT_EQ(f.get8(N + act::KIND), 1u);
        EXPECT_EQ(f.get8(N + act::ACTION), 11u);
        EXPECT_EQ(f.get8(N + act::MOTION), 4u);
        EXPECT_EQ(f.get16(N + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(N + act::X)), gt_hex(x));
        // 0x00800000 - 0x4400 x 0x100 = 0x003C0000; subtracting the negative term then adds 128 x
        // 64 = 0x2000.
        EXPECT_EQ(gt_hex(f.get32(N + act::HEIGHT)), "003C2000") << "0x4400 and -(-128 x 256 / 256) x 64";
        EXPECT_EQ(gt_hex(f.get32(N + act::DEPTH)), "00100000");
        // The speeds use the same direction results times 32: 256 x 32 = 0x2000 here, and -(-128)
        // x 32 = 0x1000 for the height.
        EXPECT_EQ(gt_hex(f.get32(N + act::VX)), "00002000");
        EXPECT_EQ(gt_hex(f.get32(N + act::VHEIGHT)), "00001000");
        for (uint32_t o : {144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(N + o), 0u) << o;
        EXPECT_EQ(f.get8(N + act::FACING), w.facing);
        // One more than the actor's 7; the request gets the same value.
        EXPECT_EQ(f.get16(N + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get16(N + act::SCALE), 0x80u);
        EXPECT_EQ(f.get16(N + 182), 16u);
        EXPECT_EQ(f.get8(N + act::BIT), 3u);
        EXPECT_EQ(f.get8(N + act::SAVED_SIDE), 2u);
        EXPECT_EQ(gt_hex(f.get32(N + 8)), gt_hex(A));
        // The flash is placed where the projectile starts, with the offsets already added, not at
        // the actor's own place.
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(x));
        EXPECT_EQ(gt_hex(f.get32(REQ + 8)), "003C2000");
        EXPECT_EQ(gt_hex(f.get32(REQ + 12)), "00100000");
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(f.get16(REQ + 42), 0x80u);
        EXPECT_EQ(f.get8(REQ + 52), 16u);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get8(REQ + 55), w.facing);
        EXPECT_EQ(f.get16(REQ + 46), 8u);
        EXPECT_EQ(gt_hex(f.get32(REQ + 0)), "EEEEEEEE") << "the owner left as it was";
    }
}

}  // namespace

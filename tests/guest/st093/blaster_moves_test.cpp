// The blaster fighter's rush and twin shots: the slide by the animation frame, the slowing that stops at
// 0, the shots on the first tick of frames 4 and 6 (their place, scale, speed, angle and owner), a shot
// without room skipped, and the ends of both actions.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

// Calls the rush and the twin shots directly on a cleared actor record, one tick per row, with the
// routines they call stubbed. The rush is judged by the actor's X and speed after the tick. The
// shots are judged by the record at SHOT, which the stubbed allocator hands out, and by the
// recorded calls. For both, the animation frame set beforehand decides what the tick does.
constexpr uint32_t A = 0x060C1000u, SHOT = 0x060C2000u;
constexpr uint32_t RUSH = 0x0609D4C0u, SHOTS = 0x0609D524u;

TEST(St093BlasterMoves, Rush) {
    const struct {
        const char *name;
        uint8_t frame, facing, end;
        uint32_t vx, x_after, vx_after;
    } rows[] = {
        {"no move in frame 2", 2, 0, 0, 0x000C0000u, 0x01000000u, 0x000C0000u},
        {"forward in frame 3", 3, 0, 0, 0x000C0000u, 0x010C0000u, 0x000C0000u},
        {"backward with facing 1", 3, 1, 0, 0x000C0000u, 0x00F40000u, 0x000C0000u},
        {"frame 11 moves by the old speed", 11, 0, 0, 0x000C0000u, 0x010C0000u, 0x000BC000u},
        {"never below 0", 12, 0, 0, 0x00001999u, 0x01001999u, 0},
        {"action 18 at the end", 12, 0, 1, 0, 0x01000000u, 0},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f{&st093_module};
        f.fill(A, A + 440, 0);
        f.stub(game::F_0606AA36);
        f.put8(A + act::FRAME, k.frame);
        f.put8(A + act::FACING, k.facing);
        f.put8(A + act::ANIM_END, k.end);
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::VX, k.vx);
        // This is -0x4000 in two's complement, the slowing for one tick.
        f.put32(A + act::AX, 0xFFFFC000u);
        f.c.r[4] = A;
        f.run(RUSH);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(k.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(k.vx_after));
        // The one stubbed routine is the change to action 18, so the count of calls alone tells
        // whether the action ended.
        EXPECT_EQ(f.calls.size(), k.end ? 1u : 0u);
    }
}

TEST(St093BlasterMoves, TwinShots) {
    const struct {
        const char *name;
        uint8_t frame;
        uint16_t timer, scale;
        uint8_t facing, end;
        uint32_t room;
        bool shot;
        uint32_t x, angle, shot_scale;
    } rows[] = {
        {"the first shot ahead, facing 0", 4, 0, 0x0100, 0, 0, SHOT, true, 0x01300000u, 0x0080, 0x0180},
        {"the second shot ahead, facing 1", 6, 0, 0x0100, 1, 0, SHOT, true, 0x00C00000u, 0x0380, 0x0180},
        {"half the scale toward 0", 4, 0, 0x0101, 0, 0, SHOT, true, 0x01303000u, 0x0080, 0x0181},
        {"not on a later tick of frame 4", 4, 1, 0x0100, 0, 0, SHOT, false, 0, 0, 0},
        {"no room: no shot, no sound", 4, 0, 0x0100, 0, 0, 0, false, 0, 0, 0},
        {"standing at the end", 7, 0, 0x0100, 0, 1, SHOT, false, 0, 0, 0},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f{&st093_module};
        f.fill(A, A + 440, 0);
        // The pattern shows up fields the spawn forgets: the words expected to be 0 below would
        // still read 0x5A5A5A5A.
        f.fill(SHOT, SHOT + 320, 0x5A);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        // The allocator's answer is either the new record's address or 0 when there is no room; on
        // 0 the actor has to skip both the shot and its sound.
        f.stub_ret(k0::F_06009478, k.room);
        f.put8(A + act::FRAME, k.frame);
        f.put16(A + act::FRAME_TIMER, k.timer);
        f.put16(A + act::SCALE, k.scale);
        f.put8(A + act::FACING, k.facing);
        f.put8(A + act::ANIM_END, k.end);
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::HEIGHT, 0x00800000u);
        f.put32(A + act::DEPTH, 0x00600000u);
        f.put32(A + act::VX, 0x00030000u);
        f.put16(A + act::DEPTH_BIAS, 503);
        f.put8(A + act::BIT, 6);
        f.c.r[4] = A;
        f.run(SHOTS);
        size_t sounds = 0;
        // Other sounds may go through the same routine, so only calls with number 34 count.
        for (const call_rec &c : f.calls) sounds += c.addr == k0::F_060082B4 && c.r[4] == 34;
        EXPECT_EQ(sounds, k.shot ? 1u : 0u);
        if (k.end) {
            EXPECT_EQ(f.calls.back().addr, game::F_0606AA00);
        }
        // Without a shot the record still holds the fill pattern, so there is nothing to compare.
        if (!k.shot) continue;
        // The offset grows with the actor's scale: 0x0100 times 0x3000 is 0x00300000 ahead for the
        // first shot, and 0x0101 gives 0x00303000. The second shot's row has 0x0100 times 0x4000,
        // subtracted because the actor faces 1.
        EXPECT_EQ(gt_hex(f.get32(SHOT + act::X)), gt_hex(k.x));
        EXPECT_EQ(gt_hex(f.get32(SHOT + act::HEIGHT)), gt_hex(0x00800000u - k.scale * 0x3800u));
        EXPECT_EQ(f.get16(SHOT + 176), k.angle);
        // One and a half times the actor's scale, the half rounded down: 0x0101 plus 0x80 is
        // 0x0181.
        EXPECT_EQ(f.get16(SHOT + act::SCALE), k.shot_scale);
        // The actor's speed is copied unsigned by facing; the direction lies in the angle, 0x0080
        // or 0x0380.
        EXPECT_EQ(gt_hex(f.get32(SHOT + act::VX)), "00030000");
        EXPECT_EQ(f.get32(SHOT + act::VHEIGHT), 0u);
        EXPECT_EQ(f.get32(SHOT + act::MOTION_WORD), 0u);
        EXPECT_EQ(f.get8(SHOT + act::KIND), 1u);
        EXPECT_EQ(f.get8(SHOT + act::MOTION), 35u);
        EXPECT_EQ(f.get16(SHOT + act::COLOUR), 0x1880u);
        EXPECT_EQ(f.get16(SHOT + 182), 64u);
        EXPECT_EQ(f.get16(SHOT + act::DEPTH_BIAS), 503u);
        EXPECT_EQ(f.get8(SHOT + act::BIT), 6u);
        // The shot keeps its owner's address at offset 8.
        EXPECT_EQ(gt_hex(f.get32(SHOT + 8)), gt_hex(A));
    }
}

}  // namespace

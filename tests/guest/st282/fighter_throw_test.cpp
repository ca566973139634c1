// The fighting kind's throw (motion mode 28): one projectile on the first tick of frames 4 and 6, with
// its place, speed, scale and words from the thrower; standing at the animation's end.
#include <gtest/gtest.h>

#include "st282_rig.h"

namespace {

// Runs one tick of the throw routine F_0609A8C4 per row and compares the new record, field by
// field, with values worked out from the thrower. Two calls come before the fields are filled:
// F_060094F4 answers for a size, and its answer goes on to F_06009478, whose result is the
// projectile's address or 0. The animation's end is handled apart from the throw, so both can
// happen in one tick.
constexpr uint32_t A = 0x060C1000, OBJ = 0x060C5000;

TEST(St282FighterThrow, ProjectilesOnFramesFourAndSix) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t tick;
        int8_t facing;
        int16_t scale;
        uint32_t alloc;
        uint8_t end;
        bool thrown;
        // Facing 0 adds and facing 1 subtracts scale * 0x3000 on frame 4 and scale * 0x4000 on
        // frame 6: 0x180 * 0x3000 = 0x00480000.
        uint32_t x;  // the projectile's X
        // The scale is taken times 3/2 and cut to a whole number: 0x101 gives 0x181.
        uint16_t scale_after, word176;
    };
    // clang-format off
    const row rows[] = {
        {"frame 4, facing 0", 4, 0, 0, 0x100, OBJ, 0, true, 0x01000000 + 0x00300000, 0x180, 0x0080},
        {"frame 4, a later tick", 4, 1, 0, 0x100, OBJ, 0, false, 0, 0, 0},
        {"frame 6, facing 1", 6, 0, 1, 0x100, OBJ, 0, true, 0x01000000 - 0x00400000, 0x180, 0x0380},
        {"frame 4, scale 0x180", 4, 0, 0, 0x180, OBJ, 0, true, 0x01000000 + 0x00480000, 0x240, 0x0080},
        {"frame 4, scale 0x101", 4, 0, 1, 0x101, OBJ, 0, true, 0x01000000 - 0x00303000, 0x181, 0x0080},
        {"frame 5", 5, 0, 0, 0x100, OBJ, 0, false, 0, 0, 0},
        {"no free records", 4, 0, 0, 0x100, 0, 0, false, 0, 0, 0},
        {"frame 6 and the end together", 6, 0, 0, 0x100, OBJ, 1, true, 0x01000000 + 0x00400000, 0x180, 0x0380},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st282_module};
        f.fill(A, A + 440, 0);
        // Filled with 0xEE, so a field left unwritten, or one that must become 0, cannot pass by
        // chance.
        f.fill(OBJ, OBJ + 320, 0xEE);
        for (uint32_t s : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00})
            f.stub(s);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, w.alloc);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.tick);
        f.put8(A + act::FACING, (uint8_t)w.facing);
        f.put16(A + act::SCALE, (uint16_t)w.scale);
        f.put8(A + act::ANIM_END, w.end);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00200000);
        f.put32(A + act::VX, 0x00030000);
        // Distinct values 7, 3 and 2, so a copy into the wrong field shows.
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 2);
        f.c.r[4] = A;
        f.run(st282::F_0609A8C4);
        EXPECT_EQ(calls_to(f, k0::F_060082B4).size(), w.thrown ? 1u : 0u) << "the throw's sound";
        EXPECT_EQ(calls_to(f, game::F_0606AA00).size(), w.end ? 1u : 0u);
        // The record is asked for on the first tick of both frames, even when none is free.
        if (w.frame == 4 || w.frame == 6) {
            if (w.tick == 0) {
                const auto a = calls_to(f, k0::F_06009478);
                ASSERT_EQ(a.size(), 1u);
                EXPECT_EQ(gt_hex(a[0].r[7]), "0607B5EA");
                EXPECT_EQ(a[0].r[6], 3u);
                EXPECT_EQ(calls_to(f, k0::F_060094F4)[0].r[4], 320u);
            }
        }
        // Covers both a tick with no throw and a failed request: the kind byte still holds the
        // fill.
        if (!w.thrown) {
            EXPECT_EQ(f.get8(OBJ + act::KIND), 0xEEu);
            continue;
        }
        EXPECT_EQ(calls_to(f, k0::F_060082B4)[0].r[4], 34u);
        EXPECT_EQ(gt_hex(calls_to(f, game::F_0606CDB8)[0].r[4]), gt_hex(OBJ + 196));
        EXPECT_EQ(gt_hex(calls_to(f, game::F_0606F434)[0].r[5]), gt_hex(OBJ));
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::X)), gt_hex(w.x));
        // At scale 0x100 the start is 0x100 * 0x3800 = 0x00380000 less than the thrower's height,
        // so 0x00480000.
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::HEIGHT)), gt_hex(0x00800000u - (uint32_t)w.scale * 0x3800u));
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::DEPTH)), "00200000");
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::VX)), "00030000");
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(OBJ + off), 0u) << off;
        EXPECT_EQ(f.get16(OBJ + act::SCALE), w.scale_after);
        EXPECT_EQ(f.get16(OBJ + 176), w.word176);
        EXPECT_EQ(f.get16(OBJ + 182), 0x40u);
        EXPECT_EQ(f.get16(OBJ + act::COLOUR), 0x1880u);
        EXPECT_EQ(f.get8(OBJ + act::KIND), 1u);
        EXPECT_EQ(f.get8(OBJ + act::ACTION), 10u);
        EXPECT_EQ(f.get8(OBJ + act::MOTION), 35u);
        EXPECT_EQ((int8_t)f.get8(OBJ + act::FACING), w.facing);
        EXPECT_EQ(f.get16(OBJ + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(f.get8(OBJ + act::BIT), 3u);
        EXPECT_EQ(f.get8(OBJ + act::SAVED_SIDE), 2u);
        // The projectile keeps the thrower's address at offset 8.
        EXPECT_EQ(gt_hex(f.get32(OBJ + 8)), gt_hex(A));
    }
}

}  // namespace

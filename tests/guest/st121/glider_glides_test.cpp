// The glider's glides: the move by frame and facing, the trail objects on their frames' first ticks,
// the end with the checks rerun, and the trail's end entered with its registers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Runs the two glide entry points on a zeroed 440-byte object at A, once per table row, and
// compares the new X, the list of stubbed calls and the 56-byte request at DESC. The second test
// enters partway through the trail's code, so it supplies the registers and the two stack words
// that the code has there. The stubs do nothing but record, so whatever is in DESC was written by
// the routine itself.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST;

TEST(St121GliderGlides, MovesTrailsAndEnd) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, ended;
        uint16_t tick;
        uint32_t x;
        bool trail, stand;
    } rows[] = {
        {"short, frame 0: moves", 0x0609CB18, 0, 0, 0, 0, 0x01040000, false, false},
        {"short, frame 1 first tick: a trail", 0x0609CB18, 1, 1, 0, 0, 0x00FC0000, true, false},
        {"short, frame 1 later tick: none", 0x0609CB18, 1, 0, 0, 2, 0x01040000, false, false},
        {"short, frame 8: past its moving frames", 0x0609CB18, 8, 0, 0, 0, 0x01000000, false, false},
        {"short, frame 9: no trail past the end", 0x0609CB18, 9, 0, 0, 0, 0x01000000, false, false},
        {"long, frame 13: a trail", 0x0609CBFC, 13, 0, 0, 0, 0x01040000, true, false},
        {"long, frame 15: moves", 0x0609CBFC, 15, 0, 0, 0, 0x01040000, false, false},
        {"long, ended past its frames: standing", 0x0609CBFC, 20, 0, 1, 0, 0x01000000, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st121_module};
        f.fill(A, A + 440, 0);
        // The 0x22 fill tells written from untouched: +16 to +36 must turn to zero, while +0 must
        // still read 22222222 after a trail.
        f.fill(DESC, DESC + 56, 0x22);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0xFFF00000);
        f.put32(A + act::DEPTH, 0x00600000);
        // The facing picks the sign: facing 0 takes X from 0x01000000 to 0x01040000, facing 1
        // takes it to 0x00FC0000.
        f.put32(A + act::VX, 0x00040000);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::DEPTH_BIAS, 0x1F4);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.ended);
        f.put16(A + act::FRAME_TIMER, w.tick);
        f.stub(game::F_06077FFC);
        f.stub(game::F_0606AA00);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x));
        std::vector<uint32_t> want;
        if (w.trail) want.push_back(game::F_06077FFC);
        if (w.stand) want.push_back(game::F_0606AA00);
        std::vector<uint32_t> got;
        for (auto &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, want);
        if (w.trail) {
            EXPECT_EQ(f.calls[0].r[4], DESC);
            // PR still holds the test's own return address, so the routine jumps to the spawner
            // with its frame already popped.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            // The request carries X as it stands after the move, 0x00FC0000 in the facing 1 row,
            // so the move has to come before the copy.
            EXPECT_EQ(gt_hex(f.get32(DESC + 4)), gt_hex(w.x));
            EXPECT_EQ(gt_hex(f.get32(DESC + 8)), "FFF00000");
            EXPECT_EQ(gt_hex(f.get32(DESC + 12)), "00600000");
            for (uint32_t k = 16; k <= 36; k += 4) EXPECT_EQ(f.get32(DESC + k), 0u);
            EXPECT_EQ(f.get16(DESC + 42), 0x0300u);
            EXPECT_EQ(f.get16(DESC + 46), 0x1F4u);
            EXPECT_EQ(f.get16(DESC + 50), 0x80u);
            EXPECT_EQ(f.get8(DESC + 52), 65u);
            EXPECT_EQ(f.get8(DESC + 54), 0u);
            EXPECT_EQ(f.get8(DESC + 55), 1u - w.facing);
            EXPECT_EQ(gt_hex(f.get32(DESC + 0)), "22222222");
        }
        EXPECT_EQ(f.get8(A + act::RERUN), w.stand ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), w.stand ? 7u : 0u);
    }
}

TEST(St121GliderGlides, TrailEndEntry) {
    guest_fixture f{&st121_module};
    f.fill(A, A + 440, 0);
    f.fill(DESC, DESC + 56, 0x22);
    f.put8(A + act::FACING, 1);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.stub(game::F_06077FFC);
    const uint32_t sp = f.c.r[15];
    // The saved R14 goes on first and the saved PR ends on top; the checks at the end need both
    // popped before the jump.
    f.push_arg(0xB0B0000Eu);
    f.push_arg(0xB0B00001u);
    f.c.r[14] = A, f.c.r[0] = 42, f.c.r[2] = 65, f.c.r[3] = 0xFFFFFF80u, f.c.r[4] = DESC, f.c.r[5] = 0;
    f.run_raw(0x0609CCB0u);
    ASSERT_EQ(f.calls.size(), 1u);
    // The object's scale is zero here, so the value comes from R3: 0xFFFFFF80 doubled is
    // 0xFFFFFF00, and the low half is stored.
    EXPECT_EQ(f.get16(DESC + 42), 0xFF00u) << "twice the scale, kept to 16 bits";
    EXPECT_EQ(f.get16(DESC + 46), 7u);
    EXPECT_EQ(f.get8(DESC + 55), 0u);
    EXPECT_EQ(gt_hex(f.get32(DESC + 4)), "22222222") << "filled before";
    EXPECT_EQ(gt_hex(f.calls[0].pr), "B0B00001");
    EXPECT_EQ(gt_hex(f.calls[0].r[14]), "B0B0000E");
    EXPECT_EQ(gt_hex(f.calls[0].r[15]), gt_hex(sp));
}

}  // namespace

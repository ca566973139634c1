// Kind 060C8CA0's motion mode 37 (flight) at TVS.BIN's address: steering and its limits, the drag and
// its snap to rest, the position limits, the landing, the kernel byte 0x0601DD73 that holds only the
// descent bit for the steering, and the air moves with their TVS.BIN starters and return points.
#include "kind_c8ca0_rig.h"

namespace {

using namespace c8ca0_rig;

// Except for PAUSE, a data byte, these are code addresses. M37 is the routine run here, and the
// others are move starters replaced by stubs, so a row checks which one is chosen and not what it
// does. BEAM_NEAR and BEAM_FAR aim at ground points 160.0 and 384.0 ahead.
constexpr uint32_t M37 = 0x060C707C, GAUGE_MOVE = 0x060C6B30, BEAM_NEAR = 0x060C6A34, BEAM_FAR = 0x060C6A84,
                   SPARKS = 0x060C6AD4, PAUSE = 0x0601DD73;

// Each row is a single call of the mode on a fresh fighter. The rows cover steering first, then
// the limits, the landing and the moves. The landing row also has 0x0001 pressed, yet expects
// STAND as its one call, so landing must win over the beam.
TEST(TvsKindC8ca0Flight, Mode37) {
    struct row {
        const char *name;
        // Steering and the choice between the two beams depend on held, 0x0001 and 0x0004 start
        // moves from pressed, and the gauge move looks for 0x1000 in changed.
        uint16_t held, pressed, changed;
        uint8_t facing, pause, flag8, flag9;
        // Signed 16.16 fixed point kept in unsigned words: 0xFFFC0000 is -4.0 and 0x2000, the
        // steering and drag step, is 0.125. Drag takes 0x18000 to 0x16000, but from -0x1000 a full
        // step would cross zero, so that row expects exactly 0.
        uint32_t vx, vy, vz, y, z;
        // expected
        uint32_t to;  // tail jump or call target, 0: plain return
        // There is no expected x because it follows from ex_vx. Expected y and z are written out
        // since the limits can override the sum, as when y = -400.0 comes back as -384.0.
        uint32_t ex_vx, ex_vy, ex_vz, ex_y, ex_z;
        // With 0x40 and 0x80 both held the speed steps cancel, but a fighter facing 1 still ends
        // at 0, so the 0x80 turn has the last word.
        uint8_t ex_facing;
    } rows[] = {
        {"at -4.0 with 0x40 nothing changes",
         0x0040,
         0,
         0,
         0,
         0,
         0,
         0,
         0xFFFC0000,
         0,
         0,
         Y,
         Z,
         0,
         0xFFFC0000,
         0,
         0,
         Y,
         Z,
         0},
        {"0x40 steers and turns", 0x0040, 0, 0, 0, 0, 0, 0, 0, 0, 0, Y, Z, 0, 0xFFFFE000, 0, 0, Y, Z, 1},
        {"0x80 steers and turns",
         0x0080,
         0,
         0,
         1,
         0,
         0,
         0,
         0x00010000,
         0,
         0,
         Y,
         Z,
         0,
         0x00012000,
         0,
         0,
         Y,
         Z,
         0},
        {"drag -0x1000 snaps to 0", 0, 0, 0, 1, 0, 0, 0, 0xFFFFF000, 0, 0, Y, Z, 0, 0, 0, 0, Y, Z, 1},
        {"drag 0x18000 stays", 0, 0, 0, 1, 0, 0, 0, 0x00018000, 0, 0, Y, Z, 0, 0x00016000, 0, 0, Y, Z, 1},
        {"both x cancel, facing 0", 0x00C0, 0, 0, 1, 0, 0, 0, 0, 0, 0, Y, Z, 0, 0, 0, 0, Y, Z, 0},
        {"y and z steps, up to 4.0",
         0x8010,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0xFFFD0000,
         0x00040000,
         Y,
         Z,
         0,
         0,
         0xFFFCE000,
         0x0003E000,
         Y - 0x00032000,
         Z + 0x0003E000,
         0},
        {"0x20 and 0x0800 at 4.0 kept",
         0x0820,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0x00040000,
         0x00040000,
         Y - 0x00100000,
         Z,
         0,
         0,
         0x00040000,
         0x00040000,
         Y - 0x000C0000,
         Z + 0x00040000,
         0},
        {"height limit -384.0, depth 1024.0",
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0xFE700000,
         0x04100000,
         0,
         0,
         0,
         0,
         0xFE800000,
         0x04000000,
         0},
        {"depth limit -256.0", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Y, 0xFEF00000, 0, 0, 0, 0, Y, 0xFF000000, 0},
        {"landing on y = ground", 0, 0x0001, 0, 0, 0, 0, 0, 0, 0, 0, GROUND, Z, STAND, 0, 0, 0, GROUND, Z, 0},
        {"pause: only 0x20 steers, H from the pad",
         0x0040,
         0x0001,
         0,
         0,
         1,
         0,
         0,
         0x00030000,
         0,
         0,
         Y,
         Z,
         BEAM_FAR,
         0x0002E000,
         0x2000,
         0,
         Y + 0x2000,
         Z,
         0},
        {"sequence 8 with 0x1000: facing 0",
         0,
         0x0001,
         0x1000,
         1,
         0,
         1,
         1,
         0,
         0,
         0,
         Y,
         Z,
         GAUGE_MOVE,
         0,
         0,
         0,
         Y,
         Z,
         0},
        {"sequence 9 with 0x1000: facing 1",
         0,
         0x0001,
         0x1000,
         0,
         0,
         0,
         1,
         0,
         0,
         0,
         Y,
         Z,
         GAUGE_MOVE,
         0,
         0,
         0,
         Y,
         Z,
         1},
        {"0x1000 without a sequence: the beam",
         0,
         0x0001,
         0x1000,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         Y,
         Z,
         BEAM_NEAR,
         0,
         0,
         0,
         Y,
         Z,
         0},
        {"sequence without 0x1000: the beam",
         0,
         0x0001,
         0,
         0,
         0,
         1,
         0,
         0,
         0,
         0,
         Y,
         Z,
         BEAM_NEAR,
         0,
         0,
         0,
         Y,
         Z,
         0},
        {"0x0001 with 0x80 held: far",
         0x0080,
         0x0001,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         Y,
         Z,
         BEAM_FAR,
         0x2000,
         0,
         0,
         Y,
         Z,
         0},
        {"0x0001 with both x held: near",
         0x00C0,
         0x0001,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         Y,
         Z,
         BEAM_NEAR,
         0,
         0,
         0,
         Y,
         Z,
         0},
        {"0x0001 with 0x50 held: near",
         0x0050,
         0x0001,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         Y,
         Z,
         BEAM_NEAR,
         0xFFFFE000,
         0xFFFFE000,
         0,
         Y - 0x2000,
         Z,
         1},
        {"0x0004: sparks", 0, 0x0004, 0, 0, 0, 0, 0, 0, 0, 0, Y, Z, SPARKS, 0, 0, 0, Y, Z, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Frame and timer are both 0 in every row. The rig also puts the fighter's address in R4,
        // which the mode takes as its argument, and stubs STAND for the landing row.
        rig g(0, 0, r.facing);
        for (uint32_t a : {BEAM_NEAR, BEAM_FAR, SPARKS}) g.f.stub(a);
        g.f.stub_ret(GAUGE_MOVE, 1);  // refused: the sequence is used up all the same
        g.f.put16(F + 418, r.held);
        g.f.put16(F + 420, r.pressed);
        g.f.put16(F + 422, r.changed);
        g.f.put8(PAUSE, r.pause);
        g.f.put8(F + 322, r.flag8);
        g.f.put8(F + 326, r.flag9);
        // The rig leaves the three speeds unset, so each row must write them before the run.
        g.f.put32(F + 136, r.vx);
        g.f.put32(F + 140, r.vy);
        g.f.put32(F + 144, r.vz);
        // Replaces the rig's default height and depth, letting a row start on the ground or beyond
        // a limit.
        g.f.put32(F + 128, r.y);
        g.f.put32(F + 132, r.z);
        g.f.run(M37);
        EXPECT_EQ(g.f.get32(F + 136), r.ex_vx);
        EXPECT_EQ(g.f.get32(F + 140), r.ex_vy);
        EXPECT_EQ(g.f.get32(F + 144), r.ex_vz);
        // Position moves by the speed after steering and drag, not the one stored before the call:
        // 0x10000 with 0x80 held becomes 0x12000, and x ends at X + 0x12000.
        EXPECT_EQ(g.f.get32(F + 124), X + r.ex_vx);
        EXPECT_EQ(g.f.get32(F + 128), r.ex_y);
        EXPECT_EQ(g.f.get32(F + 132), r.ex_z);
        EXPECT_EQ(g.f.get8(F + 187), r.ex_facing);
        // With the pause byte set the held word is overwritten, not masked: the row holds 0x0040
        // and reads back 0x0020. The beam choice still sees the original 0x0040, hence BEAM_FAR,
        // while x gets drag alone and the facing stays.
        EXPECT_EQ(g.f.get16(F + 418), r.pause ? 0x0020u : r.held);
        if (r.to == 0) {
            EXPECT_TRUE(g.f.calls.empty());
            continue;
        }
        // Exactly one call also shows that a refused gauge move does not fall through to the beam,
        // although those rows have 0x0001 pressed. The assertion must come before calls[0] is
        // read.
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, r.to);
        EXPECT_EQ(g.f.calls[0].r[4], F);
        if (r.to == GAUGE_MOVE) {
            // Called, then the flag it acted on cleared; the other flag stays.
            EXPECT_EQ(g.f.calls[0].pr, r.flag8 ? 0x060C727Au : 0x060C729Au);
            // In the first gauge row both flags start at 1 and only +322 is used up, leaving +326
            // at 1. In the second +322 is already 0, so +326 is the one cleared.
            EXPECT_EQ(g.f.get8(F + 322), 0u);
            EXPECT_EQ(g.f.get8(F + 326), r.flag8 ? r.flag9 : 0u);
        } else {
            // A tail jump leaves PR as it was on entry, so the starter returns straight to the
            // mode's caller. The gauge move instead needs a return point inside the mode, where
            // its flag is cleared.
            EXPECT_EQ(g.f.calls[0].pr, g.f.entry.pr);
        }
    }
}

}  // namespace

// The entries GAME.BIN shares with other modules' routines, run from GAME.BIN's table.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// The actor tests pass this address in R4 and check fields by their offset from it.
constexpr uint32_t A = GT_SCRATCH;  // an actor record

// R6 and R7 index the offset table: entry 3 gives the source, 0x00258000 + 0x1000 = 0x00259000,
// and entry 5 the place the count is read from. The destination in R4 passes through unchanged.
TEST(GameShared, PackagePartCopyContinuesInTheKernelCopy) {
    guest_fixture f(&game_module);
    f.stub(k0::F_06009908);
    const uint32_t table = 0x06070000;  // offsets counted from the package base, not from the table
    f.put32(table + 4 * 3, 0x1000);
    f.put32(table + 4 * 5, 0x2000);
    f.put32(0x00258000 + 0x2000, 0x40);  // the count part: 64 halfwords
    f.c.r[4] = 0x25C00000;
    f.c.r[5] = table;
    f.c.r[6] = 3;
    f.c.r[7] = 5;
    f.run(0x06060A2C);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(0x25C00000));
    EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(0x00259000));
    EXPECT_EQ(f.calls[0].r[6], 0x40u);
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR))
        << "a tail jump: the kernel copy returns to our caller";
    f.expect_ram_only({});
}

// The low half of R5 goes to +242 and +244, that of R6 to +246 and +248. The upper halves are set
// so that a wider store would show, and the 0xEE bytes reach past both ends.
TEST(GameShared, PointCounters) {
    guest_fixture f(&game_module);
    f.fill(A + 240, A + 252, 0xEE);
    f.c.r[4] = A;
    f.c.r[5] = 0x12345678;
    f.c.r[6] = 0xFFFF8001;
    f.run(0x06061CC6);
    EXPECT_EQ(f.get16(A + 242), 0x5678u);
    EXPECT_EQ(f.get16(A + 244), 0x5678u);
    EXPECT_EQ(f.get16(A + 246), 0x8001u);
    EXPECT_EQ(f.get16(A + 248), 0x8001u);
    f.expect_ram_only({{A + 242, A + 250}});
}

// The result is the two bytes ORed after sign extension, not a plain 0 or 1: 0x80 becomes
// 0xFFFFFF80, and with pause 1 that makes 0xFFFFFF81. The addresses left in R1 and R3 are checked
// as well.
TEST(GameShared, EventOrPauseTest) {
    struct {
        const char *name;
        uint8_t event, pause;
        uint32_t r0;
    } rows[] = {{"both clear", 0, 0, 0},
                {"event mode", 2, 0, 2},
                {"pause bits", 0, 5, 5},
                {"negative event byte sign-extends", 0x80, 1, 0xFFFFFF81u}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put8(0x0601DD73, r.event);
        f.put8(0x0601DD6D, r.pause);
        f.run(0x0606257A);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
        EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(0x0601DD6D));
        EXPECT_EQ(gt_hex(f.c.r[3]), gt_hex(0x0601DD73));
    }
}

// The slot bytes are sign-extended and then compared with the whole of R4, so 0xFF equals
// 0xFFFFFFFF but not 255. Player 1 is tested first and wins when both match.
TEST(GameShared, PartyQueries) {
    struct {
        const char *name;
        uint8_t p1, p2;
        uint32_t r4, r0;
    } slot[] = {{"player 1 holds it", 3, 4, 3, 1},
                {"player 2 holds it", 3, 4, 4, 2},
                {"both hold it: player 1", 5, 5, 5, 1},
                {"nobody", 1, 2, 3, 0},
                {"empty slot matches -1 only as a whole word", 0xFF, 2, 0xFFFFFFFFu, 1},
                {"0xFF is not 255", 0xFF, 2, 255, 0}};
    for (auto &r : slot) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put8(0x0601DD95, r.p1);
        f.put8(0x0601DD96, r.p2);
        f.c.r[4] = r.r4;
        f.run(0x06062588);
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ(gt_hex(f.c.r[5]), gt_hex(0x0601DD94));
    }
    // The reverse query takes an index in R4 and returns the sign-extended byte at 0x0601DD94 plus
    // that index, so index 2 reads the 4 stored at 0x0601DD96.
    guest_fixture f(&game_module);
    f.put8(0x0601DD94, 0xFF);
    f.put8(0x0601DD96, 0x04);
    f.c.r[4] = 0;
    f.run(0x060625A4);
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFFFFFF)) << "companion absent, sign-extended";
    f.c.r[4] = 2;
    f.run(0x060625A4);
    EXPECT_EQ(f.c.r[0], 4u);
}

// Each block fills the surroundings with 0xEE, runs one setter, and checks the bytes written, the
// registers left behind and that nothing else changed.
TEST(GameShared, ActorSetters) {
    {
        SCOPED_TRACE("six bytes, then +75 cleared");
        guest_fixture f(&game_module);
        f.fill(A + 64, A + 80, 0xEE);
        f.c.r[4] = A;
        f.c.r[5] = 0x1234;
        f.run(0x060627D0);
        // Only the low byte of R5 is stored, so 0x1234 leaves 0x34 at +69 to +74.
        for (uint32_t o = 69; o < 75; ++o) EXPECT_EQ(f.get8(A + o), 0x34u) << o;
        EXPECT_EQ(f.get8(A + 75), 0u);
        EXPECT_EQ(f.c.r[0], 75u);
        EXPECT_EQ(f.c.r[3], 0u);
        f.expect_ram_only({{A + 69, A + 76}});
    }
    {
        SCOPED_TRACE("stop");
        guest_fixture f(&game_module);
        f.fill(A + 130, A + 280, 0xEE);
        f.c.r[4] = A;
        f.run(0x060627F0);
        // Six longwords are cleared, the last at +156, hence the range ending at +160. At +272
        // just one byte is cleared, and its neighbour keeps 0xEE.
        for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(f.get32(A + o), 0u) << o;
        EXPECT_EQ(f.get8(A + 272), 0u);
        EXPECT_EQ(f.get8(A + 273), 0xEEu);
        EXPECT_EQ(f.c.r[0], 136u);
        EXPECT_EQ(f.c.r[5], 0u);
        f.expect_ram_only({{A + 136, A + 160}, {A + 272, A + 273}});
    }
    {
        SCOPED_TRACE("command slot done, slot used whole");
        guest_fixture f(&game_module);
        f.fill(A + 280, A + 420, 0xEE);
        f.c.r[4] = A;
        f.c.r[5] = 6;
        f.run(0x0606285C);
        // Slot 6 lies 6 * 4 = 24 bytes on, so the two bytes written are at +313 and +314.
        EXPECT_EQ(f.get8(A + 289 + 24), 0u);
        EXPECT_EQ(f.get8(A + 290 + 24), 1u);
        EXPECT_EQ(gt_hex(f.c.r[6]), gt_hex(A + 24 + 288));
        f.expect_ram_only({{A + 313, A + 315}});
    }
}

// One step adds the speeds at +136 and +140 to the position at +124 and +128. Facing turns only
// the X part round: 0x100000 plus or minus 0x30000, while Y falls to 0x1F0000 either way. When the
// animation is over, the step is still taken and the state becomes 2.
TEST(GameShared, DefeatMotionMode) {
    struct {
        const char *name;
        uint8_t facing, anim_end;
        uint32_t x;
        uint16_t state;
    } rows[] = {{"facing 0 adds", 0, 0, 0x00130000, 1},
                {"facing 1 subtracts", 1, 0, 0x000D0000, 1},
                {"any non-zero facing subtracts", 0x80, 0, 0x000D0000, 1},
                {"animation over: removal request", 0, 1, 0x00130000, 2}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put16(A + 2, 1);
        f.put32(A + 124, 0x00100000);
        f.put32(A + 128, 0x00200000);
        f.put32(A + 136, 0x00030000);
        f.put32(A + 140, 0xFFFF0000);
        f.put8(A + 187, r.facing);
        f.put8(A + 88, r.anim_end);
        f.c.r[4] = A;
        f.run(0x0606A770);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(0x001F0000));
        EXPECT_EQ(f.get16(A + 2), r.state);
    }
}

TEST(GameShared, EmptyRoutinesAndNothingBusy) {
    // R0 must still hold the canary, so these entries may not even return 0; the routine run after
    // the loop does return 0.
    for (uint32_t a : {0x06062CB4u, 0x06062CB8u, 0x06062D3Au}) {
        SCOPED_TRACE(gt_hex(a));
        guest_fixture f(&game_module);
        f.run(a);
        EXPECT_EQ(f.c.r[0], GT_CANARY) << "an empty routine leaves R0";
        f.expect_ram_only({});
    }
    guest_fixture f(&game_module);
    f.run(0x06062562);
    EXPECT_EQ(f.c.r[0], 0u);
}

}  // namespace

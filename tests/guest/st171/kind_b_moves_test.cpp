// Kind B's motion modes 32 (the beams: the shared cases at this stage's address and its three entries
// inside), 27 (the leap, ST183.BIN's arc from animation frame 5 on, with this stage's two
// entries inside it), 30 (the dash: the afterimage trail's shared cases at this stage's address) and 31
// (GAME.BIN's kind 2 hop, held through the module's map).
#include <gtest/gtest.h>

#include "guest/st171/module.h"
#include "stage/fighter_spawns_cases.h"
#include "stage/fighter_trail_cases.h"
#include "stage/game_checks_cases.h"

namespace {

// Runs kind B's beams, leap, dash and hop in the guest module and checks the memory they leave and
// the callee they jump to. The dash, hop and beams pass the module and a routine's address to
// shared cases, while the leap is driven by the table here. Each leap row gets a fresh fixture
// with a zeroed actor at A, and the registers are loaded just before the run because two of the
// entries start inside the routine.
constexpr uint32_t A = 0x060C1000u;

TEST(St171KindBMoves, DashEndAndAfterimages) {
    fighter_trail::fighter_trail_cases(&st171_module, 0x0609FCC8);
}

TEST(St171KindBMoves, HopStandsAtTheEndAndKeepsStillLanded) {
    stage_game_checks_cases::hop(&st171_module, 0x0609FDC8);
}

TEST(St171KindBMoves, BeamsAndAura) {
    fighter_spawns::fighter_spawns_cases(&st171_module, 0x0609FE4A);
    // The inner cases take the head's address again; the list names the entries inside it.
    fighter_spawns::fighter_spawns_inner(&st171_module, 0x0609FE4A,
                                         {SPAWNS_TESTS, SPAWNS_FIRST_CLEARS, SPAWNS_LAST_FIELDS});
}

TEST(St171KindBMoves, LeapAndItsInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        uint8_t landed, frame, end, len, facing;
        int32_t vx, vh;
        uint32_t r6;
        uint32_t jump;  // the tail jump, 0: return
        int32_t x, vx_after, height;
    };
    // X 0x100000, height 0x400000 and floor 0x500000 unless moved; braking -0.25, rising gravity 0.25.
    const row rows[] = {
        {"landed: only the end test", 0x0609FAE6, false, 1, 6, 1, 0, 0, -0x60000, -0x60000, 0,
         game::F_0606AA00, 0x100000, -0x60000, 0x400000},
        {"frame 4: no motion yet", 0x0609FAE6, false, 0, 4, 0, 0, 0, 0x50000, -0x60000, 0, 0, 0x100000,
         0x50000, 0x400000},
        {"rising, facing 0: braked, forward, up", 0x0609FAE6, false, 0, 5, 0, 0, 0, 0x50000, -0x60000, 0, 0,
         0x100000 + 0x4C000, 0x4C000, 0x400000 - 0x5C000},
        {"rising, facing 1: back by the braked speed", 0x0609FAE6, false, 0, 5, 0, 0, 1, 0x50000, -0x60000, 0,
         0, 0x100000 - 0x4C000, 0x4C000, 0x400000 - 0x5C000},
        {"braked below 0: moves back once", 0x0609FAE6, false, 0, 5, 0, 0, 0, 0x2000, -0x60000, 0, 0,
         0x100000 - 0x2000, -0x2000, 0x400000 - 0x5C000},
        {"a non-positive speed is stopped", 0x0609FAE6, false, 0, 5, 0, 0, 0, -0x2000, -0x60000, 0, 0,
         0x100000, 0, 0x400000 - 0x5C000},
        {"falling onto a held frame: the landing", 0x0609FAE6, false, 0, 7, 0, 255, 0, 0x10000, 0x100000, 0,
         game::F_0607862C, 0x100000, 0x10000, 0x500000},
        {"falling past the floor on a timed frame", 0x0609FAE6, false, 0, 7, 0, 8, 0, 0x10000, 0x100000, 0, 0,
         0x100000, 0x10000, 0x400000 + 0x103000},
        {"past the frame test, T clear: the end test only", 0x0609FAF8, false, 0, 9, 1, 0, 0, 0x50000,
         -0x60000, 0, game::F_0606AA00, 0x100000, 0x50000, 0x400000},
        {"past the frame test, T set: the flight at any frame", 0x0609FAF8, true, 0, 0, 0, 0, 0, 0x50000,
         -0x60000, 0, 0, 0x100000 + 0x4C000, 0x4C000, 0x400000 - 0x5C000},
        {"the facing-0 move from R6", 0x0609FB2A, false, 0, 5, 0, 0, 0, 0x30000, -0x60000, 0x200000, 0,
         0x230000, 0x30000, 0x400000 - 0x5C000},
    };
    // The speed's sign is tested before the brake: 0x2000 passes, becomes -0x2000 and still moves
    // X once, while a speed already at -0x2000 is set to 0 without a move.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        for (uint32_t s : {game::F_0606AA00, game::F_0607862C}) f.stub(s);
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, 0x100000);
        f.put32(A + act::HEIGHT, 0x400000);
        f.put32(A + act::FLOOR, 0x500000);
        f.put32(A + act::VX, (uint32_t)w.vx);
        f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        f.put32(A + act::AX, 0xFFFFC000u);
        f.put32(A + act::AHEIGHT, 0x4000u);
        f.put8(A + act::PHASE, w.landed);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME_LEN, w.len);
        f.put8(A + act::FACING, w.facing);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        f.c.r[4] = A;
        // T stands for the frame test's result at the entry just past it: set, the actor flies
        // even at frame 0; clear, frame 9 gets no motion.
        f.c.t = w.t;
        f.c.r[0] = act::VX;
        // For the facing-0 move R6 replaces the X in memory: 0x200000 + 0x30000 = 0x230000, with
        // no brake applied.
        f.c.r[6] = w.r6;
        f.run(w.entry);
        ASSERT_EQ(f.calls.size(), w.jump ? 1u : 0u);
        if (w.jump) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.jump));
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex((uint32_t)w.x));
        if (w.jump != game::F_0606AA00) {
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex((uint32_t)w.vx_after));
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex((uint32_t)w.height));
        // Landing needs the height past the floor and a frame length of 255. It moves the height
        // onto the floor, steps frame 7 to 8 and sets the phase; with length 8 the height stays at
        // 0x503000.
        if (w.jump == game::F_0607862C) {
            EXPECT_EQ(f.get8(A + act::FRAME), w.frame + 1u);
            EXPECT_EQ(f.get8(A + act::PHASE), 1u);
            const uint32_t q = game::SPAWN_REQUEST;
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(q));
            EXPECT_EQ(gt_hex(f.get32(q + 4)), gt_hex((uint32_t)w.x));
            EXPECT_EQ(gt_hex(f.get32(q + 8)), "00500000") << "the height on the floor";
            EXPECT_EQ(gt_hex(f.get32(q + 12)), "00300000");
            EXPECT_EQ(f.get16(q + 42), 0x0120u);
            EXPECT_EQ(f.get8(q + 55), w.facing);
            EXPECT_EQ(f.get16(q + 46), 7u);
            EXPECT_EQ(f.get16(q + 16), 0xEEEEu) << "the rest as the last user left it";
        }
    }
}

}  // namespace

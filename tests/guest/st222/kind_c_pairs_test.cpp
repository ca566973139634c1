// Kind C's effect pairs: the two ground moves' pair on step 1's first frame only and their endings at
// the animation's end, the airborne move's pair before it moves, its gravity, another jump on a new
// press, and its two ways down at the floor; the inner entries with the frame in place.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// D is the one 56-byte description that both spawns of a pair share, so the second overwrites
// parts of the first.
constexpr uint32_t ACTOR = 0x060C1000u, D = game::SPAWN_REQUEST;
// Inner entries below AIR belong to the ground moves and those above it to the airborne move; the
// runner picks the registers by that comparison.
constexpr uint32_t FIRST = 0x0609EE62u, SECOND = 0x0609F1D2u, AIR = 0x0609F2D4u;

// What the description held at a spawn.
struct spawned {
    uint32_t fn, x, height, action, order, speeds;
    // Needed for comparing whole vectors of these in one expectation.
    bool operator==(const spawned &) const = default;
};
// GoogleTest finds this operator when an expectation fails and prints readable fields instead of
// raw bytes.
std::ostream &operator<<(std::ostream &o, const spawned &s) {
    return o << gt_hex(s.fn) << " x " << gt_hex(s.x) << " h " << gt_hex(s.height) << " action " << s.action
             << " order " << s.order << " speeds " << gt_hex(s.speeds);
}

struct pair_case {
    const char *name;
    uint32_t entry;
    std::function<void(guest_fixture &)> setup;
    // Nothing is filtered out here, so the spawns appear in this list as well as in objects.
    std::vector<uint32_t> want;    // the calls
    std::vector<spawned> objects;  // at each spawn
    std::function<void(guest_fixture &)> check;
};

// Scale 2.0, facing 0, at step 1's first frame, flying up.
void actor(guest_fixture &f) {
    // In 16.16 fixed point the actor stands at X 256.0 and height 128.0. Heights grow downwards,
    // so a floor of 256.0 is well below it and a vertical speed of -2.0 is upward.
    f.put32(ACTOR + act::X, 0x01000000u);
    f.put32(ACTOR + act::HEIGHT, 0x00800000u);
    f.put32(ACTOR + act::FLOOR, 0x01000000u);
    f.put32(ACTOR + act::DEPTH, 0x00070000u);
    f.put32(ACTOR + act::VX, 0x00030000u);
    f.put32(ACTOR + act::VHEIGHT, 0xFFFE0000u);
    f.put32(ACTOR + act::AHEIGHT, 0x00008000u);
    f.put16(ACTOR + act::SCALE, 0x200);
    f.put16(ACTOR + act::DEPTH_BIAS, 9);
    f.put8(ACTOR + act::FRAME, 1);
}
// One tick later no pair is due, which leaves the movement, jump and floor rules to be tested
// alone.
void later(guest_fixture &f) {
    actor(f);
    f.put16(ACTOR + act::FRAME_TIMER, 1);
}
// S0 is always expected first, with order 8, and S1 second with order 9.
const uint32_t S0 = game::F_06077FFC, S1 = game::F_060780CA;

TEST(St222KindCPairs, Frames) {
    const pair_case cases[] = {
        {"first move, step 1's first frame: the pair 112.0 ahead and 136.0 up",
         FIRST,
         actor,
         {S0, S1},
         {{S0, 0x01700000u, 0x00800000u - 0x880000u, 17, 8, 0},
          {S1, 0x01700000u, 0x00800000u - 0x880000u, 5, 9, 0}},
         [](guest_fixture &f) {
             // These reads see the block as the second spawn left it. The pair's X is 256.0 +
             // 112.0 = 368.0 and its height 128.0 - 136.0 = -8.0.
             EXPECT_EQ(f.get32(D + 12), 0x00070000u);
             EXPECT_EQ(f.get16(D + 42), 0x200u);
             EXPECT_EQ(f.get8(D + 54), 0u);
             EXPECT_EQ(f.get16(D + 50), 0x1850u);
             EXPECT_EQ(f.get8(D + 55), 0u);
             EXPECT_EQ(f.get32(D + 0), 0xEEEEEEEEu) << "the owner is not written";
         }},
        {"second move facing 1: the pair 144.0 behind X (in front) and 96.0 up",
         SECOND,
         [](guest_fixture &f) {
             actor(f);
             // Facing 1 turns the front towards smaller X: 256.0 - 144.0 = 112.0, or 0x0070. The
             // height does not depend on the facing: 128.0 - 96.0 = 32.0.
             f.put8(ACTOR + act::FACING, 1);
         },
         {S0, S1},
         {{S0, 0x00700000u, 0x00200000u, 17, 8, 0}, {S1, 0x00700000u, 0x00200000u, 5, 9, 0}},
         [](guest_fixture &f) { EXPECT_EQ(f.get8(D + 55), 1u); }},
        {"step 1 past its first frame: nothing", FIRST, later, {}, {}, nullptr},
        {"the animation's end at step 1's first frame: the first move stands, no pair",
         FIRST,
         [](guest_fixture &f) {
             // The timer is 0, so the pair would be due; that only the standing call is made shows
             // the end flag comes first.
             actor(f);
             f.put8(ACTOR + act::ANIM_END, 1);
         },
         {game::F_0606AA00},
         {},
         nullptr},
        {"the second move ends in action 18",
         SECOND,
         [](guest_fixture &f) {
             later(f);
             f.put8(ACTOR + act::ANIM_END, 1);
         },
         {game::F_0606AA36},
         {},
         nullptr},
        {"airborne at step 1's first frame: the pair 96.0 ahead of the X before the move, then the move",
         AIR,
         actor,
         {S0, S1},
         {{S0, 0x01600000u, 0x00800000u - 0x780000u, 17, 8, 0},
          {S1, 0x01600000u, 0x00800000u - 0x780000u, 5, 9, 0}},
         [](guest_fixture &f) {
             // X moves by 3.0 to 259.0, yet the pair was spawned at 352.0, which is 96.0 from the
             // old 256.0. Moving before spawning would shift the pair by 3.0.
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), "01030000");
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VHEIGHT)), "FFFE8000");
             // The speed is updated before it is applied: -2.0 + 0.5 = -1.5, then 128.0 - 1.5 =
             // 126.5. The other order would give 126.0.
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::HEIGHT)), "007E8000");
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::AHEIGHT)), "00008000") << "rising: the action's own";
         }},
        {"airborne facing 1, falling: X back by the speed, gravity 0.25 from now on",
         AIR,
         [](guest_fixture &f) {
             later(f);
             f.put8(ACTOR + act::FACING, 1);
             f.put32(ACTOR + act::VHEIGHT, 0xFFFF8000u);
         },
         {},
         {},
         [](guest_fixture &f) {
             // The stored speed stays positive and the facing decides its sign: 256.0 - 3.0 =
             // 253.0.
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), "00FD0000");
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VHEIGHT)), "00000000");
             // The speed lands exactly on 0 here, and the gravity of 0.5 is kept; only a speed
             // above 0 switches it.
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::AHEIGHT)), "00008000") << "a speed of 0 is not falling";
         }},
        {"airborne, the speed turning positive: gravity 0.25",
         AIR,
         [](guest_fixture &f) {
             later(f);
             // -0.4375 + 0.5 = 0.0625, just above 0, so gravity drops to 0.25 for the ticks that
             // follow. Adding 0.25 on this tick would have left the speed negative.
             f.put32(ACTOR + act::VHEIGHT, 0xFFFF9000u);
         },
         {},
         {},
         [](guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(ACTOR + act::AHEIGHT)), "00004000"); }},
        {"a new jump press with jumps left: the jump, then the floor test",
         AIR,
         [](guest_fixture &f) {
             later(f);
             f.put16(ACTOR + act::PRESSED, 0x10);
             // Both conditions are needed, the press and a jump left; the next two rows each take
             // one away. The floor is far below, so no landing call follows.
             f.put8(ACTOR + act::AIR_JUMPS, 1);
         },
         {game::F_0606ABD6},
         {},
         nullptr},
        {"a new jump press with none left: no jump",
         AIR,
         [](guest_fixture &f) {
             later(f);
             f.put16(ACTOR + act::PRESSED, 0x10);
         },
         {},
         {},
         nullptr},
        {"the jump held, not newly pressed: no jump",
         AIR,
         [](guest_fixture &f) {
             later(f);
             f.put16(ACTOR + act::HELD, 0x10);
             f.put8(ACTOR + act::AIR_JUMPS, 1);
         },
         {},
         {},
         nullptr},
        {"reaching the floor exactly in another action: put on it, the landing by a jump",
         AIR,
         [](guest_fixture &f) {
             later(f);
             // Set to the very height this tick reaches, 128.0 - 1.5 = 126.5: touching the floor
             // already counts as landing.
             f.put32(ACTOR + act::FLOOR, 0x007E8000u);
             f.put8(ACTOR + act::ACTION, 61);
         },
         {game::F_0606ACC0},
         {},
         [](guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(ACTOR + act::HEIGHT)), "007E8000"); }},
        {"below the floor in action 117: standing with the re-run",
         AIR,
         [](guest_fixture &f) {
             later(f);
             // 126.5 is past a floor at 64.0, so the height is pulled back to 64.0. The speed is
             // still upward at -1.5, so the floor test looks at the position alone.
             f.put32(ACTOR + act::FLOOR, 0x00400000u);
             // The action chooses the way down: 117 goes to standing with the re-run flag and the
             // checks byte set, while 61 above takes the other call.
             f.put8(ACTOR + act::ACTION, 117);
         },
         {game::F_0606AA00},
         {},
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::HEIGHT)), "00400000");
             EXPECT_EQ(f.get8(ACTOR + act::RERUN), 1u);
             EXPECT_EQ(f.get8(ACTOR + act::CHECKS), 7u);
         }},
        {"the second move's point entry: dir from R3 (+1), the codes on",
         0x0609F224u,
         actor,
         {S0, S1},
         {{S0, 0x00700000u, 0x00200000u, 17, 8, 0}, {S1, 0x00700000u, 0x00200000u, 5, 9, 0}},
         nullptr},
        {"the second move's codes entry: the colour from R3, the point as it was",
         0x0609F282u,
         actor,
         {S0, S1},
         {{S0, 0xEEEEEEEEu, 0xEEEEEEEEu, 0xEE, 8, 0xEEEEEEEEu},
          {S1, 0xEEEEEEEEu, 0xEEEEEEEEu, 5, 9, 0xEEEEEEEEu}},
         [](guest_fixture &f) { EXPECT_EQ(f.get16(D + 50), 0x1234u); }},
        {"the airborne height entry: +8 from R1, then the move",
         0x0609F328u,
         actor,
         {S0, S1},
         {{S0, 0xEEEEEEEEu, 0x00123456u, 17, 8, 0}, {S1, 0xEEEEEEEEu, 0x00123456u, 5, 9, 0}},
         [](guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), "01030000"); }},
        {"the airborne X store entry: X from R4",
         0x0609F392u,
         later,
         {},
         {},
         [](guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), "00ABC000"); }},
    };
    for (const pair_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        // The fill exposes what an inner entry skips. From the codes entry the first spawn still
        // sees 0xEE as its action, but the second sees 5, which is written between the two.
        f.fill(D, D + 56, 0xEE);
        std::vector<spawned> objects;
        // s is captured by value because each stub outlives its turn of the loop; objects is
        // captured by reference so that both stubs append to one list, in call order.
        for (uint32_t s : {S0, S1})
            f.stub(s, [&, s](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], D);
                objects.push_back(
                    {s, f.get32(D + 4), f.get32(D + 8), f.get8(D + 52), f.get16(D + 46), f.get32(D + 16)});
                // Both spawns report 0, and the code is still expected to carry on to the second
                // one.
                c.r[0] = 0;
            });
        for (uint32_t a : {game::F_0606AA00, game::F_0606AA36, game::F_0606ABD6, game::F_0606ACC0})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
        k.setup(f);
        f.c.r[4] = ACTOR;
        if (k.entry == FIRST || k.entry == SECOND || k.entry == AIR) {
            f.run(k.entry);
        } else {
            // The ground and airborne moves share this frame: two saved registers, the return
            // address and one spare longword on top that is dropped first.
            for (uint32_t v : {14u, 13u, 0x06001234u, 0u}) f.push_arg(v);
            f.c.pr = 0;
            const bool ground = k.entry < AIR;
            // The ground moves hold the actor in R13 and the description in R14; the airborne move
            // has them the other way round.
            f.c.r[ground ? 13 : 14] = ACTOR;
            f.c.r[ground ? 14 : 13] = D;
            // At the point entry R3 is the direction: +1 gives the X of 112.0 otherwise seen with
            // facing 1, although the actor faces 0. At the codes entry it is the colour, which
            // that row reads back as 0x1234.
            f.c.r[3] = k.entry == 0x0609F224u ? 1 : 0x1234;
            // R0 carries the offset of the field that the skipped code was about to use, so it has
            // to match the entry.
            f.c.r[0] = k.entry == 0x0609F392u ? act::X : k.entry == 0x0609F328u ? act::HEIGHT : act::FACING;
            f.c.r[1] = 0x00123456u;
            f.c.r[4] = k.entry == 0x0609F392u ? 0x00ABC000u : k.entry == 0x0609F328u ? 0u : 0x77u;
            f.run_raw(k.entry);
            // PR was cleared before the run, so this value must have been popped from the frame
            // built above.
            EXPECT_EQ(f.c.pr, 0x06001234u);
        }
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        // Compared after the calls, so a wrong field shows up apart from a missing or misplaced
        // spawn.
        EXPECT_EQ(objects, k.objects);
        if (k.check) k.check(f);
    }
}

}  // namespace

// Kind A's and kind B's basic inputs and kind C's movement check, the same rules at three entries: which
// starter the held word starts from each action, facing and stance; kind A's entries inside its routine.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// The one record every case works on, cleared each time, so fields a case does not set are 0.
constexpr uint32_t ACTOR = 0x060C1000u;

struct move_case {
    const char *name;
    uint16_t pad;
    uint8_t action, facing, posture;
    uint32_t starter;  // 0: the return
    uint8_t facing_after;
};

TEST(St222Moves, StartersByHeldWord) {
    using namespace game;
    // Many rows hold more bits than they need, to fix which test comes first. 0x0032 has both
    // 0x0010 and 0x0020 beside 0x0002, and 0x0010 wins. The direction bits depend on the facing:
    // 0x0040 turns facing 0 and walks facing 1, 0x0080 the reverse. With 0x00C0 the turn comes
    // before the walk.
    const move_case cases[] = {
        {"depth bit 0x0800 wins over all", 0x08F2, 21, 0, 1, F_0606C25C, 0},
        {"depth bit 0x8000", 0x8000, 16, 0, 0, F_0606C25C, 0},
        {"0x0002 with 0x0010: action 42", 0x0032, 16, 0, 0, F_0606AE20, 0},
        {"0x0002 with 0x0020: action 44", 0x0022, 16, 0, 0, F_0606AE7C, 0},
        {"0x0002 alone: action 40", 0x0002, 16, 0, 0, F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, F_0606AB4E, 0},
        {"no new jump in the jump", 0x0010, 25, 0, 0, 0, 0},
        {"standing turn from facing 0, both directions", 0x00C0, 16, 0, 0, F_0606AAAC, 1},
        {"standing turn from facing 1", 0x0080, 16, 1, 0, F_0606AAAC, 0},
        {"no turn again while turning", 0x0040, 17, 0, 0, 0, 0},
        {"posture turn", 0x0060, 20, 0, 1, F_0606AAF4, 1},
        {"no posture turn in action 19", 0x0060, 19, 0, 1, 0, 0},
        {"posture down", 0x0020, 22, 0, 0, F_0606AA5C, 0},
        {"no posture down in action 20", 0x0020, 20, 0, 0, 0, 0},
        {"action 21 returns before the walk", 0x0000, 21, 0, 0, 0, 0},
        {"posture up", 0x0000, 19, 0, 1, F_0606AA84, 0},
        {"walk from standing", 0x0080, 16, 0, 0, F_0606AB1C, 0},
        {"walk from action 1", 0x0040, 1, 1, 0, F_0606AB1C, 1},
        {"no walk with two direction bits", 0x00C0, 16, 1, 0, F_0606AAAC, 0},
        {"no walk with a direction and 0x0020", 0x00A0, 16, 1, 1, F_0606AAF4, 0},
        {"stop from the walk", 0x0000, 22, 0, 0, F_0606AA00, 0},
        {"walk goes on", 0x0080, 22, 0, 0, 0, 0},
        {"a facing of 2 never turns or walks", 0x00C0, 16, 2, 0, 0, 2},
        {"a posture of 2 never turns, changes or walks", 0x0080, 16, 1, 2, 0, 1},
    };
    // All three entries must agree on every row, so a rule changed for one kind fails here until
    // the others match it.
    for (const uint32_t entry : {0x0609B5CEu, 0x0609D1AEu, 0x0609FFBAu})
        for (const move_case &k : cases) {
            SCOPED_TRACE(gt_hex(entry) + " " + k.name);
            guest_fixture f(&st222_module);
            f.fill(ACTOR, ACTOR + 440, 0);
            f.put16(ACTOR + act::HELD, k.pad);
            f.put8(ACTOR + act::ACTION, k.action);
            f.put8(ACTOR + act::FACING, k.facing);
            f.put8(ACTOR + act::CROUCH, k.posture);
            // Every starter a row can expect is stubbed, and the stubs write nothing. No action is
            // really started, so the run shows only the choice and what the check itself writes.
            for (uint32_t s : {F_0606C25C, F_0606AE20, F_0606AE7C, F_0606ADC4, F_0606AB4E, F_0606AAAC,
                               F_0606AAF4, F_0606AA5C, F_0606AA84, F_0606AB1C, F_0606AA00})
                f.stub(s, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
            f.c.r[4] = ACTOR;
            f.run(entry);
            if (k.starter) {
                // Exactly one starter may run. Stopping here also keeps the next line from reading
                // an empty list, at the cost of the remaining rows.
                ASSERT_EQ(f.calls.size(), 1u);
                EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k.starter));
            } else {
                EXPECT_TRUE(f.calls.empty());
            }
            EXPECT_EQ(f.get8(ACTOR + act::FACING), k.facing_after);
            // A turn changes the facing in the check itself, not in the starter. That byte is the
            // only one allowed to change.
            f.expect_ram_only({{ACTOR + act::FACING, ACTOR + act::FACING + 1}});
        }
}

// Kind A's and kind B's entries inside their routines, with the registers the earlier tests leave.
TEST(St222Moves, InnerEntries) {
    struct inner {
        const char *name;
        uint32_t entry, pad, facing, action, t;
        uint8_t stance;
        uint32_t starter;
    };
    using namespace game;
    // T is what the test just before the entry would leave. For the facing rows it is 1 when
    // 0x0040 is not held, since 0x0080 & 0x0040 is 0. At the low-stance turn it is 1 for action 19
    // and 0 for action 20.
    const inner rows[] = {
        {"facing 0 with 0x0040 held turns", 0x0609B63Au, 0x0040, 0, 16, 0, 0, F_0606AAAC},
        {"facing 0 without it goes on to the walk", 0x0609B63Au, 0x0080, 0, 16, 1, 0, F_0606AB1C},
        {"the low-stance turn", 0x0609B6A8u, 0x0040, 0, 20, 0, 1, F_0606AAF4},
        {"action 19 skips the low-stance turn", 0x0609B6A8u, 0x0040, 0, 19, 1, 1, F_0606AA84},
        {"getting up", 0x0609B704u, 0x0000, 0, 19, 0, 1, F_0606AA84},
        {"staying down", 0x0609B704u, 0x0020, 0, 19, 0, 1, 0},
        {"kind B: facing 0 with 0x0040 held turns", 0x0609D24Cu, 0x0040, 0, 16, 0, 0, F_0606AAAC},
        {"kind B: facing 0 without it, low", 0x0609D24Cu, 0x0020, 0, 16, 1, 0, F_0606AA5C},
        {"kind B: the walk from action 1", 0x0609D2FAu, 0x0040, 1, 1, 0, 0, F_0606AB1C},
        {"kind B: the stop", 0x0609D2FAu, 0x0000, 0, 22, 0, 0, F_0606AA00},
    };
    for (const inner &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.put8(ACTOR + act::CROUCH, k.stance);
        f.put8(ACTOR + act::FACING, k.facing);
        for (uint32_t s : {F_0606AAAC, F_0606AAF4, F_0606AA84, F_0606AB1C, F_0606AA00, F_0606AA5C})
            f.stub(s, [](sh2_ctx &) {});
        const uint32_t top = f.c.r[15];
        // The word the routine's opening would have saved. The return pops it into R14, which the
        // last check confirms.
        f.push_arg(0x0E0E0E0Eu);
        f.c.r[4] = ACTOR;
        // The held word and the action are passed in registers only, while the record's own copies
        // stay 0. Code past these entries that read them from memory again would miss its starter.
        f.c.r[5] = k.pad;
        f.c.r[6] = k.facing;
        // The 0x0020 bit on its own, already masked out by the earlier code: not 0 means staying
        // down.
        f.c.r[7] = k.pad & 0x20u;
        f.c.r[14] = k.action;
        f.c.r[0] = k.action;
        f.c.t = k.t;
        f.run_raw(k.entry);
        if (k.starter) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k.starter));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0E0E0E0E");
    }
}

}  // namespace

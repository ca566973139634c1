// The stage's frame hook (the shared cases of the held hook with this module's colour sets) and the
// command step of one actor slot.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"
#include "stage/frame_hook_cases.h"

namespace {

// A routine's frame as its prologue leaves it, for an entry past it: `slot` on top, then PR and the
// saved registers `saved` (last pushed first) holding their present values, so the epilogue gives them
// back; R15 then ends above the frame.
void frame(guest_fixture &f, uint32_t slot, std::initializer_list<int> saved) {
    f.c.r[15] -= 4 * (2 + saved.size());
    f.put32(f.c.r[15], slot);
    f.put32(f.c.r[15] + 4, f.c.pr);
    uint32_t at = f.c.r[15] + 8;
    for (int n : saved) f.put32(at, f.c.r[n]), at += 4;
    f.may_change = 1u << 15;
}

constexpr uint32_t CMD = 0x060C5000;  // a command record
constexpr uint32_t ACTOR = 0x060C6000;

const stage_frame_hook HOOK{&st231_module, st231::GLOW_A1, st231::GLOW_A2, st231::GLOW_B1, st231::GLOW_B2};

TEST(St231Hook, GlowColoursThenTheEndOnce) {
    stage_frame_hook_cases::colours_then_the_end_once(HOOK);
}
TEST(St231Hook, InnerEntries) {
    stage_frame_hook_cases::inner_entries(HOOK);
}

TEST(St231Command, TurnOrSwitchByTheSlotsCommand) {
    struct row {
        const char *name;
        uint32_t entry;
        bool actor;
        int8_t cmd;
        uint8_t action;
        int32_t r0;
        int8_t cmd_after;
        uint8_t action_after;
        uint32_t called;  // 0: none
    };
    const row rows[] = {
        {"command 2, standing: the turn", 0x0609954A, true, 2, 16, 1, 1, 16, game::F_06062810},
        {"command 2, action 20: waits", 0x0609954A, true, 2, 20, 2, 2, 20, 0},
        {"command 3, action 1: switched to 3", 0x0609954A, true, 3, 1, 1, 1, 3, game::F_0606C5F0},
        {"command 3, action 5: only done", 0x0609954A, true, 3, 5, 1, 1, 5, 0},
        {"command 1 stays", 0x0609954A, true, 1, 16, 1, 1, 16, 0},
        {"command -1 stays", 0x0609954A, true, -1, 16, -1, -1, 16, 0},
        {"an empty slot", 0x0609954A, false, 2, 16, -1, 2, 16, 0},
        {"past the lookup", 0x0609956C, true, 3, 1, 1, 1, 3, game::F_0606C5F0},
        {"past the turn", 0x06099594, true, 2, 16, 1, 1, 16, 0},
    };
    constexpr uint32_t SLOT = 12;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st231_module};
        f.stub(game::F_06062810);
        f.stub(game::F_0606C5F0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(ACTOR, ACTOR + 300, 0);
        f.put32(k0::STORY_ACTORS + 4 * SLOT, w.actor ? ACTOR : 0);
        f.put8(ACTOR + act::ACTION, w.action);
        f.put8(ACTOR + act::CPU_PHASE, 9);
        f.put8(ACTOR + act::MOTION, 9);
        f.put8(CMD + 12 + SLOT, (uint8_t)w.cmd);
        f.put32(CMD + 80 + 4 * SLOT, 0x00640000);
        if (w.entry == 0x0609954A) {
            f.c.r[4] = SLOT;
            f.c.r[5] = CMD;
        } else {
            f.c.r[0] = f.c.r[12] = CMD;
            f.c.r[13] = SLOT;
            f.c.r[14] = ACTOR;
            frame(f, 4 * SLOT, {12, 13, 14});
        }
        f.run(w.entry);
        EXPECT_EQ((int32_t)f.c.r[0], w.r0);
        EXPECT_EQ((int8_t)f.get8(CMD + 12 + SLOT), w.cmd_after);
        EXPECT_EQ(f.get8(ACTOR + act::ACTION), w.action_after);
        const bool switched = w.called == game::F_0606C5F0;
        EXPECT_EQ(f.get8(ACTOR + act::CPU_PHASE), switched ? 0u : 9u);
        EXPECT_EQ(f.get8(ACTOR + act::MOTION), switched ? 2u : 9u);
        ASSERT_EQ(f.calls.size(), w.called ? 1u : 0u);
        if (w.called) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.called));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(ACTOR));
            EXPECT_EQ(gt_hex(f.calls[0].pr), switched ? "060995F2" : "06099596");
            if (!switched) {
                EXPECT_EQ(gt_hex(f.calls[0].r[5]), "00640000");
            }
        }
    }
}

}  // namespace

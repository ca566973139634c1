// The beam fighter's reaction step: the action-192 rule and the reaction dispatch, from each entry.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// The module's own routine, expected for reaction 184; the other reactions tried here go to
// F_06069540 in the game program.
constexpr uint32_t OWN = 0x0609A75Eu;

// From the top, F_0606B144 is called only if the action is 96 to 98, the acceleration is negative
// and bit 2 is pressed. Rows 95 and 99, acceleration 0 and pad 0x0003 each break one condition.
// The reaction dispatch follows either way.
TEST(St153ReactionStep, ByActionAndReaction) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        uint32_t r0;  // at the dispatch entry
        std::vector<uint32_t> calls;
    } rows[] = {
        {"action 96, moving back, bit 2",
         0x0609B864,
         96,
         -1,
         0x0004,
         0,
         0,
         {game::F_0606B144, game::F_06069540}},
        {"action 98, reaction 184", 0x0609B864, 98, -1, 0x0004, 184, 0, {game::F_0606B144, OWN}},
        {"action 95", 0x0609B864, 95, -1, 0x0004, 0, 0, {game::F_06069540}},
        {"action 99", 0x0609B864, 99, -1, 0x0004, 0, 0, {game::F_06069540}},
        {"zero acceleration", 0x0609B864, 97, 0, 0x0004, 0, 0, {game::F_06069540}},
        {"no bit 2", 0x0609B864, 97, -1, 0x0003, 0, 0, {game::F_06069540}},
        {"body entry", 0x0609B866, 97, -1, 0x0004, 184, 0, {game::F_0606B144, OWN}},
        {"pad test, whatever the action",
         0x0609B884,
         10,
         1,
         0x0004,
         0,
         0,
         {game::F_0606B144, game::F_06069540}},
        {"pad test, no bit", 0x0609B884, 10, 1, 0, 184, 0, {OWN}},
        {"dispatch on R0's low byte", 0x0609B898, 0, 0, 0, 0, 0x1B8, {OWN}},
        {"dispatch, other reaction", 0x0609B898, 0, 0, 0, 184, 5, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, (uint32_t)w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        for (uint32_t t : {game::F_0606B144, game::F_06069540, OWN}) f.stub(t);
        f.c.r[4] = A;
        // The later entries skip the prologue, so the test supplies its effects: the actor in R14
        // and a stack lowered by 4 bytes at the body's start, or 8 further on.
        if (w.entry != 0x0609B864) {
            f.c.r[14] = A;
            f.c.r[15] -= w.entry == 0x0609B866 ? 4 : 8;
            // With R4 zeroed, the check below that each call receives the actor proves it was
            // reloaded from R14.
            if (w.entry != 0x0609B866) f.c.r[4] = 0;  // past the body's start only R14 holds the actor
        }
        // 0x1B8 has the low byte 0xB8, which is 184, so it selects OWN. The last row puts 184 in
        // the record but 5 in R0 and goes to F_06069540: this entry uses R0, not the field.
        f.c.r[0] = w.r0;
        f.run_raw(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) {
            got.push_back(k.addr);
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        }
        // Comparing the whole list also fixes the order, with F_0606B144 ahead of the dispatched
        // routine.
        EXPECT_EQ(got, w.calls);
    }
}

}  // namespace

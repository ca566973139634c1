// The actor routine's ends, entered with its nine-word frame on the stack: the set-up's stored-stats
// tail, the state step, the removal and the last draw, and the epilogue. Each pops the frame and leaves
// the routine; the removal's free is a jump that returns to the routine's caller.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ACTOR = 0x060C1000u;
constexpr uint32_t DRAWER = 0x06071234u;  // a drawer handed in R3 to the last draw

enum end : uint8_t { STEP, STORED_STATS, REMOVAL, LAST_DRAW, EPILOGUE };

struct row {
    const char *name;
    uint32_t addr;
    end kind;
    uint16_t state;  // on entry
    uint8_t slot;
    uint32_t r0;  // on entry (the last draw's pattern)
};

TEST(St201ActorEnds, EachPopsTheFrameAndEndsTheRoutine) {
    const row rows[] = {
        {"state step from the set-up", 0x0609936C, STEP, 0, 0, 0},
        {"state step from state 2", 0x0609936C, STEP, 2, 0, 0},
        {"state step of a signed word", 0x0609936C, STEP, 0xFFFF, 0, 0},
        {"stats from the character record, then the step", 0x06098582, STORED_STATS, 0, 4, 0},
        {"removal of slot 0", 0x0609939C, REMOVAL, 3, 0, 0x77},
        {"removal of slot 31", 0x0609939C, REMOVAL, 3, 31, 0x77},
        {"last draw with the pattern and drawer given", 0x060993B8, LAST_DRAW, 3, 5, 0x1F},
        {"epilogue", 0x060993D6, EPILOGUE, 1, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st201_module};
        f.stub(game::F_0606F0E8);
        f.stub(k0::F_0600F0A8);
        f.stub(DRAWER);
        f.stub(k0::F_060093FA);
        f.fill(ACTOR, ACTOR + 440, 0xA5);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0xA5);
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0xA5);
        f.fill(k0::STORY_PANEL_TABLE, k0::STORY_PANEL_TABLE + 128, 0xA5);
        f.put16(ACTOR + act::STATE, w.state);
        f.put8(ACTOR + act::SLOT, w.slot);
        // The routine's frame as its head pushed it: R14 to R8, PR, MACL from the top of the stack down.
        const sh2_ctx caller = f.c;
        const uint32_t top = f.c.r[15];
        for (int n = 0; n < 7; ++n) f.put32(top - 4 * (n + 1), caller.r[14 - n]);
        f.put32(top - 32, caller.pr);
        f.put32(top - 36, 0x13579BDFu);
        f.c.r[15] = top - 36;
        f.c.r[14] = ACTOR, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 256;
        f.c.r[0] = w.r0, f.c.r[3] = DRAWER, f.c.r[4] = ACTOR;
        f.c.pr = 0x06098999u;  // the routine's own PR, never returned to
        const uint32_t next = f.run_raw(w.addr);

        EXPECT_EQ(gt_hex(next), gt_hex(caller.pr)) << "back to the routine's caller";
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
        EXPECT_EQ(gt_hex(f.c.macl), "13579BDF");
        std::vector<uint32_t> want_calls;
        uint32_t state = w.state;
        std::vector<ram_range> writes;
        switch (w.kind) {
        case STORED_STATS: want_calls = {game::F_0606F0E8}; [[fallthrough]];
        case STEP:
            state = (w.state + 1) & 0xFFFF;
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.state == 0xFFFF ? 0u : w.state + 1u))
                << "R0 = the new state";
            writes = {{ACTOR + act::STATE, ACTOR + act::STATE + 2}};
            break;
        case REMOVAL:
            want_calls = {k0::F_0600F0A8, k0::F_060093FA};
            for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
                EXPECT_EQ(gt_hex(f.get32(t + 4 * w.slot)), "00000000");
                writes.push_back({t + 4 * w.slot, t + 4 * w.slot + 4});
            }
            EXPECT_EQ(f.get16(ACTOR + act::PATTERN), 0u);
            writes.push_back({ACTOR + act::PATTERN, ACTOR + act::PATTERN + 2});
            break;
        case LAST_DRAW:
            want_calls = {DRAWER, k0::F_060093FA};
            EXPECT_EQ(f.get16(ACTOR + act::PATTERN), w.r0);
            writes = {{ACTOR + act::PATTERN, ACTOR + act::PATTERN + 2}};
            break;
        case EPILOGUE: break;
        }
        EXPECT_EQ(f.get16(ACTOR + act::STATE), state);
        f.expect_ram_only(writes);
        ASSERT_EQ(f.calls.size(), want_calls.size());
        for (size_t i = 0; i < want_calls.size(); ++i) {
            const call_rec &c = f.calls[i];
            EXPECT_EQ(gt_hex(c.addr), gt_hex(want_calls[i]));
            if (c.addr == game::F_0606F0E8) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ACTOR));
                EXPECT_EQ(gt_hex(c.pr), "0609858A");
            } else if (c.addr == k0::F_060093FA) {
                // The free: a jump with the frame popped, the actor's run in R4, R2 the routine.
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ACTOR));
                EXPECT_EQ(gt_hex(c.r[2]), gt_hex(k0::F_060093FA));
                EXPECT_EQ(gt_hex(c.pr), gt_hex(caller.pr));
                EXPECT_EQ(gt_hex(c.r[15]), gt_hex(top));
            } else {
                // The last draw: the draw record, the pattern already stored, inside the frame.
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ACTOR + act::DRAW));
                EXPECT_EQ(gt_hex(c.pr), "060993BE");
                EXPECT_EQ(gt_hex(c.r[15]), gt_hex(top - 36));
            }
        }
        EXPECT_TRUE(f.misses.empty());
    }
}

}  // namespace

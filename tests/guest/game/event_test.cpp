// The stage event task and the event-record reset.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Each case builds a fresh fixture, writes guest memory around the event record at R, runs one
// guest routine with R4 pointing at that record, then reads memory and the call log back. HOOK is
// just an address to stub: the task calls the address it finds in STAGE_FRAME_HOOK. The reset case
// fills memory with 0xEE beforehand, so a byte the routine leaves alone can be told from one it
// clears.
constexpr uint32_t R = 0x06033000, HOOK = 0x060A2000;

TEST(EventTask, FixedActorSlots) {
    // words[c - 1] is the slot expected for character code c. The characters in the two party
    // bytes come first and the rest follow in code order: with 2 and 4, code 2 gets slot 1, code 4
    // gets slot 2, and codes 1, 3 and 5 get 3, 4 and 5. The same character twice takes one slot,
    // so with 3 and 3 the others start at slot 2.
    struct {
        const char *name;
        uint8_t p1, p2;
        uint32_t words[5];
    } rows[] = {{"characters 2 and 4", 2, 4, {3, 1, 4, 2, 5}},
                {"both players 3", 3, 3, {2, 3, 1, 4, 5}},
                {"no players", 0xFF, 0xFF, {1, 2, 3, 4, 5}}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put8(k0::STORY_PARTY + 1, r.p1);
        f.put8(k0::STORY_PARTY + 2, r.p2);
        // Non-zero beforehand, so that the zero read after the run proves a write.
        f.put8(R + 10, 7);
        f.put32(game::STAGE_FRAME_HOOK, HOOK);
        f.stub(HOOK,
               [&](sh2_ctx &) { EXPECT_EQ(f.get16(R + 2), 1u) << "the hook runs after the assignment"; });
        f.c.r[4] = R;
        f.run(game::F_06062238);
        for (uint32_t c = 1; c <= 5; ++c) {
            EXPECT_EQ(f.get32(game::FIXED_SLOTS + 4 * (c - 1)), r.words[c - 1]) << "code " << c;
            // The record keeps the inverse table as bytes: the entry at 12 + slot gives the code
            // back.
            EXPECT_EQ(f.get8(R + 12 + r.words[c - 1]), c);
        }
        EXPECT_EQ(f.get8(R + 10), 0u);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(R));
    }
}

TEST(EventTask, EventModeStepAndStates) {
    // The event byte is read as signed, so 0x80 is -128 and counts as no scene. The scene step
    // depends on that byte alone, the hook on state 1, and the scene step comes first when both
    // apply.
    struct {
        const char *name;
        uint16_t state;
        uint8_t event;
        std::vector<uint32_t> calls;
    } rows[] = {{"running, no scene", 1, 0, {HOOK}},
                {"running in a scene", 1, 2, {game::F_0606354A, game::F_0606272A, HOOK}},
                {"negative event byte is no scene", 1, 0x80, {HOOK}},
                {"other state: the scene step only", 5, 1, {game::F_0606354A, game::F_0606272A}}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put16(R + 2, r.state);
        f.put8(k0::STORY_EVENT, r.event);
        f.put32(game::STAGE_FRAME_HOOK, HOOK);
        for (uint32_t a : {game::F_0606354A, game::F_0606272A, HOOK}) f.stub(a);
        f.c.r[4] = R;
        f.run(game::F_06062238);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, r.calls);
        for (const call_rec &c : f.calls)
            if (c.addr != game::F_0606354A) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(R));
            }
    }
    guest_fixture f(&game_module);  // no hook: nothing called
    f.put16(R + 2, 1);
    f.c.r[4] = R;
    f.run(game::F_06062238);
    EXPECT_TRUE(f.calls.empty());
}

TEST(EventTask, Reset) {
    guest_fixture f(&game_module);
    f.fill(R, R + 240, 0xEE);
    const uint32_t A2 = 0x060C2000, A23 = 0x060C3000, A24 = 0x060C4000;
    // Slot pointers are four bytes each, so offsets 8, 92 and 96 are slots 2, 23 and 24: one
    // inside the range, its last slot, and the first one beyond it.
    f.put32(k0::STORY_ACTORS + 8, A2);
    f.put32(k0::STORY_ACTORS + 92, A23);
    f.put32(k0::STORY_ACTORS + 96, A24);
    for (uint32_t a : {A2, A23, A24}) f.fill(a, a + 440, 0xEE);
    f.stub(game::F_06063572);
    f.c.r[4] = R;
    f.run(game::F_060621BC);
    for (uint32_t o = 36; o <= 43; ++o) EXPECT_EQ(f.get8(R + o), 0u) << o;
    for (uint32_t o : {8u, 9u, 11u}) EXPECT_EQ(f.get8(R + o), 0u) << o;
    EXPECT_EQ(f.get8(R + 10), 0xEEu) << "the scripts' event state is kept";
    for (uint32_t s = 0; s < 24; ++s) {
        EXPECT_EQ(f.get8(R + 12 + s), 0u) << s;
        EXPECT_EQ(f.get32(R + 80 + 4 * s), 0u) << s;
    }
    for (uint32_t a : {A2, A23}) {
        EXPECT_EQ(f.get8(a + 116), 0u);
        EXPECT_EQ(f.get16(a + 426), 0u);
        EXPECT_EQ(f.get16(a + 428), 0u);
        EXPECT_EQ(f.get16(a + 430), 0u);
    }
    EXPECT_EQ(f.get8(A24 + 116), 0xEEu) << "slots 24..31 are not touched";
    ASSERT_EQ(f.calls.size(), 2u) << "once per actor found";
    // Argument 0 makes F_06063572 work on all actors instead of a single slot, as its own test in
    // flags_test.cpp shows.
    EXPECT_EQ(f.calls[0].r[4], 0u);
    // The end of each range is excluded. The first range also spans R + 10, so only the 0xEE check
    // above shows that this byte is kept.
    f.expect_ram_only({{R + 8, R + 12},
                       {R + 12, R + 36},
                       {R + 36, R + 44},
                       {R + 80, R + 176},
                       {A2 + 116, A2 + 117},
                       {A2 + 426, A2 + 432},
                       {A23 + 116, A23 + 117},
                       {A23 + 426, A23 + 432}});
}

}  // namespace

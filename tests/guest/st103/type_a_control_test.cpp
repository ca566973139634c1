// The type A character's computer play: its reactions to the nearest opponent (the success roll, the
// depth window, the floor tables with their draws, the air block, the facing check) and its control
// task.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// Three separate guest RAM areas: the control block the routines take in R4, the type A
// character's record and the opponent's record. The block reaches the two records through the
// addresses stored in it. The areas must not overlap, since the tests clear 36 bytes for the block
// and 440 for a record.
constexpr uint32_t BLOCK = 0x060C5800u, OWN = 0x060C1000u, OPP = 0x060C2000u;
// Heights and distances are 16.16 fixed point, so this floor is 128.0. A smaller height is higher
// up: AIR below is 0x00800000 - 0x00400000, which puts a character 64.0 above the floor.
constexpr uint32_t FLOOR = 0x00800000u;

struct place {
    int32_t x, height, depth;  // the floor is FLOOR for both
};
struct outcome {
    uint32_t held, pressed, changed;
    int slot;   // the completed command slot, -1 none
    bool turn;  // the facing check called
};
// 0x1111 is the pattern the test writes into the three pad words before the run, so finding it
// again means the word was left alone. Zero would not do as a seed, because a cleared word would
// look untouched.
constexpr outcome NONE{0x1111, 0x1111, 0x1111, -1, false};
// A button answer replaces the held and pressed words, leaves the changed word at its seed and
// expects the facing check. Rows that write a pad word without that check, such as the jump with
// 0x90, spell their outcome out in full.
constexpr outcome press(uint32_t h, uint32_t p) {
    return {h, p, 0x1111, -1, true};
}
// A command answer leaves held and pressed at their seed, puts the button in the changed word and
// completes one slot, without the facing check.
constexpr outcome command(int slot, uint32_t changed) {
    return {0x1111, 0x1111, changed, slot, false};
}

struct reaction_row {
    const char *name;
    place own, opp;
    uint32_t action, facing;
    std::vector<uint32_t> draws;  // the kernel generator's answers, all of them used
    outcome out;
    bool roll = true;
};

const int32_t F = (int32_t)FLOOR, AIR = (int32_t)FLOOR - 0x00400000;

TEST(St103TypeAReactions, Outcomes) {
    // Draws are handed out in the order the routine asks for them, and the rows that hit a 1-in-16
    // or 1-in-64 chance feed 0 or a multiple of 16 or 64. At dx 0x900000 the draws 1, 1, 2, 1 miss
    // the jump, miss the side command, pick the even table and miss its command. At 0x700000 there
    // is no jump draw, so 1, 2 miss the side command and pick the even table.
    const reaction_row rows[] = {
        {"the success roll fails", {0, F, 0}, {0x100000, F, 0}, 0, 0, {}, NONE, false},
        {"dz of exactly 16.0 still reacts", {0, F, 0}, {0x100000, F, 0x100000}, 0, 0, {1, 1}, press(0x80, 4)},
        {"dz past 16.0 does not", {0, F, 0}, {0x100000, F, 0x100001}, 0, 0, {}, NONE},
        {"the 1-in-16 jump toward more X",
         {0, F, 0},
         {0x900000, F, 0},
         0,
         0,
         {0x10},
         {0x90, 0x1111, 0x1111, -1, false}},
        {"the jump toward less X",
         {0x900000, F, 0},
         {0, F, 0},
         0,
         1,
         {0x20},
         {0x50, 0x1111, 0x1111, -1, false}},
        {"in action 221 close: the release button only",
         {0, F, 0},
         {0x7FFFFF, F, 0},
         221,
         0,
         {},
         {0x1111, 0x1000, 0x1111, -1, false}},
        {"in action 221 far: nothing", {0, F, 0}, {0x800000, F, 0}, 221, 0, {}, NONE},
        {"the 1-in-64 side command, facing 0",
         {0, F, 0},
         {0x200000, F, 0},
         0,
         0,
         {0x40},
         command(14, 0x1000)},
        {"the side command, facing 1", {0, F, 0}, {0x200000, F, 0}, 0, 1, {0x80}, command(15, 0x1000)},
        {"odd, close: toward with 4", {0, F, 0}, {0x2FFFFF, F, 0}, 0, 0, {1, 1}, press(0x80, 4)},
        {"odd, 0x300000: button 1", {0, F, 0}, {0x300000, F, 0}, 0, 0, {1, 1}, press(0, 1)},
        {"odd, 0x400000: button 4", {0, F, 0}, {0x400000, F, 0}, 0, 0, {1, 1}, press(0, 4)},
        {"odd, 0x500000: toward with 1 (less X)", {0x500000, F, 0}, {0, F, 0}, 0, 1, {1, 1}, press(0x40, 1)},
        {"odd, 0x700000: toward with 4", {0, F, 0}, {0x700000, F, 0}, 0, 0, {1, 1}, press(0x80, 4)},
        {"odd, 0xF00000: the first 1-in-16 command",
         {0, F, 0},
         {0xF00000, F, 0},
         0,
         0,
         {1, 1, 0},
         command(14, 1)},
        {"odd, 0xF00000: the second draw's command",
         {0, F, 0},
         {0xF00000, F, 0},
         0,
         1,
         {1, 1, 1, 0x30},
         command(15, 4)},
        {"odd, 0xF00000: neither, on to the air block",
         {0, F, 0},
         {0xF00000, F, 0},
         0,
         0,
         {1, 1, 1, 1},
         NONE},
        {"odd, 0x1800000: one draw", {0, F, 0}, {0x1800000, F, 0}, 0, 0, {1, 1, 0}, command(14, 4)},
        {"odd, 0x2000000: the air block", {0, F, 0}, {0x2000000, F, 0}, 0, 0, {1, 1}, NONE},
        {"even, close: down with 1", {0, F, 0}, {0x2FFFFF, F, 0}, 0, 0, {1, 2}, press(0x20, 1)},
        {"even, 0x400000: down with 4", {0, F, 0}, {0x4FFFFF, F, 0}, 0, 0, {1, 2}, press(0x20, 4)},
        {"even, 0x700000: slot 10 with 1", {0, F, 0}, {0x700000, F, 0}, 0, 0, {1, 2}, command(10, 1)},
        {"even, 0xF00000: slot 10 with 4 one in 16",
         {0, F, 0},
         {0xF00000, F, 0},
         0,
         0,
         {1, 2, 0},
         command(10, 4)},
        {"even, 0x900000: the jump missed, no draw hit: nothing",
         {0, F, 0},
         {0x900000, F, 0},
         0,
         0,
         {1, 1, 2, 1},
         NONE},
        {"even, 0x1000000: the air block", {0, F, 0}, {0x1000000, F, 0}, 0, 0, {1, 2}, NONE},
        // The air block: the opponent in the air above a standing character.
        {"opponent up close: slot 8 with 1", {0, F, 0}, {0x500000, AIR, 0}, 0, 0, {}, command(8, 1)},
        {"opponent up, dy 0x700000: slot 8 with 4",
         {0, F, 0},
         {0x500000, F - 0x700000, 0},
         0,
         0,
         {},
         command(8, 4)},
        {"opponent up, dx 0x700000: slot 8 with 4", {0, F, 0}, {0x700000, AIR, 0}, 0, 0, {}, command(8, 4)},
        {"opponent up and far: nothing", {0, F, 0}, {0x800000, AIR, 0}, 0, 0, {}, NONE},
        // The character higher than the opponent.
        {"character higher, close: down with 1", {0, AIR, 0}, {0x300000, F, 0}, 0, 0, {}, press(0x20, 1)},
        {"character higher, dy 0x500000: down with 4",
         {0, F - 0x500000, 0},
         {0x300000, F, 0},
         0,
         0,
         {},
         press(0x20, 4)},
        {"character higher, dx 0x700000: down with 4",
         {0, AIR, 0},
         {0x700000, F, 0},
         0,
         0,
         {},
         press(0x20, 4)},
        {"character higher, dy 0x600000: nothing", {0, F - 0x600000, 0}, {0x300000, F, 0}, 0, 0, {}, NONE},
        // Both in the air, the opponent higher.
        {"both up, close: button 1", {0, AIR, 0}, {0x300000, AIR - 0x100000, 0}, 0, 0, {}, press(0, 1)},
        {"both up, dy 0x500000: button 4", {0, AIR, 0}, {0x300000, AIR - 0x500000, 0}, 0, 0, {}, press(0, 4)},
        {"both up, dx 0x500000: button 4", {0, AIR, 0}, {0x500000, AIR - 0x100000, 0}, 0, 0, {}, press(0, 4)},
        {"both up, dx 0x600000: nothing", {0, AIR, 0}, {0x600000, AIR - 0x100000, 0}, 0, 0, {}, NONE},
    };
    for (const reaction_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st103_module);
        f.fill(OWN, OWN + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.fill(BLOCK, BLOCK + 36, 0);
        f.put32(BLOCK + ctl::ACTOR, OWN);
        f.put32(BLOCK + ctl::OPPONENT, OPP);
        // Both records get the same floor, so whether a character counts as airborne depends on
        // its HEIGHT alone.
        for (const auto &[a, p] : {std::pair{OWN, w.own}, std::pair{OPP, w.opp}}) {
            f.put32(a + act::FLOOR, FLOOR);
            f.put32(a + act::X, (uint32_t)p.x);
            f.put32(a + act::HEIGHT, (uint32_t)p.height);
            f.put32(a + act::DEPTH, (uint32_t)p.depth);
        }
        f.put8(OWN + act::ACTION, w.action);
        f.put8(OWN + act::FACING, w.facing);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(OWN + o, 0x1111);
        // The failed roll answers 0x100, not 0. The two answers differ in the low byte alone, so a
        // reaction that tested the whole register would take the failure for a success.
        f.stub_ret(game::F_0606EF58, w.roll ? 0x101u : 0x100u);
        // Absolute value of R4 in R0, which the distance windows need when the opponent is on the
        // side of less X: 0xFFB00000 becomes 0x00500000. Negating as unsigned avoids signed
        // overflow at 0x80000000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        f.random_script(std::initializer_list<uint32_t>{});
        std::vector<uint32_t> draws = w.draws;
        size_t at = 0;
        // The lambda holds draws and at by reference, so both must outlive the run. A request past
        // the end of the row's list is reported as a failure and leaves R0 as it was, without
        // reading beyond the vector.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            if (at < draws.size())
                c.r[0] = draws[at++];
            else
                ADD_FAILURE() << "a draw beyond the row's";
        });
        f.c.r[4] = BLOCK;
        f.run(st103::F_0609FE48);
        // This catches a row whose draws were not all asked for. Too many requests would still
        // leave the counts equal; the generator stub reports those.
        EXPECT_EQ(at, draws.size()) << "draws used";
        EXPECT_EQ(gt_hex(f.get16(OWN + act::HELD)), gt_hex(w.out.held));
        EXPECT_EQ(gt_hex(f.get16(OWN + act::PRESSED)), gt_hex(w.out.pressed));
        EXPECT_EQ(gt_hex(f.get16(OWN + act::CHANGED)), gt_hex(w.out.changed));
        // A command slot is 4 bytes and its completed flag is the byte at +2, so slot 8's flag is
        // at COMMANDS + 34. These four are the slots the rows use; with slot -1 none of them
        // matches and all four flags must be 0.
        for (int s : {8, 10, 14, 15})
            EXPECT_EQ(f.get8(OWN + act::COMMANDS + 4 * s + 2), s == w.out.slot ? 1u : 0u) << "slot " << s;
        bool turned = false;
        // The facing check has no effect here, so the recorded calls are the evidence for it. When
        // it is called, it must get the character in R4 and the opponent in R5, not the control
        // block.
        for (const call_rec &r : f.calls)
            if (r.addr == game::F_0606EEFE) {
                turned = true;
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(OWN));
                EXPECT_EQ(gt_hex(r.r[5]), gt_hex(OPP));
            }
        EXPECT_EQ(turned, w.out.turn);
        // The permitted writes are the 32 command slots (128 bytes) and the stretch from HELD up
        // to +424. A reaction acts through its pads and commands, so a write to a position, the
        // action or the control block fails the row.
        f.expect_ram_only({{OWN + act::COMMANDS, OWN + act::COMMANDS + 128}, {OWN + act::HELD, OWN + 424}});
    }
}

// The control task: waiting, the start, the retarget timer, the approach, the reactions and the guard
// reaction, the kernel's event byte, and the end once the character is gone.
TEST(St103TypeAControl, Task) {
    struct row {
        const char *name;
        uint32_t state, run, own_state, event, retarget, target, nearest;
        std::vector<uint32_t> calls;
        uint32_t state_after, retarget_after;
        bool pads_cleared;
    };
    // Kept apart from OPP so that the target the task steers to can't be confused with the nearest
    // opponent it reacts to.
    constexpr uint32_t TARGET = 0x060C3000u;
    const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, RND = k0::F_06012336,
                   STEER = game::F_0606C70E, NEAR = game::F_0606EA28, REACT = st103::F_0609FE48,
                   GUARD = game::F_0606CBF8, FREE = k0::F_060093FA;
    // The rows fix the order of the task's tests. A gone character is handled first, even in an
    // event and with the pads untouched; then the event byte stops everything else; then the pads
    // are cleared and the state is acted on. While running, a timer of 5 drops to 4, and a timer
    // of 0 picks a target and turns the draw 0xFFFF into 0x4FF.
    const row rows[] = {
        {"waiting for the character", 0, 1, 0, 0, 5, 0, 0, {}, 0, 5, true},
        {"the start", 0, 1, 1, 0, 5, 0, 0, {RESET}, 16, 0, true},
        {"running: the timer counts", 16, 1, 1, 0, 5, TARGET, OPP, {STEER, NEAR, REACT, GUARD}, 16, 4, true},
        {"a new target and timer",
         16,
         1,
         1,
         0,
         0,
         0,
         OPP,
         {PICK, RND, STEER, NEAR, REACT, GUARD},
         16,
         0x4FF,
         true},
        {"a target but no nearest opponent", 16, 1, 1, 0, 2, TARGET, 0, {STEER, NEAR}, 16, 1, true},
        {"a new target, no nearest opponent",
         16,
         1,
         1,
         0,
         0,
         0,
         0,
         {PICK, RND, STEER, NEAR},
         16,
         0x4FF,
         true},
        {"no target kept, no search yet: no approach", 16, 1, 1, 0, 3, 0, 0, {NEAR}, 16, 2, true},
        {"the event byte: nothing at all", 16, 1, 1, 1, 5, TARGET, OPP, {}, 16, 5, false},
        {"the character ending, even in an event", 16, 1, 2, 1, 5, 0, 0, {FREE}, 49, 5, false},
        {"a freed character counts as gone", 0, 0, 1, 0, 5, 0, 0, {FREE}, 49, 5, false},
        {"state 48 found", 48, 1, 1, 0, 5, 0, 0, {FREE}, 49, 5, true},
        {"state 49 in an event waits", 49, 1, 1, 1, 5, 0, 0, {}, 49, 5, false},
        {"another state", 17, 1, 1, 0, 5, 0, 0, {}, 17, 5, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st103_module);
        f.fill(OWN, OWN + 440, 0);
        f.fill(BLOCK, BLOCK + 36, 0);
        f.put16(BLOCK + ctl::STATE, w.state);
        f.put32(BLOCK + ctl::ACTOR, OWN);
        f.put16(BLOCK + ctl::RETARGET, w.retarget);
        f.put32(BLOCK + ctl::TARGET, w.target);
        f.put16(OWN + act::RUN, w.run);
        f.put16(OWN + act::STATE, w.own_state);
        // Action, motion and both speeds start at values the start must replace: 40 becomes 16, 9
        // becomes 2 and the speeds become 0.
        f.put8(OWN + act::ACTION, 40);
        f.put8(OWN + act::MOTION, 9);
        f.put32(OWN + act::VX, 0x10000);
        f.put32(OWN + act::VHEIGHT, 0x10000);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(OWN + p, 0x1234);
        f.put8(k0::STORY_EVENT, w.event);
        for (uint32_t a : {RESET, STEER, REACT, GUARD, FREE}) f.stub(a);
        // The picked target is TARGET + 8, not TARGET, so the stored address shows that it came
        // from this call.
        f.stub_ret(PICK, TARGET + 8);
        f.stub_ret(NEAR, w.nearest);
        // The generator is missing from the stub list above because its answer comes from this
        // script, yet its call still has to appear in the expected list.
        f.random_script({0xFFFFu});
        f.c.r[4] = BLOCK;
        f.run(st103::F_0609FD3C);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) {
            calls.push_back(r.addr);
            // The reactions, the guard reaction, the approach and the freeing work on the control
            // block. The other calls must find the character's record in R4, and that includes the
            // generator's.
            const bool on_block = r.addr == REACT || r.addr == GUARD || r.addr == STEER || r.addr == FREE;
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(on_block ? BLOCK : OWN));
        }
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(f.get16(BLOCK + ctl::STATE), w.state_after);
        EXPECT_EQ(gt_hex(f.get16(BLOCK + ctl::RETARGET)), gt_hex(w.retarget_after));
        EXPECT_EQ(f.get16(OWN + act::HELD), w.pads_cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(OWN + act::PRESSED), w.pads_cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(OWN + act::CHANGED), w.pads_cleared ? 0u : 0x1234u);
        // These checks are for the start row alone: waiting also begins in state 0 but stays
        // there.
        if (w.state_after == 16 && w.state == 0) {
            EXPECT_EQ(f.get8(OWN + act::ACTION), 16u);
            EXPECT_EQ(f.get8(OWN + act::MOTION), 2u);
            EXPECT_EQ(f.get32(OWN + act::VX), 0u);
            EXPECT_EQ(f.get32(OWN + act::VHEIGHT), 0u);
        }
        // The size test comes first because several rows expect no calls, and reading calls[0] of
        // an empty list would be invalid.
        if (w.calls.size() > 1 && w.calls[0] == PICK) {
            EXPECT_EQ(gt_hex(f.get32(BLOCK + ctl::TARGET)), gt_hex(TARGET + 8));
        }
        // The search result is stored even when it is 0. Where no search is made, the field must
        // keep its cleared 0: the event row offers OPP as the nearest, but nothing may be written.
        EXPECT_EQ(gt_hex(f.get32(BLOCK + ctl::OPPONENT)),
                  gt_hex(std::find(w.calls.begin(), w.calls.end(), NEAR) != w.calls.end() ? w.nearest : 0));
    }
}

}  // namespace

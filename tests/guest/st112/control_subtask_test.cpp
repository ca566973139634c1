// The stage's control sub-task: its states (the two starts, the fight with its timer and input steps,
// the flight test, the entrance with its reaction and mark, the flight off screen, the end and the
// freeing), the story-event byte, its entries inside the handler; and its attack chooser: the roll, the
// depth test, the standing jump and presses by a draw's parity, the general choice and its entries.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

// Guest addresses for the records the tests build. They are spaced so that the fills in the two
// world constructors (36, 440 and 212 bytes) do not overlap. TGT is just a value to hand back and
// compare; no test writes memory there.
constexpr uint32_t R = 0x060C5000u, A = 0x060C1004u, O = 0x060C2004u, TGT = 0x060C3004u, MARK = 0x060C4004u;
// Positions are 16.16 fixed point, so the camera shows X from 64.0 to 320.0.
constexpr uint32_t LEFT = 0x00400000u, RIGHT = 0x01400000u;
// A non-zero pattern for the pad words, so that a word left alone (0x5555), a word cleared (0) and
// a word given new buttons can be told apart.
constexpr uint16_t KEEP = 0x5555;
constexpr uint32_t RND = k0::F_06012336, ABS = k0::F_0601BBBC, FREE = k0::F_060093FA;
constexpr uint32_t RESET = game::F_0606C5F0, SPEEDS = game::F_0606C612, NEAREST = game::F_0606EA28;
constexpr uint32_t CHOOSER = st112::F_060A75D4, GUARD = game::F_0606CBF8;

// Guest memory and stubs for one run of the handler. Two stubs capture this, so an object must
// stay where it was built and not be copied or moved.
struct subtask_world {
    guest_fixture f{&st112_module};
    // Read by the stubs when they are called, not when they are installed, so a row's set step can
    // still change them after construction. Zero stands for no opponent found, or for no record
    // allocated.
    uint32_t nearest = O, mark = MARK;
    subtask_world(uint16_t state, uint16_t actor_state) {
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        // Filled with 0x5A rather than zero because several of the mark's fields are expected to
        // become 0; over a zeroed record those checks would pass even if nothing was written.
        f.fill(MARK, MARK + 212, 0x5A);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        // Any row that leaves this alone has a live actor; the row that puts 0 here expects the
        // control record to be freed.
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, actor_state);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEEP);
        f.put32(game::CAMERA + cam::EDGE_L, LEFT);
        f.put32(game::CAMERA + cam::EDGE_R, RIGHT);
        // With the opponent at 192.0 the default distance on X is 64.0 and the depth difference is
        // 0, which is near enough for both the entrance's reaction and the flight's turn. Rows
        // that need a far opponent move it.
        f.put32(A + act::X, 0x00800000u);
        f.put32(O + act::X, 0x00C00000u);
        // These stubs do nothing but leave a call record. The chooser is among them, so the state
        // rows check just whether it is reached; its own choices are tested further down with the
        // real code.
        for (uint32_t a : {RESET, SPEEDS, game::F_0606C70E, game::F_0606C8B4, CHOOSER, GUARD, FREE,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
        f.stub_ret(game::F_0606ECF2, TGT);
        f.stub(NEAREST, [this](sh2_ctx &c) { c.r[0] = nearest; });
        // The 2 returned here has to reappear as r6 of the allocation call that follows it, which
        // the reaction row checks.
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = mark; });
        // Negating by unsigned subtraction avoids signed overflow on the host: 0xFFC00000 (-64.0)
        // becomes 0x00400000, and 0x80000000 stays as it is.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.random_script({0x1234});
    }
    // Reduces the call records to their addresses in call order, so comparing with a row's list
    // checks the order and the absence of extra calls at once.
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St112ControlSubtask, States) {
    // One case: the world is built from the two states, set adjusts it, the handler runs once,
    // then the calls, the state and check are compared. set and check may be null.
    struct row {
        const char *name;
        uint16_t state, actor_state;
        std::function<void(subtask_world &)> set;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        std::function<void(const subtask_world &)> check;
    } rows[] = {
        {"state 0 waits for the actor",
         0,
         0,
         nullptr,
         {},
         0,
         [](const subtask_world &w) { EXPECT_EQ(w.f.get16(A + act::HELD), 0u) << "pads cleared"; }},
        {"state 0 starts a fighter",
         0,
         1,
         [](subtask_world &w) { w.f.put16(R + ctl::RETARGET, 9); },
         {RESET, SPEEDS},
         16,
         [](const subtask_world &w) {
             // The row put 9 here beforehand, so the 0 shows a write. A zero timer also means that
             // the first fight step picks a target and draws a new time.
             EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0u);
             EXPECT_EQ(w.f.get8(A + act::ACTION), 16u);
             EXPECT_EQ(w.f.get8(A + act::MOTION), 1u);
         }},
        {"state 1 starts the entrance",
         1,
         1,
         nullptr,
         {RESET, SPEEDS},
         18,
         [](const subtask_world &w) {
             // The entrance has its own idle action, 64. While it lasts the actor waits for a near
             // opponent; the later rows preset it for that reason.
             EXPECT_EQ(w.f.get8(A + act::ACTION), 64u);
             EXPECT_EQ(w.f.get8(A + act::CPU_PHASE), 1u);
             EXPECT_EQ(w.f.get8(A + act::BOUNDS_OFF), 1u);
         }},
        {"the story event: nothing, the pads kept",
         16,
         1,
         [](subtask_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {},
         16,
         [](const subtask_world &w) { EXPECT_EQ(w.f.get16(A + act::CHANGED), KEEP); }},
        {"the actor gone during the story event: freed at once",
         16,
         2,
         [](subtask_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {FREE},
         49,
         [](const subtask_world &w) { EXPECT_EQ(w.f.calls[0].r[4], R); }},
        {"state 48 waits for the story event's end",
         48,
         2,
         [](subtask_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {},
         48,
         nullptr},
        {"the actor's record freed: the record freed",
         17,
         1,
         [](subtask_world &w) { w.f.put16(A + tsk::RUN, 0); },
         {FREE},
         49,
         nullptr},
        {"state 49 frees", 49, 1, nullptr, {FREE}, 49, nullptr},
        {"another state: nothing", 2, 1, nullptr, {}, 2, nullptr},
        {"the fight's timer out: the target before the timer's draw",
         16,
         1,
         nullptr,
         {game::F_0606ECF2, RND, game::F_0606C70E, NEAREST, CHOOSER, GUARD},
         16,
         [](const subtask_world &w) {
             // The scripted draw 0x1234 masked with 0x4FF gives 0x034, so the new timer is 52. It
             // is stored without being counted down in the same step.
             EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0x1234u & 0x4FFu);
             EXPECT_EQ(w.f.get32(R + ctl::TARGET), TGT);
             EXPECT_EQ(w.f.get32(R + ctl::OPPONENT), O);
             // Calls 2 to 5 are the input step, the search, the chooser and the guard. The search,
             // at index 3, takes the actor; the other three take the control record.
             for (size_t i = 2; i < 6; ++i) EXPECT_EQ(w.f.calls[i].r[4], i == 3 ? A : R) << i;
         }},
        {"state 17 steps with its own input step",
         17,
         1,
         [](subtask_world &w) {
             // A running timer is counted down by one, 5 to 4, and neither a new target nor a
             // random draw is taken.
             w.f.put16(R + ctl::RETARGET, 5);
             w.f.put32(R + ctl::TARGET, TGT);
         },
         {game::F_0606C8B4, NEAREST, CHOOSER, GUARD},
         17,
         [](const subtask_world &w) { EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 4u); }},
        {"no target, no opponent: no chooser, no guard",
         16,
         1,
         [](subtask_world &w) {
             // The timer is still running, so the zero target left by the fill is not replaced and
             // the input step is skipped. The search runs regardless, and its 0 result then skips
             // the chooser and the guard.
             w.f.put16(R + ctl::RETARGET, 5);
             w.nearest = 0;
         },
         {NEAREST},
         16,
         nullptr},
        {"state 19, vitality 3 of 7: fights",
         19,
         1,
         [](subtask_world &w) {
             // This row and the next enclose the switch to flight: with a maximum of 7, 3 points
             // still fight and 2 go to state 32. On that switch the step ends at once, without any
             // call.
             w.f.put16(A + act::POINTS, 3), w.f.put16(A + act::POINTS_MAX, 7);
             w.f.put16(R + ctl::RETARGET, 5), w.f.put32(R + ctl::TARGET, TGT);
         },
         {game::F_0606C70E, NEAREST, CHOOSER, GUARD},
         19,
         nullptr},
        {"state 19, vitality 2 of 7: flees",
         19,
         1,
         [](subtask_world &w) { w.f.put16(A + act::POINTS, 2), w.f.put16(A + act::POINTS_MAX, 7); },
         {},
         32,
         nullptr},
        {"state 19, actor state 3: ended, freed", 19, 3, nullptr, {FREE}, 49, nullptr},
        {"the entrance past the left edge: the end",
         18,
         1,
         [](subtask_world &w) { w.f.put32(A + act::X, LEFT - 0x01000001u); },
         {},
         48,
         [](const subtask_world &w) { EXPECT_EQ(w.f.get16(A + tsk::STATE), 2u); }},
        {"the entrance at the left edge less 256: waits",
         18,
         1,
         [](subtask_world &w) {
             // 64.0 - 256.0 wraps to 0xFF400000, which is -192.0 when read as signed, so the edge
             // test must compare signed values. Exactly on the limit still counts as inside; the
             // row above is one unit lower and ends.
             w.f.put32(A + act::X, LEFT - 0x01000000u);
             w.f.put8(A + act::ACTION, 64);
             // Puts the opponent exactly 160.0 from the actor. That is already too far: the single
             // ABS call shows that the depth is not measured once the X test has failed.
             w.f.put32(O + act::X, LEFT + 0x00A00000u - 0x01000000u);
         },
         {NEAREST, ABS},
         18,
         nullptr},
        {"the entrance, no opponent: waits",
         18,
         1,
         [](subtask_world &w) { w.nearest = 0; },
         {NEAREST},
         18,
         nullptr},
        {"the entrance, the opponent near on X but not in depth: waits",
         18,
         1,
         [](subtask_world &w) {
             w.f.put8(A + act::ACTION, 64);
             // 48.0 apart in depth with 64.0 on X: the first test passes, the second fails, hence
             // two ABS calls and no reaction.
             w.f.put32(O + act::DEPTH, 0x300000);
         },
         {NEAREST, ABS, ABS},
         18,
         nullptr},
        {"the entrance, the opponent near: the reaction and the mark",
         18,
         1,
         [](subtask_world &w) {
             w.f.put8(A + act::ACTION, 64);
             w.f.put8(A + act::CPU_PHASE, 1);
             w.f.put32(A + act::HEIGHT, 0x01000000u);
             w.f.put32(A + act::DEPTH, 0x00200000u);
             // The depth difference is 0x00200000 - 0x00100001 = 0x000FFFFF, one unit under 16.0,
             // so this is near the far end of what still counts as close.
             w.f.put32(O + act::DEPTH, 0x00100001u);
         },
         {NEAREST, ABS, ABS, RESET, SPEEDS, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,
          game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C},
         17,
         [](const subtask_world &w) {
             // The opponent is at the larger X (192.0 against 128.0), which gives facing 0; a
             // later row with the opponent behind gives 1.
             EXPECT_EQ(w.f.get8(A + act::FACING), 0u);
             EXPECT_EQ(w.f.get8(A + act::ACTION), 3u);
             EXPECT_EQ(w.f.get8(A + act::MOTION), 2u);
             EXPECT_EQ(w.f.get8(A + act::CPU_PHASE), 0u);
             const call_rec &alloc = w.f.calls[6];
             // The size asked about is 212, the same extent the constructor fills at MARK. This
             // call has to come before the allocation, which uses its result.
             EXPECT_EQ(w.f.calls[5].r[4], 212u);
             EXPECT_EQ(alloc.r[4], 0xB0u);
             EXPECT_EQ(alloc.r[5], 0x210u);
             EXPECT_EQ(alloc.r[6], 2u);
             EXPECT_EQ(alloc.r[7], game::F_060776F8);
             // Byte offsets inside the mark of the four blocks passed to calls 7 to 10, in that
             // order: F_0606CCFC gets the record's start, F_0606CD5C gets offset 120.
             const uint32_t blocks[] = {0, 76, 100, 120};
             for (size_t i = 7; i < 11; ++i) EXPECT_EQ(w.f.calls[i].r[4], MARK + blocks[i - 7]);
             EXPECT_EQ(w.f.get8(MARK + obj::KIND), 0u);
             EXPECT_EQ(w.f.get8(MARK + 91), 60u);
             EXPECT_EQ(w.f.get16(MARK + 180), 16u);
             EXPECT_EQ(w.f.get16(MARK + 160), 144u);
             EXPECT_EQ(w.f.get32(MARK + obj::X), 0x00800000u);
             // The mark takes the actor's X and depth unchanged but sits 72.0 less in height:
             // 256.0 - 72.0 = 184.0, which is 0x00B80000.
             EXPECT_EQ(gt_hex(w.f.get32(MARK + obj::HEIGHT)), "00B80000");
             EXPECT_EQ(w.f.get32(MARK + obj::DEPTH), 0x00200000u);
             // Six 32-bit words, at 136, 140 and so on up to 156, have to be cleared explicitly,
             // since the record came filled with 0x5A.
             for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(w.f.get32(MARK + off), 0u) << off;
             EXPECT_EQ(w.f.get16(MARK + obj::SCALE), 256u);
             EXPECT_EQ(w.f.get8(MARK + obj::FACING), 0u);
             EXPECT_EQ(w.f.get16(MARK + obj::DEPTH_BIAS), 4u);
         }},
        {"the entrance's idle action replaced: reacts far off, facing the opponent behind",
         18,
         1,
         [](subtask_world &w) {
             // Any action other than the idle 64 makes the distance irrelevant: the opponent is
             // 384.0 away, yet the reaction follows after one ABS call, without a depth
             // measurement.
             w.f.put8(A + act::ACTION, 5);
             // This is -256.0 as a signed value. Compared as unsigned it would seem to lie at a
             // larger X than the actor and the facing would come out as 0.
             w.f.put32(O + act::X, 0xFF000000u);
             // A failed allocation drops just the mark: the four set-up calls are absent, while
             // the actor still turns and the state still becomes 17.
             w.mark = 0;
         },
         {NEAREST, ABS, RESET, SPEEDS, k0::F_060094F4, k0::F_06009478},
         17,
         [](const subtask_world &w) { EXPECT_EQ(w.f.get8(A + act::FACING), 1u); }},
        {"the flight from standing: walks away",
         32,
         1,
         [](subtask_world &w) { w.f.put8(A + act::ACTION, 16); },
         {RESET, SPEEDS, NEAREST, ABS, ABS},
         32,
         [](const subtask_world &w) {
             // Action 16, the one a started fighter stands in, is replaced by 65 with a speed of
             // 3.0 along X. The search for an opponent still runs in the same step.
             EXPECT_EQ(w.f.get8(A + act::ACTION), 65u);
             EXPECT_EQ(w.f.get8(A + act::MOTION), 1u);
             EXPECT_EQ(w.f.get8(A + act::BOUNDS_OFF), 1u);
             EXPECT_EQ(gt_hex(w.f.get32(A + act::VX)), "00030000");
         }},
        {"the flight, not standing: keeps its action; past the right edge: the end",
         32,
         1,
         [](subtask_world &w) {
             w.f.put8(A + act::ACTION, 20);
             // One unit more than 256.0 beyond the right edge. The empty call list shows that the
             // edge test comes before the search and ends the step.
             w.f.put32(A + act::X, RIGHT + 0x01000001u);
         },
         {},
         48,
         [](const subtask_world &w) { EXPECT_EQ(w.f.get8(A + act::ACTION), 20u); }},
        {"the flight past the left edge: the end",
         32,
         1,
         [](subtask_world &w) {
             w.f.put8(A + act::ACTION, 65);
             w.f.put32(A + act::X, LEFT - 0x01000001u);
         },
         {},
         48,
         nullptr},
        {"the flight, a close opponent: turns its back",
         32,
         1,
         [](subtask_world &w) { w.f.put8(A + act::ACTION, 65); },
         {NEAREST, ABS, ABS},
         32,
         [](const subtask_world &w) { EXPECT_EQ(w.f.get8(A + act::FACING), 1u); }},
        {"the flight, the opponent 128 away: no turn",
         32,
         1,
         [](subtask_world &w) {
             w.f.put8(A + act::ACTION, 65);
             // A value the handler would not write itself, so finding 7 afterwards proves that the
             // facing was not touched, not merely set to the same value.
             w.f.put8(A + act::FACING, 7);
             // 256.0 - 128.0 is exactly 128.0, the first distance that is too far for a turn.
             // Unlike the entrance, the flight measures the depth even when X fails, so both ABS
             // calls appear.
             w.f.put32(O + act::X, 0x01000000u);
         },
         {NEAREST, ABS, ABS},
         32,
         [](const subtask_world &w) { EXPECT_EQ(w.f.get8(A + act::FACING), 7u); }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // A new world for each row keeps memory, call records and the random script from leaking
        // into the next. The set step must come after it, because the constructor would overwrite
        // its values.
        subtask_world w(r.state, r.actor_state);
        if (r.set) r.set(w);
        // The handler takes the control record in r4.
        w.f.c.r[4] = R;
        w.f.run(st112::F_060A712E);
        EXPECT_EQ(w.calls(), r.calls);
        EXPECT_EQ(w.f.get16(R + ctl::STATE), r.state_after);
        if (r.check) r.check(w);
    }
}

// Entered inside the handler (past its saves on): its frame pushed, its registers as the guest has them
// there.
TEST(St112ControlSubtask, EnteredInside) {
    // One case entered at an address in the middle of the handler. Registers and stack must
    // already look as the skipped code would have left them; the loop below supplies the common
    // part and set the rest.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t state;
        std::function<void(subtask_world &)> set;
        std::vector<uint32_t> calls;
        std::function<void(const subtask_world &)> check;
    } rows[] = {
        {"past the saves",
         0x060A713E,
         16,
         [](subtask_world &w) { w.f.c.r[4] = R; },
         {game::F_0606ECF2, RND, game::F_0606C70E, NEAREST, CHOOSER, GUARD},
         nullptr},
        {"the new timer",
         0x060A72A2,
         16,
         [](subtask_world &w) {
             // Enters between the draw and its masking: r0 holds the draw and r2 the mask, so
             // 0xFFFF & 0x4FF = 0x4FF is stored, the largest timer possible.
             w.f.c.r[0] = 0xFFFF, w.f.c.r[2] = 0x4FF;
             w.f.put32(R + ctl::TARGET, TGT);
         },
         {game::F_0606C70E, NEAREST, CHOOSER, GUARD},
         [](const subtask_world &w) { EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0x4FFu); }},
        {"the entrance's search",
         0x060A730A,
         18,
         [](subtask_world &w) { w.f.put8(A + act::ACTION, 64); },
         {NEAREST, ABS, ABS, RESET, SPEEDS, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,
          game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C},
         nullptr},
        {"the mark's set-up",
         0x060A73A4,
         17,
         [](subtask_world &w) { w.f.c.r[13] = MARK; },
         {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C},
         [](const subtask_world &w) { EXPECT_EQ(w.f.get16(MARK + obj::DEPTH_BIAS), 4u); }},
        {"the mark's last fields",
         0x060A740C,
         17,
         [](subtask_world &w) { w.f.c.r[13] = MARK, w.f.c.r[0] = 164; },
         {},
         [](const subtask_world &w) {
             EXPECT_EQ(w.f.get16(MARK + obj::SCALE), 256u);
             EXPECT_EQ(w.f.get8(MARK + obj::FACING), 0u);
             EXPECT_EQ(w.f.get16(MARK + obj::DEPTH_BIAS), 4u);
             EXPECT_EQ(w.f.get8(MARK + obj::KIND), 0x5Au) << "nothing before";
         }},
        {"the flight's left-edge test, past it",
         0x060A7510,
         32,
         [](subtask_world &w) {
             w.f.put8(A + act::ACTION, 65);
             // The limit is r1 + r2, 64.0 - 256.0 = -192.0, and r4 is one unit below it. The
             // actor's X in memory is still 128.0, well inside, so the result shows that the
             // comparison uses the registers.
             w.f.c.r[1] = LEFT, w.f.c.r[2] = 0xFF000000u, w.f.c.r[4] = LEFT - 0x01000001u;
         },
         {},
         [](const subtask_world &w) { EXPECT_EQ(w.f.get16(R + ctl::STATE), 48u); }},
        {"the flight's left-edge test, inside",
         0x060A7510,
         32,
         [](subtask_world &w) {
             w.f.put8(A + act::ACTION, 65);
             // The same entry with X on the edge itself, 256.0 inside the limit: the step carries
             // on to the search and turns the actor's back.
             w.f.c.r[1] = LEFT, w.f.c.r[2] = 0xFF000000u, w.f.c.r[4] = LEFT;
         },
         {NEAREST, ABS, ABS},
         [](const subtask_world &w) { EXPECT_EQ(w.f.get8(A + act::FACING), 1u); }},
        {"the end",
         0x060A7516,
         18,
         nullptr,
         {},
         [](const subtask_world &w) {
             // Ending takes two writes: the control record goes to 48, and the actor's own state
             // goes to 2.
             EXPECT_EQ(w.f.get16(R + ctl::STATE), 48u);
             EXPECT_EQ(w.f.get16(A + tsk::STATE), 2u);
         }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        subtask_world w(r.state, 1);
        sh2_ctx &c = w.f.c;
        // Builds the frame that the skipped entry code would have pushed: r14 first, then down to
        // r8, with the return address last. Each register gets its own value, so a restore in the
        // wrong order is noticed.
        for (uint32_t i = 0; i < 7; ++i) w.f.push_arg(0xC0DE000Eu - i);
        w.f.push_arg(0x0C0FFEE0u);
        // Must precede set, because some rows replace one of these, such as r13 with MARK for the
        // mark's entries.
        c.r[13] = R, c.r[14] = A, c.r[9] = 48, c.r[12] = 0, c.r[11] = 1, c.r[8] = SPEEDS, c.r[10] = NEAREST;
        if (r.set) r.set(w);
        // The run has to leave through the pushed return address, and the next check needs the
        // stack pointer back at the top, so the whole frame was popped.
        EXPECT_EQ(gt_hex(w.f.run_raw(r.entry)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        EXPECT_EQ(w.calls(), r.calls);
        if (r.check) r.check(w);
    }
}

// Memory for one run of the real chooser: two fighters with given positions. The depth goes to the
// opponent alone and the actor's stays 0, so dz is the depth difference itself.
struct chooser_world {
    guest_fixture f{&st112_module};
    chooser_world(uint32_t own_x, uint32_t own_h, uint32_t opp_x, uint32_t opp_h, uint32_t dz) {
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        // Standing means that the height equals the floor, 256.0 here. Heights shrink upwards, so
        // 0xC00000 is 64.0 above the floor.
        f.put32(A + act::X, own_x), f.put32(A + act::HEIGHT, own_h), f.put32(A + act::FLOOR, 0x01000000u);
        f.put32(O + act::X, opp_x), f.put32(O + act::HEIGHT, opp_h), f.put32(O + act::FLOOR, 0x01000000u);
        f.put32(O + act::DEPTH, dz);
        for (uint32_t w : {act::HELD, act::PRESSED}) f.put16(A + w, KEEP);
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
    }
};

TEST(St112ControlSubtask, AttackChooser) {
    constexpr uint32_t G = 0x01000000u, F = game::F_0606EEFE;
    struct row {
        const char *name;
        uint32_t own_x, own_h, opp_x, opp_h, dz, roll;
        // The exact random draws the case may use. From beyond 128.0 a jump draw comes first and
        // then the parity draw; at 128.0 or nearer there is just the parity draw, and with either
        // fighter in the air none.
        std::initializer_list<uint32_t> draws;
        // Held bits add up: 0x10 jumps, 0x20 is low, 0x80 is forward to a larger X and 0x40
        // forward otherwise. For example, an even draw at 0x280000 (40.0) falls in the band from
        // 32.0 to 48.0 and gives 0x80 + 0x20 = 0xA0 with button 1.
        uint16_t held, pressed;
        bool face;
    } rows[] = {
        {"a failed roll", 0, G, 0x100000, G, 0, 0x100, {}, KEEP, KEEP, false},
        {"depth above 16.0", 0, G, 0x100000, G, 0x100001, 1, {}, KEEP, KEEP, false},
        {"the jump toward larger X: no turn", 0, G, 0x900000, G, 0x100000, 1, {0x10}, 0x90, KEEP, false},
        {"no jump: the parity draw, odd, past 80.0: nothing",
         0x900000,
         G,
         0,
         G,
         0,
         1,
         {1, 1},
         KEEP,
         KEEP,
         false},
        {"at 128.0 no jump draw", 0, G, 0x800000, G, 0, 1, {0}, KEEP, KEEP, false},
        {"even below 32.0: low, button 1", 0, G, 0x100000, G, 0, 1, {0}, 0x20, 1, true},
        {"even below 48.0: forward low, button 1", 0, G, 0x280000, G, 0, 1, {0}, 0xA0, 1, true},
        {"even below 64.0: low, button 4", 0, G, 0x380000, G, 0, 1, {0}, 0x20, 4, true},
        {"even below 80.0, opponent at smaller X: forward low is 0x60",
         0x480000,
         G,
         0,
         G,
         0,
         1,
         {0},
         0x60,
         4,
         true},
        {"odd below 32.0: button 1", 0, G, 0x100000, G, 0, 1, {1}, 0, 1, true},
        {"odd below 48.0: button 4", 0, G, 0x280000, G, 0, 1, {1}, 0, 4, true},
        {"odd below 64.0: forward, button 1", 0, G, 0x380000, G, 0, 1, {3}, 0x80, 1, true},
        {"odd below 80.0: forward, button 4", 0, G, 0x480000, G, 0, 1, {1}, 0x80, 4, true},
        {"at 80.0 standing: the general choice, nothing", 0, G, 0x500000, G, 0, 1, {1}, KEEP, KEEP, false},
        {"standing, the opponent in the air near: forward low",
         0,
         G,
         0x100000,
         0xC00000,
         0,
         1,
         {},
         0xA0,
         1,
         true},
        {"standing, the opponent right above: equal X is forward 0x40",
         0x100000,
         G,
         0x100000,
         0xC00000,
         0,
         1,
         {},
         0x60,
         1,
         true},
        {"standing, the opponent 128.0 up: button 4", 0, G, 0x300000, 0x900000, 0, 1, {}, 0, 4, true},
        {"standing, the opponent high: low, button 4", 0, G, 0x500000, 0x900000, 0, 1, {}, 0x20, 4, true},
        {"higher: low, button 1", 0, 0xC00000, 0x200000, G, 0, 1, {}, 0x20, 1, true},
        {"higher: low, button 4", 0, 0xB00000, 0x500000, G, 0, 1, {}, 0x20, 4, true},
        {"both in the air, the opponent higher: button 1",
         0,
         0xE00000,
         0x200000,
         0xA00000,
         0,
         1,
         {},
         0,
         1,
         true},
        {"both in the air, the opponent higher: button 4",
         0,
         0xE00000,
         0x500000,
         0x900000,
         0,
         1,
         {},
         0,
         4,
         true},
        {"both in the air, level: nothing", 0, 0xE00000, 0x200000, 0xE00000, 0, 1, {}, KEEP, KEEP, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        chooser_world w(r.own_x, r.own_h, r.opp_x, r.opp_h, r.dz);
        // The roll comes before the depth test and the draws: 0x100 fails it and leaves the pads
        // alone, 1 passes.
        w.f.stub_ret(game::F_0606EF58, r.roll);
        std::vector<uint32_t> d(r.draws);
        // A spare entry behind the expected draws. One draw too many returns it and pushes next
        // past the expected count, so the check after the run fails instead of reading outside the
        // vector.
        d.push_back(0xDEAD);
        size_t next = 0;
        w.f.stub(RND, [&](sh2_ctx &c) { c.r[0] = d[next < d.size() ? next++ : d.size() - 1]; });
        w.f.c.r[4] = R;
        w.f.run(CHOOSER);
        EXPECT_EQ(next, r.draws.size()) << "draws";
        EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        int faces = 0;
        // The distance, roll and random stubs leave records too, so the facing calls have to be
        // picked out by address.
        for (const call_rec &k : w.f.calls)
            if (k.addr == F) {
                EXPECT_EQ(k.r[4], A);
                EXPECT_EQ(k.r[5], O);
                ++faces;
            }
        EXPECT_EQ(faces, r.face ? 1 : 0);
    }
    // Entered at the general choice and at the first standing press's facing check, the frame and the two
    // words pushed.
    for (uint32_t e : {0x060A767Au, 0x060A772Cu}) {
        SCOPED_TRACE(gt_hex(e));
        chooser_world w(0, G, 0x100000, 0xC00000, 0);
        for (uint32_t i = 0; i < 7; ++i) w.f.push_arg(0xC0DE000Eu - i);
        w.f.push_arg(0x0C0FFEE0u);
        // The chooser keeps two words below its saved registers: forward with low (0xA0) and
        // forward alone (0x80), here for an opponent at the larger X. They are popped too, as the
        // stack check shows.
        w.f.push_arg(0xA0), w.f.push_arg(0x80);
        sh2_ctx &c = w.f.c;
        // r12 and r10 carry the distances already measured: 16.0 on X, and 256.0 - 192.0 = 64.0 in
        // height. r8 and r9 hold the two button values and r11 the facing routine.
        c.r[14] = A, c.r[13] = O, c.r[12] = 0x100000, c.r[10] = 0x400000, c.r[8] = 1, c.r[9] = 4, c.r[11] = F;
        EXPECT_EQ(gt_hex(w.f.run_raw(e)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        // The facing call is the sole one, since these entries lie after the roll, the distance
        // measurements and the draws.
        ASSERT_EQ(w.f.calls.size(), 1u);
        EXPECT_EQ(w.f.calls[0].addr, F);
        // The general choice writes forward and low for a near opponent in the air. The other
        // entry lies behind the write of the held word, so that word keeps its pattern.
        EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(e == 0x060A767Au ? 0xA0u : KEEP));
    }
    // Entered at the standing even draw's choice from dX = 64.0 on: below 80.0 button 0x04 with forward
    // and low, whatever the nearer bands would have chosen; from 80.0 the general choice (both standing:
    // nothing).
    struct far_row {
        const char *name;
        uint32_t dx;
        uint16_t held, pressed;
        bool face;
    };
    const far_row far_rows[] = {
        {"76.0: forward and low with 0x04", 0x4C0000, 0xA0, 4, true},
        {"56.0: the nearer bands not tested again", 0x380000, 0xA0, 4, true},
        {"80.0: the general choice, nothing", 0x500000, KEEP, KEEP, false},
    };
    for (const far_row &r : far_rows) {
        SCOPED_TRACE(r.name);
        chooser_world w(0, G, r.dx, G, 0);
        for (uint32_t i = 0; i < 7; ++i) w.f.push_arg(0xC0DE000Eu - i);
        w.f.push_arg(0x0C0FFEE0u);
        w.f.push_arg(0xA0), w.f.push_arg(0x80);
        sh2_ctx &c = w.f.c;
        // r12 repeats the distance used for the opponent's X, and r10 is 0 because both stand on
        // the floor. At 56.0 the normal path would hold 0x20 alone; from this entry it is 0xA0.
        c.r[14] = A, c.r[13] = O, c.r[12] = r.dx, c.r[10] = 0, c.r[8] = 1, c.r[9] = 4, c.r[11] = F;
        EXPECT_EQ(gt_hex(w.f.run_raw(0x060A777C)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        // An assertion rather than an expectation, because the lines after it index the first call
        // record.
        ASSERT_EQ(w.f.calls.size(), r.face ? 1u : 0u);
        if (r.face) {
            EXPECT_EQ(w.f.calls[0].addr, F);
        }
    }
}

}  // namespace

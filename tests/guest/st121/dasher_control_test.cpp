// The dasher's computer control: the task's states (the two starts, the fight with its timer and input
// steps, the flight test, the idle wait with its wake-up and sign, the flight off screen, the removal's
// credit, the freeing), the story-event byte and its entries inside the handler; the attack decision:
// the roll, the depth test, the standing jump and presses by a draw's parity and the difficulty, the
// lower stages and its entry inside.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/module.h"
#include "guest/st121/st121.h"
#include "harness/guest_fixture.h"

namespace {

// R is the control task's record, A the dasher's actor, O the default opponent, TGT the target the
// picking stub hands out and SIGN the record the allocation stub returns. The addresses differ, so
// a recorded R4 tells which record the handler passed on.
constexpr uint32_t R = 0x060C5000u, A = 0x060C1004u, O = 0x060C2004u, TGT = 0x060C3004u, SIGN = 0x060C4004u;
constexpr uint32_t P1 = 0x060C6004u, P2 = 0x060C7004u;
// Positions are 16.16 fixed point: the camera's edges stand at 64.0 and 320.0, and the 0x800001
// used in the rows below is 128.0 plus the smallest step.
constexpr uint32_t LEFT = 0x00400000u, RIGHT = 0x01400000u;
// A marker put into the pad words before a run. A word that still reads 0x5555 was not written,
// while 0 means the code cleared it; words zeroed beforehand could not tell the two apart.
constexpr uint16_t KEEP = 0x5555;
constexpr uint32_t RND = k0::F_06012336, ABS = k0::F_0601BBBC, FREE = k0::F_060093FA;
constexpr uint32_t RESET = game::F_0606C5F0, SPEEDS = game::F_0606C612, NEAREST = game::F_0606EA28;
constexpr uint32_t DECIDE = st121::F_0609C49C, GUARD = game::F_0606CBF8;
// The calls of the sign's creation in order: two that obtain the record, then four that set up its
// blocks. When no record comes back only the first two happen, so that row lists them by hand.
const std::vector<uint32_t> SIGN_CALLS = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                          game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C};

std::vector<uint32_t> join(std::vector<uint32_t> a, const std::vector<uint32_t> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// By default the dasher stands at X 128.0 and the opponent at 192.0, both between the camera's
// edges, so a row sets only what differs. Two stubs capture this and read nearest and sign when
// called: a row may change them after construction, but the object must not be copied, or the
// stubs would go on reading the first one.
struct dasher_world {
    guest_fixture f{&st121_module};
    uint32_t nearest = O, sign = SIGN;
    dasher_world(uint16_t state, uint16_t actor_state) {
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        // A non-zero fill over the sign's 212 bytes, so that a field found 0 after the run was
        // really cleared by the set-up.
        f.fill(SIGN, SIGN + 212, 0x5A);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, actor_state);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEEP);
        f.put32(game::CAMERA + cam::EDGE_L, LEFT);
        f.put32(game::CAMERA + cam::EDGE_R, RIGHT);
        f.put32(A + act::X, 0x00800000u);
        f.put32(O + act::X, 0x00C00000u);
        f.put32(k0::STORY_ACTORS, A);
        f.put32(k0::STORY_ACTORS + 4, P1);
        f.put32(k0::STORY_ACTORS + 8, P2);
        f.put16(A + act::SCORE, 100);
        f.put16(P1 + act::SCORE, 5);
        f.put16(P2 + act::SCORE, 7);
        // These stubs only record the call. Whatever a row then finds changed in the actor was
        // written by the handler itself, not by RESET, SPEEDS or an input step.
        for (uint32_t a : {RESET, SPEEDS, game::F_0606C70E, game::F_0606C8B4, DECIDE, GUARD, FREE,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
        f.stub_ret(game::F_0606ECF2, TGT);
        f.stub(NEAREST, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = sign; });
        // Stands in for the absolute value: 0xFFC00000 (-64.0) gives 0x00400000. The number of ABS
        // calls in a row shows how many axes the handler measured before it decided.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.random_script({0x1234});
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // A removal adds 8 to the scores of story entries 1 and 2: 5 becomes 13 and 7 becomes 15. This
    // expects both players' entries to be set; a row that clears one has to check the other by
    // itself.
    void expect_removed() const {
        EXPECT_EQ(f.get16(R + ctl::STATE), 48u);
        EXPECT_EQ(f.get16(A + tsk::STATE), 2u);
        EXPECT_EQ(f.get16(P1 + act::SCORE), 13u);
        EXPECT_EQ(f.get16(P2 + act::SCORE), 15u);
        EXPECT_EQ(f.get16(A + act::SCORE), 100u) << "entry 0 is not credited";
    }
};

TEST(St121DasherControl, States) {
    // The two states are stored before set runs, so set can override anything in the world. The
    // calls have to match completely and in order, which makes an empty list a claim too: nothing
    // stubbed was called. A null set or check is skipped.
    struct row {
        const char *name;
        uint16_t state, actor_state;
        std::function<void(dasher_world &)> set;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        std::function<void(const dasher_world &)> check;
    } rows[] = {
        {"state 0 waits for the dasher",
         0,
         0,
         nullptr,
         {},
         0,
         [](const dasher_world &w) { EXPECT_EQ(w.f.get16(A + act::HELD), 0u) << "pads cleared"; }},
        {"state 0 stands it up",
         0,
         1,
         [](dasher_world &w) { w.f.put16(R + ctl::RETARGET, 9); },
         {RESET, SPEEDS},
         16,
         [](const dasher_world &w) {
             // The timer was seeded with 9, so 0 shows a write. A timer of 0 also makes the first
             // fighting run pick a target.
             EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0u);
             EXPECT_EQ(w.f.get8(A + act::ACTION), 16u);
             EXPECT_EQ(w.f.get8(A + act::MOTION), 1u);
         }},
        {"state 1 lets it idle",
         1,
         1,
         nullptr,
         {RESET, SPEEDS},
         18,
         [](const dasher_world &w) {
             // Action 64 is what the idle wait of state 18 looks for: while it stands, the
             // distance decides, and once another action has replaced it the dasher wakes even
             // 384.0 away.
             EXPECT_EQ(w.f.get8(A + act::ACTION), 64u);
             EXPECT_EQ(w.f.get8(A + act::CPU_PHASE), 1u);
             EXPECT_EQ(w.f.get8(A + act::BOUNDS_OFF), 1u);
         }},
        {"the story event: nothing, the pads kept",
         16,
         1,
         [](dasher_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {},
         16,
         [](const dasher_world &w) { EXPECT_EQ(w.f.get16(A + act::CHANGED), KEEP); }},
        {"gone during the story event: freed at once",
         17,
         2,
         [](dasher_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {FREE},
         49,
         [](const dasher_world &w) { EXPECT_EQ(w.f.calls[0].r[4], R); }},
        {"state 49 waits for the story event's end",
         49,
         2,
         [](dasher_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {},
         49,
         nullptr},
        {"its record freed: the task freed",
         16,
         1,
         [](dasher_world &w) { w.f.put16(A + tsk::RUN, 0); },
         {FREE},
         49,
         nullptr},
        {"another state: nothing", 20, 1, nullptr, {}, 20, nullptr},
        {"the timer out: the target before the timer's draw",
         16,
         1,
         nullptr,
         {game::F_0606ECF2, RND, game::F_0606C70E, NEAREST, DECIDE, GUARD},
         16,
         [](const dasher_world &w) {
             // The scripted draw is cut by a mask: 0x1234 & 0x4FF = 0x34, so the new target is
             // kept for 52 counts. The input step follows in the same run because TARGET has just
             // been set.
             EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0x1234u & 0x4FFu);
             EXPECT_EQ(w.f.get32(R + ctl::TARGET), TGT);
             EXPECT_EQ(w.f.get32(R + ctl::OPPONENT), O);
             // From index 2 on the calls take the control record in R4, except NEAREST at index 3,
             // which takes the dasher whose opponent is sought.
             for (size_t i = 2; i < 6; ++i) EXPECT_EQ(w.f.calls[i].r[4], i == 3 ? A : R) << i;
         }},
        {"state 17 with its own input step, the timer counting",
         17,
         1,
         [](dasher_world &w) { w.f.put16(R + ctl::RETARGET, 1), w.f.put32(R + ctl::TARGET, TGT); },
         {game::F_0606C8B4, NEAREST, DECIDE, GUARD},
         17,
         [](const dasher_world &w) { EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0u); }},
        {"no target, no opponent: no decision, no guard",
         16,
         1,
         [](dasher_world &w) { w.f.put16(R + ctl::RETARGET, 5), w.nearest = 0; },
         {NEAREST},
         16,
         nullptr},
        {"state 19, points 3 of 7: fights",
         19,
         1,
         [](dasher_world &w) {
             // The limit for flight lies between 2 and 3 points of 7. A running timer and a set
             // target keep the pick and its draw out of this run.
             w.f.put16(A + act::POINTS, 3), w.f.put16(A + act::POINTS_MAX, 7);
             w.f.put16(R + ctl::RETARGET, 5), w.f.put32(R + ctl::TARGET, TGT);
         },
         {game::F_0606C70E, NEAREST, DECIDE, GUARD},
         19,
         nullptr},
        {"state 19, points 2 of 7: runs away",
         19,
         1,
         [](dasher_world &w) { w.f.put16(A + act::POINTS, 2), w.f.put16(A + act::POINTS_MAX, 7); },
         {},
         32,
         nullptr},
        {"idle past the left edge: removed, the players credited",
         18,
         1,
         [](dasher_world &w) { w.f.put32(A + act::X, LEFT - 0x800001u); },
         {},
         48,
         [](const dasher_world &w) { w.expect_removed(); }},
        {"idle, no opponent: waits", 18, 1, [](dasher_world &w) { w.nearest = 0; }, {NEAREST}, 18, nullptr},
        {"idle, the opponent 160.0 away: waits",
         18,
         1,
         [](dasher_world &w) {
             // Without action 64 the dasher would wake whatever the distance here. X differs by
             // 0x01200000 - 0x00800000 = 160.0, which is too far, and the single ABS call shows
             // that the depth is not measured then.
             w.f.put8(A + act::ACTION, 64);
             w.f.put32(O + act::X, 0x01200000u);
         },
         {NEAREST, ABS},
         18,
         nullptr},
        {"idle, near on X but 48.0 in depth: waits",
         18,
         1,
         [](dasher_world &w) {
             // X is only 64.0 apart, so the second ABS call is reached, and it is the depth alone
             // that keeps the dasher idle.
             w.f.put8(A + act::ACTION, 64);
             w.f.put32(O + act::DEPTH, 0x300000);
         },
         {NEAREST, ABS, ABS},
         18,
         nullptr},
        {"idle, the opponent near: wakes, the sign above it", 18, 1,
         [](dasher_world &w) {
             // These three bytes are as state 1 leaves them, so the wake-up's changes can be seen.
             // The depths differ by 0x00200000 - 0x00100001 = 0x000FFFFF, just under 16.0.
             w.f.put8(A + act::ACTION, 64);
             w.f.put8(A + act::CPU_PHASE, 1);
             w.f.put8(A + act::BOUNDS_OFF, 1);
             w.f.put32(A + act::HEIGHT, 0x01000000u);
             w.f.put32(A + act::DEPTH, 0x00200000u);
             w.f.put32(O + act::DEPTH, 0x00100001u);
         },
         join({NEAREST, ABS, ABS, RESET, SPEEDS, NEAREST}, SIGN_CALLS), 17,
         [](const dasher_world &w) {
             EXPECT_EQ(w.f.get8(A + act::FACING), 0u);
             EXPECT_EQ(w.f.get8(A + act::ACTION), 3u);
             EXPECT_EQ(w.f.get8(A + act::MOTION), 2u);
             EXPECT_EQ(w.f.get8(A + act::CPU_PHASE), 0u);
             EXPECT_EQ(w.f.get8(A + act::BOUNDS_OFF), 0u);
             // The opponent becomes the target directly, without the picking call. With the timer
             // at 1 the next run in state 17 only counts it down to 0 and keeps this target, as
             // the row for that state shows.
             EXPECT_EQ(w.f.get32(R + ctl::TARGET), O);
             EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 1u);
             // The indices follow from the expected list: six calls of the wake-up, then
             // F_060094F4 at 6 with the record's length, then the allocation at 7. Its R6 equals
             // the 2 that the stub of F_060094F4 returns.
             const call_rec &alloc = w.f.calls[7];
             EXPECT_EQ(w.f.calls[6].r[4], 212u);
             EXPECT_EQ(alloc.r[4], 0xB0u);
             EXPECT_EQ(alloc.r[5], 0x210u);
             EXPECT_EQ(alloc.r[6], 2u);
             EXPECT_EQ(alloc.r[7], game::F_060776F8);
             const uint32_t blocks[] = {0, 76, 100, 120};
             for (size_t i = 8; i < 12; ++i) EXPECT_EQ(w.f.calls[i].r[4], SIGN + blocks[i - 8]);
             EXPECT_EQ(w.f.get8(SIGN + obj::KIND), 0u);
             EXPECT_EQ(w.f.get8(SIGN + 91), 60u);
             EXPECT_EQ(w.f.get16(SIGN + 180), 16u);
             EXPECT_EQ(w.f.get16(SIGN + 160), 144u);
             EXPECT_EQ(w.f.get32(SIGN + obj::X), 0x00800000u);
             // The dasher's height is 256.0 and the sign's 256.0 - 72.0 = 184.0. A smaller height
             // is higher up, so the subtraction puts the sign above the dasher.
             EXPECT_EQ(gt_hex(w.f.get32(SIGN + obj::HEIGHT)), "00B80000");
             EXPECT_EQ(w.f.get32(SIGN + obj::DEPTH), 0x00200000u);
             // Six longwords, from 136 to 156, held 0x5A5A5A5A before the run.
             for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(w.f.get32(SIGN + off), 0u) << off;
             EXPECT_EQ(w.f.get16(SIGN + obj::SCALE), 256u);
             EXPECT_EQ(w.f.get8(SIGN + obj::FACING), 0u);
             EXPECT_EQ(w.f.get16(SIGN + obj::DEPTH_BIAS), 4u);
         }},
        {"idle, the action replaced: wakes far off, facing the opponent behind; no sign record",
         18,
         1,
         [](dasher_world &w) {
             // An action other than 64 leaves out the depth test, hence the one ABS call.
             // 0xFF000000 is -256.0, so the dasher turns the right way only if the two X values
             // are compared as signed. The 0 in sign means no record was obtained, and the four
             // set-up calls must then not happen.
             w.f.put8(A + act::ACTION, 5);
             w.f.put32(O + act::X, 0xFF000000u);
             w.sign = 0;
         },
         {NEAREST, ABS, RESET, SPEEDS, NEAREST, k0::F_060094F4, k0::F_06009478},
         17,
         [](const dasher_world &w) { EXPECT_EQ(w.f.get8(A + act::FACING), 1u); }},
        {"running away from standing",
         32,
         1,
         [](dasher_world &w) { w.f.put8(A + act::ACTION, 16); },
         {RESET, SPEEDS, NEAREST, ABS, ABS},
         32,
         [](const dasher_world &w) {
             // Action 16 is replaced by 65 only once, at the start of the flight; rows that begin
             // with 65 show no RESET or SPEEDS call. The wake-up faces an opponent at a larger X
             // with 0, so the 1 here is the turned back.
             EXPECT_EQ(w.f.get8(A + act::ACTION), 65u);
             EXPECT_EQ(w.f.get8(A + act::MOTION), 1u);
             EXPECT_EQ(w.f.get8(A + act::BOUNDS_OFF), 1u);
             EXPECT_EQ(gt_hex(w.f.get32(A + act::VX)), "00030000");
             EXPECT_EQ(w.f.get8(A + act::FACING), 1u) << "its back to the opponent";
         }},
        {"running away, not standing: keeps its action; past the right edge: removed",
         32,
         1,
         [](dasher_world &w) {
             // Action 20 is not the standing one, so the run is not started. The edge is tested
             // before the opponent is sought: this row has no NEAREST call.
             w.f.put8(A + act::ACTION, 20);
             w.f.put32(A + act::X, RIGHT + 0x800001u);
         },
         {},
         48,
         [](const dasher_world &w) {
             EXPECT_EQ(w.f.get8(A + act::ACTION), 20u);
             w.expect_removed();
         }},
        {"running away past the left edge, no first player: the second credited",
         32,
         1,
         [](dasher_world &w) {
             // The empty entry 1 is skipped without ending the loop, so entry 2 still goes from 7
             // to 15. X is 0x00400000 - 0x00800001, one step below -64.0: positions off the left
             // side can be negative.
             w.f.put8(A + act::ACTION, 65);
             w.f.put32(A + act::X, LEFT - 0x800001u);
             w.f.put32(k0::STORY_ACTORS + 4, 0);
         },
         {},
         48,
         [](const dasher_world &w) { EXPECT_EQ(w.f.get16(P2 + act::SCORE), 15u); }},
        {"running away, the opponent 128.0 away: no turn",
         32,
         1,
         [](dasher_world &w) {
             // The turn writes 0 or 1, so a 7 that survives proves it did not happen. Exactly
             // 128.0 already counts as too far, while the 64.0 of the default world does turn the
             // dasher.
             w.f.put8(A + act::ACTION, 65);
             w.f.put8(A + act::FACING, 7);
             w.f.put32(O + act::X, 0x01000000u);
         },
         {NEAREST, ABS, ABS},
         32,
         [](const dasher_world &w) { EXPECT_EQ(w.f.get8(A + act::FACING), 7u); }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // A new world for each row, since a run changes the records and adds to the recorded
        // calls.
        dasher_world w(r.state, r.actor_state);
        if (r.set) r.set(w);
        w.f.c.r[4] = R;
        w.f.run(st121::F_0609BF7E);
        EXPECT_EQ(w.calls(), r.calls);
        EXPECT_EQ(w.f.get16(R + ctl::STATE), r.state_after);
        if (r.check) r.check(w);
    }
}

// Entered inside the handler: its frame pushed, its registers as the guest has them there.
TEST(St121DasherControl, EnteredInside) {
    // The entry is an address inside the handler, so values the handler would have loaded earlier
    // have to be in registers. The row's set runs after the common registers are filled and may
    // replace them.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t state;
        std::function<void(dasher_world &)> set;
        std::vector<uint32_t> calls;
        std::function<void(const dasher_world &)> check;
    } rows[] = {
        {"the dispatch of state 19",
         0x0609BFF4,
         19,
         [](dasher_world &w) {
             // R0 carries the task's state, R4 the dasher's state and R5 the timer. Timer 0 brings
             // the pick and the draw, and 4 points of 7 keep it fighting.
             w.f.c.r[0] = 19, w.f.c.r[4] = 1, w.f.c.r[5] = 0;
             w.f.put16(A + act::POINTS, 4), w.f.put16(A + act::POINTS_MAX, 7);
         },
         {game::F_0606ECF2, RND, game::F_0606C70E, NEAREST, DECIDE, GUARD},
         nullptr},
        {"the dispatch of state 19, the dasher's state 2: no flight",
         0x0609BFF4,
         19,
         [](dasher_world &w) {
             // The registers disagree with memory on purpose: the dasher's state is 2 in R4 but 1
             // in its record, and the timer is 3 in R5 but 0 in the task. The registers win: no
             // flight in spite of 0 points, and 3 - 1 = 2 is stored. With no target set the input
             // step is left out.
             w.f.c.r[0] = 19, w.f.c.r[4] = 2, w.f.c.r[5] = 3;
             w.f.put16(A + act::POINTS, 0), w.f.put16(A + act::POINTS_MAX, 7);
         },
         {NEAREST, DECIDE, GUARD},
         [](const dasher_world &w) { EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 2u); }},
        {"the dispatch of state 48",
         0x0609BFF4,
         48,
         [](dasher_world &w) { w.f.c.r[0] = 48; },
         {FREE},
         [](const dasher_world &w) { EXPECT_EQ(w.f.get16(R + ctl::STATE), 49u); }},
        {"the sign's set-up",
         0x0609C24C,
         17,
         [](dasher_world &w) { w.f.c.r[4] = w.f.c.r[13] = SIGN; },
         {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C},
         [](const dasher_world &w) {
             EXPECT_EQ(w.f.calls[0].r[4], SIGN);
             EXPECT_EQ(w.f.get16(SIGN + obj::DEPTH_BIAS), 4u);
         }},
        {"the removal's credit",
         0x0609C3CC,
         48,
         [](dasher_world &w) { w.f.c.r[0] = 254, w.f.c.r[4] = P1, w.f.c.r[3] = 5; },
         {},
         [](const dasher_world &w) {
             // R3 came in with the first player's score already loaded, so 5 + 8 is stored, and
             // the loop then goes on to the second player.
             EXPECT_EQ(w.f.get16(P1 + act::SCORE), 13u);
             EXPECT_EQ(w.f.get16(P2 + act::SCORE), 15u);
         }},
        {"the fleeing turn",
         0x0609C430,
         32,
         [](dasher_world &w) { w.f.c.r[13] = O; },
         {},
         [](const dasher_world &w) { EXPECT_EQ(w.f.get8(A + act::FACING), 1u); }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        dasher_world w(r.state, 1);
        sh2_ctx &c = w.f.c;
        // Builds the stack as the handler's entry would leave it: R14 is pushed first with
        // 0xC0DE000E and R8 last with 0xC0DE0008, then the return address on top. The exit has to
        // pop them in the reverse order, or the checks after the run find the wrong values.
        for (uint32_t i = 0; i < 7; ++i) w.f.push_arg(0xC0DE000Eu - i);
        w.f.push_arg(0x0C0FFEE0u);
        c.r[13] = R, c.r[14] = A, c.r[8] = 48, c.r[9] = NEAREST, c.r[10] = k0::STORY_ACTORS, c.r[11] = 1,
        c.r[12] = 0;
        if (r.set) r.set(w);
        EXPECT_EQ(gt_hex(w.f.run_raw(r.entry)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        EXPECT_EQ(w.calls(), r.calls);
        if (r.check) r.check(w);
    }
}

// Both floors are at 256.0 and a smaller height is higher: a height equal to the floor means
// standing, 0xC00000 means 64.0 up. The dasher's own depth stays 0, so dz is the whole difference
// in depth.
struct decision_world {
    guest_fixture f{&st121_module};
    decision_world(uint32_t own_x, uint32_t own_h, uint32_t opp_x, uint32_t opp_h, uint32_t dz,
                   uint8_t level) {
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        f.put32(A + act::X, own_x), f.put32(A + act::HEIGHT, own_h), f.put32(A + act::FLOOR, 0x01000000u);
        f.put32(O + act::X, opp_x), f.put32(O + act::HEIGHT, opp_h), f.put32(O + act::FLOOR, 0x01000000u);
        f.put32(O + act::DEPTH, dz);
        f.put8(k0::DIFFICULTY, level);
        for (uint32_t w : {act::HELD, act::PRESSED}) f.put16(A + w, KEEP);
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
    }
    // Counts the calls that turn the dasher to its opponent and checks both arguments on the way,
    // so a call with swapped actors fails even when the count is right.
    int faces() const {
        int n = 0;
        for (const call_rec &k : f.calls)
            if (k.addr == game::F_0606EEFE) {
                EXPECT_EQ(k.r[4], A);
                EXPECT_EQ(k.r[5], O);
                ++n;
            }
        return n;
    }
};

// A failed roll or too much depth ends the decision before a draw. With both on the ground, a
// distance above 128.0 can give the jump; below 80.0 an odd draw presses at once and an even one
// goes by the difficulty. As soon as one of them is in the air the heights and the distance choose
// without a draw.
TEST(St121DasherControl, AttackDecision) {
    constexpr uint32_t G = 0x01000000u;
    struct row {
        const char *name;
        // The distance is the difference of the two X values: 0x100000 is 16.0, 0x280000 is 40.0,
        // 0x380000 is 56.0 and 0x480000 is 72.0, one value inside each band that ends at 32.0,
        // 48.0, 64.0 and 80.0.
        uint32_t own_x, own_h, opp_x, opp_h, dz;
        uint8_t level;
        uint32_t roll;
        // The results of RND in order. The first gives the parity; at difficulty 1 later ones are
        // tries that pass when even. So {0, 1, 1, 0} is even, two failed tries and a third that
        // passes, giving 0xA0 with button 4. Difficulties 0 and 2 need no tries.
        std::initializer_list<uint32_t> draws;
        // In the held word 0x20 is low, 0x80 toward a larger X, 0x40 toward a smaller one and 0x10
        // the jump: 0xA0 is low and toward the right, 0x50 a jump to the left. KEEP in both means
        // that nothing was written, unlike a held 0.
        uint16_t held, pressed;
        bool face;
    } rows[] = {
        {"a failed roll", 0, G, 0x100000, G, 0, 2, 0x100, {}, KEEP, KEEP, false},
        {"depth above 16.0", 0, G, 0x100000, G, 0x100001, 2, 1, {}, KEEP, KEEP, false},
        {"the jump toward smaller X: no turn", 0x900000, G, 0, G, 0x100000, 2, 1, {0x20}, 0x50, KEEP, false},
        {"at 128.0 no jump draw; odd past 80.0: nothing", 0, G, 0x800000, G, 0, 2, 1, {1}, KEEP, KEEP, false},
        {"odd below 32.0", 0, G, 0x100000, G, 0, 0, 1, {1}, 0, 1, true},
        {"odd below 48.0", 0, G, 0x280000, G, 0, 0, 1, {1}, 0, 4, true},
        {"odd below 64.0", 0, G, 0x380000, G, 0, 0, 1, {1}, 0x80, 1, true},
        {"odd below 80.0", 0, G, 0x480000, G, 0, 0, 1, {1}, 0x80, 4, true},
        {"even below 32.0", 0, G, 0x100000, G, 0, 0, 1, {0}, 0x20, 1, true},
        {"even 32.0 to 48.0, difficulty 2: low-toward, button 1",
         0x280000,
         G,
         0,
         G,
         0,
         2,
         1,
         {0},
         0x60,
         1,
         true},
        {"even 32.0 to 48.0, difficulty 1, the third draw",
         0,
         G,
         0x280000,
         G,
         0,
         1,
         1,
         {0, 1, 1, 0},
         0xA0,
         4,
         true},
        {"even 32.0 to 48.0, difficulty 1, the second draw",
         0,
         G,
         0x280000,
         G,
         0,
         1,
         1,
         {0, 1, 0},
         0x20,
         4,
         true},
        {"even 32.0 to 48.0, difficulty 1, no draw passes: nothing",
         0,
         G,
         0x280000,
         G,
         0,
         1,
         1,
         {0, 1, 1, 1},
         KEEP,
         KEEP,
         false},
        {"even 32.0 to 80.0, difficulty 0: no attack, no draw",
         0,
         G,
         0x380000,
         G,
         0,
         0,
         1,
         {0},
         KEEP,
         KEEP,
         false},
        {"even 48.0 to 64.0, difficulty 2", 0, G, 0x380000, G, 0, 2, 1, {0}, 0x20, 4, true},
        {"even 48.0 to 64.0, difficulty 1, the second draw",
         0,
         G,
         0x380000,
         G,
         0,
         1,
         1,
         {0, 1, 0},
         0xA0,
         4,
         true},
        {"even 64.0 to 80.0, difficulty 2", 0, G, 0x480000, G, 0, 2, 1, {0}, 0xA0, 4, true},
        {"even 64.0 to 80.0, difficulty 1, the draw fails",
         0,
         G,
         0x480000,
         G,
         0,
         1,
         1,
         {0, 1},
         KEEP,
         KEEP,
         false},
        {"standing, the opponent in the air near", 0, G, 0x100000, 0xC00000, 0, 0, 1, {}, 0xA0, 1, true},
        {"standing, the opponent in the air 96.0 up", 0, G, 0x100000, 0xA00000, 0, 0, 1, {}, 0, 4, true},
        {"standing, the opponent in the air, 32.0 to 64.0",
         0,
         G,
         0x300000,
         0x900000,
         0,
         0,
         1,
         {},
         0,
         4,
         true},
        {"standing, the opponent high and 80.0 away", 0, G, 0x500000, 0x900000, 0, 0, 1, {}, 0x20, 4, true},
        {"higher: low, button 1", 0, 0xC00000, 0x200000, G, 0, 0, 1, {}, 0x20, 1, true},
        {"higher: low, button 4", 0, 0xB00000, 0x500000, G, 0, 0, 1, {}, 0x20, 4, true},
        {"both in the air, the opponent higher: button 1",
         0,
         0xE00000,
         0x200000,
         0xA00000,
         0,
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
         0,
         1,
         {},
         0,
         4,
         true},
        {"both in the air, level: nothing", 0, 0xE00000, 0x200000, 0xE00000, 0, 0, 1, {}, KEEP, KEEP, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        decision_world w(r.own_x, r.own_h, r.opp_x, r.opp_h, r.dz, r.level);
        w.f.stub_ret(game::F_0606EF58, r.roll);
        std::vector<uint32_t> d(r.draws);
        // One value more than the row expects. A surplus draw takes it and moves next past the
        // row's count, which fails the check after the run; further draws repeat it, so the index
        // stays inside the vector.
        d.push_back(0xDEAD);
        size_t next = 0;
        w.f.stub(RND, [&](sh2_ctx &c) { c.r[0] = d[next < d.size() ? next++ : d.size() - 1]; });
        w.f.c.r[4] = R;
        w.f.run(DECIDE);
        EXPECT_EQ(next, r.draws.size()) << "draws";
        EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(w.faces(), r.face ? 1 : 0);
    }
    // Entered at the even draw's case from 32.0 to 48.0, the frame and the two words pushed.
    for (uint8_t level : {0, 2}) {
        SCOPED_TRACE(int(level));
        decision_world w(0, G, 0x280000, G, 0, level);
        for (uint32_t i = 0; i < 7; ++i) w.f.push_arg(0xC0DE000Eu - i);
        w.f.push_arg(0x0C0FFEE0u);
        // These two lie above the return address, 0x80 on top. The case must drop both before the
        // exit on either path, also at difficulty 0 where nothing is pressed.
        w.f.push_arg(0xA0), w.f.push_arg(0x80);
        sh2_ctx &c = w.f.c;
        // The registers stand in for the part skipped: the two actors, the distance 40.0 in R12,
        // the buttons 1 and 4 in R8 and R9, the turning routine in R11 and the difficulty byte's
        // address in R2. RND is not stubbed here, as difficulties 0 and 2 do not draw.
        c.r[14] = A, c.r[13] = O, c.r[12] = 0x280000, c.r[10] = 0, c.r[8] = 1, c.r[9] = 4;
        c.r[11] = game::F_0606EEFE, c.r[2] = k0::DIFFICULTY;
        EXPECT_EQ(gt_hex(w.f.run_raw(0x0609C624)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(level == 2 ? 0xA0u : KEEP));
        EXPECT_EQ(w.faces(), level == 2 ? 1 : 0);
    }
}

}  // namespace

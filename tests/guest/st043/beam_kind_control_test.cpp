// The charge-beam kind's control task (its states, the passive actor's settling and end) and its
// close-range decision (the roll, the depth test, the ground choice, the beam request, the height
// checks).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

constexpr uint32_t A = 0x060C6000u;  // the controlled actor
constexpr uint32_t O = 0x060C6400u;  // the nearest opponent
constexpr uint32_t T = 0x060C6800u;  // the random target
constexpr uint32_t R = 0x060C6C00u;  // the control record
constexpr int32_t U = 0x00010000;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;

const uint32_t EC = game::F_0606ECF2, EA = game::F_0606EA28, AP = game::F_0606C70E, GU = game::F_0606CBF8,
               DE = st043::F_060A6048, RS = game::F_0606C5F0, SP = game::F_0606C612, FR = k0::F_060093FA;

// Joins addresses in call order as hex text, so one string comparison checks which routines ran,
// how often and in what order, and a failure prints the whole sequence.
std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}
// Leaves two helper addresses out of the list, so a row names only the calls it is about. The
// second is the one decide_rig stubs as an absolute value.
std::string called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_06012336 && k.addr != k0::F_0601BBBC) v.push_back(k.addr);
    return names(v);
}

// The actor is filled with 0x11, not 0, so a field the task leaves alone reads 0x11 or 0x1111 and
// a written zero is visible; Passive's unchanged motion and timer values rest on this. Tests that
// need other values must write them after this call, since it resets the fields.
void task_rig(guest_fixture &f, uint16_t state, uint16_t actor_state) {
    f.fill(A, A + 440, 0x11);
    f.fill(R, R + 36, 0);
    f.put16(R + tsk::RUN, 1);
    f.put16(R + ctl::STATE, state);
    f.put32(R + ctl::ACTOR, A);
    f.put16(R + ctl::RETARGET, 5);
    f.put32(R + ctl::TARGET, T);
    f.put16(A + act::RUN, 4);
    f.put16(A + act::STATE, actor_state);
    // 0x04000000 is 256.0 to the right of the left edge at 0x03000000, so the test for falling
    // behind the edge does not fire unless a row moves the actor.
    f.put32(A + act::X, 0x04000000);
    f.put8(A + act::ACTION, 50);
    f.put16(A + act::HELD, 0x1111);
    f.put16(A + act::PRESSED, 0x2222);
    f.put16(A + act::CHANGED, 0x3333);
    f.put32(EDGE_L, 0x03000000);
    f.put8(k0::STORY_EVENT, 0);
    // The task takes its control record in R4, while the actor is reached through the record's
    // ACTOR field.
    f.c.r[4] = R;
    f.stub_ret(game::F_0606ECF2, T);
    f.stub_ret(game::F_0606EA28, O);
    for (uint32_t s : {AP, GU, DE, RS, SP, FR}) f.stub(s);
}

TEST(St043BeamKindTask, States) {
    // Each row is one run of the task on a fresh fixture. A set scene byte holds back the calls,
    // the timer and the pad clearing, yet an actor in state 2 still moves the record from 16 to
    // 48.
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t scene;
        int16_t timer;
        uint32_t target, opponent;
        // The exact expected order. With neither target nor opponent only the opponent lookup EA
        // remains, so the approach, decision and GU calls all drop out.
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        // False means the rig's marks 0x1111, 0x2222 and 0x3333 must survive, which happens only
        // in the scene rows.
        bool pads_cleared;
    };
    // A start from state 0 or 1 takes the timer from 5 to 0, and by the timer 0 row a record in
    // state 16 with that value looks for a target on its next run. Freed records end in state 49
    // whether they came from 16, 17 or 49.
    const row rows[] = {
        {"scene: nothing", 16, 1, 4, 1, 5, T, O, {}, 16, 5, false},
        {"scene, actor gone: marked, not freed", 16, 2, 4, 1, 5, T, O, {}, 48, 5, false},
        {"scene, state 49: not freed", 49, 1, 4, 1, 5, T, O, {}, 49, 5, false},
        {"actor's run freed: freed the same frame", 17, 1, 0, 0, 5, T, O, {FR}, 49, 5, true},
        {"actor ending: freed the same frame", 16, 2, 4, 0, 5, T, O, {FR}, 49, 5, true},
        {"state 49 freed", 49, 1, 4, 0, 5, T, O, {FR}, 49, 5, true},
        {"state 0 waits", 0, 0, 4, 0, 5, T, O, {}, 0, 5, true},
        {"state 1 waits", 1, 0, 4, 0, 5, T, O, {}, 1, 5, true},
        {"state 0 starts fighting", 0, 1, 4, 0, 5, T, O, {RS}, 16, 0, true},
        {"state 1 starts passive", 1, 1, 4, 0, 5, T, O, {RS}, 17, 0, true},
        {"state 16: timer counted", 16, 1, 4, 0, 5, T, O, {AP, EA, DE, GU}, 16, 4, true},
        {"state 16: timer 0, retarget", 16, 1, 4, 0, 0, T, O, {EC, AP, EA, DE, GU}, 16, 0x42C, true},
        {"state 16: timer -1, retarget", 16, 1, 4, 0, -1, T, O, {EC, AP, EA, DE, GU}, 16, 0x42C, true},
        {"state 16: no target, no opponent", 16, 1, 4, 0, 5, 0, 0, {EA}, 16, 4, true},
        {"state 2: the pads only", 2, 1, 4, 0, 5, T, O, {}, 2, 5, true},
        {"state 18: the pads only", 18, 1, 4, 0, 5, T, O, {}, 18, 5, true},
        {"state 50: the pads only", 50, 1, 4, 0, 5, T, O, {}, 50, 5, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st043_module);
        task_rig(f, r.state, r.actor_state);
        f.put16(A + act::RUN, r.actor_run);
        f.put8(k0::STORY_EVENT, r.scene);
        f.put16(R + ctl::RETARGET, (uint16_t)r.timer);
        f.put32(R + ctl::TARGET, r.target);
        f.stub_ret(game::F_0606EA28, r.opponent);
        f.stub_ret(game::F_0606ECF2, r.target);
        // The one scripted draw. Rows whose timer is 0 or -1 expect 0x42C, that is 1068, as the
        // new timer; the rows that start at 5 in state 16 count down to 4 instead.
        f.random_script({0xFD2C});
        f.run(0x060A5E78);
        EXPECT_EQ(called(f), names(r.calls));
        for (const call_rec &k : f.calls) {
            if (k.addr == k0::F_06012336) continue;
            // The two lookups and the two action calls receive the actor in R4; the approach,
            // decision, GU and free calls receive the control record. Checking R4 at each call
            // catches a register left over from the call before.
            const bool on_actor = k.addr == EC || k.addr == EA || k.addr == RS || k.addr == SP;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_actor ? A : R)) << gt_hex(k.addr);
        }
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ((int16_t)f.get16(R + ctl::RETARGET), r.timer_after);
        EXPECT_EQ(f.get16(A + act::HELD), r.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(f.get16(A + act::PRESSED), r.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.pads_cleared ? 0u : 0x3333u);
        if (r.timer <= 0) {
            EXPECT_EQ(f.get32(R + ctl::TARGET), T);
        }
        // Picks out the two start rows, the ones whose only call is RS. Because of the 0x11 fill,
        // the zero speeds can only come from a write by the task.
        if (r.calls == std::vector<uint32_t>{RS}) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
        }
        // A write outside the actor's 440 bytes and the record's 36 bytes fails the row, even if
        // every checked field is right.
        f.expect_ram_only({{A, A + 440}, {R, R + 36}});
    }
}

// State 17: 107 settles into 101 in motion mode 1, 101 keeps motion mode 1, action 16 its timer word
// at 0; the end 128.0 behind the left edge.
TEST(St043BeamKindTask, Passive) {
    // Every row enters with the record in state 17 and the actor in state 1, and changes only the
    // action and the X position.
    struct row {
        const char *name;
        uint8_t action;
        int32_t x;
        uint8_t action_after, motion_after;
        uint16_t timer_after, state_after, actor_state_after;
        bool reset;
    };
    // 128.0 is 0x00800000, so the limit is 0x02800000. An actor exactly there stays, and one unit
    // less, 1/65536 of a step, ends it.
    const int32_t end = 0x03000000 - 128 * U;
    // The last row needs a signed comparison: read as unsigned, 0xF0000000 would lie far to the
    // right of the edge and the actor would stay. Ending leaves state 48 in the record and 2 in
    // the actor, with no free call in that same run.
    const row rows[] = {
        {"action 107: settled", 107, 0x04000000, 101, 1, 0x1111, 17, 1, true},
        {"action 101: motion mode 1", 101, 0x04000000, 101, 1, 0x1111, 17, 1, false},
        {"action 16: its timer held at 0", 16, 0x04000000, 16, 0x11, 0, 17, 1, false},
        {"action 50: nothing", 50, 0x04000000, 50, 0x11, 0x1111, 17, 1, false},
        {"exactly 128.0 behind the edge stays", 50, end, 50, 0x11, 0x1111, 17, 1, false},
        {"past it: ended", 50, end - 1, 50, 0x11, 0x1111, 48, 2, false},
        {"a negative X far past it: ended", 50, (int32_t)0xF0000000, 50, 0x11, 0x1111, 48, 2, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st043_module);
        task_rig(f, 17, 1);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::X, (uint32_t)r.x);
        f.run(0x060A5E78);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ(gt_hex(f.get8(A + act::MOTION)), gt_hex(r.motion_after));
        EXPECT_EQ(gt_hex(f.get16(A + act::FRAME_TIMER)), gt_hex(r.timer_after));
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(f.get16(A + act::STATE), r.actor_state_after);
        // Only the settling of action 107 calls anything, RS and then SP; in the other rows, the
        // ending ones included, the list must be empty.
        EXPECT_EQ(names({}) + called(f), r.reset ? names({RS, SP}) : names({}));
        EXPECT_EQ(f.get16(A + act::HELD), 0u);
    }
}

// ---- The close-range decision.

constexpr int32_t FLOOR = 0x00800000;
// A mark that no row expects as a pad value, so a word that was not written can be told from one
// written as 0.
constexpr uint16_t UNSET = 0x7777;

// All four are 16.16 distances, with U as 1.0. A positive dx puts the opponent to the right, which
// the rows see as toward bit 0x80; a negative or zero dx gives 0x40.
struct placing {
    int32_t dx;      // the opponent's X - the actor's
    int32_t ah, oh;  // heights above the common floor (positive = higher up)
    int32_t dz;
};

// Both actors share one floor and start from cleared records, so the outcome depends on the
// placing, the roll and the scripted draws alone.
void decide_rig(guest_fixture &f, const placing &p, uint32_t roll) {
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.fill(R, R + 36, 0);
    f.put32(R + ctl::ACTOR, A);
    f.put32(R + ctl::OPPONENT, O);
    f.put32(A + act::FLOOR, FLOOR);
    f.put32(O + act::FLOOR, FLOOR);
    f.put32(A + act::X, 0x04000000);
    f.put32(O + act::X, 0x04000000u + (uint32_t)p.dx);
    // The height field grows downwards: 96.0 above the floor is 0x00800000 - 0x00600000 =
    // 0x00200000. Above 128.0 it turns negative, as in the 138.0 row, so heights have to be
    // compared as signed values.
    f.put32(A + act::HEIGHT, (uint32_t)(FLOOR - p.ah));
    f.put32(O + act::HEIGHT, (uint32_t)(FLOOR - p.oh));
    f.put32(A + act::DEPTH, 0x00400000);
    f.put32(O + act::DEPTH, 0x00400000u + (uint32_t)p.dz);
    f.put16(A + act::HELD, UNSET);
    f.put16(A + act::PRESSED, UNSET);
    f.put16(A + act::CHANGED, UNSET);
    // Above the 64 points the beam needs, so at beam range the second draw is made unless a test
    // lowers the gauge.
    f.put16(A + act::GAUGE, 100);
    f.c.r[4] = R;
    // Stands in for the absolute value helper. Negating 0x80000000 gives 0x80000000 again, still
    // negative when read as signed, and SmallestDistance depends on that.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(game::F_0606EF58, roll);
    f.stub(game::F_0606EEFE);
}

TEST(St043BeamKindDecide, Decision) {
    struct row {
        const char *name;
        placing p;
        uint32_t roll;
        // Lists the draws the decision must consume, so an empty list also proves that none was
        // made. All rows with an actor off the floor decide without a draw.
        std::vector<uint32_t> draws;
        // The pad bits seen here are 0x80 right, 0x40 left, 0x20 down and 0x10 up: toward-down is
        // 0xA0 or 0x60, and the jump is 0x90 or 0x50.
        uint16_t held, pressed;  // UNSET: not written
        bool turn;
    };
    const uint16_t N = UNSET;
    // On the ground the parity draw picks the set of ranges. Even gives (0, 4) below 40.0, then
    // toward-down with 1, then (toward, 4) from 64.0 up to but not including 192.0. Odd gives
    // (toward, 4) below 40.0, (0, 1) below 96.0, and a beam draw below 512.0. Strictly between
    // 128.0 and 160.0 a jump draw comes first, so {1, 0} at 140.0 means no jump, then even.
    const row rows[] = {
        {"roll's low byte 0: nothing", {10 * U, 0, 0, 0}, 0x100, {}, N, N, false},
        {"depth 16.0 plus one: nothing", {10 * U, 0, 0, 16 * U + 1}, 1, {}, N, N, false},
        {"depth exactly 16.0 decides", {10 * U, 0, 0, 16 * U}, 1, {0}, 0, 4, true},
        {"even, below 40.0: (0, 4)", {39 * U, 0, 0, 0}, 1, {0}, 0, 4, true},
        {"even, exactly 40.0: (toward-down, 1)", {40 * U, 0, 0, 0}, 1, {0}, 0xA0, 1, true},
        {"even, 50.0 left: (toward-down, 1)", {-50 * U, 0, 0, 0}, 1, {0}, 0x60, 1, true},
        {"even, 64.0: (toward, 4)", {64 * U, 0, 0, 0}, 1, {0}, 0x80, 4, true},
        {"even, 191.0 left: (toward, 4)", {-191 * U, 0, 0, 0}, 1, {0}, 0x40, 4, true},
        {"even, exactly 192.0: nothing", {192 * U, 0, 0, 0}, 1, {0}, N, N, false},
        {"same X: toward is left", {0, 0, 0, 0}, 1, {1}, 0x40, 4, true},
        {"odd, below 40.0: (toward, 4)", {39 * U, 0, 0, 0}, 1, {1}, 0x80, 4, true},
        {"odd, exactly 40.0: (0, 1)", {40 * U, 0, 0, 0}, 1, {1}, 0, 1, true},
        {"odd, 95.0: (0, 1)", {95 * U, 0, 0, 0}, 1, {1}, 0, 1, true},
        {"odd, 96.0, no beam: nothing", {96 * U, 0, 0, 0}, 1, {1, 1}, N, N, false},
        {"odd, 511.0, no beam: nothing", {511 * U, 0, 0, 0}, 1, {1, 3}, N, N, false},
        {"odd, exactly 512.0: no beam draw", {512 * U, 0, 0, 0}, 1, {1}, N, N, false},
        {"dx exactly 128.0: no jump draw", {128 * U, 0, 0, 0}, 1, {0}, 0x80, 4, true},
        {"dx 140.0: a jump right", {140 * U, 0, 0, 0}, 1, {0x20}, 0x90, N, false},
        {"dx 140.0 left: a jump left", {-140 * U, 0, 0, 0}, 1, {0x20}, 0x50, N, false},
        {"dx 140.0, no jump, even", {140 * U, 0, 0, 0}, 1, {1, 0}, 0x80, 4, true},
        {"dx exactly 160.0: no jump draw", {160 * U, 0, 0, 0}, 1, {0}, 0x80, 4, true},
        {"opponent up 90.0, 90.0 away: (0, 1)", {90 * U, 0, 90 * U, 0}, 1, {}, 0, 1, true},
        {"opponent up 96.0, 90.0 away: (0, 4)", {90 * U, 0, 96 * U, 0}, 1, {}, 0, 4, true},
        {"opponent up 127.0, 191.0 away: (0, 4)", {191 * U, 0, 127 * U, 0}, 1, {}, 0, 4, true},
        {"opponent up 128.0: nothing", {20 * U, 0, 128 * U, 0}, 1, {}, N, N, false},
        {"actor 95.0 higher, 95.0 away: (0, 1)", {95 * U, 95 * U, 0, 0}, 1, {}, 0, 1, true},
        {"actor 96.0 higher: nothing", {20 * U, 96 * U, 0, 0}, 1, {}, N, N, false},
        {"both up, actor lower, close: (0, 1)", {20 * U, 10 * U, 50 * U, 0}, 1, {}, 0, 1, true},
        {"both up, actor lower, 191.0 away: (0, 4)", {191 * U, 10 * U, 100 * U, 0}, 1, {}, 0, 4, true},
        {"both up, actor lower, 192.0 away: nothing", {192 * U, 10 * U, 100 * U, 0}, 1, {}, N, N, false},
        {"both up, actor lower by 128.0: nothing", {100 * U, 10 * U, 138 * U, 0}, 1, {}, N, N, false},
        {"both up, same height: nothing", {20 * U, 50 * U, 50 * U, 0}, 1, {}, N, N, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st043_module);
        decide_rig(f, r.p, r.roll);
        // Unused draws are padded with 0 to keep the script two long; the count check below is
        // what catches a draw too many.
        const uint32_t d0 = r.draws.size() > 0 ? r.draws[0] : 0, d1 = r.draws.size() > 1 ? r.draws[1] : 0;
        f.random_script({d0, d1});
        f.run(0x060A6048);
        EXPECT_EQ(f.draws(), (int)r.draws.size());
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        // This word is written by the beam request alone, and no row of this table gets that far.
        EXPECT_EQ(f.get16(A + act::CHANGED), UNSET);
        const std::vector<call_rec> t = calls_to(f, game::F_0606EEFE);
        // Stops the row on a wrong count, since the lines below index the first call.
        ASSERT_EQ(t.size(), r.turn ? 1u : 0u);
        if (r.turn) {
            EXPECT_EQ(t[0].r[4], A);
            EXPECT_EQ(t[0].r[5], O);
        }
        // Only the bytes from the held word to the end of the pressed word may change, so a stray
        // command slot or gauge write fails here.
        f.expect_ram_only({{A + act::HELD, A + act::PRESSED + 2}});
    }
}

// The beam request: more than 64 gauge points and a draw of 0 in its low 4 bits; slot 16 for facing 0,
// slot 17 for any other facing; the other pad words left as the approach wrote them, no turn.
TEST(St043BeamKindDecide, BeamRequest) {
    struct row {
        const char *name;
        int16_t gauge;
        uint8_t facing;
        uint32_t draw;
        bool beam;
    };
    // 65 is the smallest gauge that passes. The -100 row needs a signed comparison, because as an
    // unsigned word it is 0xFF9C, far above 64.
    const row rows[] = {
        {"facing 0: slot 16", 100, 0, 0x30, true},
        {"facing 1: slot 17", 100, 1, 0x30, true},
        {"facing 0x80: slot 17", 65, 0x80, 0x00, true},
        {"exactly 64 points: no draw", 64, 0, 0x30, false},
        {"negative points: no draw", -100, 0, 0x30, false},
        {"a draw of 1: nothing", 100, 0, 0x31, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st043_module);
        // 200.0 lies past the jump band and inside the odd range from 96.0 to 512.0, so the first
        // draw, 1, is the parity and the second is the beam draw.
        decide_rig(f, {-200 * U, 0, 0, 0}, 1);
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        f.put8(A + act::FACING, r.facing);
        f.random_script({1, r.draw});
        f.run(0x060A6048);
        EXPECT_EQ(f.draws(), r.gauge > 64 ? 2 : 1);
        // A command slot takes 4 bytes and the request flag is its byte 2, which puts slot 16 at
        // offset 66 and slot 17 at offset 70.
        const uint32_t s16 = A + act::COMMANDS + 4 * 16 + 2, s17 = A + act::COMMANDS + 4 * 17 + 2;
        EXPECT_EQ(f.get8(s16), r.beam && r.facing == 0 ? 1u : 0u);
        EXPECT_EQ(f.get8(s17), r.beam && r.facing != 0 ? 1u : 0u);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.beam ? 0x1000u : UNSET);
        EXPECT_EQ(f.get16(A + act::HELD), UNSET);
        EXPECT_EQ(f.get16(A + act::PRESSED), UNSET);
        EXPECT_TRUE(calls_to(f, game::F_0606EEFE).empty());
        // The helper's last call must be on the masked draw and not on a distance: 0x30 gives 0,
        // which asks for the beam, and 0x31 gives 1, which does not.
        if (r.gauge > 64) {
            EXPECT_EQ(calls_to(f, k0::F_0601BBBC).back().r[4], r.draw & 0x0Fu);
        }
    }
}

// A distance of exactly -2^31 counts as the smallest: the first row of each test takes it.
TEST(St043BeamKindDecide, SmallestDistance) {
    guest_fixture f(&st043_module);
    decide_rig(f, {0, 0, 0, 0}, 1);
    // 0 - 0x80000000 wraps to 0x80000000, and the helper returns it unchanged. As a signed value
    // it is below 40.0 and also below the jump band, hence one draw and the even result (0, 4).
    f.put32(A + act::X, 0x80000000u);
    f.put32(O + act::X, 0);
    f.random_script({0, 0});
    f.run(0x060A6048);
    EXPECT_EQ(f.draws(), 1);
    EXPECT_EQ(f.get16(A + act::HELD), 0u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 4u);
}

// The continuations inside the frame: the jump right (0x90, no turn) and the press of the toward bit
// with R2; both release the frame and return to the caller.
TEST(St043BeamKindDecide, Continuations) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        bool turn;
    };
    const row rows[] = {
        {"060A6104: the jump right", 0x060A6104u, 0x0090, UNSET, false},
        {"060A61E0: toward with R2", 0x060A61E0u, 0x0040, 0x0001, true},
        {"060A61C0: the turn only", 0x060A61C0u, UNSET, UNSET, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st043_module);
        decide_rig(f, {0, 0, 0, 0}, 1);
        // Kept from before the frame is built, to compare with the stack pointer and return
        // address once the continuation has left.
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        // Builds the frame by hand: 12 bytes of locals lowest, then the saved PR with 28 more
        // bytes above it. The local at 4 holds the toward bits and the one at 8 toward-down.
        f.c.r[15] -= 32 + 12;
        f.put32(f.c.r[15] + 12, pr);
        f.put32(f.c.r[15] + 4, 0x0040);
        f.put32(f.c.r[15] + 8, 0x0060);
        // The entries lie in the middle of the routine and expect these registers loaded already:
        // R2 the value to press, R11 the turn routine, R13 the opponent and R14 the actor.
        f.c.r[2] = 1;
        f.c.r[11] = game::F_0606EEFE;
        f.c.r[13] = O;
        f.c.r[14] = A;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(calls_to(f, game::F_0606EEFE).size(), r.turn ? 1u : 0u);
    }
}

}  // namespace

// Kind 060CD814 (the flyer) played by the computer: the controller task and the attack logic.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs two guest routines against hand-built records in scratch memory: the controller's per-frame
// task and the attack logic it hands over to. The state tests prepare both records through
// controller(), stub the routines the task calls, run it once, then compare the ordered call list
// and the memory left behind. The attack tests enter the second routine directly, so they write
// the links at C + 8 (own object) and C + 16 (nearest opponent) themselves. A call entered with
// the sentinel return address was reached by a jump, not a call, and several tests depend on that
// difference.
constexpr uint32_t A = GT_SCRATCH;          // the object
constexpr uint32_t O = GT_SCRATCH + 0x200;  // the nearest opponent
constexpr uint32_t C = GT_SCRATCH + 0x400;  // the controller

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// Reduces the recorded calls to their addresses, so one vector comparison covers which routines
// ran, in what order and how often. Arguments and return addresses still have to be read from
// f.calls.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Sets up one controller call: the state at C + 2, the link to the object at C + 8, and the
// object's own run and state words. Tests call it before f.run and then add or overwrite the
// fields their case needs.
void controller(guest_fixture &f, uint16_t state, uint16_t run, uint16_t actor_state) {
    f.put16(C + 2, state);
    f.put32(C + 8, A);
    f.put16(A + 0, run);
    f.put16(A + 2, actor_state);
    // The three pads start at a nonzero marker, so a pad that was cleared to 0 can be told from
    // one that was left alone.
    f.put16(A + act::HELD, 0x1234);
    f.put16(A + act::PRESSED, 0x1234);
    f.put16(A + act::CHANGED, 0x1234);
    f.c.r[4] = C;
}

// The end test: a removed or freed object ends the controller (48, then 49 and the free, in one call)
// without touching its pads; otherwise the pads are cleared unless the update pause byte is set.
TEST(VsKindCD814Cpu, EndsAndFreesInOneCall) {
    // Freed and cleared are separate outcomes. A removed object frees the controller from state 16
    // with the pads kept even though nothing is paused, while state 48 unpaused both clears the
    // pads and frees. The row with run 0 has the pause byte set and still frees, so the pause does
    // not hold back the end test.
    const struct {
        const char *name;
        uint16_t state, run, actor_state;
        uint8_t pause;
        bool freed, cleared;
    } rows[] = {
        {"object removed", 16, 2, 2, 0, true, false},
        {"object freed (run 0)", 17, 0, 1, 1, true, false},
        {"48 left by 18 waits while paused", 48, 2, 1, 1, false, false},
        {"48 goes on unpaused", 48, 2, 1, 0, true, true},
        {"49 frees", 49, 2, 1, 0, true, true},
        {"paused, playing", 17, 2, 1, 1, false, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(k0::F_060093FA);
        // No row expects this search to run. It is stubbed so that an unwanted call would appear
        // in the list and fail the comparison.
        f.stub_ret(vs::F_0606FB20, 0);
        f.put8(k0::STORY_EVENT, r.pause);
        controller(f, r.state, r.run, r.actor_state);
        f.run(vs::F_060CE53C);
        if (r.freed) {
            // The list must match before calls[0] is read below, hence the assertion that stops
            // the test.
            ASSERT_EQ(addrs(f), std::vector<uint32_t>{k0::F_060093FA});
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(C));
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            // The state reads 49 whichever state the row began in, because 48 is passed through
            // within the same call.
            EXPECT_EQ(f.get16(C + 2), 49u);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(f.get16(A + act::HELD), r.cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(A + act::PRESSED), r.cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.cleared ? 0u : 0x1234u);
    }
}

// The start states stand the object once it runs and map 0/1/2 to 16/17/18 (18 leaves the bounds).
TEST(VsKindCD814Cpu, StartStates) {
    for (uint16_t s : {0, 1, 2}) {
        SCOPED_TRACE(s);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606D6E8);
        controller(f, s, 2, 1);
        // A leftover countdown and nonzero speeds make the resets visible; with zeros here the
        // expectations below would hold even if nothing were written.
        f.put16(C + 24, 77);
        f.put32(A + act::VX, 5);
        f.put32(A + act::VHEIGHT, 5);
        f.run(vs::F_060CE53C);
        EXPECT_EQ(addrs(f), std::vector<uint32_t>{vs::F_0606D6E8});
        EXPECT_EQ(f.get16(C + 2), 16u + s);
        EXPECT_EQ(f.get16(C + 24), 0u);
        EXPECT_EQ(f.get8(A + act::ACTION), 16u);
        EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(f.get32(A + act::VX), 0u);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
        // Only start state 2, which leads to 18, switches the bounds off.
        EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), s == 2 ? 1u : 0u);
    }
    // With the object's state still 0 the controller must wait: it calls nothing and stays in
    // state 0, to try again on a later call.
    guest_fixture f(&vs_module);
    controller(f, 0, 2, 0);
    f.run(vs::F_060CE53C);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get16(C + 2), 0u);
}

// State 16: a new target when the countdown has run out (reloaded with random & 0x04FF), the steering
// toward it, the attack logic as a jump against the nearest.
TEST(VsKindCD814Cpu, RoamingRetargetsAndAttacks) {
    // The attack logic belongs in the call list only when a nearest opponent was found. A positive
    // countdown just drops by one, 5 to 4. At 0 or below, 0xFFFF being -1 as a signed word, it is
    // reloaded and not decremented in the same call. The mask 0x04FF keeps bit 10 and the low
    // eight bits, so 0xFFFF gives 0x04FF, but 0x0300 has only bits 8 and 9 and gives 0.
    const struct {
        const char *name;
        uint16_t countdown;
        uint32_t target, nearest, random;
        std::vector<uint32_t> calls;
        uint16_t countdown_after;
    } rows[] = {
        {"countdown runs", 5, O, O, 0, {vs::F_0606D806, vs::F_0606FB20, vs::F_060CE71A}, 4},
        {"run out: new target, mask 0x04FF",
         0,
         0,
         O,
         0xFFFF,
         {vs::F_0606FDEA, k0::F_06012336, vs::F_0606D806, vs::F_0606FB20, vs::F_060CE71A},
         0x04FF},
        {"negative countdown reloads",
         0xFFFF,
         0,
         0,
         0x0300,
         {vs::F_0606FDEA, k0::F_06012336, vs::F_0606D806, vs::F_0606FB20},
         0x0000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub_ret(vs::F_0606FDEA, O);
        f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = r.random; });
        f.stub(vs::F_0606D806);
        f.stub_ret(vs::F_0606FB20, r.nearest);
        f.stub(vs::F_060CE71A);
        controller(f, 16, 2, 1);
        f.put16(C + 24, r.countdown);
        f.put32(C + 12, r.target);
        f.run(vs::F_060CE53C);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get16(C + 24), r.countdown_after);
        // The search result is stored even when it is 0, so the controller does not keep an old
        // opponent.
        EXPECT_EQ(gt_hex(f.get32(C + 16)), gt_hex(r.nearest));
        if (f.calls.back().addr == vs::F_060CE71A) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(C));
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// State 17: the attack logic against the nearest only (a jump), no target of its own.
TEST(VsKindCD814Cpu, FightingTheNearest) {
    for (uint32_t nearest : {O, 0u}) {
        SCOPED_TRACE(nearest ? "an opponent" : "none");
        guest_fixture f(&vs_module);
        f.stub_ret(vs::F_0606FB20, nearest);
        f.stub(vs::F_060CE71A);
        controller(f, 17, 2, 1);
        // A countdown of 0 would pick a new target in state 16. Here it must stay 0, and neither
        // the target search nor the random routine may be called.
        f.put16(C + 24, 0);
        // A stale pointer that both passes must replace, with O or with 0.
        f.put32(C + 16, 0x5A5A5A5Au);
        f.run(vs::F_060CE53C);
        EXPECT_EQ(addrs(f), nearest ? (std::vector<uint32_t>{vs::F_0606FB20, vs::F_060CE71A})
                                    : std::vector<uint32_t>{vs::F_0606FB20});
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.get32(C + 16)), gt_hex(nearest));
        EXPECT_EQ(f.get16(C + 2), 17u);
        EXPECT_EQ(f.get16(C + 24), 0u);
        if (nearest) {
            EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(C));
            EXPECT_EQ(f.calls[1].pr, SH2_SENTINEL_PR);
        }
    }
}

// State 18: the attack logic as a call, then the end past 256.0 left of the screen edge or the return
// to 16 once hurt.
TEST(VsKindCD814Cpu, WaitingOutsideTheClamp) {
    // The left edge is set to 512.0, so the limit is 512.0 - 256.0 = 256.0, or 0x01000000. One
    // unit less, 0x00FFFFFF, ends the controller; equality stays in 18. Hurt means points below
    // the maximum, here 99 against 100.
    const struct {
        const char *name;
        uint32_t x;
        uint16_t points;
        uint16_t state_after, actor_state_after;
    } rows[] = {
        {"far left: ends", 0x00FFFFFFu, 100, 48, 2},
        {"exactly 256.0 left: stays", 0x01000000u, 100, 18, 1},
        {"hurt: back to 16", 0x01000000u, 99, 16, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub_ret(vs::F_0606FB20, O);
        f.stub(vs::F_060CE71A);
        controller(f, 18, 2, 1);
        f.put32(vs::CAMERA + cam::EDGE_L, 0x02000000u);
        f.put32(A + act::X, r.x);
        f.put16(A + act::POINTS, r.points);
        f.put16(A + act::POINTS_MAX, 100);
        f.put8(A + act::BOUNDS_OFF, 1);
        f.run(vs::F_060CE53C);
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{vs::F_0606FB20, vs::F_060CE71A}));
        // The attack logic must return here, because the position and the points are still tested
        // after it; a jump would skip both.
        EXPECT_NE(f.calls[1].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.get16(C + 2), r.state_after);
        // Ending also puts the object's own state at 2, the value for which the end test frees the
        // controller.
        EXPECT_EQ(f.get16(A + 2), r.actor_state_after);
        EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), r.state_after == 16 ? 0u : 1u);
        // Going back to 16 undoes the special entry: the bounds apply again and the panel byte is
        // set. In the other two rows both bytes stay as they were.
        EXPECT_EQ(f.get8(A + act::PANEL), r.state_after == 16 ? 1u : 0u);
    }
}

// The attack logic against the nearest opponent.
struct attack_case {
    const char *name;
    int32_t dx, dy;        // opponent - object (16.16); the object at x 0x01000000, y = ground
    uint32_t dz;           // |depth difference|
    bool me_air, opp_air;  // above the own ground
    uint8_t action, facing;
    // Values for the random routine in the order they are drawn. The count matters as much as the
    // values, since the run must use up exactly this list.
    std::vector<uint32_t> randoms;
    uint32_t held, pressed;  // written pads (0xFFFF: untouched)
    uint32_t flag;           // done flag set (0: none)
    uint32_t changed;        // +422 (0xFFFF: untouched)
    bool faces;              // 0606FFF6 called
};

// Serves as the fill for the pads and as the expected value for an untouched one. Zero could not
// do that, because some choices write a held pad of 0.
constexpr uint32_t U = 0xFFFF;
constexpr int32_t F = 0x10000;  // 1.0

TEST(VsKindCD814Cpu, AttackLogicChoices) {
    // A row ends in one of three ways: the held pad is written, one done flag is set together with
    // +422, or nothing happens. Limits are probed from both sides, such as depth 0x100000 against
    // 0x100001 and a height gap of 96.0 against 97.0. The parity of the random value picks between
    // two attacks at the same distance: at 40.0, 1 gives held 0 and 2 gives held 0x20, both with
    // pressed 1. For the dash, a second value of 0x30 still succeeds and 0x31 does not.
    const attack_case rows[] = {
        {"dz over 16.0: nothing", 10 * F, 0, 0x100001, false, false, 16, 0, {}, U, U, 0, U, false},
        {"dz exactly 16.0 goes on", 10 * F, 0, 0x100000, false, false, 16, 0, {1}, 0x80, 4, 0, U, true},
        {"dash steering: opponent higher", 10 * F, -5 * F, 0, true, true, 223, 0, {}, 0x10, U, 0, U, false},
        {"dash steering: opponent lower", 10 * F, 5 * F, 0, true, false, 224, 0, {}, 0x20, U, 0, U, false},
        {"dx exactly 128.0: no jump roll", 128 * F, 0, 0, false, false, 16, 0, {1, 0}, U, U, 338, 4, false},
        {"dx 129.0: jump toward (0x90)", 129 * F, 0, 0, false, false, 16, 0, {0x10}, 0x90, U, 0, U, false},
        {"jump away side (0x50)", -129 * F, 0, 0, false, false, 16, 0, {0x20}, 0x50, U, 0, U, false},
        {"odd, close: dir + 4", -20 * F, 0, 0, false, false, 16, 0, {1}, 0x40, 4, 0, U, true},
        {"odd, below 48: 0 + 1", 40 * F, 0, 0, false, false, 16, 0, {1}, 0, 1, 0, U, true},
        {"odd, below 64: dir + 1", 50 * F, 0, 0, false, false, 16, 0, {1}, 0x80, 1, 0, U, true},
        {"odd, below 96: dir + 4", 90 * F, 0, 0, false, false, 16, 0, {1}, 0x80, 4, 0, U, true},
        {"odd, below 192, facing 1: dash flag 342",
         100 * F,
         0,
         0,
         false,
         false,
         16,
         1,
         {1, 0x30},
         U,
         U,
         342,
         4,
         false},
        {"odd, below 192, no luck", 100 * F, 0, 0, false, false, 16, 1, {1, 0x31}, U, U, 0, U, false},
        {"even, below 48: down + 1", 40 * F, 0, 0, false, false, 16, 0, {2}, 0x20, 1, 0, U, true},
        {"even, below 64: 0 + 4", 60 * F, 0, 0, false, false, 16, 0, {2}, 0, 4, 0, U, true},
        {"even, below 96: down + 4", 95 * F, 0, 0, false, false, 16, 0, {2}, 0x20, 4, 0, U, true},
        {"opponent in the air, odd: hop flag 330",
         30 * F,
         -50 * F,
         0,
         false,
         true,
         16,
         0,
         {1},
         U,
         U,
         330,
         1,
         false},
        {"opponent in the air, even: teleport +192",
         30 * F,
         -50 * F,
         0,
         false,
         true,
         16,
         0,
         {2},
         U,
         U,
         322,
         2,
         false},
        {"opponent in the air, even, facing 1: teleport -192",
         30 * F,
         -50 * F,
         0,
         false,
         true,
         16,
         1,
         {2},
         U,
         U,
         322,
         4,
         false},
        {"opponent high above: long hop 334",
         80 * F,
         -97 * F,
         0,
         false,
         true,
         16,
         1,
         {},
         U,
         U,
         334,
         4,
         false},
        {"opponent exactly 96.0 above: nothing",
         80 * F,
         -96 * F,
         0,
         false,
         true,
         16,
         1,
         {},
         U,
         U,
         0,
         U,
         false},
        {"above the opponent, close: down + 4",
         20 * F,
         40 * F,
         0,
         true,
         false,
         16,
         0,
         {},
         0x20,
         4,
         0,
         U,
         true},
        {"above the opponent: 0 + 4", 50 * F, 40 * F, 0, true, false, 16, 0, {}, 0, 4, 0, U, true},
        {"both in the air, opponent higher: dash 338 short",
         50 * F,
         -70 * F,
         0,
         true,
         true,
         16,
         0,
         {},
         U,
         U,
         338,
         1,
         false},
        {"both in the air, opponent higher: dash 342 long",
         100 * F,
         -90 * F,
         0,
         true,
         true,
         16,
         1,
         {},
         U,
         U,
         342,
         4,
         false},
    };
    for (const attack_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The low byte is 1, so the chance test passes and the logic goes on to the distances.
        f.stub_ret(vs::F_06070050, 0x101);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        std::vector<uint32_t> script = r.randoms;
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // Drawing more values than scripted fails here; drawing fewer fails at the comparison
            // of next after the run.
            ASSERT_LT(next, script.size());
            c.r[0] = script[next++];
        });
        f.stub(vs::F_0606FFF6);
        f.put32(C + 8, A);
        f.put32(C + 16, O);
        const uint32_t ground = 0x00800000;
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::FLOOR, ground);
        f.put32(A + act::HEIGHT, r.me_air ? ground - 100 * F : ground);
        f.put32(A + act::DEPTH, 0);
        // A negative distance relies on unsigned wraparound: 256.0 plus -129.0 gives 127.0.
        f.put32(O + act::X, 0x01000000u + (uint32_t)r.dx);
        // Smaller heights are higher up, so a negative dy puts the opponent above the object. With
        // the object in the air at 128.0 - 100.0 = 28.0, a dy of 40.0 puts the opponent at 68.0.
        f.put32(O + act::HEIGHT, (r.me_air ? ground - 100 * F : ground) + (uint32_t)r.dy);
        // Being in the air is judged against the opponent's own floor. One that stands gets a
        // floor equal to its height, wherever that is; one in the air gets a floor 1.0 below it.
        f.put32(O + act::FLOOR, r.opp_air ? f.get32(O + act::HEIGHT) + F : f.get32(O + act::HEIGHT));
        f.put32(O + act::DEPTH, r.dz);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::FACING, r.facing);
        f.put16(A + act::HELD, U);
        f.put16(A + act::PRESSED, U);
        f.put16(A + act::CHANGED, U);
        f.c.r[4] = C;
        f.run(vs::F_060CE71A);
        EXPECT_EQ(next, script.size());
        EXPECT_EQ(f.get16(A + act::HELD), r.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), r.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.changed);
        // All five flags are read in every row, so a second flag set by mistake is caught too.
        for (uint32_t flag : {322u, 330u, 334u, 338u, 342u})
            EXPECT_EQ(f.get8(A + flag), flag == r.flag ? 1u : 0u) << flag;
        // The absolute value and random calls also land in the list, so only the last entry is
        // compared. The empty test must come first, since back() needs an element.
        const bool faced = !f.calls.empty() && f.calls.back().addr == vs::F_0606FFF6;
        EXPECT_EQ(faced, r.faces);
        if (faced) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(O));
        }
    }
}

// A failed chance test (low byte of R0 0) ends the logic before any distance.
TEST(VsKindCD814Cpu, AttackLogicNeedsTheChance) {
    guest_fixture f(&vs_module);
    // R0 as a whole is nonzero here, so the logic stops only if it looks at the low byte alone.
    f.stub_ret(vs::F_06070050, 0x100);
    // Stubbed so that a distance computed too early would show up as a second call.
    f.stub(k0::F_0601BBBC);
    f.put32(C + 8, A);
    f.put32(C + 16, O);
    f.c.r[4] = C;
    f.run(vs::F_060CE71A);
    EXPECT_EQ(addrs(f), std::vector<uint32_t>{vs::F_06070050});
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
}

}  // namespace

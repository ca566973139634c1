// The warping kind played by the computer, at TVS.BIN's addresses: the controller task (the shared body
// under TVS.BIN's map) and TVS.BIN's own attack logic, which takes the teleport and hop choice while both
// fighters are in the air.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// The three records sit 0x200 bytes apart in scratch RAM. The highest plain offset these tests use
// in the object is 422, so writes to one record do not reach the next.
constexpr uint32_t A = GT_SCRATCH;          // the object
constexpr uint32_t O = GT_SCRATCH + 0x200;  // the nearest opponent
constexpr uint32_t C = GT_SCRATCH + 0x400;  // the controller
constexpr uint32_t CONTROLLER = 0x060CE914, ATTACK = 0x060CEAF2;
constexpr uint32_t RESTART = 0x0606DAC0, RANDOM_OPP = 0x060701C2, NEAREST = 0x0606FEF8, STEER = 0x0606DBDE,
                   CHANCE = 0x06070428, TURN = 0x060703CE;
// IDLE is a byte and VIEW_LEFT a 16.16 position. Both are fixed RAM addresses, so a test must
// write them before the run instead of passing them in a register.
constexpr uint32_t IDLE = 0x0601DD73, VIEW_LEFT = 0x060E22E8;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Builds the smallest controller and object pair a state needs: the state word at C + 2, the
// object pointer at C + 8, and the object's own two state words. The pads start at 0x1234, so a
// routine that clears them can be told from one that returns before touching them.
void controller(guest_fixture &f, uint16_t state, uint16_t run, uint16_t actor_state) {
    f.put16(C + 2, state);
    f.put32(C + 8, A);
    f.put16(A + 0, run);
    f.put16(A + 2, actor_state);
    f.put16(A + act::HELD, 0x1234);
    f.put16(A + act::PRESSED, 0x1234);
    f.put16(A + act::CHANGED, 0x1234);
    f.c.r[4] = C;
}

// The controller's states at TVS.BIN's callees: the end test frees in the same call without clearing
// the pads; the idle byte stops everything else; the start stands the object (0606DAC0); 16 retargets
// and steers, then jumps into the attack logic at 060CEAF2; 18 leaves strictly past 256.0 left of the
// view's left edge (0x060E22E8).
TEST(TvsWarpingCpu, ControllerStates) {
    // The first row also sets the idle byte and still expects the free, which fixes the order: the
    // end test comes before the idle test. The two edge rows differ by one unit of 1/65536: with
    // the edge at 512.0, x = 0x01000000 is exactly 256.0 left and stays, while 0x00FFFFFF leaves.
    const struct {
        const char *name;
        uint16_t state, run, actor_state;
        uint8_t idle;
        uint32_t x;  // for state 18, the view edge at 0x02000000
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool cleared;
    } rows[] = {
        {"object gone: freed", 16, 2, 2, 1, 0, {k0::F_060093FA}, 49, false},
        {"idle: nothing", 17, 2, 1, 1, 0, {}, 17, false},
        {"start 2 stands the object", 2, 2, 1, 0, 0, {RESTART}, 18, true},
        {"16 retargets, steers, attacks",
         16,
         2,
         1,
         0,
         0,
         {RANDOM_OPP, k0::F_06012336, STEER, NEAREST, ATTACK},
         16,
         true},
        {"18 past the edge: ends", 18, 2, 1, 0, 0x00FFFFFFu, {NEAREST, ATTACK}, 48, true},
        {"18 exactly 256.0 left: stays", 18, 2, 1, 0, 0x01000000u, {NEAREST, ATTACK}, 18, true},
        {"18 hurt: back to 16", 18, 2, 1, 0, 0x01000000u, {NEAREST, ATTACK}, 16, true},
        {"17 attacks the nearest", 17, 2, 1, 0, 0, {NEAREST, ATTACK}, 17, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // ATTACK is stubbed here, so the rows see only what the controller does itself. The real
        // attack logic runs in the tests below.
        for (uint32_t a : {k0::F_060093FA, RESTART, STEER, ATTACK}) f.stub(a);
        f.stub_ret(RANDOM_OPP, O);
        // With the random number at 0xFFFF, the retarget in state 16 must leave 0x04FF in the word
        // at C + 24, which is checked further down.
        f.stub_ret(k0::F_06012336, 0xFFFF);
        f.stub_ret(NEAREST, O);
        f.put8(IDLE, r.idle);
        controller(f, r.state, r.run, r.actor_state);
        f.put32(VIEW_LEFT, 0x02000000u);
        f.put32(A + act::X, r.x);
        // Only the hurt row gets 99 points against a maximum of 100; one missing point is enough
        // to send state 18 back to 16. The other rows keep both equal.
        f.put16(A + act::POINTS, r.state == 18 && r.state_after == 16 ? 99 : 100);
        // BOUNDS_OFF starts at the opposite of what the transitions write: 1 in state 18, so the
        // return to 16 shows it cleared, and 0 in state 2, so the start shows it set.
        f.put8(A + act::BOUNDS_OFF, r.state == 18 ? 1 : 0);
        // A speed other than zero makes the clear in the start state visible.
        f.put32(A + act::VX, 5);
        f.put16(A + act::POINTS_MAX, 100);
        f.run(CONTROLLER);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get16(C + 2), r.state_after);
        EXPECT_EQ(f.get16(A + act::HELD), r.cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(A + act::PRESSED), r.cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.cleared ? 0u : 0x1234u);
        if (!f.calls.empty() && f.calls.back().addr == ATTACK) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(C));
        }
        // The state_after test keeps out the freed row, which also starts in state 16 but never
        // picks an opponent.
        if (r.state == 16 && r.state_after == 16) {
            EXPECT_EQ(gt_hex(f.get32(C + 12)), gt_hex(O));
            EXPECT_EQ(f.get16(C + 24), 0x04FFu);
            // A jump leaves PR as the controller received it, so the attack logic returns straight
            // to the harness. A call would have put an address inside the controller there.
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);  // the attack logic as a jump
        }
        if (r.state == 18) {
            // State 18 has to regain control after the attack logic, since it still decides
            // between staying, ending and going back to 16.
            EXPECT_NE(f.calls.back().pr, SH2_SENTINEL_PR);  // a call
            // Ending writes 2 to the object's state word, the same value that makes the first row
            // free the controller.
            EXPECT_EQ(f.get16(A + 2), r.state_after == 48 ? 2u : 1u);
        }
        if (r.state == 2) {
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
        }
        if (r.state == 18) {
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), r.state_after == 16 ? 0u : 1u);
            EXPECT_EQ(f.get8(A + act::PANEL), r.state_after == 16 ? 1u : 0u);
        }
    }
}

// The attack logic against the nearest opponent.
struct attack_case {
    const char *name;
    // Heights grow downward, so a negative dy puts the opponent above the object.
    int32_t dx, dy;        // opponent - object (16.16); the object at x 0x01000000
    bool me_air, opp_air;  // above the own ground
    uint8_t action, facing;
    // The random numbers in the order they are drawn. The length matters too: an empty list means
    // the choice must be made without any draw.
    std::vector<uint32_t> randoms;
    uint32_t held, pressed;  // written pads (0xFFFF: untouched)
    // The flag is given as its byte offset in the object, so 330 means the byte at A + 330 must be
    // 1 and the other four checked flags 0.
    uint32_t flag;           // done flag set (0: none)
    uint32_t changed;        // +422 (0xFFFF: untouched)
    bool faces;              // 060703CE called
};

// The pads are filled with this value before the run, which keeps a written 0 (nothing held) apart
// from a pad that was not written.
constexpr uint32_t U = 0xFFFF;
constexpr int32_t F = 0x10000;  // 1.0

TEST(TvsWarpingCpu, AttackLogicChoices) {
    // Level rows at the same distance differ only by the draws. At 40.0 a 1 gives held 0 with
    // button 1 and a 2 gives down with button 1; at 100.0 a first draw of 1 leads to a second,
    // where 0x30 sets flag 342 and 0x31 does nothing. Since dx is positive throughout, the
    // direction toward the opponent is 0x80, and 0x90 adds up (0x10) to it.
    const attack_case rows[] = {
        {"flying dash: level opponent steers down", 10 * F, 0, true, true, 223, 0, {}, 0x20, U, 0, U, false},
        {"flying dash: opponent higher steers up",
         10 * F,
         -5 * F,
         true,
         true,
         224,
         0,
         {},
         0x10,
         U,
         0,
         U,
         false},
        {"level: jump toward (0x90)", 129 * F, 0, false, false, 16, 0, {0x10}, 0x90, U, 0, U, false},
        {"level, odd, below 48: 0 + 1", 40 * F, 0, false, false, 16, 0, {1}, 0, 1, 0, U, true},
        {"level, odd, below 64: dir + 1", 50 * F, 0, false, false, 16, 0, {1}, 0x80, 1, 0, U, true},
        {"level, even, below 48: down + 1", 40 * F, 0, false, false, 16, 0, {2}, 0x20, 1, 0, U, true},
        {"level, odd, below 192: dash flag 342",
         100 * F,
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
        {"level, odd, below 192, no luck", 100 * F, 0, false, false, 16, 1, {1, 0x31}, U, U, 0, U, false},
        {"level, even, below 96: down + 4", 95 * F, 0, false, false, 16, 0, {2}, 0x20, 4, 0, U, true},
        // The object on its ground, the opponent in the air: no teleport or hop; step 7 only acts when
        // the object is the higher one.
        {"standing, opponent in the air: nothing",
         30 * F,
         -50 * F,
         false,
         true,
         16,
         0,
         {},
         U,
         U,
         0,
         U,
         false},
        {"standing, opponent high above: nothing",
         80 * F,
         -97 * F,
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
        // Both in the air.
        {"both up, close, odd: slow arc 330", 30 * F, -50 * F, true, true, 16, 0, {1}, U, U, 330, 1, false},
        {"both up, close, even: teleport +192", 30 * F, -50 * F, true, true, 16, 0, {2}, U, U, 322, 2, false},
        {"both up, even, facing 1: teleport -192",
         30 * F,
         50 * F,
         true,
         true,
         16,
         1,
         {2},
         U,
         U,
         322,
         4,
         false},
        {"both up, close, far above: fast arc 330",
         30 * F,
         -97 * F,
         true,
         true,
         16,
         0,
         {},
         U,
         U,
         330,
         4,
         false},
        {"both up, 80 apart, far above: fast arc 334",
         80 * F,
         -97 * F,
         true,
         true,
         16,
         1,
         {},
         U,
         U,
         334,
         4,
         false},
        {"both up, exactly 96.0 above: nothing", 30 * F, -96 * F, true, true, 16, 0, {}, U, U, 0, U, false},
        {"both up, opponent higher, 100 apart: dash 338",
         100 * F,
         -90 * F,
         true,
         true,
         16,
         0,
         {},
         U,
         U,
         338,
         4,
         false},
        // The object in the air, the opponent on its ground below.
        {"above a standing opponent, close: down + 4",
         20 * F,
         40 * F,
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
        {"above a standing opponent: 0 + 4", 50 * F, 40 * F, true, false, 16, 0, {}, 0, 4, 0, U, true},
    };
    for (const attack_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // Only the low byte counts as the chance result, so 0x101 passes; the high byte is there
        // to show it is ignored.
        f.stub_ret(CHANCE, 0x101);
        // Stands in for the absolute value. The subtraction is unsigned, so 0x80000000 gives
        // itself instead of a signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        std::vector<uint32_t> script = r.randoms;
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // A draw beyond the script fails here before the vector is read out of range; the
            // check of next after the run catches a draw too few.
            ASSERT_LT(next, script.size());
            c.r[0] = script[next++];
        });
        f.stub(TURN);
        f.put32(C + 8, A);
        f.put32(C + 16, O);
        const uint32_t ground = 0x00800000;
        // In the air the object is at 28.0, which is 100.0 above its ground at 128.0.
        const uint32_t my_y = r.me_air ? ground - 100 * F : ground;
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::FLOOR, ground);
        f.put32(A + act::HEIGHT, my_y);
        f.put32(O + act::X, 0x01000000u + (uint32_t)r.dx);
        // The sum wraps, which is how a negative dy subtracts: 28.0 with dy -97.0 gives
        // 0xFFBB0000, or -69.0 as a signed height.
        f.put32(O + act::HEIGHT, my_y + (uint32_t)r.dy);
        // Being in the air is judged against each fighter's own floor, so the opponent's floor is
        // derived from its height: 1.0 below it when in the air, equal when standing. With dy 40.0
        // it stands at 68.0 on a floor of 68.0, although the object's ground is at 128.0.
        f.put32(O + act::FLOOR, r.opp_air ? f.get32(O + act::HEIGHT) + F : f.get32(O + act::HEIGHT));
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::FACING, r.facing);
        f.put16(A + act::HELD, U);
        f.put16(A + act::PRESSED, U);
        f.put16(A + act::CHANGED, U);
        f.c.r[4] = C;
        f.run(ATTACK);
        EXPECT_EQ(next, script.size());
        EXPECT_EQ(f.get16(A + act::HELD), r.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), r.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.changed);
        for (uint32_t flag : {322u, 330u, 334u, 338u, 342u})
            EXPECT_EQ(f.get8(A + flag), flag == r.flag ? 1u : 0u) << flag;
        // When the turn happens it must be the last call, after the distances and the draws.
        const bool faced = !f.calls.empty() && f.calls.back().addr == TURN;
        EXPECT_EQ(faced, r.faces);
        if (faced) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(O));
            // The return address is the same for all rows that turn, so the different button
            // choices must meet at one shared call.
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(0x060CECC8u));
        }
    }
}

// The chance test (low byte of R0) and the depth limit (over 16.0) end the logic before any choice.
TEST(TvsWarpingCpu, AttackLogicGates) {
    // 0x100 is nonzero as a whole but has a zero low byte, so it must count as no chance. 0x100001
    // is the smallest depth difference above 16.0.
    for (const auto &[name, chance, dz] :
         {std::tuple{"no chance", 0x100u, 0u}, {"too deep", 1u, 0x100001u}}) {
        SCOPED_TRACE(name);
        guest_fixture f(&tvs_module);
        f.stub_ret(CHANCE, chance);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(C + 8, A);
        f.put32(C + 16, O);
        f.put32(O + act::DEPTH, dz);
        f.put16(A + act::HELD, U);
        f.c.r[4] = C;
        f.run(ATTACK);
        EXPECT_EQ(f.calls.front().addr, CHANCE);
        // Without the chance nothing else is called. With it three more calls follow before the
        // depth ends the logic, and the pad stays untouched in both cases.
        EXPECT_EQ(f.calls.size(), chance & 0xFF ? 4u : 1u);
        EXPECT_EQ(f.get16(A + act::HELD), U);
    }
}

}  // namespace

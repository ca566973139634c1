// The shockwave fighter: ST03VS.BIN's fighter of parameter block 0x0609364C held 0xDAC lower (the
// shared cases at that shift), and the points ST161.BIN enters it at that ST03VS.BIN does not.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st03vs/st03vs.h"
#include "guest/st161/module.h"
#include "stage/type_364c_cases.h"

namespace {

using namespace stage_type_364c_cases;

constexpr uint32_t SHIFT = 0u - 0xDACu;
const stage_type_364c K{&st161_module, SHIFT};
constexpr uint32_t O = 0x060C6000u;  // a new projectile

// Runs `entry` inside its routine's frame: the saves pushed as the routine pushes them (`pr` the index
// of PR among them, the others 0), and checks the return to the caller with the frame popped.
void inside(guest_fixture &f, uint32_t entry, int words, int pr) {
    const uint32_t sp = f.c.r[15];
    for (int i = 0; i < words; ++i) f.push_arg(i == pr ? f.c.pr : 0);
    EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(f.c.pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

TEST(St161ShockwaveFighter, SharedCases) {
    starters_write_their_row(K);
    check_sequence_order(K);
    motion_step_shakes_modes_and_rerun(K);
    reaction_step(K);
    ground_check(K);
    special_sequences(K);
}

// The fighter's routines land at ST161.BIN's own addresses.
TEST(St161ShockwaveFighter, ModelAddressesMapToTheStage) {
    EXPECT_EQ(gt_hex(K.at(st03vs::F_0609D2F2)), "0609C546");
    EXPECT_EQ(gt_hex(K.at(st03vs::F_0609DB7A)), "0609CDCE");
    EXPECT_EQ(gt_hex(K.at(st03vs::F_0609E19C)), "0609D3F0");
}

// The entries only ST161.BIN has, each from its own point with the registers the guest has there.
TEST(St161ShockwaveFighter, InnerEntries) {
    // 0609C624: the strong shockwave's setter at its second reset: the routine in R3, then the row and
    // the facing routine as a tail.
    {
        SCOPED_TRACE("0609C624");
        guest_fixture f(&st161_module);
        f.fill(A, A + 440, 0xEE);
        f.c.r[14] = A;
        f.c.r[3] = 0x06071234u;
        f.stub(0x06071234u, [](sh2_ctx &x) { x.r[4] = 0; });
        f.stub(game::F_0606C66E);
        inside(f, 0x0609C624u, 2, 1);
        ASSERT_EQ(order(f), (std::vector<uint32_t>{0x06071234u, game::F_0606C66E}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), "0609C62C");
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), 217u);
        EXPECT_EQ(f.get8(A + act::MOTION), 27u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "EEEEEEEE");
    }
    // 0609CCB0: mode 30 at the new projectile's scale: half the fighter's scale, its life, heading,
    // side bytes and owner, the stat copy, then the hold step (frame 2: placed in front and above).
    {
        SCOPED_TRACE("0609CCB0");
        guest_fixture f(&st161_module);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0);
        f.put16(A + act::SCALE, 0xFF01u);  // -255: halved toward zero
        f.put8(A + act::FACING, 1);
        f.put8(A + act::FRAME, 2);
        f.put16(A + act::FRAME_TIMER, 8);
        f.put32(A + act::X, 0x00100000u);
        f.put32(A + act::HEIGHT, 0x00200000u);
        f.put16(A + act::SCALE_X, 2);
        f.put16(A + act::SCALE_Y, 1);
        f.put32(A + obj::LINK, O);
        f.put16(O + obj::HEADING, 0);
        f.c.r[14] = A;
        f.c.r[13] = f.c.r[5] = O;
        f.c.r[0] = act::SCALE;
        f.stub(game::F_0606F434);
        inside(f, 0x0609CCB0u, 4, 2);
        ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606F434}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(O));
        EXPECT_EQ(f.get16(O + obj::SCALE), 0xFF81u);  // -127
        EXPECT_EQ(f.get16(O + obj::COUNTER), 64u);
        EXPECT_EQ(gt_hex(f.get32(O + obj::PARENT)), gt_hex(A));
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), gt_hex(0x00100000u - (2u << 11)));
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), gt_hex(0x00200000u - 0x5000u));
        EXPECT_EQ(f.get16(O + obj::HEADING), 0x017Eu);  // 384, less 2 past timer 7
    }
    // 0609D1E8: slot 10 with 0x01 from its facing write: facing 0, the rush 218, the slot consumed.
    // 0609D24C: the rows of slots 12 and 13 only (slots 8 to 11 are not looked at).
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t slots;
        uint32_t r5, r4;
        uint32_t starter;
        int facing;
        uint32_t slots_after;
    };
    const row rows[] = {
        {"0609D1E8", 0x0609D1E8u, 1u << 10, 0, 0, 0x0609C6DCu, 0, 0},
        {"0609D24C: slot 12, 0x01", 0x0609D24Cu, (1u << 12) | (1u << 8), 1, 0, 0x0609C74Cu, 0, 1u << 8},
        {"0609D24C: slot 13, 0x04", 0x0609D24Cu, (1u << 13) | (1u << 10), 0, 4, 0x0609C714u, 1, 1u << 10},
        {"0609D24C: slot 12 without a button", 0x0609D24Cu, 1u << 12, 0, 0, 0, -1, 1u << 12},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 7);
        for (uint32_t n = 8; n <= 13; ++n) f.put8(done(n), (w.slots >> n) & 1u);
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[12] = 1;
        f.c.r[5] = w.r5;
        f.c.r[4] = w.r4;
        if (w.starter) f.stub(w.starter, [](sh2_ctx &x) { x.r[4] = 0; });
        inside(f, w.entry, 4, 3);
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        for (uint32_t n = 8; n <= 13; ++n) EXPECT_EQ(f.get8(done(n)), (w.slots_after >> n) & 1u) << n;
    }
    // 0609D2FA: the check selection at the ground check's return: a started attack ends it, else the
    // air check runs when bit 3 is set.
    for (uint32_t r0 : {0x01u, 0x100u}) {
        SCOPED_TRACE(r0);
        guest_fixture f(&st161_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, 0x08);
        f.c.r[14] = A;
        f.c.r[0] = r0;
        f.stub_ret(0x0609D0EEu, 0);
        inside(f, 0x0609D2FAu, 2, 1);
        EXPECT_EQ(order(f), r0 == 1 ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x0609D0EEu});
    }
}

// The guarding control: ST03VS.BIN's control task B and its decision, held 0xDAC lower.
constexpr uint32_t TASK = 0x0609D442u, DECIDE = 0x0609D54Cu;
constexpr uint32_t REC = 0x060C7000u, OPP = 0x060C7400u;

void control_world(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &x) { x.r[0] = (int32_t)x.r[4] < 0 ? 0u - x.r[4] : x.r[4]; });
    f.fill(REC, REC + 36, 0);
    f.fill(A, A + 440, 0);
    f.fill(OPP, OPP + 440, 0);
    f.put32(REC + ctl::ACTOR, A);
    f.put16(A + act::RUN, 4);
    f.put16(A + act::STATE, 1);
}

// The task's states: start state 0 sets the actor up and runs, 1 and 2 stay idle, a gone actor ends it
// and frees the record, 16 picks a target, approaches, decides and ends in the guard reaction.
TEST(St161GuardingControl, TaskStates) {
    struct row {
        const char *name;
        uint16_t state, astate;
        int16_t countdown;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    };
    const row rows[] = {
        {"0 starts into 16", 0, 1, 0, {game::F_0606C5F0}, 16},
        {"0 waits for the set-up", 0, 0, 0, {}, 0},
        {"1 stays idle", 1, 1, 0, {}, 1},
        {"gone actor: ended and freed", 16, 2, 0, {k0::F_060093FA}, 49},
        {"16 counting down", 16, 1, 3, {game::F_0606EA28, DECIDE, game::F_0606CBF8}, 16},
        {"16 picks a target",
         16,
         1,
         0,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, DECIDE, game::F_0606CBF8},
         16},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        control_world(f);
        f.put16(REC + ctl::STATE, w.state);
        f.put16(A + act::STATE, w.astate);
        f.put16(REC + ctl::RETARGET, (uint16_t)w.countdown);
        f.put16(A + act::HELD, 0xFFFF);
        f.c.r[4] = REC;
        f.stub_ret(game::F_0606ECF2, OPP);
        f.stub_ret(k0::F_06012336, 0x1234);
        f.stub_ret(game::F_0606EA28, OPP);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, DECIDE, game::F_0606CBF8, k0::F_060093FA})
            f.stub(a);
        f.run(TASK);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get16(REC + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(A + act::HELD), w.astate >= 2 ? 0xFFFFu : 0u);
        if (w.calls.size() > 3) {
            EXPECT_EQ(f.get16(REC + ctl::RETARGET), 0x1234u & 0x4FFu);
        }
        for (const call_rec &c : f.calls) {
            if (c.addr == DECIDE || c.addr == game::F_0606CBF8) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC));
            }
        }
    }
    // 0609D4C8: the running state from its countdown test, R0 = the countdown.
    guest_fixture f(&st161_module);
    control_world(f);
    f.put16(REC + ctl::STATE, 16);
    f.put16(REC + ctl::RETARGET, 9);
    f.c.r[14] = REC;
    f.c.r[13] = A;
    f.c.r[0] = 3;
    f.stub_ret(game::F_0606EA28, 0);
    inside(f, 0x0609D4C8u, 4, 3);
    EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606EA28}));
    EXPECT_EQ(f.get16(REC + ctl::RETARGET), 2u);  // R0 - 1, not the record's 9 - 1
}

// The decision: the long-range special before the depth test, the odd and even tables, the height
// tests; and the two points it is entered at.
TEST(St161GuardingControl, Decision) {
    struct row {
        const char *name;
        uint32_t entry;
        int32_t dx, opp_dh, me_dh;  // dx: the opponent's X - mine; the heights above each floor
        uint32_t dz;
        std::vector<uint32_t> randoms;
        uint16_t held, pressed, changed;
        uint32_t flag;  // the completed byte set, 0: none
        bool turns;
    };
    constexpr uint16_t K = 0xEEEE;
    const row rows[] = {
        {"rare close, whatever the depth", DECIDE, 0x200000, 0, 0, 0x800000, {0}, K, K, 1, 322, true},
        {"too deep", DECIDE, 0x200000, 0, 0, 0x100001, {1}, K, K, K, 0, false},
        {"odd 0x300000", DECIDE, 0x300000, 0, 0, 0, {1, 1}, 0, 1, K, 0, true},
        {"odd 0x600000: slot 10", DECIDE, 0x600000, 0, 0, 0, {1, 1}, K, K, 1, 330, false},
        {"even 0x300000", DECIDE, 0x300000, 0, 0, 0, {1, 0}, 0x20, 4, K, 0, true},
        {"opponent in the air", DECIDE, 0x200000, 0x100000, 0, 0, {}, 0, 4, K, 0, true},
        {"me higher, farther", DECIDE, 0x600000, 0, 0x200000, 0, {}, 0x20, 4, K, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        control_world(f);
        for (uint32_t off = 322; off <= 342; off += 4) f.put8(A + off, 0xEE);
        f.put16(A + act::HELD, K);
        f.put16(A + act::PRESSED, K);
        f.put16(A + act::CHANGED, K);
        f.put32(REC + ctl::OPPONENT, OPP);
        f.put32(A + act::FLOOR, 0x01000000);
        f.put32(OPP + act::FLOOR, 0x01000000);
        f.put32(A + act::HEIGHT, 0x01000000 - w.me_dh);
        f.put32(OPP + act::HEIGHT, 0x01000000 - w.opp_dh);
        f.put32(A + act::X, 0x01000000);
        f.put32(OPP + act::X, 0x01000000 + w.dx);
        f.put32(OPP + act::DEPTH, w.dz);
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        switch (w.randoms.size()) {
        case 1: f.random_script({w.randoms[0]}); break;
        case 2: f.random_script({w.randoms[0], w.randoms[1]}); break;
        default: break;
        }
        f.c.r[4] = REC;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(w.changed));
        for (uint32_t off = 322; off <= 342; off += 4)
            EXPECT_EQ(f.get8(A + off), off == w.flag ? 1u : 0xEEu) << off;
        int turned = 0;
        for (const call_rec &c : f.calls) {
            if (c.addr != game::F_0606EEFE) continue;  // abs is stubbed too
            ++turned;
            // Past the direction the decision holds 1, 4 and the turn routine (its inner entries' registers).
            if (w.changed == K) {
                EXPECT_EQ(c.r[12], 1u);
                EXPECT_EQ(c.r[9], 4u);
                EXPECT_EQ(gt_hex(c.r[10]), gt_hex(game::F_0606EEFE));
            }
        }
        EXPECT_EQ(turned, w.turns ? 1 : 0);
    }
    // 0609D6D2: the odd table past its 0x400000 row, R3 = 0x500000: below it the direction and R12's
    // press; 0609D8A0: the height tests with T = mine >= his (clear: the lower fighter's rows).
    struct inner {
        const char *name;
        uint32_t entry;
        uint32_t dx, r3;
        bool t;
        uint16_t held, pressed;
    };
    const inner inners[] = {
        {"0609D6D2 below R3", 0x0609D6D2u, 0x480000, 0x500000, false, 0x80, 1},
        {"0609D6D2 below 0x600000", 0x0609D6D2u, 0x580000, 0x500000, false, 0x80, 4},
        {"0609D8A0 T clear, close", 0x0609D8A0u, 0x200000, 0, false, 0, 1},
        {"0609D8A0 T set", 0x0609D8A0u, 0x200000, 0, true, K, K},
    };
    for (const inner &w : inners) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        control_world(f);
        f.put16(A + act::HELD, K);
        f.put16(A + act::PRESSED, K);
        f.stub(game::F_0606EEFE);
        f.c.r[14] = A;
        f.c.r[13] = OPP;
        f.c.r[11] = w.dx;
        f.c.r[3] = w.r3;
        f.c.r[4] = 0;
        f.c.t = w.t;
        f.c.r[12] = 1;
        f.c.r[9] = 4;
        f.c.r[10] = game::F_0606EEFE;
        const uint32_t sp = f.c.r[15];
        for (int i = 0; i < 8; ++i) f.push_arg(i == 7 ? f.c.pr : 0);  // R14 .. R8, PR
        f.push_arg(0);                                                // dh
        f.push_arg(0x80);                                             // the direction
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(f.c.pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(order(f), w.held == K ? std::vector<uint32_t>{} : std::vector<uint32_t>{game::F_0606EEFE});
    }
}

// The basic control: ST03VS.BIN's control task C and its close-range choice, held 0xDAC lower: the
// start state, the fight step into the decision and the guard reaction, and the decision's entries.
TEST(St161BasicControl, TaskAndDecision) {
    constexpr uint32_t BTASK = 0x0609ACB2u, BDECIDE = 0x0609ADC6u;
    struct row {
        const char *name;
        uint16_t state, astate;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    };
    const row rows[] = {
        {"0 starts into 16", 0, 1, {game::F_0606C5F0}, 16},
        {"0 waits for the set-up", 0, 0, {}, 0},
        {"gone actor: freed", 16, 2, {k0::F_060093FA}, 49},
        {"16 decides, then guards", 16, 1, {game::F_0606EA28, BDECIDE, game::F_0606CBF8}, 16},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        control_world(f);
        f.put16(REC + ctl::STATE, w.state);
        f.put16(A + act::STATE, w.astate);
        f.put16(REC + ctl::RETARGET, 5);
        f.c.r[4] = REC;
        f.stub_ret(game::F_0606EA28, OPP);
        for (uint32_t a : {game::F_0606C5F0, BDECIDE, game::F_0606CBF8, k0::F_060093FA}) f.stub(a);
        f.run(BTASK);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get16(REC + ctl::STATE), w.state_after);
    }
    // 0609AD0C: the start state with the actor set up.
    {
        guest_fixture f(&st161_module);
        control_world(f);
        f.c.r[12] = 0;
        f.c.r[13] = A;
        f.c.r[14] = REC;
        f.stub(game::F_0606C5F0);
        inside(f, 0x0609AD0Cu, 4, 3);
        EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606C5F0}));
        EXPECT_EQ(f.get16(REC + ctl::STATE), 16u);
        EXPECT_EQ(f.get8(A + act::ACTION), 16u);
        EXPECT_EQ(f.get8(A + act::MOTION), 2u);
    }
    // 0609AD60: the working state's nearest-opponent step (the chase step's target test behind it):
    // the search on the actor, +16 = its answer, then the decision and the guard reaction's tail, or
    // the frame's end when none is near.
    struct nearest_row {
        const char *name;
        uint32_t opponent;
        std::vector<uint32_t> calls;
    };
    const nearest_row nearest_rows[] = {
        {"an opponent: decide, then guard", OPP, {game::F_0606EA28, BDECIDE, game::F_0606CBF8}},
        {"none near: the frame ends", 0, {game::F_0606EA28}},
    };
    for (const nearest_row &w : nearest_rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        control_world(f);
        f.put16(REC + ctl::STATE, 16);
        f.put32(REC + ctl::TARGET, 0x060C1230u);
        f.put32(REC + ctl::OPPONENT, 0xEEEEEEEEu);
        f.stub_ret(game::F_0606EA28, w.opponent);
        for (uint32_t a : {BDECIDE, game::F_0606CBF8}) f.stub(a);
        f.c.r[12] = 0;
        f.c.r[13] = A;
        f.c.r[14] = REC;
        inside(f, 0x0609AD60u, 4, 3);
        ASSERT_EQ(order(f), w.calls);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.get32(REC + ctl::OPPONENT)), gt_hex(w.opponent));
        EXPECT_EQ(f.get16(REC + ctl::STATE), 16u);
        EXPECT_EQ(gt_hex(f.get32(REC + ctl::TARGET)), gt_hex(0x060C1230u)) << "no retarget from here";
        if (w.opponent != 0) {
            EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(REC));
        }
    }
    // The decision: both on their floors, an odd draw close in: (0, 0x01) and the turn.
    {
        guest_fixture f(&st161_module);
        control_world(f);
        f.put32(REC + ctl::OPPONENT, OPP);
        f.put32(OPP + act::X, 0x00200000);
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        f.random_script({1});
        f.put16(A + act::HELD, 0xEEEE);
        f.c.r[4] = REC;
        f.run(BDECIDE);
        EXPECT_EQ(f.get16(A + act::HELD), 0u);
        EXPECT_EQ(f.get16(A + act::PRESSED), 1u);
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(game::F_0606EEFE));
        EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(OPP));
    }
    // 0609AFD8: the tail: +420 from R8 at R0's offset, the turn through R11.
    {
        guest_fixture f(&st161_module);
        control_world(f);
        f.stub(0x06071230u);
        f.c.r[14] = A;
        f.c.r[13] = OPP;
        f.c.r[0] = act::PRESSED;
        f.c.r[8] = 4;
        f.c.r[11] = 0x06071230u;
        inside(f, 0x0609AFD8u, 8, 7);
        EXPECT_EQ(f.get16(A + act::PRESSED), 4u);
        ASSERT_EQ(order(f), (std::vector<uint32_t>{0x06071230u}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(OPP));
    }
}

// The entering and retreating control: ST021.BIN's fighter kind A's control held 0x5930 lower: its start
// states, the retreat's health check, the walk-in's end past the left edge, and its decision (also from
// past its X comparison, R3 = the direction).
TEST(St161EnteringControl, TaskAndDecision) {
    constexpr uint32_t ETASK = 0x06099F06u, EDECIDE = 0x0609A424u;
    constexpr uint32_t EDGE_L = 0x06097894u;
    struct row {
        const char *name;
        uint16_t state;
        int16_t health, health_max;
        int32_t x;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        uint8_t action_after;
    };
    const row rows[] = {
        {"0: standing, motion 1, fight", 0, 9, 9, 0x01000000, {game::F_0606C5F0, game::F_0606C612}, 16, 16},
        {"1: action 64, walks in", 1, 9, 9, 0x01000000, {game::F_0606C5F0, game::F_0606C612}, 18, 64},
        {"19: 49 of 99 fights on",
         19,
         49,
         99,
         0x01000000,
         {game::F_0606EA28, EDECIDE, game::F_0606CBF8},
         19,
         0},
        {"19: 49 of 100 retreats", 19, 49, 100, 0x01000000, {}, 32, 0},
        {"18: 8.0 past the left edge walks on", 18, 9, 9, 0x00800000, {game::F_0606EA28}, 18, 64},
        {"18: past that it ends", 18, 9, 9, 0x007FFFFF, {}, 48, 64},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        control_world(f);
        f.put32(EDGE_L, 0x01000000);
        f.put16(REC + ctl::STATE, w.state);
        f.put16(REC + ctl::RETARGET, 5);
        f.put16(A + act::POINTS, (uint16_t)w.health);
        f.put16(A + act::POINTS_MAX, (uint16_t)w.health_max);
        f.put32(A + act::X, (uint32_t)w.x);
        if (w.state == 18) f.put8(A + act::ACTION, 64);
        f.c.r[4] = REC;
        f.stub_ret(game::F_0606EA28, w.state == 18 ? 0 : OPP);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, EDECIDE, game::F_0606CBF8}) f.stub(a);
        f.run(ETASK);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get16(REC + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action_after);
    }
    // The decision from past its X comparison: both on their floors, an odd draw at dx 0x380000: (R3, 1).
    guest_fixture f(&st161_module);
    control_world(f);
    f.stub(game::F_0606EEFE);
    f.random_script({1});
    f.c.r[14] = A;
    f.c.r[13] = OPP;
    f.c.r[3] = 0x80;
    f.c.r[12] = 0x380000;
    f.c.r[10] = 0;
    f.c.r[8] = 1;
    f.c.r[9] = 4;
    f.c.r[11] = game::F_0606EEFE;
    const uint32_t sp = f.c.r[15];
    for (int i = 0; i < 8; ++i) f.push_arg(i == 7 ? f.c.pr : 0);
    f.push_arg(0);
    f.push_arg(0);
    EXPECT_EQ(gt_hex(f.run_raw(0x0609A488u)), gt_hex(f.c.pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(f.get16(A + act::HELD), 0x80u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 1u);
    EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(game::F_0606EEFE));
}

}  // namespace

// 0609CDD6: the movement check past the pad word's read (R14 pushed, R4 = the fighter): the depth-plane
// test takes R5's low half against the mask in R3, not the pad word in the record; then the jump.
TEST(St161ShockwaveFighter, MovementCheckPastTheRead) {
    struct row {
        const char *name;
        uint32_t r5, r3;
        uint32_t tail;  // 0: a return with R0 = the action
    };
    const row rows[] = {
        {"depth plane from R5 and R3", 0x0800, 0xA800, game::F_0606C25C},
        {"the mask is R3's", 0x0800, 0x2000, 0},
        {"a sign-extended word: its low half", 0xFFFF8000u, 0xA800, game::F_0606C25C},
        {"above the low half nothing counts", 0x00010010u, 0x00010000u, game::F_0606AB4E},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
        f.put16(A + act::HELD, 0x0800);
        for (uint32_t a : {game::F_0606C25C, game::F_0606AB4E}) f.stub(a);
        const uint32_t sp = f.c.r[15];
        f.push_arg(0xA5A5000Eu);
        f.c.pr = 0xA5A50010u;
        f.c.r[4] = A, f.c.r[5] = w.r5, f.c.r[3] = w.r3, f.c.r[14] = 0x12345678u;
        f.run_raw(0x0609CDD6u);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        if (w.tail) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.tail));
            EXPECT_EQ(gt_hex(f.calls[0].pr), "A5A50010") << "a tail jump";
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.c.r[0], 16u);
            EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
        }
    }
}

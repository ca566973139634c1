// The first computer-control handler and its attack choice, ST052.BIN's control main routine and
// attack decision 0x684 lower: the cases every holder runs (stage/st052_control_cases.h), then the
// entries this stage has inside them, each with the registers and frame the handler has there.
#include <functional>
#include <vector>

#include "guest/st141/module.h"
#include "stage/st052_control_cases.h"

namespace {

// Runs the shared control cases and this stage's inner entries against one module and one address
// shift. Each test takes H, so a case changed in the shared header changes what is demanded here
// too. The shift is a 32-bit unsigned value, 0xFFFFF97C, and adding it wraps round to a
// subtraction of 0x684: 0x0609C528 becomes 0x0609BEA4, the CHOICE address below.
const stage_held_at H{&st141_module, 0u - 0x684u};

TEST(St141FirstControl, SharedRules) {
    st052_control_cases::StartStatesAndTheEnd(H);
    st052_control_cases::EngagementStep(H);
    st052_control_cases::WatchAlertAndRetreat(H);
    st052_control_cases::GoneActorPadsKept(H);
}
TEST(St141FirstControl, SharedChoiceRules) {
    st052_control_cases::PadPairByDistanceHeightAndDraws(H);
}

using st052_control_cases::A;
using st052_control_cases::calls;
using st052_control_cases::CTL;
using st052_control_cases::OBJ;
using st052_control_cases::OPP;

// A made-up return address. A run has ended properly when control arrives here. As the return
// point of a recorded call it marks a tail call: the frame was already popped, so the callee
// returns straight to the handler's caller.
constexpr uint32_t RET = 0xA5A50001u;
// Stubbed in the entry rows, so they check that the choice is reached and from where, not which
// buttons it picks.
constexpr uint32_t CHOICE = 0x0609BEA4u;

// One entry inside the handler: the frame pushed (PR = RET) and the dispatch's registers, with the
// record's state, R0, R4 (the actor's state), R5 (the timer) and T as the row gives them.
struct entry_row {
    const char *name;
    // The address execution starts at, usually in mid-routine, so nothing before it has run and
    // the row must supply whatever that code would have left in registers.
    uint32_t entry;
    uint16_t state;
    // r5 is also written to the record's RETARGET field, so the register and the stored timer
    // agree at entry.
    uint32_t r0, r4, r5;
    bool t;
    uint8_t action;                                    // the actor's action before
    uint16_t state_after;                              // the record's state after
    // The full list in order. An empty list demands that no call is made at all.
    calls want;                                        // the calls, with their return points
    // May be null when the state and the calls already say everything.
    std::function<void(const guest_fixture &)> check;  // what else the row writes
};

TEST(St141FirstControl, EntriesInsideTheHandler) {
    // The second number of each call is PR at the call. On the SH-2 that is the call instruction's
    // address plus 4, past the delay slot, so 0x0609BACA belongs to a call at 0x0609BAC6.
    const entry_row rows[] = {
        {"past the pushes: state 0 of a running actor stands it",
         0x0609BA12,
         0,
         0,
         0,
         0,
         false,
         0,
         16,
         {{game::F_0606C5F0, 0x0609BACAu}, {game::F_0606C612, 0x0609BACEu}},
         [](const guest_fixture &f) { EXPECT_EQ(f.get8(A + act::ACTION), 16u); }},
        {"last states, T: state 32 standing starts the retreat",
         0x0609BA80,
         32,
         0,
         1,
         5,
         true,
         16,
         32,
         {{game::F_0606C5F0, 0x0609BDB2u}, {game::F_0606C612, 0x0609BDB6u}, {game::F_0606EA28, 0x0609BE24u}},
         [](const guest_fixture &f) { EXPECT_EQ(f.get8(A + act::ACTION), 65u); }},
        {"last states, no T: state 48 ends the task",
         0x0609BA80,
         48,
         0,
         1,
         5,
         false,
         0,
         49,
         {{k0::F_060093FA, RET}},
         nullptr},
        {"last states, no T: state 20 does nothing", 0x0609BA80, 20, 0, 1, 5, false, 0, 20, {}, nullptr},
        {"state 1 before the actor's set-up: waits", 0x0609BADC, 1, 0, 0, 5, false, 0, 1, {}, nullptr},
        {"state 1: idle in action 64, then the watch",
         0x0609BADC,
         1,
         0,
         1,
         5,
         false,
         0,
         18,
         {{game::F_0606C5F0, 0x0609BAEEu}, {game::F_0606C612, 0x0609BAF2u}},
         [](const guest_fixture &f) { EXPECT_EQ(f.get8(A + 285), 1u); }},
        {"state 16 past the target draw: R0 the target and its timer",
         0x0609BB1C,
         16,
         OPP + 0x401,
         1,
         0,
         false,
         0,
         16,
         {{game::F_0606C70E, 0x0609BB30u},
          {game::F_0606EA28, 0x0609BB34u},
          {CHOICE, 0x0609BB44u},
          {game::F_0606CBF8, RET}},
         [](const guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(OPP + 0x401));
             // The row enters with r5 = 0, which also seeds this field, so 0x401 can only have
             // come from the handler's own store.
             EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 0x401u);
         }},
        {"state 17 with the timer running",
         0x0609BB5A,
         17,
         0,
         1,
         3,
         false,
         0,
         17,
         {{game::F_0606EA28, 0x0609BB86u}, {CHOICE, 0x0609BB96u}, {game::F_0606CBF8, RET}},
         [](const guest_fixture &f) { EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 2u); }},
        {"state 17 past the search, an opponent: the choice and the guard",
         0x0609BB8A,
         17,
         OPP,
         1,
         3,
         false,
         0,
         17,
         {{CHOICE, 0x0609BB96u}, {game::F_0606CBF8, RET}},
         [](const guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(OPP)); }},
        {"state 17 past the search, none: the exit",
         0x0609BB8A,
         17,
         0,
         1,
         3,
         false,
         0,
         17,
         {},
         [](const guest_fixture &f) { EXPECT_EQ(f.get32(CTL + ctl::OPPONENT), 0u); }},
        {"the watch's opponent store: the exit, whoever it is",
         0x0609BBE6,
         18,
         OPP,
         1,
         3,
         false,
         64,
         18,
         {},
         [](const guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(OPP)); }},
        {"the alert, T: facing -X, action 3, state 17, the marker",
         0x0609BC2C,
         18,
         0,
         1,
         3,
         true,
         64,
         17,
         {{game::F_0606C5F0, 0x0609BC40u},
          {game::F_0606C612, 0x0609BC44u},
          {k0::F_060094F4, 0x0609BC5Eu},
          {k0::F_06009478, 0x0609BC6Au},
          {game::F_0606CCFC, 0x0609BC76u},
          {game::F_0606CD04, 0x0609BC7Eu},
          {game::F_0606CD3A, 0x0609BC86u},
          {game::F_0606CD5C, 0x0609BC8Eu}},
         [](const guest_fixture &f) {
             // The opponent stands at the larger X, yet the actor must face -X: the entry lies
             // past the comparison, and the T given by the row decides.
             EXPECT_EQ(f.get8(A + act::FACING), 1u);
             EXPECT_EQ(f.get8(A + act::ACTION), 3u);
             EXPECT_EQ(f.get16(OBJ + 174), 4u);
         }},
        {"the alert's state store: R0 is the state and the record count",
         0x0609BC5C,
         18,
         2,
         1,
         3,
         false,
         64,
         2,
         {{k0::F_06009478, 0x0609BC6Au},
          {game::F_0606CCFC, 0x0609BC76u},
          {game::F_0606CD04, 0x0609BC7Eu},
          {game::F_0606CD3A, 0x0609BC86u},
          {game::F_0606CD5C, 0x0609BC8Eu}},
         nullptr},
        {"state 19 past the search, an opponent",
         0x0609BD7C,
         19,
         OPP,
         1,
         3,
         false,
         0,
         19,
         {{CHOICE, 0x0609BD8Cu}, {game::F_0606CBF8, RET}},
         nullptr},
        {"the retreat past its resets",
         0x0609BDB4,
         32,
         0,
         1,
         3,
         false,
         16,
         32,
         {{game::F_0606EA28, 0x0609BE24u}},
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get8(A + act::ACTION), 65u);
             EXPECT_EQ(f.get8(A + 280), 1u);
             // Speeds are 16.16 fixed point, so this is 3.0.
             EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00030000");
         }},
        {"the removal state: the actor's task state 2 only",
         0x0609BDEA,
         18,
         0,
         1,
         3,
         false,
         0,
         18,
         {},
         [](const guest_fixture &f) { EXPECT_EQ(f.get16(A + act::STATE), 2u); }},
    };
    for (const entry_row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row keeps one row's memory writes and stubs out of the next.
        st052_control_cases::control_rig r(H, w.state);
        r.f.put8(A + act::ACTION, w.action);
        // 512.0 here and 528.0 for the opponent, 16.0 apart along X.
        r.f.put32(A + act::X, 0x02000000);
        r.f.put32(OPP + act::X, 0x02100000);
        r.f.put16(CTL + ctl::RETARGET, (uint16_t)w.r5);
        r.f.stub(CHOICE);
        // Builds the frame as the handler's pushes would: R14 first, PR last and so on top. Each
        // saved register holds its own number, which makes a value popped into the wrong register
        // easy to recognise.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, RET}) r.f.push_arg(v);
        // Values the code after the dispatch takes for granted, including the two service
        // addresses in R8 and R10 on the next line. An entry run without them would compare, store
        // or call through stale registers.
        r.f.c.r[13] = CTL, r.f.c.r[14] = A, r.f.c.r[12] = 0, r.f.c.r[11] = 1, r.f.c.r[9] = 48;
        r.f.c.r[8] = game::F_0606C612, r.f.c.r[10] = game::F_0606EA28;
        r.f.c.r[0] = w.r0, r.f.c.r[4] = w.r4, r.f.c.r[5] = w.r5, r.f.c.t = w.t;
        r.f.calls.clear();
        r.f.run_raw(w.entry);
        // Also proves the stack is balanced: popping one word too few or too many would not bring
        // RET into PR.
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(RET));
        EXPECT_EQ(r.state(), w.state_after);
        EXPECT_EQ(r.order(), w.want);
        if (w.check) w.check(r.f);
    }
}

// The marker's fields from the last block clear's return and from inside them (R12 = the marker, the
// handler's frame and registers): every field, no call, R12 = 0 and the exit.
TEST(St141FirstControl, MarkerFieldsEntries) {
    // The first address is the return point of the last call in the alert rows above, so the two
    // tests meet there without a gap.
    for (uint32_t entry : {0x0609BC8Eu, 0x0609BCC0u}) {
        SCOPED_TRACE(gt_hex(entry));
        st052_control_cases::control_rig r(H, 17);
        r.f.put32(A + act::X, 0x02000000);
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put32(A + act::DEPTH, 0x00120000);
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, RET}) r.f.push_arg(v);
        // R12 holds the marker here, not 0 as in the entry rows, because the field stores go
        // through it.
        r.f.c.r[13] = CTL, r.f.c.r[14] = A, r.f.c.r[12] = OBJ, r.f.c.r[11] = 1, r.f.c.r[9] = 48;
        r.f.calls.clear();
        r.f.run_raw(entry);
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(RET));
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get8(OBJ + 91), 60u);
        EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 144u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), "02000000");
        // 56.0, from the actor's height of 128.0 less 72.0; X and depth are copied unchanged.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), "00380000");
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::DEPTH)), "00120000");
        EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 4u);
        EXPECT_EQ(r.f.c.r[12], 12u) << "R12 popped";
    }
}

// The choice's tails inside its frame (the two locals, R14 = the actor, R13 = the opponent, R8 = 1,
// R9 = 4, R11 = the turn): the pair from R1 and R8, or button 4 alone after a held word written before.
TEST(St141FirstControl, ChoiceTails) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
    };
    const row rows[] = {
        {"R1 held, R8 pressed", 0x0609BFF4, 0x60, 1},
        {"R9 pressed, the held word kept", 0x0609C058, 0xEEEE, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(H.m);
        // Fills the actor with a pattern, so a halfword the tail never writes reads back as
        // 0xEEEE. The second row relies on this to show that the held word was left alone.
        f.fill(A, A + 440, 0xEE);
        f.stub(game::F_0606EEFE);
        // The two locals go on after PR. The tail has to drop both before it pops, or it would
        // return to 0xA0.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, RET, 0x80u, 0xA0u}) f.push_arg(v);
        f.c.r[14] = A, f.c.r[13] = OPP, f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[11] = game::F_0606EEFE;
        // R1 is loaded for both rows, but only the first entry stores it as the held word; the
        // second starts after that store.
        f.c.r[1] = 0x60, f.c.r[0] = 418;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(RET));
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
        const auto turns = st052_control_cases::calls_to(f, game::F_0606EEFE);
        // Stops before the indexing below if the turn was not called.
        ASSERT_EQ(turns.size(), 1u);
        // This setup loads neither R4 nor R5, so the tail itself must pass on the actor from R14
        // and the opponent from R13.
        EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(OPP));
    }
}

}  // namespace

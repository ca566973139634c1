// Character A's per-frame routines (set-up, action, check and motion steps) and its computer control
// (the handler's states and the close-range chooser's rules and draws).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "stage/st032_fighter_steps_cases.h"

namespace {

// Runs the frame routines at fixed guest addresses against hand-built memory, with the routines
// they call replaced by recording stubs. Each test fills an actor record at A and, for the
// computer control, an opponent at O and a control record at REC that points to both. It then
// compares the fields written and the order of the stubbed calls. The handler tests stub the
// chooser and check only when it is reached; the chooser tests run it for real with scripted
// draws. The rig is the shared state, so consecutive handler calls on one rig act as consecutive
// frames.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, REC = 0x060C3000u;

// Reduces the recorded calls to their target addresses in call order, so one comparison covers
// which routines ran, how often and in what sequence. The exact lists expected after later runs on
// one fixture depend on the call list starting afresh with each run.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

TEST(St032CharAFrame, SetUpAndActionStep) {
    guest_fixture f(&st032_module);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(0x0609D710);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(game::PARAMS_A));
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
    EXPECT_EQ(f.c.r[0], act::SCALE);

    // The rows fix both ends of the action range: 96 and 98 take the extra call, 95 and 99 do not.
    // Within the range a negative AX and the button bit 4 are both required, and dropping either
    // leaves only the reaction call.
    struct row {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    // A184 takes the place of REACT for reaction 184, while A192 comes before REACT and does not
    // replace it. That is why the lists hold either a pair or a single address.
    const uint32_t A192 = game::F_0606B144, A184 = st032::F_0609C0D2, REACT = game::F_06069540;
    const row rows[] = {
        {"action 96, braking, B: action 192, then the reaction", 96, 0, -1, 4, {A192, REACT}},
        {"action 98", 98, 7, -1, 4, {A192, REACT}},
        {"action 99 does not", 99, 0, -1, 4, {REACT}},
        {"action 95 does not", 95, 0, -1, 4, {REACT}},
        {"no braking", 97, 0, 0, 4, {REACT}},
        {"no B", 97, 0, -1, 1, {REACT}},
        {"reaction 184 is the character's own", 16, 184, 0, 0, {A184}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new fixture for each row keeps one row's writes to the actor out of the next.
        guest_fixture g(&st032_module);
        for (uint32_t a : {A192, A184, REACT}) g.stub(a);
        g.fill(A, A + 440, 0);
        g.put8(A + act::ACTION, w.action);
        g.put8(A + act::REACTION, w.reaction);
        g.put32(A + act::AX, (uint32_t)w.ax);
        g.put16(A + act::PRESSED, w.pressed);
        g.c.r[4] = A;
        g.run(0x0609D1D8);
        EXPECT_EQ(order(g), w.calls);
        for (const call_rec &c : g.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// The check and motion steps, held in guest/common: the shared cases at ST032.BIN's own addresses.
TEST(St032CharAFrame, CheckAndMotionSteps) {
    st032_fighter_steps_cases::check_and_motion_steps({&st032_module, 0});
}

// Holds the guest memory and the answers its stubs give. Several stubs capture this object's
// address and read the members when called, so a test may change opponent, roll or draws between
// frames; for the same reason the rig must stay where it was constructed.
struct control_rig {
    guest_fixture f{&st032_module};
    std::vector<uint32_t> draws;
    size_t next_draw = 0;
    uint32_t opponent = O, roll = 1;
    // True stubs the chooser so that the handler's call to it is only recorded; false leaves the
    // real chooser in place for the tests that enter it directly.
    explicit control_rig(bool stub_chooser = true) {
        if (stub_chooser) f.stub(st032::F_0609D338);
        f.fill(REC, REC + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(REC + 8, A);
        f.put32(REC + 16, O);
        f.put16(REC + 0, 1);
        // State 1 together with a non-zero first word makes the actor count as present. Changing
        // either one is enough to end the control, as the last cases of HandlerStates show.
        f.put16(A + act::STATE, 1);
        f.put16(A + 0, 3);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, game::F_0606EEFE, k0::F_060093FA})
            f.stub(a);
        // Returns no target by default, so a test has to replace this stub before the approach
        // call can appear.
        f.stub_ret(game::F_0606ECF2, 0);
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = opponent; });
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = next_draw < draws.size() ? draws[next_draw++] : 1; });
        // Stands in for the absolute value routine with real arithmetic, because the distances
        // worked out from it decide which rule applies.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    }
    void handler() {
        f.c.r[4] = REC;
        f.run(0x0609D22C);
    }
    void chooser() {
        f.c.r[4] = REC;
        f.run(0x0609D338);
    }
};

TEST(St032CharAControl, HandlerStates) {
    // Waiting until the actor runs, then into action 16 with the timer cleared.
    control_rig w;
    w.f.put16(A + act::STATE, 0);
    w.f.put16(A + act::HELD, 0x55);
    w.handler();
    EXPECT_EQ(w.f.get16(REC + 2), 0u);
    EXPECT_EQ(w.f.get16(A + act::HELD), 0u) << "the pad words are cleared first";
    w.f.put16(A + act::STATE, 1);
    // A non-zero timer is planted so that the change to state 16 can be seen to clear it.
    w.f.put16(REC + 24, 77);
    w.handler();
    EXPECT_EQ(w.f.get16(REC + 2), 16u);
    EXPECT_EQ(w.f.get16(REC + 24), 0u);
    EXPECT_EQ(w.f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(w.f.get8(A + act::MOTION), 2u);
    // Fighting: a timer of 0 draws a target and a new timer; no target skips the approach.
    w.draws = {0x12345};
    w.handler();
    // The draw's low bits are masked with 0x4FF: 0x345 & 0x4FF is 0x45, so the new timer is 69
    // frames. The mask has gaps, so it is not the same as a remainder.
    EXPECT_EQ(w.f.get16(REC + 24), 0x345u & 0x4FF);
    EXPECT_EQ(order(w.f), (std::vector<uint32_t>{game::F_0606ECF2, k0::F_06012336, game::F_0606EA28,
                                                 st032::F_0609D338, game::F_0606CBF8}));
    // With a target returned, the approach call appears between the draw and the search for the
    // nearest opponent. The timer is set back to 0 because a new target is chosen only then.
    w.f.stub_ret(game::F_0606ECF2, O);
    w.f.put16(REC + 24, 0);
    w.draws = {0};
    w.next_draw = 0;
    w.handler();
    EXPECT_EQ(order(w.f), (std::vector<uint32_t>{game::F_0606ECF2, k0::F_06012336, game::F_0606C70E,
                                                 game::F_0606EA28, st032::F_0609D338, game::F_0606CBF8}));
    // The script is used up by now, so the stub answers 1, and 1 & 0x4FF gives the timer of 1
    // expected below.
    w.handler();
    EXPECT_EQ(w.f.get16(REC + 24), 1u) << "a drawn 0 chooses again next frame";
    EXPECT_EQ(w.f.calls[0].addr, game::F_0606ECF2);
    // Counting down with no nearest opponent: neither the chooser nor the guard.
    w.f.put16(REC + 24, 5);
    // The timer of 5 rules out a new target and draw, yet the approach still runs on the target
    // chosen earlier. The null opponent is stored at REC + 16 and stops the frame before the
    // chooser and the guard.
    w.opponent = 0;
    w.handler();
    EXPECT_EQ(w.f.get16(REC + 24), 4u);
    EXPECT_EQ(order(w.f), (std::vector<uint32_t>{game::F_0606C70E, game::F_0606EA28}));
    EXPECT_EQ(w.f.get32(REC + 16), 0u);
    // A scene: nothing but the end test, the pad words kept.
    w.f.put8(k0::STORY_EVENT, 1);
    w.f.put16(A + act::HELD, 0x80);
    w.handler();
    EXPECT_TRUE(w.f.calls.empty());
    EXPECT_EQ(w.f.get16(A + act::HELD), 0x80u);
    // The actor gone: ended and freed in the same frame, scene or not.
    for (int gone = 0; gone < 2; ++gone) {
        SCOPED_TRACE(gone);
        // A fresh rig in state 16 with the scene flag set shows that the end test comes before the
        // scene's early return. One pass leaves state 49 and the other routines uncalled; only the
        // freeing call is made, with the control record.
        control_rig g;
        g.f.put8(k0::STORY_EVENT, 1);
        g.f.put16(REC + 2, 16);
        if (gone)
            g.f.put16(A + act::STATE, 2);
        else
            g.f.put16(A + 0, 0);
        g.handler();
        EXPECT_EQ(g.f.get16(REC + 2), 49u);
        ASSERT_EQ(order(g.f), (std::vector<uint32_t>{k0::F_060093FA}));
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(REC));
    }
}

TEST(St032CharAControl, ChooserRules) {
    // One chooser decision: the geometry and actor going in, the pad words and flag byte coming
    // out. Distances are 16.16 fixed point, so 0x900000 is 144 and lies inside the 128 to 160
    // band, while 0x100001 is one raw step past a depth of 16.
    struct row {
        const char *name;
        int32_t dx, dh, dz;
        bool a_air, o_air;
        uint8_t action, facing;
        // The random values in the order they are taken. In the band 0x10 hits and 0x11 misses. In
        // the table rows the first draw of 1 passes over the charged move, then 0 leads to table E
        // and 1 to table O; further draws belong to the far distances.
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        uint32_t flag;  // 0: none
        // Whether F_0606EEFE is called. The rows expecting it are those that write both HELD and
        // PRESSED; the rows that set a flag byte instead expect no turn.
        bool turned;
    };
    constexpr uint16_t K = 0xEEEE;  // a pad word the chooser leaves alone
    // clang-format off
    const row rows[] = {
        {"depth too far", 0x100000, 0, 0x100001, false, false, 16, 0, {}, K, K, K, 0, false},
        {"band 128-160, draw hits", 0x900000, 0, 0, false, false, 16, 0, {0x10}, 0x50, K, K, 0, false},
        {"band 128-160, draw misses", 0x900000, 0, 0, false, false, 16, 0, {0x11}, K, K, K, 0, false},
        {"exactly 128 is not the band", 0x800000, 0, 0, false, false, 16, 0, {1, 1, 1, 1}, K, K, K, 0, false},
        {"action 221 releases close", 0x7FFFFF, 0, 0, false, false, 221, 0, {}, K, 0x1000, K, 0, false},
        {"action 221 far: nothing", 0x800000, 0, 0, false, false, 221, 0, {}, K, K, K, 0, false},
        {"charged move by the draw", 0x200000, 0, 0, false, false, 16, 1, {0x40}, K, K, 0x1000, 350, false},
        {"table E close", 0x200000, 0, 0, false, false, 16, 0, {1, 0}, 0x20, 1, K, 0, true},
        {"table E mid", 0x400000, 0, 0, false, false, 16, 0, {1, 0}, 0x20, 4, K, 0, true},
        {"table E slot 10", 0x700000, 0, 0, false, false, 16, 0, {1, 0}, K, K, 1, 330, false},
        {"table E far, draw hits", 0x900000 + 0x200000, 0, 0, false, false, 16, 0, {1, 0, 0x20}, K, K, 4, 330, false},
        {"table O close", 0x200000, 0, 0, false, false, 16, 0, {1, 1}, 0x40, 4, K, 0, true},
        {"table O 0x500000", 0x500000, 0, 0, false, false, 16, 0, {1, 1}, 0x40, 1, K, 0, true},
        {"table O far, second draw", 0xC00000, 0, 0, false, false, 16, 0, {1, 1, 1, 0}, K, K, 4, 346, false},
        {"table O very far", 0x1800000, 0, 0, false, false, 16, 1, {1, 1, 0}, K, K, 4, 350, false},
        {"table O beyond", 0x2000000, 0, 0, false, false, 16, 0, {1, 1}, K, K, K, 0, false},
        {"opponent in the air, close", 0x500000, 0x500000, 0, false, true, 16, 0, {}, K, K, 1, 322, false},
        {"opponent in the air, mid", 0x700000, 0x700000, 0, false, true, 16, 0, {}, K, K, 4, 322, false},
        {"above the opponent", 0x300000, 0x400000, 0, true, false, 16, 0, {}, 0x20, 1, K, 0, true},
        {"below an airborne opponent", 0x500000, 0x500000, 0, true, true, 16, 0, {}, 0, 4, K, 0, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(false);
        r.draws = w.draws;
        const int32_t floor = 0x00400000;
        // The opponent is to the left: dir = 0x40.
        r.f.put32(A + act::X, 0x02000000);
        r.f.put32(O + act::X, (uint32_t)(0x02000000 - w.dx));
        r.f.put32(A + act::FLOOR, floor);
        r.f.put32(O + act::FLOOR, floor);
        // Height values grow downwards, so an airborne fighter gets a value below the floor's. The
        // 0x100000 offsets are starting values, and oh is then replaced from dh whenever either
        // fighter is in the air.
        int32_t ah = w.a_air ? floor - 0x100000 : floor;
        int32_t oh = w.o_air ? floor - 0x100000 : floor;
        if (w.a_air && !w.o_air)
            oh = ah + w.dh;  // the actor above
        else if (w.a_air && w.o_air)
            oh = ah - w.dh;  // the opponent above
        else if (!w.a_air && w.o_air)
            oh = ah - w.dh;
        r.f.put32(A + act::HEIGHT, (uint32_t)ah);
        r.f.put32(O + act::HEIGHT, (uint32_t)oh);
        r.f.put32(A + act::DEPTH, 0);
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        // The pad words are preset to the marker so that a word left alone can be told from one
        // written as 0, which the last row needs for HELD.
        for (uint32_t at : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(A + at, K);
        r.chooser();
        // next_draw stops at the end of the script, so equality means that each scripted value was
        // taken.
        EXPECT_EQ(r.next_draw, w.draws.size()) << "the draws made";
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::CHANGED)), gt_hex(w.changed));
        // The four candidate bytes are checked in each row, so setting the wrong one fails as
        // surely as setting none.
        for (uint32_t at : {322u, 330u, 346u, 350u})
            EXPECT_EQ(r.f.get8(A + at), at == w.flag ? 1u : 0u) << at;
        bool turned = false;
        for (const call_rec &c : r.f.calls) turned |= c.addr == game::F_0606EEFE;
        EXPECT_EQ(turned, w.turned);
    }
    // A failed roll writes nothing.
    control_rig n(false);
    // The rig's usual roll of 1 lets the chooser go on; 0x100 makes it return after the roll call,
    // before it touches the pad words.
    n.roll = 0x100;
    n.f.put16(A + act::HELD, 0x1234);
    n.chooser();
    EXPECT_EQ(n.f.get16(A + act::HELD), 0x1234u);
    EXPECT_EQ(order(n.f), (std::vector<uint32_t>{game::F_0606EF58}));
}

}  // namespace

// The five roamer kinds, ST071.BIN's walkers and their control tasks held 0x12AC lower: tables of the
// kinds at this module's addresses, run where the map matters (the return points of their calls, the
// kind's own routines they call, the leaps of the second and fourth kinds, the reaction table and its
// offsets' base, the escape credit), and the entries this module names inside the routines.
#include <gtest/gtest.h>

#include "st141_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, P = 0x060C2000u,
                   O2 = 0x060C1800u;  // roamer, hitter, parameters
constexpr uint32_t TASK = 0x060C3000u;
constexpr uint32_t AF0C = game::F_0606AF0C, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612;

struct kind {
    const char *name;
    uint32_t starter, walk, check, input, motion, reaction;
    uint32_t speed, penalty, table, base;
    uint32_t button4, button1, leap;  // button1: the 0x0001 leap (0: none); leap: mode 26 (0: GAME.BIN's)
    uint32_t task, reset_ret;
    uint16_t credit;
};

const kind KINDS[] = {
    {"first", 0x0609EA36, 0x0609EA8C, 0x0609EBC8, 0x0609EC30, 0x0609EC66, 0x0609ECAC, 0x30000, 8, 0x0609ECF4,
     0x0609ECE8, AF0C, 0, 0, 0x0609ED2A, 0x0609EDE6, 4},
    {"second", 0x0609F156, 0x0609F29C, 0x0609F3D8, 0x0609F450, 0x0609F486, 0x0609F4D4, 0x20000, 16,
     0x0609F51C, 0x0609F510, 0x0609F1CC, 0x0609F188, 0x0609F210, 0x0609F552, 0x0609F60E, 8},
    {"third", 0x0609F97E, 0x0609F9D4, 0x0609FB10, 0x0609FB78, 0x0609FBAE, 0x0609FBF4, 0x20000, 12, 0x0609FC3C,
     0x0609FC30, AF0C, 0, 0, 0x0609FC72, 0x0609FD2E, 6},
    {"fourth", 0x060A009E, 0x060A01A0, 0x060A02DC, 0x060A0342, 0x060A0378, 0x060A03C8, 0x40000, 1, 0x060A0410,
     0x060A0404, 0x060A00D0, 0, 0x060A0114, 0x060A0446, 0x060A0502, 1},
    {"fifth", 0x060A0872, 0x060A08C8, 0x060A0A04, 0x060A0A6C, 0x060A0AA2, 0x060A0AE8, 0x28000, 4, 0x060A0B30,
     0x060A0B24, AF0C, 0, 0, 0x060A0B66, 0x060A0C22, 2},
};

struct roamer_rig {
    guest_fixture f{&st141_module};
    roamer_rig() {
        f.fill(A, A + 440, 0);
        f.put32(A + act::PARAMS, P);
        f.put32(P + 4, 0x18000);
        f.c.r[4] = A;
    }
    // A control record driving the roamer, alive (+0 non-zero) and shown (+2 = 1), in `state`.
    void task(uint16_t state) {
        f.fill(TASK, TASK + 64, 0);
        f.put32(TASK + 8, A);
        f.put16(TASK + 2, state);
        f.put16(A + 0, 1);
        f.put16(A + 2, 1);
        f.c.r[4] = TASK;
    }
};

// The run setter returns from its resets inside itself and starts the kind's run: action 23 in mode
// 19 at the kind's speed, the carried speed cleared; R0 = 212 and R4 = 0 on return.
TEST(St141Roamers, RunSetter) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        roamer_rig g;
        g.f.put32(A + act::CARRY, 0x12345678);
        g.f.stub(C5F0);
        g.f.stub(C612);
        g.f.run(k.starter);
        const auto a = calls_to(g.f, C5F0), b = calls_to(g.f, C612);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(gt_hex(a[0].pr), gt_hex(k.starter + 0x0A));
        EXPECT_EQ(gt_hex(b[0].pr), gt_hex(k.starter + 0x10));
        EXPECT_EQ(g.f.get8(A + act::ACTION), 23u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 19u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(k.speed));
        EXPECT_EQ(g.f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(g.f.c.r[0], 212u);
        EXPECT_EQ(g.f.c.r[4], 0u);
    }
}

// The button check: a run request outside action 23 runs the kind's own setter (toward +X first, the
// other request kept), the pressed 0x0004 the kind's button move, the second kind's 0x0001 its second
// leap; a running roamer ignores the requests but not the buttons.
TEST(St141Roamers, ButtonCheck) {
    struct {
        const char *name;
        uint8_t action, plus, minus;
        uint16_t pressed;
        int what;  // 0 nothing, 1 the run, 2 the 0x0004 move, 3 the 0x0001 leap
        uint8_t facing, plus_after, minus_after;
    } rows[] = {
        {"run toward +X", 16, 1, 0, 0x0004, 1, 0, 0, 0},
        {"both requests: +X wins", 16, 1, 1, 0, 1, 0, 0, 1},
        {"run toward -X", 16, 0, 1, 0, 1, 1, 0, 0},
        {"button 0x0004", 16, 0, 0, 0x0004, 2, 0xEE, 0, 0},
        {"button 0x0001", 16, 0, 0, 0x0001, 3, 0xEE, 0, 0},
        {"both buttons: 0x0004 first", 16, 0, 0, 0x0005, 2, 0xEE, 0, 0},
        {"running: requests kept", 23, 1, 1, 0x0004, 2, 0xEE, 1, 1},
        {"nothing", 16, 0, 0, 0, 0, 0xEE, 0, 0},
    };
    for (const kind &k : KINDS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            roamer_rig g;
            g.f.stub(k.starter);
            g.f.stub(k.button4);
            if (k.button1) g.f.stub(k.button1);
            g.f.put8(A + act::FACING, 0xEE);
            g.f.put8(A + act::ACTION, r.action);
            g.f.put8(A + 298, r.plus);
            g.f.put8(A + 302, r.minus);
            g.f.put16(A + act::PRESSED, r.pressed);
            g.f.run(k.check);
            const int what = r.what == 3 && !k.button1 ? 0 : r.what;
            EXPECT_EQ(g.f.c.r[0], what ? 1u : 0u);
            EXPECT_EQ(calls_to(g.f, k.starter).size(), what == 1 ? 1u : 0u);
            EXPECT_EQ(calls_to(g.f, k.button4).size(), what == 2 ? 1u : 0u);
            if (k.button1) {
                EXPECT_EQ(calls_to(g.f, k.button1).size(), what == 3 ? 1u : 0u);
            }
            EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
            EXPECT_EQ(g.f.get8(A + 298), r.plus_after);
            EXPECT_EQ(g.f.get8(A + 302), r.minus_after);
        }
}

// The checks routine calls the kind's own movement and button checks; the motion step its own leap in
// mode 26 (second and fourth kinds) and its own checks on a re-run request; a pending reaction runs
// neither check and is the result.
TEST(St141Roamers, StepsCallTheirOwnKind) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        roamer_rig g;
        g.f.stub(k.walk);
        g.f.stub_ret(k.check, 0x101);
        g.f.put8(A + act::CHECKS, 3);
        g.f.run(k.input);
        ASSERT_EQ(calls_to(g.f, k.walk).size(), 1u);
        ASSERT_EQ(calls_to(g.f, k.check).size(), 1u);
        EXPECT_EQ(gt_hex(calls_to(g.f, k.walk)[0].pr), gt_hex(k.input + 0x1A));
        EXPECT_EQ(g.f.c.r[0], 1u);

        roamer_rig p;
        p.f.stub(k.walk);
        p.f.stub(k.check);
        p.f.put8(A + act::CHECKS, 3);
        p.f.put8(A + act::REACTION, 0x85);
        p.f.run(k.input);
        EXPECT_TRUE(p.f.calls.empty());
        EXPECT_EQ(gt_hex(p.f.c.r[0]), "FFFFFF85");

        roamer_rig h;
        h.f.stub(game::F_0606943C);
        h.f.stub(k.input);
        if (k.leap) h.f.stub(k.leap);
        h.f.put8(A + act::MOTION, 26);
        h.f.put8(A + act::RERUN, 1);
        h.f.run(k.motion);
        EXPECT_EQ(calls_to(h.f, k.leap ? k.leap : game::F_0606943C).size(), 1u);
        ASSERT_EQ(calls_to(h.f, k.input).size(), 1u);
        EXPECT_EQ(h.f.get8(A + act::RERUN), 0u);
        EXPECT_EQ(h.f.c.r[0], 274u);
    }
}

// The reaction step reads the kind's table in this image and goes on at its base + the entry; a
// pending reaction costs the hitter the kind's penalty (16-bit wrap); codes 0, 1 and 20 up go to GAME.BIN.
TEST(St141Roamers, ReactionStep) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        roamer_rig g;
        g.f.put8(A + act::REACTION, 3);
        g.f.put32(A + act::HITTER, O);
        g.f.put16(O + act::SCORE, 0x8000);
        g.f.put16(k.table + 2, 0x40);
        g.f.stub(k.base + 0x40);
        g.f.run(k.reaction);
        ASSERT_EQ(calls_to(g.f, k.base + 0x40).size(), 1u);
        EXPECT_EQ(g.f.get16(O + act::SCORE), (uint16_t)(0x8000 - k.penalty));
        EXPECT_EQ(g.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(g.f.get16(A + act::STUN_MAX), 9999u);

        for (uint8_t code : {0, 20}) {
            roamer_rig h;
            h.f.put8(A + act::REACTION, code);
            h.f.put32(A + act::HITTER, O);
            h.f.put16(O + act::SCORE, 100);
            h.f.stub(game::F_06069540);
            h.f.run(k.reaction);
            EXPECT_EQ(calls_to(h.f, game::F_06069540).size(), 1u);
            EXPECT_EQ(h.f.get16(O + act::SCORE), code ? 100u - k.penalty : 100u);
            EXPECT_EQ(h.f.get16(A + act::STUN), 9999u);
        }
    }
}

// The leap setters: action, speeds and mode 26, the carried speed left to GAME.BIN, the facing by a tail
// call; the return points of their three calls.
TEST(St141Roamers, LeapSetters) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint32_t vx, vh, ah;
    } rows[] = {
        {"second kind, 0x0001", 0x0609F188, 162, 0x20000, 0xFFFE0000, 0x1400},
        {"second kind, 0x0004", 0x0609F1CC, 160, 0x30000, 0xFFFE0000, 0x1400},
        {"fourth kind", 0x060A00D0, 160, 0x40000, 0xFFFD8000, 0x2000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        roamer_rig g;
        g.f.put32(A + act::CARRY, 0x777);
        for (uint32_t s : {game::F_0606C62E, C5F0, C612, game::F_0606C66E}) g.f.stub(s);
        g.f.run(r.entry);
        EXPECT_EQ(gt_hex(calls_to(g.f, game::F_0606C62E)[0].pr), gt_hex(r.entry + 0x0A));
        EXPECT_EQ(gt_hex(calls_to(g.f, C5F0)[0].pr), gt_hex(r.entry + 0x10));
        EXPECT_EQ(gt_hex(calls_to(g.f, C612)[0].pr), gt_hex(r.entry + 0x16));
        ASSERT_EQ(calls_to(g.f, game::F_0606C66E).size(), 1u);
        EXPECT_EQ(gt_hex(calls_to(g.f, game::F_0606C66E)[0].r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::AHEIGHT)), gt_hex(r.ah));
        EXPECT_EQ(g.f.get32(A + act::CARRY), 0x777u);
    }
}

// The control routines: state 0 returns from its resets at this image's addresses; a roamer that flees
// out of the view pays the kind's credit to the actor that hurt it; one that crosses it credits the
// actors in slots 1 and 2.
TEST(St141Roamers, ControlRoutines) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        roamer_rig g;
        g.task(0);
        g.f.stub(C5F0);
        g.f.stub(C612);
        g.f.run(k.task);
        EXPECT_EQ(g.f.get16(TASK + 2), 16u);
        EXPECT_EQ(g.f.get8(A + act::ACTION), 16u);
        const auto resets = calls_to(g.f, C5F0);
        ASSERT_EQ(resets.size(), 1u);
        EXPECT_EQ(gt_hex(resets[0].pr), gt_hex(k.reset_ret));

        roamer_rig h;
        h.task(34);
        h.f.put32(A + act::X, 0x7F000000);
        h.f.put32(A + act::HITTER, O);
        h.f.put16(O + act::SCORE, 100);
        h.f.stub_ret(game::F_0606EA28, 0);
        h.f.run(k.task);
        EXPECT_EQ(h.f.get16(TASK + 2), 48u);
        EXPECT_EQ(h.f.get16(A + 2), 2u);
        EXPECT_EQ(h.f.get16(O + act::SCORE), 100u + k.credit);

        roamer_rig x;
        x.task(17);
        x.f.put32(A + act::X, 0x7F000000);
        x.f.put32(k0::STORY_ACTORS + 4, O);
        x.f.put32(k0::STORY_ACTORS + 8, O2);
        x.f.put16(O + act::SCORE, 100);
        x.f.put16(O2 + act::SCORE, 0xFFFF);
        x.f.run(k.task);
        EXPECT_EQ(x.f.get16(TASK + 2), 48u);
        EXPECT_EQ(x.f.get16(A + 2), 2u);
        EXPECT_EQ(x.f.get16(O + act::SCORE), 101u);
        EXPECT_EQ(x.f.get16(O2 + act::SCORE), 0u);
        EXPECT_EQ(x.f.get16(A + act::HELD), 0x0080u);
    }
}

// A control record at the end or with its actor gone: freed in the same call (through the kernel's
// free with R4 = the record), the pad words left alone when the actor is gone; while the update
// suppression byte is set a live actor's record does nothing.
TEST(St141Roamers, ControlEnds) {
    struct {
        const char *name;
        uint16_t state, run, actor_state;
        uint8_t suppress;
        bool freed;
        uint16_t state_after, held_after;
    } rows[] = {
        {"state 48", 48, 1, 1, 0, true, 49, 0},
        {"state 49", 49, 1, 1, 0, true, 49, 0},
        {"actor removed", 16, 1, 2, 0, true, 49, 0x1234},
        {"actor freed, updates suppressed", 17, 0, 1, 1, true, 49, 0x1234},
        {"updates suppressed", 17, 1, 1, 1, false, 17, 0x1234},
        {"unknown state: pads cleared only", 5, 1, 1, 0, false, 5, 0},
    };
    for (const kind &k : KINDS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            roamer_rig g;
            g.task(r.state);
            g.f.put16(A + 0, r.run);
            g.f.put16(A + 2, r.actor_state);
            g.f.put16(A + act::HELD, 0x1234);
            g.f.put8(k0::STORY_EVENT, r.suppress);
            g.f.stub(k0::F_060093FA);
            g.f.run(k.task);
            const auto frees = calls_to(g.f, k0::F_060093FA);
            ASSERT_EQ(frees.size(), r.freed ? 1u : 0u);
            if (r.freed) {
                EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(TASK));
            }
            EXPECT_EQ(g.f.get16(TASK + 2), r.state_after);
            EXPECT_EQ(g.f.get16(A + act::HELD), r.held_after);
        }
}

// The entries inside the roamers' actor routines, entered with the frame their routine has pushed and
// the registers it holds there.
TEST(St141Roamers, ActorInnerEntries) {
    constexpr uint32_t RET = 0x06031234u, OLD13 = 0x1313u, OLD14 = 0x1414u, NONE = 0xFFFFFFFFu;
    struct {
        const char *name;
        uint32_t entry;
        bool r13_pushed;
        uint32_t r0, r2, r3, t;
        uint16_t held;
        uint32_t target;  // 0: returns
        uint8_t facing;
        uint32_t vx, vdepth, r0_after;  // r0_after: R0 on return or at the tail call (NONE: not stated)
    } rows[] = {
        // The second kind's movement check inside its 0x0040 branch: the walk speed and facing 1, then
        // the depth tests and the end (0x0040 still held: no stand).
        {"second kind's 0x0040 branch", 0x0609F328, true, 0, 0, 0, 0, 0x0840, 0, 1, 0x18000, 0x18000, NONE},
        // Its end on T: the stand with T set, a return with T clear.
        {"second kind's end, T set", 0x0609F392, true, 0, 0, 0, 1, 0x0080, game::F_0606AA00, 0xEE, 0x1234,
         0x1234, NONE},
        {"second kind's end, T clear", 0x0609F392, true, 0, 0, 0, 0, 0, 0, 0xEE, 0x1234, 0x1234, NONE},
        // The third kind's depth stop on R2 and R3, not the held word; then the end on the held word.
        {"third kind's depth stop", 0x0609FAB8, true, 0, 0x8800, 0x0080, 0, 0x0800, 0, 0xEE, 0x1234, 0, NONE},
        // The third kind's +X request: facing 0, its run setter, the request cleared, R0 = 1.
        {"third kind's +X request", 0x0609FB2A, true, 0, 0, 0, 0, 0, 0, 0, 0x1234, 0x1234, 1},
        // The first kind's button check end and twin fighter B's special check exit.
        {"first kind's check end", 0x0609EBF0, true, 0x55, 0, 0, 0, 0, 0, 0xEE, 0x1234, 0x1234, 1},
        {"special check exit", 0x0609B884, true, 0x55, 0, 0, 0, 0, 0, 0xEE, 0x1234, 0x1234, 0},
        // The fourth kind's leap at its height speed's store (R2), the acceleration, the facing call.
        {"fourth kind's leap end", 0x060A0104, false, 140, 0xFFFD8000, 0, 0, 0, game::F_0606C66E, 0xEE,
         0x1234, 0x1234, 152},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        roamer_rig g;
        g.f.put32(A + act::VX, 0x1234);
        g.f.put32(A + act::VDEPTH, 0x1234);
        g.f.put8(A + act::FACING, 0xEE);
        g.f.put16(A + act::HELD, r.held);
        g.f.put8(A + 298, 1);
        g.f.stub(0x0609F97E);
        if (r.target) g.f.stub(r.target);
        const uint32_t sp = g.f.c.r[15];
        g.f.push_arg(OLD14);
        if (r.r13_pushed) g.f.push_arg(OLD13);
        g.f.push_arg(RET);
        g.f.c.r[0] = r.r0;
        g.f.c.r[2] = r.r2;
        g.f.c.r[3] = r.r3;
        g.f.c.r[13] = 0;
        g.f.c.r[14] = A;
        g.f.c.t = r.t;
        EXPECT_EQ(gt_hex(g.f.run_raw(r.entry)), gt_hex(RET));
        EXPECT_EQ(g.f.c.r[15], sp);
        EXPECT_EQ(g.f.c.r[14], OLD14);
        EXPECT_EQ(g.f.c.r[13], r.r13_pushed ? OLD13 : 0u);
        if (r.target) {
            const auto calls = calls_to(g.f, r.target);
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(gt_hex(calls[0].r[4]), gt_hex(A));
            if (r.r0_after != NONE) {
                EXPECT_EQ(gt_hex(calls[0].r[0]), gt_hex(r.r0_after));
            }
        } else if (r.r0_after != NONE) {
            EXPECT_EQ(gt_hex(g.f.c.r[0]), gt_hex(r.r0_after));
        }
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VDEPTH)), gt_hex(r.vdepth));
        EXPECT_EQ(calls_to(g.f, 0x0609F97E).size(), r.entry == 0x0609FB2A ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + 298), r.entry == 0x0609FB2A ? 0u : 1u);
        if (r.entry == 0x060A0104) {
            EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), "FFFD8000");
            EXPECT_EQ(gt_hex(g.f.get32(A + act::AHEIGHT)), "00002000");
        }
    }
}

// The second kind's leap at its X store: X = R5, then the height under the acceleration; standing with
// the height snapped to the floor once it is reached.
TEST(St141Roamers, LeapAtItsXStore) {
    struct {
        const char *name;
        uint32_t height, floor;
        bool lands;
    } rows[] = {
        {"in the air", 0x00800000, 0x00A00000, false},
        {"reaches the floor exactly", 0x00A0E000, 0x00A00000, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        roamer_rig g;
        g.f.stub(game::F_0606AA00);
        g.f.put32(A + act::X, 0x01000000);
        g.f.put32(A + act::HEIGHT, r.height);
        g.f.put32(A + act::FLOOR, r.floor);
        g.f.put32(A + act::VHEIGHT, 0xFFFF0000);
        g.f.put32(A + act::AHEIGHT, 0x2000);
        g.f.c.r[0] = act::X;
        g.f.c.r[5] = 0x00130000;
        g.f.run(0x0609F224);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), "00130000");
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), "FFFF2000");
        EXPECT_EQ(calls_to(g.f, game::F_0606AA00).size(), r.lands ? 1u : 0u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(r.lands ? r.floor : r.height - 0xE000));
    }
}

// The entries inside the control routines, entered with the routine's frame and registers (R13 = the
// record, R14 = the roamer, R8 = 0, R10 = 48, R12 = 1, R11 = the camera, R4 = the actor table).
TEST(St141Roamers, ControlInnerEntries) {
    struct {
        const char *name;
        uint32_t entry;
        uint16_t state;
        uint32_t r0, r2, r4;
        uint32_t opp_x, roll, random;  // the nearest opponent's X (0: none), the roll's R0, the draw
        uint16_t state_after, held_after, pressed_after;
        uint8_t plus_after, minus_after;
        uint16_t slot2_score;
    } rows[] = {
        {"first kind's slot-2 credit", 0x0609EFBA, 17, 0, 0, k0::STORY_ACTORS, 0, 0, 0, 17, 0, 0, 0, 0, 101},
        {"third kind's slot-2 credit", 0x0609FF02, 17, 0, 0, k0::STORY_ACTORS, 0, 0, 0, 17, 0, 0, 0, 0, 101},
        {"second kind's state 0, actor hidden", 0x0609F5FC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100},
        {"second kind's state 0, actor shown", 0x0609F5FC, 0, 1, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 100},
        {"second kind's state 1, at the camera's X", 0x0609F65A, 1, 0, 0, 0, 0, 0, 0, 18, 0, 0, 0, 0, 100},
        {"fifth kind's state 0", 0x060A0C18, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 100},
        {"third kind's state 18 pad", 0x0609FED0, 18, 0, 0x40, 0, 0, 0, 0, 18, 0x40, 0, 0, 0, 100},
        {"fifth kind's roll fails", 0x060A0D06, 16, 0, 0, 0, 0, 0x100, 0, 16, 0, 0, 0, 0, 100},
        {"fifth kind's roll, odd draw", 0x060A0D06, 16, 0, 0, 0, 0, 1, 1, 16, 0, 1, 0, 0, 100},
        {"fifth kind's press, even draw", 0x060A0D16, 16, 0, 0, 0, 0, 0, 2, 16, 0, 4, 0, 0, 100},
        // The fourth kind's flee at its distance call's delay slot: R0 = the distance already taken.
        {"fourth kind's flee, near", 0x060A075C, 34, 0x100000, 0xFFB00000, 0x600000, 0x100, 0, 0, 34, 0, 0, 1,
         0, 100},
        {"fourth kind's flee, far", 0x060A075C, 34, 0x500000, 0xFFB00000, 0x600000, 0x100, 0, 0, 34, 0, 0, 0,
         1, 100},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        roamer_rig g;
        g.task(r.state);
        g.f.put16(TASK + 24, r.entry == 0x060A075C ? 1 : 0);
        g.f.put32(A + act::X, 0x00400000);
        g.f.put32(game::CAMERA + cam::X, 0x00400000);
        g.f.put32(game::CAMERA + cam::EDGE_L, 0);
        g.f.put32(game::CAMERA + cam::EDGE_R, 0x01400000);
        g.f.put32(k0::STORY_ACTORS + 8, O2);
        g.f.put16(O2 + act::SCORE, 100);
        g.f.stub(C5F0);
        g.f.stub(C612);
        g.f.stub_ret(game::F_0606EF58, r.roll);
        g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        if (r.entry == 0x060A0D06 || r.entry == 0x060A0D16) g.f.random_script({r.random});
        const uint32_t sp = g.f.c.r[15];
        for (int k = 7; k >= 0; --k) g.f.push_arg(0xA5A50000u + k);  // PR, R8 .. R14
        g.f.push_arg(O);                                             // the local word: the opponent
        g.f.put32(O + act::X, r.opp_x);
        if (r.entry == 0x0609F5FC) g.f.put16(A + 2, r.r0);
        g.f.c.r[0] = r.r0;
        g.f.c.r[2] = r.r2;
        g.f.c.r[4] = r.r4;
        g.f.c.r[5] = 0xFF800000u;
        g.f.c.r[6] = 34;
        g.f.c.r[8] = 0;
        g.f.c.r[9] = k0::F_0601BBBC;
        g.f.c.r[10] = 48;
        g.f.c.r[11] = game::CAMERA;
        g.f.c.r[12] = 1;
        g.f.c.r[13] = TASK;
        g.f.c.r[14] = A;
        EXPECT_EQ(gt_hex(g.f.run_raw(r.entry)), "A5A50000");
        EXPECT_EQ(g.f.c.r[15], sp);
        EXPECT_EQ(gt_hex(g.f.c.r[14]), "A5A50007");
        EXPECT_EQ(g.f.get16(TASK + 2), r.state_after);
        EXPECT_EQ(g.f.get16(A + act::HELD), r.held_after);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed_after);
        EXPECT_EQ(g.f.get8(A + 298), r.plus_after);
        EXPECT_EQ(g.f.get8(A + 302), r.minus_after);
        EXPECT_EQ(g.f.get16(O2 + act::SCORE), r.slot2_score);
        EXPECT_EQ(calls_to(g.f, C5F0).size(), r.state_after == 16 && r.state == 0 ? 1u
                                              : r.state == 1                      ? 1u
                                                                                  : 0u);
        if (r.state == 1) {
            EXPECT_EQ(g.f.get8(A + 280), 1u);
        }
    }
}

// State 16 (roaming) and the crossing states from the routine's head: the steering only with a target,
// the button request only with the nearest opponent strictly inside 64.0 by 16.0 and a passed roll; a
// roamer crossing toward +X stays until it is past the right edge + 128.0 and flees once hurt.
TEST(St141Roamers, ControlRoamingAndCrossing) {
    struct row {
        const char *name;
        uint16_t state;
        uint32_t target, opp_dx;
        uint32_t x;
        int16_t points, points_max;
        bool steers, rolls;
        uint16_t pressed, state_after;
    } rows[] = {
        {"target, opponent near, roll passes", 16, O2, 0x100000, 0x01000000, 10, 10, true, true, 1, 16},
        {"no target, opponent at 64.0", 16, 0, 0x400000, 0x01000000, 10, 10, false, false, 0, 16},
        {"crossing inside the margin", 17, 0, 0, 0x01300000, 10, 10, false, false, 0, 17},
        {"crossing inside the margin, hurt", 17, 0, 0, 0x01300000, 5, 10, false, false, 0, 34},
    };
    for (const kind &k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << w.name);
            roamer_rig g;
            g.task(w.state);
            g.f.put16(TASK + 24, 3);
            g.f.put32(TASK + 12, w.target);
            g.f.put32(A + act::X, w.x);
            g.f.put16(A + act::POINTS, (uint16_t)w.points);
            g.f.put16(A + act::POINTS_MAX, (uint16_t)w.points_max);
            g.f.put32(game::CAMERA + cam::EDGE_R, 0x01000000);
            g.f.fill(O, O + 440, 0);
            g.f.put32(O + act::X, w.x + w.opp_dx);
            g.f.stub(game::F_0606C70E);
            g.f.stub_ret(game::F_0606EA28, O);
            g.f.stub_ret(game::F_0606EF58, 1);
            g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
            g.f.random_script({1});
            g.f.run(k.task);
            EXPECT_EQ(calls_to(g.f, game::F_0606C70E).size(), w.steers ? 1u : 0u);
            EXPECT_EQ(calls_to(g.f, game::F_0606EF58).size(), w.rolls ? 1u : 0u);
            EXPECT_EQ(g.f.get16(A + act::PRESSED), w.pressed);
            EXPECT_EQ(g.f.get16(TASK + 2), w.state_after);
            if (w.state == 16) {
                EXPECT_EQ(g.f.get16(TASK + 24), 2u);
            }
        }
}

// The control routine calls each service through the register its code loads with the service's
// address: at every call of a row's services that register holds the address (the random draw's R2 = 0x4FF
// mask is still in R2 at the steering call that follows the re-targeting).
TEST(St141Roamers, ControlCallsThroughTheirRegisters) {
    struct through {
        uint32_t addr;
        int reg;
    };
    struct row {
        const char *name;
        uint16_t state, timer;
        std::vector<through> calls;
    } rows[] = {
        {"state 0: the two resets", 0, 0, {{C5F0, 3}, {C612, 2}}},
        {"state 16 re-targeting: the target, the draw, the steering, the nearest",
         16,
         0,
         {{game::F_0606ECF2, 2}, {k0::F_06012336, 3}, {game::F_0606C70E, 3}, {game::F_0606EA28, 2}}},
        {"state 16 near: the roll and the press's draw", 16, 3, {{game::F_0606EF58, 1}, {k0::F_06012336, 2}}},
        {"state 34: the nearest", 34, 0, {{game::F_0606EA28, 3}}},
    };
    for (const kind &k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << w.name);
            roamer_rig g;
            g.task(w.state);
            g.f.put16(TASK + 24, w.timer);
            g.f.put32(TASK + 12, O2);
            g.f.put32(A + act::X, 0x01000000);
            g.f.put32(game::CAMERA + cam::EDGE_R, 0x02000000);
            g.f.fill(O, O + 440, 0);
            g.f.put32(O + act::X, 0x01000000);
            for (uint32_t a : {C5F0, C612, game::F_0606C70E}) g.f.stub(a);
            g.f.stub_ret(game::F_0606ECF2, O2);
            g.f.stub_ret(game::F_0606EA28, O);
            g.f.stub_ret(game::F_0606EF58, 1);
            g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
            g.f.random_script({0x1234, 1});
            g.f.run(k.task);
            for (const through &t : w.calls) {
                const auto at = calls_to(g.f, t.addr);
                ASSERT_FALSE(at.empty()) << gt_hex(t.addr);
                EXPECT_EQ(gt_hex(at.front().r[t.reg]), gt_hex(t.addr)) << "R" << t.reg;
            }
            if (w.state == 16 && w.timer == 0) {
                EXPECT_EQ(gt_hex(calls_to(g.f, game::F_0606C70E).front().r[2]), gt_hex(0x4FFu));
            }
        }
}

// State 34 (fleeing) from the routine's head: the run request away from the nearest opponent, turned
// when the opponent is within 80.0 ahead on the fleeing side and within 16.0 in depth.
TEST(St141Roamers, FleeTurns) {
    struct row {
        const char *name;
        uint16_t direction;
        int32_t opp_dx;  // the opponent's X minus the roamer's
        uint32_t opp_dz;
        uint16_t direction_after;
        uint8_t plus, minus;
    } rows[] = {
        {"toward -X, opponent 64.0 on that side: turns", 1, -0x400000, 0, 0, 1, 0},
        {"toward -X, opponent 176.0 away: keeps on", 1, -0xB00000, 0, 1, 0, 1},
        {"toward -X, opponent off the depth line: keeps on", 1, -0x400000, 0x200000, 1, 0, 1},
        {"toward +X, opponent 64.0 on that side: turns", 0, 0x400000, 0, 1, 0, 1},
        {"toward +X, opponent behind: keeps on", 0, -0x400000, 0, 0, 1, 0},
    };
    for (const kind &k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << w.name);
            roamer_rig g;
            g.task(34);
            g.f.put16(TASK + 24, w.direction);
            g.f.put32(A + act::X, 0x01000000);
            g.f.put32(game::CAMERA + cam::EDGE_L, 0);
            g.f.put32(game::CAMERA + cam::EDGE_R, 0x02000000);
            g.f.fill(O, O + 440, 0);
            g.f.put32(O + act::X, 0x01000000 + (uint32_t)w.opp_dx);
            g.f.put32(O + act::DEPTH, w.opp_dz);
            g.f.stub_ret(game::F_0606EA28, O);
            g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
            g.f.run(k.task);
            EXPECT_EQ(g.f.get16(TASK + 24), w.direction_after);
            EXPECT_EQ(g.f.get8(A + 298), w.plus);
            EXPECT_EQ(g.f.get8(A + 302), w.minus);
            EXPECT_EQ(g.f.get16(TASK + 2), 34u);
        }
}

}  // namespace

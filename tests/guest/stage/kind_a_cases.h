// Kind A of the stage 05 overlays: its input checks, dispatcher, motion and reaction steps, control task
// and attack choice, which ST051.BIN holds at the model's addresses and ST05VS.BIN 0x264 lower (one body
// for both). Each module's test names its module and shift and runs these cases; the addresses below are
// the model's, the GAME.BIN and kernel ones the same in both.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// Checks an actor kind's decision code from pad input up to the control task, running one routine
// per table row and stubbing what it calls. The tables give the state before, the calls expected
// in order, and the state after. The dispatcher's case replaces the checks with stubs that return
// scripted results, while each check has a table of its own. Model addresses become the module's
// through at(), and the call log is turned back to model addresses, so one table serves both
// modules. The shift is added modulo 2^32, so a module that lies lower passes a wrapped negative:
// 0609DB6C with -0x264 gives 0609D908.
struct stage_kind_a_shared {
    const sh2_module *m;
    uint32_t shift;  // the module's address of a model address a is a + shift
    uint32_t at(uint32_t a) const { return a + shift; }
};

namespace kind_a_cases {

constexpr uint32_t A = 0x060C1000u;  // the actor
constexpr uint32_t N = 0x060C1400u;  // the opponent
constexpr uint32_t T = 0x060C1800u;  // the control record

// The kind's own routines (model addresses) that the cases stub or run.
constexpr uint32_t RUN = 0x0609D516u, STOP = 0x0609D548u, ON_184 = 0x0609D574u, DASH = 0x0609D5A8u,
                   DIVE_176 = 0x0609D5ECu, DIVE_177 = 0x0609D622u, FLOAT = 0x0609D688u, RISE = 0x0609D6D2u,
                   RISE_LONG = 0x0609D718u, GLIDE = 0x0609D75Eu, GLIDE_FAST = 0x0609D790u,
                   PORT_LEFT = 0x0609D850u, PORT_CAMERA = 0x0609D88Cu, PORT_RIGHT = 0x0609D8C4u,
                   MODE_26 = 0x0609D900u, MODE_27 = 0x0609D980u, MODE_28 = 0x0609DA34u;
// These are the routines under test, so the rig leaves them unstubbed. A case that wants one as a
// callee, such as CHOICE under CONTROL, stubs it itself.
constexpr uint32_t MOVEMENT = 0x0609DB6Cu, ATTACK = 0x0609DCB4u, EXTRA = 0x0609DE4Au, COMMAND = 0x0609DEA0u,
                   GLIDE_CHECK = 0x0609E03Cu, DISPATCH = 0x0609E0E6u, MOTION = 0x0609E14Cu,
                   REACT = 0x0609E1DEu, CONTROL = 0x0609E230u, CHOICE = 0x0609E40Eu;
// Stubbed in every rig at their shifted addresses, so a move that a check starts is logged but
// never carried out.
constexpr uint32_t KIND_ROUTINES[] = {RUN,         STOP,       ON_184,    DASH,    DIVE_176,   DIVE_177,
                                      FLOAT,       RISE,       RISE_LONG, GLIDE,   GLIDE_FAST, PORT_LEFT,
                                      PORT_CAMERA, PORT_RIGHT, MODE_26,   MODE_27, MODE_28};
// These lie outside the module, at the same addresses for both holders, so they are stubbed
// without the shift. Callees whose result steers the caller, such as the nearest-opponent search,
// are not listed: the cases stub them with a scripted R0.
constexpr uint32_t GAME_ROUTINES[] = {game::F_0606C25C, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4,
                                      game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00,
                                      game::F_0606AF0C, game::F_0606AF70, game::F_0606AFA2, game::F_0606AFD4,
                                      game::F_0606B058, game::F_0606B144, game::F_0606C55E, game::F_0606E0E0,
                                      game::F_0606943C, game::F_06069540, game::F_0606EFDA, game::F_0606C5F0,
                                      game::F_0606C70E, game::F_0606EEFE, k0::F_060093FA};

// The actor (and opponent, control record) in guest memory, every callee stubbed and logged; the calls
// are named by their model addresses.
struct rig {
    // Kept by reference, so the holder's record must outlive the rig.
    const stage_kind_a_shared &k;
    guest_fixture f;
    explicit rig(const stage_kind_a_shared &kk) : k(kk), f(kk.m) {
        // The stubs overwrite R4, which a real callee is free to do. A routine that makes a second
        // call without loading the actor again then passes 0xDEAD and fails the R4 checks.
        for (uint32_t a : KIND_ROUTINES) f.stub(k.at(a), [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        for (uint32_t a : GAME_ROUTINES) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(A, A + 440, 0);
        f.fill(N, N + 440, 0);
        f.fill(T, T + 36, 0);
        // A nonzero RUN marks the actor as live. The control task takes 0 to mean it was freed, so
        // the cleared block alone would end the task.
        f.put16(A + act::RUN, 4);
    }
    // Takes the shift off addresses inside the module's range and leaves others as they are. With
    // the shift -0x264, 0609D908 comes back as 0609DB6C, while a GAME.BIN address passes
    // unchanged.
    uint32_t canon(uint32_t a) const { return a >= k.m->addr && a < k.m->addr + k.m->size ? a - k.shift : a; }
    // The calls made, by model address, without the absolute value and the random draws.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336) v.push_back(canon(c.addr));
        return v;
    }
    // Gives the first matching call, or null if there was none. The pointer leads into the call
    // log, so take it after the run and do not run again while it is in use.
    const call_rec *call_of(uint32_t model) const {
        for (const call_rec &c : f.calls)
            if (canon(c.addr) == model) return &c;
        return nullptr;
    }
    // The random draws of a row (at most three).
    void script(const std::vector<uint32_t> &v) {
        // Each list is spelled out by its size. The last branch reads three values, so a fourth in
        // a row would be dropped and the draw count check would fail.
        switch (v.size()) {
        case 0: f.random_script({}); break;
        case 1: f.random_script({v[0]}); break;
        case 2: f.random_script({v[0], v[1]}); break;
        default: f.random_script({v[0], v[1], v[2]}); break;
        }
    }
    // R4 is the actor unless given; the control task and the attack choice take the control record
    // there instead.
    uint32_t run(uint32_t model, uint32_t r4 = A) {
        f.c.r[4] = r4;
        return f.run(k.at(model));
    }
};

// Call lists are compared as text, so a failure prints readable addresses. An empty list gives an
// empty string, which is what rows without a call expect.
inline std::string hexes(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) {
        if (!s.empty()) s.push_back(' ');
        s.append(gt_hex(a));
    }
    return s;
}

// Runs the module's inner entry `entry` inside its routine's frame: `words` frame words below the
// caller's stack, the last of them PR when `pr_pushed` (a mid entry; a chain step pushes PR itself).
// Returns how far R15 rose, the frame's size once the routine has popped it.
inline uint32_t enter_inside(rig &r, uint32_t entry, int words, bool pr_pushed) {
    // The zeros go in first and end up deepest, as the saved registers would. The last word is on
    // top of the stack and is popped first.
    for (int i = 0; i < words - 1; ++i) r.f.push_arg(0);
    r.f.push_arg(pr_pushed ? r.f.c.pr : 0);
    const uint32_t sp = r.f.c.r[15];
    // The run must end at the caller's return address, whether PR came from the built frame or was
    // pushed by the routine itself.
    EXPECT_EQ(gt_hex(r.f.run_raw(entry)), gt_hex(r.f.c.pr));
    return r.f.c.r[15] - sp;
}

// The offset of the completion byte, the third byte of a four-byte command slot. Slots 2, 3, 4 and
// 8 give the offsets that the rows below call d298, d302, d306 and d322.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The movement check: at most one movement setter, entered by a tail jump, and the facing it turns to.
inline void movement_check_picks_one_setter(const stage_kind_a_shared &k) {
    // In held, 0x10 is up, 0x20 down, 0x80 the side of larger X and 0x40 that of smaller X;
    // 0x8000, 0x2000 and 0x0800 are the depth buttons. Facing 0 looks toward larger X and 1 toward
    // smaller X.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t setter;  // 0: none
        uint8_t facing_after;
    };
    // The rows pin an order of choice: depth first, then up, then the turn, crouch and walk.
    // Action 25 is the jump, where up is passed over: up with 0x40 at facing 0 turns the actor to
    // 1 instead of jumping again. Facing 2 and stance 2 are values outside the normal pair; they
    // show that the routine tests for exact values and not just for nonzero.
    const uint32_t NONE = 0;
    // clang-format off
    const row rows[] = {
        {"depth button wins over all", 0x8000 | 0x10 | 0x40, 16, 0, 0, game::F_0606C25C, 0},
        {"depth 0x0800 in the jump", 0x0800, 25, 0, 0, game::F_0606C25C, 0},
        {"depth 0x2000 crouched", 0x2000 | 0x20, 20, 0, 1, game::F_0606C25C, 0},
        {"up jumps", 0x10, 16, 0, 0, game::F_0606AB4E, 0},
        {"up with a side jumps", 0x90, 16, 0, 0, game::F_0606AB4E, 0},
        {"up in the jump turns instead", 0x10 | 0x40, 25, 0, 0, game::F_0606AAAC, 1},
        {"up in the jump crouches", 0x10 | 0x20, 25, 0, 0, game::F_0606AA5C, 0},
        {"turn from facing 0", 0x40, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn from facing 1", 0x80, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn inside the turn", 0x40, 17, 0, 0, NONE, 0},
        {"crouched turn", 0x20 | 0x40, 20, 0, 1, game::F_0606AAF4, 1},
        {"crouched turn from facing 1", 0x20 | 0x80, 20, 1, 1, game::F_0606AAF4, 0},
        {"no crouched turn inside it", 0x20 | 0x40, 19, 0, 1, NONE, 0},
        {"crouched, pressing the facing side", 0x20 | 0x80, 20, 0, 1, NONE, 0},
        {"crouched, releasing down rises", 0x00, 20, 0, 1, game::F_0606AA84, 0},
        {"crouched turn action, released, rises", 0x00, 19, 0, 1, game::F_0606AA84, 0},
        {"down crouches", 0x20, 16, 0, 0, game::F_0606AA5C, 0},
        {"down with a side crouches", 0xA0, 16, 0, 0, game::F_0606AA5C, 0},
        {"down in action 20 without the stance", 0x20, 20, 0, 0, NONE, 0},
        {"rising action skips the walk", 0x80, 21, 0, 0, NONE, 0},
        {"walk from standing", 0x80, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from action 1", 0x40, 1, 1, 0, game::F_0606AB1C, 1},
        {"no walk from action 18", 0x80, 18, 0, 0, NONE, 0},
        {"facing 2 neither turns nor walks", 0x40, 16, 2, 0, NONE, 2},
        {"facing 2 toward larger X", 0x80, 16, 2, 0, NONE, 2},
        {"stance 2 neither turns nor rises", 0x40, 16, 0, 2, NONE, 0},
        {"walking, released, stands", 0x00, 22, 0, 0, game::F_0606AA00, 0},
        {"walking, still held", 0x80, 22, 0, 0, NONE, 0},
        {"nothing held", 0x00, 16, 0, 0, NONE, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.crouch);
        r.run(MOVEMENT);
        // Comparing the whole list proves that at most one setter runs, and for rows with 0 that
        // none does.
        EXPECT_EQ(hexes(r.called()), w.setter ? gt_hex(w.setter) : "");
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        // The facing is checked in rows without a setter too, so a turn that is refused must not
        // change it.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// The attack check: the run and stop commands, then the buttons by the directions held.
inline void attack_check_commands_then_buttons(const stage_kind_a_shared &k) {
    // d298 is the completed run toward larger X, d302 the run toward smaller X and d306 the stop.
    // The last three fields show which of them was used up: a command that starts clears its own
    // flag and leaves the others set.
    struct row {
        const char *name;
        uint8_t action, d298, d302, d306;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t facing, d298_after, d302_after, d306_after;
    };
    // clang-format off
    const row rows[] = {
        {"run toward larger X", 16, 1, 1, 1, 0, 1, {RUN}, 1, 0, 0, 1, 1},
        {"run toward smaller X", 16, 0, 1, 1, 0, 1, {RUN}, 1, 1, 0, 0, 1},
        {"running ignores the run commands", 23, 1, 1, 0, 0, 0, {}, 0, 5, 1, 1, 0},
        {"running stops", 23, 1, 0, 1, 0, 1, {STOP}, 1, 5, 1, 0, 0},
        {"standing stops", 16, 0, 0, 1, 0, 1, {STOP}, 1, 5, 0, 0, 0},
        {"action 24 ignores the stop", 24, 0, 0, 1, 0, 0, {}, 0, 5, 0, 0, 1},
        {"action 24 still attacks", 24, 0, 0, 1, 0, 1, {game::F_0606AF70}, 1, 5, 0, 0, 1},
        {"no direction, 0x01", 16, 0, 0, 0, 0, 1, {game::F_0606AF70}, 1, 5, 0, 0, 0},
        {"no direction, 0x01 with 0x04", 16, 0, 0, 0, 0, 5, {game::F_0606AF70}, 1, 5, 0, 0, 0},
        {"no direction, 0x04", 16, 0, 0, 0, 0x0800, 4, {game::F_0606AF0C}, 1, 5, 0, 0, 0},
        {"a side, 0x01", 16, 0, 0, 0, 0x80, 1, {game::F_0606AFA2}, 1, 5, 0, 0, 0},
        {"the other side, 0x01", 16, 0, 0, 0, 0x40, 1, {game::F_0606AFA2}, 1, 5, 0, 0, 0},
        {"a side, 0x04: the dash attack", 16, 0, 0, 0, 0x40, 4, {DASH, game::F_0606E0E0}, 1, 5, 0, 0, 0},
        {"down, 0x01", 16, 0, 0, 0, 0x20, 1, {game::F_0606B058}, 1, 5, 0, 0, 0},
        {"down, 0x04", 16, 0, 0, 0, 0x20, 4, {game::F_0606AFD4}, 1, 5, 0, 0, 0},
        {"down with a side, 0x01", 16, 0, 0, 0, 0xA0, 1, {game::F_0606B058}, 1, 5, 0, 0, 0},
        {"down with up, 0x04", 16, 0, 0, 0, 0x30, 4, {game::F_0606AFD4}, 1, 5, 0, 0, 0},
        {"up with a side, 0x01", 16, 0, 0, 0, 0x90, 1, {}, 0, 5, 0, 0, 0},
        {"down, nothing pressed", 16, 0, 0, 0, 0x20, 0, {}, 0, 5, 0, 0, 0},
        {"only 0x02 pressed", 16, 0, 0, 0, 0, 2, {}, 0, 5, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        // The runs come before the stop, and both before the buttons: in the first row all three
        // flags and button 0x01 are set, yet only RUN is called. Action 23 passes over the runs
        // but takes the stop, and action 24 passes over the stop but still attacks. Among the
        // buttons 0x01 beats 0x04, so pressing 5 gives the 0x01 attack.
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.put8(A + act::ACTION, w.action);
        // A facing of 5 is neither side, so a run that sets 0 or 1 shows, and the other moves must
        // leave the 5 alone.
        r.f.put8(A + act::FACING, 5);
        r.f.put8(A + done_of(2), w.d298);
        r.f.put8(A + done_of(3), w.d302);
        r.f.put8(A + done_of(4), w.d306);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(ATTACK);
        EXPECT_EQ(hexes(r.called()), hexes(w.calls));
        // R0 tells the dispatcher whether something started. Up with a side matches no attack, so
        // it gives 0 even with 0x01 pressed.
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + done_of(2)), w.d298_after);
        EXPECT_EQ(r.f.get8(A + done_of(3)), w.d302_after);
        EXPECT_EQ(r.f.get8(A + done_of(4)), w.d306_after);
        // The dash attack makes two calls, and the first stub spoils R4, so the second has the
        // right R4 only if the routine loads the actor again.
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// The dash attack's box request, filled between the starter and GAME.BIN's box service.
inline void dash_attack_fills_the_box_request(const stage_kind_a_shared &k) {
    rig r(k);
    // The fill shows which bytes the routine writes: the first four of the expected bytes are
    // still 0xEE, so it leaves them alone.
    r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    r.f.put16(A + act::HELD, 0x80);
    r.f.put16(A + act::PRESSED, 4);
    r.run(ATTACK);
    const call_rec *box = r.call_of(game::F_0606E0E0);
    // Stops here when the service was not called, since the checks below read through the pointer.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(gt_hex(box->r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(box->r[5]), gt_hex(game::BOX_REQUEST));
    const std::vector<uint8_t> want = {0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8,  0xFF, 0xE0, 0, 0,
                                       0,    16,   0,    16,   0,   8,  0, 32, 0,    0,    0, 0};
    // The service is a stub that changes nothing in the request, so it can still be read after the
    // run as the routine filled it.
    EXPECT_EQ(r.f.get_bytes(game::BOX_REQUEST, 24), want);
}

// The extra attack check: the float outside the float, the dives by down.
inline void extra_attack_check(const stage_kind_a_shared &k) {
    struct row {
        const char *name;
        uint8_t action;
        uint16_t held, pressed;
        uint32_t setter;
    };
    // Button 0x01 is looked at first and wins over 0x04, even with down held. In action 178, the
    // float itself, 0x01 is passed over, so pressing 5 there falls through to the dive for 0x04,
    // and down picks the lower dive.
    const row rows[] = {
        {"0x01 floats", 16, 0, 1, FLOAT},
        {"0x01 with 0x04 floats", 16, 0x20, 5, FLOAT},
        {"0x04 dives", 16, 0xC0, 4, DIVE_176},
        {"down, 0x04 dives low", 16, 0x20, 4, DIVE_177},
        {"floating, 0x01 does nothing", 178, 0, 1, 0},
        {"floating, 0x01 with 0x04 dives", 178, 0, 5, DIVE_176},
        {"floating, down, 0x04", 178, 0x20, 4, DIVE_177},
        {"nothing pressed", 16, 0x20, 0, 0},
        {"0x02 only", 16, 0, 2, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(EXTRA);
        EXPECT_EQ(hexes(r.called()), w.setter ? gt_hex(w.setter) : "");
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
    }
}

// The command-move and glide-command checks: which completed slot and button start which move, the
// facing it takes and the flag it consumes; flags without their button stay set.
inline void command_moves_by_slot_and_button(const stage_kind_a_shared &k) {
    // The same table serves two routines, named by check. d294 is the pending end, d322 slot 8,
    // and d10 to d13 the slots of those numbers; their after values show that a move clears its
    // own flag alone.
    struct row {
        const char *name;
        uint32_t check;
        uint8_t d294, d322, d10, d11, d12, d13;
        uint16_t changed;
        uint32_t setter;
        uint8_t facing;
        uint8_t d294_after, d322_after, d10_after, d11_after, d12_after, d13_after;
    };
    // clang-format off
    const row rows[] = {
        {"pending end first", COMMAND, 1, 1, 1, 0, 0, 0, 1, game::F_0606C55E, 5, 0, 1, 1, 0, 0, 0},
        {"slot 8, 0x04 left", COMMAND, 0, 1, 1, 0, 0, 0, 4, PORT_LEFT, 5, 0, 0, 1, 0, 0, 0},
        {"slot 8, 0x01 with 0x04 left", COMMAND, 0, 1, 0, 0, 0, 0, 5, PORT_LEFT, 5, 0, 0, 0, 0, 0, 0},
        {"slot 8, 0x01 to the camera", COMMAND, 0, 1, 0, 0, 0, 0, 3, PORT_CAMERA, 5, 0, 0, 0, 0, 0, 0},
        {"slot 8, 0x02 right", COMMAND, 0, 1, 0, 0, 0, 0, 2, PORT_RIGHT, 5, 0, 0, 0, 0, 0, 0},
        {"slot 8 without a button", COMMAND, 0, 1, 1, 0, 0, 0, 0x1000, 0, 5, 0, 1, 1, 0, 0, 0},
        {"slot 8 without a button, 2 flag", COMMAND, 0, 2, 0, 0, 0, 0, 2, 0, 5, 0, 2, 0, 0, 0, 0},
        {"slot 10 before slot 12", COMMAND, 0, 0, 1, 0, 1, 0, 1, RISE, 0, 0, 0, 0, 0, 1, 0},
        {"slot 11, 0x01", COMMAND, 0, 0, 0, 1, 0, 1, 1, RISE, 1, 0, 0, 0, 0, 0, 1},
        {"slot 12, 0x01", COMMAND, 0, 0, 2, 0, 1, 1, 1, GLIDE, 0, 0, 0, 2, 0, 0, 1},
        {"slot 13, 0x01", COMMAND, 0, 0, 0, 0, 0, 1, 1, GLIDE, 1, 0, 0, 0, 0, 0, 0},
        {"0x01 with 0x04 takes 0x01", COMMAND, 0, 0, 1, 0, 0, 0, 5, RISE, 0, 0, 0, 0, 0, 0, 0},
        {"slot 10, 0x04", COMMAND, 0, 0, 1, 1, 0, 0, 4, RISE_LONG, 0, 0, 0, 0, 1, 0, 0},
        {"slot 11, 0x04", COMMAND, 0, 0, 0, 1, 1, 0, 4, RISE_LONG, 1, 0, 0, 0, 0, 1, 0},
        {"slot 12, 0x04", COMMAND, 0, 0, 0, 0, 1, 1, 4, GLIDE_FAST, 0, 0, 0, 0, 0, 0, 1},
        {"slot 13, 0x04", COMMAND, 0, 0, 0, 0, 0, 1, 4, GLIDE_FAST, 1, 0, 0, 0, 0, 0, 0},
        {"0x01 with 0x04 on slot 13", COMMAND, 0, 0, 0, 0, 0, 1, 5, GLIDE, 1, 0, 0, 0, 0, 0, 0},
        {"wrong button keeps the flags", COMMAND, 0, 0, 1, 1, 1, 1, 2, 0, 5, 0, 0, 1, 1, 1, 1},
        {"nothing completed", COMMAND, 0, 0, 0, 0, 0, 0, 5, 0, 5, 0, 0, 0, 0, 0, 0},
        {"glide: slot 10 not its", GLIDE_CHECK, 0, 0, 1, 1, 0, 0, 1, 0, 5, 0, 0, 1, 1, 0, 0},
        {"glide: pending end not its", GLIDE_CHECK, 1, 1, 0, 0, 0, 0, 7, 0, 5, 1, 1, 0, 0, 0, 0},
        {"glide: slot 12, 0x01", GLIDE_CHECK, 0, 0, 1, 0, 1, 1, 1, GLIDE, 0, 0, 0, 1, 0, 0, 1},
        {"glide: slot 13, 0x01", GLIDE_CHECK, 0, 0, 0, 0, 0, 1, 1, GLIDE, 1, 0, 0, 0, 0, 0, 0},
        {"glide: 0x01 with 0x04 takes 0x01", GLIDE_CHECK, 0, 0, 0, 0, 1, 0, 5, GLIDE, 0, 0, 0, 0, 0, 0, 0},
        {"glide: slot 12, 0x04", GLIDE_CHECK, 0, 0, 0, 0, 1, 1, 4, GLIDE_FAST, 0, 0, 0, 0, 0, 0, 1},
        {"glide: slot 13, 0x04", GLIDE_CHECK, 0, 0, 0, 0, 2, 1, 4, GLIDE_FAST, 1, 0, 0, 0, 0, 2, 0},
        {"glide: no button", GLIDE_CHECK, 0, 0, 0, 0, 1, 1, 2, 0, 5, 0, 0, 0, 0, 1, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        // COMMAND tries the pending end, then slot 8, where 0x04 beats 0x01 and 0x01 beats 0x02,
        // then slots 10 to 13 in rising order, with 0x01 ahead of 0x04. GLIDE_CHECK looks at slots
        // 12 and 13 alone. A flag counts only when it is exactly 1: with slot 12 at 2 and slot 13
        // at 1, the glide comes from slot 13.
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.put8(A + act::FACING, 5);
        r.f.put8(A + 294, w.d294);
        r.f.put8(A + done_of(8), w.d322);
        r.f.put8(A + done_of(10), w.d10);
        r.f.put8(A + done_of(11), w.d11);
        r.f.put8(A + done_of(12), w.d12);
        r.f.put8(A + done_of(13), w.d13);
        // These checks read CHANGED, where the attack checks read PRESSED, so a button put in the
        // wrong word starts nothing.
        r.f.put16(A + act::CHANGED, w.changed);
        r.run(w.check);
        EXPECT_EQ(hexes(r.called()), w.setter ? gt_hex(w.setter) : "");
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
        // Slots 10 and 12 turn the actor to facing 0, slots 11 and 13 to 1. The pending end and
        // the slot 8 moves leave the 5.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 294), w.d294_after);
        EXPECT_EQ(r.f.get8(A + done_of(8)), w.d322_after);
        EXPECT_EQ(r.f.get8(A + done_of(10)), w.d10_after);
        EXPECT_EQ(r.f.get8(A + done_of(11)), w.d11_after);
        EXPECT_EQ(r.f.get8(A + done_of(12)), w.d12_after);
        EXPECT_EQ(r.f.get8(A + done_of(13)), w.d13_after);
    }
}

// The dispatcher: nothing while a reaction is pending; the checks the flags select in their order, the
// flags read afresh before each test, the command, glide and attack checks ending the run on a non-zero
// low byte.
inline void dispatcher_runs_the_flagged_checks_in_order(const stage_kind_a_shared &k) {
    // Taken one at a time, the flag bits select movement (0), attack (1), command (2), extra (3)
    // and glide (4). They run in a different order: movement, command, glide, attack, extra.
    struct row {
        const char *name;
        uint8_t flags, reaction;
        // What each stubbed check returns. 0x100 has a zero low byte, so it counts as nothing
        // started and the later checks still run.
        uint32_t r0_movement, r0_command, r0_glide, r0_attack;
        uint8_t flags_after_movement;  // 0xFF: unchanged
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"pending reaction", 0x1F, 1, 0, 0, 0, 0, 0xFF, {}},
        {"no flags", 0x00, 0, 0, 0, 0, 0, 0xFF, {}},
        {"all, none starts", 0x1F, 0, 0, 0, 0, 0, 0xFF, {MOVEMENT, COMMAND, GLIDE_CHECK, ATTACK, EXTRA}},
        {"movement's result is not looked at", 0x1F, 0, 1, 0, 0, 0, 0xFF, {MOVEMENT, COMMAND, GLIDE_CHECK, ATTACK, EXTRA}},
        {"a command move stops the rest", 0x1F, 0, 0, 1, 0, 0, 0xFF, {MOVEMENT, COMMAND}},
        {"only the low byte counts", 0x1F, 0, 0, 0x100, 0x100, 0x100, 0xFF, {MOVEMENT, COMMAND, GLIDE_CHECK, ATTACK, EXTRA}},
        {"a glide stops the rest", 0x1F, 0, 0, 0, 1, 0, 0xFF, {MOVEMENT, COMMAND, GLIDE_CHECK}},
        {"an attack stops the extra check", 0x1F, 0, 0, 0, 0, 1, 0xFF, {MOVEMENT, COMMAND, GLIDE_CHECK, ATTACK}},
        {"bits 1 and 3", 0x0A, 0, 0, 0, 0, 0, 0xFF, {ATTACK, EXTRA}},
        {"bit 2 only", 0x04, 0, 0, 0, 0, 0, 0xFF, {COMMAND}},
        {"bit 4 only", 0x10, 0, 0, 0, 0, 0, 0xFF, {GLIDE_CHECK}},
        {"flags read afresh", 0x1F, 0, 0, 0, 0, 0, 0x08, {MOVEMENT, EXTRA}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        // Rewriting the flags inside the first check shows that they are read again before each
        // test. With 0x1F cut down to 0x08, only the extra check is left to run.
        r.f.stub(k.at(MOVEMENT), [&](sh2_ctx &c) {
            c.r[0] = w.r0_movement;
            if (w.flags_after_movement != 0xFF) r.f.put8(A + act::CHECKS, w.flags_after_movement);
        });
        // No result is scripted for the extra check: it comes last, so its R0 has nothing left to
        // stop.
        r.f.stub(k.at(COMMAND), [&](sh2_ctx &c) { c.r[0] = w.r0_command; });
        r.f.stub(k.at(GLIDE_CHECK), [&](sh2_ctx &c) { c.r[0] = w.r0_glide; });
        r.f.stub(k.at(ATTACK), [&](sh2_ctx &c) { c.r[0] = w.r0_attack; });
        r.f.stub(k.at(EXTRA));
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(DISPATCH);
        EXPECT_EQ(hexes(r.called()), hexes(w.calls));
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// The motion step: the float's pulse or the plain scales, the motion routine of the mode, the asked-for
// re-run of the checks.
inline void motion_step_pulse_mode_and_rerun(const stage_kind_a_shared &k) {
    // The pulse needs both action 178 and frame 1. Otherwise both scales are set to 0x100, so
    // frame 2 of the float and frame 1 of action 176 look alike here.
    struct row {
        const char *name;
        uint8_t action, frame, mode, rerun;
        std::vector<uint32_t> calls;
        uint16_t scale;  // both display scales after (0xEEEE: kept)
        uint8_t rerun_after;
    };
    // clang-format off
    const row rows[] = {
        {"float at step 1 pulses", 178, 1, 5, 0, {game::F_0606EFDA, game::F_0606943C}, 0xEEEE, 0},
        {"float at step 2", 178, 2, 5, 0, {game::F_0606943C}, 0x0100, 0},
        {"step 1 of another action", 176, 1, 2, 0, {game::F_0606943C}, 0x0100, 0},
        {"mode 26", 16, 0, 26, 0, {MODE_26}, 0x0100, 0},
        {"mode 27", 16, 0, 27, 0, {MODE_27}, 0x0100, 0},
        {"mode 28", 16, 0, 28, 0, {MODE_28}, 0x0100, 0},
        {"mode 25", 16, 0, 25, 0, {game::F_0606943C}, 0x0100, 0},
        {"mode 29", 16, 0, 29, 0, {game::F_0606943C}, 0x0100, 0},
        {"re-run", 16, 0, 2, 1, {game::F_0606943C, DISPATCH}, 0x0100, 0},
        {"re-run flag 2 kept", 16, 0, 2, 2, {game::F_0606943C}, 0x0100, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        // Modes 26 to 28 go to the kind's own routines and their neighbours 25 and 29 to
        // GAME.BIN's, which pins both ends of the range. A re-run flag of 1 is cleared and calls
        // the dispatcher after the motion; a flag of 2 is neither cleared nor acted on.
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.stub(k.at(DISPATCH));
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        // With the pulse stubbed, 0xEEEE stays only if the step itself leaves the scales alone,
        // which is what the float's first row expects.
        r.f.put16(A + act::STRETCH_X, 0xEEEE);
        r.f.put16(A + act::STRETCH_Y, 0xEEEE);
        r.run(MOTION);
        EXPECT_EQ(hexes(r.called()), hexes(w.calls));
        for (const call_rec &c : r.f.calls) {
            // The pulse takes the address of the position inside the actor, with 16 and 64, while
            // the other calls take the actor itself. The motion call after it must therefore load
            // R4 again.
            if (c.addr == game::F_0606EFDA) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A + act::POS));
                EXPECT_EQ(c.r[5], 16u);
                EXPECT_EQ(c.r[6], 64u);
            } else {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        EXPECT_EQ(r.f.get16(A + act::STRETCH_X), w.scale);
        EXPECT_EQ(r.f.get16(A + act::STRETCH_Y), w.scale);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

// The reaction step's rows, also run for ST05VS.BIN's kind B with its own handler of reaction 184.
struct reaction_row {
    const char *name;
    // The cut needs action 96, 97 or 98, a negative AX read as signed, and button 0x04, alone or
    // with others. Actions 95 and 99 and an AX of 0 mark the limits.
    uint8_t action;
    uint32_t ax;
    uint16_t pressed;
    uint8_t reaction;
    bool cut;          // action 192 started
    bool own_handler;  // reaction 184's handler, else GAME.BIN's reactions
};
// clang-format off
inline const reaction_row REACTION_ROWS[] = {
    {"knock-back cut short", 97, 0xFFFF0000u, 4, 0, true, false},
    {"action 96", 96, 0x80000000u, 4, 0, true, false},
    {"action 98, then reaction 184", 98, 0xFFFFFFFFu, 5, 184, true, true},
    {"action 99", 99, 0xFFFF0000u, 4, 0, false, false},
    {"action 95", 95, 0xFFFF0000u, 4, 0, false, false},
    {"zero acceleration", 97, 0, 4, 0, false, false},
    {"positive acceleration", 97, 0x00010000u, 4, 0, false, false},
    {"button 0x01", 97, 0xFFFF0000u, 1, 0, false, false},
    {"reaction 184", 16, 0, 4, 184, false, true},
    {"another reaction", 16, 0, 0, 12, false, false},
};
// clang-format on

inline void run_reaction_rows(const sh2_module *m, uint32_t entry, uint32_t on_184) {
    // Takes a module and addresses that are already shifted, not the shared record, so another
    // kind can pass its own step and its own handler of reaction 184. It builds a plain fixture,
    // because the step calls only these three routines.
    for (const reaction_row &w : REACTION_ROWS) {
        SCOPED_TRACE(w.name);
        guest_fixture f(m);
        // Spoils R4 after the cut, so the reaction call that follows must load the actor again.
        f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub(game::F_06069540);
        f.stub(on_184);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> want;
        // The cut does not replace the reaction: each row ends with one of the two handlers, even
        // when the reaction is 0.
        if (w.cut) want.push_back(game::F_0606B144);
        want.push_back(w.own_handler ? on_184 : game::F_06069540);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        EXPECT_EQ(hexes(got), hexes(want));
    }
}

// Passes module addresses, since the rows' runner does no shifting of its own.
inline void reaction_step_cuts_the_knock_back_then_reacts(const stage_kind_a_shared &k) {
    run_reaction_rows(k.m, k.at(REACT), k.at(ON_184));
}

// The control task: one frame from the given state. The pad words start at 0x1111 so that their clearing
// shows; the random opponent, the nearest one and the random draw are scripted.
struct control_row {
    const char *name;
    // States 0, 1 and 2 wait for the actor and become 16 (aggressive), 17 (reactive) and 18
    // (passive). 48 is ending and 49 freeing. An actor state of 1 means running, and 2 or more
    // that the actor has ended.
    uint16_t state, actor_state, actor_run;
    uint8_t story;
    // The countdown to the next choice of target, which only the aggressive state uses. At 0 or
    // below a target is drawn and the countdown set again: the draw 0x12345 leaves 0x045, its bits
    // under 0x4FF. Above 0 it drops by one and the target stays.
    int16_t retarget;
    uint32_t target_before, random_opp, nearest, random;
    int32_t x, edge;  // the actor's X and the camera's left edge
    int16_t points, points_max;
    std::vector<uint32_t> calls;
    uint16_t state_after, actor_state_after;
    // True when the three pad words must be zero after the frame. They are kept while a story
    // event runs and on the frame where the actor is found ended or freed.
    bool pads_cleared;
    int16_t retarget_after;
    uint32_t target_after, opponent_after;
    uint8_t bounds_off, panel;  // the actor's +280 and +286 after (both start at 7)
};

inline void control_task_states(const stage_kind_a_shared &k) {
    // E marks the opponent field, so rows that never search for one show it untouched. OPP2 is an
    // address told apart from OPP; its memory is not set up, as just stubbed routines receive it.
    const uint32_t OPP = N, OPP2 = 0x060C1200u, E = 0xEEEEEEEEu;
    // X and EDGE are equal, so by default the actor stands on the camera's left edge, well inside
    // the passive state's limit of 256.0 beyond it.
    const int32_t X = 0x01000000, EDGE = 0x01000000;
    // clang-format off
    const control_row rows[] = {
        {"waiting for the actor", 0, 0, 4, 0, 0, 0, 0, 0, 0, X, EDGE, 9, 9, {}, 0, 0, true, 0, 0, E, 7, 7},
        {"waiting, scripted", 0, 0, 4, 1, 0, 0, 0, 0, 0, X, EDGE, 9, 9, {}, 0, 0, false, 0, 0, E, 7, 7},
        {"aggressive start", 0, 1, 4, 0, 9, 0, 0, 0, 0, X, EDGE, 9, 9, {game::F_0606C5F0}, 16, 1, true, 0, 0, E, 7, 7},
        {"reactive start", 1, 1, 4, 0, 9, 0, 0, 0, 0, X, EDGE, 9, 9, {game::F_0606C5F0}, 17, 1, true, 0, 0, E, 7, 7},
        {"passive start frees the bounds", 2, 1, 4, 0, 9, 0, 0, 0, 0, X, EDGE, 9, 9, {game::F_0606C5F0}, 18, 1, true, 0, 0, E, 1, 7},
        {"ended actor ends the task at once", 0, 2, 4, 0, 0, 0, 0, 0, 0, X, EDGE, 9, 9, {k0::F_060093FA}, 49, 2, false, 0, 0, E, 7, 7},
        {"ended actor ends it while scripted", 16, 3, 4, 1, 0, 0, 0, 0, 0, X, EDGE, 9, 9, {k0::F_060093FA}, 49, 3, false, 0, 0, E, 7, 7},
        {"freed actor ends the task", 17, 1, 0, 0, 0, 0, 0, 0, 0, X, EDGE, 9, 9, {k0::F_060093FA}, 49, 1, false, 0, 0, E, 7, 7},
        {"scripted: nothing", 16, 1, 4, 1, 0, 0, OPP2, OPP, 0, X, EDGE, 9, 9, {}, 16, 1, false, 0, 0, E, 7, 7},
        {"aggressive, new target", 16, 1, 4, 0, 0, 0, OPP2, OPP, 0x12345, X, EDGE, 9, 9, {game::F_0606ECF2, game::F_0606C70E, game::F_0606EA28, CHOICE}, 16, 1, true, 0x045, OPP2, OPP, 7, 7},
        {"aggressive, negative countdown", 16, 1, 4, 0, -3, 0, OPP2, OPP, 0x4FF, X, EDGE, 9, 9, {game::F_0606ECF2, game::F_0606C70E, game::F_0606EA28, CHOICE}, 16, 1, true, 0x4FF, OPP2, OPP, 7, 7},
        {"aggressive, keeps the target", 16, 1, 4, 0, 0x4FF, OPP2, 0, OPP, 0, X, EDGE, 9, 9, {game::F_0606C70E, game::F_0606EA28, CHOICE}, 16, 1, true, 0x4FE, OPP2, OPP, 7, 7},
        {"aggressive, no target", 16, 1, 4, 0, 0, OPP2, 0, OPP, 7, X, EDGE, 9, 9, {game::F_0606ECF2, game::F_0606EA28, CHOICE}, 16, 1, true, 7, 0, OPP, 7, 7},
        {"aggressive, no opponent", 16, 1, 4, 0, 2, OPP2, 0, 0, 0, X, EDGE, 9, 9, {game::F_0606C70E, game::F_0606EA28}, 16, 1, true, 1, OPP2, 0, 7, 7},
        {"reactive", 17, 1, 4, 0, 5, OPP2, OPP2, OPP, 0, X, EDGE, 9, 9, {game::F_0606EA28, CHOICE}, 17, 1, true, 5, OPP2, OPP, 7, 7},
        {"reactive, no opponent", 17, 1, 4, 0, 5, 0, 0, 0, 0, X, EDGE, 9, 9, {game::F_0606EA28}, 17, 1, true, 5, 0, 0, 7, 7},
        {"passive attacks", 18, 1, 4, 0, 5, 0, 0, OPP, 0, X, EDGE, 9, 9, {game::F_0606EA28, CHOICE}, 18, 1, true, 5, 0, OPP, 7, 7},
        {"passive, far left, ends", 18, 1, 4, 0, 5, 0, 0, OPP, 0, EDGE - 0x01000001, EDGE, 9, 9, {game::F_0606EA28, CHOICE}, 48, 2, true, 5, 0, OPP, 7, 7},
        {"passive, just 256.0 left", 18, 1, 4, 0, 5, 0, 0, OPP, 0, EDGE - 0x01000000, EDGE, 9, 9, {game::F_0606EA28, CHOICE}, 18, 1, true, 5, 0, OPP, 7, 7},
        {"passive, left edge wins over damage", 18, 1, 4, 0, 5, 0, 0, 0, 0, -0x7F000000, EDGE, 8, 9, {game::F_0606EA28}, 48, 2, true, 5, 0, 0, 7, 7},
        {"passive, damaged, turns aggressive", 18, 1, 4, 0, 5, 0, 0, 0, 0, X, EDGE, 8, 9, {game::F_0606EA28}, 16, 1, true, 5, 0, 0, 0, 1},
        {"passive, points compared signed", 18, 1, 4, 0, 5, 0, 0, 0, 0, X, EDGE, -1, 0x7FFF, {game::F_0606EA28}, 16, 1, true, 5, 0, 0, 0, 1},
        {"passive, overfull points", 18, 1, 4, 0, 5, 0, 0, 0, 0, X, EDGE, 10, 9, {game::F_0606EA28}, 18, 1, true, 5, 0, 0, 7, 7},
        {"ending frees", 48, 1, 4, 0, 5, 0, 0, 0, 0, X, EDGE, 9, 9, {k0::F_060093FA}, 49, 1, true, 5, 0, E, 7, 7},
        {"ending waits while scripted", 48, 1, 4, 1, 5, 0, 0, 0, 0, X, EDGE, 9, 9, {}, 48, 1, false, 5, 0, E, 7, 7},
        {"freeing", 49, 2, 4, 0, 5, 0, 0, 0, 0, X, EDGE, 9, 9, {k0::F_060093FA}, 49, 2, true, 5, 0, E, 7, 7},
        {"unknown state", 20, 1, 4, 0, 5, 0, 0, 0, 0, X, EDGE, 9, 9, {}, 20, 1, true, 5, 0, E, 7, 7},
    };
    // clang-format on
    for (const control_row &w : rows) {
        // The passive state ends when the actor is more than 256.0 left of the edge: one unit past
        // it gives state 48 and actor state 2, the exact distance does not. That test comes before
        // the damage test, where points below the maximum, compared signed, turn the state to 16,
        // set the bounds byte to 0 and the panel to 1. Points above the maximum change nothing.
        SCOPED_TRACE(w.name);
        rig r(k);
        r.f.stub_ret(game::F_0606ECF2, w.random_opp);
        // This result is stored as the opponent, and the attack choice runs only when it is not 0.
        // The target is separate: when the random pick gives 0, GAME.BIN's routine for it is
        // skipped but the choice still runs.
        r.f.stub_ret(game::F_0606EA28, w.nearest);
        r.f.stub(k.at(CHOICE));
        r.f.random_script({w.random});
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put32(T + ctl::ACTOR, A);
        r.f.put32(T + ctl::TARGET, w.target_before);
        r.f.put32(T + ctl::OPPONENT, E);
        r.f.put16(T + ctl::RETARGET, (uint16_t)w.retarget);
        r.f.put16(A + act::RUN, w.actor_run);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put8(k0::STORY_EVENT, w.story);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.f.put32(game::CAMERA + cam::EDGE_L, (uint32_t)w.edge);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)w.points_max);
        r.f.put8(A + act::BOUNDS_OFF, 7);
        r.f.put8(A + act::PANEL, 7);
        // These four start at values no start would leave, so the checks at the end can tell a
        // start, which sets action 16, mode 2 and zero speeds, from a frame that must not touch
        // them.
        r.f.put8(A + act::ACTION, 99);
        r.f.put8(A + act::MOTION, 9);
        r.f.put32(A + act::VX, 0x1234);
        r.f.put32(A + act::VHEIGHT, 0x5678);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(A + o, 0x1111);
        r.run(CONTROL, T);
        EXPECT_EQ(hexes(r.called()), hexes(w.calls));
        for (const call_rec &c : r.f.calls) {
            const uint32_t a = r.canon(c.addr);
            // Routines that work on the task take the control record, those that search around the
            // actor take the actor. A mix-up would still give the right call list, so R4 is
            // checked for each group.
            if (a == game::F_0606C70E || a == CHOICE || a == k0::F_060093FA) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(T));
            }
            if (a == game::F_0606C5F0 || a == game::F_0606ECF2 || a == game::F_0606EA28) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        // A draw is used exactly when a new target is picked, and never in the other states.
        EXPECT_EQ(r.f.draws(), r.call_of(game::F_0606ECF2) ? 1 : 0);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.actor_state_after);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(r.f.get16(A + o), w.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ((int16_t)r.f.get16(T + ctl::RETARGET), w.retarget_after);
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::TARGET)), gt_hex(w.target_after));
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(w.opponent_after));
        EXPECT_EQ(r.f.get8(A + act::BOUNDS_OFF), w.bounds_off);
        EXPECT_EQ(r.f.get8(A + act::PANEL), w.panel);
        // The start is recognised by its GAME.BIN call, so a row needs no field of its own for it.
        const bool started = r.call_of(game::F_0606C5F0) != nullptr;
        EXPECT_EQ(r.f.get8(A + act::ACTION), started ? 16u : 99u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), started ? 2u : 9u);
        EXPECT_EQ(r.f.get32(A + act::VX), started ? 0u : 0x1234u);
        EXPECT_EQ(r.f.get32(A + act::VHEIGHT), started ? 0u : 0x5678u);
    }
}

// The attack choice: one frame against the nearest opponent. A stands at X 16.0 on its floor 8.0 (N's
// floor too); the row gives N's X distance (signed: negative = toward smaller X), both heights above
// their floors and the depth difference. Pad words start at 0x1111.
struct choice_row {
    // The row names count X and height in units of 0x100000, so 0x800000 is the 8.0 of its row,
    // while the depth limit called 16.0 is 0x100000.
    const char *name;
    uint32_t roll;  // the success roll's R0
    uint8_t action, facing;
    int32_t ndx, a_up, n_up, dz;
    // The draws in the order the routine takes them, and also the exact number it must take. An
    // empty list means that the choice falls without chance.
    std::vector<uint32_t> randoms;
    uint16_t held, pressed, changed;  // after (0x1111: kept)
    uint32_t slot;                    // the command slot set to 1, 0: none
    bool turned;                      // the press went through GAME.BIN's turn test
};

inline void attack_choice_rows(const stage_kind_a_shared &k) {
    // With both on the floor, a distance strictly between 0x800000 and 0xA00000 first draws for a
    // jump. Then a draw picks the odd or the even attacks by distance; in the odd set, farther
    // off, a third draw decides on the special. For example, at 0x900000 the draw 0x11 refuses the
    // jump, 1 is odd and 0x30 passes, giving button 0x04 and slot 12. A facing of 1 gives slot 13
    // instead.
    const uint16_t K = 0x1111;
    // clang-format off
    const choice_row rows[] = {
        {"failed roll", 0, 16, 0, 0x100000, 0, 0, 0, {}, K, K, K, 0, false},
        {"roll's high bits only", 0x100, 16, 0, 0x100000, 0, 0, 0, {}, K, K, K, 0, false},
        {"depth 16.0 still chooses", 1, 16, 0, 0x100000, 0, 0, 0x100000, {1}, 0x80, 4, K, 0, true},
        {"depth beyond 16.0", 1, 16, 0, 0x100000, 0, 0, -0x100001, {}, K, K, K, 0, false},
        {"glide below N steers up", 1, 223, 0, 0x100000, 0, 0x100000, 0, {}, 0x10, K, K, 0, false},
        {"fast glide above N steers down", 1, 224, 0, 0x100000, 0x200000, 0x100000, 0, {}, 0x20, K, K, 0, false},
        {"glide level with N steers down", 1, 223, 0, 0x100000, 0, 0, 0, {}, 0x20, K, K, 0, false},
        {"jump toward larger X", 1, 16, 0, 0x900000, 0, 0, 0, {0x10}, 0x90, K, K, 0, false},
        {"jump toward smaller X", 1, 16, 0, -0x900000, 0, 0, 0, {0x20}, 0x50, K, K, 0, false},
        {"no jump: draw, then odd far special", 1, 16, 0, 0x900000, 0, 0, 0, {0x11, 1, 0x30}, K, K, 4, 12, false},
        {"far special facing 1", 1, 16, 1, 0x700000, 0, 0, 0, {1, 0x40}, K, K, 4, 13, false},
        {"far special not drawn", 1, 16, 0, 0x700000, 0, 0, 0, {1, 0x41}, K, K, K, 0, false},
        {"8.0 is not in the jump band", 1, 16, 0, 0x800000, 0, 0, 0, {3, 0x21}, K, K, K, 0, false},
        {"10.0 is not in the jump band", 1, 16, 0, 0xA00000, 0, 0, 0, {3, 0x20}, K, K, 4, 12, false},
        {"odd, close", 1, 16, 0, -0x1FFFFF, 0, 0, 0, {1}, 0x40, 4, K, 0, true},
        {"odd, 2.0", 1, 16, 0, 0x200000, 0, 0, 0, {1}, 0, 1, K, 0, true},
        {"odd, 3.0", 1, 16, 0, 0x300000, 0, 0, 0, {1}, 0x80, 1, K, 0, true},
        {"odd, 4.0", 1, 16, 0, 0x400000, 0, 0, 0, {1}, 0x80, 4, K, 0, true},
        {"odd, 12.0: nothing", 1, 16, 0, 0xC00000, 0, 0, 0, {1}, K, K, K, 0, false},
        {"even, close", 1, 16, 0, 0x2FFFFF, 0, 0, 0, {2}, 0x20, 1, K, 0, true},
        {"even, 3.0", 1, 16, 0, 0x300000, 0, 0, 0, {2}, 0, 4, K, 0, true},
        {"even, 5.0", 1, 16, 0, 0x5FFFFF, 0, 0, 0, {2}, 0x20, 4, K, 0, true},
        {"even, 6.0: nothing", 1, 16, 0, 0x600000, 0, 0, 0, {2}, K, K, K, 0, false},
        {"airborne N, odd: rising 0x01", 1, 16, 0, 0x300000, 0, 0x100000, 0, {1}, K, K, 1, 10, false},
        {"airborne N, odd, facing 1", 1, 16, 1, 0x300000, 0, 0x100000, 0, {1}, K, K, 1, 11, false},
        {"airborne N, even: teleport 0x02", 1, 16, 0, -0x300000, 0, 0x5FFFFF, 0, {2}, K, K, 2, 8, false},
        {"airborne N, even, facing 1: 0x04", 1, 16, 1, 0x300000, 0, 0x100000, 0, {2}, K, K, 4, 8, false},
        {"airborne N high: rising 0x04", 1, 16, 0, 0x5FFFFF, 0, 0x600001, 0, {}, K, K, 4, 10, false},
        {"airborne N at 6.0: nothing", 1, 16, 1, 0x500000, 0, 0x600000, 0, {}, K, K, K, 0, false},
        {"airborne N far: nothing", 1, 16, 0, 0x600000, 0, 0x700000, 0, {}, K, K, K, 0, false},
        {"A higher, close", 1, 16, 0, 0x1FFFFF, 0x400000, 0, 0, {}, 0x20, 4, K, 0, true},
        {"A higher, near", 1, 16, 0, 0x500000, 0x5FFFFF, 0, 0, {}, 0, 4, K, 0, true},
        {"A higher by 6.0", 1, 16, 0, 0x500000, 0x600000, 0, 0, {}, K, K, K, 0, false},
        {"both up, N higher, near", 1, 16, 0, 0x3FFFFF, 0x100000, 0x5FFFFF, 0, {}, K, K, 1, 12, false},
        {"both up, N higher, facing 1", 1, 16, 1, 0x300000, 0x100000, 0x400000, 0, {}, K, K, 1, 13, false},
        {"both up, N higher, farther", 1, 16, 0, 0x7FFFFF, 0x100000, 0x600000, 0, {}, K, K, 4, 12, false},
        {"both up, N higher by 6.0", 1, 16, 0, 0x300000, 0x100000, 0x700000, 0, {}, K, K, K, 0, false},
        {"both up, N lower", 1, 16, 0, 0x300000, 0x400000, 0x100000, 0, {}, 0, 4, K, 0, true},
        {"A up, N standing far", 1, 16, 0, 0x600000, 0x100000, 0, 0, {}, K, K, K, 0, false},
    };
    // clang-format on
    const int32_t AX_ = 0x01000000, FLOOR = 0x00800000;
    for (const choice_row &w : rows) {
        // A roll of 0x100 fails, as its low byte is 0. A glide, action 223 or 224, only steers:
        // HELD becomes 0x10 when N is higher and 0x20 when N is lower or level, and nothing is
        // pressed.
        SCOPED_TRACE(w.name);
        rig r(k);
        // This roll is not among the rig's stubs, as its R0 decides whether anything is chosen at
        // all.
        r.f.stub_ret(game::F_0606EF58, w.roll);
        r.f.put32(T + ctl::ACTOR, A);
        r.f.put32(T + ctl::OPPONENT, N);
        // Both get the same floor, so a_up and n_up compare directly. The routine has to take each
        // height from its own actor's floor.
        for (uint32_t a : {A, N}) r.f.put32(a + act::FLOOR, FLOOR);
        r.f.put32(A + act::X, AX_);
        r.f.put32(N + act::X, AX_ + w.ndx);
        // Heights grow downward, so being above the floor means a smaller value: a_up of 0x100000
        // gives 0x00700000.
        r.f.put32(A + act::HEIGHT, FLOOR - w.a_up);
        r.f.put32(N + act::HEIGHT, FLOOR - w.n_up);
        r.f.put32(A + act::DEPTH, 0x00400000);
        r.f.put32(N + act::DEPTH, 0x00400000 + w.dz);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(A + o, K);
        r.script(w.randoms);
        r.run(CHOICE, T);
        EXPECT_EQ(r.f.draws(), (int)w.randoms.size());
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::CHANGED)), gt_hex(w.changed));
        // Checks the five slots together: the chosen one must hold 1 and the other four stay 0, so
        // a special never completes two commands.
        for (uint32_t s : {8u, 10u, 11u, 12u, 13u})
            EXPECT_EQ(r.f.get8(A + done_of(s)), s == w.slot ? 1u : 0u) << s;
        const call_rec *turn = r.call_of(game::F_0606EEFE);
        // A normal attack, which writes HELD and PRESSED, goes through the turn test. Specials
        // through CHANGED and a slot, jumps and steering do not.
        EXPECT_EQ(turn != nullptr, w.turned);
        if (turn) {
            EXPECT_EQ(gt_hex(turn->r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turn->r[5]), gt_hex(N));
        }
        const call_rec *roll = r.call_of(game::F_0606EF58);
        // The roll is made in every row, even when the depth then rules out an attack, and it must
        // get the actor, not the control record.
        ASSERT_NE(roll, nullptr);
        EXPECT_EQ(gt_hex(roll->r[4]), gt_hex(A));
    }
}

}  // namespace kind_a_cases

// The second fighter kind's action starters and its motion modes 26 to 29.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st091/module.h"
#include "guest/st091/st091.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = 0x060C5400u;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// An actor whose every motion value is set, so the starters' clears and keeps show; the resets stubbed
// (the speed reset clears the motion values as GAME.BIN's does).
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY}) f.put32(A + o, 0x11111111u);
    // Floor and height differ, so copying one to the other is visible: only action 184 ends with
    // the height at 0x00500000.
    f.put32(A + act::FLOOR, 0x00500000u);
    f.put32(A + act::HEIGHT, 0x00200000u);
    f.put8(A + act::CROUCH, 7);
    f.c.r[4] = A;
    f.stub(game::F_0606C62E, [](sh2_ctx &x) { x.r[4] = 0x5A5A0004u; });  // R4 is the callee's to change
    f.stub(game::F_0606C5F0, [](sh2_ctx &x) { x.r[4] = 0x5A5A0004u; });
    // CARRY is not cleared here, so a row that expects 0 there depends on the starter clearing it
    // itself. A speed stored before this call would be lost.
    f.stub(game::F_0606C612, [&f](sh2_ctx &x) {
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT}) f.put32(x.r[4] + o, 0);
        x.r[4] = 0x5A5A0004u;
    });
    f.stub(game::F_0606C66E);
}

TEST(St091Fighter2Start, Starters) {
    // carry_call marks the starters that call F_0606C62E before the two resets; face marks those
    // that finish with F_0606C66E. In the carry column, K means the field is left as it was.
    struct row {
        const char *name;
        uint32_t entry;
        bool carry_call, face;
        uint32_t action, mode, stance, vx, vh, ax, ah, carry, height;
    };
    const uint32_t K = 0x11111111u;  // the carried speed kept
    // clang-format off
    const row rows[] = {
        {"23 dash", st091::F_0609B9BE, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, 0, 0x00200000u},
        {"24 back dash", st091::F_0609B9F4, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u, K, 0x00200000u},
        {"32 drawn", st091::F_0609BA2E, false, false, 32, 26, 0, 0x00028000u, 0, 0, 0, 0, 0x00200000u},
        {"11 drawn", st091::F_0609BA60, false, false, 11, 2, 0, 0, 0, 0, 0, 0, 0x00200000u},
        {"64 drawn", st091::F_0609BA8C, false, false, 64, 2, 0, 0, 0, 0, 0, 0, 0x00200000u},
        {"184 on the floor", st091::F_0609BAB8, false, false, 184, 2, 0, 0, 0, 0, 0, 0, 0x00500000u},
        {"168 low", st091::F_0609BB18, true, true, 168, 27, 1, 0x00038000u, 0, 0, 0, K, 0x00200000u},
        {"171 low diagonal", st091::F_0609BB50, true, true, 171, 27, 1, 0x00030000u, 0, 0, 0, K, 0x00200000u},
        {"169 slide", st091::F_0609BB88, true, true, 169, 28, 0, 0x00040000u, 0, 0xFFFFC000u, 0, K, 0x00200000u},
        {"216 command move", st091::F_0609BBC6, false, false, 216, 29, 0, 0x00080000u, 0, 0, 0, 0, 0x00200000u},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st091_module);
        actor(f);
        f.put8(A + act::FACING, 1);
        f.run(w.entry);
        std::vector<uint32_t> want;
        if (w.carry_call) want.push_back(game::F_0606C62E);
        want.insert(want.end(), {game::F_0606C5F0, game::F_0606C612});
        if (w.face) want.push_back(game::F_0606C66E);
        EXPECT_EQ(order(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (w.face) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));  // the facing as a tail call
            EXPECT_EQ(gt_hex(f.calls.back().r[14]), gt_hex(GT_CANARY + 14));
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        // Action 169 starts with stance 0 even though its motion crouches later: mode 28 switches
        // the stance to 1 from frame 4.
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(f.get8(A + act::FACING), 1u);  // the direction stays the caller's
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
}

// Action 216 clears the carried speed before the resets: the carried-speed call sees it cleared.
TEST(St091Fighter2Start, CommandMoveClearsCarryFirst) {
    guest_fixture f(&st091_module);
    actor(f);
    uint32_t seen = 1;
    // This replaces the stub from actor(), so it must be set after that call. It samples CARRY
    // while the starter is still running; the final value could not show whether the clear came
    // before or after the resets.
    f.stub(game::F_0606C5F0, [&](sh2_ctx &x) { seen = f.get32(x.r[4] + act::CARRY); });
    f.run(st091::F_0609BBC6);
    EXPECT_EQ(seen, 0u);
}

// The inner entries with the frame built (R14 = the actor; the PR and R14 words on the stack).
TEST(St091Fighter2Start, InnerEntries) {
    // r0, r3 and r4 hold what the code ahead of the entry point would have loaded, such as a field
    // offset in R0 or a call target in R3. A vx of 0x11111111 means the entry makes no speed
    // store.
    struct row {
        const char *name;
        uint32_t entry, r0, r3, r4;
        std::vector<uint32_t> calls;
        uint32_t action, mode, vx;
    };
    const row rows[] = {
        {"23's end", 0x0609B9DC, act::MOTION, 0, 0, {}, 0, 0, 0x00040000u},
        {"24's stores", 0x0609BA12, 0, 0, 0, {}, 24, 21, 0xFFFC0000u},
        {"11's end", 0x0609BA80, act::CROUCH, 0, 0, {}, 0, 0, 0x11111111u},
        {"184's stores", 0x0609BADC, 0, 0, 0, {}, 184, 2, 0x11111111u},
        {"171 past the carry call",
         0x0609BB5A,
         0,
         0,
         0,
         {game::F_0606C5F0, game::F_0606C612, game::F_0606C66E},
         171,
         27,
         0x00030000u},
        {"the slide's exit", 0x0609BBBA, 0, game::F_0606C66E, 0, {game::F_0606C66E}, 0, 0, 0x11111111u},
        {"216's stores", 0x0609BBE6, 0, 0, 0, {}, 216, 29, 0x00080000u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st091_module);
        actor(f);
        for (uint32_t v : {0x0600E000u, 0x06004440u}) f.push_arg(v);
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.r[3] = w.r3, f.c.r[4] = w.r4;
        const uint32_t next = f.run_raw(w.entry);
        EXPECT_EQ(order(f), w.calls);
        // Entries that end in stores return to the pushed address themselves; those that end in a
        // jump pass it on in PR to the last callee.
        if (w.calls.empty()) {
            EXPECT_EQ(gt_hex(next), "06004440");
        } else {
            EXPECT_EQ(gt_hex(f.calls.back().pr), "06004440");  // the last call as a tail call
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        if (w.entry == 0x0609BA80) {
            EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        }
    }
}

// The entries into a starter's head with some of its frame pushed.
TEST(St091Fighter2Start, ChainEntries) {
    // pushed counts the frame words already on the stack. SH-2 instructions are two bytes long:
    // 0x0609BB1C lies two of them past F_0609BB18, so R14 and PR are both saved, while 0x0609BB8A
    // lies one past F_0609BB88, with PR still in its register.
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;
        uint32_t action;
    };
    const row rows[] = {{"168 with its frame", 0x0609BB1C, 2, 168}, {"169 with R14", 0x0609BB8A, 1, 169}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st091_module);
        actor(f);
        f.push_arg(0x0600E000u);
        if (w.pushed == 2)
            f.push_arg(0x06004440u);
        else
            f.c.pr = 0x06004440u;
        f.run_raw(w.entry);
        EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606C62E, game::F_0606C5F0, game::F_0606C612,
                                                   game::F_0606C66E}));
        EXPECT_EQ(gt_hex(f.calls.back().pr), "06004440");
        EXPECT_EQ(gt_hex(f.calls.back().r[14]), "0600E000");
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
    }
}

struct mode_row {
    const char *name;
    uint32_t frame, facing, end, vx, ax;
    uint32_t x_after, vx_after, crouch_after, to;
};
constexpr uint32_t X0 = 0x00100000u;

// Both the standing and the landing routine are stubbed whatever the mode, so a mode that ends in
// the wrong one is reported as a mismatch in the call list.
void run_mode(uint32_t entry, const mode_row &w) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st091_module);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.stub(game::F_0606AA00);
    f.stub(game::F_0606AA36);
    f.put8(A + act::FRAME, w.frame);
    f.put8(A + act::FACING, w.facing);
    f.put8(A + act::ANIM_END, w.end);
    f.put8(A + act::CROUCH, 5);
    f.put32(A + act::X, X0);
    f.put32(A + act::VX, w.vx);
    f.put32(A + act::AX, w.ax);
    f.run(entry);
    EXPECT_EQ(order(f), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
    for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
    EXPECT_EQ(f.get8(A + act::CROUCH), w.crouch_after);
}

// X moves on frames 4 to 7, by 2.5 a frame; 3 and 8 test the edges. The end flag is looked at
// after the move, so frame 5 with the flag at 1 moves and then stands. The flag must equal 1: 2 is
// ignored.
TEST(St091Fighter2Start, Mode26) {
    const uint32_t V = 0x00028000u, STAND = game::F_0606AA00;
    const mode_row rows[] = {
        {"frame 3: still", 3, 0, 0, V, 0, X0, V, 5, 0},
        {"frame 4 forward", 4, 0, 0, V, 0, X0 + V, V, 5, 0},
        {"frame 7 back", 7, 1, 0, V, 0, X0 - V, V, 5, 0},
        {"frame 8: still", 8, 0, 0, V, 0, X0, V, 5, 0},
        {"last frame moves, then stands", 5, 0, 1, V, 0, X0 + V, V, 5, STAND},
        {"end flag 2 is not the end", 8, 0, 2, V, 0, X0, V, 5, 0},
    };
    for (const mode_row &w : rows) run_mode(st091::F_0609BBFC, w);
}

// Frame 1 moves by 3.5 and frame 2 does not. Ending leads to F_0606AA36, not to the standing
// routine.
TEST(St091Fighter2Start, Mode27) {
    const uint32_t V = 0x00038000u, LAND = game::F_0606AA36;
    const mode_row rows[] = {
        {"frame 1 forward", 1, 0, 0, V, 0, X0 + V, V, 5, 0},
        {"frame 2: still", 2, 1, 0, V, 0, X0, V, 5, 0},
        {"frame 1 back, then lands", 1, 1, 1, V, 0, X0 - V, V, 5, LAND},
    };
    for (const mode_row &w : rows) run_mode(st091::F_0609BC70, w);
}

// From frame 4 the speed is changed before it is used: 4.0 plus -0.25 gives 3.75, and X moves by
// 3.75. Whether to slow is decided on the old speed: 1 is above 0, so it becomes 0xFFFFC001 and X
// moves back for that frame; the next frame finds a negative speed and sets it to 0.
TEST(St091Fighter2Start, Mode28) {
    const uint32_t V = 0x00040000u, D = 0xFFFFC000u, LAND = game::F_0606AA36;
    const mode_row rows[] = {
        {"frame 3: full speed, standing", 3, 0, 0, V, D, X0 + V, V, 0, 0},
        {"frame 4: slowing, crouched", 4, 0, 0, V, D, X0 + V + D, V + D, 1, 0},
        {"back, slowing", 6, 1, 0, V, D, X0 - (V + D), V + D, 1, 0},
        {"tiny speed goes below 0: moves back", 4, 0, 0, 1, D, X0 + 1 + D, 1 + D, 1, 0},
        {"negative speed: held at 0", 5, 0, 0, 1 + D, D, X0, 0, 1, 0},
        {"speed 0 stays 0", 5, 0, 0, 0, D, X0, 0, 1, 0},
        {"last frame moves, then lands", 9, 0, 1, V, D, X0 + V + D, V + D, 1, LAND},
    };
    for (const mode_row &w : rows) run_mode(st091::F_0609BCA6, w);
}

// From the starter's 4.0 and -0.25 the slide reaches exactly 0 on the sixteenth slowed frame.
TEST(St091Fighter2Start, SlideStopsOnTheSixteenthFrame) {
    guest_fixture f(&st091_module);
    f.fill(A, A + 440, 0);
    f.put32(A + act::VX, 0x00040000u);
    f.put32(A + act::AX, 0xFFFFC000u);
    // Sixteen steps of 0.25 use up 4.0, and frame 19 is the sixteenth counting from 4. After frame
    // 18 the speed is still 0x4000.
    for (uint32_t frame = 4; frame < 4 + 16; frame++) {
        f.put8(A + act::FRAME, frame);
        f.c.r[4] = A;
        f.run(st091::F_0609BCA6);
        EXPECT_EQ(f.get32(A + act::VX) == 0, frame == 19) << frame;
    }
}

// Frames 1 and 2 move by 8.0 each; 0 and 3 do not. On frame 3 the end flag still leads to the
// standing routine, so the end test does not depend on moving.
TEST(St091Fighter2Start, Mode29) {
    const uint32_t V = 0x00080000u, STAND = game::F_0606AA00;
    const mode_row rows[] = {
        {"frame 0: still", 0, 0, 0, V, 0, X0, V, 5, 0},
        {"frame 1 forward", 1, 0, 0, V, 0, X0 + V, V, 5, 0},
        {"frame 2 back", 2, 1, 0, V, 0, X0 - V, V, 5, 0},
        {"frame 3: still, stands", 3, 0, 1, V, 0, X0, V, 5, STAND},
        {"frame 2, the end: moves, then stands", 2, 0, 1, V, 0, X0 + V, V, 5, STAND},
    };
    for (const mode_row &w : rows) run_mode(st091::F_0609BD08, w);
}

// The tails entered with their registers: mode 26's end test, mode 28's frame test and X store, mode
// 29's move.
TEST(St091Fighter2Start, ModeTails) {
    // What the registers mean depends on the entry. At the stores R0 is the offset of X and R5 the
    // finished position. At mode 29's move R0 is the offset of FACING, R5 the step and R6 the old
    // position, so facing 1 gives 0x00300000 - 0x00010000 = 0x002F0000.
    struct row {
        const char *name;
        uint32_t entry, r0, r5, r6, frame, facing, end;
        uint32_t x_after, to;
    };
    const row rows[] = {
        {"26's end test, ended", 0x0609BC2C, 0, 0, 0, 5, 0, 1, X0, game::F_0606AA00},
        {"26's end test, running", 0x0609BC2C, 0, 0, 0, 5, 0, 0, X0, 0},
        {"28's frame test, frame 4", 0x0609BCC0, 0, 0, 0, 4, 0, 0, X0 + 0x00040000u - 0x4000u, 0},
        {"28's store", 0x0609BCF2, act::X, 0x00300000u, 0, 0, 0, 1, 0x00300000u, game::F_0606AA36},
        {"27's store", 0x0609BC8E, act::X, 0x00300000u, 0, 0, 0, 1, 0x00300000u, game::F_0606AA36},
        {"29's move back", 0x0609BD24, act::FACING, 0x00010000u, 0x00300000u, 0, 1, 0, 0x002F0000u, 0},
        {"29's move forward, ended", 0x0609BD24, act::FACING, 0x00010000u, 0x00300000u, 0, 0, 1, 0x00310000u,
         game::F_0606AA00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st091_module);
        f.fill(A, A + 440, 0);
        f.stub(game::F_0606AA00);
        f.stub(game::F_0606AA36);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.end);
        // Memory and registers hold different positions and speeds, so the result tells where an
        // entry takes them from: mode 28's frame test loads both from memory and gives X0 + 3.75.
        f.put32(A + act::X, X0);
        f.put32(A + act::VX, 0x00040000u);
        f.put32(A + act::AX, 0xFFFFC000u);
        f.c.r[4] = A, f.c.r[0] = w.r0, f.c.r[5] = w.r5, f.c.r[6] = w.r6;
        f.run(w.entry);
        EXPECT_EQ(order(f), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
    }
}

}  // namespace

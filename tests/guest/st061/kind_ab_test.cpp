// The character kinds A and B of the stage: their action setters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st061/st061.h"
#include "st061_rig.h"

namespace {

constexpr uint32_t A = 0x060C5000u;
// It is neither zero nor a value that a setter in the table writes, so it tells the outcomes
// apart: OLD after the run means the field was left alone, 0 that it was cleared.
constexpr uint32_t OLD = 0x11111111u;  // every speed and acceleration before the setter

// An actor record at A with recognisable start values, plus stubs for the shared routines the
// setters call. One stub keeps a pointer to this rig, so the rig must stay where it was built: a
// copy's stub would still write through the first one.
struct kind_rig {
    guest_fixture f{&st061_module};
    kind_rig() {
        for (uint32_t a : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C66E}) f.stub(a);
        // Does the clearing that the setters rely on: six longwords from VX, at offsets 0 to 20.
        // An empty stub would leave OLD where the rows expect 0. Because VX is wiped too, the
        // 0x00040000 that 0x0609AD9A leaves there proves that the setter writes its speed after
        // this call.
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::VX + 20; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.fill(A, A + 440, 0);
        for (uint32_t o = act::VX; o <= act::VX + 20; o += 4) f.put32(A + o, OLD);
        f.put32(A + act::CARRY, OLD);
        // With the floor different from the height, a setter that puts the actor on the floor
        // shows up: 0x0609AE94 turns 0x00400000 into 0x00700000.
        f.put32(A + act::FLOOR, 0x00700000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put16(A + act::GAUGE, 10);
        f.put8(A + act::AIR_JUMPS, 3);
        f.put8(A + act::CROUCH, 9);
    }
};

TEST(St061KindAB, ActionSetters) {
    // The flags name the shared calls expected around F_0606C5F0: carry puts F_0606C62E before it,
    // clears puts F_0606C612 after it, and faces ends with F_0606C66E. The gauge is signed and may
    // go below zero: 0x0609A9C8 takes 20 from 10 and leaves -10.
    struct row {
        uint32_t entry;
        bool carry, clears, faces;
        uint8_t action, mode, landing;
        uint32_t vx, vh, ax, ah, carried;
        int16_t gauge;
    };
    constexpr uint32_t K = OLD, Z = 0;  // kept, cleared
    const row rows[] = {
        {0x0609A8E8, false, false, false, 23, 19, 0, 0x00040000, 0, K, K, 0, 10},
        {0x0609A918, false, false, false, 24, 21, 0, 0xFFFC8000, 0xFFFC0000, K, 0x4000, K, 10},
        {0x0609A94C, true, false, true, 163, 26, 0, 0x00030000, 0xFFFD0000, K, 0x4000, K, 10},
        {0x0609A98A, true, false, true, 161, 26, 0, 0x00040000, 0xFFFC0000, K, 0x4000, K, 10},
        {0x0609A9C8, false, false, false, 217, 5, 0, K, K, K, K, K, -10},
        {0x0609A9F6, false, false, false, 216, 5, 0, K, K, K, K, K, -6},
        {0x0609AD9A, false, true, false, 23, 19, 0, 0x00040000, 0, Z, Z, 0, 10},
        {0x0609ADD0, false, true, false, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, Z, 0x4000, K, 10},
        {0x0609AE0A, false, true, false, 32, 26, 0, 0x00028000, Z, Z, Z, 0, 10},
        {0x0609AE3C, false, true, false, 11, 2, 0, Z, Z, Z, Z, 0, 10},
        {0x0609AE68, false, true, false, 64, 2, 0, Z, Z, Z, Z, 0, 10},
        {0x0609AE94, false, true, false, 184, 2, 0, Z, Z, Z, Z, 0, 10},
        {0x0609AEF4, true, true, true, 168, 27, 1, 0x00038000, Z, Z, Z, K, 10},
        {0x0609AF2C, true, true, true, 171, 27, 1, 0x00030000, Z, Z, Z, K, 10},
        {0x0609AF64, true, true, true, 169, 28, 0, 0x00040000, Z, 0xFFFFC000, Z, K, 10},
        {0x0609AFA2, false, true, false, 216, 29, 0, 0x00080000, Z, Z, Z, 0, 10},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        kind_rig r;
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        // Whole lists are compared, so an extra, absent or reordered shared call fails as well as
        // a wrong one.
        std::vector<uint32_t> seen, want;
        for (const call_rec &c : r.f.calls) {
            seen.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        if (w.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        if (w.clears) want.push_back(game::F_0606C612);
        if (w.faces) want.push_back(game::F_0606C66E);
        EXPECT_EQ(seen, want);
        if (w.faces) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.landing);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carried));
        EXPECT_EQ((int16_t)r.f.get16(A + act::GAUGE), w.gauge);
        // The air jumps go with the gauge: the two setters that spend gauge, down to -10 and -6,
        // also zero the count, and the others leave the rig's 3.
        EXPECT_EQ(r.f.get8(A + act::AIR_JUMPS), w.gauge == 10 ? 3u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.entry == 0x0609AE94 ? "00700000" : "00400000");
    }
    // 0609A9CA: entered with R14 pushed.
    kind_rig r;
    // This entry is one 16-bit instruction past 0609A9C8, so the R14 value that the routine
    // restores has to be on the stack already. The outcome must match the full entry: action 217
    // and gauge 10 - 20 = -10.
    r.f.push_arg(r.f.c.r[14]);
    r.f.c.r[4] = A;
    r.f.run_raw(0x0609A9CA);
    EXPECT_EQ(r.f.get8(A + act::ACTION), 217u);
    EXPECT_EQ((int16_t)r.f.get16(A + act::GAUGE), -10);
}

// The attack checks' requests and ground attacks: the setter started (0: none), R0 and the requests
// left pending.
TEST(St061KindAB, AttackChecks) {
    // The step and hop requests are bytes at +298, +302 and +306, and the left_ columns are their
    // values after the run. A request that is served is zeroed, one that has to wait keeps its 1.
    // A facing of 9 means the check did not write it.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, step_r, step_l, hop;
        uint16_t held, pressed;
        uint32_t started, r0;
        uint8_t left_r, left_l, left_hop, facing;
    };
    constexpr uint32_t KA = 0x0609A7A0, KB = 0x0609B2D0;
    // For a served request kind A returns the request's offset and kind B returns 1, so a caller
    // cannot compare with 1. With both steps pending, A serves +298 and leaves +302 set; in action
    // 23 the hop at +306 goes first and the step waits. Held 0xC0 is 0x80 and 0x40 together: A
    // still starts an attack, B starts nothing.
    const row rows[] = {
        {"A: both steps, the right one first", KA, 0, 1, 1, 0, 0, 0, st061::F_0609A8E8, 298, 0, 1, 0, 0},
        {"A: step left", KA, 0, 0, 1, 0, 0, 0, st061::F_0609A8E8, 302, 0, 0, 0, 1},
        {"A: in action 23 the hop is served", KA, 23, 1, 0, 1, 0, 0, st061::F_0609A918, 306, 1, 0, 0, 9},
        {"A: in action 24 the hop waits", KA, 24, 0, 0, 1, 0, 1, game::F_0606AF70, 1, 0, 0, 1, 9},
        {"A: no direction, button 4", KA, 0, 0, 0, 0, 0x20, 4, game::F_0606AF0C, 1, 0, 0, 0, 9},
        {"A: both directions: the right row", KA, 0, 0, 0, 0, 0xC0, 1, st061::F_0609A94C, 1, 0, 0, 0, 9},
        {"A: left, button 4", KA, 0, 0, 0, 0, 0x40, 4, st061::F_0609A98A, 1, 0, 0, 0, 9},
        {"A: 0x10 only", KA, 0, 0, 0, 0, 0x10, 5, 0, 0, 0, 0, 0, 9},
        {"A: nothing pressed", KA, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 9},
        {"B: step right", KB, 0, 1, 0, 0, 0, 0, st061::F_0609AD9A, 1, 0, 0, 0, 0},
        {"B: hop", KB, 0, 0, 0, 1, 0, 0, st061::F_0609ADD0, 1, 0, 0, 0, 9},
        {"B: both buttons, no direction", KB, 0, 0, 0, 0, 0, 5, game::F_0606AF70, 1, 0, 0, 0, 9},
        {"B: right, button 1", KB, 0, 0, 0, 0, 0x80, 1, game::F_0606AFA2, 1, 0, 0, 0, 9},
        {"B: up, button 1", KB, 0, 0, 0, 0, 0x20, 1, game::F_0606B058, 1, 0, 0, 0, 9},
        {"B: up, button 4", KB, 0, 0, 0, 0, 0x20, 4, st061::F_0609AEF4, 1, 0, 0, 0, 9},
        {"B: up and right, button 1", KB, 0, 0, 0, 0, 0xA0, 1, st061::F_0609AF2C, 1, 0, 0, 0, 9},
        {"B: 0x30, button 4", KB, 0, 0, 0, 0, 0x30, 4, st061::F_0609AF64, 1, 0, 0, 0, 9},
        {"B: both directions: nothing", KB, 0, 0, 0, 0, 0xC0, 5, 0, 0, 0, 0, 0, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        // Setters inside the stage module are stubbed as well, so the rows see only the choice; a
        // facing of 0 or 1 comes from the check and not from the setter it starts.
        for (uint32_t a :
             {st061::F_0609A8E8, st061::F_0609A918, st061::F_0609A94C, st061::F_0609A98A, st061::F_0609AD9A,
              st061::F_0609ADD0, st061::F_0609AEF4, st061::F_0609AF2C, st061::F_0609AF64, game::F_0606AF0C,
              game::F_0606AF3E, game::F_0606AF70, game::F_0606AFA2, game::F_0606B058})
            r.f.stub(a);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, 9);
        r.f.put8(A + 298, w.step_r);
        r.f.put8(A + 302, w.step_l);
        r.f.put8(A + 306, w.hop);
        r.f.put16(A + 418, w.held);
        r.f.put16(A + 420, w.pressed);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        ASSERT_EQ(r.f.calls.size(), w.started ? 1u : 0u);
        if (w.started) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.started));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get8(A + 298), w.left_r);
        EXPECT_EQ(r.f.get8(A + 302), w.left_l);
        EXPECT_EQ(r.f.get8(A + 306), w.left_hop);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
    }
    // Kind B's side attack of button 4 fills the box request and registers it in the same sub-step.
    kind_rig r;
    r.f.stub(game::F_0606AF3E);
    r.f.stub(game::F_0606E0E0);
    r.f.put16(A + 418, 0x40);
    r.f.put16(A + 420, 4);
    r.f.c.r[4] = A;
    r.f.run(0x0609B2D0);
    ASSERT_EQ(calls_to(r.f, game::F_0606E0E0).size(), 1u);
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606E0E0)[0].r[5]), "0609793C");
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 0xB8u);
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 0x1Au);
    const int16_t box[] = {8, -30, 0, 32, 4, 8, 0, 0, 0};
    // Nine signed 16-bit values follow the two bytes at +4 and +5, from +6 to +22. The cast
    // matters for -30, which is stored as 0xFFE2 and would otherwise read as 65506.
    for (uint32_t i = 0; i < 9; ++i)
        EXPECT_EQ((int16_t)r.f.get16(game::BOX_REQUEST + 6 + 2 * i), box[i]) << i;
}

TEST(St061KindAB, AirAndCommandChecks) {
    // For kind B the held bit 0x20 picks the setter: button 4 gives F_0606B0BC without it and
    // F_0606B0DE with it. Pressed 5 is bits 1 and 4 together, and the setter for 1 wins in both
    // kinds. The rush bytes go to +322 and +326; a 1 starts the command, while the 2 in the last
    // row does not.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        uint8_t rush_r, rush_l;
        uint32_t started, r0;
        uint8_t facing;
    };
    const row rows[] = {
        {"A air: button 1", 0x0609A886, 0x20, 5, 0, 0, game::F_0606B100, 1, 9},
        {"A air: button 4", 0x0609A886, 0, 4, 0, 0, game::F_0606B0BC, 1, 9},
        {"A air: none", 0x0609A886, 0, 0, 0, 0, 0, 0, 9},
        {"B air: button 4 low", 0x0609B45C, 0, 4, 0, 0, game::F_0606B0BC, 1, 9},
        {"B air: button 1 high", 0x0609B45C, 0x20, 5, 0, 0, game::F_0606B122, 1, 9},
        {"B air: button 4 high", 0x0609B45C, 0x20, 4, 0, 0, game::F_0606B0DE, 1, 9},
        {"B air: none high", 0x0609B45C, 0x20, 0, 0, 0, 0, 0, 9},
        {"B command: both, slot 8 first", 0x0609B4CE, 0, 0, 1, 1, st061::F_0609AFA2, 1, 0},
        {"B command: slot 9", 0x0609B4CE, 0, 0, 0, 1, st061::F_0609AFA2, 1, 1},
        {"B command: none", 0x0609B4CE, 0, 0, 2, 0, 0, 0, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        uint8_t facing_at_call = 0xEE;
        // These return 0, yet the rows expect R0 = 1: the check must set its own result and not
        // pass on the setter's.
        for (uint32_t a : {game::F_0606B0BC, game::F_0606B0DE, game::F_0606B100, game::F_0606B122})
            r.f.stub_ret(a, 0);
        // The facing is sampled inside the call, because a check that wrote it only afterwards
        // would end with the same value.
        r.f.stub(st061::F_0609AFA2, [&](sh2_ctx &c) { facing_at_call = r.f.get8(c.r[4] + act::FACING); });
        r.f.put8(A + act::FACING, 9);
        r.f.put16(A + 418, w.held);
        r.f.put16(A + 420, w.pressed);
        r.f.put8(A + 322, w.rush_r);
        r.f.put8(A + 326, w.rush_l);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        ASSERT_EQ(r.f.calls.size(), w.started ? 1u : 0u);
        if (w.started) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.started));
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        if (w.started == st061::F_0609AFA2) {
            EXPECT_EQ(facing_at_call, w.facing) << "the facing is set before the setter runs";
            EXPECT_EQ(r.f.get8(A + 322), 0u);
            EXPECT_EQ(r.f.get8(A + 326), w.rush_r ? 1u : 0u) << "slot 9 waits for the next run";
        }
    }
}

// The check routines: the checks the flags select, in order, and what stops them.
TEST(St061KindAB, CheckRoutines) {
    // For kind A, flags 0x0B (bits 0, 1 and 3) bring all three checks and 0x14 (bits 2 and 4)
    // none. A non-zero reaction stops the routine before the first check or draw. The draws are
    // random results in the order they are handed out, and they must be used up exactly.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t flags, reaction, action, event;
        std::vector<uint32_t> draws;
        uint32_t attack_r0;
        std::vector<uint32_t> calls;  // the checks and setters called, in order
    };
    const uint32_t MA = st061::F_0609A6B0, AA = st061::F_0609A7A0, AIRA = st061::F_0609A886;
    const uint32_t MB = st061::F_0609B144, CB = st061::F_0609B4CE, AB = st061::F_0609B2D0,
                   AIRB = st061::F_0609B45C;
    // An attack result of 0x100 still lets the air check run and a 1 stops it, so a zero low byte
    // counts as nothing started; the 298 = 0x12A that kind A can return has low byte 0x2A. In kind
    // B's idle rows a first draw of 0 or 0x400 passes and 0x201 fails. The second draw then picks
    // the setter: 3, 4 and 5, which are 0, 1 and 2 modulo 3, give actions 32, 11 and 64, and no
    // move check runs.
    const row rows[] = {
        {"A: all", 0x0609A606, 0x1F, 0, 0, 0, {}, 0, {MA, AA, AIRA}},
        {"A: an attack stops", 0x0609A606, 0x0B, 0, 0, 0, {}, 0x100, {MA, AA, AIRA}},
        {"A: an attack started", 0x0609A606, 0x0B, 0, 0, 0, {}, 1, {MA, AA}},
        {"A: command and bit 4 select nothing", 0x0609A606, 0x14, 0, 0, 0, {}, 0, {}},
        {"A: a pending reaction", 0x0609A606, 0x0F, 5, 0, 0, {}, 0, {}},
        {"B: all, in order", 0x0609B534, 0x1F, 0, 0, 0, {}, 0, {MB, CB, AB, AIRB}},
        {"B: a pending reaction draws nothing", 0x0609B534, 0x0F, 5, 22, 0, {}, 0, {}},
        {"B: idle, the draw fails", 0x0609B534, 0x01, 0, 22, 0, {0x200 | 1}, 0, {MB}},
        {"B: idle, action 32", 0x0609B534, 0x01, 0, 23, 0, {0x400, 3}, 0, {st061::F_0609AE0A}},
        {"B: idle, action 11", 0x0609B534, 0x01, 0, 23, 0, {0, 4}, 0, {st061::F_0609AE3C}},
        {"B: idle, action 64 by a jump", 0x0609B534, 0x01, 0, 22, 0, {0, 5}, 0, {st061::F_0609AE68}},
        {"B: during an event no draw", 0x0609B534, 0x01, 0, 22, 1, {}, 0, {MB}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        st061_runtime(r.f);
        // Remainder helper: dividend in R1, divisor and result in R0. The divisor must not be
        // zero, which would be undefined in C++.
        r.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        size_t next_draw = 0;
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // On a failure the assertion leaves the lambda at once, so draws is not indexed past
            // its end. It needs a lambda that returns void.
            ASSERT_LT(next_draw, w.draws.size()) << "a draw too many";
            c.r[0] = w.draws[next_draw++];
        });
        // A 0 from a check means that nothing was started, so the routine goes on to the next one.
        // Only AA takes its result from the row.
        for (uint32_t a : {MA, AIRA, MB, CB, AIRB, st061::F_0609AE0A, st061::F_0609AE3C, st061::F_0609AE68})
            r.f.stub_ret(a, 0);
        r.f.stub_ret(AA, w.attack_r0);
        r.f.stub_ret(AB, 0);
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        std::vector<uint32_t> seen;
        for (const call_rec &c : r.f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601B86C) seen.push_back(c.addr);
        EXPECT_EQ(seen, w.calls);
        // Catches too few draws; the stub catches too many.
        EXPECT_EQ(next_draw, w.draws.size());
        if (w.calls.size() == 1 && w.calls[0] == st061::F_0609AE68) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "returns to the caller";
        }
    }
}

// Kind B's move check is the shared movement reaction: from the held word one of GAME.BIN's movement
// setters by a tail jump with R4 = the actor, or a plain return; the turns flip the facing first.
TEST(St061KindAB, MoveCheckJumpsToOneMovementSetter) {
    // 0x0022 is two held bits, 0x20 and 0x02, that together start F_0606AE7C. The word 0x0010
    // starts the jump from action 16 and nothing from action 25, so the current action decides as
    // well as the pad.
    struct row {
        const char *name;
        uint8_t action, posture, facing;
        uint16_t held;
        uint32_t to;  // 0: a return
        uint8_t facing_after;
    };
    const row rows[] = {
        {"a plane change", 16, 0, 0, 0x0800, game::F_0606C25C, 0},
        {"button 2 with down: 44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"up: the jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"facing 0, 0x40: the turn", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"walking, nothing held: stand", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"up while jumping: nothing", 25, 0, 0, 0x0010, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st061_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, w.posture);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::HELD, w.held);
        if (w.to != 0) f.stub(w.to);
        f.c.r[4] = A;
        f.run(st061::F_0609B144);
        ASSERT_EQ(f.calls.size(), w.to == 0 ? 0u : 1u);
        if (w.to != 0) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St061KindAB, MotionRoutinesAndTheReCheck) {
    // MOTION selects the step, and the check follows it when the byte at +274 is set. One mode can
    // mean different steps for the two entries: 27 is F_0606943C for 0x0609A654 and F_0609B04C for
    // 0x0609B600.
    struct row {
        uint32_t entry;
        uint8_t mode;
        uint32_t step, check;
    };
    const row rows[] = {
        {0x0609A654, 26, st061::F_0609AA24, st061::F_0609A606},
        {0x0609A654, 27, game::F_0606943C, st061::F_0609A606},
        {0x0609B600, 26, st061::F_0609AFD8, st061::F_0609B534},
        {0x0609B600, 27, st061::F_0609B04C, st061::F_0609B534},
        {0x0609B600, 28, st061::F_0609B082, st061::F_0609B534},
        {0x0609B600, 29, st061::F_0609B0E4, st061::F_0609B534},
        {0x0609B600, 2, game::F_0606943C, st061::F_0609B534},
    };
    for (const row &w : rows) {
        for (uint8_t recheck : {0, 1}) {
            SCOPED_TRACE(gt_hex(w.entry) + " mode " + std::to_string(w.mode) + " recheck " +
                         std::to_string(recheck));
            kind_rig r;
            r.f.stub(w.step);
            r.f.stub(w.check);
            r.f.put8(A + act::MOTION, w.mode);
            r.f.put8(A + 274, recheck);
            r.f.c.r[4] = A;
            r.f.run(w.entry);
            std::vector<uint32_t> want = {w.step};
            if (recheck) want.push_back(w.check);
            std::vector<uint32_t> seen;
            for (const call_rec &c : r.f.calls) seen.push_back(c.addr);
            EXPECT_EQ(seen, want);
            // The flag serves once. Step and check are both stubs, so the zero must come from the
            // motion routine; left set, it would bring the check again after the next step.
            EXPECT_EQ(r.f.get8(A + 274), 0u);
        }
    }
}

TEST(St061KindAB, KindBReactionStep) {
    // The pointer in other goes to +204, and other_after is the SCORE of the record at O. In these
    // rows it drops by 4, from 100 to 96, only when the action is 64 or 66, a reaction is pending
    // and the pointer is not 0.
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t other;
        uint32_t ax;
        uint16_t pressed;
        int16_t other_after;
        bool action192;
        uint32_t tail;
    };
    constexpr uint32_t O = 0x060C6000u;
    // As a signed value 0xFFFF0000 is negative and 0x10000 positive. With button 4 pressed, action
    // 98 and the negative AX start F_0606B144; action 99 with the same AX, or action 97 with the
    // positive one, does not. Reaction 184 replaces the usual last jump to F_06069540 with one to
    // F_0609AE94.
    const row rows[] = {
        {"64 with a reaction", 64, 5, O, 0, 0, 96, false, game::F_06069540},
        {"66 with a reaction", 66, 5, O, 0, 0, 96, false, game::F_06069540},
        {"64 without", 64, 0, O, 0, 0, 100, false, game::F_06069540},
        {"64 with no other", 64, 5, 0, 0, 0, 100, false, game::F_06069540},
        {"98 falling back, button 4", 98, 0, O, 0xFFFF0000, 4, 100, true, game::F_06069540},
        {"99: no check", 99, 0, O, 0xFFFF0000, 4, 100, false, game::F_06069540},
        {"97 moving forward", 97, 0, O, 0x10000, 4, 100, false, game::F_06069540},
        {"reaction 184", 20, 184, O, 0, 0, 100, false, st061::F_0609AE94},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        for (uint32_t a : {game::F_06069540, st061::F_0609AE94, game::F_0606B144}) r.f.stub(a);
        r.f.fill(O, O + 440, 0);
        r.f.put16(O + act::SCORE, 100);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + 204, w.other);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + 420, w.pressed);
        r.f.c.r[4] = A;
        r.f.run(0x0609B65E);
        EXPECT_EQ((int16_t)r.f.get16(O + act::SCORE), w.other_after);
        EXPECT_EQ(calls_to(r.f, game::F_0606B144).size(), w.action192 ? 1u : 0u);
        // Reading back() of an empty list would be undefined. F_0606B144 may be called earlier,
        // but the tail routine has to come last.
        ASSERT_FALSE(r.f.calls.empty());
        EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(w.tail));
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
    }
}

TEST(St061KindAB, CommandRecognisersAndModeTwentySix) {
    // Each entry is listed with the tables it must hand over for slots 8 and 9. F_0606CE6E goes
    // first, then F_0606925C runs twice with the table in R5 and the slot in R6.
    const uint32_t tables[][3] = {{0x0609A68E, game::ST061_A_SLOT8, game::ST061_A_SLOT9},
                                  {0x0609B122, game::ST061_B_SLOT8, game::ST061_B_SLOT9}};
    for (const auto &t : tables) {
        SCOPED_TRACE(gt_hex(t[0]));
        kind_rig r;
        r.f.stub(game::F_0606CE6E);
        r.f.stub(game::F_0606925C);
        r.f.c.r[4] = A;
        r.f.run(t[0]);
        const auto rec = calls_to(r.f, game::F_0606925C);
        ASSERT_EQ(rec.size(), 2u);
        EXPECT_EQ(r.f.calls[0].addr, game::F_0606CE6E);
        EXPECT_EQ(gt_hex(rec[0].r[5]), gt_hex(t[1]));
        EXPECT_EQ(rec[0].r[6], 8u);
        EXPECT_EQ(gt_hex(rec[1].r[5]), gt_hex(t[2]));
        EXPECT_EQ(rec[1].r[6], 9u);
        EXPECT_EQ(gt_hex(rec[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(rec[1].pr), gt_hex(SH2_SENTINEL_PR)) << "the last by a tail jump";
    }
    // Kind A's set-up.
    {
        kind_rig r;
        r.f.c.r[4] = A;
        r.f.run(st061::F_0609A5F8);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), "060935CC");
        EXPECT_EQ(r.f.get16(A + act::SCALE), 0x100u);
    }
    // Kind A's leap: X along the facing, the height after the gravity, the landing below the floor.
    struct row {
        // A larger height is lower down, with the floor at 0x00700000. The speed takes the gravity
        // first, 0 + 0x4000, and then moves the actor: 0x006FD000 becomes 0x00701000, past the
        // floor, and the actor lands, while 0x00500000 becomes 0x00504000 and stays in the air.
        // Moving by the old speed would leave both heights unchanged.
        uint8_t facing;
        uint32_t height;
        bool lands;
    };
    for (const row w : {row{0, 0x00500000, false}, row{1, 0x006FD000, true}}) {
        kind_rig r;
        r.f.stub(game::F_0606ACC0);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::VX, 0x00020000);
        r.f.put32(A + act::VHEIGHT, 0);
        r.f.put32(A + act::AHEIGHT, 0x4000);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.c.r[4] = A;
        r.f.run(st061::F_0609AA24);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.facing ? "00FE0000" : "01020000");
        // The landing routine is a stub, so the height is expected past the floor and not set back
        // to it.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height + 0x4000));
        EXPECT_EQ(calls_to(r.f, game::F_0606ACC0).size(), w.lands ? 1u : 0u);
    }
}

}  // namespace

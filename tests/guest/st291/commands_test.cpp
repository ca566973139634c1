// The director's actor commands: one frame of each command for one slot (what it calls, with which
// registers and return points, the command, parameter and actor fields it leaves, the result), the
// formation points by slot, the red flash's two colour copies, an empty slot, commands without a
// handler and the walk's entry for the other slots.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// REC is the director's record as the rig lays it out: the reference X at 56, one command byte per
// slot from 12 and one parameter word per slot from 80. ACTOR belongs to the slot under test,
// ACTOR1 and ACTOR6 to slots 1 and 6.
constexpr uint32_t REC = 0x060C4000u, ACTOR = 0x060C1000u, ACTOR1 = 0x060C2000u, ACTOR6 = 0x060C3000u;
constexpr uint32_t CENTRE = 0x05000000u;  // the reference X: 1280.0

constexpr uint32_t RESET = game::F_0606C5F0, STOP = game::F_060627F0, TURN = game::F_06062810,
                   WALK = game::F_06062970, BURST = game::F_06062AE8, QUEUE = game::F_06064B84,
                   HEAD = game::F_06064C34, ANIM = game::F_0606EFB8, SHIFT = k0::F_0600D692,
                   ACTION64 = st291::F_0609A0C2;
// Byte offsets from COMMAND_BASE, ten entries for the commands 2 to 11: command 2 reads entry 0,
// while 1 and 12 fall outside the table.
const int16_t HANDLERS[10] = {24, 44, 82, 134, 320, 386, 420, 536, 614, 814};

// Sets up one slot with command 2 and lets the test choose which handler that command reaches. The
// test may then alter queue, walk, anim or RAM before run(), because the stubs read the members
// through this at the time of the call. A rig must therefore not be copied or moved.
struct cmd_rig {
    guest_fixture f{&st291_module};
    uint32_t slot, queue = 0, walk = 1, anim = 0;
    std::vector<uint32_t> messages;
    cmd_rig(uint32_t s, int16_t handler, uint32_t act = 16, uint32_t param = 0) : slot(s) {
        f.stub(HEAD, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(WALK, [this](sh2_ctx &c) { c.r[0] = walk; });
        f.stub(ANIM, [this](sh2_ctx &c) { c.r[0] = anim; });
        f.stub(QUEUE, [this](sh2_ctx &c) {
            // The message number is noted before R0 and R4 are spoiled, so each queued message
            // needs its own load of R4.
            messages.push_back(c.r[4]);
            c.r[0] = c.r[4] = 0xDEAD;
        });
        for (uint32_t a : {RESET, STOP, TURN, BURST, SHIFT, ACTION64})
            f.stub(a, [](sh2_ctx &c) {
                // R0 to R7 are the registers that the SH-2 calling convention lets a callee
                // destroy. Spoiling them all catches a handler that expects one of them to survive
                // a call.
                for (int n = 0; n < 8; ++n) c.r[n] = 0xDEAD;
            });
        f.fill(REC, REC + 240, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        for (uint32_t a : {ACTOR, ACTOR1, ACTOR6}) f.fill(a, a + 440, 0);
        f.put32(REC + 56, CENTRE);
        f.put8(REC + 12 + slot, 2);
        f.put32(REC + 80 + 4 * slot, param);
        f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR);
        // Written after the tested slot's pointer, so slot 1 must be given ACTOR again here or its
        // own case would lose it. Slot 6 has no such test below: a rig for slot 6 would end up
        // with ACTOR6.
        f.put32(k0::STORY_ACTORS + 4 * 1, slot == 1 ? ACTOR : ACTOR1);
        f.put32(k0::STORY_ACTORS + 4 * 6, ACTOR6);
        f.put8(ACTOR + act::ACTION, act);
        // Entry 0 takes the handler of the case because the command byte is 2; the loop fills the
        // other nine entries with their usual offsets.
        f.put16(st291::COMMAND_CASES, (uint16_t)handler);
        for (int i = 1; i < 10; ++i) f.put16(st291::COMMAND_CASES + 2 * i, (uint16_t)HANDLERS[i]);
    }
    // Passes the slot in R4, the record in R5 and the cast index in R6, and returns R0, which is
    // the command after the step.
    uint32_t run(uint32_t cast = 255) {
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = cast;
        f.run(st291::F_06099C96);
        return f.c.r[0];
    }
    uint32_t cmd() const { return f.get8(REC + 12 + slot); }
    uint32_t param() const { return f.get32(REC + 80 + 4 * slot); }
    // The calls as (address, return point).
    std::vector<std::pair<uint32_t, uint32_t>> called() const {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
};
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(St291Commands, EmptySlotAndCommandsWithoutHandler) {
    cmd_rig r(3, 24);
    r.f.put32(k0::STORY_ACTORS + 12, 0);
    EXPECT_EQ(gt_hex(r.run()), gt_hex(0xFFFFFFFFu)) << "no actor in the slot";
    EXPECT_TRUE(r.f.calls.empty());
    r.f.expect_ram_only({});
    // The command is read as a signed byte and comes back sign-extended: -1 gives 0xFFFFFFFF. The
    // values lie on both sides of the table, 1 just below its first command and 12 just above its
    // last.
    for (int8_t k : {0, 1, 12, 100, -1, -128}) {
        SCOPED_TRACE((int)k);
        cmd_rig q(3, 24, 16, 5);
        q.f.put8(REC + 12 + 3, (uint8_t)k);
        EXPECT_EQ(gt_hex(q.run()), gt_hex((uint32_t)(int32_t)k));
        EXPECT_TRUE(q.f.calls.empty());
        q.f.expect_ram_only({});
    }
    // An offset the routine does not know goes on at its address, the frame still pushed.
    cmd_rig u(3, 2000);
    // The stub stands at the address that the unknown offset leads to, so the jump is recorded as
    // a call. The check of R15 then shows the 52 bytes of frame still in place: 20 of locals, 4
    // for PR and 28 for R8 to R14.
    u.f.stub(st291::COMMAND_BASE + 2000);
    u.f.c.r[4] = 3, u.f.c.r[5] = REC, u.f.c.r[6] = 0;
    u.f.run_raw(st291::F_06099C96);
    ASSERT_EQ(u.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.calls[0].addr), gt_hex(st291::COMMAND_BASE + 2000));
    EXPECT_EQ(gt_hex(u.f.calls[0].r[14]), gt_hex(ACTOR));
    EXPECT_EQ(gt_hex(u.f.calls[0].r[15]), gt_hex(GT_STACK_TOP - 52));
}

TEST(St291Commands, OneFrameOfEachCommand) {
    // One step of a command: the state before it, the answers that the stubs give, and the calls
    // and fields expected after it. A walk of 0 means arrived.
    struct row {
        const char *name;
        int16_t handler;
        uint32_t slot, act, param, cast, anim, queue, walk;
        calls expect;
        uint32_t cmd_after, param_after, act_after;
    };
    // A command byte of 2 afterwards means that the command goes on, 1 that it has finished. Some
    // values test how much of a result is looked at: anim 0x100 still counts as running but 1 as
    // ended, and queue 0x10000 counts as empty but 0x8001 as pending. The bursts count their
    // parameter down, 200 to 199, and finish when 1 becomes 0.
    const row rows[] = {
        {"turn, standing", 24, 3, 16, 0x123, 1, 0, 0, 1, {{TURN, 0x06099D38}}, 1, 0x123, 16},
        {"turn, not standing", 24, 3, 1, 0x123, 1, 0, 0, 1, {}, 2, 0x123, 1},
        {"step off from action 1", 44, 3, 1, 0, 1, 0, 0, 1, {{RESET, 0x06099D50}}, 1, 0, 3},
        {"step off from another action", 44, 3, 5, 0, 1, 0, 0, 1, {}, 1, 0, 5},
        {"action 4 started", 82, 3, 16, 0, 1, 0, 0, 1, {{RESET, 0x06099D6C}}, 2, 0, 4},
        {"action 4 running", 82, 3, 4, 0, 1, 0x100, 0, 1, {{ANIM, 0x06099D7A}}, 2, 0, 4},
        {"action 4 ended", 82, 3, 4, 0, 1, 1, 0, 1, {{ANIM, 0x06099D7A}, {RESET, 0x06099D88}}, 1, 0, 1},
        {"bursts at 200: 3", 320, 3, 16, 200, 1, 0, 0, 1, {{BURST, 0x06099E74}}, 2, 199, 16},
        {"bursts at 1: the last", 320, 3, 16, 1, 1, 0, 0, 1, {{BURST, 0x06099E74}}, 1, 0, 16},
        {"walk, arrived", 420, 1, 16, 7, 1, 0, 0, 0, {{WALK, 0x06099EEE}}, 2, CENTRE, 16},
        {"walk, on the way", 420, 1, 16, 7, 1, 0, 0, 1, {{WALK, 0x06099EEE}}, 2, 7, 16},
        {"messages, one pending", 536, 3, 16, 0, 2, 0, 0x8001, 1, {{HEAD, 0x06099F2E}}, 1, 0, 16},
        {"messages, cast 2",
         536,
         3,
         16,
         0,
         2,
         0,
         0x10000,
         1,
         {{HEAD, 0x06099F2E}, {QUEUE, 0x06099F3E}, {QUEUE, 0x06099F6E}, {QUEUE, 0x06099F72}},
         1,
         0,
         16},
        {"messages, cast 0",
         536,
         3,
         16,
         0,
         0,
         0,
         0,
         1,
         {{HEAD, 0x06099F2E}, {QUEUE, 0x06099F3E}, {QUEUE, 0x06099F72}},
         1,
         0,
         16},
        {"action 64 first, motion mode 0", 614, 3, 16, 0, 1, 0, 0, 1, {{ACTION64, 0x06099F80}}, 2, 1, 16},
        {"action 64 running, motion mode 0", 614, 3, 64, 1, 1, 0, 0, 1, {}, 2, 1, 64},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(w.slot, w.handler, w.act, w.param);
        r.anim = w.anim, r.queue = w.queue, r.walk = w.walk;
        const uint32_t r0 = r.run(w.cast);
        EXPECT_EQ(r.called(), w.expect);
        EXPECT_EQ(r.cmd(), w.cmd_after);
        EXPECT_EQ(gt_hex(r0), gt_hex(w.cmd_after)) << "R0 = the command after the step";
        EXPECT_EQ(gt_hex(r.param()), gt_hex(w.param_after));
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), w.act_after);
        for (const call_rec &c : r.f.calls) {
            // HEAD and QUEUE are left out because they are not given the actor; QUEUE gets a
            // message number in R4.
            if (c.addr != HEAD && c.addr != QUEUE) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ACTOR));
            }
            EXPECT_EQ(gt_hex(c.r[8]), gt_hex(RESET)) << "R8 holds the action reset";
            EXPECT_EQ(gt_hex(c.r[13]), gt_hex(REC));
        }
        if (w.handler == 24 && !r.f.calls.empty()) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(0x123u));
        }
        if (w.handler == 44 && w.act == 1) {
            EXPECT_EQ(r.f.get8(ACTOR + act::CPU_PHASE), 0u);
            EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 2u);
        }
        if (w.handler == 320) {
            EXPECT_EQ(r.f.calls[0].r[5], 16u);
            // The call is made even when the count is 0: a parameter of 1 gives 1 / 32 = 0 bursts.
            EXPECT_EQ(r.f.calls[0].r[6], w.param > 127 ? 3u : w.param / 32);
        }
        if (w.handler == 536) {
            // Starts at 1, since call 0 is the question to HEAD, made before the queuing begins.
            for (size_t i = 1; i < r.f.calls.size(); ++i)
                EXPECT_EQ(gt_hex(r.f.calls[i].r[14]), gt_hex(QUEUE)) << "R14 holds the queuing";
            // Message 1 comes first and 7 last; cast 2 puts 3, its number plus one, between them.
            // With something pending nothing is queued, yet the command still finishes.
            const std::vector<uint32_t> m = (w.queue & 0xFFFF) ? std::vector<uint32_t>{}
                                            : w.cast == 2      ? std::vector<uint32_t>{1, 3, 7}
                                                               : std::vector<uint32_t>{1, 7};
            EXPECT_EQ(r.messages, m);
        }
    }
}

TEST(St291Commands, BurstsAndMessagesByParameterAndCast) {
    // The bursts per frame: 3 above 127, else the parameter / 32 (rounded toward 0).
    for (auto [p, n] : std::vector<std::pair<int32_t, uint32_t>>{
             {128, 3}, {127, 3}, {100, 3}, {95, 2}, {64, 2}, {63, 1}, {32, 1}, {31, 0}, {-40, 0xFFFFFFFFu}}) {
        SCOPED_TRACE(p);
        cmd_rig r(3, 320, 16, (uint32_t)p);
        r.run(1);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), gt_hex(n));
        EXPECT_EQ(gt_hex(r.param()), gt_hex((uint32_t)(p - 1)));
    }
    // Casts 1 and 5 add their number plus one between 1 and 7; 6 and 255 add nothing.
    for (auto [cast, m] : std::vector<std::pair<uint32_t, std::vector<uint32_t>>>{
             {1, {1, 2, 7}}, {5, {1, 6, 7}}, {6, {1, 7}}, {255, {1, 7}}}) {
        SCOPED_TRACE(cast);
        cmd_rig r(3, 536);
        r.run(cast);
        EXPECT_EQ(r.messages, m);
        EXPECT_EQ(r.cmd(), 1u);
    }
}

TEST(St291Commands, FormationPoints) {
    // x, z, act, facing and cmd are what the placing leaves; walk_x and walk_z are the target that
    // the walk hands on for the same slot.
    struct row {
        uint32_t slot, cast;
        uint32_t x, z, act, facing, cmd;
        uint32_t walk_x, walk_z;
    };
    // Slots 0 to 2 are placed 32.0 to the right of the point they walk to: for slot 0 the centre
    // less 112.0 against the centre less 144.0. Slot 7 has the same point for both, faces the
    // other way and goes on to command 6.
    const row rows[] = {
        {0, 0, CENTRE - 0x700000, 0, 9, 0, 1, CENTRE - 0x900000, 0},
        {1, 1, CENTRE - 0x300000, 0, 1, 0, 1, CENTRE - 0x500000, 0},
        {2, 2, CENTRE - 0x300000, 0x600000, 1, 0, 1, CENTRE - 0x500000, 0x600000},
        {7, 255, CENTRE + 0x600000, 0, 1, 1, 6, CENTRE + 0x600000, 0},
        {3, 3, 0x11111111, 0x2222, 9, 0, 1, 0x777, 9},  // no point: the parameter and the action
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.slot);
        cmd_rig r(w.slot, 134, 9);
        r.f.put32(ACTOR + act::X, 0x11111111);
        r.f.put32(ACTOR + act::DEPTH, 0x2222);
        // The placing puts 1 in the top digit of the colour and keeps the rest, 0x0123 to 0x1123.
        // Different colours for the two actors show that each keeps its own.
        r.f.put16(ACTOR + act::COLOUR, 0x0123);
        r.f.put16(ACTOR6 + act::COLOUR, 0x0045);
        EXPECT_EQ(r.run(w.cast), w.cmd);
        EXPECT_EQ(r.called(), (calls{{RESET, 0x06099D9C}}));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), gt_hex(w.z));
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), w.act);
        EXPECT_EQ(r.f.get8(ACTOR + act::FACING), w.facing);
        EXPECT_EQ(gt_hex(r.f.get16(ACTOR + act::COLOUR)), gt_hex(0x1123u));
        // Cast 3 takes slot 6's actor along; the others leave it.
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR6 + act::X)), gt_hex(w.cast == 3 ? w.x : 0));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR6 + act::DEPTH)), gt_hex(w.cast == 3 ? w.z : 0));
        EXPECT_EQ(gt_hex(r.f.get16(ACTOR6 + act::COLOUR)), gt_hex(w.cast == 3 ? 0x1045u : 0x45u));

        // The same slot under the walk handler. The stub answers 1, on the way, so the command
        // must stay 2.
        cmd_rig k(w.slot, 420, 9, 0x777);
        k.run(w.cast);
        ASSERT_EQ(k.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(k.f.calls[0].r[5]), gt_hex(w.walk_x));
        EXPECT_EQ(gt_hex(k.f.calls[0].r[6]), gt_hex(w.walk_z));
        EXPECT_EQ(k.cmd(), 2u);

        // The third handler undoes the colour change by copying BASE_COLOUR back, and again slot
        // 6's actor follows just for cast 3.
        cmd_rig b(w.slot, 386, 9);
        b.f.put16(ACTOR + act::COLOUR, 0x1123);
        b.f.put16(ACTOR + act::BASE_COLOUR, 0x0123);
        b.f.put16(ACTOR6 + act::COLOUR, 0x1045);
        b.f.put16(ACTOR6 + act::BASE_COLOUR, 0x0045);
        EXPECT_EQ(b.run(w.cast), 1u);
        EXPECT_EQ(gt_hex(b.f.get16(ACTOR + act::COLOUR)), gt_hex(0x0123u));
        EXPECT_EQ(gt_hex(b.f.get16(ACTOR6 + act::COLOUR)), gt_hex(w.cast == 3 ? 0x0045u : 0x1045u));
    }
}

TEST(St291Commands, TheWalkEnteredAtItsSlotTest) {
    // Slot 7 has a formation point and slot 5 has none, so both ways out of the slot test are
    // taken.
    for (uint32_t n : {7u, 5u}) {
        SCOPED_TRACE(n);
        cmd_rig r(n, 420, 9, 0x777);
        r.walk = 0;
        // The routine's frame as its head leaves it: PR and R8 to R14 above the cast index's word.
        sh2_ctx &c = r.f.c;
        const uint32_t sp = GT_STACK_TOP - 52;
        r.f.put32(sp, 255);
        r.f.put32(sp + 20, SH2_SENTINEL_PR);
        // Each saved register gets a value carrying its own number, 0x0C0C0008 for R8 up to
        // 0x0C0C000E for R14, so the check after the return catches a pop from the wrong word.
        for (uint32_t k = 0; k < 7; ++k) r.f.put32(sp + 24 + 4 * k, 0x0C0C0000u + 8 + k);
        c.r[15] = sp;
        // The entry lies past the routine's head, so the registers that the head would have set
        // are given here: the slot in R0 and R11, four times the slot in R9, the record in R13 and
        // the actor in R14. R5 and R6 hold the parameter and the action, which stay as the target
        // when the slot has no point.
        c.r[0] = c.r[11] = n, c.r[9] = 4 * n, c.r[10] = 0, c.r[12] = 1, c.r[13] = REC, c.r[14] = ACTOR;
        c.r[8] = RESET, c.r[5] = 0x777, c.r[6] = 9;
        r.f.run_raw(0x06099EC8u);
        EXPECT_EQ(gt_hex(c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (int k = 8; k <= 14; ++k) EXPECT_EQ(gt_hex(c.r[k]), gt_hex(0x0C0C0000u + k)) << "R" << k;
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(ACTOR));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(n == 7 ? CENTRE + 0x600000 : 0x777u));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), gt_hex(n == 7 ? 0u : 9u));
        // The walk's stub reports arrival, so the parameter becomes the reference X while the
        // command stays 2.
        EXPECT_EQ(gt_hex(r.param()), gt_hex(CENTRE));
        EXPECT_EQ(r.cmd(), 2u);
    }
}

TEST(St291Commands, RedFlash) {
    cmd_rig r(3, 614, 64, 1);
    r.f.put8(ACTOR + act::MOTION, 1);
    std::vector<std::vector<uint32_t>> blocks;
    r.f.stub(SHIFT, [&](sh2_ctx &c) {
        // The block lies in the routine's own stack frame, so it has to be copied during the call;
        // after the run the frame has been given back.
        const uint32_t b = c.r[4];
        blocks.push_back({r.f.get16(b), r.f.get16(b + 2), r.f.get16(b + 4), r.f.get16(b + 6),
                          r.f.get32(b + 8), r.f.get32(b + 12)});
        c.r[0] = c.r[4] = 0xDEAD;
    });
    // Each source colour is different, so a copy shifted by one entry would be noticed, and 0x1111
    // marks the places that no copy reached.
    for (uint32_t i = 0; i < 2048; ++i) {
        r.f.put16(k0::COLOURS + 2 * i, 0x4000 + i);
        r.f.put16(k0::COLOURS_BASE + 2 * i, 0x1111);
    }
    EXPECT_EQ(r.run(1), 1u);
    const uint32_t b = GT_STACK_TOP - 52 + 4;
    EXPECT_EQ(r.called(), (calls{{SHIFT, 0x06099FB8}, {SHIFT, 0x06099FEE}}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(b));
    // The first block covers 1024 colours from the start. The second covers 256 colours from byte
    // 3584, which is entry 1792, so it ends exactly at entry 2047.
    EXPECT_EQ(blocks, (std::vector<std::vector<uint32_t>>{
                          {64, 0xFF80, 0xFF80, 1024, k0::COLOURS_THIRD, k0::COLOURS},
                          {64, 0xFF80, 0xFF80, 256, k0::COLOURS_THIRD + 3584, k0::COLOURS + 3584}}));
    for (uint32_t i : {0u, 1023u, 1792u, 2047u}) {
        EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * i), 0x4000 + i) << i;
    }
    // The first and last entries of the gap between the two copies must keep their fill.
    for (uint32_t i : {1024u, 1791u}) {
        EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * i), 0x1111u) << i;
    }
    r.f.expect_ram_only({{k0::COLOURS_BASE, k0::COLOURS_BASE + 4096}, {REC + 12 + 3, REC + 12 + 4}});
}

TEST(St291Commands, RunOffToTheRight) {
    struct row {
        const char *name;
        uint32_t cast, act, ahead;
        calls expect;
    };
    // The limit is 128.0, and reaching it exactly counts: 0x800000 starts the run and 0x7FFFFF
    // does not. Cast 2 starts without looking at slot 1's actor, and action 23 means that the run
    // has already begun.
    const row rows[] = {
        {"cast 0, 128.0 ahead",
         0,
         1,
         0x800000,
         {{TURN, 0x0609A056}, {RESET, 0x0609A072}, {STOP, 0x0609A078}}},
        {"cast 0, less ahead", 0, 1, 0x7FFFFF, {{TURN, 0x0609A056}}},
        {"cast 0, already running", 0, 23, 0x900000, {{TURN, 0x0609A056}}},
        {"cast 2", 2, 1, 0, {{RESET, 0x0609A072}, {STOP, 0x0609A078}}},
        {"cast 2, already running", 2, 23, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(3, 814, w.act);
        r.f.put32(ACTOR + act::X, 0x01000000);
        r.f.put32(ACTOR1 + act::X, 0x01000000 + w.ahead);
        r.f.put8(ACTOR + act::FACING, 1);
        EXPECT_EQ(r.run(w.cast), 2u) << "the command stays";
        EXPECT_EQ(r.called(), w.expect);
        if (!w.expect.empty() && w.expect[0].first == TURN) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(0x01000000 + w.ahead));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[12]), gt_hex(ACTOR1)) << "R12 holds slot 1's actor";
        }
        // The call of STOP marks the rows in which the run starts. An actor already in action 23
        // keeps its zero speed and its facing, since the fields are set at the start alone and
        // TURN is a stub.
        bool runs = false;
        for (const auto &k : w.expect) runs = runs || k.first == STOP;
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), runs || w.act == 23 ? 23u : w.act);
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), gt_hex(runs ? 0x40000u : 0u));
        EXPECT_EQ(r.f.get8(ACTOR + act::FACING), runs ? 0u : 1u);
    }
}

}  // namespace

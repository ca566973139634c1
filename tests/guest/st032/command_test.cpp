// The command step: its result and frame, the dispatch through the stage's table, and the bodies that
// move, place, remove and animate a slot's actor or queue its message lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"

namespace {

// Record layout as the rig uses it: one command byte for each slot from REC + 12 and one 32-bit
// operand for each slot from REC + 80, so slot 3 has its byte at REC + 15 and its operand at REC +
// 92. The word at REC + 56 belongs to no slot; a few bodies write it.
constexpr uint32_t REC = 0x060C4000u;
constexpr uint32_t A = 0x060C1000u, A7 = 0x060C5000u, A8 = 0x060C5400u, A9 = 0x060C5800u, A10 = 0x060C5C00u;
constexpr uint32_t PARAMS = 0x060C6000u;
// Positions are 16.16 fixed point: the edges are 64.0 and 384.0, the camera X is 256.0. The tests
// of the screen limits below work in whole units added to these, and go one raw unit (1/65536) to
// the near side to pin the exact boundary.
constexpr uint32_t EDGE_L = 0x00400000u, EDGE_R = 0x01800000u, CAM_X = 0x01000000u;
constexpr uint8_t CMD = 20;  // the command number the rig gives the body under test
constexpr uint32_t RESET = game::F_0606C5F0, STOP = game::F_060627F0, TURN = game::F_06062810,
                   MARK = game::F_0606285C, JUMP = game::F_06062876, WALK = game::F_06062970,
                   QUEUE = game::F_06064B84, HEAD = game::F_06064C34, REPLACE = game::F_06064BAA,
                   ENDED = game::F_0606EFB8;

// A rig is one slot, one actor and one table entry. The stubs read walk_class, jump_frames,
// queue_head and anim_end when they are called, so a test may set these after construction and
// before run(). The stubs capture `this`, so a rig has to stay where it was built: a copy would
// still feed and record through the first object.
struct cmd_rig {
    guest_fixture f{&st032_module};
    uint32_t slot;
    uint32_t walk_class = 0, jump_frames = 20, queue_head = 0, anim_end = 0;
    std::vector<uint32_t> queued;
    // Slot `slot` runs the body at `body` as command CMD, with the operand `operand`.
    cmd_rig(uint32_t s, uint32_t body, uint32_t operand = 0) : slot(s) {
        // The table holds 49 halfwords, for commands 2 to 50, which is why 51 can serve as an
        // inert "removed" mark. Clearing it leaves CMD's entry as the one that leads to the body
        // under test.
        f.fill(st032::COMMAND_CASES, st032::COMMAND_CASES + 98, 0);
        // An entry is the body's displacement from COMMAND_BASE, not its address. Body 0x0609AEEA
        // gives 116, and command 20 has its entry at byte 36 of the table, since the first entry
        // is for command 2.
        f.put16(st032::COMMAND_CASES + 2 * (CMD - 2), body - st032::COMMAND_BASE);
        for (uint32_t a : {RESET, STOP, TURN, MARK, REPLACE, game::F_0606AD8C, game::F_0606F06C}) f.stub(a);
        // This one has to compute something real: the body at 626 compares the magnitude it gets
        // back with a limit, so a stub that left r0 alone would make the clamping rows
        // meaningless.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(WALK, [this](sh2_ctx &c) { c.r[0] = walk_class; });
        f.stub(JUMP, [this](sh2_ctx &c) { c.r[0] = jump_frames; });
        f.stub(HEAD, [this](sh2_ctx &c) { c.r[0] = queue_head; });
        f.stub(ENDED, [this](sh2_ctx &c) { c.r[0] = anim_end; });
        // Keeps just the line number from r4, in call order, so that the message test can compare
        // whole sequences.
        f.stub(QUEUE, [this](sh2_ctx &c) { queued.push_back(c.r[4]); });
        f.fill(REC, REC + 240, 0);
        for (uint32_t a : {A, A7, A8, A9, A10}) f.fill(a, a + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 4 * 7, A7);
        f.put32(k0::STORY_ACTORS + 4 * 8, A8);
        f.put32(k0::STORY_ACTORS + 4 * 9, A9);
        f.put32(k0::STORY_ACTORS + 4 * 10, A10);
        // Written after the four fixed actors on purpose. When the slot under test is 7, 8, 9 or
        // 10, its pointer then leads to A and not to the neighbour's record; the rows for slots 8,
        // 9 and 10 depend on this.
        f.put32(k0::STORY_ACTORS + 4 * slot, A);
        f.put32(game::CAMERA + cam::EDGE_L, EDGE_L);
        f.put32(game::CAMERA + cam::EDGE_R, EDGE_R);
        f.put32(game::CAMERA + cam::X, CAM_X);
        // Zero means no shake in progress. The row of body 482 that needs a shake writes a nonzero
        // word here first.
        f.put32(game::SHAKE, 0);
        f.put8(REC + 12 + slot, CMD);
        f.put32(REC + 80 + 4 * slot, operand);
        // Action 16 is standing, the state in which many bodies agree to start. Rows that need a
        // busy actor put 2 or 22 here instead.
        f.put8(A + act::ACTION, 16);
        // The actor stands at X 128.0 and depth 48.0. The others are at X 320.0 (slot 7), 288.0
        // (slot 8), 272.0 (slot 9) and 192.0 (slot 10), all different, so an expected X shows
        // which actor a body looked at.
        f.put32(A + act::X, 0x00800000u);
        f.put32(A + act::DEPTH, 0x00300000u);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 8, 0x00020000u);
        f.put32(A7 + act::X, 0x01400000u);
        f.put32(A7 + act::DEPTH, 0x00600000u);
        f.put32(A8 + act::X, 0x01200000u);
        f.put32(A9 + act::X, 0x01100000u);
        f.put32(A9 + act::HEIGHT, 0x00050000u);
        f.put32(A10 + act::X, 0x00C00000u);
    }
    // One call is one frame of the command step, with the slot in r4, the record in r5 and the
    // cast code in r6. The result is read as signed because the command byte comes back
    // sign-extended. State stays in guest memory between calls, so calling again gives the next
    // frame.
    int32_t run(uint32_t cast = 255) {
        f.c.r[4] = slot, f.c.r[5] = REC, f.c.r[6] = cast;
        f.run(st032::F_0609ADBA);
        return (int32_t)f.c.r[0];
    }
    uint32_t cmd() const { return f.get8(REC + 12 + slot); }
    uint32_t operand() const { return f.get32(REC + 80 + 4 * slot); }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // Gives the earliest recorded call to the address with its registers as they were on entry, or
    // null if there was none. The pointer leads into f.calls, so use it before the guest runs
    // again.
    const call_rec *first(uint32_t addr) const {
        for (const call_rec &c : f.calls)
            if (c.addr == addr) return &c;
        return nullptr;
    }
    uint32_t action() const { return f.get8(A + act::ACTION); }
    uint32_t state() const { return f.get16(A + act::STATE); }
};

TEST(St032Command, ResultFrameAndDispatch) {
    // Inert command bytes come back unchanged and touch nothing; an empty slot gives -1.
    struct row {
        const char *name;
        uint8_t byte;
        int32_t result;
    };
    // The byte is treated as signed: 0x80 comes back as -128 and 0xFF as -1. Dispatch thus has to
    // refuse negative values as well as 0, 1 and anything from 51 up.
    const row rows[] = {{"no command", 0, 0}, {"done", 1, 1},       {"removed", 51, 51},
                        {"127", 127, 127},    {"0x80", 0x80, -128}, {"0xFF", 0xFF, -1}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(3, 0x0609AEEA, 9);
        // Replaces the command the constructor stored, while operand 9 and a live actor stay in
        // place, so the byte alone is what stops the step.
        r.f.put8(REC + 12 + 3, w.byte);
        EXPECT_EQ(r.run(), w.result);
        EXPECT_TRUE(r.f.calls.empty());
        r.f.expect_ram_only({});
    }
    cmd_rig e(5, 0x0609AEEA);
    // The command byte is still CMD here, so the -1 comes from the missing actor. It is the same
    // value an inert 0xFF byte gives; a caller can't tell the two apart by the result.
    e.f.put32(k0::STORY_ACTORS + 4 * 5, 0);
    EXPECT_EQ(e.run(), -1);
    e.f.expect_ram_only({});
    // The table's entry 3034 is the exit itself: the command stays, on every call.
    cmd_rig x(3, 0x0609BA50);
    EXPECT_EQ(x.run(), CMD);
    EXPECT_EQ(x.run(), CMD);
    EXPECT_TRUE(x.f.calls.empty());
    // A displacement outside the stage's bodies is followed as guest code.
    cmd_rig g(3, 0x0609AF00);
    g.f.stub(0x0609AF00u);
    // Loads the same three registers as run(), by hand, because this case goes through run_raw.
    g.f.c.r[4] = 3, g.f.c.r[5] = REC, g.f.c.r[6] = 255;
    g.f.run_raw(st032::F_0609ADBA);
    ASSERT_EQ(g.order(), (std::vector<uint32_t>{0x0609AF00u}));
    // r14 already holds the actor when control reaches the foreign address, so the set-up shared
    // by the bodies is done before the jump.
    EXPECT_EQ(gt_hex(g.f.calls[0].r[14]), gt_hex(A));
    // The frame and registers a body sees: taken before it runs.
    cmd_rig r(4, 0x0609AEEA, 0x00ABCDEFu);
    r.f.put8(A + act::FRAME, 7);
    uint32_t frame[7] = {};
    uint32_t regs[16] = {};
    // The values are copied while the body is in the middle of its call to TURN. The frame lies on
    // the guest stack, at r15 upward, and is no longer reliable once the step has returned.
    r.f.stub(TURN, [&](sh2_ctx &c) {
        for (int i = 0; i < 7; ++i) frame[i] = r.f.get32(c.r[15] + 4 * i);
        for (int i = 0; i < 16; ++i) regs[i] = c.r[i];
    });
    EXPECT_EQ(r.run(2), 1);
    // The seven words are, in order, the action, the address of the command byte, the cast code,
    // the address of the operand, the actor's X, its animation frame and the right edge plus
    // 256.0. The two addresses let a body change its command and operand in place; the action, X
    // and frame are snapshots that don't follow later changes to the actor.
    EXPECT_EQ(frame[0], 16u);
    EXPECT_EQ(gt_hex(frame[1]), gt_hex(REC + 12 + 4));
    EXPECT_EQ(frame[2], 2u);
    EXPECT_EQ(gt_hex(frame[3]), gt_hex(REC + 80 + 16));
    EXPECT_EQ(gt_hex(frame[4]), "00800000");
    EXPECT_EQ(frame[5], 7u);
    // 384.0 + 256.0 = 640.0, the same X that the jumps to FAR aim at in the Jumps test.
    EXPECT_EQ(gt_hex(frame[6]), gt_hex(EDGE_R + 0x01000000u));
    EXPECT_EQ(gt_hex(regs[14]), gt_hex(A));
    EXPECT_EQ(gt_hex(regs[13]), gt_hex(REC));
    EXPECT_EQ(regs[12], 4u);
    EXPECT_EQ(regs[11], 1u);
    EXPECT_EQ(gt_hex(regs[10]), gt_hex(game::F_06064B84));
    // Besides serving calls to RESET, this register value shows up as a coordinate in the Walks
    // test: in the slot 5 row of body 626 it is passed on as the depth.
    EXPECT_EQ(gt_hex(regs[9]), gt_hex(game::F_0606C5F0));
    EXPECT_EQ(regs[8], 2u);
    EXPECT_EQ(gt_hex(regs[5]), "00ABCDEF");
}

// One frame of a body: the result, the calls in order and what it leaves in the actor.
struct body_row {
    // The number that opens a name in these tables is the body's displacement from COMMAND_BASE,
    // the same number its table entry holds: 0x0609AEEA is 116, 0x0609BA20 is 2986.
    const char *name;
    uint32_t body, slot, cast;
    uint8_t action;
    uint32_t operand;
    // CMD means the body wants another frame, 1 that it is done, and 51 that the actor has gone.
    // Other values are the command the body moves on to, such as 25 or 39.
    int32_t result;
    std::vector<uint32_t> calls;
    // Runs last before the call, after the rig's defaults and the row's action, so it can override
    // either.
    std::function<void(cmd_rig &)> before = nullptr;
    std::function<void(cmd_rig &)> check = nullptr;
};

void run_rows(const std::vector<body_row> &rows) {
    for (const body_row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(w.slot, w.body, w.operand);
        r.f.put8(A + act::ACTION, w.action);
        if (w.before) w.before(r);
        EXPECT_EQ(r.run(w.cast), w.result);
        EXPECT_EQ(r.order(), w.calls);
        // The actor goes in r4 to the callees, except for the five listed: those take a plain
        // number, the shake record or a message line there, or are queue calls with no actor at
        // all. A new stub whose first argument isn't the actor has to join this list.
        for (const call_rec &c : r.f.calls) {
            if (c.addr != k0::F_0601BBBC && c.addr != game::F_0606F06C && c.addr != QUEUE && c.addr != HEAD &&
                c.addr != REPLACE) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            }
        }
        if (w.check) w.check(r);
    }
}

// Three shapes recur. Some bodies act at once whatever the action (136, 2082, 2276). Some wait,
// with the command unchanged, until the action is 16 (116, 1686, 1716). Others go through phases
// told apart by the action alone: 346 enters action 4, then asks ENDED on each call, and only when
// the low byte of the answer is nonzero goes to action 1. So 0x101 ends it and 0x100 does not.
TEST(St032Command, TurnsAndActions) {
    auto turned_to = [](uint32_t x) {
        return [x](cmd_rig &r) { EXPECT_EQ(gt_hex(r.first(TURN)->r[5]), gt_hex(x)); };
    };
    // The motion is checked along with the action because bodies differ in whether they write it:
    // 2082 and 2296 both end in action 16, but the first sets motion 1 and the second leaves what
    // was there.
    auto leaves = [](uint32_t action, uint32_t motion) {
        return [action, motion](cmd_rig &r) {
            EXPECT_EQ(r.action(), action);
            EXPECT_EQ(r.f.get8(A + act::MOTION), motion);
        };
    };
    // 9 is a marker that none of these bodies writes. If it is still there afterwards the motion
    // was left alone, which the rig's default of 0 could not show.
    auto motion9 = [](cmd_rig &r) { r.f.put8(A + act::MOTION, 9); };
    // clang-format off
    run_rows({
        {"116 standing turns", 0x0609AEEA, 3, 255, 16, 0x500000, 1, {TURN}, nullptr, turned_to(0x500000)},
        {"116 busy waits", 0x0609AEEA, 3, 255, 22, 0x500000, CMD, {}},
        {"136 turn and input slot 4", 0x0609AEFE, 3, 255, 22, 0x500000, 1, {TURN, MARK}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.first(MARK)->r[5], 4u); }},
        {"1686 standing turns, command 25", 0x0609B50C, 3, 255, 16, 0x700000, 25, {TURN}, nullptr, turned_to(0x700000)},
        {"1686 busy waits", 0x0609B50C, 3, 255, 2, 0x700000, CMD, {}},
        {"300 into action 3", 0x0609AFA2, 3, 255, 16, 0, 1, {RESET, STOP},
         [](cmd_rig &r) { r.f.put8(A + 285, 5); },
         [&](cmd_rig &r) { leaves(3, 2)(r); EXPECT_EQ(r.f.get8(A + 285), 0u); }},
        {"300 already 3: done, untouched", 0x0609AFA2, 3, 255, 3, 0, 1, {}, motion9, leaves(3, 9)},
        {"346 starts action 4", 0x0609AFD0, 3, 255, 16, 0, CMD, {RESET, STOP}, motion9, leaves(4, 9)},
        {"346 action 4 playing", 0x0609AFD0, 3, 255, 4, 0, CMD, {ENDED}, motion9, leaves(4, 9)},
        {"346 action 4 ended", 0x0609AFD0, 3, 255, 4, 0, 1, {ENDED, RESET},
         [](cmd_rig &r) { r.anim_end = 0x101; }, leaves(1, 1)},
        {"346 the low byte decides", 0x0609AFD0, 3, 255, 4, 0, CMD, {ENDED},
         [](cmd_rig &r) { r.anim_end = 0x100; }},
        {"444 idle", 0x0609B032, 3, 2, 22, 0, 1, {RESET, STOP}, nullptr, leaves(1, 1)},
        {"444 cast code 0 stands", 0x0609B032, 3, 0, 22, 0, 1, {RESET, STOP}, nullptr, leaves(16, 1)},
        {"444 slot 8 stands whatever the cast", 0x0609B032, 8, 4, 22, 0, 1, {RESET, STOP}, nullptr, leaves(16, 1)},
        {"1716 standing to 1", 0x0609B52A, 3, 255, 16, 0, 1, {RESET}, nullptr, leaves(1, 0)},
        {"1716 busy waits", 0x0609B52A, 3, 255, 2, 0, CMD, {}},
        {"2082 stands", 0x0609B698, 3, 255, 2, 0, 1, {RESET}, nullptr, leaves(16, 1)},
        {"2276 action 65", 0x0609B75A, 3, 255, 2, 0, 1, {RESET}, motion9, leaves(65, 9)},
        {"2296 stands, motion kept", 0x0609B76E, 3, 255, 2, 0, 1, {RESET}, motion9, leaves(16, 9)},
        {"2402 busy: no count", 0x0609B7D8, 3, 255, 2, 3, CMD, {}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.operand(), 3u); }},
        {"2402 standing counts", 0x0609B7D8, 3, 255, 16, 3, CMD, {}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.operand(), 2u); }},
        {"2402 last count: action 4, command 39", 0x0609B7D8, 3, 255, 16, 1, 39, {RESET}, nullptr, leaves(4, 0)},
        {"2452 playing", 0x0609B80A, 3, 255, 5, 0, CMD, {ENDED}},
        {"2452 ended: facing right, 107 from frame 2", 0x0609B80A, 3, 255, 5, 0, 40, {ENDED, RESET},
         [](cmd_rig &r) { r.anim_end = 1; r.f.put8(A + act::FACING, 1); },
         [](cmd_rig &r) { EXPECT_EQ(r.action(), 107u); EXPECT_EQ(r.f.get8(A + act::FRAME), 2u);
                          // Facing 0 is right and 1 is left. The row starts at 1, so this proves a
                          // write and not just the cleared record.
                          EXPECT_EQ(r.f.get8(A + act::FACING), 0u); }},
        {"1322 facing left", 0x0609B3A0, 3, 255, 2, 0, 1, {}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.f.get8(A + act::FACING), 1u); }},
        {"2584 facing right, timer held", 0x0609B88E, 3, 255, 2, 0, CMD, {},
         [](cmd_rig &r) { r.f.put8(A + act::FACING, 1); r.f.put16(A + act::FRAME_TIMER, 5); },
         [](cmd_rig &r) { EXPECT_EQ(r.f.get8(A + act::FACING), 0u); EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u); }},
        {"2502 timer held", 0x0609B83C, 3, 255, 2, 0, CMD, {},
         [](cmd_rig &r) { r.f.put16(A + act::FRAME_TIMER, 5); },
         [](cmd_rig &r) { EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u); }},
        {"2510 depth-key bias -2", 0x0609B844, 3, 255, 2, 0, 1, {}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.f.get16(A + act::DEPTH_BIAS), 0xFFFEu); }},
    });
    // clang-format on
}

// A hold works by clearing the frame timer on every call, so the animation never gets to its next
// frame. The body itself doesn't end: its result stays CMD. Body 1958 counts its operand down
// first, testing for zero before it takes one off: 2 becomes 1, 1 becomes 0 with the actor still
// as it was, and only the next call, finding 0, goes into action 53.
TEST(St032Command, AnimationHolds) {
    auto timer = [](uint32_t v) {
        return [v](cmd_rig &r) { EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), v); };
    };
    // Gives the timer a nonzero start. A result of 0 then means held and 9 means untouched, as
    // with action 3 on frame 1.
    auto frame = [](uint32_t fr) {
        return [fr](cmd_rig &r) {
            r.f.put8(A + act::FRAME, fr);
            r.f.put16(A + act::FRAME_TIMER, 9);
        };
    };
    // clang-format off
    run_rows({
        {"1472 action 3 on frame 2 holds", 0x0609B436, 3, 255, 3, 0, CMD, {}, frame(2), timer(0)},
        {"1472 action 3 on frame 1 runs", 0x0609B436, 3, 255, 3, 0, CMD, {}, frame(1), timer(9)},
        {"1472 into action 3", 0x0609B436, 3, 255, 16, 0, CMD, {RESET},
         [](cmd_rig &r) { r.f.put8(A + 285, 1); },
         [](cmd_rig &r) { EXPECT_EQ(r.action(), 3u); EXPECT_EQ(r.f.get8(A + 285), 0u); }},
        {"1958 counting, facing right: turn to the camera, standing to 1", 0x0609B61C, 3, 255, 16, 2, CMD,
         {TURN, RESET}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.operand(), 1u); EXPECT_EQ(gt_hex(r.first(TURN)->r[5]), gt_hex(CAM_X));
                          // The turn comes before the change to action 1, and both happen on a
                          // frame that only counts; the count reaching zero isn't needed for them.
                          EXPECT_EQ(r.action(), 1u); }},
        {"1958 counting, facing left: no turn", 0x0609B61C, 3, 255, 2, 1, CMD, {},
         [](cmd_rig &r) { r.f.put8(A + act::FACING, 1); },
         [](cmd_rig &r) { EXPECT_EQ(r.operand(), 0u); EXPECT_EQ(r.action(), 2u); }},
        {"1958 counted out: into 53", 0x0609B61C, 3, 255, 1, 0, CMD, {RESET}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.action(), 53u); }},
        {"1958 53 on frame 2 holds", 0x0609B61C, 3, 255, 53, 0, CMD, {}, frame(2), timer(0)},
    });
    // clang-format on
    // The hold uses the frame at the start of the call, not one a callee moves on.
    cmd_rig r(3, 0x0609B436);
    r.f.put8(A + act::ACTION, 3);
    r.f.put8(A + act::FRAME, 2);
    r.f.put16(A + act::FRAME_TIMER, 9);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
}

// A walking body works out a target from its slot, passes it to WALK as X in r5 and depth in r6,
// and goes by the class that comes back: 0 means arrived and moves on to command 2, while 1, 2 and
// 3 all keep the command. The spacing differs by slot so that the actors don't end up on one spot:
// in 626 slots 0, 1 and 2 stop 96.0, 128.0 and 64.0 left of slot 8, at depths 0, 96.0 and 192.0.
TEST(St032Command, Walks) {
    // The ASSERT leaves only this lambda, which is enough to keep the register checks from reading
    // through a null pointer; the other checks of the row still run.
    auto walked_to = [](uint32_t x, uint32_t z) {
        return [x, z](cmd_rig &r) {
            const call_rec *w = r.first(WALK);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(gt_hex(w->r[5]), gt_hex(x));
            EXPECT_EQ(gt_hex(w->r[6]), gt_hex(z));
        };
    };
    auto walking = [](cmd_rig &r) { r.walk_class = 2; };
    const uint32_t S7 = 0x01400000u, S8 = 0x01200000u;
    // Arriving also stores a neighbour's X in the operand, slot 8's in 626 and slot 7's in 2126
    // and 2200, so the following command starts with it. In 2126 this replaces the very operand
    // the target was computed from.
    auto op_is = [](uint32_t v) { return [v](cmd_rig &r) { EXPECT_EQ(gt_hex(r.operand()), gt_hex(v)); }; };
    auto both = [](std::function<void(cmd_rig &)> a, std::function<void(cmd_rig &)> b) {
        return [a, b](cmd_rig &r) {
            a(r);
            b(r);
        };
    };
    // The 626 rows show this call before WALK because the distance is limited first. With slot 8
    // at 1024.0 the target would be 928.0, which is 800.0 from the actor at 128.0; over 640.0, it
    // becomes 128.0 + 640.0 = 768.0. A distance of exactly 640.0 passes unchanged. Slot 5 has no
    // target of its own in this body, so leftover register values go through the same limit.
    const uint32_t ABS = k0::F_0601BBBC;
    // clang-format off
    run_rows({
        {"626 slot 0 arrives", 0x0609B0E8, 0, 0, 16, 0, 2, {ABS, WALK}, nullptr,
         both(walked_to(S8 - 0x600000, 0), op_is(S8))},
        {"626 slot 1 walking", 0x0609B0E8, 1, 1, 16, 0, CMD, {ABS, WALK}, walking, walked_to(S8 - 0x800000, 0x600000)},
        {"626 slot 2", 0x0609B0E8, 2, 2, 16, 0, 2, {ABS, WALK}, nullptr, walked_to(S8 - 0x400000, 0xC00000)},
        {"626 far right clamps to 640.0 on its side", 0x0609B0E8, 0, 0, 16, 0, CMD, {ABS, WALK},
         [](cmd_rig &r) { r.walk_class = 3; r.f.put32(A8 + act::X, 0x04000000); },
         walked_to(0x00800000 + 0x02800000, 0)},
        {"626 far left clamps", 0x0609B0E8, 0, 0, 16, 0, CMD, {ABS, WALK},
         [](cmd_rig &r) { r.walk_class = 3; r.f.put32(A + act::X, 0x04000000); },
         walked_to(0x04000000 - 0x02800000, 0)},
        {"626 exactly 640.0 is not clamped", 0x0609B0E8, 0, 0, 16, 0, CMD, {ABS, WALK},
         [](cmd_rig &r) { r.walk_class = 1; r.f.put32(A8 + act::X, 0x00800000 + 0x02800000 + 0x600000); },
         walked_to(0x00800000 + 0x02800000, 0)},
        {"626 slot 5 walks toward the registers", 0x0609B0E8, 5, 0, 16, 0, 2, {ABS, WALK}, nullptr,
         walked_to(0x00800000 + 0x02800000, game::F_0606C5F0)},
        {"2126 slot 0", 0x0609B6C4, 0, 0, 16, 0x02000000, 2, {WALK}, nullptr,
         both(walked_to(0x02000000 - 0xA00000, 0), op_is(S7))},
        {"2126 slot 1", 0x0609B6C4, 1, 1, 16, 0x02000000, CMD, {WALK}, walking, walked_to(0x02000000 - 0x600000, 0)},
        {"2126 slot 2", 0x0609B6C4, 2, 2, 16, 0x02000000, CMD, {WALK}, walking,
         walked_to(0x02000000 - 0x400000, 0x600000)},
        {"2126 slot 9: the operand at its own depth", 0x0609B6C4, 9, 255, 16, 0x02000000, CMD, {WALK}, walking,
         walked_to(0x02000000, 0x300000)},
        {"2200 slot 0", 0x0609B70E, 0, 0, 16, 0x7, 2, {WALK}, nullptr,
         both(walked_to(S7 - 0xA00000, 0x600000), op_is(S7))},
        {"2200 slot 1", 0x0609B70E, 1, 1, 16, 0x7, CMD, {WALK}, walking, walked_to(S7 + 0x600000, 0x600000)},
        {"2200 slot 2", 0x0609B70E, 2, 2, 16, 0x7, CMD, {WALK}, walking, walked_to(S7 - 0x600000, 0x600000)},
        {"2200 slot 11: the operand", 0x0609B70E, 11, 255, 16, 0x00345678, CMD, {WALK}, walking,
         walked_to(0x00345678, 0x600000)},
        {"220 cast 0 counting: camera follows, no pad", 0x0609AF52, 0, 0, 22, 3, CMD, {}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.operand(), 2u); EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "01000000");
                          // No held pad bit is set while the count runs. Once the operand is found
                          // at 0, bit 0x80 is written and the actor walks; for another cast code
                          // it is written at once, whatever the operand says.
                          EXPECT_EQ(r.f.get16(A + act::HELD), 0u); }},
        {"220 cast 0 counted out: walks by the pad", 0x0609AF52, 0, 0, 22, 0, CMD, {RESET}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "01000000");
                          EXPECT_EQ(r.f.get16(A + act::HELD), 0x80u); EXPECT_EQ(r.action(), 2u);
                          EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00018000"); }},
        {"220 other cast: the operand is not counted", 0x0609AF52, 1, 1, 2, 3, CMD, {}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.operand(), 3u); EXPECT_EQ(r.f.get32(REC + 56), 0u);
                          EXPECT_EQ(r.f.get16(A + act::HELD), 0x80u); EXPECT_EQ(r.action(), 2u); }},
        {"970 starts walking", 0x0609B240, 3, 255, 16, 0x900000, CMD, {TURN, RESET, STOP}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.action(), 2u); EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
                          // The speed is 1.25 here, against 1.5 in the 220 row that begins
                          // walking. The two are easy to mix up when reading the hex.
                          EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00014000");
                          EXPECT_EQ(gt_hex(r.first(TURN)->r[5]), "00900000"); }},
        {"970 walking already", 0x0609B240, 3, 255, 2, 0x900000, CMD, {}},
    });
    // clang-format on
}

// This body doesn't finish by itself: every row expects CMD. Too far behind slot 8, it loads the
// operand with 16 and takes one off in the same call, hence 15. While the count is nonzero it goes
// on running even if the distance has closed, so the actor doesn't flip between running and
// standing at the limit. Once the count is out and the gap is within the limit, it goes to idle
// and turns.
TEST(St032Command, KeepsUpWithSlot8) {
    struct row {
        const char *name;
        uint32_t slot;
        uint8_t action;
        uint32_t operand;
        // The limit must be exceeded, not just reached: slot 0 stays at 256.0 and runs at one raw
        // unit more. Slot 5 has no limit of its own and is measured against the cast code as a raw
        // number, so with 255 a gap of 256 raw units, a 256th of one whole unit, already sets it
        // running.
        int32_t s8_ahead;  // slot 8's X less the actor's
        std::vector<uint32_t> calls;
        uint32_t action_after, operand_after;
        uint8_t state_after;
    };
    // clang-format off
    const row rows[] = {
        {"slot 0 close, standing: idle and turn", 0, 16, 0, 0x800000, {RESET, TURN}, 1, 0, 0},
        {"slot 0 beyond 256.0: run 16 frames", 0, 2, 0, 0x1000001, {}, 2, 15, 0},
        {"slot 0 exactly 256.0 stays", 0, 2, 0, 0x1000000, {STOP, RESET, TURN}, 1, 0, 0},
        {"slot 1 beyond 192.0, idle starts running", 1, 1, 0, 0xC00001, {RESET}, 2, 15, 0},
        {"slot 2 counting while close", 2, 2, 5, 0x100000, {}, 2, 4, 0},
        {"slot 1 turning marks its state", 1, 17, 0, 0, {TURN}, 17, 0, 1},
        {"slot 0 turning does not", 0, 17, 0, 0, {TURN}, 17, 0, 0},
        {"slot 5 compares with its cast code", 5, 2, 0, 256, {}, 2, 15, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(w.slot, 0x0609B26A, w.operand);
        r.f.put8(A + act::ACTION, w.action);
        // Overrides the slot 8 position the rig gave, measured from the actor's own 128.0.
        r.f.put32(A8 + act::X, 0x00800000u + (uint32_t)w.s8_ahead);
        EXPECT_EQ(r.run(255), CMD);
        EXPECT_EQ(r.order(), w.calls);
        EXPECT_EQ(r.action(), w.action_after);
        EXPECT_EQ(r.operand(), w.operand_after);
        EXPECT_EQ(r.f.get8(A + 285), w.state_after);
        // A running count and the running speed go together, also for an actor that was already in
        // action 2 and so made no RESET call.
        if (w.operand_after) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00014000");
        }
    }
}

// JUMP takes the target X in r5, the depth in r6 and a frame count in r7, and returns the frames
// of the jump, 20 in the rig. Unlike the walks, these bodies don't wait for landing: one call
// starts the jump and hands over to the next command. Bodies that need something later leave it in
// the operand, either a neighbour's X or a count based on the returned frames.
TEST(St032Command, Jumps) {
    const uint32_t S7 = 0x01400000u, S8 = 0x01200000u, S9 = 0x01100000u;
    // The frame count is compared as well, since 1514 tells its slots apart by it: 48, 64 and 72
    // for slots 10, 11 and 12. A 0 is passed on as it is by the bodies that give no count of their
    // own.
    auto jumped = [](uint32_t x, uint32_t z, uint32_t n) {
        return [x, z, n](cmd_rig &r) {
            const call_rec *j = r.first(JUMP);
            ASSERT_NE(j, nullptr);
            EXPECT_EQ(gt_hex(j->r[5]), gt_hex(x));
            EXPECT_EQ(gt_hex(j->r[6]), gt_hex(z));
            EXPECT_EQ(j->r[7], n);
        };
    };
    auto then_op = [](std::function<void(cmd_rig &)> a, uint32_t op) {
        return [a, op](cmd_rig &r) {
            a(r);
            EXPECT_EQ(gt_hex(r.operand()), gt_hex(op));
        };
    };
    // OWN is the depth the rig gave the actor: rows that expect it show the body keeping the
    // actor's depth, as against those that force 0 or 96.0. FAR is 640.0, beyond the right edge of
    // the screen.
    const uint32_t OWN = 0x00300000u, FAR = EDGE_R + 0x01000000u;
    // clang-format off
    run_rows({
        {"1258", 0x0609B360, 3, 255, 16, 0, 25, {JUMP}, nullptr, jumped(S8 + 0x100000, 0, 40)},
        {"1296", 0x0609B386, 3, 255, 16, 0, 1, {JUMP}, nullptr, jumped(S8 - 0x280000, OWN, 64)},
        {"1514 slot 10", 0x0609B460, 10, 255, 16, 0, 24, {JUMP}, nullptr,
         then_op(jumped(S9 - 0x600000, OWN, 48), S9)},
        {"1514 slot 11", 0x0609B460, 11, 255, 16, 0, 25, {JUMP}, nullptr, jumped(S9 - 0x80000, OWN, 64)},
        {"1514 slot 12", 0x0609B460, 12, 255, 16, 0, 25, {JUMP}, nullptr, jumped(S9 - 0x200000, OWN, 72)},
        {"1514 other slots only write 24", 0x0609B460, 13, 255, 16, 5, 24, {}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.operand(), 5u); }},
        {"2310", 0x0609B77C, 3, 255, 16, 0, 38, {JUMP},
         [](cmd_rig &r) { r.f.put16(A + act::DEPTH_BIAS, 7); },
         [&](cmd_rig &r) { then_op(jumped(S7 + 0x100000, 0x600000, 0), 8)(r);
                           // The bias starts at 7 in this row, so a 0 here was written by the
                           // body.
                           EXPECT_EQ(r.f.get16(A + act::DEPTH_BIAS), 0u); }},
        {"2644", 0x0609B8CA, 3, 255, 16, 0, 46, {JUMP}, nullptr, jumped(FAR, OWN, 0)},
        {"2746 slot 0", 0x0609B930, 0, 0, 16, 0, 2, {JUMP}, nullptr, then_op(jumped(S8 - 0x1000000, 0, 0), S8)},
        {"2746 slot 1", 0x0609B930, 1, 1, 16, 0, 2, {JUMP}, nullptr, jumped(S8 - 0xC00000, 0, 0)},
        {"2746 slot 2", 0x0609B930, 2, 2, 16, 0, 2, {JUMP}, nullptr, jumped(S8 - 0x800000, 0x600000, 0)},
        {"2746 slot 6: no jump", 0x0609B930, 6, 255, 16, 0, 2, {}, nullptr,
         [=](cmd_rig &r) { EXPECT_EQ(gt_hex(r.operand()), gt_hex(S8)); }},
        {"2986: the jump's frames less 9", 0x0609BA20, 3, 255, 16, 0, 31, {JUMP}, nullptr,
         then_op(jumped(FAR, OWN, 0), 20 - 8)},
        {"526 drops in", 0x0609B084, 3, 255, 16, 0, 11, {game::F_0606AD8C}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "FE000000");
                          // Heights are negative above the floor: FE000000 is -512.0. That is why
                          // 562 waits at -1.0 and takes 0 as having landed.
                          EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00020000"); }},
        {"562 above the floor waits", 0x0609B0A8, 3, 255, 16, 0, CMD, {},
         [](cmd_rig &r) { r.f.put32(A + act::HEIGHT, 0xFFFF0000u); }},
        {"562 on the floor shakes", 0x0609B0A8, 3, 255, 16, 0, 1, {game::F_0606F06C}, nullptr,
         [](cmd_rig &r) { const call_rec *s = r.first(game::F_0606F06C);
                          // The shake call takes the shake record and not the actor in r4, so
                          // run_rows leaves its first argument to this check.
                          EXPECT_EQ(gt_hex(s->r[4]), gt_hex(game::SHAKE)); EXPECT_EQ(s->r[5], 8u);
                          EXPECT_EQ(s->r[6], 64u); }},
    });
    // clang-format on
}

// Countdowns here take one off before they test, so an operand of 1 acts in the same call and 2
// acts on the next. Removal needs the actor at or past a limit: 592 at the left edge less 64.0,
// 1328 and 1392 at the right edge plus 80.0 (464.0), 2668 at plus 192.0 (576.0). Most report 51,
// but 592 removes the actor and still reports 1, so the result alone doesn't tell that a slot was
// given up.
TEST(St032Command, PlacesAndRemoves) {
    // Removal is the value 2 in the actor's state word. The false form matters as much: it shows
    // that one raw unit short of the limit nothing was marked.
    auto removed = [](bool yes) { return [yes](cmd_rig &r) { EXPECT_EQ(r.state(), yes ? 2u : 0u); }; };
    auto at = [](uint32_t x) { return [x](cmd_rig &r) { r.f.put32(A + act::X, x); }; };
    // clang-format off
    run_rows({
        {"154 counting", 0x0609AF10, 3, 255, 16, 2, CMD, {}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.operand(), 1u); EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00800000"); }},
        {"154 operand 1 acts at once", 0x0609AF10, 3, 255, 16, 1, 5, {}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.operand(), 96u); EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(EDGE_L)); }},
        {"154 slot 2 stands further left", 0x0609AF10, 2, 255, 16, 1, 5, {}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(EDGE_L - 0x400000)); }},
        {"2526 on slot 9", 0x0609B854, 3, 255, 16, 0, 43, {RESET, STOP}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01100000");
                          // Slot 9 is at height 5.0 and the result is -11.0, so the actor ends
                          // 16.0 above it.
                          EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "FFF50000");
                          EXPECT_EQ(r.action(), 100u); EXPECT_EQ(r.f.get16(A + act::DEPTH_BIAS), 2u);
                          EXPECT_EQ(r.f.get8(A + act::MOTION), 0u); }},
        {"2598 rides slot 9", 0x0609B89C, 3, 255, 16, 0, CMD, {},
         [](cmd_rig &r) { r.f.put16(A + act::FRAME_TIMER, 4); },
         [](cmd_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01100000");
                          // The state is checked too, since the same body removes the actor as
                          // soon as slot 9 has no record.
                          EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u); EXPECT_EQ(r.state(), 0u); }},
        {"2598 without slot 9 is removed", 0x0609B89C, 3, 255, 16, 0, 51, {},
         [](cmd_rig &r) { r.f.put32(k0::STORY_ACTORS + 36, 0); }, removed(true)},
        {"482 depth 0, no shake", 0x0609B058, 3, 255, 16, 0, CMD, {},
         [](cmd_rig &r) { r.f.put32(A + act::DEPTH, 0); }},
        {"482 other depth: done before the test", 0x0609B058, 3, 255, 16, 0, 1, {}},
        {"482 shaking: slot 4 and the camera centre", 0x0609B058, 3, 255, 16, 0, 1, {MARK},
         [](cmd_rig &r) { r.f.put32(game::SHAKE, 0xFFFF0000u); r.f.put32(A + act::DEPTH, 0); },
         [](cmd_rig &r) { EXPECT_EQ(r.first(MARK)->r[5], 4u); EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "00500000"); }},
        {"592 on screen", 0x0609B0C6, 3, 255, 2, 0, CMD, {MARK}, at(EDGE_L - 0x3FFFFF), removed(false)},
        {"592 off the left edge", 0x0609B0C6, 3, 255, 2, 0, 1, {MARK}, at(EDGE_L - 0x400000),
         [=](cmd_rig &r) { removed(true)(r); EXPECT_EQ(r.first(MARK)->r[5], 3u); }},
        {"1328 starts walking right", 0x0609B3A6, 3, 255, 16, 0, CMD, {RESET},
         [](cmd_rig &r) { r.f.put8(A + act::FACING, 1); },
         [=](cmd_rig &r) { EXPECT_EQ(r.action(), 2u); EXPECT_EQ(r.f.get8(A + act::FACING), 0u);
                          // Facing was set to 1 beforehand, so this shows the body turning the
                          // actor right by itself, without a call to TURN.
                          EXPECT_EQ(r.f.get8(A + act::BOX_MASK), 0xFFu); removed(false)(r); }},
        {"1328 past the right edge + 80.0", 0x0609B3A6, 3, 255, 2, 0, 51, {}, at(EDGE_R + 0x500000), removed(true)},
        {"1328 just short", 0x0609B3A6, 3, 255, 2, 0, CMD, {}, at(EDGE_R + 0x4FFFFF), removed(false)},
        {"1392 by the pad from walking", 0x0609B3E6, 3, 255, 22, 0, CMD, {RESET, STOP}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.action(), 2u); EXPECT_EQ(r.f.get16(A + act::HELD), 0x80u);
                          EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00014000");
                          // The mask is written on the frame that starts the walk, as in 1328,
                          // well before the actor gets to the edge.
                          EXPECT_EQ(r.f.get8(A + act::BOX_MASK), 0xFFu); }},
        {"1392 past the edge", 0x0609B3E6, 3, 255, 2, 0, 51, {}, at(EDGE_R + 0x500000), removed(true)},
        {"2668 short of the edge + 192.0: the frame held", 0x0609B8E2, 3, 255, 2, 0, CMD, {},
         [](cmd_rig &r) { r.f.put32(A + act::X, EDGE_R + 0xBFFFFF); r.f.put16(A + act::FRAME_TIMER, 5); },
         [](cmd_rig &r) { EXPECT_EQ(r.state(), 0u); EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u); }},
        {"2668 past it", 0x0609B8E2, 3, 255, 2, 0, 51, {}, at(EDGE_R + 0xC00000), removed(true)},
        {"2048 counting", 0x0609B676, 3, 255, 2, 2, CMD, {}, nullptr, removed(false)},
        {"2048 operand 1 removes at once", 0x0609B676, 3, 255, 2, 1, 51, {}, nullptr, removed(true)},
        {"1736 counting", 0x0609B53E, 3, 255, 16, 2, CMD, {}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.operand(), 1u); }},
        {"1736 counted out: turn right, then leave", 0x0609B53E, 3, 255, 16, 1, 1, {TURN, RESET}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(gt_hex(r.first(TURN)->r[5]), gt_hex(EDGE_R)); EXPECT_EQ(r.action(), 64u);
                          // When the count runs out the actor is told to turn, and the standing
                          // test follows in the same call. Standing, it leaves at once at 1.5;
                          // busy, it keeps the command with state byte 1. The next call finds
                          // operand 0, skips the turn and makes the standing test alone.
                          EXPECT_EQ(r.f.get8(A + 285), 0u); EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00018000"); }},
        {"1736 counted out, busy: state byte 1", 0x0609B53E, 3, 255, 2, 1, CMD, {TURN}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.f.get8(A + 285), 1u); }},
        {"1736 operand 0: the standing test only", 0x0609B53E, 3, 255, 16, 0, 1, {RESET}},
        {"1842 facing left turns first", 0x0609B5A8, 3, 255, 1, 0, 1, {TURN, RESET, STOP},
         [](cmd_rig &r) { r.f.put8(A + act::FACING, 1); },
         [](cmd_rig &r) { EXPECT_EQ(r.action(), 2u); EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00018000"); }},
        {"1842 busy waits", 0x0609B5A8, 3, 255, 22, 0, CMD, {}},
        {"1906 left of slot 10", 0x0609B5E8, 3, 255, 16, 0, 1, {RESET}, nullptr,
         [](cmd_rig &r) { EXPECT_EQ(r.action(), 64u); EXPECT_EQ(r.f.get8(A + act::MOTION), 3u); }},
        {"1906 level with slot 10", 0x0609B5E8, 3, 255, 16, 0, CMD, {}, at(0x00C00000)},
        {"1906 already 64", 0x0609B5E8, 3, 255, 64, 0, CMD, {}},
    });
    // clang-format on
}

// These bodies are done after one call whether or not they queued anything, so a busy queue drops
// the lines and doesn't delay them. Only the low 16 bits of the queue head count: 0x10000 is free,
// 0x8000 is busy. In 808, cast 3 is the exception: it replaces what is queued even when the head
// is nonzero.
TEST(St032Command, MessageLines) {
    struct row {
        const char *name;
        uint32_t body, cast, head;
        std::vector<uint32_t> replaced, queued;
    };
    // clang-format off
    const row rows[] = {
        {"808 cast 1", 0x0609B19E, 1, 0, {}, {1, 6, 9, 14}},
        {"808 cast 2", 0x0609B19E, 2, 0, {}, {2, 6, 10, 14}},
        {"808 cast 4", 0x0609B19E, 4, 0, {}, {4, 6, 12, 14}},
        {"808 cast 5", 0x0609B19E, 5, 0, {}, {5, 8, 13, 14}},
        {"808 cast 0: only the last line", 0x0609B19E, 0, 0, {}, {14}},
        {"808 cast 3 replaces the queue", 0x0609B19E, 3, 0x8003, {3}, {7, 11, 14}},
        {"808 busy queue", 0x0609B19E, 1, 0x10000 | 5, {}, {}},
        {"808 only the low half counts", 0x0609B19E, 1, 0x10000, {}, {1, 6, 9, 14}},
        {"2836 cast 1", 0x0609B98A, 1, 0, {}, {27, 28, 33}},
        {"2836 cast 5", 0x0609B98A, 5, 0, {}, {27, 32, 33}},
        {"2836 cast 6", 0x0609B98A, 6, 0, {}, {27, 33}},
        {"2836 busy queue", 0x0609B98A, 2, 1, {}, {}},
        {"2908 cast 1", 0x0609B9D2, 1, 0, {}, {34, 35, 40}},
        {"2908 cast 3", 0x0609B9D2, 3, 0, {}, {34, 37, 40}},
        {"2908 cast 0", 0x0609B9D2, 0, 0, {}, {34, 40}},
        {"2908 busy queue", 0x0609B9D2, 4, 0x8000, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(3, w.body);
        r.queue_head = w.head;
        std::vector<uint32_t> replaced;
        // Takes the place of the rig's plain stub so that the replacing line is recorded apart
        // from the queued ones; one list would hide which of the two calls a line came through.
        r.f.stub(REPLACE, [&](sh2_ctx &c) { replaced.push_back(c.r[4]); });
        EXPECT_EQ(r.run(w.cast), 1) << "done at once";
        EXPECT_EQ(replaced, w.replaced);
        EXPECT_EQ(r.queued, w.queued);
    }
}

}  // namespace

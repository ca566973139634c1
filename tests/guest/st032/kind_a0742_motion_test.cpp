// The motion modes 27 to 29 of the kind at 060A0742 and their inner entries.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Drives the per-frame motion routines of three modes on an actor in guest memory and checks the
// position, the calls and the objects they create. The two rush modes slide the actor and fill one
// shared spawn request, while the missile mode takes records from a stubbed allocator and fills
// those. Memory is first filled with marker bytes, so a field that must stay alone can be told
// from one written. Each test lays out the actor first, then the allocator stubs where records are
// needed, then runs a routine or one of its inner entries.
constexpr uint32_t A = 0x060C3800u;
constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t REC1 = 0x06040000u, REC2 = 0x06040400u, REC3 = 0x06040800u;  // allocated records

// The addresses in call order. Later checks index f.calls directly, so this comparison also
// confirms that those indexes point at the intended calls.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Frame and timer choose what the routine does on this tick; timer 0 is the first tick of a frame.
// The request is filled with 0x55, so unwritten bytes stay recognisable.
void actor(guest_fixture &f, uint32_t step, uint32_t timer, int facing) {
    f.stub(game::F_0606AA00);
    f.stub(game::F_0606C4EC);
    f.stub(game::F_06077FFC);
    f.fill(A, A + 440, 0);
    f.fill(Q, Q + 56, 0x55);
    f.put8(A + act::FRAME, step);
    f.put16(A + act::FRAME_TIMER, timer);
    f.put8(A + act::FACING, (uint32_t)facing);
    // Positions and speeds are 16.16 fixed point: X is 16.0, the speed 2.0, the height 48.0 and
    // the depth 96.0.
    f.put32(A + act::X, 0x00100000);
    f.put32(A + act::VX, 0x00020000);
    f.put32(A + act::HEIGHT, 0x00300000);
    f.put32(A + act::DEPTH, 0x00600000);
    f.put16(A + act::SCALE, 0x0120);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.c.r[4] = A;
}

// The rushes: the slide while the frame is in range, an object on the first tick of frames 1, 5, 9
// and 13, the checks again once the animation ends.
TEST(St032KindA0742Motion, Rushes) {
    struct row {
        const char *name;
        uint32_t entry, step, timer;
        int facing, ended;
        // Frame 1 and frame 15 slide in mode 28's and 27's ranges respectively as their rows say;
        // a throw also needs timer 0, so frame 5 at timer 1 slides without one.
        bool moves, throws;
    };
    // clang-format off
    const row rows[] = {
        {"27 frame 0", 0x060A0A78, 0, 0, 0, 0, false, false},
        {"27 frame 8", 0x060A0A78, 8, 0, 0, 0, false, false},
        {"27 frame 3 slides", 0x060A0A78, 3, 0, 0, 0, true, false},
        {"27 frame 1 throws", 0x060A0A78, 1, 0, 0, 0, true, true},
        {"27 frame 5 facing 1 throws", 0x060A0A78, 5, 0, 1, 0, true, true},
        {"27 frame 5 second tick", 0x060A0A78, 5, 1, 0, 0, true, false},
        {"27 frame 9 is past the end", 0x060A0A78, 9, 0, 0, 0, false, false},
        {"27 ended", 0x060A0A78, 1, 0, 0, 1, false, false},
        {"28 frame 9 throws", 0x060A0B5C, 9, 0, 0, 0, true, true},
        {"28 frame 13 facing 1 throws", 0x060A0B5C, 13, 0, 1, 0, true, true},
        {"28 frame 15 slides", 0x060A0B5C, 15, 0, 0, 0, true, false},
        {"28 frame 16", 0x060A0B5C, 16, 0, 0, 0, false, false},
        {"28 ended", 0x060A0B5C, 16, 0, 0, 1, false, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, w.step, w.timer, w.facing);
        f.put8(A + act::ANIM_END, (uint32_t)w.ended);
        f.run(w.entry);
        // One tick adds the speed at facing 0 and subtracts it at facing 1: 0x00100000 becomes
        // 0x00120000 or 0x000E0000.
        const uint32_t x = w.moves ? (w.facing ? 0x000E0000u : 0x00120000u) : 0x00100000u;
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(x));
        std::vector<uint32_t> calls;
        // An ended animation replaces the frame's work. The ended row for mode 27 is on frame 1 at
        // timer 0, yet it neither slides nor throws.
        if (w.ended) calls.push_back(game::F_0606AA00);
        if (w.throws) calls.push_back(game::F_06077FFC);
        EXPECT_EQ(order(f), calls);
        for (const call_rec &c : f.calls)
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == game::F_06077FFC ? Q : A));
        EXPECT_EQ(f.get8(A + act::RERUN), w.ended ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), w.ended ? 7u : 0u);
        if (w.throws) {
            // The request holds X after the slide, so the actor has to be moved before the
            // position is copied; the other order would place the object one step behind.
            EXPECT_EQ(gt_hex(f.get32(Q + 4)), gt_hex(x));
            EXPECT_EQ(gt_hex(f.get32(Q + 8)), "00300000");
            EXPECT_EQ(gt_hex(f.get32(Q + 12)), "00600000");
            for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(Q + off), 0u) << off;
            // Twice the actor's scale: 2 * 0x0120.
            EXPECT_EQ(f.get16(Q + 42), 0x0240u);
            EXPECT_EQ(f.get16(Q + 46), 7u);
            EXPECT_EQ(f.get16(Q + 50), 0x0080u);
            EXPECT_EQ(f.get8(Q + 52), 65u);
            EXPECT_EQ(f.get8(Q + 54), 0u);
            // The byte is the opposite of the actor's facing: 0 gives 1 and 1 gives 0.
            EXPECT_EQ(f.get8(Q + 55), w.facing ? 0u : 1u);
        } else {
            // Without a throw, writes are confined to the actor, so the request must still be
            // untouched.
            f.expect_ram_only({{A, A + 440}});
        }
    }
}

// The throws' second halves: mode 28's writes the action byte itself, mode 27's leaves it.
TEST(St032KindA0742Motion, RushLookEntries) {
    for (uint32_t entry : {0x060A0B34u, 0x060A0C18u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st032_module);
        actor(f, 1, 0, 1);
        // At these entries R4 already points to the request and the actor is in R14. The two
        // pushed words are the saved R14 and, on top, PR.
        f.c.r[14] = A, f.c.r[4] = Q;
        f.push_arg(0x0600AAA0u), f.push_arg(0x06004440u);
        EXPECT_EQ(gt_hex(f.run_raw(entry)), "06004440");
        EXPECT_EQ(order(f), std::vector<uint32_t>{game::F_06077FFC});
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600AAA0");
        EXPECT_EQ(f.get8(Q + 52), entry == 0x060A0C18u ? 65u : 0x55u);
        EXPECT_EQ(f.get16(Q + 50), 0x0080u);
        EXPECT_EQ(f.get8(Q + 55), 0u);
        EXPECT_EQ(f.get16(Q + 46), 7u);
        // The position belongs to the first half of the throw, so entering here leaves the 0x55
        // fill in place.
        EXPECT_EQ(gt_hex(f.get32(Q + 4)), "55555555");
    }
}

// Mode 29's end: standing, or action 9 when the points went below zero.
TEST(St032KindA0742Motion, MissileActionEnds) {
    // The points are read as signed: 0xFFFF is -1 and leads to action 9, while 0 is not below zero
    // and leads to standing.
    for (uint32_t points : {0xFFFFu, 0u}) {
        SCOPED_TRACE(points);
        guest_fixture f(&st032_module);
        actor(f, 6, 3, 0);
        f.put8(A + act::ANIM_END, 1);
        f.put16(A + act::GAUGE, points);
        // The missile frames multiply, which overwrites MACL, so the routine has to hand the
        // caller's value back on this path too.
        f.c.macl = 0x1234;
        f.run(0x060A0C44);
        EXPECT_EQ(order(f), std::vector<uint32_t>{points ? game::F_0606C4EC : game::F_0606AA00});
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.c.macl, 0x1234u);
    }
}

// The allocations answer REC1, REC2, REC3 in turn (0 where `full` says so).
void records(guest_fixture &f, std::vector<bool> full) {
    // The answer 3 reappears in R6 of the allocation that follows, which shows that the first
    // call's result is passed on.
    f.stub_ret(k0::F_060094F4, 3);
    // The stub runs after this function has returned, so the counter is shared with the lambda; a
    // captured reference to a local would dangle.
    auto n = std::make_shared<int>(0);
    f.stub(k0::F_06009478, [n, full](sh2_ctx &c) {
        const int i = (*n)++;
        // A refused allocation still uses up its turn: with the first one full, the second gets
        // REC2, not REC1. An index past the end of the list succeeds, so an empty list means no
        // refusals.
        c.r[0] = (i < (int)full.size() && full[i]) ? 0 : (i == 0 ? REC1 : i == 1 ? REC2 : REC3);
    });
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
        f.stub(a);
    for (uint32_t r : {REC1, REC2, REC3}) f.fill(r, r + 320, 0x33);
}

// The block clears made on every new record, in this order. The checked ones start at offsets 0,
// 76, 120 and 196 of the record.
const std::vector<uint32_t> CLEARS = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                      game::F_0606CDB8};

TEST(St032KindA0742Motion, MissilesOnFrame2) {
    for (bool first_full : {false, true}) {
        SCOPED_TRACE(first_full ? "no record for the first missile" : "both objects");
        guest_fixture f(&st032_module);
        actor(f, 2, 0, 1);
        f.put16(A + 168, 0xFFFEu);  // -2
        f.put8(A + 268, 5);
        f.put8(A + act::BIT, 3), f.put8(A + act::SAVED_SIDE, 4);
        records(f, {first_full});
        f.run(0x060A0C44);
        std::vector<uint32_t> want = {k0::F_060094F4, k0::F_06009478};
        // When the first record is refused, its clears, stat copy and 060082B4 call are skipped,
        // but the companion object is still requested.
        if (!first_full) {
            want.insert(want.end(), CLEARS.begin(), CLEARS.end());
            want.push_back(game::F_0606F434);
            want.push_back(k0::F_060082B4);
        }
        want.push_back(k0::F_060094F4);
        want.push_back(k0::F_06009478);
        want.insert(want.end(), CLEARS.begin(), CLEARS.end());
        want.push_back(game::F_0606F434);
        EXPECT_EQ(order(f), want);
        const call_rec &alloc = f.calls[1];
        EXPECT_EQ(alloc.r[4], 176u);
        EXPECT_EQ(alloc.r[5], 528u);
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607D306));
        EXPECT_EQ(f.calls[0].r[4], 320u);
        if (!first_full) {
            EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(REC1));
            EXPECT_EQ(gt_hex(f.calls[3].r[4]), gt_hex(REC1 + 76));
            EXPECT_EQ(gt_hex(f.calls[6].r[4]), gt_hex(REC1 + 196));
            EXPECT_EQ(gt_hex(f.calls[7].r[5]), gt_hex(REC1));
            EXPECT_EQ(f.calls[8].r[4], 32u);
            EXPECT_EQ(f.get16(REC1 + 160), 0x1850u);
            EXPECT_EQ(gt_hex(f.get32(REC1 + 124)), "00100000");
            // The height goes down by 0x6A00 times the signed word at A + 168. With -2 there it
            // rises by 0xD400, to 0x0030D400; reading the word as unsigned would give a wildly
            // different height.
            EXPECT_EQ(gt_hex(f.get32(REC1 + 128)), gt_hex(0x00300000u + 2 * 0x6A00u));
            EXPECT_EQ(gt_hex(f.get32(REC1 + 132)), "00600000");
            // The 40 added to the scale is eight times the 5 put at A + 268. The frame 5 test
            // leaves that byte zero and expects the plain scale.
            EXPECT_EQ(f.get16(REC1 + 164), 0x0120u + 40u);
            EXPECT_EQ(f.get16(REC1 + 174), 8u);
            EXPECT_EQ(f.get16(REC1 + 176), 0u);
            EXPECT_EQ(f.get16(REC1 + 180), 16u);
            EXPECT_EQ(f.get8(REC1 + 187), 1u);
            EXPECT_EQ(f.get8(REC1 + act::BIT), 3u);
            EXPECT_EQ(f.get8(REC1 + act::SAVED_SIDE), 4u);
            EXPECT_EQ(gt_hex(f.get32(REC1 + 8)), gt_hex(A));
        }
        const uint32_t c = REC2;
        // The companion's allocation is call 10 after a complete first missile, and call 3 when
        // that one was refused.
        EXPECT_EQ(gt_hex(f.calls[first_full ? 3 : 10].r[7]), gt_hex(game::F_0607CBDA));
        EXPECT_EQ(gt_hex(f.get32(c + 8)), gt_hex(A));
        EXPECT_EQ(f.get16(c + act::FRAME_TIMER), 56u);
        EXPECT_EQ(f.get16(c + 164), 0x0120u);
        EXPECT_EQ(f.get16(c + 174), 7u);
        EXPECT_EQ(f.get8(c + 187), 1u);
        EXPECT_EQ(f.get8(c + act::BIT), 3u);
        EXPECT_EQ(f.get8(c + act::SAVED_SIDE), 4u);
        // The companion's own position is left unwritten; it is tied to the actor through the
        // pointer at offset 8 and the actor's STATUS_OBJ.
        EXPECT_EQ(gt_hex(f.get32(c + 124)), "33333333");
        EXPECT_EQ(gt_hex(f.get32(A + act::STATUS_OBJ)), gt_hex(c));
        EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(c));
    }
}

// Frame 5: the second missile ahead along the facing and lower, the copy of the stats a tail call.
TEST(St032KindA0742Motion, SecondMissile) {
    for (int facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&st032_module);
        actor(f, 5, 0, facing);
        f.put16(A + act::SCALE_X, 3);
        f.put16(A + 168, 2);
        records(f, {});
        f.run(0x060A0C44);
        std::vector<uint32_t> want = {k0::F_060094F4, k0::F_06009478};
        want.insert(want.end(), CLEARS.begin(), CLEARS.end());
        want.push_back(game::F_0606F434);
        EXPECT_EQ(order(f), want);
        // With a factor of 3 the offset is 0x6C00, giving 0x00106C00 at facing 0 and 0x000F9400 at
        // facing 1.
        const uint32_t x = facing ? 0x00100000u - 3 * 0x2400u : 0x00100000u + 3 * 0x2400u;
        EXPECT_EQ(gt_hex(f.get32(REC1 + 124)), gt_hex(x));
        EXPECT_EQ(gt_hex(f.get32(REC1 + 128)), gt_hex(0x00300000u - 2 * 0x4000u));
        EXPECT_EQ(f.get16(REC1 + 176), 0x0100u);
        EXPECT_EQ(f.get16(REC1 + 164), 0x0120u);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(REC1));
    }
}

// The inner entries: after the first missile's first and third block clears, and the exit to R2.
TEST(St032KindA0742Motion, MissileInnerEntries) {
    struct row {
        uint32_t entry;
        std::vector<uint32_t> first;  // the calls before the first missile's stat copy
    };
    const row rows[] = {
        {0x060A0D06, {game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8}},
        {0x060A0D16, {game::F_0606CD5C, game::F_0606CDB8}}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st032_module);
        actor(f, 2, 0, 0);
        // The first missile's record is already in R13 here, so the next allocation is the
        // companion's, and refusing it ends the call list there.
        records(f, {true});  // no record for the companion
        f.fill(REC3, REC3 + 320, 0);
        // Rebuilds the full stack frame. Each saved register gets a value ending in its own
        // number, so a pop into the wrong register shows.
        for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0x06001000u + r);
        f.push_arg(0x06004440u);  // PR
        f.push_arg(0x0000ABCDu);  // MACL
        f.push_arg(0);            // the bonus
        f.c.r[14] = A, f.c.r[13] = REC3, f.c.r[4] = REC3;
        // The allocator addresses and sizes that the routine keeps in registers across both
        // objects; the companion's allocation after the entry depends on them.
        f.c.r[8] = k0::F_060094F4, f.c.r[9] = 176, f.c.r[10] = k0::F_06009478, f.c.r[11] = 320,
        f.c.r[12] = 528;
        // The entry makes its first call through R2, so R2 has to hold the clear that comes next
        // in the row's list.
        f.c.r[2] = w.first[0];
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06004440");
        std::vector<uint32_t> want = w.first;
        for (uint32_t a : {game::F_0606F434, k0::F_060082B4, k0::F_060094F4, k0::F_06009478})
            want.push_back(a);
        EXPECT_EQ(order(f), want);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(REC3 + (w.entry == 0x060A0D06u ? 76u : 120u)));
        EXPECT_EQ(f.get16(REC3 + 160), 0x1850u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600100E");
        EXPECT_EQ(gt_hex(f.c.r[8]), "06001008");
        EXPECT_EQ(f.c.macl, 0xABCDu);
    }
    guest_fixture f(&st032_module);
    actor(f, 0, 0, 0);
    // This exit is reached with MACL and the bonus already off the stack, so just the registers
    // and PR are pushed.
    for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0x06001000u + r);
    f.push_arg(0x06004440u);
    f.c.r[2] = game::F_0606C4EC;
    f.run_raw(0x060A0C7E);
    EXPECT_EQ(order(f), std::vector<uint32_t>{game::F_0606C4EC});
    // The callee sees the caller's PR, which shows a tail jump: it returns straight to the caller,
    // and the registers must be restored before the jump.
    EXPECT_EQ(gt_hex(f.calls[0].pr), "06004440");
    EXPECT_EQ(gt_hex(f.c.r[13]), "0600100D");
}

}  // namespace

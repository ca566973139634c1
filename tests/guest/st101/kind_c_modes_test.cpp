// Fighter kind C's travelling modes 26 and 29 (the move, the speed drop, the trail) and its object modes
// 27, 28 (a placed object and a shake) and 30 (an object that follows the actor during one step).
#include <gtest/gtest.h>

#include <vector>

#include "st101_rig.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "kind_c_rig.h"

namespace {

// Runs the routines behind modes 26 to 30 for one frame on a made-up actor record, then compares
// the calls, registers and RAM they leave with a table. The end byte at +88, the step at +87 and
// the timer at +84 choose the path, and the facing at +187 gives the sign of X offsets. The object
// tests share a stubbed allocation that answers a fixed record O or 0. There object_stubs must run
// before a case writes fields of O, since it refills that record. The last two tests enter
// routines part way through, so they first build the saved-register frame by hand.
constexpr uint32_t A = KIND_ACTOR, O = 0x060C4000u;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;
constexpr uint32_t X = 0x01000000, H = 0x00500000, DEPTH = 0x00200000;
constexpr uint32_t B7A4 = k0::F_0601B7A4, B6A0 = k0::F_0601B6A0, TRAIL = game::F_06078568;

struct travel_case {
    const char *name;
    uint32_t entry;
    uint8_t end, step, facing, contacts;
    uint16_t timer;
    uint32_t counter, speed;
    std::vector<uint32_t> calls;
    uint32_t speed_after;
    int32_t moved;  // the change of X
    uint8_t step_after;
};

// Loads one row into the actor, runs the mode once and checks the outcome. X, H and DEPTH are the
// same for all rows, so a changed X can only come from the mode's own move.
void run_travel(const travel_case &r) {
    SCOPED_TRACE(r.name);
    kind_rig g;
    st101_runtime(g.f);
    // The spawn request gets a background of 0xAB, different from the actor's 0xEE, so a field the
    // mode failed to write cannot pass for one copied from the actor.
    g.f.fill(SPAWN, SPAWN + 56, 0xAB);
    g.f.put8(A + 88, r.end);
    g.f.put8(A + 87, r.step);
    g.f.put16(A + 84, r.timer);
    g.f.put8(A + 187, r.facing);
    g.f.put8(A + 284, r.contacts);
    g.f.put32(A + 148, r.counter);
    g.f.put32(A + 136, r.speed);
    g.f.put32(A + 124, X);
    g.f.put32(A + 128, H);
    g.f.put32(A + 132, DEPTH);
    g.f.put16(A + 164, 0x0123);
    g.f.put16(A + 174, 0x0456);
    g.stubs({TRAIL, game::F_0606AA00, game::F_0606AA36});
    g.run(r.entry);
    EXPECT_EQ(g.called(), r.calls);
    // Two paths leave the counter alone: the end, and mode 29 at step 0. On the other paths it
    // grows by one, even when no trail is made or the speed drops.
    const bool ended = r.end == 1, idle = !ended && r.entry == 0x0609C40E && r.step == 0;
    EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(r.speed_after));
    // The cast makes a backward move wrap correctly: 0x01000000 plus -0x40000 gives 0x00FC0000. In
    // the rows that drop the speed, moved equals the lowered speed, so the drop has to come before
    // the move.
    EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(X + (uint32_t)r.moved));
    EXPECT_EQ(g.f.get32(A + 148), ended || idle ? r.counter : r.counter + 1);
    EXPECT_EQ(g.f.get8(A + 87), r.step_after);
    // The ending path hands over to a setter by a tail call: the setter sees the actor in R4 and
    // the PR the mode was entered with, so it returns straight to the mode's caller.
    if (ended) {
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));
    }
    // The loop body runs only for rows with a trail; whether there should be one is settled by the
    // call list above. The request is read after the run, so it shows what the mode finally left
    // there.
    for (const call_rec &k : calls_to(g.f, TRAIL)) {
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(SPAWN));
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 4)), gt_hex(X));  // where the actor stood before the move
        EXPECT_EQ(g.f.get32(SPAWN + 8), H);
        EXPECT_EQ(g.f.get32(SPAWN + 12), DEPTH);
        EXPECT_EQ(g.f.get16(SPAWN + 42), 0x0123u);
        EXPECT_EQ(g.f.get8(SPAWN + 55), r.facing);
        EXPECT_EQ(g.f.get16(SPAWN + 46), 0x0456u);
    }
    // R1 carries the counter as it stood before this frame's increment. Counting from the raised
    // value would shift the trail by one frame.
    for (const call_rec &k : calls_to(g.f, B7A4)) EXPECT_EQ(k.r[1], r.counter);
    // The ends are exclusive, so the first range covers the timer, action and step but stops short
    // of the end byte at +88. Height and depth are missing from the list because these modes move
    // the actor along X only.
    g.f.expect_ram_only({{A + 84, A + 88},
                         {A + 124, A + 128},
                         {A + 136, A + 140},
                         {A + 148, A + 152},
                         {SPAWN + 4, SPAWN + 16},
                         {SPAWN + 42, SPAWN + 44},
                         {SPAWN + 46, SPAWN + 48},
                         {SPAWN + 55, SPAWN + 56}});
}

TEST(St101KindCModes, Travelling) {
    constexpr uint32_t M26 = st101::F_0609C0DE, M29 = st101::F_0609C40E;
    constexpr uint32_t V4 = 0x40000, V8 = 0x80000, V2 = 0x20000;
    // The lowered speeds are a third, rounded down, then doubled. 0x80000 / 3 is 0x2AAAA, and
    // twice that is 0x55554; doubling first would give 0x55555 and fail. Likewise 0x20000 becomes
    // 0xAAAA * 2 = 0x15554. Bit 0x08 of the contacts moves mode 29 from step 1 to 2 and drops the
    // speed in the same frame, although the row starts with timer 3.
    const travel_case rows[] = {
        {"26: the end only sets action 18", M26, 1, 2, 0, 0, 0, 0, V4, {game::F_0606AA36}, V4, 0, 2},
        {"26: the first frame trails", M26, 0, 0, 0, 0, 3, 0, V4, {B7A4, TRAIL}, V4, V4, 0},
        {"26: 2.0 leaves no trail", M26, 0, 0, 0, 0, 3, 0, V2, {B7A4}, V2, V2, 0},
        {"26: every sixth frame", M26, 0, 1, 0, 0, 3, 5, V4, {B7A4}, V4, V4, 1},
        {"26: the sixth", M26, 0, 1, 0, 0, 3, 6, V4, {B7A4, TRAIL}, V4, V4, 1},
        {"26: step 2, timer 0 drops", M26, 0, 2, 0, 0, 0, 1, V4, {B7A4, B6A0}, 0x2AAAA, 0x2AAAA, 2},
        {"26: not past the step's first frame", M26, 0, 2, 0, 0, 1, 1, V4, {B7A4}, V4, V4, 2},
        {"26: not in step 1", M26, 0, 1, 0, 0, 0, 1, V4, {B7A4}, V4, V4, 1},
        {"26: facing 1 moves back", M26, 0, 1, 1, 0, 3, 1, V4, {B7A4}, V4, -(int32_t)V4, 1},
        {"26: facing 2 too", M26, 0, 1, 2, 0, 3, 0, V4, {B7A4, TRAIL}, V4, -(int32_t)V4, 1},
        {"29: the end stands", M29, 1, 0, 0, 0, 0, 0, V8, {game::F_0606AA00}, V8, 0, 0},
        {"29: step 0 does nothing", M29, 0, 0, 0, 8, 0, 0, V8, {}, V8, 0, 0},
        {"29: step 1 trails", M29, 0, 1, 0, 0, 0, 4, V8, {B7A4, TRAIL}, V8, V8, 1},
        {"29: every fourth frame", M29, 0, 1, 0, 0, 0, 2, V8, {B7A4}, V8, V8, 1},
        {"29: bit 0x08 skips to step 2 and drops",
         M29,
         0,
         1,
         0,
         8,
         3,
         0,
         V8,
         {B7A4, TRAIL, B6A0},
         0x55554,
         0x55554,
         2},
        {"29: without it no drop in step 1", M29, 0, 1, 1, 0, 0, 1, V8, {B7A4}, V8, -(int32_t)V8, 1},
        {"29: 2.0 drops without a trail", M29, 0, 3, 0, 0, 0, 0, V2, {B7A4, B6A0}, 0x15554, 0x15554, 3},
    };
    for (auto &r : rows) run_travel(r);
}

// The kernel's allocation answering `object` (0: the table is full), the object's clears logged.
void object_stubs(kind_rig &g, uint32_t object) {
    // The 3 is a marker: PlacedObjects expects it back as the allocation's third argument, which
    // shows that the first call's answer is passed on.
    g.f.stub_ret(k0::F_060094F4, 3);
    g.f.stub_ret(k0::F_06009478, object);
    g.stubs({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
             game::F_0606F434, game::F_0606F06C, game::F_0606AA00, game::F_0606AA36});
    // The clearing routines are stubs and change nothing, so a zero found later in this record was
    // written by the mode itself.
    g.f.fill(O, O + 320, 0xEE);
}

// These are in call order, because the call logs are compared as whole lists. They are expected
// only when the allocation answers a record.
const std::vector<uint32_t> CLEARS{game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                   game::F_0606CDB8};

// Mode 27 launches at step 4 and mode 28 at step 3, both only with the timer at 0. The shake
// follows even when the allocation answers 0; only the work on the object is skipped.
TEST(St101KindCModes, PlacedObjects) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t end, step, facing;
        uint16_t timer;
        uint32_t object;
        uint32_t last;  // the last call, a tail call (0: none)
        uint32_t strength, speed;
    } rows[] = {
        {"27: the end sets action 18", 0x0609C1C0, 1, 4, 0, 0, O, game::F_0606AA36, 0, 0},
        {"27: step 4, timer 0", 0x0609C1C0, 0, 4, 0, 0, O, game::F_0606F06C, 16, 64},
        {"27: facing 1 places it behind X", 0x0609C1C0, 0, 4, 1, 0, O, game::F_0606F06C, 16, 64},
        {"27: the shake without a free record", 0x0609C1C0, 0, 4, 0, 0, 0, game::F_0606F06C, 16, 0},
        {"27: not past the step's first frame", 0x0609C1C0, 0, 4, 0, 1, O, 0, 0, 0},
        {"27: not at step 3", 0x0609C1C0, 0, 3, 0, 0, O, 0, 0, 0},
        {"28: the end stands", 0x0609C2DC, 1, 3, 0, 0, O, game::F_0606AA00, 0, 0},
        {"28: step 3, timer 0", 0x0609C2DC, 0, 3, 1, 0, O, game::F_0606F06C, 8, 32},
        {"28: not at step 4", 0x0609C2DC, 0, 4, 0, 0, O, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        object_stubs(g, r.object);
        g.f.put8(A + 88, r.end), g.f.put8(A + 87, r.step), g.f.put16(A + 84, r.timer);
        g.f.put8(A + 187, r.facing);
        g.f.put16(A + 166, 0x100), g.f.put16(A + 164, 0x0123);
        g.f.put32(A + 124, X), g.f.put32(A + 128, H), g.f.put32(A + 132, DEPTH);
        g.run(r.entry);
        std::vector<uint32_t> want;
        // An ending row has just its setter in the list, and a row outside the launch frame has an
        // empty one. A launch adds the two allocation calls, then the clears if there is a record,
        // and the shake last.
        if (r.end == 0 && r.last) {
            want = {k0::F_060094F4, k0::F_06009478};
            if (r.object) want.insert(want.end(), CLEARS.begin(), CLEARS.end());
        }
        if (r.last) want.push_back(r.last);
        EXPECT_EQ(g.called(), want);
        if (r.last) {
            const call_rec &t = g.f.calls.back();
            EXPECT_EQ(gt_hex(t.pr), gt_hex(g.f.entry.pr));
            if (r.end) {
                EXPECT_EQ(gt_hex(t.r[4]), gt_hex(A));
            }
        }
        if (r.last == game::F_0606F06C) {
            const call_rec &t = g.f.calls.back();
            EXPECT_EQ(gt_hex(t.r[4]), gt_hex(game::SHAKE));
            EXPECT_EQ(t.r[5], r.strength);
            EXPECT_EQ(t.r[6], 64u);
            const call_rec &alloc = calls_to(g.f, k0::F_06009478)[0];
            EXPECT_EQ(alloc.r[4], 176u);
            EXPECT_EQ(alloc.r[5], 528u);
            EXPECT_EQ(alloc.r[6], 3u);
            EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607C074));
            // 320 is also the length of the object record that object_stubs fills and
            // expect_ram_only permits.
            EXPECT_EQ(calls_to(g.f, k0::F_060094F4)[0].r[4], 320u);
        }
        // A speed of 0 marks rows without a launched object. Where there is one, the five longs
        // from +136 to +152 are zero and the speed goes to +156: 64 from mode 27, 32 from mode 28.
        // Both modes write the same 27 at +263.
        if (r.speed) {
            EXPECT_EQ(g.f.get16(O + 182), 32u);
            EXPECT_EQ(g.f.get8(O + 186), 0u);
            EXPECT_EQ(g.f.get8(O + 263), 27u);
            EXPECT_EQ(g.f.get8(O + 108), 1u);
            EXPECT_EQ(g.f.get16(O + 160), 0x1870u);
            // The object stands 0x100000 from the actor: at 0x01100000 for facing 0 and 0x00F00000
            // for facing 1. Height and depth are the actor's own.
            EXPECT_EQ(gt_hex(g.f.get32(O + 124)), gt_hex(r.facing ? X - 0x100000 : X + 0x100000));
            EXPECT_EQ(g.f.get32(O + 128), H);
            EXPECT_EQ(g.f.get32(O + 132), DEPTH);
            for (uint32_t off = 136; off <= 152; off += 4) EXPECT_EQ(g.f.get32(O + off), 0u) << off;
            EXPECT_EQ(g.f.get32(O + 156), r.speed);
            EXPECT_EQ(g.f.get8(O + 187), r.facing);
            EXPECT_EQ(g.f.get16(O + 164), 0x0123u);
        }
        g.f.expect_ram_only({{O, O + 320}});
    }
}

// Mode 30 allocates at step 2 with timer 0 and keeps the answer at the actor's +12, replacing what
// was there even when the answer is 0. On later frames of step 2 it moves the kept object along
// with the actor, or forgets it once its state is 2 or 3.
TEST(St101KindCModes, KeptObject) {
    struct {
        const char *name;
        uint8_t end, step, facing;
        // The timer is signed here because the mode compares it as signed: 0xFFFF must count as
        // -1, below 7, and not as 65535, which would lower the heading.
        int16_t timer;
        uint32_t kept, object;  // the actor's +12 before; what the allocation answers
        uint16_t state;         // the object's task state
        uint32_t kept_after;
        bool spawns, placed;
        uint16_t heading_after;
    } rows[] = {
        {"the spawn frame places it at once", 0, 2, 0, 0, 0, O, 1, O, true, true, 0x180},
        {"facing 1: behind X", 0, 2, 1, 0, 0, O, 1, O, true, true, 0x180},
        {"no free record: +12 = 0", 0, 2, 0, 0, O, 0, 1, 0, true, false, 0x0EEE},
        {"later frames follow, the heading drops", 0, 2, 0, 8, O, O, 1, O, false, true, 0x0EEC},
        {"timer 7: no drop", 0, 2, 0, 7, O, O, 1, O, false, true, 0x0EEE},
        {"timer -1 is below 7", 0, 2, 0, -1, O, O, 1, O, false, true, 0x0EEE},
        {"a state of 2 lets go, not placed", 0, 2, 0, 8, O, O, 2, 0, false, false, 0x0EEE},
        {"a state of 3 too", 0, 2, 0, 8, O, O, 3, 0, false, false, 0x0EEE},
        {"other steps leave it", 0, 3, 0, 8, O, O, 1, O, false, false, 0x0EEE},
        {"no object: nothing", 0, 2, 0, 8, 0, O, 1, 0, false, false, 0x0EEE},
        {"the end stands", 1, 2, 0, 0, O, O, 1, O, false, false, 0x0EEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        object_stubs(g, r.object);
        g.f.put16(O + 176, 0x0EEE);
        g.f.put16(O + 2, r.state);
        g.f.put8(A + 88, r.end), g.f.put8(A + 87, r.step), g.f.put16(A + 84, (uint16_t)r.timer);
        g.f.put8(A + 187, r.facing);
        // The value 0xFF01 is -255, odd and negative on purpose: a plain right shift would give
        // -128 (0xFF80), while division rounding toward zero gives -127 (0xFF81).
        g.f.put16(A + 166, 0x100), g.f.put16(A + 168, 0x100), g.f.put16(A + 164, 0xFF01);
        g.f.put16(A + 174, 0x0010), g.f.put8(A + 259, 5), g.f.put8(A + 261, 1);
        g.f.put32(A + 12, r.kept);
        g.f.put32(A + 124, X), g.f.put32(A + 128, H), g.f.put32(A + 132, DEPTH);
        g.run(0x0609C524);
        std::vector<uint32_t> want;
        if (r.end) want = {game::F_0606AA00};
        if (r.spawns) {
            want = {k0::F_060094F4, k0::F_06009478};
            if (r.object) {
                want.insert(want.end(), CLEARS.begin(), CLEARS.end());
                want.push_back(game::F_0606F434);
            }
        }
        EXPECT_EQ(g.called(), want);
        EXPECT_EQ(gt_hex(g.f.get32(A + 12)), gt_hex(r.kept_after));
        // Above timer 7 the heading falls by 2 a frame, as from 0x0EEE to 0x0EEC at timer 8. The
        // spawn frame sets it to 0x180 and, with its timer at 0, does not lower it.
        EXPECT_EQ(gt_hex(g.f.get16(O + 176)), gt_hex(r.heading_after));
        if (r.end) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));
        }
        if (r.spawns && r.object) {
            EXPECT_EQ(gt_hex(calls_to(g.f, k0::F_06009478)[0].r[7]), gt_hex(game::F_0607E040));
            const call_rec &stats = calls_to(g.f, game::F_0606F434)[0];
            EXPECT_EQ(gt_hex(stats.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(stats.r[5]), gt_hex(O));
            EXPECT_EQ(g.f.get16(O + 160), 0x1870u);
            EXPECT_EQ(g.f.get8(O + 187), r.facing);
            EXPECT_EQ(g.f.get16(O + 174), 0x000Cu);
            EXPECT_EQ(g.f.get16(O + 164), 0xFF81u);  // -255 / 2, toward zero
            EXPECT_EQ(g.f.get16(O + 180), 0x40u);
            EXPECT_EQ(g.f.get8(O + 259), 5u);
            EXPECT_EQ(g.f.get8(O + 261), 1u);
            EXPECT_EQ(gt_hex(g.f.get32(O + 8)), gt_hex(A));
        }
        // Placing is checked apart from spawning because the later frames do it as well. The
        // height equals 0x500000 minus 0x500000, so 0 is expected; an object that was let go must
        // still hold the background at X.
        if (r.placed) {
            EXPECT_EQ(gt_hex(g.f.get32(O + 124)), gt_hex(r.facing ? X - 0x80000 : X + 0x80000));
            EXPECT_EQ(gt_hex(g.f.get32(O + 128)), gt_hex(H - 0x500000));
            EXPECT_EQ(g.f.get32(O + 132), DEPTH);
        } else {
            EXPECT_EQ(gt_hex(g.f.get32(O + 124)), "EEEEEEEE");
        }
        g.f.expect_ram_only({{O, O + 320}, {A + 12, A + 16}});
    }
}

// Mode 27's set-up tail: the object's status block cleared (R4 = its offset + the object), the fields
// from the life on, the quake of 16 by a tail call through the frame.
TEST(St101KindCModes, LaunchSetUpTail) {
    kind_rig g;
    object_stubs(g, O);
    g.f.put8(A + 187, 0), g.f.put16(A + 166, 0x100), g.f.put16(A + 164, 0x0123);
    g.f.put32(A + 124, X), g.f.put32(A + 128, H), g.f.put32(A + 132, DEPTH);
    const sh2_ctx caller = g.f.c;
    // The longs are pushed in the order the routine itself would save them, so MACL ends up on top
    // and is popped first. The copy in caller was taken before the pushes and therefore holds the
    // stack pointer to return to.
    for (uint32_t v : {caller.r[14], caller.r[13], caller.pr, caller.macl}) g.f.push_arg(v);
    g.f.c.r[14] = O, g.f.c.r[13] = A, g.f.c.r[4] = 196;
    g.f.run_raw(0x0609C24C);
    ASSERT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606CDB8, game::F_0606F06C}));
    EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(O + 196));
    EXPECT_EQ(gt_hex(g.f.calls[1].pr), gt_hex(caller.pr));
    EXPECT_EQ(g.f.calls[1].r[5], 16u);
    EXPECT_EQ(g.f.get16(O + 182), 32u);
    EXPECT_EQ(g.f.get8(O + 263), 27u);
    EXPECT_EQ(g.f.get16(O + 160), 0x1870u);
    EXPECT_EQ(gt_hex(g.f.get32(O + 124)), gt_hex(X + 0x100000));
    EXPECT_EQ(g.f.get32(O + 132), DEPTH);
    EXPECT_EQ(g.f.get32(O + 156), 64u);
    // R15 is checked with the saved registers: it matches only if the tail popped exactly the four
    // longs pushed above.
    for (int n : {13, 14, 15}) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
    EXPECT_EQ(gt_hex(g.f.c.macl), gt_hex(caller.macl));
    g.f.expect_ram_only({{O, O + 320}});
}

// The object modes' inner entries: mode 28's launch from the object's depth, and mode 30's placing of
// the kept object; each returns through the frame (R14, R13, PR, MACL) with the caller's registers.
TEST(St101KindCModes, InnerEntries) {
    for (bool launch : {true, false}) {
        SCOPED_TRACE(launch ? "launch tail" : "placing");
        kind_rig g;
        object_stubs(g, O);
        g.f.put8(A + 187, 1), g.f.put16(A + 84, 9);
        g.f.put16(A + 166, 0x100), g.f.put16(A + 168, 0x100), g.f.put16(A + 164, 0x0123);
        g.f.put32(A + 124, X), g.f.put32(A + 128, H), g.f.put32(A + 132, DEPTH);
        g.f.put16(O + 176, 0x0EEE);
        const sh2_ctx caller = g.f.c;
        for (uint32_t v : {caller.r[14], caller.r[13], caller.pr, caller.macl}) g.f.push_arg(v);
        if (launch) {
            // These registers stand for what the skipped first half would have left: R0 the offset
            // of the depth field, R3 the depth to store, R4 the zero for the cleared longs and R5
            // the speed for +156.
            g.f.c.r[14] = O, g.f.c.r[13] = A, g.f.c.r[0] = 132, g.f.c.r[3] = 0x00300000;
            g.f.c.r[4] = 0, g.f.c.r[5] = 32;
        } else {
            // The object arrives in R4 here; the actor's +12 still holds the background, so the
            // placing cannot have fetched it from there. Timer 9 is above 7, so the heading drops
            // as well.
            g.f.c.r[14] = A, g.f.c.r[4] = O, g.f.c.r[3] = 1, g.f.c.r[0] = 187;
        }
        const uint32_t back = g.f.run_raw(launch ? 0x0609C3CC : 0x0609C624);
        if (launch) {
            ASSERT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606F06C}));
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(caller.pr));  // the quake, a tail call
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(game::SHAKE));
            EXPECT_EQ(g.f.calls[0].r[5], 8u);
            EXPECT_EQ(g.f.get32(O + 132), 0x00300000u);  // R3, not the actor's depth
            for (uint32_t off = 136; off <= 152; off += 4) EXPECT_EQ(g.f.get32(O + off), 0u) << off;
            EXPECT_EQ(g.f.get32(O + 156), 32u);
            EXPECT_EQ(g.f.get8(O + 187), 1u);
            EXPECT_EQ(g.f.get16(O + 164), 0x0123u);
            // The entry lies beyond the point where X is written, so the background must survive.
            EXPECT_EQ(gt_hex(g.f.get32(O + 124)), "EEEEEEEE");
        } else {
            EXPECT_EQ(gt_hex(back), gt_hex(caller.pr));
            EXPECT_TRUE(g.called().empty());
            EXPECT_EQ(gt_hex(g.f.get32(O + 124)), gt_hex(X - 0x80000));
            EXPECT_EQ(gt_hex(g.f.get32(O + 128)), gt_hex(H - 0x500000));
            EXPECT_EQ(g.f.get32(O + 132), DEPTH);
            EXPECT_EQ(g.f.get16(O + 176), 0x0EECu);
        }
        for (int n : {13, 14, 15}) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
        EXPECT_EQ(gt_hex(g.f.c.macl), gt_hex(caller.macl));
        g.f.expect_ram_only({{O, O + 320}});
    }
}

}  // namespace

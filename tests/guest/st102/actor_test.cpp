// The stage's actor routine: its state dispatch, the set-up by kind and its attributes, the scales and
// the two arms a running actor goes on to, and the exits (the widened cull, the next state, the
// removal).
#include <gtest/gtest.h>

#include <iterator>

#include "guest/game/game.h"
#include "guest/st102/st102.h"
#include "st102_rig.h"
#include "stage/actor_cases.h"

namespace {

// Case numbers are byte offsets from these bases. A call at the head of a case returns 6 bytes
// into it, so case 172 gives P + 172 + 6 = P + 178, and a second call right behind it returns at P
// + 184.
constexpr uint32_t EMPTY = st102::EMPTY_STEP;
constexpr uint32_t P = st102::PRE_BASE, S = st102::STEP_BASE;  // the kind case bases

// What the shared stage tests need to know about this stage: its module, tables, bases and
// routines. The ret_ fields are the values PR holds during particular calls; they tell apart call
// sites that reach the same routine, so they must match the image's addresses exactly.
const stage_actor ST102 = {
    .m = &st102_module,
    .runtime = st102_runtime,
    .entry = st102::F_06098110,
    .empty = EMPTY,
    .setup_cases = st102::SETUP_CASES,
    .pre_cases = st102::PRE_CASES,
    .step_cases = st102::STEP_CASES,
    .setup_base = st102::SETUP_BASE,
    .pre_base = P,
    .step_base = S,
    .scale_case = 296,
    .scale_routine = st102::F_06099AE8,
    .ret_object = 0x0609817C,
    .ret_release_draw = 0x060993CA,
    .ret_mod16 = 0x060985E8,
    .ret_mod24 = 0x06098654,
    .ret_sound = 0x0609865E,
    .ret_spawn = 0x0609870A,
    .ret_pad = 0x06098792,
    .ret_divide_x = 0x060985AC,
    .ret_divide_y = 0x060985C4,
    .ret_timers = 0x06098D16,
    .ret_checks = 0x06098D1C,
    .ret_load = 0x06099282,
    .ret_boxes = 0x0609930C,
    .ret_place = 0x06099340,
};

// Instantiates the tests common to the stage actors against the descriptor above; the tests that
// follow cover what is particular to this stage.
STAGE_ACTOR_SHARED_TESTS(St102Actor, ST102)

TEST(St102Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no kind step, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the special fighter", 3, 336, 360, {{st102::F_0609ACB0, P + 342}, {st102::F_0609A66C, P + 348},
                                              {st102::F_0609ABEC, S + 366}, {st102::F_0609AC46, S + 372}}},
        {"case 800's second call through R3", 4, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                                            {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"case 928 is an entry", 5, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                               {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"per-frame case 304 is an entry", 6, 304, 216, {{EMPTY, P + 310}, {EMPTY, P + 316},
                                                         {EMPTY, S + 222}, {EMPTY, S + 228}}},
        {"once and once", 7, 1010, 1040, {{EMPTY, P + 1016}, {EMPTY, S + 1046}}},
        {"kind step 1026 runs none", 8, 1026, 1316, {{game::F_0606943C, S + 1322}}},
    };
    // clang-format on
    stage_actor_cases::kind_tables(ST102, rows);
}

// The entries inside the frame body and the step: each runs from its own address (the calls it makes,
// with their return points), then the rest of the frame as the routine does.
TEST(St102Actor, EntriesInsideTheFrame) {
    constexpr uint32_t R3R = 0x060C7000;  // a routine handed in R3
    // An empty routines list means that none of the watched routines may be called after the
    // entry, as when a step case is entered at its close.
    struct row {
        const char *name;
        uint32_t entry;
        calls routines;
        bool steps;  // a step entry (the close, the latch), else a per-frame one (the whole loop)
    } rows[] = {
        {"per-frame case 304", 0x060988FC, {{EMPTY, 0x06098902}, {EMPTY, 0x06098908}}, false},
        {"per-frame case 400 from the instruction before",
         0x0609895A,
         {{game::F_0608A1B6, 0x06098962}, {game::F_06089D50, 0x06098968}},
         false},
        {"step case 216", 0x06098E24, {{EMPTY, 0x06098E2A}, {EMPTY, 0x06098E30}}, true},
        {"step case 264's argument move", 0x06098E5E, {}, true},
        {"into step case 328", 0x06098E92, {{EMPTY, 0x06098E9A}, {EMPTY, 0x06098EA0}}, true},
        {"step case 592's close", 0x06098FA8, {}, true},
        {"step case 656's argument move", 0x06098FE0, {{EMPTY, 0x06098FE8}}, true},
        {"step case 704's close", 0x06099018, {}, true},
        {"step case 800's second call", 0x06099074, {{R3R, 0x06099078}}, true},
        {"into step case 864", 0x060990AA, {{EMPTY, 0x060990B2}, {EMPTY, 0x060990B8}}, true},
        {"step case 928", 0x060990EC, {{game::F_0608552C, 0x060990F2}, {game::F_06085592, 0x060990F8}}, true},
        {"step case 976's argument move", 0x06099126, {}, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        stage_actor_cases::rig r(ST102);
        // A call to the empty step may find no routine behind it without failing the run. It is
        // still recorded, which is why EMPTY can appear among the expected calls.
        r.f.allow_miss(EMPTY);
        for (uint32_t a : {R3R, game::F_0608A1B6, game::F_06089D50, game::F_0608552C, game::F_06085592})
            r.f.stub(a);
        // Starts nonzero so that the clearing at the step's close can be observed.
        r.f.put8(stage_actor_cases::A + act::CHECKS, 0x0F);
        // A per-frame entry starts the loop with the counter at 0 and so runs its step in full,
        // while a step entry lands in a step already under way and has 32. Both therefore end with
        // one frame reload.
        r.f.put16(stage_actor_cases::A + act::SUBSTEP, w.steps ? 32 : 0);  // one step in all
        r.f.c.r[3] = R3R;
        r.enter(w.entry);
        r.expect_returned();
        // Only these routines are compared. The frame makes other calls as well, such as the
        // reload and the drawing, and those are counted separately below.
        std::vector<uint32_t> of = {
            R3R, EMPTY, game::F_0608A1B6, game::F_06089D50, game::F_0608552C, game::F_06085592};
        calls seen;
        // Keeps the order of the calls and pairs each with its PR, so a right routine called from
        // the wrong place, or two calls swapped, fails the comparison.
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : of)
                if (c.addr == a) seen.push_back({c.addr, c.pr});
        EXPECT_EQ(seen, w.routines);
        EXPECT_EQ(r.f.get8(stage_actor_cases::A + act::CHECKS), 0u) << "cleared at the close";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "one step's frame reload";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "the frame's end";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "drawn";
    }
    // The latch: the step counter at R0 - 39 (R0 = 275), wrapping at 1024, then the loop head.
    stage_actor_cases::rig r(ST102);
    // 1023 + 1 = 1024 wraps to 0. With the substep counter already at 64 the loop head finds no
    // step left and goes on to the end of the frame, so nothing is reloaded.
    r.f.put16(stage_actor_cases::A + act::TICKS, 1023);
    r.f.put16(stage_actor_cases::A + act::SUBSTEP, 64);
    r.f.c.r[0] = 275;
    r.enter(st102::F_060992EC);
    r.expect_returned();
    EXPECT_EQ(r.f.get16(stage_actor_cases::A + act::TICKS), 0u);
    EXPECT_EQ(r.count(game::F_0606D6DE), 0u) << "no further step";
}

// Work RAM for the tests below, spaced so that the blocks do not overlap. The actor takes 440
// bytes from A, and DIR_ENTRY is the first of three addresses 0x100 apart.
constexpr uint32_t A = 0x060C1000u, PARAMS = 0x060C2000u, DIR_ENTRY = 0x060C3000u;
constexpr uint32_t SLOT = 5;

// An actor in slot 5 with the given state and kind; its directory entry, parameter block and the
// placement's stand-in, which puts it at screen (x, y).
void actor(guest_fixture &f, uint16_t state, uint8_t kind, int16_t x = 100, int16_t y = 100) {
    // Wipes the whole record, so a test must set its own fields after calling this helper. It may
    // be called again on the same fixture to start over with another state.
    f.fill(A, A + 440, 0);
    f.put16(A + act::STATE, state);
    f.put8(A + act::KIND, kind);
    f.put8(A + act::SLOT, SLOT);
    f.put32(A + act::PARAMS, PARAMS);
    // The low half, 0x5678, is what the set-up test expects to find as the response word; the
    // differing high half shows which halfword was taken.
    f.put32(PARAMS + 60, 0x12345678u);
    f.put16(A + act::COLOUR, 0x8123);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_PARTY + SLOT, 0x80);
    // A kind's directory record is 16 bytes, of which three longwords are filled: 0x060C3000,
    // 0x060C3100 and 0x060C3200. Distinct values reveal a pattern table, animation or box pointer
    // taken from the wrong longword.
    for (int k = 0; k < 3; ++k) f.put32(game::RES_DIR + 16 * kind + 4 * k, DIR_ENTRY + 0x100 * k);
    // The stub runs after this helper has returned, so x and y are captured by value. The fixture
    // is captured by reference and has to outlive every run, which it does because it owns the
    // run.
    f.stub(game::F_0606D2BC, [&f, x, y](sh2_ctx &c) {
        f.put16(c.r[4] + 12, (uint16_t)x);
        f.put16(c.r[4] + 14, (uint16_t)y);
    });
    f.stub(k0::F_0600F0A8);
    f.stub(k0::F_060093FA);
    f.stub(k0::F_06005C04);
    f.stub(game::F_0606F0E8);
    f.stub(game::F_0606F474);
    st102_runtime(f);
}

// Runs `entry` inside the routine's frame (the nine words pushed, its PR word 0xA5A50001), R14 the
// actor, R13 0, R12 -1, R11 0x100, and checks that the frame is popped and returned through.
void run_inside(guest_fixture &f, uint32_t entry) {
    // The word pushed last lies on top and is popped first: 0xA5A50000 goes to MACL, 0xA5A50001 to
    // PR, then R8 to R14 take 2 to 8. Each register thus gets its own value, and a wrong pop order
    // shows in the checks below.
    for (int k = 8; k >= 0; --k) f.push_arg(0xA5A50000u + k);
    const uint32_t sp = f.c.r[15];
    // These are the registers the routine's head would have loaded before reaching the entry. R3
    // to R6 are left alone, so a caller sets those itself beforehand when the entry reads them.
    f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 0x100;
    f.run_raw(entry);
    EXPECT_EQ(gt_hex(f.c.next), "A5A50001") << "returns through the frame's PR";
    // Nine longwords of four bytes each, 36 in all, must be gone from the stack.
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 36));
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50008");
    EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50002");
    EXPECT_EQ(gt_hex(f.c.macl), "A5A50000");
    EXPECT_TRUE(f.misses.empty());
}

// With widening w the actor is drawn when x lies above -64 - w and below 384 + w, and y lies above
// -64 - w and below 480. For w = 53 that gives x from -116 to 436 and y from -116 to 479; the
// bottom edge does not move.
TEST(St102Actor, CullOfTheDrawExitWidensBothSidesAndTheTop) {
    struct row {
        const char *name;
        int w, x, y;
        bool drawn;
    } rows[] = {
        {"w0 left edge out", 0, -64, 100, false},
        {"w0 left edge in", 0, -63, 100, true},
        {"w0 right edge in", 0, 383, 100, true},
        {"w0 right edge out", 0, 384, 100, false},
        {"w0 top edge out", 0, 100, -64, false},
        {"w0 bottom edge in", 0, 100, 479, true},
        {"w0 bottom edge out", 0, 100, 480, false},
        {"w32 left out", 32, -96, 100, false},
        {"w32 left in", 32, -95, 100, true},
        {"w32 top out", 32, 100, -96, false},
        {"w32 top in", 32, 100, -95, true},
        {"w32 right in", 32, 415, 100, true},
        {"w32 right out", 32, 416, 100, false},
        {"w53 corner in", 53, -116, -116, true},
        {"w53 right in", 53, 436, 479, true},
        {"w53 left out", 53, -117, 100, false},
        {"w53 right out", 53, 437, 100, false},
        {"w53 top out", 53, 100, -117, false},
        {"w53 bottom stays 480", 53, 100, 480, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st102_module};
        // This is a global outside the fixture, so a new fixture per row does not isolate it; it
        // is put back to 0 after the loop to keep the widening out of later tests.
        sh2_wide_x = r.w;
        actor(f, 1, 0, (int16_t)r.x, (int16_t)r.y);
        // The draw word 0x8123 as a sign-extending halfword load leaves it in the register. Only
        // the low half reaches the actor's record.
        f.c.r[3] = 0xFFFF8123u;
        f.c.r[5] = A + act::POS;
        f.c.r[6] = A + act::ANIM;
        run_inside(f, st102::F_06099336);
        // The cull needs the screen position, so placement comes first and happens even for an
        // actor that is then not drawn.
        const auto placed = calls_to(f, game::F_0606D2BC);
        ASSERT_EQ(placed.size(), 1u) << "placed either way";
        EXPECT_EQ(gt_hex(placed[0].r[4]), gt_hex(A + act::DRAW));
        EXPECT_EQ(gt_hex(placed[0].r[5]), gt_hex(A + act::POS)) << "the blocks as handed in";
        EXPECT_EQ(gt_hex(placed[0].pr), "06099340");
        EXPECT_EQ(f.get16(A + act::DRAW_WORD), 0x8123u) << "the draw word either way";
        const auto draws = calls_to(f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), r.drawn ? 1u : 0u);
        if (r.drawn) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + act::DRAW));
            EXPECT_EQ(gt_hex(draws[0].pr), "A5A50001") << "a tail jump with the frame popped";
        }
    }
    sh2_wide_x = 0;
}

// The task states: the set-up waits while the actors are held, 2 advances (the halfword wraps), 3
// removes the actor, others only return.
TEST(St102Actor, StatesAdvanceRemoveOrReturn) {
    struct row {
        const char *name;
        uint16_t state;
        bool held;
        uint16_t after;
        bool removed;
    } rows[] = {
        {"set-up held waits", 0, true, 0, false}, {"state 2 advances", 2, false, 3, false},
        {"state 2 held too", 2, true, 3, false},  {"state 3 removes", 3, false, 3, true},
        {"state 4 returns", 4, false, 4, false},  {"state 0xFFFF returns", 0xFFFF, false, 0xFFFF, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st102_module};
        actor(f, r.state, 0);
        f.put8(k0::STORY_PAUSE, r.held ? 1 : 0);
        // Every one of the 32 entries gets a nonzero value that names its index, so the later loop
        // can see both that slot 5 is cleared in all three tables and that no neighbour is
        // touched.
        for (uint32_t t : {k0::STORY_PANEL_TABLE, k0::STORY_ACTORS, k0::STORY_SUBTASKS})
            for (uint32_t s = 0; s < 32; ++s) f.put32(t + 4 * s, 0x06070000u + s);
        f.c.r[4] = A;
        f.run(st102::F_06098110);
        EXPECT_EQ(f.get16(A + act::STATE), r.after);
        EXPECT_EQ(calls_to(f, k0::F_06005C04).size(), 0u) << "no set-up";
        const auto freed = calls_to(f, k0::F_060093FA);
        ASSERT_EQ(freed.size(), r.removed ? 1u : 0u);
        for (uint32_t t : {k0::STORY_PANEL_TABLE, k0::STORY_ACTORS, k0::STORY_SUBTASKS})
            for (uint32_t s = 0; s < 32; ++s)
                EXPECT_EQ(f.get32(t + 4 * s), r.removed && s == SLOT ? 0u : 0x06070000u + s) << s;
        if (r.removed) {
            EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(A));
            // The routine's own frame is already popped when it jumps to the removal, so PR is the
            // one its caller passed in.
            EXPECT_EQ(gt_hex(freed[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            const auto last = calls_to(f, k0::F_0600F0A8);
            ASSERT_EQ(last.size(), 1u);
            EXPECT_EQ(gt_hex(last[0].pr), "060993CA");
            EXPECT_EQ(f.get16(A + act::PATTERN), 0u) << "drawn once more with frame 0";
        }
        EXPECT_EQ(calls_to(f, game::F_0606D2BC).size(), 0u) << "nothing placed";
    }
    // The next state wraps as a halfword; the removal's second half takes R3 and R4 as it finds them.
    guest_fixture f{&st102_module};
    // 0xFFFF becomes 0 and 0x7FFF becomes 0x8000: the state is a plain 16-bit count, neither
    // clamped nor limited to the states the dispatch handles.
    actor(f, 0xFFFF, 0);
    run_inside(f, st102::F_06099378);
    EXPECT_EQ(f.get16(A + act::STATE), 0u);
    actor(f, 0x7FFF, 0);
    run_inside(f, st102::F_06099378);
    EXPECT_EQ(f.get16(A + act::STATE), 0x8000u);
    actor(f, 3, 0);
    // Entered halfway, the removal clears the longword R3 points to and the subtask entry at byte
    // offset R4. Offset 8 is entry 2, not the actor's slot 5 (offset 20), which shows that the
    // register is used and the slot is not read again.
    f.put32(0x060C4000u, 7);
    f.put32(k0::STORY_SUBTASKS + 8, 7);
    f.c.r[3] = 0x060C4000u;
    f.c.r[4] = 8;
    run_inside(f, 0x060993B8);
    EXPECT_EQ(f.get32(0x060C4000u), 0u);
    EXPECT_EQ(f.get32(k0::STORY_SUBTASKS + 8), 0u);
    EXPECT_EQ(calls_to(f, k0::F_060093FA).size(), 1u);
}

// The set-up by kind: the case the table names (its return point 6 past the case), the common end's
// response word and attributes by the slot's party byte, then state 1.
TEST(St102Actor, SetUpByKindThenAttributes) {
    // On the SH-2 a call leaves PR four bytes past the call instruction, which sits 2 bytes into
    // the case, hence the 6 added in the rows. Case 872 therefore returns to 878, the common end
    // itself.
    constexpr uint32_t U = st102::SETUP_BASE, NOTHING = 0;
    struct row {
        const char *name;
        uint8_t kind;
        int16_t value;
        uint32_t callee, ret;
        uint8_t party;
    } rows[] = {
        {"a GAME kind", 0, 186, game::F_0607EEA4, U + 186 + 6, 0x80},
        {"the stage's kind", 1, 296, st102::F_06099AE8, 0, 0x80},
        {"the empty case", 2, 206, st102::EMPTY_STEP, U + 206 + 6, 0},
        {"the case before the end", 3, 872, st102::EMPTY_STEP, 0x0609856E, 0},
        {"the end itself", 4, 878, NOTHING, 0, 0x80},
        {"kind 84, the last entry", 84, 668, game::F_0608403C, U + 668 + 6, 0x7F},
        {"kind 85 skips the table", 85, 186, NOTHING, 0, 0x80},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st102_module};
        actor(f, 0, r.kind);
        f.put8(k0::STORY_PARTY + SLOT, r.party);
        // The table holds one halfword per kind, so kind 84 is read at byte 168. For kind 85 a
        // valid case is written just past the last entry, and its routine must still not be
        // called.
        f.put16(st102::SETUP_CASES + 2 * r.kind, (uint16_t)r.value);
        // The stage's own set-up points the actor at this parameter block in place of PARAMS.
        // Giving both the same longword lets one response check serve every row.
        f.put32(game::PARAMS_0609370C + 60, 0x12345678u);
        for (uint32_t a : {game::F_0607EEA4, st102::EMPTY_STEP, game::F_0608403C}) f.stub(a);
        f.c.r[4] = A;
        f.run(st102::F_06098110);
        const auto init = calls_to(f, k0::F_06005C04);
        ASSERT_EQ(init.size(), 1u);
        EXPECT_EQ(gt_hex(init[0].r[4]), gt_hex(A + act::DRAW));
        EXPECT_EQ(gt_hex(init[0].pr), "0609817C");
        // This routine belongs to the module and is not stubbed, so it is recognised by what it
        // leaves in the actor rather than by a recorded call.
        if (r.callee == st102::F_06099AE8) {
            EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609370C") << "the stage's own set-up ran";
            EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
        } else if (r.callee != NOTHING) {
            const auto k = calls_to(f, r.callee);
            ASSERT_EQ(k.size(), 1u) << "one call";
            EXPECT_EQ(gt_hex(k[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k[0].pr), gt_hex(r.ret));
        } else {
            EXPECT_EQ(calls_to(f, st102::EMPTY_STEP).size() + calls_to(f, game::F_0607EEA4).size(), 0u);
        }
        EXPECT_EQ(f.get16(A + act::RESPONSE), 0x5678u) << "the parameter block's longword +60";
        // Only the top bit of the party byte chooses the attribute routine: 0x80 takes one, while
        // 0 and 0x7F take the other. The two call sites have different return points, checked
        // below.
        const bool computer = r.party & 0x80;
        const auto attr = calls_to(f, computer ? game::F_0606F474 : game::F_0606F0E8);
        ASSERT_EQ(attr.size(), 1u);
        EXPECT_EQ(calls_to(f, computer ? game::F_0606F0E8 : game::F_0606F474).size(), 0u);
        EXPECT_EQ(gt_hex(attr[0].pr), computer ? "0609858C" : "06098596");
        EXPECT_EQ(f.get16(A + act::STATE), 1u);
        EXPECT_EQ(f.get8(A + act::BIT), SLOT);
        EXPECT_EQ(f.get16(A + act::STRETCH_X), 256u);
        EXPECT_EQ(f.get16(A + act::STRETCH_Y), 256u);
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(f.get8(A + act::FRAME_LEN), 8u);
        EXPECT_EQ(gt_hex(f.get32(A + act::PATTERN_TABLE)), gt_hex(DIR_ENTRY));
        EXPECT_EQ(gt_hex(f.get32(A + act::ANIM)), gt_hex(DIR_ENTRY + 0x100));
        EXPECT_EQ(gt_hex(f.get32(A + act::BOXES)), gt_hex(DIR_ENTRY + 0x200));
        EXPECT_EQ(calls_to(f, k0::F_0600F0A8).size(), 0u) << "the set-up frame draws nothing";
    }
    // A case the module does not know is the image's own code: a jump to it, inside the frame.
    guest_fixture f{&st102_module};
    actor(f, 0, 6);
    // Byte 12 is the entry of kind 6. The jump happens with the nine words still on the stack, so
    // the code it reaches has to leave through that frame, and the state stays 0 because the
    // common end is not run here.
    f.put16(st102::SETUP_CASES + 12, 1000);
    st102_frame_exit_stub(f, st102::SETUP_BASE + 1000);
    f.c.r[4] = A;
    f.run(st102::F_06098110);
    EXPECT_EQ(calls_to(f, st102::SETUP_BASE + 1000).size(), 1u);
    EXPECT_EQ(f.get16(A + act::STATE), 0u) << "the common end is the jumped-to code's";
}

// State 1: the scales (rounded toward zero), then while held the frame's look and the drawing, else the
// frame body's arm by the gauge's sign: the remainder through the register the head loaded.
TEST(St102Actor, RunningScalesThenDrawOnlyOrTheFrameBody) {
    struct row {
        const char *name;
        bool held;
        int16_t gauge;
        uint32_t divisor, ret;
    } rows[] = {
        {"held: drawn in place", true, 0, 0, 0},
        {"gauge 0: the refill arm", false, 0, 16, 0x060985E8},
        {"gauge -1: the deficit arm", false, -1, 24, 0x06098654},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st102_module};
        // Kind 84 has no step of its own, only the common motion, which keeps kind-specific calls
        // out of this test.
        actor(f, 1, 84);
        for (uint32_t a : {game::F_0606D044, game::F_0606D66E, game::F_0606CF74, game::F_0606943C,
                           game::F_0606D6DE, game::F_0606D782})
            f.stub(a);
        // The true remainder of 48 by 16 or by 24 is 0; answering 1 sends both arms down their
        // nonzero path instead.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = 1; });
        f.put8(A + act::PAD, 0xFF);
        f.put8(k0::STORY_PAUSE, r.held ? 1 : 0);
        // As a signed halfword the scale is -1. X gives -1 * 255 / 256 = 0, where an arithmetic
        // shift would give -1, and Y gives -1 * 512 / 256 = -2, stored as 0xFFFE.
        f.put16(A + act::SCALE, 0xFFFF);
        f.put16(A + act::STRETCH_X, 255);
        f.put16(A + act::STRETCH_Y, 512);
        f.put16(A + act::STUN, (uint16_t)r.gauge);
        f.put16(A + act::TICKS, 48);
        f.put8(A + act::FACING, 0x01);
        f.put8(A + act::FRAME_FLIP, 0x10);
        // The top bit is set on purpose: the pattern must come out as 0x009A, so the byte is
        // widened without its sign.
        f.put8(A + act::BOX_PAT, 0x9A);
        f.c.r[4] = A;
        f.run(st102::F_06098110);
        EXPECT_EQ(f.get16(A + act::SCALE_X), 0u) << "-255 / 256 rounds toward zero";
        EXPECT_EQ(f.get16(A + act::SCALE_Y), 0xFFFEu);
        const auto div = calls_to(f, k0::F_0601B6A0);
        ASSERT_EQ(div.size(), 2u);
        EXPECT_EQ(gt_hex(div[0].pr), "060985AC");
        EXPECT_EQ(gt_hex(div[1].pr), "060985C4");
        // The facing of 1 contributes 0x100 and the frame's flip keeps its 0x10, which together
        // make 0x110.
        EXPECT_EQ(f.get16(A + act::FLIP), 0x110u);
        EXPECT_EQ(f.get16(A + act::PATTERN), 0x9Au);
        EXPECT_EQ(f.get16(A + act::DRAW_WORD), 0x8123u);
        EXPECT_EQ(calls_to(f, k0::F_0600F0A8).size(), 1u) << "drawn either way";
        const auto rem = calls_to(f, k0::F_0601B7A4);
        // While held, the scales, look and drawing are still refreshed, but the frame body is
        // skipped, so neither the remainder nor the body's other work may appear.
        ASSERT_EQ(rem.size(), r.held ? 0u : 1u);
        EXPECT_EQ(calls_to(f, game::F_0606D044).size(), r.held ? 0u : 1u);
        if (r.held) continue;
        // The dividend travels in R1 and the divisor in R0. The divisor and the return point
        // together prove which arm ran: 16 for a gauge of 0, 24 for a negative one.
        EXPECT_EQ(rem[0].r[1], 48u);
        EXPECT_EQ(rem[0].r[0], r.divisor);
        EXPECT_EQ(gt_hex(rem[0].pr), gt_hex(r.ret));
    }
}

}  // namespace

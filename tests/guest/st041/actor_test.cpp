// The stage's actor routine: the phases, the set-up by kind, the running frame's upkeep (the gauge and
// its effect, the shake, the pad, the frozen frame), the two kind tables, the sub-step loop, the display
// bounds, the release and the entries inside the routine.
#include <gtest/gtest.h>

#include <iterator>

#include "actor_rig.h"
#include "guest/st041/st041.h"
#include "stage/actor_cases.h"

namespace {

// The cases drive the actor routine of the st041 module on a simulated SH2, either from its top
// through run() or from an address in its middle through enter(). Each builds an actor_rig, whose
// record describes an unfrozen actor on screen, changes the few fields it is about, runs, and then
// reads the record and the recorded calls with their return addresses. Those return addresses
// identify the call site, which tells apart two calls to the same routine. Cases shared with other
// stages live in stage_actor_cases and receive this module's addresses through ST041, so that
// table has to be right before any of them means anything.
constexpr uint32_t A = 0x060C1000u;  // the actor record
constexpr uint32_t PARAMS = 0x060C2000u;
constexpr uint32_t SLOT = 5;
constexpr uint32_t EMPTY = st041::EMPTY_STEP;
// A kind's table entry is a displacement d from one of these bases. In the rows below the first
// call of a block returns to base + d + 6 and a second one to base + d + 12. With d = 172 in the
// input table that is P + 178 = 0x060988AE and P + 184.
constexpr uint32_t P = 0x060987FCu, S = 0x06098D7Cu;  // the kind tables' block bases

// Holds the fixture and a record prepared for one frame. The defaults are phase 1 and kind 84,
// which has no input step and uses the common motion, so a test that isn't about kinds needs no
// kind routine stubbed.
struct actor_rig {
    guest_fixture f{&st041_module};
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) {
        st041_runtime(f);
        for (uint32_t a :
             {k0::F_06005C04, game::F_0606F474, game::F_0606F0E8, k0::F_060082B4, game::F_06077FFC,
              game::F_0606D044, game::F_0606CEA6, game::F_0606D66E, game::F_0606D6DE, game::F_0606CF74,
              game::F_0606943C, game::F_0606D782, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });  // R4 is the callee's to change
        // On screen unless a test moves it.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            // The stub captures this, so it writes through the rig it was built in. Don't copy or
            // move an actor_rig: the copied stub would still refer to the first object.
            f.put16(c.r[4] + 12, 100);
            f.put16(c.r[4] + 14, 100);
        });
        f.fill(A, A + 440, 0);
        f.put16(A + act::STATE, phase);
        f.put8(A + act::KIND, kind);
        f.put8(A + act::SLOT, SLOT);
        f.put8(A + act::PAD, 0xFF);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::STRETCH_X, 0x100);
        f.put16(A + act::STRETCH_Y, 0x100);
        f.put16(A + act::STUN_MAX, 100);
        // The gauge starts equal to its maximum, so a test that wants it to change has to set it
        // lower or store a value itself.
        f.put16(A + act::STUN, 100);
        f.put16(A + act::TICKS, 1);  // off the gauge's steps
        f.put32(A + act::PARAMS, PARAMS);
        // The top bit of this byte chooses the routine that ends the set-up. With 0x80 the set-up
        // finishes through F_0606F474, as the piece entered at 06098524 checks below.
        f.put8(k0::STORY_PARTY + SLOT, 0x80);
        f.put8(k0::STORY_PAUSE, 0);
        f.put8(k0::STORY_EVENT, 0);
    }
    uint32_t run() {
        f.c.r[4] = A;
        return f.run(st041::F_06098140);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
    // The calls to the addresses of `of`, in order, as {address, return address}; each with R4 = A.
    std::vector<std::pair<uint32_t, uint32_t>> order(const std::vector<uint32_t> &of) const {
        std::vector<std::pair<uint32_t, uint32_t>> seen;
        for (const call_rec &c : f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    seen.push_back({c.addr, c.pr});
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
                    // Needed when an address is listed twice in `of`, as EMPTY is for a block with
                    // two interpreted calls. Without the break each such call would be recorded
                    // once per listing and two calls would look like four.
                    break;
                }
        return seen;
    }
    // Enters `entry` with the routine's frame pushed (its PR word 0xA5A50001) and its registers.
    void enter(uint32_t entry, uint32_t r11 = 1) {
        // Counting down leaves word 0 on top of the stack, since the stack grows toward lower
        // addresses. Word 1 is then PR, and words 2 to 8 are R8 to R14, which is why
        // expect_returned() looks for ...02 in R8 and ...08 in R14.
        for (int k = 8; k >= 0; --k) f.push_arg(0xA5A50000u + k);
        sp = f.c.r[15];
        // Code in the middle of the routine expects registers that its beginning has already
        // loaded, and jumping in skips that. R11 is a parameter because the piece at 060985E4 is
        // entered with 256 there.
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = r11;
        f.c.r[9] = 32, f.c.r[8] = k0::STORY_EVENT;
        f.run_raw(entry);
    }
    // After enter(): the frame popped and the return through its PR word.
    void expect_returned() const {
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001") << "returns through the frame's PR";
        // Nine words of four bytes make 36. A pop too many or too few shows up here even if the
        // return address happened to be right.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 36));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50008");
        EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50002");
    }
    uint32_t sp = 0;
};

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// The cases the stage actor routines share (stage/actor_cases.h), with this module's addresses.
const stage_actor ST041 = {
    .m = &st041_module,
    .runtime = st041_runtime,
    .entry = st041::F_06098140,
    .empty = EMPTY,
    .setup_cases = st041::SETUP_CASES,
    .pre_cases = st041::PRE_CASES,
    .step_cases = st041::STEP_CASES,
    .setup_base = 0x06098230,
    .pre_base = 0x060987FC,
    .step_base = 0x06098D7C,
    .scale_case = 226,
    .scale_routine = st041::F_06099648,
    .ret_object = 0x060981E0,
    .ret_release_draw = 0x060993FA,
    .ret_mod16 = 0x06098612,
    .ret_mod24 = 0x06098664,
    .ret_sound = 0x0609866E,
    .ret_spawn = 0x0609871A,
    .ret_pad = 0x060987A2,
    .ret_divide_x = 0x060985DA,
    .ret_divide_y = 0x060985F0,
    .ret_timers = 0x06098D3A,
    .ret_checks = 0x06098D40,
    .ret_load = 0x060992B2,
    .ret_boxes = 0x0609933C,
    .ret_place = 0x06099366,
};

TEST(St041Actor, SetUpByKindAndSlot) {
    constexpr uint32_t B = 0x06098230u;  // the set-up cases' base
    // A row gives the kind, the displacement put in its table entry, the set-up routine with its
    // return address, the slot's party byte, and the closing routine with its return address.
    // Displacement 186 returns to B + 192. Party bytes 0x80 and 0xFF close through F_0606F474,
    // 0x00 and 0x7F through F_0606F0E8, so the sign bit decides. Kind 85 has 186 written at its
    // place and still runs no set-up: it lies past the table.
    const std::vector<setup_row> rows = {
        {"a GAME kind, a non-player", 3, 186, game::F_0607EEA4, B + 192, 0x80, game::F_0606F474, 0x060985A8},
        {"another, a player", 4, 668, game::F_0608403C, B + 674, 0x00, game::F_0606F0E8, 0x060985B2},
        {"an interpreted case", 5, 316, EMPTY, B + 322, 0xFF, game::F_0606F474, 0x060985A8},
        {"the last case", 6, 758, EMPTY, B + 764, 0x7F, game::F_0606F0E8, 0x060985B2},
        {"no set-up", 8, 878, 0, 0, 0x80, game::F_0606F474, 0x060985A8},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, B + 192, 0x80, game::F_0606F474,
         0x060985A8},
        {"kind 85: only the end", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, 0x060985B2},
    };
    stage_actor_cases::set_up_by_kind_and_slot(ST041, rows);
    // The stage's own set-ups: the parameter block and a scale of 1.0, read back by the common end.
    for (const auto &[d, block] : {std::pair{226, 0x0609358Cu}, std::pair{648, 0x06093F4Cu}}) {
        SCOPED_TRACE(d);
        // Phase 0 is the set-up phase. The actor must start in it, since the rig's default of 1
        // would go to the running frame.
        actor_rig r(9, 0);
        // Entries are 16 bits wide, so kind 9 sits at byte 18.
        r.f.put16(st041::SETUP_CASES + 18, (uint16_t)d);
        r.f.put16(A + act::SCALE, 0x180);
        // A 32-bit word in the parameter block. Its low half, 0x5555, must arrive in the response
        // field, which proves that the common end ran after the block pointer was stored.
        r.f.put32(block + 60, 0x00005555);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), gt_hex(block));
        EXPECT_EQ(r.f.get16(A + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5555u);
    }
}

TEST(St041Actor, DisplayScalesDivideTowardZero) {
    struct row {
        const char *name;
        int16_t stretch_x, stretch_y, scale;
        int16_t x, y;
    };
    // The result is stretch x scale / 256. For the second row -129 x 257 = -33153, and dividing
    // gives about -129.5, which an arithmetic shift would round to -130. For the third 0x4000 x
    // 0x800 / 256 = 0x20000, whose low 16 bits are 0.
    const row rows[] = {
        {"1.5 of 1.0", 0x100, 0x100, 0x180, 0x180, 0x180},
        {"-129 x 257 / 256 is -129, not -130", -129, 0x200, 257, -129, 514},
        {"only the low 16 bits", 0x4000, 0x100, 0x800, 0, 0x800},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::STRETCH_X, (uint16_t)w.stretch_x);
        r.f.put16(A + act::STRETCH_Y, (uint16_t)w.stretch_y);
        r.f.put16(A + act::SCALE, (uint16_t)w.scale);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::SCALE_X), w.x);
        EXPECT_EQ((int16_t)r.f.get16(A + act::SCALE_Y), w.y);
    }
}

TEST(St041Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no input step, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"kind 200 as well", 200, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"row 0, GAME's", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                        {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"row 4, the stage's", 3, 236, 248, {{st041::F_06099F1A, P + 242}, {st041::F_060999DE, P + 248},
                                             {st041::F_06099DF0, S + 254}, {st041::F_06099EBC, S + 260}}},
        {"row 37, the stage's", 5, 866, 896, {{st041::F_0609B6B8, P + 872}, {st041::F_0609B010, P + 878},
                                              {st041::F_0609B5EC, S + 902}, {st041::F_0609B65A, S + 908}}},
        {"row 39, the last named", 6, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                                 {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"input 1026 runs none, its motion still", 7, 1026, 184, {{game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"interpreted twice and twice", 8, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and once", 9, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 268 and 1040", 10, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    stage_actor_cases::kind_tables(ST041, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St041Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2;
        calls routines;  // besides the sub-step loop's own
        bool input;      // an input block: the sub-step loop runs after it
    };
    // The routine's address is passed in R2 for the one entry that starts right at the call
    // instruction. Its return address is 0x06099074 + 4, because the SH2 runs the delay slot after
    // a call and returns behind it.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"input block 252's second call", 0x060988FC, 0, {{EMPTY, P + 264}}, true},
        {"input block 352 from its start", 0x0609895A, 0, {{EMPTY, P + 358}, {EMPTY, P + 364}}, true},
        {"the motion dispatch's end", 0x06098E5E, 0, {}, false},
        {"its copy", 0x06099126, 0, {}, false},
        {"its other copy", 0x06099190, 0, {}, false},
        {"a branch to the end", 0x06098FA8, 0, {}, false},
        {"its copy", 0x06099018, 0, {}, false},
        {"motion block 280", 0x06098E92, 0, {{EMPTY, S + 286}, {EMPTY, S + 292}}, false},
        {"motion block 408", 0x06098F14, 0, {{game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}, false},
        {"motion block 608's second call", 0x06098FE0, 0, {{EMPTY, S + 620}}, false},
        {"a call through R2", 0x06099074, R, {{R, 0x06099078}}, false},
        {"motion block 816", 0x060990AA, 0, {{EMPTY, S + 822}, {EMPTY, S + 828}}, false},
        {"motion block 880", 0x060990EC, 0, {{EMPTY, S + 886}, {EMPTY, S + 892}}, false},
        {"motion block 1050", 0x06099194, 0, {{EMPTY, S + 1056}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        // EMPTY is deliberately left without a stub. Its calls are still recorded, so order() can
        // compare them.
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        // Input blocks come before the sub-step loop and start the counter at 0, while motion
        // blocks are entered inside a step and start at 100. Either way one frame load and one
        // loop exit are expected, which the counts below check.
        r.f.put16(A + act::SUBSTEP, w.input ? 0 : 100);
        r.f.c.r[2] = w.r2;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the end clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The other pieces entered on their own.
TEST(St041Actor, PiecesEnteredOnTheirOwn) {
    // 0609820C: the directory entry from R4 + 4 x R3, the box data at R14 + R0.
    actor_rig g(84, 0);
    // Displacement 878 is the entry that runs no set-up routine, so what this piece stores isn't
    // mixed with a kind's own work.
    g.f.put16(st041::SETUP_CASES + 2 * 84, 878);
    g.f.put32(game::RES_DIR + 16 * 7 + 0, 0x11);
    g.f.put32(game::RES_DIR + 16 * 7 + 4, 0x22);
    g.f.put32(game::RES_DIR + 16 * 7 + 8, 0x33);
    // R3 is scaled by four on the way in: 4 x 28 = 112 = 16 x 7, the seventh 16-byte directory
    // entry counting from 0. R0 holds only the field's offset, which is added to the actor in R14.
    g.f.c.r[4] = game::RES_DIR, g.f.c.r[3] = 4 * 7, g.f.c.r[0] = act::BOXES;
    g.enter(0x0609820C);
    g.expect_returned();
    EXPECT_EQ(g.f.get32(A + act::PATTERN_TABLE), 0x11u);
    EXPECT_EQ(g.f.get32(A + act::ANIM), 0x22u);
    EXPECT_EQ(g.f.get32(A + act::BOXES), 0x33u);
    EXPECT_EQ(g.f.get16(A + act::STATE), 1u);
    // 06098524: the interpreted routine, then the common end.
    actor_rig t(84, 0);
    t.f.allow_miss(EMPTY);
    t.enter(0x06098524);
    t.expect_returned();
    // Fatal on purpose, because the next line reads element 0.
    ASSERT_EQ(calls_to(t.f, EMPTY).size(), 1u);
    EXPECT_EQ(gt_hex(calls_to(t.f, EMPTY)[0].r[4]), gt_hex(A));
    EXPECT_EQ(t.count(game::F_0606F474), 1u);
    EXPECT_EQ(t.f.get16(A + act::STATE), 1u);
    // 060985E4: the height scale from R14 + R0 with the freeze byte at R4.
    actor_rig y;
    y.f.put16(A + act::SCALE, 0x200);
    // Passing the offset of the width stretch shows that the piece reads what R0 points to: 0x40 x
    // 0x200 / 256 = 0x80. Had it read the height stretch, still 0x100 from the rig, the result
    // would be 0x200.
    y.f.put16(A + act::STRETCH_X, 0x40);
    y.f.put8(k0::STORY_PAUSE, 1);
    y.f.c.r[0] = act::STRETCH_X, y.f.c.r[4] = k0::STORY_PAUSE;
    y.enter(0x060985E4, 256);
    y.expect_returned();
    EXPECT_EQ(y.f.get16(A + act::SCALE_Y), 0x80u);
    EXPECT_EQ(y.count(game::F_0606D782), 0u) << "frozen: straight to the placement";
    EXPECT_EQ(y.count(game::F_0606D2BC), 1u);
    // 0609864E: R2 stored as the gauge, then the rest of the frame.
    actor_rig s;
    s.f.c.r[0] = act::STUN_MAX, s.f.c.r[2] = 0x1234;
    s.enter(0x0609864E);
    s.expect_returned();
    EXPECT_EQ(s.f.get16(A + act::STUN), 0x1234u);
    EXPECT_EQ(s.count(game::F_0606D044), 1u);
    // 060992EC: the displacement on the first tick, the reaction cleared, the counter.
    actor_rig d;
    // Frame displacements are whole units and positions carry 16 fraction bits, so 2 becomes
    // 0x00020000 and 1 becomes 0x00010000.
    d.f.put8(A + act::FRAME_DX, 2);
    d.f.put8(A + act::FRAME_DY, 1);
    d.f.put8(A + act::REACTION, 5);
    d.f.put16(A + act::TICKS, 1023);
    // One pass takes 30 from the counter, 100 to 70, and the routine then leaves the loop and
    // returns.
    d.f.put16(A + act::SUBSTEP, 100);
    d.enter(0x060992EC);
    d.expect_returned();
    EXPECT_EQ(gt_hex(d.f.get32(A + act::X)), "00020000");
    EXPECT_EQ(gt_hex(d.f.get32(A + act::HEIGHT)), "00010000");
    EXPECT_EQ(d.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(d.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
    EXPECT_EQ(d.f.get16(A + act::SUBSTEP), 70u);
    // 06099336: the boxes through R3, R5 + 120.
    actor_rig b;
    b.f.c.r[3] = game::F_0606D782, b.f.c.r[5] = A, b.f.c.r[6] = 0x111, b.f.c.r[7] = 0x222;
    b.enter(0x06099336);
    b.expect_returned();
    // at() throws if the call never happened, where an index would read past the end.
    const call_rec boxes = calls_to(b.f, game::F_0606D782).at(0);
    EXPECT_EQ(gt_hex(boxes.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(boxes.r[5]), gt_hex(A + 120));
    EXPECT_EQ(boxes.r[6], 0x111u);
    EXPECT_EQ(boxes.r[7], 0x222u);
    EXPECT_EQ(b.count(k0::F_0600F0A8), 1u);
    // 06099380: the vertical test against R3.
    for (const auto &[bound, drawn] : {std::pair{-64, true}, std::pair{10, false}}) {
        SCOPED_TRACE(bound);
        actor_rig v;
        v.f.put16(A + act::SCREEN_Y, 10);
        v.f.c.r[3] = (uint32_t)bound;
        v.enter(0x06099380);
        EXPECT_EQ(v.count(k0::F_0600F0A8), drawn ? 1u : 0u);
        if (!drawn) v.expect_returned();
    }
    // The phase step, the release past the slot tables, and the plain exit.
    actor_rig p(84, 2);
    p.enter(0x060993A8);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(p.f.calls.empty());
    actor_rig q;
    // The fill makes a store into the slot table visible. This entry lies behind the code that
    // clears the slot, so the 0xEE bytes must survive.
    q.f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0xEE);
    q.f.put16(A + act::PATTERN, 9);
    q.f.c.r[0] = 0;
    q.enter(0x060993F0);
    EXPECT_EQ(q.f.get16(A + act::PATTERN), 0u);
    EXPECT_EQ(gt_hex(q.f.get32(k0::STORY_ACTORS + 4 * SLOT)), "EEEEEEEE") << "past the slot tables";
    ASSERT_EQ(q.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
    // The frame is already popped when the free is called. Together with the PR check this makes
    // it a tail call: the free returns directly to the routine's caller, and nothing here may
    // touch the actor after it.
    EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
    actor_rig x;
    x.enter(0x06099412);
    x.expect_returned();
    EXPECT_TRUE(x.f.calls.empty());
}

// From here on the tests only pass ST041 to the shared cases. A failure in one of them can come
// from a wrong address in that table as well as from the routine.
TEST(St041Actor, PhasesStepReleaseAndReturn) {
    stage_actor_cases::phases_step_release_and_return(ST041);
}
TEST(St041Actor, GaugeRecoversOrFiresItsEffect) {
    stage_actor_cases::third_point_pair_recovers_or_fires_its_effect(ST041);
}
TEST(St041Actor, HitStopShakesThenClearsTheAmplitude) {
    stage_actor_cases::freeze_countdown_shakes_then_clears_the_amplitude(ST041);
}
TEST(St041Actor, PadReadOnlyOutsideScenesWithAPad) {
    stage_actor_cases::pad_read_only_outside_events_with_a_pad(ST041);
}
TEST(St041Actor, FrozenFrameOnlyScalesAndDisplays) {
    stage_actor_cases::frozen_frame_only_scales_and_displays(ST041);
}
TEST(St041Actor, CallsTakeTheActorOrItsBlocks) {
    stage_actor_cases::calls_take_the_actor_or_its_blocks(ST041);
}
TEST(St041Actor, SubStepsPerFrameByTheCounter) {
    stage_actor_cases::sub_steps_per_frame_by_the_accumulator(ST041);
}
TEST(St041Actor, ASubStepAnimatesMovesAndMarks) {
    stage_actor_cases::a_sub_step_animates_moves_and_marks(ST041);
}
TEST(St041Actor, DisplayedOnlyInsideTheBounds) {
    stage_actor_cases::displayed_only_inside_the_bounds(ST041);
}

}  // namespace

// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "guest/st292/st292.h"
#include "runtime.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// No stub is set for this routine in the entry test below; a call to it is a permitted miss that
// still shows in the call order.
constexpr uint32_t EMPTY = st292::F_0609C514;
// The set-up, per-frame and sub-step tables each have their own base, so the same offset names
// different code in each. SB is the set-up's base here.
constexpr uint32_t SB = st292::SETUP_BASE, P = st292::PRE_BASE, S = st292::STEP_BASE;

// What the shared cases need to know of this module. The ret_ values are return addresses, so each
// belongs to a call site; ret_boxes, for one, is the PR that ChainEntries finds at the boxes call.
// Designated initialisers must keep the order in which the members are declared.
const stage_actor ST292 = {
    .m = &st292_module,
    .runtime = st292_runtime,
    .entry = st292::F_060982A0,
    .empty = EMPTY,
    .setup_cases = st292::SETUP_CASES,
    .pre_cases = st292::PRE_CASES,
    .step_cases = st292::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 296,
    .scale_routine = st292::F_0609A550,
    .ret_object = 0x0609830C,
    .ret_release_draw = 0x0609955A,
    .ret_mod16 = 0x06098778,
    .ret_mod24 = 0x060987E4,
    .ret_sound = 0x060987EE,
    .ret_spawn = 0x0609889A,
    .ret_pad = 0x06098922,
    .ret_divide_x = 0x0609873C,
    .ret_divide_y = 0x06098754,
    .ret_timers = 0x06098EA6,
    .ret_checks = 0x06098EAC,
    .ret_load = 0x06099412,
    .ret_boxes = 0x0609949C,
    .ret_place = 0x060994D0,
};

// Kind 84 has no per-frame pair and runs the generic motion, so a default rig needs no kind table
// rows.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) : rig(ST292, kind, phase) {}
};

namespace cases = stage_actor_cases;

STAGE_ACTOR_SHARED_TESTS(St292Actor, ST292)

TEST(St292Actor, SetUpByKindAndSlot) {
    // These addresses go with the two ways through the set-up. Rows whose slot byte has the top
    // bit set (0x80, 0xFF) expect F474 and COMPUTER, those with 0x00 to 0x7F expect F0E8 and
    // PLAYER; 0x7F and 0x80 are the two sides of the limit.
    const uint32_t COMPUTER = 0x0609871C, PLAYER = 0x06098726;
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8;
    // A row's return address is the case's offset plus 6: 186 gives SB + 192. A routine of 0 means
    // that none is called: offset 878 goes straight to the end of the set-up, and kind 85 has no
    // routine although its row carries 186, which calls one for kind 3. Kind 84 still has an entry
    // here, unlike in the per-frame and sub-step tables.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, SB + 192, 0x80, F474, COMPUTER},
        {"the fighter's block 0609370C", 4, 296, st292::F_0609A550, SB + 302, 0x00, F0E8, PLAYER},
        {"block 0609420C", 5, 738, st292::F_0609BC50, SB + 744, 0xFF, F474, COMPUTER},
        {"block 060941CC", 6, 748, st292::F_0609BC5E, SB + 754, 0x7F, F0E8, PLAYER},
        {"the stationary actor's block and spawn point", 7, 758, st292::F_0609C25A, SB + 764, 0x01, F0E8,
         PLAYER},
        {"block 0609418C", 8, 872, st292::F_0609BFA4, SB + 878, 0x80, F474, COMPUTER},
        {"GAME's 668", 10, 668, game::F_0608403C, SB + 674, 0x80, F474, COMPUTER},
        {"an interpreted case", 11, 406, EMPTY, SB + 412, 0x7F, F0E8, PLAYER},
        {"878: the set-up's end alone", 13, 878, 0, 0, 0x80, F474, COMPUTER},
        {"kind 84 is still in the table", 84, 588, game::F_0608A8E4, SB + 594, 0x80, F474, COMPUTER},
        {"kind 85: no case", 85, 186, 0, 0, 0x7F, F0E8, PLAYER},
        {"kind 255: no case", 255, 186, 0, 0, 0x80, F474, COMPUTER},
    };
    cases::set_up_by_kind_and_slot(ST292, rows);
}

TEST(St292Actor, KindTables) {
    // Kind 84, which has no table entry, and offset 1316 both come to this one call, so their rows
    // share a return address.
    const uint32_t COMMON = 0x06099406;  // the generic motion step's return, the sub-step's join
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame pair, the generic motion", 84, 0, 0, {{game::F_0606943C, COMMON}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the stage fighter", 3, 336, 360, {{st292::F_0609B718, P + 342}, {st292::F_0609B0D4, P + 348},
                                            {st292::F_0609B654, S + 366}, {st292::F_0609B6AE, S + 372}}},
        {"the stationary actor", 4, 1020, 1050, {{st292::F_0609C4B4, P + 1026}, {st292::F_0609C290, S + 1056}}},
        {"the flash transformation, the empty per-frame routine", 5, 1010, 1040,
         {{st292::F_0609BFA0, P + 1016}, {st292::F_0609BF88, S + 1046}}},
        {"1026 runs none, 1316 the generic motion", 6, 1026, 1316, {{game::F_0606943C, COMMON}}},
        {"interpreted twice and twice", 7, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once, then case 688's second call from 06099194", 8, 268, 688,
         {{EMPTY, P + 274}, {EMPTY, S + 694}, {EMPTY, S + 700}}},
        {"GAME's 898 and 928", 9, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                             {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"GAME's 770 and 800", 10, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                              {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"GAME's 882 and 912", 11, 882, 912, {{game::F_0609095C, P + 888}, {game::F_0608FF78, P + 894},
                                              {game::F_0609075A, S + 918}, {game::F_06090812, S + 924}}},
        {"GAME's 220 and 232", 12, 220, 232, {{game::F_06083898, P + 226}, {game::F_06082E24, P + 232},
                                              {game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"GAME's 384 and 408", 13, 384, 408, {{game::F_060892C0, P + 390}, {game::F_0608883C, P + 396},
                                              {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
        {"GAME's 400 and 544", 14, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                              {game::F_0608A0FE, S + 550}, {game::F_0608A170, S + 556}}},
        {"interpreted once (584) and twice (1024)", 15, 584, 1024, {{EMPTY, P + 590}, {EMPTY, S + 1030}, {EMPTY, S + 1036}}},
    };
    // clang-format on
    cases::kind_tables(ST292, rows);
}

// Entries inside the sub-step cases, entered with the routine's frame and registers: each runs the rest
// of its case, the sub-step's tail and the rest of the frame, and returns through the frame.
TEST(St292Actor, SubStepEntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        // R2 at the entry; 0 where the code entered loads the register itself or makes no call
        // through it.
        uint32_t r2;
        calls routines;  // besides the sub-step loop's own
    };
    // The two entries into case 688 tell a load of R2 from its use. From 06099190 the code loads
    // R2 again, so EMPTY is called although R2 held R; from 06099194 the call takes R2 as it
    // stands and R runs. Both return to 06099198.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"case 200's second call", 0x06098FA8, 0, {{EMPTY, 0x06098FB0}}},
        {"case 248's end: the tail", 0x06098FE0, 0, {}},
        {"case 312's second call", 0x06099018, 0, {{EMPTY, 0x06099020}}},
        {"case 408 whole", 0x06099074, 0, {{game::F_0608911C, 0x0609907A}, {game::F_06089186, 0x06099080}}},
        {"the tail at 586", 0x06099126, 0, {}},
        {"case 688 from its first call's slot", 0x06099190, R, {{EMPTY, 0x06099198}}},
        {"case 688's second call, to R2", 0x06099194, R, {{R, 0x06099198}}},
        {"case 752 whole", 0x060991CA, 0, {{EMPTY, 0x060991D2}, {EMPTY, 0x060991D8}}},
        {"case 800 whole", 0x060991FC, 0, {{game::F_0608CF10, 0x06099202}, {game::F_0608CF8C, 0x06099208}}},
        {"the tail at 858", 0x06099236, 0, {}},
        {"case 912 whole", 0x0609926A, 0, {{game::F_0609075A, 0x06099272}, {game::F_06090812, 0x06099278}}},
        {"case 1040 whole", 0x060992EC, 0, {{st292::F_0609BF88, 0x060992F2}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        if (w.r2 != 0) r.f.stub(w.r2, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Non-zero, so that the clearing in the tail can be seen.
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, 100);  // no further sub-step in this frame
        r.f.c.r[2] = w.r2;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the tail clears the check flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the boxes";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The chain's entries: after a sub-step (the displacement on the frame's first tick), the latch (the
// counter wrapping at 1023, another sub-step at S - 1), the boxes through R3 and the placement entered
// with its registers.
TEST(St292Actor, ChainEntries) {
    // 0609944C on the first tick: X and height move by the frame's pixels; the reaction cleared.
    actor_rig a;
    // 0xFE is -2 as a signed byte. From X 0, -2 shifted left by 16 gives FFFE0000; the height's 3
    // gives 00030000.
    a.f.put8(A + act::FRAME_DX, 0xFE);
    a.f.put8(A + act::FRAME_DY, 3);
    a.f.put8(A + act::REACTION, 9);
    a.f.put16(A + act::TICKS, 1023);
    a.f.put16(A + act::SUBSTEP, 100);
    a.enter(st292::F_0609944C);
    a.expect_returned();
    EXPECT_EQ(gt_hex(a.f.get32(A + act::X)), "FFFE0000");
    EXPECT_EQ(gt_hex(a.f.get32(A + act::HEIGHT)), "00030000");
    EXPECT_EQ(a.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(a.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";

    // 06099482 at S - 1 (speed 0: S = 30): one more sub-step, then the frame ends with 31 left.
    actor_rig l;
    // One below the allowance is the last value that still starts a sub-step: 29 + 32 = 61, and 61
    // - 30 leaves 31.
    l.f.put16(A + act::SUBSTEP, 29);
    l.f.put8(k0::STORY_EVENT, 0);
    l.f.put8(A + act::SPEED, 0);
    // The entry lies between the counter's load and its store, so registers carry the state: the
    // field's offset in R0, the mask in R2, the old count in R3. 5 + 1 is stored as 6, and the
    // extra sub-step makes it 7.
    l.f.c.r[0] = act::TICKS, l.f.c.r[2] = 1023, l.f.c.r[3] = 5;
    l.enter(0x06099482);
    l.expect_returned();
    EXPECT_EQ(l.count(game::F_0606943C), 1u) << "one more sub-step";
    EXPECT_EQ(l.f.get16(A + act::SUBSTEP), 31u);
    EXPECT_EQ(l.f.get16(A + act::TICKS), 7u) << "R3 + 1, then one more after the sub-step";

    // 0609948E: the routine at R3 with the actor, its position and animation blocks and R7 + 100.
    actor_rig b;
    b.f.put8(A + act::FACING, 1);
    b.f.put8(A + act::FRAME_FLIP, 3);
    b.f.put8(A + act::BOX_PAT, 0x77);
    // The code before this entry would have loaded both registers, so the test has to: the call
    // goes through R3, and R7 becomes A + 100 on the way.
    b.f.c.r[3] = game::F_0606D782;
    b.f.c.r[7] = A;
    b.f.put16(A + act::SUBSTEP, 100);
    b.enter(st292::F_0609948E);
    b.expect_returned();
    const auto boxes = calls_to(b.f, game::F_0606D782);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(gt_hex(boxes[0].r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(boxes[0].r[6]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(boxes[0].r[7]), gt_hex(A + 100));
    EXPECT_EQ(gt_hex(boxes[0].pr), "0609949C");
    EXPECT_EQ(b.f.get16(A + act::FLIP), 0x20u);
    EXPECT_EQ(b.f.get16(A + act::PATTERN), 0x77u);
}

// A sub-step while the actor shakes: only the frame is loaded and mirrored; the check flags and the
// contact word are not touched, no displacement.
TEST(St292Actor, ShakingSubStepLoadsAndMirrorsOnly) {
    actor_rig r;
    r.f.put16(A + act::PAUSE, 3);
    r.f.put8(A + act::FACING, 1);
    r.f.put16(A + act::FRAME_X, 10);
    // On this first tick a running actor would be moved by the displacement and, with the hit flag
    // set, get its contact word. Both fields staying 0 shows that the pause skips them.
    r.f.put8(A + act::FRAME_DX, 2);
    r.f.put8(A + act::FRAME_HIT, 1);
    r.f.put8(A + act::CHECKS, 0x44);
    r.f.put16(A + act::SUBSTEP, 100);
    // This entry expects the offset of the pause field in R0.
    r.f.c.r[0] = act::PAUSE;
    r.enter(st292::F_06098E92);
    r.expect_returned();
    EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "the animation does not advance";
    EXPECT_EQ(r.count(game::F_0606D6DE), 1u);
    EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_X), -10);
    EXPECT_EQ(r.f.get8(A + act::CHECKS), 0x44u);
    EXPECT_EQ(r.f.get32(A + act::CONTACT), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00000000") << "no displacement while shaking";
}

}  // namespace

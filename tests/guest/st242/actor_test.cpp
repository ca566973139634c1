// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, set-up
// and kind table rows, then the entries inside the routine.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st242/st242.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Cases the kind tables point at but that are left to the interpreter are expected as a call to
// this address. A test that reaches one must allow the miss first, as EntriesInsideTheRoutine does
// with allow_miss.
constexpr uint32_t EMPTY = st242::EMPTY;
// A table word is a case's distance from one of these bases. A call made at the start of a case
// returns 6 bytes in and a second one 12 bytes in, so set-up value 186 is expected as B + 192, and
// step value 816 as S + 822 and S + 828.
constexpr uint32_t B = st242::SETUP_BASE, P = st242::PRE_BASE, S = st242::STEP_BASE;

// The ret_ fields are return addresses, which tell apart calls to the same routine from different
// places. They belong to this module's code and must move with it. scale_case is a set-up table
// word like those in the rows below: 708 leads to scale_routine.
const stage_actor ST242 = {
    .m = &st242_module,
    .runtime = st242_runtime,
    .entry = st242::F_06098184,
    .empty = EMPTY,
    .setup_cases = st242::SETUP_CASES,
    .pre_cases = st242::PRE_CASES,
    .step_cases = st242::STEP_CASES,
    .setup_base = B,
    .pre_base = P,
    .step_base = S,
    .scale_case = 708,
    .scale_routine = st242::F_0609CC10,
    .ret_object = 0x060981C4,
    .ret_release_draw = 0x06099440,
    .ret_mod16 = 0x0609865C,
    .ret_mod24 = 0x060986C8,
    .ret_sound = 0x060986D2,
    .ret_spawn = 0x0609877E,
    .ret_pad = 0x06098806,
    .ret_divide_x = 0x060981EA,
    .ret_divide_y = 0x060981FE,
    .ret_timers = 0x06098D8A,
    .ret_checks = 0x06098D90,
    .ret_load = 0x060992F6,
    .ret_boxes = 0x06098D5C,
    .ret_place = 0x060993A4,
};

// Kind 84 is the highest kind the set-up table still covers. In KindTables it has no per-frame
// case and takes the common motion, so a test that names no kind brings in no kind-specific calls.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t state = 1) : rig(ST242, kind, state) {}
};

namespace cases = stage_actor_cases;

// The tests below use the same suite name, so none of them may repeat the name of a shared one.
STAGE_ACTOR_SHARED_TESTS(St242Actor, ST242)

TEST(St242Actor, SetUpByKindAndSlot) {
    const uint32_t F474 = game::F_0606F474, F0E8 = game::F_0606F0E8;
    // The sixth column is a byte whose sign picks the second call: 0x80 and 0xFF are negative and
    // lead to F_0606F474, while 0x00, 0x03 and 0x7F lead to F_0606F0E8. Each has its own return
    // address. A routine of 0 means that no set-up call is expected, and kind 200 shows that its
    // table word 186 is then not followed.
    const std::vector<setup_row> rows = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, B + 192, 0x80, F474, 0x06098604},
        {"a set-up of the stage's own", 4, 678, st242::F_060A1248, B + 684, 0x03, F0E8, 0x0609860E},
        {"the lead's set-up", 5, 698, st242::F_0609A548, B + 704, 0xFF, F474, 0x06098604},
        {"the case that is also the entry 06098524", 6, 688, EMPTY, 0x0609852A, 0x00, F0E8, 0x0609860E},
        {"the case that returns into the common end", 7, 872, EMPTY, 0x060985E2, 0x80, F474, 0x06098604},
        {"878: the common end alone", 8, 878, 0, 0, 0x80, F474, 0x06098604},
        {"an interpreted case", 9, 196, EMPTY, B + 202, 0x80, F474, 0x06098604},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, B + 192, 0x80, F474, 0x06098604},
        {"kind 85 and above: only the end", 200, 186, 0, 0, 0x7F, F0E8, 0x0609860E},
    };
    cases::set_up_by_kind_and_slot(ST242, rows);
}

// After the kind come its per-frame word and its motion word, then the expected calls in order,
// those of the per-frame case (P) before those of the motion case (S). A word may lead to no call
// at all, as 1026 does in the per-frame table.
TEST(St242Actor, KindTables) {
    // The motion case of 976 lies at 06099190, which puts S at 06098DC0. Word 1316 is then
    // 060992E4, and the call there returns 6 bytes on, at 060992EA.
    const uint32_t COMMON = 0x060992EA;  // the common motion step's case runs into 060992EC
    // clang-format off
    const std::vector<kind_row> rows = {
        {"kind 84: no per-frame case, the common motion", 84, 0, 0, {{game::F_0606943C, COMMON}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"the stage's own kinds", 3, 946, 944, {{st242::F_0609C49C, P + 952}, {st242::F_0609BC18, P + 958},
                                                {st242::F_060A29DA, S + 950}, {st242::F_060A2A50, S + 956}}},
        {"the last own kinds", 4, 962, 992, {{st242::F_060A09B4, P + 968}, {st242::F_0609FFA8, P + 974},
                                             {st242::F_060A06E0, S + 998}, {st242::F_060A074A, S + 1004}}},
        {"914, and the case at 06099190", 5, 914, 976, {{st242::F_060A2B04, P + 920}, {st242::F_060A22CA, P + 926},
                                                        {st242::F_0609C390, 0x06099196}, {st242::F_0609C3F6, 0x0609919C}}},
        {"1020 runs into the loop, 1050 once", 6, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"1026 runs none, 1316 the common motion", 7, 1026, 1316, {{game::F_0606943C, COMMON}}},
        {"interpreted twice and twice", 8, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once, the case 816 twice", 9, 1010, 816, {{EMPTY, P + 1016}, {EMPTY, S + 822}, {EMPTY, S + 828}}},
        {"the case through 06098FE0", 10, 584, 544, {{EMPTY, P + 590}, {game::F_0608A0FE, 0x06098FE6}, {game::F_0608A170, 0x06098FEC}}},
    };
    // clang-format on
    cases::kind_tables(ST242, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St242Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2;
        calls routines;  // besides the sub-step loop's own
    };
    // The entry 06099018 is itself the call through R2, so the row has to supply the target. The
    // return address is the entry plus 4, past the call and its delay slot.
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"the delay slot of a second call", 0x06098E92, 0, {}},
        {"its copy in the case of 736", 0x060990AA, 0, {}},
        {"its copy in the case of 1024", 0x060991CA, 0, {}},
        {"a case's end", 0x06098F14, 0, {}},
        {"its copy", 0x060990EC, 0, {}},
        {"a second GAME call", 0x06098F5E, 0, {{game::F_06089186, 0x06098F64}}},
        {"a call through R2", 0x06099018, R, {{R, 0x0609901C}}},
        {"a motion case of two GAME calls", 0x06098FE0, 0, {{game::F_0608A0FE, 0x06098FE6}, {game::F_0608A170, 0x06098FEC}}},
        {"inside the case of 688: one call", 0x06099074, 0, {{EMPTY, 0x0609907C}}},
        {"the second half of the case of 864", 0x06099126, 0, {{EMPTY, 0x0609912C}}},
        {"the case of 976", 0x06099190, 0, {{st242::F_0609C390, 0x06099196}, {st242::F_0609C3F6, 0x0609919C}}},
        {"inside the case of 976: one call", 0x06099194, 0, {{st242::F_0609C3F6, 0x0609919C}}},
        {"the per-frame case of 188", 0x060988FC, 0, {{EMPTY, 0x06098902}, {EMPTY, 0x06098908}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        // Collects the routines the row names, so that the order check below looks at these calls
        // and leaves out the ones the sub-step loop makes for itself.
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // R4 is not preserved across calls, so the stub spoils it. A piece that makes two
            // calls has to load R4 again before the second one.
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // Any value but 0 would do: the check for 0 at the end then shows that the rest of the
        // sub-step really ran.
        r.f.put8(A + act::CHECKS, 0x33);
        // 060988FC lies in the per-frame part, ahead of the sub-step loop, so its counter starts
        // at 0 to let one sub-step run. The other entries are already inside a sub-step and start
        // at 100, which ends the loop after it. Both ways the frame is loaded exactly once.
        const bool loop = w.entry == 0x060988FC;
        r.f.put16(A + act::SUBSTEP, loop ? 0 : 100);
        r.f.c.r[2] = w.r2;
        r.f.c.r[0] = 0x0BAD;  // the pieces set R0 = 273 themselves
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the sub-step's rest clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// A sub-step while the hit freeze counts down: only the frame is loaded (R4 = the animation block), the
// mirror for an actor facing -X, and no displacement.
TEST(St242Actor, ShakingSubStepLoadsAndMirrorsOnly) {
    actor_rig r;
    r.f.put16(A + act::PAUSE, 3);
    r.f.put8(A + act::FACING, 1);
    r.f.put16(A + act::FRAME_X, 10);
    // A frame displacement other than 0, so that X staying at 0 shows the step was skipped and not
    // merely empty.
    r.f.put8(A + act::FRAME_DX, 2);
    r.f.put16(A + act::SUBSTEP, 0);
    r.enter(0x0609895A);
    r.expect_returned();
    const auto loads = cases::calls_of(r.f, game::F_0606D6DE);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(gt_hex(loads[0].r[4]), gt_hex(A + act::ANIM));
    EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "the animation does not advance";
    // The word is stored as 0xFFF6; the cast reads it as signed, the mirrored 10.
    EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_X), -10);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00000000") << "no displacement while shaking";
}

// The motion switch entered with R1 = 2 x the kind, and the per-frame step entered past the scale
// products (R0 = 250, R4 = the sub-step counter).
TEST(St242Actor, MotionSwitchAndPerFrameStepEntered) {
    actor_rig m(3);
    // Table words are two bytes wide, so kind 3 has its word at +6, the same 6 that R0 and R1
    // carry in. With 232 there the two calls return to S + 238 and S + 244.
    m.f.put16(st242::STEP_CASES + 6, 232);
    m.f.stub(game::F_06083760);
    m.f.stub(game::F_060837CA);
    m.f.put16(A + act::SUBSTEP, 100);
    m.f.c.r[0] = m.f.c.r[1] = 6;
    m.enter(0x06098DB8);
    m.expect_returned();
    EXPECT_EQ(m.order({game::F_06083760, game::F_060837CA}),
              (calls{{game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}));

    // The third point value at 99 of 100 on counter 32: the recovery clamped at the maximum.
    actor_rig p;
    p.f.put16(A + act::STUN, 99);
    p.f.put16(A + act::TICKS, 32);
    // The entry lies behind the loads of both registers, so they are set by hand: R0 the offset of
    // the field in the actor, R4 the same 32 as the counter in memory.
    p.f.c.r[0] = act::STUN;
    p.f.c.r[4] = 32;
    p.enter(0x0609864E);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STUN), 100u);
    EXPECT_EQ(p.count(game::F_0606D044), 1u);
    EXPECT_EQ(p.count(k0::F_0600F0A8), 1u);
}

}  // namespace

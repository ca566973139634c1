// The stage's actor routine: the shared cases (stage/actor_cases.h) with this module's addresses, the
// set-up and kind table rows of this stage's characters, then the entries inside the motion cases.
#include <gtest/gtest.h>

#include "guest/st152/st152.h"
#include "st152_rig.h"
#include "stage/actor_cases.h"

namespace {

using stage_actor_cases::A;
// Callee named in the rows for cases whose routine is run by the interpreter; one address stands
// for them all, so such rows differ only by their return addresses.
constexpr uint32_t EMPTY = st152::EMPTY_STEP;
// Case numbers are byte offsets from these bases, one base per jump table. A call made by a case
// returns at base + case + 6 and a second one at base + case + 12: per-frame case 236 gives P +
// 242 and P + 248. Every expected return address below follows this, so a changed case number must
// change its return addresses too.
constexpr uint32_t SB = st152::SETUP_BASE, P = st152::PRE_BASE, S = st152::STEP_BASE;

// Designated initialisers must keep the member order of stage_actor, so a new address goes in at
// its declared place. The scale pair repeats the set-up row of model 13: case 316 calls
// F_0609B934, and both places must agree.
const stage_actor ST152 = {
    .m = &st152_module,
    .runtime = st152_runtime,
    .entry = st152::F_060981AC,
    .empty = EMPTY,
    .setup_cases = st152::SETUP_CASES,
    .pre_cases = st152::PRE_CASES,
    .step_cases = st152::STEP_CASES,
    .setup_base = SB,
    .pre_base = P,
    .step_base = S,
    .scale_case = 316,
    .scale_routine = st152::F_0609B934,
    .ret_object = 0x06098218,
    .ret_release_draw = 0x06099466,
    .ret_mod16 = 0x06098676,
    .ret_mod24 = 0x060986E2,
    .ret_sound = 0x060986EC,
    .ret_spawn = 0x06098798,
    .ret_pad = 0x06098822,
    .ret_divide_x = 0x06098648,
    .ret_divide_y = 0x0609865A,
    .ret_timers = 0x06098DB2,
    .ret_checks = 0x06098DB8,
    .ret_load = 0x0609931E,
    .ret_boxes = 0x060993A8,
    .ret_place = 0x060993DC,
};

// Model 84 is the default because its row in KindTables calls no character routine, only the
// common motion; what a test then records comes from the entry it chose.
struct actor_rig : stage_actor_cases::rig {
    explicit actor_rig(uint8_t kind = 84, uint16_t state = 1) : rig(ST152, kind, state) {}
};

namespace cases = stage_actor_cases;

// The shared tests join the same suite as the TESTs below, so a new test here needs a name the
// macro has not already used.
STAGE_ACTOR_SHARED_TESTS(St152Actor, ST152)

TEST(St152Actor, SetUpByModelAndSlot) {
    // Return addresses of the two alternative calls after the set-up case. In the rows PLAYER goes
    // with F_0606F0E8 and COMPUTER with F_0606F474.
    const uint32_t COMPUTER = 0x0609861E, PLAYER = 0x0609862A;
    // The byte column picks the second call by its top bit: 0x00 and 0x7F give the PLAYER call,
    // 0x80 and 0xFF the COMPUTER one. A zero callee with a zero return address means that the case
    // calls nothing. Case 878 is such a row, since 872 + 6 = 878 is just where case 872 returns.
    // Models 84 and 85 sit on either side of the table's end, so 85 calls no set-up routine
    // although its row names case 186.
    const std::vector<setup_row> rows = {
        {"a GAME model", 3, 186, game::F_0607EEA4, SB + 192, 0x80, game::F_0606F474, COMPUTER},
        {"character A", 4, 226, st152::F_0609950C, SB + 232, 0x00, game::F_0606F0E8, PLAYER},
        {"character C", 13, 316, st152::F_0609B934, SB + 322, 0xFF, game::F_0606F474, COMPUTER},
        {"character B", 33, 608, st152::F_0609A6D4, SB + 614, 0x7F, game::F_0606F0E8, PLAYER},
        {"character D, its own entry's case", 37, 648, st152::F_0609D8B4, SB + 654, 0x80, game::F_0606F474,
         COMPUTER},
        {"GAME's 668", 39, 668, game::F_0608403C, SB + 674, 0x80, game::F_0606F474, COMPUTER},
        {"an interpreted case", 11, 598, EMPTY, SB + 604, 0x7F, game::F_0606F0E8, PLAYER},
        {"the interpreted case 872", 12, 872, EMPTY, SB + 878, 0x80, game::F_0606F474, COMPUTER},
        {"case 878: nothing called", 50, 878, 0, 0, 0x80, game::F_0606F474, COMPUTER},
        {"model 84 is still in the table", 84, 588, game::F_0608A8E4, SB + 594, 0x80, game::F_0606F474,
         COMPUTER},
        {"model 85: no case", 85, 186, 0, 0, 0x7F, game::F_0606F0E8, PLAYER},
    };
    cases::set_up_by_kind_and_slot(ST152, rows);
}

// Each row gives the model, its per-frame case, its motion case and the calls in the order they
// must happen, per-frame ones first. Model 84 has no cases of its own, yet its single call returns
// at S + 1322, which is 1316 + 6: it shares the common motion call with motion case 1316, as model
// 48 shows. Cases 1010 and 1040 hold one call instead of two, so they have no + 12 entry.
TEST(St152Actor, KindTables) {
    // clang-format off
    const std::vector<kind_row> rows = {
        {"model 84: no per-frame pair, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"GAME models", 0, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                      {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"character A", 4, 236, 248, {{st152::F_06099DDE, P + 242}, {st152::F_060998A2, P + 248},
                                      {st152::F_06099CB4, S + 254}, {st152::F_06099D80, S + 260}}},
        {"character C", 13, 368, 392, {{st152::F_0609D49A, P + 374}, {st152::F_0609CFDC, P + 380},
                                       {st152::F_0609D388, S + 398}, {st152::F_0609D3E0, S + 404}}},
        {"character B", 33, 802, 832, {{st152::F_0609B470, P + 808}, {st152::F_0609AEFE, P + 814},
                                       {st152::F_0609B3A6, S + 838}, {st152::F_0609B412, S + 844}}},
        {"character D", 37, 866, 896, {{st152::F_0609E75C, P + 872}, {st152::F_0609E0B4, P + 878},
                                       {st152::F_0609E690, S + 902}, {st152::F_0609E6FE, S + 908}}},
        {"per-frame 1026 runs none, motion 1316 only the common step", 48, 1026, 1316, {{game::F_0606943C, S + 1322}}},
        {"interpreted twice and twice", 10, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and once (1010, 1040)", 11, 1010, 1040, {{EMPTY, P + 1016}, {EMPTY, S + 1046}}},
        {"GAME's 898 and 928", 39, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                              {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"GAME's 770 and 800", 31, 770, 800, {{game::F_0608D0C0, P + 776}, {game::F_0608C618, P + 782},
                                              {game::F_0608CF10, S + 806}, {game::F_0608CF8C, S + 812}}},
        {"GAME's 882 and 912", 38, 882, 912, {{game::F_0609095C, P + 888}, {game::F_0608FF78, P + 894},
                                              {game::F_0609075A, S + 918}, {game::F_06090812, S + 924}}},
        {"GAME's 220 and 232", 3, 220, 232, {{game::F_06083898, P + 226}, {game::F_06082E24, P + 232},
                                             {game::F_06083760, S + 238}, {game::F_060837CA, S + 244}}},
        {"GAME's 384 and 408", 14, 384, 408, {{game::F_060892C0, P + 390}, {game::F_0608883C, P + 396},
                                              {game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}},
        {"GAME's 400 and 544", 15, 400, 544, {{game::F_0608A1B6, P + 406}, {game::F_06089D50, P + 412},
                                              {game::F_0608A0FE, S + 550}, {game::F_0608A170, S + 556}}},
    };
    // clang-format on
    cases::kind_tables(ST152, rows);
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its case, the
// common tail and the rest of the frame, and returns through the frame.
TEST(St152Actor, EntriesInsideTheCases) {
    // r2 matters only for the rows that enter at a call through R2: the load of that register has
    // been skipped, so the test supplies the callee, which is then the first routine expected.
    // Rows entering at a second call list only the + 12 return address, and the joins expect no
    // case routine at all.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2;
        calls routines;  // the cases' routines, in order
    };
    // clang-format off
    const row rows[] = {
        {"character A's command recognisers, then the loop", 0x0609895A, 0,
         {{st152::F_060998A2, P + 248}, {game::F_0606943C, S + 1322}}},
        {"case 296's second call", 0x06098F14, 0, {{EMPTY, S + 296 + 12}}},
        {"case 376, whole", 0x06098F5E, 0, {{EMPTY, S + 376 + 6}, {EMPTY, S + 376 + 12}}},
        {"case 560, whole", 0x06099018, 0, {{EMPTY, S + 560 + 6}, {EMPTY, S + 560 + 12}}},
        {"case 704 from its call of R2", 0x060990AA, game::F_06085592,
         {{game::F_06085592, S + 704 + 6}, {EMPTY, S + 704 + 12}}},
        {"case 768's second call", 0x060990EC, 0, {{EMPTY, S + 768 + 12}}},
        {"character B's case 832, whole", 0x06099126, 0,
         {{st152::F_0609B3A6, S + 832 + 6}, {st152::F_0609B412, S + 832 + 12}}},
        {"case 992 from its call of R2", 0x060991CA, game::F_06085592,
         {{game::F_06085592, S + 992 + 6}, {EMPTY, S + 992 + 12}}},
        {"case 1040 past its call: the join", 0x060991FC, 0, {}},
        {"the join", 0x06099074, 0, {}},
        {"the join's copy", 0x06099194, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A fresh rig for each row, so calls, stubs and memory left by one entry cannot reach the
        // next. With model 84, the row that restarts the loop adds only the common motion.
        actor_rig r(84);
        // Several rows call EMPTY, which is left to the interpreter, so a miss at that address is
        // expected here.
        r.f.allow_miss(EMPTY);
        // Collects the row's callees as the filter for the order check; calls to other routines,
        // such as the loading and the drawing, stay out of that comparison and are counted
        // separately.
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // The stub spoils R4, which a called routine may change under the SH-2 convention, so
            // a case that relied on R4 surviving its first call would hand a wrong argument to the
            // second. EMPTY and the common motion do not get this stub.
            if (a != EMPTY && a != game::F_0606943C) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // Starts nonzero so that the zero expected after the run proves the tail was reached.
        r.f.put8(A + act::CHECKS, 0x33);
        // 0609895A begins the loop afresh; the others are inside a sub-step that ends the frame.
        r.f.put16(A + act::SUBSTEP, w.entry == 0x0609895A ? 0 : 100);
        // Set before entering, as the entry reads R2 without loading it.
        r.f.c.r[2] = w.r2;
        r.enter(w.entry);
        r.expect_returned();
        // Compares callee and return address together, so the right routine called from the wrong
        // case still fails. For the first row it also shows that the restarted loop ran a single
        // sub-step, as the common motion appears once.
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the common tail clears the flags";
        // Exactly one call each, here and below: an entry that went round the frame again, or left
        // before its end, would change one of these counts.
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

}  // namespace

// The stage end to end on the stage rig: GAME.BIN's table and the kernel, a synthetic ST032.BIN written at
// 0x06098000 and activated by its hash; the stage entry (loaders stubbed) stores its three hooks and hands on
// to GAME.BIN's system tasks, whose first frame calls the frame hook; then two fighters of the stage's own
// kinds run on the actor hook from their set-up through running frames: a player-style fighter of the second
// character's kind fed a short pad script until its command move starts and its motion mode runs, and a
// computer-played fighter of the kind at 060A0742 driven each frame by its control task, whose decision
// starts one of its attacks, until the computer's fighter is removed.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t KIND_A = 10, KIND_B = 13;  // the fighters' kind bytes; the image gives them their cases
constexpr uint32_t SLOT_A = 1, SLOT_B = 9;
constexpr uint32_t CONTROL = 0x060C7800u;   // the computer-played fighter's control record
constexpr uint32_t DONE_11 = 290 + 4 * 11;  // completed byte of recogniser slot 11

uint32_t actor_at(uint32_t slot) {
    return stage_actor_at(slot);
}

TEST(St032EndToEnd, EntryHooksThenPlayerAndComputerFighters) {
    // A synthetic image: zeros but for the three kind-table entries of the two kinds used here.
    stage_rig r(st032_module, {&m_0krnl_module, &game_module});
    guest_fixture &f = r.f;
    r.image16(st032::SETUP_CASES + 2 * KIND_A, 306);
    r.image16(st032::PRE_CASES + 2 * KIND_A, 352);
    r.image16(st032::STEP_CASES + 2 * KIND_A, 376);
    r.image16(st032::SETUP_CASES + 2 * KIND_B, 648);
    r.image16(st032::PRE_CASES + 2 * KIND_B, 866);
    r.image16(st032::STEP_CASES + 2 * KIND_B, 896);
    r.load();

    // The kernel's run-time division and remainder.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at the jump.
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DA8, game::F_06063B00,
               game::F_060620D0, k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x06099554, .subtasks = 0x060A923C, .actor = 0x06098258});
    r.expect_setup_jump(0x060A6690, st032::PLACEMENT, st032::MESSAGES);

    // GAME.BIN's system task: its first frame sets itself up and calls the frame hook (the scene
    // routine, stubbed here) with its record.
    r.expect_hook_frame(st032::F_06099554);

    // The world the two fighters run in: the kernel's drawers and GAME.BIN's frame loader, timers,
    // carried speeds, placement, boxes, reaction step, common motion step and pad reader stand in.
    // Every loaded frame carries the check flags 0x07: the movement, attack and command inputs run in
    // each sub-step.
    r.actor_world({game::F_06069540, game::F_0606CE6E}, 0);
    f.stub(game::F_0606D6DE, [&](sh2_ctx &c) {
        const uint32_t a = c.r[4] - act::ANIM;
        f.put8(a + act::FRAME_DX, 0);
        f.put8(a + act::FRAME_DY, 0);
        f.put16(a + act::FRAME_TIMER, 0);
        f.put8(a + act::FRAME_CHECK, 0x07);
    });

    r.add_actor({.slot = SLOT_A, .kind = KIND_A, .player = true, .x = 0x00A00000, .points = 100});
    r.add_actor({.slot = SLOT_B, .kind = KIND_B, .x = 0x00C00000, .points = 100});
    const uint32_t a = actor_at(SLOT_A), b = actor_at(SLOT_B);

    // The player's pad script, one newly pressed word a frame; GAME.BIN's recogniser of slot 11
    // completes when the words arrive in this order.
    const uint16_t script[] = {0x0000, 0x0020, 0x0010, 0x0001, 0x0000, 0x0000, 0x0000, 0x0000};
    const uint16_t sequence[] = {0x0020, 0x0010, 0x0001};
    size_t frame_no = 0, progress = 0, completions = 0;
    f.stub(game::F_0606CEA6, [&](sh2_ctx &c) {
        const uint16_t w = frame_no < std::size(script) ? script[frame_no] : 0;
        f.put16(c.r[4] + act::PRESSED, w);
        f.put16(c.r[4] + act::CHANGED, w);
    });
    f.stub(game::F_0606925C, [&](sh2_ctx &c) {
        if (c.r[6] != 11 || c.r[4] != a) return;
        const uint16_t w = f.get16(a + act::PRESSED);
        if (w == 0) return;
        progress = w == sequence[progress] ? progress + 1 : 0;
        if (progress == std::size(sequence)) f.put8(a + DONE_11, 1), progress = 0, ++completions;
    });

    // The computer's control record, waiting for its fighter; GAME.BIN's target pick, walk, nearest
    // opponent and guard reaction stand in (the player is both target and nearest).
    f.fill(CONTROL, CONTROL + 36, 0);
    f.put16(CONTROL + ctl::RUN, 1);
    f.put32(CONTROL + ctl::HANDLER, 0x060A162Eu);
    f.put32(CONTROL + ctl::ACTOR, b);
    for (uint32_t x : {game::F_0606C70E, game::F_0606CBF8}) f.stub(x);
    f.stub_ret(game::F_0606ECF2, a);
    f.stub_ret(game::F_0606EA28, a);
    f.random_script({5, 0, 7, 3, 2, 0, 9, 1, 4, 6, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    auto frame = [&] {
        f.c.r[4] = CONTROL;
        r.run(f.get32(CONTROL + ctl::HANDLER));
        r.actor_frame();
        ++frame_no;
    };
    auto count = [&](uint32_t addr) { return r.count(addr); };

    // Frame by frame. Frame 0 is both set-ups (their parameter blocks, the character records by side;
    // nothing drawn) while the control record still waits for its fighter. From frame 1 on both run
    // and are drawn: the control task puts its fighter into standing (16 in mode 2) and from then on
    // runs each frame: the pad words cleared, the walk, the nearest opponent, the decision, the guard
    // reaction. The decision's pad words are read by the fighter's input routines in the same frame,
    // as a player's would be: held 0x0040 toward the player (at the smaller X) turns it (17, facing 1);
    // held 0x0040 with 0x0004 newly pressed kicks (161), and the kick asks for its collision box with
    // the kind's own box words.
    //
    // The player's script completes slot 11 in frame 3: the re-run routine hands the check bit 0x04 to
    // the command moves, which clear the completed byte and start action 218 in the fighter's own
    // motion mode 27; the motion step runs that mode in the same sub-step. In frame 6 a contact (the
    // collision pass's, stood in) sets bit 0 of the player's contact byte: mode 27 ends the stance in
    // action 219 and hands the fighter back to the common motion (mode 2). `common` counts the common
    // motion step's runs of both fighters: one for each fighter in a mode below 26.
    struct row {
        uint32_t a_action, a_mode, b_action, b_mode, b_held, b_pressed, b_facing, control, runs, draws,
            common;
    };
    // clang-format off
    const row table[] = {
        //  player     computer                          control runs draws common
        {0, 0,         0, 0,     0x0000, 0x0000, 0,      0,      0,   0,    0},
        {0, 0,         16, 2,    0x0000, 0x0000, 0,      16,     0,   2,    2},
        {0, 0,         17, 2,    0x0040, 0x0000, 1,      16,     1,   2,    2},
        {218, 27,      17, 2,    0x0000, 0x0000, 1,      16,     1,   2,    1},
        {218, 27,      17, 2,    0x0000, 0x0000, 1,      16,     1,   2,    1},
        {218, 27,      161, 2,   0x0040, 0x0004, 1,      16,     1,   2,    1},
        {219, 2,       161, 2,   0x0000, 0x0000, 1,      16,     1,   2,    1},
        {219, 2,       161, 2,   0x0000, 0x0000, 1,      16,     1,   2,    2},
    };
    // clang-format on
    f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0);
    for (size_t n = 0; n < std::size(table); ++n) {
        SCOPED_TRACE(::testing::Message() << "frame " << n);
        const row &w = table[n];
        r.log.clear();
        if (n == 6) f.put8(a + act::CONTACTS, 1);
        frame();
        EXPECT_EQ(f.get16(a + act::STATE), 1u);
        EXPECT_EQ(f.get16(b + act::STATE), 1u);
        EXPECT_EQ(f.get8(a + act::ACTION), w.a_action);
        EXPECT_EQ(f.get8(a + act::MOTION), w.a_mode);
        EXPECT_EQ(completions, n < 3 ? 0u : 1u);
        EXPECT_EQ(f.get8(a + DONE_11), 0u) << "consumed in the frame it completes";
        EXPECT_EQ(f.get8(b + act::ACTION), w.b_action);
        EXPECT_EQ(f.get8(b + act::MOTION), w.b_mode);
        EXPECT_EQ(f.get16(b + act::HELD), w.b_held);
        EXPECT_EQ(f.get16(b + act::PRESSED), w.b_pressed);
        EXPECT_EQ(f.get8(b + act::FACING), w.b_facing);
        EXPECT_EQ(gt_hex(f.get16(game::BOX_REQUEST + 8)), n < 5 ? "00000000" : "0000FFF8")
            << "the kick's box";
        EXPECT_EQ(f.get16(CONTROL + ctl::STATE), w.control);
        EXPECT_EQ(count(game::F_0606EA28), w.runs) << "the control task's running frames";
        EXPECT_EQ(count(game::F_0606CBF8), w.runs) << "each ends in the guard reaction";
        EXPECT_EQ(count(k0::F_0600F0A8), w.draws);
        EXPECT_EQ(count(game::F_0606943C), w.common);
        EXPECT_EQ(count(game::F_0606CEA6), n == 0 ? 0u : 1u) << "only the player reads a pad";
        EXPECT_EQ(gt_hex(f.get32(a + act::X)), "00A00000");
        EXPECT_EQ(gt_hex(f.get32(b + act::X)), "00C00000") << "the walk is GAME.BIN's, stood in";
        if (n == 0) {
            EXPECT_EQ(gt_hex(f.get32(a + act::PARAMS)), gt_hex(game::PARAMS_A));
            EXPECT_EQ(f.get16(a + act::SCALE), 0x100u);
            EXPECT_EQ(gt_hex(f.get32(b + act::PARAMS)), "06093F4C");
            EXPECT_EQ(f.get16(b + act::SCALE), 0x100u);
            EXPECT_EQ(count(game::F_0606F0E8), 1u) << "the player's side";
            EXPECT_EQ(count(game::F_0606F474), 1u) << "the computer's side";
        }
    }
    EXPECT_GT(f.draws(), 0) << "the decision drew";

    // The computer's fighter ends from outside: one quiet frame, then the removal; the player stays.
    r.expect_removal(SLOT_B, {SLOT_A});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace

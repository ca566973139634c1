// The stage end to end: GAME.BIN's table and the kernel, a synthetic ST032.BIN written at 0x06098000 and
// activated by its hash; the stage entry (loaders stubbed) stores its three hooks and hands on to
// GAME.BIN's system tasks; then two fighters of the stage's own kinds run on the actor hook from their
// set-up through running frames: a player-style fighter of the second character's kind fed a short pad
// script until its command move starts and its motion mode runs, and a computer-played fighter of the
// kind at 060A0742 driven each frame by its control task, whose decision starts one of its attacks.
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
#include "runtime/sh2.h"

namespace {

constexpr uint32_t KIND_A = 10, KIND_B = 13;  // the fighters' kind bytes; the image gives them their cases
constexpr uint32_t SLOT_A = 1, SLOT_B = 9;
constexpr uint32_t CONTROL = 0x060C7800u;   // the computer-played fighter's control record
constexpr uint32_t DONE_11 = 290 + 4 * 11;  // completed byte of recogniser slot 11

uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// A synthetic overlay image: zeros but for the three kind-table entries of the two kinds used here.
std::vector<uint8_t> synthetic_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    auto put16i = [&](uint32_t a, int16_t v) {
        image[a - st032::IMAGE] = (uint8_t)((uint16_t)v >> 8);
        image[a - st032::IMAGE + 1] = (uint8_t)v;
    };
    put16i(st032::SETUP_CASES + 2 * KIND_A, 306);
    put16i(st032::PRE_CASES + 2 * KIND_A, 352);
    put16i(st032::STEP_CASES + 2 * KIND_A, 376);
    put16i(st032::SETUP_CASES + 2 * KIND_B, 648);
    put16i(st032::PRE_CASES + 2 * KIND_B, 866);
    put16i(st032::STEP_CASES + 2 * KIND_B, 896);
    return image;
}

TEST(St032EndToEnd, EntryHooksThenPlayerAndComputerFighters) {
    guest_fixture f{nullptr};
    sh2_test_install(&m_0krnl_module);
    sh2_test_install(&game_module);
    sh2_module st032 = st032_module;
    const std::vector<uint8_t> image = synthetic_image(st032.size);
    st032.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st032, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st032));
    f.put_bytes(st032::IMAGE, image);
    sh2_overlay_loaded("ST032.BIN", st032::IMAGE, st032.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st032));

    // The kernel's run-time division and remainder.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded.
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DA8,
                       game::F_06063B00, game::F_060620D0, k0::F_06008714, game::F_06061778})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000; });
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    ASSERT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "06098258");
    ASSERT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "06099554");
    ASSERT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "060A923C");
    {
        const std::vector<call_rec> &v = f.calls;
        size_t n = 0;
        for (const call_rec &r : v)
            if (r.addr == game::F_06061778) {
                ++n;
                EXPECT_EQ(gt_hex(r.r[4]), "060A6690");
                EXPECT_EQ(gt_hex(r.r[5]), gt_hex(st032::PLACEMENT));
                EXPECT_EQ(gt_hex(r.r[6]), gt_hex(st032::MESSAGES));
            }
        EXPECT_EQ(n, 1u) << "GAME.BIN's system tasks set up once";
    }

    // The world the two fighters run in: the kernel's drawers and GAME.BIN's frame loader, timers,
    // carried speeds, placement, boxes, reaction step, common motion step and pad reader stand in.
    // Every loaded frame carries the check flags 0x07: the movement, attack and command inputs run in
    // each sub-step.
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    for (uint32_t a : {k0::F_06005C04, k0::F_060082B4, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D782,
                       game::F_0606D044, game::F_0606F0E8, game::F_0606F474, game::F_0606D66E,
                       game::F_0606CF74, game::F_06069540, game::F_0606CE6E, game::F_0606943C})
        f.stub(a);
    f.stub(game::F_0606D6DE, [&](sh2_ctx &c) {
        const uint32_t a = c.r[4] - act::ANIM;
        f.put8(a + act::FRAME_DX, 0);
        f.put8(a + act::FRAME_DY, 0);
        f.put16(a + act::FRAME_TIMER, 0);
        f.put8(a + act::FRAME_CHECK, 0x07);
    });
    f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
        f.put16(c.r[4] + 12, 160);
        f.put16(c.r[4] + 14, 112);
    });
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
    f.fill(k0::STORY_PANEL_TABLE, k0::STORY_PANEL_TABLE + 128, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);

    struct cast {
        uint32_t slot, kind, pad;
        int32_t x;
    };
    const cast actors[] = {{SLOT_A, KIND_A, 0, 0x00A00000}, {SLOT_B, KIND_B, 0xFF, 0x00C00000}};
    for (const cast &k : actors) {
        const uint32_t a = actor_at(k.slot);
        f.fill(a, a + 440, 0);
        f.put16(a + act::RUN, 4);
        f.put32(a + act::HANDLER, f.get32(game::STAGE_ACTOR_ROUTINE));
        f.put8(a + act::SLOT, k.slot);
        f.put8(a + act::KIND, k.kind);
        f.put8(a + act::PAD, k.pad);
        f.put16(a + act::STUN, 100);
        f.put16(a + act::STUN_MAX, 100);
        f.put16(a + act::POINTS, 100);
        f.put32(a + act::X, (uint32_t)k.x);
        f.put8(k0::STORY_PARTY + k.slot, k.pad == 0 ? 0 : 0x80);
        f.put32(k0::STORY_ACTORS + 4 * k.slot, a);
        f.put32(k0::STORY_SUBTASKS + 4 * k.slot, 0x060C7000);
        f.put32(k0::STORY_PANEL_TABLE + 4 * k.slot, 0x060C7100);
    }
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

    std::vector<call_rec> log;
    auto frame = [&] {
        f.calls.clear();
        f.c.r[4] = CONTROL;
        f.run(f.get32(CONTROL + ctl::HANDLER));
        log.insert(log.end(), f.calls.begin(), f.calls.end());
        for (const cast &k : actors) {
            const uint32_t x = actor_at(k.slot);
            if (f.get32(k0::STORY_ACTORS + 4 * k.slot) != x) continue;
            f.calls.clear();
            f.c.r[4] = x;
            f.run(f.get32(x + act::HANDLER));
            log.insert(log.end(), f.calls.begin(), f.calls.end());
        }
        ++frame_no;
    };
    auto count = [&](uint32_t addr) {
        size_t n = 0;
        for (const call_rec &r : log) n += r.addr == addr;
        return n;
    };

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
        log.clear();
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
            EXPECT_EQ(gt_hex(f.get32(a + act::PARAMS)), gt_hex(st032::PARAMS_A));
            EXPECT_EQ(f.get16(a + act::SCALE), 0x100u);
            EXPECT_EQ(gt_hex(f.get32(b + act::PARAMS)), "06093F4C");
            EXPECT_EQ(f.get16(b + act::SCALE), 0x100u);
            EXPECT_EQ(count(game::F_0606F0E8), 1u) << "the player's side";
            EXPECT_EQ(count(game::F_0606F474), 1u) << "the computer's side";
        }
    }
    EXPECT_GT(f.draws(), 0) << "the decision drew";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace

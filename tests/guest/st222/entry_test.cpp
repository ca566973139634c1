// The stage entry: the sprite characters, the background and its screen, six kinds' resources back to
// back, their colours and colour numbers by the colour base, the music, the hooks, then GAME.BIN's
// system tasks by a jump with the caller's registers; and the whole stage on the stage rig from the
// entry to its actors' removal.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"
#include "stage/actor_cases.h"
#include "stage/stage_rig.h"

namespace {

using stage_actor_cases::calls_of;

// The colour loads and the kind colour numbers depend only on the colour base B.
TEST(St222Entry, SequenceByTheColourBase) {
    for (uint32_t b : {0x220u, 0x40u}) {
        SCOPED_TRACE(gt_hex(b));
        guest_fixture f{&st222_module};
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a);
        f.stub(game::F_06061778);
        f.stub(game::F_06060DA8, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000; });
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100; });
        for (uint32_t n : {28u, 29u, 79u, 51u, 55u, 56u, 80u, 81u, 70u, 71u})
            f.put32(game::RES_DIR + 16 * n + 12, 0x00200000u + n);
        f.put16(game::DIM_LEVEL, 0xFFC0);
        for (int r = 8; r <= 14; ++r) f.c.r[r] = 0x5A5A0000u + r;
        const uint32_t sp = f.c.r[15];
        f.c.r[4] = 0x00258000;
        f.c.r[5] = b;
        f.run(0x06098000);

        const auto sprites = calls_of(f, game::F_060609EE), bg = calls_of(f, game::F_06060A58),
                   screen = calls_of(f, game::F_06060EA2), first = calls_of(f, game::F_06060DA8);
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(gt_hex(sprites[0].r[4]), "060A6249");
        EXPECT_EQ(gt_hex(sprites[0].r[5]), "060A7838");
        EXPECT_EQ(gt_hex(sprites[0].r[6]), "060A7638");
        ASSERT_EQ(bg.size(), 1u);
        EXPECT_EQ(gt_hex(bg[0].r[4]), "060A6234");
        EXPECT_EQ(gt_hex(bg[0].r[5]), "060A623D");
        EXPECT_EQ(gt_hex(bg[0].r[6]), "25E50000");
        ASSERT_EQ(screen.size(), 1u);
        EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
        EXPECT_EQ((std::vector<uint32_t>{screen[0].r[5], screen[0].r[6], screen[0].r[7]}),
                  (std::vector<uint32_t>{0x140, 0x64, 8}));
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(gt_hex(first[0].r[4]), "00258000") << "the entry's R4 read back from the frame";
        EXPECT_EQ(first[0].r[5], 1u);
        EXPECT_EQ(first[0].r[6], 10u);
        std::vector<uint32_t> kinds, at;
        for (const call_rec &c : calls_of(f, game::F_06060DFE)) kinds.push_back(c.r[5]), at.push_back(c.r[4]);
        EXPECT_EQ(kinds, (std::vector<uint32_t>{12, 44, 9, 11, 52}));
        EXPECT_EQ(at, (std::vector<uint32_t>{0x00259000, 0x00259100, 0x00259200, 0x00259300, 0x00259400}))
            << "each load where the previous one ended";

        std::vector<uint32_t> palettes, entries;
        for (const call_rec &c : calls_of(f, game::F_06063B00)) {
            palettes.push_back(c.r[4] & 0xFF), entries.push_back(c.r[5]);
            EXPECT_EQ(c.r[6], 15u);
        }
        EXPECT_EQ(palettes, (std::vector<uint32_t>{28, 29, 79, 51, 55, 56, 80, 81, 70, 71}));
        std::vector<uint32_t> want_entries;
        for (uint32_t o = 0x400; o <= 0x490; o += 0x10) want_entries.push_back(b + o);
        EXPECT_EQ(entries, want_entries);
        std::vector<std::vector<uint32_t>> numbers;
        for (const call_rec &c : calls_of(f, game::F_060620D0))
            numbers.push_back({c.r[4], c.r[5], c.r[6], c.r[7]});
        EXPECT_EQ(numbers, (std::vector<std::vector<uint32_t>>{{10, b, b + 0x10, 0},
                                                               {12, b + 0x20, 0, 0},
                                                               {44, b + 0x30, 0, 0},
                                                               {9, b + 0x40, b + 0x50, 0},
                                                               {11, b + 0x60, b + 0x70, 0},
                                                               {52, b + 0x80, b + 0x90, 0}}));
        const auto music = calls_of(f, k0::F_06008714);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].r[4], 0x15u);
        EXPECT_EQ(music[0].r[5], 0x0Fu);

        EXPECT_EQ(gt_hex(f.get16(game::DIM_LEVEL)), "0000FFA0");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "060994F4");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "060A7D28");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981F8");
        const auto tasks = calls_of(f, game::F_06061778);
        ASSERT_EQ(tasks.size(), 1u);
        const call_rec &t = tasks[0];
        EXPECT_EQ(gt_hex(t.r[4]), "060A6228");
        EXPECT_EQ(gt_hex(t.r[5]), "060A7DEC");
        EXPECT_EQ(gt_hex(t.r[6]), "060A75E4");
        EXPECT_EQ(gt_hex(t.r[0]), "06095B64");
        EXPECT_EQ(gt_hex(t.r[1]), "060981F8");
        EXPECT_EQ(gt_hex(t.r[2]), "06095B68");
        EXPECT_EQ(gt_hex(t.r[3]), "06061778");
        EXPECT_EQ(t.r[7], 0u);
        EXPECT_EQ(gt_hex(t.pr), gt_hex(SH2_SENTINEL_PR)) << "a jump with the caller's PR";
        EXPECT_EQ(gt_hex(t.r[15]), gt_hex(sp)) << "the frame and the pushed R4 dropped";
        for (int r = 9; r <= 14; ++r) EXPECT_EQ(gt_hex(t.r[r]), gt_hex(0x5A5A0000u + r)) << "R" << r;
        EXPECT_EQ(gt_hex(t.r[8]), gt_hex(0x5A5A0008u));
    }
}

// The stage on the stage rig: a synthetic ST222.BIN with the type tables of two types (type 3 a GAME
// type, type 5 kind A of the stage), the entry's hooks, then two actors on the actor hook from their
// set-up through running frames to their removal, nothing reaching the interpreter.
TEST(St222EndToEnd, EntryHooksThenActorsFromSetUpToRemoval) {
    stage_rig r(st222_module);
    guest_fixture &f = r.f;
    r.image16s(0x060982F8 + 2 * 3, {186});
    r.image16s(0x060988B8 + 2 * 3, {1026});
    r.image16s(st222::TYPE_CASES + 2 * 3, {1316});
    r.image16s(0x060982F8 + 2 * 5, {296});
    r.image16s(0x060988B8 + 2 * 5, {336});
    r.image16s(st222::TYPE_CASES + 2 * 5, {360});
    r.load();

    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DA8, 0x1000}, {game::F_06060DFE, 0x1000}});
    r.run_entry();
    r.expect_hooks({.frame = st222::F_060994F4, .subtasks = st222::SUBTASKS, .actor = st222::F_060981F8});
    r.expect_setup_jump(st222::PLACEMENT, st222::TASK_DATA, st222::MESSAGES);

    // Kind A's reaction, recognisers, checks and motion stood in; its set-up (0609A9FC) runs natively.
    r.actor_world({st222::F_0609BBC4, st222::F_0609B580, st222::F_0609BB00, st222::F_0609BB5A});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's type set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609370C");
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps each.
    r.log.clear();
    r.actor_frames(16);
    EXPECT_EQ(r.count(st222::F_0609BBC4), 16u) << "kind A's reaction step every running frame";
    EXPECT_EQ(r.count(st222::F_0609B580), 16u);
    EXPECT_EQ(r.count(st222::F_0609BB00), 15u) << "its checks and motion every sub-step";
    EXPECT_EQ(r.count(st222::F_0609BB5A), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME type's common motion";
    EXPECT_EQ(r.count(k0::F_0600F0A8), 32u) << "both drawn every frame";
    EXPECT_EQ(r.count(game::F_0606D782), 32u) << "boxes every frame";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace

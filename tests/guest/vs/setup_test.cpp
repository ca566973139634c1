// The versus match set-up: the stage cases, the button word, the sound sets of the fighters' groups,
// one file load per kind and the palettes of every fighter.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CAM = vs::CAMERA, LIMIT_L = 400, LIMIT_R = 404, DEPTH = 418;
constexpr uint32_t COMMON_COLOURS = 0x06000800;  // the fixture's colour data of directory entry 86

// Every callee of the set-up recorded; the kind loader hands back R4 + 0x1000, the pad word is `pad`.
void stub_all(guest_fixture &f, uint32_t pad = 0) {
    for (uint32_t a :
         {k0::F_06005BE0, vs::F_060645EA, vs::F_06061CF4, vs::F_060602BA, vs::F_06060324, vs::F_06060728,
          vs::F_0606076E, vs::F_06064424, k0::F_06008E34, vs::F_06061058, vs::F_06061112, k0::F_06008714})
        f.stub(a);
    f.stub(vs::F_060606CA, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000; });
    f.stub_ret(k0::F_06007DF8, pad);
    f.put32(vs::OBJ_TYPE_RECORDS + 16 * 86 + 12, COMMON_COLOURS);
}

std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> out;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) out.push_back(r);
    return out;
}

TEST(VsSetup, StageCases) {
    struct {
        int stage;
        uint32_t sprites, background, third, screen, r5, r6, r7, left, right, depth, block, track, prio;
    } rows[] = {
        {0, 0, 0x060D2FC8, 0x25E58000, vs::F_0606076E, 0x140, 0x96, 0, 0x00A00000, 0x06E00000, 400,
         0x060DBF88, 15, 0x0204},
        {9, 0, 0x060D2FC8, 0x25E58000, vs::F_0606076E, 0x140, 0x96, 0, 0x00A00000, 0x06E00000, 400,
         0x060DBF88, 15, 0x0204},
        {-1, 0, 0x060D2FC8, 0x25E58000, vs::F_0606076E, 0x140, 0x96, 0, 0x00A00000, 0x06E00000, 400,
         0x060DBF88, 15, 0x0204},
        {1, 0x060D2FF4, 0x060D2FDF, 0x25E47000, vs::F_0606076E, 0x17F, 0x50, 0, 0x00A00000, 0x12000000, 400,
         0x060DC36C, 10, 0x0404},
        {4, 0x060D3057, 0x060D3042, 0x25E52000, vs::F_0606076E, 0x150, 0x12C, 0x38, 0x02000000, 0x08000000,
         400, 0x060DD60C, 9, 0x0204},
        {5, 0x060D3078, 0x060D3063, 0x25E48000, vs::F_0606076E, 0x140, 0x190, 0x38, 0x02000000, 0x08000000,
         300, 0x060DE16C, 24, 0x0404},
        {7, 0x060D30BA, 0x060D30A5, 0x25E08000, vs::F_06060728, 0x180, 0x96, 0, 0x00A00000, 0x13000000, 150,
         0x060DE84C, 23, 0x0204},
        {8, 0x060D30BA, 0x060D30C6, 0x25E68000, vs::F_0606076E, 0x17E, 0x96, 0, 0x01CC0000, 0x044C0000, 300,
         0x060DED2C, 16, 0x0204},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.stage);
        guest_fixture f(&vs_module);
        stub_all(f);
        f.put8(k0::STORY_STAGE, r.stage & 0xFF);
        f.run(vs::F_060607CC);
        const auto sprites = calls_to(f, vs::F_060602BA);
        ASSERT_EQ(sprites.size(), r.sprites ? 1u : 0u);
        if (r.sprites) {
            EXPECT_EQ(sprites[0].r[4], r.sprites);
        }
        const auto bg = calls_to(f, vs::F_06060324);
        ASSERT_EQ(bg.size(), 1u);
        EXPECT_EQ(bg[0].r[4], r.background);
        EXPECT_EQ(bg[0].r[6], r.third);
        const auto screen = calls_to(f, r.screen);
        ASSERT_EQ(screen.size(), 1u);
        EXPECT_EQ(screen[0].r[4], vs::MAP_FILE);
        EXPECT_EQ(screen[0].r[5], r.r5);
        EXPECT_EQ(screen[0].r[6], r.r6);
        EXPECT_EQ(screen[0].r[7], r.r7);
        EXPECT_TRUE(calls_to(f, r.screen == vs::F_0606076E ? vs::F_06060728 : vs::F_0606076E).empty());
        EXPECT_EQ(f.get32(CAM + LIMIT_L), r.left);
        EXPECT_EQ(f.get32(CAM + LIMIT_R), r.right);
        EXPECT_EQ(f.get16(CAM + DEPTH), r.depth);
        EXPECT_EQ(f.get16(k0::ZFX2_SHADOW + 0xF8), r.prio);
        const auto tasks = calls_to(f, vs::F_06061058);
        ASSERT_EQ(tasks.size(), 1u);
        EXPECT_EQ(tasks[0].r[5], r.block);
        EXPECT_EQ(tasks[0].r[6], vs::MESSAGES_VS);
        const auto music = calls_to(f, k0::F_06008714);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].r[4], r.track);
        EXPECT_EQ(music[0].r[5], 15u);
    }
}

// The held-button word while the match loads: 0x5B3E with bit 3 either way gives the far depth on
// every stage; any other bit keeps the stage's own.
TEST(VsSetup, ButtonWordFarDepth) {
    struct {
        uint32_t pad;
        int stage;
        uint32_t depth;
    } rows[] = {
        {0x5B3E, 0, 2000}, {0x5B36, 0, 2000}, {0x5B3E, 7, 2000}, {0x5B36, 5, 2000},
        {0x5B3F, 0, 400},  {0x5B3C, 7, 150},  {0x1B3E, 5, 300},  {0xFFFFDB3E, 0, 400},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.pad);
        guest_fixture f(&vs_module);
        stub_all(f, r.pad);
        f.put8(k0::STORY_STAGE, r.stage);
        f.run(vs::F_060607CC);
        EXPECT_EQ(f.get16(CAM + DEPTH), r.depth);
        ASSERT_EQ(calls_to(f, k0::F_06007DF8).size(), 1u);
        EXPECT_EQ(calls_to(f, k0::F_06007DF8)[0].r[4], 12u);
    }
}

// The display defaults and the match globals, over memory that held a previous match.
TEST(VsSetup, DefaultsAndHooks) {
    guest_fixture f(&vs_module);
    stub_all(f);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) f.fill(t, t + 128, 0x77);
    f.fill(0x0601DD68, 0x0601DD74, 0x55);
    f.fill(CAM, CAM + 420, 0x66);
    f.fill(k0::ZFX2_SHADOW + 0xF0, k0::ZFX2_SHADOW + 0x120, 0x44);
    f.fill(k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_BASE + 6, 0x33);
    f.fill(vs::VIEWPOINT, vs::VIEWPOINT + 6, 0x22);
    f.put8(k0::STORY_STAGE, 3);
    f.run(vs::F_060607CC);
    // The zfx2 shadow words, the projection's focal length and viewpoint.
    const std::pair<uint32_t, uint32_t> shadow[] = {
        {0xF0, 0x0506},  {0xF2, 0},       {0xF4, 0x0503}, {0xF6, 0},       {0xF8, 0x0204},
        {0xFA, 0},       {0x110, 0x0063}, {0x112, 0},     {0x114, 0xFF01}, {0x116, 0xFF01},
        {0x118, 0xFF24}, {0x11A, 0},      {0x11C, 0},     {0x11E, 0}};
    for (const auto &[off, v] : shadow) EXPECT_EQ(gt_hex(f.get16(k0::ZFX2_SHADOW + off)), gt_hex(v)) << off;
    EXPECT_EQ(f.get16(vs::IMAGE_END), 400u);
    EXPECT_EQ(f.get16(vs::VIEWPOINT), 160u);
    EXPECT_EQ(f.get16(vs::VIEWPOINT + 2), 96u);
    EXPECT_EQ(f.get16(vs::VIEWPOINT + 4), 0u);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        for (uint32_t i = 0; i < 32; ++i) EXPECT_EQ(f.get32(t + 4 * i), 0u) << std::hex << t << " " << i;
    EXPECT_EQ(f.get32(k0::STORY_FRAMES), 0u);
    for (uint32_t b : {k0::STORY_END, k0::STORY_WAVES, k0::STORY_PAUSE, k0::STORY_EVENT})
        EXPECT_EQ(f.get8(b), 0u);
    EXPECT_EQ(f.get8(k0::STORY_FIRST_ENEMY), 7u);
    EXPECT_EQ(f.get8(k0::STORY_STAGE), 3u);
    for (uint32_t w = 0; w < 6; w += 2) {
        EXPECT_EQ(f.get16(k0::COLOUR_OFFSET_A + w), 0xFF01u);
        EXPECT_EQ(f.get16(k0::COLOUR_OFFSET_TARGET + w), 0u);
        EXPECT_EQ(f.get16(k0::COLOUR_OFFSET_BASE + w), 0u);
    }
    EXPECT_EQ(f.get16(vs::DIM_LEVEL), 0xFFC0u);
    EXPECT_EQ(f.get32(CAM + 392), 0xFFA00000u);
    for (uint32_t o : {4u, 8u, 388u, 396u, 408u, 412u}) EXPECT_EQ(f.get32(CAM + o), 0u) << o;
    EXPECT_EQ(f.get16(CAM + 416), 0u);
    EXPECT_EQ(f.get16(k0::ZFX2_SHADOW + 0x118), 0xFF24u);
    EXPECT_EQ(f.get32(vs::HOOK_HANDLER), vs::F_06069238);
    EXPECT_EQ(f.get32(vs::HOOK_CHILDREN), vs::CHILD_ROUTINES);
    EXPECT_EQ(f.get32(vs::FLOW_HOOK), vs::F_06062528);
    // The common palette first of all colour installs, then the tasks before the fighters.
    const auto colours = calls_to(f, vs::F_06064424);
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours[0].r[4], COMMON_COLOURS);
    EXPECT_EQ(colours[0].r[5], 0x440u);
    EXPECT_EQ(colours[0].r[6], 0xBFu);
    size_t tasks = 0, fighters = 0;
    for (size_t i = 0; i < f.calls.size(); ++i) {
        if (f.calls[i].addr == vs::F_06061058) tasks = i;
        if (f.calls[i].addr == vs::F_06061112) fighters = i;
    }
    EXPECT_LT(tasks, fighters);
}

// The first half's calls in their order: the display clear, the layout arrays, the flag clear, then
// the stage's loads and the pad read.
TEST(VsSetup, FirstHalfCallsInOrder) {
    guest_fixture f(&vs_module);
    stub_all(f);
    f.put8(k0::STORY_STAGE, 3);
    f.fill(k0::STORY_FRAMES, k0::STORY_FRAMES + 4, 0x5A);
    uint32_t frames_at_flag = 0;
    f.stub(vs::F_06061CF4, [&](sh2_ctx &) { frames_at_flag = f.get32(k0::STORY_FRAMES); });
    f.run(vs::F_060607CC);
    ASSERT_GE(f.calls.size(), 7u);
    const uint32_t want[7] = {k0::F_06005BE0, vs::F_060645EA, vs::F_06061CF4, vs::F_060602BA,
                              vs::F_06060324, vs::F_0606076E, k0::F_06007DF8};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(want[i])) << i;
    EXPECT_EQ(f.calls[0].r[4], 0x8000u);
    EXPECT_EQ(f.calls[0].r[5], 0x18000u);
    EXPECT_EQ(gt_hex(f.calls[2].r[4]), "00030000");
    EXPECT_EQ(frames_at_flag, 0u) << "the frame count cleared before the flag";
    EXPECT_EQ(calls_to(f, vs::F_060645EA).size(), 1u);
    EXPECT_EQ(calls_to(f, vs::F_06061CF4).size(), 1u);
}

// The sound set words handed to the kernel: groups sorted, equal groups once, the first three only,
// a group outside 0..18 none (-1).
TEST(VsSetup, SoundSets) {
    struct {
        const char *name;
        std::array<int, 6> slots;   // the slot status bytes
        std::array<int, 12> group;  // sound group of kinds 0..11
        std::array<int, 3> sets;    // the three words handed on
    } rows[] = {
        {"all empty", {-1, -1, -1, -1, -1, -1}, {}, {-1, -1, -1}},
        {"sorted by group", {3, 1, 2, -1, -1, -1}, {0, 5, 2, 1}, {103, 102, 101}},
        {"equal groups share", {1, 2, 3, -1, -1, -1}, {0, 4, 4, 6}, {101, 103, -1}},
        {"three smallest of four", {1, 2, 3, 4, -1, -1}, {0, 9, 3, 7, 1}, {104, 102, 103}},
        {"group 19 none", {1, 2, -1, -1, -1, -1}, {0, 19, 18}, {102, -1, -1}},
        {"negative group none", {1, 2, -1, -1, -1, -1}, {0, -2, 3}, {-1, 102, -1}},
        {"same kind twice", {5, 5, 6, -1, -1, -1}, {0, 0, 0, 0, 0, 3, 1}, {106, 105, -1}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_all(f);
        for (uint32_t m = 0; m < 6; ++m) f.put8(k0::STORY_PARTY + m, r.slots[m] & 0xFF);
        for (uint32_t k = 0; k < 12; ++k) {
            f.put16(vs::SOUND_GROUPS + 2 * k, 0x7F00 | (r.group[k] & 0xFF));  // the high byte unused
            f.put16(k0::ENTRY_INVERSE + 2 * k, 100 + k);
        }
        f.put16(k0::ENTRY_INVERSE - 2, 99);  // the entry of kind -1
        f.run(vs::F_060607CC);
        const auto sound = calls_to(f, k0::F_06008E34);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], vs::LOAD_BUFFER);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<int32_t>(sound[0].r[5 + i]), r.sets[i]) << i;
    }
    // Entered at the duplicate shift (R7 = k + 1, frame +4 = k = 2 of groups 1, 2, 2, 2, 3): after the
    // shift the same k is tested again from frame +4, whatever the caller left in R13, so the third
    // group 2 goes too and the words are those of kinds 10, 11 and 14.
    for (uint32_t r13 : {4u, 0x06001234u}) {
        SCOPED_TRACE(gt_hex(r13));
        guest_fixture f(&vs_module);
        stub_all(f);
        for (uint32_t m = 0; m < 6; ++m) f.put8(k0::STORY_PARTY + m, 0xFF);
        for (uint32_t k = 0; k < 16; ++k) f.put16(k0::ENTRY_INVERSE + 2 * k, 100 + k);
        for (uint32_t w : {0u, 0u, 0u, 0u, 0u, 0u, 0u, SH2_SENTINEL_PR}) f.push_arg(w);  // R14..R8, PR
        f.c.r[15] -= 72;
        for (uint32_t o = 0; o < 72; o += 4) f.put32(f.c.r[15] + o, 0);
        const uint8_t groups[6] = {1, 2, 2, 2, 3, 0x40}, kinds[6] = {10, 11, 12, 13, 14, 15};
        for (uint32_t i = 0; i < 6; ++i) {
            f.put8(f.c.r[15] + 48 + i, groups[i]);
            f.put8(f.c.r[15] + 56 + i, kinds[i]);
        }
        f.put32(f.c.r[15] + 4, 2);
        f.c.r[4] = f.c.r[15] + 48;
        f.c.r[5] = f.c.r[15] + 56;
        f.c.r[6] = 5;
        f.c.r[7] = 3;
        f.c.r[2] = f.c.r[4] + 2;
        f.c.r[13] = r13;
        f.c.r[8] = vs::OBJ_TYPE_RECORDS;
        f.c.r[10] = vs::F_06064424;
        EXPECT_EQ(gt_hex(f.run_raw(0x06060E5Cu)), gt_hex(SH2_SENTINEL_PR));
        const auto sound = calls_to(f, k0::F_06008E34);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[5], 110u);
        EXPECT_EQ(sound[0].r[6], 111u);
        EXPECT_EQ(sound[0].r[7], 114u);
    }
}

// Each kind's file once, for its lowest slot, the load buffer chained; every present fighter its own
// palettes from its own variant in its own colour range, which advances for empty slots too.
TEST(VsSetup, FighterFilesAndPalettes) {
    guest_fixture f(&vs_module);
    stub_all(f);
    const int slots[6] = {2, 2, -1, 5, -1, 2};
    for (uint32_t m = 0; m < 6; ++m) {
        f.put8(k0::STORY_PARTY + m, slots[m] & 0xFF);
        f.put16(k0::MATCH_PALETTE + 2 * m, 16 * m);
    }
    // Kind 2: body part 20 and two linked parts 21, 22; kind 5: body 30 only.
    f.put16(vs::RESOURCE_SLOTS + 14 * 2 + 2, 20);
    f.put16(vs::RESOURCE_SLOTS + 14 * 2 + 6, 21);
    f.put16(vs::RESOURCE_SLOTS + 14 * 2 + 10, 22);
    f.put16(vs::RESOURCE_SLOTS + 14 * 5 + 2, 30);
    for (uint32_t p : {20u, 21u, 22u, 30u})
        f.put32(vs::OBJ_TYPE_RECORDS + 16 * p + 12, 0x06001000 + 0x100 * p);
    f.run(vs::F_060607CC);
    const auto loads = calls_to(f, vs::F_060606CA);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].r[4], vs::LOAD_BUFFER);
    EXPECT_EQ(loads[0].r[5], 2u);
    EXPECT_EQ(loads[1].r[4], vs::LOAD_BUFFER + 0x1000);
    EXPECT_EQ(loads[1].r[5], 5u);
    struct pal {
        uint32_t from, to;
    };
    const std::vector<pal> want = {
        {0x06001000 + 0x1400, 0x540},       {0x06001000 + 0x1500, 0x550},
        {0x06001000 + 0x1600, 0x560},       {0x06001000 + 0x1400 + 32, 0x570},
        {0x06001000 + 0x1500 + 32, 0x580},  {0x06001000 + 0x1600 + 32, 0x590},
        {0x06001000 + 0x1E00 + 96, 0x5D0},  {0x06001000 + 0x1400 + 160, 0x630},
        {0x06001000 + 0x1500 + 160, 0x640}, {0x06001000 + 0x1600 + 160, 0x650},
    };
    const auto colours = calls_to(f, vs::F_06064424);
    ASSERT_EQ(colours.size(), want.size() + 1);
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(colours[i + 1].r[4], want[i].from);
        EXPECT_EQ(colours[i + 1].r[5], want[i].to);
        EXPECT_EQ(colours[i + 1].r[6], 15u);
    }
}

// Actor creation: the allocator hands out runs at the record the search starts from (actor: four
// records at 32; parts: two) past the runs handed out, or fails the allocations listed in `fail`.
struct spawner {
    guest_fixture f{&vs_module};
    std::vector<uint32_t> starts;
    std::vector<size_t> fail;  // the allocations (counted from 0) that fail
    uint32_t next = 0;         // the first record not handed out yet
    spawner() {
        for (uint32_t a : {vs::F_06063E96, vs::F_060613A0, vs::F_060613CC, vs::F_060614D2, vs::F_06061408,
                           vs::F_0606D6E8, vs::F_06062064})
            f.stub(a);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 440 ? 4 : 2; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            starts.push_back(c.r[4]);
            c.r[0] = 0;
            for (size_t n : fail)
                if (n == starts.size() - 1) return;
            const uint32_t n = c.r[4] > next ? c.r[4] : next;
            next = n + c.r[6];
            c.r[0] = k0::TASKS + 128 * n;
            f.put16(c.r[0], c.r[6]);
        });
    }
    uint32_t record(uint32_t n) const { return k0::TASKS + 128 * n; }
    // Kind 9: team 0x33, body part 50, linked parts `h3` and `h5`, palette bases 0x111, 0x122, 0x133.
    void kind(uint32_t h3, uint32_t h5) {
        const uint32_t e = vs::RESOURCE_SLOTS + 14 * 9;
        const uint32_t h[7] = {0x1233, 50, 0x111, h3, 0x122, h5, 0x133};
        for (uint32_t i = 0; i < 7; ++i) f.put16(e + 2 * i, h[i]);
    }
};

TEST(VsActors, RequestFlags) {
    struct {
        uint32_t flags, team;
        size_t colour_tasks;
    } rows[] = {{0x00, 0x33, 3}, {0x02, 0x77, 3}, {0x80, 0x33, 0}, {0x82, 0x77, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.flags);
        spawner s;
        s.kind(60, 61);
        s.f.put8(vs::ACTOR_SPAWN + 1, r.flags);
        s.f.put8(vs::ACTOR_SPAWN + 5, 0x77);
        s.f.put16(vs::ACTOR_SPAWN + 8, 0x0203);
        s.f.c.r[4] = 9;
        s.f.c.r[5] = 0x105;
        s.f.c.r[6] = 0x00500000;
        s.f.c.r[7] = 0x00060000;
        s.f.run(vs::F_0606196A);
        const uint32_t a = s.record(32);
        EXPECT_EQ(s.f.c.r[0], a);
        EXPECT_EQ(s.f.get32(k0::STORY_ACTORS + 4 * 5), a);
        EXPECT_EQ(s.f.get8(a + 258), 5u);
        EXPECT_EQ(s.f.get8(a + 262), r.team);
        EXPECT_EQ(s.f.get8(a + 261), r.team);
        EXPECT_EQ(s.f.get8(a + 186), 50u);
        EXPECT_EQ(s.f.get16(a + 160), 0x111u);
        EXPECT_EQ(s.f.get32(a + 124), 0x00500000u);
        EXPECT_EQ(s.f.get32(a + 132), 0x00060000u);
        EXPECT_EQ(s.f.get8(a + 86), 16u);
        EXPECT_EQ(s.f.get8(a + 264), 0xFFu);
        EXPECT_EQ(s.f.get16(a + 248), 0xFFFFu);
        EXPECT_EQ(s.f.get32(a + 432), s.record(36));
        EXPECT_EQ(s.f.get32(a + 436), s.record(38));
        EXPECT_EQ(s.f.get16(s.record(38) + 162), 0x133u);
        EXPECT_EQ(s.f.get32(s.record(38) + 8), a);
        const size_t tasks = calls_to(s.f, vs::F_060613A0).size() + calls_to(s.f, vs::F_060613CC).size();
        EXPECT_EQ(tasks, r.colour_tasks);
        const auto child = calls_to(s.f, vs::F_060614D2);
        ASSERT_EQ(child.size(), 1u);
        EXPECT_EQ(child[0].r[5], 0x0203u);
        ASSERT_EQ(calls_to(s.f, vs::F_06063E96).size(), 1u);
        EXPECT_EQ(calls_to(s.f, vs::F_06063E96)[0].r[4], 0u);
    }
}

// The linked parts: a failed or missing first part leaves +432 at 0 and the second is still tried,
// from the record after the actor; no actor at all: nothing else happens.
TEST(VsActors, LinkedParts) {
    struct {
        const char *name;
        uint32_t h3, h5;
        std::vector<size_t> fail;
        std::vector<uint32_t> starts;
        uint32_t part2, part3;
    } rows[] = {
        {"both", 60, 61, {}, {32, 36, 38}, 36, 38},
        {"first fails", 60, 61, {1}, {32, 36, 36}, 0, 36},
        {"second only", 0, 61, {}, {32, 36}, 0, 36},
        {"no actor", 60, 61, {0}, {32}, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        spawner s;
        s.kind(r.h3, r.h5);
        s.fail = r.fail;
        s.f.fill(s.record(32) + 432, s.record(32) + 440, 0xEE);
        s.f.c.r[4] = 9;
        s.f.c.r[5] = 1;
        s.f.run(vs::F_0606196A);
        EXPECT_EQ(s.starts, r.starts);
        if (r.starts.size() == 1) {
            EXPECT_EQ(s.f.c.r[0], 0u);
            EXPECT_TRUE(calls_to(s.f, vs::F_060614D2).empty());
            continue;
        }
        EXPECT_EQ(s.f.get32(s.record(32) + 432), r.part2 ? s.record(r.part2) : 0u);
        EXPECT_EQ(s.f.get32(s.record(32) + 436), r.part3 ? s.record(r.part3) : 0u);
    }
}

// The fighters: team, child code and level from the kernel's match bytes, palettes by slot, the pad
// byte the slot number unless the child code is set.
TEST(VsActors, Fighters) {
    spawner s;
    s.kind(60, 0);
    const int kinds[6] = {9, -1, 9, -1, -1, -1};
    for (uint32_t m = 0; m < 6; ++m) s.f.put8(k0::STORY_PARTY + m, kinds[m] & 0xFF);
    s.f.put8(k0::MATCH_CPU + 2, 0x81);
    s.f.put8(k0::MATCH_LETTER + 0, 0x10);
    s.f.put8(k0::MATCH_LETTER + 2, 0x12);
    s.f.put8(k0::CHAR_RECORDS + 36 * 2 + 14, 7);
    s.f.run(vs::F_06061112);
    ASSERT_EQ(calls_to(s.f, vs::F_06061408).size(), 2u);
    const uint32_t first = s.record(32), second = calls_to(s.f, vs::F_06061408)[1].r[4];
    EXPECT_EQ(calls_to(s.f, vs::F_06061408)[0].r[4], first);
    struct {
        uint32_t a, slot, team, pad, level, colour;
        uint32_t child;
    } want[] = {{first, 0, 0x10, 0, 0, 0x140, 0}, {second, 2, 0x12, 0xFF, 7, 0x1A0, 0xFFFFFF81}};
    const auto child = calls_to(s.f, vs::F_060614D2);
    ASSERT_EQ(child.size(), 2u);
    for (uint32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const uint32_t a = want[i].a;
        EXPECT_EQ(s.f.get8(a + 258), want[i].slot);
        EXPECT_EQ(s.f.get8(a + 262), want[i].team);
        EXPECT_EQ(s.f.get8(a + 264), want[i].pad);
        EXPECT_EQ(s.f.get8(a + 265), want[i].level);
        EXPECT_EQ(s.f.get8(a + 86), 1u);
        EXPECT_EQ(s.f.get8(a + 116), 0xFFu);
        EXPECT_EQ(s.f.get16(a + 160), want[i].colour);
        EXPECT_EQ(s.f.get16(a + 162), want[i].colour);
        EXPECT_EQ(s.f.get16(s.f.get32(a + 432) + 160), want[i].colour + 0x10);
        EXPECT_EQ(s.f.get32(a + 436), 0u);
        EXPECT_EQ(child[i].r[5], want[i].child);
    }
}

// The kind loader: the kind's file name, the end of the load (odd counts too) and the registration
// of the kind's parts; missing linked parts leave their entries alone.
TEST(VsKindFiles, LoadAndRegister) {
    struct {
        uint32_t h3, h5, count;
    } rows[] = {{21, 22, 0x123}, {0, 0, 0x400}, {0, 22, 0x41}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.count);
        guest_fixture f(&vs_module);
        constexpr uint32_t BUF = 0x00201001, KIND = 4;
        f.put32(vs::KIND_NAMES + 4 * KIND, 0x060D3500);
        f.put16(vs::RESOURCE_SLOTS + 14 * KIND + 2, 20);
        f.put16(vs::RESOURCE_SLOTS + 14 * KIND + 6, r.h3);
        f.put16(vs::RESOURCE_SLOTS + 14 * KIND + 10, r.h5);
        f.fill(vs::OBJ_TYPE_RECORDS + 16 * 20, vs::OBJ_TYPE_RECORDS + 16 * 23, 0xEE);
        f.stub(k0::F_06009124, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x060D3500u);
            EXPECT_EQ(c.r[5], BUF);
            for (uint32_t k = 0; k < 12; ++k) f.put32(BUF + 4 * k, 0x10 * (k + 1));
            c.r[0] = r.count;
        });
        f.c.r[4] = BUF;
        f.c.r[5] = KIND;
        f.run(vs::F_060606CA);
        EXPECT_EQ(f.c.r[0], BUF + r.count);
        for (uint32_t i = 0; i < 4; ++i)
            EXPECT_EQ(f.get32(vs::OBJ_TYPE_RECORDS + 16 * 20 + 4 * i), BUF + 0x10 * (i + 1));
        EXPECT_EQ(f.get32(vs::OBJ_TYPE_RECORDS + 16 * 21), r.h3 ? BUF + 0x50 : 0xEEEEEEEEu);
        EXPECT_EQ(f.get32(vs::OBJ_TYPE_RECORDS + 16 * 22), r.h5 ? BUF + 0x90 : 0xEEEEEEEEu);
    }
}

// The scroll screens: the plane mode word, which file pointers feed which plane, and the three
// halfwords stored only after both calls.
TEST(VsKindFiles, ScreenVariants) {
    struct {
        uint32_t entry, mode;
        uint32_t views[4];  // file offsets of the pointers handed on in R4..R7
    } rows[] = {{vs::F_06060728, 14, {4, 8, 12, 12}}, {vs::F_0606076E, 0x0E00, {4, 4, 12, 16}}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.mode);
        guest_fixture f(&vs_module);
        for (uint32_t o = 4; o <= 16; o += 4) f.put32(vs::MAP_FILE + o, 0x06100000 + o);
        f.put16(vs::STAGE_WORDS, 0x1111);
        std::vector<uint32_t> order;
        f.stub(vs::F_060644D0, [&](sh2_ctx &c) {
            order.push_back(1);
            EXPECT_EQ(c.r[4], r.mode);
        });
        f.stub(vs::F_06064488, [&](sh2_ctx &c) {
            order.push_back(2);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(c.r[4 + i], 0x06100000 + r.views[i]) << i;
            EXPECT_EQ(f.get16(vs::STAGE_WORDS), 0x1111u);
        });
        f.c.r[4] = vs::MAP_FILE;
        f.c.r[5] = 0xABCD0150;
        f.c.r[6] = 0x12340160;
        f.c.r[7] = 0xFFFF0030;
        f.run(r.entry);
        EXPECT_EQ(order, (std::vector<uint32_t>{1, 2}));
        EXPECT_EQ(f.get16(vs::STAGE_WORDS + 0), 0x150u);
        EXPECT_EQ(f.get16(vs::STAGE_WORDS + 2), 0x160u);
        EXPECT_EQ(f.get16(vs::STAGE_WORDS + 4), 0x30u);
    }
}

}  // namespace

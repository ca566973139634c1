// Stage set-up and stage entry: the per-stage state, the party's colours, the sound set, the call of
// the overlay's entry and the party's actors.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the guest's stage set-up routine with the routines around it stubbed, then checks what it
// left in RAM and which calls it made. stage_setup fills the resource directory, answers flag
// queries from two booleans and hands out actor addresses at spawn. A test sets party bytes, flags
// or guest memory first, calls run once, and then reads the outcome. Calls come back through
// steps, which filters the fixture's record into call_step values, while the spawn stub also keeps
// the spawn parameters as they stood at the call.
struct call_step {
    uint32_t addr, r4, r5, r6, r7;
};

struct stage_setup {
    guest_fixture f{&game_module};
    bool flag1 = false, flag2 = false;
    bool spawn_fails = false;
    struct spawn {
        uint32_t kind, slot, x, depth, actor;
        uint8_t flags, level;
        uint16_t subtask;
    };
    // One entry per spawn call, failed ones included with actor 0. Entries follow call order, so
    // an empty party slot leaves no gap and the index need not equal the slot.
    std::vector<spawn> spawns;
    uint32_t next_actor = 0x060C1000;

    stage_setup() {
        for (uint32_t a : {k0::F_06005BE0, game::F_06063CC6, game::F_06062480, game::F_06063B00,
                           game::F_060620D0, k0::F_06008D80, game::F_06098000})
            f.stub(a);
        // The booleans are read when the guest asks, so a test can set them after construction as
        // long as it does so before run. Any other flag number reads as clear.
        f.stub(game::F_06062428, [this](sh2_ctx &c) {
            c.r[0] = c.r[4] == 0x00030001 ? flag1 : c.r[4] == 0x00030002 ? flag2 : 0;
        });
        f.stub(game::F_060620F6, [this](sh2_ctx &c) {
            uint32_t a = spawn_fails ? 0 : next_actor;
            // Spacing of 0x200 keeps neighbours apart: the highest actor field checked is at 280
            // (0x118), and the panel placed at 0x100 is checked up to 0x183.
            next_actor += 0x200;
            if (a) {
                // With the spawn stubbed, nothing else gives the new actor its X and depth, which
                // code running after the spawn may read.
                f.put32(a + 124, c.r[6]);
                f.put32(a + 132, c.r[7]);
            }
            // SPAWN is one shared block refilled between actors, so its fields are copied during
            // the call; after the run they could show the last actor at best.
            spawns.push_back({c.r[4], c.r[5], c.r[6], c.r[7], a, (uint8_t)f.get8(game::SPAWN + 1),
                              (uint8_t)f.get8(game::SPAWN + 6), (uint16_t)f.get16(game::SPAWN + 8)});
            c.r[0] = a;
        });
        f.stub(game::F_06061B94, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100; });  // the panel beside it
        f.stub(game::F_06062162, [](sh2_ctx &c) { c.r[0] = 0x060C3000; });
        // Entry k gets its own address at offset 12, by the same formula as pal(k), so the source
        // address in a call tells which entry was read. The 90 entries cover the highest one
        // expected, 86.
        for (uint32_t k = 0; k < 90; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        // 0xFF marks an empty slot, so a test that doesn't call party gets no character colours
        // and no actors.
        party(0xFF, 0xFF, 0xFF);
    }
    void party(uint8_t p0, uint8_t p1, uint8_t p2) {
        f.put8(k0::STORY_PARTY, p0);
        f.put8(k0::STORY_PARTY + 1, p1);
        f.put8(k0::STORY_PARTY + 2, p2);
    }
    void run() { f.run(game::F_06060F00); }
    // The outer loop runs over the record, so the result keeps call order across different
    // addresses; the order of addrs has no effect.
    std::vector<call_step> steps(std::initializer_list<uint32_t> addrs) const {
        std::vector<call_step> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : addrs)
                if (r.addr == a) v.push_back({r.addr, r.r[4], r.r[5], r.r[6], r.r[7]});
        return v;
    }
};

uint32_t pal(uint32_t k) {
    return 0x06070000 + 0x100 * k;
}

TEST(StageSetup, ResetsTheStageStateAndTheView) {
    stage_setup s;
    // A background of 0xEE tells the two outcomes apart: a zero found later was written by the
    // set-up, and a remaining 0xEE was left alone.
    s.f.fill(k0::STORY_ACTORS, k0::STORY_PANEL_TABLE + 128, 0xEE);
    s.f.fill(0x0601DD68, 0x0601DD74, 0xEE);
    s.f.put8(k0::STORY_STAGE, 3);
    s.f.put8(k0::STORY_NEXT, 4);
    s.f.fill(game::CAMERA, game::CAMERA + 420, 0xEE);
    s.run();
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.f.get16(k0::COLOUR_OFFSET_A + 2 * i), 0xFF01u) << "dark: -255";
        EXPECT_EQ(s.f.get16(k0::COLOUR_OFFSET_TARGET + 2 * i), 0u);
        EXPECT_EQ(s.f.get16(k0::COLOUR_OFFSET_BASE + 2 * i), 0u);
    }
    for (uint32_t a = k0::STORY_ACTORS; a < k0::STORY_PANEL_TABLE + 128; a += 4)
        EXPECT_EQ(s.f.get32(a), 0u) << gt_hex(a);
    EXPECT_EQ(s.f.get32(k0::STORY_FRAMES), 0u);
    EXPECT_EQ(s.f.get8(k0::STORY_END), 0u);
    EXPECT_EQ(s.f.get8(k0::STORY_WAVES), 0u);
    EXPECT_EQ(s.f.get8(k0::STORY_PAUSE), 0u);
    EXPECT_EQ(s.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(s.f.get8(k0::STORY_FIRST_ENEMY), 7u);
    EXPECT_EQ(s.f.get8(k0::STORY_NEXT), 4u) << "not a per-stage byte";
    // As a signed word this is -64.
    EXPECT_EQ(s.f.get16(game::DIM_LEVEL), 0xFFC0u);
    EXPECT_EQ(s.f.get16(game::PERSPECTIVE), 400u);
    EXPECT_EQ(s.f.get16(game::SCROLL_A), 160u);
    EXPECT_EQ(s.f.get16(game::SCROLL_B), 96u);
    EXPECT_EQ(s.f.get16(game::SCROLL_C), 0u);
    // 16.16 fixed point: 0x00A00000 is 160, the same as SCROLL_A, and 0xFFA00000 at offset 392 is
    // -96, the negative of SCROLL_B.
    EXPECT_EQ(gt_hex(s.f.get32(game::CAMERA + 4)), gt_hex(0x00A00000));
    EXPECT_EQ(gt_hex(s.f.get32(game::CAMERA + 8)), gt_hex(0x00A00000));
    EXPECT_EQ(gt_hex(s.f.get32(game::CAMERA + 388)), gt_hex(0x00A00000));
    EXPECT_EQ(gt_hex(s.f.get32(game::CAMERA + 392)), gt_hex(0xFFA00000));
    for (uint32_t o = 396; o <= 412; o += 4) EXPECT_EQ(s.f.get32(game::CAMERA + o), 0u) << o;
    EXPECT_EQ(s.f.get16(game::CAMERA + 416), 0u);
    EXPECT_EQ(s.f.get16(game::CAMERA + 418), 150u);
    EXPECT_EQ(s.f.get32(game::CAMERA + 12), 0xEEEEEEEEu) << "other camera fields are left";
    EXPECT_EQ(s.f.get16(game::SHAKE + 12), 0u);
    // The calls before the party's colours, in order.
    auto c = s.steps({k0::F_06005BE0, game::F_06063CC6, game::F_06062480, game::F_06063B00});
    // The count of four depends on the empty party, since a character would add F_06063B00 calls
    // of its own.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].r4, 0x8000u);
    EXPECT_EQ(c[0].r5, 0x18000u);
    EXPECT_EQ(c[1].addr, game::F_06063CC6);
    EXPECT_EQ(gt_hex(c[2].r4), gt_hex(0x00030000)) << "flag word 3 bit 0 cleared";
    EXPECT_EQ(gt_hex(c[3].r4), gt_hex(pal(86)));
    EXPECT_EQ(c[3].r5, 0x440u);
    EXPECT_EQ(c[3].r6, 0xBFu);
}

TEST(StageSetup, StageEntryOnlyForStages0To63) {
    struct {
        uint8_t stage;
        // The rows probe both ends of the range: 64 and 127 are too high, while 0x80 and 0xFF are
        // negative when the byte is taken as signed.
        bool enters;
    } rows[] = {{0, true}, {63, true}, {64, false}, {127, false}, {0x80, false}, {0xFF, false}};
    for (auto &r : rows) {
        SCOPED_TRACE("stage " + std::to_string(r.stage));
        stage_setup s;
        s.f.put8(k0::STORY_STAGE, r.stage);
        s.run();
        auto snd = s.steps({k0::F_06008D80});
        ASSERT_EQ(snd.size(), 1u) << "the sound set is requested in every case";
        EXPECT_EQ(gt_hex(snd[0].r4), gt_hex(k0::SOUND_BUFFER));
        // The stage byte reaches R5 sign-extended, so 0x80 arrives as 0xFFFFFF80 while 127 stays
        // 0x7F.
        EXPECT_EQ(gt_hex(snd[0].r5), gt_hex((uint32_t)(int8_t)r.stage));
        auto e = s.steps({game::F_06098000});
        ASSERT_EQ(e.size(), r.enters ? 1u : 0u);
        if (r.enters) {
            EXPECT_EQ(gt_hex(e[0].r4), gt_hex(k0::SOUND_BUFFER));
            EXPECT_EQ(e[0].r5, 0x220u);
        }
    }
}

TEST(StageSetup, PartyColoursByCharacter) {
    // kind selects the expected routine. When true, a to d are R4 to R7 of F_060620D0; when false,
    // a is R5 and b is R4 of F_06063B00, and c and d are unused.
    struct colour_call {
        bool kind;
        uint32_t a, b, c, d;
    };
    auto P = [](uint32_t entry, uint32_t src) { return colour_call{false, entry, src, 0, 0}; };
    auto K = [](uint32_t k, uint32_t x, uint32_t y, uint32_t z) { return colour_call{true, k, x, y, z}; };
    // The two sorts of call are tied together: the numbers passed to F_060620D0 are the palette
    // entries less 0x400. Character 0 loads 0x540 and 0x550 and then passes 320 (0x140) and 336
    // (0x150). An entry changed in one has to change in the other.
    struct {
        const char *name;
        uint8_t code;
        bool f1, f2;
        std::vector<colour_call> want;
    } rows[] = {
        {"0", 0, false, false, {P(0x540, pal(0)), P(0x550, pal(1)), K(0, 320, 336, 0)}},
        {"1", 1, false, false, {P(0x560, pal(2)), P(0x570, pal(3)), K(1, 352, 368, 0)}},
        {"2", 2, false, false, {P(0x580, pal(6)), P(0x590, pal(7)), K(2, 384, 400, 0)}},
        {"2, flag bit 1",
         2,
         true,
         false,
         {P(0x580, pal(6)), P(0x590, pal(8)), K(7, 384, 400, 0), K(2, 384, 400, 0)}},
        {"2, flag bits 1 and 2",
         2,
         true,
         true,
         {P(0x580, pal(6)), P(0x590, pal(8) + 32), K(7, 384, 400, 0), K(2, 384, 400, 0)}},
        {"2, bit 2 alone has no effect",
         2,
         false,
         true,
         {P(0x580, pal(6)), P(0x590, pal(7)), K(2, 384, 400, 0)}},
        {"3",
         3,
         false,
         false,
         {P(0x5A0, pal(4)), P(0x5B0, pal(5)), K(3, 416, 432, 0), P(0x5C0, pal(34)), K(6, 448, 0, 0)}},
        {"4", 4, false, false, {P(0x5D0, pal(9)), P(0x5E0, pal(10)), K(4, 464, 480, 0)}},
        {"5",
         5,
         false,
         false,
         {P(0x5F0, pal(11)), P(0x600, pal(12)), P(0x610, pal(13)), K(5, 496, 512, 528)}},
        {"6: nothing", 6, false, false, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        stage_setup s;
        // A single occupied slot means the calls found belong to this one character.
        s.party(0xFF, r.code, 0xFF);
        s.flag1 = r.f1;
        s.flag2 = r.f2;
        s.run();
        auto c = s.steps({game::F_06063B00, game::F_060620D0});
        ASSERT_EQ(c.size(), r.want.size() + 1);  // the common sprite palette first
        for (size_t i = 0; i < r.want.size(); ++i) {
            SCOPED_TRACE(i);
            const call_step &g = c[i + 1];
            const colour_call &w = r.want[i];
            EXPECT_EQ(g.addr, w.kind ? game::F_060620D0 : game::F_06063B00);
            if (w.kind) {
                EXPECT_EQ(g.r4, w.a);
                EXPECT_EQ(g.r5, w.b);
                EXPECT_EQ(g.r6, w.c);
                EXPECT_EQ(g.r7, w.d);
            } else {
                EXPECT_EQ(gt_hex(g.r5), gt_hex(w.a));
                EXPECT_EQ(gt_hex(g.r4), gt_hex(w.b));
                EXPECT_EQ(g.r6, 15u);
            }
        }
    }
}

TEST(StageSetup, PartyActors) {
    stage_setup s;
    // Character 2 together with flag1 is expected to spawn as kind 7, and character 3 brings the
    // companion call.
    s.party(0, 3, 2);
    s.flag1 = true;
    // Levels are looked up by slot, not by character: slot 1 holds character 3 but must get 11
    // from record 1.
    for (uint32_t i = 0; i < 3; ++i) s.f.put8(k0::CHARS + 36 * i + 14, 10 + i);
    // A stale value, so that the zero flags expected below prove the byte is cleared before the
    // first spawn.
    s.f.put8(game::SPAWN + 1, 0x55);
    s.f.put8(k0::OPT_VALUE_BOX, 1);
    s.run();
    ASSERT_EQ(s.spawns.size(), 3u);
    struct {
        uint32_t kind, depth;
        uint16_t subtask;
        // The slot number less one as a byte: slot 0 wraps to 0xFF, slots 1 and 2 give 0 and 1.
        uint8_t pad;
    } want[] = {{0, 0x00600000, 1, 0xFF}, {3, 0, 0, 0}, {7, 0x00C00000, 0, 1}};
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const auto &p = s.spawns[i];
        EXPECT_EQ(p.kind, want[i].kind);
        EXPECT_EQ(p.slot, i);
        EXPECT_EQ(gt_hex(p.x), gt_hex(0x00400000));
        EXPECT_EQ(gt_hex(p.depth), gt_hex(want[i].depth));
        EXPECT_EQ(p.flags, 0u);
        EXPECT_EQ(p.level, 10 + i);
        EXPECT_EQ(p.subtask, want[i].subtask);
        EXPECT_EQ(s.f.get8(p.actor + 264), want[i].pad);
        EXPECT_EQ(s.f.get8(p.actor + 116), 0xFFu);
        EXPECT_EQ(s.f.get8(p.actor + 280), i == 0 ? 1u : 0u);
        EXPECT_EQ(s.f.get8(p.actor + 260), i == 0 ? 0u : 1u);
        if (i) {
            EXPECT_EQ(s.f.get16(p.actor + 0x100 + 128), 4u) << "the panel: emblem flag";
            EXPECT_EQ(s.f.get16(p.actor + 0x100 + 130), 32 + i) << "value box";
        }
    }
    auto comp = s.steps({game::F_06062162});
    ASSERT_EQ(comp.size(), 1u) << "character 3's companion";
    EXPECT_EQ(gt_hex(comp[0].r4), gt_hex(s.spawns[1].actor));
    EXPECT_EQ(gt_hex(comp[0].r5), gt_hex(0x00400000));
    EXPECT_EQ(comp[0].r6, 0u);
    EXPECT_EQ(comp[0].r7, 0u);
    EXPECT_EQ(s.f.get8(0x060C3000 + 116), 0xFFu);
    EXPECT_EQ(s.steps({game::F_06061B94}).size(), 2u) << "panels for the players only";
}

TEST(StageSetup, NoRoomForAnActorSkipsItsSteps) {
    stage_setup s;
    s.party(0xFF, 3, 1);
    s.spawn_fails = true;
    s.run();
    // The stub records a spawn before returning 0, so both attempts are counted although neither
    // made an actor.
    EXPECT_EQ(s.spawns.size(), 2u) << "slot 0 empty: no companion";
    EXPECT_TRUE(s.steps({game::F_06061B94, game::F_06062162}).empty());
    // Depth goes with the slot, not the order of spawning: the first spawn here is slot 1 and
    // still gets 0, not slot 0's 0x00600000.
    EXPECT_EQ(s.spawns[0].depth, 0u);
    EXPECT_EQ(s.spawns[1].depth, 0x00C00000u);
}

}  // namespace

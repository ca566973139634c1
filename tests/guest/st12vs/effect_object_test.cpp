// The stage's effect object: the spawner's copies and its failure, the handler's set-up (waiting while
// the story pauses), the playing frame (scales, animation end, mirroring, the widened screen window of
// the draw), the end and the inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/module.h"
#include "guest/st12vs/st12vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

constexpr uint32_t E = 0x060C4000u;  // the effect object
constexpr uint32_t D = 0x060C4800u;  // an object description
constexpr uint32_t PATTERNS = 0x060C5000u, ANIMS = 0x060C5100u, THIRD = 0x060C5200u;

struct rig {
    guest_fixture f{&st12vs_module};
    int16_t screen_x = 100, screen_y = 100;
    uint8_t ends = 0;  // the end flag the frame timer raises
    rig() {
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        for (uint32_t a : {k0::F_06005C04, game::F_0606D6DE, k0::F_0600F0A8, k0::F_060093FA}) f.stub(a);
        f.stub(game::F_0606D66E, [this](sh2_ctx &c) { sh2_bus_wr8(c.r[4] + 12, ends); });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            sh2_bus_wr16(c.r[4] + 12, (uint16_t)screen_x);
            sh2_bus_wr16(c.r[4] + 14, (uint16_t)screen_y);
        });
        f.fill(E, E + 256, 0);
        f.put32(game::SPRITES, PATTERNS);
        f.put32(game::SPRITES + 4, ANIMS);
        f.put32(game::SPRITES + 8, THIRD);
        f.put16(E + obj::STATE, 1);
        f.put16(E + obj::SCALE, 0x100);
        f.put16(E + obj::STRETCH_X, 0x100);
        f.put16(E + obj::STRETCH_Y, 0x100);
        sh2_wide_x = 0;
    }
    ~rig() { sh2_wide_x = 0; }
    void frame() {
        f.c.r[4] = E;
        f.run(st12vs::F_060A1460);
    }
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &k : f.calls)
            if (k.addr == a) v.push_back(k);
        return v;
    }
    bool drew() const { return !calls_to(k0::F_0600F0A8).empty(); }
};

TEST(St12vsEffect, SetUpWaitsWhileTheStoryPauses) {
    rig r;
    r.f.put16(E + obj::STATE, 0);
    r.f.put8(k0::STORY_PAUSE, 1);
    r.frame();
    EXPECT_EQ(r.f.get16(E + obj::STATE), 0u);
    EXPECT_TRUE(r.f.calls.empty());

    rig s;
    s.f.put16(E + obj::STATE, 0);
    s.f.put16(E + obj::SCALE, 0x80);
    s.f.fill(E + obj::FRAME, E + obj::LAST_FRAME + 1, 7);
    s.f.put32(E + obj::FLOOR, 0x12345678);
    s.frame();
    auto prep = s.calls_to(k0::F_06005C04);
    ASSERT_EQ(prep.size(), 1u);
    EXPECT_EQ(gt_hex(prep[0].r[4]), gt_hex(E + obj::DRAW));
    EXPECT_EQ(s.f.get16(E + obj::DRAW_JOB), 1u);
    EXPECT_EQ(gt_hex(s.f.get32(E + obj::PATTERN_TABLE)), gt_hex(PATTERNS));
    EXPECT_EQ(gt_hex(s.f.get32(E + obj::ANIM)), gt_hex(ANIMS));
    EXPECT_EQ(gt_hex(s.f.get32(E + obj::BOXES)), gt_hex(THIRD));
    EXPECT_EQ(s.f.get16(E + obj::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(s.f.get8(E + obj::FRAME_LEN), 8u);
    EXPECT_EQ(s.f.get8(E + obj::FRAME), 0u);
    EXPECT_EQ(s.f.get8(E + obj::LAST_FRAME), 0u);
    EXPECT_EQ(s.f.get32(E + obj::FLOOR), 0u);
    EXPECT_EQ(s.f.get16(E + obj::STATE), 1u);
    EXPECT_EQ(s.f.get16(E + obj::SCALE_X), 0x80u) << "scale 0x80: half size, in the same frame";
    EXPECT_EQ(s.f.get16(E + obj::SCALE_Y), 0x80u);
    EXPECT_TRUE(s.drew());
}

// One playing frame: the mirroring by the facing, the end of the animation, a paused story and the
// bounds of the widened window (w = 53).
TEST(St12vsEffect, PlayingFrame) {
    struct row {
        const char *name;
        uint8_t facing, ends, paused;
        int16_t x, y;
        int16_t frame_x;  // after the frame
        uint16_t flip, angle;
        bool timed, drawn;
        uint16_t state;
    } rows[] = {
        {"facing 0", 0, 0, 0, 100, 100, 10, 0x30, 100, true, true, 1},
        {"facing 1: mirrored", 1, 0, 0, 100, 100, -10, 0x20, 924, true, true, 1},
        {"facing 2: angle only", 2, 0, 0, 100, 100, 10, 0x10, 924, true, true, 1},
        {"the animation ends: not drawn", 0, 1, 0, 100, 100, 10, 0, 0, true, false, 3},
        {"paused: no time, still drawn", 0, 1, 1, 100, 100, 10, 0x30, 100, false, true, 1},
        {"X at the left bound", 0, 0, 0, -117, 100, 10, 0x30, 100, true, false, 1},
        {"X inside the left bound", 0, 0, 0, -116, 100, 10, 0x30, 100, true, true, 1},
        {"X at the right bound", 0, 0, 0, 437, 100, 10, 0x30, 100, true, false, 1},
        {"Y at the top bound", 0, 0, 0, 100, -117, 10, 0x30, 100, true, false, 1},
        {"Y at the bottom bound", 0, 0, 0, 100, 480, 10, 0x30, 100, true, false, 1},
        {"Y just above it", 0, 0, 0, 100, 479, 10, 0x30, 100, true, true, 1},
    };
    for (const row &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        sh2_wide_x = 53;
        r.ends = k.ends;
        r.screen_x = k.x, r.screen_y = k.y;
        r.f.put8(k0::STORY_PAUSE, k.paused);
        r.f.put8(E + obj::FACING, k.facing);
        r.f.put16(E + obj::FRAME_X, 10);
        r.f.put8(E + obj::FRAME_FLIP, 3);
        r.f.put16(E + obj::HEADING, 100);
        r.f.put16(E + obj::COLOUR, 0x1850);
        r.f.put16(E + obj::STRETCH_Y, 0x200);
        r.frame();
        EXPECT_EQ(r.f.get16(E + obj::SCALE_X), 0x100u);
        EXPECT_EQ(r.f.get16(E + obj::SCALE_Y), 0x200u) << "each scale from its own stretch";
        EXPECT_EQ(r.f.get16(E + obj::STATE), k.state);
        EXPECT_EQ(!r.calls_to(game::F_0606D66E).empty(), k.timed);
        EXPECT_EQ(r.drew(), k.drawn);
        if (k.state == 3) {
            EXPECT_TRUE(r.calls_to(game::F_0606D6DE).empty()) << "no frame after the end";
            continue;
        }
        EXPECT_EQ((int16_t)r.f.get16(E + obj::FRAME_X), k.frame_x);
        EXPECT_EQ(r.f.get16(E + obj::FLIP), k.flip);
        EXPECT_EQ(r.f.get16(E + obj::ANGLE), k.angle);
        EXPECT_EQ(r.f.get16(E + obj::DRAW_WORD), 0x1850u);
        if (k.drawn) {
            EXPECT_EQ(gt_hex(r.calls_to(k0::F_0600F0A8)[0].r[4]), gt_hex(E + obj::DRAW));
        }
    }
}

// State 2 turns 3; state 3 (and the entry 060A1616 with R0 = the state) hands pattern 0 to the drawer
// and frees the object by a tail jump with R4 = the object.
TEST(St12vsEffect, EndingFrames) {
    {
        rig r;
        r.f.put16(E + obj::STATE, 2);
        r.frame();
        EXPECT_EQ(r.f.get16(E + obj::STATE), 3u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    for (bool inner : {false, true}) {
        SCOPED_TRACE(inner ? "060A1616" : "state 3");
        rig r;
        r.f.put16(E + obj::PATTERN, 9);
        if (inner) {
            for (uint32_t v : {14u, 13u, 12u, 0xA5A50001u, 0u}) r.f.push_arg(v);
            r.f.c.r[14] = E, r.f.c.r[13] = 0, r.f.c.r[0] = 3;
            r.f.run_raw(0x060A1616);
        } else {
            r.f.put16(E + obj::STATE, 3);
            r.frame();
        }
        EXPECT_EQ(r.f.get16(E + obj::STATE), 3u);
        EXPECT_EQ(r.f.get16(E + obj::PATTERN), 0u);
        ASSERT_EQ(r.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(k0::F_0600F0A8));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(E + obj::DRAW));
        EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(E));
    }
}

// The set-up's and the playing step's inner entries, inside the handler's frame: 060A14CA restarts the
// animation and the base scales, 060A14F6 writes the part word and state 1, 060A1522 stores the X scale
// it finds in R0 (the first division's result) and plays on, 060A1570 skips the X mirroring (facing 1
// keeps the frame's X offset) but not the flip.
TEST(St12vsEffect, InnerEntries) {
    struct row {
        uint32_t entry;
        bool restarted, mirrored, from_division;
    } rows[] = {{0x060A14CA, true, true, false},
                {0x060A14F6, false, true, false},
                {0x060A1522, false, true, true},
                {0x060A1570, false, false, false}};
    for (const row &k : rows) {
        SCOPED_TRACE(gt_hex(k.entry));
        rig r;
        r.f.put16(E + obj::STATE, 0);
        r.f.put8(E + obj::FACING, 1);
        r.f.put16(E + obj::FRAME_X, 10);
        r.f.put16(E + obj::STRETCH_X, 0x40);
        r.f.put8(E + obj::FRAME_LEN, 3);
        for (uint32_t v : {14u, 13u, 12u, 0xA5A50001u, 0u}) r.f.push_arg(v);
        r.f.c.r[14] = E, r.f.c.r[12] = 0x0100, r.f.c.r[13] = 0;
        r.f.c.r[0] = 0x77;
        r.f.run_raw(k.entry);
        EXPECT_EQ(r.f.get8(E + obj::FRAME_LEN), k.restarted ? 8u : 3u);
        EXPECT_EQ(r.f.get16(E + obj::STRETCH_X), k.restarted ? 0x100u : 0x40u);
        EXPECT_EQ(r.f.get16(E + obj::STATE), k.entry >= 0x060A1522 ? 0u : 1u);
        EXPECT_EQ((int16_t)r.f.get16(E + obj::FRAME_X), k.mirrored ? -10 : 10);
        if (k.entry != 0x060A1570) {
            EXPECT_EQ(r.f.get16(E + obj::SCALE_X), k.from_division ? 0x77u : k.restarted ? 0x100u : 0x40u);
            EXPECT_EQ(r.calls_to(k0::F_0601B6A0).size(), k.from_division ? 1u : 2u) << "the divisions";
        }
        EXPECT_TRUE(r.drew());
    }
}

// A description with a distinct value in every field the spawner copies, and the object's fields after.
void fill_description(guest_fixture &f) {
    f.fill(E, E + 256, 0xEE);
    f.fill(D, D + 56, 0);
    f.put16(D + 50, 0x1805);
    f.put32(D + 4, 0x00500000);
    f.put32(D + 8, 0x00200000);
    f.put32(D + 12, 0x00C00000);
    f.put16(D + 42, 0x0180);
    f.put32(D + 36, 0x00001000);
    f.put8(D + 52, 11);
    f.put8(D + 54, 2);
    f.put8(D + 55, 1);
    f.put16(D + 44, 0x0123);
    f.put16(D + 46, 0xFFF0);
    f.put32(D + 0, 0x060C7000);
}
void expect_copied(const guest_fixture &f) {
    EXPECT_EQ(f.get16(E + obj::COLOUR), 0x1805u);
    EXPECT_EQ(gt_hex(f.get32(E + obj::X)), "00500000");
    EXPECT_EQ(gt_hex(f.get32(E + obj::DEPTH)), "00C00000");
    EXPECT_EQ(f.get16(E + obj::SCALE), 0x0180u);
    EXPECT_EQ(gt_hex(f.get32(E + obj::VX + 20)), "00001000");
    EXPECT_EQ(f.get8(E + obj::ANIMATION), 11u);
    EXPECT_EQ(f.get8(E + obj::BEHAVIOUR), 2u);
    EXPECT_EQ(f.get8(E + obj::FACING), 1u);
    EXPECT_EQ(f.get16(E + obj::HEADING), 0x0123u);
    EXPECT_EQ(f.get16(E + obj::DEPTH_BIAS), 0xFFF0u);
    EXPECT_EQ(gt_hex(f.get32(E + obj::PARENT)), "060C7000");
    EXPECT_EQ(f.get16(D + 50), 0x1805u) << "the description is left as it was";
}

// The spawner: a run of two records in slots 176 to 527 under the handler, the blocks cleared, the
// description's fields copied; with no free run R0 = 0 and nothing written.
TEST(St12vsEffect, Spawner) {
    for (uint32_t got : {E, 0u}) {
        SCOPED_TRACE(got ? "allocated" : "no free run");
        rig r;
        fill_description(r.f);
        r.f.stub_ret(k0::F_060094F4, 2);
        r.f.stub_ret(k0::F_06009478, got);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            r.f.stub(a);
        r.f.c.r[4] = D;
        r.f.run(st12vs::F_060A1640);
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(got));
        auto alloc = r.calls_to(k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 2u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(st12vs::F_060A1460));
        EXPECT_EQ(r.calls_to(k0::F_060094F4)[0].r[4], 212u);
        if (got == 0) {
            EXPECT_EQ(r.f.calls.size(), 2u);
            EXPECT_EQ(r.f.get32(E + obj::X), 0xEEEEEEEEu);
            continue;
        }
        const uint32_t blocks[] = {E, E + obj::ANIM, E + obj::BOXES, E + obj::POS};
        const uint32_t clears[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gt_hex(r.calls_to(clears[i])[0].r[4]), gt_hex(blocks[i]));
        expect_copied(r.f);
    }
}

// The spawner's tails inside its copies (R13 = the description, R14 = the object, R14, R13 and PR
// pushed): every field copied, R0 = the object, the frame popped, no call.
TEST(St12vsEffect, SpawnerTails) {
    for (uint32_t entry : {0x060A169Cu, 0x060A16CCu}) {
        SCOPED_TRACE(gt_hex(entry));
        rig r;
        fill_description(r.f);
        for (uint32_t v : {14u, 13u, 0x10u}) r.f.push_arg(0xA5A50000u + v);
        r.f.c.r[13] = D, r.f.c.r[14] = E;
        EXPECT_EQ(gt_hex(r.f.run_raw(entry)), "A5A50010");
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(E));
        EXPECT_EQ(gt_hex(r.f.c.r[13]), "A5A5000D");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        expect_copied(r.f);
    }
}

}  // namespace

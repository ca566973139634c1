// The special actor kind's wave and held-shot motion cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spec_rig.h"

namespace {

// Checks three routines: cases 6 and 7, which create waves, and case 9, which creates a shot and
// keeps moving it with the actor. A wave gets its fields once, on its creation tick. The held
// shot's address stays in the actor's word at +12, which later ticks read to place the shot again
// until it is let go. sp_rig zeroes the actor, so a test starts with nothing held unless it writes
// that word. Children start as 0x5A, which marks the fields a routine did not store.
constexpr uint32_t AA00 = game::F_0606AA00, SOUND = k0::F_060082B4, COPY = game::F_0606F434;

// Takes the first list by value, so the lists built for one row do not affect another.
std::vector<uint32_t> operator+(std::vector<uint32_t> a, const std::vector<uint32_t> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A wave's fields: X, +180 and, for the fast wave, the speeds.
void expect_wave(const guest_fixture &f, uint32_t p, uint32_t x, uint8_t facing, uint16_t timer, bool fast) {
    EXPECT_EQ(gt_hex(f.get16(p + act::COLOUR)), "00001860");
    EXPECT_EQ(gt_hex(f.get32(p + act::X)), gt_hex(x));
    EXPECT_EQ(f.get32(p + act::HEIGHT), 0u);
    EXPECT_EQ(gt_hex(f.get32(p + act::DEPTH)), gt_hex(SP_D));
    EXPECT_EQ(f.get8(p + act::FACING), facing);
    EXPECT_EQ(f.get16(p + act::DEPTH_BIAS), 41u);
    EXPECT_EQ(f.get16(p + act::SCALE), 0x0100u);
    EXPECT_EQ(f.get16(p + act::MODE_TIMER), timer);
    EXPECT_EQ(f.get16(p + 176), 0u);
    EXPECT_EQ(f.get8(p + act::BIT), 0x21u);
    EXPECT_EQ(f.get8(p + act::SAVED_SIDE), 0x43u);
    EXPECT_EQ(gt_hex(f.get32(p + 8)), gt_hex(SP_A));
    // The slow wave must leave its speeds unwritten, so the fill has to remain. The fast wave gets
    // 8.0 (0x00080000), which is positive for both facings, and zeros in the other motion fields.
    EXPECT_EQ(gt_hex(f.get32(p + act::VX)), fast ? "00080000" : "5A5A5A5A");
    for (uint32_t off : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
        EXPECT_EQ(gt_hex(f.get32(p + off)), fast ? "00000000" : "5A5A5A5A");
}

// 48.0 ahead is 0x01000000 + 0x00300000 = 0x01300000 facing 0, and 0x00D00000 facing 1. Case 7
// chooses by the frame timer: at 0 it makes the slow wave with a mode timer of 16, at 16 the fast
// one with 48 and a different handler.
TEST(St082SpecWaves, Waves) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t facing, frame;
        uint16_t timer;
        std::vector<uint32_t> calls;
        uint32_t handler, x;
        uint16_t mode_timer;
        bool fast;
    };
    const std::vector<row> rows = {
        {"case 6, facing 1: 48.0 ahead", 0x0609F5DE, 1, 2, 0,
         sp_child_calls() + std::vector<uint32_t>{COPY, SOUND}, game::F_0607D306, 0x00D00000, 32, false},
        {"case 6, facing 0", 0x0609F5DE, 0, 2, 0, sp_child_calls() + std::vector<uint32_t>{COPY, SOUND},
         game::F_0607D306, 0x01300000, 32, false},
        {"case 7 tick 0: the first wave", 0x0609F6EC, 0, 2, 0,
         sp_child_calls() + std::vector<uint32_t>{COPY, SOUND}, game::F_0607D306, 0x01300000, 16, false},
        {"case 7 tick 16: the fast wave", 0x0609F6EC, 1, 2, 16,
         sp_child_calls() + std::vector<uint32_t>{COPY, SOUND}, game::F_0607DBEE, 0x00D00000, 48, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sp_rig(f, w.facing, w.frame, w.timer);
        f.run(w.addr);
        EXPECT_EQ(sp_names(f.calls), sp_names(w.calls));
        EXPECT_EQ(gt_hex(calls_to(f, k0::F_06009478)[0].r[7]), gt_hex(w.handler));
        EXPECT_EQ(calls_to(f, SOUND)[0].r[4], 32u);
        EXPECT_EQ(gt_hex(calls_to(f, COPY)[0].r[4]), gt_hex(SP_A));
        EXPECT_EQ(gt_hex(calls_to(f, COPY)[0].r[5]), gt_hex(SP_C1));
        expect_wave(f, SP_C1, w.x, w.facing, w.mode_timer, w.fast);
        // Nothing outside the child may change, so these routines keep no record of the wave in
        // the actor.
        f.expect_ram_only({{SP_C1, SP_C1 + 320}});
    }
}

// Case 7 over a frame 2 of 20 ticks makes both waves; one of 16 ticks only the first; a failed first
// allocation skips its sound but not the fast wave.
TEST(St082SpecWaves, TwoWavesOverFrameTwo) {
    struct row {
        const char *name;
        int ticks;
        std::vector<uint32_t> children;
        size_t waves, sounds;
    };
    // The timer runs from 0 to ticks - 1, so 16 ticks end at 15 and never reach the fast wave at
    // 16. In the last row the leading 0 fails the first allocation, and SP_C2 then becomes the
    // fast wave.
    const row rows[] = {
        {"20 ticks", 20, {SP_C1, SP_C2}, 2, 2},
        {"16 ticks", 16, {SP_C1, SP_C2}, 1, 1},
        {"first without records", 20, {0, SP_C2}, 1, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sp_rig(f, 0, 2, 0, w.children);
        size_t waves = 0, sounds = 0;  // the calls are logged per run
        for (int t = 0; t < w.ticks; ++t) {
            f.put16(SP_A + act::FRAME_TIMER, (uint16_t)t);
            // Set again for each tick, since the previous run's stubs have spoiled R4.
            f.c.r[4] = SP_A;
            f.run(0x0609F6EC);
            // The copy service runs once for each wave made, so its calls count the waves and skip
            // failed allocations.
            waves += calls_to(f, COPY).size();
            sounds += calls_to(f, SOUND).size();
        }
        EXPECT_EQ(waves, w.waves);
        EXPECT_EQ(sounds, w.sounds);
        if (w.ticks > 16) {
            // SP_C2 is the fast wave in both rows longer than 16 ticks, whether or not the first
            // wave was made.
            EXPECT_EQ(gt_hex(f.get32(SP_C2 + act::VX)), "00080000");
        }
    }
}

TEST(St082SpecWaves, EndAndIdleTicks) {
    for (uint32_t addr : {0x0609F5DEu, 0x0609F6ECu, 0x0609FB24u}) {
        SCOPED_TRACE(gt_hex(addr));
        {
            guest_fixture f(&st082_module);
            sp_rig(f, 0, 2, 0);
            // Frame 2 at timer 0 is also a creation tick, so this shows that the end flag is
            // tested first.
            f.put8(SP_A + act::ANIM_END, 1);
            f.run(addr);
            EXPECT_EQ(sp_names(f.calls), sp_names(std::vector<uint32_t>{AA00}));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SP_A));
        }
        {
            guest_fixture f(&st082_module);
            // One tick past creation. Case 9 would move a held shot here, but the actor's word at
            // +12 is 0, so it must do nothing.
            sp_rig(f, 0, 2, 1);
            f.run(addr);
            EXPECT_TRUE(f.calls.empty());
            f.expect_ram_only({});
        }
        {
            guest_fixture f(&st082_module);
            sp_rig(f, 0, 2, 0, {});
            f.run(addr);
            EXPECT_EQ(sp_names(f.calls), sp_names(std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            // Case 9 keeps the allocation's answer at +12, so a write to that word is allowed even
            // when no record was free.
            f.expect_ram_only({{SP_A + 12, SP_A + 16}});
        }
    }
}

// Case 9: the held shot, placed on its spawn tick and on every frame-2 tick after it; a shot whose task
// state is 2 or more is placed once more and let go; from frame 3 on it is no longer moved.
TEST(St082SpecWaves, HeldShot) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer, state;
        bool spawn;
        uint32_t held_after;
        bool placed;
    };
    // The state is compared as unsigned: 0x8000 counts as 2 or more, whereas a signed test would
    // see a negative number and keep the shot. On the spawn tick the allocation stub writes state
    // 0; the 0x5A5A fill would otherwise have the shot let go at once.
    const row rows[] = {
        {"spawn tick: created and placed", 2, 0, 0, true, SP_C1, true},
        {"later tick: placed", 2, 5, 1, false, SP_C1, true},
        {"state 2: placed and let go", 2, 5, 2, false, 0, true},
        {"state 0x8000: placed and let go", 2, 5, 0x8000, false, 0, true},
        {"frame 3: not moved", 3, 0, 0, false, SP_C1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sp_rig(f, 1, w.frame, w.timer);
        f.put16(SP_A + act::SCALE, 0x0100);
        f.put16(SP_A + act::SCALE_X, 0x0100);
        // Half scale in Y alone, so the height offset shows which scale it uses: 50.0 x 0.5 =
        // 25.0.
        f.put16(SP_A + act::SCALE_Y, 0x0080);
        if (!w.spawn) {
            // Stands in for an earlier spawn tick, with the shot already linked to the actor.
            f.put32(SP_A + 12, SP_C1);
            f.put16(SP_C1 + tsk::STATE, w.state);
        }
        f.run(0x0609FB24);
        EXPECT_EQ(gt_hex(f.get32(SP_A + 12)), gt_hex(w.held_after));
        EXPECT_EQ(calls_to(f, k0::F_06009478).size(), w.spawn ? 1u : 0u);
        // Unlike the waves, this shot makes no sound, even when it is created.
        EXPECT_TRUE(calls_to(f, SOUND).empty());
        if (w.spawn) {
            EXPECT_EQ(sp_names(f.calls), sp_names(sp_child_calls() + std::vector<uint32_t>{COPY}));
            EXPECT_EQ(gt_hex(calls_to(f, game::F_0606CD5C)[0].r[4]), gt_hex(SP_C1 + 120));
            EXPECT_EQ(gt_hex(calls_to(f, k0::F_06009478)[0].r[7]), gt_hex(game::F_0607E040));
            EXPECT_EQ(gt_hex(f.get16(SP_C1 + act::COLOUR)), "00001870");
            EXPECT_EQ(f.get8(SP_C1 + act::FACING), 1u);
            EXPECT_EQ(f.get16(SP_C1 + act::DEPTH_BIAS), 36u);
            // A quarter of the actor's 0x0100.
            EXPECT_EQ(f.get16(SP_C1 + act::SCALE), 0x0040u);
            EXPECT_EQ(f.get16(SP_C1 + act::MODE_TIMER), 16u);
            EXPECT_EQ(f.get16(SP_C1 + 176), 288u);
            EXPECT_EQ(f.get8(SP_C1 + act::BIT), 0x21u);
            EXPECT_EQ(f.get8(SP_C1 + act::SAVED_SIDE), 0x43u);
            EXPECT_EQ(gt_hex(f.get32(SP_C1 + 8)), gt_hex(SP_A));
            EXPECT_EQ(gt_hex(calls_to(f, COPY)[0].r[5]), gt_hex(SP_C1));
        }
        if (w.placed) {
            EXPECT_EQ(gt_hex(f.get32(SP_C1 + act::X)), "00DC0000");                      // 36.0 towards -X
            EXPECT_EQ(gt_hex(f.get32(SP_C1 + act::HEIGHT)), gt_hex(SP_H - 0x00190000));  // 25.0 at half scale
            EXPECT_EQ(gt_hex(f.get32(SP_C1 + act::DEPTH)), gt_hex(SP_D));
        } else {
            // The link at +12 is still there on frame 3, but the shot's position must not be
            // written any more.
            EXPECT_EQ(gt_hex(f.get32(SP_C1 + act::X)), "5A5A5A5A");
        }
    }
}

TEST(St082SpecWaves, HeldShotScale) {
    // A quarter of the scale, truncated toward zero: -2 / 4 = 0, -7 / 4 = -1 = 0xFFFF and 7 / 4 =
    // 1. A plain arithmetic shift would give -1 and -2 for the negative ones.
    for (auto [scale, want] : {std::pair<uint16_t, uint16_t>{0xFFFE, 0}, {0xFFF9, 0xFFFF}, {0x0007, 1}}) {
        SCOPED_TRACE(scale);
        guest_fixture f(&st082_module);
        sp_rig(f, 0, 2, 0);
        f.put16(SP_A + act::SCALE, scale);
        f.run(0x0609FB24);
        EXPECT_EQ(gt_hex(f.get16(SP_C1 + act::SCALE)), gt_hex(want));
    }
}

// The inner entries: 0609F65A the wave's last two block services on (R13 the actor, R14 the wave,
// frame pushed); 0609FB2A the held shot with R14 and R13 pushed.
TEST(St082SpecWaves, InnerEntries) {
    {
        SCOPED_TRACE("0609F65A");
        guest_fixture f(&st082_module);
        sp_rig(f, 1, 2, 0);
        f.c.r[13] = SP_A;
        f.c.r[14] = SP_C1;
        // The frame is four words with the saved PR one word above R15. SP_C1 comes in through
        // R14, so no count or allocation appears in the calls.
        sp_run_inner(f, 0x0609F65A, 4, 1);
        EXPECT_EQ(sp_names(f.calls),
                  sp_names(std::vector<uint32_t>{game::F_0606CD5C, game::F_0606CDB8, COPY, SOUND}));
        expect_wave(f, SP_C1, 0x00D00000, 1, 32, false);
    }
    {
        SCOPED_TRACE("0609FB2A");
        guest_fixture f(&st082_module);
        sp_rig(f, 0, 2, 0);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        // sp_run_inner does not fit here: only R14 and R13 have been pushed, R13 on top, and the
        // return address is still in PR. The entry has to remove these eight bytes and return to
        // that PR.
        f.c.r[15] -= 8;
        f.put32(f.c.r[15] + 4, f.c.r[14]);
        f.put32(f.c.r[15], f.c.r[13]);
        const uint32_t next = f.run_raw(0x0609FB2A);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(next), gt_hex(pr));
        // The spawn still runs in full from this entry and links the new shot to the actor.
        EXPECT_EQ(gt_hex(f.get32(SP_A + 12)), gt_hex(SP_C1));
    }
}

}  // namespace

// The continue and pause task: its end, its first run, the continue menu and its decisions, the
// revival, the pause by either player, and the overlay.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Player 1 has a state byte at +88 and a signed counter at +90, player 2 the same at +92 and +94.
// The colour blend parameters start at +12 and the overlay's sprite record at +28.
constexpr uint32_t T = k0::TASKS + 0x262 * k0::TASK_SIZE;
constexpr uint32_t A1 = 0x060C4000, A2 = 0x060C4200;  // the players' actors
constexpr uint32_t EFFECT = 0x060C5000;               // display_effect_record

// One sprite as it stood at the moment of the draw call. The task reuses a single record for its
// sprites, so the values must be copied out then and cannot be read after the frame.
struct drawn {
    uint32_t frame, x, y, scale, bank;
    bool operator==(const drawn &) const = default;
};
std::ostream &operator<<(std::ostream &o, const drawn &d) {
    return o << "{frame " << d.frame << ", " << d.x << ", " << d.y << ", scale " << gt_hex(d.scale)
             << ", bank " << gt_hex(d.bank) << "}";
}

// Runs the task against stubbed kernel calls, with both players present and being watched. The
// state byte goes from 1, watching, to 2, menu open, then 3, decision pending. From there it
// becomes 4 for a revival, 5 after dropping out or 6 after quitting; 0 means not yet watched. The
// counter changes meaning with the state: a delay, a menu selection, a decision or the frames
// left.
struct pause_task {
    guest_fixture f{&game_module};
    uint16_t pressed[2] = {0, 0};
    uint32_t sine = 0, cosine = 0, held_all = 0;
    std::vector<drawn> sprites;
    pause_task() {
        // A nonzero value here skips the first-run setup, which would reset the player states
        // written below.
        f.put16(T + 2, 1);
        f.put8(k0::STORY_PARTY + 1, 3);
        f.put8(k0::STORY_PARTY + 2, 4);
        f.put32(k0::STORY_ACTORS + 4, A1);
        f.put32(k0::STORY_ACTORS + 8, A2);
        f.put8(T + 88, 1);
        f.put16(T + 90, 28);
        f.put8(T + 92, 1);
        f.put16(T + 94, 28);
        f.put8(k0::CONTINUES_LEFT, 3);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        // Past the first 64 frames, so a display effect does not block pausing unless a test
        // lowers this.
        f.put32(k0::STORY_FRAMES, 100);
        // Player 1 reads element 0 and player 2 element 1. A value stays pressed in each following
        // frame until the test changes it.
        f.stub(k0::F_06007F68, [this](sh2_ctx &c) { c.r[0] = pressed[c.r[4] & 1]; });
        f.stub(k0::F_06009764, [this](sh2_ctx &c) { c.r[0] = sine; });
        f.stub(k0::F_06009772, [this](sh2_ctx &c) { c.r[0] = cosine; });
        f.stub(k0::F_06008058, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 0x7000 ? held_all : 0; });
        // Signed division of r1 by r0 that truncates towards zero. The quotient goes into both
        // registers because the caller may read it from either; the pulsing scales below depend on
        // the truncation.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[1] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            uint32_t r = c.r[4];
            // The two scale fields must agree, which lets drawn keep only one of them.
            EXPECT_EQ(f.get16(r + 16), f.get16(r + 18));
            sprites.push_back(
                {f.get16(r + 8), f.get16(r + 12), f.get16(r + 14), f.get16(r + 16), f.get16(r + 34)});
        });
        // These calls have no effect here beyond being logged, so effects such as freeing the task
        // are checked through the log alone.
        for (uint32_t a : {k0::F_060084E4, k0::F_060086D4, k0::F_0600D600, k0::F_06005C82, k0::F_060093FA,
                           game::F_0606F364, game::F_0606C5F0, game::F_06065F90})
            f.stub(a);
    }
    // Defeat needs both a value of -1 at +242 and an action number in the range that
    // DefeatOpensTheMenu probes.
    void beaten(uint32_t actor, uint32_t action = 100) {
        f.put16(actor + 242, 0xFFFF);
        f.put8(actor + 86, action);
    }
    // Both logs are emptied first, so checks after a call see that frame only, while guest memory
    // carries over from frame to frame.
    void frame() {
        f.calls.clear();
        sprites.clear();
        f.c.r[4] = T;
        f.run(game::F_060656D4);
    }
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> out;
        for (const call_rec &c : f.calls)
            if (c.addr == a) out.push_back(c);
        return out;
    }
    uint32_t state(int i) const { return f.get8(T + 88 + 4 * (i - 1)); }
    // The cast keeps the sign: 0xFFD3 reads as -45, the menu's opening delay.
    int32_t counter(int i) const { return (int16_t)f.get16(T + 90 + 4 * (i - 1)); }
};

TEST(ContinuePause, EndRequestFreesTheTask) {
    pause_task t;
    t.f.put8(k0::STORY_END, 0xFD);
    t.frame();
    ASSERT_EQ(t.f.calls.size(), 1u);
    EXPECT_EQ(t.f.calls[0].addr, k0::F_060093FA);
    EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(T));
    // The return address is still the outer caller's, so the task jumps to the free routine and
    // does not run on after its record is gone.
    EXPECT_EQ(gt_hex(t.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    t.f.expect_ram_only({});
}

TEST(ContinuePause, FirstRun) {
    pause_task t;
    t.f.put16(T + 2, 0);
    // Leftover states from an earlier use of the record, which the first run must clear.
    t.f.put8(T + 88, 4);
    t.f.put8(T + 92, 5);
    t.f.put32(game::DIR_87, 0x060D1000);
    // Empty party slots keep both states at 0 after the reset, so the clearing can be seen before
    // watching begins.
    t.f.put8(k0::STORY_PARTY + 1, 0xFF);
    t.f.put8(k0::STORY_PARTY + 2, 0xFF);
    for (uint32_t k = 0; k < 16; ++k) t.f.put16(0x0602B47C + 2 * k, 0x1111);
    for (uint32_t o : {2u, 20u, 22u}) t.f.put16(T + 28 + o, 0x7777);
    t.frame();
    for (uint32_t o : {2u, 20u, 22u}) EXPECT_EQ(t.f.get16(T + 28 + o), 0u) << "overlay record +" << o;
    for (uint32_t k = 0; k < 16; ++k) {
        EXPECT_EQ(t.f.get16(0x0602B47C + 2 * k), 0u);
        EXPECT_EQ(t.f.get16(k0::WHITE_COLOURS + 2 * k), 0x7FFFu);
    }
    // The blend setup that stays constant is written once here: 16 colours, with white as the
    // source. The revival fills in the other fields each frame.
    EXPECT_EQ(t.f.get16(T + 14), 16u);
    EXPECT_EQ(gt_hex(t.f.get32(T + 20)), gt_hex(k0::WHITE_COLOURS));
    auto set = t.calls_to(k0::F_06005C82);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(gt_hex(set[0].r[4]), gt_hex(T + 28));
    EXPECT_EQ(gt_hex(t.f.get32(T + 28 + 36)), gt_hex(0x68000));
    EXPECT_EQ(gt_hex(t.f.get32(T + 28 + 40)), gt_hex(0x060D1000));
    EXPECT_EQ(t.f.get16(T + 28 + 28), 511u);
    EXPECT_EQ(t.state(1), 0u);
    EXPECT_EQ(t.state(2), 0u);
    EXPECT_EQ(t.f.get16(T + 2), 1u);
    // Filling only slot 1 shows that the slots are checked again on each run, not just on the
    // first.
    t.f.put8(k0::STORY_PARTY + 1, 3);
    t.frame();
    EXPECT_EQ(t.state(1), 1u);
    EXPECT_EQ(t.counter(1), 28);
    EXPECT_EQ(t.state(2), 0u) << "an empty party slot is not watched";
}

TEST(ContinuePause, DefeatOpensTheMenu) {
    // Actions 96 and 159 are the two ends of the accepted range, and 95 and 160 lie just outside
    // it. With no continues left the state goes straight to 3 with counter 2, the drop-out
    // decision, and no menu bit is set.
    struct {
        const char *name;
        uint32_t action;
        int8_t continues;
        uint32_t state;
        int32_t counter;
        uint32_t pause;
    } rows[] = {
        {"beaten, continues left: the menu", 100, 3, 2, -45, 0x04},
        {"beaten in action 96", 96, 1, 2, -45, 0x04},
        {"beaten in action 159", 159, 1, 2, -45, 0x04},
        {"no continues: dropped out", 100, 0, 3, 2, 0},
        {"action 95 never opens the menu", 95, 3, 1, 28, 0},
        {"action 160 never opens the menu", 160, 3, 1, 28, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        pause_task t;
        t.beaten(A1, r.action);
        t.f.put8(A1 + 116, 0x7F);
        t.f.put8(k0::CONTINUES_LEFT, (uint8_t)r.continues);
        // The watch counter starts at 28, so 27 frames leave 1 and the 28th frame acts.
        for (int i = 0; i < 27; ++i) t.frame();
        EXPECT_EQ(t.state(1), 1u) << "27 frames: still watching";
        t.frame();
        EXPECT_EQ(t.state(1), r.state);
        EXPECT_EQ(t.counter(1), r.counter);
        EXPECT_EQ(t.f.get8(k0::STORY_PAUSE), r.pause);
        // The byte at +116 is cleared only when the player leaves the watching state; otherwise
        // its 0x7F must survive.
        EXPECT_EQ(t.f.get8(A1 + 116), r.state == 1 ? 0x7Fu : 0u);
        EXPECT_EQ(t.state(2), 1u);
    }
    pause_task p;
    p.beaten(A1);
    // Bit 2 is player 2's pause, yet it stops player 1's countdown too.
    p.f.put8(k0::STORY_PAUSE, 2);
    for (int i = 0; i < 40; ++i) p.frame();
    EXPECT_EQ(p.counter(1), 28) << "the watch stands still while paused";
}

TEST(ContinuePause, MenuInput) {
    pause_task t;
    t.f.put8(T + 88, 2);
    // This is -2, so the two frames below use up the delay while the button is already down. The
    // counter then serves as the selection, starting at 0.
    t.f.put16(T + 90, 0xFFFE);
    t.f.put8(k0::STORY_PAUSE, 0x04);
    t.pressed[0] = 0x20;
    t.frame();
    t.frame();
    EXPECT_EQ(t.counter(1), 0) << "presses wait for the delay";
    EXPECT_TRUE(t.calls_to(k0::F_060084E4).empty());
    // 0x20 and 0x80 step forward and 0x10 and 0x40 step back through three entries, wrapping at
    // both ends: 2 goes to 0, and 0 goes to 2.
    struct {
        uint16_t pressed;
        int32_t selection;
        uint32_t sound;
    } steps[] = {{0x20, 1, 0}, {0x80, 2, 0}, {0x80, 0, 0}, {0x10, 2, 0}, {0x40, 1, 0}};
    for (const auto &s : steps) {
        t.pressed[0] = s.pressed;
        t.frame();
        EXPECT_EQ(t.counter(1), s.selection) << "pressed " << gt_hex(s.pressed);
        auto snd = t.calls_to(k0::F_060084E4);
        ASSERT_EQ(snd.size(), 1u);
        EXPECT_EQ(snd[0].r[4], s.sound);
    }
    // Start decides; the same press does not pause.
    t.pressed[0] = 0x0008;
    t.frame();
    EXPECT_EQ(t.state(1), 3u);
    EXPECT_EQ(t.f.get8(k0::STORY_PAUSE), 0u);
    EXPECT_TRUE(t.calls_to(k0::F_060086D4).empty());
    ASSERT_EQ(t.calls_to(k0::F_060084E4).size(), 1u);
    // Sound 1 marks a decision, while moving the selection plays sound 0.
    EXPECT_EQ(t.calls_to(k0::F_060084E4)[0].r[4], 1u);
    // The other player used the last continue meanwhile.
    pause_task u;
    u.f.put8(T + 92, 2);
    // Selection 2 is drop out, so the counter of 1 expected below shows that the task replaced the
    // player's own choice.
    u.f.put16(T + 94, 2);
    u.f.put8(k0::STORY_PAUSE, 0x08);
    u.f.put8(k0::CONTINUES_LEFT, 0);
    u.pressed[1] = 0x0008;
    u.frame();
    EXPECT_EQ(u.state(2), 3u);
    EXPECT_EQ(u.counter(2), 1) << "quit chosen for the player";
    EXPECT_EQ(u.f.get8(k0::STORY_PAUSE), 0u) << "menu bit cleared, the press discarded";
    EXPECT_TRUE(u.calls_to(k0::F_060084E4).empty());
}

TEST(ContinuePause, Decisions) {
    {
        SCOPED_TRACE("continue");
        pause_task t;
        // State 3 lasts one frame and reads the decision from the counter: 0 continues, 1 quits
        // and 2 drops out.
        t.f.put8(T + 88, 3);
        t.f.put16(T + 90, 0);
        // Continuing restores the live values from the halfword stored two bytes after each: +162
        // goes to +160, +244 to +242, +248 to +246 and +252 to +250.
        t.f.put16(A1 + 162, 5);
        t.f.put16(A1 + 244, 300);
        t.f.put16(A1 + 248, 40);
        t.f.put16(A1 + 252, 50);
        t.f.put8(A1 + 116, 0x01);
        t.beaten(A1);
        t.frame();
        EXPECT_EQ(t.f.get16(A1 + 180), 9u);
        EXPECT_EQ(t.f.get16(A1 + 160), 5u);
        EXPECT_EQ(t.f.get16(A1 + 242), 300u);
        EXPECT_EQ(t.f.get16(A1 + 246), 40u);
        EXPECT_EQ(t.f.get16(A1 + 250), 50u);
        auto reset = t.calls_to(game::F_0606C5F0);
        ASSERT_EQ(reset.size(), 1u);
        EXPECT_EQ(gt_hex(reset[0].r[4]), gt_hex(A1));
        EXPECT_EQ(t.f.get8(A1 + 86), 105u);
        EXPECT_EQ(t.f.get8(A1 + 263), 9u);
        // 0x01 becomes 0x61: bits 0x60 are added and the bit already set is kept.
        EXPECT_EQ(t.f.get8(A1 + 116), 0x61u);
        EXPECT_EQ(t.counter(1), 256);
        EXPECT_EQ(t.f.get8(k0::CONTINUES_LEFT), 2u);
        EXPECT_EQ(t.state(1), 4u);
        // The revival: 256 unpaused frames of blending from white.
        t.frame();
        auto blend = t.calls_to(k0::F_0600D600);
        ASSERT_EQ(blend.size(), 1u);
        EXPECT_EQ(gt_hex(blend[0].r[4]), gt_hex(T + 12));
        // The blend uses the counter before it is lowered, so the first revival frame passes 256
        // while the counter already reads 255.
        EXPECT_EQ(t.f.get16(T + 12), 256u);
        EXPECT_EQ(gt_hex(t.f.get32(T + 16)), gt_hex(k0::COLOURS_BASE + 0x800 + 10));
        EXPECT_EQ(gt_hex(t.f.get32(T + 24)), gt_hex(k0::COLOURS + 0x800 + 10));
        EXPECT_EQ(t.counter(1), 255);
        t.f.put8(k0::STORY_PAUSE, 0x08);
        t.frame();
        EXPECT_EQ(t.counter(1), 255) << "held while a menu is open";
        t.f.put8(k0::STORY_PAUSE, 0);
        // From 255, 254 frames leave the counter at 1 and the state at 4; one more frame brings it
        // to 0 and ends the revival.
        for (int i = 0; i < 254; ++i) t.frame();
        EXPECT_EQ(t.state(1), 4u);
        t.frame();
        // State 0 rather than 1, so watching starts afresh on a later run with a full counter.
        EXPECT_EQ(t.state(1), 0u);
        EXPECT_EQ(t.f.get8(A1 + 116), 0xFFu);
    }
    {
        SCOPED_TRACE("quit");
        pause_task t;
        t.f.put8(T + 88, 3);
        t.f.put16(T + 90, 1);
        t.frame();
        EXPECT_EQ(t.f.get8(k0::STORY_END), 0xFDu);
        // Quitting costs a continue as well, 3 to 2, whereas dropping out below leaves the count
        // at 3.
        EXPECT_EQ(t.f.get8(k0::CONTINUES_LEFT), 2u);
        EXPECT_EQ(t.state(1), 6u);
        // The end value written by the previous frame is picked up at the start of this one, so
        // the deciding frame itself still finishes normally.
        t.frame();
        EXPECT_EQ(t.calls_to(k0::F_060093FA).size(), 1u) << "the task ends at its next run";
    }
    {
        SCOPED_TRACE("drop out");
        pause_task t;
        t.f.put8(T + 88, 3);
        t.f.put16(T + 90, 2);
        t.frame();
        auto save = t.calls_to(game::F_0606F364);
        ASSERT_EQ(save.size(), 1u);
        EXPECT_EQ(gt_hex(save[0].r[4]), gt_hex(A1));
        // 0xFF marks the party slot as empty, so the player is no longer counted as taking part.
        EXPECT_EQ(t.f.get8(k0::STORY_PARTY + 1), 0xFFu);
        EXPECT_EQ(t.f.get8(k0::CONTINUES_LEFT), 3u);
        EXPECT_EQ(t.state(1), 5u);
    }
}

TEST(ContinuePause, PauseByEitherPlayer) {
    pause_task t;
    // Each player toggles one bit: 0 to 1, to 3, to 2, to 0. The music level changes only when the
    // whole byte leaves 0, to level 4, or returns to 0, to level 7. The two steps between must
    // make no call.
    struct {
        int player;
        uint32_t pause;
        int level;  // CD-DA level set, 0 none
    } steps[] = {{1, 1, 4}, {2, 3, 0}, {1, 2, 0}, {2, 0, 7}};
    for (const auto &s : steps) {
        t.pressed[0] = s.player == 1 ? 8 : 0;
        t.pressed[1] = s.player == 2 ? 8 : 0;
        t.frame();
        EXPECT_EQ(t.f.get8(k0::STORY_PAUSE), s.pause) << "player " << s.player;
        auto cd = t.calls_to(k0::F_060086D4);
        ASSERT_EQ(cd.size(), s.level ? 1u : 0u);
        if (s.level) {
            EXPECT_EQ(cd[0].r[4], (uint32_t)s.level);
            EXPECT_EQ(cd[0].r[5], (uint32_t)s.level);
        }
    }
    // The effect rows test the limit from both sides: frame 63 still blocks and frame 64 does not.
    // Frame 10 without an effect shows that a low frame count alone does not block.
    struct {
        const char *name;
        uint32_t pause, event, effect, frames, after;
    } blocked[] = {
        {"a menu open", 0x04, 0, 0, 100, 0x04},
        {"an event scene", 0, 1, 0, 100, 0},
        {"a display effect in its first 64 frames", 0, 0, 1, 63, 0},
        {"a display effect after 64 frames", 0, 0, 1, 64, 1},
        {"no display effect in the first frames", 0, 0, 0, 10, 1},
    };
    for (const auto &b : blocked) {
        SCOPED_TRACE(b.name);
        pause_task u;
        u.f.put8(k0::STORY_PAUSE, b.pause);
        u.f.put8(k0::STORY_EVENT, b.event);
        u.f.put16(EFFECT + 12, b.effect);
        u.f.put32(k0::STORY_FRAMES, b.frames);
        u.pressed[0] = 8;
        u.frame();
        EXPECT_EQ(u.f.get8(k0::STORY_PAUSE), b.after);
    }
}

TEST(ContinuePause, ContinueOverlay) {
    // A digit's frame is 160 plus its value, so twelve draws 161 and 162 and a single digit gets a
    // leading 160. The label frame depends on the count, and the digits pulse at 3 and 1 but not
    // at 5 or 12.
    struct {
        const char *name;
        int8_t continues;
        std::vector<drawn> tail;  // label, tens, units
    } rows[] = {
        {"three left: the last label and pulsing digits",
         3,
         {{187, 252, 192, 0x100, 0}, {160, 272, 192, 250, 0}, {163, 288, 192, 250, 0}}},
        {"five left", 5, {{186, 252, 192, 0x100, 0}, {160, 272, 192, 0x100, 0}, {165, 288, 192, 0x100, 0}}},
        {"twelve left",
         12,
         {{185, 252, 192, 0x100, 0}, {161, 272, 192, 0x100, 0}, {162, 288, 192, 0x100, 0}}},
        {"one left", 1, {{187, 252, 192, 0x100, 0}, {160, 272, 192, 250, 0}, {161, 288, 192, 250, 0}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        pause_task t;
        t.f.put8(T + 88, 2);
        // Selection 1 puts the cursor, frame 170, at y 160 beside the second entry, the one entry
        // that pulses.
        t.f.put16(T + 90, 1);
        t.f.put8(k0::STORY_PAUSE, 0x04);
        t.f.put8(k0::CONTINUES_LEFT, (uint8_t)r.continues);
        // A set high halfword shows that the angle uses only the low one: 4 * 32 = 128.
        t.f.put32(k0::FRAME_COUNT, 0x00010004);
        // A leftover bank value; the sprites are expected with bank 0, so the task must overwrite
        // it.
        t.f.put16(T + 28 + 34, 0x55);
        // The scale is 256 minus the value divided by 2048, truncated. Here 12388 gives 6 and a
        // scale of 250; the cosine, -4196, gives -2 and 258. The extra 100 tells truncation from
        // rounding down, which would give -3 and 259.
        t.sine = 6 * 2048 + 100;
        t.cosine = (uint32_t)(-2 * 2048 - 100);
        t.frame();
        std::vector<drawn> want = {{177, 160, 96, 250, 0},
                                   {178, 168, 128, 0x100, 0},
                                   {188, 168, 160, 258, 0},
                                   {179, 168, 192, 0x100, 0},
                                   {170, 120, 160, 0x100, 0}};
        want.insert(want.end(), r.tail.begin(), r.tail.end());
        EXPECT_EQ(t.sprites, want);
        EXPECT_EQ(t.f.get32(T + 8), 1u);
        for (const call_rec &c : t.f.calls)
            if (c.addr == k0::F_06009764 || c.addr == k0::F_06009772) {
                EXPECT_EQ(c.r[4], 128u) << "the angle from the frame counter's low halfword";
            }
    }
    pause_task blink;
    blink.f.put8(T + 88, 2);
    blink.f.put8(k0::STORY_PAUSE, 0x04);
    // Count 0x20 falls in the dark part of the blink, so seven of the eight sprites remain.
    blink.f.put32(k0::FRAME_COUNT, 0x20);
    blink.frame();
    EXPECT_EQ(blink.sprites.size(), 7u) << "the cursor off";
    // The overlay goes with the menu.
    blink.f.put8(T + 88, 3);
    // 5 matches none of the decisions 0 to 2, so the state can leave the menu without continuing,
    // quitting or dropping out.
    blink.f.put16(T + 90, 5);
    blink.f.put8(k0::STORY_PAUSE, 0);
    blink.frame();
    // The word at +8 is 1 while the overlay is up and must return to 0 with it.
    EXPECT_EQ(blink.f.get32(T + 8), 0u);
    EXPECT_TRUE(blink.sprites.empty());
}

TEST(ContinuePause, PauseOverlay) {
    {
        SCOPED_TRACE("the pause screen");
        pause_task t;
        t.f.put8(k0::STORY_PAUSE, 0x01);
        t.f.put32(k0::FRAME_COUNT, 0x08);
        t.sine = 8192;
        t.frame();
        const std::vector<drawn> want = {{176, 160, 112, 248 + 18, 0}, {170, 220, 112, 0x100, 0}};
        EXPECT_EQ(t.sprites, want);
        t.f.put32(k0::FRAME_COUNT, 0x20);
        t.frame();
        EXPECT_EQ(t.sprites.size(), 1u) << "the marks blink";
        // The pause itself stays in force; only the drawing stops while the buttons are held.
        t.held_all = 1;
        t.frame();
        EXPECT_TRUE(t.sprites.empty()) << "hidden while 0x7000 is held";
    }
    {
        SCOPED_TRACE("the status sheets");
        pause_task t;
        t.f.put8(k0::OPT_PAUSE_SHEETS, 1);
        t.f.put8(k0::STORY_PAUSE, 0x03);
        // The name sprite is frame 192 plus the party value: 3 for player 1 gives 195 and 2 for
        // player 2 gives 194.
        t.f.put8(k0::STORY_PARTY + 2, 2);
        t.frame();
        const std::vector<drawn> want = {{192, 88, 112, 0x100, 0xB0},
                                         {195, 88, 64, 0x100, 0xB0},
                                         {192, 232, 112, 0x100, 0xB0},
                                         {194, 232, 64, 0x100, 0xB0}};
        EXPECT_EQ(t.sprites, want);
        auto sheets = t.calls_to(game::F_06065F90);
        ASSERT_EQ(sheets.size(), 2u);
        // Each sheet call gets the player number and the same x as that player's sprites, 88 or
        // 232.
        EXPECT_EQ(sheets[0].r[4], 1u);
        EXPECT_EQ(sheets[0].r[5], 88u);
        EXPECT_EQ(sheets[1].r[4], 2u);
        EXPECT_EQ(sheets[1].r[5], 232u);
        t.f.put8(k0::STORY_PAUSE, 0x01);
        t.frame();
        EXPECT_EQ(t.sprites.size(), 2u) << "only the paused player's sheet";
        ASSERT_EQ(t.calls_to(game::F_06065F90).size(), 1u);
        EXPECT_EQ(t.calls_to(game::F_06065F90)[0].r[4], 1u);
        t.f.put8(k0::STORY_PAUSE, 0x03);
        // Without an actor there is nothing for the sheet to show, so player 2's bit is dropped
        // from 0x03 and one sheet is left.
        t.f.put32(k0::STORY_ACTORS + 8, 0);
        t.frame();
        EXPECT_EQ(t.f.get8(k0::STORY_PAUSE), 0x01u) << "a paused player without an actor is unpaused";
        EXPECT_EQ(t.calls_to(game::F_06065F90).size(), 1u);
    }
}

}  // namespace

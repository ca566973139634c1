// The overlay part: its set-up cases, the running frame on its owner, the widened screen test, its
// end, and the two stat-bonus steps.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// Runs guest routines at fixed addresses against fixture memory, with their callees stubbed, and
// checks the bytes they write and the calls they make. The part at P points to its owner at O, and
// the word at P + 2 chooses the path: 0 sets up, 1 follows the owner and draws, 2 and 3 end. The
// shared struct prepares both objects and the stubs; a test then writes fields on top, calls run()
// and reads back memory and the call list. The two bonus routines are stubbed in that struct, so
// their own test builds a bare fixture.
constexpr uint32_t P = 0x060C1000, O = 0x060C2000;
constexpr uint32_t PART = 0x0607EA7E, BONUS = 0x0607E9C4, NO_BONUS = 0x0607E906;
constexpr uint32_t CASES = 0x0607EB84, SETS = 0x06095364, RECORDS = 0x0601DC48, STATUS = 0x0601DD94;
constexpr uint32_t FRAME_CLOCK = 0x0606D66E, FRAME_LOAD = 0x0606D6DE, FRAME_BOXES = 0x0606D782,
                   PLACE = 0x0606D2BC, STATS_PLAYER = 0x0606F0E8, STATS_PARAMS = 0x0606F474;

// Must stay where it was built: the placement stub captures this and reads sx and sy when it is
// called, so a test can set them at any time before run().
struct part {
    guest_fixture f{&game_module};
    int16_t sx = 100, sy = 100;  // the placement's screen position
    part() {
        f.fill(P, P + 320, 0);
        f.fill(O, O + 320, 0);
        // P + 8 is the link to the owner. The owner starts with a nonzero word at +0 and state 1,
        // because a zero there or a state of 2 would send the part down its ending path.
        f.put32(P + 8, O);
        f.put16(O + 0, 3);
        f.put16(O + 2, 1);
        // Callees may change the argument registers.
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, FRAME_CLOCK, FRAME_LOAD,
                           FRAME_BOXES, BONUS, NO_BONUS})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD0000u; });
        // Stands in for the placement by writing the chosen position at +12 and +14 of the block
        // passed in r4. The argument registers are spoiled afterwards, so the part fails here if
        // it counts on them surviving the call.
        f.stub(PLACE, [this](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)sx);
            f.put16(c.r[4] + 14, (uint16_t)sy);
            c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD0000u;
        });
    }
    // Clears the call list first, so counts and positions in it belong to this run alone. Memory
    // is kept, which lets a test run the same part twice.
    void run() {
        f.calls.clear();
        f.c.r[4] = P;
        f.run(PART);
    }
    int count(uint32_t a) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
    // Exactly one draw, and as the last call of the frame; a draw followed by another call does
    // not count.
    bool drawn() const { return count(k0::F_0600F0A8) == 1 && f.calls.back().addr == k0::F_0600F0A8; }
};

// The pairs sit on both sides of each limit. With margin 0, x is drawn from -63 to 383; margin 53
// moves both ends out, to -116 and 436. The lower y limit moves in the same way, from -64 to -117
// as the first value not drawn, while 480 is the first y not drawn below.
TEST(OverlayPart, ScreenTestWidened) {
    struct row {
        int wide;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {53, -117, 100, false}, {53, -116, 100, true}, {53, 436, 100, true}, {53, 437, 100, false},
        {53, 100, -117, false}, {53, 100, -116, true}, {53, 100, 479, true}, {53, 100, 480, false},
        {0, -64, 100, false},   {0, -63, 100, true},   {0, 383, 100, true},  {0, 384, 100, false},
        {0, 100, -64, false},
    };
    // The margin is a global that outlives the fixture, so it is put back after the loop. The
    // checks inside are non-fatal EXPECTs, so a failed row still reaches the restore.
    const int32_t saved = sh2_wide_x;
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "margin " << r.wide << ", at " << r.x << ", " << r.y);
        part p;
        sh2_wide_x = r.wide;
        p.f.put16(P + 2, 1);
        p.sx = r.x;
        p.sy = r.y;
        p.run();
        EXPECT_EQ(p.drawn(), r.drawn);
        if (r.drawn) {
            EXPECT_EQ(p.f.calls.back().r[4], P + 16);
            EXPECT_EQ(p.f.calls.back().pr, p.f.entry.pr) << "drawn by a tail call";
        }
    }
    sh2_wide_x = saved;
}

// Each row is run twice on the same part: once paused, which must make no call, and once released,
// which must do the whole set-up and leave state 1. The draw word gains bits 0x1800 in the first
// two rows: 0x0234 | 0x1800 = 0x1A34.
TEST(OverlayPart, SetUpCases) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t value;
        uint16_t word;      // +160 afterwards
        uint8_t own_clock;  // +196
        uint32_t called;
    } rows[] = {
        {"draw word bits", 5, 238, 0x1A34, 0, 0},
        {"draw word bits, 288", 78, 288, 0x1A34, 0, 0},
        {"own clock", 1, 190, 0x0234, 1, 0},
        {"bonus cleared", 7, 310, 0x0234, 0, NO_BONUS},
        {"bonus given", 9, 318, 0x0234, 0, BONUS},
        {"nothing", 3, 170, 0x0234, 0, 0},
        {"kind 0 reads no case", 0, 238, 0x0234, 0, 0},
        {"kind 79 reads no case", 79, 238, 0x0234, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        part p;
        p.f.put8(P + 186, r.kind);
        p.f.put16(P + 160, 0x0234);
        // Puts 0xEE in the byte at +196, so the expected 0 proves that the set-up writes the byte
        // and does not just leave it alone.
        p.f.put16(P + 196, 0xEE00);
        // The case table starts at kind 1, two bytes per kind. For kinds 0 and 79 this writes 238
        // just outside the range 1 to 78; an unchecked index would read it and give 0x1A34 instead
        // of 0x0234.
        p.f.put16(CASES + 2 * (r.kind - 1), (uint16_t)r.value);
        // The set table, unlike the case table, is indexed from kind 0, with 16 bytes per entry.
        // Its first three words must arrive at P + 56, P + 76 and P + 100 even for the kinds that
        // read no case.
        const uint32_t e = SETS + 16 * r.kind;
        p.f.put32(e, 0x06100000);
        p.f.put32(e + 4, 0x06100400);
        p.f.put32(e + 8, 0x06100800);
        p.f.put8(k0::STORY_PAUSE, 1);
        p.run();
        EXPECT_TRUE(p.f.calls.empty()) << "the set-up waits for the hold";
        p.f.put8(k0::STORY_PAUSE, 0);
        // Nonzero values, so that the zeros expected at P + 24 and P + 87 below can only come from
        // the set-up.
        p.f.put16(P + 24, 7);
        p.f.put8(P + 87, 9);
        p.run();
        EXPECT_EQ(p.f.get16(P + 2), 1u);
        ASSERT_GE(p.f.calls.size(), 1u);
        EXPECT_EQ(p.f.calls[0].addr, k0::F_06005C04);
        EXPECT_EQ(p.f.calls[0].r[4], P + 16);
        EXPECT_EQ(p.f.get16(P + 24), 0u);
        EXPECT_EQ(p.f.get8(P + 87), 0u);
        EXPECT_EQ(p.f.get32(O + 8), P) << "the owner points to its part";
        EXPECT_EQ(p.f.get32(P + 56), 0x06100000u);
        EXPECT_EQ(p.f.get32(P + 76), 0x06100400u);
        EXPECT_EQ(p.f.get32(P + 100), 0x06100800u);
        EXPECT_EQ(p.f.get16(P + 84), 0xFFFFu);
        EXPECT_EQ(p.f.get8(P + 86), 16u);
        EXPECT_EQ(p.f.get8(P + 92), 8u);
        EXPECT_EQ(p.f.get16(P + 160), r.word);
        // The word is copied to +162 only in the cases that add the draw bits; elsewhere +162
        // keeps the zero from the constructor's fill.
        EXPECT_EQ(p.f.get16(P + 162), r.word == 0x0234 ? 0u : r.word);
        EXPECT_EQ(p.f.get8(P + 196), r.own_clock);
        EXPECT_EQ(p.count(BONUS) + p.count(NO_BONUS), r.called ? 1 : 0);
        if (r.called) {
            EXPECT_EQ(p.count(r.called), 1);
            // The bonus step comes last and receives the part itself, not the block at P + 16 that
            // the first call gets.
            EXPECT_EQ(p.f.calls.back().r[4], P);
        }
        EXPECT_EQ(p.count(k0::F_0600F0A8), 0) << "first drawn in the next frame";
    }
}

// A running part whose owner shows action 40, frame 3, timer 0, with a hit frame.
void running(part &p) {
    // State 1 skips the set-up, so each field the running frame reads has to be put here by hand.
    // Callers write their own values after this call, or they would be overwritten.
    p.f.put16(P + 2, 1);
    p.f.put32(O + 124, 0x10000);
    p.f.put32(O + 128, 0x20000);
    p.f.put32(O + 132, 0x30000);
    p.f.put16(O + 164, 0x120);
    p.f.put16(O + 166, 0x121);
    p.f.put16(O + 168, 0x122);
    p.f.put16(O + 174, 9);
    p.f.put8(O + 187, 1);
    p.f.put8(O + 188, 0x18);
    p.f.put8(O + 189, 0x19);
    p.f.put8(O + 86, 40);
    p.f.put8(O + 87, 3);
    p.f.put16(O + 84, 0);
    p.f.put8(O + 88, 1);
    p.f.put8(P + 90, 1);
    // These three are the signed offsets that get mirrored: 5, 2 and 0xFD, which is -3. The frame
    // loader is a stub and does not refill them, so a changed sign is the part's own work.
    p.f.put16(P + 80, 5);
    p.f.put8(P + 96, 2);
    p.f.put8(P + 97, 0xFD);
    p.f.put8(P + 108, 0x21);
    p.f.put8(P + 93, 2);
    p.f.put16(P + 160, 0x0C55);
}

// The part starts at frame 9, timer 4, end 5 and the owner at 3, 0, 1, so the result shows whose
// values won. Without its own clock the part copies the owner's. With it, a different action
// resets to frame 0, timer 0xFFFF, end 0, and the same action keeps 9, 4, 5 because the stubbed
// clock does not advance them.
TEST(OverlayPart, RunningOnItsOwner) {
    struct row {
        const char *name;
        uint8_t own_clock, part_action;
        uint16_t hold;
        bool paused;
        uint8_t want_action, want_frame;
        uint16_t want_timer;
        uint8_t want_end;
        bool clock, armed;
    } rows[] = {
        {"mirroring the owner", 0, 7, 0, false, 40, 3, 0, 1, true, true},
        {"own clock, a new action restarts it", 1, 7, 0, false, 40, 0, 0xFFFF, 0, true, false},
        {"own clock, the same action runs on", 1, 40, 0, false, 40, 9, 4, 5, true, false},
        {"the owner held: no clock, no hit", 0, 7, 2, false, 40, 3, 0, 1, false, false},
        {"paused: follows and draws only", 0, 7, 0, true, 7, 9, 4, 5, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        part p;
        running(p);
        p.f.put8(P + 196, r.own_clock);
        p.f.put8(P + 86, r.part_action);
        p.f.put8(P + 87, 9);
        p.f.put16(P + 84, 4);
        p.f.put8(P + 88, 5);
        // A nonzero hold on the owner stops the clock call and leaves O + 228 at zero, but the
        // frame is still loaded and the boxes are still entered.
        p.f.put16(O + 238, r.hold);
        p.f.put8(k0::STORY_PAUSE, r.paused ? 1 : 0);
        p.run();
        // The position and facing fields are copied to the same offsets in the part, and this
        // happens in the paused row too.
        EXPECT_EQ(p.f.get32(P + 128), 0x20000u);
        EXPECT_EQ(p.f.get16(P + 166), 0x121u);
        EXPECT_EQ(p.f.get16(P + 174), 9u);
        EXPECT_EQ(p.f.get8(P + 188), 0x18u);
        EXPECT_EQ(p.f.get8(P + 189), 0x19u);
        EXPECT_EQ(p.f.get8(P + 187), 1u);
        EXPECT_EQ(p.count(FRAME_CLOCK), r.clock ? 1 : 0);
        EXPECT_EQ(p.count(FRAME_LOAD), r.paused ? 0 : 1);
        EXPECT_EQ(p.count(FRAME_BOXES), r.paused ? 0 : 1);
        EXPECT_EQ(p.f.get8(P + 86), r.want_action);
        EXPECT_EQ(p.f.get8(P + 87), r.want_frame);
        EXPECT_EQ(p.f.get16(P + 84), r.want_timer);
        EXPECT_EQ(p.f.get8(P + 88), r.want_end);
        EXPECT_EQ(p.f.get32(O + 228), r.armed ? 0xFFFFFFFFu : 0u);
        // A paused frame must not mirror: it loads no new frame, so negating the same stored
        // offsets again would swing them back and forth.
        EXPECT_EQ((int16_t)p.f.get16(P + 80), r.paused ? 5 : -5) << "mirrored for the owner's facing";
        EXPECT_EQ((int8_t)p.f.get8(P + 96), r.paused ? 2 : -2);
        EXPECT_EQ((int8_t)p.f.get8(P + 97), r.paused ? -3 : 3);
        // 1 XOR 2 is 3, stored four bits up as 0x30.
        EXPECT_EQ(p.f.get16(P + 36), 0x30u) << "owner facing 1 XOR the frame's flip bits 2";
        EXPECT_EQ(p.f.get16(P + 24), 0x21u);
        EXPECT_EQ(p.f.get16(P + 50), 0x0C55u);
        EXPECT_TRUE(p.drawn());
        if (!r.paused) {
            // Checks the arguments of each call whatever the order. The boxes go to the owner in
            // r4, while the position, frame and box data in r5 to r7 come from the part.
            for (const call_rec &c : p.f.calls) {
                if (c.addr == FRAME_CLOCK || c.addr == FRAME_LOAD) {
                    EXPECT_EQ(c.r[4], P + 76);
                }
                if (c.addr == PLACE) {
                    EXPECT_EQ(c.r[4], P + 16);
                    EXPECT_EQ(c.r[5], P + 120);
                    EXPECT_EQ(c.r[6], P + 76);
                }
                if (c.addr == FRAME_BOXES) {
                    EXPECT_EQ(c.r[4], O) << "boxes entered for the owner";
                    EXPECT_EQ(c.r[5], P + 120);
                    EXPECT_EQ(c.r[6], P + 76);
                    EXPECT_EQ(c.r[7], P + 100);
                }
            }
        }
    }
}

// Bits 0x1C00 of the owner's word decide. When they equal 0x1000 they replace the part's own, so
// 0x0C55 becomes 0x1055; 0x13FF does the same because its lower bits are masked off. With 0x1400
// or 0x0C00 the part keeps 0x0C55. A nonzero byte at O + 285 forces frame 0 in place of 0x21.
TEST(OverlayPart, DrawWordAndFrame) {
    struct row {
        uint16_t owner_word;
        uint8_t no_frame;
        uint16_t want_word, want_frame;
    } rows[] = {{0x1000, 0, 0x1055, 0x21},
                {0x1400, 0, 0x0C55, 0x21},
                {0x0C00, 1, 0x0C55, 0},
                {0x13FF, 0, 0x1055, 0x21}};
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "owner word " << r.owner_word);
        part p;
        running(p);
        // The pause leaves only the following and drawing, which is enough to set both values
        // checked here.
        p.f.put8(k0::STORY_PAUSE, 1);
        p.f.put16(O + 50, r.owner_word);
        p.f.put8(O + 285, r.no_frame);
        p.run();
        EXPECT_EQ(p.f.get16(P + 50), r.want_word);
        EXPECT_EQ(p.f.get16(P + 24), r.want_frame);
    }
}

// Each row must draw once and then free the part, with nothing else called. The owner triggers
// this by state 2 or by a zero at +0; the part's own state 2 or 3 does it while the owner is still
// running.
TEST(OverlayPart, EndWithItsOwner) {
    struct row {
        const char *name;
        uint16_t state, owner_len, owner_state;
    } rows[] = {
        {"owner ending", 1, 3, 2},
        {"owner freed", 0, 0, 0},
        {"written state 2", 2, 3, 1},
        {"state 3", 3, 3, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        part p;
        p.f.put16(P + 2, r.state);
        p.f.put16(P + 24, 7);
        p.f.put16(O + 0, r.owner_len);
        p.f.put16(O + 2, r.owner_state);
        p.run();
        ASSERT_EQ(p.f.calls.size(), 2u);
        EXPECT_EQ(p.f.calls[0].addr, k0::F_0600F0A8);
        EXPECT_EQ(p.f.calls[0].r[4], P + 16);
        EXPECT_EQ(p.f.calls[1].addr, k0::F_060093FA);
        EXPECT_EQ(p.f.calls[1].r[4], P);
        // The return address equals the one at entry, so the free is a tail call and no code of
        // the part runs after it.
        EXPECT_EQ(p.f.calls[1].pr, p.f.entry.pr);
        EXPECT_EQ(p.f.get16(P + 24), 0u) << "the last draw with frame 0";
        EXPECT_EQ(p.f.get16(P + 2), 3u);
    }
    part p;
    p.f.put16(P + 2, 4);
    // The owner is ending as well, which shows that state 4 is sorted out before the owner is
    // looked at.
    p.f.put16(O + 2, 2);
    p.run();
    EXPECT_TRUE(p.f.calls.empty()) << "a state above 3 neither ends nor frees";
    EXPECT_EQ(p.f.get16(P + 2), 4u);
}

// The record is found through the owner's slot byte at +258, 36 bytes per slot: slot 2 starts at
// 72, so its bonus bytes are 99 to 104 from the table start. The sign of the slot's status byte
// picks the rebuild: 0 and 2 go to STATS_PLAYER, -1 to STATS_PARAMS.
TEST(OverlayPart, StatBonus) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t slot;
        int8_t status;
        uint8_t want[6];
        uint32_t rebuilt_by;
    } rows[] = {
        {"given, a player slot", BONUS, 1, 0, {8, 6, 4, 4, 6, 10}, STATS_PLAYER},
        {"given, no player", BONUS, 2, -1, {8, 6, 4, 4, 6, 10}, STATS_PARAMS},
        {"cleared", NO_BONUS, 0, 2, {0, 0, 0, 0, 0, 0}, STATS_PLAYER},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.stub(STATS_PLAYER);
        f.stub(STATS_PARAMS);
        // Fills three whole records, so the zeros of the cleared row are real writes and a write
        // into a neighbouring slot would show.
        f.fill(RECORDS, RECORDS + 3 * 36, 0x77);
        f.put32(P + 8, O);
        f.put8(O + 258, r.slot);
        f.put8(STATUS + r.slot, (uint8_t)r.status);
        f.c.r[4] = P;
        f.run(r.entry);
        const uint32_t rec = RECORDS + 36 * r.slot;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(f.get8(rec + 27 + i), r.want[i]) << "byte +" << 27 + i;
        // The end is exclusive: only the six bytes +27 to +32 may change.
        f.expect_ram_only({{rec + 27, rec + 33}});
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, r.rebuilt_by);
        EXPECT_EQ(f.calls[0].r[4], O);
        EXPECT_EQ(f.calls[0].pr, f.entry.pr) << "a tail call";
    }
}

}  // namespace

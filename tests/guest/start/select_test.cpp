// The character selection: the player tasks' join, cursor and confirm logic, the screen's step from
// its tasks to the results in kernel RAM, the portrait loading and the frame loop.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/start/module.h"
#include "harness/guest_fixture.h"
#include "machine/hle.h"

// Runs the character selection's guest code with the kernel around it stubbed, one level at a
// time. The player tasks keep state at +2, status at +10 and cursor at +12 of their records; the
// screen's step waits on those statuses and turns the cursors into character ids and records in
// kernel RAM; the frame loop calls the step until it reports done or the reset combination is
// pressed. Each level is tested alone: the step's test writes the players' choices by hand, and
// the loop's test replaces the step with a stub.
void m_0krnl_060080C4(sh2_ctx *c);
void m_0krnl_060080D8(sh2_ctx *c);

namespace {

constexpr uint32_t P1 = 0x060C4000u, P2 = 0x060C4080u;
// The buttons are single bits, so a case can combine them, as in B_RIGHT | B_LEFT.
constexpr uint16_t B_START = 0x0008, B_A = 0x0004, B_C = 0x0002, B_UP = 0x0010, B_DOWN = 0x0020,
                   B_LEFT = 0x0040, B_RIGHT = 0x0080;

// Keeps only the order of the calls; the tests check arguments separately where they matter.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// Two player tasks; ids 10..14 at the cursor positions, availability per id.
struct players {
    // The stubs below capture this object, so it must not be copied or moved once built.
    guest_fixture f{&start_module};
    uint16_t held = 0, pressed = 0;
    std::vector<uint32_t> sounds;
    players() {
        f.put32(start::PLAYER_TASKS, P1);
        f.put32(start::PLAYER_TASKS + 4, P2);
        f.put16(P1 + 8, 0);
        f.put16(P2 + 8, 1);
        // The ids differ from the positions, so a lookup that used the position in place of the id
        // would miss: position 2 has its availability at AVAILABLE + 12.
        for (uint32_t n = 0; n < 5; ++n) {
            f.put16(start::CHARACTER_IDS + 2 * n, 10 + n);
            f.put8(k0::AVAILABLE + 10 + n, 1);
        }
        f.put16(start::INPUT_ON, 1);
        // The guest passes the address of the pad record on the stack, so it is read through R15
        // and not from an argument register.
        f.stub(k0::F_06007EAC, [this](sh2_ctx &c) {
            uint32_t rec = f.get32(c.r[15]);
            f.put16(rec + 2, held);
            f.put16(rec + 4, pressed);
        });
        // These two calls run the kernel module's own routines instead of returning a fixed
        // result, so the moves expected below depend on that code too.
        f.stub(k0::F_060080C4, [](sh2_ctx &c) { m_0krnl_060080C4(&c); });
        f.stub(k0::F_060080D8, [](sh2_ctx &c) { m_0krnl_060080D8(&c); });
        f.stub(k0::F_060084E4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(k0::F_06007DBA);
    }
    // Runs the task once. The guest RAM is kept between calls, so repeated calls continue from the
    // state the last one left.
    void frame(uint32_t task, uint16_t h, uint16_t p) {
        held = h;
        pressed = p;
        f.c.r[4] = task;
        f.run(0x06060522u);
    }
};

// One call of a player task from a given state.
TEST(StartPlayer, OneCall) {
    // The expected values show the order of the rules. RIGHT with LEFT from 2 plays two sounds but
    // ends on 1, a single step back from the start, not 3 and then 2. LEFT from 1 with the other
    // player on 0 steps to 0, finds it taken and wraps to 4. START in state 5 first sets status 2
    // and then returns to state 3 within the same call, so the status stays 2 until state 3 runs.
    struct call_case {
        const char *name;
        uint16_t state, status, cursor;
        uint16_t other_status, other_cursor;
        bool free;
        int unavailable;  // a position whose character may not be chosen, -1 none
        uint16_t pressed;
        bool input_on;
        uint16_t state_after, status_after, cursor_after;
        std::vector<uint32_t> sounds;
    } cases[] = {
        {"state 0, the confirming player: straight to choosing",
         0,
         1,
         3,
         0,
         0,
         false,
         -1,
         0,
         true,
         3,
         1,
         0,
         {}},
        {"state 0, the other player: waits to join", 0, 0, 3, 1, 0, false, -1, 0, true, 1, 0, 0, {}},
        {"state 1 waits for START", 1, 7, 1, 1, 0, false, -1, B_A, true, 2, 0, 1, {}},
        {"state 2, START joins", 2, 0, 1, 1, 0, false, -1, B_START, true, 3, 0, 1, {1}},
        {"state 3 normalises past the other's character", 3, 0, 1, 1, 1, false, -1, 0, true, 4, 1, 2, {}},
        {"state 3 wraps a cursor of 5", 3, 0, 5, 0, 0, false, -1, 0, true, 4, 1, 0, {}},
        {"state 3 skips an unavailable character", 3, 0, 1, 1, 2, false, 1, 0, true, 4, 1, 3, {}},
        {"RIGHT from 4 gives 0", 4, 1, 4, 0, 0, false, -1, B_RIGHT, true, 4, 1, 0, {0}},
        {"LEFT from 0 gives 4", 4, 1, 0, 0, 0, false, -1, B_LEFT, true, 4, 1, 4, {0}},
        {"DOWN onto the other's character skips it", 4, 1, 1, 1, 2, false, -1, B_DOWN, true, 4, 1, 3, {0}},
        {"LEFT from 1 with the other on 0 gives 4", 4, 1, 1, 2, 0, false, -1, B_LEFT, true, 4, 1, 4, {0}},
        {"the other not joined: its cursor does not count",
         4,
         1,
         1,
         0,
         2,
         false,
         -1,
         B_RIGHT,
         true,
         4,
         1,
         2,
         {0}},
        {"RIGHT and LEFT: two sounds, one back",
         4,
         1,
         2,
         0,
         0,
         false,
         -1,
         B_RIGHT | B_LEFT,
         true,
         4,
         1,
         1,
         {0, 0}},
        {"UP skips an unavailable character", 4, 1, 3, 0, 0, false, 2, B_UP, true, 4, 1, 1, {0}},
        {"the free selection ignores availability", 4, 1, 3, 0, 0, true, 2, B_UP, true, 4, 1, 2, {0}},
        {"a direction with A confirms without moving",
         4,
         1,
         2,
         0,
         0,
         false,
         -1,
         B_RIGHT | B_A,
         true,
         5,
         1,
         2,
         {1}},
        {"C confirms", 4, 1, 2, 0, 0, false, -1, B_C, true, 5, 1, 2, {1}},
        {"state 5 confirmed; START in the same call chooses again",
         5,
         1,
         2,
         0,
         0,
         false,
         -1,
         B_START,
         true,
         3,
         2,
         2,
         {1}},
        {"state 6 waits", 6, 2, 2, 0, 0, false, -1, B_A, true, 6, 2, 2, {}},
        {"input off: no buttons", 4, 1, 2, 0, 0, false, -1, B_RIGHT, false, 4, 1, 2, {}},
        {"a state past 6 does nothing", 7, 1, 2, 0, 0, false, -1, B_RIGHT, true, 7, 1, 2, {}},
    };
    for (const call_case &cc : cases) {
        SCOPED_TRACE(cc.name);
        players p;
        p.f.put16(P1 + 2, cc.state);
        p.f.put16(P1 + 10, cc.status);
        p.f.put16(P1 + 12, cc.cursor);
        p.f.put16(P2 + 10, cc.other_status);
        p.f.put16(P2 + 12, cc.other_cursor);
        p.f.put8(k0::FREE_SELECT, cc.free);
        // Availability is stored per id, so the position is moved up by 10 to reach its character.
        if (cc.unavailable >= 0) p.f.put8(k0::AVAILABLE + 10 + cc.unavailable, 0);
        p.f.put16(start::INPUT_ON, cc.input_on);
        // This is the pressed field of the pad copy, filled beforehand to show that switching the
        // input off clears it instead of leaving old buttons there.
        p.f.put16(P1 + 18, 0x5555);
        // Giving the same buttons as held and pressed makes this the first frame of a press.
        p.frame(P1, cc.pressed, cc.pressed);
        EXPECT_EQ(p.f.get16(P1 + 2), cc.state_after);
        EXPECT_EQ(p.f.get16(P1 + 10), cc.status_after);
        EXPECT_EQ(p.f.get16(P1 + 12), cc.cursor_after);
        EXPECT_EQ(p.sounds, cc.sounds);
        if (!cc.input_on) {
            EXPECT_EQ(p.f.get16(P1 + 18), 0u);
        }
        // The pad read must be the one named by the record's index at +8, which is 0 for this
        // player.
        for (const call_rec &r : p.f.calls)
            if (r.addr == k0::F_06007EAC) {
                EXPECT_EQ(r.r[4], 0u);
            }
        // The pad record copy lands at +14 (held at +16).
        EXPECT_EQ(p.f.get16(P1 + 16), cc.input_on ? cc.pressed : 0u);
    }
}

// A held RIGHT: one move on the press, the next 36 frames later, then every 4 frames.
TEST(StartPlayer, HeldRightRepeats) {
    players p;
    p.f.put16(P1 + 2, 3);
    p.f.put8(k0::FREE_SELECT, 1);
    std::vector<int> moves;
    uint16_t last = 0;
    for (int n = 0; n <= 45; ++n) {
        // Frame 0 has no buttons and only takes the task from state 3 to 4. The press is reported
        // on frame 1 alone, so the later moves can come only from the held button: 1 + 36 = 37,
        // then 41 and 45.
        p.frame(P1, n == 0 ? 0 : B_RIGHT, n == 1 ? B_RIGHT : 0);
        uint16_t cur = (uint16_t)p.f.get16(P1 + 12);
        if (cur != last) moves.push_back(n);
        last = cur;
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 37, 41, 45}));
}

// No position qualifies: the loops give up instead of running on.
TEST(StartPlayer, NoPositionQualifies) {
    players p;
    for (uint32_t n = 0; n < 5; ++n) p.f.put8(k0::AVAILABLE + 10 + n, 0);
    p.f.put16(P1 + 2, 3);
    p.f.put16(P1 + 12, 2);
    p.frame(P1, B_RIGHT, B_RIGHT);
    // The task still reaches the choosing state. The cursor only has to stay within the five
    // positions, since none of them is a right answer.
    EXPECT_EQ(p.f.get16(P1 + 2), 4u);
    EXPECT_LT(p.f.get16(P1 + 12), 5u);
}

// The screen's step over its states: the tasks, the fade-in, the wait on the choosing players, the
// fade-out and the results in kernel RAM.
TEST(StartSequence, FromTheTasksToTheResults) {
    // A confirm_pad of 0 or 1 starts that player as joined and 5 matches neither. The slots are
    // the ids expected in the match bytes, with 0xFF for a player who did not take part.
    struct seq_case {
        const char *name;
        int confirm_pad;
        bool p2_joins;
        uint8_t slot1, slot2;
    } cases[] = {
        {"player 1 alone", 0, false, 12, 0xFF},
        {"player 2 confirmed the title, player 1 joins", 1, true, 12, 14},
        {"nobody starts joined", 5, false, 0xFF, 0xFF},
    };
    constexpr uint32_t RECORDS = 0x060C5000u, FADE = 0x060C6000u;
    for (const seq_case &sc : cases) {
        SCOPED_TRACE(sc.name);
        guest_fixture f(&start_module);
        f.put8(k0::CONFIRM_PAD, (uint32_t)sc.confirm_pad);
        // The high byte is set to show that only the low one reaches the match bytes: position 2
        // holds 0xAB0C and gives 12.
        for (uint32_t n = 0; n < 5; ++n) f.put16(start::CHARACTER_IDS + 2 * n, 0xAB00u + 10 + n);
        // Parameter blocks of characters 12 and 14: base values in the low bytes of six longwords.
        for (uint32_t id : {12u, 14u}) {
            const uint32_t pb = 0x060C7000u + 0x100 * id;
            f.put32(start::PARAM_BLOCKS + 4 * id, pb);
            // Only the low byte of each longword is expected in the character record; for id 12
            // these are 96 to 101.
            for (uint32_t k = 0; k < 6; ++k) f.put32(pb + 36 + 4 * k, 0x11223300u + id * 8 + k);
        }
        // The fill patterns reveal any byte written outside the fields the results should set,
        // including the whole of record 0 and match byte 0.
        f.fill(k0::CHAR_RECORDS, k0::CHAR_RECORDS + 3 * 36, 0xAA);
        f.fill(k0::MATCH_ID, k0::MATCH_ID + 3, 0x77);
        uint32_t next = RECORDS;
        std::vector<uint32_t> sizes, handlers;
        f.stub(k0::F_060094F4, [&](sh2_ctx &c) {
            sizes.push_back(c.r[4]);
            c.r[0] = 1;
        });
        // Hands out records 0x80 apart in call order, enough for the largest size of 120. The
        // addresses checked after the first frame follow from this order.
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0u);
            EXPECT_EQ(c.r[5], 640u);
            handlers.push_back(c.r[7]);
            c.r[0] = next;
            next += 0x80;
        });
        f.stub_ret(k0::F_06009AE2, FADE);
        f.stub_ret(k0::F_06009B70, FADE + 0x10);
        f.stub(k0::F_0600626A);
        f.stub(k0::F_06006276);
        const uint32_t p1 = RECORDS, p2 = RECORDS + 0x80;
        // One call of the step: the fade flags it will find, then the calls, state, input switch
        // and R0 expected from it.
        struct frame {
            const char *name;
            uint8_t in_done, out_done;
            std::vector<uint32_t> calls;
            uint16_t state_after, input_on;
            uint32_t r0;
        };
        const bool anyone = sc.confirm_pad == 0 || sc.confirm_pad == 1;
        std::vector<frame> frames = {
            {"tasks, fade-in", 0, 0, {}, 2, 0, 0},
        };
        // With a player choosing, the step stops in state 4 for a frame. With nobody, the same
        // call that sees the fade-in done starts the fade-out and goes straight to 6, so that
        // sequence is one frame shorter.
        if (anyone) {
            frames.push_back({"fade-in done: a player is choosing", 1, 0, {}, 4, 1, 0});
            frames.push_back({"the players confirmed: fade-out", 1, 0, {k0::F_06009B70}, 6, 0, 0});
        } else {
            frames.push_back({"fade-in done: nobody choosing, fade-out", 1, 0, {k0::F_06009B70}, 6, 0, 0});
        }
        // R0 is 1 only in the call that writes the results; a further call in state 8 returns 0.
        frames.push_back({"fade-out done: the results", 1, 1, {k0::F_06006276}, 8, 0, 1});
        frames.push_back({"state 8", 1, 1, {}, 8, 0, 0});
        for (size_t n = 0; n < frames.size(); ++n) {
            const frame &fr = frames[n];
            SCOPED_TRACE(fr.name);
            // The two fades are told apart by their records: the done flag is at +8 of each, and
            // the second record starts at FADE + 0x10.
            f.put8(FADE + 8, fr.in_done);
            f.put8(FADE + 0x18, fr.out_done);
            // Cursors 2 and 4 lead to ids 12 and 14. Player 2 gets a cursor even when not joined,
            // so the first case also shows that a cursor without a confirmed status leaves the
            // slot at 0xFF. In the second case p2_joins is what gives player 1 status 2.
            if (n == 2 && anyone) {
                // Both joined players confirmed (the player tasks' work).
                f.put16(p1 + 12, 2);
                f.put16(p2 + 12, 4);
                f.put16(p1 + 10, sc.confirm_pad == 0 || sc.p2_joins ? 2 : 0);
                f.put16(p2 + 10, sc.confirm_pad == 1 ? 2 : 0);
            }
            // Clearing the log lets each frame be compared with its own calls alone.
            f.calls.clear();
            f.run(0x06060100u);
            std::vector<uint32_t> want = fr.calls;
            if (n == 0) {
                want.clear();
                for (int k = 0; k < 5; ++k) {
                    want.push_back(k0::F_060094F4);
                    want.push_back(k0::F_06009478);
                }
                want.push_back(k0::F_06009AE2);
                want.push_back(k0::F_0600626A);
            }
            EXPECT_EQ(addrs(f), want);
            EXPECT_EQ(f.get16(start::STATE), fr.state_after);
            EXPECT_EQ(f.get16(start::INPUT_ON), fr.input_on);
            EXPECT_EQ(f.c.r[0], fr.r0);
            if (n == 0) {
                // The tasks are created as two players, the caption and two panels, and the
                // handlers below follow the same order.
                EXPECT_EQ(sizes, (std::vector<uint32_t>{32, 32, 32, 120, 120}));
                EXPECT_EQ(handlers, (std::vector<uint32_t>{0x06060522u, 0x06060522u, 0x0606045Cu, 0x06060760u,
                                                           0x06060760u}));
                EXPECT_EQ(f.get32(start::PLAYER_TASKS), p1);
                EXPECT_EQ(f.get32(start::PLAYER_TASKS + 4), p2);
                EXPECT_EQ(f.get32(start::CAPTION_TASK), RECORDS + 0x100);
                EXPECT_EQ(f.get32(start::PANEL_TASKS), RECORDS + 0x180);
                EXPECT_EQ(f.get32(start::PANEL_TASKS + 4), RECORDS + 0x200);
                EXPECT_EQ(f.get16(p1 + 8), 0u);
                EXPECT_EQ(f.get16(p2 + 8), 1u);
                EXPECT_EQ(f.get16(p1 + 10), sc.confirm_pad == 0 ? 1u : 0u);
                EXPECT_EQ(f.get16(p2 + 10), sc.confirm_pad == 1 ? 1u : 0u);
                // The offsets combine a record's start with a field: 0x108 is +8 of the third
                // record, the caption, and 0x190 is +16 of the fourth, the first panel.
                EXPECT_EQ(f.get32(RECORDS + 0x108), 0x00010000u);
                EXPECT_EQ(f.get16(RECORDS + 0x188), 0u);
                EXPECT_EQ(f.get32(RECORDS + 0x190), 0x00010800u);
                EXPECT_EQ(f.get16(RECORDS + 0x18A), 88u);
                EXPECT_EQ(f.get16(RECORDS + 0x18C), 48u);
                EXPECT_EQ(f.get16(RECORDS + 0x208), 1u);
                EXPECT_EQ(f.get32(RECORDS + 0x210), 0x00011000u);
                EXPECT_EQ(f.get16(RECORDS + 0x20A), 232u);
                EXPECT_EQ(f.get16(RECORDS + 0x20C), 48u);
            }
        }
        EXPECT_EQ(f.get8(k0::MATCH_ID), 0x77u);
        EXPECT_EQ(f.get8(k0::MATCH_ID + 1), sc.slot1);
        EXPECT_EQ(f.get8(k0::MATCH_ID + 2), sc.slot2);
        for (uint32_t slot = 1; slot <= 2; ++slot) {
            SCOPED_TRACE(slot);
            const uint32_t rec = k0::CHAR_RECORDS + 36 * slot;
            const uint8_t id = slot == 1 ? sc.slot1 : sc.slot2;
            if (id == 0xFF) {
                EXPECT_EQ(f.get32(rec), 0xAAAAAAAAu) << "a slot not used keeps its record";
                continue;
            }
            // The record is cleared around the copied values: a zero longword at the start, 1 at
            // +14, six parameter bytes from +15 to +20 and zeros from +21 to +32. Bytes 13 and 33
            // must keep the fill on either side.
            EXPECT_EQ(f.get32(rec), 0u);
            EXPECT_EQ(f.get8(rec + 14), 1u);
            for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(f.get8(rec + 15 + k), (id * 8 + k) & 0xFFu);
            for (uint32_t k = 21; k <= 32; ++k) EXPECT_EQ(f.get8(rec + k), 0u);
            EXPECT_EQ(f.get8(rec + 13), 0xAAu);
            EXPECT_EQ(f.get8(rec + 33), 0xAAu);
        }
        EXPECT_EQ(f.get32(k0::CHAR_RECORDS), 0xAAAAAAAAu);
    }
}

// The portraits: five pictures found through the offsets at the file's start, copied back to back.
TEST(StartPortraits, BackToBackFromTheOffsets) {
    guest_fixture f(&start_module);
    hle_machine_reset();  // zfx1 VRAM on the bus
    f.stub(k0::F_06009124, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], start::PORTRAIT_NAME);
        EXPECT_EQ(c.r[5], start::PORTRAIT_FILE);
        // Offsets in reverse order, one odd halfword of padding before each picture.
        for (uint32_t k = 0; k < 5; ++k) {
            // Each slot is 2 bytes of padding and 25088 of picture. Picture 4 comes first, at 0x20
            // + 2 = 34, and picture 0 last, at 100394, so code that ignored the offsets would copy
            // them in the wrong order.
            const uint32_t off = 0x20 + (4 - k) * 25090 + 2;
            f.put32(c.r[5] + 4 * k, off);
            f.put16(c.r[5] + off, 0x1000 + k);
            // The last halfword of a picture is at 25088 - 2, and the marker after it lies just
            // outside.
            f.put16(c.r[5] + off + 25086, 0x2000 + k);
            f.put16(c.r[5] + off + 25088, 0xDEAD);
        }
        c.r[0] = 0x20 + 5 * 25090;
    });
    f.run(0x06060A04u);
    for (uint32_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // The destinations follow the picture's index, not its place in the file.
        const uint32_t d = 0x25C60000u + k * 25088;
        EXPECT_EQ(gt_hex(f.get32(start::PORTRAIT_VRAM + 4 * k)), gt_hex(d));
        EXPECT_EQ(f.get16(d), 0x1000 + k);
        EXPECT_EQ(f.get16(d + 25086), 0x2000 + k);
    }
    // A copy running one halfword too far would leave the marker 0xDEAD of the fifth picture here;
    // after the others, the next picture would cover it.
    EXPECT_EQ(f.get16(0x25C60000u + 5 * 25088), 0u) << "the copy ends after the fifth picture";
}

// The frame loop: the set-up once, then frames until the step reports done (that frame still runs
// the tasks and its frame end) or the reset combination (-1).
TEST(StartSequence, FrameLoop) {
    // F_060043DC ends the set-up and also ends every frame, so its one stub serves both.
    const uint32_t SETUP[] = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C,    k0::F_0600A048,
                              k0::F_06007128, k0::F_06006314, start::F_06060A04, k0::F_060043DC};
    struct loop_case {
        const char *name;
        // Frames count from 1, and 0 means the event does not happen.
        int done_at, reset_at, frames;
        uint32_t r0;
    } cases[] = {{"done on frame 3", 3, 0, 3, 0},
                 {"reset on frame 2", 0, 2, 2, 0xFFFFFFFFu},
                 {"reset and done in one frame", 2, 2, 2, 0xFFFFFFFFu}};
    for (const loop_case &lc : cases) {
        SCOPED_TRACE(lc.name);
        guest_fixture f(&start_module);
        for (uint32_t a : SETUP) f.stub(a);
        int frame = 0;
        // This is the first call of a frame, so counting here lets the step's stub see the same
        // frame number.
        f.stub(k0::F_06007FF4, [&](sh2_ctx &c) { c.r[0] = ++frame == lc.reset_at; });
        // The result has a bit set above the low halfword, so the loop must accept more than an
        // exact 1 as done.
        f.stub(start::F_06060100, [&](sh2_ctx &c) { c.r[0] = frame == lc.done_at ? 0x10001u : 0; });
        for (uint32_t a : {k0::F_06006276, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A}) f.stub(a);
        // The step is stubbed and cannot change the state, so the 0 found at the end comes from
        // the loop's own set-up.
        f.put16(start::STATE, 9);
        f.run(0x06060000u);
        std::vector<uint32_t> want(std::begin(SETUP), std::end(SETUP));
        for (int n = 1; n <= lc.frames; ++n) {
            want.push_back(k0::F_06007FF4);
            // The reset adds one call straight after the check, yet the step and the rest of the
            // frame still run. When both happen in one frame, the reset's -1 wins over done.
            if (n == lc.reset_at) want.push_back(k0::F_06006276);
            for (uint32_t a : {start::F_06060100, k0::F_0600D730, k0::F_060071D4, k0::F_060043DC})
                want.push_back(a);
        }
        want.push_back(k0::F_0600413A);
        EXPECT_EQ(addrs(f), want);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(lc.r0));
        EXPECT_EQ(f.get16(start::STATE), 0u);
        EXPECT_EQ(f.get16(k0::ZFX2_MODE_COPY), 1u);
        // These checks apply only to calls that were made; the comparison of the whole order above
        // makes sure they were.
        for (const call_rec &r : f.calls) {
            if (r.addr == k0::F_06007128) {
                EXPECT_EQ(r.r[4], start::BACKGROUND_NAME);
                EXPECT_EQ(r.r[5], 320u);
                EXPECT_EQ(r.r[6], 224u);
            }
            if (r.addr == k0::F_060060E8) {
                EXPECT_EQ(r.r[4], 3u);
            }
            if (r.addr == k0::F_0600A048) {
                EXPECT_EQ(r.r[4], 0x060E4000u);
            }
        }
    }
}

}  // namespace

// VS.BIN's match flow: the unattended-play end, the first frame, the decision, the knock-out marking,
// the announcement banner, the opening, decided and rematch sections, and the pause by START. Its
// callees are recorders: the fighters' command step answers from a table, the pads from per-player
// words, the banner's draw call copies the record it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = GT_SCRATCH;               // the flow_task_record
// Six fighters of 0x200 bytes end at GT_SCRATCH + 0x1000, clear of POINT and of the display tasks
// that the first-frame test puts at + 0x1A00 and + 0x1B00.
constexpr uint32_t FIGHTERS = GT_SCRATCH + 0x400;  // fighter i at +0x200 i
constexpr uint32_t POINT = GT_SCRATCH + 0x1800;    // the moving-point record
// The phase selects the section: 0 is the fight, 1 the opening, 2 the decided section and 3 the
// rematch. MASK holds one bit for each paused player, and END is 0 until an end is requested.
constexpr uint32_t PHASE = k0::STORY_EVENT, MASK = k0::STORY_PAUSE, END = k0::STORY_END;
constexpr uint32_t LIMIT_L = vs::CAMERA + cam::LIMIT_L, LIMIT_R = vs::CAMERA + cam::LIMIT_R;

// Counts from 0, so i is both the slot and the index in the actor table.
uint32_t fighter(int i) {
    return FIGHTERS + 0x200 * i;
}

// A copy of the fields taken during the draw call. The record lies on the guest's stack, at R15 +
// 24, so it can't be relied on after the run.
struct banner_draw {
    uint32_t pattern, sx, sy;
    std::array<uint32_t, 10> common;  // +40, +36, +2, +34, +28, +20, +22, +12, +14, and R4 - R15
};

// Sets the flow up so that a run does next to nothing; each test then switches on the phase,
// fighters and answers it needs. The stubs capture `this`, so a rig must not be moved.
struct flow_rig {
    guest_fixture f{&vs_module};
    std::array<uint32_t, 6> results{1, 1, 1, 1, 1, 1};  // the command step's answers by slot
    std::array<uint32_t, 13> pressed{};                 // newly pressed buttons by player, 12 = all
    uint32_t held = 0, message = 0;
    std::vector<banner_draw> draws;

    flow_rig() {
        for (uint32_t a : {vs::F_060635DC, vs::F_06061A30, vs::F_06061E8E, vs::F_06061F64, vs::F_06061E40,
                           vs::F_060633EC, vs::F_0606D6E8, vs::F_060654CE, k0::F_06005C82, k0::F_060082B4,
                           k0::F_060086D4, k0::F_060089BA, k0::F_06008714})
            f.stub(a);
        // The lookups use at(), so a slot above 5 or a player above 12 throws instead of reading
        // past the table.
        f.stub(vs::F_06062E64, [this](sh2_ctx &c) { c.r[0] = results.at(c.r[4]); });
        f.stub(k0::F_06007E34, [this](sh2_ctx &c) { c.r[0] = pressed.at(c.r[4]); });
        f.stub(k0::F_06007DF8, [this](sh2_ctx &c) { c.r[0] = held; });
        f.stub(vs::F_06065558, [this](sh2_ctx &c) { c.r[0] = message; });
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            const uint32_t d = c.r[4];
            draws.push_back(
                {f.get16(d + 8),
                 f.get16(d + 16),
                 f.get16(d + 18),
                 {f.get32(d + 40), f.get32(d + 36), f.get16(d + 2), f.get16(d + 34), f.get16(d + 28),
                  f.get16(d + 20), f.get16(d + 22), f.get16(d + 12), f.get16(d + 14), d - c.r[15]}});
        });
        // A party byte of 0xFF is an empty slot and a pad byte of 0xFF a fighter without a pad, so
        // a new rig has nobody in play.
        for (int i = 0; i < 6; ++i) {
            f.put8(k0::STORY_PARTY + i, 0xFF);
            f.put8(fighter(i) + act::PAD, 0xFF);
        }
        // The opening waits on the record this pointer leads to, so it has to point at memory the
        // test controls.
        f.put32(vs::DISPLAY_EFFECT, POINT);
        f.put8(REC + 10, 2);  // watching no more: no decision unless a test asks for it
        f.put8(PHASE, 0x7F);  // no section, no marking skip, no pause step
    }
    // Fighter i in play in slot i.
    void fight(int i, uint32_t side, uint32_t action = 16, uint32_t pad = 0xFF) {
        // The party byte, the table entry and the fighter's own fields belong together. The
        // default action 16 counts as settled for the decided section, and the default pad 0xFF
        // means computer-controlled.
        f.put8(k0::STORY_PARTY + i, 1);
        f.put32(k0::STORY_ACTORS + 4 * i, fighter(i));
        f.put8(fighter(i) + act::SIDE, side);
        f.put8(fighter(i) + act::ACTION, action);
        f.put8(fighter(i) + act::PAD, pad);
    }
    // Calls and draws are dropped before each run, so the checks see one frame alone. Guest memory
    // is kept, which lets a test run several frames in a row.
    void run() {
        f.calls.clear();
        draws.clear();
        f.c.r[4] = REC;
        f.run(0x06062528);
    }
    // The calls of `a`, each as its R4 (and R5 where asked).
    std::vector<uint32_t> args(uint32_t a, int reg = 4) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(r.r[reg]);
        return v;
    }
    // The callees of the run that are not the per-frame ones, in order.
    std::vector<uint32_t> order() const {
        // The per-frame callees would appear in every list and hide the order that matters. The
        // calls for held buttons and waiting messages are not filtered out, so they would show
        // here.
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != vs::F_06062E64 && r.addr != vs::F_060633EC && r.addr != k0::F_06007E34)
                v.push_back(r.addr);
        return v;
    }
    // One command byte for each slot, at REC + 12 to + 17.
    std::vector<uint32_t> commands() const {
        std::vector<uint32_t> v;
        for (int i = 0; i < 6; ++i) v.push_back(f.get8(REC + 12 + i));
        return v;
    }
};

std::vector<uint32_t> six(uint32_t v) {
    return std::vector<uint32_t>(6, v);
}

TEST(VsMatchFlow, UnattendedPlayEnds) {
    // The mode is compared as a signed byte: 8 and 9 are unattended, 7 and 0x88 are not. START
    // requests 0xFE. Idling requests 0xFF when the setting is on, no button is held and the signed
    // frame count has reached 1800; it wins if both hold. Just the low 16 bits of the held word
    // count, so 0x10000 is no button.
    struct row {
        const char *name;
        uint8_t mode, end_before;
        uint32_t pressed, held;
        uint8_t setting;
        uint32_t frames, end, pad_reads;
    };
    const row rows[] = {
        {"a player's mode", 7, 0, 0x0008, 0, 1, 5000, 0, 0},
        {"a negative mode is not unattended", 0x88, 0, 0x0008, 0, 1, 5000, 0, 0},
        {"START", 8, 0, 0x0008, 1, 1, 5000, 0xFE, 2},
        {"idle before 1800", 8, 0, 0, 0, 1, 1799, 0, 2},
        {"idle at 1800", 8, 0, 0, 0, 1, 1800, 0xFF, 2},
        {"idle, the held word beyond 16 bits", 8, 0, 0, 0x10000, 1, 1800, 0xFF, 2},
        {"idle at a negative count", 8, 0, 0, 0, 1, 0x80000000u, 0, 2},
        {"idle with the setting off", 8, 0, 0, 0, 0, 5000, 0, 2},
        {"a button held", 8, 0, 0, 0x0004, 1, 5000, 0, 2},
        {"START while idle: the idle end wins", 8, 0, 0x0008, 0, 1, 1800, 0xFF, 2},
        {"an end already requested", 9, 3, 0x0008, 0, 1, 5000, 3, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(k0::GAME_TYPE, r.mode);
        k.f.put8(END, r.end_before);
        k.f.put8(k0::OPT_IDLE_END, r.setting);
        k.f.put32(k0::STORY_FRAMES, r.frames);
        k.pressed[12] = r.pressed;
        k.held = r.held;
        k.run();
        EXPECT_EQ(k.f.get8(END), r.end);
        // Two reads mean one of the pressed word and one of the held word. A mode that is not
        // unattended, or an end already requested, stops the check before either read.
        EXPECT_EQ(k.args(k0::F_06007E34).size() + k.args(k0::F_06007DF8).size(), r.pad_reads);
        // This call depends on the mode alone: it is also expected in the last row, where the end
        // is already requested and no pad is read.
        EXPECT_EQ(k.args(vs::F_060635DC).size(), (int8_t)r.mode >= 8 ? 1u : 0u) << "the sign";
        EXPECT_EQ(k.args(vs::F_060633EC).size(), 1u) << "the pause display ends every run";
    }
}

TEST(VsMatchFlow, FirstFrameOpensTheMatch) {
    struct row {
        const char *name;
        // The centre is the signed 32-bit sum of the limits, halved toward zero. 10.0 and 110.0
        // give 60.0, or 0x003C0000. A sum of -3 gives -1, where an arithmetic shift would give -2.
        // 0x70000000 twice wraps to 0xE0000000, which is negative, and halves to 0xF0000000.
        uint32_t left, right, centre;
    };
    const row rows[] = {
        {"limits 10.0 and 110.0", 0x000A0000, 0x006E0000, 0x003C0000},
        {"an odd negative sum halves toward zero", 0xFFFFFFFDu, 0, 0xFFFFFFFFu},
        {"a sum beyond 31 bits is negative", 0x70000000, 0x70000000, 0xF0000000u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        // Flow state 0 is what makes this the first frame; it is expected to become 1, so the
        // opening is set up once.
        k.f.put8(REC + 10, 0);
        k.f.put8(PHASE, 0);
        k.f.put32(LIMIT_L, r.left);
        k.f.put32(LIMIT_R, r.right);
        k.f.put32(REC + 76, 0x1234);
        // Display tasks of slots 0 and 3 (signed values -1 and 5), fighters that fell: the marking is
        // not run in the opening.
        k.f.put32(k0::STORY_PANEL_TABLE + 0, GT_SCRATCH + 0x1A00);
        k.f.put32(k0::STORY_PANEL_TABLE + 12, GT_SCRATCH + 0x1B00);
        k.f.put8(k0::MATCH_LETTER + 0, 0xFF);
        k.f.put8(k0::MATCH_LETTER + 3, 5);
        k.fight(0, 0, 114);
        k.fight(1, 0, 114);
        k.run();
        EXPECT_EQ(k.f.get8(PHASE), 1u);
        EXPECT_EQ(k.f.get8(REC + 10), 1u);
        EXPECT_EQ(gt_hex(k.f.get32(REC + 56)), gt_hex(r.centre));
        EXPECT_EQ(k.f.get32(REC + 76), 0u);
        // The record is reset before the camera is framed, and the snap comes last since it needs
        // the targets: earlier it would take over old ones.
        EXPECT_EQ(k.order(), (std::vector<uint32_t>{vs::F_06061A30, vs::F_06061E8E, vs::F_06061F64}));
        EXPECT_EQ(k.args(vs::F_06061F64), (std::vector<uint32_t>{REC}));
        // The word at +130 is 16 plus the slot's signed letter byte: -1 gives 15 and 5 gives 21.
        // Read as unsigned, 0xFF would give 271.
        EXPECT_EQ(k.f.get16(GT_SCRATCH + 0x1A00 + 130), 15u);
        EXPECT_EQ(k.f.get16(GT_SCRATCH + 0x1B00 + 130), 21u);
        EXPECT_EQ(k.f.get8(fighter(0) + act::ACTION), 114u) << "no marking";
        EXPECT_EQ(k.f.get8(fighter(0) + act::PANEL), 0u);
        // The opening's first step in the same frame, after the six command steps.
        EXPECT_EQ(k.args(vs::F_06062E64), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
        // R6 is the slot's party byte with its sign extended: 1 for the two fighters, -1 for the
        // four empty slots.
        EXPECT_EQ(k.args(vs::F_06062E64, 6),
                  (std::vector<uint32_t>{1, 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}));
        EXPECT_EQ(k.commands(), six(4));
        EXPECT_EQ(k.f.get32(REC + 52), 64u);
        EXPECT_EQ(k.f.get8(REC + 11), 1u);
    }
}

TEST(VsMatchFlow, DecisionCountsSideChanges) {
    // The fight goes on while two sides meet among the fighters taking part, walked in slot order.
    // Sides 1, 2, 1 guard against comparing just the two ends, which are equal there. In 1, 102, 1
    // the middle fighter is out, which leaves 1, 1 and decides the match. Nobody left also decides
    // it.
    struct row {
        const char *name;
        std::vector<int> sides;  // by slot: -1 not in play, side + 100 when out
        uint8_t phase, mask;
        bool decided;
    };
    const row rows[] = {
        {"sides 1, 2, 1 go on", {1, 2, 1}, 0, 0, false},
        {"two of one side: decided", {1, 1}, 0, 0, true},
        {"sides 1, 2 go on", {1, 2}, 0, 0, false},
        {"everyone out: decided", {101, 102}, 0, 0, true},
        {"an out fighter takes no part", {1, 102, 1}, 0, 0, true},
        {"a slot not in play takes no part", {1, -1}, 0, 0, true},
        {"paused: not decided", {1, 1}, 0, 1, false},
        {"the rematch phase: not decided", {1, 1}, 3, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        // State 1 is the watching state. The decision turns it into 2, so it is not taken again in
        // a later frame.
        k.f.put8(REC + 10, 1);
        k.f.put8(PHASE, r.phase);
        k.f.put8(MASK, r.mask);
        k.f.put8(REC + 18, 7);
        for (size_t i = 0; i < r.sides.size(); ++i) {
            const int s = r.sides[i];
            // A slot given as -1 still gets a fighter of side 2 in the table before its party byte
            // is set to empty. If the table entry counted instead of the party byte, that row
            // would see two sides and go on.
            k.fight((int)i, s < 0 ? 2 : s % 100);
            if (s < 0) k.f.put8(k0::STORY_PARTY + i, 0xFF);
            if (s >= 100) k.f.put8(fighter((int)i) + act::PANEL, 0x80);
        }
        k.run();
        EXPECT_EQ(k.f.get8(PHASE), r.decided ? 2u : r.phase);
        EXPECT_EQ(k.f.get8(REC + 10), r.decided ? 2u : 1u);
        EXPECT_EQ(k.f.get8(REC + 18), r.decided ? 0xFFu : 7u);
        std::vector<uint32_t> seen = k.order();
        // The decision's own two calls come first; whatever the decided section adds in the same
        // frame is cut off. The min keeps resize from padding a shorter list with zeros.
        seen.resize(std::min<size_t>(seen.size(), 2));
        EXPECT_EQ(seen, (r.decided ? std::vector<uint32_t>{vs::F_06061A30, vs::F_06061E8E}
                                   : std::vector<uint32_t>{}));
    }
}

TEST(VsMatchFlow, KnockOutMarking) {
    // The first two rows are successive frames of one fall. Action 114 first sets bit 0x80 of the
    // panel byte, takes the pad away, drops the camera mark and clears bit 0x08 of the box mask,
    // leaving the points alone. The next frame finds that bit set, so the points become -1, the
    // action 101 and the motion 3, and F_0606D6E8 is called.
    struct row {
        const char *name;
        uint8_t phase, status, action, panel;
        uint32_t points, action_after, mode_after, panel_after, pad_after, mark_after, boxes_after;
        bool reset;
    };
    const row rows[] = {
        {"falling: marked out", 0, 1, 114, 0x01, 7, 114, 9, 0x81, 0xFF, 0, 0xF7, false},
        {"out and falling: lies", 0, 1, 114, 0x81, 0xFFFF, 101, 3, 0x81, 2, 1, 0xFF, true},
        {"out otherwise: points -1 only", 0, 1, 16, 0x80, 0xFFFF, 16, 9, 0x80, 2, 1, 0xFF, false},
        {"in the fight otherwise: untouched", 0, 1, 16, 0, 7, 16, 9, 0, 2, 1, 0xFF, false},
        {"the opening: no marking", 1, 1, 114, 0, 7, 114, 9, 0, 2, 1, 0xFF, false},
        {"a slot not in play: no marking", 0, 0xFF, 114, 0x80, 7, 114, 9, 0x80, 2, 1, 0xFF, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        // Step 3 lies behind the last working step of the opening and of the decided section, so
        // neither touches the fighter while the marking is tested.
        k.f.put8(REC + 11, 3);
        k.f.put8(PHASE, r.phase == 0 ? 2 : r.phase);  // the decided phase at its last step: no pause step
        k.fight(4, 1, r.action, 2);
        // Overrides the status that fight() has just set, so the empty-slot row still has a
        // complete fighter in the table.
        k.f.put8(k0::STORY_PARTY + 4, r.status);
        const uint32_t a = fighter(4);
        k.f.put8(a + act::PANEL, r.panel);
        k.f.put16(a + act::POINTS, 7);
        k.f.put8(a + act::MOTION, 9);
        k.f.put8(a + act::CAMERA_MARK, 1);
        k.f.put8(a + act::BOX_MASK, 0xFF);
        k.run();
        EXPECT_EQ(k.f.get16(a + act::POINTS), r.points);
        EXPECT_EQ(k.f.get8(a + act::ACTION), r.action_after);
        EXPECT_EQ(k.f.get8(a + act::MOTION), r.mode_after);
        EXPECT_EQ(k.f.get8(a + act::PANEL), r.panel_after);
        EXPECT_EQ(k.f.get8(a + act::PAD), r.pad_after);
        EXPECT_EQ(k.f.get8(a + act::CAMERA_MARK), r.mark_after);
        EXPECT_EQ(k.f.get8(a + act::BOX_MASK), r.boxes_after);
        EXPECT_EQ(k.args(vs::F_0606D6E8), r.reset ? std::vector<uint32_t>{a} : std::vector<uint32_t>{});
    }
}

TEST(VsMatchFlow, BannerStates) {
    // The size follows the timer. States 1 and 3 grow by 8 a frame up to 384 at 48, state 5 by 6
    // up to 384 at 64, and state 8 widens by 24 up to 384 at 16. State 6 shrinks by 12: at 31 it
    // leaves 12. The result is a signed 16-bit value: at 0x1000, 384 - 49152 = -48768 wraps to
    // 16768, which is positive, so the fold does not end there.
    struct row {
        const char *name;
        uint8_t state;
        uint32_t t, pattern, sx, sy, state_after, t_after;
        bool sound;
    };
    const row rows[] = {
        {"1 unfolds", 1, 47, 183, 384, 376, 1, 47, false},
        {"1 unfolded", 1, 48, 183, 384, 384, 2, 48, false},
        {"2 holds", 2, 500, 183, 384, 384, 2, 500, false},
        {"3 unfolds", 3, 10, 184, 384, 80, 3, 10, false},
        {"3 unfolded", 3, 48, 184, 384, 384, 4, 48, false},
        {"4 holds", 4, 0, 184, 384, 384, 4, 0, false},
        {"5 unfolds", 5, 63, 181, 384, 378, 5, 63, false},
        {"5 unfolded: the timer restarts", 5, 64, 181, 384, 384, 7, 0, false},
        {"6 folds", 6, 31, 181, 384, 12, 6, 31, false},
        {"6 folded: the timer runs on", 6, 32, 181, 384, 0, 8, 32, false},
        {"6 far past: the 16-bit value wraps positive", 6, 0x1000, 181, 384, 16768, 6, 0x1000, false},
        {"7 holds", 7, 23, 181, 384, 384, 7, 23, false},
        {"7 over: the sound", 7, 24, 181, 384, 384, 8, 0, true},
        {"8 stretches", 8, 15, 182, 360, 384, 8, 15, false},
        {"8 stretched", 8, 16, 182, 384, 384, 9, 0, false},
        {"9 holds", 9, 23, 182, 384, 384, 9, 23, false},
        {"9 over: no timer reset", 9, 24, 182, 384, 384, 0, 24, false},
        {"an unknown state keeps the defaults", 10, 99, 0x5555, 0x5555, 0x5555, 10, 99, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(REC + 21, r.state);
        // The kernel's frame counter is the banner's timer. States 5, 7 and 8 set it to 0 when
        // they end; the others let it run on, so state 6 enters 8 with the timer at 32, already
        // past the 16 frames of the stretch.
        k.f.put32(k0::FRAME_COUNT, r.t);
        k.f.put32(vs::PATTERNS, 0x06123456);
        // Replaces the rig's plain stub and fills the record with 0x5555, so fields the banner
        // leaves unset stand out. State 10 has to show this filler in its pattern and sizes.
        k.f.stub(k0::F_06005C82, [&k](sh2_ctx &c) {
            for (uint32_t o = 0; o < 60; o += 2) k.f.put16(c.r[4] + o, 0x5555);
        });
        k.run();
        // An assertion rather than an expectation, because draws[0] is read next and would be out
        // of range for an empty list.
        ASSERT_EQ(k.draws.size(), 1u);
        const banner_draw &d = k.draws[0];
        EXPECT_EQ(d.pattern, r.pattern);
        EXPECT_EQ(d.sx, r.sx);
        EXPECT_EQ(d.sy, r.sy);
        EXPECT_EQ(d.common,
                  (std::array<uint32_t, 10>{0x06123456, 0x00068000, 0, 0, 511, 0, 0, 160, 112, 24}));
        EXPECT_EQ(k.f.get8(REC + 21), r.state_after);
        EXPECT_EQ(k.f.get32(k0::FRAME_COUNT), r.t_after);
        EXPECT_EQ(k.args(k0::F_060082B4), r.sound ? std::vector<uint32_t>{176} : std::vector<uint32_t>{});
        EXPECT_EQ(k.args(k0::F_06005C82).size(), 1u);
    }
    // State 0 has to stop before the record is even prepared, so neither the draw nor F_06005C82
    // may be called.
    flow_rig k;
    k.run();
    EXPECT_TRUE(k.draws.empty()) << "state 0 draws nothing";
    EXPECT_TRUE(k.args(k0::F_06005C82).empty());
}

// Runs the opening in one rig from step 1. It waits for the moving point to stop, starts the
// banner, waits for the banner to end and then hands over to the fight.
TEST(VsMatchFlow, OpeningSequence) {
    flow_rig k;
    k.f.put8(PHASE, 1);
    k.f.put8(REC + 10, 1);
    k.f.put8(REC + 11, 1);
    // A nonzero word at +12 of the point record means it is still moving, which holds the opening
    // at step 1.
    k.f.put16(POINT + 12, 3);
    k.f.put32(k0::FRAME_COUNT, 40);
    k.run();
    EXPECT_EQ(k.f.get8(REC + 11), 1u) << "the point still moving";
    EXPECT_TRUE(k.order().empty());

    k.f.put16(POINT + 12, 0);
    // With the point at rest one frame does it all: command 3 to the six slots, banner state 5,
    // timer 0, sound 175 and step 2. The timer reset matters, since the banner's size is worked
    // out from it.
    k.run();
    EXPECT_EQ(k.commands(), six(3));
    EXPECT_EQ(k.f.get8(REC + 21), 5u);
    EXPECT_EQ(k.f.get32(k0::FRAME_COUNT), 0u);
    EXPECT_EQ(k.args(k0::F_060082B4), (std::vector<uint32_t>{175}));
    EXPECT_EQ(k.f.get8(REC + 11), 2u);

    k.run();
    EXPECT_EQ(k.f.get8(PHASE), 1u) << "the banner still up";
    // Banner state 0 is the signal that step 2 waits for. It is set by hand here; WholeMatch lets
    // the banner run down to it.
    k.f.put8(REC + 21, 0);
    // Set to 2 to show that the opening leaves the flow state alone, whereas the rematch is
    // expected to put it back to 1.
    k.f.put8(REC + 10, 2);
    k.run();
    EXPECT_EQ(k.args(vs::F_06061E40), (std::vector<uint32_t>{REC}));
    EXPECT_EQ(k.f.get8(PHASE), 0u);
    EXPECT_EQ(k.f.get8(REC + 11), 3u);
    EXPECT_EQ(k.f.get8(REC + 10), 2u) << "the opening leaves the flow state";
}

// Step 0 aims the camera at the middle of the limits, here 16.0 and 48.0, so at 32.0. Step 1 waits
// for the camera and the fighters and counts down, and step 2 waits for the banner.
TEST(VsMatchFlow, RematchSequence) {
    flow_rig k;
    k.f.put8(PHASE, 3);
    k.f.put32(LIMIT_L, 0x00100000);
    k.f.put32(LIMIT_R, 0x00300000);
    k.f.put32(REC + 76, 9);
    k.f.put32(k0::FRAME_COUNT, 77);
    k.run();
    EXPECT_EQ(k.commands(), six(8));
    EXPECT_EQ(k.f.get8(REC + 21), 1u);
    EXPECT_EQ(k.f.get32(k0::FRAME_COUNT), 0u);
    EXPECT_EQ(gt_hex(k.f.get32(REC + 56)), gt_hex(0x00200000));
    EXPECT_EQ(k.f.get32(REC + 76), 0u);
    EXPECT_EQ(k.f.get32(REC + 52), 64u);
    EXPECT_EQ(k.f.get8(REC + 11), 1u);

    struct row {
        const char *name;
        // The countdown runs while the camera's current centre equals its target and no slot is
        // busy. An answer of 1 or a negative one counts as ready, so empty slots don't block; 0
        // and 4 are busy. From 5 it goes to 4, and from 1 to 0, which starts the banner in the
        // same frame.
        uint32_t window_x, countdown;
        std::array<uint32_t, 6> results;
        uint32_t countdown_after, step_after;
    };
    const row rows[] = {
        {"the camera not there", 0, 5, {1, 1, 1, 1, 1, 1}, 5, 1},
        {"slot 5 busy", 0x00200000, 5, {1, 1, 1, 1, 1, 4}, 5, 1},
        {"slot 4 busy", 0x00200000, 5, {1, 1, 1, 1, 4, 1}, 5, 1},
        {"slot 0 busy", 0x00200000, 5, {0, 1, 1, 1, 1, 1}, 5, 1},
        {"all ready, empty slots too", 0x00200000, 5, {0xFFFFFFFFu, 1, 0x80000000u, 1, 1, 1}, 4, 1},
        {"the last frame", 0x00200000, 1, {1, 1, 1, 1, 1, 1}, 0, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig m;
        m.f.put8(PHASE, 3);
        m.f.put8(REC + 11, 1);
        m.f.put32(REC + 56, 0x00200000);
        // The current centre at +68 is written directly, since the camera's step routine is not
        // part of this run.
        m.f.put32(REC + 68, r.window_x);
        m.f.put32(REC + 52, r.countdown);
        m.results = r.results;
        m.run();
        EXPECT_EQ(m.f.get32(REC + 52), r.countdown_after);
        EXPECT_EQ(m.f.get8(REC + 11), r.step_after);
        if (r.step_after == 2) {
            EXPECT_EQ(m.commands(), six(10));
            EXPECT_EQ(m.f.get8(REC + 21), 5u);
            EXPECT_EQ(m.args(k0::F_060082B4), (std::vector<uint32_t>{175}));
        }
    }

    flow_rig m;
    m.f.put8(PHASE, 3);
    m.f.put8(REC + 11, 2);
    m.f.put8(REC + 10, 2);
    // Banner state 9 at timer 3 is well short of its 24 frames, so it survives the run and the
    // rematch has to stay at step 2.
    m.f.put8(REC + 21, 9);
    m.f.put32(k0::FRAME_COUNT, 3);
    m.run();
    EXPECT_EQ(m.f.get8(REC + 11), 2u) << "the banner still up";
    m.f.put8(REC + 21, 0);
    m.run();
    EXPECT_EQ(m.args(vs::F_06061E40), (std::vector<uint32_t>{REC}));
    EXPECT_EQ(m.f.get8(PHASE), 0u);
    // Unlike the opening, the rematch puts the flow state back to 1. Without that the next
    // knock-out would not be decided.
    EXPECT_EQ(m.f.get8(REC + 10), 1u) << "watching again";
    EXPECT_EQ(m.f.get8(REC + 11), 3u);
}

TEST(VsMatchFlow, DecidedWaitsForSettledFighters) {
    // Actions 16 and 101 count as settled, and one fighter doing anything else holds the section
    // at step 0. The two moving rows use slots 0 and 5, so a walk that leaves out either end is
    // noticed.
    struct row {
        const char *name;
        std::vector<uint32_t> actions;  // by slot, 0 = no fighter
        bool starts;
    };
    const row rows[] = {
        {"all standing or lying", {16, 101, 16}, true},
        {"empty entries pass", {0, 16, 0, 0, 0, 101}, true},
        {"slot 0 still moving", {17, 16}, false},
        {"slot 5 still moving", {16, 16, 16, 16, 16, 22}, false},
        {"no fighter at all", {}, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(PHASE, 2);
        k.f.put32(LIMIT_L, 0x00A00000);
        k.f.put32(LIMIT_R, 0x06E00000);
        // Nonzero filler for the words from +44 to +100, so that the zeros expected below must
        // come from the section itself.
        for (uint32_t o = 44; o < 104; o += 4) k.f.put32(REC + o, 0x11);
        for (size_t i = 0; i < r.actions.size(); ++i)
            if (r.actions[i] != 0) k.fight((int)i, 1, r.actions[i]);
        k.run();
        EXPECT_EQ(k.f.get8(REC + 11), r.starts ? 1u : 0u);
        if (!r.starts) {
            EXPECT_EQ(k.f.get32(LIMIT_R), 0x06E00000u);
            continue;
        }
        // The limits are saved before they are widened to 0 and 0x70000000. The saved pair is what
        // a rematch puts back, so the saving has to come first.
        EXPECT_EQ(k.f.get32(REC + 108), 0x00A00000u);
        EXPECT_EQ(k.f.get32(REC + 112), 0x06E00000u);
        EXPECT_EQ(k.f.get32(LIMIT_L), 0u);
        EXPECT_EQ(k.f.get32(LIMIT_R), 0x70000000u);
        EXPECT_EQ(k.f.get32(REC + 44), 0u);
        EXPECT_EQ(k.f.get32(REC + 48), 0u);
        for (uint32_t o = 80; o < 104; o += 4) EXPECT_EQ(k.f.get32(REC + o), 0u) << o;
        EXPECT_EQ(k.f.get32(REC + 52), 112u);
        EXPECT_EQ(k.commands(), six(6));
    }
}

TEST(VsMatchFlow, DecidedFadeAndClosingMusic) {
    // The level is the countdown divided by 16, taken before the decrement: 112 gives 7, 16 gives
    // 1 and 15 gives 0. If a slot does not answer idle, here 3 or 0 instead of 1, no level is sent
    // and the countdown stands still.
    struct row {
        const char *name;
        uint32_t countdown;
        std::array<uint32_t, 6> results;
        std::vector<uint32_t> levels;
        uint32_t countdown_after;
        bool paused;
    };
    const row rows[] = {
        {"112 gives 7", 112, {1, 1, 1, 1, 1, 1}, {7}, 111, false},
        {"16 gives 1", 16, {1, 1, 1, 1, 1, 1}, {1}, 15, false},
        {"15 gives 0", 15, {1, 1, 1, 1, 1, 1}, {0}, 14, false},
        {"1 to 0 pauses the music", 1, {1, 1, 1, 1, 1, 1}, {0}, 0, true},
        {"slot 2 not idle: the countdown stays", 112, {1, 1, 3, 1, 1, 1}, {}, 112, false},
        {"slot 5 not idle", 112, {1, 1, 1, 1, 1, 0}, {}, 112, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(PHASE, 2);
        k.f.put8(REC + 11, 1);
        // One fighter has to be in play: with none in play and none down the two counts would be
        // equal, and the rematch would start instead of the fade.
        k.fight(0, 1);
        k.f.put32(REC + 44, 0);  // one fighter in play, none down
        k.f.put32(REC + 52, r.countdown);
        k.results = r.results;
        k.run();
        // The same level goes out in R4 and in R5, so both argument lists must match.
        EXPECT_EQ(k.args(k0::F_060086D4), r.levels);
        EXPECT_EQ(k.args(k0::F_060086D4, 5), r.levels);
        EXPECT_EQ(k.f.get32(REC + 52), r.countdown_after);
        EXPECT_EQ(k.args(k0::F_060089BA).size(), r.paused ? 1u : 0u);
        // Reaching 0 does not change the step. The closing music starts in the next frame, when
        // the countdown is found at 0.
        EXPECT_EQ(k.f.get8(REC + 11), 1u);
    }
    // Countdown 0: the banner cleared, track 17 for ever, command 7 and 512 frames.
    flow_rig k;
    k.f.put8(PHASE, 2);
    k.f.put8(REC + 11, 1);
    // A banner that is still holding, so the 0 expected afterwards shows that the section takes it
    // down.
    k.f.put8(REC + 21, 4);
    k.fight(0, 1);
    k.f.put32(REC + 44, 5);  // counted down, not as many as in play: cleared
    k.run();
    EXPECT_EQ(k.f.get32(REC + 44), 0u);
    EXPECT_EQ(k.f.get8(REC + 21), 0u);
    EXPECT_EQ(k.args(k0::F_06008714), (std::vector<uint32_t>{17}));
    EXPECT_EQ(k.args(k0::F_06008714, 5), (std::vector<uint32_t>{15}));
    EXPECT_EQ(k.commands(), six(7));
    EXPECT_EQ(k.f.get32(REC + 52), 512u);
    EXPECT_EQ(k.f.get8(REC + 11), 2u);
}

TEST(VsMatchFlow, DecidedEveryoneDownStartsTheRematch) {
    // The fighters down, counted at REC + 44, are compared with the slots in play, and equality
    // starts the rematch. That includes 0 and 0, the row without anyone in play.
    struct row {
        const char *name;
        int in_play;
        uint32_t down;
        bool rematch;
    };
    const row rows[] = {
        {"both down", 2, 2, true},
        {"one of two down", 2, 1, false},
        {"no slot in play", 0, 0, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(PHASE, 2);
        k.f.put8(REC + 11, 1);
        k.f.put32(REC + 108, 0x00A00000);
        k.f.put32(REC + 112, 0x06E00000);
        k.f.put32(LIMIT_R, 0x70000000);
        for (int i = 0; i < r.in_play; ++i) k.fight(i, 1, 101);
        k.results = {0, 0, 0, 0, 0, 0};  // nobody idle: no fade in either case
        k.f.put32(REC + 44, r.down);
        k.f.put32(REC + 52, 50);
        k.run();
        EXPECT_EQ(k.f.get8(PHASE), r.rematch ? 3u : 2u);
        // The rematch puts the saved limits from +108 and +112 back; otherwise the wide ones stay.
        EXPECT_EQ(k.f.get32(LIMIT_L), r.rematch ? 0x00A00000u : 0u);
        EXPECT_EQ(k.f.get32(LIMIT_R), r.rematch ? 0x06E00000u : 0x70000000u);
        // Without a rematch the count goes back to 0 in each frame, so the fighters down have to
        // be counted anew for the next one. With a rematch it is left as it was.
        EXPECT_EQ(k.f.get32(REC + 44), r.rematch ? r.down : 0u);
        EXPECT_EQ(k.order(), r.rematch ? (std::vector<uint32_t>{vs::F_06061A30, vs::F_06061E8E})
                                       : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.get32(REC + 52), 50u);
    }
}

TEST(VsMatchFlow, DecidedEndRequest) {
    // Step 2 counts down once a frame and looks at the low 16 bits of the answer: 0x10000 is no
    // message, while 0x8001 is one although its sign bit is set. No message requests the end and
    // moves on to step 3. With a message waiting, a countdown of 0 or less after the decrement
    // empties the queue, so going from 0 to -1 empties it again.
    struct row {
        const char *name;
        uint32_t countdown, message, end_before;
        uint32_t end, step, countdown_after;
        bool emptied;
    };
    const row rows[] = {
        {"no message: the end at once", 512, 0, 0, 0xFF, 3, 511, false},
        {"a message in the high half only", 512, 0x10000, 0, 0xFF, 3, 511, false},
        {"a message waiting", 512, 0x8001, 0, 0, 2, 511, false},
        {"the time over empties the queue", 1, 0x8001, 0, 0, 2, 0, true},
        {"and goes on emptying it", 0, 0x8001, 0, 0, 2, 0xFFFFFFFFu, true},
        {"an end already requested stays", 9, 0, 0xFE, 0xFE, 3, 8, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(PHASE, 2);
        k.f.put8(REC + 11, 2);
        k.f.put32(REC + 52, r.countdown);
        k.f.put8(END, r.end_before);
        k.message = r.message;
        k.run();
        EXPECT_EQ(k.f.get8(END), r.end);
        EXPECT_EQ(k.f.get8(REC + 11), r.step);
        EXPECT_EQ(k.f.get32(REC + 52), r.countdown_after);
        // The queue is emptied with 0 in R4, and the end is not requested in that same frame.
        EXPECT_EQ(k.args(vs::F_060654CE), r.emptied ? std::vector<uint32_t>{0} : std::vector<uint32_t>{});
    }
}

// START toggles the player's own bit: the mask goes 1, 3, 2, 0. The level changes just at the two
// ends, to 4 when the first player pauses and back to 7 when the last one resumes.
TEST(VsMatchFlow, PauseByStart) {
    flow_rig k;
    k.f.put8(PHASE, 0);
    k.f.put8(REC + 10, 2);
    k.fight(0, 1, 16, 0);
    k.fight(1, 2, 16, 1);
    k.fight(2, 2, 16, 0xFF);  // computer-controlled: not read
    // Player 0 pauses, player 1 too, player 0 resumes (still paused), player 1 resumes.
    const struct {
        int player;
        uint32_t mask;
        std::vector<uint32_t> levels;
    } steps[] = {{0, 1, {4}}, {1, 3, {}}, {0, 2, {}}, {1, 0, {7}}};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.player);
        k.pressed = {};
        k.pressed[s.player] = 0x0008;
        // The word for all players carries START as well. With players under a pad it must not end
        // the match, which the check of END confirms.
        k.pressed[12] = 0x0008;
        k.run();
        EXPECT_EQ(k.f.get8(MASK), s.mask);
        EXPECT_EQ(k.args(k0::F_060086D4), s.levels);
        EXPECT_EQ(k.args(k0::F_06007E34), (std::vector<uint32_t>{0, 1})) << "players under a pad only";
        EXPECT_EQ(k.f.get8(END), 0u);
    }
    // Other buttons do nothing; outside the fight START is not read.
    k.pressed = {};
    // The low byte with every bit set except START's 0x08.
    k.pressed[0] = 0x00F7;
    k.run();
    EXPECT_EQ(k.f.get8(MASK), 0u);
    k.f.put8(PHASE, 2);
    // Step 3 keeps the decided section quiet, so the empty list of pad reads shows that the phase
    // alone shuts the pause out.
    k.f.put8(REC + 11, 3);
    k.pressed[0] = 0x0008;
    k.run();
    EXPECT_EQ(k.f.get8(MASK), 0u);
    EXPECT_TRUE(k.args(k0::F_06007E34).empty());
}

TEST(VsMatchFlow, StartWithoutPlayersEndsTheMatch) {
    // With no fighter under a pad, START can't pause anyone. The flow reads the word for all
    // players, number 12, and requests 0xFF, unless an end has already been requested.
    struct row {
        const char *name;
        uint32_t pressed, end_before, end;
    };
    const row rows[] = {
        {"START", 0x0008, 0, 0xFF},
        {"another button", 0x0004, 0, 0},
        {"an end already requested", 0x0008, 0xFE, 0xFE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(PHASE, 0);
        k.fight(0, 1, 16, 0xFF);
        k.fight(1, 2, 16, 0xFF);
        k.f.put8(END, r.end_before);
        k.pressed[12] = r.pressed;
        k.run();
        EXPECT_EQ(k.f.get8(END), r.end);
        // Exactly one read, of player 12. The check for unattended play would read pads too, so
        // this also shows that it is not what requested the end.
        EXPECT_EQ(k.args(k0::F_06007E34), (std::vector<uint32_t>{12}));
        EXPECT_EQ(k.f.get8(MASK), 0u);
    }
}

}  // namespace

// A whole match frame by frame, the kernel's frame counter counted up after every run: the opening with
// its banner sequence, the fight until a fighter falls, the decision, the gathering, the music fade, the
// closing music and the end request.
TEST(VsMatchFlow, WholeMatch) {
    // One rig runs frame after frame, and nothing but the fall is set from outside. The command
    // step answers 1 for each slot and does not count anyone down, so REC + 44 stays 0 against two
    // in play and the match closes instead of going to a rematch.
    flow_rig k;
    k.f.put8(REC + 10, 0);
    k.f.put8(PHASE, 0);
    k.f.put32(LIMIT_L, 0);
    k.f.put32(LIMIT_R, 0x01000000);
    k.fight(0, 0);
    k.fight(1, 1);
    // The phase change's clear of the record (the step, the commands, the banner and the slot words).
    k.f.stub(vs::F_06061A30, [&k](sh2_ctx &c) {
        for (uint32_t o : {8u, 9u, 11u}) k.f.put8(c.r[4] + o, 0);
        for (uint32_t o = 12; o < 44; ++o) k.f.put8(c.r[4] + o, 0);
        for (uint32_t o = 80; o < 176; o += 4) k.f.put32(c.r[4] + o, 0);
    });
    std::vector<uint32_t> phases, patterns, levels;
    int paused_at = -1, track_at = -1, end_at = -1;
    // The bound of 400 ends the loop if no end is ever requested; end_at then stays -1 and the
    // checks below fail.
    for (int frame = 0; frame < 400 && end_at < 0; ++frame) {
        if (frame == 131) k.f.put8(fighter(1) + act::ACTION, 114);  // B falls
        k.run();
        phases.push_back(k.f.get8(PHASE));
        for (const banner_draw &d : k.draws) patterns.push_back(d.pattern);
        for (uint32_t l : k.args(k0::F_060086D4)) levels.push_back(l);
        if (!k.args(k0::F_060089BA).empty()) paused_at = frame;
        if (!k.args(k0::F_06008714).empty()) track_at = frame;
        if (k.f.get8(END) != 0) end_at = frame;
        // Counting after the run means that a timer reset to 0 within a run is seen as 1 by the
        // next.
        k.f.put32(k0::FRAME_COUNT, k.f.get32(k0::FRAME_COUNT) + 1);
    }
    // Gives the first frame at or after `from` with that phase, or -1 if it does not occur.
    auto first = [&](uint32_t phase, int from) {
        for (int i = from; i < (int)phases.size(); ++i)
            if (phases[i] == phase) return i;
        return -1;
    };
    EXPECT_EQ(first(1, 0), 0);
    EXPECT_EQ(first(0, 0), 129) << "the fight once banner 5-7-8-9 is over";
    // The decision comes before the marking within a run, so a fighter marked out in frame 131 is
    // missed by that frame's decision and seen by the next one's.
    EXPECT_EQ(first(2, 0), 132) << "B marked out in frame 131, the decision in the next";
    EXPECT_EQ(k.f.get8(fighter(1) + act::ACTION), 101u);
    // The banner starts in frame 1 and is first drawn in frame 2 at timer 1. State 5 draws 64
    // times and state 7 24 times, which makes 88 of pattern 181; states 8 and 9 draw 16 and 24
    // times, 40 of pattern 182. The 128 draws fill frames 2 to 129, and the fight begins in the
    // last of them.
    EXPECT_EQ(patterns.size(), 128u);
    EXPECT_EQ(std::count(patterns.begin(), patterns.begin() + 88, 181), 88);
    EXPECT_EQ(std::count(patterns.begin() + 88, patterns.end(), 182), 40);
    // Asserted because front() and back() on an empty vector are undefined.
    ASSERT_EQ(levels.size(), 112u) << "the fade: one level a frame";
    EXPECT_EQ(levels.front(), 7u);
    EXPECT_EQ(levels.back(), 0u);
    // The section gathers the fighters in frame 132 and fades from 133, so the 112 levels end in
    // frame 244. The music starts in 245, and the queue has no message in 246, which requests the
    // end at once.
    EXPECT_EQ(paused_at, 244);
    EXPECT_EQ(track_at, 245);
    EXPECT_EQ(end_at, 246);
    EXPECT_EQ(k.f.get8(END), 0xFFu);
    EXPECT_EQ(k.commands(), six(7));
}

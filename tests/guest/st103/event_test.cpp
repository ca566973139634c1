// The event routine's frame, its state heads (the opening, the weakened slot-8 actor, the cleared field,
// the re-framing for scene 8, the three watches with the player's revival and slot 7's cue) and its
// common body (scene 8's twelve script steps and the step switch through the image's table). The scene
// chain, the steps and the frame's end are recorders here.
#include "event_rig.h"

namespace {

using namespace st103_event;

// The routine's entry: R11 to R8 and PR pushed in that order, 156 bytes, the record at +152; a state
// without a head (7, 0x80 and up, or past 6) goes straight to the common body.
TEST(St103Event, FrameAndStatesWithoutHead) {
    for (uint8_t s : {7, 8, 0x80, 0xFF}) {
        SCOPED_TRACE(int(s));
        rig r;
        r.state(s);
        r.f.put8(k0::STORY_EVENT, 3);
        r.f.c.r[8] = 0x88, r.f.c.r[9] = 0x99, r.f.c.r[10] = 0xAA, r.f.c.r[11] = 0xBB;
        r.f.c.pr = 0x06012344;
        r.f.run_raw(st103::F_060994F4);
        ASSERT_EQ(r.f.calls.size(), 1u) << "no head, no script step";
        const call_rec &j = r.f.calls[0];
        EXPECT_EQ(gt_hex(j.addr), gt_hex(CHAIN));
        EXPECT_EQ(gt_hex(j.r[15]), gt_hex(FRAME));
        EXPECT_EQ(gt_hex(j.r[2]), gt_hex(CHAIN));
        EXPECT_EQ(gt_hex(r.f.get32(FRAME + 152)), gt_hex(REC));
        const uint32_t want[] = {0xBB, 0xAA, 0x99, 0x88, 0x06012344};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(r.f.get32(GT_STACK_TOP - 4 - 4 * i)), gt_hex(want[i]));
    }
}

// State 0: scene 1, the window at 0x02800000 with half-width 0 applied, the counter cleared, state 1;
// it runs while a scene is already running (no suppression test).
TEST(St103Event, Opening) {
    rig r;
    r.state(0);
    r.f.put8(k0::STORY_EVENT, 5);
    r.suppressed = 1;
    r.run();
    const std::vector<callee> want = {
        {CLEAR, 0x06099550}, {FRAMING, 0x0609955A}, {APPLY, 0x06099576}, {CHAIN, 0}};
    ASSERT_EQ(r.f.calls.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.callees()[i], want[i]);
        EXPECT_EQ(gt_hex(r.f.calls[i].r[4]), gt_hex(REC));
    }
    EXPECT_EQ(r.last(), CHAIN) << "scene 1 goes down the chain";
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(REC + 10), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), gt_hex(0x02800000u));
    EXPECT_EQ(r.f.get32(REC + 76), 0u);
    EXPECT_EQ(r.f.get32(REC + 52), 0u);
}

// State 1: slot 8's actor at or below an eighth of its maximum (rounded toward zero) starts scene 2 and
// is set to exactly that eighth.
TEST(St103Event, WeakenedSlot8) {
    struct row {
        const char *name;
        uint32_t suppressed;
        bool actor;
        uint16_t points, max;
        bool starts;
        uint16_t points_after;
    };
    const row rows[] = {
        {"12 of 100: the eighth", 0, true, 12, 100, true, 12},
        {"13 of 100: above", 0, true, 13, 100, false, 13},
        {"below, even negative: raised to the eighth", 0, true, 0xFFF0, 100, true, 12},
        {"a negative maximum rounds toward zero", 0, true, 0xFFF4, 0xFF9C, true, 0xFFF4},
        {"-11 is above -12", 0, true, 0xFFF5, 0xFF9C, false, 0xFFF5},
        {"suppressed", 1, true, 0, 100, false, 0},
        {"no actor in slot 8: waits", 0, false, 0, 0, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.state(1);
        r.suppressed = w.suppressed;
        if (!w.actor) r.f.put32(k0::STORY_ACTORS + 32, 0);
        r.f.put16(S8 + act::POINTS, w.points);
        r.f.put16(S8 + act::POINTS_MAX, w.max);
        r.run();
        std::vector<callee> want = {{ALLOWED, 0x0609958C}};
        if (w.starts) want.insert(want.end(), {{CLEAR, 0x060995E4}, {FRAMING, 0x060995EE}});
        want.push_back({CHAIN, w.starts ? 0x060995EEu : 0x0609958Cu});
        EXPECT_EQ(r.callees(), want);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 2u : 0u);
        EXPECT_EQ(r.f.get8(REC + 10), w.starts ? 2u : 1u);
        EXPECT_EQ(gt_hex(r.f.get32(REC + 52)), gt_hex(w.starts ? 112u : 0x11111111u));
        EXPECT_EQ(gt_hex(r.f.get16(S8 + act::POINTS)), gt_hex(w.points_after));
    }
}

// State 2: once slots 8 to 31 are empty, scene 3 and state 3 (the counter untouched).
TEST(St103Event, FieldCleared) {
    struct row {
        const char *name;
        uint32_t suppressed, present;
        bool starts;
    };
    const row rows[] = {{"cleared", 0, 0, true}, {"one left", 0, 1, false}, {"suppressed", 1, 0, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.state(2);
        r.suppressed = w.suppressed, r.present = w.present;
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 3u : 0u);
        EXPECT_EQ(r.f.get8(REC + 10), w.starts ? 3u : 2u);
        EXPECT_EQ(r.f.get32(REC + 52), 0x11111111u);
        if (w.suppressed == 0) {
            EXPECT_EQ(r.f.calls[1].addr, COUNT);
            EXPECT_EQ(r.f.calls[1].r[4], 8u);
            EXPECT_EQ(r.f.calls[1].r[5], 31u);
            EXPECT_EQ(r.f.calls[1].pr, 0x0609963Au);
        }
        if (w.starts) {
            EXPECT_EQ(r.callees()[3], (callee{FRAMING, 0x0609965C}));
        }
    }
}

// State 3: only the event flag 8 (signed) passes; the list and the target half-width survive the
// re-framing, the picture flag is cleared, state 7, and scene 8 runs on the same frame.
TEST(St103Event, ReframeForScene8) {
    for (uint8_t ev : {3, 0x88, 8}) {
        SCOPED_TRACE(int(ev));
        rig r;
        r.state(3);
        r.f.put8(k0::STORY_EVENT, ev);
        r.f.put32(REC + 36, 0x01020304), r.f.put32(REC + 40, 0x05060700), r.f.put32(REC + 76, 0x00440000);
        r.f.stub(FRAMING, [&r](sh2_ctx &) {
            r.f.put32(REC + 36, 0xAAAAAAAA), r.f.put32(REC + 40, 0xBBBBBBBB), r.f.put32(REC + 76, 0xCC);
        });
        r.f.put8(REC + 11, 40);  // the step byte past the table: the frame ends after the script steps
        r.run();
        if (ev != 8) {
            EXPECT_EQ(r.callees(), (std::vector<callee>{{CHAIN, SH2_SENTINEL_PR}}));
            EXPECT_EQ(r.f.get8(REC + 10), 3u);
            continue;
        }
        const std::vector<callee> want = {
            {CLEAR, 0x0609969A}, {FRAMING, 0x060996A4}, {APPLY, 0x060996D6}, {END, 0x06099C96}};
        EXPECT_EQ(r.callees(), want);
        EXPECT_EQ(gt_hex(r.f.get32(REC + 36)), gt_hex(0x01020304u));
        EXPECT_EQ(gt_hex(r.f.get32(REC + 40)), gt_hex(0x05060700u));
        EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), gt_hex(0x00440000u));
        EXPECT_EQ(r.f.get32(REC + 44), 0u);
        EXPECT_EQ(r.f.get8(REC + 10), 7u);
    }
}

// States 4 to 6: the first fixed actor kept in play and slot 7's cue.
TEST(St103Event, Watches) {
    struct row {
        const char *name;
        uint8_t state;
        uint32_t subtask;
        uint8_t status, b_action;
        bool revived, starts;
    };
    const row rows[] = {
        {"4: a sub-task: points refilled only", 4, 0x060C5000, 0x80, 0, false, false},
        {"4: down without a sub-task: revived", 4, 0, 0x80, 0, true, false},
        {"4: standing: left alone", 4, 0, 0x7F, 0, false, false},
        {"4: slot 7 in action 114: scene 13", 4, 0x060C5000, 0, 114, false, true},
        {"5: revived and scene 14", 5, 0, 0xFF, 114, true, true},
        {"6: revived and scene 15", 6, 0, 0x80, 114, true, true},
        {"6: action 113 waits", 6, 0, 0, 113, false, false},
        {"5: suppressed: nothing", 5, 0, 0x80, 114, false, false},
    };
    const uint32_t ALLOW[] = {0x060996E4, 0x06099854, 0x060999E0},
                   RESET_A[] = {0x060997B4, 0x06099940, 0x06099ACC};
    const uint32_t SPAWN[] = {0x060997D2, 0x0609995E, 0x06099AEA},
                   RESET_B[] = {0x06099806, 0x06099992, 0x06099B1A};
    const uint32_t CLR[] = {0x06099834, 0x060999C0, 0x06099B48}, FRM[] = {0x0609983E, 0x060999CA, 0x06099B52};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        const int i = w.state - 4;
        rig r;
        r.state(w.state);
        r.f.put32(k0::STORY_SUBTASKS + 4 * P, w.subtask);
        r.f.put8(k0::STORY_PARTY + P, w.status);
        r.f.put16(A + act::POINTS, 3), r.f.put16(A + act::POINTS_MAX, 300);
        r.f.put16(A + act::COLOUR, 1), r.f.put16(A + act::BASE_COLOUR, 162);
        r.f.put16(A + act::GAUGE, 1), r.f.put16(A + act::GAUGE_MAX, 248);
        r.f.put16(A + act::STUN, 1), r.f.put16(A + act::STUN_MAX, 252);
        r.f.put8(A + act::CAMERA_MARK, 1);
        r.f.put8(B + act::ACTION, w.b_action);
        r.f.put32(REC + 52, 77);
        r.suppressed = w.b_action == 114 && !w.revived && !w.starts;
        r.run();
        std::vector<callee> want = {{ALLOWED, ALLOW[i]}};
        if (w.revived) want.insert(want.end(), {{RESET, RESET_A[i]}, {SUBTASK, SPAWN[i]}});
        if (w.starts) want.insert(want.end(), {{RESET, RESET_B[i]}, {CLEAR, CLR[i]}, {FRAMING, FRM[i]}});
        want.push_back({CHAIN, want.back().pr});
        EXPECT_EQ(r.callees(), want);
        const bool refilled = w.revived || w.subtask != 0;
        EXPECT_EQ(r.f.get16(A + act::POINTS), refilled ? 300u : 3u);
        EXPECT_EQ(r.f.get16(A + act::GAUGE), w.revived ? 248u : 1u);
        EXPECT_EQ(r.f.get16(A + act::STUN), w.revived ? 252u : 1u);
        EXPECT_EQ(r.f.get16(A + act::COLOUR), w.revived ? 162u : 1u);
        EXPECT_EQ(r.f.get8(A + act::CAMERA_MARK), w.revived ? 0u : 1u);
        EXPECT_EQ(r.f.get8(A + act::BOUNDS_OFF), w.revived ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::BOX_MASK), w.revived ? 0xFFu : 0u);
        EXPECT_EQ(r.f.get8(A + act::PAD), w.revived ? 0xFFu : 0u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.revived ? 105u : 0u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.revived ? 9u : 0u);
        EXPECT_EQ(gt_hex(r.f.get16(C + 2)), gt_hex(w.revived ? 2u : 0x2222u));
        if (w.revived) {
            EXPECT_EQ(r.f.calls[2].r[5], 2u) << "sub-task 2";
        }
        for (const call_rec &k : r.f.calls) {
            if (k.addr == CLEAR || k.addr == FRAMING) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(REC));
            }
        }
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 13u + i : 0u);
        EXPECT_EQ(r.f.get8(REC + 10), w.starts ? 7u : w.state);
        EXPECT_EQ(r.f.get8(B + act::ACTION), w.starts ? 101u : w.b_action);
        EXPECT_EQ(r.f.get8(B + act::MOTION), w.starts ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get16(B + act::POINTS)), gt_hex(w.starts ? 0xFFFFu : 0u));
        EXPECT_EQ(r.f.get32(REC + 52), w.starts && w.state != 6 ? 112u : 77u) << "state 6 keeps the counter";
    }
}

// The watches without their actors: an empty first fixed actor skips the upkeep, an empty companion
// task the state word, an empty slot 7 waits.
TEST(St103Event, WatchesWithEmptySlots) {
    rig r;
    r.state(5);
    r.f.put32(k0::STORY_ACTORS + 4 * P, 0);
    r.f.put32(k0::STORY_ACTORS + 4 * 7, 0);
    r.run();
    EXPECT_EQ(r.callees(), (std::vector<callee>{{ALLOWED, 0x06099854}, {CHAIN, 0x06099854}}));
    rig q;
    q.state(6);
    q.f.put8(k0::STORY_PARTY + P, 0x80);
    q.f.put32(k0::STORY_PANEL_TABLE + 4 * P, 0);
    q.run();
    EXPECT_EQ(q.f.get8(A + act::ACTION), 105u);
    EXPECT_EQ(q.f.get8(REC + 10), 6u);
}

// The entries inside the heads, each from its own address with the registers it finds.
TEST(St103Event, HeadEntries) {
    {  // the opening's second half
        rig r;
        r.frame();
        r.run(0x0609956C);
        EXPECT_EQ(r.callees(), (std::vector<callee>{{APPLY, 0x06099576}, {CHAIN, 0x06099576}}));
        EXPECT_EQ(r.f.get8(REC + 10), 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u) << "the flag was the first half's";
    }
    {  // state 1 past its suppression test
        rig r;
        r.frame();
        r.suppressed = 1;
        r.f.put16(S8 + act::POINTS, 1), r.f.put16(S8 + act::POINTS_MAX, 8);
        r.run(0x06099594);
        EXPECT_EQ(r.f.calls[0].addr, CLEAR);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 2u);
    }
    {  // state 3 past its test of the flag
        rig r;
        r.frame();
        r.f.put8(REC + 11, 31);
        r.run(0x06099670);
        EXPECT_EQ(r.f.calls[0].addr, CLEAR);
        EXPECT_EQ(r.f.get8(REC + 10), 7u);
    }
    {  // state 4's revival from the gauge's store: R1 at R2 + R0
        rig r;
        r.frame();
        r.f.put32(FRAME + 148, A);
        r.f.c.r[0] = 246, r.f.c.r[1] = 0x1234, r.f.c.r[2] = A;
        r.run(0x06099770);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::GAUGE)), gt_hex(0x1234u));
        EXPECT_EQ(r.f.get16(A + act::POINTS), 0u) << "the copies before the entry do not run";
        EXPECT_EQ(r.callees()[0], (callee{RESET, 0x060997B4}));
        EXPECT_EQ(r.f.get16(C + 2), 2u);
    }
    {  // state 4's slot-7 test from the byte's conversion: 0xFFFFFF72 is 114
        rig r;
        r.frame();
        r.f.put32(FRAME + 148, B);
        r.f.c.r[0] = 0xFFFFFF72u;
        r.run(0x060997F2);
        EXPECT_EQ(r.callees()[0], (callee{RESET, 0x06099806}));
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 13u);
    }
    {  // state 5 at the first fixed actor's store (R0, R3 as stated): the actor loaded again, stored,
       // then down without a sub-task: revived, scene 14
        rig r;
        r.frame();
        r.f.put32(FRAME + 148, 0xDEAD0000u);
        r.f.put8(k0::STORY_PARTY + P, 0x80);
        r.f.put8(B + act::ACTION, 114);
        r.f.c.r[0] = k0::STORY_ACTORS, r.f.c.r[3] = game::FIXED_SLOTS;
        r.run(0x06099866);
        EXPECT_EQ(r.callees()[0], (callee{RESET, 0x06099940}));
        EXPECT_EQ(r.f.get8(A + act::ACTION), 105u);
        EXPECT_EQ(r.f.get16(C + 2), 2u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 14u);
        EXPECT_EQ(gt_hex(r.f.get32(REC + 52)), gt_hex(112u));
    }
    {  // state 5's state word of the task in R2, then slot 7
        rig r;
        r.frame();
        r.f.c.r[2] = C;
        r.run(0x0609996C);
        EXPECT_EQ(r.f.get16(C + 2), 2u);
        ASSERT_EQ(r.f.calls.size(), 1u) << "slot 7 not in action 114: the chain";
        EXPECT_EQ(r.last(), CHAIN);
    }
    {  // state 6's task load: R0 = the task table, R2 = the slot
        rig r;
        r.frame();
        r.f.put32(k0::STORY_PANEL_TABLE + 4 * 3, C);
        r.f.c.r[0] = k0::STORY_PANEL_TABLE, r.f.c.r[2] = 3;
        r.run(0x06099AF0);
        EXPECT_EQ(r.f.get16(C + 2), 2u);
        EXPECT_EQ(r.last(), CHAIN);
    }
}

// Scene 8's common body: twelve script steps in order with their slots, participants and return
// points, each result in its frame slot (+88 untouched); then one step through the image's table, or
// the frame's end for a step byte of 31 or more.
TEST(St103Event, Scene8Body) {
    struct row {
        const char *name;
        uint8_t step;
        int16_t d;
        uint32_t jump;
    };
    const row rows[] = {
        {"a displacement off the handlers", 20, 3000, 0x06099CBA + 3000},
        {"step 30 with another displacement", 30, 4600, 0x06099CBA + 4600},
        {"a displacement the image holds elsewhere", 5, 16, 0x06099CCA},
        {"step byte 31", 31, 0, END},
        {"step byte 0xFF", 0xFF, 0, END},
    };
    const uint32_t slots[] = {0, P, P + 1, P + 2, P + 3, P + 4, 8, 7, 12, 11, 10, 9};
    const uint32_t lanes[] = {0, 1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255};
    const uint32_t results[] = {120, 116, 112, 108, 104, 100, 96, 92, 84, 80, 76, 72};
    const uint32_t rets[] = {0x06099B74, 0x06099B88, 0x06099B9C, 0x06099BB0, 0x06099C16, 0x06099C2A,
                             0x06099C3C, 0x06099C4E, 0x06099C60, 0x06099C72, 0x06099C84, 0x06099C96};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.state(7);
        r.f.put8(k0::STORY_EVENT, 8);
        r.f.put8(REC + 11, w.step);
        if (w.step < 31) r.f.put16(st103::SCENE8_STEPS + 2 * w.step, (uint16_t)w.d);
        if (w.jump != END) r.f.stub(w.jump);
        r.f.fill(FRAME + 60, FRAME + 124, 0x33);
        r.run();
        ASSERT_EQ(r.f.calls.size(), 13u);
        for (int k = 0; k < 12; ++k) {
            const call_rec &s = r.f.calls[k];
            EXPECT_EQ(s.addr, SCRIPT);
            EXPECT_EQ(s.r[4], slots[k]) << k;
            EXPECT_EQ(gt_hex(s.r[5]), gt_hex(REC));
            EXPECT_EQ(s.r[6], lanes[k]);
            EXPECT_EQ(gt_hex(s.pr), gt_hex(rets[k]));
            EXPECT_EQ(gt_hex(r.f.get32(FRAME + results[k])), gt_hex(0x100 + slots[k]));
        }
        EXPECT_EQ(r.f.get32(FRAME + 88), 0x33333333u);
        const call_rec &j = r.f.calls[12];
        EXPECT_EQ(gt_hex(j.addr), gt_hex(w.jump));
        if (w.jump != END) {
            EXPECT_EQ(j.r[0], (uint32_t)w.d);
            EXPECT_EQ(j.r[1], 2u * w.step);
        } else {
            EXPECT_EQ(gt_hex(j.r[0]), gt_hex(END));
        }
    }
}

// Scene 8's steps 0 to 6, each from the step switch: what it waits for, its cues and where it leaves
// (the advance with the next step, or the frame's end).
TEST(St103Event, Scene8Steps) {
    constexpr uint32_t A0 = 0x060C2000u, ADV = st103::F_0609AE32, EC8 = st103::F_06099EC8;
    constexpr uint32_t MSG = game::F_06064B84, ABS = k0::F_0601BBBC, QUEUE = game::F_06064C34;
    struct field {
        uint32_t addr;
        uint8_t width;
        uint32_t value;
    };
    struct row {
        const char *name;
        uint8_t step;
        std::function<void(rig &)> setup;
        std::vector<uint32_t> calls;  // besides the script steps
        uint32_t exit_r0;             // the advance's step, or 0 for the frame's end
        std::vector<field> fields;
    };
    const uint32_t D[] = {80, 144, 236, 326, 466, 610, 684};
    auto cmd = [](uint32_t n, uint32_t v) { return field{REC + 12 + n, 1, v}; };
    auto par = [](uint32_t n, uint32_t v) { return field{REC + 80 + 4 * n, 4, v}; };
    auto xs = [](int32_t x0, int32_t x7) {
        return [=](rig &r) {
            r.f.put32(A0 + act::X, (uint32_t)x0);
            r.f.put32(B + act::X, (uint32_t)x7);
        };
    };
    auto camera_at = [](bool there) {
        return [=](rig &r) {
            r.f.put32(REC + 56, 0x00500000);
            r.f.put32(REC + 68, there ? 0x00500000 : 0x00500001);
        };
    };
    const row rows[] = {
        {"0: slots 2, 1 cued, slot 7 to the fixed actor's X",
         0,
         [](rig &r) { r.f.put32(A + act::X, 0x00123456); },
         {},
         1,
         {cmd(2, 20), cmd(1, 20), par(7, 0x00123456), cmd(7, 2)}},
        {"1: a message queued waits",
         1,
         [](rig &r) { r.queued = 9; },
         {QUEUE},
         0,
         {{REC + 136, 4, 0x11111111}}},
        {"1: only the low half of the queue's word counts",
         1,
         [&](rig &r) {
             r.queued = 0x10000;
             xs(-1, -2)(r);
         },
         {QUEUE},
         2,
         {{REC + 136, 4, 0x11111111}, {REC + 56, 4, 0xFFFFFFFF}}},
        {"1: the middle truncates toward zero",
         1,
         xs(0x00100000, 0x00300000),
         {QUEUE},
         2,
         {{REC + 56, 4, 0x00200000}}},
        {"2: the camera not there waits", 2, camera_at(false), {}, 0, {cmd(0, 0x11)}},
        {"2: there: slot 0 and the three cued",
         2,
         camera_at(true),
         {},
         3,
         {par(0, 0), cmd(0, 21), cmd(2, 24), cmd(1, 24), cmd(P, 24)}},
        {"3: 128.0 apart: cued, step 4",
         3,
         xs(0x00100000, 0x00900000),
         {ABS},
         0,
         {par(7, 48), cmd(7, 22), par(0, 0xFFFFFFB0), cmd(0, 23), {REC + 11, 1, 4}}},
        {"3: a unit further waits",
         3,
         xs(0x00900001, 0x00100000),
         {ABS},
         0,
         {cmd(7, 0x11), {REC + 11, 1, 3}}},
        {"4: slot 0 not at 19 waits", 4, [](rig &r) { r.result[0] = 0xFFFFFFFF; }, {}, 0, {}},
        {"5: queued waits even with the camera there",
         5,
         [&](rig &r) {
             camera_at(true)(r);
             r.queued = 1;
         },
         {QUEUE},
         0,
         {cmd(0, 0x11)}},
        {"5: the camera not there waits", 5, camera_at(false), {QUEUE}, 0, {cmd(0, 0x11)}},
        {"5: slot 0 released, messages 10 to 12", 5, camera_at(true), {QUEUE, MSG, MSG, MSG}, 6, {cmd(0, 1)}},
        {"6: the fade's 128 frames, step 7",
         6,
         [](rig &) {},
         {QUEUE},
         0,
         {par(P, 0), cmd(P, 25), par(7, 0), cmd(7, 26), {REC + 52, 4, 128}, {REC + 11, 1, 7}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.state(7);
        r.f.put8(k0::STORY_EVENT, 8);
        r.f.put8(REC + 11, w.step);
        r.f.put32(k0::STORY_ACTORS, A0);
        r.f.fill(A0, A0 + 320, 0);
        r.f.put16(st103::SCENE8_STEPS + 2 * w.step, D[w.step]);
        r.f.stub(ADV);
        r.f.stub(END);
        r.f.stub(MSG);
        r.f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        w.setup(r);
        r.run();
        std::vector<uint32_t> calls;
        for (const call_rec &k : r.f.calls)
            if (k.addr != SCRIPT) calls.push_back(k.addr);
        std::vector<uint32_t> want = w.calls;
        want.push_back(w.exit_r0 != 0 ? ADV : END);
        EXPECT_EQ(calls, want);
        if (w.exit_r0 != 0) {
            EXPECT_EQ(r.f.calls.back().r[0], w.exit_r0);
            EXPECT_EQ(gt_hex(r.f.calls.back().r[2]), gt_hex(REC));
        }
        for (const field &d : w.fields) {
            const uint32_t v = d.width == 1 ? r.f.get8(d.addr) : r.f.get32(d.addr);
            EXPECT_EQ(gt_hex(v), gt_hex(d.value)) << gt_hex(d.addr);
        }
        if (w.step == 5 && w.exit_r0 != 0) {
            const uint32_t msgs[] = {10, 11, 12}, rets[] = {0x06099F52, 0x06099F58, 0x06099F5E};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(r.f.calls[13 + i].r[4], msgs[i]);
                EXPECT_EQ(r.f.calls[13 + i].pr, rets[i]);
            }
        }
    }
    {  // step 4 with slot 0 at 19: message 9, then 06099EC8 with the registers it takes
        rig r;
        r.state(7);
        r.f.put8(k0::STORY_EVENT, 8);
        r.f.put8(REC + 11, 4);
        r.f.put16(st103::SCENE8_STEPS + 8, 466);
        r.result[0] = 19;
        r.f.stub(MSG);
        r.f.stub(EC8);
        r.run();
        ASSERT_EQ(r.f.calls.size(), 14u);
        EXPECT_EQ(r.f.calls[12].addr, MSG);
        EXPECT_EQ(r.f.calls[12].r[4], 9u);
        EXPECT_EQ(r.f.calls[12].pr, 0x06099EA0u);
        const call_rec &j = r.f.calls[13];
        EXPECT_EQ(j.addr, EC8);
        EXPECT_EQ(j.r[0], 152u);
        EXPECT_EQ(gt_hex(j.r[1]), gt_hex(B));
        EXPECT_EQ(gt_hex(j.r[2]), gt_hex(REC));
        EXPECT_EQ(gt_hex(j.r[3]), gt_hex(REC + 80 + 4 * P));
        EXPECT_EQ(gt_hex(j.r[8]), gt_hex(B + act::X));
        EXPECT_EQ(gt_hex(r.f.get32(FRAME + 148)), gt_hex(B));
    }
}

// 06099EC8 from its own address: slot 2's parameter through R2, slot 1's through the record the frame
// holds (R0 = its offset), the first fixed actor's through R3, all the X at R8; the cues, the camera
// target restored, step 5.
TEST(St103Event, Step4Rest) {
    constexpr uint32_t OTHER = 0x060C2800u, SPOT = 0x060C2900u, XADDR = 0x060C2A00u;
    rig r;
    r.frame();
    r.f.fill(OTHER, OTHER + 128, 0x44);
    r.f.put32(REC + 136, 0x00777777);
    r.f.put32(XADDR, 0x00ABCDEF);
    r.f.c.r[0] = 152, r.f.c.r[2] = OTHER, r.f.c.r[3] = SPOT, r.f.c.r[8] = XADDR;
    r.run(st103::F_06099EC8);
    EXPECT_EQ(r.f.get32(OTHER + 88), 0x00ABCDEFu);
    EXPECT_EQ(r.f.get32(REC + 84), 0x00ABCDEFu);
    EXPECT_EQ(r.f.get32(SPOT), 0x00ABCDEFu);
    EXPECT_EQ(r.f.get32(REC + 88), 0x11111111u) << "slot 2's through R2 only";
    for (uint32_t n : {2u, 1u, P}) EXPECT_EQ(r.f.get8(REC + 12 + n), 2u) << n;
    EXPECT_EQ(r.f.get32(REC + 56), 0x00777777u);
    EXPECT_EQ(r.f.get8(REC + 11), 5u);
    EXPECT_EQ(r.last(), END);
}

// The frame's end: the picture drawn while the flag is set (any non-zero value), its object record
// built in the frame's first bytes; the advance stores its step first. Both go on down the chain.
TEST(St103Event, FrameEnd) {
    constexpr uint32_t INIT = k0::F_06005CB2, DRAW = k0::F_06010E68;
    for (uint32_t flag : {0u, 1u, 0x80000000u}) {
        SCOPED_TRACE(flag);
        rig r;
        r.frame();
        r.f.put32(REC + 44, flag);
        r.f.stub(INIT);
        r.f.stub(DRAW);
        r.f.fill(FRAME, FRAME + 60, 0x55);
        r.f.c.r[0] = 0x1234517, r.f.c.r[2] = REC;
        r.run(st103::F_0609AE32);
        EXPECT_EQ(r.f.get8(REC + 11), 0x17u);
        if (flag == 0) {
            EXPECT_EQ(r.callees(), (std::vector<callee>{{CHAIN, SH2_SENTINEL_PR}}));
            EXPECT_EQ(r.f.get16(FRAME + 28), 0x5555u);
            continue;
        }
        const std::vector<callee> want = {{INIT, 0x0609AF04}, {DRAW, 0x0609AF38}, {CHAIN, 0x0609AF38}};
        EXPECT_EQ(r.callees(), want);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(FRAME));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(FRAME));
        const std::pair<uint32_t, uint32_t> halves[] = {{28, 500}, {32, 160},    {22, 0},  {20, 0},
                                                        {6, 0},    {26, 0x28E0}, {12, 0},  {14, 0},
                                                        {34, 768}, {18, 256},    {16, 256}};
        for (const auto &[o, v] : halves) EXPECT_EQ(r.f.get16(FRAME + o), v) << o;
        EXPECT_EQ(gt_hex(r.f.get32(FRAME + 36)), gt_hex(0x0001B800u));
        EXPECT_EQ(r.f.get16(FRAME + 8), 0x5555u) << "nothing else of the record";
    }
}

}  // namespace

// The actors' event steps: each step from its state byte, what it does to the actor, the record and the
// register copies, the next state and the state returned; the empty table entry and the inner entries.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"

namespace {

// Runs the stage's per-actor step routine one call at a time on guest memory laid out by a rig,
// with the functions it calls replaced by stubs. The rig writes the record, two actors and a blank
// object, then the slot's state and counter; a table row adjusts that memory, the routine runs
// once, and the row checks the state, R0, memory and the recorded calls. The order is fixed:
// construct, prepare, run, check. Each row has its own rig, so nothing carries over. A second test
// covers an empty slot and two entries inside the routine.
constexpr uint32_t REC = 0x060C4000u, A = 0x060C1000u, A6 = 0x060C2000u, OBJ = 0x060C3000u,
                   LINK = 0x060C5000u;
// The constructor doesn't clear these copies, so a row that checks +0xEC or +0x100 stores a
// starting value first.
constexpr uint32_t REG = k0::ZFX2_SHADOW;

// The stubs capture the rig's address, so a rig must stay where it was built. The slot must not be
// 6: entry 6 is overwritten with the second actor after the slot's own entry is stored.
struct step_rig {
    guest_fixture f{&st131_module};
    uint32_t slot;
    // Answers read when a stub is called, so a row can change them after construction. An anim_end
    // of 0x100 still waits while 1 ends the action: a bit above the low byte doesn't count.
    uint32_t alloc = OBJ, anim_end = 0, queue_busy = 0;
    step_rig(uint32_t slot_, int8_t state, int32_t count = 0) : slot(slot_) {
        st131_runtime(f);
        // Absolute value. Subtracting from 0u stays in unsigned arithmetic, so 0xFFFFFFFF gives 1
        // and 0x80000000 gives itself without signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Division by 128, rounded up: 0 gives 0, 1 to 128 give 1, 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = alloc; });
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = anim_end; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue_busy; });
        // A step can't count on R0 or R4 to R7 surviving a call. Overwriting them makes a reused
        // argument show up as 0xDEAD in the next call.
        for (uint32_t a : {game::F_0606C5F0, game::F_060627F0, game::F_0606285C, game::F_06062810,
                           game::F_06062876, game::F_06062AE8, game::F_06064B84, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        // Clearing comes before the state, counter and centre are stored, as this fill would wipe
        // all three.
        f.fill(REC, REC + 240, 0);
        f.fill(A, A + 440, 0);
        f.fill(A6, A6 + 440, 0);
        f.fill(OBJ, OBJ + 212, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 4 * slot, A);
        f.put32(k0::STORY_ACTORS + 4 * 6, A6);
        f.put8(REC + 12 + slot, (uint8_t)state);
        f.put32(REC + 80 + 4 * slot, (uint32_t)count);
        // The centre, 496.0 in 16.16 fixed point. Steps place actors at a distance from it.
        f.put32(REC + 56, 0x01F00000);
        for (int k = 0; k < 16; ++k) {
            // Sixteen offsets, as many as the states 2 to 17 that the rows run. The steps are
            // reached through this guest table, so a changed value would send a state into other
            // code.
            static const int16_t offs[] = {36,  56,  68,  124, 156, 282,  352,  382,
                                           458, 530, 730, 912, 990, 1090, 1122, 1216};
            f.put16(st131::STEP_EVENT_CASES + 2 * k, (uint16_t)offs[k]);
        }
    }
    uint32_t run(uint32_t role = 0) {
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = role;
        f.run(st131::F_06099ACC);
        return f.c.r[0];
    }
    // Zero-extended, unlike R0: state -3 reads as 0xFD here.
    uint32_t state() const { return f.get8(REC + 12 + slot); }
    // Signed, because a counter can pass below zero: state 16 started from 0 leaves -1.
    int32_t count() const { return (int32_t)f.get32(REC + 80 + 4 * slot); }
    // Gathers R6 of each burst call in call order. Comparing whole lists also catches a second
    // burst in the same frame.
    std::vector<uint32_t> bursts() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : st131_calls_to(f, game::F_06062AE8)) v.push_back(c.r[6]);
        return v;
    }
};

// One call and what it must leave behind. prep runs after the rig has stored its defaults and
// check after the common state checks; either may be null. next is the byte as stored, so a
// negative state is written 0xFD, not -3.
struct row {
    const char *name;
    uint32_t slot, role;
    int8_t state;
    int32_t count;
    std::function<void(step_rig &)> prep;
    uint32_t next;
    std::function<void(step_rig &)> check;
};

// Where a state counts down, a start of 1 is its last frame, because the step subtracts before it
// compares with zero. In state 16, 1 becomes 0 and ends, while 0 becomes -1 and goes on.
TEST(St131EventSteps, EachStep) {
    // clang-format off
    const std::vector<row> rows = {
        {"0: no step", 0, 0, 0, 0, nullptr, 0, [](step_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"18: no step", 0, 0, 18, 0, nullptr, 18, [](step_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"-3: no step, returned sign-extended", 0, 0, -3, 0, nullptr, 0xFD, nullptr},
        {"2 waits for action 16", 0, 0, 2, 0x100, [](step_rig &r) { r.f.put8(A + 86, 15); }, 2,
         [](step_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"2 turns toward the counter's X", 0, 0, 2, 0x01230000, [](step_rig &r) { r.f.put8(A + 86, 16); }, 1,
         [](step_rig &r) { EXPECT_EQ(gt_hex(st131_calls_to(r.f, game::F_06062810).at(0).r[5]), "01230000"); }},
        {"3 completes command slot 4", 0, 0, 3, 0, nullptr, 1,
         [](step_rig &r) { EXPECT_EQ(st131_calls_to(r.f, game::F_0606285C).at(0).r[5], 4u); }},
        {"4 starts action 4", 0, 0, 4, 0, [](step_rig &r) { r.f.put8(A + 86, 7); }, 4,
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + 86), 4u); }},
        {"4 waits for its animation", 0, 0, 4, 0, [](step_rig &r) { r.f.put8(A + 86, 4); r.anim_end = 0x100; }, 4,
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + 86), 4u); }},
        {"4 ends in action 1", 0, 0, 4, 0, [](step_rig &r) { r.f.put8(A + 86, 4); r.anim_end = 1; }, 1,
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + 86), 1u); EXPECT_EQ(r.f.get8(A + 263), 1u); }},
        {"5 from action 1", 0, 0, 5, 0, [](step_rig &r) { r.f.put8(A + 86, 1); }, 1,
         [](step_rig &r) {
             EXPECT_EQ(r.f.get8(A + 86), 3u);
             EXPECT_EQ(r.f.get8(A + 263), 2u);
             EXPECT_EQ(st131_calls_to(r.f, game::F_0606C5F0).size(), 1u);
         }},
        {"9 slot 2's jump to its depth", 2, 0, 9, 0, nullptr, 2,
         [](step_rig &r) { EXPECT_EQ(gt_hex(st131_calls_to(r.f, game::F_06062876).at(0).r[6]), "00600000"); }},
        {"5 from another action: nothing", 0, 0, 5, 0, [](step_rig &r) { r.f.put8(A + 86, 2); }, 5,
         [](step_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"6 slot 0, role 3 carries actor 6", 0, 3, 6, 0, [](step_rig &r) { r.f.put32(A + 132, 5); }, 1,
         [](step_rig &r) {
             // 384.0 is 112.0 left of the centre. The depth was preset to 5, so 0 proves that the
             // step writes it.
             EXPECT_EQ(gt_hex(r.f.get32(A + 124)), "01800000");
             EXPECT_EQ(r.f.get32(A + 132), 0u);
             EXPECT_EQ(r.f.get8(A + 86), 16u);
             EXPECT_EQ(r.f.get16(A + 160), 0x1000u);
             EXPECT_EQ(gt_hex(r.f.get32(A6 + 124)), "01800000");
             EXPECT_EQ(r.f.get16(A6 + 160), 0x1000u);
         }},
        {"6 slot 2", 2, 0, 6, 0, nullptr, 1,
         [](step_rig &r) {
             // Slot 2 stands 48.0 left of the centre at depth 96.0. Role 0 carries nobody, so the
             // second actor keeps its cleared attribute.
             EXPECT_EQ(gt_hex(r.f.get32(A + 124)), "01C00000");
             EXPECT_EQ(gt_hex(r.f.get32(A + 132)), "00600000");
             EXPECT_EQ(r.f.get8(A + 86), 1u);
             EXPECT_EQ(r.f.get16(A6 + 160), 0u);
         }},
        {"6 slot 4: not placed", 4, 0, 6, 0, [](step_rig &r) { r.f.put32(A + 124, 7); }, 1,
         [](step_rig &r) { EXPECT_EQ(r.f.get32(A + 124), 7u); EXPECT_EQ(r.f.get16(A + 160), 0x1000u); }},
        {"7 the saved attributes, role 3", 1, 3, 7, 0,
         [](step_rig &r) { r.f.put16(A + 162, 0x77); r.f.put16(A6 + 162, 0x66); }, 1,
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + 160), 0x77u); EXPECT_EQ(r.f.get16(A6 + 160), 0x66u); }},
        {"8 role 5's linked actor", 1, 5, 8, 0,
         [](step_rig &r) { r.f.put32(A + 432, LINK); r.f.put16(LINK + 160, 0xFFFF); }, 1,
         [](step_rig &r) { EXPECT_EQ(r.f.get16(LINK + 160), 0xE3FFu); }},
        {"9 slot 1's jump, the counter = the centre", 1, 0, 9, 0, nullptr, 2,
         [](step_rig &r) {
             // The jump aims at 432.0, 64.0 left of the centre, while the counter takes the centre
             // itself. State 2 then reads that word as an X to turn toward, so here it holds a
             // position and not frames.
             const auto j = st131_calls_to(r.f, game::F_06062876);
             ASSERT_EQ(j.size(), 1u);
             EXPECT_EQ(gt_hex(j[0].r[5]), "01B00000");
             EXPECT_EQ(j[0].r[6], 0u);
             EXPECT_EQ(j[0].r[7], 0u);
             EXPECT_EQ(gt_hex((uint32_t)r.count()), "01F00000");
         }},
        {"9 slot 3: no jump", 3, 0, 9, 0, nullptr, 2,
         [](step_rig &r) { EXPECT_TRUE(st131_calls_to(r.f, game::F_06062876).empty()); }},
        {"10 the appearance above", 8, 255, 10, 0, [](step_rig &r) { r.f.put8(A + 263, 5); }, 11,
         [](step_rig &r) {
             // 560.0 is 64.0 right of the centre, and Y is -96.0. State 11 counts the 192 down
             // before it asks for an object.
             EXPECT_EQ(gt_hex(r.f.get32(A + 124)), "02300000");
             EXPECT_EQ(gt_hex(r.f.get32(A + 128)), "FFA00000");
             EXPECT_EQ(r.count(), 192);
             EXPECT_EQ(r.f.get8(A + 263), 0u);
         }},
        {"11 counting", 8, 255, 11, 5, nullptr, 11,
         [](step_rig &r) { EXPECT_EQ(r.count(), 4); EXPECT_EQ(r.bursts(), std::vector<uint32_t>{3}); }},
        {"11 no free records", 8, 255, 11, 0, [](step_rig &r) { r.alloc = 0; }, 11,
         [](step_rig &r) { EXPECT_EQ(r.f.get32(A + 12), 0u); }},
        {"11 the object", 8, 255, 11, 0,
         [](step_rig &r) { r.f.put32(A + 124, 0x100000); r.f.put32(A + 120, 0x200000); r.f.put32(A + 132, 0x300000); }, 12,
         [](step_rig &r) {
             // The actor's three coordinates differ so that a mix-up shows: the object's +128 must
             // come from the actor's +120. With an allocation of 0, the row above keeps state 11
             // and an empty link, so a later frame can try again.
             EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(OBJ));
             EXPECT_EQ(gt_hex(r.f.get32(OBJ + 128)), "00200000") << "the actor's floor";
             EXPECT_EQ(r.f.get16(OBJ + 160), 0x1450u);
             EXPECT_EQ(r.f.get16(OBJ + 164), 0x200u);
             EXPECT_EQ(r.f.get16(OBJ + 174), 0xFFFCu);
             const auto al = st131_calls_to(r.f, k0::F_06009478);
             EXPECT_EQ(al.at(0).r[6], 2u);
             EXPECT_EQ(gt_hex(al.at(0).r[7]), "0607794C");
             EXPECT_EQ(gt_hex(st131_calls_to(r.f, game::F_0606CD5C).at(0).r[4]), gt_hex(OBJ + 120));
         }},
        {"12 waits for the object", 8, 255, 12, 0,
         [](step_rig &r) { r.f.put32(A + 12, OBJ); r.f.put16(OBJ, 2); r.f.put16(OBJ + 2, 1); }, 12,
         [](step_rig &r) { EXPECT_EQ(r.bursts(), std::vector<uint32_t>{2}); }},
        {"12 the object freed: the float starts", 8, 255, 12, 0,
         [](step_rig &r) { r.f.put32(A + 12, OBJ); r.f.put16(REG + 0xEC, 0xFFFF); r.f.put16(REG + 0x100, 0x1234); }, 13,
         [](step_rig &r) {
             // The cleared object lets the step go on. The low byte at +0x100 is the new counter
             // over four, 127 / 4 = 31 = 0x1F, and its high byte 0x12 is kept; at +0xEC bit 8
             // alone goes off.
             EXPECT_EQ(r.f.get8(A + 86), 100u);
             EXPECT_EQ(gt_hex(r.f.get32(A + 140)), "FFFFC000");
             EXPECT_EQ(r.f.get8(A + 187), 1u);
             EXPECT_EQ(r.f.get16(REG + 0xEC), 0xFEFFu);
             EXPECT_EQ(r.f.get16(REG + 0x100), 0x121Fu);
             EXPECT_EQ(r.count(), 127);
         }},
        {"13 fading", 8, 255, 13, 9,
         [](step_rig &r) { r.f.put32(A + 140, 0x3F00); r.f.put32(A + 152, 0x100); r.f.put16(REG + 0x100, 0x12FF); }, 13,
         [](step_rig &r) {
             EXPECT_EQ(r.f.get16(REG + 0x100), 0x1202u);
             EXPECT_EQ(r.count(), 8);
             // 0x3F00 + 0x100 meets the limit 0x4000, so the acceleration changes sign. The new
             // speed, not the old one, is then added to the height: 0 + 0x4000.
             EXPECT_EQ(gt_hex(r.f.get32(A + 152)), "FFFFFF00") << "the speed reached 0x4000";
             EXPECT_EQ(gt_hex(r.f.get32(A + 128)), "00004000");
             EXPECT_EQ(r.bursts(), std::vector<uint32_t>{1});
         }},
        {"13 at its end", 8, 255, 13, 1, [](step_rig &r) { r.f.put16(A + 162, 0x42); }, 14,
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + 160), 0x42u); EXPECT_EQ(r.bursts(), std::vector<uint32_t>{0}); }},
        {"14 a negative counter bursts on allowed frames", 8, 255, 14, -1,
         [](step_rig &r) { r.f.put32(0x0601DD68, 0x08); }, 14,
         [](step_rig &r) { EXPECT_EQ(r.bursts(), std::vector<uint32_t>{0}); }},
        {"14 a negative counter, other frames", 8, 255, 14, -1,
         [](step_rig &r) { r.f.put32(0x0601DD68, 0x27); }, 14, [](step_rig &r) { EXPECT_TRUE(r.bursts().empty()); }},
        {"15 motion mode 9 with the kind's gravity", 0, 0, 15, 0,
         [](step_rig &r) { r.f.put32(A + 208, LINK); r.f.put32(LINK + 20, 0x5000); }, 1,
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + 263), 9u); EXPECT_EQ(r.f.get32(A + 152), 0x5000u); }},
        {"16 above 127", 0, 0, 16, 200, nullptr, 16,
         [](step_rig &r) { EXPECT_EQ(r.bursts(), std::vector<uint32_t>{3}); EXPECT_EQ(r.count(), 199); }},
        {"16 the last frame", 0, 0, 16, 1, nullptr, 1,
         [](step_rig &r) { EXPECT_EQ(r.bursts(), std::vector<uint32_t>{0}); }},
        {"16 from 0 never ends", 0, 0, 16, 0, nullptr, 16, [](step_rig &r) { EXPECT_EQ(r.count(), -1); }},
        {"17 role 2: messages 7 and 13", 1, 2, 17, 0, nullptr, 1,
         [](step_rig &r) {
             // 7 has to be queued before 13. A busy queue loses the message but still ends the
             // step in state 1, so nothing waits for it.
             const auto q = st131_calls_to(r.f, game::F_06064B84);
             ASSERT_EQ(q.size(), 2u);
             EXPECT_EQ(q[0].r[4], 7u);
             EXPECT_EQ(q[1].r[4], 13u);
         }},
        {"17 role 0: message 7 only", 0, 0, 17, 0, nullptr, 1,
         [](step_rig &r) { EXPECT_EQ(st131_calls_to(r.f, game::F_06064B84).size(), 1u); }},
        {"17 the queue busy: over without a message", 0, 1, 17, 0, [](step_rig &r) { r.queue_busy = 1; }, 1,
         [](step_rig &r) { EXPECT_TRUE(st131_calls_to(r.f, game::F_06064B84).empty()); }},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r(w.slot, w.state, w.count);
        if (w.prep) w.prep(r);
        const uint32_t r0 = r.run(w.role);
        EXPECT_EQ(r.state(), w.next);
        // Widened through int8_t because R0 carries the state sign-extended: 0xFD becomes
        // 0xFFFFFFFD.
        EXPECT_EQ(gt_hex(r0), gt_hex((uint32_t)(int32_t)(int8_t)w.next)) << "the state returned";
        for (const call_rec &c : r.f.calls) {
            // These take the actor in R4. Message calls carry a number there and F_0606CD5C an
            // address inside the object, so they are left out.
            if (c.addr == game::F_0606C5F0 || c.addr == game::F_06062AE8 || c.addr == game::F_06062810 ||
                c.addr == game::F_0606285C || c.addr == game::F_06062876 || c.addr == game::F_060627F0 ||
                c.addr == game::F_0606EFB8) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        if (w.check) w.check(r);
        EXPECT_TRUE(r.f.misses.empty());
    }
}

// An empty table entry: -1, nothing written; and the two inner entries with the frame pushed.
TEST(St131EventSteps, EmptyEntryAndInnerEntries) {
    // The entry is cleared after construction, at byte 12 = 4 * 3, since the rig has just stored
    // an actor there.
    step_rig e(3, 6);
    e.f.put32(k0::STORY_ACTORS + 12, 0);
    EXPECT_EQ(gt_hex(e.run()), "FFFFFFFF");
    EXPECT_EQ(e.state(), 6u);
    EXPECT_TRUE(e.f.calls.empty());
    for (uint32_t entry : {0x06099AF0u, 0x06099BCAu}) {
        SCOPED_TRACE(gt_hex(entry));
        step_rig r(2, 5);
        // Builds the frame that the skipped prologue would have pushed. Counting down leaves
        // 0xA5A50000 nearest the top, where the return address is popped, and 0xA5A50007 deepest,
        // where R14 is.
        for (int k = 7; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        r.f.push_arg(4);  // the role
        const uint32_t sp = r.f.c.r[15];
        // Registers as the routine holds them midway. For the second entry R0 = 86 is the action's
        // offset from R14 and R2 = 3 the action to store.
        r.f.c.r[14] = A, r.f.c.r[13] = REC, r.f.c.r[12] = 2, r.f.c.r[10] = 8, r.f.c.r[11] = 1;
        r.f.c.r[0] = 86, r.f.c.r[2] = 3;
        r.f.run_raw(entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50000");
        // The exit drops nine words, the role and the eight saved ones: 9 * 4 = 36.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 36));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50007");
        // The first entry leaves as an empty slot does, with -1 and nothing written; the second
        // finishes state 5 and ends in state 1.
        const bool tail = entry == 0x06099BCAu;
        EXPECT_EQ(gt_hex(r.f.c.r[0]), tail ? "00000001" : "FFFFFFFF");
        EXPECT_EQ(r.state(), tail ? 1u : 5u);
        EXPECT_EQ(r.f.get8(A + 86), tail ? 3u : 0u);
        EXPECT_EQ(r.f.get8(A + 263), tail ? 2u : 0u);
    }
}

}  // namespace

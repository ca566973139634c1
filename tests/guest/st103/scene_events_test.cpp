// The events' scene routine from its entries in this half of the overlay: the end of event 2's
// fade-out, the targets phase, the tail to phase 2, and event 1's block (its seven steps and phases).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// The records are spaced so that the fills below do not overlap; the largest, SLOT8 with 440
// bytes, ends well before EFFECT.
constexpr uint32_t RECORD = 0x060C3000u, SLOT8 = 0x060C1000u, EFFECT = 0x060C2000u, TASK = 0x060C2800u;
// The caller's R8, which the routine must give back even though it uses R8 for its own values.
constexpr uint32_t OWN_R8 = 0x06001234u;

// Prepares guest memory, stubs and a finished stack frame so that the scene routine can be entered
// in the middle. The stubs capture this, so a rig must stay where it was built and not be copied
// or moved.
struct rig {
    guest_fixture f{&st103_module};
    uint32_t sp = 0;
    // The stubs read these when they are called, so a row may change them after the rig has been
    // built.
    uint32_t busy = 0, head = 0;
    // Answers of the stepping routine in call order, slot 8's being the seventh. Once the list is
    // used up the stub answers 0.
    std::vector<uint32_t> step_results{1, 1, 1, 1, 1, 1, 1};
    size_t next_step = 0;
    std::vector<std::pair<uint32_t, uint32_t>> steps;  // (R4, R6) of each step
    rig(int8_t phase, uint32_t event) {
        // The fill makes untouched bytes recognisable: a slot command that still reads 0x22 was
        // not written.
        f.fill(RECORD, RECORD + 256, 0x22);
        f.put8(RECORD + 11, (uint8_t)phase);
        f.put32(RECORD + 52, 0);
        f.put32(RECORD + 56, 0x01000000u);
        f.put8(k0::STORY_EVENT, event);
        // The fill also makes slot 8's action 0x11, which is 17 and not the standing 16, so slot 8
        // is not standing unless a row says so.
        f.fill(SLOT8, SLOT8 + 440, 0x11);
        f.put32(k0::STORY_ACTORS + 4 * 8, SLOT8);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        // A nonzero word here means that the screen is still ramping, which keeps phase 1 waiting.
        f.put16(EFFECT + 12, 3);
        f.fill(TASK, TASK + 256, 0x33);
        f.fill(game::SPAWN, game::SPAWN + 24, 0x44);
        // Slot numbers 20 to 24 differ from their indexes 0 to 4, so a test can tell whether the
        // routine passed the table's value or the index.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 20 + k);
        for (uint32_t a :
             {k0::F_060089BA, k0::F_060086D4, game::F_060620F6, game::F_06064B84, game::F_060625CC})
            f.stub(a);
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        f.stub_ret(game::F_06061B94, TASK);
        f.stub(st103::F_0609CD60, [this](sh2_ctx &c) {
            steps.emplace_back(c.r[4], c.r[6]);
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(RECORD));
            c.r[0] = next_step < step_results.size() ? step_results[next_step++] : 0;
        });
        // The routine's frame as the guest builds it: R11 to R8 and PR, then 156 bytes.
        const uint32_t saved[5] = {0x0600B011u, 0x0600B010u, 0x0600B009u, OWN_R8, 0x06004440u};
        for (uint32_t v : saved) f.push_arg(v);
        // Five saved words take 20 bytes, so this is the stack pointer as it was before them and
        // the value R15 must have again on return.
        sp = f.c.r[15] + 20;
        // 39 words are the 156 bytes of locals. The record's address goes into the last of them,
        // at offset 152, just below the saved registers.
        for (int i = 0; i < 39; ++i) f.push_arg(0x55555555u);
        f.put32(f.c.r[15] + 152, RECORD);
        // R3 is set as well because an entry in the middle may rely on a register that earlier
        // code has loaded.
        f.c.r[3] = RECORD;
    }
    uint32_t command(uint32_t slot) const { return f.get8(RECORD + 12 + slot); }
    uint32_t phase() const { return f.get8(RECORD + 11); }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        // The stepping calls are left out here because they are kept in steps, with their
        // arguments; the rows then list just the other callees.
        for (const call_rec &r : f.calls)
            if (r.addr != st103::F_0609CD60) v.push_back(r.addr);
        return v;
    }
    void run(uint32_t entry) {
        // Returning to the saved PR with R15 and R8 restored proves that the path taken removed
        // the whole frame. A wrong frame size would pop the wrong words and fail here.
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(0x06004440u));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[8]), gt_hex(OWN_R8));
    }
};

struct row {
    const char *name;
    int8_t phase;
    uint32_t event;
    std::function<void(rig &)> before;
    std::vector<uint32_t> callees;
    uint32_t phase_after;
    std::function<void(rig &)> check;
};

// Every row gets a new rig, so nothing carries over between rows. The setup runs after the
// constructor and can therefore replace its defaults.
void run_rows(uint32_t entry, const std::vector<row> &rows) {
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.phase, w.event);
        if (w.before) w.before(r);
        r.run(entry);
        EXPECT_EQ(r.callees(), w.callees);
        EXPECT_EQ(r.phase(), w.phase_after);
        if (w.check) w.check(r);
    }
}

const uint32_t PAUSE = k0::F_060089BA, IDLE = game::F_060624B0, LEVEL = k0::F_060086D4;
const uint32_t SPAWN = game::F_060620F6, QUEUE = game::F_06064B84, HEAD = game::F_06064C34;
const uint32_t MARK = game::F_060625CC, DISPLAY = game::F_06061B94;

// Checks that slots 0, 1, 2 and 8 hold the command v, and that slot 3 was skipped. Passing 0x22,
// the fill, asks for the opposite: that no command was given to them.
const auto four_on = [](uint32_t v) {
    return [=](rig &r) {
        for (uint32_t s : {0u, 1u, 2u, 8u}) EXPECT_EQ(r.command(s), v) << s;
        EXPECT_EQ(r.command(3), 0x22u);
    };
};

// The end of event 2's fade-out, outside event 1 (no actor is stepped).
TEST(St103SceneEvents, FadeOutEnd) {
    // The entry lies behind the instructions that lower the counter and test it, so the test
    // supplies their results: the counter in R2, and T set when it has run out.
    const auto fade_ended = [](rig &r) {
        r.f.c.r[2] = 0;
        r.f.c.t = 1;
    };
    // The end has three gates: the counter has run out, the party is idle and slot 8 stands in
    // action 16. The music is paused before the last two are looked at, so a row that fails there
    // still lists PAUSE and stays in phase 7.
    run_rows(0x0609C624u,
             {
                 {"counting down: the counter stored",
                  7,
                  2,
                  [](rig &r) {
                      r.f.c.r[2] = 9;
                      r.f.c.t = 0;
                  },
                  {},
                  7,
                  [](rig &r) { EXPECT_EQ(r.f.get32(RECORD + 52), 9u); }},
                 {"ended while the party is busy: the music paused only",
                  7,
                  2,
                  [&](rig &r) {
                      fade_ended(r);
                      r.busy = 1;
                  },
                  {PAUSE, IDLE},
                  7,
                  four_on(0x22)},
                 {"ended, slot 8 not standing", 7, 2, fade_ended, {PAUSE, IDLE}, 7, four_on(0x22)},
                 {"ended, all idle: the walk and phase 1",
                  7,
                  2,
                  [&](rig &r) {
                      fade_ended(r);
                      r.f.put8(SLOT8 + act::ACTION, 16);
                      // The limit starts out nonzero so that the 0 expected afterwards can only
                      // come from the routine writing it.
                      r.f.put32(game::CAMERA + cam::LIMIT_L, 0x01000000u);
                  },
                  {PAUSE, IDLE},
                  1,
                  [](rig &r) {
                      four_on(5)(r);
                      EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), gt_hex(0x70000000u));
                      EXPECT_EQ(r.f.get32(game::CAMERA + cam::LIMIT_L), 0u);
                      EXPECT_EQ(r.f.get32(RECORD + 76), 0u);
                      EXPECT_TRUE(r.steps.empty());
                  }},
             });
}

// The targets phase and the tail.
TEST(St103SceneEvents, TargetsAndTail) {
    // R8 brings in the base X here. Since run also checks R8 on return, the row shows both that
    // the value is used and that the caller's R8 is put back afterwards.
    run_rows(0x0609C9FEu, {
                              {"slots 11 and 12 given the base X, slot 8 turned, phase 11",
                               9,
                               2,
                               [](rig &r) { r.f.c.r[8] = 0x01230000u; },
                               {},
                               11,
                               [](rig &r) {
                                   EXPECT_EQ(gt_hex(r.f.get32(RECORD + 124)), gt_hex(0x01230000u));
                                   EXPECT_EQ(gt_hex(r.f.get32(RECORD + 128)), gt_hex(0x01230000u));
                                   EXPECT_EQ(r.command(8), 2u);
                               }},
                          });
    // The tail alone just stores phase 2. Event 1 is set, yet no callee is expected.
    run_rows(0x0609CCB0u, {{"phase 2", 9, 1, nullptr, {}, 2, nullptr}});
}

// Event 1's block: the seven steps in order, then its phases.
TEST(St103SceneEvents, EventOne) {
    {
        // Phase 4 has no work of its own, so what remains to be seen in these two runs is the
        // stepping.
        rig r(4, 1);
        r.run(0x0609CCB0u);  // the tail steps nobody
        EXPECT_TRUE(r.steps.empty());
        rig s(4, 1);
        s.step_results = {1, 2, 3, 4, 5, 6, 7};
        s.run(0x0609C9FEu);
        // Each pair is the slot and the number passed with it. The five middle slots come from
        // FIXED_SLOTS, 20 to 24 with numbers 1 to 5, while slot 8 is last and gets 255.
        EXPECT_EQ(s.steps, (std::vector<std::pair<uint32_t, uint32_t>>{
                               {0, 0}, {20, 1}, {21, 2}, {22, 3}, {23, 4}, {24, 5}, {8, 255}}));
        // 176 is the whole frame, 156 + 20, so sp - 176 is its lowest address. The seven answers
        // lie downward from offset 120 to 96, where they can still be read after the frame has
        // been released.
        for (uint32_t k = 0; k < 7; ++k) EXPECT_EQ(s.f.get32(s.sp - 176 + 120 - 4 * k), k + 1) << k;
    }
    // Entered at the fade-out's end with the counter in R2 (not run out): event 1's block as it stands.
    const auto fade = [](uint32_t v) {
        // T is 0, so the code stores v as the counter and carries on into event 1's block.
        return [=](rig &r) {
            r.f.c.r[2] = v;
            r.f.c.t = 0;
        };
    };
    // Changes the seventh answer, which belongs to slot 8. Phase 2 goes on when it is 1; with 5
    // the phase waits.
    const auto slot8_done = [=](uint32_t v) {
        return [=](rig &r) {
            fade(0)(r);
            r.step_results[6] = v;
        };
    };
    // Phase 0 lasts until the counter passed in is 112, and in that frame it spawns slot 8 instead
    // of setting a level. The later phases each wait for one thing: the ramp at EFFECT + 12 to
    // reach 0, slot 8's answer of 1, then message 40 to leave the head of the queue.
    run_rows(0x0609C624u, {
                              {"phase 0: the music raised",
                               0,
                               1,
                               fade(0x4F),
                               {LEVEL},
                               0,
                               [](rig &r) {
                                   // 0x4F is raised to 0x50 first and the level taken afterwards:
                                   // 0x50 / 16 is 5, where the old value would have given 4.
                                   EXPECT_EQ(r.f.get32(RECORD + 52), 0x50u);
                                   EXPECT_EQ(r.f.calls.back().r[4], 5u);
                                   EXPECT_EQ(r.f.calls.back().r[5], 5u);
                                   EXPECT_EQ(r.steps.size(), 7u);
                               }},
                              {"phase 0 at 112: slot 8 spawned, the start positions, phase 1",
                               0,
                               1,
                               fade(112),
                               {SPAWN},
                               1,
                               [](rig &r) {
                                   four_on(4)(r);
                                   EXPECT_EQ(r.f.get8(game::SPAWN + 1), 2u);
                                   EXPECT_EQ(r.f.get8(game::SPAWN + 5), 24u);
                                   EXPECT_EQ(r.f.get8(game::SPAWN + 6), 40u);
                                   EXPECT_EQ(r.f.get16(game::SPAWN + 8), 14u);
                                   // Byte 0 keeps its fill, so the spawn sets chosen fields and
                                   // does not clear the record.
                                   EXPECT_EQ(r.f.get8(game::SPAWN + 0), 0x44u);
                                   const call_rec &k = r.f.calls.back();
                                   EXPECT_EQ(k.r[4], 10u);
                                   EXPECT_EQ(k.r[5], 8u);
                                   // The first position argument is the value the rig stored at
                                   // RECORD + 56.
                                   EXPECT_EQ(gt_hex(k.r[6]), gt_hex(0x01000000u));
                                   EXPECT_EQ(gt_hex(k.r[7]), gt_hex(0x00600000u));
                               }},
                              {"phase 1 while the screen ramps", 1, 1, nullptr, {}, 1, four_on(0x22)},
                              {"phase 1 after the ramp: the walk, phase 2",
                               1,
                               1,
                               [](rig &r) { r.f.put16(EFFECT + 12, 0); },
                               {},
                               2,
                               four_on(5)},
                              {"phase 2 with slot 8 still walking", 2, 1, slot8_done(5), {}, 2, nullptr},
                              {"phase 2 with slot 8 there: message 40",
                               2,
                               1,
                               slot8_done(1),
                               {QUEUE},
                               3,
                               [](rig &r) { EXPECT_EQ(r.f.calls.back().r[4], 40u); }},
                              {"phase 3 while the message shows",
                               3,
                               1,
                               [](rig &r) { r.head = 40; },
                               {HEAD},
                               3,
                               [](rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u); }},
                              {"phase 3 done: the event ends, slot 8 its display task",
                               3,
                               1,
                               [](rig &r) { r.f.put16(TASK + 128, 0xFFFF); },
                               {HEAD, MARK, DISPLAY},
                               4,
                               [](rig &r) {
                                   EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
                                   // MARK comes last but one and takes the scene record; the final
                                   // call takes slot 8's actor and returns the task whose word is
                                   // changed.
                                   EXPECT_EQ(gt_hex(r.f.calls[r.f.calls.size() - 2].r[4]), gt_hex(RECORD));
                                   EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(SLOT8));
                                   EXPECT_EQ(gt_hex(r.f.get16(TASK + 128)), gt_hex(0xFFFCu));
                                   EXPECT_EQ(r.f.get8(SLOT8 + act::LIMITS), 0u);
                                   EXPECT_EQ(r.f.get8(SLOT8 + act::CAMERA_MARK), 1u);
                               }},
                              {"phase 4: nothing more", 4, 1, fade(0), {}, 4, nullptr},
                          });
}

}  // namespace

// The later scenes' block from its start: scenes 13 and 14 by the scene byte, each after its command
// list, step by step; then the entries inside it. The rest of the block (the tests of the scenes after
// them) runs as it is and ends the frame.
#include <gtest/gtest.h>

#include <vector>

#include "director_rig.h"

namespace {

using namespace director;
// Runs the block at 0x0609AEA0 for one frame at a time and checks what scenes 13 and 14 leave in
// guest memory and which guest functions they call. Each case builds a fresh frame_run, which lays
// out the record and the stack frame, then adjusts stubs, memory or registers before run(), since
// run() executes the frame and checks its return. Afterwards the call log, split into command list
// calls and the rest, is compared along with the record. Two tests enter at the block's start; the
// third enters past the command list and so has to supply the live registers itself.
constexpr uint32_t LEVEL = k0::F_060086D4, PAUSE = k0::F_060089BA, PLAY = k0::F_06008714,
                   BUSY = game::F_060624B0, QUEUE = game::F_06064B84, HEAD = game::F_06064C34,
                   OFFSET = game::F_06063760, RAMP = game::F_06063796, TINT = game::F_060635E0,
                   FLAG = game::F_06062452, OPEN = k0::F_0600920C, READ = k0::F_06009262,
                   POLL = k0::F_060092C2, CLOSE = k0::F_06009362;
constexpr uint32_t EFFECT = 0x060C1E00u;

// One prepared guest frame. The step byte is at RECORD + 11 and the step's timer at RECORD + 52.
// What is set here is a default that a test may override until it calls run().
struct frame_run {
    guest_fixture f{&st112_module};
    uint32_t sp = 0;
    frame_run(uint8_t scene, uint8_t step, uint32_t timer) {
        world(f, 6, scene, false);
        f.put8(RECORD + 11, step);
        f.put32(RECORD + 52, timer);
        f.put32(B + act::X, 0x00345678);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put16(EFFECT + 12, 0);
        f.put32(0x06092B10, 0x060C6000);
        for (uint32_t a : {LEVEL, PAUSE, PLAY, QUEUE, OFFSET, RAMP, TINT, FLAG, READ, CLOSE}) f.stub(a);
        f.stub_ret(OPEN, 0x77);
        // These answers describe a frame in which nothing holds a step back: not busy, no message
        // at the queue's head, the poll finished.
        f.stub_ret(BUSY, 0);
        f.stub_ret(HEAD, 0);
        f.stub_ret(POLL, 1);
        // Three saved-register values and the return address lie above the 156-byte frame. The
        // block has to pop all four words on its way out, and the last one pushed is where run()
        // expects execution to end.
        for (uint32_t v : {10u, 9u, 8u}) f.push_arg(0xA5A50000u + v);
        f.push_arg(0xA5A50001u);
        f.c.r[15] -= 156;
        sp = f.c.r[15];
        // The frame keeps the record's address at offset 152; the poll entry in the last test
        // arrives with R0 holding that same offset.
        f.put32(sp + 152, RECORD);
    }
    // Drops the command list's routine so that the expected lists show only what the step itself
    // called; list_calls() counts the calls dropped here.
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != st112::F_0609CA50) v.push_back(r.addr);
        return v;
    }
    size_t list_calls() const {
        size_t n = 0;
        for (const call_rec &r : f.calls) n += r.addr == st112::F_0609CA50;
        return n;
    }
    void run(uint32_t entry) {
        f.run_raw(entry);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001") << "the block ends the frame";
        // 156 bytes of frame plus four pushed words of 4 bytes; another value means the block's
        // pops don't match the frame.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 156 + 16));
    }
};

// The command list count tells which scene was recognised: 7 calls for scene 13, 10 for scene 14
// and none for scene 12. Each row starts from a new fixture, so no step inherits anything from the
// row before.
TEST(St112LaterScenes, Scene13And14Steps) {
    struct row {
        const char *name;
        uint8_t scene, step;
        uint32_t timer;
        // In step 13.2 a head of 0x21 waits while 0x10000 goes on, so only the low 16 bits say
        // that a message is pending. Slot 8 must be gone (0xFFFFFFFF) before 13.3 counts; slot 11
        // must be done (1, not 2) before 14.4 counts.
        uint32_t busy, head, slot8, slot11;  // the answers: busy, queue head, slots 8's and 11's results
        uint16_t ramp;                       // the first ramp's frames left
        uint8_t step_after;
        uint32_t timer_after;
        std::vector<uint32_t> calls;
        size_t list;
    };
    // clang-format off
    const row rows[] = {
        {"13.0 fading", 13, 0, 112, 0, 0, 0, 0, 0, 0, 111, {LEVEL}, 7},
        {"13.0 the last fade frame, then placed", 13, 0, 1, 0, 0, 0, 0, 0, 1, 0, {LEVEL, PAUSE, BUSY, PLAY}, 7},
        {"13.0 faded, busy", 13, 0, 0, 1, 0, 0, 0, 0, 0, 0, {BUSY}, 7},
        {"13.1 busy", 13, 1, 0, 1, 0, 0, 0, 0, 1, 0, {BUSY}, 7},
        {"13.1 message 26", 13, 1, 0, 0, 0, 0, 0, 0, 2, 0, {BUSY, QUEUE}, 7},
        {"13.2 a message pending", 13, 2, 0, 0, 0x21, 0, 0, 0, 2, 0, {HEAD}, 7},
        {"13.2 actor 8's command", 13, 2, 0, 0, 0x10000, 0, 0, 0, 3, 128, {HEAD}, 7},
        {"13.3 actor 8 still there", 13, 3, 128, 0, 0, 1, 0, 0, 3, 128, {}, 7},
        {"13.3 gone: counting", 13, 3, 128, 0, 0, 0xFFFFFFFF, 0, 0, 3, 127, {}, 7},
        {"13.3 counted: message 27", 13, 3, 1, 0, 0, 0xFFFFFFFF, 0, 0, 4, 0, {QUEUE}, 7},
        {"13.4 the ramps started", 13, 4, 0, 0, 0, 0, 0, 0, 5, 0, {HEAD, OFFSET, RAMP, TINT, FLAG}, 7},
        {"13.5 the ramp running", 13, 5, 0, 0, 0, 0, 0, 3, 5, 0, {}, 7},
        {"13.5 the second ramp", 13, 5, 0, 0, 0, 0, 0, 0, 6, 0, {OFFSET, RAMP}, 7},
        {"13.6 the end", 13, 6, 0, 0, 0, 0, 0, 0, 7, 0, {}, 7},
        {"13.7 nothing", 13, 7, 0, 0, 0, 0, 0, 0, 7, 0, {}, 7},
        {"13 step -1 nothing", 13, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF, 0, {}, 7},
        {"14.0 placed, no music", 14, 0, 0, 0, 0, 0, 0, 0, 1, 0, {BUSY}, 10},
        {"14.1 the read started", 14, 1, 0, 0, 0, 0, 0, 0, 2, 0, {BUSY, OPEN, READ}, 10},
        {"14.2 the read not done", 14, 2, 0, 0, 0, 0, 0, 0, 2, 0, {POLL}, 10},
        {"14.4 slot 11 not done", 14, 4, 5, 0, 0, 0, 2, 0, 4, 5, {}, 10},
        {"14.4 slot 11 done, counting", 14, 4, 5, 0, 0, 0, 1, 0, 4, 4, {}, 10},
        {"14.4 counted: message 30", 14, 4, 1, 0, 0, 0, 1, 0, 5, 0, {QUEUE}, 10},
        {"14.5 a message pending", 14, 5, 0, 0, 1, 0, 0, 0, 5, 0, {HEAD}, 10},
        {"14.7 nothing", 14, 7, 0, 0, 0, 0, 0, 0, 7, 0, {}, 10},
        {"scene 12: neither", 12, 0, 9, 0, 0, 0, 0, 0, 0, 9, {}, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run r(w.scene, w.step, w.timer);
        // Set after the constructor's defaults so that the row's answers take their place.
        r.f.stub_ret(BUSY, w.busy);
        r.f.stub_ret(HEAD, w.head);
        r.f.put16(EFFECT + 12, w.ramp);
        if (w.scene == 14 && w.step == 2) r.f.stub_ret(POLL, 0);
        r.f.stub(st112::F_0609CA50, [&w](sh2_ctx &c) {
            // R4 brings the slot number in and R0 takes the result back; slots other than 8 and 11
            // answer 0.
            c.r[0] = c.r[4] == 8 ? w.slot8 : c.r[4] == 11 ? w.slot11 : 0;
        });
        r.run(0x0609AEA0);
        EXPECT_EQ(r.f.get8(RECORD + 11), w.step_after);
        EXPECT_EQ(r.f.get32(RECORD + 52), w.timer_after);
        EXPECT_EQ(r.calls(), w.calls);
        EXPECT_EQ(r.list_calls(), w.list);
    }
}

// What the steps leave: scene 13's placing and its end, scene 14's read and the levels of the fade.
TEST(St112LaterScenes, CuesOfTheSteps) {
    {
        // Timer 0 skips the fade, so step 0 does its placing in this one frame. The 9 at RECORD +
        // 76 shows that the placing clears it.
        frame_run r(13, 0, 0);
        r.f.put32(RECORD + 76, 9);
        r.run(0x0609AEA0);
        for (const call_rec &c : r.f.calls)
            if (c.addr == PLAY) {
                // Two arguments in one number: R4 = 6 and R5 = 15 give 6 * 100 + 15 = 615. The
                // loop checks arguments only; that the call happens is covered by the step rows.
                EXPECT_EQ(c.r[4] * 100 + c.r[5], 615u) << "track 6, repeated";
            }
        EXPECT_EQ(gt_hex(r.f.get32(r.sp + 148)), gt_hex(B));
        EXPECT_EQ(gt_hex(r.f.get32(RECORD + 56)), "00345678");
        EXPECT_EQ(r.f.get32(RECORD + 76), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "70000000");
        for (uint32_t s : {0u, 1u, 2u, PA_SLOT}) {
            EXPECT_EQ(r.f.get8(RECORD + 12 + s), 7u) << s;
        }
    }
    for (uint8_t difficulty : {0, 1}) {
        SCOPED_TRACE(difficulty);
        frame_run r(13, 6, 0);
        r.f.put8(k0::DIFFICULTY, difficulty);
        // A marker that tells "left alone" from "written": difficulty 0 keeps 0x55, difficulty 1
        // turns it into 1.
        r.f.put8(0x0601D7DA, 0x55);
        r.f.put16(0x06028C3C + 4096, 0x1111);
        r.run(0x0609AEA0);
        EXPECT_EQ(r.f.get16(0x06028C3C), 0x5210u);
        EXPECT_EQ(r.f.get16(0x06028C3C + 4094), 0x5210u);
        EXPECT_EQ(r.f.get16(0x06028C3C + 4096), 0x1111u) << "nothing past the table";
        EXPECT_EQ(r.f.get8(0x0601D7DA), difficulty ? 1u : 0x55u);
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
        for (uint32_t s : {1u, 2u, PA_SLOT}) {
            EXPECT_EQ(r.f.get8(RECORD + 12 + s), 19u) << s;
        }
    }
    {
        frame_run r(14, 1, 0);
        r.run(0x0609AEA0);
        EXPECT_EQ(r.f.get8(RECORD + 12 + 8), 54u);
        EXPECT_EQ(gt_hex(r.f.get32(RECORD + 208)), "002CD000");
        EXPECT_EQ(r.f.get32(RECORD + 176), 0x77u);
        for (const call_rec &c : r.f.calls) {
            if (c.addr == OPEN) {
                // This is the word stored at 0x06092B10 by the constructor, so the argument is
                // loaded from that address and is not the address itself.
                EXPECT_EQ(gt_hex(c.r[4]), "060C6000");
            }
            if (c.addr == READ) {
                // The sum holds for 0x77, 0x002CD000 and 0 in whichever order the three registers
                // carry them.
                EXPECT_EQ(c.r[4] + c.r[5] + c.r[6], 0x77u + 0x002CD000u);
            }
        }
    }
    {
        // Timer 112 gives level 7, while the decremented 111 would give 111 >> 4 = 6. The 7
        // therefore also fixes the order: the level is taken first, the count drops after.
        frame_run r(13, 0, 112);
        r.run(0x0609AEA0);
        const auto &l = r.f.calls.back();
        EXPECT_EQ(gt_hex(l.addr), gt_hex(LEVEL));
        EXPECT_EQ(l.r[4] * 10 + l.r[5], 77u) << "112 >> 4 on both channels";
        EXPECT_EQ(r.f.get32(r.sp + 68), 7u);
    }
}

// The entries inside the block, each with the registers it finds.
TEST(St112LaterScenes, EntriesInsideTheBlock) {
    // Columns r0 to r8 are what the skipped code would have loaded by that address, so a changed
    // entry needs its own set of values.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t scene, step;
        uint32_t r0, r1, r2, r3, r4, r5, r8;
        uint8_t step_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t REC = RECORD;
    // clang-format off
    const row rows[] = {
        {"13.0 at the level's last shift", 0x0609AFD8, 13, 0, 68, 0, LEVEL, 0x0C, 0, 0, 0, 0, {LEVEL}},
        {"13.0 placed", 0x0609B03E, 13, 0, 0, REC + 76, game::FIXED_SLOTS, 0, 0, 0, 0, 1, {}},
        {"13.3", 0x0609B0E4, 13, 3, 0, 0, 0, 0, 0, 0, 0, 3, {}},
        {"13.4 from the first ramp", 0x0609B138, 13, 4, 0, 0, 0, 0, 0, 60, 0, 5, {RAMP, TINT, FLAG}},
        {"14.1 at the load address", 0x0609B480, 14, 1, 0, 0, REC, 0, 0x06092B10, 0, 176, 2, {OPEN, READ}},
        {"14.1 at the open", 0x0609B48E, 14, 1, 0, 0, 0, OPEN, 0x06092B10, 0, REC + 176, 2, {OPEN, READ}},
        {"14.2 the poll", 0x0609B4F2, 14, 2, 152, 0, 0, POLL, 0, 0, 0, 2, {POLL}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run r(w.scene, w.step, 5);
        r.f.stub_ret(POLL, 0);
        // R8 differs between the two 14.1 rows: at the load address it is still the offset 176,
        // and by the open it has become RECORD + 176.
        r.f.c.r[0] = w.r0, r.f.c.r[1] = w.r1, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.f.c.r[4] = w.r4, r.f.c.r[5] = w.r5, r.f.c.r[8] = w.r8;
        r.run(w.entry);
        EXPECT_EQ(r.f.get8(RECORD + 11), w.step_after);
        EXPECT_EQ(r.calls(), w.calls);
        EXPECT_EQ(r.list_calls(), 0u) << "past the command list";
        if (w.entry == 0x0609AFD8) {
            EXPECT_EQ(r.f.get32(r.sp + 68), 6u) << "0x0C >> 1";
            EXPECT_EQ(r.f.calls[0].r[4], 6u);
        }
        // The log holds RAMP, TINT and FLAG in that order, so index 0 is the ramp and index 2 the
        // flag call. R5 = 60 was loaded before this entry and must reach the ramp unchanged.
        if (w.entry == 0x0609B138) {
            EXPECT_EQ(r.f.calls[0].r[5], 60u);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), "0601DE34");
            EXPECT_EQ(gt_hex(r.f.calls[0].r[7]), "0601DE3A");
            EXPECT_EQ(gt_hex(r.f.calls[2].r[4]), "00030000");
        }
        // The clearing and the slot bytes come after this entry, while BUSY and PLAY lie before
        // it, hence the empty call list.
        if (w.entry == 0x0609B03E) {
            EXPECT_EQ(r.f.get32(RECORD + 76), 0u);
            EXPECT_EQ(r.f.get8(RECORD + 12 + PA_SLOT), 7u);
        }
    }
}

}  // namespace

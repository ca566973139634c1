// The closing blocks of the event modes 13 to 17: the mode tests and the hand-over to the opening block's
// test, the slot steps and their results, each block's steps (their waits, counts and actions: the fades,
// the messages, the file and the spawns of mode 14, the ramps, the colour fill, the result byte), and the
// entries inside the blocks on the director's frame.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/st122/st122.h"
#include "st122_rig.h"

namespace {

// The rig plants pointers to these three areas: the frame word at offset 152 holds REC, entry 8 of
// STORY_ACTORS holds EIGHTH, and DISPLAY_EFFECT_PTR holds EFFECT. Moving one of them means moving
// only the constant, as long as the areas, which the rig clears for 256, 440 and 16 bytes, do not
// overlap.
constexpr uint32_t REC = 0x060C6000u, EIGHTH = 0x060C6400u, EFFECT = 0x060C6600u;
// Role 1 sits in slot 3 and not in slot 1, so a write to the fixed slot 1 and a write through the
// role table land on different bytes and can be told apart.
constexpr uint32_t ROLE1_SLOT = 3;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t MARK_DA = 0x0601D7DAu, MARK_E5 = k0::STORY_MARK_E5;
// The colours are 16-bit entries, so 2048 of them take 4096 bytes, and the second table starts
// right behind them. It serves as the guard area for the fill's upper end.
constexpr uint32_t SECOND_TABLE = k0::COLOURS + 2 * 2048;
constexpr uint32_t OPENING = 0x0609BCC0u;

using pairs = std::vector<std::pair<uint32_t, uint32_t>>;

// Holds one guest fixture with the records, stubs and answers that a closing block needs. A rig
// serves a single call of enter, since opened and the recorded calls add up and are never reset;
// the tests therefore build a new one for each row. The answers below are read when a stub runs,
// so a row may change them up to the moment the guest code calls.
struct rig {
    guest_fixture f{&st122_module};
    uint32_t sp = 0, base = 0;
    // The defaults let most waits pass: an idle result of 0 means not busy, a head of 0 means no
    // message pending, and read_done of 1 means the file read is over. A row that wants a step to
    // wait changes the one answer it is about.
    uint32_t idle = 0, head = 0, read_done = 1, handle = 0x77;
    // These are the results of the role-255 steps of the slots 8 and 11. The blocks tell -1 (the
    // slot is gone) from 1 (its command is done), and the default 0 is neither, so steps that wait
    // for a slot hold unless a row sets the value.
    int32_t slot8 = 0, slot11 = 0;
    pairs steps;  // (slot, role) of each command step
    size_t opened = 0;
    uint32_t out_r0 = 0xDEAD;
    bool out_t = false;

    rig() {
        f.fill(REC, REC + 256, 0);
        f.fill(EIGHTH, EIGHTH + 440, 0);
        f.fill(EFFECT, EFFECT + 16, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // The spawn area and the colours start with a non-zero pattern, so a byte the guest code
        // leaves alone still reads 0x33 or 0x11 afterwards, while a stored 0 is seen as a real
        // write. The colour pattern runs 16 bytes into the second table to catch a fill that goes
        // too far.
        f.fill(game::SPAWN, game::SPAWN + 24, 0x33);
        f.fill(k0::COLOURS, SECOND_TABLE + 16, 0x11);
        // Word k gives the slot of role k + 1: the roles 1 to 5 get the slots 3 to 7. Role 0 has
        // no word here and its step is expected on slot 0.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, k + ROLE1_SLOT);
        f.put32(k0::STORY_ACTORS + 4 * 8, EIGHTH);
        f.put32(EIGHTH + act::X, 0x02880000);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        // Positions are 16.16 fixed point, so this right edge is 256.0. The spawns of mode 14 add
        // 384.0 to it, which gives 640.0, or 0x02800000, for the first one.
        f.put32(EDGE_R, 0x01000000);
        f.put32(LIMIT_R, 0x05000000);
        f.put32(0x06092B10u, 0x06092C00u);  // the file's name
        // The three halfwords are passed on as signed values: 0xFFFF reaches the registration call
        // as 0xFFFFFFFF, which the checks of F_06060CFE expect.
        f.put16(0x06094438u, 41), f.put16(0x0609443Cu, 42), f.put16(0x06094440u, 0xFFFF);
        // An entry of the directory is 16 bytes, and its word 3, at offset 12, is the address
        // handed to F_06063B00. The entries 38 and 39 get different addresses so that a swap of
        // the two colour sets would fail.
        f.put32(game::RES_DIR + 16 * 38 + 12, 0x00201000u);
        f.put32(game::RES_DIR + 16 * 39 + 12, 0x00202000u);
        f.put8(k0::DIFFICULTY, 0);
        f.put8(MARK_DA, 0), f.put8(MARK_E5, 0), f.put8(k0::STORY_END, 0);
        // Every slot step goes through this stub, which notes slot and role in call order and
        // checks that R5 is the record. The results are all different where it matters: role 3
        // answers 103, slot 12 answers 212. A result stored in the wrong frame word therefore
        // shows up in the frame checks.
        f.stub(st122::F_0609C3FC, [this](sh2_ctx &c) {
            steps.push_back({c.r[4], c.r[6]});
            EXPECT_EQ(c.r[5], REC);
            if (c.r[6] != 255)
                c.r[0] = 100 + c.r[6];
            else
                c.r[0] = (uint32_t)(c.r[4] == 8 ? slot8 : c.r[4] == 11 ? slot11 : 200 + c.r[4]);
        });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = idle; });
        f.stub(k0::F_0600920C, [this](sh2_ctx &c) { c.r[0] = handle; });
        f.stub(k0::F_060092C2, [this](sh2_ctx &c) { c.r[0] = read_done; });
        // The opening block's test stands in for the rest of the chain: it drops the frame and returns.
        f.stub(OPENING, [this](sh2_ctx &c) {
            ++opened;
            // R0 and T are taken before anything is restored, because they are what the closing
            // blocks hand over: the mode in R0 and, in T, whether the mode equals 1.
            out_r0 = c.r[0], out_t = c.t;
            EXPECT_EQ(gt_hex(c.r[15]), gt_hex(base)) << "the frame is still open";
            // The frame is 156 bytes, with PR, R8, R9 and R10 above it in rising order. Dropping
            // both parts moves R15 up by 156 + 16 = 172 bytes, back to where enter started, and
            // control goes to the return address that enter pushed.
            c.r[15] += 156;
            c.pr = f.get32(c.r[15]);
            c.r[8] = f.get32(c.r[15] + 4), c.r[9] = f.get32(c.r[15] + 8), c.r[10] = f.get32(c.r[15] + 12);
            c.r[15] += 16;
            c.next = c.pr;
        });
        // These calls get no handler of their own, as no block needs an answer from them here. The
        // tests look at their recorded arguments and counts instead. A row can put its own stub in
        // place before the run, as the spawn row of mode 14 does.
        for (uint32_t a :
             {game::F_06064B84, game::F_06063760, game::F_06063796, game::F_060635E0, game::F_06062452,
              game::F_06060CFE, game::F_06063B00, game::F_060620D0, game::F_060620F6, k0::F_060086D4,
              k0::F_060089BA, k0::F_06008714, k0::F_06009262, k0::F_06009362})
            f.stub(a);
    }
    // Enters `entry` on the director's frame (R10, R9, R8, PR pushed) in event mode `mode`, step `step`.
    void enter(uint32_t entry, int mode, uint8_t step, const std::function<void(sh2_ctx &)> &regs = nullptr) {
        f.put8(k0::STORY_EVENT, (uint8_t)mode);
        f.put8(REC + 11, step);
        sp = f.c.r[15];
        // The push order matters: PR goes last and so lies lowest, directly above the frame, where
        // the opening block's stub reads it first. The values are recognisable markers, so a
        // register restored from the wrong word fails the checks after the run.
        for (uint32_t w : {0xB0B0000Au, 0xB0B00009u, 0xB0B00008u, 0xB0B00001u}) f.push_arg(w);
        f.c.r[15] -= 156;
        base = f.c.r[15];
        // A cleared frame gives entries that skip the slot steps a known state: slot 8's result at
        // offset 92 then reads 0, neither gone nor done. Offset 152 is the exception, since the
        // code finds its record through it.
        f.fill(base, base + 156, 0);
        f.put32(base + 152, REC);
        // The row's setup runs last, after the frame is cleared and the stack pointer is final. It
        // may therefore store into the frame through R15 and set registers without being
        // overwritten.
        if (regs) regs(f.c);
        f.run_raw(entry);
        EXPECT_EQ(opened, 1u) << "the chain ends in the opening block's test";
        EXPECT_EQ(gt_hex(f.c.next), "B0B00001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[8]), "B0B00008");
        EXPECT_EQ(gt_hex(f.c.r[9]), "B0B00009");
        // The mode is a signed byte. Mode 13 arrives as 0000000D, while -1, stored as 0xFF, must
        // arrive as FFFFFFFF and not as 000000FF.
        EXPECT_EQ(gt_hex(out_r0), gt_hex((uint32_t)(int32_t)(int8_t)mode));
        EXPECT_EQ(out_t, mode == 1);
        EXPECT_TRUE(f.misses.empty());
    }
    // Reads a word of the director's frame after the run. The frame is popped by then, but the
    // stub that drops it only moves R15, so the words are still in memory at their old offsets
    // from base.
    uint32_t frame(uint32_t off) const { return f.get32(base + off); }
    uint32_t step() const { return f.get8(REC + 11); }
    // Commands are one byte per slot from offset 12 of the record, parameters one word per slot
    // from offset 80. Slot 8 thus has its command at REC + 20 and its parameter at REC + 112, the
    // address that some rows preset directly.
    uint32_t cmd(uint32_t slot) const { return f.get8(REC + 12 + slot); }
    uint32_t param(uint32_t slot) const { return f.get32(REC + 80 + 4 * slot); }
    int32_t timer() const { return (int32_t)f.get32(REC + 52); }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // Returns the message numbers in the order they were queued, so comparing with a one-element
    // list also proves that no second message went out in that frame.
    std::vector<uint32_t> queued() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    }
    // Joins the first n argument registers, from R4 on, of each call to a into one flat list. Two
    // calls with n = 3 give six values. A comparison thus fixes the number and order of the calls
    // as well as their arguments. Keep n at 4 or less, because R4 to R7 are the argument
    // registers.
    std::vector<uint32_t> regs_of(uint32_t a, int n) const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, a))
            for (int k = 0; k < n; ++k) v.push_back(c.r[4 + k]);
        return v;
    }
    // Checks the whole fill and stops at the first wrong entry, so a broken fill gives one message
    // and not 2048. The frame word at offset 96 is the fill's counter, which must end at exactly
    // 2048.
    void expect_filled() const {
        for (uint32_t n = 0; n < 2048; ++n)
            if (f.get16(k0::COLOURS + 2 * n) != 0x5210u) {
                ADD_FAILURE() << "colour entry " << n << " not filled";
                break;
            }
        EXPECT_EQ(f.get16(SECOND_TABLE), 0x1111u) << "the second table is left as it is";
        EXPECT_EQ(frame(96), 2048u);
    }
    void expect_marks(uint32_t v) const {
        // Role 1's slot stands for the write through the role table; the slots 0, 1 and 2 are
        // addressed directly. A row that moves role 1 to another slot cannot use this helper.
        for (uint32_t s : {0u, 1u, 2u, ROLE1_SLOT}) EXPECT_EQ(cmd(s), v) << "slot " << s;
    }
    // Checks what step 0 leaves behind when it frames slot 8: the actor pointer kept in the frame,
    // the camera limits opened to 0 and 0x70000000, the actor's X (648.0) copied to offset 56 of
    // the record, and offset 76 cleared.
    void expect_framed() const {
        EXPECT_EQ(gt_hex(frame(148)), gt_hex(EIGHTH));
        EXPECT_EQ(f.get32(LIMIT_L), 0u);
        EXPECT_EQ(gt_hex(f.get32(LIMIT_R)), "70000000");
        EXPECT_EQ(gt_hex(f.get32(REC + 56)), "02880000");
        EXPECT_EQ(f.get32(REC + 76), 0u);
    }
};

// The order in which a block steps its slots: the roles 0 to 5 in their slots, then slot 8 with
// 255 in place of a role.
const pairs ROLE_STEPS = {{0, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 255}};

TEST(St122ClosingBlocks, ModeTestsAndSlotSteps) {
    struct mode_case {
        const char *name;
        int mode;
        pairs want;
    };
    // Mode 14 steps its three extra slots after slot 8 and from the highest down. The comparison
    // is on the ordered list, so another order would fail.
    pairs fourteen = ROLE_STEPS;
    for (uint32_t s : {12u, 11u, 10u}) fourteen.push_back({s, 255});
    const mode_case rows[] = {
        {"mode 0: no block runs", 0, {}},
        {"mode 1: on to the opening block with T set", 1, {}},
        {"mode 8: no block runs", 8, {}},
        {"mode 13", 13, ROLE_STEPS},
        {"mode 14 adds the slots 12, 11 and 10", 14, fourteen},
        {"mode 15", 15, ROLE_STEPS},
        {"mode 16", 16, ROLE_STEPS},
        {"mode 17", 17, ROLE_STEPS},
        {"mode -1 (sign-extended for the opening block)", -1, {}},
    };
    for (const mode_case &m : rows) {
        SCOPED_TRACE(m.name);
        rig r;
        r.slot8 = -1, r.slot11 = 9;
        r.f.expect_ram_only({});
        // Step 99 matches no step of any block, so the slot steps are the only work done and the
        // row shows them alone.
        r.enter(0x0609AE40u, m.mode, 99);
        EXPECT_EQ(r.steps, m.want);
        if (m.want.empty()) {
            // The mode tests themselves call nothing. For a mode outside 13 to 17 the single
            // recorded call is the opening block's stub.
            EXPECT_TRUE(r.f.calls.size() == 1u) << "only the opening block's test";
            continue;
        }
        // The results of the roles go into the frame downwards: role 0 at offset 120, role 1 at
        // 116, and so on to role 5 at 100. Slot 8's result is at 92, and mode 14 puts the slots
        // 12, 11 and 10 at 84, 80 and 76.
        for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(r.frame(120 - 4 * k), 100 + k);
        EXPECT_EQ(gt_hex(r.frame(92)), "FFFFFFFF");
        if (m.mode == 14) {
            EXPECT_EQ(r.frame(84), 212u);
            EXPECT_EQ(r.frame(80), 9u);
            EXPECT_EQ(r.frame(76), 210u);
        }
    }
}

// One frame of one step: given prepares the rig, next is the step expected after the run, and
// check looks at the effects. Either function may be empty.
struct step_case {
    const char *name;
    int mode;
    uint8_t step;
    std::function<void(rig &)> given;
    uint32_t next;
    std::function<void(rig &)> check;
};

// Runs each row on a new rig from the first mode test, so the slot steps are part of every run.
// The given function comes before enter, which sets the mode and step bytes and clears the frame;
// a row can therefore prepare records and answers here, but not frame words. The stubs' answers
// for a following step often hold already, so next also shows that a block moves on by one step
// per frame.
void run_steps(const std::vector<step_case> &rows) {
    for (const step_case &s : rows) {
        SCOPED_TRACE(s.name);
        rig r;
        if (s.given) s.given(r);
        r.enter(0x0609AE40u, s.mode, s.step);
        EXPECT_EQ(r.step(), s.next);
        if (s.check) s.check(r);
    }
}

// Step 0's fade in the modes 13 and 14: the level from the timer, the pause as it reaches 0.
TEST(St122ClosingBlocks, MusicFade) {
    std::vector<step_case> rows;
    for (int mode : {13, 14}) {
        rows.push_back({"timer 112: level 7, the step stays", mode, 0,
                        [](rig &r) { r.f.put32(REC + 52, 112); }, 0,
                        [](rig &r) {
                            // The level is the timer divided by 16, taken before the count goes
                            // down: 112 gives 7, whereas 111 would already give 6. The same value
                            // goes into both arguments.
                            EXPECT_EQ(r.regs_of(k0::F_060086D4, 2), (std::vector<uint32_t>{7, 7}));
                            EXPECT_EQ(r.frame(68), 7u);
                            EXPECT_EQ(r.timer(), 111);
                            EXPECT_EQ(r.count(k0::F_060089BA), 0u);
                            EXPECT_EQ(r.count(game::F_060624B0), 0u);
                        }});
        rows.push_back({"timer 1: level 0, paused and the idle test in the same frame", mode, 0,
                        [](rig &r) { r.f.put32(REC + 52, 1); }, 1,
                        [](rig &r) {
                            // The timer goes from 1 to 0 in this frame. Level 0 is still sent, the
                            // pause follows, and the idle test is reached without waiting another
                            // frame, so the step can end at once.
                            EXPECT_EQ(r.regs_of(k0::F_060086D4, 2), (std::vector<uint32_t>{0, 0}));
                            EXPECT_EQ(r.count(k0::F_060089BA), 1u);
                            EXPECT_EQ(r.count(game::F_060624B0), 1u);
                            r.expect_framed();
                            r.expect_marks(5);
                        }});
        rows.push_back({"timer 0: no fade, no pause, the idle test at once", mode, 0, nullptr, 1, [](rig &r) {
                            // The fade and the pause belong to the frame in which the timer runs
                            // out. With the timer at 0 beforehand neither is repeated, which
                            // matters when the step has to wait several frames for the actors.
                            EXPECT_EQ(r.count(k0::F_060086D4), 0u);
                            EXPECT_EQ(r.count(k0::F_060089BA), 0u);
                        }});
        rows.push_back({"timer -5 (signed): no fade", mode, 0,
                        [](rig &r) { r.f.put32(REC + 52, 0xFFFFFFFBu); }, 1,
                        [](rig &r) {
                            EXPECT_EQ(r.count(k0::F_060086D4), 0u);
                            // A negative timer counts as finished and is left as it is. Read as
                            // unsigned it would be a huge count, and the step would go on fading.
                            EXPECT_EQ(r.timer(), -5);
                        }});
        rows.push_back({"the fixed actors busy: the step stays", mode, 0, [](rig &r) { r.idle = 1; }, 0,
                        [](rig &r) {
                            // Nothing of the step's end may happen while the actors are busy: no
                            // command is written and no track is started, so the whole end runs
                            // once when they become idle.
                            EXPECT_EQ(r.cmd(0), 0u);
                            EXPECT_EQ(r.count(k0::F_06008714), 0u);
                        }});
    }
    run_steps(rows);
}

TEST(St122ClosingBlocks, ModeThirteenSteps) {
    run_steps({
        {"0: track 6 repeating, slot 8 framed, the marks", 13, 0, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.regs_of(k0::F_06008714, 2), (std::vector<uint32_t>{6, 15}));
             r.expect_framed();
             r.expect_marks(5);
         }},
        {"0 with role 1 in slot 1: its byte written twice", 13, 0,
         [](rig &r) { r.f.put32(game::FIXED_SLOTS, 1); }, 1,
         [](rig &r) {
             // Role 1's slot is now 1, so the direct write and the write through the table hit the
             // same byte with the same value. Slot 3 must stay untouched, which shows that the
             // table is really read.
             for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.cmd(s), 5u);
             EXPECT_EQ(r.cmd(ROLE1_SLOT), 0u);
         }},
        {"1 busy", 13, 1, [](rig &r) { r.idle = 2; }, 1, [](rig &r) { EXPECT_TRUE(r.queued().empty()); }},
        {"1: message 26", 13, 1, nullptr, 2,
         [](rig &r) { EXPECT_EQ(r.queued(), std::vector<uint32_t>{26}); }},
        {"2 with a message pending", 13, 2, [](rig &r) { r.head = 0x8001; }, 2,
         [](rig &r) { EXPECT_EQ(r.cmd(8), 0u); }},
        {"2 the queue empty (high bits set): slot 8 leaves", 13, 2, [](rig &r) { r.head = 0x10000; }, 3,
         [](rig &r) {
             // The head is 0x10000 here, yet the queue counts as empty: only the low 16 bits are
             // tested. Command 47 sends slot 8 off, and the 128 frames set here start to count in
             // the next step once the slot is gone.
             EXPECT_EQ(r.cmd(8), 47u);
             EXPECT_EQ(r.timer(), 128);
         }},
        {"3 with slot 8 present: no count", 13, 3,
         [](rig &r) {
             r.slot8 = 0;
             r.f.put32(REC + 52, 1);
         },
         3, [](rig &r) { EXPECT_EQ(r.timer(), 1); }},
        {"3 counting", 13, 3,
         [](rig &r) {
             r.slot8 = -1;
             r.f.put32(REC + 52, 2);
         },
         3,
         [](rig &r) {
             // The count goes down only while slot 8's result is -1. At 2 the timer becomes 1 and
             // the step stays; message 27 follows in the frame that brings it to 0.
             EXPECT_EQ(r.timer(), 1);
             EXPECT_TRUE(r.queued().empty());
         }},
        {"3 the last empty frame: message 27", 13, 3,
         [](rig &r) {
             r.slot8 = -1;
             r.f.put32(REC + 52, 1);
         },
         4, [](rig &r) { EXPECT_EQ(r.queued(), std::vector<uint32_t>{27}); }},
        {"4 pending", 13, 4, [](rig &r) { r.head = 1; }, 4,
         [](rig &r) { EXPECT_EQ(r.count(game::F_06063760), 0u); }},
        {"4: the first ramp and the flag", 13, 4, nullptr, 5,
         [](rig &r) {
             // The enable word has to come with the ramp for the offset to be used by the display.
             // The value 0x63 is the 99 that the rows of mode 17 expect, as both modes start the
             // same first ramp.
             EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
             EXPECT_EQ(r.regs_of(game::F_06063760, 3), (std::vector<uint32_t>{110, 110, 130}));
             EXPECT_EQ(r.regs_of(game::F_06063796, 4),
                       (std::vector<uint32_t>{0, 60, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET}));
             EXPECT_EQ(r.regs_of(game::F_060635E0, 3),
                       (std::vector<uint32_t>{0, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE}));
             EXPECT_EQ(r.regs_of(game::F_06062452, 1), (std::vector<uint32_t>{0x30000}));
         }},
        {"5 with ramp frames left", 13, 5, [](rig &r) { r.f.put16(EFFECT + 12, 1); }, 5,
         [](rig &r) { EXPECT_EQ(r.count(game::F_06063760), 0u); }},
        {"5: the second ramp", 13, 5, nullptr, 6,
         [](rig &r) {
             // The second ramp starts only when the halfword at offset 12 of the effect has
             // reached 0. It aims at 240, 240, 255 over 15 frames, after the first one's 110, 110,
             // 130 over 60.
             EXPECT_EQ(r.regs_of(game::F_06063760, 3), (std::vector<uint32_t>{240, 240, 255}));
             EXPECT_EQ(r.regs_of(game::F_06063796, 4),
                       (std::vector<uint32_t>{0, 15, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET}));
         }},
        {"6 with ramp frames left", 13, 6, [](rig &r) { r.f.put16(EFFECT + 12, 3); }, 6,
         [](rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0u); }},
        {"6 at difficulty 0: the roles finished, the colours, 0xFE", 13, 6,
         [](rig &r) { r.f.put8(REC + 12, 9); }, 7,
         [](rig &r) {
             // Slot 0 was given command 9 beforehand to prove that this step leaves it alone,
             // while the slots 1, 2 and role 1's slot get command 12.
             EXPECT_EQ(r.cmd(0), 9u) << "slot 0 keeps its command";
             for (uint32_t s : {1u, 2u, ROLE1_SLOT}) EXPECT_EQ(r.cmd(s), 12u);
             r.expect_filled();
             EXPECT_EQ(r.f.get8(MARK_DA), 0u);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
         }},
        {"6 at difficulty 2: the mark", 13, 6, [](rig &r) { r.f.put8(k0::DIFFICULTY, 2); }, 7,
         [](rig &r) {
             // At a difficulty other than 0 this ending sets one mark. The second mark belongs to
             // the ending of mode 14 and must stay clear here.
             EXPECT_EQ(r.f.get8(MARK_DA), 1u);
             EXPECT_EQ(r.f.get8(MARK_E5), 0u);
         }},
        {"7: final", 13, 7, nullptr, 7, [](rig &r) { EXPECT_EQ(r.f.calls.size(), 8u); }},
    });
}

TEST(St122ClosingBlocks, ModeFourteenSteps) {
    run_steps({
        {"0: no track, slot 8 framed, the marks", 14, 0, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.count(k0::F_06008714), 0u);
             r.expect_framed();
             r.expect_marks(5);
         }},
        {"1 busy", 14, 1, [](rig &r) { r.idle = 1; }, 1,
         [](rig &r) { EXPECT_EQ(r.count(k0::F_0600920C), 0u); }},
        {"1: slot 8 leaves, the file opened and read whole to low work RAM", 14, 1, nullptr, 2,
         [](rig &r) {
             // The order of the data matters for the next step: the destination is kept at offset
             // 208 and the handle at 176, because the read goes on over several frames and step 2
             // finds both again in the record.
             EXPECT_EQ(r.cmd(8), 47u);
             EXPECT_EQ(gt_hex(r.f.get32(REC + 208)), "002CD000");
             EXPECT_EQ(r.f.get32(REC + 176), 0x77u);
             EXPECT_EQ(r.regs_of(k0::F_0600920C, 1), (std::vector<uint32_t>{0x06092C00u}));
             EXPECT_EQ(r.regs_of(k0::F_06009262, 3), (std::vector<uint32_t>{0x77, 0x002CD000u, 0}));
         }},
        {"2 the read not done", 14, 2,
         [](rig &r) {
             r.read_done = 0;
             r.f.put32(REC + 176, 0x55);
         },
         2,
         [](rig &r) {
             // The handle comes from the record and not from a new open, which is why the row uses
             // 0x55 and not the 0x77 that the open stub would return. Until the read is done the
             // file must not be closed.
             EXPECT_EQ(r.regs_of(k0::F_060092C2, 2), (std::vector<uint32_t>{0x55, 0}));
             EXPECT_EQ(r.count(k0::F_06009362), 0u);
         }},
        {"2 done: closed, track 9, registered, the colour sets, three of kind 19", 14, 2,
         [](rig &r) {
             r.f.put32(REC + 176, 0x55);
             r.f.put32(REC + 208, 0x002CD000u);
             // Moves the right edge by 1.0 at each spawn. If the code kept the first value, all
             // three would appear at 640.0; with the edge read again they come out at 640.0, 641.0
             // and 642.0.
             r.f.stub(game::F_060620F6, [&r](sh2_ctx &) { r.f.put32(EDGE_R, r.f.get32(EDGE_R) + 0x10000); });
         },
         3,
         [](rig &r) {
             EXPECT_EQ(r.regs_of(k0::F_06009362, 1), (std::vector<uint32_t>{0x55}));
             EXPECT_EQ(r.regs_of(k0::F_06008714, 2), (std::vector<uint32_t>{9, 15}));
             EXPECT_EQ(r.regs_of(game::F_06060CFE, 4),
                       (std::vector<uint32_t>{0x002CD000u, 41, 42, 0xFFFFFFFFu}));
             // The two colour sets go to 1024 + 608 = 1632 and 1024 + 624 = 1648. The halfword at
             // frame offset 62 holds the base 608, and F_060620D0 gets the same pair without the
             // 1024.
             EXPECT_EQ(r.regs_of(game::F_06063B00, 3),
                       (std::vector<uint32_t>{0x00201000u, 1632, 15, 0x00202000u, 1648, 15}));
             EXPECT_EQ(r.f.get16(r.base + 62), 608u);
             EXPECT_EQ(r.regs_of(game::F_060620D0, 4), (std::vector<uint32_t>{19, 608, 624, 0}));
             EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 20u);
             EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
             // Byte 5 of the spawn area still has the fill pattern, so the code sets just the
             // fields it needs and leaves this one as it found it.
             EXPECT_EQ(r.f.get8(game::SPAWN + 5), 0x33u);
             EXPECT_EQ(r.regs_of(game::F_060620F6, 4),
                       (std::vector<uint32_t>{19, 12, 0x02800000u, 0, 19, 11, 0x02810000u, 0, 19, 10,
                                              0x02820000u, 0}))
                 << "the right edge read afresh before each spawn";
             for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.cmd(s), 4u);
         }},
        {"3 slot 8 present", 14, 3, [](rig &r) { r.slot8 = 1; }, 3, [](rig &r) { EXPECT_EQ(r.cmd(10), 0u); }},
        {"3 slot 8 gone: the three to their marks", 14, 3, [](rig &r) { r.slot8 = -1; }, 4,
         [](rig &r) {
             // Slot 8 must answer -1 for this; the row before shows that 1, which means done in
             // other steps, is not enough.
             for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.cmd(s), 5u);
             EXPECT_EQ(r.timer(), 32);
         }},
        {"4 slot 11 not done: no count", 14, 4,
         [](rig &r) {
             r.slot11 = 0;
             r.f.put32(REC + 52, 1);
         },
         4, [](rig &r) { EXPECT_EQ(r.timer(), 1); }},
        {"4 the 32nd frame slot 11 is done: message 30", 14, 4,
         [](rig &r) {
             r.slot11 = 1;
             r.f.put32(REC + 52, 1);
         },
         5, [](rig &r) { EXPECT_EQ(r.queued(), std::vector<uint32_t>{30}); }},
        {"5 pending", 14, 5, [](rig &r) { r.head = 0x8002; }, 5, [](rig &r) { EXPECT_EQ(r.cmd(10), 0u); }},
        {"5: the three leave after 16, 32 and 1 frames", 14, 5, nullptr, 6,
         [](rig &r) {
             // Each parameter is the slot's own delay, so the three go at different times: slot 12
             // after 1 frame, slot 10 after 16 and slot 11 after 32. The shared timer of 128
             // covers the longest delay.
             EXPECT_EQ(r.param(10), 16u);
             EXPECT_EQ(r.param(11), 32u);
             EXPECT_EQ(r.param(12), 1u);
             for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.cmd(s), 48u);
             EXPECT_EQ(r.timer(), 128);
         }},
        {"6 counting without a condition", 14, 6, [](rig &r) { r.f.put32(REC + 52, 128); }, 6,
         [](rig &r) {
             // This count does not look at the slots or the queue, so it runs on even while slot
             // 8's result is 0. The result byte stays 0 until the timer reaches 0.
             EXPECT_EQ(r.timer(), 127);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0u);
         }},
        {"6 at 0, difficulty 0: result 0xFF, no marks", 14, 6, [](rig &r) { r.f.put32(REC + 52, 1); }, 7,
         [](rig &r) {
             EXPECT_EQ(r.timer(), 0);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
             EXPECT_EQ(r.f.get8(MARK_DA), 0u);
             EXPECT_EQ(r.f.get8(MARK_E5), 0u);
         }},
        {"6 at 0, difficulty 1: both marks", 14, 6,
         [](rig &r) {
             r.f.put32(REC + 52, 1);
             r.f.put8(k0::DIFFICULTY, 1);
         },
         7,
         [](rig &r) {
             // Of the endings tested here, mode 14's is the one that sets both marks, and again
             // only when the difficulty is not 0.
             EXPECT_EQ(r.f.get8(MARK_DA), 1u);
             EXPECT_EQ(r.f.get8(MARK_E5), 1u);
         }},
    });
}

TEST(St122ClosingBlocks, ModesFifteenAndSixteenSteps) {
    run_steps({
        {"15/0: no fade, slot 8 framed, the marks", 15, 0, [](rig &r) { r.f.put32(REC + 52, 50); }, 1,
         [](rig &r) {
             EXPECT_EQ(r.count(k0::F_060086D4), 0u);
             // Step 0 of this mode has no fade, so a timer left over from earlier is neither
             // counted down nor waited for.
             EXPECT_EQ(r.timer(), 50);
             r.expect_framed();
             r.expect_marks(5);
         }},
        {"15/0 busy", 15, 0, [](rig &r) { r.idle = 1; }, 0, [](rig &r) { EXPECT_EQ(r.cmd(0), 0u); }},
        {"15/1 idle but the camera off its target", 15, 1,
         [](rig &r) {
             // The step needs both conditions: the actors idle and the words at offsets 56 and 68
             // equal. This row and the next break one condition each, so neither can be dropped
             // unnoticed.
             r.f.put32(REC + 56, 0x100);
             r.f.put32(REC + 68, 0x200);
         },
         1, [](rig &r) { EXPECT_TRUE(r.queued().empty()); }},
        {"15/1 on target but busy", 15, 1,
         [](rig &r) {
             r.idle = 1;
             r.f.put32(REC + 56, 0x100);
             r.f.put32(REC + 68, 0x100);
         },
         1, [](rig &r) { EXPECT_TRUE(r.queued().empty()); }},
        {"15/1 both: message 33", 15, 1,
         [](rig &r) {
             r.f.put32(REC + 56, 0x100);
             r.f.put32(REC + 68, 0x100);
         },
         2, [](rig &r) { EXPECT_EQ(r.queued(), std::vector<uint32_t>{33}); }},
        {"15/2: slot 8 leaves", 15, 2, nullptr, 3,
         [](rig &r) {
             EXPECT_EQ(r.cmd(8), 47u);
             EXPECT_EQ(r.timer(), 64);
         }},
        {"15/3 slot 8 present: no count", 15, 3, [](rig &r) { r.f.put32(REC + 52, 1); }, 3,
         [](rig &r) { EXPECT_EQ(r.timer(), 1); }},
        {"15/3 the 64th empty frame, difficulty 0", 15, 3,
         [](rig &r) {
             r.slot8 = -1;
             r.f.put32(REC + 52, 1);
         },
         4,
         [](rig &r) {
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
             EXPECT_EQ(r.f.get8(MARK_DA), 0u);
         }},
        {"15/3 difficulty 1: the mark, not the second one", 15, 3,
         [](rig &r) {
             r.slot8 = -1;
             r.f.put32(REC + 52, 1);
             r.f.put8(k0::DIFFICULTY, 1);
         },
         4,
         [](rig &r) {
             EXPECT_EQ(r.f.get8(MARK_DA), 1u);
             EXPECT_EQ(r.f.get8(MARK_E5), 0u);
         }},
        {"16/0: slot 8's burst held", 16, 0, [](rig &r) { r.f.put32(REC + 112, 7); }, 1,
         [](rig &r) {
             // The parameter is cleared together with the command. Left at its old value of 7 it
             // would not hold the burst; step 1 sets it to 1 to release it when the 96 frames are
             // over.
             EXPECT_EQ(r.param(8), 0u);
             EXPECT_EQ(r.cmd(8), 21u);
             EXPECT_EQ(r.timer(), 96);
         }},
        {"16/1 counting", 16, 1, [](rig &r) { r.f.put32(REC + 52, 96); }, 1,
         [](rig &r) {
             EXPECT_EQ(r.timer(), 95);
             EXPECT_EQ(r.param(8), 0u);
         }},
        {"16/1 at 0: released", 16, 1, [](rig &r) { r.f.put32(REC + 52, 1); }, 2,
         [](rig &r) {
             EXPECT_EQ(r.param(8), 1u);
             EXPECT_EQ(r.timer(), 64);
         }},
        {"16/2 slot 8 not done", 16, 2,
         [](rig &r) {
             // The wait is for the value 1 exactly. A result of 2 is not taken as done, and the
             // timer stands still.
             r.slot8 = 2;
             r.f.put32(REC + 52, 1);
         },
         2, [](rig &r) { EXPECT_EQ(r.timer(), 1); }},
        {"16/2 the 64th done frame at difficulty 2: 0xFF, no mark", 16, 2,
         [](rig &r) {
             r.slot8 = 1;
             r.f.put32(REC + 52, 1);
             r.f.put8(k0::DIFFICULTY, 2);
         },
         3,
         [](rig &r) {
             EXPECT_EQ(r.timer(), 0);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
             // Mode 16 ends with 0xFF like the modes 14 and 15 but sets no mark, even at
             // difficulty 2.
             EXPECT_EQ(r.f.get8(MARK_DA), 0u);
         }},
    });
}

TEST(St122ClosingBlocks, ModeSeventeenSteps) {
    run_steps({
        {"0: slot 8's burst with its parameter at 0", 17, 0, [](rig &r) { r.f.put32(REC + 112, 5); }, 1,
         [](rig &r) {
             EXPECT_EQ(r.param(8), 0u);
             EXPECT_EQ(r.cmd(8), 21u);
             EXPECT_EQ(r.timer(), 96);
         }},
        {"1 counting", 17, 1, [](rig &r) { r.f.put32(REC + 52, 2); }, 1,
         [](rig &r) { EXPECT_EQ(r.timer(), 1); }},
        {"1 at 0: released, the fade's 112 frames", 17, 1, [](rig &r) { r.f.put32(REC + 52, 1); }, 2,
         [](rig &r) {
             EXPECT_EQ(r.param(8), 1u);
             // The 112 frames are the length of the fade that follows: divided by 16 they start it
             // at level 7.
             EXPECT_EQ(r.timer(), 112);
         }},
        {"2 slot 8 not done: no fade", 17, 2,
         [](rig &r) {
             r.slot8 = 0;
             r.f.put32(REC + 52, 112);
         },
         2,
         [](rig &r) {
             // The timer of the fade runs only while slot 8's result is 1, so the music keeps its
             // level until the slot is done.
             EXPECT_EQ(r.count(k0::F_060086D4), 0u);
             EXPECT_EQ(r.timer(), 112);
         }},
        {"2 first done frame: level 7 before the decrement", 17, 2,
         [](rig &r) {
             r.slot8 = 1;
             r.f.put32(REC + 52, 112);
         },
         2,
         [](rig &r) {
             EXPECT_EQ(r.regs_of(k0::F_060086D4, 2), (std::vector<uint32_t>{7, 7}));
             EXPECT_EQ(r.timer(), 111);
         }},
        {"2 the last frame: paused, message 39, 64 frames", 17, 2,
         [](rig &r) {
             r.slot8 = 1;
             r.f.put32(REC + 52, 1);
         },
         3,
         [](rig &r) {
             EXPECT_EQ(r.regs_of(k0::F_060086D4, 2), (std::vector<uint32_t>{0, 0}));
             EXPECT_EQ(r.count(k0::F_060089BA), 1u);
             EXPECT_EQ(r.queued(), std::vector<uint32_t>{39});
             // The timer is used again at once: the fade brings it to 0, and the same frame loads
             // 64 for the next step, which counts only while no message is pending.
             EXPECT_EQ(r.timer(), 64);
         }},
        {"3 pending: no count", 17, 3,
         [](rig &r) {
             r.head = 3;
             r.f.put32(REC + 52, 1);
         },
         3, [](rig &r) { EXPECT_EQ(r.timer(), 1); }},
        {"3 counting", 17, 3, [](rig &r) { r.f.put32(REC + 52, 64); }, 3,
         [](rig &r) {
             EXPECT_EQ(r.timer(), 63);
             EXPECT_EQ(r.count(game::F_06063760), 0u);
         }},
        {"3 the 64th empty frame: the first ramp and the flag", 17, 3, [](rig &r) { r.f.put32(REC + 52, 1); },
         4,
         [](rig &r) {
             EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 99u);
             EXPECT_EQ(r.regs_of(game::F_06063760, 3), (std::vector<uint32_t>{110, 110, 130}));
             EXPECT_EQ(r.regs_of(game::F_06063796, 4),
                       (std::vector<uint32_t>{0, 60, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET}));
             EXPECT_EQ(r.regs_of(game::F_060635E0, 3),
                       (std::vector<uint32_t>{0, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE}));
             EXPECT_EQ(r.regs_of(game::F_06062452, 1), (std::vector<uint32_t>{0x30000}));
         }},
        {"4 ramp frames left", 17, 4, [](rig &r) { r.f.put16(EFFECT + 12, 2); }, 4, nullptr},
        {"4: the second ramp", 17, 4, nullptr, 5,
         [](rig &r) {
             EXPECT_EQ(r.regs_of(game::F_06063760, 3), (std::vector<uint32_t>{240, 240, 255}));
             EXPECT_EQ(r.regs_of(game::F_06063796, 4),
                       (std::vector<uint32_t>{0, 15, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET}));
         }},
        {"5 ramp frames left", 17, 5, [](rig &r) { r.f.put16(EFFECT + 12, 2); }, 5,
         [](rig &r) { EXPECT_EQ(r.cmd(1), 0u); }},
        {"5: the slots 1 and 2 finished, the colours, 0xFE (no mark at any difficulty)", 17, 5,
         [](rig &r) { r.f.put8(k0::DIFFICULTY, 2); }, 6,
         [](rig &r) {
             // Unlike mode 13, this ending gives no command to role 1's slot, and it sets no mark
             // at difficulty 2.
             EXPECT_EQ(r.cmd(1), 12u);
             EXPECT_EQ(r.cmd(2), 12u);
             EXPECT_EQ(r.cmd(0), 0u);
             EXPECT_EQ(r.cmd(ROLE1_SLOT), 0u);
             r.expect_filled();
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
             EXPECT_EQ(r.f.get8(MARK_DA), 0u);
         }},
        {"6: final", 17, 6, nullptr, 6, [](rig &r) { EXPECT_EQ(r.f.calls.size(), 8u); }},
        {"-3 (signed): nothing", 17, 0xFD, nullptr, 0xFD, [](rig &r) { EXPECT_EQ(r.f.calls.size(), 8u); }},
    });
}

// The entries inside the blocks, each with the registers the guest has there, run from that point on.
TEST(St122ClosingBlocks, EntriesInsideTheBlocks) {
    // Starts in the middle of a block, so regs has to supply what the skipped code would have left
    // in registers, records and the frame. Rows often give the record or a stub a conflicting
    // value, which shows that the code uses the register from this point on and does not read the
    // value again.
    struct entry_case {
        const char *name;
        uint32_t entry;
        int mode;
        uint8_t step;
        std::function<void(rig &, sh2_ctx &)> regs;
        uint32_t next;
        std::function<void(rig &)> check;
    };
    const entry_case rows[] = {
        {"13: the half-width's store at R3 + R1, the marks", 0x0609AFD8u, 13, 0,
         [](rig &r, sh2_ctx &c) {
             r.f.put32(REC + 76, 9);
             c.r[1] = 76, c.r[3] = REC;
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.f.get32(REC + 76), 0u);
             r.expect_marks(5);
             EXPECT_TRUE(r.steps.empty());
         }},
        {"13: the second ramp from R6", 0x0609B0E4u, 13, 4,
         [](rig &, sh2_ctx &c) { c.r[6] = k0::COLOUR_OFFSET_BASE; }, 5,
         [](rig &r) {
             EXPECT_EQ(r.count(game::F_06063760), 0u);
             EXPECT_EQ(r.regs_of(game::F_060635E0, 3),
                       (std::vector<uint32_t>{0, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE}));
             EXPECT_EQ(r.count(game::F_06062452), 1u);
         }},
        {"13: step 6's body past its ramp test", 0x0609B138u, 13, 6,
         [](rig &r, sh2_ctx &) { r.f.put16(EFFECT + 12, 5); }, 7,
         [](rig &r) {
             // The ramp halfword is 5, which would hold the step if it were tested. The entry lies
             // behind that test, so the body runs all the same.
             r.expect_filled();
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
         }},
        {"13 ends in block 14's test", 0x0609B138u, 14, 6, nullptr, 7,
         [](rig &r) {
             // The body of mode 13 moves the step from 6 to 7, then control goes on to block 14's
             // mode test. With mode 14 set, that block runs its ten slot steps as well, and its
             // step 7 has nothing left to do.
             EXPECT_EQ(r.steps.size(), 10u) << "block 14 ran in the same frame";
             EXPECT_EQ(r.f.get32(REC + 52), 0u);
         }},
        {"14: the read's test (R0 = 152)", 0x0609B48Eu, 14, 2,
         [](rig &r, sh2_ctx &c) {
             r.read_done = 0;
             r.f.put32(REC + 176, 0x66);
             // R0 is the frame offset of the record pointer, so the code finds the record at R15 +
             // 152 and the handle 0x66 in it.
             c.r[0] = 152;
         },
         2, [](rig &r) { EXPECT_EQ(r.regs_of(k0::F_060092C2, 2), (std::vector<uint32_t>{0x66, 0})); }},
        {"14: the registration from R5's word, R6, R7", 0x0609B4C0u, 14, 2,
         [](rig &r, sh2_ctx &c) {
             r.f.put32(REC + 208, 0x002CD000u);
             c.r[5] = 0x06094438u, c.r[6] = 42, c.r[7] = 0xFFFFFFFFu;
         },
         3,
         [](rig &r) {
             EXPECT_EQ(r.count(k0::F_06009362), 0u);
             EXPECT_EQ(r.regs_of(game::F_06060CFE, 4), (std::vector<uint32_t>{0x002CD000u, 41, 42, 0xFFFFFFFFu}));
             EXPECT_EQ(r.count(game::F_06063B00), 2u);
             EXPECT_EQ(r.count(game::F_060620F6), 3u);
         }},
        {"14: the second set from R4's word 3 and the cursor at R15 + R0 + R3", 0x0609B4F2u, 14, 2,
         [](rig &r, sh2_ctx &c) {
             r.f.put16(c.r[15] + 62, 608);
             // R3 already has the second set's 16 added: the base 608 from frame offset 62 plus
             // 1040 gives 1648. R4 points to directory entry 39, whose word 3 is the address.
             c.r[0] = 62, c.r[3] = 1040, c.r[4] = game::RES_DIR + 16 * 39;
         },
         3,
         [](rig &r) {
             EXPECT_EQ(r.regs_of(game::F_06063B00, 3), (std::vector<uint32_t>{0x00202000u, 1648, 15}));
             EXPECT_EQ(r.regs_of(game::F_060620D0, 4), (std::vector<uint32_t>{19, 608, 624, 0}));
         }},
        {"14: the first spawn (R3 = 384.0, R5 = 12, R7 = 0)", 0x0609B526u, 14, 2,
         [](rig &, sh2_ctx &c) { c.r[3] = 0x01800000u, c.r[5] = 12, c.r[7] = 0; }, 3,
         [](rig &r) {
             EXPECT_EQ(r.regs_of(game::F_060620F6, 2), (std::vector<uint32_t>{19, 12, 19, 11, 19, 10}));
             EXPECT_EQ(r.count(game::F_060620D0), 0u);
         }},
        {"14: the third spawn through R1", 0x0609B552u, 14, 2,
         [](rig &, sh2_ctx &c) { c.r[1] = game::F_060620F6, c.r[5] = 10, c.r[6] = 0x01230000u, c.r[7] = 0; }, 3,
         [](rig &r) {
             // The third spawn takes its place from R6 as it stands, so the right edge plays no
             // part at this entry. The commands for all three slots still follow.
             EXPECT_EQ(r.regs_of(game::F_060620F6, 4), (std::vector<uint32_t>{19, 10, 0x01230000u, 0}));
             for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.cmd(s), 4u);
         }},
        {"14: step 5 after the queue read, the head in R0", 0x0609B63Au, 14, 5,
         [](rig &, sh2_ctx &c) { c.r[0] = 0x30000; }, 6,
         [](rig &r) {
             EXPECT_EQ(r.count(game::F_06064C34), 0u);
             EXPECT_EQ(r.cmd(11), 48u);
         }},
        {"14: step 5 with a message in R0", 0x0609B63Au, 14, 5, [](rig &, sh2_ctx &c) { c.r[0] = 0x8005; }, 5,
         nullptr},
        {"14: step 6's timer stored from R3 into R2's record, the end", 0x0609B6A8u, 14, 6,
         [](rig &, sh2_ctx &c) { c.r[2] = REC, c.r[3] = 0; }, 7,
         [](rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
        {"15: role 2's result in R0, the rest of the steps", 0x0609B704u, 15, 9,
         [](rig &, sh2_ctx &c) { c.r[0] = 0x42; }, 9,
         [](rig &r) {
             // Role 2's step is not made again. The given R0 is stored as its result at offset
             // 112, and the steps go on with role 3.
             EXPECT_EQ(r.frame(112), 0x42u);
             EXPECT_EQ(r.steps, (pairs{{5, 3}, {6, 4}, {7, 5}, {8, 255}}));
         }},
        {"15: the slot-8 step (R0 = 152, R6 = 255)", 0x0609B744u, 15, 9,
         [](rig &r, sh2_ctx &c) {
             r.slot8 = 4;
             c.r[0] = 152, c.r[6] = 255;
         },
         9,
         [](rig &r) {
             EXPECT_EQ(r.steps, (pairs{{8, 255}}));
             EXPECT_EQ(r.frame(92), 4u);
         }},
        {"15: step 0 from the frame store (R0 = 148, R1 = 0, R3 = the actor)", 0x0609B7B2u, 15, 0,
         [](rig &, sh2_ctx &c) { c.r[0] = 148, c.r[1] = 0, c.r[3] = EIGHTH; }, 1,
         [](rig &r) {
             r.expect_framed();
             r.expect_marks(5);
             EXPECT_EQ(r.count(game::F_060624B0), 0u);
         }},
        {"15: the marks from R0, R1 and R2", 0x0609B7E2u, 15, 0,
         [](rig &, sh2_ctx &c) { c.r[0] = c.r[2] = REC, c.r[1] = ROLE1_SLOT; }, 1,
         [](rig &r) { r.expect_marks(5); }},
        {"15: step 1 with the idle test's R0 = 0", 0x0609B80Eu, 15, 1,
         [](rig &r, sh2_ctx &c) {
             // The stub would answer busy, but the entry lies behind the call and trusts R0 = 0,
             // so the step passes.
             r.idle = 1;
             c.r[0] = 0;
         },
         2, [](rig &r) { EXPECT_EQ(r.queued(), std::vector<uint32_t>{33}); }},
        {"15: step 1 with R0 = 1", 0x0609B80Eu, 15, 1, [](rig &, sh2_ctx &c) { c.r[0] = 1; }, 1, nullptr},
        {"15: step 2's end loads the record", 0x0609B854u, 15, 2, nullptr, 3, nullptr},
        {"15: step 3 stored at R2's record", 0x0609B858u, 15, 2, [](rig &, sh2_ctx &c) { c.r[2] = REC; }, 3,
         nullptr},
        {"15: step 3 from slot 8's result in R2", 0x0609B884u, 15, 3,
         [](rig &r, sh2_ctx &c) {
             r.f.put32(REC + 52, 1);
             c.r[2] = 0xFFFFFFFFu;
         },
         4, [](rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
        {"15: step 3 with R2 = 0", 0x0609B884u, 15, 3,
         [](rig &r, sh2_ctx &c) {
             r.f.put32(REC + 52, 1);
             c.r[2] = 0;
         },
         3, [](rig &r) { EXPECT_EQ(r.timer(), 1); }},
        {"15: the result, the difficulty at R3", 0x0609B898u, 15, 3,
         [](rig &r, sh2_ctx &c) {
             r.f.put8(k0::DIFFICULTY, 1);
             c.r[3] = k0::DIFFICULTY;
         },
         4, [](rig &r) { EXPECT_EQ(r.f.get8(MARK_DA), 1u); }},
        {"16's test from R0 = 16", 0x0609B8B6u, 16, 9, [](rig &, sh2_ctx &c) { c.r[0] = 16; }, 9,
         [](rig &r) { EXPECT_EQ(r.steps, ROLE_STEPS); }},
        {"16's test from R0 = 17 (mode 17): block 17 only", 0x0609B8B6u, 17, 9,
         [](rig &, sh2_ctx &c) { c.r[0] = 17; }, 9, [](rig &r) { EXPECT_EQ(r.steps, ROLE_STEPS); }},
        {"16: role 0's result in R0, role 1's word at R3", 0x0609B8CAu, 16, 9,
         [](rig &, sh2_ctx &c) { c.r[0] = 0x50, c.r[3] = game::FIXED_SLOTS; }, 9,
         [](rig &r) {
             EXPECT_EQ(r.frame(120), 0x50u);
             // The step 9 matches nothing in block 16, so only the storing of R0 and the remaining
             // slot steps are visible in these rows.
             EXPECT_EQ(r.steps, (pairs{{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 255}}));
         }},
        {"16: role 2's step from R3, R5, R6", 0x0609B8E8u, 16, 9,
         [](rig &, sh2_ctx &c) { c.r[3] = game::FIXED_SLOTS + 4, c.r[5] = REC, c.r[6] = 2; }, 9,
         [](rig &r) { EXPECT_EQ(r.steps, (pairs{{4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 255}})); }},
        {"16: role 3's result in R0", 0x0609B8FEu, 16, 9, [](rig &, sh2_ctx &c) { c.r[0] = 0x53; }, 9,
         [](rig &r) {
             EXPECT_EQ(r.frame(108), 0x53u);
             EXPECT_EQ(r.steps, (pairs{{6, 4}, {7, 5}, {8, 255}}));
         }},
        {"16: role 5's step from R3 and R6", 0x0609B91Au, 16, 9,
         [](rig &, sh2_ctx &c) { c.r[3] = game::FIXED_SLOTS + 16, c.r[6] = 5; }, 9,
         [](rig &r) { EXPECT_EQ(r.steps, (pairs{{7, 5}, {8, 255}})); }},
        {"16: slot 8's step (R6 = 255), step 0", 0x0609B92Au, 16, 0, [](rig &, sh2_ctx &c) { c.r[6] = 255; }, 1,
         [](rig &r) {
             EXPECT_EQ(r.steps, (pairs{{8, 255}}));
             EXPECT_EQ(r.cmd(8), 21u);
         }},
        {"16: step 0's code", 0x0609B94Cu, 16, 0, nullptr, 1,
         [](rig &r) {
             EXPECT_TRUE(r.steps.empty());
             EXPECT_EQ(r.timer(), 96);
         }},
        {"16: step 2 stored through R15 + R0", 0x0609B998u, 16, 1, [](rig &, sh2_ctx &c) { c.r[0] = 152; }, 2,
         nullptr},
        {"16: step 2's end from R2 and R3", 0x0609B9DCu, 16, 2, [](rig &, sh2_ctx &c) { c.r[2] = 0, c.r[3] = REC; },
         3, [](rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
        {"17: role 1's delay slot, its result R0 stored, no call", 0x0609BA12u, 17, 9,
         [](rig &, sh2_ctx &c) { c.r[0] = 0x61, c.r[3] = game::FIXED_SLOTS; }, 9,
         [](rig &r) {
             // The value in R0 is stored at offset 116 as role 1's result although role 1's step
             // is not called; the first step made is role 2's.
             EXPECT_EQ(r.frame(116), 0x61u);
             EXPECT_EQ(r.steps, (pairs{{4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 255}}));
         }},
        {"17: the later steps from R0 = 4", 0x0609BA80u, 17, 9, [](rig &, sh2_ctx &c) { c.r[0] = 4; }, 5,
         [](rig &r) { EXPECT_EQ(r.count(game::F_06063760), 1u); }},
        {"17: the later steps from R0 = 1: nothing", 0x0609BA80u, 17, 1, [](rig &, sh2_ctx &c) { c.r[0] = 1; }, 1,
         [](rig &r) { EXPECT_EQ(r.f.calls.size(), 1u); }},
        {"17: step 1's end from R1 and R3", 0x0609BADCu, 17, 1, [](rig &, sh2_ctx &c) { c.r[1] = REC, c.r[3] = 1; },
         2, [](rig &r) { EXPECT_EQ(r.param(8), 1u); }},
        {"17: step 2", 0x0609BB1Cu, 17, 2,
         [](rig &r, sh2_ctx &) {
             r.slot8 = 1;
             r.f.put32(REC + 52, 33);
             // The slot steps are skipped here, so the row has to put slot 8's result into the
             // frame itself. With the timer at 33 the level is 33 / 16 = 2.
             r.f.put32(r.base + 92, 1);
         },
         2, [](rig &r) { EXPECT_EQ(r.regs_of(k0::F_060086D4, 1), (std::vector<uint32_t>{2})); }},
        {"17: step 2's end from R2 and R3", 0x0609BB5Au, 17, 2, [](rig &, sh2_ctx &c) { c.r[2] = REC, c.r[3] = 64; },
         3, [](rig &r) { EXPECT_EQ(r.timer(), 64); }},
        {"17: the ramps from R1 at R2", 0x0609BB8Au, 17, 3,
         [](rig &, sh2_ctx &c) { c.r[1] = 99, c.r[2] = k0::ZFX2_OFFSET_ENABLE; }, 4,
         [](rig &r) {
             EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 99u);
             EXPECT_EQ(r.count(game::F_06062452), 1u);
         }},
        {"17: a step stored from R0 at R3", 0x0609BBBAu, 17, 3, [](rig &, sh2_ctx &c) { c.r[0] = 4, c.r[3] = REC; },
         4, nullptr},
        {"17: step 5 stored at R3", 0x0609BBE6u, 17, 4, [](rig &, sh2_ctx &c) { c.r[3] = REC; }, 5, nullptr},
        {"17: a pass's first half from R0 = 96 (counter 1024)", 0x0609BC5Cu, 17, 5,
         [](rig &r, sh2_ctx &c) {
             // The counter lives in the frame at offset 96, the value in R0, and R9 is the table.
             // Starting at 1024, the fill covers the upper half of the entries and leaves 0 to
             // 1023 alone.
             r.f.put32(c.r[15] + 96, 1024);
             c.r[0] = 96, c.r[9] = k0::COLOURS;
         },
         6,
         [](rig &r) {
             EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * 1023), 0x1111u) << "the entries below the counter stay";
             EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * 1024), 0x5210u);
             EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * 2047), 0x5210u);
             EXPECT_EQ(r.frame(96), 2048u);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
         }},
        {"17: the last pass's second half", 0x0609BC8Eu, 17, 5,
         [](rig &, sh2_ctx &c) {
             c.r[8] = c.r[15] + 96, c.r[9] = k0::COLOURS;
             // The registers hold byte offsets, two per entry: 4092, 4088 and 4090 for the entries
             // 2046, 2044 and 2045. R0 = 2048 is the count after this pass, which ends the fill,
             // and R8 is the address of the counter in the frame.
             c.r[0] = 2048, c.r[1] = 2 * 2046, c.r[2] = 2 * 2044, c.r[3] = 2 * 2045;
         },
         6,
         [](rig &r) {
             for (uint32_t n : {2044u, 2045u, 2046u, 2047u}) EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * n), 0x5210u);
             // Entry 2043 lies just below the last group of four and shows that this pass writes
             // nothing outside it.
             EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * 2043), 0x1111u);
             EXPECT_EQ(r.frame(96), 2048u);
         }},
    };
    for (const entry_case &e : rows) {
        SCOPED_TRACE(e.name);
        rig r;
        r.enter(e.entry, e.mode, e.step, [&](sh2_ctx &c) {
            r.base = c.r[15];
            if (e.regs) e.regs(r, c);
        });
        EXPECT_EQ(r.step(), e.next);
        if (e.check) e.check(r);
    }
}

}  // namespace

// The opening scene's event block and the director's epilogue: the mode test, the slot steps and their
// results, each scene step's wait and its actions, the fade, the streamed files' layout and the hand-over
// to event mode 8, and the entries inside the block on the director's frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/st122/st122.h"
#include "st122_rig.h"

namespace {

// Everything the tests watch hangs off this record: the scene step at +11, one command byte per
// slot from +12 and one parameter word per slot from +80.
constexpr uint32_t REC = 0x060C6000u;
// The four actor records lie 512 bytes apart, so one fill from SEVENTH through ROLE1_ACTOR's 440
// bytes clears them all without overlap.
constexpr uint32_t SEVENTH = 0x060C6400u, EIGHTH = 0x060C6600u, THIRTEENTH = 0x060C6800u,
                   ROLE1_ACTOR = 0x060C6A00u;
// Must agree with the FIXED_SLOTS table the rig writes, where word 0 holds role 1's slot; the rig
// derives the other roles' slots from it.
constexpr uint32_t ROLE1_SLOT = 3;
// The offsets in the table count from STEP_BASE, not from the table itself: step 0 is 0x0609BD7C +
// 60 = 0x0609BDB8.
constexpr uint32_t STEPS = 0x0609BDA4u, STEP_BASE = 0x0609BD7Cu;
// One offset per scene step 0 to 9. Step 10, which step 9 leaves behind, has no entry here.
constexpr uint16_t STEP_OFFSETS[10] = {60, 218, 460, 580, 752, 948, 974, 1104, 1206, 1432};
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t SPAWN = game::SPAWN;

// Holds the guest, the stubs and the values the stubs answer with. The stubs capture this object
// and read its fields at call time, so a test can change an answer after construction, right up to
// the run.
struct rig {
    guest_fixture f{&st122_module};
    uint32_t sp = 0;
    // The defaults let a step go on: nothing to wait for and both reads done. A slot_of_2 of 0
    // means there is no second character, which drops message 43 from step 3.
    uint32_t idle = 0, size1 = 0x1234, done1 = 1, done2 = 1, slot_of_2 = 0;
    // Answers for successive queue-head calls. Once they run out the stub gives 0x10000, on which
    // the steps go on; a small number such as 7 or 9 keeps a step waiting.
    std::vector<uint32_t> heads;
    size_t head_at = 0;
    std::vector<std::pair<uint32_t, uint32_t>> steps;  // (slot, role) of each command step
    // Results of the slot steps made with role 255. At 1 slot 13 lets steps 3 and 5 go on, while 4
    // holds step 3 and 7 holds step 5; step 8 is the exception and needs -1.
    int32_t slot7 = 1, slot8 = 1, slot13 = 1;

    rig() {
        f.fill(REC, REC + 256, 0);
        f.fill(SEVENTH, ROLE1_ACTOR + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // A non-zero pattern, so that a spawn field expected to be 0 passes only if the block
        // really wrote it.
        f.fill(SPAWN, SPAWN + 24, 0x33);
        for (int i = 0; i < 10; ++i) f.put16(STEPS + 2 * i, STEP_OFFSETS[i]);
        // Roles 1 to 5 land in slots 3 to 7. Slot 7 is therefore stepped twice a frame, once as
        // role 5 and once with role 255.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, k + ROLE1_SLOT);
        for (auto [s, a] :
             {std::pair{7u, SEVENTH}, {8u, EIGHTH}, {13u, THIRTEENTH}, {ROLE1_SLOT, ROLE1_ACTOR}})
            f.put32(k0::STORY_ACTORS + 4 * s, a);
        // 546.0 here and 648.0 for slot 8, in 16.16 fixed point. The two differ so that a copied
        // position shows which actor it came from.
        f.put32(THIRTEENTH + act::X, 0x02220000);
        f.put32(EIGHTH + act::X, 0x02880000);
        // Step 9 goes on with slot 8 in this action; the row that sets 3 instead shows it waiting.
        f.put8(EIGHTH + act::ACTION, 16);
        f.put32(EDGE_R, 0x01000000);
        f.put32(LIMIT_R, 0x05000000);
        // Where the window is to go. Steps 1 and 7 compare it with +68, which the fill leaves at
        // 0, so a row must set +68 to the same value to let them pass.
        f.put32(REC + 56, 0x03000000);
        // The same two handles the open stub returns, so rows that start at step 9 can poll
        // without having run step 8.
        f.put32(REC + 176, 0x51);
        f.put32(REC + 180, 0x52);
        f.put8(k0::STORY_EVENT, 1);
        // R4 is the slot, R5 the record and R6 the role. A real role answers 100 + role (role 3
        // gives 103), so each result can be traced to its place in the frame; role 255 answers
        // with the slot's own field.
        f.stub(st122::F_0609C3FC, [this](sh2_ctx &c) {
            steps.push_back({c.r[4], c.r[6]});
            if (c.r[6] != 255)
                c.r[0] = 100 + c.r[6];
            else
                c.r[0] = (uint32_t)(c.r[4] == 7 ? slot7 : c.r[4] == 8 ? slot8 : slot13);
        });
        f.stub(game::F_06064C34,
               [this](sh2_ctx &c) { c.r[0] = head_at < heads.size() ? heads[head_at++] : 0x10000u; });
        // Non-zero keeps step 0 waiting before it spawns anything.
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = idle; });
        f.stub(game::F_06062588, [this](sh2_ctx &c) { c.r[0] = slot_of_2; });
        // The first file is told by its name's address; any other address gets the second handle,
        // and the poll stub below tells the two apart the same way.
        f.stub(k0::F_0600920C, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x060A9D48u ? 0x51 : 0x52; });
        f.stub(k0::F_06009262, [this](sh2_ctx &c) { c.r[0] = size1; });
        f.stub(k0::F_060092C2, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 0x51 ? done1 : done2; });
        // These set no result here; the tests look only at their recorded calls and arguments.
        for (uint32_t a : {game::F_06064B84, game::F_060620F6, game::F_060620D0, game::F_06060CFE,
                           k0::F_060086D4, k0::F_060089BA, k0::F_06008714, k0::F_06009362, k0::F_06009908})
            f.stub(a);
    }
    // Enters `entry` on the director's frame (the caller's R10, R9, R8, PR pushed) with `regs`.
    void enter(uint32_t entry, const std::function<void(sh2_ctx &)> &regs = nullptr, bool t = true) {
        // Kept from before the pushes, both to check that the stack is balanced afterwards and to
        // let frame() find the locals again.
        sp = f.c.r[15];
        // Each saved register gets its own marker, pushed in the order the epilogue expects. The
        // last one is PR, so returning through it makes the next address B0B00001.
        for (uint32_t w : {0xB0B0000Au, 0xB0B00009u, 0xB0B00008u, 0xB0B00001u}) f.push_arg(w);
        f.c.r[15] -= 156;
        // Clearing the locals keeps leftovers of the stack from passing as slot results; +152 is
        // where the block finds its record pointer.
        f.fill(f.c.r[15], f.c.r[15] + 156, 0);
        f.put32(f.c.r[15] + 152, REC);
        f.c.t = t;
        // Runs after the frame is in place, so a test can write locals through R15 as well as set
        // registers.
        if (regs) regs(f.c);
        f.run_raw(entry);
        EXPECT_EQ(gt_hex(f.c.next), "B0B00001");
        // The 156 bytes of locals and the 16 bytes of saved words must both be gone, whichever
        // entry was taken.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[10]), "B0B0000A");
        EXPECT_EQ(gt_hex(f.c.r[8]), "B0B00008");
    }
    // Enters at the mode test with T set, so the nine slot steps run before the scene step chosen
    // by +11.
    void run_step(uint8_t s) {
        f.put8(REC + 11, s);
        enter(0x0609BCC0u);
    }
    // Reads a local after the return: the epilogue only moves R15, so the words still lie below
    // sp, under 16 bytes of saved registers and 156 of frame. Valid only after enter has set sp.
    uint32_t frame(uint32_t off) const { return f.get32(sp - 16 - 156 + off); }
    uint32_t step() const { return f.get8(REC + 11); }
    uint32_t cmd(uint32_t slot) const { return f.get8(REC + 12 + slot); }
    // Slot 13's word is at +132, just short of the window position kept at +136.
    uint32_t param(uint32_t slot) const { return f.get32(REC + 80 + 4 * slot); }
    // The message numbers in the order they were queued, so a comparison checks order as well as
    // content.
    std::vector<uint32_t> queued() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    }
};

TEST(St122OpeningBlock, ModeTestAndSlotSteps) {
    {
        SCOPED_TRACE("T clear: the epilogue alone");
        rig r;
        r.f.put8(REC + 11, 0);
        // The mode compare itself lies before this entry; T carries its outcome, and clear means
        // another event mode is on.
        r.enter(0x0609BCC0u, nullptr, false);
        EXPECT_TRUE(r.f.calls.empty());
        // enter checks R10 and R8 itself; R9 is added here.
        EXPECT_EQ(gt_hex(r.f.c.r[9]), "B0B00009");
    }
    {
        SCOPED_TRACE("step 10: the nine slot steps only, their results in the frame");
        rig r;
        // Three different results, one of them negative, so that a mix-up between the last three
        // locals or a narrowed store would show.
        r.slot7 = -1, r.slot8 = 5, r.slot13 = 7;
        r.f.expect_ram_only({});
        r.run_step(10);
        // Role 0 in slot 0, roles 1 to 5 through FIXED_SLOTS, then slots 7, 8 and 13 with role
        // 255. The order matters, as the results are stored in turn.
        const std::vector<std::pair<uint32_t, uint32_t>> want = {{0, 0}, {3, 1},   {4, 2},   {5, 3},   {6, 4},
                                                                 {7, 5}, {7, 255}, {8, 255}, {13, 255}};
        EXPECT_EQ(r.steps, want);
        // The results go downward in the frame: role 0 at +120, role 5 at +100, then slots 7, 8
        // and 13 at +96, +92 and +88. The scene steps wait on these last ones.
        for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(r.frame(120 - 4 * k), 100 + k);
        EXPECT_EQ(gt_hex(r.frame(96)), "FFFFFFFF");
        EXPECT_EQ(r.frame(92), 5u);
        EXPECT_EQ(r.frame(88), 7u);
        for (const call_rec &c : calls_to(r.f, st122::F_0609C3FC)) EXPECT_EQ(c.r[5], REC);
        // Nine calls are the slot steps alone, so no scene step ran for step number 10.
        EXPECT_EQ(r.f.calls.size(), 9u);
    }
    {
        SCOPED_TRACE("an offset of no step continues at the base + offset");
        rig r;
        // Replaces step 4's entry, which shows that the table is read from memory: the jump goes
        // to 0x0609BD7C + 0x10 = 0x0609BD8C.
        r.f.put16(STEPS + 2 * 4, 0x10);
        r.f.stub(STEP_BASE + 0x10);
        r.f.put8(REC + 11, 4);
        // The frame is built by hand, without the four saved words: a stub takes the place of the
        // step and its epilogue, so enter's checks on the popped frame would not apply.
        r.sp = r.f.c.r[15];
        r.f.c.r[15] -= 156;
        r.f.put32(r.f.c.r[15] + 152, REC);
        r.f.c.t = 1;
        r.f.run_raw(0x0609BCC0u);
        EXPECT_EQ(calls_to(r.f, STEP_BASE + 0x10).size(), 1u);
    }
}

// One run of a scene step. A null given keeps the rig's defaults, and a next equal to step means
// the step must wait.
struct step_case {
    const char *name;
    uint8_t step;
    std::function<void(rig &)> given;
    uint32_t next;
    std::function<void(rig &)> check;
};

TEST(St122OpeningBlock, Steps) {
    const step_case rows[] = {
        {"0 waiting for the fixed actors", 0, [](rig &r) { r.idle = 1; }, 0,
         [](rig &r) { EXPECT_EQ(calls_to(r.f, game::F_060620F6).size(), 0u); }},
        {"0: the window past the right edge, slots 7 and 8 spawned and placed", 0, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.f.get32(LIMIT_L), 0u);
             // 28672.0 in place of the rig's 1280.0, which leaves the window free to go beyond the
             // stage's limit; step 9 sets the limits again.
             EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "70000000");
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "02800000");
             EXPECT_EQ(gt_hex(r.f.get32(REC + 60)), "00020000");
             // For a spawn call R4 says what is spawned, R5 the slot, R6 the X and R7 the depth.
             const auto s = calls_to(r.f, game::F_060620F6);
             ASSERT_EQ(s.size(), 2u);
             EXPECT_EQ(s[0].r[4], 10u);
             EXPECT_EQ(s[0].r[5], 7u);
             EXPECT_EQ(gt_hex(s[0].r[6]), "02800000");
             EXPECT_EQ(s[1].r[4], 8u);
             EXPECT_EQ(s[1].r[5], 8u);
             // The spawn block is shared by both calls, so these are the values left after the
             // second one.
             EXPECT_EQ(r.f.get8(SPAWN + 1), 2u);
             EXPECT_EQ(r.f.get8(SPAWN + 5), 24u);
             EXPECT_EQ(r.f.get8(SPAWN + 6), 80u);
             EXPECT_EQ(r.f.get16(SPAWN + 8), 24u);
             EXPECT_EQ(r.cmd(7), 4u);
             EXPECT_EQ(r.cmd(8), 4u);
         }},
        {"1 with the window still moving", 1, [](rig &r) { r.f.put32(REC + 68, 1); }, 1,
         [](rig &r) { EXPECT_TRUE(r.queued().empty()); }},
        {"1: the roles to their marks, slot 13 spawned, message 40", 1,
         [](rig &r) { r.f.put32(REC + 68, 0x03000000); }, 2,
         [](rig &r) {
             for (uint32_t s : {0u, 1u, 2u, ROLE1_SLOT}) EXPECT_EQ(r.cmd(s), 5u);
             const auto s = calls_to(r.f, game::F_060620F6);
             ASSERT_EQ(s.size(), 1u) << "role 1's slot holds its actor";
             EXPECT_EQ(s[0].r[4], 12u);
             EXPECT_EQ(s[0].r[5], 13u);
             // 992.0, which is 224.0 beyond the window's 768.0.
             EXPECT_EQ(gt_hex(s[0].r[6]), "03E00000");
             EXPECT_EQ(r.cmd(13), 4u);
             EXPECT_EQ(r.queued(), std::vector<uint32_t>{40});
         }},
        {"1 with role 1's slot empty: role 1 spawned 512.0 left at depth 96.0, no flags", 1,
         [](rig &r) {
             r.f.put32(REC + 68, 0x03000000);
             // With no actor in the slot the step has to spawn role 1 itself; in the row before,
             // the slot was filled and only slot 13 was spawned.
             r.f.put32(k0::STORY_ACTORS + 4 * ROLE1_SLOT, 0);
         },
         2,
         [](rig &r) {
             const auto s = calls_to(r.f, game::F_060620F6);
             ASSERT_EQ(s.size(), 2u);
             // The second call, after slot 13's. Its X of 256.0 is the window's 768.0 less 512.0.
             EXPECT_EQ(s[1].r[4], 1u);
             EXPECT_EQ(s[1].r[5], ROLE1_SLOT);
             EXPECT_EQ(gt_hex(s[1].r[6]), "01000000");
             EXPECT_EQ(gt_hex(s[1].r[7]), "00600000");
             EXPECT_EQ(r.f.get8(SPAWN + 1), 0u);
             EXPECT_EQ(r.f.get8(SPAWN + 6), 35u);
             EXPECT_EQ(r.f.get16(SPAWN + 8), 2u);
         }},
        {"2 with a message showing", 2, [](rig &r) { r.heads = {7}; }, 2,
         [](rig &r) { EXPECT_EQ(calls_to(r.f, game::F_060624B0).size(), 0u); }},
        {"2: slots 7 and 8 toward slot 13's X, message 41", 2, nullptr, 3,
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.param(8)), "02220000");
             EXPECT_EQ(gt_hex(r.param(7)), "02220000");
             EXPECT_EQ(r.cmd(7), 3u);
             EXPECT_EQ(r.cmd(8), 2u);
             EXPECT_EQ(r.cmd(13), 5u);
             // Step 3's fade counter. The level is the counter >> 4, so the fade begins at 112 >>
             // 4 = 7.
             EXPECT_EQ(r.f.get32(REC + 52), 112u);
             EXPECT_EQ(r.queued(), std::vector<uint32_t>{41});
         }},
        {"3 fading: level +52 >> 4, no pause yet", 3, [](rig &r) { r.f.put32(REC + 52, 0x22); }, 3,
         [](rig &r) {
             // 0x22 >> 4 = 2, and the counter drops by one per frame. The queue is not looked at
             // until the fade has ended.
             const auto l = calls_to(r.f, k0::F_060086D4);
             ASSERT_EQ(l.size(), 1u);
             EXPECT_EQ(l[0].r[4], 2u);
             EXPECT_EQ(l[0].r[5], 2u);
             EXPECT_EQ(r.f.get32(REC + 52), 0x21u);
             EXPECT_EQ(calls_to(r.f, k0::F_060089BA).size(), 0u);
             EXPECT_EQ(calls_to(r.f, game::F_06064C34).size(), 0u);
         }},
        {"3 at 1: level 0, the pause and the messages on the same frame", 3,
         [](rig &r) {
             // The last fading frame: 1 >> 4 gives level 0 and the counter reaches 0, so the pause
             // and the messages follow at once instead of a frame later.
             r.f.put32(REC + 52, 1);
             r.slot_of_2 = 2;
         },
         4,
         [](rig &r) {
             EXPECT_EQ(calls_to(r.f, k0::F_060086D4).at(0).r[4], 0u);
             EXPECT_EQ(calls_to(r.f, k0::F_060089BA).size(), 1u);
             EXPECT_EQ(r.queued(), (std::vector<uint32_t>{42, 43, 44, 45, 46}));
             EXPECT_EQ(calls_to(r.f, game::F_06062588).at(0).r[4], 2u);
         }},
        {"3 at 0: no fade, no pause; without the second character no message 43", 3, nullptr, 4,
         [](rig &r) {
             // A counter already at 0 skips both fade and pause, so the pause comes only on the
             // frame that ends the fade.
             EXPECT_EQ(calls_to(r.f, k0::F_060086D4).size(), 0u);
             EXPECT_EQ(calls_to(r.f, k0::F_060089BA).size(), 0u);
             EXPECT_EQ(r.queued(), (std::vector<uint32_t>{42, 44, 45, 46}));
         }},
        {"3 with slot 13 not done", 3, [](rig &r) { r.slot13 = 4; }, 3,
         [](rig &r) { EXPECT_TRUE(r.queued().empty()); }},
        {"4 with a message showing", 4, [](rig &r) { r.heads = {9}; }, 4,
         [](rig &r) { EXPECT_EQ(r.cmd(8), 0u); }},
        {"4: the run and leap, the companions, the window on slot 8", 4, nullptr, 5,
         [](rig &r) {
             EXPECT_EQ(r.cmd(8), 6u);
             for (uint32_t s : {0u, 1u, 2u, ROLE1_SLOT}) {
                 EXPECT_EQ(r.param(s), 32u);
                 EXPECT_EQ(r.cmd(s), 13u);
             }
             EXPECT_EQ(r.param(7), 0u);
             EXPECT_EQ(r.param(13), 0u);
             EXPECT_EQ(r.cmd(13), 7u);
             EXPECT_EQ(r.cmd(7), 8u);
             // Slot 8's X of 648.0, taken as the window's new target.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "02880000");
             EXPECT_EQ(gt_hex(r.f.get32(REC + 72)), "00400000");
             EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), "00A00000");
         }},
        {"5 with slot 13 riding", 5, [](rig &r) { r.slot13 = 7; }, 5,
         [](rig &r) { EXPECT_TRUE(r.queued().empty()); }},
        {"5: message 47", 5, nullptr, 6, [](rig &r) { EXPECT_EQ(r.queued(), std::vector<uint32_t>{47}); }},
        {"6: the window 128.0 on, slot 7 to the right limit, messages 48-50", 6, nullptr, 7,
         [](rig &r) {
             // The old target is kept in +136 before 128.0 is added (768.0 to 896.0); steps 7 and
             // 8 use the kept value to come back.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 136)), "03000000");
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "03800000");
             EXPECT_EQ(gt_hex(r.param(7)), "05000000");
             EXPECT_EQ(r.cmd(7), 2u);
             EXPECT_EQ(r.queued(), (std::vector<uint32_t>{48, 49, 50}));
         }},
        {"7 with the window moving: no queue test", 7, nullptr, 7,
         [](rig &r) { EXPECT_EQ(calls_to(r.f, game::F_06064C34).size(), 0u); }},
        {"7: slot 7 back, slot 13 backs off 80 frames", 7,
         [](rig &r) {
             // Equal to +56, so the window counts as arrived. +136 gets a different value to show
             // that slot 7's way back is taken from there.
             r.f.put32(REC + 68, 0x03000000);
             r.f.put32(REC + 136, 0x02000000);
         },
         8,
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.param(7)), "02000000");
             EXPECT_EQ(r.cmd(7), 2u);
             EXPECT_EQ(r.param(13), 80u);
             EXPECT_EQ(r.cmd(13), 9u);
             EXPECT_EQ(r.f.get32(REC + 52), 128u);
         }},
        {"8 with slot 13 still there", 8, nullptr, 8,
         [](rig &r) { EXPECT_EQ(calls_to(r.f, k0::F_0600920C).size(), 0u); }},
        {"8 (0x1234 bytes): the second file 16-aligned past the first", 8,
         [](rig &r) {
             // -1 is the result on which step 8 takes slot 13 as gone; the rig's default of 1
             // would keep it waiting.
             r.slot13 = -1;
             r.f.put32(REC + 136, 0x02000000);
         },
         9,
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(REC + 208)), "002CD000");
             // The first file ends at 0x002CD000 + 0x1234 = 0x002CE234; rounding down to 16 gives
             // 0x002CE230, and 16 more gives 0x002CE240.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 212)), "002CE240");
             EXPECT_EQ(r.f.get32(REC + 176), 0x51u);
             EXPECT_EQ(r.f.get32(REC + 180), 0x52u);
             const auto o = calls_to(r.f, k0::F_0600920C), rd = calls_to(r.f, k0::F_06009262);
             ASSERT_EQ(rd.size(), 2u);
             EXPECT_EQ(gt_hex(o[0].r[4]), "060A9D48");
             EXPECT_EQ(gt_hex(rd[0].r[5]), "002CD000");
             EXPECT_EQ(gt_hex(rd[1].r[5]), "002CE240");
             EXPECT_EQ(rd[1].r[6], 0u);
             EXPECT_EQ(r.cmd(8), 10u);
             // The window goes back to the position step 6 kept in +136.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "02000000");
         }},
        {"8 (0x1230 bytes): still 16 bytes of gap", 8,
         [](rig &r) {
             r.slot13 = -1;
             // The size is already a multiple of 16, yet 16 is still added: 0x002CE230 becomes
             // 0x002CE240. Rounding up instead would give a different address here while agreeing
             // for 0x1234.
             r.size1 = 0x1230;
         },
         9, [](rig &r) { EXPECT_EQ(gt_hex(r.f.get32(REC + 212)), "002CE240"); }},
        {"9 with slot 8 not standing", 9, [](rig &r) { r.f.put8(EIGHTH + act::ACTION, 3); }, 9,
         [](rig &r) { EXPECT_EQ(calls_to(r.f, k0::F_060092C2).size(), 0u); }},
        {"9 with the second read unfinished", 9, [](rig &r) { r.done2 = 0; }, 9,
         [](rig &r) {
             // Both handles are polled and nothing is closed: the closing calls wait until both
             // reads are done.
             EXPECT_EQ(calls_to(r.f, k0::F_060092C2).size(), 2u);
             EXPECT_EQ(calls_to(r.f, k0::F_06009362).size(), 0u);
         }},
        {"9 with the first read unfinished: the second not polled", 9, [](rig &r) { r.done1 = 0; }, 9,
         [](rig &r) { EXPECT_EQ(calls_to(r.f, k0::F_060092C2).size(), 1u); }},
        {"9: the hand-over to event mode 8", 9,
         [](rig &r) {
             r.f.put32(REC + 176, 0x51), r.f.put32(REC + 180, 0x52);
             r.f.put32(REC + 208, 0x002CD000), r.f.put32(REC + 212, 0x002CE240);
             // The first word of the first file is an offset into that file, so the copy below
             // reads from 0x002CD000 + 0x100 = 0x002CD100.
             r.f.put32(0x002CD000, 0x100);
             // The first halfword is negative to show sign extension: 0xFFF1 must reach R5 as
             // FFFFFFF1.
             r.f.put16(0x060945EA, 0xFFF1), r.f.put16(0x060945EE, 2), r.f.put16(0x060945F2, 3);
         },
         10,
         [](rig &r) {
             EXPECT_EQ(calls_to(r.f, k0::F_06009362).size(), 2u);
             const auto t = calls_to(r.f, k0::F_06008714);
             ASSERT_EQ(t.size(), 1u);
             EXPECT_EQ(t[0].r[4], 4u);
             EXPECT_EQ(t[0].r[5], 15u);
             const auto d = calls_to(r.f, game::F_06060CFE).at(0);
             EXPECT_EQ(gt_hex(d.r[4]), "002CE240");
             EXPECT_EQ(gt_hex(d.r[5]), "FFFFFFF1");
             EXPECT_EQ(d.r[6], 2u);
             EXPECT_EQ(d.r[7], 3u);
             const auto k = calls_to(r.f, game::F_060620D0).at(0);
             EXPECT_EQ(k.r[4], 50u);
             EXPECT_EQ(k.r[5], 3u);
             const auto cp = calls_to(r.f, k0::F_06009908);
             ASSERT_EQ(cp.size(), 2u);
             EXPECT_EQ(gt_hex(cp[0].r[4]), "0602B83C");
             EXPECT_EQ(gt_hex(cp[0].r[5]), "002CD100");
             EXPECT_EQ(cp[0].r[6], 256u);
             EXPECT_EQ(gt_hex(cp[1].r[4]), "0602BA3C");
             EXPECT_EQ(gt_hex(cp[1].r[5]), "0602AA3C");
             EXPECT_EQ(gt_hex(r.f.get32(LIMIT_L)), "00000000");
             EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "05000000");
             EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 8u);
         }},
    };
    for (const step_case &w : rows) {
        SCOPED_TRACE(w.name);
        // A fresh rig for every row, so no counter, command or recorded call carries over.
        rig r;
        if (w.given) w.given(r);
        r.run_step(w.step);
        EXPECT_EQ(r.step(), w.next);
        EXPECT_EQ(r.steps.size(), 9u) << "the slot steps come first";
        if (w.check) w.check(r);
    }
}

// Each entry skips the code before it, so the test supplies the registers and locals that code
// would have left. Where +11 is 10, only the slot steps follow.
TEST(St122OpeningBlock, InnerEntries) {
    {
        SCOPED_TRACE("0609BCF2: the delay slot's load, R0 stored, then the steps from role 3");
        rig r;
        r.f.put8(REC + 11, 10);
        // R0 stands for role 2's result, due at +112. R3 is at the table's second word, and the
        // next one read is slot 5 for role 3, leaving three roles and the three extra slots: six
        // steps.
        r.enter(0x0609BCF2u, [](sh2_ctx &c) { c.r[0] = 0x44, c.r[3] = game::FIXED_SLOTS + 4; });
        EXPECT_EQ(r.frame(112), 0x44u);
        EXPECT_EQ(r.steps.size(), 6u);
        EXPECT_EQ(r.steps.at(0), std::make_pair(5u, 3u));
    }
    {
        SCOPED_TRACE("0609BD24: role 5 from R3's word and the record at R15 + R0, then the slots");
        rig r;
        r.f.put8(REC + 11, 10);
        // R3 points at the table's fifth word, slot 7, and R0 is the frame offset of the record
        // pointer. Role 5 and the three extra slots make four steps.
        r.enter(0x0609BD24u, [](sh2_ctx &c) { c.r[0] = 152, c.r[3] = game::FIXED_SLOTS + 16, c.r[6] = 5; });
        EXPECT_EQ(r.steps.size(), 4u);
        EXPECT_EQ(r.steps.at(0), std::make_pair(7u, 5u));
        EXPECT_EQ(r.frame(100), 105u);
    }
    {
        SCOPED_TRACE("0609BDEA: step 0 from the half-width, R1 as spawn level");
        rig r;
        r.f.put8(REC + 11, 0);
        r.f.put32(REC + 76, 9);
        // The entry lies past the write of the window target, so slot 7 must be spawned at this
        // 291.0 and not at the usual 640.0.
        r.f.put32(REC + 56, 0x01230000);
        r.enter(0x0609BDEAu, [](sh2_ctx &c) { c.r[0] = 152, c.r[1] = 40; });
        EXPECT_EQ(r.f.get32(REC + 76), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "05000000") << "the limits were written before";
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_060620F6).at(0).r[6]), "01230000");
        EXPECT_EQ(r.step(), 1u);
        EXPECT_TRUE(r.steps.empty());
    }
    {
        SCOPED_TRACE("0609BFF4: the pause, then the messages");
        rig r;
        r.f.put8(REC + 11, 3);
        r.f.put32(REC + 52, 9);
        // +88 is slot 13's result. The slot steps that would store it are skipped, so it is put
        // there by hand.
        r.enter(0x0609BFF4u, [&](sh2_ctx &c) { r.f.put32(c.r[15] + 88, 1); });
        EXPECT_EQ(calls_to(r.f, k0::F_060089BA).size(), 1u);
        // The counter of 9 would mean a running fade, but this entry is already past that test.
        EXPECT_EQ(calls_to(r.f, k0::F_060086D4).size(), 0u);
        EXPECT_EQ(r.queued(), (std::vector<uint32_t>{42, 44, 45, 46}));
        EXPECT_EQ(r.step(), 4u);
    }
    {
        SCOPED_TRACE("0609C24C: the streaming from the first open, +208 as it stands");
        rig r;
        r.f.put8(REC + 11, 8);
        // A base other than the usual one, which shows that it is not set again: 0x00200000 +
        // 0x1234, rounded down to 16 and 16 more, is 0x00201240.
        r.f.put32(REC + 208, 0x00200000);
        r.enter(0x0609C24Cu, [](sh2_ctx &c) { c.r[3] = REC; });
        EXPECT_EQ(gt_hex(r.f.get32(REC + 212)), "00201240");
        EXPECT_EQ(r.step(), 9u);
    }
    {
        SCOPED_TRACE("0609C3CC: the limits from R1 + R2 and the record in R3, event mode 8");
        rig r;
        r.f.put8(REC + 11, 9);
        // The sum wraps in 32 bits: 0x04000000 + 0xFD000000 is 1024.0 - 768.0 = 256.0, the left
        // limit expected below.
        r.enter(0x0609C3CCu, [](sh2_ctx &c) { c.r[1] = 0x04000000, c.r[2] = 0xFD000000u, c.r[3] = REC; });
        EXPECT_EQ(gt_hex(r.f.get32(LIMIT_L)), "01000000");
        EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "05000000");
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 8u);
        EXPECT_EQ(r.step(), 10u);
        // The closing, drawing and copying calls all lie before this entry; only the limits, the
        // event mode and the step remain.
        EXPECT_TRUE(r.f.calls.empty());
    }
}

}  // namespace

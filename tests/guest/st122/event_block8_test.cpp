// Event block 8, the stage's long scene: the slot steps and the script dispatch, each step's wait and its
// actions (the camera, the talks, the music, the colour fades, the pictures, the kind-50 actors, the
// closing by the event code), the block end's picture, and the entries inside the block.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/st122/st122.h"
#include "st122_rig.h"

namespace {

// Runs a guest stage script one frame at a time and checks what that frame leaves behind. A rig
// builds the guest memory the script reads, stubs the routines it calls and records those calls.
// Writing the step byte and entering the block makes one pass, which ends in the stub for the next
// block's test. The cases then compare three places: the script's record (step byte, timers, a
// command byte and a parameter word per slot), the stack frame, and the recorded calls with their
// registers. A rig expects a single pass, so the cases build a fresh one.
constexpr uint32_t REC = 0x060C6000u;
constexpr uint32_t FIRST = 0x060C6200u, ONE = 0x060C6400u, TWO = 0x060C6600u, SEVENTH = 0x060C6800u,
                   EIGHTH = 0x060C6A00u, ROLE1_ACTOR = 0x060C6C00u, PANEL = 0x060C6E00u;
constexpr uint32_t ROLE1_SLOT = 3;
// The table holds 16-bit offsets from STEP_BASE, not addresses: handler 0 at 06099C12 is stored as
// 0x50, handler 30 at 0609ADA0 as 0x11DE. Its 31 entries end right where handler 0 begins, so
// there is no entry for step 31.
constexpr uint32_t STEPS = 0x06099BD4u, STEP_BASE = 0x06099BC2u;
constexpr uint32_t HANDLERS[31] = {
    0x06099C12u, 0x06099C52u, 0x06099CAEu, 0x06099D08u, 0x06099D94u, 0x06099E24u, 0x06099E6Eu, 0x06099EE4u,
    0x06099F7Au, 0x0609A12Cu, 0x0609A258u, 0x0609A2B0u, 0x0609A384u, 0x0609A418u, 0x0609A49Cu, 0x0609A5A0u,
    0x0609A642u, 0x0609A69Cu, 0x0609A714u, 0x0609A742u, 0x0609A890u, 0x0609A980u, 0x0609AA04u, 0x0609AA62u,
    0x0609AAA6u, 0x0609AB18u, 0x0609AB7Cu, 0x0609ABC0u, 0x0609AC18u, 0x0609ACCAu, 0x0609ADA0u};
constexpr uint32_t W = k0::COLOURS, B = k0::COLOURS_BASE, C = k0::COLOURS_THIRD;

// One colour fade as its stub saw the request: amount, number of colours, source and destination.
// The amount stays a raw 16-bit value, so -1 must be written as 0xFFFF and -255 as 0xFF01.
struct fade {
    uint32_t d, n, src, dst;
    bool operator==(const fade &o) const { return d == o.d && n == o.n && src == o.src && dst == o.dst; }
};

// Guest memory and stubs for one pass. The stubs capture this object's address, so a rig must stay
// where it was built. They read the fields when called, so a case may change the answers until the
// pass starts.
struct rig {
    guest_fixture f{&st122_module};
    uint32_t sp = 0, base = 0;
    std::vector<uint32_t> heads;
    size_t head_at = 0;
    uint32_t current = 0, distance = 0;
    std::vector<uint32_t> stepped;  // the slots of the command steps
    std::vector<fade> fades;
    // Results of the slot steps, where 1 lets the waits for a finished slot pass. Step 4 needs 14
    // from slot 0, step 14 is held while slot 11 answers 26, and step 28 while slot 0 answers 44.
    // Slot 0's value goes in through the frame, those of slots 8 to 12 through the stub.
    int32_t r0 = 1, r7 = 1, r8 = 1, r9 = 1, r10 = 1, r11 = 1, r12 = 1;
    size_t blocks = 0;

    rig() {
        f.fill(REC, REC + 256, 0);
        f.fill(FIRST, PANEL + 256, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // A non-zero fill, so the zeros expected at +1 and +8 after step 8 must have been written
        // by the script.
        f.fill(game::SPAWN, game::SPAWN + 24, 0x33);
        for (int i = 0; i < 31; ++i) f.put16(STEPS + 2 * i, HANDLERS[i] - STEP_BASE);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, k + ROLE1_SLOT);
        for (auto [s, a] : {std::pair{0u, FIRST},
                            {1u, ONE},
                            {2u, TWO},
                            {7u, SEVENTH},
                            {8u, EIGHTH},
                            {ROLE1_SLOT, ROLE1_ACTOR}})
            f.put32(k0::STORY_ACTORS + 4 * s, a);
        // Positions are signed 16.16 values. Slot 0 stands at -256.0 and slot 8 one unit short of
        // +256.0, so their sum is -1, and halving that tells rounding toward zero (0) from
        // rounding down (-1).
        f.put32(FIRST + act::X, 0xFF000000u);
        f.put32(EIGHTH + act::X, 0x00FFFFFFu);
        f.put32(ROLE1_ACTOR + act::X, 0x02000000u);
        f.put32(SEVENTH + act::X, 0x02400000u);
        // Action 16 is what steps 9 and 20 accept as standing; with another action, such as the 3
        // used below, they stay put.
        for (uint32_t a : {ONE, TWO, EIGHTH}) f.put8(a + act::ACTION, 16);
        // Words +56 (target) and +68 start equal, which the script takes as a camera that has
        // arrived. Clearing +68 therefore holds the steps that wait for it: 2, 5 and 29.
        f.put32(REC + 56, 0x03000000);
        f.put32(REC + 68, 0x03000000);
        // Offsets of the pictures from 002CD000: 0x100 gives the 002CD100 uploaded in step 8,
        // 0x200 the 002CD200 of step 11 and 0x300 the 002CD300 of step 14.
        f.put32(0x002CD000u, 0x11), f.put32(0x002CD004u, 0x100), f.put32(0x002CD008u, 0x200),
            f.put32(0x002CD00Cu, 0x300);
        f.put8(k0::STORY_EVENT, 8);
        f.stub(st122::F_0609C3FC, [this](sh2_ctx &c) {
            stepped.push_back(c.r[4]);
            const int32_t v[] = {0, 0, 0, 0, 0, 0, 0, r7, r8, r9, r10, r11, r12};
            c.r[0] = (uint32_t)(c.r[4] <= 12 ? v[c.r[4]] : 0);
        });
        // Hands out one queue head per call, then 0x10000, which the script reads as an empty
        // queue. With the list left empty, the waits for a talk to end pass at once.
        f.stub(game::F_06064C34,
               [this](sh2_ctx &c) { c.r[0] = head_at < heads.size() ? heads[head_at++] : 0x10000u; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = current; });
        f.stub(k0::F_0601BBBC, [this](sh2_ctx &c) { c.r[0] = distance; });
        f.stub(game::F_06061B94, [](sh2_ctx &c) { c.r[0] = PANEL; });
        // The request is read during the call, since the recorded registers keep just its address
        // and the memory there may have changed later. It begins with three halfwords that must
        // carry the same amount, then the count at +6 and the two addresses at +8 and +12.
        f.stub(k0::F_0600D692, [this](sh2_ctx &c) {
            fades.push_back(
                {f.get16(c.r[4]), f.get16(c.r[4] + 6), f.get32(c.r[4] + 8), f.get32(c.r[4] + 12)});
            EXPECT_EQ(f.get16(c.r[4] + 2), f.get16(c.r[4]));
            EXPECT_EQ(f.get16(c.r[4] + 4), f.get16(c.r[4]));
        });
        // The next block's test stands in for the rest of the chain: it drops the frame and returns.
        f.stub(st122::F_0609AE40, [this](sh2_ctx &c) {
            ++blocks;
            EXPECT_EQ(gt_hex(c.r[15]), gt_hex(base)) << "the frame is still open";
            // Skips the 156 bytes of locals, then takes back PR, R8, R9 and R10, the reverse of
            // the pushes in enter(). A block that shifted the stack or overwrote the PR word fails
            // the checks after the run.
            c.r[15] += 156;
            c.pr = f.get32(c.r[15]);
            c.r[8] = f.get32(c.r[15] + 4), c.r[9] = f.get32(c.r[15] + 8), c.r[10] = f.get32(c.r[15] + 12);
            c.r[15] += 16;
            c.next = c.pr;
        });
        for (uint32_t a : {game::F_06064B84, game::F_060620F6, k0::F_060086D4, k0::F_060089BA, k0::F_06008714,
                           k0::F_060087F4, k0::F_06009976, game::F_06064BD6, game::F_060621BC,
                           game::F_0606261A, game::F_060625CC, k0::F_06005CB2, k0::F_06010E68})
            f.stub(a);
    }
    // Enters `entry` on the director's frame (R10, R9, R8, PR pushed; PR the caller's) with `regs`.
    void enter(uint32_t entry, const std::function<void(sh2_ctx &)> &regs = nullptr) {
        sp = f.c.r[15];
        for (uint32_t w : {0xB0B0000Au, 0xB0B00009u, 0xB0B00008u, 0xB0B00001u}) f.push_arg(w);
        f.c.r[15] -= 156;
        base = f.c.r[15];
        // The locals are cleared before `regs` runs, so a case may set frame words there, as
        // run_step() does at +120; the other order would wipe them.
        f.fill(base, base + 156, 0);
        f.put32(base + 152, REC);
        if (regs) regs(f.c);
        f.run_raw(entry);
        EXPECT_EQ(blocks, 1u) << "the block ends in the next block's test";
        EXPECT_EQ(gt_hex(f.c.next), "B0B00001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
    void run_step(uint8_t s, uint32_t r7_in = 1) {
        f.put8(REC + 11, s);
        // Slot 0's result is the director's, kept at +120 before the block.
        enter(0x06099B48u, [this, r7_in](sh2_ctx &c) {
            f.put32(c.r[15] + 120, (uint32_t)r0);
            c.r[0] = r7_in, c.r[6] = 255, c.r[1] = c.r[15];
        });
    }
    // Reads a local after the pass. The frame has been popped by then, but its words remain in
    // guest memory below the stack pointer.
    uint32_t frame(uint32_t off) const { return f.get32(base + off); }
    uint32_t step() const { return f.get8(REC + 11); }
    // A slot's command is the byte at +12 + slot and its parameter the word at +80 + 4 * slot:
    // slot 8 uses +20 and +112, slot 12 uses +24 and +128.
    uint32_t cmd(uint32_t slot) const { return f.get8(REC + 12 + slot); }
    uint32_t param(uint32_t slot) const { return f.get32(REC + 80 + 4 * slot); }
    uint32_t rec32(uint32_t off) const { return f.get32(REC + off); }
    std::vector<uint32_t> queued() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St122SceneBlock8, SlotStepsDispatchAndBlockEnd) {
    {
        SCOPED_TRACE("step 31: the slot steps and the block end only");
        rig r;
        r.r8 = 5, r.r12 = -1;
        r.run_step(31, 0x77);
        // The order matters: slot 8 first, then 12 down to 9. Slots 0 and 7 are absent because
        // their results reach the block ready made, in the frame and in R0.
        EXPECT_EQ(r.stepped, (std::vector<uint32_t>{8, 12, 11, 10, 9}));
        for (const call_rec &c : calls_to(r.f, st122::F_0609C3FC)) {
            EXPECT_EQ(c.r[5], REC);
            EXPECT_EQ(c.r[6], 255u);
        }
        EXPECT_EQ(r.frame(96), 0x77u);
        EXPECT_EQ(r.frame(92), 5u);
        EXPECT_EQ(gt_hex(r.frame(84)), "FFFFFFFF");
        // Five slot steps and the next block's test make six calls, so step 31 reached no handler.
        EXPECT_EQ(r.f.calls.size(), 6u);
    }
    {
        SCOPED_TRACE("a negative step byte: no step either");
        rig r;
        // 0xF0 is -16 as a signed byte. Used as an index it would read 32 bytes before the table,
        // so the range test has to turn away both ends.
        r.run_step(0xF0);
        EXPECT_EQ(r.f.calls.size(), 6u);
    }
    {
        SCOPED_TRACE("the picture flag: the draw record at the frame, drawn");
        rig r;
        r.f.put32(REC + 44, 1);
        r.run_step(31);
        const auto init = calls_to(r.f, k0::F_06005CB2), draw = calls_to(r.f, k0::F_06010E68);
        ASSERT_EQ(init.size(), 1u);
        ASSERT_EQ(draw.size(), 1u);
        EXPECT_EQ(gt_hex(init[0].r[4]), gt_hex(r.base));
        EXPECT_EQ(gt_hex(draw[0].r[4]), gt_hex(r.base));
        const std::pair<uint32_t, uint32_t> want[] = {{6, 0},    {12, 0},   {14, 0},  {16, 256},
                                                      {18, 256}, {20, 0},   {22, 0},  {26, 0x28E0},
                                                      {28, 500}, {32, 160}, {34, 768}};
        // The block itself writes these halfwords, as the routine that gets the record first is a
        // stub. The frame starts out zeroed, so a row with 0 shows just that no other value was
        // left there.
        for (auto [off, v] : want) EXPECT_EQ(r.f.get16(r.base + off), v) << "+" << off;
        // This matches the upload address of step 8 as an offset: 25C1B800 - 25C00000 is 0001B800.
        EXPECT_EQ(gt_hex(r.frame(36)), "0001B800");
    }
    {
        SCOPED_TRACE("an offset of no step continues at the base + offset");
        rig r;
        r.f.put16(STEPS + 2 * 3, 0x0002);
        r.f.stub(STEP_BASE + 2);
        r.f.put8(REC + 11, 3);
        // The frame is set up by hand because enter() demands that the pass end in the next
        // block's test, which this one does not reach.
        r.f.c.r[15] -= 156;
        r.f.put32(r.f.c.r[15] + 152, REC);
        r.f.run_raw(0x06099B48u);
        EXPECT_EQ(r.count(STEP_BASE + 2), 1u);
        EXPECT_EQ(r.count(k0::F_0601BBBC), 0u);
    }
}

// One pass of one step. `given` changes the rig beforehand and may be null for the defaults;
// `next` is the step byte afterwards, and equal to `step` it means that the step has not moved on.
// `check` may be null when that is the whole point.
struct step_case {
    const char *name;
    uint8_t step;
    std::function<void(rig &)> given;
    uint32_t next;
    std::function<void(rig &)> check;
};

void run_cases(const std::vector<step_case> &rows) {
    for (const step_case &w : rows) {
        SCOPED_TRACE(std::string(w.name) + " (step " + std::to_string(w.step) + ")");
        rig r;
        if (w.given) w.given(r);
        r.run_step(w.step);
        EXPECT_EQ(r.step(), w.next);
        if (w.check) w.check(r);
    }
}

// Countdown steps keep their timer at +52. A row called "at 1" is the last frame: the timer runs
// out, and the step does its work and moves on in that same pass. Steps that darken count up
// instead and act when they find 255.
TEST(St122SceneBlock8, CameraTalksAndMusic) {
    run_cases({
        {"0: the companions' 15, slot 8 toward role 1", 0, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.cmd(1), 15u);
             EXPECT_EQ(r.cmd(2), 15u);
             EXPECT_EQ(gt_hex(r.param(8)), "02000000");
             EXPECT_EQ(r.cmd(8), 2u);
         }},
        {"1 with a message showing", 1, [](rig &r) { r.heads = {3}; }, 1, nullptr},
        {"1: the target kept, halfway (toward zero)", 1, nullptr, 2,
         [](rig &r) {
             // The old target goes to +136 before +56 is replaced, which lets step 4 put it back.
             // The new one is half of slot 0's X plus slot 8's: the sum is -1 and signed division
             // gives 0, where an arithmetic shift would give FFFFFFFF.
             EXPECT_EQ(gt_hex(r.rec32(136)), "03000000");
             EXPECT_EQ(gt_hex(r.rec32(56)), gt_hex((uint32_t)((int32_t)(0xFF000000u + 0x00FFFFFFu) / 2)));
         }},
        {"2 with the camera moving", 2, [](rig &r) { r.f.put32(REC + 68, 0); }, 2, nullptr},
        {"2: slot 0's 16, the cast's 19", 2, nullptr, 3,
         [](rig &r) {
             EXPECT_EQ(r.cmd(0), 16u);
             for (uint32_t s : {1u, 2u, ROLE1_SLOT}) EXPECT_EQ(r.cmd(s), 19u);
         }},
        {"3 more than 128.0 apart", 3, [](rig &r) { r.distance = 0x00800001; }, 3, nullptr},
        {"3 at 128.0: commands 17 and 18", 3, [](rig &r) { r.distance = 0x00800000; }, 4,
         [](rig &r) {
             // The argument is slot 8's X minus slot 0's, 0x01FFFFFF here. The answer is compared
             // with 0x00800000, and equality lets the step pass.
             EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_0601BBBC).at(0).r[4]), gt_hex(0x00FFFFFFu - 0xFF000000u));
             EXPECT_EQ(r.param(8), 48u);
             EXPECT_EQ(r.cmd(8), 17u);
             EXPECT_EQ(gt_hex(r.param(0)), "FFFFFFB0");
             EXPECT_EQ(r.cmd(0), 18u);
         }},
        {"4 before slot 0's 14", 4, [](rig &r) { r.r0 = 13; }, 4, nullptr},
        {"4: message 9, the cast toward slot 8, the kept target back", 4,
         [](rig &r) {
             r.r0 = 14;
             r.f.put32(REC + 136, 0x01230000);
         },
         5,
         [](rig &r) {
             EXPECT_EQ(r.queued(), std::vector<uint32_t>{9});
             for (uint32_t s : {1u, 2u, ROLE1_SLOT}) {
                 EXPECT_EQ(gt_hex(r.param(s)), "00FFFFFF");
                 EXPECT_EQ(r.cmd(s), 2u);
             }
             EXPECT_EQ(gt_hex(r.rec32(56)), "01230000");
         }},
        {"5 with the camera moving: the queue tested first", 5, [](rig &r) { r.f.put32(REC + 68, 0); }, 5,
         [](rig &r) { EXPECT_EQ(r.count(game::F_06064C34), 1u); }},
        {"5: slot 0 done, messages 10-12", 5, nullptr, 6,
         [](rig &r) {
             EXPECT_EQ(r.cmd(0), 1u);
             EXPECT_EQ(r.queued(), (std::vector<uint32_t>{10, 11, 12}));
         }},
        {"6: role 1's 20, slot 8's 21, 128 frames", 6, nullptr, 7,
         [](rig &r) {
             EXPECT_EQ(r.cmd(ROLE1_SLOT), 20u);
             EXPECT_EQ(r.cmd(8), 21u);
             EXPECT_EQ(r.rec32(52), 128u);
         }},
        {"7 fading: the level from the timer before its count", 7, [](rig &r) { r.f.put32(REC + 52, 0x35); },
         7,
         [](rig &r) {
             EXPECT_EQ(calls_to(r.f, k0::F_060086D4).at(0).r[4], 3u);
             EXPECT_EQ(r.rec32(52), 0x34u);
             EXPECT_EQ(r.count(k0::F_060089BA), 0u);
         }},
        {"7 at 1: paused, the cast and slot 7 to 5", 7, [](rig &r) { r.f.put32(REC + 52, 1); }, 8,
         [](rig &r) {
             EXPECT_EQ(r.count(k0::F_060089BA), 1u);
             for (uint32_t s : {1u, 2u, 7u, ROLE1_SLOT}) EXPECT_EQ(r.cmd(s), 5u);
             EXPECT_EQ(r.rec32(76), 0u);
             EXPECT_EQ(gt_hex(r.rec32(64)), "00010000");
         }},
        {"14 with the pair busy", 14, [](rig &r) { r.r11 = 26; }, 14, nullptr},
        {"14: the music fade at its last frame, paused, the darkening on", 14,
         [](rig &r) {
             r.f.put32(REC + 48, 1);
             r.f.put32(REC + 52, 10);
         },
         14,
         [](rig &r) {
             EXPECT_EQ(calls_to(r.f, k0::F_060086D4).at(0).r[4], 0u);
             EXPECT_EQ(r.count(k0::F_060089BA), 1u);
             // The timer is raised first and then negated: 10 becomes 11 and the amount -11. Here
             // 256 colours darken, from entry 1536 of the third table to entry 1792 of the working
             // one, at two bytes a colour.
             EXPECT_EQ(r.fades,
                       (std::vector<fade>{{(uint32_t)(0xFFFF & -11), 256, C + 2 * 1536, W + 2 * 1792}}));
         }},
        {"14 at 255: the third picture, track 24", 14, [](rig &r) { r.f.put32(REC + 52, 255); }, 15,
         [](rig &r) {
             EXPECT_EQ(r.count(k0::F_060086D4), 0u);
             EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009976).at(0).r[5]), "002CD300");
             EXPECT_EQ(r.cmd(12), 25u);
             EXPECT_EQ(calls_to(r.f, k0::F_06008714).at(0).r[4], 24u);
         }},
        {"20 with slot 8 not standing: only the music fade", 20,
         [](rig &r) {
             r.f.put8(EIGHTH + act::ACTION, 3);
             r.f.put32(REC + 48, 0x40);
             r.f.put32(REC + 52, 255);
         },
         20,
         [](rig &r) {
             // A count of 0x40 gives level 3 and not 4, so one is taken off before the shift: 0x3F
             // >> 4. The music fade goes on while the step waits for slot 8, but the timer at +52
             // stays at 255, so the brightening does not start early.
             EXPECT_EQ(calls_to(r.f, k0::F_060086D4).at(0).r[4], 3u);
             EXPECT_EQ(r.count(k0::F_060087F4), 0u);
             EXPECT_TRUE(r.fades.empty());
             EXPECT_EQ(r.rec32(52), 255u);
         }},
        {"20 at 255: track 4 started muted 1350 sectors in, the colours back", 20,
         [](rig &r) { r.f.put32(REC + 52, 255); }, 20,
         [](rig &r) {
             const auto t = calls_to(r.f, k0::F_060087F4);
             ASSERT_EQ(t.size(), 1u);
             EXPECT_EQ(t[0].r[4], 4u);
             EXPECT_EQ(t[0].r[5], 15u);
             EXPECT_EQ(t[0].r[6], 1350u);
             EXPECT_EQ(r.count(k0::F_060086D4), 0u);
             // The amount comes from the timer as found, -255 for 255, and the timer then drops to
             // 254. The ranges are entries 0 to 1023 and 1792 to 2047; the 768 entries between
             // them are left out of the fade.
             EXPECT_EQ(r.fades,
                       (std::vector<fade>{{0xFF01, 1024, B, W}, {0xFF01, 256, B + 2 * 1792, W + 2 * 1792}}));
             EXPECT_EQ(r.rec32(52), 254u);
         }},
        {"20 at 1: the level (256 - 1) >> 4, then 64 frames", 20, [](rig &r) { r.f.put32(REC + 52, 1); }, 21,
         [](rig &r) {
             EXPECT_EQ(calls_to(r.f, k0::F_060086D4).at(0).r[4], 15u);
             EXPECT_EQ(r.rec32(52), 64u);
         }},
        {"22 with message 21 heading: slot 8's 2, stays", 22,
         [](rig &r) {
             // Two entries, because the stub gives one per call: a second look at the queue must
             // see message 21 again and not the 0x10000 of an empty queue.
             r.heads = {21, 21};
         },
         22, [](rig &r) { EXPECT_EQ(r.cmd(8), 2u); }},
        {"22 emptied: commands 42 and 43", 22, nullptr, 23,
         [](rig &r) {
             EXPECT_EQ(r.cmd(8), 42u);
             EXPECT_EQ(r.param(8), 16u);
             EXPECT_EQ(r.cmd(7), 43u);
             EXPECT_EQ(r.rec32(52), 64u);
         }},
        {"23 with slot 7 there", 23, [](rig &r) { r.f.put32(REC + 52, 1); }, 23, nullptr},
        {"24 at 1: paused, slot 0's 14, current message 7", 24, [](rig &r) { r.f.put32(REC + 52, 1); }, 25,
         [](rig &r) {
             EXPECT_EQ(calls_to(r.f, k0::F_060086D4).at(0).r[4], 0u);
             EXPECT_EQ(r.count(k0::F_060089BA), 1u);
             EXPECT_EQ(r.cmd(0), 14u);
             const auto m = calls_to(r.f, game::F_06064BD6).at(0);
             EXPECT_EQ(m.r[4], 7u);
             EXPECT_EQ(m.r[5], 0u);
         }},
        {"26: the target kept, on slot 0's X", 26, nullptr, 27,
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.rec32(136)), "03000000");
             EXPECT_EQ(gt_hex(r.rec32(56)), "FF000000");
             EXPECT_EQ(r.rec32(52), 48u);
         }},
        {"28 before slot 0 is done", 28, [](rig &r) { r.r0 = 44; }, 28,
         [](rig &r) { EXPECT_TRUE(r.queued().empty()); }},
        {"29 with the camera moving", 29, [](rig &r) { r.f.put32(REC + 68, 0); }, 29,
         [](rig &r) { EXPECT_EQ(r.rec32(52), 0u); }},
        {"27 at 1: slot 0's 44", 27, [](rig &r) { r.f.put32(REC + 52, 1); }, 28,
         [](rig &r) { EXPECT_EQ(r.cmd(0), 44u); }},
        {"30 at 1: event mode 0, the actors re-marked, slot 8's panel", 30,
         [](rig &r) {
             r.f.put32(REC + 52, 1);
             r.f.put16(PANEL + 128, 0xFFFF);
             r.f.put8(EIGHTH + act::LIMITS, 0x80);
         },
         31,
         [](rig &r) {
             EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
             EXPECT_EQ(calls_to(r.f, game::F_060625CC).at(0).r[4], REC);
             EXPECT_EQ(calls_to(r.f, game::F_06061B94).at(0).r[4], EIGHTH);
             EXPECT_EQ(r.f.get16(PANEL + 128), 0xFFFCu);
             EXPECT_EQ(r.f.get8(EIGHTH + act::CAMERA_MARK), 1u);
             EXPECT_EQ(r.f.get8(EIGHTH + act::LIMITS), 0u);
             EXPECT_EQ(r.frame(140), PANEL);
         }},
    });
}

TEST(St122SceneBlock8, FadesPicturesAndActors) {
    run_cases({
        {"8 darkening: the second table into the working one by the timer", 8, nullptr, 8,
         [](rig &r) {
             // The first darkening frame: the timer goes from 0 to 1 and the amount is its
             // negative. The source is the second table, not the working one, so a frame does not
             // darken the result of the frame before.
             EXPECT_EQ(r.fades,
                       (std::vector<fade>{{0xFFFF, 1024, B, W}, {0xFFFF, 256, B + 2 * 1792, W + 2 * 1792}}));
             EXPECT_EQ(r.rec32(52), 1u);
         }},
        {"8 at 255: the first picture, four kind-50 actors, track 6", 8,
         [](rig &r) { r.f.put32(REC + 52, 255); }, 9,
         [](rig &r) {
             for (uint32_t s : {1u, 2u, 7u, ROLE1_SLOT}) EXPECT_EQ(r.cmd(s), 23u);
             const auto u = calls_to(r.f, k0::F_06009976);
             ASSERT_EQ(u.size(), 1u);
             EXPECT_EQ(gt_hex(u[0].r[4]), "25C1B800");
             EXPECT_EQ(gt_hex(u[0].r[5]), "002CD100");
             EXPECT_EQ(r.frame(64), 0x002CD100u);
             const auto s = calls_to(r.f, game::F_060620F6);
             ASSERT_EQ(s.size(), 4u);
             for (uint32_t k = 0; k < 4; ++k) {
                 EXPECT_EQ(s[k].r[4], 50u);
                 EXPECT_EQ(s[k].r[5], 12 - k);
                 EXPECT_EQ(gt_hex(s[k].r[6]), "03000000");
                 EXPECT_EQ(s[k].r[7], 0u);
             }
             EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 1u);
             EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
             for (uint32_t k = 9; k <= 12; ++k) EXPECT_EQ(r.cmd(k), 25u);
             EXPECT_EQ(calls_to(r.f, k0::F_06008714).at(0).r[4], 6u);
             // Step 9 starts from this 256 and takes one off before negating, which gives the -255
             // checked two rows on.
             EXPECT_EQ(r.rec32(52), 256u);
             EXPECT_EQ(r.frame(60), 32u);
         }},
        {"9 with slot 1 moving", 9, [](rig &r) { r.f.put8(ONE + act::ACTION, 3); }, 9,
         [](rig &r) { EXPECT_TRUE(r.fades.empty()); }},
        {"9 with the slots 1 and 2 empty: brightening, the picture flag", 9,
         [](rig &r) {
             // An empty slot has a null pointer in the actor table and must count as standing;
             // otherwise the step would wait for an actor that is not there.
             r.f.put32(k0::STORY_ACTORS + 4, 0);
             r.f.put32(k0::STORY_ACTORS + 8, 0);
             r.f.put32(REC + 52, 0x100);
         },
         9,
         [](rig &r) {
             EXPECT_EQ(r.rec32(44), 1u);
             EXPECT_EQ(r.fades, (std::vector<fade>{{0xFF01, 256, C + 2 * 1536, W + 2 * 1792}}));
         }},
        {"9 at 1: the file's colours kept in the second table, message 13", 9,
         [](rig &r) {
             r.f.put32(REC + 52, 1);
             for (uint32_t k = 0; k < 256; ++k) r.f.put16(C + 2 * (1536 + k), 0x100 + k);
         },
         10,
         [](rig &r) {
             // Entry 1536 + k of the third table goes to entry 1792 + k of the second. Checking k
             // = 0 and 255 covers both ends of the copy, and the next check looks at entry 2048,
             // the first one after it.
             for (uint32_t k : {0u, 255u}) EXPECT_EQ(r.f.get16(B + 2 * (1792 + k)), 0x100 + k);
             EXPECT_EQ(r.f.get16(B + 2 * 2047 + 2), 0u) << "no entry past the table";
             EXPECT_EQ(r.queued(), std::vector<uint32_t>{13});
             EXPECT_EQ(r.param(12), 1u);
             EXPECT_EQ(r.param(11), 2u);
             EXPECT_EQ(r.cmd(11), 27u);
             EXPECT_EQ(r.cmd(12), 27u);
         }},
        {"10: message 14, commands 29 and 26", 10, nullptr, 11,
         [](rig &r) {
             EXPECT_EQ(r.queued(), std::vector<uint32_t>{14});
             EXPECT_EQ(r.param(11), 4u);
             EXPECT_EQ(r.cmd(12), 29u);
             EXPECT_EQ(r.cmd(11), 26u);
         }},
        {"11 at 255: the second picture", 11, [](rig &r) { r.f.put32(REC + 52, 255); }, 12,
         [](rig &r) {
             EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009976).at(0).r[5]), "002CD200");
             EXPECT_EQ(r.cmd(11), 25u);
         }},
        {"12 above 256: nothing else", 12, [](rig &r) { r.f.put32(REC + 52, 258); }, 12,
         [](rig &r) {
             EXPECT_TRUE(r.fades.empty());
             EXPECT_EQ(r.rec32(52), 257u);
         }},
        {"12 at 1: messages 15 and 16, commands 31 and 32", 12, [](rig &r) { r.f.put32(REC + 52, 1); }, 13,
         [](rig &r) {
             EXPECT_EQ(r.queued(), (std::vector<uint32_t>{15, 16}));
             EXPECT_EQ(r.param(11), 128u);
             EXPECT_EQ(r.cmd(12), 31u);
             EXPECT_EQ(r.cmd(11), 32u);
         }},
        {"13: commands 26 and 27, the fade's 112", 13, nullptr, 14,
         [](rig &r) {
             EXPECT_EQ(r.param(12), 6u);
             EXPECT_EQ(r.param(11), 8u);
             // Loads the music fade that step 14 runs down; step 19 loads the same 112 for step
             // 20.
             EXPECT_EQ(r.rec32(48), 112u);
         }},
        {"15 at 1: message 17, commands 33 and 34", 15, [](rig &r) { r.f.put32(REC + 52, 1); }, 16,
         [](rig &r) {
             EXPECT_EQ(r.queued(), std::vector<uint32_t>{17});
             EXPECT_EQ(r.cmd(11), 33u);
             EXPECT_EQ(r.cmd(12), 33u);
             EXPECT_EQ(r.cmd(10), 34u);
         }},
        {"16: commands 26 and 35, 64 frames", 16, nullptr, 17,
         [](rig &r) {
             EXPECT_EQ(r.param(11), 10u);
             EXPECT_EQ(r.cmd(11), 26u);
             EXPECT_EQ(r.cmd(12), 26u);
             EXPECT_EQ(r.cmd(10), 35u);
             EXPECT_EQ(r.rec32(52), 64u);
         }},
        {"17 at 1: message 18, slot 9's 36, slot 8's 39", 17, [](rig &r) { r.f.put32(REC + 52, 1); }, 18,
         [](rig &r) {
             EXPECT_EQ(r.queued(), std::vector<uint32_t>{18});
             EXPECT_EQ(r.param(9), 128u);
             EXPECT_EQ(r.cmd(9), 36u);
             EXPECT_EQ(r.cmd(8), 39u);
         }},
        {"17 counting", 17, [](rig &r) { r.f.put32(REC + 52, 5); }, 17,
         [](rig &r) {
             EXPECT_EQ(r.rec32(52), 4u);
             EXPECT_TRUE(r.queued().empty());
         }},
        {"18: slot 8's 40", 18, nullptr, 19, [](rig &r) { EXPECT_EQ(r.cmd(8), 40u); }},
        {"19 darkening", 19, [](rig &r) { r.f.put32(REC + 52, 10); }, 19,
         [](rig &r) {
             EXPECT_EQ(r.rec32(52), 11u);
             EXPECT_EQ(r.cmd(8), 0u);
         }},
        {"19 at 255: the sprite colours back, the cast's 41, the picture off", 19,
         [](rig &r) {
             r.f.put32(REC + 52, 255);
             r.f.put32(REC + 44, 1);
             r.f.put16(C + 2 * 1792, 0x1234);
         },
         20,
         [](rig &r) {
             // Here the copy goes from entry 1792 to entry 1792, unlike the one in step 9, which
             // reads from 1536.
             EXPECT_EQ(r.f.get16(B + 2 * 1792), 0x1234u);
             for (uint32_t s : {1u, 2u, 7u, 8u, ROLE1_SLOT}) EXPECT_EQ(r.cmd(s), 41u);
             for (uint32_t s = 9; s <= 12; ++s) {
                 EXPECT_EQ(r.param(s), 4u);
                 EXPECT_EQ(r.cmd(s), 49u);
             }
             EXPECT_EQ(r.rec32(48), 112u);
             EXPECT_EQ(r.rec32(44), 0u);
             EXPECT_EQ(r.rec32(52), 255u);
             // The step runs before the flag is tested, so clearing the flag stops the drawing in
             // this same pass.
             EXPECT_EQ(r.count(k0::F_06010E68), 0u) << "the flag is clear at the block end";
         }},
        {"21 at 1: messages 19-22, slot 8 toward slot 7", 21, [](rig &r) { r.f.put32(REC + 52, 1); }, 22,
         [](rig &r) {
             EXPECT_EQ(r.queued(), (std::vector<uint32_t>{19, 20, 21, 22}));
             EXPECT_EQ(gt_hex(r.param(8)), "02400000");
         }},
    });
}

TEST(St122SceneBlock8, ClosingByEventCode) {
    // Per event code: the messages of step 25 (`first`) and step 28 (`second`), then what step 29
    // leaves in the state byte at +10, the event mode and the step byte. Codes 30 to 32 set a
    // state and go on to step 30; 35 and 37 change the event mode and stay at 29; 33 has no
    // closing of its own and changes neither.
    struct row {
        int8_t code;
        std::vector<uint32_t> first, second;
        uint8_t state, event, step_after;
    };
    const row rows[] = {
        {30, {24}, {25}, 2, 8, 30},  {31, {28}, {29}, 3, 8, 30},      {32, {31}, {32}, 4, 8, 30},
        {35, {34}, {35}, 0, 16, 29}, {37, {36, 37}, {38}, 0, 17, 29}, {33, {}, {}, 0, 8, 29},
    };
    for (const row &w : rows) {
        SCOPED_TRACE("event code " + std::to_string(w.code));
        {
            rig r;
            r.f.put8(k0::STORY_NEXT, (uint8_t)w.code);
            r.run_step(25);
            EXPECT_EQ(r.step(), 26u);
            EXPECT_EQ(calls_to(r.f, k0::F_06008714).at(0).r[4], 12u);
            EXPECT_EQ(r.queued(), w.first);
        }
        {
            rig r;
            r.f.put8(k0::STORY_NEXT, (uint8_t)w.code);
            r.f.put32(REC + 136, 0x01000000);
            // The words +56 and +68 now differ and the step still moves on, so step 28 does not
            // wait for the camera.
            r.f.put32(REC + 56, 0xFFFFFFFF);
            r.run_step(28);
            EXPECT_EQ(r.step(), 29u);
            EXPECT_EQ(r.queued(), w.second);
            for (uint32_t s : {1u, 2u, ROLE1_SLOT}) EXPECT_EQ(r.cmd(s), 45u);
            // With the kept target at 0x01000000 and the current one at -1, +76 gets half their
            // difference, 0x01000001 / 2 = 00800000, and +56 their midpoint, 0x00FFFFFF / 2 =
            // 007FFFFF.
            EXPECT_EQ(gt_hex(r.rec32(76)), gt_hex((uint32_t)((0x01000000 + 1) / 2)));
            EXPECT_EQ(gt_hex(r.rec32(56)), gt_hex((uint32_t)((0x01000000 - 1) / 2)));
            EXPECT_EQ(gt_hex(r.rec32(60)), "00020000");
        }
        {
            rig r;
            r.f.put8(k0::STORY_NEXT, (uint8_t)w.code);
            r.run_step(29);
            EXPECT_EQ(r.step(), w.step_after);
            // The wait is loaded even for code 33, which matches no closing.
            EXPECT_EQ(r.rec32(52), 32u);
            EXPECT_EQ(r.f.get8(REC + 10), w.state);
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.event);
            EXPECT_EQ(r.count(game::F_060621BC), w.event == 8 ? 0u : 1u);
            EXPECT_EQ(r.count(game::F_0606261A), w.event == 8 ? 0u : 1u);
        }
    }
    {
        SCOPED_TRACE("25 with a current message");
        rig r;
        r.current = 0x30007;
        r.run_step(25);
        EXPECT_EQ(r.step(), 25u);
        EXPECT_EQ(r.count(k0::F_06008714), 0u);
    }
}

// Enters the block at addresses inside it, with the registers the code there expects. The frame
// must still be closed through the next block's test, while the slot steps, which come earlier,
// are not run again.
TEST(St122SceneBlock8, InnerEntries) {
    {
        SCOPED_TRACE("0609AC66: message 25, then the camera window, step 29");
        rig r;
        r.f.put32(REC + 136, 0x02000000);
        r.enter(0x0609AC66u);
        EXPECT_EQ(r.queued(), std::vector<uint32_t>{25});
        // The difference is negative here, 0x02000000 - 0x03000000, and its half is FF800000: the
        // value keeps its sign.
        EXPECT_EQ(gt_hex(r.rec32(76)), gt_hex((uint32_t)((0x02000000 - 0x03000000) / 2)));
        EXPECT_EQ(r.step(), 29u);
        EXPECT_TRUE(r.stepped.empty());
    }
    for (bool t : {false, true}) {
        SCOPED_TRACE(t ? "0609AD0C with T: event mode 17" : "0609AD0C without T: nothing");
        rig r;
        r.enter(0x0609AD0Cu, [t](sh2_ctx &c) { c.t = t; });
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), t ? 17u : 8u);
        EXPECT_EQ(r.count(game::F_060621BC), t ? 1u : 0u);
    }
    {
        SCOPED_TRACE("0609AD3A: the step at R2 = R0");
        rig r;
        // R2 is the record and R0 the number to store, so 0x1E ends up in the step byte at +11.
        // The entry in the next case loads the 30 itself and needs just R2.
        r.enter(0x0609AD3Au, [](sh2_ctx &c) { c.r[0] = 0x1E, c.r[2] = REC; });
        EXPECT_EQ(r.step(), 0x1Eu);
    }
    {
        SCOPED_TRACE("0609AD60: step 30 at R2");
        rig r;
        r.enter(0x0609AD60u, [](sh2_ctx &c) { c.r[2] = REC; });
        EXPECT_EQ(r.step(), 30u);
    }
    {
        SCOPED_TRACE("0609ADFA: the block end alone");
        rig r;
        r.f.put32(REC + 44, 1);
        r.enter(0x0609ADFAu);
        EXPECT_EQ(r.count(k0::F_06010E68), 1u);
        EXPECT_TRUE(r.stepped.empty());
    }
}

}  // namespace

// Fighter kind 060AB744 at TVS.BIN's addresses: the set-up and the fifteen action starters (the calls
// with their return points, every byte written, the ends through the facing or a sound), the leap's
// inner entry, the gauge-paid starter refused or paid, and the shared last step of the starter of 163.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs each action starter on a fighter filled with a marker byte and checks its calls, their
// return points and the exact set of bytes it writes. prepare() stubs the callees and places the
// fighter, the test puts it in R4 and runs one address, and expect_fields() compares the listed
// fields and rejects a write anywhere else. The starters call the reset and the speed clear, then
// store the action, the motion and the start speeds; some end by jumping to the facing or the
// sound. The remaining tests enter in mid-code with a hand-laid stack frame. Speeds and positions
// are 16.16 fixed point.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t RESET = 0x0606DAC0, SPEEDS = 0x0606DAE2, KEEP = 0x0606DAFE, FACE = 0x0606DB3E,
                   PAY = 0x0606E8F8, SOUND = k0::F_060082B4;
constexpr uint32_t CAMERA_X = 0x060E22D4;
// PR equal to S at a callee means the starter jumped there after popping its frame, so the callee
// returns to the starter's caller.
constexpr uint32_t S = SH2_SENTINEL_PR;
// Ground 176.0 differs from height 160.0, so the starter that puts the fighter on the ground
// leaves a visible change. The camera stands at 256.0.
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000, FLOOR0 = 0x00B00000, CAM = 0x01000000;

struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};
std::vector<hit> hits(const guest_fixture &f) {
    std::vector<hit> v;
    for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
    return v;
}

// A callee that spends R0 to R4: the starter must reload R4 with the fighter itself.
void spend(sh2_ctx &c) {
    for (int r = 0; r <= 4; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

// `off` counts from the start of the fighter, and `width` is in bytes, 1 or 4 in the rows below.
struct field {
    uint32_t off, width, value;
};

// The fighter filled with 0x5A and placed, the callees stubbed; the payment returns `pay`.
void prepare(guest_fixture &f, uint32_t pay = 0x100) {
    // These three are called with work still to follow, so they are the ones that destroy
    // registers. FACE and SOUND get plain stubs.
    for (uint32_t a : {RESET, SPEEDS, KEEP}) f.stub(a, spend);
    // The default 0x100 is not zero but has a low byte of 0, so the payment counts as made.
    f.stub_ret(PAY, pay);
    f.stub(FACE);
    f.stub(SOUND);
    // A field set to 0 differs from this fill, and a field a starter should keep still holds it.
    f.fill(A, A + 0x200, 0x5A);
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, Y0);
    f.put32(A + act::DEPTH, Z0);
    f.put32(A + act::FLOOR, FLOOR0);
    f.put32(CAMERA_X, CAM);
}

// A width of 1 is read as a byte and any other width as a 32-bit word. Each field also becomes an
// allowed range, so a store that is missing from the list fails just like a wrong value.
void expect_fields(const guest_fixture &f, const std::vector<field> &fields) {
    std::vector<ram_range> ok;
    for (const field &w : fields) {
        const uint32_t got = w.width == 1 ? f.get8(A + w.off) : f.get32(A + w.off);
        EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
        ok.push_back({A + w.off, A + w.off + w.width});
    }
    f.expect_ram_only(ok);
}

TEST(TvsKindAb744Starters, SetUpWritesRecordAndScale) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = A;
    f.run(0x060AB744);
    EXPECT_EQ(f.get32(A + 208), 0x060D8E78u);
    EXPECT_EQ(f.get16(A + 164), 0x0100u);
    // The registers left behind are pinned as well: R0 holds the last offset, R2 and R3 the two
    // stored values.
    EXPECT_EQ(f.c.r[0], 164u);
    EXPECT_EQ(f.c.r[2], 0x0100u);
    EXPECT_EQ(f.c.r[3], 0x060D8E78u);
    f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

// Every starter: its calls with their return points (a jump with the frame popped returns to the
// starter's caller), the sound's number, and every byte it writes.
TEST(TvsKindAb744Starters, Starters) {
    // CARRY is cleared in the rows that start with RESET. The rows that start with KEEP, and the
    // paid one, leave it out, which demands that it keeps its fill. KEEP comes before RESET and
    // SPEEDS in each row that has it.
    const uint32_t CR = act::CROUCH, CARRY = act::CARRY;
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<hit> calls;
        uint32_t sound;
        std::vector<field> fields;
    };
    const row rows[] = {
        {"23/19",
         0x060AB752,
         {{RESET, 0x060AB75C}, {SPEEDS, 0x060AB762}},
         0,
         {{act::ACTION, 1, 23}, {act::MOTION, 1, 19}, {CR, 1, 0}, {act::VX, 4, 0x50000}, {CARRY, 4, 0}}},
        {"24/19",
         0x060AB784,
         {{RESET, 0x060AB78E}, {SPEEDS, 0x060AB794}},
         0,
         {{act::ACTION, 1, 24}, {act::MOTION, 1, 19}, {CR, 1, 0}, {act::VX, 4, 0xFFFB0000}, {CARRY, 4, 0}}},
        {"184/2 onto the ground",
         0x060AB7B6,
         {{RESET, 0x060AB7C0}, {SPEEDS, 0x060AB7C6}},
         0,
         {{act::ACTION, 1, 184}, {act::MOTION, 1, 2}, {act::HEIGHT, 4, FLOOR0}, {CR, 1, 0}, {CARRY, 4, 0}}},
        {"219/28, the facing, sound 198",
         0x060AB7EA,
         {{RESET, 0x060AB7F4}, {SPEEDS, 0x060AB7FA}, {FACE, 0x060AB822}, {SOUND, S}},
         198,
         {{act::ACTION, 1, 219},
          {act::MOTION, 1, 28},
          {CR, 1, 0},
          {act::VX, 4, 0x40000},
          {act::VHEIGHT, 4, 0x8000},
          {CARRY, 4, 0}}},
        {"163/26, the momentum, the facing",
         0x060AB82C,
         {{KEEP, 0x060AB836}, {RESET, 0x060AB83C}, {SPEEDS, 0x060AB842}, {FACE, S}},
         0,
         {{act::ACTION, 1, 163}, {act::MOTION, 1, 26}, {CR, 1, 0}}},
        {"161/27, the momentum, the facing",
         0x060AB898,
         {{KEEP, 0x060AB8A2}, {RESET, 0x060AB8A8}, {SPEEDS, 0x060AB8AE}, {FACE, S}},
         0,
         {{act::ACTION, 1, 161},
          {act::MOTION, 1, 27},
          {CR, 1, 0},
          {act::VX, 4, 0x28000},
          {act::VHEIGHT, 4, 0xFFFE0000},
          {act::AHEIGHT, 4, 0x1400}}},
        {"216/29, +212 kept",
         0x060AB8DC,
         {{KEEP, 0x060AB8E6}, {RESET, 0x060AB8EC}, {SPEEDS, 0x060AB8F2}},
         0,
         {{act::ACTION, 1, 216},
          {act::MOTION, 1, 29},
          {CR, 1, 0},
          {act::VX, 4, 0x50000},
          {act::VHEIGHT, 4, 0xFFFB0000},
          {act::AX, 4, 0xFFFFC000},
          {act::AHEIGHT, 4, 0x4000}}},
        {"217/29, +212 kept",
         0x060AB922,
         {{KEEP, 0x060AB92C}, {RESET, 0x060AB932}, {SPEEDS, 0x060AB938}},
         0,
         {{act::ACTION, 1, 217},
          {act::MOTION, 1, 29},
          {CR, 1, 0},
          {act::VX, 4, 0x80000},
          {act::VHEIGHT, 4, 0xFFF80000},
          {act::AX, 4, 0xFFFFC000},
          {act::AHEIGHT, 4, 0x3800}}},
        {"218/30 at 10.0, sound 188",
         0x060AB968,
         {{RESET, 0x060AB972}, {SPEEDS, 0x060AB978}, {SOUND, S}},
         188,
         {{act::ACTION, 1, 218},
          {act::MOTION, 1, 30},
          {CR, 1, 0},
          {act::VX, 4, 0xA0000},
          {act::VHEIGHT, 4, 0xFFFB0000},
          {act::AX, 4, 0xFFFFE000},
          {act::AHEIGHT, 4, 0x4000},
          {CARRY, 4, 0}}},
        {"218/30 at 6.0, sound 188",
         0x060AB9F8,
         {{RESET, 0x060ABA02}, {SPEEDS, 0x060ABA08}, {SOUND, S}},
         188,
         {{act::ACTION, 1, 218},
          {act::MOTION, 1, 30},
          {CR, 1, 0},
          {act::VX, 4, 0x60000},
          {act::VHEIGHT, 4, 0xFFF80000},
          {act::AX, 4, 0xFFFFE000},
          {act::AHEIGHT, 4, 0x3800},
          {CARRY, 4, 0}}},
        {"224/2, the momentum",
         0x060ABA40,
         {{KEEP, 0x060ABA4A}, {RESET, 0x060ABA50}, {SPEEDS, 0x060ABA56}},
         0,
         {{act::ACTION, 1, 224}, {act::MOTION, 1, 2}, {CR, 1, 0}}},
        {"220/31, camera x - 128.0",
         0x060ABA6E,
         {{RESET, 0x060ABA78}, {SPEEDS, 0x060ABA7E}},
         0,
         {{act::ACTION, 1, 220},
          {act::MOTION, 1, 31},
          {CR, 1, 0},
          {act::VX, 4, CAM - 0x800000},
          {act::VHEIGHT, 4, Y0},
          {act::VDEPTH, 4, Z0},
          {CARRY, 4, 0}}},
        {"220/31, camera x",
         0x060ABAB6,
         {{RESET, 0x060ABAC0}, {SPEEDS, 0x060ABAC6}},
         0,
         {{act::ACTION, 1, 220},
          {act::MOTION, 1, 31},
          {CR, 1, 0},
          {act::VX, 4, CAM},
          {act::VHEIGHT, 4, Y0},
          {act::VDEPTH, 4, Z0},
          {CARRY, 4, 0}}},
        {"220/31, camera x + 128.0",
         0x060ABAFA,
         {{RESET, 0x060ABB04}, {SPEEDS, 0x060ABB0A}},
         0,
         {{act::ACTION, 1, 220},
          {act::MOTION, 1, 31},
          {CR, 1, 0},
          {act::VX, 4, CAM + 0x800000},
          {act::VHEIGHT, 4, Y0},
          {act::VDEPTH, 4, Z0},
          {CARRY, 4, 0}}},
        {"225/32 paid: +272 and +212 kept",
         0x060ABB78,
         {{PAY, 0x060ABB84}, {RESET, 0x060ABB90}, {SPEEDS, 0x060ABB96}},
         0,
         {{act::ACTION, 1, 225}, {act::MOTION, 1, 32}, {act::MOTION_WORD, 4, 0x800000}}},
    };
    // The camera rows show how a target is made: 256.0 - 128.0 gives 0x00800000 and 256.0 + 128.0
    // gives 0x01800000, stored in VX for mode 31 to use as a position.
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        prepare(f);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(hits(f), r.calls);
        // The sound takes its number in R4, so it is left out of the check that the fighter is
        // there.
        for (const call_rec &c : f.calls)
            if (c.addr != SOUND) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        // A last callee reached by a jump sees the stack as the caller left it. One reached by a
        // call sees two words more, the saved R14 and PR, which make the 8 bytes.
        EXPECT_EQ(f.calls.back().r[15], f.calls.back().pr == S ? GT_STACK_TOP : GT_STACK_TOP - 8);
        // 0 stands for a row without a sound; otherwise the sound is the last call.
        if (r.sound) {
            EXPECT_EQ(f.calls.back().r[4], r.sound);
        }
        if (r.entry == 0x060ABB78) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        expect_fields(f, r.fields);
    }
}

// The starter of 163 ends through the shared last step: +272 from R2 at R0 = 272, then the facing with
// R3 = its address and R4 = the fighter. The step itself stores any byte R2 at R14 + R0.
TEST(TvsKindAb744Starters, SharedLastStep) {
    {
        SCOPED_TRACE("060AB82C's registers at the facing");
        guest_fixture f(&tvs_module);
        prepare(f);
        f.c.r[4] = A;
        f.run(0x060AB82C);
        const call_rec &face = f.calls.back();
        EXPECT_EQ(face.addr, FACE);
        EXPECT_EQ(face.r[0], 272u);
        EXPECT_EQ(face.r[2], 0u);
        EXPECT_EQ(face.r[3], FACE);
    }
    {
        SCOPED_TRACE("060AB856 with another byte and offset");
        guest_fixture f(&tvs_module);
        prepare(f);
        // The frame is laid in the order the starter pushes it, so PR is popped first and R14
        // second.
        f.push_arg(0x5A5A080E);  // the saved R14
        f.push_arg(S);           // the saved PR
        f.c.r[14] = A;
        f.c.r[0] = 282;
        // Only the low byte 0x34 may arrive, and at offset 282, which shows that neither the value
        // nor the offset is fixed in this step.
        f.c.r[2] = 0x1234;
        f.c.r[3] = FACE;
        // The step passes R4 on untouched; putting the fighter there is the job of the code before
        // it.
        f.c.r[4] = 0x0600F00D;
        // This value must be lost: FACE has to see S from the stack instead.
        f.c.pr = 0x0600BEEF;
        f.run_raw(0x060AB856);
        ASSERT_EQ(hits(f), (std::vector<hit>{{FACE, S}}));
        EXPECT_EQ(f.calls[0].r[4], 0x0600F00Du);
        EXPECT_EQ(f.c.r[14], 0x5A5A080Eu);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        expect_fields(f, {{282, 1, 0x34}});
    }
    {
        SCOPED_TRACE("060AB7B0: PR and R14 popped, back to PR");
        guest_fixture f(&tvs_module);
        // The entry only unwinds, so no callee is stubbed and no fighter is set up.
        f.push_arg(0x5A5A080E);
        f.push_arg(S);
        f.c.pr = 0x0600BEEF;
        EXPECT_EQ(f.run_raw(0x060AB7B0), S);
        EXPECT_EQ(f.c.r[14], 0x5A5A080Eu);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

// The leap at 10.0 entered at the reset's return point: the speed clear and the stores, then sound 188
// with the frame popped.
TEST(TvsKindAb744Starters, LeapFromTheSpeedClear) {
    guest_fixture f(&tvs_module);
    prepare(f);
    f.push_arg(0x5A5A080E);
    f.push_arg(S);
    // R4 is not set here. It still holds the fighter at SPEEDS, so the code loads it from R14.
    f.c.r[14] = A;
    f.run_raw(0x060AB972);
    EXPECT_EQ(hits(f), (std::vector<hit>{{SPEEDS, 0x060AB978}, {SOUND, S}}));
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(f.calls[1].r[4], 188u);
    EXPECT_EQ(f.calls[1].r[15], GT_STACK_TOP);
    EXPECT_EQ(f.c.r[14], 0x5A5A080Eu);
    expect_fields(f, {{act::ACTION, 1, 218},
                      {act::MOTION, 1, 30},
                      {act::CROUCH, 1, 0},
                      {act::VX, 4, 0xA0000},
                      {act::VHEIGHT, 4, 0xFFFB0000},
                      {act::AX, 4, 0xFFFFE000},
                      {act::AHEIGHT, 4, 0x4000},
                      {act::CARRY, 4, 0}});
}

// A payment refused (low byte of R0 not 0) changes nothing and calls nothing more; only the low byte
// counts.
TEST(TvsKindAb744Starters, GaugeStarterRefused) {
    // 0x101 differs from the accepted 0x100 in its low byte alone, and 0xFF shows that any
    // non-zero byte refuses, not just 1.
    for (uint32_t pay : {0x1u, 0x101u, 0xFFu}) {
        SCOPED_TRACE(pay);
        guest_fixture f(&tvs_module);
        prepare(f, pay);
        f.c.r[4] = A;
        f.run(0x060ABB78);
        // The payment is asked before RESET and before the first store, so a refusal leaves the
        // running action as it was.
        EXPECT_EQ(hits(f), (std::vector<hit>{{PAY, 0x060ABB84}}));
        f.expect_ram_only({});
    }
}

}  // namespace

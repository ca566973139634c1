// VS.BIN's fighter of types 55 and 57: the move-input check that steps the button sequences, and the
// command step that runs the command groups by the check flags.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t MOVE = vs::F_060A808A, SEQ = vs::F_060A84A2, SHORT = vs::F_060A873C, DASH = vs::F_060A823C,
                   KEEP = vs::F_060A83C2;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// A callee that spends R4, so each call's own R4 is checked.
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// The common sequences first, then slots 8 to 14 in order with their tables, each with R4 = the fighter;
// the entry in slot 12's delay slot makes only slots 13 and 14.
TEST(VsKind55Input, MoveInputCheckStepsSlots8To14) {
    const uint32_t tables[] = {vs::KIND4_COMMANDS_8,   vs::KIND4_COMMANDS_9,  vs::KIND55_COMMANDS_10,
                               vs::KIND55_COMMANDS_11, vs::KIND6_COMMANDS_16, vs::KIND6_COMMANDS_17,
                               vs::COMMANDS_8};
    const uint32_t rets[] = {0x060A8052, 0x060A805A, 0x060A8062, 0x060A806A,
                             0x060A8072, 0x060A807A, 0x060A8082};
    struct row {
        const char *name;
        uint32_t entry;
        int first;
    } rows[] = {{"start", vs::F_060A803C, 8}, {"slot 12 delay slot", vs::F_060A8070, 13}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606DF66, spend);
        f.stub(vs::F_06069058, spend);
        size_t k = 0;
        if (r.entry == vs::F_060A803C) {
            f.c.r[4] = A;
            f.run(r.entry);
            ASSERT_EQ(f.calls.size(), 8u);
            EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, 0x060A8048u);
            k = 1;
        } else {
            f.push_arg(0x06075000u);  // the caller's R14
            f.push_arg(0x06075004u);  // the caller's R13
            f.push_arg(0x06071234u);  // the caller's PR
            f.c.r[14] = A;
            f.c.r[13] = vs::F_06069058;
            EXPECT_EQ(f.run_raw(r.entry), 0x06071234u);
            EXPECT_EQ(f.c.r[14], 0x06075000u);
            EXPECT_EQ(f.c.r[13], 0x06075004u);
            ASSERT_EQ(f.calls.size(), 2u);
        }
        for (int s = r.first; s <= 14; ++s, ++k) {
            SCOPED_TRACE(s);
            const call_rec &c = f.calls[k];
            EXPECT_EQ(c.addr, vs::F_06069058);
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], tables[s - 8]);
            EXPECT_EQ(c.r[6], (uint32_t)s);
            EXPECT_EQ(c.pr, rets[s - 8]);
        }
        f.expect_ram_only({});
    }
}

// Which groups run for the check flags and their results; the reaction byte stops everything. A result
// counts by its low byte only (0x100 is no move); the movement group's result is never looked at.
TEST(VsKind55Input, CommandStepRunsEnabledGroups) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t move, seq, shrt, dash;
        std::vector<uint32_t> want;
    } rows[] = {
        {"reaction pending", 5, 0x1F, 0, 0, 0, 0, {}},
        {"no flags", 0, 0x00, 0, 0, 0, 0, {}},
        {"movement alone", 0, 0x01, 1, 0, 0, 0, {MOVE}},
        {"movement result ignored", 0, 0x05, 1, 0, 0, 0, {MOVE, SEQ}},
        {"all in order", 0, 0x1F, 0, 0, 0, 0, {MOVE, SEQ, SHORT, DASH, KEEP}},
        {"sequence started", 0, 0x1F, 0, 1, 0, 0, {MOVE, SEQ}},
        {"low byte 0 goes on", 0, 0x1E, 0, 0x100, 0x200, 0, {SEQ, SHORT, DASH, KEEP}},
        {"short sequence started", 0, 0x1A, 0, 0, 0x301, 0, {SHORT}},
        {"dash started", 0, 0x0A, 0, 0, 0, 1, {DASH}},
        {"dash low byte 0 goes on", 0, 0x0A, 0, 0, 0, 0x100, {DASH, KEEP}},
        {"velocity-keeping alone", 0, 0x08, 0, 0, 0, 0, {KEEP}},
        {"other bits", 0, 0xE0, 0, 0, 0, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.checks);
        for (auto [fn, r0] : {std::pair{MOVE, r.move}, std::pair{SEQ, r.seq}, std::pair{SHORT, r.shrt},
                              std::pair{DASH, r.dash}, std::pair{KEEP, 1u}}) {
            f.stub(fn, [r0 = r0](sh2_ctx &c) {
                c.r[0] = r0;
                spend(c);
            });
        }
        f.c.r[4] = A;
        f.run(vs::F_060A87F4);
        EXPECT_EQ(addrs(f), r.want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        f.expect_ram_only({});
    }
}

// The flags are read again before each test: a group that rewrites +273 changes the later groups; the
// return points are the step's own.
TEST(VsKind55Input, CommandStepRereadsFlags) {
    guest_fixture f(&vs_module);
    f.put8(A + act::CHECKS, 0x01);
    f.stub(MOVE, [&f](sh2_ctx &c) {
        f.put8(A + act::CHECKS, 0x12);
        c.r[0] = 1;
    });
    f.stub_ret(SHORT, 0);
    f.stub_ret(DASH, 0);
    f.c.r[4] = A;
    f.run(vs::F_060A87F4);
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{MOVE, SHORT, DASH}));
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(f.calls[0].pr, 0x060A880Eu);
    EXPECT_EQ(f.calls[1].pr, 0x060A882Cu);
    EXPECT_EQ(f.calls[2].pr, 0x060A883Eu);
}

// The bit-4 branch entry: T set skips the short sequence group, clear runs it; the frame as pushed.
TEST(VsKind55Input, CommandStepBit4Entry) {
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        guest_fixture f(&vs_module);
        f.put8(A + act::CHECKS, 0x00);
        f.stub_ret(SHORT, 0);
        f.push_arg(0x06075000u);  // the caller's R14
        f.push_arg(0x06071234u);  // the caller's PR
        f.c.r[14] = A;
        f.c.t = t;
        EXPECT_EQ(f.run_raw(vs::F_060A8826), 0x06071234u);
        EXPECT_EQ(f.c.r[14], 0x06075000u);
        EXPECT_EQ(addrs(f), t ? std::vector<uint32_t>{} : std::vector<uint32_t>{SHORT});
    }
}

}  // namespace

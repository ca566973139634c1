// TVS.BIN's entries inside the routines it shares with VS.BIN, each run at TVS.BIN's address from the
// state VS.BIN's code has at the same point, against VS.BIN's run of that point: the same callees in
// the same order with the same arguments, the same registers and the same stores, every address of
// the image and the variables moved as TVS.BIN lays them out (the code from the character loaders on
// 0x3D8 higher, the variables 0x3D8 and, from the display-effect pointer on, 0x3F8 higher).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "vs_layout.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, O = GT_SCRATCH + 0x800;

// A VS.BIN address or value as TVS.BIN has it.
uint32_t in_tvs(uint32_t v) {
    return tvs_from_vs(v);
}

// The module the set-ups below write for: at() gives an address of VS.BIN's as that module has it.
bool for_tvs = false;
uint32_t at(uint32_t v) {
    return for_tvs ? in_tvs(v) : v;
}

#include "vs_entries_setups.inc"

// The state at the entry, in VS.BIN's terms: registers, the words on the stack in push order (the
// routine's saves and locals), memory.
struct probe {
    const char *name = "";
    std::vector<uint32_t> entries = {};  // VS.BIN's; TVS.BIN's lie 0x3D8 higher
    std::vector<std::pair<int, uint32_t>> regs = {};
    std::vector<uint32_t> stack = {};
    std::vector<std::pair<uint32_t, uint8_t>> bytes = {};
    std::vector<std::pair<uint32_t, uint16_t>> words = {};
    std::vector<std::pair<uint32_t, uint32_t>> longs = {};
    uint32_t run = O;  // what the kernel's allocation hands out
    uint32_t t = 0;
};

struct outcome {
    uint32_t next = 0, macl = 0, pr = 0, t = 0;
    uint32_t r[16] = {};
    std::vector<call_rec> calls;
    std::map<uint32_t, uint32_t> stored;  // every long written, by its aligned address
    std::vector<uint32_t> resumes;
};

// An entry of VS.BIN's contract rows: the saves pushed before it, its set-up.
struct bound_entry {
    uint32_t vs;
    sh2_saves saves;
    int pre;
    void (*setup)(guest_fixture &);
};

outcome run_in(const sh2_module *m, const probe &p, uint32_t entry, bool tvs,
               const bound_entry *b = nullptr) {
    auto mv = [&](uint32_t v) { return tvs ? in_tvs(v) : v; };
    for_tvs = tvs;
    guest_fixture f(m);
    f.allow_any_miss();
    for (uint32_t a : {k0::F_060082B4, k0::F_06009764, k0::F_06009772, k0::F_06012336, k0::F_0601B6A0,
                       k0::F_0601B7A4, k0::F_0601BBBC, k0::F_060093FA})
        f.stub_ret(a, 0);
    f.stub_ret(k0::F_06009478, p.run);
    f.stub_ret(k0::F_060094F4, 3);
    for (auto [a, v] : p.bytes) f.put8(mv(a), v);
    for (auto [a, v] : p.words) f.put16(mv(a), v);
    for (auto [a, v] : p.longs) f.put32(mv(a), mv(v));
    for (uint32_t w : p.stack) f.push_arg(mv(w));
    for (auto [n, v] : p.regs) f.c.r[n] = mv(v);
    f.c.macl = 0x4D4D;
    f.c.t = p.t;
    if (b) {
        for (int k = 0; k < b->pre; ++k) {
            const uint8_t code = b->saves.code[k];
            f.push_arg(code < 16 ? 0xCA000000u + code : code == SH2_PR ? SH2_SENTINEL_PR : 0x4D4D);
        }
        if (b->setup) b->setup(f);
    }
    outcome o;
    o.next = f.run_raw(tvs ? entry + 0x3D8 : entry);
    for (int n = 0; n < 16; ++n) o.r[n] = f.c.r[n];
    o.macl = f.c.macl;
    o.pr = f.c.pr;
    o.t = f.c.t;
    o.calls = f.calls;
    o.resumes = f.resumes;
    for (const ram_change &ch : f.changes()) o.stored[ch.addr & ~3u] = 0;
    for (auto &[a, v] : o.stored) v = f.get32(a);
    return o;
}

void expect_same(const probe &p, uint32_t entry, const bound_entry *b = nullptr) {
    SCOPED_TRACE(std::string(p.name) + " at " + gt_hex(entry + 0x3D8));
    const outcome v = run_in(&vs_module, p, entry, false, b);
    const outcome t = run_in(&tvs_module, p, entry, true, b);
    EXPECT_EQ(gt_hex(t.next), gt_hex(in_tvs(v.next)));
    for (int n = 0; n < 16; ++n) EXPECT_EQ(gt_hex(t.r[n]), gt_hex(in_tvs(v.r[n]))) << "R" << n;
    EXPECT_EQ(gt_hex(t.pr), gt_hex(in_tvs(v.pr)));
    EXPECT_EQ(t.macl, v.macl);
    EXPECT_EQ(t.t, v.t);
    ASSERT_EQ(t.calls.size(), v.calls.size());
    for (size_t k = 0; k < v.calls.size(); ++k) {
        SCOPED_TRACE("call " + std::to_string(k) + " to " + gt_hex(v.calls[k].addr));
        EXPECT_EQ(gt_hex(t.calls[k].addr), gt_hex(in_tvs(v.calls[k].addr)));
        EXPECT_EQ(gt_hex(t.calls[k].pr), gt_hex(in_tvs(v.calls[k].pr)));
        for (int n = 0; n < 16; ++n)
            EXPECT_EQ(gt_hex(t.calls[k].r[n]), gt_hex(in_tvs(v.calls[k].r[n]))) << "R" << n;
    }
    std::map<uint32_t, uint32_t> want;
    for (auto [a, w] : v.stored) want[in_tvs(a)] = in_tvs(w);
    EXPECT_EQ(t.stored, want);
    EXPECT_EQ(t.resumes.size(), v.resumes.size());
    if (!b) {
        EXPECT_FALSE(v.calls.empty() && v.stored.empty()) << "the probe does nothing";
    }
}

void expect_all_same(const std::vector<probe> &probes) {
    for (const probe &p : probes)
        for (uint32_t e : p.entries) expect_same(p, e);
}

// The caller's registers and PR in a frame of saves.
constexpr uint32_t R14 = 0x1414, R13 = 0x1313, R12 = 0x1212, R11 = 0x1111, R10 = 0x1010, R9 = 0x0909,
                   R8 = 0x0808, PR = SH2_SENTINEL_PR, MACL = 0x4D4D;

// The charged shot: inside its frame on frame 3, R14 the fighter, R13 the line request.
TEST(TvsVsEntries, ChargedShot) {
    expect_all_same({
        {.name = "inside the frame",
         .entries = {0x0609D770, 0x0609D78C, 0x0609D7C8, 0x0609D7E8, 0x0609D826, 0x0609D86A, 0x0609D8AE,
                     0x0609D8BE, 0x0609D8E2, 0x0609D954},
         .regs = {{14, A}, {13, vs::LINE_REQUEST}, {12, 0}, {0, 0}},
         .stack = {R14, R13, R12, PR, MACL, 0x00020000},
         .bytes = {{A + act::FRAME, 3}},
         .words = {{A + act::SCALE, 0x100}, {A + act::GAUGE, 50}},
         .longs = {{A + act::X, 0x00640000},
                   {A + act::HEIGHT, 0x00C80000},
                   {A + act::MOTION_WORD, 0x00800000}}},
        {.name = "the epilogue into the sound",
         .entries = {0x0609DAA6, 0x0609DAA8},
         .regs = {{4, 77}},
         .stack = {R14, R13, R12, PR, MACL, 0x00020000}},
    });
}

// The projectile fan: inside its frame on frame 2's first tick, the request in R14, an object in R12.
TEST(TvsVsEntries, ProjectileFan) {
    expect_all_same({
        {.name = "inside the frame",
         .entries = {0x0609C264, 0x0609C3CA, 0x0609C464, 0x0609C4F0, 0x0609C538, 0x0609C606, 0x0609C686,
                     0x0609C70C, 0x0609C83A, 0x0609C8F8},
         .regs = {{4, A},
                  {0, 88},
                  {13, A},
                  {14, vs::SPAWN_REQUEST},
                  {8, 528},
                  {9, 16},
                  {10, 256},
                  {11, 0},
                  {12, O},
                  {2, vs::F_0606BAF8}},
         .stack = {R14, R13, R12, R11, R10, R9, R8, PR, MACL, 0, 0, 672u << 16, 0},
         .bytes = {{A + act::FRAME, 2}, {A + act::BIT, 5}, {A + act::SAVED_SIDE, 7}},
         .words = {{A + act::SCALE, 0xC0}, {A + act::SCALE_X, 0x100}, {A + act::SCALE_Y, 0x180}},
         .longs = {{A + act::X, 0x00640000}, {A + act::HEIGHT, 0x00C80000}, {A + act::DEPTH, 0x00300000}}},
    });
}

// Motion mode 33 of kind 8C60: inside its frame, the charge's registers, an angle and a counter in the
// locals, no room for a run.
TEST(TvsVsEntries, Mode33) {
    expect_all_same({
        {.name = "inside the frame",
         .entries = {0x06099BAA, 0x06099E08, 0x06099EF6, 0x06099FAC, 0x0609A0A6, 0x0609A12C, 0x0609A1C0,
                     0x0609A2B8, 0x0609A34A},
         .regs = {{0, 0},
                  {1, k0::F_0601B6A0},
                  {2, 1000},
                  {3, 16},
                  {4, A + 0x400},
                  {11, A + 0x400},
                  {8, 72},
                  {9, 528},
                  {10, 0x1840},
                  {12, 0},
                  {13, 256},
                  {14, A}},
         .stack = {R14, R13, R12, R11, R10, R9, R8, PR, MACL, 0, 0, 3u << 16, 960u << 16},
         .bytes = {{A + act::FRAME, 3}},
         .run = 0},
    });
}

// The bolt special move: frame 25 inside its frame, the spawn request in R13 and the spawner in R2.
TEST(TvsVsEntries, Bolt) {
    expect_all_same({
        {.name = "frame 25",
         .entries = {0x0609BC68, 0x0609BC78, 0x0609BDD0, 0x0609BE14, 0x0609BE22, 0x0609BE2C, 0x0609BE30,
                     0x0609BE34, 0x0609BE36, 0x0609BE46},
         .regs = {{14, A},
                  {12, 1},
                  {11, 0},
                  {9, k0::F_06012336},
                  {10, k0::F_0601BBBC},
                  {8, k0::F_060082B4},
                  {13, vs::SPAWN_REQUEST},
                  {4, 0},
                  {0, 84},
                  {3, 0x0601DD80},
                  {2, 0}},
         .stack = {R14, R13, R12, R11, R10, R9, R8, PR, MACL, 0},
         .bytes = {{A + act::FRAME, 25}}},
    });
}

// The computer's chooser of kind 9B480 and the decisions of kind 8C60: inside their frames, own at
// A + 0x200 and the opponent at A + 0x400 on their floors at distance 0.
TEST(TvsVsEntries, ComputerChoosers) {
    expect_all_same({
        {.name = "kind 9B480's chooser",
         .entries = {0x0609F498, 0x0609F4DE, 0x0609F508, 0x0609F592, 0x0609F5F6, 0x0609F702, 0x0609F764,
                     0x0609F7CC},
         .regs = {{14, A + 0x200},
                  {13, A + 0x400},
                  {12, 0},
                  {8, 0},
                  {9, 4},
                  {11, 1},
                  {10, vs::F_0606FFF6},
                  {3, vs::F_06070050},
                  {0, 0},
                  {4, 15}},
         .stack = {R14, R13, R12, R11, R10, R9, R8, PR, 0, 0x80},
         .longs = {{A + 8, A + 0x200}, {A + 16, A + 0x400}}},
        {.name = "kind 8C60's decisions",
         .entries = {0x0609AFC4, 0x0609B034, 0x0609B104, 0x0609B17A, 0x0609B24E, 0x0609B2BC, 0x0609B310,
                     0x0609B3C6},
         .regs = {{14, A + 0x200},
                  {12, A + 0x400},
                  {13, 1},
                  {9, 0x800000},
                  {8, 0},
                  {11, 0},
                  {10, vs::F_0606FFF6},
                  {0, 0},
                  {1, k0::F_06012336},
                  {2, 0x1000000},
                  {3, k0::F_0601BBBC},
                  {4, 15}},
         .stack = {R14, R13, R12, R11, R10, R9, R8, PR, 0x80},
         .words = {{A + 0x200, 3}, {A + 0x202, 1}},
         .longs = {{A + 8, A + 0x200}, {A + 16, A + 0x400}}},
    });
}

// Entries of every routine whose entries TVS.BIN binds as VS.BIN's code has them, a few per set-up of
// VS.BIN's contract rows: each from VS.BIN's state there. Left out: the entries where that state holds a
// routine's address in a register the code stores or computes with from there (the value then differs
// by the shift), and 0609ADF0, whose callee at 060993B8 is TVS.BIN's own starter.
TEST(TvsVsEntries, EveryRoutineFromItsEntries) {
    const bound_entry entries[] = {
#include "vs_entries_table.inc"
    };
    const probe plain{.name = "the contract row's state"};
    for (const bound_entry &b : entries) expect_same(plain, b.vs, &b);
}

}  // namespace

// Kind C's action starters entered at the inner points of TVS.BIN's table, with the starter's frame
// (R14 and PR, or R14 alone past its push) on the stack and R14 = the fighter: the calls each point still
// makes with their return points, and the fields it writes (every other field keeps its value).
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Enters the starters part-way, one table row per entry point, and checks what the rest of the
// code does from there. Each row gets a fresh fixture with marker values in the tracked fields;
// the loop builds the stack frame that the skipped prologue would have left, runs to the sentinel
// return, then compares the recorded calls, the tracked fields, the stack pointer and R14. The
// called routines are stubs, so the field writes seen are the starters' own.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, MOMENTUM = 0x0606DAFE, FACING = 0x0606DB3E;
// The three positions differ so that a copied field shows its source: 0x00500000 at +128 is the
// floor from +120, and 0x00300000 at +144 and +156 is the depth from +132.
constexpr uint32_t X = 0x00100000, Z = 0x00300000, FLOOR = 0x00500000, OLD = 0xEEEEEEEEu;

struct field {
    uint16_t off;
    uint8_t width;
    // Compared after zero extension, so a negative result is given as its unsigned pattern at the
    // field's width: 0xFF00 in two bytes, 0xFFFA0000 in four.
    uint32_t value;
};
// The fields a starter may write, with the values the fixture leaves in them.
const field TRACKED[] = {{86, 1, 0xEE}, {263, 1, 0xEE}, {272, 1, 0xEE},   {128, 4, 0x22222222},
                         {136, 4, OLD}, {140, 4, OLD},  {144, 4, OLD},    {148, 4, OLD},
                         {152, 4, OLD}, {156, 4, OLD},  {180, 2, 0xEEEE}, {212, 4, 0x11111111}};

struct call {
    // On SH-2 a call returns past its delay slot, so pr is the call's address plus 4: the restart
    // called at 06092C38 returns to 06092C3C.
    uint32_t addr, pr;
    bool operator==(const call &o) const { return addr == o.addr && pr == o.pr; }
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of call; a
// mismatch then prints hex pairs like 606dac0<-6092c3c instead of raw bytes.
void PrintTo(const call &c, std::ostream *os) {
    *os << std::hex << c.addr << "<-" << c.pr;
}

TEST(TvsKindCStarterEntries, InnerPoints) {
    // As the return point of a call this marks a tail jump: the starter has already popped its
    // frame, and the facing routine returns straight to the test.
    const uint32_t S = SH2_SENTINEL_PR;
    struct row {
        const char *name;
        uint32_t entry;
        bool pr_pushed;  // false: only R14 on the stack (the point past its push)
        uint8_t facing;
        std::vector<call> calls;
        // Only the fields changed after the entry point. An offset must also stand in TRACKED,
        // because the check walks that table and looks up the expected value here.
        std::vector<field> writes;
    };
    // Rows that enter one starter later expect less of the same work: 06092CFE still writes +86
    // and +263, 06092D16 lies past them. 06092EC6 has facing 1 yet expects the facing 0 values, X
    // + 0x500000 and 0xFF00, since it lies beyond the test of +187.
    const row rows[] = {
        {"06092C38 before the restart",
         0x06092C38,
         true,
         0,
         {{RESTART, 0x06092C3C}, {CLEAR, 0x06092C42}},
         {{86, 1, 64}, {263, 1, 26}, {272, 1, 0}, {212, 4, 0}}},
        {"06092CA4 the fields",
         0x06092CA4,
         true,
         0,
         {},
         {{86, 1, 52}, {263, 1, 27}, {272, 1, 0}, {136, 4, 0x60000}, {212, 4, 0}}},
        {"06092CD4 the fields",
         0x06092CD4,
         true,
         0,
         {},
         {{86, 1, 24}, {263, 1, 19}, {272, 1, 0}, {136, 4, 0xFFFA0000u}, {212, 4, 0}}},
        {"06092CFE after the restart",
         0x06092CFE,
         true,
         0,
         {{CLEAR, 0x06092D04}},
         {{86, 1, 184}, {263, 1, 2}, {128, 4, FLOOR}, {272, 1, 0}, {212, 4, 0}}},
        {"06092D16 from the ground height",
         0x06092D16,
         true,
         0,
         {},
         {{128, 4, FLOOR}, {272, 1, 0}, {212, 4, 0}}},
        {"06092D2E before the restart",
         0x06092D2E,
         true,
         0,
         {{RESTART, 0x06092D32}, {CLEAR, 0x06092D38}, {FACING, S}},
         {{86, 1, 161}, {263, 1, 28}, {272, 1, 0}, {212, 4, 0}}},
        {"06092D3A the fields",
         0x06092D3A,
         true,
         0,
         {{FACING, S}},
         {{86, 1, 161}, {263, 1, 28}, {272, 1, 0}, {212, 4, 0}}},
        {"06092D82 past the push of R14",
         0x06092D82,
         false,
         0,
         {{MOMENTUM, 0x06092D8A}, {RESTART, 0x06092D90}, {CLEAR, 0x06092D96}},
         {{86, 1, 216},
          {263, 1, 29},
          {272, 1, 0},
          {180, 2, 0},
          {140, 4, 0xFFFA0000u},
          {152, 4, 0x4000},
          {156, 4, 0x180}}},
        {"06092D9A the fields",
         0x06092D9A,
         true,
         0,
         {},
         {{86, 1, 216},
          {263, 1, 29},
          {272, 1, 0},
          {180, 2, 0},
          {140, 4, 0xFFFA0000u},
          {152, 4, 0x4000},
          {156, 4, 0x180}}},
        {"06092DE2 from the mode",
         0x06092DE2,
         true,
         0,
         {},
         {{263, 1, 29}, {272, 1, 0}, {180, 2, 0}, {140, 4, 0xFFF60000u}, {152, 4, 0x3800}, {156, 4, 0x200}}},
        {"06092E1E from the mode",
         0x06092E1E,
         true,
         0,
         {},
         {{263, 1, 30}, {272, 1, 0}, {136, 4, 0x80000}, {156, 4, 9}, {212, 4, 0}}},
        {"06092E42 past the push of R14",
         0x06092E42,
         false,
         0,
         {{RESTART, 0x06092E4A}, {CLEAR, 0x06092E50}},
         {{86, 1, 219}, {263, 1, 30}, {272, 1, 0}, {136, 4, 0x80000}, {156, 4, 17}, {212, 4, 0}}},
        {"06092E66 from the x speed",
         0x06092E66,
         true,
         0,
         {},
         {{136, 4, 0x80000}, {156, 4, 17}, {212, 4, 0}}},
        {"06092E7E before the restart",
         0x06092E7E,
         true,
         0,
         {{RESTART, 0x06092E82}, {CLEAR, 0x06092E88}},
         {{86, 1, 220},
          {263, 1, 31},
          {144, 4, Z},
          {156, 4, Z},
          {272, 1, 0},
          {212, 4, 0},
          {136, 4, X + 0x500000},
          {180, 2, 0xFF00},
          {152, 4, 16}}},
        {"06092E96 from the depth copies",
         0x06092E96,
         true,
         1,
         {},
         {{144, 4, Z},
          {156, 4, Z},
          {272, 1, 0},
          {212, 4, 0},
          {136, 4, X - 0x500000},
          {180, 2, 0x0100},
          {152, 4, 0xFFFFFFF0u}}},
        {"06092EAE from the facing test",
         0x06092EAE,
         true,
         1,
         {},
         {{136, 4, X - 0x500000}, {180, 2, 0x0100}, {152, 4, 0xFFFFFFF0u}}},
        {"06092EC6 the centre ahead for facing 0",
         0x06092EC6,
         true,
         1,
         {},
         {{136, 4, X + 0x500000}, {180, 2, 0xFF00}, {152, 4, 16}}},
        {"06092F32 the fields",
         0x06092F32,
         true,
         0,
         {},
         {{86, 1, 221}, {263, 1, 32}, {272, 1, 0}, {136, 4, 0x10000}, {212, 4, 0}}},
        {"06092F68 from the mode",
         0x06092F68,
         true,
         0,
         {},
         {{263, 1, 33}, {272, 1, 0}, {136, 4, 0}, {140, 4, 0xFFF80000u}, {152, 4, 0x3000}, {212, 4, 0}}},
        {"06092FA4 from the mode",
         0x06092FA4,
         true,
         0,
         {},
         {{263, 1, 34}, {272, 1, 0}, {136, 4, 0x40000}, {140, 4, 0x80000}, {212, 4, 0}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESTART, CLEAR, MOMENTUM, FACING}) f.stub(a);
        for (const field &t : TRACKED) {
            if (t.width == 1) f.put8(A + t.off, t.value);
            if (t.width == 2) f.put16(A + t.off, t.value);
            if (t.width == 4) f.put32(A + t.off, t.value);
        }
        f.put32(A + 120, FLOOR);
        f.put32(A + 124, X);
        f.put32(A + 132, Z);
        f.put8(A + 187, r.facing);
        // Taken before the frame is built, so the final check of R15 proves that everything pushed
        // below was popped.
        const uint32_t top = f.c.r[15];
        // R14 goes first and PR below it, so PR is popped first; the marker 0xE14 stands for the
        // caller's R14 and must be back at the end.
        f.push_arg(0xE14);
        if (r.pr_pushed) f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A;
        f.c.r[4] = r.pr_pushed ? 0x5A5A : A;  // R4 is an input only past the push of R14
        EXPECT_EQ(f.run_raw(r.entry), (uint32_t)SH2_SENTINEL_PR);
        std::vector<call> calls;
        for (const call_rec &k : f.calls) {
            calls.push_back({k.addr, k.pr});
            // Where R4 started as 0x5A5A, finding A here shows that the starter reloaded it from
            // R14 before the call.
            EXPECT_EQ(k.r[4], A);
        }
        EXPECT_EQ(calls, r.calls);
        for (const field &t : TRACKED) {
            // A field the row does not list must still hold its marker. The markers are nonzero,
            // so a write of 0 shows as well.
            uint32_t want = t.value;
            for (const field &w : r.writes)
                if (w.off == t.off) want = w.value;
            uint32_t got = t.width == 1   ? f.get8(A + t.off)
                           : t.width == 2 ? f.get16(A + t.off)
                                          : f.get32(A + t.off);
            EXPECT_EQ(got, want) << "+" << t.off;
        }
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 0xE14u);
    }
}

}  // namespace

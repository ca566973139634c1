// The LZ decoder shell: frame, handler registers, table indexing, end codes, distance, batch list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_module.h"

namespace {

constexpr uint32_t SRC = 0x06080000u, DST = 0x06090000u;
// Test handlers at handler addresses of the other kernel area (code byte -> handler word).
constexpr uint32_t H_LIT1 = 0x0600B866u;  // copies one literal byte
constexpr uint32_t H_REF1 = 0x0600C118u;  // copies one byte from R7 - R12
constexpr uint32_t H_LOW = 0x0600C11Cu;   // logs only (codes 0x80 and 0xFF)
constexpr uint32_t H_HIGH = 0x0600C120u;

uint32_t word_of(uint32_t centre, int code) {
    return centre + 4 * (uint32_t)(int32_t)(int8_t)code;
}

void tables(guest_fixture &f) {
    for (uint32_t centre : {k0::LZ_STREAM_TABLE, k0::LZ_BATCH_TABLE}) {
        f.put32(word_of(centre, 0x00), centre == k0::LZ_STREAM_TABLE ? k0::F_0600AC10 : k0::F_0600AC7C);
        f.put32(word_of(centre, 0x01), H_LIT1);
        f.put32(word_of(centre, 0x02), 0x0600AC92u);
        f.put32(word_of(centre, 0x03), H_REF1);
        f.put32(word_of(centre, 0x80), H_LOW);
        f.put32(word_of(centre, 0xFF), H_HIGH);
    }
    f.stub(H_LIT1, [](sh2_ctx &x) {
        sh2_bus_wr8(x.r[7], sh2_bus_rd8(x.r[6]));
        x.r[6] += 1;
        x.r[7] += 1;
    });
    f.stub(H_REF1, [](sh2_ctx &x) {
        x.r[1] = x.r[7] - x.r[12];
        sh2_bus_wr8(x.r[7], sh2_bus_rd8(x.r[1]));
        x.r[7] += 1;
    });
    f.stub(H_LOW);
    f.stub(H_HIGH);
}

void stream(guest_fixture &f, uint32_t at, const std::vector<uint8_t> &bytes) {
    f.put_bytes(at, bytes);
}

TEST(LzShell, EndCodeFirstWritesNothing) {
    guest_fixture f(&m_0krnl_module);
    tables(f);
    stream(f, SRC, {0x00});
    f.c.r[2] = 0x22222222;
    f.c.r[3] = 0x33333333;
    f.c.r[4] = DST;
    f.c.r[5] = SRC;
    f.c.pr = 0x06071000;
    f.run(0x0600ABCC);  // NEXT = PR, R8-R15 as on entry
    EXPECT_EQ(f.c.r[6], SRC + 1);
    EXPECT_EQ(f.c.r[7], DST);
    EXPECT_EQ(f.c.r[1], DST);
    EXPECT_EQ(f.c.r[0], 0u) << "4 x the end code";
    EXPECT_EQ(f.c.r[2], 0x22222222u);
    EXPECT_EQ(f.c.r[3], 0x33333333u);
    EXPECT_EQ(f.c.r[4], DST);
    EXPECT_EQ(f.c.r[5], SRC);
    EXPECT_EQ(f.c.pr, 0x06071000u);
    // The frame words below R15: PR, R13, R12, R11, R10, R9, R8 from the lowest address.
    const uint32_t want[] = {0x06071000,     GT_CANARY + 13, GT_CANARY + 12, GT_CANARY + 11,
                             GT_CANARY + 10, GT_CANARY + 9,  GT_CANARY + 8};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.get32(GT_STACK_TOP - 28 + 4 * i), want[i]) << i;
    f.expect_ram_only({});
}

TEST(LzShell, HandlersGetTheirRegisters) {
    guest_fixture f(&m_0krnl_module);
    tables(f);
    stream(f, SRC, {0x01, 'A', 0x80, 0xFF, 0x01, 'B', 0x00});
    f.c.r[4] = DST;
    f.c.r[5] = SRC;
    f.run(0x0600ABCC);
    EXPECT_EQ(f.get_bytes(DST, 2), (std::vector<uint8_t>{'A', 'B'}));
    EXPECT_EQ(f.c.r[6], SRC + 7);
    EXPECT_EQ(f.c.r[7], DST + 2);
    ASSERT_EQ(f.calls.size(), 4u);
    struct {
        uint32_t addr, r0, r6, r7;
    } want[] = {{H_LIT1, 4, SRC + 1, DST},
                {H_LOW, 0xFFFFFE00u, SRC + 3, DST + 1},   // code 0x80: the word at centre - 512
                {H_HIGH, 0xFFFFFFFCu, SRC + 4, DST + 1},  // code 0xFF: centre - 4
                {H_LIT1, 4, SRC + 5, DST + 1}};
    for (size_t i = 0; i < 4; ++i) {
        const call_rec &r = f.calls[i];
        EXPECT_EQ(gt_hex(r.addr), gt_hex(want[i].addr)) << i;
        EXPECT_EQ(gt_hex(r.r[0]), gt_hex(want[i].r0)) << i;
        EXPECT_EQ(r.r[1], r.r[7]) << i;
        EXPECT_EQ(r.r[6], want[i].r6) << i;
        EXPECT_EQ(r.r[7], want[i].r7) << i;
        EXPECT_EQ(gt_hex(r.pr), gt_hex(k0::F_0600AC54)) << i;
        EXPECT_EQ(gt_hex(r.r[8]), gt_hex(k0::LZ_STREAM_TABLE)) << i;
        EXPECT_EQ(gt_hex(r.r[9]), gt_hex(0x0600B712)) << i;
        EXPECT_EQ(gt_hex(r.r[10]), gt_hex(0x0600BAC6)) << i;
        EXPECT_EQ(gt_hex(r.r[11]), gt_hex(0x0600C05E)) << i;
        EXPECT_EQ(r.r[12], 4u) << i;
        EXPECT_EQ(r.r[13], 8u) << i;
        EXPECT_EQ(r.r[15], GT_STACK_TOP - 28) << i;
    }
    f.expect_ram_only({{DST, DST + 2}});
}

TEST(LzShell, ReferenceDistanceHoldsForItsStreamOnly) {
    guest_fixture f(&m_0krnl_module);
    tables(f);
    // 'A' 'B' at DST - 320 and DST - 4 are the bytes the distance copies pick up.
    f.put8(DST - 320, 'F');
    f.put8(DST - 4, 'N');
    stream(f, SRC, {0x02, 0x01, 0x40, 0x03, 0x00});
    stream(f, SRC + 16, {0x03, 0x00});
    f.c.r[4] = DST;
    f.c.r[5] = SRC;
    f.run(0x0600ABCC);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].r[12], 320u);
    EXPECT_EQ(f.calls[0].r[13], 640u);
    EXPECT_EQ(f.get8(DST), (uint32_t)'F');
    f.c = f.entry;
    f.c.r[4] = DST + 1;
    f.c.r[5] = SRC + 16;
    f.run(0x0600ABCC);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].r[12], 4u) << "the next stream starts again with 4 and 8";
    EXPECT_EQ(f.calls[0].r[13], 8u);
}

TEST(LzShell, DistanceHandlerAlone) {
    guest_fixture f(&m_0krnl_module);
    stream(f, SRC, {0x80, 0x01});
    f.c.r[6] = SRC;
    f.c.t = 1;
    f.may_change = 1u << 12 | 1u << 13;
    f.run(0x0600AC92);
    EXPECT_EQ(f.c.r[12], 0x8001u) << "unsigned 16-bit";
    EXPECT_EQ(f.c.r[13], 0x10002u);
    EXPECT_EQ(f.c.r[6], SRC + 2);
    EXPECT_EQ(f.c.r[0], 0x8000u);
    EXPECT_EQ(f.c.t, 0u);
    f.expect_ram_only({});
}

TEST(LzShell, BatchListInOrderWithR4CountingDown) {
    guest_fixture f(&m_0krnl_module);
    tables(f);
    stream(f, SRC, {0x01, 'a', 0x02, 0x01, 0x40, 0x00});
    stream(f, SRC + 0x10, {0x01, 'b', 0x03, 0x00});  // its distance is 4 again
    stream(f, SRC + 0x20, {0x01, 'c', 0x00});
    f.put32(k0::LZ_BATCH + 0, SRC);
    f.put32(k0::LZ_BATCH + 4, DST);
    f.put32(k0::LZ_BATCH + 8, SRC + 0x10);
    f.put32(k0::LZ_BATCH + 12, DST + 0x104);
    f.put32(k0::LZ_BATCH + 16, SRC + 0x20);
    f.put32(k0::LZ_BATCH + 20, DST + 0x200);
    f.put32(k0::LZ_BATCH_WP, k0::LZ_BATCH + 24);
    f.put8(DST + 0x104 + 1 - 4, 'Z');
    f.run(0x0600AC20);
    EXPECT_EQ(f.get8(DST), (uint32_t)'a');
    EXPECT_EQ(f.get8(DST + 0x104), (uint32_t)'b');
    EXPECT_EQ(f.get8(DST + 0x105), (uint32_t)'Z') << "distance 4 in the second entry";
    EXPECT_EQ(f.get8(DST + 0x200), (uint32_t)'c');
    std::vector<uint32_t> r4s, r5s;
    for (const call_rec &r : f.calls) {
        r4s.push_back(r.r[4]);
        r5s.push_back(r.r[5]);
        EXPECT_EQ(gt_hex(r.r[8]), gt_hex(k0::LZ_BATCH_TABLE));
    }
    EXPECT_EQ(r4s, (std::vector<uint32_t>{3, 2, 2, 1}));
    EXPECT_EQ(r5s,
              (std::vector<uint32_t>{k0::LZ_BATCH, k0::LZ_BATCH + 8, k0::LZ_BATCH + 8, k0::LZ_BATCH + 16}));
    EXPECT_EQ(f.get32(k0::LZ_BATCH_WP), k0::LZ_BATCH + 24) << "the write pointer is not reset";
    f.expect_ram_only({{DST, DST + 1}, {DST + 0x104, DST + 0x106}, {DST + 0x200, DST + 0x201}});
}

TEST(LzShell, EmptyBatchListDecodesNothing) {
    guest_fixture f(&m_0krnl_module);
    tables(f);
    f.put32(k0::LZ_BATCH_WP, k0::LZ_BATCH);
    f.run(0x0600AC20);
    EXPECT_TRUE(f.calls.empty());
    f.expect_ram_only({});
}

TEST(LzShell, LoopHeadContinuesADecodeAfterAResume) {
    guest_fixture f(&m_0krnl_module);
    tables(f);
    // The decoder frame as the stream decoder left it, then the loop head as the resume target.
    for (int r = 8; r <= 13; ++r) f.push_arg(GT_CANARY + r);
    f.push_arg(0x06071000);
    f.entry.r[15] = f.c.r[15];
    stream(f, SRC, {0x01, 'x', 0x00});
    f.c.r[6] = SRC;
    f.c.r[7] = DST;
    f.c.r[8] = k0::LZ_STREAM_TABLE;
    f.c.pr = k0::F_0600AC54;
    uint32_t next = f.run_raw(0x0600AC54);
    EXPECT_EQ(next, 0x06071000u) << "the end code returns to the decoder's caller";
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.get8(DST), (uint32_t)'x');
}

// The kernel's own literal handlers of counts 1 to 16 in the stream table (code n -> count n), and a
// recorder on code 0x7F whose action may change what the rest of the stream finds.
const uint32_t kLiteral[17] = {0,          0x0600B866, 0x0600B86E, 0x0600B87A, 0x0600B88A, 0x0600B89E,
                               0x0600B8B6, 0x0600B8D2, 0x0600B8F2, 0x0600B916, 0x0600B93E, 0x0600B96A,
                               0x0600B99A, 0x0600B9CE, 0x0600BA06, 0x0600BA42, 0x0600BA82};
int other_count_5_calls;
void other_count_5(sh2_ctx *c) {
    ++other_count_5_calls;
    c->next = c->pr;
}

TEST(LzShell, LiteralRunsOfTheKernelsOwnHandlers) {
    constexpr uint32_t END = 0x06100000u;
    struct row {
        const char *name;
        std::function<void(sh2_ctx &)> probe;  // code 0x7F's action
        uint32_t dst;
        uint32_t r6_past_probe, copied;  // R6 after the decode, past the probe's byte; bytes written
        uint32_t r0;
        uint64_t unmapped;
        int other_calls;
    };
    // Runs of each count, the probe, then a run of 5 whose bytes are zero but the last (0x80).
    std::vector<uint8_t> s;
    uint32_t n_runs = 0;
    for (uint8_t n = 1; n <= 16; ++n) {
        s.push_back(n);
        for (uint8_t k = 0; k < n; ++k) s.push_back((uint8_t)(0x10 * n + k));
        n_runs += n;
    }
    const uint32_t probe_at = (uint32_t)s.size();
    s.insert(s.end(), {0x7F, 5, 0, 0, 0, 0, 0x80, 0});
    const row rows[] = {
        {"every count, then a run of 5", nullptr, DST, 7, n_runs + 5, 0, 0, 0},
        {"count 5's slot given other code after its first run",
         [](sh2_ctx &) { sh2_override(kLiteral[5], other_count_5); }, DST, 2, n_runs, 0, 0, 1},
        {"PR moved: the next run's rts leaves the decoder", [](sh2_ctx &x) { x.pr = SH2_SENTINEL_PR; }, DST,
         6, n_runs + 5, 0xFFFFFF80u, 0, 0},
        {"the last run stored past the end of the bank", nullptr, END - n_runs - 2, 7, n_runs + 5, 0, 3, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        other_count_5_calls = 0;
        guest_fixture f(&m_0krnl_module);
        f.put32(word_of(k0::LZ_STREAM_TABLE, 0), k0::F_0600AC10);
        for (int n = 1; n <= 16; ++n) f.put32(word_of(k0::LZ_STREAM_TABLE, n), kLiteral[n]);
        f.put32(word_of(k0::LZ_STREAM_TABLE, 0x7F), H_LOW);
        f.stub(H_LOW, r.probe);
        stream(f, SRC, s);
        const uint64_t writes = sh2_unmapped_writes;
        f.c.r[4] = r.dst;
        f.c.r[5] = SRC;
        f.run_raw(0x0600ABCC);  // the moved PR leaves the frame on the stack
        EXPECT_EQ(gt_hex(f.c.r[6]), gt_hex(SRC + probe_at + 1 + r.r6_past_probe));
        EXPECT_EQ(gt_hex(f.c.r[7]), gt_hex(r.dst + r.copied));
        if (r.r0) {
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
        }
        EXPECT_EQ(sh2_unmapped_writes - writes, r.unmapped);
        EXPECT_EQ(other_count_5_calls, r.other_calls);
        std::vector<uint8_t> want;
        for (uint8_t n = 1; n <= 16; ++n)
            for (uint8_t k = 0; k < n; ++k) want.push_back((uint8_t)(0x10 * n + k));
        if (r.copied > n_runs) want.insert(want.end(), {0, 0, 0, 0, 0x80});
        want.resize(std::min<uint32_t>(r.copied, END - r.dst));
        EXPECT_EQ(f.get_bytes(r.dst, (uint32_t)want.size()), want);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].r[6]), gt_hex(SRC + probe_at + 1));
        EXPECT_EQ(gt_hex(f.calls[0].r[7]), gt_hex(r.dst + n_runs));
        EXPECT_EQ(f.calls[0].r[1], f.calls[0].r[7]);
    }
    {
        // The output 2 bytes into the stream: a run of 16 stores each byte before it reads the next, so
        // its first byte (0) repeats over the rest of the run and over the next code, which ends the stream.
        guest_fixture f(&m_0krnl_module);
        f.put32(word_of(k0::LZ_STREAM_TABLE, 0), k0::F_0600AC10);
        f.put32(word_of(k0::LZ_STREAM_TABLE, 16), kLiteral[16]);
        std::vector<uint8_t> over = {16, 0};
        for (uint8_t k = 1; k < 16; ++k) over.push_back((uint8_t)(0x20 + k));
        over.insert(over.end(), {16, 0x77, 0x77});
        stream(f, SRC, over);
        f.c.r[4] = SRC + 2;
        f.c.r[5] = SRC;
        f.run(0x0600ABCC);
        EXPECT_EQ(f.get_bytes(SRC + 2, 16), std::vector<uint8_t>(16, 0));
        EXPECT_EQ(gt_hex(f.c.r[6]), gt_hex(SRC + 18));
        EXPECT_EQ(gt_hex(f.c.r[7]), gt_hex(SRC + 18));
    }
    {
        // A handler that moves the table centre (R8): the next code is looked up in the new table.
        guest_fixture f(&m_0krnl_module);
        for (uint32_t centre : {k0::LZ_STREAM_TABLE, k0::LZ_BATCH_TABLE})
            f.put32(word_of(centre, 0), k0::F_0600AC10);
        f.put32(word_of(k0::LZ_STREAM_TABLE, 0x7F), H_LOW);
        f.put32(word_of(k0::LZ_STREAM_TABLE, 5), kLiteral[5]);
        f.put32(word_of(k0::LZ_BATCH_TABLE, 5), H_HIGH);
        f.stub(H_LOW, [](sh2_ctx &x) { x.r[8] = k0::LZ_BATCH_TABLE; });
        f.stub(H_HIGH);
        stream(f, SRC, {0x7F, 5, 0, 0, 0, 0, 0x80, 0});
        f.c.r[4] = DST;
        f.c.r[5] = SRC;
        f.run(0x0600ABCC);
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(H_HIGH));
        // The recorder copies nothing: the next code is the run's first byte, 0, which ends the stream.
        EXPECT_EQ(gt_hex(f.c.r[6]), gt_hex(SRC + 3));
        EXPECT_EQ(gt_hex(f.c.r[7]), gt_hex(DST));
    }
}

// The kernel's back-reference handlers of counts 2 to 16 (index 0 and 1 unused).
const uint32_t kBackref[17] = {0,          0,          0x0600B4A4, 0x0600B4B6, 0x0600B4CC, 0x0600B4E6,
                               0x0600B504, 0x0600B526, 0x0600B54C, 0x0600B576, 0x0600B5A4, 0x0600B5D6,
                               0x0600B60C, 0x0600B646, 0x0600B684, 0x0600B6C6, 0x0600B70C};

// Each own literal and back-reference handler called through a function of another address, so the
// decoder no longer finds its own handlers in their slots and calls each one: the result the
// decoder's own runs must reproduce.
constexpr size_t kOwnHandlers = 31;  // literal counts 1-16, back-reference counts 2-16
uint32_t own_handler_addr(size_t i) {
    return i < 16 ? kLiteral[i + 1] : kBackref[i - 14];
}
std::array<sh2_fn, kOwnHandlers> own_handler_fns;
template <size_t I> void called_handler(sh2_ctx *c) {
    own_handler_fns[I](c);
}
template <size_t... I> constexpr std::array<sh2_fn, kOwnHandlers> called_handlers(std::index_sequence<I...>) {
    return {called_handler<I>...};
}

TEST(LzShell, RunsInPlaceMatchTheHandlersCalled) {
    constexpr uint32_t END = 0x06100000u, LOW_TABLE = 0x00240000u;
    struct place {
        const char *name;
        uint32_t src, dst, table;
    };
    const place places[] = {
        {"apart", SRC, DST, k0::LZ_STREAM_TABLE},
        {"output through the cache-through mirror", SRC, DST | 0x20000000u, k0::LZ_STREAM_TABLE},
        {"output at the start of the bank: distances reach below it", SRC, 0x06000008u, k0::LZ_STREAM_TABLE},
        {"output running past the end of the bank", SRC, END - 150, k0::LZ_STREAM_TABLE},
        {"stream running past the end of the bank", END - 220, DST, k0::LZ_STREAM_TABLE},
        {"output over the stream ahead", SRC, SRC + 9, k0::LZ_STREAM_TABLE},
        {"output just behind the stream", SRC + 5, SRC, k0::LZ_STREAM_TABLE},
        {"both in the low bank", 0x00260000u, 0x00250000u, k0::LZ_STREAM_TABLE},
        {"the table in the low bank, another at its offset in the high bank", SRC, DST, LOW_TABLE},
    };
    std::mt19937 rng(4242);
    for (const place &p : places) {
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE(std::string(p.name) + ", round " + std::to_string(round));
            // Literal runs (code n) and back-references (code 0x20 + n, a distance byte of 0 to 39),
            // then the end code; every other code ends the stream too.
            std::vector<uint8_t> s;
            for (int op = 0, ops = 1 + (int)(rng() % 60); op < ops; ++op) {
                if (rng() % 2) {
                    const uint8_t n = (uint8_t)(1 + rng() % 16);
                    s.push_back(n);
                    for (uint8_t k = 0; k < n; ++k) s.push_back((uint8_t)rng());
                } else {
                    s.push_back((uint8_t)(0x22 + rng() % 15));
                    s.push_back((uint8_t)(rng() % 40));
                }
            }
            s.push_back(0);
            struct result {
                sh2_ctx c;
                ram_snapshot ram;
                uint64_t reads, writes;
            };
            auto decode = [&](bool called) {
                guest_fixture f(&m_0krnl_module);
                if (called) {
                    for (size_t i = 0; i < kOwnHandlers; ++i)
                        own_handler_fns[i] = sh2_slot_fn(own_handler_addr(i));
                    const auto fns = called_handlers(std::make_index_sequence<kOwnHandlers>());
                    for (size_t i = 0; i < kOwnHandlers; ++i) sh2_override(own_handler_addr(i), fns[i]);
                }
                for (int code = -128; code < 128; ++code) {
                    uint32_t word = k0::F_0600AC10, decoy = k0::F_0600AC10;
                    if (code >= 1 && code <= 16) word = kLiteral[code];
                    if (code >= 0x22 && code <= 0x30) word = kBackref[code - 0x20];
                    if (code >= 2 && code <= 16) decoy = kBackref[code];
                    if (code >= 0x22 && code <= 0x30) decoy = kLiteral[code - 0x20];
                    f.put32(word_of(p.table, code), word);
                    if (p.table == LOW_TABLE) f.put32(word_of(0x06000000u | LOW_TABLE, code), decoy);
                }
                f.fill(p.dst & 0xDFFFFFFFu, std::min(END, (p.dst & 0xDFFFFFFFu) + 1200), 0x5A);
                stream(f, p.src, s);
                // The decoder frame, then the loop head entered with the table centre to test.
                for (int r = 8; r <= 13; ++r) f.push_arg(GT_CANARY + r);
                f.push_arg(0x06071000);
                f.entry.r[15] = f.c.r[15];
                f.c.r[6] = p.src;
                f.c.r[7] = p.dst;
                f.c.r[8] = p.table;
                f.c.pr = k0::F_0600AC54;
                const uint64_t reads = sh2_unmapped_reads, writes = sh2_unmapped_writes;
                EXPECT_EQ(f.run_raw(0x0600AC54), 0x06071000u);
                return result{f.c, f.snap(), sh2_unmapped_reads - reads, sh2_unmapped_writes - writes};
            };
            const result in_place = decode(false), called = decode(true);
            for (int r = 0; r < 16; ++r)
                EXPECT_EQ(gt_hex(in_place.c.r[r]), gt_hex(called.c.r[r])) << "R" << r;
            EXPECT_EQ(in_place.c.pr, called.c.pr);
            EXPECT_EQ(in_place.c.t, called.c.t);
            EXPECT_TRUE(in_place.ram.hi == called.ram.hi) << "high work RAM differs";
            EXPECT_TRUE(in_place.ram.lo == called.ram.lo) << "low work RAM differs";
            EXPECT_EQ(in_place.reads, called.reads);
            EXPECT_EQ(in_place.writes, called.writes);
        }
    }
}

}  // namespace
